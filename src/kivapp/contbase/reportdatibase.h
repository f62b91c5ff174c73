#pragma once

#include "ireportdati.h"

#include <QString>

// The data provider over a table shaped like the chart of accounts: a row with a group id is
// a group row (even with an account), one with only an account an account row, one with
// neither but a description a text line, anything else an empty row. It has no amounts; the
// series providers add them. The table is not owned and must outlive the provider. GUI
// thread only.
class ReportDatiBase : public IReportDati
{
public:
    ReportDatiBase() = default;
    ReportDatiBase(const ReportDatiBase &) = default;
    ReportDatiBase &operator=(const ReportDatiBase &) = default;
    virtual ~ReportDatiBase() = default;

    [[nodiscard]] QString GetConto(int row) const override;
    [[nodiscard]] QString GetDescrizione(int row) const override;
    [[nodiscard]] QString GetGruppo(int row) const override;
    [[nodiscard]] QString GetGruppoDiAppartenenza(int row) const override;
    [[nodiscard]] QString GetColonna1025(int row) const override;
    // No amounts here: false, true, true.
    [[nodiscard]] bool HasImporti(int row) const override;
    [[nodiscard]] bool HasColonneSaldo() const override;
    [[nodiscard]] bool HasMovimenti(int row) const override;
    [[nodiscard]] bool IsConto(int row) const override;
    [[nodiscard]] bool IsGruppo(int row) const override;
    // True without table.
    [[nodiscard]] bool IsRigaVuota(int row) const override;
    // A paragraph with the item's text and the row's classes; sign and base are for the
    // providers with amounts.
    Report::BaseNode *CreaNodoRiga(Report::BaseNode *parent, const IReportItem *item,
                                   bool invertSign, int percentageBaseRow) override;
    // The item's type as test section; a title paragraph (test node "title", data index the
    // level when 0 or more, "theader1" to "theader3" by the title level) unless the row is
    // hidden.
    Report::BaseNode *CreaNodoSezione(Report::BaseNode *parent, const IReportItem *item,
                                      int level) override;
    [[nodiscard]] QString GetColonna1050(int row) const override;
    void SetTabella(KDTabDati *table) override { m_tabella = table; }
    void SetClasseSezione(const QString &classes) override { m_classeSezione = classes; }
    void ImpostaClassiRiga(Report::BaseNode *rowNode, const IReportItem *item) override;
    // Empty without table or outside it.
    [[nodiscard]] QString GetTestoCella(int row, int column) const override;
    // One decimal; "****" from 1000 %; empty over an empty or zero base.
    [[nodiscard]] QString GetPercentuale(int row, int baseRow, int column) const override;
    [[nodiscard]] QString GetTestoImportoZero() const override;
    Report::TableCellNode *CreaCellaImporto(Report::BaseNode *rowNode,
                                            const QString &amount) override;
    Report::TableCellNode *CreaCellaPercentuale(Report::BaseNode *rowNode,
                                                const QString &percentage) override;

    [[nodiscard]] KDTabDati *GetTabella() const { return m_tabella; }
    [[nodiscard]] QString GetClasseSezione() const { return m_classeSezione; }

protected:
    [[nodiscard]] bool HasRiga(int row) const;

private:
    // Amount and percentage cells differ only by their class and the "%" suffix.
    Report::TableCellNode *CreaCella(Report::BaseNode *rowNode, const QString &text,
                                     const QString &classes, bool percentage);

    KDTabDati *m_tabella = nullptr;
    QString m_classeSezione;
};

#pragma once

#include "colonnareport.h"
#include "reportdatibase.h"

#include <QList>
#include <QString>

class ContBase;
class CreaListaSerie_Parametri;
class DatiStileReport;

namespace Report {
class TableCellNode;
} // namespace Report

// The data provider of a section of a report by groups: the report table's rows as table
// rows, one cell per visible column of the section (account, description, currency, stored
// texts, amounts and percentages of the series), formatted as the report's style asks. The
// document, the style and the series options are not owned and must outlive the provider;
// the columns are the provider's own copies. GUI thread only.
class ReportDatiSerie : public ReportDatiBase
{
public:
    ReportDatiSerie(ContBase *document, const DatiStileReport *style,
                    const CreaListaSerie_Parametri *series);
    ~ReportDatiSerie() override = default;
    ReportDatiSerie(const ReportDatiSerie &) = default;
    ReportDatiSerie &operator=(const ReportDatiSerie &) = default;

    // A value in any column of the list, shown or not.
    [[nodiscard]] bool HasImporti(int row) const override;
    // The first report-table column whose untranslated name holds "Balance_".
    [[nodiscard]] bool HasColonneSaldo() const override;
    // A value in a debit or credit column of any series.
    [[nodiscard]] bool HasMovimenti(int row) const override;
    // A table row with one cell per visible column; percentageBaseRow is not used: the
    // percentages are stored in the table.
    Report::BaseNode *CreaNodoRiga(Report::BaseNode *parent, const IReportItem *item,
                                   bool invertSign, int percentageBaseRow) override;
    // A table with the columns, the item's heading row unless it is hidden, and the column
    // headings.
    Report::BaseNode *CreaNodoSezione(Report::BaseNode *parent, const IReportItem *item,
                                      int level) override;
    [[nodiscard]] QString GetTestoImportoZero() const override;
    Report::TableCellNode *CreaCellaImporto(Report::BaseNode *rowNode,
                                            const QString &amount) override;
    Report::TableCellNode *CreaCellaPercentuale(Report::BaseNode *rowNode,
                                                const QString &percentage) override;
    void SetListaColonne(const QList<ColonnaReport> &columns);
    // The absolute value in the negative form of the style; the cell is added to the row only
    // for a negative amount with a document.
    virtual Report::TableCellNode *CreaCellaNegativa(Report::BaseNode *rowNode,
                                                     const QString &amount);

    // Unattached cells of the account and group columns.
    Report::TableCellNode *CreaCellaConto(const IReportItem *item) const;
    Report::TableCellNode *CreaCellaGruppo(const IReportItem *item) const;
    // The currency of an account row, else empty.
    [[nodiscard]] QString GetDivisa(const IReportItem *item) const;
    // 2 when the description also covers an empty account column just before or after it.
    [[nodiscard]] int GetSpanDescrizione(const IReportItem *item) const;

    [[nodiscard]] const QList<ColonnaReport> &GetListaColonne() const { return m_colonne; }
    [[nodiscard]] ContBase *GetDocumento() const { return m_documento; }

protected:
    // The row as CreaNodoRiga describes it; a cash book's row always has its account cell,
    // a description of one column, no currency or group cell, and the foreign-currency column
    // as a plain amount.
    Report::BaseNode *CreaRigaSerie(Report::BaseNode *parent, const IReportItem *item,
                                    bool invertSign, bool cashBook);
    [[nodiscard]] const DatiStileReport &Stile() const;
    [[nodiscard]] int Decimali() const;
    [[nodiscard]] int MetodoArrotondamento() const;
    // The report-table columns whose untranslated name holds the text.
    [[nodiscard]] QList<int> ColonneConNome(const QString &part) const;

    ContBase *m_documento = nullptr;
    const DatiStileReport *m_stile = nullptr;
    const CreaListaSerie_Parametri *m_serie = nullptr;
    QList<ColonnaReport> m_colonne;
};

// The provider of a notes section: every cell shows the row's stored text as it is.
class ReportDatiSerieNote : public ReportDatiSerie
{
public:
    using ReportDatiSerie::ReportDatiSerie;

    Report::BaseNode *CreaNodoRiga(Report::BaseNode *parent, const IReportItem *item,
                                   bool invertSign, int percentageBaseRow) override;
};

#pragma once

#include <QString>

class IReportItem;
class KDTabDati;

namespace Report {
class BaseNode;
class TableCellNode;
} // namespace Report

// What the items of a report sections tree ask about their rows: the kind of a row, its
// texts and amounts, and the report nodes of its title lines, rows and amount cells. The tree
// never reads the table itself. Providers are always deleted as their own class.
class IReportDati
{
public:
    [[nodiscard]] virtual QString GetConto(int row) const = 0;
    [[nodiscard]] virtual QString GetDescrizione(int row) const = 0;
    [[nodiscard]] virtual QString GetGruppo(int row) const = 0;
    [[nodiscard]] virtual QString GetGruppoDiAppartenenza(int row) const = 0;
    [[nodiscard]] virtual QString GetColonna1025(int row) const = 0;
    [[nodiscard]] virtual bool HasImporti(int row) const = 0;
    [[nodiscard]] virtual bool HasColonneSaldo() const = 0;
    [[nodiscard]] virtual bool HasMovimenti(int row) const = 0;
    [[nodiscard]] virtual bool IsConto(int row) const = 0;
    [[nodiscard]] virtual bool IsGruppo(int row) const = 0;
    [[nodiscard]] virtual bool IsRigaVuota(int row) const = 0;
    // The node is added to parent when there is one; null when the item has no row.
    virtual Report::BaseNode *CreaNodoRiga(Report::BaseNode *parent, const IReportItem *item,
                                           bool invertSign, int percentageBaseRow) = 0;
    virtual Report::BaseNode *CreaNodoSezione(Report::BaseNode *parent, const IReportItem *item,
                                              int level) = 0;
    [[nodiscard]] virtual QString GetColonna1050(int row) const = 0;
    virtual void SetTabella(KDTabDati *table) = 0;
    virtual void SetClasseSezione(const QString &classes) = 0;
    virtual void ImpostaClassiRiga(Report::BaseNode *rowNode, const IReportItem *item) = 0;
    [[nodiscard]] virtual QString GetTestoCella(int row, int column) const = 0;
    [[nodiscard]] virtual QString GetPercentuale(int row, int baseRow, int column) const = 0;
    [[nodiscard]] virtual QString GetTestoImportoZero() const = 0;
    virtual Report::TableCellNode *CreaCellaImporto(Report::BaseNode *rowNode,
                                                    const QString &amount) = 0;
    virtual Report::TableCellNode *CreaCellaPercentuale(Report::BaseNode *rowNode,
                                                        const QString &percentage) = 0;

protected:
    IReportDati() = default;
    IReportDati(const IReportDati &) = default;
    IReportDati &operator=(const IReportDati &) = default;
    ~IReportDati() = default;
};

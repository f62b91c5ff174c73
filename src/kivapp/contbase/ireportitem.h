#pragma once

#include <QObject>
#include <QString>

class IReportDati;
class KDTabDati;
class ParametriReport;

namespace Report {
class BaseNode;
} // namespace Report

// An element of a report sections tree: a heading, a section or a row of the report table.
// It owns its parameters and its children; whether it is printed and how is asked of the
// item, what its row holds of its data provider, which it does not own.
class IReportItem : public QObject
{
    Q_OBJECT
public:
    ~IReportItem() override = default;

    // Takes ownership of a non-null child and appends it.
    virtual void AddItem(IReportItem *item) = 0;
    // The alternative text of the parameters when set, else the row's description.
    [[nodiscard]] virtual QString GetDescrizione() const = 0;
    // The row's account or group id, a blank, then its description.
    [[nodiscard]] virtual QString GetDescrizioneCompleta() const = 0;
    // Null outside the children.
    [[nodiscard]] virtual IReportItem *GetItem(int index) const = 0;
    // This item or the first descendant (depth first) standing on the row; null.
    [[nodiscard]] virtual IReportItem *TrovaItem(int row) const = 0;
    [[nodiscard]] virtual bool InvertiSegno(const IReportItem *child) const = 0;
    // Whether this item leaves the child out of the output.
    [[nodiscard]] virtual bool EscludiItem(const IReportItem *child) const = 0;
    [[nodiscard]] virtual IReportDati *GetDati() const = 0;
    [[nodiscard]] virtual bool IsVisibile() const = 0;
    // The own and base flags of the item's row, then of every child's. Column id 0: none.
    virtual void LeggiParametri(const KDTabDati *table, int flagsColumn, int baseColumn) = 0;
    [[nodiscard]] virtual bool GetFlagRiservato1() const = 0;
    [[nodiscard]] virtual int GetNumeroItems() const = 0;
    // Never null: every item has parameters.
    [[nodiscard]] virtual ParametriReport *GetParametri() const = 0;
    [[nodiscard]] virtual IReportItem *GetParent() const = 0;
    // Index of the item's row in the report table; -1 for none.
    [[nodiscard]] virtual int GetRiga() const = 0;
    virtual void ScriviParametri(KDTabDati *table, int flagsColumn, int baseColumn) = 0;
    virtual void ScriviRighePercentuale(KDTabDati *table, int column) = 0;
    virtual void ScriviInversioneSegno(KDTabDati *table, int column) = 0;
    virtual void ScriviInclusi(KDTabDati *table, int column) = 0;
    // An empty text removes the alternative text.
    virtual void SetDescrizione(const QString &text) = 0;
    // The item's output under parent; null when there is none.
    virtual Report::BaseNode *CreaNodo(Report::BaseNode *parent, int level) = 0;
    // 1 heading (and the root), 2 section, 3 group row, 4 any other row.
    [[nodiscard]] virtual int GetTipoItem() const = 0;
    [[nodiscard]] virtual bool IsVuoto() const = 0;
    virtual void CancellaItems() = 0;
    [[nodiscard]] virtual bool GetFlagRiservato2() const = 0;
    virtual void SetDati(IReportDati *dati) = 0;

protected:
    IReportItem() = default;
};

#pragma once

#include <QObject>
#include <QString>

class ParametriReport;

// An element of a report sections tree (heading, section or row) as its data provider sees
// it: the row of the report table it stands on, the text it prints and its parameters.
// TODO(issue 48): the tree's own item operations (children, visibility, levels, stored
// parameters) join this interface with the sections tree.
class IReportItem : public QObject
{
public:
    // Index of the item's row in the report table; -1 for none.
    [[nodiscard]] virtual int GetRiga() const = 0;
    // The alternative text of the parameters when set, else the row's description.
    [[nodiscard]] virtual QString GetDescrizione() const = 0;
    // Never null: every item has parameters.
    [[nodiscard]] virtual ParametriReport *GetParametri() const = 0;

protected:
    IReportItem() = default;
    ~IReportItem() override = default;
};

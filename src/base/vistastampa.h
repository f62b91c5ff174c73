#pragma once

#include "struvista.h"

#include <QMetaType>

#include <climits>

class QDebug;

// The part of a table that a printout or an export takes: a copy of the column list to
// show, and a range of rows and of columns (indexes in that list); INT_MAX stands for the
// end of the table. Plain value type.
class VistaStampa
{
public:
    // The whole table: rows and columns 0 to INT_MAX, whole-table flag set.
    explicit VistaStampa(const StruVista &columns);
    // A range of rows, every column.
    VistaStampa(const StruVista &columns, int firstRow, int lastRow);
    VistaStampa(const StruVista &columns, int firstRow, int lastRow, int firstColumn,
                int lastColumn);

    bool operator==(const VistaStampa &other) const;
    bool operator!=(const VistaStampa &other) const { return !(*this == other); }

    StruVista Colonne;
    qint32 PrimaRiga = 0;
    qint32 UltimaRiga = INT_MAX;
    qint32 PrimaColonna = 0;
    qint32 UltimaColonna = INT_MAX;
    bool TuttaTabella = false;
};

QDebug operator<<(QDebug debug, const VistaStampa &part);

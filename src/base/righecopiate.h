#pragma once

#include "listarighe.h"
#include "struvista.h"

#include <QString>

class KDTabDati;
class QDebug;
class TipoRiga;

// The program-wide store of whole table rows copied by the Copy rows command, with the column
// structure of the table they came from, kept apart from the system clipboard so that rows
// can be pasted into another table (or another document) by column name. One instance is
// owned by the application globals (GetClipboardRighe()); the table views fill, read and
// clear it. Plain type; GUI thread only.
class RigheCopiate
{
public:
    // Table 0, no name, no columns, no rows.
    RigheCopiate() = default;

    // Back to the empty state.
    void Clear();
    // A null table empties the store. Otherwise the table's id, name and whole column list
    // replace the store's, and copies of rows first to last (inclusive, clipped to the table)
    // are appended to the rows already stored.
    void Copia(KDTabDati *table, int first, int last);
    // Fills target, a row being built for targetTable, from stored row i: every column of the
    // target table that is not system-protected takes the stored value of the source column
    // with the same name, when the target table accepts it (a refused value is reported by the
    // table and left out). False for a null table or a row not stored.
    bool IncollaRiga(int i, TipoRiga &target, KDTabDati *targetTable) const;
    [[nodiscard]] int RowCount() const { return righe.GetCount(); }
    [[nodiscard]] bool IsEmpty() const { return RowCount() == 0; }

    bool operator==(const RigheCopiate &other) const;
    bool operator!=(const RigheCopiate &other) const { return !(*this == other); }

    int tabellaOrigine = 0; // id of the table the rows came from; 0 when empty
    QString nomeTabella;
    StruVista struttura; // every column of the source table, not one view's
    ListaRighe righe;    // copies of the rows, in order
};

QDebug operator<<(QDebug debug, const RigheCopiate &store);

#include "righecopiate.h"

#include <QDebug>

void RigheCopiate::Clear()
{
    *this = RigheCopiate();
}

bool RigheCopiate::operator==(const RigheCopiate &other) const
{
    return tabellaOrigine == other.tabellaOrigine && nomeTabella == other.nomeTabella &&
           struttura == other.struttura && righe == other.righe;
}

QDebug operator<<(QDebug debug, const RigheCopiate &store)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "RigheCopiate(table " << store.tabellaOrigine << " " << store.nomeTabella
                    << ", " << store.struttura.GetCount() << " columns, " << store.RowCount()
                    << " rows)";
    return debug;
}

/*
 * Sets, compares and prints cell positions; Set stores both numbers unchecked, so negative values
 * stay as given, and two positions are equal when both numbers match.
 */
#include "posizione.h"

#include <QDebug>

void Posizione::Set(int row, int column)
{
    riga = row;
    colonna = column;
}

bool operator==(const Posizione &a, const Posizione &b)
{
    return a.riga == b.riga && a.colonna == b.colonna;
}

bool operator!=(const Posizione &a, const Posizione &b)
{
    return !(a == b);
}

QDebug operator<<(QDebug debug, const Posizione &position)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "Posizione(" << position.riga << ", " << position.colonna << ')';
    return debug;
}

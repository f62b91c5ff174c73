/*
 * Tests one text against a filter's values and prints filters for debugging.
 */
#include "filtroanalizzadati.h"

bool FiltroAnalizzaDati::Corrisponde(const QString &text) const
{
    // One matching value is enough and an empty list matches nothing; a kind other than IniziaPer
    // and Contiene compares for equality.
    for (const QString &value : valori) {
        switch (tipo) {
        case IniziaPer:
            if (text.startsWith(value))
                return true;
            break;
        case Contiene:
            if (text.contains(value))
                return true;
            break;
        default:
            if (text == value)
                return true;
            break;
        }
    }
    return false;
}

QDebug operator<<(QDebug debug, const FiltroAnalizzaDati &filtro)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "FiltroAnalizzaDati(" << filtro.azione << ", " << filtro.tipo << ", "
                    << filtro.valori << ", " << filtro.colonna << ')';
    return debug;
}

#include "ipreferiti.h"

#include <QDebug>

QString IPreferiti::GetTitolo() const
{
    return title;
}

QStringList IPreferiti::GetListaPreferiti() const
{
    return QStringList();
}

QDebug operator<<(QDebug debug, const IPreferiti &store)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "IPreferiti(" << store.GetId() << ", " << store.GetTitolo() << ", "
                    << store.GetListaPreferiti().size() << " compositions)";
    return debug;
}

/*
 * Converts a document kind to and from its dotted text.
 */
#include "idapplicazione.h"

#include <QDebug>
#include <QStringList>

IdApplicazione IdApplicazione::FromString(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    int values[3] = {0, 0, 0};
    // A text with fewer parts leaves the rest at 0: "100.110" gives 100, 110, 0, and ToString
    // writes it back as "100.110.0".
    for (int i = 0; i < 3 && i < parts.size(); ++i)
        values[i] = parts.at(i).trimmed().toInt();
    return IdApplicazione(values[0], values[1], values[2]);
}

QString IdApplicazione::ToString() const
{
    return QString::number(m_group) + QLatin1Char('.') + QString::number(m_number) +
           QLatin1Char('.') + QString::number(m_version);
}

QDebug operator<<(QDebug debug, const IdApplicazione &id)
{
    // Restores the caller's spacing on return, which nospace() changes.
    QDebugStateSaver saver(debug);
    debug.nospace() << "IdApplicazione(" << id.ToString() << ')';
    return debug;
}

/*
 * Reads dotted version text into four numbers, writes it back and orders versions by those
 * numbers.
 */
#include "cprogrversionnum.h"

#include <QDebug>
#include <QStringList>

void CProgrVersionNum::Parse(const QString &text)
{
    major = sub = minor = build = 0;
    // Empty parts vanish, so later ones move up: "7..6" reads as 7.6.
    const QStringList parts = text.trimmed().split(QLatin1Char('.'), Qt::SkipEmptyParts);
    int *fields[] = {&major, &sub, &minor, &build};
    for (int i = 0; i < parts.size() && i < 4; ++i) {
        bool ok = false;
        // A part that is not wholly a number, such as "6b", counts as 0.
        const int value = parts.at(i).toInt(&ok, 10);
        *fields[i] = ok ? value : 0;
    }
}

QString CProgrVersionNum::GetVersionString() const
{
    // Major 0 stands for no version, so even 0.9 gives an empty text.
    if (major == 0)
        return QString();
    QString text = QString::number(major) + QLatin1Char('.') + QString::number(sub)
                   + QLatin1Char('.') + QString::number(minor);
    if (build > 0)
        text += QLatin1Char('.') + QString::number(build);
    return text;
}

int CProgrVersionNum::Compare(const CProgrVersionNum &other) const
{
    const int mine[] = {major, sub, minor, build};
    const int theirs[] = {other.major, other.sub, other.minor, other.build};
    // The first difference decides, numerically: 5.0.11 comes after 5.0.6.
    for (int i = 0; i < 4; ++i) {
        if (mine[i] != theirs[i])
            return mine[i] < theirs[i] ? -1 : 1;
    }
    return 0;
}

QDebug operator<<(QDebug debug, const CProgrVersionNum &version)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "CProgrVersionNum(" << version.major << '.' << version.sub << '.'
                    << version.minor << '.' << version.build << ')';
    return debug;
}

/*
 * Converts times of day between the nine-digit text and the ISO forms by cutting at fixed
 * positions. The length, and when reading also the presence of a colon, picks the form. The
 * characters themselves are not checked to be digits.
 */
#include "kivctime.h"

#include "kivclock.h"

#include <QTime>

QString CTime::Adesso()
{
    // With no AM/PM mark in the pattern, hh runs from 00 to 23, so the text keeps nine digits.
    return kiv::CurrentDateTime().time().toString(QStringLiteral("hhmmsszzz"));
}

QString CTime::ToIsoTime(const QString &time)
{
    if (time.size() != 9)
        return QString();
    QString iso =
        time.left(2) + QLatin1Char(':') + time.mid(2, 2) + QLatin1Char(':') + time.mid(4, 2);
    const QString millesimi = time.mid(6, 3);
    if (millesimi != QLatin1String("000"))
        iso += QLatin1Char('.') + millesimi;
    return iso;
}

QString CTime::FromIsoTime(const QString &text)
{
    QString time;
    if (text.contains(QLatin1Char(':'))) {
        switch (text.size()) {
        case 12: // hh:mm:ss.zzz
            time = text.left(2) + text.mid(3, 2) + text.mid(6, 2) + text.mid(9, 3);
            break;
        case 8: // hh:mm:ss
            time = text.left(2) + text.mid(3, 2) + text.mid(6, 2) + QLatin1String("000");
            break;
        case 5: // hh:mm
            // Two zeros for the seconds and three for the milliseconds: "15:20" becomes
            // "152000000".
            time = text.left(2) + text.mid(3, 2) + QLatin1String("00000");
            break;
        default:
            return QString();
        }
    } else {
        switch (text.size()) {
        case 10: // hhmmss.zzz
            // Position 6 holds the dot and is skipped: "152036.001" becomes "152036001".
            time = text.left(6) + text.mid(7, 3);
            break;
        case 9:
            time = text;
            break;
        case 6:
            time = text + QLatin1String("000");
            break;
        case 4:
            time = text + QLatin1String("00000");
            break;
        default:
            return QString();
        }
    }
    // Midnight is stored as no time at all, so that a typed "00:00" and an empty cell agree.
    if (time == QLatin1String("000000000"))
        return QString();
    return time;
}

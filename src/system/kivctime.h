#pragma once

#include <QString>

// Operations on time texts. A time of day is kept as nine digits, hours, minutes, seconds and
// milliseconds on a 24-hour clock ("152036001"; "240000000" is the end of the day); the empty
// text is the absent time. Static operations only, like CDate.
//
// The file is not named ctime.h, after the class, because that name is one letter-case away
// from the standard <ctime> and its C counterpart; the class is still called CTime.
class CTime final
{
public:
    CTime() = delete;

    // The current time of the program clock (kivclock.h).
    [[nodiscard]] static QString Adesso();

    // "15:20:36", with ".001" only when the milliseconds are not zero; empty unless the text
    // has nine characters.
    [[nodiscard]] static QString ToIsoTime(const QString &time);
    // Reads "hh:mm", "hh:mm:ss", "hh:mm:ss.zzz", "hhmm", "hhmmss", "hhmmss.zzz" and
    // "hhmmsszzz" by their length; midnight and every other length give the empty text.
    [[nodiscard]] static QString FromIsoTime(const QString &text);
};

#pragma once

#include <QChar>
#include <QString>

namespace kiv {

// Options that hold a set of flags are texts of letters: the upper-case letter sets the flag,
// the lower-case one clears it, and the lower case wins when both appear. A letter that is
// absent leaves the flag as it was. Letters are compared exactly.
inline void ParseFlagLetter(const QString &text, QChar letter, bool &flag)
{
    if (text.contains(letter.toUpper()))
        flag = true;
    if (text.contains(letter.toLower()))
        flag = false;
}

} // namespace kiv

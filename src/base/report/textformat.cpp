/*
 * Turns a format text into flags once and applies them to each shown text. The symbol or the file
 * name replaces the text first and the length cut comes last, so either of them can be cut too.
 */
#include "textformat.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace Report {

// Starting from a fresh object keeps flags of an earlier format text from surviving.
void TextFormat::Parse(const QString &formatText)
{
    *this = TextFormat();
    spec = formatText;
    if (formatText.isEmpty())
        return;
    for (const QString &rawPart : formatText.split(QLatin1Char(':'))) {
        const QString part = rawPart.trimmed();
        if (part == QLatin1String("link")) {
            link = true;
        } else if (part == QLatin1String("file")) {
            file = true;
        } else if (part == QLatin1String("ellipsis")) {
            ellipsis = true;
        } else if (part == QLatin1String("symbol")) {
            symbol = true;
        } else {
            // toInt gives 0 for a token that is no number or overflows, so it is ignored; of
            // several numbers the last wins.
            const int number = part.toInt(nullptr, 10);
            if (number != 0) {
                hasMaxLength = true;
                maxLength = number;
            }
        }
    }
}

QString TextFormat::Format(const QString &text) const
{
    QString shown = text;
    if (link && symbol) {
        shown = QStringLiteral(">>");
    } else if (file) {
        const int slash = std::max(shown.lastIndexOf(QLatin1Char('/')),
                                   shown.lastIndexOf(QLatin1Char('\\')));
        shown = shown.mid(slash + 1);
    }
    if (!hasMaxLength || maxLength == 0)
        return shown;
    const int length = shown.size();
    const int kept = std::min(std::abs(maxLength), length);
    const bool cutWithEllipsis = ellipsis && kept < length;
    // The dots count towards the limit: "abcdefgh" becomes "ab..." with 5 and "...gh" with -5.
    const int beforeEllipsis = std::max(kept - int(ellipsisText.size()), 0);
    if (maxLength > 0)
        return cutWithEllipsis ? shown.left(beforeEllipsis) + ellipsisText : shown.left(kept);
    return cutWithEllipsis ? ellipsisText + shown.right(beforeEllipsis) : shown.right(kept);
}

} // namespace Report

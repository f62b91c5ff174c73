#pragma once

#include <QChar>
#include <QString>

// Comparison, search and replacement of texts for sorting, finding and editing cells.
// Static helpers only. The collation is fixed (not the machine's locale), so a table sorts
// the same way on every machine; each thread keeps its own collator.
class CStringTesto
{
public:
    // Negative, 0 or positive. An empty text sorts before every other. Plain letters sort
    // before accented ones, lower case before upper case, digits before letters; without
    // case sensitivity texts that differ only in case are equal.
    static int compareString(const QString &a, const QString &b, bool caseSensitive = true);
    // As compareString, but runs of digits compare by their numeric value ("Testo 48"
    // before "Testo 150") and runs of letters as whole words; leading zeros do not count.
    // The result is not normalised to -1/+1.
    static int compareStringAlphaNumeric(const QString &a, const QString &b,
                                         bool caseSensitive = true);
    // Only the first occurrence is tested for a whole word.
    static bool FindText(const QString &text, const QString &search, bool caseSensitive = true,
                         bool wholeWord = false);
    // Every occurrence from the left; text put in place is never searched again. A whole
    // word needs no letter or digit before it and a blank or the end of the text after it.
    static QString Replace(const QString &text, const QString &search, const QString &replacement,
                           bool caseSensitive = true, bool wholeWord = false);
    // Token index of text split at separator (empty tokens count); the null text when
    // there is no such token.
    static QString GetToken(const QString &text, int index, QChar separator);
};

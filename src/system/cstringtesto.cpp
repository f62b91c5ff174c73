/*
 * Orders, finds, replaces and splits texts without keeping state, apart from one collator per
 * thread. Both comparisons go through that collator; the alphanumeric one walks the two texts in
 * step and compares a pair of digit runs by value instead. Replace tests its candidates with
 * compareString, so it matches what sorting calls equal, while FindText relies on QString's own
 * search.
 */
#include "cstringtesto.h"

#include <QCollator>
#include <QLocale>
#include <QStringView>

namespace {

// Sorting must give one order on every machine, whatever LANG says, so the collation's
// locale is fixed. English (ICU) puts plain letters before accented ones, lower case before
// upper case at equal letters, and punctuation before digits before letters.
const QCollator &Collator()
{
    thread_local const QCollator collator = [] {
        QCollator c(QLocale(QLocale::English, QLocale::UnitedStates));
        c.setCaseSensitivity(Qt::CaseSensitive);
        // Digits compare as characters here, so "10" sorts before "9"; ordering by value is left
        // to compareStringAlphaNumeric.
        c.setNumericMode(false);
        c.setIgnorePunctuation(false);
        return c;
    }();
    return collator;
}

// An underscore or hyphen is no word character, so "b" is found as a whole word in "a_b".
bool IsWordChar(QChar c)
{
    return c.isLetter() || c.isDigit();
}

// Compares two runs of decimal digits by value. Runs of any length compare exactly:
// leading zeros are skipped, then the longer run is the larger number, then the first
// differing digit decides.
int CompareDigitRuns(QStringView a, QStringView b)
{
    int i = 0;
    while (i < a.size() && a.at(i).digitValue() == 0)
        ++i;
    int j = 0;
    while (j < b.size() && b.at(j).digitValue() == 0)
        ++j;
    // Digits left after the zeros: "007" against "12" is 1 against 2, so the first is smaller. "0"
    // and "000" both have none left and are equal.
    const int lengthA = int(a.size()) - i;
    const int lengthB = int(b.size()) - j;
    if (lengthA != lengthB)
        return lengthA < lengthB ? -1 : 1;
    // Both rests have the same length here, so testing i alone keeps j in range too.
    for (; i < a.size(); ++i, ++j) {
        const int da = a.at(i).digitValue();
        const int db = b.at(j).digitValue();
        if (da != db)
            return da < db ? -1 : 1;
    }
    return 0;
}

int DigitRunEnd(const QString &text, int from)
{
    int end = from;
    while (end < text.size() && text.at(end).isDigit())
        ++end;
    return end;
}

// A run of letters is compared as one word; any other character stands alone.
int ChunkEnd(const QString &text, int from)
{
    // from must lie inside the text. The result is at least from + 1, which keeps the caller's
    // loop moving. A digit facing a non-digit is also a chunk of its own.
    if (!text.at(from).isLetter())
        return from + 1;
    int end = from + 1;
    while (end < text.size() && text.at(end).isLetter())
        ++end;
    return end;
}

} // namespace

int CStringTesto::compareString(const QString &a, const QString &b, bool caseSensitive)
{
    if (a.isEmpty())
        return b.isEmpty() ? 0 : -1;
    if (b.isEmpty())
        return 1;
    if (caseSensitive)
        return Collator().compare(a, b);
    // Upper-casing can lengthen a text: "ß" becomes "SS" and so equals "ss" here.
    return Collator().compare(a.toUpper(), b.toUpper());
}

int CStringTesto::compareStringAlphaNumeric(const QString &a, const QString &b, bool caseSensitive)
{
    if (a.isEmpty())
        return b.isEmpty() ? 0 : -1;
    if (b.isEmpty())
        return 1;

    int i = 0;
    int j = 0;
    while (i < a.size() && j < b.size()) {
        // By value only when both sides stand at a digit. "Testo 48" and "Testo 150" agree on the
        // word and the blank, then 48 has fewer digits than 150 and sorts first.
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            const int endA = DigitRunEnd(a, i);
            const int endB = DigitRunEnd(b, j);
            const int result =
                CompareDigitRuns(QStringView(a).mid(i, endA - i), QStringView(b).mid(j, endB - j));
            if (result != 0)
                return result;
            // The runs may differ in length and still be equal, so each index moves to its own
            // end; "a01" and "a1" therefore compare as 0.
            i = endA;
            j = endB;
            continue;
        }
        const int endA = ChunkEnd(a, i);
        const int endB = ChunkEnd(b, j);
        const QStringView chunkA = QStringView(a).mid(i, endA - i);
        const QStringView chunkB = QStringView(b).mid(j, endB - j);
        const int result = caseSensitive ? Collator().compare(chunkA, chunkB)
                                         : Collator().compare(chunkA.toString().toUpper(),
                                                              chunkB.toString().toUpper());
        if (result != 0)
            return result;
        i = endA;
        j = endB;
    }
    // All compared chunks were equal, so the text that ends first sorts first: "Testo" before
    // "Testo 1".
    if (i >= a.size())
        return j >= b.size() ? 0 : -1;
    return 1;
}

bool CStringTesto::FindText(const QString &text, const QString &search, bool caseSensitive,
                            bool wholeWord)
{
    if (text.isEmpty() || search.isEmpty())
        return false;
    const int pos =
        text.indexOf(search, 0, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    if (pos < 0)
        return false;
    if (!wholeWord)
        return true;
    const int end = pos + search.size();
    // The edges of the text count as blanks, so a match at the start or end can be a whole word.
    const QChar before = pos > 0 ? text.at(pos - 1) : QLatin1Char(' ');
    const QChar after = end < text.size() ? text.at(end) : QLatin1Char(' ');
    return !IsWordChar(before) && !IsWordChar(after);
}

QString CStringTesto::Replace(const QString &text, const QString &search,
                              const QString &replacement, bool caseSensitive, bool wholeWord)
{
    if (text.isEmpty() || search.isEmpty() || text.size() < search.size())
        return text;

    const int length = search.size();
    const QChar first = search.at(0);
    const QChar firstLower = first.toLower();
    QString result;
    result.reserve(text.size());
    bool changed = false;
    int pos = 0;
    while (pos < text.size()) {
        const QChar c = text.at(pos);
        // A cheap test of the first character that spares most positions the collator call.
        bool candidate = caseSensitive ? c == first : c.toLower() == firstLower;
        // The character before a candidate is the one of the text as replaced so far.
        if (candidate && wholeWord && !result.isEmpty() && IsWordChar(result.back()))
            candidate = false;
        if (candidate && pos + length <= text.size()) {
            // Refers to text's own characters without copying them, so it must not outlive text.
            const QString piece = QString::fromRawData(text.constData() + pos, length);
            bool match = compareString(piece, search, caseSensitive) == 0;
            if (match && wholeWord) {
                const int end = pos + length;
                // Stricter than FindText: a comma after the match ends a word there, but not here.
                match = end == text.size() || text.at(end) == QLatin1Char(' ');
            }
            if (match) {
                result += replacement;
                // Skips the whole match, so matches do not overlap: replacing "aa" by "b" in "aaa"
                // gives "ba".
                pos += length;
                changed = true;
                continue;
            }
        }
        result += c;
        ++pos;
    }
    // Without a match the text itself is returned, sharing its data instead of the copy built
    // above.
    return changed ? result : text;
}

QString CStringTesto::GetToken(const QString &text, int index, QChar separator)
{
    if (text.isEmpty() || index < 0)
        return QString();
    int start = 0;
    // Each round steps over one separator. In "a;;c" index 1 starts at 2 and is empty, index 2 is
    // "c", and index 3 runs out of separators and gives the null text.
    for (int k = 0; k < index; ++k) {
        const int found = text.indexOf(separator, start);
        if (found < 0)
            return QString();
        start = found + 1;
    }
    int end = text.indexOf(separator, start);
    if (end < 0)
        end = text.size();
    return text.mid(start, end - start);
}

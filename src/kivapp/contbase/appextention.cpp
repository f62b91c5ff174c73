/*
 * Provides stateless helpers for texts and columns of the accounting tables: numbering series,
 * percentages, amounts, periods, account ids, and the extremes or ranges of a column. The
 * numbering functions build on ScomponiValoreAlphaNum, which splits a text into prefix and
 * trailing number; the next value of a series comes from the highest one per prefix. The column
 * functions compare values as plain text, apart from GetMaxColumnNumber. The overloads that take a
 * table return an empty result or 0 for a null one and otherwise pass its rows on.
 */
#include "appextention.h"

#include "carrotonda.h"
#include "cdecimal.h"
#include "cstringw.h"
#include "kdtabdati.h"
#include "lavoroinparti.h"
#include "listacontcampo.h"
#include "listarighe.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodefcampo.h"
#include "tiporiga.h"

#include <QMap>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// The comparison goes character by character: "20240131" sorts before this text because 2 comes
// before 9, although it has fewer digits, while "A1" sorts after it.
const QString kSentinelMin = QStringLiteral("999999999");

// A column's lowest and highest values over a large table are found in parts of at least this
// many rows, on at most this many threads.
constexpr int kMinMaxPartRows = 16384;
// The limit holds even when more processors are usable.
constexpr int kMinMaxMostParts = 8;

} // namespace

// Walks back from the end while the characters are digits, so digits inside the prefix stay there:
// "N0.003" gives "N0." and 3. A text of digits only has an empty prefix.
QPair<QString, long> AppExtention::ScomponiValoreAlphaNum(const QString &text)
{
    if (text.isEmpty())
        return qMakePair(QString(), -1L);
    int firstDigit = text.length();
    while (firstDigit > 0 && text.at(firstDigit - 1).isNumber())
        --firstDigit;
    if (firstDigit == text.length())
        return qMakePair(text, -1L);
    bool ok = false;
    long number = text.mid(firstDigit).toLong(&ok);
    if (!ok)
        number = 0;
    return qMakePair(text.left(firstDigit), number);
}

// The width is that of the old digits: "V01" splits into "V" and 1, the next number "2" is padded
// to two places, and the result is "V02". "Bank" has no digits, so its width is 0 and it becomes
// "Bank1". An empty text stays empty.
QString AppExtention::GetNextValoreAlphaNum(const QString &text)
{
    if (text.isEmpty())
        return QString();
    const QPair<QString, long> split = ScomponiValoreAlphaNum(text);
    long next = 1;
    if (split.second >= 0) {
        // The largest long has no successor: keep it rather than wrap to a negative number.
        next = split.second < std::numeric_limits<long>::max() ? split.second + 1 : split.second;
    }
    QString digits = QString::number(next);
    const int width = text.length() - split.first.length();
    if (digits.length() < width)
        digits = digits.rightJustified(width, QLatin1Char('0'));
    return split.first + digits;
}

// Keeps one text per prefix, not just its number, because the text also carries the width of the
// digits for the next value.
QStringList AppExtention::GetMaxValoriAlphaNum(const ListaRighe &rows, int ncd)
{
    QMap<QString, QString> byPrefix;
    for (int i = 0; i < rows.GetCount(); ++i) {
        const QString text = rows.At(i).GetCampo(ncd);
        const QPair<QString, long> split = ScomponiValoreAlphaNum(text);
        if (split.second < 0)
            continue;
        auto it = byPrefix.find(split.first);
        // With equal numbers the first text stays: "B08" followed by "B8" keeps "B08", and the
        // next value is then "B09".
        if (it == byPrefix.end())
            byPrefix.insert(split.first, text);
        else if (ScomponiValoreAlphaNum(it.value()).second < split.second)
            it.value() = text;
    }
    // Values that only begin with digits ("15a") still count in the plain-number series.
    const int maxNumber = GetMaxColumnNumber(rows, ncd);
    // "15a" has no trailing digits and was skipped above; here it adds "15" under the empty
    // prefix, unless a plain number at least as high is already there.
    if (maxNumber > 0) {
        auto it = byPrefix.find(QString());
        if (it == byPrefix.end())
            byPrefix.insert(QString(), QString::number(maxNumber));
        else if (ScomponiValoreAlphaNum(it.value()).second < maxNumber)
            it.value() = QString::number(maxNumber);
    }
    return byPrefix.values();
}

QStringList AppExtention::GetMaxValoriAlphaNum(const KDTabDati *table, int ncd)
{
    if (!table)
        return QStringList();
    return GetMaxValoriAlphaNum(table->GetRighe(), ncd);
}

// For "B3" and a column holding "B7" and "B12", the prefix is "B", the highest value "B12" and the
// result "B13". With no value of that series the prefix itself is numbered, giving "B1"; an empty
// prefix then gives an empty text.
QString AppExtention::GetNextValoreAlphaNum(const ListaRighe &rows, int ncd, const QString &text)
{
    QString prefix = text;
    if (!prefix.isEmpty())
        prefix = ScomponiValoreAlphaNum(prefix).first;
    const QStringList values = GetMaxValoriAlphaNum(rows, ncd);
    for (const QString &value : values) {
        if (ScomponiValoreAlphaNum(value).first == prefix)
            return GetNextValoreAlphaNum(value);
    }
    return GetNextValoreAlphaNum(prefix);
}

QString PercentageText(const QString &value, const QString &base, int decimals, int limit)
{
    if (value.isEmpty() || base.isEmpty())
        return QString();
    const CDecimal baseNumber(base);
    const CDecimal valueNumber(value);
    if (baseNumber.IsSpecial() || valueNumber.IsSpecial() || baseNumber.IsZero())
        return QString();
    // Multiplying first keeps a ratio such as 1/3 from losing digits before the scaling.
    const CDecimal percent = valueNumber * CDecimal("100") / baseNumber;
    if (percent.IsSpecial())
        return QString();
    if (limit > 0) {
        // The limit is tested on the rounded whole: 99.5 becomes 100 and reaches a limit of 100,
        // while 99.4 does not.
        const CDecimal whole = percent.Arrotonda(CArrotonda(0, CArrotonda::ARROT_HALF_UP));
        if (whole >= CDecimal(QString::number(limit)))
            return QStringLiteral("****");
    }
    return percent.GetAsQString(CArrotonda(qMax(decimals, 0), CArrotonda::ARROT_HALF_UP), true);
}

// The brackets go first, so that the minus of "[-4000]" is at the front when it is tested: the id
// becomes "4000" and the result is true. With "." as replacement, "-4000" and "4000" both become
// ".4000", and only the result tells them apart.
bool StripMinusSign(QString &id, QChar replacement)
{
    if (id.isEmpty())
        return false;
    id.remove(QLatin1Char('['));
    id.remove(QLatin1Char(']'));
    if (id.startsWith(QLatin1Char('-'))) {
        if (replacement.isNull())
            id.remove(0, 1);
        else
            id[0] = replacement;
        return true;
    }
    if (!replacement.isNull())
        id.prepend(replacement);
    return false;
}

QString PeriodText(const QString &start, const QString &end)
{
    CStringW from(start);
    from.ConvSNumToDate();
    QString text = from.isEmpty() ? QStringLiteral("...") : QString(from);
    // The texts are compared as given, before conversion, so an empty start with a given end shows
    // "..." in front of the end date.
    if (start != end) {
        CStringW to(end);
        to.ConvSNumToDate();
        text += QLatin1Char('\\');
        text += to.isEmpty() ? QStringLiteral("...") : QString(to);
    }
    return text;
}

void ApplyAmount(QString &total, const QString &amount, bool add, const CArrotonda &format)
{
    CStringW result(total);
    if (add)
        result.ImportoAddiziona(amount, format);
    else
        result.ImportoSottrai(amount, format);
    total = result;
}

void ApplyAmountReversed(QString &total, const QString &amount, bool add, const CArrotonda &format)
{
    ApplyAmount(total, amount, !add, format);
}

// Only the first character decides, except that ":" needs the whole id: ":A" gives 5 and "::"
// gives 6. An id such as "-.P1" gives 1 unless StripMinusSign has removed the sign first.
int GetAccountIdKind(const QString &id)
{
    if (id.isEmpty())
        return 0;
    const QChar first = id.at(0);
    if (first == QLatin1Char('.'))
        return 2;
    if (first == QLatin1Char(','))
        return 3;
    if (first == QLatin1Char(';'))
        return 4;
    if (first == QLatin1Char(':')) {
        for (const QChar c : id) {
            if (c != QLatin1Char(':'))
                return 5;
        }
        return 6;
    }
    return 1;
}

// Also counts in an id made of colons only: "::B" gives 2 and ":::" gives 3.
int GetSegmentLevel(const QString &id)
{
    int level = 0;
    while (level < id.length() && id.at(level) == QLatin1Char(':'))
        ++level;
    return level;
}

bool IsRowWithoutData(const TipoRiga &row)
{
    const ContCampo &values = row.CampiValori();
    if (values.count() == 0)
        return true;
    // The highest column id is enough: a single value at 999 or above makes this a row with data.
    return values.GetMaxColonna() < 999;
}

// An empty text sorts before all others, so with includeEmpty one data row lacking this column
// decides the result. Rows without data are skipped in both modes.
QString GetMinColumnValue(const ListaRighe &rows, int ncd, bool includeEmpty)
{
    // Read in place and kept by address: a book's dates are walked for every report's default
    // period, and a copy of each text cost more than the comparison.
    const QString *minimum = nullptr;
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &row = rows.At(i);
        const QString &value = row.CampiValori().Valore(ncd);
        if (value.isEmpty() && (!includeEmpty || IsRowWithoutData(row)))
            continue;
        if (!minimum || value < *minimum)
            minimum = &value;
    }
    return minimum && *minimum < kSentinelMin ? *minimum : QString();
}

QString GetMinColumnValue(const KDTabDati *table, int ncd, bool includeEmpty)
{
    if (!table)
        return QString();
    return GetMinColumnValue(table->GetRighe(), ncd, includeEmpty);
}

// An empty value of a data row may be the first candidate, but the first text that is not empty
// replaces it.
QString GetMaxColumnValue(const ListaRighe &rows, int ncd)
{
    const QString *maximum = nullptr;
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &row = rows.At(i);
        const QString &value = row.CampiValori().Valore(ncd);
        if (value.isEmpty() && IsRowWithoutData(row))
            continue;
        if (!maximum || *maximum < value)
            maximum = &value;
    }
    return maximum ? *maximum : QString();
}

QString GetMaxColumnValue(const KDTabDati *table, int ncd)
{
    if (!table)
        return QString();
    return GetMaxColumnValue(table->GetRighe(), ncd);
}

// Both results are cleared first, so a null table or one without usable rows leaves them empty.
void GetMinMaxColumnValues(const KDTabDati *table, int ncd, QString &minimum, QString &maximum)
{
    minimum.clear();
    maximum.clear();
    if (!table)
        return;
    // Both walks skip the same rows (an empty value of a row without data), so one walk
    // finds both.
    const ListaRighe &rows = table->GetRighe();
    const int count = rows.GetCount();
    // The first lowest and highest values of each part; a part of a large table is walked on
    // a thread of its own (every report's default period walks a book's dates, each row's
    // cells elsewhere in memory).
    struct Found
    {
        const QString *lowest = nullptr;
        const QString *highest = nullptr;
    };
    // 50,000 rows allow three parts if there are as many processors; below 16,384 rows the
    // division gives 0, which is raised to one part.
    const int parts = std::max(
        1, std::min({kMinMaxMostParts, kiv::UsableProcessors(), count / kMinMaxPartRows}));
    // Sized before the walk: each part writes only to its own element, so the threads need no
    // lock.
    std::vector<Found> found(static_cast<std::size_t>(parts));
    const auto walk = [&rows, &found, ncd, count, parts](int part) {
        // The product is taken in 64 bits, as count times part could overflow an int. Each part
        // ends where the next begins: 50,000 rows in three parts split at 16,666 and 33,333.
        const int first = int(qint64(count) * part / parts);
        const int last = int(qint64(count) * (part + 1) / parts);
        Found &own = found[static_cast<std::size_t>(part)];
        for (int i = first; i < last; ++i) {
            const TipoRiga &row = rows.At(i);
            const QString &value = row.CampiValori().Valore(ncd);
            if (value.isEmpty() && IsRowWithoutData(row))
                continue;
            if (!own.lowest || value < *own.lowest)
                own.lowest = &value;
            if (!own.highest || *own.highest < value)
                own.highest = &value;
        }
    };
    kiv::LavoroInParti(parts, walk);
    // The parts in order, the first of equal values kept, as one walk keeps it.
    const QString *lowest = nullptr;
    const QString *highest = nullptr;
    for (const Found &part : found) {
        if (part.lowest && (!lowest || *part.lowest < *lowest))
            lowest = part.lowest;
        if (part.highest && (!highest || *highest < *part.highest))
            highest = part.highest;
    }
    if (lowest && *lowest < kSentinelMin)
        minimum = *lowest;
    if (highest)
        maximum = *highest;
}

int GetMaxColumnNumber(const ListaRighe &rows, int ncd)
{
    int maximum = 0;
    for (int i = 0; i < rows.GetCount(); ++i) {
        const int number = CStringW::ToInt(rows.At(i).GetCampo(ncd));
        // The first row sets the value even below 0, so a column of -5 and -3 gives -3, not 0.
        if (i == 0 || number > maximum)
            maximum = number;
    }
    return maximum;
}

int GetMaxColumnNumber(const KDTabDati *table, int ncd)
{
    if (!table)
        return 0;
    return GetMaxColumnNumber(table->GetRighe(), ncd);
}

// Both bounds are inclusive. A row with an empty value is removed when from is given, but stays
// when only to is. The result is true in every case.
bool FilterRowsByRange(ListaRighe &rows, const QString &from, const QString &to, int ncd)
{
    if (from.isEmpty() && to.isEmpty())
        return true;
    // Goes backwards, so that a removal does not shift the rows still to be looked at.
    for (int i = rows.GetCount() - 1; i >= 0; --i) {
        const QString value = rows.At(i).GetCampo(ncd);
        if (value < from || (!to.isEmpty() && to < value))
            rows.RemoveAt(i);
    }
    return true;
}

void FillColumnPickList(const KDTabDati *table, ListaContCampo &list, bool withEmpty)
{
    list.Clear();
    if (table) {
        const StruVista &columns = table->GetStruttura().GetColonne();
        for (int i = 0; i < columns.GetCount(); ++i) {
            int id = 0;
            // A position that yields no id is left out of the list.
            if (!columns.ColumnIdAt(i, id))
                continue;
            const TipoDefCampo &definition = columns.At(i);
            ContCampo entry;
            entry.SetString(1, QString::number(id));
            entry.SetString(3, definition.Name);
            entry.SetString(4, definition.Name);
            list.Append(entry);
        }
        list.SortByKey(true);
    }
    // The empty entry is added after the sort, so its place does not depend on the order of the
    // names. With a null table it is the only entry.
    if (withEmpty) {
        ListaContCampo withFront;
        withFront.Append(ContCampo());
        for (int i = 0; i < list.GetCount(); ++i)
            withFront.Append(list.At(i));
        list = withFront;
    }
}

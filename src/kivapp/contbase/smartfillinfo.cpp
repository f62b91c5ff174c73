/*
 * Builds a completion list by scanning rows once and sorting them into candidate lists kept in the
 * info: key matches, description matches and, with listAll, every accepted row. Each row is tested
 * for its key, then if needed for its description, then turned into a shown key and text. Only
 * after the scan is one of the lists chosen and copied to the model. Because the lists and the
 * keys already shown stay in the info, a second scan adds to the first and the model then receives
 * the combined result.
 */
#include "smartfillinfo.h"

#include "columntextindex.h"
#include "cstringtesto.h"
#include "listarighe.h"
#include "tiporiga.h"

#include <QStringMatcher>

// The braces matter: for column 4 they make a list holding just 4, whereas parentheses would make
// four zeros.
SmartFillInfo::SmartFillInfo(const ListaRighe *rows, const QString &filter, int keyColumn,
                             int descriptionColumn)
    : searchColumns{descriptionColumn}, rows(rows), filter(filter),
      keyColumn(keyColumn), descriptionColumns{descriptionColumn}
{
}

namespace {

// Appends unless the list already holds limit pairs; false when it was full.
bool AppendLimited(KivPairModel &list, int limit, const QString &key, const QString &value, int tag)
{
    // With limit 3 the fourth pair is refused; 0 or less means no limit.
    if (limit > 0 && list.rowCount() >= limit)
        return false;
    list.kivAppendPair(key, value, tag);
    return true;
}

int LeadingCount(const QString &text, QChar c)
{
    int n = 0;
    while (n < text.size() && text.at(n) == c)
        ++n;
    return n;
}

} // namespace

void RiempiSmartFill(SmartFillInfo &info, KivPairModel *model)
{
    if (!info.rows || !model)
        return;
    // Read before the pairs are replaced and set again afterwards, so the mode survives the
    // replacement.
    const bool keyOnly = model->kivIsKeyOnly();
    const ListaRighe &rows = *info.rows;
    const int count = rows.GetCount();
    // Counts the raw rows, including those the scan would skip: with limit 100, 101 rows turn
    // listAll off.
    if (info.listAll && info.limit > 0 && count > info.limit)
        info.listAll = false;

    info.filter = info.filter.toUpper();
    // The text searched in descriptions loses one leading prefix character and outer spaces: ".ab
    // " with '.' among prefixChars gives "AB". info.filter itself is only put in upper case.
    QString search = info.filter;
    if (!search.isEmpty() && !info.prefixChars.isEmpty() && info.prefixChars.contains(search.at(0)))
        search.remove(0, 1);
    search = search.trimmed();
    const QChar prefix = info.prefixChars.isEmpty() ? QChar() : info.prefixChars.at(0);
    const QStringMatcher searcher(search, Qt::CaseInsensitive);

    for (int step = 0; step < count; ++step) {
        // The direction also decides which row speaks for a repeated key, as the first one
        // accepted wins: in reverse that is the last row of the table.
        const int index = info.reverse ? count - 1 - step : step;
        if (index == info.skipRow)
            continue;
        const TipoRiga &row = rows.At(index);
        const ContCampo &values = row.CampiValori();
        const QString &stored = values.Valore(info.keyColumn);
        // The token is what gets matched, while token 0 is what gets shown: for "10:20" with
        // keyToken 1 the user's text is compared with "20" and the list shows "10".
        const QString key = !stored.isEmpty() && info.keyToken >= 0
                                ? CStringTesto::GetToken(stored, info.keyToken, QLatin1Char(':'))
                                : stored;
        const int n = prefix.isNull() ? 0 : LeadingCount(key, prefix);
        if (key.isEmpty() || info.excludedFirstChars.contains(key.at(0)))
            continue;
        // Needs exactly prefixCount prefixes and something after them. With '.' and a count of 1,
        // ".AB" passes, while "AB", "..AB" and "." do not.
        if (!prefix.isNull() && (n != info.prefixCount || n >= key.size()))
            continue;

        // Compared as upper case without making upper-case copies where plain ASCII allows:
        // on every keystroke over a whole table the copies would cost more than the
        // comparison.
        const bool keyMatch = info.filter.isEmpty() ||
                              kiv::StartsWithIgnoringCase(QStringView(key).mid(n), info.filter);
        // A row that can only be a description match while that list is full adds nothing
        // that shows: its key could only hide a later row with the same key, which would not
        // match the filter either. Skipping it spares the search on large tables.
        if (!keyMatch && !info.listAll &&
            (info.keyMatches.rowCount() > 0 ||
             (info.limit > 0 && info.descriptionMatches.rowCount() >= info.limit)))
            continue;
        bool descriptionMatch = false;
        // Once any key has matched, the description matches will not be shown, so searching for
        // more is pointless.
        if (!keyMatch && !info.searchColumns.isEmpty() && info.keyMatches.rowCount() == 0) {
            for (const int column : qAsConst(info.searchColumns)) {
                if (kiv::ContainsIgnoringCase(searcher, values.Valore(column), search)) {
                    descriptionMatch = true;
                    break;
                }
            }
        }
        if (!keyMatch && !descriptionMatch && !info.listAll)
            continue;
        // Tested before the key is recorded, so a disabled row does not hide a later usable one
        // with the same key.
        if (info.disabledColumn > 0 && !values.Valore(info.disabledColumn).isEmpty())
            continue;

        QString shown =
            info.keyToken >= 0 ? CStringTesto::GetToken(stored, 0, QLatin1Char(':')) : stored;
        if (!shown.isEmpty() && info.prefixChars.contains(shown.at(0)))
            shown.remove(0, n);
        if (!info.displayPrefix.isEmpty() && !shown.isEmpty())
            shown.prepend(info.displayPrefix);
        // Duplicates are judged by the text shown, after the prefixes are changed, not by the
        // stored value.
        if (info.shownKeys.contains(shown))
            continue;
        info.shownKeys.insert(shown);

        // Empty texts leave no stray separator: "Rent", "" and "May" give "Rent; May". With no
        // text at all the shown key stands in.
        QStringList parts;
        for (const int column : qAsConst(info.descriptionColumns)) {
            if (column == info.keyColumn)
                continue;
            const QString &text = values.Valore(column);
            if (!text.isEmpty())
                parts.append(text);
        }
        QString value = parts.join(QStringLiteral("; "));
        if (value.isEmpty())
            value = shown;

        if (info.listAll)
            AppendLimited(info.allItems, info.limit, shown, value, info.tag);
        if (keyMatch) {
            // A full list of key matches ends the scan, as no later row could enter it. A full
            // list of description matches does not, because a key match may still follow and take
            // precedence.
            if (!AppendLimited(info.keyMatches, info.limit, shown, value, info.tag))
                break;
        } else if (descriptionMatch) {
            AppendLimited(info.descriptionMatches, info.limit, shown, value, info.tag);
        }
    }

    // With listAll, a filter that matches nothing gives an empty list, not all the rows.
    const KivPairModel *chosen = &info.descriptionMatches;
    KivPairModel none;
    if (info.keyMatches.rowCount() > 0)
        chosen = info.listAll ? &info.allItems : &info.keyMatches;
    else if (info.listAll && !info.filter.isEmpty() && info.descriptionMatches.rowCount() == 0)
        chosen = &none;
    else if (info.listAll && info.descriptionMatches.rowCount() == 0)
        chosen = &info.allItems;
    model->kivSetPairs(*chosen);
    model->kivSetKeyOnly(keyOnly);
    // Sorting comes after the limit: with limit 2 and matching keys C, A, B in scan order, C and A
    // are kept and B is left out.
    if (info.sort)
        model->SortByKey();
}

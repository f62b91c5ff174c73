#pragma once

#include <QChar>
#include <QPair>
#include <QString>
#include <QStringList>

class CArrotonda;
class KDTabDati;
class ListaContCampo;
class ListaRighe;
class TipoRiga;

// Alphanumeric numbering: the next free value of a series such as "B8", "N0.003" or "V01",
// alone or over the values already in a column. Stateless static functions; reentrant.
class AppExtention
{
public:
    // (the text before the trailing digits, their value); -1 when there are none, 0 when
    // they do not fit a long.
    [[nodiscard]] static QPair<QString, long> ScomponiValoreAlphaNum(const QString &text);
    // The width of the digits is kept ("009" gives "010") and grows when needed ("99" gives
    // "100"); a text without trailing digits gets "1" appended.
    [[nodiscard]] static QString GetNextValoreAlphaNum(const QString &text);
    // For every prefix used in the column, the value with the highest number, in prefix
    // order.
    [[nodiscard]] static QStringList GetMaxValoriAlphaNum(const ListaRighe &rows, int ncd);
    [[nodiscard]] static QStringList GetMaxValoriAlphaNum(const KDTabDati *table, int ncd);
    // The trailing digits of text are dropped: they name the series, not a number in it.
    [[nodiscard]] static QString GetNextValoreAlphaNum(const ListaRighe &rows, int ncd,
                                                       const QString &text);
};

// value / base x 100 with the given decimals (half up); "****" when limit > 0 and the whole
// percentage reaches it; empty when either text is empty or the base is 0.
[[nodiscard]] QString PercentageText(const QString &value, const QString &base, int decimals,
                                     int limit);
// Removes "[" and "]"; a leading "-" is replaced by the replacement character (removed with
// a null one), else the replacement goes in front. True when the id was written negative.
bool StripMinusSign(QString &id, QChar replacement = QChar());
// The start date for display, and "\" plus the end date when the two differ; "..." for a
// date that does not convert.
[[nodiscard]] QString PeriodText(const QString &start, const QString &end);
// total + amount when add is set, else total - amount, rounded by the format; a zero result
// is the empty text. The reversed form swaps the two.
void ApplyAmount(QString &total, const QString &amount, bool add, const CArrotonda &format);
void ApplyAmountReversed(QString &total, const QString &amount, bool add, const CArrotonda &format);

// Kinds of an account id by its first character: 0 empty, 1 plain account or category,
// 2, 3, 4 cost centres 1 ("."), 2 (","), 3 (";"), 5 segment (":"), 6 colons only.
[[nodiscard]] int GetAccountIdKind(const QString &id);
// The number of leading ":" (the level of a segment id).
[[nodiscard]] int GetSegmentLevel(const QString &id);

// No value at all, or only system columns (ids below 999) filled.
[[nodiscard]] bool IsRowWithoutData(const TipoRiga &row);
// Plain text comparison; empty for no table. Values sorting at or after "999999999" are
// never the minimum.
[[nodiscard]] QString GetMinColumnValue(const KDTabDati *table, int ncd, bool includeEmpty);
[[nodiscard]] QString GetMaxColumnValue(const KDTabDati *table, int ncd);
// The same over a list of rows (rows not in a table yet, such as those of an import). With
// includeEmpty a row that holds data but not this column makes the minimum empty.
[[nodiscard]] QString GetMinColumnValue(const ListaRighe &rows, int ncd, bool includeEmpty);
[[nodiscard]] QString GetMaxColumnValue(const ListaRighe &rows, int ncd);
// GetMinColumnValue with includeEmpty and GetMaxColumnValue in one walk over the rows, a large
// table's in parts on threads of their own (all done on return; the table must not change
// meanwhile, as on the GUI thread it cannot).
void GetMinMaxColumnValues(const KDTabDati *table, int ncd, QString &minimum, QString &maximum);
// The largest leading integer of the column; 0 for no rows.
[[nodiscard]] int GetMaxColumnNumber(const ListaRighe &rows, int ncd);
[[nodiscard]] int GetMaxColumnNumber(const KDTabDati *table, int ncd);
// Removes the rows sorting before from or (when to is not empty) after to; nothing when
// both are empty.
bool FilterRowsByRange(ListaRighe &rows, const QString &from, const QString &to, int ncd);
// One entry per column (1 the id, 3 and 4 the name) in the order of the names, with an
// empty entry in front when asked.
void FillColumnPickList(const KDTabDati *table, ListaContCampo &list, bool withEmpty);

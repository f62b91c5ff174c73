/*
 * Turns a number written with locale separators into the stored form. Leggi first checks that each
 * character belongs to the form held by the object, then hands the trimmed text to
 * LeggiSeparatori, which cuts it into digit runs and separators and decides which separators group
 * and which one is the decimal point. Whenever either returns false, the result text is empty.
 */
#include "formanumero.h"

#include "applocaleinfo.h"

#include <QVector>

#include <utility>

namespace {

constexpr char16_t kApostrophe = u'\'';
constexpr char16_t kRightSingleQuote = u'\u2019';

// Narrower than QChar::isNumber, which LeggiSeparatori uses to find digit runs: that one also
// takes the digits of other scripts, and this test keeps them out of Leggi.
bool IsAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c.unicode() == 0x00A0 || c.unicode() == 0x202F;
}

} // namespace

namespace kiv {

FormaNumero::FormaNumero(QChar decimalPoint, const QString &groupSeparators)
    : m_decimalPoint(decimalPoint.isNull() ? QLatin1Char('.') : decimalPoint)
{
    // A grouping character that is also the decimal point would make "1.234" two numbers.
    for (const QChar c : groupSeparators) {
        if (c != m_decimalPoint && !m_groupSeparators.contains(c))
            m_groupSeparators.append(c);
    }
}

FormaNumero FormaNumero::Locale()
{
    const AppLocaleInfo *info = GetAppLocaleInfo();
    const QChar point =
        info && !info->decimalPoint.isNull() ? info->decimalPoint : QLatin1Char('.');
    const QChar group =
        info && !info->groupSeparator.isNull() ? info->groupSeparator : QChar(kApostrophe);
    QString groups(group);
    // One apostrophe or blank stands for its whole family; any other group character, such as "."
    // beside a decimal comma, stays alone.
    if (group == QChar(kApostrophe) || group == QChar(kRightSingleQuote))
        groups = QString(QChar(kApostrophe)) + QChar(kRightSingleQuote);
    else if (IsBlank(group))
        groups = QStringLiteral(" \u00A0\u202F");
    return FormaNumero(point, groups);
}

bool FormaNumero::Leggi(const QString &text, QString &stored) const
{
    stored.clear();
    const QString t = text.trimmed();
    if (t.isEmpty())
        return true;
    // LeggiSeparatori takes whatever is not a digit for a separator and would read "1,234" as
    // 1.234 under the point and the apostrophe. Refusing foreign characters here makes such a text
    // fail instead.
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (IsAsciiDigit(c) || c == m_decimalPoint || m_groupSeparators.contains(c) ||
            (i == 0 && c == QLatin1Char('-')))
            continue;
        return false;
    }
    return LeggiSeparatori(t, m_decimalPoint, m_groupSeparators, stored) && !stored.isEmpty();
}

bool LeggiSeparatori(QStringView number, QChar decimalPoint, const QString &groups,
                     QString &stored)
{
    stored.clear();
    const bool negative = number.startsWith(QLatin1Char('-'));
    if (negative)
        number = number.mid(1);
    if (number.isEmpty())
        return !negative;

    // The digits between the separators: parts[k] stands before seps[k], the last part after
    // the last separator.
    QVector<QStringView> parts;
    // seps.at(k) stands between parts.at(k) and parts.at(k + 1), so "1'234,50" gives the parts 1,
    // 234, 50 and two separators.
    QString seps;
    int start = 0;
    for (int i = 0; i < number.size(); ++i) {
        if (number.at(i).isNumber())
            continue;
        parts.append(number.mid(start, i - start));
        seps.append(number.at(i));
        start = i + 1;
    }
    parts.append(number.mid(start));
    const int count = seps.size();
    // Only the inner runs must hold digits: the first may be empty (".5"), and so may the last
    // ("12.").
    for (int k = 1; k < count; ++k) {
        if (parts.at(k).isEmpty())
            return false;
    }

    const auto canGroup = [&groups](QChar c) {
        return groups.contains(c) || c == QLatin1Char('.') || c == QLatin1Char(',') ||
               c == QChar(kApostrophe) || c == QChar(kRightSingleQuote) || IsBlank(c);
    };
    const auto neverDecimal = [](QChar c) {
        return c == QChar(kApostrophe) || c == QChar(kRightSingleQuote) || IsBlank(c);
    };
    // Whether the first `grouping` separators group the integer digits.
    const auto groupsUpTo = [&](int grouping) {
        if (grouping == 0)
            return true;
        const QChar first = seps.at(0);
        const QStringView lead = parts.at(0);
        if (!canGroup(first) || lead.isEmpty() || lead.size() > 3 ||
            lead.at(0) == QLatin1Char('0'))
            return false;
        for (int k = 1; k <= grouping; ++k) {
            // The separator after the last group is not compared, since it may be the decimal
            // point.
            if ((k < grouping && seps.at(k) != first) || parts.at(k).size() != 3)
                return false;
        }
        return true;
    };
    // The number with the separator at `decimalAt` as its decimal point (-1: none).
    const auto compose = [&](int decimalAt) {
        QString integer;
        QString decimals;
        for (int k = 0; k < parts.size(); ++k)
            (decimalAt >= 0 && k > decimalAt ? decimals : integer) += parts.at(k);
        if (integer.isEmpty() && decimals.isEmpty())
            return false;
        // ".5" reads as it is meant; a point without decimals adds nothing.
        stored = (negative ? QStringLiteral("-") : QString()) +
                 (integer.isEmpty() ? QStringLiteral("0") : integer);
        if (!decimals.isEmpty())
            stored += QLatin1Char('.') + decimals;
        return true;
    };

    if (count == 0)
        return compose(-1);
    const int point = seps.indexOf(decimalPoint);
    // indexOf finds the first decimal point; being also the last separator rules out a second one
    // and anything behind it.
    if (point >= 0)
        return point == count - 1 && groupsUpTo(point) && compose(point);
    const QChar last = seps.at(count - 1);
    bool oneKind = true;
    for (const QChar c : std::as_const(seps))
        oneKind = oneKind && c == last;
    if (oneKind) {
        if (groupsUpTo(count)) {
            // "1,234" becomes 1234 where the comma is a group character, otherwise 1.234.
            const bool decimal = count == 1 && !groups.contains(last) && !neverDecimal(last);
            return compose(decimal ? 0 : -1);
        }
        return count == 1 && !neverDecimal(last) && compose(0);
    }
    // Three digits after a different last separator could be a group or decimals, so "1'234,567"
    // is refused while "1'234,50" gives 1234.50.
    return !neverDecimal(last) && parts.at(count).size() != 3 && groupsUpTo(count - 1) &&
           compose(count - 1);
}

} // namespace kiv

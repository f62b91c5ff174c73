#include "formanumero.h"

#include "applocaleinfo.h"

namespace {

constexpr char16_t kApostrophe = u'\'';
constexpr char16_t kRightSingleQuote = u'\u2019';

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
    int i = 0;
    const bool negative = t.at(0) == QLatin1Char('-');
    if (negative)
        ++i;

    QString integer;
    QChar separator;
    int sinceSeparator = 0;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (IsAsciiDigit(c)) {
            integer.append(c);
            ++sinceSeparator;
            continue;
        }
        if (c == m_decimalPoint) {
            ++i;
            break;
        }
        if (!m_groupSeparators.contains(c))
            return false;
        // Groups of three behind the first, all set off by the same character.
        if (separator.isNull()) {
            if (integer.isEmpty() || integer.size() > 3)
                return false;
            separator = c;
        } else if (c != separator || sinceSeparator != 3) {
            return false;
        }
        sinceSeparator = 0;
    }
    if (!separator.isNull() && sinceSeparator != 3)
        return false;

    QString decimals;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (!IsAsciiDigit(c))
            return false;
        decimals.append(c);
    }
    if (integer.isEmpty() && decimals.isEmpty())
        return false;
    // ".5" reads as it is meant; a point without decimals adds nothing.
    stored = (negative ? QStringLiteral("-") : QString()) +
             (integer.isEmpty() ? QStringLiteral("0") : integer);
    if (!decimals.isEmpty())
        stored += QLatin1Char('.') + decimals;
    return true;
}

} // namespace kiv

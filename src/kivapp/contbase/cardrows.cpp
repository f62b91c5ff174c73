#include "cardrows.h"

#include "carrotonda.h"
#include "columnids.h"
#include "cstringw.h"
#include "datiselezionaperiodo.h"
#include "tiporiga.h"

using namespace kiv::col;

namespace kiv::card {

void AddAmount(QString &sum, const QString &amount, const CArrotonda &rounding)
{
    if (amount.isEmpty())
        return;
    CStringW value(sum);
    value.ImportoAddiziona(amount, rounding);
    sum = value;
}

void SubtractAmount(QString &sum, const QString &amount, const CArrotonda &rounding)
{
    if (amount.isEmpty())
        return;
    CStringW value(sum);
    value.ImportoSottrai(amount, rounding);
    sum = value;
}

namespace {

// Decimals up to which a value at that exponent is written without an exponent.
constexpr int kMaxUnitDecimals = 6;
// Digits of an amount read into units: any two such amounts add up within 64 bits.
constexpr int kMaxUnitDigits = 18;

// The amount in whole units of `decimals` places, when it is a plain decimal (an optional
// minus, digits, and after a point at most `decimals` digits) of at most 18 digits.
bool ReadUnits(const QString &text, int decimals, qint64 &units)
{
    const QChar *chars = text.constData();
    const int size = text.size();
    int i = 0;
    const bool negative = size > 0 && chars[0] == QLatin1Char('-');
    if (negative)
        ++i;
    qint64 value = 0;
    int digits = 0;
    const int wholeStart = i;
    for (; i < size && chars[i].unicode() >= '0' && chars[i].unicode() <= '9'; ++i) {
        if (++digits > kMaxUnitDigits)
            return false;
        value = value * 10 + (chars[i].unicode() - '0');
    }
    if (i == wholeStart)
        return false;
    int places = 0;
    if (i < size) {
        if (chars[i] != QLatin1Char('.'))
            return false;
        ++i;
        const int fractionStart = i;
        for (; i < size && chars[i].unicode() >= '0' && chars[i].unicode() <= '9'; ++i) {
            if (++places > decimals || digits + places > kMaxUnitDigits)
                return false;
            value = value * 10 + (chars[i].unicode() - '0');
        }
        if (i < size || i == fractionStart)
            return false;
    }
    // With the decimals the rule adds, at most 18 digits: below 10^18, so that two such
    // amounts never overflow.
    if (digits + decimals > kMaxUnitDigits)
        return false;
    for (; places < decimals; ++places)
        value *= 10;
    units = negative ? -value : value;
    return true;
}

} // namespace

QString RunningAmount::Text() const
{
    if (!m_inUnits)
        return m_value.ToQString();
    if (m_units == 0)
        return QString();
    // As the number's own text: the minus, the whole digits (a 0 before the point), the point
    // and the decimals.
    char text[kMaxUnitDigits + kMaxUnitDecimals + 4];
    char *end = text + sizeof(text);
    char *at = end;
    quint64 rest = m_units < 0 ? 0 - quint64(m_units) : quint64(m_units);
    for (int place = 0; place < m_decimals; ++place) {
        *--at = char('0' + rest % 10);
        rest /= 10;
    }
    if (m_decimals > 0)
        *--at = '.';
    do {
        *--at = char('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (m_units < 0)
        *--at = '-';
    return QString::fromLatin1(at, int(end - at));
}

void RunningAmount::ToDecimal()
{
    m_value = m_units == 0 ? CDecimal() : CDecimal(Text());
    m_inUnits = false;
}

void RunningAmount::Post(const QString &amount, const CArrotonda &rounding, bool subtract)
{
    if (amount.isEmpty())
        return;
    if (m_inUnits) {
        qint64 units = 0;
        qint64 result = 0;
        // A zero sum has no decimals of its own and takes those of the rule.
        const bool sameDecimals = m_units == 0 || rounding.decimals == m_decimals;
        if (sameDecimals && rounding.decimals >= 0 && rounding.decimals <= kMaxUnitDecimals &&
            ReadUnits(amount, rounding.decimals, units) &&
            !(subtract ? __builtin_sub_overflow(m_units, units, &result)
                       : __builtin_add_overflow(m_units, units, &result))) {
            m_units = result;
            m_decimals = rounding.decimals;
            return;
        }
        ToDecimal();
    }
    const CDecimal value(amount);
    if (subtract)
        m_value -= value;
    else
        m_value += value;
    m_value.ArrotondaInPlace(rounding);
    // The text of a zero or of no number is empty and reads back as a zero without
    // decimals; the next step's result takes its exponent from what it reads.
    if (m_value.IsSpecial() || m_value.IsZero())
        m_value = CDecimal();
}

QString CardDate(const TipoRiga &row, const DatiSelezionaPeriodo &period)
{
    QString date;
    if (period.ncdCampoPerSort > 0)
        date = row.GetCampo(period.ncdCampoPerSort);
    if (date.isEmpty())
        date = row.GetCampo(Transactions::Date);
    return date;
}

bool AcceptCardRow(TipoRiga &row, const DatiSelezionaPeriodo &period)
{
    const QString date = CardDate(row, period);
    if (period.DataDopoLaFine(date))
        return false;
    row.SetCampo(AccountCard::CardDate, date);
    row.SetProtezione(TipoRiga::PROT_PROTETTA);
    return true;
}

} // namespace kiv::card

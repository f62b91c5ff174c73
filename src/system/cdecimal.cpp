#include "cdecimal.h"

#include <QByteArray>
#include <QDebug>

#include <array>
#include <cmath>
#include <cstring>

namespace {

// Longest amount text read by SetQString; longer texts are cut.
constexpr int kMaxTextChars = 47;
// decNumberToString needs the digit count plus 14 bytes.
constexpr int kTextBufferSize = DECNUMDIGITS + 14;

// The decimal128 defaults with every trap cleared, so no condition ever raises a
// signal. Built at compile time: the shared context is ready before any other
// static initialiser could compute with an amount.
constexpr decContext MakeDecimal128Context(enum rounding round)
{
    decContext context{};
    context.digits = 34;
    context.emax = 6144;
    context.emin = -6143;
    context.round = round;
    context.traps = 0;
    context.status = 0;
    context.clamp = 1;
    return context;
}

// Used by all amount arithmetic of a thread. Its status collects every condition and is
// never read: failures travel in the values themselves (NaN, infinity). One per thread, as
// the library writes the status on every inexact result: amounts are computed on worker
// threads too (reading transactions for the journal and the recheck).
thread_local decContext g_context = MakeDecimal128Context(DEC_ROUND_HALF_EVEN);

// Whether the library can read the exponent of text safely. It counts the exponent's digits
// into a 32-bit integer and checks the count only afterwards; up to 1999999999 it answers by
// the context's limits (infinity, zero), a longer exponent overflows the counter on the way
// (undefined behaviour). Leading zeros of the exponent do not count, as for the library.
// Texts of another form are left to the library, which refuses them itself.
bool ExponentReadable(const char *text)
{
    const char *c = text;
    if (*c == '-' || *c == '+')
        ++c;
    while ((*c >= '0' && *c <= '9') || *c == '.')
        ++c;
    if (*c != 'e' && *c != 'E')
        return true;
    ++c;
    if (*c == '-' || *c == '+')
        ++c;
    while (*c == '0')
        ++c;
    const char *first = c;
    while (*c >= '0' && *c <= '9')
        ++c;
    const std::ptrdiff_t digits = c - first;
    return digits < 10 || (digits == 10 && *first == '1');
}

// The library's reading of text, but a text whose exponent it cannot count reads as every
// other text that is no number: the library's own answer to a text without digits.
void FromText(decNumber *number, const char *text)
{
    decNumberFromString(number, ExponentReadable(text) ? text : "", &g_context);
}

// The value with exponent exactly `exponent`, discarded digits rounded by `round`;
// NaN when the coefficient would need more than 34 digits. A context of its own keeps
// the shared one's rounding fixed.
bool RescaleExact(decNumber *result, const decNumber *value, qint64 exponent, enum rounding round);

void Rescale(decNumber *result, const decNumber *value, qint64 exponent, enum rounding round)
{
    if (RescaleExact(result, value, exponent, round))
        return;
    decContext context = MakeDecimal128Context(round);
    // Far beyond the exponent limits the library answers NaN anyway; clamping only
    // keeps the number representable as 32 bits.
    const qint64 bounded = qBound<qint64>(-DEC_MAX_EMAX, exponent, DEC_MAX_EMAX);
    decNumber target;
    decNumberFromInt32(&target, qint32(bounded));
    decNumberRescale(result, value, &target, &context);
}

// The first step of the older rounding methods: half-even to two decimals more than
// asked. Only digits beyond that point are rounded; a value without such digits is
// left as it is, because padding it with zeros changes nothing but could need more
// than 34 digits and so turn a valid amount into NaN.
void PreRoundV4(decNumber *value, qint64 exponent)
{
    if (!decNumberIsSpecial(value) && value->exponent < exponent)
        Rescale(value, value, exponent, DEC_ROUND_HALF_EVEN);
}

// The usual amount text, an optional minus, digits, and a point followed by digits, with at
// most 18 digits in all: built straight into the number, as decNumberFromString builds it
// (leading zeros dropped, the decimals as the exponent, the sign of a zero kept). False for
// any other text, which the library then reads. Amounts are read millions of times in a
// recheck, and the general reader was a tenth of its time.
bool ParseSimpleText(const QChar *chars, int size, quint64 &coefficientOut, int &exponentOut,
                     bool &negativeOut)
{
    constexpr int kMaxDigits = 18;
    if (size <= 0 || size > kMaxDigits + 2)
        return false;
    int i = 0;
    const bool negative = chars[0] == QLatin1Char('-');
    if (negative)
        i = 1;
    quint64 coefficient = 0;
    int whole = 0;
    int fraction = -1;
    for (; i < size; ++i) {
        const ushort code = chars[i].unicode();
        if (code >= '0' && code <= '9') {
            coefficient = coefficient * 10 + (code - '0');
            if (fraction < 0)
                ++whole;
            else
                ++fraction;
        } else if (code == '.' && fraction < 0) {
            fraction = 0;
        } else {
            return false;
        }
    }
    if (whole == 0 || fraction == 0 || whole + qMax(fraction, 0) > kMaxDigits)
        return false;
    coefficientOut = coefficient;
    exponentOut = fraction > 0 ? -fraction : 0;
    negativeOut = negative;
    return true;
}

void SetSimple(decNumber *out, quint64 coefficient, int exponent, bool negative)
{
    out->bits = negative ? DECNEG : 0;
    out->exponent = exponent;
    if (coefficient == 0) {
        out->digits = 1;
        out->lsu[0] = 0;
        return;
    }
    int digits = 0;
    for (quint64 rest = coefficient; rest != 0; rest /= 10)
        ++digits;
    out->digits = digits;
    int unit = 0;
    for (quint64 rest = coefficient; rest != 0; rest /= 1000)
        out->lsu[unit++] = decNumberUnit(rest % 1000);
}

bool FromSimpleText(const QChar *chars, int size, decNumber *out)
{
    quint64 coefficient = 0;
    int exponent = 0;
    bool negative = false;
    if (!ParseSimpleText(chars, size, coefficient, exponent, negative))
        return false;
    SetSimple(out, coefficient, exponent, negative);
    return true;
}

static_assert(DECDPUN == 3, "FromSimpleText fills units of three digits");
static_assert(DECNUMUNITS >= 6, "FromSimpleText needs room for 18 digits");

// Exact integer arithmetic for the usual amounts. Postings add and round millions of amounts
// of a few digits, where the library spends about a thousand instructions on each. A finite
// number whose coefficient has at most 18 digits and whose exponent is small is taken as a
// 64-bit integer; a sum or rounding whose exact result has at most 34 digits is the library's
// own result (its context has 34 digits, so it rounds nothing there), built here with the
// same coefficient, exponent and sign, the sign of a zero included. Anything else goes to the
// library. tst_cdecimal compares both on random operands.
using Wide = unsigned __int128;
constexpr int kExactDigits = 18;
// Far inside the context's exponent limits, so no clamping or subnormal rule applies.
constexpr int kExactExponent = 1000;

constexpr std::array<Wide, 35> MakePowersOfTen()
{
    std::array<Wide, 35> powers{};
    Wide value = 1;
    for (Wide &power : powers) {
        power = value;
        value *= 10;
    }
    return powers;
}
constexpr std::array<Wide, 35> kPowers = MakePowersOfTen();
static_assert(kPowers[34] == Wide(10000000000000000ULL) * 1000000000000000000ULL);

bool ExactCoefficient(const decNumber *number, quint64 &coefficient)
{
    if (decNumberIsSpecial(number) || number->digits > kExactDigits ||
        number->exponent > kExactExponent || number->exponent < -kExactExponent)
        return false;
    quint64 value = 0;
    for (int unit = (number->digits + DECDPUN - 1) / DECDPUN - 1; unit >= 0; --unit)
        value = value * 1000 + number->lsu[unit];
    coefficient = value;
    return true;
}

int DigitCount(Wide value)
{
    if (value >> 64) {
        int digits = 20;
        while (digits < int(kPowers.size()) && value >= kPowers[size_t(digits)])
            ++digits;
        return digits;
    }
    const quint64 small = quint64(value);
    if (small == 0)
        return 1;
    // floor(log10(2^bits)) from the bit length; one comparison tells the rest.
    const int bits = 64 - __builtin_clzll(small);
    const int estimate = (bits * 1233) >> 12;
    return estimate + (small >= quint64(kPowers[size_t(estimate)]) ? 1 : 0);
}

// Coefficient below 10^34.
void SetExact(decNumber *out, Wide coefficient, int exponent, bool negative)
{
    out->bits = negative ? DECNEG : 0;
    out->exponent = exponent;
    out->digits = DigitCount(coefficient);
    int unit = 0;
    if (coefficient >> 64) {
        // The low 18 digits are six whole units.
        quint64 low = quint64(coefficient % Wide(1000000000000000000ULL));
        for (int i = 0; i < 6; ++i, low /= 1000)
            out->lsu[unit++] = decNumberUnit(low % 1000);
        coefficient /= Wide(1000000000000000000ULL);
    }
    quint64 rest = quint64(coefficient);
    do {
        out->lsu[unit++] = decNumberUnit(rest % 1000);
        rest /= 1000;
    } while (rest != 0);
}

// a + b, or a - b with negateB; false when the library must do it.
bool AddExact(decNumber *result, const decNumber *a, const decNumber *b, bool negateB)
{
    quint64 ca = 0;
    quint64 cb = 0;
    if (!ExactCoefficient(a, ca) || !ExactCoefficient(b, cb))
        return false;
    const int exponent = qMin(a->exponent, b->exponent);
    const int shiftA = a->exponent - exponent;
    const int shiftB = b->exponent - exponent;
    // Both aligned terms below 10^33: the sum fits in 34 digits.
    if (a->digits + shiftA > 33 || b->digits + shiftB > 33)
        return false;
    const Wide termA = Wide(ca) * kPowers[size_t(shiftA)];
    const Wide termB = Wide(cb) * kPowers[size_t(shiftB)];
    const bool negativeA = (a->bits & DECNEG) != 0;
    const bool negativeB = ((b->bits & DECNEG) != 0) != negateB;
    if (negativeA == negativeB) {
        // A zero keeps the common sign: -0 + -0 is -0.
        SetExact(result, termA + termB, exponent, negativeA);
    } else if (termA >= termB) {
        // Opposite signs cancelling to zero give +0 (the context never rounds to floor).
        const Wide difference = termA - termB;
        SetExact(result, difference, exponent, difference != 0 && negativeA);
    } else {
        SetExact(result, termB - termA, exponent, negativeB);
    }
    return true;
}

// a / b where b's coefficient is a power of ten, as decNumberDivide gives it: the quotient is
// exact, and trailing zeros of its coefficient go while its exponent is below the ideal one
// (a's exponent less b's); false when the library must do it. VAT rates divide by 100.
bool DivideExact(decNumber *result, const decNumber *a, const decNumber *b)
{
    quint64 ca = 0;
    quint64 cb = 0;
    if (!ExactCoefficient(a, ca) || !ExactCoefficient(b, cb) || cb == 0)
        return false;
    int power = 0;
    for (quint64 rest = cb; rest != 1; rest /= 10) {
        if (rest % 10 != 0)
            return false;
        ++power;
    }
    const int ideal = a->exponent - b->exponent;
    int exponent = ideal - power;
    while (exponent < ideal && ca % 10 == 0) {
        ca /= 10;
        ++exponent;
    }
    const bool negative = ((a->bits ^ b->bits) & DECNEG) != 0;
    SetExact(result, ca, exponent, negative);
    return true;
}

// The value at exponent `exponent`, rounded half up or half even, as decNumberRescale gives
// it (the sign kept, a zero too); false when the library must do it.
bool RescaleExact(decNumber *result, const decNumber *value, qint64 exponent, enum rounding round)
{
    quint64 coefficient = 0;
    if ((round != DEC_ROUND_HALF_UP && round != DEC_ROUND_HALF_EVEN) || exponent > kExactExponent ||
        exponent < -kExactExponent || !ExactCoefficient(value, coefficient))
        return false;
    const bool negative = (value->bits & DECNEG) != 0;
    const int target = int(exponent);
    if (target <= value->exponent) {
        const int shift = value->exponent - target;
        if (coefficient == 0) {
            SetExact(result, 0, target, negative);
            return true;
        }
        // More than 34 digits: the library answers NaN.
        if (value->digits + shift > 34)
            return false;
        SetExact(result, Wide(coefficient) * kPowers[size_t(shift)], target, negative);
        return true;
    }
    const int shift = target - value->exponent;
    quint64 quotient = 0;
    if (shift <= kExactDigits) {
        const quint64 divisor = quint64(kPowers[size_t(shift)]);
        quotient = coefficient / divisor;
        const quint64 remainder = coefficient % divisor;
        const quint64 half = divisor / 2;
        if (remainder > half ||
            (remainder == half && (round == DEC_ROUND_HALF_UP || (quotient & 1) != 0)))
            ++quotient;
    }
    // (Beyond 18 places every coefficient of 18 digits is below half a unit.)
    SetExact(result, quotient, target, negative);
    return true;
}

} // namespace

bool ReadPlainAmountText(const QString &text, quint64 &digits, int &decimals, bool &negative)
{
    int exponent = 0;
    if (!ParseSimpleText(text.constData(), text.size(), digits, exponent, negative))
        return false;
    decimals = -exponent;
    return true;
}

CDecimal::CDecimal(const char *text)
{
    FromText(&m_num, text ? text : "");
}

void CDecimal::Uno()
{
    decNumberFromInt32(&m_num, 1);
}

void CDecimal::SetQString(const QString &text)
{
    if (text.isEmpty()) {
        SetZero();
        return;
    }
    const QChar *chars = text.constData();
    if (FromSimpleText(chars, text.size(), &m_num))
        return;
    char bytes[kMaxTextChars + 1];
    const int limit = qMin(text.size(), kMaxTextChars);
    int length = 0;
    for (; length < limit; ++length) {
        const ushort code = chars[length].unicode();
        if (code > 0xff)
            break;
        bytes[length] = char(code);
    }
    bytes[length] = '\0';
    FromText(&m_num, bytes);
}

void CDecimal::SetDouble(double value)
{
    if (value == 0.0) {
        SetZero();
        return;
    }
    // The small whole numbers keep exponent 0, so "-2" times an amount keeps the
    // amount's decimals instead of gaining six.
    if (value >= -1000.0 && value <= 1000.0 && value == std::trunc(value)) {
        const int whole = int(value);
        const int magnitude = whole < 0 ? -whole : whole;
        if (magnitude <= 7 || magnitude == 10 || magnitude == 100 || magnitude == 1000) {
            decNumberFromInt32(&m_num, whole);
            return;
        }
    }
    // Six decimals in fixed notation, not the shortest form: the decimals of an amount
    // made from a double do not depend on its digits. Not cut at 47 characters, as
    // large doubles print long.
    const QByteArray text = QByteArray::number(value, 'f', 6);
    decNumberFromString(&m_num, text.constData(), &g_context);
}

void CDecimal::SetLong(qint32 value)
{
    decNumberFromInt32(&m_num, value);
}

CDecimal &CDecimal::operator+=(const CDecimal &other)
{
    if (!AddExact(&m_num, &m_num, &other.m_num, false))
        decNumberAdd(&m_num, &m_num, &other.m_num, &g_context);
    return *this;
}

CDecimal &CDecimal::operator-=(const CDecimal &other)
{
    if (!AddExact(&m_num, &m_num, &other.m_num, true))
        decNumberSubtract(&m_num, &m_num, &other.m_num, &g_context);
    return *this;
}

CDecimal &CDecimal::operator*=(const CDecimal &other)
{
    decNumberMultiply(&m_num, &m_num, &other.m_num, &g_context);
    return *this;
}

CDecimal &CDecimal::operator/=(const CDecimal &other)
{
    if (DivideExact(&m_num, &m_num, &other.m_num))
        return *this;
    decNumberDivide(&m_num, &m_num, &other.m_num, &g_context);
    return *this;
}

CDecimal &CDecimal::ImportoAddiziona(const QString &amount)
{
    if (!amount.isEmpty())
        *this += CDecimal(amount);
    return *this;
}

CDecimal &CDecimal::ImportoSottrai(const QString &amount)
{
    if (!amount.isEmpty())
        *this -= CDecimal(amount);
    return *this;
}

int CDecimal::Compare(const CDecimal &other) const
{
    decNumber result;
    decNumberCompare(&result, &m_num, &other.m_num, &g_context);
    if (decNumberIsNegative(&result))
        return -1;
    return decNumberIsZero(&result) ? 0 : 1;
}

int CDecimal::Segno() const
{
    if (IsZero())
        return 0;
    return decNumberIsNegative(&m_num) ? -1 : 1;
}

CDecimal CDecimal::Abs() const
{
    CDecimal result(*this);
    return result.AbsInPlace();
}

CDecimal &CDecimal::AbsInPlace()
{
    decNumberAbs(&m_num, &m_num, &g_context);
    return *this;
}

CDecimal CDecimal::Negativo() const
{
    CDecimal result(*this);
    return result.NegativoInPlace();
}

CDecimal &CDecimal::NegativoInPlace()
{
    if (IsZero())
        return *this;
    if (decNumberIsSpecial(&m_num)) {
        // Multiplying keeps the library's NaN rules (a NaN keeps its own sign).
        decNumber minusOne;
        decNumberFromInt32(&minusOne, -1);
        decNumberMultiply(&m_num, &m_num, &minusOne, &g_context);
    } else {
        // Same as multiplying by -1, exponent kept, without the arithmetic.
        decNumberCopyNegate(&m_num, &m_num);
    }
    return *this;
}

CDecimal CDecimal::Arrotonda(const CArrotonda &rule) const
{
    CDecimal result(*this);
    return result.ArrotondaInPlace(rule);
}

CDecimal &CDecimal::ArrotondaInPlace(const CArrotonda &rule)
{
    const qint64 exponent = -qint64(rule.decimals);
    switch (rule.method) {
    case CArrotonda::ARROT_HALF_UP:
        Rescale(&m_num, &m_num, exponent, DEC_ROUND_HALF_UP);
        break;
    case CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4:
        PreRoundV4(&m_num, exponent - 2);
        Rescale(&m_num, &m_num, exponent, DEC_ROUND_HALF_UP);
        break;
    case CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4:
        PreRoundV4(&m_num, exponent - 2);
        Rescale(&m_num, &m_num, exponent, DEC_ROUND_HALF_EVEN);
        break;
    case CArrotonda::ARROT_HALF_EVEN:
    default:
        Rescale(&m_num, &m_num, exponent, DEC_ROUND_HALF_EVEN);
        break;
    }
    return *this;
}

QString CDecimal::ToQString(bool zeroAsText) const
{
    if (IsSpecial() || (IsZero() && !zeroAsText))
        return QString();
    char text[kTextBufferSize];
    decNumberToString(&m_num, text);
    return QString::fromLatin1(text);
}

QString CDecimal::GetAsQString(const CArrotonda &rule, bool zeroAsText) const
{
    return Arrotonda(rule).ToQString(zeroAsText);
}

namespace {

// The text as ToQString writes the value it reads after rounding to `decimals` places: an
// optional minus, the whole digits without leading zero (a lone 0 before the point), the point
// and exactly `decimals` digits, at most 18 digits, not zero. From seven decimals on a small
// value prints with an exponent; those go the long way.
bool IsRoundedForm(const QString &text, int decimals)
{
    constexpr int kMaxDigits = 18;
    if (decimals < 0 || decimals > 6)
        return false;
    const QChar *chars = text.constData();
    const int size = text.size();
    int i = size > 0 && chars[0] == QLatin1Char('-') ? 1 : 0;
    const int wholeStart = i;
    bool nonZero = false;
    while (i < size && chars[i].unicode() >= '0' && chars[i].unicode() <= '9') {
        nonZero = nonZero || chars[i] != QLatin1Char('0');
        ++i;
    }
    const int whole = i - wholeStart;
    if (whole == 0 || (whole > 1 && chars[wholeStart] == QLatin1Char('0')))
        return false;
    if (decimals > 0) {
        if (i >= size || chars[i] != QLatin1Char('.'))
            return false;
        ++i;
        const int fractionStart = i;
        while (i < size && chars[i].unicode() >= '0' && chars[i].unicode() <= '9') {
            nonZero = nonZero || chars[i] != QLatin1Char('0');
            ++i;
        }
        if (i - fractionStart != decimals)
            return false;
    }
    return i == size && nonZero && whole + decimals <= kMaxDigits;
}

} // namespace

QString CDecimal::RoundedText(const QString &text, const CArrotonda &rule)
{
    if (IsRoundedForm(text, rule.decimals))
        return text;
    return CDecimal(text).GetAsQString(rule);
}

QString CDecimal::GetAsQStringInteger() const
{
    return GetAsQString(CArrotonda(0, CArrotonda::ARROT_HALF_UP), false);
}

qint32 CDecimal::GetAsLong() const
{
    const CDecimal whole = Arrotonda(CArrotonda(0, CArrotonda::ARROT_HALF_UP));
    if (whole.IsSpecial() || whole.IsZero())
        return 0;
    // Exponent 0 after the rounding; the library answers 0 beyond 32 bits.
    decContext context = MakeDecimal128Context(DEC_ROUND_HALF_EVEN);
    return decNumberToInt32(&whole.m_num, &context);
}

double CDecimal::GetAsDouble() const
{
    if (IsSpecial() || IsZero())
        return 0.0;
    char text[kTextBufferSize];
    decNumberToString(&m_num, text);
    return QByteArray::fromRawData(text, int(std::strlen(text))).toDouble();
}

QDebug operator<<(QDebug debug, const CDecimal &value)
{
    QDebugStateSaver saver(debug);
    // The library's own text: unlike ToQString it tells NaN, infinity and zero apart.
    char text[kTextBufferSize];
    decNumberToString(&value.m_num, text);
    debug.nospace() << "CDecimal(" << text << ')';
    return debug;
}

// ---- CDecimalAmount, CDecimalSum ------------------------------------------------------------

CDecimalAmount::CDecimalAmount(const QString &text)
{
    if (text.isEmpty()) {
        m_exact = true;
        return;
    }
    m_exact = ParseSimpleText(text.constData(), text.size(), m_coefficient, m_exponent,
                              m_negative);
    if (m_exact)
        SetSimple(&m_value.m_num, m_coefficient, m_exponent, m_negative);
    else
        m_value.SetQString(text);
}

void CDecimalSum::PostOther(const CDecimalAmount &amount, bool subtract, bool negated)
{
    if (m_exact && amount.m_exact && amount.m_exponent == m_exponent) {
        // The usual step, an amount with the sum's decimals: a result below 10^34 is the
        // library's exact result.
        const __int128 term = __int128(amount.m_coefficient);
        const __int128 next =
            amount.m_negative != (subtract != negated) ? m_sum - term : m_sum + term;
        const __int128 limit = __int128(kPowers[34]);
        if (next < limit && next > -limit) {
            m_sum = next;
            return;
        }
    }
    if (m_exact && amount.m_exact) {
        // The term's exponent is at most 0, as the sum's: 0 - amount keeps it.
        const int exponent = qMin(m_exponent, amount.m_exponent);
        const int shiftSum = m_exponent - exponent;
        const int shiftTerm = amount.m_exponent - exponent;
        const Wide magnitude = Wide(m_sum < 0 ? -m_sum : m_sum);
        // Both aligned terms below 10^33: the result has at most 34 digits, which the
        // library's context holds without rounding.
        if (shiftSum <= 33 && shiftTerm <= 33 && magnitude < kPowers[size_t(33 - shiftSum)] &&
            Wide(amount.m_coefficient) < kPowers[size_t(33 - shiftTerm)]) {
            const __int128 term =
                __int128(Wide(amount.m_coefficient) * kPowers[size_t(shiftTerm)]);
            const bool negative = amount.m_negative != (subtract != negated);
            m_sum = m_sum * __int128(kPowers[size_t(shiftSum)]) + (negative ? -term : term);
            m_exponent = exponent;
            return;
        }
    }
    if (m_exact) {
        // From here on the library's arithmetic, from the value it would hold now. The sum
        // started from +0, and no exact step ever makes a zero negative.
        const Wide magnitude = Wide(m_sum < 0 ? -m_sum : m_sum);
        SetExact(&m_value.m_num, magnitude, m_exponent, m_sum < 0);
        m_exact = false;
    }
    const CDecimal term = negated ? CDecimal() - amount.m_value : amount.m_value;
    if (subtract)
        m_value -= term;
    else
        m_value += term;
}

bool CDecimalSum::IsZero() const
{
    return m_exact ? m_sum == 0 : m_value.IsZero();
}

CDecimal CDecimalSum::Value() const
{
    if (!m_exact)
        return m_value;
    CDecimal value;
    SetExact(&value.m_num, Wide(m_sum < 0 ? -m_sum : m_sum), m_exponent, m_sum < 0);
    return value;
}

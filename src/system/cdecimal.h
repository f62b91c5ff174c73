#pragma once

#include "carrotonda.h"

#include <decNumber.h>

#include <QMetaType>
#include <QString>

class QDebug;

// An exact decimal amount of up to 34 significant digits: coefficient, exponent, sign
// and the special values (infinity, NaN). Plain value type holding one decNumber, no
// heap storage; copy it freely. GUI thread only: every operation runs in one shared
// arithmetic context whose status flags it writes.
//
// The exponent belongs to the value: 1.50 and 1.5 compare equal but print differently.
// IsZero() holds for any zero coefficient, whatever sign and exponent, and never for a
// special value. Nothing here fails loudly: text that is not a number becomes NaN,
// division by zero an infinity; both print as an empty text and read back as 0.
class CDecimal
{
public:
    // The digits every result holds (the arithmetic context's precision).
    static constexpr int kPrecision = 34;

    CDecimal() { SetZero(); }
    // The text as written, without the length limit of SetQString; "" and a null
    // pointer are no number and give NaN.
    explicit CDecimal(const char *text);
    explicit CDecimal(const QString &text) { SetQString(text); }
    explicit CDecimal(double value) { SetDouble(value); }

    void Uno();
    // An empty text gives zero. At most the first 47 characters are read; a character
    // outside Latin-1 ends the text there.
    void SetQString(const QString &text);
    void SetDouble(double value);
    void SetLong(qint32 value);

    CDecimal &operator+=(const CDecimal &other);
    CDecimal &operator-=(const CDecimal &other);
    CDecimal &operator*=(const CDecimal &other);
    CDecimal &operator/=(const CDecimal &other);
    CDecimal operator+(const CDecimal &other) const { return CDecimal(*this) += other; }
    CDecimal operator-(const CDecimal &other) const { return CDecimal(*this) -= other; }
    CDecimal operator*(const CDecimal &other) const { return CDecimal(*this) *= other; }
    CDecimal operator/(const CDecimal &other) const { return CDecimal(*this) /= other; }

    // Add or subtract an amount kept as text; an empty text changes nothing.
    CDecimal &ImportoAddiziona(const QString &amount);
    CDecimal &ImportoSottrai(const QString &amount);

    // Numeric: the exponent does not count (1.00 == 1). A NaN is unequal to everything.
    bool operator==(const CDecimal &other) const { return Compare(other) == 0; }
    bool operator!=(const CDecimal &other) const { return Compare(other) != 0; }
    bool operator<(const CDecimal &other) const { return Compare(other) < 0; }
    bool operator>(const CDecimal &other) const { return other.Compare(*this) < 0; }
    // "Not greater" / "not less" for numbers; false with a NaN on either side, so that a text
    // that is no number never passes an amount filter such as ">= 0.01".
    bool operator<=(const CDecimal &other) const
    {
        return !IsNaN() && !other.IsNaN() && !(other.Compare(*this) < 0);
    }
    bool operator>=(const CDecimal &other) const
    {
        return !IsNaN() && !other.IsNaN() && !(Compare(other) < 0);
    }

    int Segno() const;
    bool IsZero() const { return decNumberIsZero(&m_num); }
    // Infinity or NaN.
    bool IsSpecial() const { return decNumberIsSpecial(&m_num); }
    // Quiet or signalling.
    bool IsNaN() const { return decNumberIsNaN(&m_num); }
    // Whether rounding to `decimals` places, by any method, would leave the value exactly as it
    // is: a finite number with at most that many decimals, and room for them in the precision.
    bool IsRoundedTo(int decimals) const
    {
        return !IsSpecial() && m_num.exponent <= 0 && m_num.exponent >= -decimals &&
               m_num.digits + m_num.exponent + decimals <= kPrecision;
    }

    [[nodiscard]] CDecimal Abs() const;
    [[nodiscard]] CDecimal Negativo() const;
    [[nodiscard]] CDecimal Arrotonda(const CArrotonda &rule) const;
    // In-place forms for loops over many rows.
    CDecimal &AbsInPlace();
    CDecimal &NegativoInPlace();
    CDecimal &ArrotondaInPlace(const CArrotonda &rule);

    // Plain text with "." and a leading "-", or exponential form for very small or
    // very large exponents. Special values give an empty text, and so does a zero
    // unless zeroAsText asks for it (then with its sign and decimals: "-0.00").
    QString ToQString(bool zeroAsText = false) const;
    QString GetAsQString(const CArrotonda &rule, bool zeroAsText = false) const;
    QString GetAsQStringInteger() const;
    // CDecimal(text).GetAsQString(rule): a text already in that form (digits, a point and
    // exactly the rule's decimals, no leading zero, not zero) comes back shared as it is.
    [[nodiscard]] static QString RoundedText(const QString &text, const CArrotonda &rule);
    // Rounded half-up to a whole number; 0 when that lies outside 32 bits.
    qint32 GetAsLong() const;
    double GetAsDouble() const;

private:
    void SetZero()
    {
        m_num.digits = 1;
        m_num.exponent = 0;
        m_num.bits = 0;
        m_num.lsu[0] = 0;
    }
    // Sign of the library's comparison: -1 below, 0 equal, +1 above or unordered.
    // A comparison with a NaN yields that NaN, which counts by its sign.
    int Compare(const CDecimal &other) const;

    decNumber m_num;

    friend class CDecimalAmount;
    friend class CDecimalSum;
    friend QDebug operator<<(QDebug debug, const CDecimal &value);
};

// An amount text read once for several sums: its number, and for the usual text (an optional
// minus, digits, a point and digits, at most 18 digits) also its coefficient and exponent.
class CDecimalAmount
{
public:
    // As CDecimal(text) reads it.
    explicit CDecimalAmount(const QString &text);
    [[nodiscard]] const CDecimal &Value() const { return m_value; }

private:
    friend class CDecimalSum;
    CDecimal m_value;
    quint64 m_coefficient = 0;
    int m_exponent = 0;
    bool m_negative = false;
    bool m_exact = false;
};

// A running sum that holds what a CDecimal starting from CDecimal() would hold after the same
// += and -= of the same amounts in the same order: value, exponent and sign. While the
// amounts are usual texts and the sum stays below 10^33 it is one 128-bit integer, a few
// instructions per step instead of the library's hundreds; from the first other amount on it
// is that CDecimal. A recheck posts every transaction into six or more such sums.
class CDecimalSum
{
public:
    // sum += amount; with negated, sum += (CDecimal() - amount).
    void Add(const CDecimalAmount &amount, bool negated = false) { Post(amount, false, negated); }
    // sum -= amount; with negated, sum -= (CDecimal() - amount).
    void Subtract(const CDecimalAmount &amount, bool negated = false)
    {
        Post(amount, true, negated);
    }
    [[nodiscard]] bool IsZero() const;
    [[nodiscard]] CDecimal Value() const;
    // Whether the sum is still kept as an integer (for tests of both ways).
    [[nodiscard]] bool IsExact() const { return m_exact; }

private:
    // The usual step inline: an amount with the sum's decimals and a result below 10^34,
    // which is the library's exact result.
    void Post(const CDecimalAmount &amount, bool subtract, bool negated)
    {
        if (m_exact && amount.m_exact && amount.m_exponent == m_exponent) {
            constexpr __int128 limit = __int128(10000000000000000LL) * 1000000000000000000LL;
            const __int128 term = __int128(amount.m_coefficient);
            const __int128 next =
                amount.m_negative != (subtract != negated) ? m_sum - term : m_sum + term;
            if (next < limit && next > -limit) {
                m_sum = next;
                return;
            }
        }
        PostOther(amount, subtract, negated);
    }
    void PostOther(const CDecimalAmount &amount, bool subtract, bool negated);

    __int128 m_sum = 0;
    int m_exponent = 0;
    bool m_exact = true;
    CDecimal m_value;
};

QDebug operator<<(QDebug debug, const CDecimal &value);

// The usual amount text (an optional minus, digits, a point followed by digits, at most 18
// digits in all) as its digits and its count of decimals, exactly as CDecimal reads it; false
// for any other text.
bool ReadPlainAmountText(const QString &text, quint64 &digits, int &decimals, bool &negative);

Q_DECLARE_TYPEINFO(CDecimal, Q_MOVABLE_TYPE);
Q_DECLARE_METATYPE(CDecimal)

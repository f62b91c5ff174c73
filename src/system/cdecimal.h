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
    bool operator<=(const CDecimal &other) const { return !(other.Compare(*this) < 0); }
    bool operator>=(const CDecimal &other) const { return !(Compare(other) < 0); }

    int Segno() const;
    bool IsZero() const { return decNumberIsZero(&m_num); }
    // Infinity or NaN.
    bool IsSpecial() const { return decNumberIsSpecial(&m_num); }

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

    friend QDebug operator<<(QDebug debug, const CDecimal &value);
};

QDebug operator<<(QDebug debug, const CDecimal &value);

Q_DECLARE_TYPEINFO(CDecimal, Q_MOVABLE_TYPE);
Q_DECLARE_METATYPE(CDecimal)

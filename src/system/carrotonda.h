#pragma once

#include <QMetaType>
#include <QString>

class LangModuleInfo;
class QDebug;

// The rounding rule of an amount: how many decimals and by which of four methods.
// Documents keep their rules as plain pairs of numbers, so the constructor stores
// whatever it is given; an unknown method rounds half-even. Plain value type.
class CArrotonda
{
public:
    enum
    {
        // Round half-even to two extra decimals first, then half-even: amounts written
        // by the older program version round to the same cent.
        ARROT_HALF_EVEN_COMPATIBILITYV4 = 0,
        // As above, but the second step rounds half-up.
        ARROT_HALF_UP_COMPATIBILITYV4 = 1,
        ARROT_HALF_EVEN = 2,
        ARROT_HALF_UP = 3
    };

    CArrotonda() = default;
    CArrotonda(int decimals, int method) : decimals(decimals), method(method) {}

    bool operator==(const CArrotonda &other) const
    {
        return decimals == other.decimals && method == other.method;
    }
    bool operator!=(const CArrotonda &other) const { return !(*this == other); }

    bool IsCompatibilityV4() const
    {
        return method == ARROT_HALF_EVEN_COMPATIBILITYV4 || method == ARROT_HALF_UP_COMPATIBILITYV4;
    }
    static int ConvertMethodV4(int method);
    CArrotonda WithoutCompatibility() const
    {
        return CArrotonda(decimals, ConvertMethodV4(method));
    }

    // The method's display name in the program language, or in the language of
    // `module` when one is given; empty for a number that is not a method.
    static QString GetMethodName(int method, LangModuleInfo *module = nullptr);

    qint32 decimals = 0;
    qint32 method = ARROT_HALF_UP;
};

QDebug operator<<(QDebug debug, const CArrotonda &rule);

Q_DECLARE_TYPEINFO(CArrotonda, Q_MOVABLE_TYPE);
Q_DECLARE_METATYPE(CArrotonda)

#pragma once

#include "cssbasevalue.h"

namespace Report {

// A length in points, a percentage (kept as a fraction: 20% is 0.2), a factor of the font
// size (1.5em is 1.5) or "auto". Units: the first letter after the number decides
// (c centimetres, i inches, m millimetres, e font, % percentage, anything else points).
// There is no sign: "-1mm" is not valid.
class CssLength : public CssBaseValue
{
public:
    enum Unit
    {
        UnitAbsolute = 0,
        UnitPercentage = 1,
        UnitRelative = 2,
        UnitAuto = 3
    };

    CssLength() = default;
    explicit CssLength(const QString &text) { CssLength::Parse(text); }

    CssLength &Parse(const QString &text) override;
    void Reset() override;

    virtual bool Absolute() const { return m_valid && m_unit == UnitAbsolute; }
    virtual bool Auto() const { return m_valid && m_unit == UnitAuto; }
    virtual bool Percentage() const { return m_valid && m_unit == UnitPercentage; }
    virtual bool RelativeToFont() const { return m_valid && m_unit == UnitRelative; }
    // A percentage or font factor becomes reference × value, in points.
    virtual void MakeAbsolute(float reference);
    virtual float Value() const { return m_value; }

    int GetUnit() const { return m_unit; }

protected:
    float m_value = 0;
    int m_unit = UnitAbsolute;
};

} // namespace Report

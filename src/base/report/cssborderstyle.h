/*
 * Checks a text against five exact, case-sensitive line style names and keeps only the verdict,
 * not the name itself. A null text, "none", "hidden" and "inherit" therefore all end as not valid.
 */
#pragma once

#include "cssbasevalue.h"

namespace Report {

// Valid for the line styles "solid", "dashed", "dotted", "double" and "double-strong".
class CssBorderStyle final : public CssBaseValue
{
public:
    CssBorderStyle() = default;
    explicit CssBorderStyle(const QString &text) { CssBorderStyle::Parse(text); }

    CssBorderStyle &Parse(const QString &text) override
    {
        Reset();
        m_valid = IsLineStyle(text);
        return *this;
    }

    static bool IsLineStyle(const QString &text)
    {
        return text == QLatin1String("solid") || text == QLatin1String("dashed") ||
               text == QLatin1String("dotted") || text == QLatin1String("double") ||
               text == QLatin1String("double-strong");
    }
};

} // namespace Report

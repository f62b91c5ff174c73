#pragma once

#include "csslength.h"

namespace Report {

// A font size: the keywords xx-small (5 pt) to xx-large (17 pt), "smaller" (0.85) and
// "larger" (1.2) of the parent's size, or a length. A size of 0 or less is not valid.
class CssFontSize : public CssLength
{
public:
    CssFontSize() = default;
    explicit CssFontSize(const QString &text) { CssFontSize::Parse(text); }

    CssFontSize &Parse(const QString &text) override;
    // Percentages count as relative too, and the answer does not look at Valid.
    bool RelativeToFont() const override
    {
        return m_unit == UnitRelative || m_unit == UnitPercentage;
    }
};

} // namespace Report

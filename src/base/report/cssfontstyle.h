/*
 * Reads a font style into a validity flag and an italic flag. IsItalic is false for "normal" and
 * also for a text that was not recognised, so only the validity flag tells the two apart.
 */
#pragma once

#include "cssbasevalue.h"

namespace Report {

// Font style. Only "normal" and "italic" are valid ("inherit" is not).
class CssFontStyle final : public CssBaseValue
{
public:
    CssFontStyle() = default;
    explicit CssFontStyle(const QString &text) { CssFontStyle::Parse(text); }

    CssFontStyle &Parse(const QString &text) override
    {
        Reset();
        if (text == QLatin1String("normal") || text == QLatin1String("italic")) {
            m_valid = true;
            m_italic = text == QLatin1String("italic");
        }
        return *this;
    }
    void Reset() override
    {
        CssBaseValue::Reset();
        m_italic = false;
    }

    bool IsItalic() const { return m_italic; }

private:
    bool m_italic = false;
};

} // namespace Report

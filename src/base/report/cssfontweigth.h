#pragma once

#include "cssbasevalue.h"

namespace Report {

// Font weight (the class name is spelled as the engine has always spelled it). Only "normal" and "bold" are valid ("inherit" is not).
class CssFontWeigth final : public CssBaseValue
{
public:
    CssFontWeigth() = default;
    explicit CssFontWeigth(const QString &text) { CssFontWeigth::Parse(text); }

    CssFontWeigth &Parse(const QString &text) override
    {
        Reset();
        if (text == QLatin1String("normal") || text == QLatin1String("bold")) {
            m_valid = true;
            m_bold = text == QLatin1String("bold");
        }
        return *this;
    }
    void Reset() override
    {
        CssBaseValue::Reset();
        m_bold = false;
    }

    bool IsBold() const { return m_bold; }

private:
    bool m_bold = false;
};

} // namespace Report

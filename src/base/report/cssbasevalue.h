#pragma once

#include "icssvalue.h"

namespace Report {

// The two flags every value keeps. Its own parse accepts any given text, so a class that
// falls back to it is valid for every text it does not know.
class CssBaseValue : public ICssValue
{
public:
    bool Valid() const override { return m_valid; }
    bool IsInherit() const override { return m_inherit; }
    CssBaseValue &Parse(const QString &text) override;
    void Reset() override
    {
        m_valid = false;
        m_inherit = false;
    }

protected:
    bool m_valid = false;
    bool m_inherit = false;
};

} // namespace Report

#pragma once

#include "csskeywordvalue.h"

namespace Report {

// What a box does with content that does not fit. Its tests require Valid.
class CssOverflow final : public CssKeywordValue
{
public:
    CssOverflow() : CssKeywordValue(kKeywords, kCount, 0, true) {}
    explicit CssOverflow(const QString &text) : CssOverflow() { Parse(text); }

    bool IsHidden() const { return IsValidNumber(1); }
    bool IsShrink() const { return IsValidNumber(2); }
    bool IsVisible() const { return IsValidNumber(3); }

private:
    static const Keyword kKeywords[];
    static const int kCount;
};

} // namespace Report

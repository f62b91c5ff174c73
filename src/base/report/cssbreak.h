#pragma once

#include "csskeywordvalue.h"

namespace Report {

// A page, column or line break rule. Its tests require Valid; an unset value is auto.
class CssBreak final : public CssKeywordValue
{
public:
    CssBreak() : CssKeywordValue(kKeywords, kCount, 0, true) {}
    explicit CssBreak(const QString &text) : CssBreak() { Parse(text); }

    bool IsAlways() const { return IsValidNumber(1); }
    bool IsAvoid() const { return IsValidNumber(2); }
    bool IsAuto() const { return !Valid() || GetValue() == 0; }

private:
    static const Keyword kKeywords[];
    static const int kCount;
};

} // namespace Report

/*
 * Turns an alignment word into a number through the base class's table and compares it: "middle"
 * gives 3, so only IsMiddle is true.
 */
#pragma once

#include "csskeywordvalue.h"

namespace Report {

// Vertical alignment; anything but its five keywords is not valid.
class CssVAlign final : public CssKeywordValue
{
public:
    // The 0 passed here belongs to no keyword: while the value is 0, all five predicates are
    // false.
    CssVAlign() : CssKeywordValue(kKeywords, kCount, 0, false) {}
    explicit CssVAlign(const QString &text) : CssVAlign() { Parse(text); }

    bool IsTop() const { return GetValue() == 1; }
    bool IsBottom() const { return GetValue() == 2; }
    bool IsMiddle() const { return GetValue() == 3; }
    bool IsBaseline() const { return GetValue() == 4; }
    bool IsBaselineLower() const { return GetValue() == 5; }

private:
    static const Keyword kKeywords[];
    static const int kCount;
};

} // namespace Report

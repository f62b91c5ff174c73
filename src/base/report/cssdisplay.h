#pragma once

#include "csskeywordvalue.h"

namespace Report {

// "none", "block", "inline"; any other text is valid and a block.
class CssDisplay final : public CssKeywordValue
{
public:
    CssDisplay() : CssKeywordValue(kKeywords, kCount, 1, true) {}
    explicit CssDisplay(const QString &text) : CssDisplay() { Parse(text); }

    bool IsNone() const { return GetValue() == 0; }
    bool IsBlock() const { return GetValue() == 1; }
    bool IsInline() const { return GetValue() == 2; }

private:
    static const Keyword kKeywords[];
    static const int kCount;
};

} // namespace Report

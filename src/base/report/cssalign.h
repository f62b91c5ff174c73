#pragma once

#include "csskeywordvalue.h"

namespace Report {

// Horizontal alignment "left", "right", "center"; anything else (also "justify" and "inherit") is not valid.
class CssAlign final : public CssKeywordValue
{
public:
    CssAlign() : CssKeywordValue(kKeywords, kCount, 0, false) {}
    explicit CssAlign(const QString &text) : CssAlign() { Parse(text); }

    bool IsLeft() const { return GetValue() == 1; }
    bool IsRight() const { return GetValue() == 2; }
    bool IsCenter() const { return GetValue() == 3; }

private:
    static const Keyword kKeywords[];
    static const int kCount;
};

} // namespace Report

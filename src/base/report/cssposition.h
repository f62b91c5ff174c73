#pragma once

#include "csskeywordvalue.h"

namespace Report {

// "static" or "absolute" placement. Its tests require Valid.
class CssPosition : public CssKeywordValue
{
public:
    CssPosition() : CssKeywordValue(kKeywords, kCount, 0, true) {}
    explicit CssPosition(const QString &text) : CssPosition() { Parse(text); }

    virtual bool IsStatic() const { return IsValidNumber(0); }
    virtual bool IsAbsolute() const { return IsValidNumber(1); }

private:
    static const Keyword kKeywords[];
    static const int kCount;
};

} // namespace Report

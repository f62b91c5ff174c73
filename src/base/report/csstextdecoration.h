/*
 * Turns a decoration word into a number through the keyword table handed to the base class, then
 * answers by comparing it: "double-underline" gives 2, so only IsDoubleUnderline is true.
 */
#pragma once

#include "csskeywordvalue.h"

namespace Report {

// Text decoration; any other text is valid and "none".
class CssTextDecoration final : public CssKeywordValue
{
public:
    CssTextDecoration() : CssKeywordValue(kKeywords, kCount, 0, true) {}
    // Delegates first, so the table is in place before Parse runs.
    explicit CssTextDecoration(const QString &text) : CssTextDecoration() { Parse(text); }

    bool IsNone() const { return GetValue() == 0; }
    bool IsUnderline() const { return GetValue() == 1; }
    bool IsDoubleUnderline() const { return GetValue() == 2; }
    bool IsDoubleStrongUnderline() const { return GetValue() == 3; }

private:
    static const Keyword kKeywords[];
    static const int kCount;
};

} // namespace Report

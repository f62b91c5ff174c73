#pragma once

#include "csskeywordvalue.h"

#include <QtGlobal>

#include <atomic>

namespace Report {

// A page, column or line break rule. Its tests require Valid; an unset value is auto.
class CssBreak final : public CssKeywordValue
{
public:
    CssBreak() : CssKeywordValue(kKeywords, kCount, 0, true) {}
    explicit CssBreak(const QString &text) : CssBreak()
    {
        Parse(text);
        s_textsRead.fetch_add(1, std::memory_order_relaxed);
    }
    // The break texts read so far in the program.
    static quint64 TextsRead() { return s_textsRead.load(); }

    bool IsAlways() const { return IsValidNumber(1); }
    bool IsAvoid() const { return IsValidNumber(2); }
    bool IsAuto() const { return !Valid() || GetValue() == 0; }

private:
    static const Keyword kKeywords[];
    static const int kCount;
    static inline std::atomic<quint64> s_textsRead{0};
};

} // namespace Report

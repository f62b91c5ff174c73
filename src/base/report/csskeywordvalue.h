#pragma once

#include "cssbasevalue.h"

namespace Report {

// Shared reading of the keyword values (display, alignments, overflow, breaks, position):
// each keyword gives a number. The subclass says what an unknown text and "inherit" do.
class CssKeywordValue : public CssBaseValue
{
public:
    struct Keyword
    {
        const char *name;
        int number;
    };

    int GetValue() const { return m_number; }
    CssKeywordValue &Parse(const QString &text) override;
    // The keyword texts read so far on the calling thread (each thread counts its own, so
    // that threads measuring rows at once do not share one counter).
    static quint64 TextsReadOnThisThread();
    void Reset() override
    {
        CssBaseValue::Reset();
        m_number = m_resetNumber;
    }

protected:
    // lenient: an unknown text is valid with the reset number and "inherit" is flagged;
    // otherwise both leave the value not valid.
    CssKeywordValue(const Keyword *keywords, int count, int resetNumber, bool lenient)
        : m_keywords(keywords), m_count(count), m_resetNumber(resetNumber),
          m_lenient(lenient), m_number(resetNumber)
    {
    }
    // Keyword classes are copied as values; the table stays the class's static one.
    CssKeywordValue(const CssKeywordValue &) = default;
    CssKeywordValue &operator=(const CssKeywordValue &) = default;

    bool IsValidNumber(int number) const { return m_valid && m_number == number; }

private:
    const Keyword *m_keywords;
    int m_count;
    int m_resetNumber;
    bool m_lenient;
    int m_number;
};

} // namespace Report

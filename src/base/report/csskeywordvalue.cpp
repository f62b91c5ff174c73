/*
 * Looks a text up in the subclass's keyword table, exactly and case-sensitively, and counts the
 * reads per thread, null texts included.
 */
#include "csskeywordvalue.h"

namespace Report {

namespace {

thread_local quint64 t_textsRead = 0;

} // namespace

quint64 CssKeywordValue::TextsReadOnThisThread()
{
    return t_textsRead;
}

CssKeywordValue &CssKeywordValue::Parse(const QString &text)
{
    ++t_textsRead;
    Reset();
    if (text.isNull())
        return *this;
    for (int i = 0; i < m_count; ++i) {
        if (text == QLatin1String(m_keywords[i].name)) {
            m_number = m_keywords[i].number;
            m_valid = true;
            return *this;
        }
    }
    // Reset has already stored the subclass's default: an unknown word in a CssDisplay leaves 1, a
    // block.
    if (m_lenient)
        CssBaseValue::Parse(text);  // valid, "inherit" flagged; the number stays
    return *this;
}

} // namespace Report

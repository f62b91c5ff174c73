/*
 * Splits a text into words; "inherit" alone sets a flag and leaves the list empty.
 */
#include "cssstringlistvalue.h"

namespace Report {

CssStringListValue &CssStringListValue::Parse(const QString &text)
{
    Reset();
    // The class's own Reset clears only the list, so the flags need this call.
    CssBaseValue::Reset();
    if (text.isNull())
        return *this;
    m_valid = true;
    if (text == QLatin1String("inherit"))
        m_inherit = true;
    else
        m_list = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return *this;
}

} // namespace Report

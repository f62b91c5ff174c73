/*
 * Keeps a text unchanged, except that "inherit" sets a flag instead of becoming the value.
 */
#include "cssstringvalue.h"

namespace Report {

CssStringValue &CssStringValue::Parse(const QString &text)
{
    Reset();
    CssBaseValue::Reset();
    if (text.isNull())
        return *this;
    m_valid = true;
    if (text == QLatin1String("inherit"))
        m_inherit = true;
    else
        m_value = text;
    return *this;
}

} // namespace Report

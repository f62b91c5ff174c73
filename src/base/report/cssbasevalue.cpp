/*
 * Parsing starts from cleared flags, so null text leaves the value invalid.
 */
#include "cssbasevalue.h"

namespace Report {

CssBaseValue &CssBaseValue::Parse(const QString &text)
{
    Reset();
    if (!text.isNull()) {
        m_inherit = text == QLatin1String("inherit");
        m_valid = true;
    }
    return *this;
}

} // namespace Report

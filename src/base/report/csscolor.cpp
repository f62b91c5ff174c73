#include "csscolor.h"

namespace Report {

CssColor &CssColor::Parse(const QString &text)
{
    Reset();
    if (!text.isNull()) {
        m_color.setNamedColor(text);
        m_valid = m_color.isValid();
    }
    return *this;
}

} // namespace Report

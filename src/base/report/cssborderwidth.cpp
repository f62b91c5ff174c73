#include "cssborderwidth.h"

namespace Report {

CssBorderWidth &CssBorderWidth::Parse(const QString &text)
{
    // A typed member is parsed again on every change: reset fully, so a width set after
    // a percentage or "inherit" does not keep the old unit or flag.
    CssLength::Reset();
    if (text.isNull())
        return *this;
    if (text == QLatin1String("thin"))
        m_value = 0.25f;
    else if (text == QLatin1String("medium"))
        m_value = 0.5f;
    else if (text == QLatin1String("thick"))
        m_value = 1.0f;
    else
        return CssLength::Parse(text), *this;
    m_valid = true;
    return *this;
}

} // namespace Report

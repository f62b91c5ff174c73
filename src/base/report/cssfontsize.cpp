/*
 * Reads a font size by trying a fixed keyword table first and the length rules of CssLength
 * second, then turns down sizes that are not positive.
 */
#include "cssfontsize.h"


namespace Report {

CssFontSize &CssFontSize::Parse(const QString &text)
{
    CssLength::Reset();
    if (text.isNull())
        return *this;
    struct Keyword
    {
        const char *name;
        float value;
        int unit;
    };
    static const Keyword keywords[] = {
        {"xx-small", 5, UnitAbsolute}, {"x-small", 7, UnitAbsolute},
        {"small", 9, UnitAbsolute},    {"medium", 11, UnitAbsolute},
        {"large", 13, UnitAbsolute},   {"x-large", 15, UnitAbsolute},
        {"xx-large", 17, UnitAbsolute}, {"smaller", 0.85f, UnitRelative},
        {"larger", 1.2f, UnitRelative},
    };
    bool known = false;
    for (const Keyword &keyword : keywords) {
        if (text == QLatin1String(keyword.name)) {
            m_value = keyword.value;
            m_unit = keyword.unit;
            m_valid = true;
            known = true;
            break;
        }
    }
    if (!known)
        CssLength::Parse(text);
    // An inherited size has the value 0 and must stay valid. "auto" has the value 0 too, but
    // without the inherit flag, so it ends as not valid, like "0pt".
    if (!m_inherit && m_value <= 0)
        m_valid = false;
    return *this;
}

} // namespace Report

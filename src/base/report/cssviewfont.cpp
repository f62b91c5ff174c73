#include "cssviewfont.h"

#include "abstractview.h"
#include "cssstyle.h"
#include "ibasedevice.h"

namespace Report {

CssViewFont::CssViewFont(IBaseDevice *device, AbstractView *view)
{
    CssStyle *style = view ? view->GetStyle() : nullptr;
    if (!device || !style)
        return;
    const bool bold = style->GetProperty(CssStyle::PropFontWeight).contains(QLatin1String("bold"));
    const bool italic =
        style->GetProperty(CssStyle::PropFontStyle).contains(QLatin1String("italic"));
    const float size = style->GetFontSize().Value();
    const QString families = style->GetProperty(CssStyle::PropFontFamily);
    if (!families.isNull()) {
        // Most styles name one family: asked for on every text measured and painted, it is
        // taken as it stands rather than split into a list of one.
        const int comma = families.indexOf(QLatin1Char(','));
        if (comma < 0) {
            m_font = device->GetFont(families, size, bold, italic);
            if (m_font)
                return;
            m_font = device->GetDefaultFont(size, bold, italic);
            return;
        }
        // The first family of a list nearly always exists: the list is split only when not.
        m_font = device->GetFont(families.left(comma), size, bold, italic);
        if (m_font)
            return;
        for (const QString &family : families.mid(comma + 1).split(QLatin1Char(','))) {
            m_font = device->GetFont(family, size, bold, italic);
            if (m_font)
                return;
        }
    }
    m_font = device->GetDefaultFont(size, bold, italic);
}

} // namespace Report

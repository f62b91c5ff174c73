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
        if (!families.contains(QLatin1Char(','))) {
            m_font = device->GetFont(families, size, bold, italic);
            if (m_font)
                return;
            m_font = device->GetDefaultFont(size, bold, italic);
            return;
        }
        for (const QString &family : families.split(QLatin1Char(','))) {
            m_font = device->GetFont(family, size, bold, italic);
            if (m_font)
                return;
        }
    }
    m_font = device->GetDefaultFont(size, bold, italic);
}

} // namespace Report

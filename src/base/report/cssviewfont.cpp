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
    // Every text's font is made for measuring and again for painting: the style read its font
    // words when they were set.
    const bool bold = style->IsBold();
    const bool italic = style->IsItalic();
    const float size = style->GetFontSize().Value();
    const QString &first = style->GetFirstFontFamily();
    if (!first.isNull()) {
        // The first family of a list nearly always exists: the list is split only when not.
        m_font = device->GetFont(first, size, bold, italic);
        if (m_font)
            return;
        if (!style->HasFurtherFontFamilies()) {
            m_font = device->GetDefaultFont(size, bold, italic);
            return;
        }
        const QString families = style->GetProperty(CssStyle::PropFontFamily);
        const int comma = families.indexOf(QLatin1Char(','));
        for (const QString &family : families.mid(comma + 1).split(QLatin1Char(','))) {
            m_font = device->GetFont(family, size, bold, italic);
            if (m_font)
                return;
        }
    }
    m_font = device->GetDefaultFont(size, bold, italic);
}

} // namespace Report

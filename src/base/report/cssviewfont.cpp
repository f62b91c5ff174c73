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
    // Every text's font is made for measuring and again for painting: the words are searched
    // as UTF-16 already, not turned from Latin-1 for each search.
    static const QString kBold = QStringLiteral("bold");
    static const QString kItalic = QStringLiteral("italic");
    const QString weight = style->GetProperty(CssStyle::PropFontWeight);
    const bool bold = !weight.isEmpty() && weight.contains(kBold);
    const QString slant = style->GetProperty(CssStyle::PropFontStyle);
    const bool italic = !slant.isEmpty() && slant.contains(kItalic);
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
        // The list is nearly always the one of the text before, whose first family is kept.
        thread_local QString lastFamilies;
        thread_local QString lastFirst;
        if (families != lastFamilies) {
            lastFamilies = families;
            lastFirst = families.left(comma);
        }
        m_font = device->GetFont(lastFirst, size, bold, italic);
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

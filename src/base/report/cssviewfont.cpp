#include "cssviewfont.h"

#include "abstractview.h"
#include "cssstyle.h"
#include "ibasedevice.h"

namespace Report {

namespace {

// The fonts found for the last styles on the last devices, per thread: every text of every
// page is a new view that asks again, and the device compared family, size and slant with
// each font it made. A device keeps its fonts while it lives and its serial is never given
// to another, and a style's serial changes with its properties.
struct KeptFont
{
    quint64 device = 0;
    quint64 style = 0;
    IBaseFont *font = nullptr;
};
constexpr size_t kFontsKept = 64;
thread_local KeptFont t_keptFonts[kFontsKept];

KeptFont &KeptFontSlot(quint64 device, quint64 style)
{
    const quint64 key = style * 0x9E3779B97F4A7C15ull + device;
    return t_keptFonts[size_t(key >> 58) % kFontsKept];
}

} // namespace

CssViewFont::CssViewFont(IBaseDevice *device, AbstractView *view)
{
    CssStyle *style = view ? view->GetStyle() : nullptr;
    if (!device || !style)
        return;
    KeptFont &kept = KeptFontSlot(device->GetSerial(), style->GetSerial());
    if (kept.font && kept.device == device->GetSerial() && kept.style == style->GetSerial()) {
        m_font = kept.font;
        return;
    }
    m_font = FontOf(device, style);
    if (m_font)
        kept = {device->GetSerial(), style->GetSerial(), m_font};
}

IBaseFont *CssViewFont::FontOf(IBaseDevice *device, const CssStyle *style)
{
    IBaseFont *font = nullptr;
    // Every text's font is made for measuring and again for painting: the style read its font
    // words when they were set.
    const bool bold = style->IsBold();
    const bool italic = style->IsItalic();
    const float size = style->GetFontSize().Value();
    const QString &first = style->GetFirstFontFamily();
    if (!first.isNull()) {
        // The first family of a list nearly always exists: the list is split only when not.
        font = device->GetFont(first, size, bold, italic);
        if (font)
            return font;
        if (!style->HasFurtherFontFamilies())
            return device->GetDefaultFont(size, bold, italic);
        const QString families = style->GetProperty(CssStyle::PropFontFamily);
        const int comma = families.indexOf(QLatin1Char(','));
        for (const QString &family : families.mid(comma + 1).split(QLatin1Char(','))) {
            font = device->GetFont(family, size, bold, italic);
            if (font)
                return font;
        }
    }
    return device->GetDefaultFont(size, bold, italic);
}

} // namespace Report

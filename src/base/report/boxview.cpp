#include "boxview.h"

#include "cssborderside.h"
#include "csscolor.h"
#include "cssoverflow.h"
#include "cssstyle.h"
#include "ibasedevice.h"
#include "stylecolor.h"

#include <atomic>
#include <typeinfo>

namespace Report {

namespace {

std::atomic<qint64> s_sidesResolved{0};

// A side in percent resolves by the parent's size, which changes as the layout goes on.
bool HasPercentSide(const CssStyle &style)
{
    for (const CssLength *length :
         {&style.GetMarginLeft(), &style.GetMarginTop(), &style.GetMarginRight(),
          &style.GetMarginBottom(), &style.GetPaddingLeft(), &style.GetPaddingTop(),
          &style.GetPaddingRight(), &style.GetPaddingBottom(),
          static_cast<const CssLength *>(&style.GetBorderLeftWidth()),
          static_cast<const CssLength *>(&style.GetBorderTopWidth()),
          static_cast<const CssLength *>(&style.GetBorderRightWidth()),
          static_cast<const CssLength *>(&style.GetBorderBottomWidth())}) {
        if (length->GetUnit() == CssLength::UnitPercentage)
            return true;
    }
    return false;
}

} // namespace

float BoxView::ResolveWidth(const CssLength &length)
{
    float value = length.Value();
    if (!m_parent || !length.Valid())
        return value;
    if (length.GetUnit() == CssLength::UnitRelative) {
        CssStyle *style = GetStyle();
        value *= style ? style->GetFontSize().Value() : 0;
    } else if (length.GetUnit() == CssLength::UnitPercentage) {
        value *= float(m_parent->GetContentSize().width());
    }
    return value;
}

float BoxView::ResolveHeight(const CssLength &length)
{
    float value = length.Value();
    if (!length.Valid())
        return value;
    if (length.GetUnit() == CssLength::UnitRelative) {
        CssStyle *style = GetStyle();
        value *= style ? style->GetFontSize().Value() : 0;
    } else if (length.GetUnit() == CssLength::UnitPercentage && m_parent) {
        CssStyle *parentStyle = m_parent->GetStyle();
        if (parentStyle && parentStyle->GetHeight().Absolute())
            value *= parentStyle->GetHeight().Value();
        else
            value *= float(m_parent->GetContentSize().width());
    }
    return value;
}

float BoxView::BoxPart(int flag, const CssLength &(CssStyle::*getter)() const, bool widthAxis)
{
    CssStyle *style = GetStyle();
    if ((m_boxFlags & flag) || !style)
        return 0;
    const CssLength &length = (style->*getter)();
    return widthAxis ? ResolveWidth(length) : ResolveHeight(length);
}

float BoxView::BorderPart(const CssBorderWidth &(CssStyle::*getter)() const, int styleId,
                         bool widthAxis)
{
    CssStyle *style = GetStyle();
    if ((m_boxFlags & NoBorders) || !style)
        return 0;
    // A side without a line takes no room: every element carries the default "medium"
    // width under style "none", which must not inset its content.
    const QString lineStyle = style->GetProperty(styleId);
    if (lineStyle.isNull() || lineStyle == QLatin1String("none") ||
        lineStyle == QLatin1String("hidden"))
        return 0;
    // Painting draws only the sides so marked; a mark is never wrong to have, it only
    // makes painting read the side from the style, and the sums clear the marks first.
    m_sides.lines |= styleId == CssStyle::PropBorderLeftStyle    ? 1 << CssBorderSide::Left
                     : styleId == CssStyle::PropBorderTopStyle   ? 1 << CssBorderSide::Top
                     : styleId == CssStyle::PropBorderRightStyle ? 1 << CssBorderSide::Right
                                                                 : 1 << CssBorderSide::Bottom;
    const CssLength &length = (style->*getter)();
    return widthAxis ? ResolveWidth(length) : ResolveHeight(length);
}

float BoxView::GetMarginLeft()
{
    return BoxPart(NoMargins, &CssStyle::GetMarginLeft, true);
}

float BoxView::GetMarginTop()
{
    return BoxPart(NoMargins, &CssStyle::GetMarginTop, false);
}

float BoxView::GetMarginRight()
{
    return BoxPart(NoMargins, &CssStyle::GetMarginRight, true);
}

float BoxView::GetMarginBottom()
{
    return BoxPart(NoMargins, &CssStyle::GetMarginBottom, false);
}

float BoxView::GetBorderLeftWidth()
{
    return BorderPart(&CssStyle::GetBorderLeftWidth, CssStyle::PropBorderLeftStyle, true);
}

float BoxView::GetBorderTopWidth()
{
    return BorderPart(&CssStyle::GetBorderTopWidth, CssStyle::PropBorderTopStyle, false);
}

float BoxView::GetBorderRightWidth()
{
    return BorderPart(&CssStyle::GetBorderRightWidth, CssStyle::PropBorderRightStyle, true);
}

float BoxView::GetBorderBottomWidth()
{
    return BorderPart(&CssStyle::GetBorderBottomWidth, CssStyle::PropBorderBottomStyle, false);
}

float BoxView::GetPaddingLeft()
{
    return BoxPart(NoPadding, &CssStyle::GetPaddingLeft, true);
}

float BoxView::GetPaddingTop()
{
    return BoxPart(NoPadding, &CssStyle::GetPaddingTop, false);
}

float BoxView::GetPaddingRight()
{
    return BoxPart(NoPadding, &CssStyle::GetPaddingRight, true);
}

float BoxView::GetPaddingBottom()
{
    return BoxPart(NoPadding, &CssStyle::GetPaddingBottom, false);
}

QRectF BoxView::BorderRect(const QSizeF &size)
{
    // Every view painted asks: the margins as its sides have them.
    const Sides &sides = SideSums();
    float l = sides.marginLeft, r = sides.marginRight;
    float t = sides.marginTop, b = sides.marginBottom;
    if (double(l + r) > size.width())
        l = r = 0;
    if (double(t + b) > size.height())
        t = b = 0;
    return QRectF(l, t, size.width() - l - r, size.height() - t - b);
}

qint64 BoxView::SidesResolved()
{
    return s_sidesResolved;
}

namespace {

// Sides worked out from a style without sides in percent, which depend on nothing else but
// the box flags, whether the view has a parent, and the kind of view (which may read its sides
// otherwise): the cells and texts of every page are new views of a few styles. Per thread,
// the last ones met, by the style's serial.
struct StyleSides
{
    quint64 serial = 0;
    const std::type_info *kind = nullptr;
    int flags = 0;
    bool parent = false;
    float left = 0, right = 0, top = 0, bottom = 0;
    float marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0;
    int lines = 0;
};
constexpr size_t kStyleSidesKept = 256;
thread_local StyleSides t_styleSides[kStyleSidesKept];

StyleSides &StyleSidesSlot(quint64 serial, int flags, bool parent, const std::type_info *kind)
{
    // The kind too: a cell and the text in it may have one style, and would otherwise take
    // the slot from each other for every row.
    const quint64 key = (serial * 32 + quint64(flags & 15) * 2 + (parent ? 1 : 0)) ^
                        quint64(reinterpret_cast<quintptr>(kind) >> 4);
    return t_styleSides[size_t((key * 0x9E3779B97F4A7C15ull) >> 56) % kStyleSidesKept];
}

} // namespace

const BoxView::Sides &BoxView::SideSums()
{
    // Every cell and text asks for its content box several times while it is laid out and
    // painted; each asking resolved twelve lengths and four border styles from the style.
    CssStyle *style = GetStyle();
    const bool parent = m_parent != nullptr;
    if (m_sides.kept && m_sides.style == style && m_sides.flags == m_boxFlags &&
        m_sides.parent == parent)
        return m_sides;
    if (style) {
        const std::type_info *kind = &typeid(*this);
        const StyleSides &known = StyleSidesSlot(style->GetSerial(), m_boxFlags, parent, kind);
        if (known.serial == style->GetSerial() && known.flags == m_boxFlags &&
            known.parent == parent && known.kind == kind) {
            m_sides.left = known.left;
            m_sides.right = known.right;
            m_sides.top = known.top;
            m_sides.bottom = known.bottom;
            m_sides.marginLeft = known.marginLeft;
            m_sides.marginRight = known.marginRight;
            m_sides.marginTop = known.marginTop;
            m_sides.marginBottom = known.marginBottom;
            m_sides.lines = known.lines;
            m_sides.style = style;
            m_sides.flags = m_boxFlags;
            m_sides.parent = parent;
            m_sides.kept = true;
            return m_sides;
        }
    }
    ++s_sidesResolved;
    // The border widths below mark the sides whose style draws a line.
    m_sides.lines = 0;
    m_sides.marginLeft = GetMarginLeft();
    m_sides.marginRight = GetMarginRight();
    m_sides.marginTop = GetMarginTop();
    m_sides.marginBottom = GetMarginBottom();
    m_sides.left = m_sides.marginLeft + GetBorderLeftWidth() + GetPaddingLeft();
    m_sides.right = m_sides.marginRight + GetBorderRightWidth() + GetPaddingRight();
    m_sides.top = m_sides.marginTop + GetBorderTopWidth() + GetPaddingTop();
    m_sides.bottom = m_sides.marginBottom + GetBorderBottomWidth() + GetPaddingBottom();
    m_sides.style = style;
    m_sides.flags = m_boxFlags;
    m_sides.parent = parent;
    m_sides.kept = style && !HasPercentSide(*style);
    if (m_sides.kept) {
        StyleSides &slot = StyleSidesSlot(style->GetSerial(), m_boxFlags, parent, &typeid(*this));
        slot = {style->GetSerial(), &typeid(*this),      m_boxFlags,        parent,
                m_sides.left,       m_sides.right,       m_sides.top,       m_sides.bottom,
                m_sides.marginLeft, m_sides.marginRight, m_sides.marginTop, m_sides.marginBottom,
                m_sides.lines};
    }
    return m_sides;
}

QRectF BoxView::ContentRect(const QSizeF &size)
{
    const Sides &sides = SideSums();
    float l = sides.left;
    float r = sides.right;
    float t = sides.top;
    float b = sides.bottom;
    if (double(l + r) > size.width())
        l = r = 0;
    if (double(t + b) > size.height())
        t = b = 0;
    return QRectF(l, t, size.width() - l - r, size.height() - t - b);
}

QSizeF BoxView::GetOuterSize(const QSizeF &contentSize)
{
    const Sides &sides = SideSums();
    const float l = sides.left;
    const float r = sides.right;
    const float t = sides.top;
    const float b = sides.bottom;
    return QSizeF(l + contentSize.width() + r, t + contentSize.height() + b);
}

bool BoxView::PaintBox(IBaseDevice *device)
{
    CssStyle *style = GetStyle();
    if (!style || !device)
        return false;
    // The sides whose style draws no line are known with the kept sums: they are not read
    // from the style again. Most boxes paint neither background nor border, and need no
    // rectangle.
    const Sides &sides = SideSums();
    const bool borders = !(m_boxFlags & NoBorders) && sides.lines;
    bool background = false;
    QColor fill;
    if (!(m_boxFlags & NoBackground)) {
        const StyleColor &color = ColorOfStyle(*style, CssStyle::PropBackgroundColor);
        background = color.valid && color.color.rgba() != 0;
        fill = color.color;
    }
    if (!background && !borders)
        return style->GetOverflow().IsHidden();
    const QRectF r = GetBorderRect();
    if (background)
        device->FillRect(fill, r);
    if (borders) {
        const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
        const QPointF ends[4][2] = {
            {{x, y}, {x, y + h}},          // left
            {{x, y}, {x + w, y}},          // top
            {{x + w, y}, {x + w, y + h}},  // right
            {{x, y + h}, {x + w, y + h}},  // bottom
        };
        for (int side = CssBorderSide::Left; side <= CssBorderSide::Bottom; ++side) {
            if (!(sides.lines & (1 << side)))
                continue;
            CssBorderSide border;
            border.FromStyle(style, side);
            border.Draw(device, ends[side][0], ends[side][1], 1);
        }
    }
    return style->GetOverflow().IsHidden();
}

} // namespace Report

/*
 * Reads one side of a border from a style, ranks it against a competing side and draws it as one
 * or two lines. FromStyle fills in style, width and colour, TakeStronger keeps whichever side
 * Priority ranks higher, and Draw paints the result. The width is that of a basic stroke, so
 * EffectiveWidth reports more room for the double styles.
 */
#include "cssborderside.h"

#include "cssborderwidth.h"
#include "csscolor.h"
#include "cssstyle.h"
#include "ibasedevice.h"

namespace Report {

namespace {

bool IsNoLine(const QString &style)
{
    return style.isNull() || style == QLatin1String("none") ||
           style == QLatin1String("hidden");
}

bool IsTransparentBlack(const QColor &color)
{
    return !color.isValid() || color.rgba() == 0;  // an invalid colour paints nothing either
}

} // namespace

void CssBorderSide::FromStyle(const ICssStyle *source, int side)
{
    static const int styleIds[] = {CssStyle::PropBorderLeftStyle, CssStyle::PropBorderTopStyle,
                                   CssStyle::PropBorderRightStyle,
                                   CssStyle::PropBorderBottomStyle};
    static const int colorIds[] = {CssStyle::PropBorderLeftColor, CssStyle::PropBorderTopColor,
                                   CssStyle::PropBorderRightColor,
                                   CssStyle::PropBorderBottomColor};
    *this = CssBorderSide();
    if (!source || side < Left || side > Bottom)
        return;
    style = source->GetProperty(styleIds[side]);
    // The style word is kept even when it draws no line, because Priority needs "hidden" to win
    // over other sides. Width and colour stay at their defaults.
    if (IsNoLine(style))
        return;
    const CssBorderWidth *widths[] = {&source->GetBorderLeftWidth(), &source->GetBorderTopWidth(),
                                      &source->GetBorderRightWidth(),
                                      &source->GetBorderBottomWidth()};
    width = widths[side]->Value();
    color = CssColor(source->GetProperty(colorIds[side])).GetColor();
}

int CssBorderSide::Priority() const
{
    if (style.isNull() || style == QLatin1String("none"))
        return 0;
    // More than a side narrower than 999 can reach, so a hidden side wins and suppresses the line.
    if (style == QLatin1String("hidden"))
        return 1000000;
    int rank = 0;
    if (style == QLatin1String("dotted"))
        rank = 1;
    else if (style == QLatin1String("dashed"))
        rank = 2;
    else if (style == QLatin1String("solid"))
        rank = 3;
    else if (style == QLatin1String("double"))
        rank = 4;
    else if (style == QLatin1String("double-strong"))
        rank = 5;
    // Width counts in thousandths and the style rank settles near ties: solid at width 1 gives
    // 1003, dashed at 1 gives 1002, double at 0.5 gives 504.
    return rank + int(width * 1000);
}

int CssBorderSide::Compare(const CssBorderSide &other) const
{
    const int mine = Priority(), theirs = other.Priority();
    return mine > theirs ? 1 : (mine < theirs ? -1 : 0);
}

void CssBorderSide::TakeStronger(const CssBorderSide &other)
{
    // On a tie this side stays, so the order of calls decides between equals.
    if (Priority() < other.Priority())
        *this = other;
}

float CssBorderSide::EffectiveWidth() const
{
    if (IsNoLine(style) || width == 0)
        return 0;
    if (style == QLatin1String("solid") || style == QLatin1String("dashed") ||
        style == QLatin1String("dotted"))
        return width;
    if (style == QLatin1String("double"))
        return 3 * width;
    if (style == QLatin1String("double-strong"))
        return 4 * width;
    // Draw returns without a line for other style words, so they take no room.
    return 0;
}

bool CssBorderSide::IsVisible() const
{
    return !IsNoLine(style) && width != 0 && !IsTransparentBlack(color);
}

void CssBorderSide::Draw(IBaseDevice *device, const QPointF &from, const QPointF &to,
                         int mode) const
{
    if (!device || IsNoLine(style) || width == 0 || IsTransparentBlack(color))
        return;
    int lineStyle = 0;
    if (style == QLatin1String("dashed"))
        lineStyle = 1;
    else if (style == QLatin1String("dotted"))
        lineStyle = 2;
    else if (style != QLatin1String("solid") && style != QLatin1String("double") &&
             style != QLatin1String("double-strong"))
        return;
    const double sx = to.x() > from.x() ? 1 : (to.x() < from.x() ? -1 : 0);
    const double sy = to.y() > from.y() ? -1 : (to.y() < from.y() ? 1 : 0);
    QPointF a = from, b = to;
    // Moves the path sideways, to the right of its direction when y grows downwards: down for a
    // line running right, left for one running down. Shifts add up, so the second stroke is placed
    // relative to the first.
    auto shift = [&](double d) {
        a += QPointF(d * sy, d * sx);
        b += QPointF(d * sy, d * sx);
    };
    const double w = width;
    const double e = EffectiveWidth();
    if (style == QLatin1String("double")) {
        // With mode 1 and width 2 the stroke centres lie 1 and 5 off the path, covering 0 to 2 and
        // 4 to 6, which fills the 6 that EffectiveWidth gives.
        shift(mode == 1 ? w / 2 : (mode == 0 ? -e : -e / 2));
        device->DrawLine(color, float(w), 0, a, b);
        shift(2 * w);
        device->DrawLine(color, float(w), 0, a, b);
    } else if (style == QLatin1String("double-strong")) {
        // The first stroke is twice as thick: with mode 1 and width 2 the centres lie at 2 and 7,
        // covering 0 to 4 and 6 to 8.
        shift(mode == 1 ? w : (mode == 0 ? -e : -e / 2));
        device->DrawLine(color, float(2 * w), 0, a, b);
        shift(2.5 * w);
        device->DrawLine(color, float(w), 0, a, b);
    } else {
        if (mode == 1)
            shift(w / 2);
        else if (mode == 0)
            shift(-e);
        device->DrawLine(color, float(w), lineStyle, a, b);
    }
}

} // namespace Report

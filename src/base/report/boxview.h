#pragma once

#include "abstractview.h"

namespace Report {

class CssBorderWidth;
class CssLength;

// A view with a CSS box: margin, border and padding around the content, the outer size
// being the view's size. Box flags switch parts off (tables use them): 1 no margins,
// 2 no borders, 4 no padding, 8 no background. Left and right lengths resolve along the
// width (em by the own font size, % of the parent's content width), top and bottom along
// the height (% of the parent's absolute height, else of its content width). A border
// side whose style draws no line ("none", "hidden", unset) takes no room.
class BoxView : public AbstractView
{
public:
    enum BoxFlag
    {
        NoMargins = 1,
        NoBorders = 2,
        NoPadding = 4,
        NoBackground = 8
    };

    using AbstractView::AbstractView;

    QSizeF GetContentSize() override { return GetContentRect().size(); }
    QSizeF GetOuterSize(const QSizeF &contentSize) override;

    // Paints background and borders inside the margins; answers whether the overflow
    // is hidden (painting never clips).
    virtual bool PaintBox(IBaseDevice *device);
    virtual QRectF BorderRect(const QSizeF &size);
    virtual QRectF GetBorderRect() { return BorderRect(m_size); }
    virtual QRectF ContentRect(const QSizeF &size);
    virtual QRectF GetContentRect() { return ContentRect(m_size); }
    virtual float GetMarginLeft();
    virtual float GetMarginTop();
    virtual float GetMarginRight();
    virtual float GetMarginBottom();
    virtual float GetBorderLeftWidth();
    virtual float GetBorderTopWidth();
    virtual float GetBorderRightWidth();
    virtual float GetBorderBottomWidth();
    virtual float GetPaddingLeft();
    virtual float GetPaddingTop();
    virtual float GetPaddingRight();
    virtual float GetPaddingBottom();

    int GetBoxFlags() const { return m_boxFlags; }
    void SetBoxFlags(int flags) { m_boxFlags = flags; }

    // Times the sides of a box were resolved from its style since the program started.
    static qint64 SidesResolved();

protected:
    // A length of this view resolved to points along each axis.
    float ResolveWidth(const CssLength &length);
    float ResolveHeight(const CssLength &length);

    int m_boxFlags = 0;

private:
    // Margin, border and padding summed on each side, as ContentRect and GetOuterSize sum
    // them; kept while the style, the box flags and having a parent stay as they were, and
    // never for a side in percent, which follows the parent's size.
    struct Sides
    {
        const CssStyle *style = nullptr;
        int flags = 0;
        bool parent = false;
        bool kept = false;
        float left = 0, right = 0, top = 0, bottom = 0;
        // The margins alone, for the border rectangle, and the sides whose border style
        // draws a line (bit 1 << side, left first), for painting.
        float marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0;
        int lines = 0;
    };
    const Sides &SideSums();

    Sides m_sides;

    float BoxPart(int flag, const CssLength &(CssStyle::*getter)() const, bool widthAxis);
    float BorderPart(const CssBorderWidth &(CssStyle::*getter)() const, int styleId,
                     bool widthAxis);
};

} // namespace Report

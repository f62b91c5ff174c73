#pragma once

#include <QList>
#include <QString>

namespace Report {

class CssBorderWidth;
class CssDisplay;
class CssFontSize;
class CssLength;
class CssPosition;
class ICssNode;
class ICssVisitor;

// One rule, or the computed style of a view: property texts by id plus the typed members
// the box layout reads all the time. An unset property is a null text.
class ICssStyle
{
public:
    virtual ~ICssStyle() = default;
    virtual void Accept(ICssVisitor *visitor) = 0;
    virtual QString GetProperty(int id) const = 0;
    virtual QList<int> GetPropertyIds() const = 0;
    virtual bool Matches(const ICssNode *node) const = 0;
    virtual int Specificity() const = 0;
    virtual QString GetSelectorText() const = 0;
    virtual const CssDisplay &GetDisplay() const = 0;
    virtual const CssFontSize &GetFontSize() const = 0;
    virtual const CssLength &GetHeight() const = 0;
    virtual const CssLength &GetWidth() const = 0;
    virtual const CssPosition &GetPosition() const = 0;
    virtual const CssLength &GetMarginLeft() const = 0;
    virtual const CssLength &GetMarginTop() const = 0;
    virtual const CssLength &GetMarginRight() const = 0;
    virtual const CssLength &GetMarginBottom() const = 0;
    virtual const CssBorderWidth &GetBorderLeftWidth() const = 0;
    virtual const CssBorderWidth &GetBorderTopWidth() const = 0;
    virtual const CssBorderWidth &GetBorderRightWidth() const = 0;
    virtual const CssBorderWidth &GetBorderBottomWidth() const = 0;
    virtual const CssLength &GetPaddingLeft() const = 0;
    virtual const CssLength &GetPaddingTop() const = 0;
    virtual const CssLength &GetPaddingRight() const = 0;
    virtual const CssLength &GetPaddingBottom() const = 0;
};

} // namespace Report

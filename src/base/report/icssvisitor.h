#pragma once

#include <QString>

namespace Report {

class ICssStyle;
class ICssStyleSheet;

// A walk over style sheets and styles (the CSS writer of the HTML output).
class ICssVisitor
{
public:
    enum StyleSet
    {
        BuiltInRules = 0,
        AddedRules = 1,
        ComputedStyles = 2,
        AllStyles = 3
    };

    virtual ~ICssVisitor() = default;
    virtual void VisitProperty(const QString &name, const QString &text) = 0;
    virtual void VisitStyleEnter(ICssStyle *style) = 0;
    virtual void VisitSheetEnter(ICssStyleSheet *sheet) = 0;
    virtual void VisitStyleLeave(ICssStyle *style) = 0;
    virtual void VisitSheetLeave(ICssStyleSheet *sheet) = 0;
    virtual int GetStyleSet() = 0;
};

} // namespace Report

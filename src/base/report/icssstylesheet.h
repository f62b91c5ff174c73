#pragma once

#include <QString>

namespace Report {

class CssSelector;
class CssStyle;
class ICssNode;
class ICssVisitor;

// The rules of one report and the computed style of each view.
class ICssStyleSheet
{
public:
    virtual ~ICssStyleSheet() = default;
    virtual void Accept(ICssVisitor *visitor) = 0;
    // Owned by the sheet.
    virtual CssStyle *GetStyle(const ICssNode *view) = 0;
    virtual CssStyle *AddStyle(const CssSelector &selector) = 0;
    virtual CssStyle *AddStyle(const QString &selector) = 0;
    // Takes ownership.
    virtual void AddStyle(CssStyle *style) = 0;
    virtual void ResetToDefault() = 0;
    // Gives ownership back to the caller.
    virtual void RemoveStyle(CssStyle *style) = 0;
    virtual QString FindProperty(const ICssNode *node, int id) = 0;
};

} // namespace Report

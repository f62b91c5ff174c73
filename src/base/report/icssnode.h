#pragma once

#include <QString>
#include <QtGlobal>
#include <QStringList>

namespace Report {

class CssStyle;
class ICssStyleSheet;

// A computed style an element keeps for the sheet that worked it out, with the style its
// parent had then: while the element's own tag, id and classes stay and its parent's style is
// the same, the sheet answers the kept one instead of writing the key of every level above.
struct StyleMemo
{
    CssStyle *style = nullptr;
    const CssStyle *parent = nullptr;
    quint64 generation = 0;
    // While no kept style an element below another depends on has been let go anywhere, a
    // style checked against its parent's stays right without looking at the levels above.
    quint64 checkedAt = 0;
    bool known = false;
    // Whether an element's style was looked up through this one's.
    bool aboveOthers = false;

    // To be called when the element's tag, id, classes or parent change: the kept styles of
    // the elements below it are checked again on their next lookup.
    void Forget()
    {
        known = false;
        if (aboveOthers)
            StylesBelowChanged();
    }
    static void StylesBelowChanged();
    static quint64 CheckRound();
};

// What a CSS selector matches: document nodes and layout views both answer it, so one
// style sheet styles either. Missing texts (no id) are null strings.
class ICssNode
{
public:
    virtual ~ICssNode() = default;
    virtual QString GetTag() const = 0;
    virtual QString GetId() const = 0;
    virtual const QStringList &GetClassList() const = 0;
    virtual const QStringList &GetPseudoClasses() const = 0;
    virtual ICssNode *GetParent() const = 0;
    // Where the sheet may keep this element's style, or none: an element without one, or
    // whose tag, id or classes may change unseen, is looked up by its whole key every time.
    virtual StyleMemo *StyleMemoFor(const ICssStyleSheet *) const { return nullptr; }
};

} // namespace Report

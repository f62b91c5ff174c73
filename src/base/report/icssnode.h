#pragma once

#include <QString>
#include <QStringList>

namespace Report {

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
};

} // namespace Report

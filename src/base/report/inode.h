/*
 * Declares what can be done with one element of a report tree, on top of what a CSS selector asks
 * of it, so that code can build, style, walk and query nodes without knowing their concrete
 * classes. Nothing is implemented here.
 */
#pragma once

#include "icssnode.h"

#include <QList>

namespace Report {

class BaseNode;
class IDocVisitor;

// The operations every report node offers to builders, layout and outputs. Texts that are
// absent (attribute, bookmark, link) come back as null strings.
class INode : public ICssNode
{
public:
    // Narrows the return type of ICssNode, so that climbing the tree needs no cast.
    INode *GetParent() const override = 0;

    // Answered by reference: walk a copy when children are added or removed on the way.
    virtual const QList<BaseNode *> &GetChildren() const = 0;
    virtual void AddClass(const QString &classes) = 0;
    virtual void AddChild(BaseNode *node) = 0;
    virtual void SetParent(BaseNode *node) = 0;
    virtual int GetColSpan() const = 0;
    virtual int GetRowSpan() const = 0;
    virtual void Accept(IDocVisitor *visitor) = 0;
    // The meaning depends on the element: a field answers its name, an image its path.
    virtual QString GetText() const = 0;
    virtual int GetOutlineLevel() const = 0;
    virtual QString GetBookmark() const = 0;
    virtual int GetDataIndex() const = 0;
    virtual QString GetAttribute(const QString &name) const = 0;
    virtual QStringList GetAttributeNames() const = 0;
    virtual QString GetLink() const = 0;
    // HtmlVisitor asks on entering and on leaving an element, and needs the same answer both
    // times.
    virtual QString GetUrlLink() const = 0;
    virtual QString GetUniqueId() const = 0;
    virtual void RemoveChild(BaseNode *node) = 0;
    virtual void SetTestSection(const QString &value) = 0;
    virtual void SetTestNode(const QString &value) = 0;
    virtual void SetTestValue(const QString &key, const QString &value) = 0;
    virtual QStringList GetClasses() const = 0;
    virtual void SetId(const QString &value) = 0;
    virtual void SetOutlineLevel(int level) = 0;
    virtual void SetAttribute(const QString &name, const QString &value) = 0;
    virtual void SetBookmark(const QString &name) = 0;
    virtual void SetDataIndex(int index) = 0;
    virtual void SetLink(const QString &name) = 0;
    virtual void SetUrlLink(const QString &text) = 0;
    virtual void RemoveChildren() = 0;
};

} // namespace Report

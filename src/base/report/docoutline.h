#pragma once

#include "idocvisitor.h"

#include <QList>
#include <QString>

#include <vector>

namespace Report {

// One entry of a document outline (the PDF bookmarks): a title and the name of the
// bookmark it points to, with its child entries.
class IBaseOutline
{
public:
    virtual ~IBaseOutline() = default;
    virtual QString GetBookmark() const = 0;
    virtual const QList<IBaseOutline *> &GetChildren() const = 0;
    virtual IBaseOutline *AddChild(const QString &title, const QString &bookmark) = 0;
    // Deep copies of the entries, appended in order.
    virtual void CopyChildren(const QList<IBaseOutline *> &entries) = 0;
    // Appends a copy of the entry alone, without its children.
    virtual void AddCopy(const IBaseOutline *entry) = 0;
    // 0 for an entry without parent.
    virtual int GetLevel() const = 0;
    virtual IBaseOutline *GetParent() const = 0;
    virtual QString GetTitle() const = 0;
};

class DocOutline : public IBaseOutline
{
public:
    DocOutline(const QString &title = QString(), const QString &bookmark = QString(),
               DocOutline *parent = nullptr);
    ~DocOutline() override;
    DocOutline(const DocOutline &) = delete;
    DocOutline &operator=(const DocOutline &) = delete;

    QString GetBookmark() const override { return m_bookmark; }
    const QList<IBaseOutline *> &GetChildren() const override { return m_children; }
    IBaseOutline *AddChild(const QString &title, const QString &bookmark) override;
    void CopyChildren(const QList<IBaseOutline *> &entries) override;
    void AddCopy(const IBaseOutline *entry) override;
    int GetLevel() const override;
    IBaseOutline *GetParent() const override { return m_parent; }
    QString GetTitle() const override { return m_title; }

private:
    QString m_title;
    QString m_bookmark;
    QList<IBaseOutline *> m_children;  // owned
    DocOutline *m_parent;
};

// Collects an outline entry for every node with an outline level, nesting each under the
// nearest earlier entry of a smaller level. Page header and footer give no entries.
class OutlineBuilder : public IDocVisitor
{
public:
    OutlineBuilder();

    bool VisitFrames() override { return false; }
    void Visit(BaseNode *node) override { AddNode(node); }
    bool VisitEnter(BaseNode *node) override;
    void VisitLeave(BaseNode *) override {}
    void VisitText(BaseNode *) override {}
    bool WalksMadeRows() override { return false; }

    DocOutline *GetOutline() { return &m_root; }
    void AddNode(BaseNode *node);

private:
    DocOutline m_root;
    std::vector<int> m_levels;
    IBaseOutline *m_current;
};

} // namespace Report

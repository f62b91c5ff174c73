#pragma once

#include "inode.h"
#include "smallobjectpool.h"

#include <QMap>

namespace Report {

class LineBreakNode;
class ParagraphNode;
class SectionNode;
class TextNode;

// One element of a report document. A node owns its children; destroying a node first
// detaches it from its parent, so a script or builder that deletes a child never leaves a
// dangling entry behind. Each node takes the next number of one process-wide counter
// (the first is a00000), which is its unique id and the name of its outline bookmark.
class BaseNode : public INode
{
public:
    BaseNode();
    // Views and nodes of a long printout are made and freed a page at a time.
    KIV_SMALL_OBJECT_POOL
    ~BaseNode() override;
    BaseNode(const BaseNode &) = delete;
    BaseNode &operator=(const BaseNode &) = delete;

    // ICssNode
    QString GetTag() const override = 0;
    QString GetId() const override;
    const QStringList &GetClassList() const override { return m_classes; }
    // Nodes have no pseudo-classes; views add their own.
    const QStringList &GetPseudoClasses() const override;
    BaseNode *GetParent() const override { return m_parent; }

    // INode
    const QList<BaseNode *> &GetChildren() const override { return m_children; }
    void AddClass(const QString &classes) override;
    void AddChild(BaseNode *node) override;
    void SetParent(BaseNode *node) override;
    int GetColSpan() const override { return 1; }
    int GetRowSpan() const override { return 1; }
    void Accept(IDocVisitor *visitor) override;
    QString GetText() const override;
    int GetOutlineLevel() const override { return m_outlineLevel; }
    QString GetBookmark() const override;
    int GetDataIndex() const override;
    QString GetAttribute(const QString &name) const override;
    QStringList GetAttributeNames() const override { return m_attributes.keys(); }
    // Whether any attribute is set: without one the node has no bookmark, link or URL link.
    bool HasAttributes() const { return !m_attributes.isEmpty(); }
    QString GetLink() const override;
    QString GetUrlLink() const override;
    QString GetUniqueId() const override;
    void RemoveChild(BaseNode *node) override;
    void SetTestSection(const QString &value) override;
    void SetTestNode(const QString &value) override;
    void SetTestValue(const QString &key, const QString &value) override;
    QStringList GetClasses() const override { return m_classes; }
    void SetId(const QString &value) override;
    void SetOutlineLevel(int level) override { m_outlineLevel = level; }
    void SetAttribute(const QString &name, const QString &value) override;
    void SetBookmark(const QString &name) override;
    void SetDataIndex(int index) override { m_dataIndex = index; }
    void SetLink(const QString &name) override;
    void SetUrlLink(const QString &text) override;
    void RemoveChildren() override;

    // Builders: each creates the node, adopts it with AddChild and returns it.
    TextNode *AddText(const QString &text, const QString &classes = QString());
    ParagraphNode *AddParagraph(const QString &text, const QString &classes = QString());
    LineBreakNode *AddLineBreak(const QString &classes = QString());
    SectionNode *AddPageBreak(const QString &classes = QString());

    // Replaces the classes by a list the caller keeps for many nodes: the nodes share its
    // words instead of holding copies, which counts in tables of many thousand cells.
    void SetClassList(const QStringList &classes) { m_classes = classes; }
    // Room for count children before they are added: a builder that knows how many a node
    // gets (a table row's cells) grows the list once instead of step by step.
    void ReserveChildren(int count) { m_children.reserve(count); }

    int GetSerialNumber() const { return m_serial; }
    // The nodes alive in the program now: a long table's layout holds the rows of a page,
    // not those of the whole table.
    static int LiveCount();
    // While one lives on a thread, the nodes it makes and frees are counted on that thread
    // and their serial numbers taken from a block of its own, the count settled when it goes:
    // threads making a long table's rows together do not wait on one counter.
    class ThreadTally
    {
    public:
        ThreadTally();
        ~ThreadTally();
        ThreadTally(const ThreadTally &) = delete;
        ThreadTally &operator=(const ThreadTally &) = delete;

    private:
        bool m_outer;
    };
    // True when node is this node or one of its ancestors.
    bool IsSelfOrAncestor(const BaseNode *node) const;

protected:
    // Called by a child that is being destroyed; kinds that keep further references to
    // their children (the table's columns and sections) drop them here.
    virtual void ForgetChild(BaseNode *child) { RemoveChild(child); }
    // Destroys an owned node that is not (or no longer) in the child list.
    static void DestroyOwned(BaseNode *node);

    void AcceptChildren(IDocVisitor *visitor);

private:
    int m_serial;
    BaseNode *m_parent = nullptr;
    int m_outlineLevel = 0;
    int m_dataIndex = -1;
    QList<BaseNode *> m_children;
    QStringList m_classes;
    QMap<QString, QString> m_attributes;
};

} // namespace Report

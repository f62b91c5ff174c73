#pragma once

#include "cssbreak.h"
#include "iview.h"
#include "smallobjectpool.h"

#include <QList>
#include <QMap>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <memory>

namespace Report {

class BaseNode;
class CssStyle;
class CssStyleSheet;
class IBaseDevice;
class LayoutContext;

// The laid-out form of one node, or of the piece of a node that fits on a line or page.
// A view answers selectors as its node's element (tag, id, classes) with its own
// pseudo-classes and its parent view; its computed style is cached until SetParent or
// AddClass make it stale. Fields and content lists are looked up through the parents.
class AbstractView : public IView
{
public:
    using NodeList = QList<BaseNode *>;

    AbstractView(BaseNode *node, CssStyleSheet *styleSheet, AbstractView *parent);
    // Views and nodes of a long printout are made and freed a page at a time.
    KIV_SMALL_OBJECT_POOL
    ~AbstractView() override;
    AbstractView(const AbstractView &) = delete;
    AbstractView &operator=(const AbstractView &) = delete;

    // ICssNode
    QString GetTag() const override;
    QString GetId() const override;
    const QStringList &GetClassList() const override;
    const QStringList &GetPseudoClasses() const override { return m_pseudoClasses; }
    AbstractView *GetParent() const override { return m_parent; }
    StyleMemo *StyleMemoFor(const ICssStyleSheet *sheet) const override;

    virtual void SetParent(AbstractView *view);
    // Appends the text as one pseudo-class word.
    virtual void AddClass(const QString &text);
    // The words appended in turn, as AddClass does each; a view that has none yet shares the
    // list instead of building its own (every view a flow makes gets the same two).
    void AddClasses(const QStringList &words);
    virtual void SetRootField(const QString &name, const QString &value);
    virtual void SetField(const QString &name, const QString &value);
    // The nearest view holding the name, else "{name}".
    virtual QString GetField(const QString &name) const;
    // Whether a view up the tree holds the name.
    bool HasField(const QString &name) const;
    virtual void RemoveContentList(const QString &name);
    virtual void SetContentList(const QString &name, const NodeList *list);
    // What to lay out: the nodes registered under "content", none when the content was
    // moved away ("move-to"), else the node's own children.
    virtual const NodeList *GetContentNodes();
    virtual const NodeList *FindContentList(const QString &name) const;
    virtual void Invalidate() { m_changed = true; }
    virtual void RegisterContent(bool recursive);
    virtual BaseNode *GetNode() const { return m_node; }
    virtual void Paint(IBaseDevice *device) = 0;
    // The view factory: the class follows the node's element name.
    virtual AbstractView *CreateChildView(BaseNode *node, AbstractView *parent);
    virtual CssStyle *GetStyle();
    virtual bool IsDisplayed();
    virtual int GetColumnSpan() const;
    virtual int GetRowSpan() const;
    // Answers the remainder that did not fit, or none.
    virtual AbstractView *Layout(IBaseDevice *device, LayoutContext *context,
                                 const QSizeF &available, int &outFlags, int flags) = 0;
    virtual CssBreak GetColumnBreakAfter();
    virtual CssBreak GetLineBreakAfter();
    virtual CssBreak GetPageBreakAfter();
    virtual CssBreak GetColumnBreakBefore();
    virtual CssBreak GetLineBreakBefore();
    virtual CssBreak GetPageBreakBefore();
    virtual void CollectStringList(int propertyId, QStringList &list);
    virtual void RefreshStyle();
    virtual QRectF GetPositionedRect(AbstractView *view);
    virtual double GetFirstBaseline(IBaseDevice *device) = 0;
    virtual double GetLastBaseline(IBaseDevice *device) = 0;
    // Scaled.
    virtual QSizeF GetSize() const { return m_size * double(m_scale); }
    virtual void SetSize(const QSizeF &size) { m_size = size; }
    virtual QSizeF GetContentSize() { return m_size; }
    virtual float GetMinimumWidth() const { return m_minimumWidth; }
    virtual float GetPreferredWidth() const { return m_preferredWidth; }
    virtual void AddChildView(AbstractView *view) = 0;
    virtual const QList<AbstractView *> &GetChildren() const = 0;
    virtual bool RemoveChildView(AbstractView *view) = 0;
    virtual const QPointF &GetPosition() const { return m_position; }
    virtual void SetPosition(const QPointF &point) { m_position = point; }
    virtual float GetScale() const { return m_scale; }
    virtual void SetScale(float factor) { m_scale = factor; }
    virtual void MoveBy(float dx, float dy) { m_position += QPointF(dx, dy); }
    virtual AbstractView *GetContainer() const { return m_parent; }
    virtual void PaintAnchors(IBaseDevice *device);
    virtual QSizeF GetOuterSize(const QSizeF &contentSize);
    virtual void ClearContentLists() { m_contentLists.reset(); }
    virtual void PassContentListsUp();

    CssStyleSheet *GetStyleSheet() const { return m_styleSheet; }
    // The views alive in the program now: long documents must lay out and write with as
    // many as one page needs, whatever their length.
    static int LiveCount();
    // The views made so far in the program.
    static quint64 MadeCount();
    // A node made for this view alone (a body row of a long table, made when its page came
    // to it) lives as long as the view and its children.
    void KeepNode(std::unique_ptr<BaseNode> node);
    bool IsChanged() const { return m_changed; }
    void ClearChanged() { m_changed = false; }
    // The unscaled size, as layout stores it.
    const QSizeF &GetLayoutSize() const { return m_size; }

protected:
    // The computed text of a property, null without a style or when unset.
    QString StyleText(int propertyId);
    CssBreak StyleBreak(int propertyId);

    BaseNode *m_node;
    CssStyleSheet *m_styleSheet;
    QStringList m_pseudoClasses;
    AbstractView *m_parent;
    QSizeF m_size;
    float m_minimumWidth = -1;
    float m_preferredWidth = -1;
    QPointF m_position;
    float m_scale = 1.0f;

private:
    std::unique_ptr<QMap<QString, QString>> m_fields;
    std::unique_ptr<QMap<QString, const NodeList *>> m_contentLists;
    bool m_changed = false;
    CssStyle *m_style = nullptr;
    bool m_styleStale = true;
    // Cleared wherever the style goes stale: what makes one stale changes the key.
    mutable StyleMemo m_styleMemo;
    // Last: it goes after the child views, which show its children.
    std::unique_ptr<BaseNode> m_ownNode;
};

} // namespace Report

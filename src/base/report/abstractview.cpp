/*
 * Holds the part of a view that does not depend on its kind: identity for selectors, cached style,
 * named fields, named content lists, break values and anchors. The style sheet reads tag, id,
 * classes and parent back from the view, so a change of parent or classes marks the cached style
 * stale and the next GetStyle computes it again. Fields and content lists are written on one view
 * and looked up from a view towards the root, the nearest entry winning. RegisterContent publishes
 * a node's children under a name, and GetContentNodes of a view below picks them up, so
 * registration has to come before that view's layout.
 */
#include "abstractview.h"

#include "basenode.h"
#include "cellview.h"
#include "cssstringlistvalue.h"
#include "cssstyle.h"
#include "cssstylesheet.h"
#include "fieldview.h"
#include "ibasedevice.h"
#include "imageview.h"
#include "linebreakview.h"
#include "pagebody.h"
#include "pagefooter.h"
#include "pageheader.h"
#include "paragraphview.h"
#include "rowview.h"
#include "tableview.h"
#include "textview.h"

#include <atomic>

namespace Report {

namespace {

std::atomic<int> g_liveViews{0};
std::atomic<quint64> g_viewsMade{0};

} // namespace

// The parent is only recorded; the new view is not entered in its list of children. The style
// starts stale and is computed on first use.
AbstractView::AbstractView(BaseNode *node, CssStyleSheet *styleSheet, AbstractView *parent)
    : m_node(node), m_styleSheet(styleSheet), m_parent(parent)
{
    ++g_liveViews;
    g_viewsMade.fetch_add(1, std::memory_order_relaxed);
}

AbstractView::~AbstractView()
{
    --g_liveViews;
}

int AbstractView::LiveCount()
{
    return g_liveViews.load();
}

quint64 AbstractView::MadeCount()
{
    return g_viewsMade.load();
}

// The view takes ownership, but m_node stays as the constructor set it. A second call frees the
// node kept before.
void AbstractView::KeepNode(std::unique_ptr<BaseNode> node)
{
    m_ownNode = std::move(node);
}

QString AbstractView::GetTag() const
{
    return m_node ? m_node->GetTag() : QString();
}

QString AbstractView::GetId() const
{
    return m_node ? m_node->GetId() : QString();
}

const QStringList &AbstractView::GetClassList() const
{
    static const QStringList none;
    return m_node ? m_node->GetClassList() : none;
}

// Leaves the old parent's list of children but does not enter the new parent's. The style is
// marked stale because selectors may depend on the parents.
void AbstractView::SetParent(AbstractView *view)
{
    if (view == m_parent)
        return;
    if (m_parent)
        m_parent->RemoveChildView(this);
    m_parent = view;
    m_styleStale = true;
    m_styleMemo.Forget();
}

void AbstractView::AddClass(const QString &text)
{
    m_pseudoClasses.append(text);
    m_styleStale = true;
    m_styleMemo.Forget();
}

void AbstractView::AddClasses(const QStringList &words)
{
    if (m_pseudoClasses.isEmpty())
        m_pseudoClasses = words;
    else
        m_pseudoClasses += words;
    m_styleStale = true;
    m_styleMemo.Forget();
}

// Climbs to the view without parent and stores the field there, so every view below sees it unless
// a nearer one holds the same name.
void AbstractView::SetRootField(const QString &name, const QString &value)
{
    if (m_parent)
        m_parent->SetRootField(name, value);
    else
        SetField(name, value);
}

void AbstractView::SetField(const QString &name, const QString &value)
{
    if (!m_fields)
        m_fields = std::make_unique<QMap<QString, QString>>();
    m_fields->insert(name, value);
    Invalidate();
}

// A field set to an empty text counts as found and hides one further up. With "total" set nowhere,
// the answer is the text "{total}".
QString AbstractView::GetField(const QString &name) const
{
    for (const AbstractView *view = this; view; view = view->m_parent) {
        if (view->m_fields) {
            const auto it = view->m_fields->constFind(name);
            if (it != view->m_fields->constEnd())
                return it.value();
        }
    }
    return QLatin1Char('{') + name + QLatin1Char('}');
}

bool AbstractView::HasField(const QString &name) const
{
    for (const AbstractView *view = this; view; view = view->m_parent) {
        if (view->m_fields && view->m_fields->contains(name))
            return true;
    }
    return false;
}

// Removes one entry at most, the nearest; a list of the same name further up becomes visible
// again.
void AbstractView::RemoveContentList(const QString &name)
{
    if (m_contentLists && m_contentLists->contains(name))
        m_contentLists->remove(name);
    else if (m_parent)
        m_parent->RemoveContentList(name);
}

// Keeps the pointer, not a copy: the list must outlive its registration. An earlier list under the
// same name on this view is replaced.
void AbstractView::SetContentList(const QString &name, const NodeList *list)
{
    if (!m_contentLists)
        m_contentLists = std::make_unique<QMap<QString, const NodeList *>>();
    m_contentLists->insert(name, list);
    Invalidate();
}

const AbstractView::NodeList *AbstractView::GetContentNodes()
{
    // The search starts at the parent, so a list registered on this view itself is not found. A
    // name without a registered list gives null, not the node's own children.
    if (m_parent && GetStyle()) {
        const QString content = StyleText(CssStyle::PropContent);
        if (!content.isEmpty())
            return m_parent->FindContentList(content);
    }
    // Null means unset. An empty move-to still hides the children here, though RegisterContent
    // then registers them nowhere.
    if (!StyleText(CssStyle::PropMoveTo).isNull())
        return nullptr;
    return m_node ? &m_node->GetChildren() : nullptr;
}

const AbstractView::NodeList *AbstractView::FindContentList(const QString &name) const
{
    for (const AbstractView *view = this; view; view = view->m_parent) {
        if (view->m_contentLists) {
            const auto it = view->m_contentLists->constFind(name);
            if (it != view->m_contentLists->constEnd())
                return it.value();
        }
    }
    return nullptr;
}

void AbstractView::RegisterContent(bool)
{
    if (!GetStyle() || !m_node)
        return;
    const QString moveTo = StyleText(CssStyle::PropMoveTo);
    const QString copyTo = StyleText(CssStyle::PropCopyTo);
    // A set move-to, even an empty one, takes precedence over copy-to.
    if (!moveTo.isNull()) {
        if (!moveTo.isEmpty())
            SetContentList(moveTo, &m_node->GetChildren());
    } else if (!copyTo.isEmpty()) {
        SetContentList(copyTo, &m_node->GetChildren());
    }
    // Clearing comes after registering and starts at this view. With copy-to and clear-content
    // both naming "title", the entry just made is removed and one held by an ancestor stays.
    const QString clear = StyleText(CssStyle::PropClearContent);
    if (!clear.isNull()) {
        const CssStringListValue words(clear);
        for (const QString &word : words.GetList())
            RemoveContentList(word);
    }
}

// A tag is compared only within the case of its own length, so a new one must go there: a
// six-letter tag needs a case 6. Unmatched tags become a BlockView. The caller still has to add
// the view to its parent.
AbstractView *AbstractView::CreateChildView(BaseNode *node, AbstractView *parent)
{
    if (!node)
        return nullptr;
    const QString tag = node->GetTag();
    // By the tag's length first: every row's cells and texts come here, and the tags of a
    // table's cells were compared with all the others before theirs.
    switch (tag.size()) {
    case 1:
        if (tag == QLatin1String("p"))
            return new ParagraphView(node, m_styleSheet, parent);
        break;
    case 2:
        if (tag == QLatin1String("td"))
            return new CellView(node, m_styleSheet, parent);
        if (tag == QLatin1String("tr"))
            return new RowView(node, m_styleSheet, parent);
        if (tag == QLatin1String("br"))
            return new LineBreakView(node, m_styleSheet, parent);
        break;
    case 3:
        if (tag == QLatin1String("img"))
            return new ImageView(node, m_styleSheet, parent);
        break;
    case 4:
        if (tag == QLatin1String("span"))
            return new TextView(node, m_styleSheet, parent);
        break;
    case 5:
        if (tag == QLatin1String("field"))
            return new FieldView(node, m_styleSheet, parent);
        if (tag == QLatin1String("table"))
            return new TableView(node, m_styleSheet, parent);
        if (tag == QLatin1String("pbody"))
            return new PageBody(node, m_styleSheet, parent);
        if (tag == QLatin1String("phead"))
            return new PageHeader(node, m_styleSheet, parent);
        if (tag == QLatin1String("pfoot"))
            return new PageFooter(node, m_styleSheet, parent);
        break;
    default:
        break;
    }
    return new BlockView(node, m_styleSheet, parent);
}

CssStyle *AbstractView::GetStyle()
{
    if (m_styleStale)
        RefreshStyle();
    return m_style;
}

// The memo belongs to this view's own sheet; another sheet gets null, so results of two sheets
// never mix in it.
StyleMemo *AbstractView::StyleMemoFor(const ICssStyleSheet *sheet) const
{
    return sheet && sheet == m_styleSheet ? &m_styleMemo : nullptr;
}

void AbstractView::RefreshStyle()
{
    // Cleared before the lookup, since the sheet reads this view meanwhile: a GetStyle call from
    // there returns the old pointer instead of recursing. A null result is cached too.
    m_styleStale = false;
    // Called too when what the key is made of changed without SetParent or AddClass (a
    // page's classes).
    m_styleMemo.Forget();
    m_style = m_styleSheet ? m_styleSheet->GetStyle(this) : nullptr;
}

QString AbstractView::StyleText(int propertyId)
{
    CssStyle *style = GetStyle();
    return style ? style->GetProperty(propertyId) : QString();
}

CssBreak AbstractView::StyleBreak(int propertyId)
{
    const CssStyle *style = GetStyle();
    return style ? style->GetBreak(propertyId) : CssBreak();
}

// A view without a style is displayed.
bool AbstractView::IsDisplayed()
{
    CssStyle *style = GetStyle();
    return !style || !style->GetDisplay().IsNone();
}

int AbstractView::GetColumnSpan() const
{
    return m_node ? m_node->GetColSpan() : 1;
}

int AbstractView::GetRowSpan() const
{
    return m_node ? m_node->GetRowSpan() : 1;
}

CssBreak AbstractView::GetColumnBreakAfter()
{
    return StyleBreak(CssStyle::PropColumnBreakAfter);
}

CssBreak AbstractView::GetLineBreakAfter()
{
    return StyleBreak(CssStyle::PropLineBreakAfter);
}

CssBreak AbstractView::GetPageBreakAfter()
{
    return StyleBreak(CssStyle::PropPageBreakAfter);
}

CssBreak AbstractView::GetColumnBreakBefore()
{
    return StyleBreak(CssStyle::PropColumnBreakBefore);
}

CssBreak AbstractView::GetLineBreakBefore()
{
    return StyleBreak(CssStyle::PropLineBreakBefore);
}

CssBreak AbstractView::GetPageBreakBefore()
{
    return StyleBreak(CssStyle::PropPageBreakBefore);
}

// Appends to what the caller has gathered; an unset property leaves the list as it is.
void AbstractView::CollectStringList(int propertyId, QStringList &list)
{
    const QString text = StyleText(propertyId);
    if (!text.isNull())
        list += CssStringListValue(text).GetList();
}

// Gives the root's rectangle in this view's own coordinates, undoing position and then scale at
// each level down from the root. For a root of 600 x 800 and a child at (100, 50) with scale 0.5,
// the shift gives (-100, -50, 600, 800) and the division (-200, -100, 1200, 1600). A scale of 0 is
// skipped, as it cannot be divided by.
QRectF AbstractView::GetPositionedRect(AbstractView *view)
{
    if (!m_parent)
        return QRectF(QPointF(0, 0), GetSize());
    QRectF r = m_parent->GetPositionedRect(view).translated(-m_position);
    if (m_scale != 1.0f && m_scale != 0.0f) {
        const double s = m_scale;
        r = QRectF(r.x() / s, r.y() / s, r.width() / s, r.height() / s);
    }
    return r;
}

void AbstractView::PaintAnchors(IBaseDevice *device)
{
    if (!device || !m_node)
        return;
    // Every view painted asks; nearly no node has an attribute.
    if (m_node->HasAttributes()) {
        // Position and unscaled size, in the parent's coordinates.
        const QRectF rect(m_position, m_size);
        const QString bookmark = m_node->GetBookmark();
        if (!bookmark.isNull())
            device->AddBookmark(bookmark, m_position);
        const QString urlLink = m_node->GetUrlLink();
        if (!urlLink.isNull())
            device->AddUrlLink(urlLink, rect);
        const QString link = m_node->GetLink();
        if (!link.isNull())
            device->AddLink(link, rect);
    }
    // Outside the attribute test, so a node with an outline level gets its bookmark even without
    // attributes. The unique id serves as the name.
    if (m_node->GetOutlineLevel() != 0)
        device->AddBookmark(m_node->GetUniqueId(), m_position);
}

QSizeF AbstractView::GetOuterSize(const QSizeF &)
{
    return m_size;
}

// Moves the lists to the parent, where they replace entries of the same name and mark it changed.
// They are cleared only after the loop, which walks the same map. A view without parent keeps its
// lists.
void AbstractView::PassContentListsUp()
{
    if (!m_parent || !m_contentLists)
        return;
    for (auto it = m_contentLists->constBegin(); it != m_contentLists->constEnd(); ++it)
        m_parent->SetContentList(it.key(), it.value());
    ClearContentLists();
}

} // namespace Report

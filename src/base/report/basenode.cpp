#include "basenode.h"

#include "idocvisitor.h"
#include "linebreaknode.h"
#include "paragraphnode.h"
#include "sectionnode.h"
#include "textnode.h"

#include <QRegularExpression>
#include <QUrl>

#include <atomic>
#include <utility>

namespace Report {

namespace {

// Rows of a long table are made on several threads to be measured.
std::atomic<int> g_nextSerial{0xa00000};
std::atomic<int> g_liveNodes{0};

struct Tally
{
    int depth = 0;
    int live = 0;
    int nextSerial = 0;
    int endSerial = 0;
};
thread_local Tally t_tally;
constexpr int kSerialBlock = 4096;

int NextSerial()
{
    Tally &tally = t_tally;
    if (tally.depth == 0)
        return g_nextSerial.fetch_add(1, std::memory_order_relaxed);
    if (tally.nextSerial == tally.endSerial) {
        tally.nextSerial = g_nextSerial.fetch_add(kSerialBlock, std::memory_order_relaxed);
        tally.endSerial = tally.nextSerial + kSerialBlock;
    }
    return tally.nextSerial++;
}

const QString kId = QStringLiteral("__id");
const QString kBookmark = QStringLiteral("__bookmark");
const QString kLink = QStringLiteral("__link");
const QString kUrlLink = QStringLiteral("__urllink");

// Stored values are never null, so a set empty value stays apart from an absent one.
QString NonNull(const QString &text)
{
    return text.isNull() ? QString::fromLatin1("") : text;
}

} // namespace

BaseNode::BaseNode() : m_serial(NextSerial())
{
    Tally &tally = t_tally;
    if (tally.depth > 0)
        ++tally.live;
    else
        ++g_liveNodes;
}

BaseNode::~BaseNode()
{
    Tally &tally = t_tally;
    if (tally.depth > 0)
        --tally.live;
    else
        --g_liveNodes;
    RemoveChildren();
    if (m_parent) {
        BaseNode *parent = m_parent;
        m_parent = nullptr;
        parent->ForgetChild(this);
    }
}

BaseNode::ThreadTally::ThreadTally() : m_outer(t_tally.depth == 0)
{
    ++t_tally.depth;
}

BaseNode::ThreadTally::~ThreadTally()
{
    Tally &tally = t_tally;
    if (--tally.depth > 0 || !m_outer)
        return;
    g_liveNodes += tally.live;
    tally.live = 0;
    // What is left of the block is not used again: serial numbers stay unique.
    tally.nextSerial = tally.endSerial = 0;
}

int BaseNode::LiveCount()
{
    return g_liveNodes.load();
}

void BaseNode::DestroyOwned(BaseNode *node)
{
    if (!node)
        return;
    node->m_parent = nullptr;
    delete node;
}

QString BaseNode::GetId() const
{
    return GetAttribute(kId);
}

const QStringList &BaseNode::GetPseudoClasses() const
{
    static const QStringList none;
    return none;
}

void BaseNode::AddClass(const QString &classes)
{
    // A single word is kept as given, sharing its characters with the caller's text.
    if (!classes.contains(QLatin1Char(' '))) {
        if (!classes.isEmpty())
            m_classes.append(classes);
        return;
    }
    m_classes.append(classes.split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

bool BaseNode::IsSelfOrAncestor(const BaseNode *node) const
{
    for (const BaseNode *p = this; p; p = p->m_parent) {
        if (p == node)
            return true;
    }
    return false;
}

void BaseNode::AddChild(BaseNode *node)
{
    // Adopting oneself or an ancestor would make a cycle that no destructor ends.
    if (!node || IsSelfOrAncestor(node))
        return;
    node->SetParent(this);
    m_children.append(node);
}

void BaseNode::SetParent(BaseNode *node)
{
    if (m_parent)
        m_parent->RemoveChild(this);
    m_parent = node;
}

void BaseNode::AcceptChildren(IDocVisitor *visitor)
{
    // A copy: a visitor may not change the tree, but a stale list must never crash.
    const QList<BaseNode *> children = m_children;
    for (BaseNode *child : children)
        child->Accept(visitor);
}

void BaseNode::Accept(IDocVisitor *visitor)
{
    if (visitor->VisitEnter(this))
        AcceptChildren(visitor);
    visitor->VisitLeave(this);
}

QString BaseNode::GetText() const
{
    QString text;
    for (const BaseNode *child : m_children)
        text += child->GetText();
    return text;
}

QString BaseNode::GetBookmark() const
{
    return GetAttribute(kBookmark);
}

int BaseNode::GetDataIndex() const
{
    if (m_dataIndex != -1)
        return m_dataIndex;
    return m_parent ? m_parent->GetDataIndex() : -1;
}

QString BaseNode::GetAttribute(const QString &name) const
{
    // Most nodes have none, and a page's cells are asked for their id again and again.
    if (m_attributes.isEmpty())
        return QString();
    const auto it = m_attributes.constFind(name);
    return it == m_attributes.constEnd() ? QString() : it.value();
}

QString BaseNode::GetLink() const
{
    return GetAttribute(kLink);
}

QString BaseNode::GetUrlLink() const
{
    return GetAttribute(kUrlLink);
}

QString BaseNode::GetUniqueId() const
{
    return QString::number(m_serial, 16);
}

void BaseNode::RemoveChild(BaseNode *node)
{
    if (node)
        m_children.removeOne(node);
}

void BaseNode::SetTestSection(const QString &value)
{
    SetAttribute(QStringLiteral("data-test-section"), value);
}

void BaseNode::SetTestNode(const QString &value)
{
    SetAttribute(QStringLiteral("data-test-node"), value);
}

void BaseNode::SetTestValue(const QString &key, const QString &value)
{
    SetAttribute(QStringLiteral("data-test-value-") + key, value);
}

void BaseNode::SetId(const QString &value)
{
    SetAttribute(kId, value);
}

void BaseNode::SetAttribute(const QString &name, const QString &value)
{
    m_attributes.insert(name, NonNull(value));
}

void BaseNode::SetBookmark(const QString &name)
{
    SetAttribute(kBookmark, name);
}

void BaseNode::SetLink(const QString &name)
{
    SetAttribute(kLink, name);
}

void BaseNode::SetUrlLink(const QString &text)
{
    QString link = text;
    if (!text.isEmpty() && !text.contains(QLatin1String("://"))) {
        // Documents written on Windows carry drive-letter paths; they keep the plain
        // prefix. A local absolute path becomes the URL Qt itself would open.
        static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:[/\\\\]"));
        if (drive.match(text).hasMatch())
            link = QStringLiteral("file:///") + text;
        else if (text.startsWith(QLatin1Char('/')))
            link = QUrl::fromLocalFile(text).toString();
    }
    SetAttribute(kUrlLink, link);
}

void BaseNode::RemoveChildren()
{
    // The list is taken whole and freed once: a child destroyed here has no parent to leave,
    // so nothing reads the list meanwhile. The last child goes first, as it always has.
    const QList<BaseNode *> children = std::exchange(m_children, QList<BaseNode *>());
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        DestroyOwned(*it);
}

TextNode *BaseNode::AddText(const QString &text, const QString &classes)
{
    auto *node = new TextNode(text, classes);
    AddChild(node);
    return node;
}

ParagraphNode *BaseNode::AddParagraph(const QString &text, const QString &classes)
{
    auto *node = new ParagraphNode(text, classes);
    AddChild(node);
    return node;
}

LineBreakNode *BaseNode::AddLineBreak(const QString &classes)
{
    auto *node = new LineBreakNode(classes);
    AddChild(node);
    return node;
}

SectionNode *BaseNode::AddPageBreak(const QString &classes)
{
    auto *node = new SectionNode(QStringLiteral("pagebreakbefore"));
    node->AddClass(classes);
    AddChild(node);
    return node;
}

} // namespace Report

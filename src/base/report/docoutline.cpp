/*
 * Builds a tree of titles and bookmarks, either by copying entries or by visiting nodes. The
 * builder keeps the entry added last and a stack of the levels on the path from the root to it. A
 * new node climbs that path to find its parent, then extends it.
 */
#include "docoutline.h"

#include "basenode.h"

namespace Report {

DocOutline::DocOutline(const QString &title, const QString &bookmark, DocOutline *parent)
    : m_title(title), m_bookmark(bookmark), m_parent(parent)
{
}

DocOutline::~DocOutline()
{
    while (!m_children.isEmpty())
        delete m_children.takeLast();
}

IBaseOutline *DocOutline::AddChild(const QString &title, const QString &bookmark)
{
    auto *child = new DocOutline(title, bookmark, this);
    m_children.append(child);
    return child;
}

void DocOutline::CopyChildren(const QList<IBaseOutline *> &entries)
{
    for (const IBaseOutline *entry : entries) {
        IBaseOutline *copy = AddChild(entry->GetTitle(), entry->GetBookmark());
        copy->CopyChildren(entry->GetChildren());
    }
}

void DocOutline::AddCopy(const IBaseOutline *entry)
{
    if (entry)
        AddChild(entry->GetTitle(), entry->GetBookmark());
}

int DocOutline::GetLevel() const
{
    return m_parent ? m_parent->GetLevel() + 1 : 0;
}

OutlineBuilder::OutlineBuilder() : m_current(&m_root) {}

bool OutlineBuilder::VisitEnter(BaseNode *node)
{
    AddNode(node);
    return true;
}

void OutlineBuilder::AddNode(BaseNode *node)
{
    if (!node)
        return;
    const int level = node->GetOutlineLevel();
    if (level == 0)
        return;
    int top = m_levels.empty() ? 0 : m_levels.back();
    // With levels 1, 3, 2 the last node climbs past the 3 and lands under the 1. The root has no
    // parent and no level on the stack, so the climb ends there even for a negative level.
    while (level <= top) {
        if (!m_current->GetParent())
            break;
        m_current = m_current->GetParent();
        m_levels.pop_back();
        top = m_levels.empty() ? 0 : m_levels.back();
    }
    m_current = m_current->AddChild(node->GetText(), node->GetUniqueId());
    m_levels.push_back(level);
}

} // namespace Report

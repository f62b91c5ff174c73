/*
 * Keeps a selector as a list of words and tests it against a node by climbing through the node's
 * parents. Parsing and adding both prepend, so the last word of the text is at index 0, and ToText
 * walks the list backwards to restore the written order.
 */
#include "cssselector.h"

#include "icssnode.h"

namespace Report {

void CssSelector::Parse(const QString &text)
{
    Clear();
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word == QLatin1String("!important"))
            m_important = true;
        else
            m_elements.prepend(CssSelectorElement(word));
    }
}

bool CssSelector::Matches(const ICssNode *node) const
{
    int p = 0;
    const ICssNode *current = node;
    while (p < m_elements.size() && current) {
        // A match moves on to the next word but not to the parent, so one node can meet several
        // words. The subject, at index 0, must match the given node itself; for later words the
        // climb continues until an ancestor matches or the parents run out.
        if (m_elements.at(p).Matches(current))
            ++p;
        else if (p == 0)
            break;
        else
            current = current->GetParent();
    }
    return p == m_elements.size();
}

int CssSelector::Specificity() const
{
    int specificity = m_important ? 10000 : 0;
    for (const CssSelectorElement &element : m_elements) {
        if (!element.id.isEmpty())
            specificity += 100;
        if (!element.tag.isEmpty())
            specificity += 10;
        // The tag rule above has already added 10 for "*", which leaves -90. By comparison,
        // "td#a.b" gives 10 + 100 + 1 = 111.
        if (element.tag == QLatin1String("*"))
            specificity -= 100;
        specificity += element.classes.size() + element.pseudoClasses.size();
    }
    return specificity;
}

QString CssSelector::ToText() const
{
    QString text;
    for (int i = m_elements.size() - 1; i >= 0; --i)
        text += m_elements.at(i).ToText() + QLatin1Char(' ');
    if (m_important)
        text += QLatin1String("!important ");
    return text;
}

void CssSelector::AddElement(const QString &tag)
{
    CssSelectorElement element;
    element.tag = tag;
    m_elements.prepend(element);
}

void CssSelector::AddClass(const QString &name)
{
    // The class goes to the element added last; without one, a word with no tag is started, which
    // puts no condition on the tag.
    if (m_elements.isEmpty())
        m_elements.append(CssSelectorElement());
    m_elements.first().classes.append(name);
}

void CssSelector::AddAnyElement()
{
    m_elements.prepend(CssSelectorElement());
}

void CssSelector::Clear()
{
    m_important = false;
    m_elements.clear();
}

} // namespace Report

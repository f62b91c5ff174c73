#pragma once

#include "cssselectorelement.h"

#include <QList>

namespace Report {

class ICssNode;

// The selector of a rule: words separated by spaces, stored subject first. There are no
// comments and no selector groups: such text becomes words that never match. The words
// after the subject may be met by the node itself as well as by its ancestors.
class CssSelector
{
public:
    CssSelector() = default;
    explicit CssSelector(const QString &text) { Parse(text); }

    void Parse(const QString &text);
    bool Matches(const ICssNode *node) const;
    // 10000 if important; per word 100 for an id, 10 for a tag (-90 for "*"), 1 per class
    // and pseudo-class.
    int Specificity() const;
    QString ToText() const;

    // Building by code: the new element becomes the subject.
    void AddElement(const QString &tag);
    void AddClass(const QString &name);
    void AddAnyElement();
    void SetImportant() { m_important = true; }
    void Clear();

    bool IsImportant() const { return m_important; }
    const QList<CssSelectorElement> &GetElements() const { return m_elements; }

private:
    bool m_important = false;
    QList<CssSelectorElement> m_elements;
};

} // namespace Report

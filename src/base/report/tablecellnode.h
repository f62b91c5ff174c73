#pragma once

#include "basenode.h"

namespace Report {

class TextNode;

// Element "td" spanning one or more columns (a span of 0 counts as 1 in column counts).
class TableCellNode : public BaseNode
{
public:
    explicit TableCellNode(quint16 span = 1) : m_span(span) {}
    TableCellNode(const QString &text, quint16 span);
    TableCellNode(const QString &text, const QString &classes, quint16 span = 1);

    QString GetTag() const override { return QStringLiteral("td"); }
    int GetColSpan() const override { return m_span; }

    virtual void SetColSpan(quint16 span) { m_span = span; }
    // Replaces the whole content by one text node.
    virtual TextNode *SetText(const QString &text);

private:
    quint16 m_span;
};

} // namespace Report

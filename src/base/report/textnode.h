#pragma once

#include "basenode.h"

namespace Report {

// Element "span": a plain text (no markup). An empty text is invisible to visitors.
class TextNode : public BaseNode
{
public:
    explicit TextNode(const QString &text) : m_text(text) {}
    TextNode(const QString &text, const QString &classes) : m_text(text) { AddClass(classes); }

    QString GetTag() const override { return QStringLiteral("span"); }
    QString GetText() const override { return m_text; }
    void Accept(IDocVisitor *visitor) override;

private:
    QString m_text;
};

} // namespace Report

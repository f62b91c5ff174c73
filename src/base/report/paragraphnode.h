#pragma once

#include "basenode.h"

namespace Report {

// Element "p". Built from a text alone it always holds one text node, even an empty one;
// built with classes as well it holds the text node only for a non-empty text.
class ParagraphNode : public BaseNode
{
public:
    ParagraphNode() = default;
    explicit ParagraphNode(const QString &text);
    ParagraphNode(const QString &text, const QString &classes);

    QString GetTag() const override { return QStringLiteral("p"); }
};

} // namespace Report

#pragma once

#include "basenode.h"

namespace Report {

// Element "field": a value the layout fills in when a page is painted ("page-nr",
// "total-pages"). Its text is the field name.
class FieldNode : public BaseNode
{
public:
    explicit FieldNode(const QString &name) : m_name(name) {}
    FieldNode(const QString &name, const QString &classes) : m_name(name) { AddClass(classes); }

    QString GetTag() const override { return QStringLiteral("field"); }
    QString GetText() const override { return m_name; }

private:
    QString m_name;
};

} // namespace Report

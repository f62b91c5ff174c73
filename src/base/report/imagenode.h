#pragma once

#include "basenode.h"

namespace Report {

// Element "img"; its text is the image path.
class ImageNode : public BaseNode
{
public:
    explicit ImageNode(const QString &path, const QString &classes = QString()) : m_path(path)
    {
        AddClass(classes);
    }

    QString GetTag() const override { return QStringLiteral("img"); }
    QString GetText() const override { return m_path; }

private:
    QString m_path;
};

} // namespace Report

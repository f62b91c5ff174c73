#pragma once

#include "basenode.h"

#include <QDateTime>

namespace Report {

class VirtualNode;

// Element "body", the root of a report. It owns its page header ("phead"), page footer
// ("pfoot") and watermark, none of which is a child: visitors see header and footer only
// when they ask for frames, and never the watermark.
class DocumentNode : public BaseNode
{
public:
    DocumentNode();
    explicit DocumentNode(const QString &title);
    ~DocumentNode() override;

    QString GetTag() const override { return QStringLiteral("body"); }
    void Accept(IDocVisitor *visitor) override;

    void SetTitle(const QString &title) { m_title = title; }
    QString GetTitle() const { return m_title; }
    QString GetAuthor() const { return m_author; }
    QString GetKeywords() const { return m_keywords; }
    QDateTime GetCreationTime() const { return m_creationTime; }
    VirtualNode *GetHeader() const { return m_header; }
    VirtualNode *GetFooter() const { return m_footer; }
    BaseNode *GetWatermark() const { return m_watermark; }
    // Destroys the previous watermark; none removes it.
    void SetWatermark(BaseNode *node);
    void AddToHeader(BaseNode *node);
    void AddToFooter(BaseNode *node);

private:
    QString m_title;
    QString m_author;
    QString m_keywords;
    QDateTime m_creationTime;
    VirtualNode *m_header;
    VirtualNode *m_footer;
    BaseNode *m_watermark = nullptr;
};

} // namespace Report

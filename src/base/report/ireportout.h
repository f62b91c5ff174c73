#pragma once

#include "layoutcontext.h"

#include <QList>
#include <QObject>
#include <QString>

namespace Report {

class CssStyleSheet;
class DocumentNode;

// An output a report document becomes: the printer and preview, PDF, HTML and the
// clipboard. Paged outputs report their layout progress (per mille) and collect layout
// messages; every output can be cancelled, each through its own TaskCanceled() signal,
// which a layout run connects to its context.
class IReportOut : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QString GetErrorText() const { return QString(); }
    virtual QList<LayoutMessage> GetMessages() const { return QList<LayoutMessage>(); }
    virtual bool HasError() const = 0;
    virtual bool Write(DocumentNode *document, CssStyleSheet *styleSheet) = 0;

public slots:
    virtual void CancelTask() = 0;

signals:
    void LayoutProgressChanged(long pos);
};

} // namespace Report

#pragma once

#include "iparametrieditor.h"

#include "msgmgrmessage.h"

#include <QList>
#include <QMarginsF>
#include <QSizeF>
#include <QString>

class KivCartella;

namespace Report {
class CssStyleSheet;
class DocumentNode;
} // namespace Report

// A report the print preview can build, lay out again whenever its settings change, title
// and orient: the preview and the document windows drive every report through this
// interface.
class IReportCreator : public IParametriEditor
{
public:
    // Fills a fresh document and style sheet for pages of the given size (points) and the
    // printer's margins (points: left, top, right, bottom); true when the report was built.
    virtual bool CreaReport(Report::DocumentNode *output, Report::CssStyleSheet *styleSheet,
                            const QSizeF &pageSize, const QMarginsF &margins) = 0;
    // Messages the creator keeps; nothing reads them.
    virtual QList<MsgMgrMessage> GetMessaggiReport();
    // Message targets indexed like the elements the layout reports (their data index): the
    // table and row an overflowing element came from.
    virtual QList<MsgMgrMessage> GetMessaggiElementi();
    // 1 landscape, 2 portrait.
    virtual int GetOrientamentoPagina();
    virtual QString GetTitoloReport() = 0;

protected:
    // The title of a report on a document: the file's name without folder and last suffix,
    // then the description, the empty ones dropped, joined by one blank.
    static QString TitoloDocumento(const QString &filePath, const QString &descrizione);
    static QString TitoloDocumento(const KivCartella *document, const QString &descrizione);
};

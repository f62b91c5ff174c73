#pragma once

#include "csspagesize.h"

#include <QObject>
#include <QSizeF>
#include <QString>

class QPrinter;

namespace Report {

class CssStyleSheet;
class DocumentNode;

// The page size an "@page" rule of the style sheet sets; without one, A4 (oriented: portrait).
CssPageSize PageSizeOfSheet(CssStyleSheet *styleSheet);

// Sends a finished report to the printer, a PDF, HTML or Excel-HTML file or the clipboard.
// Each export makes, runs and destroys its own output with progress and cancel; a
// cancelled layout writes and prints nothing and answers false. The error text of the last
// failed export stays available for the caller's message.
class ReportExporterTool : public QObject
{
    Q_OBJECT
public:
    // The layout size from the style sheet's "@page" size and orientation.
    ReportExporterTool(DocumentNode *document, CssStyleSheet *styleSheet,
                       QObject *parent = nullptr);
    ReportExporterTool(DocumentNode *document, CssStyleSheet *styleSheet, const QSizeF &size,
                       QObject *parent = nullptr);

    QSizeF GetLayoutSize() const { return QSizeF(m_layoutWidth, m_layoutHeight); }
    // Why the last export failed (the PDF library's error text, or the file's); empty after
    // a success or a cancel.
    QString GetLastError() const { return m_lastError; }
    bool WasCancelled() const { return m_cancelled; }

public slots:
    bool ExportPdf(const QString &fileName);
    bool ExportHtml(const QString &fileName);
    bool ExportExcel(const QString &fileName);
    bool ExportClipboard();
    bool Print(QPrinter *printer);
    void SetLayoutSize(const QSizeF &layoutSize);
    void SetPrefixNumbering(const QString &prefixPageNr) { m_prefix = prefixPageNr; }
    void SetStartNumbering(int firstPageNr) { m_firstPage = firstPageNr; }
    // The HTML and Excel files begin with the page header's content (ReportHtmlOut).
    void SetWithPageHeader(bool with) { m_withPageHeader = with; }

private:
    double m_layoutWidth = 0;
    double m_layoutHeight = 0;
    DocumentNode *m_document;     // not owned
    CssStyleSheet *m_styleSheet;  // not owned
    int m_firstPage = 1;
    QString m_prefix;
    QString m_lastError;
    bool m_cancelled = false;
    bool m_withPageHeader = false;
};

} // namespace Report

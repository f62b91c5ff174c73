/*
 * Runs each export on a local output object, which gets the settings, builds the report from the
 * document and style sheet, and then prints, saves or copies it. The layout size and page
 * numbering reach Print and ExportPdf alone, the page header switch ExportHtml and ExportExcel
 * alone. The output is gone when the slot returns, so error text and cancel flag are kept here for
 * the caller.
 */
#include "reportexportertool.h"

#include "cssstyle.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "reporthtmlout.h"
#include "reportpdfout.h"
#include "reportqtout.h"
#include "virtualnode.h"
#include "waittoolreportout.h"

#include "cprogrversion.h"

namespace Report {

CssPageSize PageSizeOfSheet(CssStyleSheet *styleSheet)
{
    CssPageSize size;
    if (!styleSheet)
        return size;
    // Styles are looked up by node, so a node of this name is made just to find the rule.
    VirtualNode page(QStringLiteral("@page"));
    if (CssStyle *style = styleSheet->GetStyle(&page)) {
        const QString text = style->GetProperty(CssStyle::PropSize);
        if (!text.isEmpty())
            size.Parse(text);
    }
    return size;
}

ReportExporterTool::ReportExporterTool(DocumentNode *document, CssStyleSheet *styleSheet,
                                       QObject *parent)
    : QObject(parent), m_document(document), m_styleSheet(styleSheet)
{
    const QPair<double, double> size = PageSizeOfSheet(styleSheet).GetOrientedSize();
    m_layoutWidth = size.first;
    m_layoutHeight = size.second;
}

ReportExporterTool::ReportExporterTool(DocumentNode *document, CssStyleSheet *styleSheet,
                                       const QSizeF &size, QObject *parent)
    : QObject(parent), m_layoutWidth(size.width()), m_layoutHeight(size.height()),
      m_document(document), m_styleSheet(styleSheet)
{
}

void ReportExporterTool::SetLayoutSize(const QSizeF &layoutSize)
{
    // ExportPdf takes A4 for both sides if either is not positive: 0 by 500 becomes A4, not a page
    // 500 high.
    m_layoutWidth = layoutSize.width();
    m_layoutHeight = layoutSize.height();
}

bool ReportExporterTool::Print(QPrinter *printer)
{
    m_lastError.clear();
    m_cancelled = false;
    ReportQtOut out(m_document ? m_document->GetTitle() : QString(), m_layoutWidth,
                    m_layoutHeight);
    out.SetStartNumber(m_firstPage);
    out.SetNumberPrefix(m_prefix);
    {
        // The block ends the progress object before painting starts and while the output it points
        // to still exists.
        WaitToolReportOut progress(&out);
        m_cancelled = !out.Layout(m_document, m_styleSheet, printer);
    }
    // Half a report on paper is no print-out: a cancelled layout prints nothing.
    if (m_cancelled)
        return false;
    out.PaintDocument(printer);
    return true;
}

bool ReportExporterTool::ExportPdf(const QString &fileName)
{
    m_lastError.clear();
    m_cancelled = false;
    ReportPdfOut out;
    // The program as its windows are captioned, not its long localised name.
    out.SetCreator(GetAppCaption() + QLatin1Char(' ') + GetProgramVersionString());
    out.SetPageSize(m_layoutWidth, m_layoutHeight);
    if (m_document) {
        out.SetTitle(m_document->GetTitle());
        out.SetKeywords(m_document->GetKeywords());
        out.SetAuthor(m_document->GetAuthor());
        out.SetCreationDate(m_document->GetCreationTime());
    }
    // Write hands both numbering values to its view before layout starts, so they must be set by
    // then.
    out.SetStartNumber(m_firstPage);
    out.SetNumberPrefix(m_prefix);
    {
        WaitToolReportOut progress(&out);
        // The answer is not used: Write can return true after a cancel, and after a library error
        // SaveToFile refuses anyway.
        out.Write(m_document, m_styleSheet);
    }
    // A cancelled layout leaves any earlier file as it was.
    m_cancelled = out.WasCancelled();
    if (m_cancelled)
        return false;
    const bool saved = out.SaveToFile(fileName);
    // The library's error comes first, because it also makes the save fail while the file itself
    // has no error to tell of.
    if (!saved)
        m_lastError = out.HasError() ? out.GetErrorText() : out.GetFileError();
    return saved;
}

bool ReportExporterTool::ExportHtml(const QString &fileName)
{
    m_lastError.clear();
    ReportHtmlOut out;
    out.SetWithPageHeader(m_withPageHeader);
    if (out.Write(m_document, m_styleSheet) && out.SaveToFile(fileName))
        return true;
    m_lastError = out.GetFileError();
    return false;
}

bool ReportExporterTool::ExportExcel(const QString &fileName)
{
    m_lastError.clear();
    ReportExcelOut out;
    out.SetWithPageHeader(m_withPageHeader);
    // Only Write differs from the HTML output. The inherited SaveToFile writes the same kind of
    // XHTML text, whatever suffix fileName has.
    if (out.Write(m_document, m_styleSheet) && out.SaveToFile(fileName))
        return true;
    m_lastError = out.GetFileError();
    return false;
}

bool ReportExporterTool::ExportClipboard()
{
    m_lastError.clear();
    ReportClipboardOut out;
    // A layout that failed or was cancelled leaves the clipboard as it was.
    if (!out.Write(m_document, m_styleSheet))
        return false;
    return out.CopyToClipboard();
}

} // namespace Report

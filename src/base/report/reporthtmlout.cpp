/*
 * Builds the report as XHTML text in memory and passes it to a stream, a device or a file. Write
 * must come first, since the saving methods only hand on the text it left. The Excel output
 * changes one flag for the visitor; the clipboard output runs an HTML output of its own beside a
 * plain text visitor and offers both results together.
 */
#include "reporthtmlout.h"

#include "cssstylesheet.h"
#include "documentnode.h"
#include "htmlvisitor.h"
#include "virtualnode.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSaveFile>
#include <QTextStream>

namespace Report {

namespace {

// Writes the page header's content as the first content of the body, once for the whole
// file; the header frame itself ("phead") is no XHTML element and is left out.
class PageHeaderHtmlVisitor final : public HtmlVisitor
{
public:
    PageHeaderHtmlVisitor(QTextStream &stream, bool excel, DocumentNode *document)
        : HtmlVisitor(stream, excel), m_document(document)
    {
    }
    bool VisitEnter(BaseNode *node) override
    {
        const bool children = HtmlVisitor::VisitEnter(node);
        // Without a wanted header m_document is null and the comparison fails before GetHeader is
        // called. The base call has already opened the document, and its own children follow after
        // the header's.
        if (children && node == m_document && m_document->GetHeader()) {
            for (BaseNode *child : m_document->GetHeader()->GetChildren())
                child->Accept(this);
        }
        return children;
    }

private:
    DocumentNode *m_document;
};

} // namespace

void ReportHtmlOut::CancelTask()
{
    emit TaskCanceled();
}

bool ReportHtmlOut::Write(DocumentNode *document, CssStyleSheet *styleSheet)
{
    return WriteHtml(document, styleSheet, false);
}

bool ReportHtmlOut::WriteHtml(DocumentNode *document, CssStyleSheet *styleSheet, bool excel)
{
    // The line end below is written even for an empty sheet, so css stays empty only without a
    // sheet, and then the style element is left out.
    QString css;
    if (styleSheet) {
        QTextStream cssStream(&css);
        HtmlCssVisitor cssVisitor(cssStream, 1);
        styleSheet->Accept(&cssVisitor);
        cssVisitor.SetLevel(cssVisitor.GetLevel() - 1);
        cssStream << '\n';
    }

    // The stream appends to m_text: a second Write would put a second document behind the first.
    QTextStream out(&m_text);
    PageHeaderHtmlVisitor headerVisitor(out, excel, m_withPageHeader ? document : nullptr);
    HtmlVisitor &visitor = headerVisitor;
    out << "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
           "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n";
    out << "<html>\n";
    out << "<head>\n";
    out << "<title>" << EscapeHtml(document ? document->GetTitle() : QString()) << "</title>\n";
    out << "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />\n";
    out << "<meta http-equiv=\"Content-Language\" content=\""
        << EscapeHtml(visitor.GetLanguage(), true) << "\" />\n";
    if (!css.isEmpty()) {
        out << "<style type=\"text/css\">\n";
        // These rules stand before the sheet's, so an equally specific rule there wins: its td
        // with vertical-align middle beats top here.
        for (const char *rule : {"table{border-collapse:collapse;}", "td{vertical-align: top;}",
                                 "caption{text-align: left;}"}) {
            visitor.WriteIndent();
            out << rule << '\n';
        }
        out << css << "</style>";
    }
    out << "</head>\n";
    if (document)
        document->Accept(&visitor);
    out << "</html>\n";
    return true;
}

bool ReportHtmlOut::WriteToStream(QTextStream &stream)
{
    if (!m_text.isEmpty()) {
        stream << m_text;
        // Without the flush a failed write could still sit in the buffer and the status would read
        // Ok.
        stream.flush();
    }
    return stream.status() == QTextStream::Ok;
}

bool ReportHtmlOut::WriteToDevice(QIODevice *device)
{
    // Tested before the device: with no text, even a null device counts as success.
    if (m_text.isEmpty())
        return true;
    if (!device)
        return false;
    QTextStream stream(device);
    // The head declares utf-8, while the stream would otherwise encode in the system's locale.
    stream.setCodec("UTF-8");
    stream.setGenerateByteOrderMark(false);
    return WriteToStream(stream);
}

bool ReportHtmlOut::SaveToFile(const QString &fileName)
{
    m_fileError.clear();
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly) && WriteToDevice(&file) && file.commit())
        return true;
    // Read before cancelWriting, which puts its own error text in place of the cause.
    m_fileError = file.errorString();
    file.cancelWriting();
    return false;
}

bool ReportExcelOut::Write(DocumentNode *document, CssStyleSheet *styleSheet)
{
    return WriteHtml(document, styleSheet, true);
}

bool ReportClipboardOut::Write(DocumentNode *document, CssStyleSheet *styleSheet)
{
    m_plainText.clear();
    {
        QTextStream stream(&m_plainText);
        TxtVisitor visitor(stream);
        if (document)
            document->Accept(&visitor);
    }
    // A fresh output has the page header switched off, so the clipboard gets the body alone.
    ReportHtmlOut html;
    if (!html.Write(document, styleSheet))
        m_failed = true;
    m_htmlText = html.GetText();
    return !m_failed;
}

bool ReportClipboardOut::CopyToClipboard()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    // Both formats go into one object, so the pasting program can choose. The clipboard takes
    // ownership of it in setMimeData.
    auto *data = new QMimeData;
    data->setHtml(m_htmlText);
    data->setText(m_plainText);
    clipboard->clear();
    clipboard->setMimeData(data);
    return true;
}

} // namespace Report

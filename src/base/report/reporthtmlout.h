#pragma once

#include "ireportout.h"

class QIODevice;
class QTextStream;

namespace Report {

// The report as an XHTML document with its style sheet embedded, made without layout.
// One output serves one Write.
class ReportHtmlOut : public IReportOut
{
    Q_OBJECT
public:
    using IReportOut::IReportOut;

    bool HasError() const override { return false; }
    bool Write(DocumentNode *document, CssStyleSheet *styleSheet) override;

    virtual bool WriteToStream(QTextStream &stream);
    // UTF-8 without byte order mark.
    virtual bool WriteToDevice(QIODevice *device);
    // Writes the whole file or nothing: an existing file stays as it was on failure.
    virtual bool SaveToFile(const QString &fileName);

    QString GetText() const { return m_text; }
    // With the page header's content (company, period, title) at the top of the body: a file
    // that leaves the preview would otherwise not say whose figures it holds. Off by default:
    // the report's body alone, as the clipboard and the table exports take it.
    void SetWithPageHeader(bool with) { m_withPageHeader = with; }
    // Why the last SaveToFile failed; empty after a success.
    QString GetFileError() const { return m_fileError; }

public slots:
    void CancelTask() override;

signals:
    void TaskCanceled();

protected:
    bool WriteHtml(DocumentNode *document, CssStyleSheet *styleSheet, bool excel);

private:
    QString m_text;
    QString m_fileError;
    bool m_withPageHeader = false;
};

// The same for spreadsheet programs: elements of class "zero" are written empty.
class ReportExcelOut : public ReportHtmlOut
{
public:
    using ReportHtmlOut::ReportHtmlOut;

    bool Write(DocumentNode *document, CssStyleSheet *styleSheet) override;
};

// The report on the clipboard, as tab-separated text with CR LF line ends and as HTML.
class ReportClipboardOut : public IReportOut
{
public:
    using IReportOut::IReportOut;

    bool HasError() const override { return m_failed; }
    bool Write(DocumentNode *document, CssStyleSheet *styleSheet) override;
    void CancelTask() override {}

    virtual bool CopyToClipboard();

    QString GetPlainText() const { return m_plainText; }
    QString GetHtmlText() const { return m_htmlText; }

private:
    bool m_failed = false;
    QString m_plainText;
    QString m_htmlText;
};

} // namespace Report

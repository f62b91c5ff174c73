#pragma once

#include "docoutline.h"
#include "ireportout.h"
#include "pdferror.h"

#include <hpdf.h>

#include <QDateTime>
#include <QSizeF>

#include <memory>

class QIODevice;

namespace Report {

class DocView;
class PdfDevice;

// The operations of the PDF output beyond those of every output.
class IReportPdfOut : public IReportOut
{
    Q_OBJECT
public:
    using IReportOut::IReportOut;

    virtual bool SaveToDevice(QIODevice *device) = 0;
    virtual bool SaveToFile(const QString &fileName) = 0;
    virtual void SetPageSize(double width, double height) = 0;
    virtual void SetNumberPrefix(const QString &prefix) = 0;
    virtual void SetStartNumber(int number) = 0;
    virtual void SetAuthor(const QString &text) = 0;
    virtual void SetCreationDate(const QDateTime &dateTime) = 0;
    virtual void SetCreator(const QString &text) = 0;
    virtual void SetTitle(const QString &text) = 0;
    virtual void SetSubject(const QString &text) = 0;
    virtual void SetKeywords(const QString &text) = 0;
    virtual void SetProtection(bool allowEditing, bool allowAnnotations) = 0;
    virtual void SetContinueNumbering(bool on) = 0;
    virtual void SetDocumentBookmarks(bool on) = 0;
    virtual void SetOutline(bool on) = 0;
    virtual void BeginOutlineGroup(const QString &title) = 0;
    virtual void EndOutlineGroup() = 0;
};

// One PDF file from one or more report documents. Each Write lays a document out on the
// PDF device and adds its pages; the first save finishes the file (outline, links), after
// which Write answers false. The first libharu error is kept: HasError, GetErrorText, and
// every later Write and save answer false. No exception leaves the output.
class ReportPdfOut : public IReportPdfOut
{
    Q_OBJECT
public:
    explicit ReportPdfOut(QObject *parent = nullptr);
    ~ReportPdfOut() override;

    QString GetErrorText() const override { return m_errors.GetErrorText(); }
    QList<LayoutMessage> GetMessages() const override { return m_messages; }
    bool HasError() const override { return m_errors.HasError(); }
    bool Write(DocumentNode *document, CssStyleSheet *styleSheet) override;

    bool SaveToDevice(QIODevice *device) override;
    // Writes the whole file or nothing: an existing file stays as it was when any byte
    // cannot be written.
    bool SaveToFile(const QString &fileName) override;
    // Both above 0, else A4 portrait.
    void SetPageSize(double width, double height) override;
    void SetNumberPrefix(const QString &prefix) override { m_prefix = prefix; }
    void SetStartNumber(int number) override { m_startNumber = number; }
    void SetAuthor(const QString &text) override { SetInfo(HPDF_INFO_AUTHOR, text); }
    // The local time of the call, with its offset from UTC; the argument is not used.
    void SetCreationDate(const QDateTime &dateTime) override;
    void SetCreator(const QString &text) override { SetInfo(HPDF_INFO_CREATOR, text); }
    void SetTitle(const QString &text) override { SetInfo(HPDF_INFO_TITLE, text); }
    void SetSubject(const QString &text) override { SetInfo(HPDF_INFO_SUBJECT, text); }
    void SetKeywords(const QString &text) override { SetInfo(HPDF_INFO_KEYWORDS, text); }
    // Printing and copying stay allowed; the flags add editing of the content and of
    // annotations. The file always opens without a password.
    void SetProtection(bool allowEditing, bool allowAnnotations) override;
    void SetContinueNumbering(bool on) override { m_continueNumbering = on; }
    void SetDocumentBookmarks(bool on) override { m_documentBookmarks = on; }
    void SetOutline(bool on) override { m_outline = on; }
    void BeginOutlineGroup(const QString &title) override;
    void EndOutlineGroup() override;

    QSizeF GetPageSize() const { return QSizeF(m_pageWidth, m_pageHeight); }
    int GetPagesWritten() const { return m_pagesWritten; }
    int GetDocumentsWritten() const { return m_documentsWritten; }
    // Whether the last Write's layout was cancelled (its pages so far were still written).
    bool WasCancelled() const { return m_cancelled; }
    const DocOutline &GetOutlineRoot() const { return m_root; }
    PdfDevice *GetDevice() const { return m_device.get(); }
    HPDF_Doc GetDocument() const { return m_document; }
    // Why the last SaveToFile could not write the file; empty after a success.
    QString GetFileError() const { return m_fileError; }
    // Whether Write paints pages on a thread of their own while the next ones are laid out
    // (the same file either way). Off unless asked for: the shaping shared under a lock and
    // the recordings handed between threads made a whole export slower than painting each
    // page on the layout's thread.
    void SetPaintOnThread(bool on) { m_paintOnThread = on; }
    bool GetPaintOnThread() const { return m_paintOnThread; }
    // The most laid-out pages that waited for their painting at once in the last Write.
    int GetMostPagesWaiting() const { return m_mostPagesWaiting; }
    static constexpr int kMostPagesWaiting = 4;

    static constexpr double A4Width = 595.2755994913236;
    static constexpr double A4Height = 841.8897764234434;

public slots:
    void CancelTask() override;

signals:
    void TaskCanceled();

private:
    void SetInfo(HPDF_InfoType type, const QString &text);
    void FinishDocument();
    void CreateOutlineItems(HPDF_Outline parent, const IBaseOutline &entry);
    void PostMissingCharacters();
    // Before the first page is laid out; false after an error.
    void StartPage(DocumentNode *document, const QSizeF &size, int n);
    // Lays the next page out; false when none is left or a cancel left it incomplete.
    bool LayOutWholePage(DocView &view);
    bool LayOutAndPaint(DocView &view, DocumentNode *document);
    bool LayOutThenPaintOnThread(DocView &view, DocumentNode *document);

    PdfErrorState m_errors;
    HPDF_Doc m_document = nullptr;
    std::unique_ptr<PdfDevice> m_device;
    double m_pageWidth = A4Width;
    double m_pageHeight = A4Height;
    int m_reserved = 0;
    bool m_documentBookmarks = false;
    bool m_outline = true;
    DocOutline m_root;
    IBaseOutline *m_current;
    bool m_continueNumbering = true;
    int m_pagesWritten = 0;
    int m_documentsWritten = 0;
    int m_documentBookmarkCounter = 0;
    bool m_finished = false;
    bool m_cancelled = false;
    bool m_cancelRequested = false;
    int m_startNumber = 1;
    QString m_prefix;
    QList<LayoutMessage> m_messages;
    QString m_fileError;
    bool m_missingPosted = false;
    // The device's current page was opened for measuring and nothing drawn on it yet.
    bool m_measuringPageBlank = false;
    bool m_paintOnThread;
    int m_mostPagesWaiting = 0;
};

} // namespace Report

#pragma once

#include "dlgbase.h"

#include <QString>

class QTextDocument;
class QTextEdit;

// Shows a plain or rich text read-only and prints it, saves it as PDF, HTML, ODF or plain
// text, and copies it to the clipboard as rich and plain text at once. A rich text's own
// title becomes the window title; the save commands propose the caller's file name every
// time. A file that cannot be written is reported and any file of that name stays as it was.
// The window's place and size are kept in the settings ("TextViewerWindow") when it is closed
// with Close or its window button, and restored by the next viewer. GUI thread only.
class DlgTextViewer : public DlgBase
{
    Q_OBJECT
public:
    explicit DlgTextViewer(QWidget *parent = nullptr);

    // The toolkit decides whether the text is rich text.
    void SetText(const QString &text);
    // The name the save commands propose.
    void SetFileName(const QString &fileName) { m_fileName = fileName; }
    [[nodiscard]] QString GetFileName() const { return m_fileName; }
    [[nodiscard]] QString GetPlainText() const;
    [[nodiscard]] QTextDocument *Document() const;

    // The settings text as written on close: maximized, x, y, width and height, each followed
    // by a blank.
    [[nodiscard]] QString GeometryText() const;
    // Applies a stored geometry text: "1" first maximizes, otherwise a width and a height
    // both above 0 set the size and the position; anything else changes nothing.
    void RestoreGeometryText(const QString &text);

protected slots:
    void CmPrint();
    void CmSavePdf();
    void CmSaveHtml();
    void CmSaveOdf();
    void CmSaveTxt();
    void CmCopyToClipboard();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The chosen file name, or empty when cancelled.
    [[nodiscard]] QString AskFileName(int fileType);
    void SaveWithWriter(int fileType, const QByteArray &format);
    void ReportSaveError(const QString &fileName);

    QTextEdit *m_text = nullptr;
    QString m_fileName;
};

// The viewers' print command: the remembered or default printer, the print dialog, then the
// document. Without any printer the message list says so and nothing else happens.
void PrintTextDocument(QTextDocument *document);
// Writes the document as PDF (A4, the program as creator, title as the document's name)
// through a temporary file beside fileName, renamed over it only when printing succeeded.
bool SaveTextDocumentAsPdf(QTextDocument *document, const QString &title,
                           const QString &fileName);

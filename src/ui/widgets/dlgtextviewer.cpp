/*
 * Shows a text in a read-only QTextEdit whose QTextDocument is the source for the save, copy and
 * print commands. HTML, ODF and plain text are rendered into memory by Written and stored by
 * SaveWithWriter; the clipboard gets its two formats from Written as well. PDF and paper go
 * through QPrinter in two free functions, which need just a document and no viewer. Files are
 * replaced through QSaveFile, so a name gets the complete new content or keeps the old. The
 * window's place travels as one settings string, read in the constructor and written in
 * closeEvent.
 */
#include "dlgtextviewer.h"

#include "appglobals.h"
#include "appmsg.h"
#include "apptext.h"
#include "cprogrversion.h"
#include "filetypefilter.h"
#include "impostazionibase.h"
#include "kivcartella.h"
#include "kivmessagebox.h"
#include "msgmgr.h"
#include "userdialogs.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cstdio>

namespace {

enum FileType
{
    TypeText = 3,
    TypeHtml = 6,
    TypePdf = 10,
    TypeOdf = 12
};

// The writer closes the device it wrote, which a file saved in one step must not see: it
// writes into memory. ok tells whether it succeeded.
QByteArray Written(QTextDocument *document, const QByteArray &format, bool *ok = nullptr)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, format);
    const bool written = writer.write(document);
    if (ok)
        *ok = written;
    // The bytes stay readable after the buffer is closed. After a failed write they may be
    // incomplete, which is what ok tells.
    return buffer.data();
}

} // namespace

DlgTextViewer::DlgTextViewer(QWidget *parent) : DlgBase(parent)
{
    setObjectName(QStringLiteral("DlgTextViewer"));
    setWindowTitle(tr("Document"));
    resize(640, 479);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    m_text = new QTextEdit(this);
    m_text->setObjectName(QStringLiteral("textEdit"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QTextEdit::WidgetWidth);
    m_text->setWordWrapMode(QTextOption::WordWrap);
    layout->addWidget(m_text);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Help | QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons);
    setTabOrder(m_text, buttons);

    QPushButton *print = buttons->addButton(QStringLiteral("&Print..."),
                                            QDialogButtonBox::ActionRole);
    print->setObjectName(QStringLiteral("printButton"));
    QPushButton *save = buttons->addButton(QStringLiteral("&Save as..."),
                                           QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("saveButton"));
    auto *menu = new QMenu(save);
    menu->setObjectName(QStringLiteral("saveMenu"));
    const QString exportTo = AppText(AppText::ARCHIVIA_TO).GetText();
    menu->addAction(tr("Create P&df..."), this, &DlgTextViewer::CmSavePdf);
    menu->addAction(QString(exportTo).arg(QStringLiteral("&Html")) + QLatin1String("..."), this,
                    &DlgTextViewer::CmSaveHtml);
    menu->addAction(QString(exportTo).arg(QStringLiteral("&Odf")) + QLatin1String("..."), this,
                    &DlgTextViewer::CmSaveOdf);
    menu->addAction(QString(exportTo).arg(QStringLiteral("&Txt")) + QLatin1String("..."), this,
                    &DlgTextViewer::CmSaveTxt);
    // With a menu set, a press opens it, so the button needs no clicked connection of its own.
    save->setMenu(menu);
    QPushButton *copy = buttons->addButton(QStringLiteral("&Copy"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("copyButton"));
    QPushButton *close = buttons->button(QDialogButtonBox::Close);
    close->setDefault(true);

    connect(print, &QPushButton::clicked, this, &DlgTextViewer::CmPrint);
    connect(copy, &QPushButton::clicked, this, &DlgTextViewer::CmCopyToClipboard);
    // Close goes through the close event, which keeps the window's place; Escape does not.
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::helpRequested, this, &DlgTextViewer::helpRequested);

    // Comes after the default resize, so a stored place wins; the default size remains when there
    // are no settings or no usable text.
    if (const ImpostazioniBase *settings = GetImpostazioniBase())
        RestoreGeometryText(settings->TextViewerWindow);
}

void DlgTextViewer::SetText(const QString &text)
{
    m_text->setText(text);
    const QString title = m_text->document()->metaInformation(QTextDocument::DocumentTitle);
    if (!title.isEmpty())
        setWindowTitle(title);
}

QString DlgTextViewer::GetPlainText() const
{
    return m_text->toPlainText();
}

QTextDocument *DlgTextViewer::Document() const
{
    return m_text->document();
}

QString DlgTextViewer::GeometryText() const
{
    // x and y include the window frame while width and height do not, which is what move and
    // resize expect. A normal window at 100, 50 with the default size gives "0 100 50 640 479 ".
    const int values[] = {isMaximized() ? 1 : 0, x(), y(), width(), height()};
    QString text;
    for (int value : values)
        text += QString::number(value) + QLatin1Char(' ');
    return text;
}

void DlgTextViewer::RestoreGeometryText(const QString &text)
{
    // Dropping empty parts takes care of the blank at the end. A missing field reads as an empty
    // string, so "0 10 20" yields width 0 and neither sizes nor moves the window.
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return;
    // Anything that is not a number reads as 0 and so changes nothing.
    const auto number = [&parts](int i) { return parts.value(i).toInt(); };
    // The size stored with a 1 is that of the maximized window, so it is left unused.
    if (number(0) == 1) {
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    const int width = number(3);
    const int height = number(4);
    if (width > 0 && height > 0) {
        resize(width, height);
        move(number(1), number(2));
    }
}

void DlgTextViewer::closeEvent(QCloseEvent *event)
{
    // Taken before the base class handles the event, while the window still has its final place.
    // Without settings the close simply goes on.
    if (ImpostazioniBase *settings = GetImpostazioniBase())
        settings->TextViewerWindow = GeometryText();
    event->accept();
    DlgBase::closeEvent(event);
}

QString DlgTextViewer::AskFileName(int fileType)
{
    return kiv::GetUserDialogs().ChooseSaveFile(AppText(AppText::CAPTION_SALVA_FILE).GetText(),
                                                m_fileName,
                                                FileTypeFilterString(FileTypeFilter(fileType), false));
}

void DlgTextViewer::ReportSaveError(const QString &fileName)
{
    KivMessageBox::Critical(AppMsg(AppMsg::ERR_FILENONSCRIVE).GetText() + QLatin1Char('\n') +
                                QDir::toNativeSeparators(fileName),
                            this);
}

void DlgTextViewer::SaveWithWriter(int fileType, const QByteArray &format)
{
    const QString fileName = AskFileName(fileType);
    if (fileName.isEmpty())
        return;
    bool written = false;
    const QByteArray bytes = Written(m_text->document(), format, &written);
    // Written beside the file and put in its place only when complete, so that a failed
    // save leaves an existing file as it was.
    QSaveFile file(fileName);
    // The chain stops at the first failure: a failed conversion never opens the target, and a
    // short write counts as a failure.
    written = written && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    // Only commit puts the new file in place, and it can fail too. cancelWriting does nothing on a
    // file that was never opened.
    if (written)
        written = file.commit();
    else
        file.cancelWriting();
    if (!written)
        ReportSaveError(fileName);
}

void DlgTextViewer::CmSaveHtml()
{
    SaveWithWriter(TypeHtml, "html");
}

void DlgTextViewer::CmSaveOdf()
{
    SaveWithWriter(TypeOdf, "odf");
}

void DlgTextViewer::CmSaveTxt()
{
    SaveWithWriter(TypeText, "plaintext");
}

void DlgTextViewer::CmSavePdf()
{
    const QString fileName = AskFileName(TypePdf);
    if (fileName.isEmpty())
        return;
    QString title = m_text->document()->metaInformation(QTextDocument::DocumentTitle);
    if (title.isEmpty())
        title = windowTitle();
    if (!SaveTextDocumentAsPdf(m_text->document(), title, fileName))
        ReportSaveError(fileName);
}

void DlgTextViewer::CmCopyToClipboard()
{
    auto *data = new QMimeData;
    // The writer encodes as UTF-8 by default, hence fromUtf8 for both formats.
    data->setHtml(QString::fromUtf8(Written(m_text->document(), "html")));
    data->setText(QString::fromUtf8(Written(m_text->document(), "plaintext")));
    QClipboard *clipboard = QApplication::clipboard();
    clipboard->clear();
    // The clipboard takes ownership of data, so it must not be deleted here.
    clipboard->setMimeData(data, QClipboard::Clipboard);
}

void DlgTextViewer::CmPrint()
{
    PrintTextDocument(m_text->document());
}

void PrintTextDocument(QTextDocument *document)
{
    if (!document)
        return;
    QPrinter printer(QPrinter::HighResolution);
    ApplyDefaultPrinter(&printer);
    // QPrinter falls back to PDF output when it has no printer to drive, so a format other than
    // the native one means there is nothing to print on.
    if (printer.outputFormat() != QPrinter::NativeFormat) {
        if (MsgMgr *messages = kiv::GetDocumentMsgMgr())
            messages->AddMsg(AppMsg(AppMsg::STAMPANTE_NON_INSTALLATA));
        return;
    }
    // Starts with the printer's current values, and the dialog's answer is read back from the same
    // object. Orientation is 1 for landscape and 2 for portrait; paper is in millimetres, 210 by
    // 297 for A4.
    kiv::PrintChoice choice;
    choice.printerName = printer.printerName();
    choice.orientation =
        printer.pageLayout().orientation() == QPageLayout::Landscape ? 1 : 2;
    const QSizeF paper = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
    choice.paperWidthMm = paper.width();
    choice.paperHeightMm = paper.height();
    if (!kiv::GetUserDialogs().ChoosePrint(choice))
        return;
    printer.setPrinterName(choice.printerName);
    printer.setPageOrientation(choice.orientation == 1 ? QPageLayout::Landscape
                                                       : QPageLayout::Portrait);
    if (choice.paperWidthMm > 0 && choice.paperHeightMm > 0)
        printer.setPageSize(QPageSize(QSizeF(choice.paperWidthMm, choice.paperHeightMm),
                                      QPageSize::Millimeter));
    // Without a page range the printer keeps its default, all pages.
    if (choice.range == kiv::PrintChoice::PageRange) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(choice.fromPage, choice.toPage);
    }
    document->print(&printer);
    // A cancelled dialog returned earlier, so its choice is not remembered.
    RememberPrinterName(&printer);
}

bool SaveTextDocumentAsPdf(QTextDocument *document, const QString &title,
                           const QString &fileName)
{
    if (!document || fileName.isEmpty())
        return false;
    const QFileInfo target(fileName);
    if (target.isDir())
        return false;
    // For a target a.pdf the name is ".a.pdf." plus six random characters, in the same directory.
    // QTemporaryFile deletes the file when it goes out of scope, which covers the early returns
    // below.
    QTemporaryFile temporary(target.absolutePath() + QLatin1String("/.") + target.fileName() +
                             QLatin1String(".XXXXXX"));
    if (!temporary.open())
        return false;
    const QString temporaryName = temporary.fileName();
    // Closed because the printer opens the file by name; it stays on disk until temporary is
    // destroyed.
    temporary.close();
    {
        // The block destroys the printer before the result is read, so that its output is
        // finished.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(temporaryName);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setCreator(GetAppName() + QLatin1Char(' ') +
                           GetProgramVersion().GetVersionString());
        printer.setDocName(title);
        document->print(&printer);
        if (printer.printerState() == QPrinter::Error)
            return false;
    }
    QFile printed(temporaryName);
    // An empty file counts as a failed print even if the printer reported no error; the target has
    // not been touched yet.
    if (printed.size() <= 0 || !printed.open(QIODevice::ReadOnly))
        return false;
    // Written through the same safe save as the other formats: a link's target is replaced,
    // a new file gets the permissions the user's mask gives, an old one keeps its own, and a
    // failed write leaves the old file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Copied in pieces of at most 1 MiB (1 << 20 bytes), so 2.5 MiB take three reads. An empty
    // piece before the end is a read error; without the break the loop would not end.
    while (!printed.atEnd()) {
        const QByteArray chunk = printed.read(1 << 20);
        if (chunk.isEmpty() || file.write(chunk) != chunk.size()) {
            file.cancelWriting();
            break;
        }
    }
    // After cancelWriting commit returns false, so a broken copy is reported without a flag of its
    // own.
    return file.commit();
}

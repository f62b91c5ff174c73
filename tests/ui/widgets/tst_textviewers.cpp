// The text viewer and the help page viewer on real widgets (offscreen): titles, the stored
// window geometry, copying, saving in the four formats (checked by pdfinfo, unzip and xmllint
// where installed), a save that fails, and printing without a printer.
#include "kivtest.h"

#include "modaldialogs.h"
#include "ordinaryuser.h"
#include "scripteddialogs.h"

#include "cprogrversion.h"
#include "dlghelppageviewer.h"
#include "dlgtextviewer.h"
#include "impostazionibase.h"
#include "kivcartella.h"
#include "msgmgr.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>

#include <sys/stat.h>

namespace {

// Settings and message list of one test.
struct ViewerEnvironment
{
    // Puts the test's own settings and message list in place of the global ones. It has to be
    // declared before the viewer, so that the viewer is destroyed while these objects are still
    // installed.
    ViewerEnvironment()
    {
        previousSettings = GetImpostazioniBase();
        SetImpostazioniBase(&settings);
        previousMessages = kiv::GetDocumentMsgMgr();
        kiv::SetDocumentMsgMgr(&messages);
    }
    // The body of a destructor runs before the members are destroyed, so the global pointers are
    // back on the previous objects before settings and messages go.
    ~ViewerEnvironment()
    {
        kiv::SetDocumentMsgMgr(previousMessages);
        SetImpostazioniBase(previousSettings);
    }
    ImpostazioniBase settings;
    ImpostazioniBase *previousSettings = nullptr;
    MsgMgr messages{[] { return qint64(0); }};
    MsgMgr *previousMessages = nullptr;
};

// The entry of the save menu by position: 0 PDF, 1 HTML, 2 ODF, 3 plain text, the order that
// form() checks. A missing menu or an index out of range gives null, which the callers do not test
// before trigger().
QAction *SaveAction(DlgTextViewer &viewer, int index)
{
    auto *menu = viewer.findChild<QMenu *>(QStringLiteral("saveMenu"));
    return menu ? menu->actions().value(index) : nullptr;
}

// A file that cannot be opened reads as empty, so a caller cannot tell it from an empty file and
// has to check for content.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs a checking tool; its output, or a null array when the tool is not installed.
QByteArray Tool(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    // The null array is the sign for "not installed", on which the callers skip. exitCode is left
    // untouched then.
    if (QStandardPaths::findExecutable(program).isEmpty())
        return QByteArray();
    QProcess process;
    // Error output is merged in, so that a tool's complaint appears in the failure message and a
    // silent run really means no complaint.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.waitForFinished(-1);
    if (exitCode)
        *exitCode = process.exitCode();
    const QByteArray output = process.readAll();
    // A tool that ran but printed nothing must not look like one that is missing: the null result
    // of readAll becomes an empty array that is not null. xmllint with --noout is such a case when
    // it finds no error.
    return output.isNull() ? QByteArray("") : output;
}

// Without a usable printer QPrinter falls back to PDF output, so any format but the native one
// means that there is none.
bool NoPrinter()
{
    QPrinter probe;
    return probe.outputFormat() != QPrinter::NativeFormat;
}

// The title stands only in the head, so it may appear as window or PDF title but not in the plain
// text, which is "plain bold words end". The bold run in the middle shows whether formatting
// survives.
const char kBoldHtml[] = "<html><head><title>Year report</title></head><body>"
                         "<p>plain <b>bold words</b> end</p></body></html>";

} // namespace

// Each test of a viewer starts with its own ViewerEnvironment, so settings and messages do not
// carry over from one to the next. File questions and notices are expected in advance through
// ScriptedDialogs, and message boxes are answered through ModalDialogs; both must be set up before
// the click or trigger that opens them.
class TestTextViewers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }

    void form()
    {
        ViewerEnvironment env;
        DlgTextViewer viewer;
        QCOMPARE(viewer.windowTitle(), QStringLiteral("Document"));
        // The form's own size, which is also what storedGeometry expects whenever the stored text
        // is unusable.
        QCOMPARE(viewer.size(), QSize(640, 479));
        auto *text = viewer.findChild<QTextEdit *>(QStringLiteral("textEdit"));
        QVERIFY(text && text->isReadOnly());
        auto *box = viewer.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QStringList buttons;
        for (QAbstractButton *button : box->buttons())
            buttons.append(button->text());
        for (const char *label : {"&Print...", "&Save as...", "&Copy"})
            QVERIFY2(buttons.contains(QLatin1String(label)), label);
        // As the default button, Close is what Enter presses.
        QVERIFY(box->button(QDialogButtonBox::Close)->isDefault());
        QVERIFY(box->button(QDialogButtonBox::Help));
        QStringList entries;
        // The order matters beyond this test: the save tests pick their format by these positions.
        for (int i = 0; i < 4; ++i)
            entries.append(SaveAction(viewer, i)->text());
        QCOMPARE(entries, (QStringList{"Create P&df...", "Export to &Html...",
                                       "Export to &Odf...", "Export to &Txt..."}));
    }

    void titles_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("plain");
        QTest::newRow("html title") << QString::fromLatin1(kBoldHtml) << "Year report"
                                    << "plain bold words end";
        QTest::newRow("html without title") << "<p>one <i>two</i></p>" << "Document"
                                            << "one two";
        // A lone "<" does not make the text HTML: it has to come back unchanged and not be taken
        // for a tag.
        QTest::newRow("plain") << "a < b" << "Document" << "a < b";
        QTest::newRow("unbalanced tags") << "<html><body><p><b>open <i>never closed"
                                         << "Document" << "open never closed";
        // Nothing is fetched: a missing local picture and a web picture leave the text.
        QTest::newRow("pictures") << "<p>see <img src=\"file:///missing.png\">"
                                     "<img src=\"http://example.invalid/p.png\"> here</p>"
                                  << "Document" << QString::fromUtf8("see \xef\xbf\xbc\xef\xbf\xbc here");
    }
    void titles()
    {
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, plain);
        ViewerEnvironment env;
        DlgTextViewer viewer;
        viewer.SetText(text);
        QCOMPARE(viewer.windowTitle(), title);
        QCOMPARE(viewer.GetPlainText(), plain);
    }

    void largeText()
    {
        ViewerEnvironment env;
        DlgTextViewer viewer;
        // 5 MB of lines of 50 characters.
        const QString line = QString(49, QLatin1Char('x')) + QLatin1Char('\n');
        // 5 * 1024 * 1024 / 50 is 104857 in whole numbers, so the text has 104857 lines or 5242850
        // characters, the last newline included.
        const QString text = line.repeated(5 * 1024 * 1024 / 50);
        viewer.SetText(text);
        QCOMPARE(viewer.GetPlainText(), text);
    }

    // The stored text and what the viewer then looks like: maximized, or the size (an
    // empty size: the form's own).
    void storedGeometry_data()
    {
        // The stored text is a row of numbers separated by blanks: the first is 1 for a maximized
        // window, the last two of five are width and height.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<QSize>("size");
        QTest::newRow("empty") << "" << false << QSize(640, 479);
        // Two numbers are enough for a maximized window. The default QSize() is invalid, so the
        // size is not compared in this row.
        QTest::newRow("maximized, short") << "1 2" << true << QSize();
        QTest::newRow("letters") << "a b c d e" << false << QSize(640, 479);
        // A width or height that is not positive makes the text unusable, and the form keeps its
        // 640 x 479.
        QTest::newRow("width 0") << "0 10 10 0 300" << false << QSize(640, 479);
        QTest::newRow("negative height") << "0 10 10 300 -1" << false << QSize(640, 479);
        // Large numbers are taken as they stand; the size is not cut down to the screen.
        QTest::newRow("huge") << "0 -5 -5 99999 99999" << false << QSize(99999, 99999);
        QTest::newRow("ordinary") << "0 30 40 500 400 " << false << QSize(500, 400);
        QTest::newRow("2 is not maximized") << "2 30 40 500 400" << false << QSize(500, 400);
        // One number of 10240 digits fits no integer type; it has to be refused like any other
        // text that cannot be read.
        QTest::newRow("10 KB of digits") << QString(10240, QLatin1Char('7')) << false
                                         << QSize(640, 479);
    }
    void storedGeometry()
    {
        QFETCH(QString, stored);
        QFETCH(bool, maximized);
        QFETCH(QSize, size);
        ViewerEnvironment env;
        // Has to be stored before the viewer is constructed: the checks below look at a viewer
        // that was never shown, so the geometry must be applied by then.
        env.settings.TextViewerWindow = stored;
        DlgTextViewer viewer;
        QCOMPARE(bool(viewer.windowState() & Qt::WindowMaximized), maximized);
        if (size.isValid())
            QCOMPARE(viewer.size(), size);
    }

    void geometryKeptByClose()
    {
        ViewerEnvironment env;
        {
            // The inner block ends the first viewer, so the text read after it is what remains
            // once that viewer is destroyed.
            DlgTextViewer viewer;
            viewer.resize(520, 410);
            viewer.show();
            // Escape is not a close: nothing stored.
            QTest::keyClick(&viewer, Qt::Key_Escape);
            QVERIFY(!viewer.isVisible());
            QVERIFY(env.settings.TextViewerWindow.isEmpty());
            viewer.show();
            // Unlike Escape, the Close button stores the geometry; the viewer is shown again first
            // because Escape has hidden it.
            viewer.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close)->click();
            QVERIFY(!viewer.isVisible());
        }
        const QString stored = env.settings.TextViewerWindow;
        // Not maximized, a position that may be negative, then the size set above and a closing
        // blank. The position is left open because the platform decides it.
        QVERIFY2(QRegularExpression(QStringLiteral("^0 -?\\d+ -?\\d+ 520 410 $"))
                     .match(stored)
                     .hasMatch(),
                 qPrintable(stored));
        // Reads back what the first viewer stored, so writing and reading are checked against each
        // other.
        DlgTextViewer again;
        QCOMPARE(again.size(), QSize(520, 410));
    }

    void copyGivesRichAndPlainText()
    {
        ViewerEnvironment env;
        DlgTextViewer viewer;
        viewer.SetText(QString::fromLatin1(kBoldHtml));
        // Known content put in first: if the button did nothing, "before" would still be there and
        // the checks would fail.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        viewer.findChild<QPushButton *>(QStringLiteral("copyButton"))->click();
        const QMimeData *data = QApplication::clipboard()->mimeData();
        QVERIFY(data && data->hasHtml() && data->hasText());
        QCOMPARE(data->text(), QStringLiteral("plain bold words end"));
        const QString html = data->html();
        // The weight may be written as 600, 700 or bold; all three are accepted, but it has to
        // apply to exactly these two words.
        QVERIFY2(QRegularExpression(QStringLiteral("font-weight:(600|700|bold);\">bold words<"))
                     .match(html)
                     .hasMatch(),
                 qPrintable(html));
        QVERIFY(html.contains(QLatin1String("plain ")));
    }

    // Each format through the save menu, twice: both times the caller's name is proposed.
    void saves_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("name");
        QTest::newRow("pdf") << 0 << "out.pdf";
        QTest::newRow("html") << 1 << "out.html";
        QTest::newRow("odf") << 2 << "out.odt";
        QTest::newRow("text") << 3 << "out.txt";
    }
    void saves()
    {
        QFETCH(int, entry);
        QFETCH(QString, name);
        ViewerEnvironment env;
        QTemporaryDir dir;
        DlgTextViewer viewer;
        viewer.SetText(QString::fromLatin1(kBoldHtml));
        // Neither the folder nor the ending fits the file saved. The dialog must still propose the
        // name unchanged, the second time too, although a file was saved under another name in
        // between.
        viewer.SetFileName(QStringLiteral("/proposed/script.js"));
        const QString path = dir.filePath(name);
        ScriptedDialogs dialogs;
        // Two answers for the two saves below; the second save meets the file written by the
        // first.
        dialogs.ExpectSaveFile(path).ExpectSaveFile(path);
        SaveAction(viewer, entry)->trigger();
        // Read before the second save, so the content checked further down for HTML and text is
        // that of a newly created file.
        const QByteArray first = ReadFile(path);
        QVERIFY(!first.isEmpty());
        SaveAction(viewer, entry)->trigger();
        QCOMPARE(dialogs.Questions().size(), 2);
        for (const auto &question : dialogs.Questions()) {
            QCOMPARE(question.text, QStringLiteral("Save file"));
            QCOMPARE(question.detail, QStringLiteral("/proposed/script.js"));
        }
        // A new file gets what the user's mask allows, not a temporary file's private mode.
        const mode_t mask = ::umask(0);
        (void)::umask(mask);
        // umask can only be read by setting it, hence the two calls. With a mask of 022 the bit
        // for reading by others is clear and the file must be readable by them; with 077 it is set
        // and the file must not be.
        QCOMPARE(bool(QFile(path).permissions() & QFile::ReadOther), (mask & S_IROTH) == 0);
        // Hidden files are listed too, so a temporary file left behind by either save would show
        // up here.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
        int code = -1;
        // The checks so far hold for every format; from here on each has its own. A missing tool
        // skips the rest of the row only after the common checks have run.
        switch (entry) {
        case 0: {
            const QByteArray info = Tool(QStringLiteral("pdfinfo"), {path}, &code);
            if (info.isNull())
                QSKIP("pdfinfo is not installed");
            QCOMPARE(code, 0);
            const QString text = QString::fromUtf8(info);
            QVERIFY2(QRegularExpression(QStringLiteral("(^|\n)Title: +Year report\n"))
                         .match(text)
                         .hasMatch(),
                     info.constData());
            // Built from the program's own name and version, so a new version needs no change
            // here. It is escaped below because the dots would otherwise match any character.
            const QString creator = GetAppName() + QLatin1Char(' ') +
                                    GetProgramVersion().GetVersionString();
            QVERIFY2(QRegularExpression(QStringLiteral("\nCreator: +") +
                                        QRegularExpression::escape(creator) +
                                        QStringLiteral("\n"))
                         .match(text)
                         .hasMatch(),
                     info.constData());
            // A4: 210 x 297 mm = 595.28 x 841.89 points, which pdfinfo may round.
            QVERIFY2(QRegularExpression(QStringLiteral("\nPage size: +(595|595\\.\\d+) x "
                                                       "(842|841\\.\\d+) pts"))
                         .match(text)
                         .hasMatch(),
                     info.constData());
            break;
        }
        case 1: {
            // Bold may be written as a tag or as a style; either will do.
            QVERIFY(first.contains("<b>") || first.contains("font-weight"));
            const QByteArray lint =
                Tool(QStringLiteral("xmllint"), {QStringLiteral("--html"),
                                                 QStringLiteral("--noout"), path}, &code);
            if (lint.isNull())
                QSKIP("xmllint is not installed");
            // Both conditions are needed: --noout suppresses the document itself, so whatever is
            // printed is a complaint, even with exit code 0.
            QVERIFY2(code == 0 && lint.isEmpty(), lint.constData());
            break;
        }
        case 2: {
            // -t tests the archive and its checksums without unpacking it, -q keeps the listing
            // short.
            const QByteArray test = Tool(QStringLiteral("unzip"), {QStringLiteral("-tq"), path},
                                         &code);
            if (test.isNull())
                QSKIP("unzip is not installed");
            QVERIFY2(code == 0, test.constData());
            // An OpenDocument file names its type in an archive member called mimetype. -p prints
            // the bare content, so the comparison is exact and a trailing newline would fail it.
            const QByteArray mimetype =
                Tool(QStringLiteral("unzip"), {QStringLiteral("-p"), path,
                                               QStringLiteral("mimetype")});
            QCOMPARE(mimetype, QByteArray("application/vnd.oasis.opendocument.text"));
            break;
        }
        default:
            // The plain text is written without a newline at the end and without the title.
            QCOMPARE(first, QByteArray("plain bold words end"));
            break;
        }
    }

    void pdfTitleFallsBackToTheWindowTitle()
    {
        ViewerEnvironment env;
        QTemporaryDir dir;
        DlgTextViewer viewer;
        viewer.SetText(QStringLiteral("<p>no title here</p>"));
        // Set after SetText, which sets the window title itself and would overwrite this one. As
        // the text has no title of its own, the PDF has to take the caller's.
        viewer.setWindowTitle(QStringLiteral("Caller's title"));
        const QString path = dir.filePath(QStringLiteral("t.pdf"));
        ScriptedDialogs dialogs;
        dialogs.ExpectSaveFile(path);
        SaveAction(viewer, 0)->trigger();
        const QByteArray info = Tool(QStringLiteral("pdfinfo"), {path});
        if (info.isNull())
            QSKIP("pdfinfo is not installed");
        QVERIFY2(QRegularExpression(QStringLiteral("(^|\n)Title: +Caller's title\n"))
                     .match(QString::fromUtf8(info))
                     .hasMatch(),
                 info.constData());
    }

    void cancelledSaveWritesNothing()
    {
        ViewerEnvironment env;
        DlgTextViewer viewer;
        ScriptedDialogs dialogs;
        // An empty path stands for a cancelled file dialog.
        dialogs.ExpectSaveFile(QString()).ExpectSaveFile(QString());
        SaveAction(viewer, 0)->trigger();
        SaveAction(viewer, 1)->trigger();
        // Both entries asked and then stopped. No answer for a message box is prepared, since a
        // cancelled save is not an error.
        QCOMPARE(dialogs.Questions().size(), 2);
    }

    // A file that cannot be written is reported, and the file already there stays as it was.
    void failedSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("entry");
        QTest::newRow("pdf") << 0;
        QTest::newRow("html") << 1;
        QTest::newRow("odf") << 2;
        QTest::newRow("text") << 3;
    }
    void failedSaveKeepsTheOldFile()
    {
        QFETCH(int, entry);
        ViewerEnvironment env;
        QTemporaryDir dir;
        // QTemporaryDir creates its folder for the owner alone. Others get the right to read and
        // enter it, so that a save run as another user fails at the write and not on the way to
        // the folder.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ExeOwner | QFile::ReadOther |
                                                      QFile::ExeOther));
        const QString folder = dir.filePath(QStringLiteral("ro"));
        QVERIFY(QDir().mkdir(folder));
        const QString path = folder + QStringLiteral("/old.file");
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old content");
        }
        // Write permission is taken from the file and from its folder. The first stops overwriting
        // in place; the second stops creating a new file beside it and renaming that over the old
        // one.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadOther));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner |
                                                  QFile::ReadOther | QFile::ExeOther));
        DlgTextViewer viewer;
        viewer.SetText(QString::fromLatin1(kBoldHtml));
        ScriptedDialogs dialogs;
        dialogs.ExpectSaveFile(path);
        ModalDialogs answers;
        answers.Press<QMessageBox>(QMessageBox::Ok);
        {
            // Lives just for the save, so that setting up the files before and restoring the
            // permissions after happen outside its scope.
            const kivtest::OrdinaryUser user;
            QVERIFY(user.Ok());
            SaveAction(viewer, entry)->trigger();
        }
        // Without write permission on the folder QTemporaryDir could not delete the file in it at
        // the end of the test.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(answers.Answered().size(), 1);
        QCOMPARE(answers.Answered().first().text,
                 QStringLiteral("Error: saving to disk not possible\n") + path);
        QCOMPARE(answers.Answered().first().parent, &viewer);
        QCOMPARE(ReadFile(path), QByteArray("old content"));
        // The failed save must leave no partial or temporary file beside the old one either.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"old.file"});
    }

    void saveIntoAMissingFolder()
    {
        ViewerEnvironment env;
        QTemporaryDir dir;
        DlgTextViewer viewer;
        viewer.SetText(QStringLiteral("x"));
        ScriptedDialogs dialogs;
        dialogs.ExpectSaveFile(dir.filePath(QStringLiteral("none/x.pdf")))
            .ExpectSaveFile(dir.filePath(QStringLiteral("none/x.txt")));
        ModalDialogs answers;
        // One box for each of the two failing saves.
        answers.Press<QMessageBox>(QMessageBox::Ok).Press<QMessageBox>(QMessageBox::Ok);
        SaveAction(viewer, 0)->trigger();
        SaveAction(viewer, 3)->trigger();
        QCOMPARE(answers.Answered().size(), 2);
        // The viewer reports the missing folder and must not create it.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("none"))));
    }

    void printWithoutPrinter()
    {
        // With a printer the button would not lead to the notice expected below.
        if (!NoPrinter())
            QSKIP("a printer is installed here");
        ViewerEnvironment env;
        DlgTextViewer viewer;
        viewer.SetText(QStringLiteral("x"));
        ScriptedDialogs dialogs;
        dialogs.ExpectNotice(false, QStringLiteral("There is no default printer selected."));
        viewer.findChild<QPushButton *>(QStringLiteral("printButton"))->click();
        // The failure is shown as a notice and also entered in the message list, which is the
        // test's own and was empty before.
        QCOMPARE(env.messages.GetMessageCount(), 1);
        const MsgMgrMessage message =
            env.messages.GetMessage(env.messages.GetMessageIds().first());
        QVERIFY(message.msgId.contains(QStringLiteral("STAMPANTE_NON_INSTALLATA")));
    }

    void helpViewer()
    {
        ViewerEnvironment env;
        QWidget parent;
        // Created with new because closing the viewer deletes it. QPointer turns null at that
        // moment, which the end of the test relies on. If the test returns early, the parent
        // deletes the viewer.
        QPointer<DlgHelpPageViewer> viewer = new DlgHelpPageViewer(&parent);
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Help"));
        QCOMPARE(viewer->size(), QSize(541, 528));
        QVERIFY(!viewer->isModal());
        viewer->SetHtml(QStringLiteral("<h1>Keys</h1><p>F1 help</p>"));
        QTextEdit *text = viewer->TextEdit();
        QVERIFY(text->isReadOnly());
        // With undo enabled, Ctrl+Z might take back the loading of the page itself, even though
        // the text is read-only.
        QVERIFY(!text->isUndoRedoEnabled());
        QVERIFY(!text->document()->isUndoAvailable());
        viewer->show();
        text->setFocus();
        // Typing and Ctrl+Z must both leave the page alone. The heading and the paragraph come out
        // as two lines of plain text.
        QTest::keyClicks(text, QStringLiteral("typed"));
        QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(text->toPlainText(), QStringLiteral("Keys\nF1 help"));
        // Closed: gone once the event loop turns.
        viewer->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close)->click();
        // Close only schedules the deletion: the object has to outlive the click handler that is
        // still running in it.
        QVERIFY(viewer);
        // Carries out the scheduled deletions at once; this test runs no event loop that would do
        // it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(viewer.isNull());
    }

    void helpViewerPrintsAfterClosing()
    {
        if (!NoPrinter())
            QSKIP("a printer is installed here");
        ViewerEnvironment env;
        QWidget parent;
        QPointer<DlgHelpPageViewer> viewer = new DlgHelpPageViewer(&parent);
        viewer->SetHtml(QStringLiteral("<p>page</p>"));
        viewer->show();
        bool hiddenWhenPrinting = false;
        ScriptedDialogs dialogs;
        dialogs.ExpectNotice(false, QStringLiteral("There is no default printer selected."));
        // Connected before the click. The lambda runs inside the click, when the message is added,
        // and notes whether the viewer was already hidden but still alive. The flag starts as
        // false, so the test also fails if no message comes.
        connect(&env.messages, &MsgMgr::MessageAdded, this,
                [&] { hiddenWhenPrinting = viewer && !viewer->isVisible(); });
        viewer->findChild<QPushButton *>(QStringLiteral("printButton"))->click();
        QVERIFY(hiddenWhenPrinting);
        QCOMPARE(env.messages.GetMessageCount(), 1);
        // The viewer is closed before printing but may be deleted only afterwards, as the print
        // code still runs in its click handler.
        QVERIFY(viewer);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(viewer.isNull());
    }
};

// Starts a QApplication, which the widgets and the clipboard need, and runs the private slots. The
// moc file is included after it because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestTextViewers)
#include "tst_textviewers.moc"

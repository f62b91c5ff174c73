// Compositions of the whole-file exports as a user drives them in a double-entry accounting
// with VAT: the export menu's manager creates a composition through the real option dialog,
// the menu then lists it, running it writes a file an outside checker accepts, and the
// composition survives saving and reopening the document.
#include "kivtest.h"

#include "cardfixture.h"

#include "appglobals.h"
#include "applocaleinfo.h"
#include "cb_archiviato_parametri.h"
#include "contabasewindow.h"
#include "contadatibase.h"
#include "dlgconverttohtml.h"
#include "dlgconverttopdf.h"
#include "dlgpreferiti.h"
#include "esportatoriarchivia.h"
#include "filecartella.h"
#include "ipreferiti.h"
#include "kivcartmgr.h"
#include "menupreferitiapp.h"
#include "modaldialogs.h"
#include "msgmgr.h"
#include "scripteddialogs.h"
#include "storiaundo.h"
#include "userdialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Sending the signal fills the menu, so this is also called just for that effect before Entry().
QStringList EntryTexts(QMenu *menu)
{
    emit menu->aboutToShow();
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("--") : action->text());
    return texts;
}

QAction *Entry(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// The exit code of the outside tool on the file; -1 when the tool is missing.
int RunTool(const QString &name, const QStringList &arguments, QString &output)
{
    // Looked up in the search path, so a machine without the tool still runs the test; the callers
    // accept -1 as a skipped check.
    const QString tool = QStandardPaths::findExecutable(name);
    if (tool.isEmpty())
        return -1;
    QProcess run;
    run.start(tool, arguments);
    // Waits without a time limit, so a tool that hangs would hang the test.
    run.waitForFinished(-1);
    output = QString::fromLocal8Bit(run.readAllStandardOutput() + run.readAllStandardError());
    // A crashed tool gives -2, which the callers, accepting only 0 and -1, treat as a failure.
    return run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -2;
}

// The output file on the format page (the first tab; the Html options page has a file name
// of its own, the style sheet's), not opened once written.
void FillExportPage(QWidget *dialog, const QString &file)
{
    // The search starts from the page and not from the dialog, so a field of the same name on
    // another tab can't be found by mistake.
    QWidget *page = dialog->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->widget(0);
    page->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(file);
    page->findChild<QCheckBox *>(QStringLiteral("displayFileImmediatelyCheckBox"))
        ->setChecked(false);
}

// Unticks the rows of the include page that show that description.
void UntickItem(QWidget *dialog, const QString &description)
{
    // Compares the start of the text only, so the row may show more after the description. An
    // empty description would match and untick every row, and one that matches nothing changes
    // nothing and gives no sign of it.
    auto *list = dialog->findChild<QListView *>(QStringLiteral("tablesList"));
    auto *model = qobject_cast<QStandardItemModel *>(list->model());
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->item(row)->text().startsWith(description))
            model->item(row)->setCheckState(Qt::Unchecked);
    }
}

} // namespace

class TestCompositionsEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void htmlCompositionFromTheMenu();
    void pdfDossierOfTheDefault();

private:
    ScriptedDialogs *m_dialogs = nullptr;
    kiv::UserDialogs *m_previousDialogs = nullptr;
    // Shared by both tests, which use different file names in it; the directory is removed with
    // the test object.
    QTemporaryDir m_dir;
};

// The exporters are installed after the globals exist and taken out before they go in
// cleanupTestCase().
void TestCompositionsEndToEnd::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(CreateAppGlobals());
    CreateAppLocaleInfo();
    RegisterContDoppia();
    EsportatoriArchivia::Installa();
    QVERIFY(m_dir.isValid());
}

void TestCompositionsEndToEnd::cleanupTestCase()
{
    EsportatoriArchivia::Disinstalla();
    DeleteAppLocaleInfo();
    DeleteAppGlobals();
}

void TestCompositionsEndToEnd::init()
{
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    m_dialogs = new ScriptedDialogs;
    m_previousDialogs = kiv::SetUserDialogs(m_dialogs);
}

// The check comes last because a failing QVERIFY2 returns at once; before it, the scripted dialogs
// must be replaced and deleted.
void TestCompositionsEndToEnd::cleanup()
{
    kiv::SetUserDialogs(m_previousDialogs);
    const QStringList errors = m_dialogs->Errors();
    delete m_dialogs;
    m_dialogs = nullptr;
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

// The first half creates "Year end" through the dialogs and checks the written page. The second
// runs it again from the menu with its stored parameters, and the last reads it back from a saved
// copy of the document.
void TestCompositionsEndToEnd::htmlCompositionFromTheMenu()
{
    cardtest::Accounting book;
    QVERIFY(book.document && book.logic);
    QVERIFY(book.Fill());
    book.logic->DatiBaseConta().ConIva = true;
    QVERIFY(book.document->SetDefaultDirectory(m_dir.path()));
    const QString file = m_dir.filePath(QStringLiteral("yearend.html"));
    // The include page shows display names, so the name is taken from the table and not written as
    // a constant.
    const QString transactions = book.logic->GetTabMovimenti()->GetDisplayName();
    ContaBaseWindow window(book.document);
    auto *menu = window.findChild<MenuPreferitiApp *>(QStringLiteral("ArchiviaHtml"));
    QVERIFY(menu);
    // Counted after the book has been filled, so only the steps of the dialogs are measured below.
    const int undoBefore = book.document->GetStoriaUndo().GetUndoCount();

    // Both answers are queued before the menu entry is triggered, since the dialogs wait for them
    // once open. The lambdas refer to locals of this test, which live until the answers have run.
    ModalDialogs answers;
    answers.Run<DlgPreferiti>([](DlgPreferiti *manager) {
        manager->findChild<QPushButton *>(QStringLiteral("newButton"))->click();
        ModalDialogs::PressButton(manager, QDialogButtonBox::Open);
    });
    answers.Run<DlgConvertToHtml>([&](DlgConvertToHtml *options) {
        options->findChild<QLineEdit *>(QStringLiteral("nameLineEdit"))
            ->setText(QStringLiteral("Year end"));
        options->findChild<QLineEdit *>(QStringLiteral("descriptionLineEdit"))
            ->setText(QStringLiteral("closing"));
        FillExportPage(options, file);
        UntickItem(options, transactions);
        ModalDialogs::PressButton(options, QDialogButtonBox::Ok);
    });
    // The texts are not needed; the call fills the menu so that Entry() finds the manager's entry.
    EntryTexts(menu);
    Entry(menu, QStringLiteral("Manage compositions..."))->trigger();
    // The trigger may return before the dialogs have opened, so the answers are polled for. The
    // file has its own wait, because the last dialog can close before it is written.
    QTRY_COMPARE_WITH_TIMEOUT(answers.Remaining(), 0, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file), 20000);

    IPreferiti store = book.logic->GetPreferiti(QStringLiteral("ArchiviaHtml"));
    QVERIFY(store.EsistePreferito(QStringLiteral("Year end")));
    // Creating the composition must cost exactly one undo step, and running it must add none.
    QCOMPARE(book.document->GetStoriaUndo().GetUndoCount(), undoBefore + 1);
    QCOMPARE(
        book.document->GetStoriaUndo().UndoCaption().startsWith(QStringLiteral("Edit parameters")),
        true);
    QString output;
    // With --noout the tool prints only its complaints, so the page must be well-formed XML and
    // the output is a useful failure message.
    const int lint = RunTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file}, output);
    QVERIFY2(lint == 0 || lint == -1, qPrintable(output));
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray page = written.readAll();
    written.close();
    // Shows that other tables were exported. Without it, an empty page would also pass the next
    // check, that the unticked table is missing.
    QVERIFY(page.contains("Table_"));
    QVERIFY(!page.contains("id=\"Table_Transactions\""));

    // The menu now lists it with its settings dialog first.
    QVERIFY(EntryTexts(menu).contains(QStringLiteral("Year end...")));
    QString title;
    // This time nothing is filled in, only Ok is pressed. The file can appear again at the same
    // path only if the stored composition supplied it.
    answers.Run<DlgConvertToHtml>([&title](DlgConvertToHtml *options) {
        title = options->windowTitle();
        ModalDialogs::PressButton(options, QDialogButtonBox::Ok);
    });
    // Removed first: running it again asks no question about replacing the file.
    QVERIFY(QFile::remove(file));
    Entry(menu, QStringLiteral("Year end..."))->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(answers.Remaining(), 0, 20000);
    QCOMPARE(title, QStringLiteral("Export file to Html [Year end]"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file), 20000);

    // Saved and reopened, the composition keeps its name, description and parameters.
    const QString saved = m_dir.filePath(QStringLiteral("book.ac2"));
    QVERIFY(FileCartella::SaveAs(*book.document, saved, false, false));
    KivCartella *reopened =
        ToolMgr::GetCartMgr()->ApriFile(saved, QString(), false, false, false, false, false);
    QVERIFY(reopened);
    // Read through the reopened document and not through the one still open in the window, so the
    // values can only come from the saved file.
    IPreferiti again(reopened, QStringLiteral("ArchiviaHtml"), QStringLiteral("Html"));
    CB_ArchiviaTo_parametri params(1, reopened);
    QVERIFY(again.GetParametriPreferito(QStringLiteral("Year end"), params));
    QCOMPARE(params.csDescrizioneParametri, QStringLiteral("closing"));
    QCOMPARE(params.csFileName, file);
    // No holder owns the reopened document, so the test gives it back itself.
    ToolMgr::GetCartMgr()->Release(reopened, false);
}

// The export is called directly and not from the menu. It returns only after the dialog is
// answered and the file written, so the checks need no polling.
void TestCompositionsEndToEnd::pdfDossierOfTheDefault()
{
    cardtest::Accounting book;
    QVERIFY(book.document && book.logic);
    QVERIFY(book.Fill());
    book.logic->DatiBaseConta().ConIva = true;
    QVERIFY(book.document->SetDefaultDirectory(m_dir.path()));
    const QString file = m_dir.filePath(QStringLiteral("dossier.pdf"));
    ContaBaseWindow window(book.document);
    ModalDialogs answers;
    QString title;
    answers.Run<DlgConvertToPdf>([&](DlgConvertToPdf *options) {
        title = options->GetTitle();
        FillExportPage(options, file);
        ModalDialogs::PressButton(options, QDialogButtonBox::Ok);
    });
    window.EsportaFilePdf();
    QCOMPARE(answers.Remaining(), 0);
    QCOMPARE(title, QStringLiteral("Create Pdf dossier"));
    QVERIFY(QFile::exists(file));
    QString output;
    const int info = RunTool(QStringLiteral("pdfinfo"), {file}, output);
    QVERIFY2(info == 0 || info == -1, qPrintable(output));
    // The output means something only when the tool really ran; with -1 it is still empty.
    if (info == 0)
        QVERIFY(output.contains(QStringLiteral("Pages:")));
}

QTEST_MAIN(TestCompositionsEndToEnd)

#include "tst_compositionsendtoend.moc"

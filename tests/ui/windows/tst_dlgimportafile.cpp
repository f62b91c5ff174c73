// "Import to accounting": the format entries each kind of accounting offers, the choices
// remembered inside the document per kind and format, the file controls of each entry, the
// enabled import scripts, and the choice the accounting window's import command receives.
#include "kivtest.h"

#include "appglobals.h"
#include "applocaleinfo.h"
#include "contabasewindow.h"
#include "contbase.h"
#include "contcassa.h"
#include "contdoppia.h"
#include "cprogrversion.h"
#include "dlggestiscifiltri.h"
#include "dlgimportafile.h"
#include "filecartella.h"
#include "filterlibrary.h"
#include "gruppiapplicazioni.h"
#include "idapplicazione.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "modaldialogs.h"
#include "parametrinuovofile.h"
#include "scripteddialogs.h"
#include "userdialogs.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Section of the document's system table where the dialog keeps its remembered choices. The tests
// plant and read rows under the same section, so it must match the one the dialog uses.
const QString kSection = QStringLiteral("DLG_IMPORTACONTA");

// Creates a new document of the given group and number, with two decimals for amounts in both
// settings. The caller closes it with Chiudi.
KivCartella *NewBook(int group, int number)
{
    ParametriNuovoFile params(IdApplicazione(group, number, 100));
    params.decimaliImporti = 2;
    params.decimaliImportiDivisa = 2;
    return ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
}

// Gives the accounting action of the document, or null both for a null document and for one whose
// action is no ContBase. Tests therefore check the result with QVERIFY before they dereference it,
// which also covers a failed creation or opening.
ContBase *Cont(KivCartella *document)
{
    return document ? qobject_cast<ContBase *>(document->GetAction()) : nullptr;
}

// Column 1 and column 4 of the entries, "id:sort" each.
QStringList Entries(const DlgImportaFile &dialog)
{
    // Column 4 is a running number for built-in entries but the description for scripts, so the
    // list can mix "50:5" and "51;a.js:Alpha bank".
    QStringList list;
    for (int i = 0; i < dialog.GetVoci().GetCount(); ++i)
        list << dialog.GetVoci().At(i)[1] + QLatin1Char(':') + dialog.GetVoci().At(i)[4];
    return list;
}

// Reads a remembered value from the document itself and not from the dialog. A row that was never
// written comes back as an empty string, so comparing with QString() is how the tests show that
// nothing was stored.
QString Key(KivCartella *document, const QString &key, const QString &subKey)
{
    QString value;
    document->GetSystemKey(value, kSection, key, subKey);
    return value;
}

// Selects an entry by its id in column 1, such as "50" or "51;a.js", and relies on the view
// showing the rows in the order of GetVoci. A missing id is recorded as a failure, but QVERIFY2
// returns only from this helper, so the calling test carries on with the old selection.
void SelectEntry(DlgImportaFile &dialog, const QString &id)
{
    const int row = dialog.GetVoci().FindByValue(1, id);
    QVERIFY2(row >= 0, qPrintable(id));
    dialog.tipoListView->setCurrentIndex(dialog.tipoListView->model()->index(row, 1));
}

// Goes through the real button so that the dialog's own checks and storing take place. The dialog
// may refuse, so callers look at result() afterwards.
void PressOk(DlgImportaFile &dialog)
{
    ModalDialogs::PressButton(&dialog, QDialogButtonBox::Ok);
}

} // namespace

// Each test makes its own documents and dialogs, while the script folders under m_dir are shared
// by the whole run. A test that enables scripts has to disable them again, or later entry lists
// would grow. Most dialogs here are built but not shown, which is why the checks use isHidden():
// isVisible() would be false for every control.
class TestDlgImportaFile : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests. Both kinds of accounting are registered here because NewBook
    // creates documents of their groups, and the script library is pointed at folders below m_dir
    // so that installing scripts leaves the user's own folders alone.
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(m_dir.isValid());
        QVERIFY(CreateAppGlobals());
        CreateAppLocaleInfo();
        RegisterContCassa();
        RegisterContDoppia();
        for (const char *name : {"program", "shared", "user", "temp"})
            QVERIFY(QDir(m_dir.path()).mkpath(QString::fromLatin1(name)));
        const QString base = m_dir.path();
        FilterFolders folders;
        // The base path is captured by value because the library goes on calling this function
        // after initTestCase has returned.
        folders.directory = [base](int index) -> QString {
            switch (index) {
            case FilterLibrary::ProgramFolder:
                return base + "/program/";
            case FilterLibrary::SharedFolder:
                return base + "/shared/";
            case FilterLibrary::UserFolder:
                return base + "/user/";
            case FilterLibrary::TempFolder:
                return base + "/temp/";
            // An unknown folder index gives an empty path instead of one below the temporary
            // directory.
            default:
                return QString();
            }
        };
        m_previousFolders = kiv::SetFilterFolders(std::move(folders));
    }
    // Undoes initTestCase in reverse: first the script folders, then the two registrations, which
    // are replaced by empty ones, and the globals last.
    void cleanupTestCase()
    {
        kiv::SetFilterFolders(m_previousFolders);
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContCassa), {});
        DeleteAppLocaleInfo();
        DeleteAppGlobals();
    }
    // A fresh set of scripted answers for each test, so that neither unused answers nor recorded
    // questions carry over to the next one.
    void init()
    {
        m_dialogs = new ScriptedDialogs;
        m_previousDialogs = kiv::SetUserDialogs(m_dialogs);
    }
    void cleanup()
    {
        // The previous dialogs go back in first, so the global setting does not point at the
        // deleted object.
        kiv::SetUserDialogs(m_previousDialogs);
        delete m_dialogs;
        m_dialogs = nullptr;
    }

    // Qt Test runs a slot with the suffix _data first and then calls the slot of the same name
    // once per row of its table.
    void lists_data();
    void lists();
    void rememberedKind_data();
    void rememberedKind();
    void remembersCombinations();
    void controls();
    void scripts();
    void windowReceivesChoice();
    void windowCancel();

private:
    // Holds the script folders and the files the tests save. It is removed with the test object,
    // after cleanupTestCase has put the earlier folders back.
    QTemporaryDir m_dir;
    FilterFolders m_previousFolders;
    // Owned by this class and valid only between init and cleanup.
    ScriptedDialogs *m_dialogs = nullptr;
    kiv::UserDialogs *m_previousDialogs = nullptr;
};

void TestDlgImportaFile::lists_data()
{
    // Group and number choose the kind of document. The three flags say which radio buttons
    // besides transactions are offered.
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("accounts");
    QTest::addColumn<bool>("vatCodes");
    QTest::addColumn<bool>("rates");

    // 102 only where income & expense transactions make sense, 100 only in a double entry; the
    // sort numbers follow on from 1 whatever is left out.
    QTest::newRow("double entry") << 100 << 100 << QStringList{"102:1", "101:2", "100:3", "112:4",
                                                               "113:5", "104:6", "50:7"}
                                  << true << false << false;
    // Number 130 adds the VAT codes and exchange rates buttons, but the entries for transactions
    // are the same as for number 100.
    QTest::newRow("double entry with VAT and currencies")
        << 100 << 130 << QStringList{"102:1", "101:2", "100:3", "112:4", "113:5", "104:6", "50:7"}
        << true << true << true;
    // Entry 100 is missing, so 112 moves up from sort number 4 to 3.
    QTest::newRow("income & expense")
        << 110 << 100 << QStringList{"102:1", "101:2", "112:3", "113:4", "104:5", "50:6"} << true
        << false << false;
    // Both 102 and 100 are missing, so 101 becomes number 1 and 50 ends at 5.
    QTest::newRow("cash book") << 130 << 100
                               << QStringList{"101:1", "112:2", "113:3", "104:4", "50:5"} << false
                               << false << false;
}

void TestDlgImportaFile::lists()
{
    QFETCH(int, group);
    QFETCH(int, number);
    QFETCH(QStringList, entries);
    QFETCH(bool, accounts);
    QFETCH(bool, vatCodes);
    QFETCH(bool, rates);
    KivCartella *document = NewBook(group, number);
    QVERIFY(Cont(document));
    {
        // The dialog works on the document's ContBase by reference, so the inner block destroys it
        // before Chiudi closes the document. The other tests use the same order.
        DlgImportaFile dialog(*Cont(document));
        QCOMPARE(Entries(dialog), entries);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Import to accounting"));
        QVERIFY(dialog.opMovRadioButton->isChecked());
        QVERIFY(!dialog.opMovRadioButton->isHidden());
        QCOMPARE(!dialog.opContiRadioButton->isHidden(), accounts);
        QCOMPARE(!dialog.opCodIvaRadioButton->isHidden(), vatCodes);
        QCOMPARE(!dialog.opCambiRadioButton->isHidden(), rates);
        // The texts name the document extension.
        QCOMPARE(dialog.GetVoci().At(entries.indexOf(entries.first()))[3].contains("(*.ac2)"),
                 true);
        // A new document: the first entry, no file.
        QCOMPARE(dialog.tipoListView->currentIndex().row(), 0);
        QCOMPARE(dialog.fileNameLineEdit->text(), QString());
    }
    ToolMgr::GetCartMgr()->Chiudi(document, false);
}

void TestDlgImportaFile::rememberedKind_data()
{
    // Two different fallbacks are pinned down: a value that is absent or no number gives
    // transactions (4), while a number that cannot be used gives accounts (2).
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("kind");
    QTest::newRow("absent") << QString() << 4;
    QTest::newRow("not a number") << "abc" << 4;
    QTest::newRow("negative") << "-5" << 2;
    // This does not fit a 32-bit integer, yet it must end at 2 like other numbers out of range,
    // and not at 4 like "abc".
    QTest::newRow("too large") << "99999999999" << 2;
    QTest::newRow("categories") << "3" << 3;
    // The double entry without currencies has no exchange-rates table.
    QTest::newRow("rates without their table") << "5" << 2;
    // Kind 7 is kept although it offers nothing built in, so the dialog has to cope with an empty
    // list.
    QTest::newRow("kind without built-in entries") << "7" << 7;
}

void TestDlgImportaFile::rememberedKind()
{
    QFETCH(QString, stored);
    QFETCH(int, kind);
    KivCartella *document = NewBook(100, 100);
    QVERIFY(Cont(document));
    // Written before the dialog is built, because the remembered kind is read while it is being
    // constructed.
    document->SetSystemKey(stored, kSection, "LASTCHOICE_TIPOBASE", QString());
    {
        DlgImportaFile dialog(*Cont(document));
        QCOMPARE(dialog.GetTipo(), kind);
        QCOMPARE(dialog.opContiRadioButton->isChecked(), kind == 2);
        QCOMPARE(dialog.opMovRadioButton->isChecked(), kind == 4);
        QCOMPARE(dialog.opCatRadioButton->isChecked(), kind == 3);
        // Checks both directions: kind 7 has no entries, and every other kind in the table has at
        // least one.
        QCOMPARE(dialog.GetVoci().GetCount() == 0, kind == 7);
    }
    ToolMgr::GetCartMgr()->Chiudi(document, false);
}

// Follows one remembered choice through its life: typed and confirmed, confirmed again without a
// change, and read back from the saved file. It also shows that names given for another kind are
// dropped when that kind is left without OK.
void TestDlgImportaFile::remembersCombinations()
{
    KivCartella *document = NewBook(100, 100);
    QVERIFY(Cont(document));
    const QString folder = m_dir.path() + "/books/";
    QVERIFY(QDir().mkpath(folder));
    // The document needs a place on disk first, since relative file names are resolved against its
    // folder: "in/mov.txt" becomes folder + "in/mov.txt".
    QVERIFY(FileCartella::SaveAs(*document, folder + "book.ac2", false, false));
    document->SetModified(false);
    // The key is the kind as one digit followed by the format in five digits, so kind 4 with
    // format 50 gives 400050. Script entries append their script id, as in TIPOSEL400051a.js.
    const QString movKey = QStringLiteral("TIPOSEL400050");
    const QString contiKey = QStringLiteral("TIPOSEL200050");

    // An unknown remembered entry selects the first row; "x" is no true.
    document->SetSystemKey("4", kSection, "LASTCHOICE_TIPOBASE", QString());
    // The last entry is remembered separately for each kind, with the kind as subkey. 999 is not
    // among the entries of kind 4.
    document->SetSystemKey("999", kSection, "LASTCHOICE_TIPORESULT", "4");
    document->SetSystemKey("x", kSection, movKey, "UTF8");
    {
        DlgImportaFile dialog(*Cont(document));
        QCOMPARE(dialog.tipoListView->currentIndex().row(), 0);
        SelectEntry(dialog, "50");
        QVERIFY(!dialog.Utf8CheckBox->isChecked());
        dialog.fileNameLineEdit->setText("in/mov.txt");
        dialog.Utf8CheckBox->setChecked(true);
        // Browse for the accounts' text format is no confirmed choice.
        dialog.opContiRadioButton->setChecked(true);
        QCOMPARE(dialog.GetTipo(), 2);
        SelectEntry(dialog, "50");
        // File names belong to a kind and format together, so the name typed for transactions does
        // not appear for format 50 of the accounts.
        QCOMPARE(dialog.fileNameLineEdit->text(), QString());
        // The answer has to be queued before the click, because the click asks for the file at
        // once.
        m_dialogs->ExpectOpenFile(folder + "in/accounts.txt");
        dialog.fileNameBrowseButton->click();
        // A file below the document's folder is shown relative to it, with the platform's
        // separators.
        QCOMPARE(dialog.fileNameLineEdit->text(), QDir::toNativeSeparators("in/accounts.txt"));
        QCOMPARE(m_dialogs->Questions().last().text, QStringLiteral("Open file"));
        // Back on transactions: the kind change stored nothing for it, type again.
        dialog.opMovRadioButton->setChecked(true);
        SelectEntry(dialog, "50");
        dialog.fileNameLineEdit->setText("in/mov.txt");
        dialog.Utf8CheckBox->setChecked(true);
        PressOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.GetNomeFile(), folder + "in/mov.txt");
        QCOMPARE(dialog.GetIdFormato(), 50);
    }
    // The edit field held a relative name, but the full path is what gets stored.
    QCOMPARE(Key(document, movKey, "FILENAME"), folder + "in/mov.txt");
    QCOMPARE(Key(document, movKey, "UTF8"), QStringLiteral("1"));
    QCOMPARE(Key(document, movKey, "USECLIPBOARD"), QStringLiteral("0"));
    // The accounts file was chosen with Browse but never confirmed, so its key stays empty.
    QCOMPARE(Key(document, contiKey, "FILENAME"), QString());
    QCOMPARE(Key(document, "LASTCHOICE_TIPOBASE", QString()), QStringLiteral("4"));
    QCOMPARE(Key(document, "LASTCHOICE_TIPORESULT", "4"), QStringLiteral("50"));
    QVERIFY(document->IsModified());

    // Unchanged: the document stays unmodified, the last choice is written all the same.
    QVERIFY(FileCartella::SaveAs(*document, folder + "book.ac2", false, false));
    document->SetModified(false);
    // Written straight into the rows of the system table, which leaves the modified flag clear.
    // The check after OK depends on that, since it must show that the dialog did not set the flag
    // either.
    document->GetSystemTable()->RigheInPlace().SetSystemKey("2", kSection, "LASTCHOICE_TIPOBASE",
                                                            QString());
    {
        DlgImportaFile dialog(*Cont(document));
        QCOMPARE(dialog.GetTipo(), 2);
        dialog.opMovRadioButton->setChecked(true);
        // Switching to transactions brings back the entry, name and UTF-8 setting stored for that
        // kind, although the dialog opened on accounts.
        QCOMPARE(dialog.GetVoci().At(dialog.tipoListView->currentIndex().row())[1],
                 QStringLiteral("50"));
        QCOMPARE(dialog.fileNameLineEdit->text(), folder + "in/mov.txt");
        QVERIFY(dialog.Utf8CheckBox->isChecked());
        PressOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QVERIFY(!document->IsModified());
    // The kind went from 2 back to 4 while the document still counts as unmodified.
    QCOMPARE(Key(document, "LASTCHOICE_TIPOBASE", QString()), QStringLiteral("4"));
    // The last choice did not mark the document as modified, so it is saved explicitly to be in
    // the file when the document is reopened.
    QVERIFY(FileCartella::SaveAs(*document, folder + "book.ac2", false, false));
    ToolMgr::GetCartMgr()->Chiudi(document, false);

    KivCartella *reopened = ToolMgr::GetCartMgr()->Apri(folder + "book.ac2", QString(), false);
    QVERIFY(Cont(reopened));
    {
        DlgImportaFile dialog(*Cont(reopened));
        QCOMPARE(dialog.GetTipo(), 4);
        QCOMPARE(dialog.GetVoci().At(dialog.tipoListView->currentIndex().row())[1],
                 QStringLiteral("50"));
        QCOMPARE(dialog.fileNameLineEdit->text(), folder + "in/mov.txt");
        QVERIFY(dialog.Utf8CheckBox->isChecked());
    }
    ToolMgr::GetCartMgr()->Chiudi(reopened, false);
}

void TestDlgImportaFile::controls()
{
    KivCartella *document = NewBook(100, 100);
    QVERIFY(Cont(document));
    {
        DlgImportaFile dialog(*Cont(document));
        // An accounting file has neither an encoding nor a clipboard source to choose, so only the
        // file controls remain. The text format 50 offers all of them.
        SelectEntry(dialog, "102");
        QVERIFY(dialog.Utf8CheckBox->isHidden());
        QVERIFY(dialog.useClipboardCheckBox->isHidden());
        QVERIFY(!dialog.fileNameGroupBox->isHidden());
        SelectEntry(dialog, "50");
        QVERIFY(!dialog.Utf8CheckBox->isHidden());
        QVERIFY(!dialog.useClipboardCheckBox->isHidden());

        // The accounts' accounting file offers only documents, the categories' any file too.
        dialog.opContiRadioButton->setChecked(true);
        SelectEntry(dialog, "200");
        // Column 7 is the filter for the file dialog, where Qt separates several filters with
        // ";;". Without that separator there is just one filter to choose.
        QVERIFY(!dialog.GetVoci().At(0)[7].contains(";;"));
        QVERIFY(dialog.GetVoci().At(0)[7].contains("*.ac2"));
        QVERIFY(dialog.GetVoci().At(1)[7].contains(";;"));

        // Neither a file nor the clipboard: the message, and the dialog stays.
        dialog.opMovRadioButton->setChecked(true);
        SelectEntry(dialog, "50");
        dialog.fileNameLineEdit->clear();
        m_dialogs->ExpectAsk(kiv::UserDialogs::Ok, "Error: No file name");
        PressOk(dialog);
        // No answer left means that the message was really asked, and not that OK did nothing.
        QCOMPARE(m_dialogs->RemainingAnswers(), 0);
        QCOMPARE(m_dialogs->Questions().last().detail, GetAppCaption());
        QCOMPARE(dialog.result(), 0);

        // The clipboard: no file controls, and OK without a name.
        dialog.useClipboardCheckBox->setChecked(true);
        QVERIFY(!dialog.fileNameGroupBox->isEnabled());
        QVERIFY(!dialog.fileNameBrowseButton->isEnabled());
        QVERIFY(!dialog.Utf8CheckBox->isEnabled());
        // The same dialog that has just refused accepts now, because the clipboard makes the file
        // name unnecessary.
        PressOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.IsUseClipboard());
        QCOMPARE(dialog.GetNomeFile(), QString());
    }
    QCOMPARE(Key(document, "TIPOSEL400050", "USECLIPBOARD"), QStringLiteral("1"));
    ToolMgr::GetCartMgr()->Chiudi(document, false);
}

// Three scripts separate the conditions for an entry: a.js is enabled and imports transactions,
// b.js has the right task but is disabled, and c.js is enabled but its task is for accounts.
void TestDlgImportaFile::scripts()
{
    const QByteArray a = "// @id = a.js\n// @description = Alpha bank\n"
                         "// @task = import.transactions\n// @inputfilefilter = Alpha (*.alp)\n"
                         "function exec(inData) { return inData; }\n";
    const QByteArray b =
        "// @id = b.js\n// @description = Beta bank\n"
        "// @task = import.transactions\nfunction exec(inData) { return inData; }\n";
    const QByteArray c = "// @id = c.js\n// @description = Accounts\n"
                         "// @task = import.accounts\nfunction exec(inData) { return inData; }\n";
    QVERIFY(FilterLibrary::InstallFilter("a.js", a));
    QVERIFY(FilterLibrary::InstallFilter("b.js", b));
    QVERIFY(FilterLibrary::InstallFilter("c.js", c));
    FilterLibrary::SetFilterEnabled("a.js", true);
    FilterLibrary::SetFilterEnabled("b.js", false);
    FilterLibrary::SetFilterEnabled("c.js", true);
    // The enabled list is matched exactly.
    FilterLibrary::SetFilterEnabled("B.JS", true);

    KivCartella *document = NewBook(130, 100);
    QVERIFY(Cont(document));
    {
        DlgImportaFile dialog(*Cont(document));
        // Only a.js follows the built-in entries of the cash book. Enabling "B.JS" did not bring
        // in b.js.
        QCOMPARE(Entries(dialog),
                 (QStringList{"101:1", "112:2", "113:3", "104:4", "50:5", "51;a.js:Alpha bank"}));
        // The id joins format and script, so "51;a.js" gives format 51 and script id a.js.
        SelectEntry(dialog, "51;a.js");
        QCOMPARE(dialog.GetIdScript(), QStringLiteral("a.js"));
        QVERIFY(dialog.Utf8CheckBox->isHidden());
        QVERIFY(dialog.useClipboardCheckBox->isHidden());
        dialog.fileNameLineEdit->setText(m_dir.path() + "/statement.alp");

        ModalDialogs modal;
        // The handler is registered before the click, because the modal dialog blocks the click
        // until it is closed. It ticks b.js and accepts, as a user would.
        modal.Run<DlgGestisciFiltri>([](DlgGestisciFiltri *filters) {
            for (int i = 0; i < filters->filtersListWidget->count(); ++i) {
                QListWidgetItem *item = filters->filtersListWidget->item(i);
                // The user role of an item holds the script id, while its visible text may be
                // something else.
                if (item->data(Qt::UserRole).toString() == QLatin1String("b.js"))
                    item->setCheckState(Qt::Checked);
            }
            filters->accept();
        });
        dialog.manageFiltersButton->click();
        // Shows that the script dialog did open and that the handler ran. Otherwise an unchanged
        // list could have other causes.
        QCOMPARE(modal.Remaining(), 0);
        // The entries are rebuilt in the dialog that is already open, so b.js appears without
        // reopening it.
        QCOMPARE(Entries(dialog), (QStringList{"101:1", "112:2", "113:3", "104:4", "50:5",
                                               "51;a.js:Alpha bank", "51;b.js:Beta bank"}));
        SelectEntry(dialog, "51;a.js");
        // The name typed earlier was never confirmed, so rebuilding the list loses it and it is
        // entered again before OK.
        QCOMPARE(dialog.fileNameLineEdit->text(), QString());
        dialog.fileNameLineEdit->setText(m_dir.path() + "/statement.alp");
        PressOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.GetIdFormato(), 51);
    }
    QCOMPARE(Key(document, "TIPOSEL400051a.js", "FILENAME"), m_dir.path() + "/statement.alp");
    QCOMPARE(Key(document, "LASTCHOICE_TIPORESULT", "4"), QStringLiteral("51;a.js"));
    // The enabled list outlives this test, so every id set above is switched off again, "B.JS"
    // included.
    for (const char *id : {"a.js", "b.js", "c.js", "B.JS"})
        FilterLibrary::SetFilterEnabled(id, false);
    ToolMgr::GetCartMgr()->Chiudi(document, false);
}

// Checks the way from the window's command through the modal dialog to the importer, with a
// replacement importer that only records what it is given.
void TestDlgImportaFile::windowReceivesChoice()
{
    KivCartella *document = NewBook(100, 100);
    QVERIFY(Cont(document));
    document->SetSystemKey("3", kSection, "LASTCHOICE_TIPOBASE", QString());
    QVector<ContaBaseWindow::ImportaFileRichiesta> requests;
    // The importer is shared by all accounting windows, and this one refers to a local vector, so
    // the previous one is put back before the vector goes out of scope.
    const ContaBaseWindow::Importer previous = ContaBaseWindow::SetImporter(
        [&](ContBase &, const ContaBaseWindow::ImportaFileRichiesta &request) {
            requests.append(request);
            return false;
        });
    {
        ContaBaseWindow window(document);
        ModalDialogs modal;
        const QString file = m_dir.path() + "/categories.txt";
        modal.Run<DlgImportaFile>([file](DlgImportaFile *dialog) {
            SelectEntry(*dialog, "50");
            dialog->fileNameLineEdit->setText(file);
            dialog->Utf8CheckBox->setChecked(true);
            PressOk(*dialog);
        });
        // Returns only after the dialog has closed, by which time the handler has pressed OK and
        // the importer has been called.
        window.ImportaFile();
        QCOMPARE(modal.Remaining(), 0);
    }
    ContaBaseWindow::SetImporter(previous);
    // QCOMPARE leaves the test on a mismatch, so requests[0] is read only when there is exactly
    // one request.
    QCOMPARE(requests.size(), 1);
    // The format arrives as tipo and the kind as sottoTipo: entry 50 chosen under the planted kind
    // 3.
    QCOMPARE(requests[0].tipo, 50);
    QCOMPARE(requests[0].sottoTipo, 3);
    QCOMPARE(requests[0].nomeFile, m_dir.path() + "/categories.txt");
    QVERIFY(requests[0].utf8);
    QVERIFY(!requests[0].daAppunti);
    ToolMgr::GetCartMgr()->Chiudi(document, false);
}

// Cancel must leave no trace: the importer is not called, no last choice is written and the
// document stays unmodified, even though a file name was typed.
void TestDlgImportaFile::windowCancel()
{
    KivCartella *document = NewBook(100, 100);
    QVERIFY(Cont(document));
    int imports = 0;
    const ContaBaseWindow::Importer previous = ContaBaseWindow::SetImporter(
        [&](ContBase &, const ContaBaseWindow::ImportaFileRichiesta &) {
            ++imports;
            return false;
        });
    {
        ContaBaseWindow window(document);
        ModalDialogs modal;
        modal.Run<DlgImportaFile>([](DlgImportaFile *dialog) {
            dialog->fileNameLineEdit->setText("x.txt");
            ModalDialogs::PressButton(dialog, QDialogButtonBox::Cancel);
        });
        window.ImportaFile();
        QCOMPARE(modal.Remaining(), 0);
    }
    ContaBaseWindow::SetImporter(previous);
    QCOMPARE(imports, 0);
    QCOMPARE(Key(document, "LASTCHOICE_TIPOBASE", QString()), QString());
    QVERIFY(!document->IsModified());
    ToolMgr::GetCartMgr()->Chiudi(document, false);
}

// Supplies main() with an application object for the widgets. The .moc include is needed because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestDlgImportaFile)
#include "tst_dlgimportafile.moc"

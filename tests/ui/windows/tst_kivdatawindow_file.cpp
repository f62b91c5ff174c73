// The document window's commands on the whole document: saving and saving under a name (the
// dialog, read-only and converted files, another open document's name, names that differ only
// in letter case), merging, converting, the properties with their undo step, mail, the
// folder, the file information, the export compositions and the extraction from an archive.
#include "kivtest.h"

#include "yearfixture.h"

#include "appglobals.h"
#include "datibasecartella.h"
#include "dlginputboxlista.h"
#include "dlgkivcartellaimpostazionibase.h"
#include "filecartella.h"
#include "idapplicazione.h"
#include "impostazionibase.h"
#include "iparametrieditor.h"
#include "ipreferiti.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivdatawindow.h"
#include "kivrubrica.h"
#include "localfileopener.h"
#include "modaldialogs.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "scripteddialogs.h"
#include "sendfilebymail.h"
#include "storiaundo.h"
#include "tiporiga.h"
#include "userdialogs.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QRegExp>
#include <QTemporaryDir>

#include <cstring>
#include <utility>

namespace {

// The convert test reads these two ids back as text: ToString() gives "400.120.100", and choosing
// the key "400.110.100" in the list has to yield a document whose id equals LabelList.
const IdApplicazione AddressList(400, 120, 100);
const IdApplicazione LabelList(400, 110, 100);
// Id passed to PreferitiVisualizza and PreferitiGestisci for the label compositions. The base
// window has no export for it, so a call with it is recorded and then answered false.
const QString LabelsId = QStringLiteral("RubricaStampaEtichette");

// A new address book of the manager with the given last names, unmodified; given back when
// the holder goes.
struct AddressBook
{
    // The manager hands over a reference, which the destructor gives back. When creation fails,
    // document stays null, so a test must check it before calling Table(), Names() or SaveAs(),
    // which dereference it unchecked.
    explicit AddressBook(const QStringList &names = {QStringLiteral("Rossi")})
        : document(ToolMgr::GetCartMgr()->CreaKivCartella(ParametriNuovoFile(AddressList), false))
    {
        // A QVERIFY here would leave just the constructor and not the test, so the null pointer is
        // left for the test to check.
        if (!document)
            return;
        ListaRighe rows;
        // Rows follow the order of the names, so the first name is row 0, the row that tests
        // overwrite with SetCampo(0, ...).
        for (const QString &name : names) {
            TipoRiga row;
            row.SetCampo(KivRubrica::LastName, name);
            rows.AppendRiga(row, true);
        }
        Table()->SetRighe(rows);
        // A new address book holds its label formats as one undo step.
        document->GetStoriaUndo().Clear();
        // Comes after the rows and the history, so filling the book doesn't count as a change.
        // Tests that expect an unmodified document at the end depend on this start.
        document->SetModified(false);
    }
    // Runs also when a failed QVERIFY leaves the test early, so the document doesn't stay with the
    // manager. Tests declare the window after the book, so the window is destroyed first, while
    // the document still has this reference.
    ~AddressBook()
    {
        if (document)
            ToolMgr::GetCartMgr()->Release(document, false);
    }
    // A copy would release the same reference a second time.
    AddressBook(const AddressBook &) = delete;
    AddressBook &operator=(const AddressBook &) = delete;

    [[nodiscard]] KDTabDati *Table() const { return document->GetTabDati(KivRubrica::MainTableId); }
    // Last names in row order, so comparing with a list checks the order of the rows as well as
    // their content.
    [[nodiscard]] QStringList Names() const
    {
        QStringList names;
        const ListaRighe &rows = Table()->GetRighe();
        for (int i = 0; i < rows.GetCount(); ++i)
            names << rows.At(i).GetCampo(KivRubrica::LastName);
        return names;
    }
    // Written under its own name, unmodified.
    [[nodiscard]] bool SaveAs(const QString &path) const
    {
        // Goes straight to FileCartella and not through a window, so it uses up none of the
        // scripted dialog answers. Afterwards the document bears the path as its file name.
        return FileCartella::SaveAs(*document, path, false, false);
    }

    KivCartella *document = nullptr;
};

// A compositions editor whose manager opens the composition `chosen` (none when empty); it
// tells when it is deleted.
class ManagingEditor final : public IParametriEditor
{
public:
    // The flag belongs to the caller and has to outlive the editor, because the destructor writes
    // to it. Nothing here sets it back to false; a test that runs a second editor must do so
    // itself.
    ManagingEditor(QString chosen, bool *deleted) : m_chosen(std::move(chosen)), m_deleted(deleted)
    {
    }
    ~ManagingEditor() override { *m_deleted = true; }
    // Plays the user's part in the manager. The choice travels back through the store as its last
    // selected name, and true tells the caller to run it; with no choice the store stays untouched
    // and the answer is false.
    bool GestisciPreferiti(IPreferiti *store, QWidget *) override
    {
        if (m_chosen.isEmpty())
            return false;
        store->SetUltimoSelezionato(m_chosen);
        return true;
    }

private:
    QString m_chosen;
    bool *m_deleted;
};

// Records the export and composition calls the base window dispatches to.
class RecordingWindow : public KivDataWindow
{
public:
    using KivDataWindow::KivDataWindow;
    using KivDataWindow::PreferitiVisualizza;

    // Notes the id before deciding, so a test sees the request even when no editor is given. The
    // editor is created with new and passes to the caller, whose deletion of it shows in
    // editorDeleted.
    IParametriEditor *PreferitiGetEditor(QString id) override
    {
        editorIds << id;
        return withEditor ? new ManagingEditor(managerChoice, &editorDeleted) : nullptr;
    }

    // Notes "id name flags" and then lets the base dispatch, which may come back through the
    // export overrides below. The using declaration above keeps the two-argument overload visible,
    // which this override would otherwise hide; that overload works out the flags and ends up
    // here.
    bool PreferitiVisualizza(QString id, QString nome, VisualizzaFlags flag) override
    {
        calls << QStringLiteral("%1 %2 %3").arg(id, nome).arg(flag);
        return KivDataWindow::PreferitiVisualizza(id, nome, flag);
    }
    // This and the three overrides after it stand in for the real exports: no file is written, and
    // the kind alone tells them apart in the record.
    bool EsportaFileExcel(QString nome, VisualizzaFlags flag) override
    {
        return Export(QStringLiteral("Excel"), nome, flag);
    }
    bool EsportaFileHtml(QString nome, VisualizzaFlags flag) override
    {
        return Export(QStringLiteral("Html"), nome, flag);
    }
    bool EsportaFileXml(QString nome, VisualizzaFlags flag) override
    {
        return Export(QStringLiteral("Xml"), nome, flag);
    }
    bool EsportaFilePdf(QString nome, VisualizzaFlags flag) override
    {
        return Export(QStringLiteral("Pdf"), nome, flag);
    }

    // Holds what reached PreferitiVisualizza, whereas exports holds what the base went on to
    // dispatch. For an id without an export, the first list grows and the second doesn't.
    QStringList calls;
    QStringList exports;
    QStringList editorIds;
    // While false, PreferitiGetEditor returns null, the case of an id that has no manager.
    bool withEditor = false;
    QString managerChoice;
    bool editorDeleted = false;

private:
    // Notes for example "Excel Mine 3". It reports success, so a true result from
    // PreferitiVisualizza means that the dispatch reached an export.
    bool Export(const QString &kind, const QString &nome, VisualizzaFlags flag)
    {
        exports << QStringLiteral("%1 %2 %3").arg(kind, nome).arg(flag);
        return true;
    }
};

// One ustar header and the data padded to whole blocks.
QByteArray TarMember(const QByteArray &name, const QByteArray &data)
{
    // Starting from zeros gives the unset fields their empty value and terminates the name without
    // further work.
    QByteArray header(512, '\0');
    // The name field has 100 bytes; copying at most 99 leaves a zero at its end. A longer name is
    // cut.
    std::memcpy(header.data(), name.constData(), size_t(qMin(name.size(), 99)));
    // Mode, owner and group are text of seven octal digits. Copying 8 bytes takes the literal's
    // own terminating zero along.
    std::memcpy(header.data() + 100, "0000644", 8);
    std::memcpy(header.data() + 108, "0001750", 8);
    std::memcpy(header.data() + 116, "0001750", 8);
    // The size is eleven octal digits, and the twelfth byte copied is the terminating zero of the
    // QByteArray. Seven bytes of data give "00000000007", eight would give "00000000010".
    const QByteArray size = QByteArray::number(data.size(), 8).rightJustified(11, '0');
    std::memcpy(header.data() + 124, size.constData(), 12);
    // A fixed modification time, so the same name and data give the same bytes on each run.
    std::memcpy(header.data() + 136, "14537000000", 12);
    // Type '0' marks a regular file.
    header[156] = '0';
    // The literal is split after \0 because "\000" in one piece would be read as a single octal
    // escape, losing the two zeros of the version that follow the magic.
    std::memcpy(header.data() + 257,
                "ustar\0"
                "00",
                8);
    // The checksum is defined over the header with its own field filled with blanks. This must
    // follow the other fields and precede the sum; a field changed later would make the header
    // invalid.
    std::memset(header.data() + 148, ' ', 8);
    unsigned sum = 0;
    // The bytes are summed as unsigned. Where char is signed, a byte above 127, as in a name with
    // accented letters, would otherwise lower the sum.
    for (char c : std::as_const(header))
        sum += static_cast<unsigned char>(c);
    // The field ends up as six octal digits in bytes 148 to 153, a zero in 154 and, in 155, the
    // blank left by the memset.
    const QByteArray checksum = QByteArray::number(sum, 8).rightJustified(6, '0');
    std::memcpy(header.data() + 148, checksum.constData(), 6);
    header[154] = '\0';
    // Seven bytes of data get 505 bytes of padding. The outer modulo turns 512 into 0, so data
    // that is empty or already fills whole blocks gets no extra block.
    return header + data + QByteArray((512 - data.size() % 512) % 512, '\0');
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    // Opening for writing truncates, so data rows can write the same file again. A short write
    // counts as a failure, and the file is closed when the QFile goes.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestKivDataWindowFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs init and cleanup around each test function and, in a data-driven one, around
    // each row. So each row has its own globals, messages and dialog script.
    void init();
    void cleanup();

    void unnamedDocumentCancelledKeepsItModified();
    void saveGoesThroughTheDialogOnlyWhenItMust_data();
    void saveGoesThroughTheDialogOnlyWhenItMust();
    void anotherOpenDocumentsNameIsRefused();
    void ownNameSavesWithoutHoldingTheDocument();
    void namesDifferingInLetterCaseAreDifferentFiles();
    void convertedFileAsksBeforeReplacing_data();
    void convertedFileAsksBeforeReplacing();
    void mergeUnreadableFileChangesNothing();
    void mergeAddsTheRowsAsOneUndoStep();
    void convertOffersTheKindsOfTheGroup();
    void propertiesAreOneUndoStep();
    void propertiesCancelledChangeNothing();
    void compositionFlagsFollowTheStore();
    void managedCompositionIsRun();
    void exportCompositionsDispatch_data();
    void exportCompositionsDispatch();
    void mailStartsTheDesktopTool();
    void mailFailureNamesTheFile();
    void modifiedDocumentIsSavedBeforeMailing();
    void showInFolderOpensTheFolder();
    void fileInformationShownInATab();
    void extractFromArchive_data();
    void extractFromArchive();
    void extractAsksWhenSeveralMatch();

private:
    [[nodiscard]] QString Path(const QString &name) const { return m_dir.filePath(name); }

    // One directory for the whole run, so files outlive the test that wrote them. The tests use
    // different file names for this reason; a new test should choose its own too.
    QTemporaryDir m_dir;
    // Created in init and deleted in cleanup. Between the two it is also the installed
    // UserDialogs, while m_previousDialogs keeps the one it replaced.
    ScriptedDialogs *m_dialogs = nullptr;
    kiv::UserDialogs *m_previousDialogs = nullptr;
};

void TestKivDataWindowFile::initTestCase()
{
    KIV_TEST_INIT();
    // If this fails, Qt Test runs none of the test functions, which all build their paths from the
    // directory.
    QVERIFY(m_dir.isValid());
}

void TestKivDataWindowFile::init()
{
    // The globals come first because the ToolMgr calls below use them, and the address book is
    // registered before a test asks the manager for one.
    QVERIFY(CreateAppGlobals());
    RegisterKivRubrica();
    // Starts off, so that anotherOpenDocumentsNameIsRefused can tell from IsMsgDisplay() that the
    // window switched it on.
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    m_dialogs = new ScriptedDialogs;
    m_previousDialogs = kiv::SetUserDialogs(m_dialogs);
}

void TestKivDataWindowFile::cleanup()
{
    // Put back before the scripted dialogs are deleted, so the installed pointer doesn't refer to
    // a freed object.
    kiv::SetUserDialogs(m_previousDialogs);
    // Copied out before the object goes. Errors noted by the script fail the test even when its
    // own checks passed.
    const QStringList errors = m_dialogs->Errors();
    delete m_dialogs;
    m_dialogs = nullptr;
    DeleteAppGlobals();
    // Stays last: a failing QVERIFY2 returns at once and would skip the deletions above, leaving
    // old globals to the next test.
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

void TestKivDataWindowFile::unnamedDocumentCancelledKeepsItModified()
{
    AddressBook book;
    QVERIFY(book.document);
    book.document->SetModified(true);
    KivDataWindow window(book.document);
    // An empty file name is the answer of a cancelled dialog.
    m_dialogs->ExpectSaveFile(QString());
    QVERIFY(!window.SalvaFile());
    QVERIFY(book.document->IsModified());
    QVERIFY(book.document->GetFileName().isEmpty());
    // The dialog proposes the document's title in its folder.
    const QVector<ScriptedDialogs::Question> asked = m_dialogs->Questions();
    // Exactly one question: after the cancel the window gives up and doesn't ask again.
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().kind, ScriptedDialogs::Kind::SaveFile);
    QCOMPARE(asked.first().detail,
             QDir(book.document->GetDirectory()).absoluteFilePath(book.document->GetTitle(true)));
}

void TestKivDataWindowFile::saveGoesThroughTheDialogOnlyWhenItMust_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("named: saved in place") << false;
    QTest::newRow("read-only: always the dialog") << true;
}

void TestKivDataWindowFile::saveGoesThroughTheDialogOnlyWhenItMust()
{
    QFETCH(bool, readOnly);
    AddressBook book;
    QVERIFY(book.document);
    const QString original = Path(QStringLiteral("inplace.ac2"));
    QVERIFY(book.SaveAs(original));
    // Taken after the first save and before the change, so the comparison below shows whether the
    // second save touched this file.
    const QByteArray before = yeartest::FileBytes(original);
    // Set after the file has been written, so the document already has a name and a dialog can be
    // due only to the read-only state.
    if (readOnly)
        book.document->SetReadOnly();
    QString changed = QStringLiteral("Bianchi");
    QVERIFY(book.Table()->SetCampo(0, KivRubrica::LastName, changed));
    // Set explicitly, so the test doesn't depend on whether SetCampo on the table marks the
    // document.
    book.document->SetModified(true);
    KivDataWindow window(book.document);
    const QString copy = Path(QStringLiteral("readonly-copy.ac2"));
    // The writable row scripts no answer, and the count at the end demands that nothing was asked
    // there.
    if (readOnly)
        m_dialogs->ExpectSaveFile(copy);
    QVERIFY(window.SalvaFile());
    QVERIFY(!book.document->IsModified());
    QCOMPARE(book.document->GetFileName(), readOnly ? copy : original);
    // A read-only file stays as it was.
    QCOMPARE(yeartest::FileBytes(original) == before, readOnly);
    QCOMPARE(m_dialogs->Questions().size(), readOnly ? 1 : 0);
}

void TestKivDataWindowFile::anotherOpenDocumentsNameIsRefused()
{
    AddressBook open;
    AddressBook book({QStringLiteral("Verdi")});
    QVERIFY(open.document && book.document);
    const QString taken = Path(QStringLiteral("taken.ac2"));
    QVERIFY(open.SaveAs(taken));
    const QByteArray before = yeartest::FileBytes(taken);
    // Read while just the existing holders count. Finding this document by name adds a reference,
    // and the same figure at the end shows that it was given back.
    const int holders = open.document->GetRefCount();
    // Emptied so that the ids read below belong to this save alone.
    ToolMgr::GetMsgMgr()->ClearList();
    KivDataWindow window(book.document);
    const QString chosen = Path(QStringLiteral("chosen.ac2"));
    // The script runs in order: the taken name, the refusal, then the dialog again with a free
    // name. A refused name thus leads back to the dialog and doesn't end the command.
    m_dialogs->ExpectSaveFile(taken)
        .ExpectNotice(false,
                      QStringLiteral("Impossible to give a file the same name as an open file"))
        .ExpectSaveFile(chosen);
    QVERIFY(window.SalvaFileConNome());
    QCOMPARE(book.document->GetFileName(), chosen);
    // The other document's file must be untouched, so the refusal has to come before anything is
    // written.
    QCOMPARE(yeartest::FileBytes(taken), before);
    QCOMPARE(open.document->GetRefCount(), holders);
    const QVector<qulonglong> ids = ToolMgr::GetMsgMgr()->GetMessageIds();
    QCOMPARE(ids.size(), 1);
    QVERIFY(ToolMgr::GetMsgMgr()
                ->GetMessage(ids.first())
                .msgId.endsWith(QLatin1String("::ERR_APPGIACARICATA")));
    QVERIFY(ToolMgr::GetMsgMgr()->IsMsgDisplay());
}

// The search for an open document of the chosen name counts a reference also when it finds
// the document itself; that reference is given back.
void TestKivDataWindowFile::ownNameSavesWithoutHoldingTheDocument()
{
    AddressBook book;
    QVERIFY(book.document);
    const QString own = Path(QStringLiteral("own.ac2"));
    QVERIFY(book.SaveAs(own));
    book.document->SetModified(true);
    KivDataWindow window(book.document);
    // Read after the window is made, so a reference held by the window would be in both figures
    // and wouldn't hide one left by the search.
    const int holders = book.document->GetRefCount();
    m_dialogs->ExpectSaveFile(own);
    QVERIFY(window.SalvaFileConNome());
    QVERIFY(!book.document->IsModified());
    QCOMPARE(book.document->GetRefCount(), holders);
    // The file dialog is the single question: choosing the document's own name brings neither a
    // refusal nor a second round.
    QCOMPARE(m_dialogs->Questions().size(), 1);
}

void TestKivDataWindowFile::namesDifferingInLetterCaseAreDifferentFiles()
{
    AddressBook lower;
    // Different content from the first book, so the byte comparison at the end can tell two files
    // from one.
    AddressBook upper({QStringLiteral("Verdi")});
    QVERIFY(lower.document && upper.document);
    const QString lowerName = Path(QStringLiteral("books.ac2"));
    const QString upperName = Path(QStringLiteral("Books.ac2"));
    QVERIFY(lower.SaveAs(lowerName));
    KivDataWindow window(upper.document);
    // No refusal is scripted: a search that ignored letter case would find the first book and
    // refuse the name. The test needs a case-sensitive file system; elsewhere both paths name one
    // file and the last check fails.
    m_dialogs->ExpectSaveFile(upperName);
    QVERIFY(window.SalvaFileConNome());
    QCOMPARE(upper.document->GetFileName(), upperName);
    QCOMPARE(lower.document->GetFileName(), lowerName);
    QVERIFY(QFileInfo::exists(lowerName) && QFileInfo::exists(upperName));
    QVERIFY(yeartest::FileBytes(lowerName) != yeartest::FileBytes(upperName));
}

void TestKivDataWindowFile::convertedFileAsksBeforeReplacing_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("ok replaces") << int(kiv::UserDialogs::Ok);
    QTest::newRow("cancel keeps the old file") << int(kiv::UserDialogs::Cancel);
}

void TestKivDataWindowFile::convertedFileAsksBeforeReplacing()
{
    QFETCH(int, answer);
    const bool replace = answer == kiv::UserDialogs::Ok;
    AddressBook book;
    QVERIFY(book.document);
    const QString path = Path(QStringLiteral("older.ac2"));
    QVERIFY(book.SaveAs(path));
    const QByteArray before = yeartest::FileBytes(path);
    QString changed = QStringLiteral("Bianchi");
    QVERIFY(book.Table()->SetCampo(0, KivRubrica::LastName, changed));
    // Set by hand after the save, to put the document in the state of one converted on opening.
    // Its file name stays valid, so saving goes to the same path, but after a question.
    book.document->SetConverted(true);
    book.document->SetModified(true);
    KivDataWindow window(book.document);
    m_dialogs->ExpectAsk(answer, QStringLiteral("Replace file with new version?"));
    QCOMPARE(window.SalvaFile(), replace);
    // value(0) gives an empty question if none was asked, so the test fails at the comparison and
    // doesn't run into an assertion as first() might.
    const ScriptedDialogs::Question asked = m_dialogs->Questions().value(0);
    QCOMPARE(asked.buttons, int(kiv::UserDialogs::Ok | kiv::UserDialogs::Cancel));
    QVERIFY(asked.text.endsWith(QLatin1Char('\n') + book.document->GetTitle(true)));
    // With Cancel, replace is false: SalvaFile returned false, both flags stay set and the bytes
    // are the old ones. With Ok all of this is reversed, so saving also ends the converted state.
    QCOMPARE(book.document->IsModified(), !replace);
    QCOMPARE(book.document->IsConverted(), !replace);
    QCOMPARE(yeartest::FileBytes(path) == before, !replace);
}

void TestKivDataWindowFile::mergeUnreadableFileChangesNothing()
{
    AddressBook book;
    QVERIFY(book.document);
    const QString broken = Path(QStringLiteral("broken.ac2"));
    QVERIFY(WriteFile(broken, QByteArrayLiteral("not a document at all")));
    KivDataWindow window(book.document);
    // Counted with the book already open; the same number afterwards shows that the failed merge
    // leaves no half-opened document with the manager.
    const int open = ToolMgr::GetCartMgr()->GetDocuments().size();
    m_dialogs->ExpectOpenFile(broken);
    window.UnisciFile();
    QCOMPARE(book.Names(), QStringList{QStringLiteral("Rossi")});
    QVERIFY(!book.document->IsModified());
    QCOMPARE(book.document->GetStoriaUndo().GetUndoCount(), 0);
    QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), open);
    // The folder is remembered, with a slash at its end, even though the chosen file couldn't be
    // read.
    QCOMPARE(ToolMgr::GetImpostazioni()->OpenFileLastDirectory, m_dir.path() + QLatin1Char('/'));
}

void TestKivDataWindowFile::mergeAddsTheRowsAsOneUndoStep()
{
    const QString other = Path(QStringLiteral("other.ac2"));
    {
        // The inner block releases the source before the merge, so the window has to open the file
        // itself and can't find it among the open documents.
        AddressBook source({QStringLiteral("Verdi"), QStringLiteral("Neri")});
        QVERIFY(source.document && source.SaveAs(other));
    }
    AddressBook book;
    QVERIFY(book.document);
    KivDataWindow window(book.document);
    const int open = ToolMgr::GetCartMgr()->GetDocuments().size();
    // The merge asks one question after the file is chosen; answered No, it puts the file's rows
    // behind the existing ones. Any further question would have no scripted answer.
    m_dialogs->ExpectOpenFile(other).ExpectAsk(kiv::UserDialogs::No);
    window.UnisciFile();
    // The extra parentheses keep the commas inside the braces from being taken as separate macro
    // arguments.
    QCOMPARE(book.Names(), (QStringList{QStringLiteral("Rossi"), QStringLiteral("Verdi"),
                                        QStringLiteral("Neri")}));
    QCOMPARE(book.document->GetStoriaUndo().GetUndoCount(), 1);
    // The merged file was opened for the merge only.
    QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), open);
    // One undo takes both added rows away, so the merge isn't recorded row by row.
    QVERIFY(book.document->GetStoriaUndo().Undo());
    QCOMPARE(book.Names(), QStringList{QStringLiteral("Rossi")});
}

void TestKivDataWindowFile::convertOffersTheKindsOfTheGroup()
{
    AddressBook book;
    QVERIFY(book.document);
    const QString path = Path(QStringLiteral("convert.ac2"));
    QVERIFY(book.SaveAs(path));
    KivDataWindow window(book.document);
    yeartest::NewFileDialog outline;
    QStringList keys;
    QString current;
    ModalDialogs answers;
    // Has to be set up before ConvertiFile, since a modal dialog blocks that call until it is
    // closed. The lambda runs meanwhile and fills the captured locals.
    answers.Run<DlgInputBoxLista>([&](DlgInputBoxLista *dialog) {
        auto *view = dialog->findChild<QListView *>(QStringLiteral("valuesListView"));
        for (int row = 0; row < view->model()->rowCount(); ++row)
            keys << view->model()->index(row, 0).data().toString();
        // Read before SelezionaChiave changes the selection, so it is the key that the window
        // preselected.
        current = dialog->GetChiaveSelezionata();
        dialog->SelezionaChiave(QStringLiteral("400.110.100"));
        dialog->accept();
    });
    KivCartella *created = window.ConvertiFile();
    QVERIFY(created);
    // The three kinds of address book, the document's own preselected.
    QCOMPARE(keys, (QStringList{QStringLiteral("400.100.100"), QStringLiteral("400.110.100"),
                                QStringLiteral("400.120.100")}));
    QCOMPARE(current, AddressList.ToString());
    QCOMPARE(answers.Answered().value(0).title, QStringLiteral("Create new file (copy data)"));
    QCOMPARE(outline.shown.size(), 1);
    QCOMPARE(created->GetIdApplicazione(), LabelList);
    QCOMPARE(created->GetDirectory(), book.document->GetDirectory());
    // ConvertiFile passes the new document on to its caller, who has to release it; no AddressBook
    // does so here.
    ToolMgr::GetCartMgr()->Release(created, false);

    // Second round, cancelled at the list: the result is null, and the unchanged count of 1 shows
    // that the new-file dialog wasn't reached.
    answers.Press<DlgInputBoxLista>(QDialogButtonBox::Cancel);
    QCOMPARE(window.ConvertiFile(), nullptr);
    QCOMPARE(outline.shown.size(), 1);
}

void TestKivDataWindowFile::propertiesAreOneUndoStep()
{
    AddressBook book;
    QVERIFY(book.document);
    DatiBaseCartella data = book.document->GetDatiBase();
    data.intestazione1 = QStringLiteral("Old heading");
    // Sets the starting value without the window. The undo count of 1 further down shows that this
    // leaves no step of its own in the history.
    book.document->SetDatiBase(data, nullptr);
    // Cleared so that IsModified() below proves the change made through the window.
    book.document->SetModified(false);
    KivDataWindow window(book.document);
    QString shown;
    // Replaces the dialog: the function edits the passed data in place and returns true, as an
    // accepted dialog would.
    const auto previous = DlgKivCartellaImpostazioniBase::SetRunner(
        [&shown](DatiBaseCartella &edited, KivCartella *, QWidget *) {
            shown = edited.intestazione1;
            edited.intestazione1 = QStringLiteral("New heading");
            return true;
        });
    window.ProprietaFileModifica();
    // Restored before the first check, because a failing check leaves the function and the runner
    // would keep a reference to the dead local shown.
    DlgKivCartellaImpostazioniBase::SetRunner(previous);
    QCOMPARE(shown, QStringLiteral("Old heading"));
    QCOMPARE(book.document->GetDatiBase().intestazione1, QStringLiteral("New heading"));
    QVERIFY(book.document->IsModified());
    StoriaUndo &history = book.document->GetStoriaUndo();
    QCOMPARE(history.GetUndoCount(), 1);
    QCOMPARE(history.UndoCaption(), QStringLiteral("Edit basic data"));
    QVERIFY(history.Undo());
    QCOMPARE(book.document->GetDatiBase().intestazione1, QStringLiteral("Old heading"));
}

void TestKivDataWindowFile::propertiesCancelledChangeNothing()
{
    AddressBook book;
    QVERIFY(book.document);
    const DatiBaseCartella before = book.document->GetDatiBase();
    KivDataWindow window(book.document);
    // The real dialog, with a typed heading, cancelled.
    ModalDialogs answers;
    answers.Run<DlgKivCartellaImpostazioniBase>([](DlgKivCartellaImpostazioniBase *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("headerLeftLineEdit"))
            ->setText(QStringLiteral("Typed"));
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Cancel);
    });
    window.ProprietaFileModifica();
    // Compares the whole data, so a change to a field other than the typed one would show too.
    QVERIFY(book.document->GetDatiBase() == before);
    QVERIFY(!book.document->IsModified());
    QCOMPARE(book.document->GetStoriaUndo().GetUndoCount(), 0);

    // The counterpart with Ok: it shows that text typed in this dialog does reach the document, so
    // the unchanged data above is due to the cancel.
    answers.Run<DlgKivCartellaImpostazioniBase>([](DlgKivCartellaImpostazioniBase *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("headerRightLineEdit"))
            ->setText(QStringLiteral("Typed right"));
        ModalDialogs::PressButton(dialog, QDialogButtonBox::Ok);
    });
    window.ProprietaFileModifica();
    QCOMPARE(book.document->GetDatiBase().intestazione2, QStringLiteral("Typed right"));
    // Answered() holds both rounds, and last() is the accepted one.
    QCOMPARE(answers.Answered().last().title, QStringLiteral("File and accounting properties"));
}

void TestKivDataWindowFile::compositionFlagsFollowTheStore()
{
    AddressBook book;
    QVERIFY(book.document);
    const QStringList stored = qobject_cast<KivRubrica *>(book.document->GetAction())
                                   ->GetPreferitiEtichette()
                                   .GetListaPreferiti();
    // The flags test needs a name that the store knows; a new address book has to bring some label
    // formats with it.
    QVERIFY(!stored.isEmpty());
    RecordingWindow window(book.document);
    // Both calls return false because the base window doesn't handle this id itself. What matters
    // is the flags that the two-argument overload passed on.
    QVERIFY(!window.PreferitiVisualizza(LabelsId, stored.first()));
    QVERIFY(!window.PreferitiVisualizza(LabelsId, QStringLiteral("No such layout")));
    // A name found in the store is run with the flags 3, an unknown one with 2, so the two cases
    // differ in the lowest bit.
    QCOMPARE(window.calls, (QStringList{LabelsId + QLatin1Char(' ') + stored.first() + " 3",
                                        LabelsId + QStringLiteral(" No such layout 2")}));
}

void TestKivDataWindowFile::managedCompositionIsRun()
{
    AddressBook book;
    QVERIFY(book.document);
    const QString stored = qobject_cast<KivRubrica *>(book.document->GetAction())
                               ->GetPreferitiEtichette()
                               .GetListaPreferiti()
                               .value(0);
    QVERIFY(!stored.isEmpty());
    RecordingWindow window(book.document);
    // Without an editor there is no manager to open.
    QVERIFY(!window.PreferitiGestisci(LabelsId));
    // The window did ask for an editor and stopped at the null it received.
    QCOMPARE(window.editorIds, QStringList{LabelsId});
    window.withEditor = true;
    // The manager opens but managerChoice is still empty, as when the user closes it without
    // choosing. Nothing is run, and the editor must be deleted all the same.
    QVERIFY(!window.PreferitiGestisci(LabelsId));
    QVERIFY(window.editorDeleted);
    QVERIFY(window.calls.isEmpty());
    // The composition opened in the manager runs with the flags 0.
    window.managerChoice = stored;
    // Set back because the round before left it true, which would make the next check pass without
    // a deletion.
    window.editorDeleted = false;
    window.PreferitiGestisci(LabelsId);
    QVERIFY(window.editorDeleted);
    // The name reached the window through the store, where the editor had put it as the last
    // selected one.
    QCOMPARE(window.calls, QStringList{LabelsId + QLatin1Char(' ') + stored + " 0"});
}

void TestKivDataWindowFile::exportCompositionsDispatch_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("expected");
    QTest::newRow("excel") << "ArchiviaExcel"
                           << "Excel Mine 3";
    QTest::newRow("html") << "ArchiviaHtml"
                          << "Html Mine 3";
    QTest::newRow("xml") << "ArchiviaXml"
                         << "Xml Mine 3";
    QTest::newRow("pdf") << "ArchiviaPdf"
                         << "Pdf Mine 3";
    // An empty expectation stands for an id without an export: the result must be false and no
    // export noted.
    QTest::newRow("another id") << "ArchiviaWord"
                                << "";
}

void TestKivDataWindowFile::exportCompositionsDispatch()
{
    QFETCH(QString, id);
    QFETCH(QString, expected);
    AddressBook book;
    QVERIFY(book.document);
    RecordingWindow window(book.document);
    // For "ArchiviaHtml" the base calls EsportaFileHtml with the same name and flags, which notes
    // "Html Mine 3" and returns true.
    QCOMPARE(window.PreferitiVisualizza(id, QStringLiteral("Mine"), 3), !expected.isEmpty());
    QCOMPARE(window.exports, expected.isEmpty() ? QStringList() : QStringList{expected});
}

void TestKivDataWindowFile::mailStartsTheDesktopTool()
{
    AddressBook book;
    QVERIFY(book.document);
    DatiBaseCartella data = book.document->GetDatiBase();
    // Quotes, a semicolon and a dollar sign, which a shell would interpret. The program is run
    // with a list of arguments, so the heading has to arrive unchanged.
    data.intestazione1 = QStringLiteral("Rossi & Co; \"quoted\" $HOME");
    book.document->SetDatiBase(data, nullptr);
    const QString path = Path(QStringLiteral("mail me.ac2"));
    // Saving leaves the document unmodified, so mailing has no reason to ask about saving first.
    // The blank in the file name checks that the path stays one argument.
    QVERIFY(book.SaveAs(path));
    KivDataWindow window(book.document);
    QString program;
    QStringList arguments;
    // Nothing is started: the function notes the command and returns 0, the exit code for success.
    const auto previous = kiv::SetProgramRunner([&](const QString &p, const QStringList &a) {
        program = p;
        arguments = a;
        return 0;
    });
    window.InviaFilePerMail();
    kiv::SetProgramRunner(previous);
    QCOMPARE(program, QStringLiteral("xdg-email"));
    QCOMPARE(arguments, (QStringList{QStringLiteral("--subject"), data.intestazione1,
                                     QStringLiteral("--attach"), path}));
    QCOMPARE(m_dialogs->Questions().size(), 0);

    // A document without a first heading: the desktop tool refuses an empty subject, so none
    // is passed and the mail still goes out.
    data.intestazione1.clear();
    book.document->SetDatiBase(data, nullptr);
    // Saved again after the heading changed, so the second mailing also starts from an unmodified
    // document.
    QVERIFY(book.SaveAs(path));
    const auto again = kiv::SetProgramRunner([&](const QString &, const QStringList &a) {
        arguments = a;
        return 0;
    });
    window.InviaFilePerMail();
    kiv::SetProgramRunner(again);
    QCOMPARE(arguments, (QStringList{QStringLiteral("--attach"), path}));
    QCOMPARE(m_dialogs->Questions().size(), 0);
}

void TestKivDataWindowFile::mailFailureNamesTheFile()
{
    AddressBook book;
    QVERIFY(book.document);
    const QString path = Path(QStringLiteral("nomail.ac2"));
    QVERIFY(book.SaveAs(path));
    KivDataWindow window(book.document);
    // A missing tool (-1) and a tool that reports a failure (exit code 3) alike.
    for (int code : {-1, 3}) {
        const auto previous =
            kiv::SetProgramRunner([code](const QString &, const QStringList &) { return code; });
        // Expected anew for each code, since each failed mailing shows its own message. Only part
        // of the text is matched here; the whole of it is compared below.
        m_dialogs->ExpectAsk(kiv::UserDialogs::Ok,
                             QStringLiteral("attach the file '%1' to the mail.").arg(path));
        window.InviaFilePerMail();
        kiv::SetProgramRunner(previous);
    }
    const QVector<ScriptedDialogs::Question> asked = m_dialogs->Questions();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.first().text,
             QStringLiteral("The installed mail program is incompatible with this program.\n"
                            "To send the file via mail, attach the file '%1' to the mail.")
                 .arg(path));
    QCOMPARE(asked.first().buttons, int(kiv::UserDialogs::Ok));
}

void TestKivDataWindowFile::modifiedDocumentIsSavedBeforeMailing()
{
    AddressBook book;
    QVERIFY(book.document);
    book.document->SetModified(true);
    KivDataWindow window(book.document);
    int started = 0;
    const auto previous = kiv::SetProgramRunner([&started](const QString &, const QStringList &) {
        ++started;
        return 0;
    });
    // Cancelled at the question, then at the save dialog: nothing is sent.
    m_dialogs->ExpectAsk(kiv::UserDialogs::Cancel, QStringLiteral("has been modified"));
    window.InviaFilePerMail();
    // The user agrees to save, but the document has no name yet, so the file dialog follows; its
    // cancel has to stop the mailing as well.
    m_dialogs->ExpectAsk(kiv::UserDialogs::Save).ExpectSaveFile(QString());
    window.InviaFilePerMail();
    // Checked before the third round, so the single start counted below can come only from the
    // mailing after a successful save.
    QCOMPARE(started, 0);
    const QString path = Path(QStringLiteral("saved first.ac2"));
    m_dialogs->ExpectAsk(kiv::UserDialogs::Save).ExpectSaveFile(path);
    window.InviaFilePerMail();
    kiv::SetProgramRunner(previous);
    QCOMPARE(started, 1);
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(!book.document->IsModified());
    // The question of the first round, the one that was cancelled. There is no choice to send
    // without saving.
    const ScriptedDialogs::Question first = m_dialogs->Questions().first();
    QCOMPARE(first.buttons, int(kiv::UserDialogs::Save | kiv::UserDialogs::Cancel));
    QCOMPARE(first.defaultButton, int(kiv::UserDialogs::Save));
}

void TestKivDataWindowFile::showInFolderOpensTheFolder()
{
    AddressBook book;
    QVERIFY(book.document);
    KivDataWindow window(book.document);
    QStringList opened;
    const auto previous = kiv::SetLocalFileOpener([&opened](const QString &path) {
        opened << path;
        return true;
    });
    // The document has no file name here. That the call opens nothing shows in the list at the
    // end, which has a single entry.
    window.ApriCartella(); // no file yet: nothing to show
    QVERIFY(QDir().mkpath(Path(QStringLiteral("sub folder"))));
    QVERIFY(book.SaveAs(Path(QStringLiteral("sub folder/shown.ac2"))));
    window.ApriCartella();
    kiv::SetLocalFileOpener(previous);
    // It is the folder that is opened and not the file, with the blank in its name passed on as it
    // is.
    QCOMPARE(opened, QStringList{Path(QStringLiteral("sub folder"))});
}

void TestKivDataWindowFile::fileInformationShownInATab()
{
    AddressBook book;
    QVERIFY(book.document);
    KivDataWindow window(book.document);
    // Counted first, because the window may already show tabs of the document.
    const int tabs = window.GetTabWidget()->count();
    window.FileInfoVisualizza();
    QCOMPARE(window.GetTabWidget()->count(), tabs + 1);
    // The new tab is also the current one, so its table can be read without searching for it.
    KDTabDati *shown = window.currentDataUnit();
    QVERIFY(shown);
    QCOMPARE(shown->GetId(), 1000);
    QVERIFY(shown->GetRowCount() > 0);
    // Asked again, the same tab shows the table built anew.
    window.FileInfoVisualizza();
    QCOMPARE(window.GetTabWidget()->count(), tabs + 1);
}

void TestKivDataWindowFile::extractFromArchive_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("one match") << "one.tar"
                               << "statement.*\\.xml" << true << QByteArray("<camt/>");
    QTest::newRow("gzip name, plain content") << "one.tgz"
                                              << "notes\\.txt" << true << QByteArray("notes");
    // The pattern has to cover the whole member name: "statement" is just the beginning of
    // "statement-2024.xml" and finds nothing.
    QTest::newRow("match is exact") << "one.tar"
                                    << "statement" << false << QByteArray();
    QTest::newRow("no match") << "one.tar"
                              << "missing\\.csv" << false << QByteArray();
    // The bytes are the same as in one.tar, so the refusal comes from the file name. It is no
    // error either: no message is expected for it.
    QTest::newRow("zip is no archive here") << "one.zip"
                                            << "" << false << QByteArray();
    QTest::newRow("broken archive") << "broken.tar"
                                    << "" << false << QByteArray();
}

void TestKivDataWindowFile::extractFromArchive()
{
    QFETCH(QString, file);
    QFETCH(QString, pattern);
    QFETCH(bool, found);
    QFETCH(QByteArray, bytes);
    // Two members and then 1024 zero bytes, the two empty blocks that end a tar archive. The same
    // bytes go under three names, so a different result is due to the name.
    const QByteArray archive = TarMember("statement-2024.xml", "<camt/>") +
                               TarMember("notes.txt", "notes") + QByteArray(1024, '\0');
    for (const QString &name :
         {QStringLiteral("one.tar"), QStringLiteral("one.tgz"), QStringLiteral("one.zip")})
        QVERIFY(WriteFile(Path(name), archive));
    // Longer than one 512-byte header, yet its bytes form no valid one.
    QVERIFY(WriteFile(Path(QStringLiteral("broken.tar")), QByteArray(700, 'x')));
    ToolMgr::GetMsgMgr()->ClearList();

    QBuffer out;
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(KivDataWindow::ExtractFileFromArchive(&out, Path(file), QRegExp(pattern)), found);
    QCOMPARE(out.data(), bytes);
    // Without a device the call just answers whether there is a match, and that answer must agree
    // with the extraction.
    QCOMPARE(KivDataWindow::ExtractFileFromArchive(nullptr, Path(file), QRegExp(pattern)), found);
    // Only an archive that cannot be read is reported, with its path.
    const QVector<qulonglong> ids = ToolMgr::GetMsgMgr()->GetMessageIds();
    if (file == QLatin1String("broken.tar")) {
        // Two messages because each of the two calls above reports the unreadable file.
        QCOMPARE(ids.size(), 2);
        QCOMPARE(ToolMgr::GetMsgMgr()->GetMessage(ids.first()).extraText, Path(file));
    } else {
        QCOMPARE(ids.size(), 0);
    }
}

void TestKivDataWindowFile::extractAsksWhenSeveralMatch()
{
    const QString path = Path(QStringLiteral("two.tar"));
    // Two members fit the pattern used below and the third doesn't, so the list offered must hold
    // exactly two names.
    QVERIFY(WriteFile(path, TarMember("a.xml", "first") + TarMember("b.xml", "second") +
                                TarMember("c.txt", "third") + QByteArray(1024, '\0')));
    QStringList offered;
    ModalDialogs answers;
    answers.Run<DlgInputBoxLista>([&offered](DlgInputBoxLista *dialog) {
        auto *view = dialog->findChild<QListView *>(QStringLiteral("valuesListView"));
        for (int row = 0; row < view->model()->rowCount(); ++row)
            offered << view->model()->index(row, 0).data().toString();
        // Picks the second entry, so the result can't come from simply taking the first match.
        dialog->SelezionaChiave(QStringLiteral("b.xml"));
        dialog->accept();
    });
    QBuffer out;
    QVERIFY(out.open(QIODevice::WriteOnly));
    QVERIFY(KivDataWindow::ExtractFileFromArchive(&out, path, QRegExp(QStringLiteral(".*\\.xml"))));
    QCOMPARE(out.data(), QByteArray("second"));
    QCOMPARE(offered, (QStringList{QStringLiteral("a.xml"), QStringLiteral("b.xml")}));
    QCOMPARE(answers.Answered().value(0).title, QStringLiteral("Select file"));

    // Cancelling the choice counts as nothing found: the answer is false and the device stays
    // empty.
    answers.Press<DlgInputBoxLista>(QDialogButtonBox::Cancel);
    QBuffer cancelled;
    QVERIFY(cancelled.open(QIODevice::WriteOnly));
    QVERIFY(!KivDataWindow::ExtractFileFromArchive(&cancelled, path,
                                                   QRegExp(QStringLiteral(".*\\.xml"))));
    QVERIFY(cancelled.data().isEmpty());
}

// The tests open real windows and dialogs, which need the application object created here. The moc
// file is included below because the class with Q_OBJECT is defined in this source file and not in
// a header.
QTEST_MAIN(TestKivDataWindowFile)

#include "tst_kivdatawindow_file.moc"

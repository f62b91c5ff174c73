// The open-documents manager: opening files, reference counts, new documents and templates,
// the automatic copies, and the fixture holder that opens through it.
#include "appglobals.h"
#include "appmsg.h"
#include "cprogrversion.h"
#include "filecartella.h"
#include "gruppiapplicazioni.h"
#include "guastiprogrammati.h"
#include "idapplicazione.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kivaction.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "kivtest.h"
#include "kivtestrunner.h"
#include "listacontcampo.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "scripteddialogs.h"
#include "strutabella.h"
#include "struvista.h"
#include "systemmsg.h"
#include "testdocumentholder.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"
#include "tipofile.h"
#include "tiporiga.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>

#include <memory>
#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>

namespace {

// The test kind, both MakeFile helpers and Cell share these two ids. A row written under one id
// and looked up under another would be missed, and Cell would then return an empty string instead
// of failing by itself.
constexpr int kTable = 103;
constexpr int kColumn = 1010;

// A kind with one table of one text column; what it says when a file is opened can be
// changed by the test.
class TestLogic final : public KivAction
{
public:
    TestLogic(KivCartella *document, const ParametriNuovoFile &params) : KivAction(document, params)
    {
    }

    // The table is built from the inside out: the column goes into a view, the view into a
    // structure, the structure into the table, and the table is handed to the document once it is
    // complete. The tests count on its rows coming back from a saved file. The result is that of
    // AddDataUnit.
    bool CreateDataUnits() override
    {
        auto *table = new KDTabDati(GetDocument(), kTable);
        table->SetIdName(QStringLiteral("Transactions"));
        table->SetPersistent(true);
        table->SetPersistentRows(true);
        StruVista columns;
        columns.InsertColumn(TipoDefCampo(QStringLiteral("Description"), kColumn,
                                          TipoDatoCampo(TipoDatoCampo::Text), 100));
        StruTabella structure;
        structure.StoreView(columns);
        table->SetStruttura(structure);
        return GetDocument()->AddDataUnit(table);
    }

    // Creates nothing: it just looks for table 103 in the document, so a document without that
    // table makes it return false.
    bool AttachDataUnits() override { return GetDocument()->GetTabDati(kTable) != nullptr; }

    // With no hook set the answer is yes, so tests that don't care about this step open files
    // normally. With a hook, the test's own code runs in the middle of an open, which is how
    // reentrantOpenGivesNothingSilently gets a second open to start inside the first.
    bool AcceptOpening(bool showMessages) override
    {
        return acceptOpening ? acceptOpening(showMessages) : true;
    }

    // Static because the factory makes the TestLogic objects during an open, where a test has no
    // hold on them. The hook is therefore shared by every document of the kind and must be emptied
    // before the next test; ~LogicRegistered does that.
    static std::function<bool(bool)> acceptOpening;
};

std::function<bool(bool)> TestLogic::acceptOpening;

// The test kind stands in for the cash book and the system document while the fixture lives.
class LogicRegistered
{
public:
    // One factory is registered under both names, so files of either kind get the same table and
    // the same hook. The factory ignores its third argument.
    LogicRegistered()
    {
        for (const char *name : {GruppiApplicazioni::ContCassa, GruppiApplicazioni::AppSystem}) {
            GruppiApplicazioni::RegisterLogic(
                QLatin1String(name),
                [](KivCartella *document, const ParametriNuovoFile &params,
                   int) -> std::unique_ptr<KivAction> {
                    return std::make_unique<TestLogic>(document, params);
                });
        }
    }
    // Registering an empty factory under a name takes its logic away again, which
    // kindWithoutLogicRefused uses by destroying this object early. The hook is emptied as well:
    // it may hold references to local variables of a test that has ended, and a later open would
    // call it.
    ~LogicRegistered()
    {
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContCassa), {});
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::AppSystem), {});
        TestLogic::acceptOpening = {};
    }
};

// The new-file dialogs, answered from the test.
class FakeNewFileDialogs final : public KivCartMgr::NewFileDialogs
{
public:
    // All three outputs are filled even when acceptChoice is false, so a caller has to go by the
    // return value. The list offered is kept for the test to look at. An empty templateFile stands
    // for a blank file of the chosen kind, as newBlankFile uses it.
    bool ChooseNewFile(const ListaContCampo &templates, QString &file, IdApplicazione &chosenKind,
                       QLocale &chosenLocale) override
    {
        ++chooseCount;
        offered = templates;
        file = templateFile;
        chosenKind = kind;
        chosenLocale = locale;
        return acceptChoice;
    }
    // The copy in edited is taken before the decimals are written, so it shows what the manager
    // proposed and not what the dialog answered. The new value goes into params even when
    // acceptParams is false; the return value tells whether it counts.
    bool EditNewFileParams(ParametriNuovoFile &params, bool) override
    {
        ++editCount;
        edited = params;
        params.decimaliImporti = decimals;
        return acceptParams;
    }

    bool acceptChoice = true;
    bool acceptParams = true;
    QString templateFile;
    IdApplicazione kind{130, 100, 100};
    QLocale locale{QLocale::German, QLocale::Switzerland};
    int decimals = 3;
    int chooseCount = 0;
    int editCount = 0;
    ListaContCampo offered;
    ParametriNuovoFile edited;
};

// A null document or a missing table gives an empty string, so a comparison with the expected text
// fails with a readable message instead of the test crashing.
QString Cell(KivCartella *document, int row)
{
    QString text;
    if (KDTabDati *table = document ? document->GetTabDati(kTable) : nullptr)
        table->GetCampo(row, kColumn, text);
    return text;
}

// Turns the numbers of the listed messages into their message ids, in list order. Tests compare
// the whole result, so one message too many fails them just as a missing one does.
QStringList MessageIds(const MsgMgr &messages)
{
    QStringList ids;
    for (const qulonglong id : messages.GetMessageIds())
        ids << messages.GetMessage(id).msgId;
    return ids;
}

} // namespace

// QtTest runs the private slots in the order they are declared, with init before and cleanup after
// each test and each data row. The globals and the registered logic are therefore new every time,
// while the folder of files is kept from one test to the next.
class TestKivCartMgr : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sameFileTwiceIsOneDocument();
    void findByFileName();
    void openDocumentsAndTheirTables();
    void releaseClosesAtZero();
    void systemDocumentNotRemembered();
    void reentrantOpenGivesNothingSilently();
    void missingFileReportedAndForgotten();
    void permissionDeniedReported();
    void newerFileAsksBeforeOpening_data();
    void newerFileAsksBeforeOpening();
    void systemFileRefused();
    void notADocumentFile();
    void noRegularFileOrTooLargeRefusedUnread_data();
    void noRegularFileOrTooLargeRefusedUnread();
    void statementOpensAsNewCashBook();
    void damagedFileRefused();
    void readOnlyFile();
    void readErrorAnywhereRefusesTheFile();
    void kindWithoutLogicRefused();
    void createWithOutlineDialog();
    void newFileFromTemplate();
    void newFileFromOpenTemplateLeavesItAlone();
    void newFileStartsInTheLastFolder();
    void newBlankFile();
    void automaticCopies();
    void automaticCopiesNeedTheSetting();
    void settingsReachOpenDocuments();

private:
    // A saved file of the kind holding one row with text; the document is closed again.
    QString MakeFile(const QString &name, const IdApplicazione &kind, const QString &text,
                     const QString &minReader = QString());

    // One folder serves the whole class and its files stay until the end, so each test uses file
    // names of its own. A new test that reuses a name would meet the file of an earlier one.
    QTemporaryDir m_dir;
    // Held by pointer so that a test can take the logic away half-way through. The reset in
    // cleanup then finds an empty pointer and does nothing.
    std::unique_ptr<LogicRegistered> m_logic;
};

void TestKivCartMgr::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(m_dir.isValid());
}

// The globals are created first and the logic last; cleanup goes the other way round. Many tests
// compare the complete message list, so it has to start empty.
void TestKivCartMgr::init()
{
    QVERIFY(CreateAppGlobals());
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    ToolMgr::GetMsgMgr()->ClearList(true);
    m_logic = std::make_unique<LogicRegistered>();
}

// Some tests end with documents still open, as reentrantOpenGivesNothingSilently does, while later
// ones expect an empty list of documents. Deleting the globals here and creating new ones in init
// keeps the tests apart.
void TestKivCartMgr::cleanup()
{
    m_logic.reset();
    DeleteAppGlobals();
}

// The document is made and released through the manager, so the file is written the way a real one
// is. The result is the normalised path, which tests can compare directly with GetFileName and the
// recent files. An empty string means that creating or saving failed, and callers check for it
// first.
QString TestKivCartMgr::MakeFile(const QString &name, const IdApplicazione &kind,
                                 const QString &text, const QString &minReader)
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    KivCartella *document = manager->CreaKivCartella(ParametriNuovoFile(kind), false);
    if (!document)
        return QString();
    KDTabDati *table = document->GetTabDati(kTable);
    ListaRighe rows;
    rows.SetTipo(ListaRighe::TIPO_RIGHE);
    TipoRiga row;
    row.SetCampo(kColumn, text);
    rows.AppendRiga(row, true);
    table->SetRighe(rows);
    // Has to be set before SaveAs, since the saved file is what must carry it. With an empty
    // minReader the document keeps the value it was created with.
    if (!minReader.isEmpty())
        document->SetVersionMinReader(minReader);
    const QString path = m_dir.filePath(name);
    // The outcome is remembered rather than returned at once, so the document is released after a
    // failed save too and doesn't stay open into the test.
    const bool saved = FileCartella::SaveAs(*document, path, false, false);
    manager->Release(document, false);
    return saved ? TipoFile::NormalizzaPath(path) : QString();
}

void TestKivCartMgr::sameFileTwiceIsOneDocument()
{
    const QString path =
        MakeFile(QStringLiteral("twice.ac2"), {130, 100, 100}, QStringLiteral("A"));
    QVERIFY(!path.isEmpty());
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    // MakeFile must have closed its own document. If it were still open, Apri would hand it back
    // with one more reference, and the count of 1 checked below would be 2.
    QVERIFY(manager->GetDocuments().isEmpty());
    KivCartella *first = manager->Apri(path, QString(), false);
    QVERIFY(first);
    QCOMPARE(first->GetRefCount(), 1);
    QCOMPARE(Cell(first, 0), QStringLiteral("A"));
    QCOMPARE(first->IsModified(), false);
    QCOMPARE(first->IsReadOnly(), false);
    QCOMPARE(first->GetFileName(), path);
    // The open document holds its file against writers.
    QVERIFY(TipoFile::IsFileBloccato(path));
    KivCartella *second = manager->Apri(path, QString(), false);
    QCOMPARE(second, first);
    QCOMPARE(first->GetRefCount(), 2);
    QCOMPARE(manager->GetDocuments().size(), 1);
    // An open document is not among the recent files; it returns there when closed.
    QVERIFY(!GetImpostazioniBase()->GetFileList(0).contains(path));
    // The count goes from 2 to 1, so the document stays open. The second Release takes it to 0,
    // and that one closes the document.
    manager->Release(first, true);
    QVERIFY(manager->IsDocumentOpen(first));
    manager->Release(first, true);
    QVERIFY(manager->GetDocuments().isEmpty());
    // value(0) gives an empty string for an empty list, so a missing entry fails the comparison
    // instead of crashing. It also requires the file just closed to stand first.
    QCOMPARE(GetImpostazioniBase()->GetFileList(0).value(0), path);
}

// Follows the reference count through the searches: 1 after opening, 2 after the path spelt with
// "/./", still 2 after two searches that find nothing, 3 after the search by bare name, and still
// 3 after an unknown name.
void TestKivCartMgr::findByFileName()
{
    const QString path =
        MakeFile(QStringLiteral("Ledger2024.ac2"), {130, 100, 100}, QStringLiteral("A"));
    QVERIFY(!path.isEmpty());
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    KivCartella *document = manager->Apri(path, QString(), false);
    QVERIFY(document);
    // The file itself is found, whatever the spelling of its path; every find counts a
    // reference. A name that differs in letter case is another file: no reference taken.
    const QString folder = QFileInfo(path).absolutePath();
    QCOMPARE(manager->FindByFileName(folder + QStringLiteral("/./Ledger2024.ac2"), false),
             document);
    QCOMPARE(document->GetRefCount(), 2);
    QCOMPARE(manager->FindByFileName(folder + QStringLiteral("/ledger2024.ac2"), false), nullptr);
    QCOMPARE(document->GetRefCount(), 2);
    QCOMPARE(manager->FindByFileName(QStringLiteral("ledger2024"), false), nullptr);
    // With true as second argument a bare name is enough: neither the folder nor the extension is
    // needed and letter case doesn't matter, so "ledger2024" finds Ledger2024.ac2. The same text
    // with false found nothing just above.
    QCOMPARE(manager->FindByFileName(QStringLiteral("ledger2024"), true), document);
    QCOMPARE(document->GetRefCount(), 3);
    QCOMPARE(manager->FindByFileName(QStringLiteral("other"), true), nullptr);
    QCOMPARE(document->GetRefCount(), 3);
    // Closes the document although three references are still counted: ChiudiTutte doesn't wait
    // for the count to reach zero.
    manager->ChiudiTutte(false);
    QVERIFY(manager->GetDocuments().isEmpty());
}

void TestKivCartMgr::openDocumentsAndTheirTables()
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    KivCartella *document = manager->CreaKivCartella(ParametriNuovoFile({130, 100, 100}), false);
    QVERIFY(document);
    QCOMPARE(document->GetRefCount(), 1);
    QCOMPARE(document->IsModified(), false);
    QVERIFY(manager->IsDocumentOpen(document));
    QVERIFY(manager->IsDataUnitOpen(document->GetTabDati(kTable)));
    // The system-key table of a new document is one of its units too.
    QVERIFY(document->GetSystemTable());
    QVERIFY(manager->IsDataUnitOpen(document->GetSystemTable()));
    // Has the same id as the document's own table but belongs to no document. It must not count as
    // open, so the lookup has to go by the object and not by its id.
    KDTabDati stray(nullptr, kTable);
    QVERIFY(!manager->IsDataUnitOpen(&stray));
    QVERIFY(!manager->IsDataUnitOpen(nullptr));
    QVERIFY(!manager->IsDocumentOpen(nullptr));
    // Creating the document has already put it in the manager's list. Adding it again is refused
    // and the list keeps one entry.
    QVERIFY(!manager->Aggiungi(document));
    QCOMPARE(manager->GetDocuments().size(), 1);
}

// The count is 1 from creation and 2 with the extra reference. The first Release leaves 1 and no
// signal is sent; the second reaches 0 and the signal comes exactly once.
void TestKivCartMgr::releaseClosesAtZero()
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    KivCartella *document = manager->CreaKivCartella(ParametriNuovoFile({130, 100, 100}), false);
    QVERIFY(document);
    document->IncRefCount(); // a window
    // The spy is an object of its own and keeps its count after the document is gone, so it can
    // still be read after the last Release.
    QSignalSpy deleted(document, &KivCartella::CartellaDeleted);
    manager->Release(document, false);
    QCOMPARE(deleted.count(), 0);
    QVERIFY(manager->IsDocumentOpen(document));
    manager->Release(document, false);
    QCOMPARE(deleted.count(), 1);
    // The document is gone by now, so the pointer serves only as a value to look up and must not
    // be used to reach the object.
    QVERIFY(!manager->IsDocumentOpen(document));
    // Null is accepted in both calls: Release does nothing that shows, and Chiudi answers false
    // because there was nothing to close.
    manager->Release(nullptr, true);
    QVERIFY(!manager->Chiudi(nullptr, true));
}

void TestKivCartMgr::systemDocumentNotRemembered()
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    // Starts from an empty list, so the last comparison can demand exactly one entry.
    GetImpostazioniBase()->ClearFileList(0);
    KivCartella *system = manager->CreaKivCartella(ParametriNuovoFile({130, 100, 100}), false);
    KivCartella *plain = manager->CreaKivCartella(ParametriNuovoFile({130, 100, 100}), false);
    QVERIFY(system && plain);
    QVERIFY(FileCartella::SaveAs(*system, m_dir.filePath(QStringLiteral("sys.ac2")), false, false));
    QVERIFY(
        FileCartella::SaveAs(*plain, m_dir.filePath(QStringLiteral("plain.ac2")), false, false));
    // Both documents are made and saved the same way; apart from the file name, the category is
    // what sets them apart. It is set after saving and still decides whether the closed file is
    // remembered.
    system->SetCategory(10);
    QVERIFY(manager->Chiudi(system, true));
    QVERIFY(manager->Chiudi(plain, true));
    // A document that has already been closed gives false, and the recent files still hold it
    // once.
    QVERIFY(!manager->Chiudi(plain, true));
    QCOMPARE(GetImpostazioniBase()->GetFileList(0),
             QStringList(TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("plain.ac2")))));
}

// The second open is started from the hook, while the first is still running. It must come back
// empty-handed without a message and without disturbing the first, which still ends with its own
// row "O".
void TestKivCartMgr::reentrantOpenGivesNothingSilently()
{
    const QString outer =
        MakeFile(QStringLiteral("outer.ac2"), {130, 100, 100}, QStringLiteral("O"));
    const QString inner =
        MakeFile(QStringLiteral("inner.ac2"), {130, 100, 100}, QStringLiteral("I"));
    QVERIFY(!outer.isEmpty() && !inner.isEmpty());
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    bool asked = false;
    // A value that is not null and is never dereferenced. If Apri didn't run or its result weren't
    // stored, the later comparison with nullptr would fail.
    KivCartella *nested = reinterpret_cast<KivCartella *>(1);
    bool inProgress = false;
    // The asked flag limits the nested open to the first call of the hook. The lambda refers to
    // local variables, so it must be taken out before the test ends.
    TestLogic::acceptOpening = [&](bool) {
        if (!asked) {
            asked = true;
            inProgress = KivCartMgr::IsOpenInProgress();
            // Passes true, the value with which readOnlyFile gets its warning, so the empty
            // message list checked below shows that the refusal stays silent even then.
            nested = manager->Apri(inner, QString(), true);
        }
        return true;
    };
    KivCartella *document = manager->Apri(outer, QString(), false);
    QVERIFY(asked);
    QVERIFY(inProgress);
    QCOMPARE(nested, nullptr);
    QVERIFY(document);
    QCOMPARE(Cell(document, 0), QStringLiteral("O"));
    QCOMPARE(MessageIds(*ToolMgr::GetMsgMgr()), QStringList());
    QVERIFY(!KivCartMgr::IsOpenInProgress());
    // Once the first open is over, the other file opens.
    TestLogic::acceptOpening = {};
    QVERIFY(manager->Apri(inner, QString(), false));
}

void TestKivCartMgr::missingFileReportedAndForgotten()
{
    const QString path = TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("gone.ac2")));
    // The path is put in the list beforehand; otherwise its absence after the failed open would
    // prove nothing.
    GetImpostazioniBase()->AddFileToList(0, path);
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    QVERIFY(!manager->Apri(path, QString(), false));
    const MsgMgr *messages = ToolMgr::GetMsgMgr();
    QCOMPARE(MessageIds(*messages),
             QStringList(SystemMsg(SystemMsg::ERR_FILENONTROVATO).GetMsgId()));
    QCOMPARE(messages->GetMessage(messages->GetMessageIds().first()).extraText, path);
    QVERIFY(!GetImpostazioniBase()->GetFileList(0).contains(path));
    QVERIFY(!KivCartMgr::IsOpenInProgress());

    // Without show-messages nothing is reported and the list stays as it was.
    ToolMgr::GetMsgMgr()->ClearList(true);
    GetImpostazioniBase()->AddFileToList(0, path);
    // Apri reported the missing file even with its last argument false, so the quiet case has to
    // go through ApriFile and its longer row of flags.
    QVERIFY(!manager->ApriFile(path, QString(), false, false, false, true, true));
    QCOMPARE(MessageIds(*ToolMgr::GetMsgMgr()), QStringList());
    QVERIFY(GetImpostazioniBase()->GetFileList(0).contains(path));
    // An empty path is refused as well and gives no document.
    QVERIFY(!manager->Apri(QString(), QString(), false));
}

// The refusal is produced by a planned fault rather than by changing the file's permissions, which
// would not stop a test run as root. The result is a message of its own and not the one for a
// missing file.
void TestKivCartMgr::permissionDeniedReported()
{
    const QString path =
        MakeFile(QStringLiteral("locked.ac2"), {130, 100, 100}, QStringLiteral("L"));
    QVERIFY(!path.isEmpty());
    GetImpostazioniBase()->AddFileToList(0, path);
    KivCartella *document = nullptr;
    {
        // The system refuses to open the file for reading, as for a user without the right.
        GuastiProgrammati guasti;
        // Limits the planned fault to this file name, so other files opened meanwhile are left
        // alone. The fault ends with the block, before the results are checked.
        guasti.SoloPer(QStringLiteral("locked.ac2"));
        guasti.Fallisci(kiv::PassoFile::AperturaLettura, 1, EACCES, true);
        document = ToolMgr::GetCartMgr()->Apri(path, QString(), false);
        // Shows that the fault was really met. Without this check a null document could have some
        // other cause.
        QVERIFY(guasti.Inflitti() > 0);
    }
    QVERIFY(!document);
    QCOMPARE(MessageIds(*ToolMgr::GetMsgMgr()),
             QStringList(AppMsg(AppMsg::ERR_FILENONAPRE_LOCKED).GetMsgId()));
    QVERIFY(ToolMgr::GetCartMgr()->GetDocuments().isEmpty());
    // The file exists: it stays among the recent files.
    QVERIFY(GetImpostazioniBase()->GetFileList(0).contains(path));
}

// The rows stand around the running version 7.0.6: 7.0.7 and 7.1.0 are newer and lead to a
// question, 7.0.6 and 5.0.11 open without one. An answer of 0 means that no question is scripted,
// so it must not be the value of a real button.
void TestKivCartMgr::newerFileAsksBeforeOpening_data()
{
    QTest::addColumn<QString>("minReader");
    QTest::addColumn<int>("answer"); // 0: no question expected
    QTest::addColumn<bool>("opened");
    QTest::newRow("7.0.7, continue") << "7.0.7" << int(kiv::UserDialogs::Ok) << true;
    QTest::newRow("7.0.7, cancel") << "7.0.7" << int(kiv::UserDialogs::Cancel) << false;
    QTest::newRow("7.1 asks") << "7.1.0" << int(kiv::UserDialogs::Ok) << true;
    QTest::newRow("running version") << "7.0.6" << 0 << true;
    QTest::newRow("5.0.11 never asks") << "5.0.11" << 0 << true;
}

void TestKivCartMgr::newerFileAsksBeforeOpening()
{
    QFETCH(QString, minReader);
    QFETCH(int, answer);
    QFETCH(bool, opened);
    // The data rows were chosen against this version. When the program version changes, this
    // comparison fails first and shows that the rows have to be moved along with it.
    QCOMPARE(GetProgramVersion().GetVersionString(), QStringLiteral("7.0.6"));
    const QString path =
        MakeFile(QStringLiteral("newer.ac2"), {130, 100, 100}, QStringLiteral("N"), minReader);
    QVERIFY(!path.isEmpty());
    ScriptedDialogs dialogs;
    if (answer != 0)
        dialogs.ExpectAsk(answer, QStringLiteral("strongly advised to update the program"));
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    KivCartella *document = manager->Apri(path, QString(), false);
    QCOMPARE(document != nullptr, opened);
    QCOMPARE(dialogs.Errors(), QStringList());
    // The question is looked at only where one was expected: in the other rows the list is empty
    // and first() would have nothing to return.
    if (answer != 0) {
        const auto asked = dialogs.Questions().first();
        QCOMPARE(asked.buttons, int(kiv::UserDialogs::Ok | kiv::UserDialogs::Cancel));
        // Cancel is the default button, so confirming without reading doesn't open a file meant
        // for a newer program.
        QCOMPARE(asked.defaultButton, int(kiv::UserDialogs::Cancel));
    }
    QCOMPARE(manager->GetDocuments().size(), opened ? 1 : 0);
    // Cancelling is no failure to report.
    QCOMPARE(MessageIds(*ToolMgr::GetMsgMgr()), QStringList());

    // Without show-messages nothing is asked.
    manager->ChiudiTutte(false);
    ScriptedDialogs silent;
    // Opens in every row, including the one that was cancelled above: with nothing asked, a newer
    // minimum reader is no reason to refuse.
    QVERIFY(manager->ApriFile(path, QString(), false, false, false, true, true));
    QCOMPARE(silent.Questions().size(), 0);
}

// The file can be made because the test logic is also registered for this kind. The refusal
// therefore doesn't come from missing logic, and it has a message id different from the one in
// kindWithoutLogicRefused.
void TestKivCartMgr::systemFileRefused()
{
    const QString path =
        MakeFile(QStringLiteral("system.ac2"), {600, 100, 100}, QStringLiteral("S"));
    QVERIFY(!path.isEmpty());
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    QVERIFY(!manager->Apri(path, QString(), false));
    QCOMPARE(MessageIds(*ToolMgr::GetMsgMgr()),
             QStringList(AppMsg(AppMsg::ERR_LANGFILECANTOPEN).GetMsgId()));
    QVERIFY(manager->GetDocuments().isEmpty());
    // The same file opens with other flags, so the refusal above depends on how the open is asked
    // for and not on a damaged file.
    KivCartella *allowed = manager->ApriFile(path, QString(), false, true, true, false, true);
    QVERIFY(allowed);
    QCOMPARE(allowed->GetIdApplicazione().ToString(), QStringLiteral("600.100.100"));
}

// The file exists and can be read, so the refusal has to come from its content. One message is
// posted, and its extra text is the path.
void TestKivCartMgr::notADocumentFile()
{
    const QString path = TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("notes.txt")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("just some text, no document header at all, and long enough for one\n"
               "...................................................................\n");
    file.close();
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    QVERIFY(!manager->Apri(path, QString(), false));
    QCOMPARE(MessageIds(*ToolMgr::GetMsgMgr()),
             QStringList(AppMsg(AppMsg::ERR_FILENONVALIDO).GetMsgId()));
    QCOMPARE(
        ToolMgr::GetMsgMgr()->GetMessage(ToolMgr::GetMsgMgr()->GetMessageIds().first()).extraText,
        path);
    QVERIFY(manager->GetDocuments().isEmpty());
    QVERIFY(!KivCartMgr::IsOpenInProgress());
}

// QtTest calls this before init, so the globals are not there yet: rows may use message ids and
// files but not the managers. The folder is ready, since initTestCase has already run.
void TestKivCartMgr::noRegularFileOrTooLargeRefusedUnread_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    QTest::newRow("endless device")
        << QStringLiteral("/dev/zero") << AppMsg(AppMsg::ERR_FILENONVALIDO).GetMsgId();
    const QString fifo = TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("pipe.ac2")));
    // mkfifo fails if the name already exists, so an existing pipe is kept.
    if (!QFileInfo::exists(fifo))
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    QTest::newRow("pipe without writer") << fifo << AppMsg(AppMsg::ERR_FILENONVALIDO).GetMsgId();
    // Sparse: one byte over the bound costs no disk space.
    const QString huge = TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("huge.ac2")));
    {
        QFile file(huge);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(file.resize(KivCartMgr::MaxDocumentBytes + 1));
    }
    // Said as too large, with its size and the limit, not as a lack of memory.
    QTest::newRow("one byte over the bound")
        << huge << SystemMsg(SystemMsg::ERR_FILETROPPOGRANDE).GetMsgId();
}

// Neither a device nor a pipe is read (one never ends, the other never starts), nor a file
// beyond the largest book: each is refused with one message naming it, nothing is read (a
// read of any byte would be a fault here) and nothing is left open.
void TestKivCartMgr::noRegularFileOrTooLargeRefusedUnread()
{
    QFETCH(QString, path);
    QFETCH(QString, message);
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    {
        GuastiProgrammati guasti;
        // The fault goes by bare file name, so for "/dev/zero" that is "zero". It is planned from
        // offset 0, which leaves no byte that could be read unnoticed.
        guasti.SoloPer(QFileInfo(path).fileName());
        guasti.LetturaGuastaDa(0, EIO);
        // Opening a pipe for reading in the usual blocking way waits until a writer appears. If
        // the kind of file were checked only after such an open, this row would hang instead of
        // failing.
        QVERIFY(!manager->Apri(path, QString(), false));
        QCOMPARE(guasti.Inflitti(), 0);
    }
    QCOMPARE(MessageIds(*ToolMgr::GetMsgMgr()), QStringList(message));
    QCOMPARE(
        ToolMgr::GetMsgMgr()->GetMessage(ToolMgr::GetMsgMgr()->GetMessageIds().first()).extraText,
        path);
    QVERIFY(manager->GetDocuments().isEmpty());
    QVERIFY(!KivCartMgr::IsOpenInProgress());
}

void TestKivCartMgr::statementOpensAsNewCashBook()
{
    const QString path = TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("statement.sta")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(":20:STATEMENT\n:25:ACCOUNT\n:60F:C240101CHF100,00\n"
               "..............................................................................\n");
    file.close();
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    QStringList imported;
    bool recognise = false;
    // The importer gets a cash book already made and the name of the statement, and its answer
    // decides whether the book is kept. It uses two local variables by reference, so it has to be
    // removed before the test returns.
    manager->SetStatementImporter([&](KivCartella *cashBook, const QString &name) {
        imported << name;
        if (recognise)
            cashBook->GetTabDati(kTable)->InsertEmptyRows(0, 2);
        return recognise;
    });
    GetImpostazioniBase()->ClearFileList(0);

    // First pass, with the importer answering false: it was called once with the path, the file is
    // reported as invalid, and the cash book made for it is no longer open.
    QVERIFY(!manager->Apri(path, QString(), false));
    QCOMPARE(imported, QStringList(path));
    QCOMPARE(MessageIds(*ToolMgr::GetMsgMgr()),
             QStringList(AppMsg(AppMsg::ERR_FILENONVALIDO).GetMsgId()));
    QVERIFY(manager->GetDocuments().isEmpty());

    recognise = true;
    // Second pass over the same file, now recognised. The two rows inserted by the importer are in
    // the book, and the book has no file name, so saving it can't write over the statement.
    KivCartella *cashBook = manager->Apri(path, QString(), false);
    manager->SetStatementImporter({});
    QVERIFY(cashBook);
    QCOMPARE(cashBook->GetIdApplicazione().ToString(), QStringLiteral("130.100.100"));
    QCOMPARE(cashBook->GetFileName(), QString());
    QCOMPARE(cashBook->GetTabDati(kTable)->GetRowCount(), 2);
    QCOMPARE(cashBook->GetRefCount(), 1);
    manager->Release(cashBook, true);
    // An untitled book leaves nothing in the recent files, nor does the statement.
    QCOMPARE(GetImpostazioniBase()->GetFileList(0), QStringList());
}

void TestKivCartMgr::damagedFileRefused()
{
    const QString path = MakeFile(QStringLiteral("cut.ac2"), {130, 100, 100}, QStringLiteral("X"));
    QVERIFY(!path.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Cuts seven bytes off the end. The start of the file is unchanged, so it still looks like a
    // document and the damage has to be noticed further on.
    QVERIFY(file.resize(file.size() - 7));
    file.close();
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    QVERIFY(!manager->Apri(path, QString(), false));
    QCOMPARE(MessageIds(*ToolMgr::GetMsgMgr()),
             QStringList(AppMsg(AppMsg::ERR_FILENONVALIDO).GetMsgId()));
    QVERIFY(manager->GetDocuments().isEmpty());
    QVERIFY(!KivCartMgr::IsOpenInProgress());
}

// The same file is opened twice under the same fault. Both times it opens read-only with its
// content; what differs is the last argument of Apri, where false says nothing and true posts the
// warning.
void TestKivCartMgr::readOnlyFile()
{
    const QString path =
        MakeFile(QStringLiteral("readonly.ac2"), {130, 100, 100}, QStringLiteral("R"));
    QVERIFY(!path.isEmpty());
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    KivCartella *quiet = nullptr;
    KivCartella *warned = nullptr;
    {
        // The file may be read but not opened for writing, as a read-only file.
        GuastiProgrammati guasti;
        guasti.SoloPer(QStringLiteral("readonly.ac2"));
        guasti.Fallisci(kiv::PassoFile::AperturaScrittura, 1, EACCES, true);
        quiet = manager->Apri(path, QString(), false);
        QVERIFY(quiet);
        QVERIFY(quiet->IsReadOnly());
        QCOMPARE(Cell(quiet, 0), QStringLiteral("R"));
        QCOMPARE(MessageIds(*ToolMgr::GetMsgMgr()), QStringList());
        // The first document must be closed: while it is open, the second Apri would return it
        // with one more reference instead of opening the file again, and no warning would be
        // posted.
        QVERIFY(manager->Chiudi(quiet, false));
        warned = manager->Apri(path, QString(), true);
    }
    QVERIFY(warned);
    QVERIFY(warned->IsReadOnly());
    QCOMPARE(MessageIds(*ToolMgr::GetMsgMgr()),
             QStringList(AppMsg(AppMsg::ERR_FILEREADONLY).GetMsgId()));
}

// A read error (EIO) at any offset of a document file refuses it as an invalid file: one
// message, no document left open or half-built, and the file is not held by anything.
void TestKivCartMgr::readErrorAnywhereRefusesTheFile()
{
    const QString path =
        MakeFile(QStringLiteral("badsector.ac2"), {130, 100, 100}, QStringLiteral("B"));
    QVERIFY(!path.isEmpty());
    const qint64 size = QFileInfo(path).size();
    // Guards against a file so short that the loop below would prove little.
    QVERIFY(size > 200);
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    // One full open for each byte of the file, so the running time grows with the file size: keep
    // the content made above small.
    for (qint64 offset = 0; offset < size; ++offset) {
        const QString row = QStringLiteral("read error at offset %1 of %2").arg(offset).arg(size);
        // Cleared in every round, since each one must end with exactly one message; otherwise the
        // second round would already find two.
        messages->ClearList(true);
        KivCartella *document = nullptr;
        {
            GuastiProgrammati guasti;
            guasti.SoloPer(QStringLiteral("badsector.ac2"));
            guasti.LetturaGuastaDa(offset, EIO);
            document = manager->Apri(path, QString(), false);
            // Also proves that the file is read to its end: for the last offset, size - 1, the
            // fault can only be met if the last byte is asked for.
            QVERIFY2(guasti.Inflitti() > 0, qPrintable(row));
        }
        QVERIFY2(!document, qPrintable(row));
        QVERIFY2(MessageIds(*messages) == QStringList(AppMsg(AppMsg::ERR_FILENONVALIDO).GetMsgId()),
                 qPrintable(row + QStringLiteral(": ") + MessageIds(*messages).join(u',')));
        QVERIFY2(manager->GetDocuments().isEmpty(), qPrintable(row));
        QVERIFY2(!KivCartMgr::IsOpenInProgress(), qPrintable(row));
        // A failed open has to let go of the file at every stage; if it stayed held, other writers
        // would be kept out although no document is open.
        QVERIFY2(!TipoFile::IsFileBloccato(path), qPrintable(row));
    }
    // Without the fault the same file opens whole.
    messages->ClearList(true);
    KivCartella *document = manager->Apri(path, QString(), false);
    QVERIFY(document);
    QCOMPARE(Cell(document, 0), QStringLiteral("B"));
    QCOMPARE(MessageIds(*messages), QStringList());
}

void TestKivCartMgr::kindWithoutLogicRefused()
{
    // The file has to be made while the logic is still registered, because MakeFile creates a real
    // document of the kind.
    const QString path = MakeFile(QStringLiteral("cash.ac2"), {130, 100, 100}, QStringLiteral("C"));
    QVERIFY(!path.isEmpty());
    // The cash-book logic goes away: the file's kind has no logic any more.
    m_logic.reset();
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    QVERIFY(!manager->ApriFile(path, QString(), false, false, false, true, true));
    // Posted whatever the show-messages flag.
    QCOMPARE(MessageIds(*ToolMgr::GetMsgMgr()),
             QStringList(AppMsg(AppMsg::ERR_APPNONSUPPORTATA).GetMsgId()));
    QVERIFY(manager->GetDocuments().isEmpty());
    QVERIFY(!KivCartMgr::IsOpenInProgress());
}

void TestKivCartMgr::createWithOutlineDialog()
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    // Without the dialogs installed the outline counts as cancelled.
    QVERIFY(!manager->CreaKivCartella(ParametriNuovoFile({130, 100, 100}), true));
    FakeNewFileDialogs dialogs;
    // The manager is given the address of a local object, so it must be set back to null before
    // the test ends.
    manager->SetNewFileDialogs(&dialogs);
    dialogs.acceptParams = false;
    QVERIFY(!manager->CreaKivCartella(ParametriNuovoFile({130, 100, 100}), true));
    QVERIFY(manager->GetDocuments().isEmpty());
    dialogs.acceptParams = true;
    // The value is followed from the dialog onwards: 4 is written into the parameters, shows up in
    // the new document and then in the settings. It differs from the fake's initial 3.
    dialogs.decimals = 4;
    KivCartella *document = manager->CreaKivCartella(ParametriNuovoFile({130, 100, 100}), true);
    QVERIFY(document);
    QCOMPARE(document->GetDatiBase().decimaliImporto, 4);
    // The accepted parameters become the new-file defaults.
    QCOMPARE(GetImpostazioniBase()->DecimalAmount, 4);
    manager->SetNewFileDialogs(nullptr);
}

// A new file made from a template has the template's content but nothing else of it: no file name,
// no read-only or converted mark, and no hold on the template file.
void TestKivCartMgr::newFileFromTemplate()
{
    const QString path =
        MakeFile(QStringLiteral("template.ac2"), {130, 100, 100}, QStringLiteral("from template"));
    QVERIFY(!path.isEmpty());
    QTemporaryDir examples;
    QFile cfg(examples.filePath(QStringLiteral("ch.cfg")));
    QVERIFY(cfg.open(QIODevice::WriteOnly));
    // One line of the examples list, with its third field empty. It supplies what the dialog is
    // offered; the file opened afterwards is the one the fake dialog answers with, in the test
    // folder and not in this one.
    cfg.write("130,100,,Template,template.ac2,CH\n");
    cfg.close();
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    manager->SetExamplesDirectoryProvider(
        [&examples]() -> QString { return examples.path() + QLatin1Char('/'); });
    FakeNewFileDialogs dialogs;
    manager->SetNewFileDialogs(&dialogs);
    dialogs.templateFile = path;
    // The setting holds a folder; its first value, the documents folder, has no final '/'.
    GetImpostazioniBase()->OpenFileLastDirectory = m_dir.filePath(QStringLiteral("last"));

    KivCartella *document = manager->CreaNuovaKivCartella();
    QVERIFY(document);
    QCOMPARE(dialogs.offered.GetCount(), 1);
    // In the offered list the title stands at index 4, while in the line written above it is at
    // index 3 counted from 0. The two orders must not be mixed up.
    QCOMPARE(dialogs.offered.At(0)[4], QStringLiteral("Template"));
    // Choosing a template skips the parameters dialog, since the template brings its own;
    // newBlankFile shows the other case, with one call.
    QCOMPARE(dialogs.editCount, 0);
    QCOMPARE(Cell(document, 0), QStringLiteral("from template"));
    QCOMPARE(document->GetFileName(), QString());
    QCOMPARE(document->IsReadOnly(), false);
    QCOMPARE(document->IsConverted(), false);
    QCOMPARE(document->GetRefCount(), 1);
    // The folder "last" was set without a final separator and never created on disk. The document
    // still gets it as its directory, with one '/' added.
    QCOMPARE(document->GetDirectory(),
             TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("last"))) + QLatin1Char('/'));
    QVERIFY(!TipoFile::IsFileBloccato(path));
    QVERIFY(manager->IsDocumentOpen(document));

    // Two ways to get no document: the user cancels the choice, or no dialogs are installed at
    // all.
    dialogs.acceptChoice = false;
    QVERIFY(!manager->CreaNuovaKivCartella());
    manager->SetNewFileDialogs(nullptr);
    QVERIFY(!manager->CreaNuovaKivCartella());
}

void TestKivCartMgr::newFileStartsInTheLastFolder()
{
    // With no folder remembered yet the setting holds the documents folder as a plain
    // folder name, without a final separator: the new file starts in that folder, not in
    // the one above it.
    const QString path =
        MakeFile(QStringLiteral("folder_template.ac2"), {130, 100, 100}, QStringLiteral("T"));
    QVERIFY(!path.isEmpty());
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    FakeNewFileDialogs dialogs;
    manager->SetNewFileDialogs(&dialogs);
    dialogs.templateFile = path;
    const QString folder = TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("books")));
    // Here the folder really exists, unlike "last" in newFileFromTemplate, so the result doesn't
    // depend on the folder being missing.
    QVERIFY(QDir().mkpath(folder));
    GetImpostazioniBase()->OpenFileLastDirectory = folder;

    KivCartella *document = manager->CreaNuovaKivCartella();
    QVERIFY(document);
    QCOMPARE(document->GetDirectory(), folder + QLatin1Char('/'));
    manager->Release(document, false);
    manager->SetNewFileDialogs(nullptr);
}

void TestKivCartMgr::newFileFromOpenTemplateLeavesItAlone()
{
    // The user has the template open: the new file must be a separate copy, not the user's
    // document renamed to untitled.
    const QString path =
        MakeFile(QStringLiteral("open_template.ac2"), {130, 100, 100}, QStringLiteral("T"));
    QVERIFY(!path.isEmpty());
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    KivCartella *open = manager->Apri(path, QString(), false);
    QVERIFY(open);
    FakeNewFileDialogs dialogs;
    manager->SetNewFileDialogs(&dialogs);
    dialogs.templateFile = path;
    KivCartella *document = manager->CreaNuovaKivCartella();
    // Taken out right after the call and before the checks: a failing QVERIFY leaves the test at
    // once, and the manager would keep the address of a destroyed object.
    manager->SetNewFileDialogs(nullptr);
    QVERIFY(document);
    QVERIFY(document != open);
    QCOMPARE(open->GetFileName(), path);
    // Still 1: making the copy has neither kept nor used up a reference of the user's document.
    QCOMPARE(open->GetRefCount(), 1);
    QCOMPARE(document->GetFileName(), QString());
    QCOMPARE(document->IsReadOnly(), false);
    QCOMPARE(Cell(document, 0), QStringLiteral("T"));
    QCOMPARE(manager->GetDocuments().size(), 2);
    // The user's document still holds its file.
    QVERIFY(TipoFile::IsFileBloccato(path));
    // A search by the template's path finds the user's document and not the copy, which has no
    // name. It also takes one more reference.
    QCOMPARE(manager->FindByFileName(path, false), open);
}

// With templateFile left empty the manager takes the other path: the kind and locale from the
// first dialog go into the parameters shown by the second, and the document is built from what
// that one returns.
void TestKivCartMgr::newBlankFile()
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    FakeNewFileDialogs dialogs;
    manager->SetNewFileDialogs(&dialogs);
    dialogs.kind = IdApplicazione(130, 100, 100);
    dialogs.locale = QLocale(QLocale::German, QLocale::Switzerland);
    // Zero is a real choice and must arrive as 0 in the document, not be taken as "not set" and
    // replaced by a default.
    dialogs.decimals = 0;
    // Here the folder already ends in '/', and the directory checked below has just one. With and
    // without the separator the result has the same form.
    GetImpostazioniBase()->OpenFileLastDirectory =
        m_dir.filePath(QStringLiteral("blank")) + QLatin1Char('/');
    KivCartella *document = manager->CreaNuovaKivCartella();
    QVERIFY(document);
    QCOMPARE(dialogs.editCount, 1);
    QCOMPARE(dialogs.edited.tipoFile.ToString(), QStringLiteral("130.100.100"));
    QCOMPARE(dialogs.edited.locale, QLocale(QLocale::German, QLocale::Switzerland));
    QCOMPARE(document->GetIdApplicazione().ToString(), QStringLiteral("130.100.100"));
    QCOMPARE(document->GetDatiBase().decimaliImporto, 0);
    QCOMPARE(document->GetFileName(), QString());
    QCOMPARE(document->IsModified(), false);
    QCOMPARE(document->GetDirectory(),
             TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("blank"))) + QLatin1Char('/'));
    QVERIFY(document->GetTabDati(kTable));
    QCOMPARE(document->GetTabDati(kTable)->GetRowCount(), 0);

    // A kind without logic: "File not available" besides the refusal.
    dialogs.kind = IdApplicazione(400, 200, 100);
    // Two messages in this order: first the refusal for the kind, then the one that the file isn't
    // available. No document is returned.
    QVERIFY(!manager->CreaNuovaKivCartella());
    QCOMPARE(MessageIds(*ToolMgr::GetMsgMgr()),
             QStringList({AppMsg(AppMsg::ERR_APPNONSUPPORTATA).GetMsgId(),
                          AppMsg(AppMsg::ERR_APPNONDISPONIBILE).GetMsgId()}));
    manager->SetNewFileDialogs(nullptr);
}

// A copy needs two things: a document changed since its last copy, and an interval that has
// passed. The two documents differ in the first, and the clocks set in the blocks below step
// through the second.
void TestKivCartMgr::automaticCopies()
{
    ImpostazioniBase *settings = GetImpostazioniBase();
    settings->SaveAutomatically = true;
    settings->SaveInterval = 0; // ten minutes
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    // The clock is fixed for the whole test, so the waiting takes no real time. The blocks below
    // set later times counted from this base.
    const QDateTime base = QDateTime::currentDateTime().addSecs(3600);
    kiv::ScopedFixedClock clock(base);

    KivCartella *edited = manager->CreaKivCartella(ParametriNuovoFile({130, 100, 100}), false);
    KivCartella *untouched = manager->CreaKivCartella(ParametriNuovoFile({130, 100, 100}), false);
    QVERIFY(edited && untouched);
    QVERIFY(
        FileCartella::SaveAs(*edited, m_dir.filePath(QStringLiteral("edited.ac2")), false, false));
    QVERIFY(FileCartella::SaveAs(*untouched, m_dir.filePath(QStringLiteral("untouched.ac2")), false,
                                 false));
    edited->SetModified(true);
    // Kept as the starting point: the times of later copies are compared with this number, not
    // with the clock.
    const int changed = edited->GetModificationTime();
    QVERIFY(changed > 0);

    {
        kiv::ScopedFixedClock later(base.addSecs(9 * 60));
        // SalvaAutomatico returns false here, where nothing is due, and also in the next block,
        // where a copy is made. The tests therefore read the outcome from the copy's name and
        // time.
        QCOMPARE(manager->SalvaAutomatico(), false);
        QCOMPARE(edited->GetAutoCopyName(), QString());
    }
    QString copy;
    {
        kiv::ScopedFixedClock later(base.addSecs(10 * 60));
        QCOMPARE(manager->SalvaAutomatico(), false);
        copy = edited->GetAutoCopyName();
        QVERIFY(!copy.isEmpty());
        QVERIFY(QFileInfo(copy).fileName().startsWith(QLatin1String("auto_backup")));
        QVERIFY(QFile::exists(copy));
        // These times count in minutes: 10 * 60 = 600 seconds after the change give changed + 10.
        // The copy is made at exactly ten minutes, while at nine there was none, so the limit
        // itself is included.
        QCOMPARE(edited->GetAutoCopyTime(), changed + 10);
        QCOMPARE(untouched->GetAutoCopyName(), QString());
    }
    {
        // Not changed since the copy: no second copy, however long it waits.
        kiv::ScopedFixedClock later(base.addSecs(60 * 60));
        QCOMPARE(manager->SalvaAutomatico(), false);
        QCOMPARE(edited->GetAutoCopyTime(), changed + 10);
        QCOMPARE(untouched->GetAutoCopyName(), QString());
    }
    // The copies stay modified documents: the user's file is untouched.
    QVERIFY(edited->IsModified());
    QCOMPARE(untouched->IsModified(), false);
}

void TestKivCartMgr::automaticCopiesNeedTheSetting()
{
    ImpostazioniBase *settings = GetImpostazioniBase();
    settings->SaveAutomatically = false;
    settings->SaveInterval = 1;
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    const QDateTime base = QDateTime::currentDateTime().addSecs(2 * 3600);
    kiv::ScopedFixedClock clock(base);
    KivCartella *document = manager->CreaKivCartella(ParametriNuovoFile({130, 100, 100}), false);
    QVERIFY(document);
    QVERIFY(
        FileCartella::SaveAs(*document, m_dir.filePath(QStringLiteral("off.ac2")), false, false));
    document->SetModified(true);
    // Thirty minutes pass with an interval of one, so the interval can't be what holds the copy
    // back; the setting alone does.
    kiv::ScopedFixedClock later(base.addSecs(30 * 60));
    manager->SalvaAutomatico();
    QCOMPARE(document->GetAutoCopyName(), QString());
    // An interval of one minute, once the setting is on.
    settings->SaveAutomatically = true;
    // Neither the clock nor the document has changed since the call above. Switching the setting
    // on is enough to get the copy at the next call, without creating the document again.
    manager->SalvaAutomatico();
    QVERIFY(!document->GetAutoCopyName().isEmpty());
}

void TestKivCartMgr::settingsReachOpenDocuments()
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    KivCartella *a = manager->CreaKivCartella(ParametriNuovoFile({130, 100, 100}), false);
    KivCartella *b = manager->CreaKivCartella(ParametriNuovoFile({130, 100, 100}), false);
    QVERIFY(a && b);
    GetImpostazioniBase()->MaxUndo = 3;
    // The new maximum is checked after this call, which has to reach both open documents and not
    // just the latest one.
    manager->UpdateImpostazioniBaseChange();
    QCOMPARE(a->GetStoriaUndo().GetMaxUndo(), 3);
    QCOMPARE(b->GetStoriaUndo().GetMaxUndo(), 3);
    // Outside 0 to 30 the history keeps its maximum.
    GetImpostazioniBase()->MaxUndo = 31;
    manager->UpdateImpostazioniBaseChange();
    // 31 is ignored rather than cut down to 30: the history keeps the 3 it had before.
    QCOMPARE(a->GetStoriaUndo().GetMaxUndo(), 3);
}

// Tests the holder that keeps at most one document open on behalf of a test. It opens through the
// manager, so the checks look at both sides: what the holder returns, and what the manager still
// lists as open.
class TestDocumentHolderFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void freshHolder();
    void openAnotherReleasesTheFirst();
    void sameFileTwiceStaysLoaded();
    void failedOpenReleasesTheHeld();

private:
    QString MakeFile(const QString &name, const QString &text);

    QTemporaryDir m_dir;
    std::unique_ptr<LogicRegistered> m_logic;
};

void TestDocumentHolderFrame::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(m_dir.isValid());
}

// The message list is not cleared here as in the other class, because none of these tests looks at
// messages.
void TestDocumentHolderFrame::init()
{
    QVERIFY(CreateAppGlobals());
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    m_logic = std::make_unique<LogicRegistered>();
}

void TestDocumentHolderFrame::cleanup()
{
    m_logic.reset();
    DeleteAppGlobals();
}

// Returns the path as the folder object gives it, not normalised, unlike the other MakeFile. A
// test that compares it with the recent files has to normalise it first.
QString TestDocumentHolderFrame::MakeFile(const QString &name, const QString &text)
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    KivCartella *document = manager->CreaKivCartella(ParametriNuovoFile({130, 100, 100}), false);
    if (!document)
        return QString();
    ListaRighe rows;
    rows.SetTipo(ListaRighe::TIPO_RIGHE);
    TipoRiga row;
    row.SetCampo(kColumn, text);
    rows.AppendRiga(row, true);
    document->GetTabDati(kTable)->SetRighe(rows);
    const QString path = m_dir.filePath(name);
    const bool saved = FileCartella::SaveAs(*document, path, false, false);
    manager->Release(document, false);
    return saved ? path : QString();
}

// Closing a holder that has opened nothing must be harmless and leave it empty.
void TestDocumentHolderFrame::freshHolder()
{
    TestDocumentHolder holder;
    QCOMPARE(holder.Cartella(), nullptr);
    holder.Close();
    QCOMPARE(holder.Cartella(), nullptr);
}

void TestDocumentHolderFrame::openAnotherReleasesTheFirst()
{
    const QString a = MakeFile(QStringLiteral("a.ac2"), QStringLiteral("A"));
    const QString b = MakeFile(QStringLiteral("b.ac2"), QStringLiteral("B"));
    QVERIFY(!a.isEmpty() && !b.isEmpty());
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    {
        TestDocumentHolder holder;
        KivCartella *first = holder.Open(a);
        QVERIFY(first);
        QCOMPARE(holder.Cartella(), first);
        // Attached before the second open, since that is the call expected to end the first
        // document.
        QSignalSpy firstDeleted(first, &KivCartella::CartellaDeleted);
        KivCartella *second = holder.Open(b);
        QVERIFY(second);
        QCOMPARE(holder.Cartella(), second);
        QCOMPARE(Cell(second, 0), QStringLiteral("B"));
        QCOMPARE(firstDeleted.count(), 1);
        QCOMPARE(manager->GetDocuments(), QVector<KivCartella *>{second});
        // Given back as a window gives its document back: the file goes to the recent files.
        QVERIFY(GetImpostazioniBase()->GetFileList(0).contains(TipoFile::NormalizzaPath(a)));
    }
    // The holder has gone out of scope without a call to Close, so its destructor must have given
    // the second document back.
    QVERIFY(manager->GetDocuments().isEmpty());
}

void TestDocumentHolderFrame::sameFileTwiceStaysLoaded()
{
    const QString a = MakeFile(QStringLiteral("same.ac2"), QStringLiteral("A"));
    QVERIFY(!a.isEmpty());
    TestDocumentHolder holder;
    KivCartella *first = holder.Open(a);
    QVERIFY(first);
    QSignalSpy deleted(first, &KivCartella::CartellaDeleted);
    // Opening the same file again must give the same document with the count still at 1, neither 2
    // nor 0. If the held reference were given back before the new open, the count would drop to 0
    // and the document would be closed, which the spy would show.
    QCOMPARE(holder.Open(a), first);
    QCOMPARE(deleted.count(), 0);
    QCOMPARE(first->GetRefCount(), 1);
    holder.Close();
    QCOMPARE(deleted.count(), 1);
}

void TestDocumentHolderFrame::failedOpenReleasesTheHeld()
{
    const QString a = MakeFile(QStringLiteral("held.ac2"), QStringLiteral("A"));
    QVERIFY(!a.isEmpty());
    TestDocumentHolder holder;
    QVERIFY(holder.Open(a));
    // A failed open doesn't fall back on the document held before: that one is released, the
    // holder is empty and the manager has nothing open. A test can't go on with the old file by
    // mistake.
    QCOMPARE(holder.Open(m_dir.filePath(QStringLiteral("missing.ac2"))), nullptr);
    QCOMPARE(holder.Cartella(), nullptr);
    QVERIFY(ToolMgr::GetCartMgr()->GetDocuments().isEmpty());
}

// One program runs both classes, and its exit code is what RunTestClasses returns. The application
// object is created first and lives until all tests are over.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestKivCartMgr, TestDocumentHolderFrame>(argc, argv);
}

#include "tst_kivcartmgr.moc"

// The import of VAT codes from a text table: new codes placed after the row that precedes
// them in the source, the whole table replaced, both, and one undo step back.
#include "kivtest.h"

#include "appglobals.h"
#include "columnids.h"
#include "contadatibase.h"
#include "contbase.h"
#include "filecartella.h"
#include "gruppiapplicazioni.h"
#include "idapplicazione.h"
#include "importacodiva.h"
#include "importamov.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "storiaundo.h"
#include "tipofile.h"
#include "tiporiga.h"
#include "contcassa.h"
#include "contdoppia.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kiv::col;

namespace {

// Reports failure if the file cannot be opened or takes fewer bytes than given. Former content is
// cut off, which lets the tests and data rows share the name codes.txt.
bool WriteBytes(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Takes the place of the options dialog for as long as it lives and answers with the choices given
// to the constructor. It must be created before the import starts; the destructor puts the former
// dialogs back.
class ScriptedCodIva final : public kiv::ImportOptionsDialogs
{
public:
    ScriptedCodIva(bool add, bool replace, bool accept = true)
        : add(add), replace(replace), accept(accept)
    {
        previous = kiv::SetImportOptionsDialogs(this);
    }
    ~ScriptedCodIva() override { kiv::SetImportOptionsDialogs(previous); }
    bool EditImportaMov(ContBase &, ImportaMov_Parametri &, bool, bool) override { return false; }
    bool EditImportaCodIva(ContBase &, ImportaCodIva_Parametri &params) override
    {
        // Counted so that a test can tell a dialog answered once from an import refused before it
        // was asked, where the count stays 0.
        ++calls;
        // Both choices are written whatever the answer, so a refused dialog leaves filled
        // parameters behind and the import has to go by the return value.
        params.opAggNuovi = add;
        params.opRimpiazzaRighe = replace;
        return accept;
    }
    bool add;
    bool replace;
    bool accept;
    int calls = 0;
    kiv::ImportOptionsDialogs *previous = nullptr;
};

// A new document whose table of VAT codes holds the given "code=description" rows. The constructor
// returns early if the logic or the table is missing, and the tests check for that before going
// on. The document is released with the book, also at the end of an inner block.
class VatBook
{
public:
    explicit VatBook(const QStringList &codes)
    {
        ParametriNuovoFile params(IdApplicazione(100, 110, 100));
        params.decimaliImporti = 2;
        document = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
        logic = document ? qobject_cast<ContBase *>(document->GetAction()) : nullptr;
        if (!logic || !logic->GetTabCodiciIva())
            return;
        ListaRighe rows = logic->GetTabCodiciIva()->GetRighe();
        // Starts from no rows, so that the positions expected by the tests count from the first
        // code given.
        rows.RemoveAll();
        for (const QString &code : codes) {
            TipoRiga row;
            row.SetCampo(VatCodes::VatCode, code.section(QLatin1Char('='), 0, 0));
            // Takes the text between the first and a second equals sign, so a description used
            // here cannot contain one.
            row.SetCampo(VatCodes::Description, code.section(QLatin1Char('='), 1, 1));
            rows.AppendRiga(row, true);
        }
        logic->GetTabCodiciIva()->SetRighe(rows);
    }
    ~VatBook()
    {
        // Null if the document could not be created; otherwise released even when the constructor
        // returned early.
        if (document)
            ToolMgr::GetCartMgr()->Release(document, false);
    }
    // Two books with one document would release it twice.
    VatBook(const VatBook &) = delete;
    VatBook &operator=(const VatBook &) = delete;

    // "code=description" per row.
    QStringList Codes() const
    {
        QStringList list;
        // Used without a check: the caller has already made sure that the logic and the table are
        // there.
        KDTabDati *table = logic->GetTabCodiciIva();
        for (int row = 0; row < table->GetRowCount(); ++row) {
            QString code;
            QString description;
            table->GetCampo(row, VatCodes::VatCode, code);
            table->GetCampo(row, VatCodes::Description, description);
            // Rows empty in both columns are left out, so a table holding nothing but empty rows
            // compares equal to an empty list. An index in the result is therefore not necessarily
            // the row number in the table.
            if (!code.isEmpty() || !description.isEmpty())
                list << code + QLatin1Char('=') + description;
        }
        return list;
    }

    KivCartella *document = nullptr;
    ContBase *logic = nullptr;
};

} // namespace

// Globals and registration are set up again around every test function and every data row of
// merge(); the folder is shared by the whole run.
class TestImportaCodIva : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        // Without a folder no file could be written; a failure here stops the run before the first
        // test.
        QVERIFY(m_dir.isValid());
    }
    void init()
    {
        QVERIFY(CreateAppGlobals());
        // Nothing is displayed, while the messages remain readable through the manager, as two of
        // the tests do.
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContDoppia();
    }
    void cleanup()
    {
        DeleteAppGlobals();
        // Replaces the logic registered by init() with an empty one, until the next init()
        // registers it again.
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
    }

    void merge_data();
    void merge();
    void cancelChangesNothing();
    void nothingNewStillImports();
    void fromAnotherFile();
    void fileWithoutVatCodes();
    void undoChecksTheFormerRowsAgain();

private:
    QTemporaryDir m_dir;
};

void TestImportaCodIva::merge_data()
{
    QTest::addColumn<QStringList>("table");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("add");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QStringList>("expected");
    // Descriptions differ from those of the table, so the expected lists show which side a row
    // came from. V3 stands between V1 and V2, so appending new codes at the end would give another
    // order than the one expected.
    const QByteArray four = "VatCode\tDescription\nV1\tnew one\nV3\tthree\nV2\tnew two\nV4\tfour\n";
    // V1 found (position 0), V3 inserted after it, V2 found, V4 after V2; existing rows keep
    // their descriptions.
    QTest::newRow("add new codes")
        << QStringList({"V1=one", "V2=two"}) << four << true << false
        << QStringList({"V1=one", "V3=three", "V2=two", "V4=four"});
    // The same file as above, but now the descriptions and the order are those of the source.
    QTest::newRow("replace all rows")
        << QStringList({"V1=one", "V2=two"}) << four << false << true
        << QStringList({"V1=new one", "V3=three", "V2=new two", "V4=four"});
    // Headings without rows are a valid source: replacing with them empties the table instead of
    // being refused.
    QTest::newRow("replace from a file without rows")
        << QStringList({"V1=one", "V2=two"}) << QByteArray("VatCode\tDescription\n") << false
        << true << QStringList();
    // Has the same outcome as replacing alone, since the replacement takes every row of the
    // source: V1 ends up as "new one".
    QTest::newRow("add, then replace")
        << QStringList({"V1=one"}) << four << true << true
        << QStringList({"V1=new one", "V3=three", "V2=new two", "V4=four"});
    // No known code comes before V5, so it goes to the top, ahead of V1. The second V5 finds the
    // one just inserted and leaves its description at "first".
    QTest::newRow("listed twice, inserted once")
        << QStringList({"V1=one"}) << QByteArray("VatCode\tDescription\nV5\tfirst\nV5\tsecond\n")
        << true << false << QStringList({"V5=first", "V1=one"});
    // Two empty lines put the position past the end of an empty table: appended, in order.
    QTest::newRow("empty lines into an empty table")
        << QStringList() << QByteArray("VatCode\tDescription\n\t\n\t\nV1\tone\nV2\ttwo\n") << true
        << false << QStringList({"V1=one", "V2=two"});
}

void TestImportaCodIva::merge()
{
    QFETCH(QStringList, table);
    QFETCH(QByteArray, file);
    QFETCH(bool, add);
    QFETCH(bool, replace);
    QFETCH(QStringList, expected);
    VatBook book(table);
    QVERIFY(book.logic && book.logic->GetTabCodiciIva());
    // The complete rows, including columns that Codes() does not show, for the comparison after
    // the undo.
    const ListaRighe before = book.logic->GetTabCodiciIva()->GetRighe();
    const QString name = m_dir.filePath(QStringLiteral("codes.txt"));
    QVERIFY(WriteBytes(name, file));
    StoriaUndo &history = book.document->GetStoriaUndo();
    const int undoBefore = history.GetUndoCount();
    // Cleared after the book is filled, so that finding it set again further down is the work of
    // the import.
    book.logic->DatiBaseConta().DeveRicalcolareTutto = false;
    ScriptedCodIva dialog(add, replace);
    {
        ImportaCodIva importer(book.logic, name, false);
        QVERIFY(importer.ImportaTxtColHeader(true));
    }
    QCOMPARE(dialog.calls, 1);
    QCOMPARE(book.Codes(), expected);
    QVERIFY(book.logic->GetDatiBaseConta().DeveRicalcolareTutto);
    // One step whatever the options, also when codes are added and then all rows replaced.
    QCOMPARE(history.GetUndoCount(), undoBefore + 1);
    QCOMPARE(history.UndoCaption(), QStringLiteral("Import VAT Codes"));
    QVERIFY(history.Undo());
    QVERIFY(book.logic->GetTabCodiciIva()->GetRighe() == before);
}

void TestImportaCodIva::cancelChangesNothing()
{
    VatBook book({"V1=one"});
    QVERIFY(book.logic && book.logic->GetTabCodiciIva());
    const QString name = m_dir.filePath(QStringLiteral("codes.txt"));
    QVERIFY(WriteBytes(name, "VatCode\tDescription\nV2\ttwo\n"));
    const int undoBefore = book.document->GetStoriaUndo().GetUndoCount();
    // With both options on, an ignored refusal would show: V1 would be gone and V2 in its place.
    ScriptedCodIva dialog(true, true, false);
    ImportaCodIva importer(book.logic, name, false);
    QVERIFY(!importer.ImportaTxtColHeader(true));
    QCOMPARE(book.Codes(), QStringList({"V1=one"}));
    // A refused run adds no step to the history.
    QCOMPARE(book.document->GetStoriaUndo().GetUndoCount(), undoBefore);
}

// Adding new codes is an import even when every code is there already: the table is marked
// modified, the codes are rechecked and the run is one undo step, the rows unchanged.
void TestImportaCodIva::nothingNewStillImports()
{
    VatBook book({"V1=one", "V2=two"});
    QVERIFY(book.logic && book.logic->GetTabCodiciIva());
    const QString name = m_dir.filePath(QStringLiteral("codes.txt"));
    // Reverse order and other descriptions: neither may reach the table when the codes are already
    // known.
    QVERIFY(WriteBytes(name, "VatCode\tDescription\nV2\tother\nV1\tother\n"));
    // Filling the book may have marked the table, so the mark is removed here for the check at the
    // end to speak of the import alone.
    book.logic->GetTabCodiciIva()->SetModified(false);
    book.logic->DatiBaseConta().DeveRicalcolareTutto = false;
    const int undoBefore = book.document->GetStoriaUndo().GetUndoCount();
    ScriptedCodIva dialog(true, false);
    {
        ImportaCodIva importer(book.logic, name, false);
        QVERIFY(importer.ImportaTxtColHeader(true));
    }
    QCOMPARE(book.Codes(), QStringList({"V1=one", "V2=two"}));
    QCOMPARE(book.document->GetStoriaUndo().GetUndoCount(), undoBefore + 1);
    QVERIFY(book.logic->GetDatiBaseConta().DeveRicalcolareTutto);
    QVERIFY(book.logic->GetTabCodiciIva()->IsModified());
}

void TestImportaCodIva::fromAnotherFile()
{
    const QString path = TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("vat.ac2")));
    {
        // Lives in a block of its own: the document is saved and then released, so the importer
        // reads the file and not an open document.
        VatBook source({"V1=new one", "V3=three", "V2=new two", "V4=four"});
        QVERIFY(source.logic);
        QVERIFY(FileCartella::SaveAs(*source.document, path, false, false));
    }
    VatBook book({"V1=one", "V2=two"});
    QVERIFY(book.logic);
    const ListaRighe before = book.logic->GetTabCodiciIva()->GetRighe();
    // Taken with the receiving book open and the source closed; an equal count afterwards means
    // that the import did not leave the source open.
    const int open = ToolMgr::GetCartMgr()->GetDocuments().size();
    ScriptedCodIva dialog(true, false);
    {
        ImportaCodIva importer(book.logic, path, false);
        QVERIFY(importer.ImportaDaFile(true));
    }
    QCOMPARE(dialog.calls, 1);
    QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), open);
    // As "add new codes" from a text: V3 after V1, V4 after V2, V1 and V2 unchanged.
    QCOMPARE(book.Codes(), QStringList({"V1=one", "V3=three", "V2=two", "V4=four"}));
    StoriaUndo &history = book.document->GetStoriaUndo();
    QCOMPARE(history.UndoCaption(), QStringLiteral("Import VAT Codes"));
    QVERIFY(history.Undo());
    // The undo works for codes from another document as it does for those from a text.
    QVERIFY(book.logic->GetTabCodiciIva()->GetRighe() == before);
}

void TestImportaCodIva::fileWithoutVatCodes()
{
    const QString path = TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("plain.ac2")));
    {
        KivCartella *plain = ToolMgr::GetCartMgr()->CreaKivCartella(
            ParametriNuovoFile(IdApplicazione(100, 100, 100)), false);
        QVERIFY(plain);
        auto *logic = qobject_cast<ContBase *>(plain->GetAction());
        // The file must have the logic of a book but no table of VAT codes; otherwise the refusal
        // below could have another cause.
        QVERIFY(logic && !logic->GetTabCodiciIva());
        QVERIFY(FileCartella::SaveAs(*plain, path, false, false));
        ToolMgr::GetCartMgr()->Release(plain, false);
    }
    VatBook book({"V1=one"});
    QVERIFY(book.logic);
    const int undoBefore = book.document->GetStoriaUndo().GetUndoCount();
    ScriptedCodIva dialog(true, true);
    ImportaCodIva importer(book.logic, path, false);
    QVERIFY(!importer.ImportaDaFile(true));
    // The missing table is noticed before the dialog is opened.
    QCOMPARE(dialog.calls, 0);
    QCOMPARE(book.Codes(), QStringList({"V1=one"}));
    QCOMPARE(book.document->GetStoriaUndo().GetUndoCount(), undoBefore);
    QStringList extras;
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (qulonglong id : messages->GetMessageIds()) {
        const MsgMgrMessage message = messages->GetMessage(id);
        if (message.msgId.endsWith(QLatin1String("::NON_CODIVA")))
            extras << message.extraText;
    }
    // Exactly one message, naming the file that was refused.
    QCOMPARE(extras, QStringList({path}));
}

// Undoing an import gives the book back its former codes and checks each of them again, so
// that what the list of messages says of a row belongs to the row that stands there now.
void TestImportaCodIva::undoChecksTheFormerRowsAgain()
{
    VatBook book({"V1=one", "V2=two", "V3=three"});
    QVERIFY(book.logic && book.logic->GetTabCodiciIva());
    // Held across the import and the undo: messages are matched to the table by this pointer.
    KDTabDati *codes = book.logic->GetTabCodiciIva();
    const ListaRighe before = codes->GetRighe();
    const QString name = m_dir.filePath(QStringLiteral("codes.txt"));
    // VX comes after V1 and books to an account the book does not have.
    QVERIFY(WriteBytes(name, "VatCode\tDescription\tVatAccount\nV1\tone\t\nVX\tbad\t9999\n"));
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    const auto rowsWithMessages = [&] {
        QList<int> rows;
        for (qulonglong id : messages->GetMessageIds()) {
            const MsgMgrMessage message = messages->GetMessage(id);
            // Messages about other tables, or about none, are passed over. A row with two messages
            // would be listed twice.
            if (message.table == codes)
                rows << message.row;
        }
        return rows;
    };
    // The book starts without messages on its codes, so those found later come from the import.
    QVERIFY(rowsWithMessages().isEmpty());
    ScriptedCodIva dialog(true, false);
    {
        ImportaCodIva importer(book.logic, name, false);
        QVERIFY(importer.ImportaTxtColHeader(true));
    }
    // VX takes row 1 and moves V2 from 1 to 2 and V3 from 2 to 3.
    QCOMPARE(book.Codes(), QStringList({"V1=one", "VX=bad", "V2=two", "V3=three"}));
    // The message about the unknown account carries the row where VX now stands. If it outlived
    // the undo, it would point at V2.
    QCOMPARE(rowsWithMessages(), QList<int>{1});
    QVERIFY(book.document->GetStoriaUndo().Undo());
    QVERIFY(codes->GetRighe() == before);
    // Row 1 is V2 again, which is sound.
    QCOMPARE(rowsWithMessages(), QList<int>());
}

QTEST_MAIN(TestImportaCodIva)
#include "tst_importacodiva.moc"

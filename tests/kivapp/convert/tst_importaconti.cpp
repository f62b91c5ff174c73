// The import of accounts and categories: missing rows placed next to their neighbours in the
// source, existing rows taking description and opening only when asked, cost centres left out
// when asked, one undo step back, and a cancelled dialog that changes nothing.
#include "kivtest.h"

#include "appglobals.h"
#include "columnids.h"
#include "contadatibase.h"
#include "contbase.h"
#include "filecartella.h"
#include "gruppiapplicazioni.h"
#include "idapplicazione.h"
#include "importaconti.h"
#include "importamov.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "storicocambi.h"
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

// Reports success when the file opened and every byte was accepted; a failed write returns -1 and
// so differs from the size. The file closes as the function returns, so the importer finds the
// full content when it opens the same name.
bool WriteBytes(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Stands in for the options dialog while it is in scope: the constructor installs it and keeps the
// dialogs it replaced, the destructor puts those back. It therefore has to be created before the
// import starts and outlive it, otherwise the import would ask the previously installed dialogs.
class ScriptedConti final : public kiv::ImportOptionsDialogs
{
public:
    explicit ScriptedConti(const ImportaConti_Parametri &answer, bool accept = true)
        : answer(answer), accept(accept)
    {
        previous = kiv::SetImportOptionsDialogs(this);
    }
    ~ScriptedConti() override { kiv::SetImportOptionsDialogs(previous); }
    bool EditImportaMov(ContBase &, ImportaMov_Parametri &, bool, bool) override { return false; }
    // Copies the four options one by one instead of assigning the whole structure, so that the
    // other fields, such as the file name, stay as the importer filled them. The copy is written
    // even when the answer is a refusal, which lets cancelChangesNothing() check that edited but
    // refused options have no effect.
    bool EditImportaConti(ContBase &, ImportaConti_Parametri &params, bool categories) override
    {
        ++calls;
        sawCategories = categories;
        params.opSostDescrizione = answer.opSostDescrizione;
        params.opSostSaldoAper = answer.opSostSaldoAper;
        params.opAggNuovi = answer.opAggNuovi;
        params.opCentriCosto = answer.opCentriCosto;
        return accept;
    }
    ImportaConti_Parametri answer;
    bool accept;
    int calls = 0;
    bool sawCategories = false;
    kiv::ImportOptionsDialogs *previous = nullptr;
};

// Holds one document of the manager with a known chart in it. The constructor cannot report a
// failure, so it leaves table null when the document, its logic or the table is not there; each
// test checks table before it goes on.
class Book
{
public:
    // Group 100: double entry of the given number; with categories, an income & expense book.
    Book(int number, const QStringList &rows, bool categories = false)
    {
        ParametriNuovoFile params(IdApplicazione(categories ? 110 : 100, number, 100));
        params.decimaliImporti = 2;
        params.decimaliImportiDivisa = 2;
        document = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
        logic = document ? qobject_cast<ContBase *>(document->GetAction()) : nullptr;
        // Returning early is harmless for the clean-up: document is already set if it was created,
        // and the destructor releases it without needing logic or table.
        if (!logic)
            return;
        table = categories ? logic->GetTabCategorie() : logic->GetTabConti();
        if (!table)
            return;
        // Rows are built in a local list and reach the table with SetRighe() at the end. Emptying
        // the list first makes the given rows start at index 0, on which the expected positions in
        // merge_data() rely.
        ListaRighe list = table->GetRighe();
        list.RemoveAll();
        // "account=description=opening", or "@group=description" for a group row.
        for (const QString &text : rows) {
            TipoRiga row;
            // Splits at the equals signs: "1000=Cash desk=500.00" gives account 1000, description
            // "Cash desk" and opening 500.00, while "1000=Cash=" gives an empty opening. A part
            // that is missing altogether also reads as empty.
            const QString id = text.section(QLatin1Char('='), 0, 0);
            if (id.startsWith(QLatin1Char('@')))
                row.SetCampo(Accounts::Group, id.mid(1));
            else
                row.SetCampo(Accounts::Account, id);
            row.SetCampo(Accounts::Description, text.section(QLatin1Char('='), 1, 1));
            row.SetCampo(Accounts::Opening, text.section(QLatin1Char('='), 2, 2));
            list.AppendRiga(row, true);
        }
        table->SetRighe(list);
    }
    ~Book()
    {
        if (document)
            ToolMgr::GetCartMgr()->Release(document, false);
    }
    // A copy would release the same document a second time in its destructor.
    Book(const Book &) = delete;
    Book &operator=(const Book &) = delete;

    // Non-empty rows as "id=description=opening" (id "@group" for a group row).
    QStringList Rows(int openingColumn = Accounts::Opening) const
    {
        QStringList list;
        for (int row = 0; row < table->GetRowCount(); ++row) {
            QString account, group, description, opening;
            table->GetCampo(row, Accounts::Account, account);
            table->GetCampo(row, Accounts::Group, group);
            table->GetCampo(row, Accounts::Description, description);
            table->GetCampo(row, openingColumn, opening);
            // The group wins over the account, so a row holding both is listed as a group row.
            // Rows with neither an id nor a description are left out of the list, even if they
            // hold an opening, so blank rows do not disturb the comparison.
            const QString id = group.isEmpty() ? account : QLatin1Char('@') + group;
            if (!id.isEmpty() || !description.isEmpty())
                list << id + QLatin1Char('=') + description + QLatin1Char('=') + opening;
        }
        return list;
    }

    KivCartella *document = nullptr;
    ContBase *logic = nullptr;
    KDTabDati *table = nullptr;
};

// Names the order of the four switches used throughout the tests: replace descriptions, replace
// openings, add missing rows, include cost centres.
ImportaConti_Parametri Options(bool description, bool opening, bool add, bool costCentres)
{
    ImportaConti_Parametri options;
    options.opSostDescrizione = description;
    options.opSostSaldoAper = opening;
    options.opAggNuovi = add;
    options.opCentriCosto = costCentres;
    return options;
}

// The third data line is blank on purpose: it adds no row but still counts as a source position,
// so .P1 has index 3 and not 2. The leading dot marks .P1 as a cost centre, which the last option
// can leave out.
const QByteArray kChart = "Account\tDescription\tOpening\n"
                          "1000\tCash desk\t500.00\n"
                          "1010\tPost\t20.00\n"
                          "\t\t\n"
                          ".P1\tProject 1\t\n";

} // namespace

// Lets the options travel as a column of the test data. The declaration has to stand outside any
// namespace and before the first addColumn() or QFETCH that uses the type.
Q_DECLARE_METATYPE(ImportaConti_Parametri)

class TestImportaConti : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(m_dir.isValid());
    }
    // Runs before each test function and each data row, so no document or message carries over
    // from one case to the next. The globals come first because the message manager is fetched
    // from them.
    void init()
    {
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContDoppia();
        RegisterContCassa();
        RegisterStoricoCambi();
    }
    void cleanup()
    {
        DeleteAppGlobals();
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
    }

    void merge_data();
    void merge();
    void multiCurrencyOpening();
    void categoriesKeepOpenings();
    void cancelChangesNothing();
    void withoutDialogAndFromFile();
    void fileOfAnotherKind();
    void undoTakesBackTheOpenings();

private:
    // One folder serves all tests of the class. Names such as chart.txt are used again and again;
    // opening for writing empties the earlier content, so each test has to write its file before
    // importing.
    QTemporaryDir m_dir;
};

// Each case gives the chart before the import, the text file, the options, the chart expected
// afterwards, and whether the import may leave an undo step.
void TestImportaConti::merge_data()
{
    QTest::addColumn<QStringList>("table");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<ImportaConti_Parametri>("options");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("undoStep");
    // 1000 found at 0 (position 0) and refreshed; 1010 inserted at 0 + 1; the empty line is
    // source index 2, so .P1 goes to 3, past 1020 (now at 2): the end of the table.
    QTest::newRow("all options")
        << QStringList({"1000=Cash=", "1020=Bank="}) << kChart << Options(true, true, true, true)
        << QStringList({"1000=Cash desk=500.00", "1010=Post=20.00", "1020=Bank=",
                        ".P1=Project 1="})
        << true;
    // Here .P1 stands in the table as well as in the file, and keeps "Old". Account 1010 goes in
    // at 0 + 1, which moves .P1 to 2 and 1020 to 3.
    QTest::newRow("cost centres off: neither inserted nor updated")
        << QStringList({"1000=Cash=", ".P1=Old=", "1020=Bank="}) << kChart
        << Options(true, true, true, false)
        << QStringList({"1000=Cash desk=500.00", "1010=Post=20.00", ".P1=Old=", "1020=Bank="})
        << true;
    // With both replace options off, 1000 keeps "Cash" and 100.00 although the file offers "Cash
    // desk" and 500.00. New rows are not affected by these options: 1010 still arrives with its
    // description and opening.
    QTest::newRow("both replace options off")
        << QStringList({"1000=Cash=100.00", "1020=Bank="}) << kChart
        << Options(false, false, true, true)
        << QStringList({"1000=Cash=100.00", "1010=Post=20.00", "1020=Bank=", ".P1=Project 1="})
        << true;
    // Account 1000 exists already and may not be updated, so no row changes. The import still
    // succeeds, unlike a cancelled one, but must not leave an undo step that would undo nothing.
    QTest::newRow("nothing to do: no undo step")
        << QStringList({"1000=Cash=100.00"}) << QByteArray("Account\tDescription\n1000\tX\n")
        << Options(false, false, true, true) << QStringList({"1000=Cash=100.00"}) << false;
    // The file has a Description column whose cell is empty. That counts as a value: "Cash" is
    // replaced by the empty text rather than kept.
    QTest::newRow("empty description clears")
        << QStringList({"1000=Cash="}) << QByteArray("Account\tDescription\n1000\t\n")
        << Options(true, false, true, true) << QStringList({"1000=="}) << true;
    // First 2000 goes to its source index 0; the second finds it there and renames it.
    QTest::newRow("listed twice, inserted once")
        << QStringList({"1000=Cash="})
        << QByteArray("Account\tDescription\n2000\tFirst\n2000\tSecond\n")
        << Options(true, true, true, true) << QStringList({"2000=Second=", "1000=Cash="}) << true;
    // The source line carries a group and an account. It is matched by G1, so the total row is
    // renamed and no row for 9999 is added.
    QTest::newRow("group row matched by its group")
        << QStringList({"1000=Cash=", "@G1=Old total="})
        << QByteArray("Group\tAccount\tDescription\nG1\t9999\tTotal assets\n")
        << Options(true, true, true, true) << QStringList({"1000=Cash=", "@G1=Total assets="})
        << true;
    // Positions 0 and 1 from the empty lines are past the end of the empty table.
    QTest::newRow("empty lines into an empty table")
        << QStringList() << QByteArray("Account\tDescription\n\t\n\t\n1000\tCash\n1020\tBank\n")
        << Options(true, true, true, true) << QStringList({"1000=Cash=", "1020=Bank="}) << true;
}

void TestImportaConti::merge()
{
    QFETCH(QStringList, table);
    QFETCH(QByteArray, file);
    QFETCH(ImportaConti_Parametri, options);
    QFETCH(QStringList, expected);
    QFETCH(bool, undoStep);
    Book book(100, table);
    QVERIFY(book.table);
    // The chart as the book holds it once checked (balances worked out): undo gives back the
    // rows and lets the book check them again, which must come to the same table.
    book.logic->RecheckAll();
    const ListaRighe before = book.table->GetRighe();
    const QString name = m_dir.filePath(QStringLiteral("chart.txt"));
    QVERIFY(WriteBytes(name, file));
    // The step count is taken relative to this point, because building the book may itself have
    // left steps in the history.
    StoriaUndo &history = book.document->GetStoriaUndo();
    const int undoBefore = history.GetUndoCount();
    ScriptedConti dialog(options);
    {
        ImportaConti importer(book.logic, name, false);
        QVERIFY(importer.ImportaTxtColHeader(book.table));
    }
    QCOMPARE(dialog.calls, 1);
    QVERIFY(!dialog.sawCategories);
    QCOMPARE(book.Rows(), expected);
    // However many rows were inserted or changed, the import may add one step at most; in the
    // first case two insertions and one update count as one.
    QCOMPARE(history.GetUndoCount(), undoBefore + (undoStep ? 1 : 0));
    if (!undoStep)
        return;
    QCOMPARE(history.UndoCaption(), QStringLiteral("Import accounts"));
    QVERIFY(history.Undo());
    // Compares the complete rows, so a change in a column that Rows() does not list would show
    // here as well.
    QVERIFY(book.table->GetRighe() == before);
}

// The option to replace openings also governs the opening in account currency, a column of the
// multi-currency book. Only 1020 is in the file, so it gets 250.00 and 1000 stays without an
// opening.
void TestImportaConti::multiCurrencyOpening()
{
    Book book(120, {"1000=Cash=", "1020=Bank="});
    QVERIFY(book.table);
    const QString name = m_dir.filePath(QStringLiteral("chart.txt"));
    QVERIFY(WriteBytes(name, "Account\tOpeningCurrency\n1020\t250.00\n"));
    ScriptedConti dialog(Options(false, true, true, true));
    ImportaConti importer(book.logic, name, false);
    QVERIFY(importer.ImportaTxtColHeader(book.table));
    QCOMPARE(book.Rows(Accounts::OpeningCurrency), QStringList({"1000=Cash=", "1020=Bank=250.00"}));
}

// In the category table the opening is left alone even though the option to replace it is on: the
// description becomes "Revenue", while 10.00 stays and the file's 99.00 is ignored.
void TestImportaConti::categoriesKeepOpenings()
{
    Book book(100, {"3000=Sales=10.00"}, true);
    QVERIFY(book.table);
    const QString name = m_dir.filePath(QStringLiteral("categories.txt"));
    QVERIFY(WriteBytes(name, "Category\tDescription\tOpening\n3000\tRevenue\t99.00\n"));
    ScriptedConti dialog(Options(true, true, true, true));
    ImportaConti importer(book.logic, name, false);
    // Has to be set before the import runs; it also reaches the dialog, which records it in
    // sawCategories.
    importer.categorie = true;
    QVERIFY(importer.ImportaTxtColHeader(book.table));
    QVERIFY(dialog.sawCategories);
    QCOMPARE(book.Rows(), QStringList({"3000=Revenue=10.00"}));
}

void TestImportaConti::cancelChangesNothing()
{
    Book book(100, {"1000=Cash="});
    QVERIFY(book.table);
    const QString name = m_dir.filePath(QStringLiteral("chart.txt"));
    QVERIFY(WriteBytes(name, kChart));
    const ListaRighe before = book.table->GetRighe();
    const int undoBefore = book.document->GetStoriaUndo().GetUndoCount();
    ScriptedConti dialog(Options(true, true, true, true), false);
    ImportaConti importer(book.logic, name, false);
    QVERIFY(!importer.ImportaTxtColHeader(book.table));
    QVERIFY(book.table->GetRighe() == before);
    QCOMPARE(book.document->GetStoriaUndo().GetUndoCount(), undoBefore);
}

// Options handed to the constructor replace the dialog. The installed dialog would refuse, so if
// the importer asked it the import would fail, and calls would no longer be 0.
void TestImportaConti::withoutDialogAndFromFile()
{
    const QString path = TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("source.ac2")));
    {
        // The source is saved and closed at the end of this block, so the importer has to open it
        // from disk and the count of open documents taken below does not include it.
        Book source(100, {"1000=Cash desk=500.00", "1010=Post=20.00"});
        QVERIFY(source.table);
        QVERIFY(FileCartella::SaveAs(*source.document, path, false, false));
    }
    Book book(100, {"1000=Cash=", "1020=Bank="});
    QVERIFY(book.table);
    ScriptedConti dialog(Options(true, true, true, true), false);
    ImportaConti_Parametri options = Options(true, true, true, true);
    options.nomeFile = path;
    const int open = ToolMgr::GetCartMgr()->GetDocuments().size();
    {
        ImportaConti importer(book.logic, options);
        QVERIFY(importer.ImportaDaFile(book.table));
    }
    // The refusing dialog was never asked; the source file is given back.
    QCOMPARE(dialog.calls, 0);
    QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), open);
    QCOMPARE(book.Rows(),
             QStringList({"1000=Cash desk=500.00", "1010=Post=20.00", "1020=Bank="}));
}

void TestImportaConti::fileOfAnotherKind()
{
    const QString path = TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("rates.ac2")));
    {
        KivCartella *history = ToolMgr::GetCartMgr()->CreaKivCartella(
            ParametriNuovoFile(IdApplicazione(100, 200, 100)), false);
        QVERIFY(history);
        QVERIFY(FileCartella::SaveAs(*history, path, false, false));
        ToolMgr::GetCartMgr()->Release(history, false);
    }
    Book book(100, {"1000=Cash="});
    QVERIFY(book.table);
    const ListaRighe before = book.table->GetRighe();
    // This dialog accepts, so the failed import can only be due to the kind of the source document
    // and not to a cancelled dialog.
    ScriptedConti dialog(Options(true, true, true, true));
    ImportaConti importer(book.logic, path, false);
    QVERIFY(!importer.ImportaDaFile(book.table));
    QVERIFY(book.table->GetRighe() == before);
    QStringList extras;
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    // Collects the extra text of the messages whose key is NON_DOPPIA. The comparison after the
    // loop expects exactly one, naming the refused file.
    for (qulonglong id : messages->GetMessageIds()) {
        const MsgMgrMessage message = messages->GetMessage(id);
        if (message.msgId.endsWith(QLatin1String("::NON_DOPPIA")))
            extras << message.extraText;
    }
    QCOMPARE(extras, QStringList({path}));
}

// Undoing an import takes the inserted accounts out of the book's sums again, and redoing it
// puts them back: the opening difference follows the rows that stand in the table.
void TestImportaConti::undoTakesBackTheOpenings()
{
    Book book(100, {"1000=Cash="});
    QVERIFY(book.table);
    const QString before = book.logic->GetDatiBaseConta().DifferenzaSaldiIniziali;
    const QString name = m_dir.filePath(QStringLiteral("chart.txt"));
    // Account 1010 gets an opening of 100.00 with nothing on the other side to offset it, so the
    // opening difference must become 100.00 after the import, return to its first value on undo,
    // and be 100.00 again on redo.
    QVERIFY(WriteBytes(name, "Account\tDescription\tBClass\tOpening\n1010\tPost\t1\t100.00\n"));
    ScriptedConti dialog(Options(true, true, true, true));
    {
        ImportaConti importer(book.logic, name, false);
        QVERIFY(importer.ImportaTxtColHeader(book.table));
    }
    // A new account goes to its index in the file: the first row.
    QCOMPARE(book.Rows(), QStringList({"1010=Post=100.00", "1000=Cash="}));
    QCOMPARE(book.logic->GetDatiBaseConta().DifferenzaSaldiIniziali, QStringLiteral("100.00"));
    StoriaUndo &history = book.document->GetStoriaUndo();
    QVERIFY(history.Undo());
    QCOMPARE(book.Rows(), QStringList({"1000=Cash="}));
    QCOMPARE(book.logic->GetDatiBaseConta().DifferenzaSaldiIniziali, before);
    QVERIFY(history.Redo());
    QCOMPARE(book.Rows(), QStringList({"1010=Post=100.00", "1000=Cash="}));
    QCOMPARE(book.logic->GetDatiBaseConta().DifferenzaSaldiIniziali, QStringLiteral("100.00"));
}

// Provides main() for the test class. The moc file is included below because a class with Q_OBJECT
// is defined in this source file and not in a header.
QTEST_MAIN(TestImportaConti)
#include "tst_importaconti.moc"

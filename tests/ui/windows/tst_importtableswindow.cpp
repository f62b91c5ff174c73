// Accounts, categories, exchange rates and VAT codes imported through the accounting window's
// import command with the real importers, from a text table or another accounting file written
// here: the rows that land, one undo step giving the table back, and a file that cannot be
// read giving a message with its name and no rows.
#include "kivtest.h"

#include "appglobals.h"
#include "applocaleinfo.h"
#include "columnids.h"
#include "contabasewindow.h"
#include "contadatibase.h"
#include "contbase.h"
#include "contcassa.h"
#include "contdoppia.h"
#include "filecartella.h"
#include "gruppiapplicazioni.h"
#include "idapplicazione.h"
#include "importacambi_parametri.h"
#include "importacodiva_parametri.h"
#include "importaconti_parametri.h"
#include "importamov.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "scripteddialogs.h"
#include "storicocambi.h"
#include "storiaundo.h"
#include "tipofile.h"
#include "tiporiga.h"
#include "userdialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kiv::col;

namespace {

// Succeeds only when write() takes the full length. WriteOnly truncates what an earlier data row
// left under the same name, and the local QFile closes on return, so the bytes are on disk before
// an importer opens the path.
bool WriteAll(const QString &name, const QByteArray &data)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// The options a user accepts in each importer's dialog: merge, add what is missing, replace
// the current rates.
class AcceptingOptions final : public kiv::ImportOptionsDialogs
{
public:
    // Declines and leaves asked alone. No data row here imports movements, so a run that ended up
    // in this dialog would fail the check in kinds() that exactly one question was asked.
    bool EditImportaMov(ContBase &, ImportaMov_Parametri &, bool, bool) override { return false; }
    // Description and opening are the values switched on for replacement. The chart rows of
    // kinds_data() depend on it: 1000 takes "Cash desk" and 500 but keeps class 1, although the
    // source gives class 2. opAggNuovi goes with the new account 1010 they expect.
    bool EditImportaConti(ContBase &, ImportaConti_Parametri &params, bool) override
    {
        ++asked;
        params.opSostDescrizione = true;
        params.opSostSaldoAper = true;
        params.opAggNuovi = true;
        params.opCentriCosto = true;
        return true;
    }
    // With opRimpiazzaRighe off, a code already in the table keeps its row: V1 stays "one" even
    // though the source calls it "new one". Turning it on would invalidate codesAfter in
    // kinds_data().
    bool EditImportaCodIva(ContBase &, ImportaCodIva_Parametri &params) override
    {
        ++asked;
        params.opAggNuovi = true;
        params.opRimpiazzaRighe = false;
        return true;
    }
    // Existing rows are updated and none are added. The date is cleared as well, because the rows
    // expected to change are the undated ones; the row dated 20240101 has to come through
    // untouched.
    bool EditImportaCambi(ContBase &, ImportaCambi_Parametri &params,
                          const ListaContCampo &) override
    {
        ++asked;
        params.opSostCambi = true;
        params.opAddRighe = false;
        params.dataCambi.clear();
        return true;
    }
    // Counts the options questions accepted during one data row. init() sets it back to zero, and
    // kinds() requires 1, so an importer that skips its dialog or shows it twice fails.
    int asked = 0;
};

// Rows given as "a|b|c", one cell per column of columns, empty cells left out.
void SetRows(KDTabDati *table, const QList<int> &columns, const QStringList &rows)
{
    ListaRighe list = table->GetRighe();
    list.RemoveAll();
    for (const QString &text : rows) {
        TipoRiga row;
        // split() keeps empty parts, so "1000|Cash|1|" gives four cells, the last one empty.
        // Leading, middle and trailing gaps therefore stay aligned with their columns.
        const QStringList cells = text.split(QLatin1Char('|'));
        // Bounded by both lists: surplus cells are dropped and columns without a cell stay unset.
        // An empty cell is skipped rather than stored as an empty string.
        for (int i = 0; i < cells.size() && i < columns.size(); ++i)
            if (!cells.at(i).isEmpty())
                row.SetCampo(columns.at(i), cells.at(i));
        list.AppendRiga(row, true);
    }
    table->SetRighe(list);
}

// The rows as "a|b|c"; amounts without their trailing zeros, as rates are kept with twelve
// decimals and openings with two.
QStringList Rows(KDTabDati *table, const QList<int> &columns)
{
    QStringList list;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        QStringList cells;
        for (int id : columns) {
            // Declared inside the loop so that the text of one cell cannot carry over into the
            // next.
            QString text;
            table->GetCampo(row, id, text);
            // Only text with a decimal point is trimmed, otherwise account 1000 would turn into 1
            // and the date 20240101 would be at risk in the same way. "500.00" loses its zeros,
            // then the bare point, and becomes "500"; "0.920000000000" becomes "0.92". A
            // description ending in zeros after a point would be cut too, so keep such texts out
            // of the data rows.
            if (text.contains(QLatin1Char('.'))) {
                while (text.endsWith(QLatin1Char('0')))
                    text.chop(1);
                if (text.endsWith(QLatin1Char('.')))
                    text.chop(1);
            }
            cells << text;
        }
        list << cells.join(QLatin1Char('|'));
    }
    return list;
}

// Creates an empty book through the document manager and returns null when that fails, so callers
// check the result and later hand the document back with Release(). CHF as base currency is what
// lets a rate row with an empty reference match a source row quoting USD against CHF.
KivCartella *NewBook(int group, int number)
{
    ParametriNuovoFile params(IdApplicazione(group, number, 100));
    params.decimaliImporti = 2;
    params.decimaliImportiDivisa = 2;
    KivCartella *document = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
    if (auto *logic = document ? qobject_cast<ContBase *>(document->GetAction()) : nullptr)
        logic->DatiBaseConta().DivisaBase = QStringLiteral("CHF");
    return document;
}

// These lists fix the meaning of each position in the "a|b|c" strings, both when SetRows() fills a
// table and when Rows() reads it back. Reordering or extending one means rewriting the row strings
// that go with it.
const QList<int> kAccountColumns = {Accounts::Account, Accounts::Description, Accounts::BClass,
                                    Accounts::Opening};
const QList<int> kCategoryColumns = {Categories::Category, Categories::Description};
const QList<int> kVatColumns = {VatCodes::VatCode, VatCodes::Description};
// The date comes last, so an undated row ends in an empty seventh cell: "USD||1|0.90|||" is a rate
// without reference, minimum, maximum or date.
const QList<int> kRateColumns = {ExchangeRates::Currency, ExchangeRates::CurrencyReference,
                                 ExchangeRates::Multiplier, ExchangeRates::Rate,
                                 ExchangeRates::RateMin, ExchangeRates::RateMax,
                                 ExchangeRates::Date};

} // namespace

// Qt Test calls init() and cleanup() around each data row, not just around each test function, so
// dialogs, message list and question counter start fresh every time. The temporary directory is
// the exception: it lasts for the whole run, and files written by one row are still there for the
// next.
class TestImportTablesWindow : public QObject
{
    Q_OBJECT

private slots:
    // A failed check here makes Qt Test skip the test functions, so no data row runs on a
    // half-built environment. The globals come first, then the locale data and the registrations;
    // cleanupTestCase() takes the first two down in reverse.
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(m_dir.isValid());
        QVERIFY(CreateAppGlobals());
        CreateAppLocaleInfo();
        RegisterContCassa();
        RegisterContDoppia();
        RegisterStoricoCambi();
    }
    void cleanupTestCase()
    {
        // Replaces the logic registered for this group with an empty one while the application
        // globals still exist.
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
        DeleteAppLocaleInfo();
        DeleteAppGlobals();
    }
    void init()
    {
        // badFile() searches the whole message list for its notices. Without this clearing, a
        // message left by an earlier row with the same file name, such as none.txt, could satisfy
        // that search.
        ToolMgr::GetMsgMgr()->ClearList(true);
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        m_dialogs = new ScriptedDialogs;
        // The dialogs and options in force before are remembered so that cleanup() can put them
        // back.
        m_previousDialogs = kiv::SetUserDialogs(m_dialogs);
        m_previousOptions = kiv::SetImportOptionsDialogs(&m_options);
        m_options.asked = 0;
    }
    void cleanup()
    {
        // Both hooks are restored before the scripted dialogs are deleted, so the installed
        // pointer never refers to a destroyed object. Qt Test runs this even when a check made the
        // test function return early.
        kiv::SetImportOptionsDialogs(m_previousOptions);
        kiv::SetUserDialogs(m_previousDialogs);
        delete m_dialogs;
        m_dialogs = nullptr;
    }

    void kinds_data();
    void kinds();
    void badFile_data();
    void badFile();
    void encoding_data();
    void encoding();

private:
    // Runs the window's import command on the book with the kind and file chosen.
    void Import(KivCartella *document, int kind, int subKind, const QString &file,
                bool utf8 = false);
    // The book of the application given, its table filled with rows.
    KivCartella *Book(int group, int number, int tableId, const QList<int> &columns,
                      const QStringList &rows);

    QTemporaryDir m_dir;
    // One object serves all rows; only its counter changes between them, as the answers it gives
    // are constant.
    AcceptingOptions m_options;
    kiv::ImportOptionsDialogs *m_previousOptions = nullptr;
    ScriptedDialogs *m_dialogs = nullptr;
    kiv::UserDialogs *m_previousDialogs = nullptr;
};

void TestImportTablesWindow::Import(KivCartella *document, int kind, int subKind,
                                    const QString &file, bool utf8)
{
    // Stands in for the dialog that picks kind and file. The lambda captures the parameters by
    // reference, which holds only because the previous dialog is put back before this method
    // returns; keep the replacement from outliving the call.
    const ContaBaseWindow::ImportDialog previous = ContaBaseWindow::SetImportDialog(
        [&](ContBase &, ContaBaseWindow::ImportaFileScelta &choice, QWidget *) {
            choice.tipo = kind;
            choice.sottoTipo = subKind;
            choice.nomeFile = file;
            choice.utf8 = utf8;
            return true;
        });
    {
        // The inner block destroys the window before the dialog is restored and before the caller
        // inspects the document, which the caller still owns and releases afterwards.
        ContaBaseWindow window(document);
        window.ImportaFile();
    }
    ContaBaseWindow::SetImportDialog(previous);
}

// Can return null, and can also return a document lacking the table asked for, so callers check
// both the document and GetTabDati() before going on.
KivCartella *TestImportTablesWindow::Book(int group, int number, int tableId,
                                          const QList<int> &columns, const QStringList &rows)
{
    KivCartella *document = NewBook(group, number);
    KDTabDati *table = document ? document->GetTabDati(tableId) : nullptr;
    if (!table)
        return document;
    SetRows(table, columns, rows);
    // Brings the sums in line with the rows just set. kinds() records the opening difference after
    // this point and expects the same value once the import is undone, so the starting figure must
    // already reflect the table.
    if (auto *logic = qobject_cast<ContBase *>(document->GetAction()))
        logic->UpdateTotals(true);
    return document;
}

void TestImportTablesWindow::kinds_data()
{
    // kind and subKind are passed unchanged to the import choice, group and number to the creation
    // of the receiving book. Row names begin with the kind and, where it is not zero, the subKind.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("subKind");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("tableId");
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<QStringList>("table");
    // A text table, or else the rows of an accounting file of sourceGroup/sourceNumber.
    QTest::addColumn<QByteArray>("text");
    // Zero selects the text column as the source; other values make kinds() build and save a book
    // of that type from the source rows.
    QTest::addColumn<int>("sourceGroup");
    QTest::addColumn<int>("sourceNumber");
    QTest::addColumn<QStringList>("source");
    QTest::addColumn<QStringList>("expected");
    // Parts of the notices the user is shown, in order.
    QTest::addColumn<QStringList>("notices");

    // 1000 is found and takes description and opening (its class stays); 1010 follows 1000
    // as in the source; 1020 stays as it was.
    const QStringList chartBefore = {"1000|Cash|1|", "1020|Bank|1|"};
    // Shared by the text row and the accounting file row, so both routes must give the same table.
    // The opening reads 500, not 500.00, because Rows() trims it.
    const QStringList chartAfter = {"1000|Cash desk|1|500", "1010|Post|1|20", "1020|Bank|1|"};
    QTest::newRow("50/2 accounts from a text table")
        << 50 << 2 << 100 << 100 << int(kiv::tab::Accounts) << kAccountColumns << chartBefore
        << QByteArray("Account\tDescription\tBClass\tOpening\n"
                      "1000\tCash desk\t2\t500.00\n1010\tPost\t1\t20.00\n")
        << 0 << 0 << QStringList() << chartAfter << QStringList();
    QTest::newRow("200 accounts from another accounting")
        << 200 << 0 << 100 << 100 << int(kiv::tab::Accounts) << kAccountColumns << chartBefore
        << QByteArray() << 100 << 100
        << QStringList({"1000|Cash desk|2|500.00", "1010|Post|1|20.00"}) << chartAfter
        << QStringList();
    // A category found takes the description; a missing one follows its neighbour.
    QTest::newRow("50/3 categories from a text table")
        << 50 << 3 << 110 << 100 << int(kiv::tab::Categories) << kCategoryColumns
        << QStringList({"3000|Sales", "6000|Rent"})
        << QByteArray("Category\tDescription\n3000\tRevenue\n3100\tServices\n")
        << 0 << 0 << QStringList() << QStringList({"3000|Revenue", "3100|Services", "6000|Rent"})
        << QStringList();
    QTest::newRow("200/3 categories from another accounting")
        << 200 << 3 << 110 << 100 << int(kiv::tab::Categories) << kCategoryColumns
        << QStringList({"3000|Sales", "6000|Rent"}) << QByteArray() << 110 << 100
        << QStringList({"3000|Revenue", "3100|Services"})
        << QStringList({"3000|Revenue", "3100|Services", "6000|Rent"}) << QStringList();
    // Undated USD (empty reference = the base currency CHF) and EUR/CHF replaced, pair and
    // multiplier agreeing; the dated USD row is no current rate and stays.
    const QStringList ratesBefore = {"USD||1|0.90|||", "EUR|CHF|1|0.95|||",
                                     "USD||1|0.88|||20240101"};
    QTest::newRow("50/5 rates from a text table")
        << 50 << 5 << 100 << 120 << int(kiv::tab::ExchangeRates) << kRateColumns << ratesBefore
        << QByteArray("Currency\tCurrencyReference\tMultiplier\tRate\tRateMin\tRateMax\n"
                      "USD\tCHF\t1\t0.92\t0.91\t0.93\n"
                      "EUR\tCHF\t1\t0.96\t0.94\t0.97\n")
        << 0 << 0 << QStringList()
        << QStringList({"USD||1|0.92|0.91|0.93|", "EUR|CHF|1|0.96|0.94|0.97|",
                        "USD||1|0.88|||20240101"})
        << QStringList();
    // The history quotes no EUR: that row is reported and keeps its rate.
    QTest::newRow("300 rates from a rate history")
        << 300 << 0 << 100 << 120 << int(kiv::tab::ExchangeRates) << kRateColumns << ratesBefore
        << QByteArray() << 100 << 200 << QStringList({"USD|CHF|1|0.92|0.91|0.93|"})
        << QStringList({"USD||1|0.92|0.91|0.93|", "EUR|CHF|1|0.95|||",
                        "USD||1|0.88|||20240101"})
        << QStringList({"EUR"});
    // New codes go after the code that precedes them in the source; codes there keep their
    // description.
    const QStringList codesAfter = {"V1|one", "V3|three", "V2|two", "V4|four"};
    // V3 is read after V1 and so lands between V1 and V2; V4 is read after V2 and ends up last. V1
    // and V2 keep "one" and "two".
    QTest::newRow("50/6 VAT codes from a text table")
        << 50 << 6 << 100 << 110 << int(kiv::tab::VatCodes) << kVatColumns
        << QStringList({"V1|one", "V2|two"})
        << QByteArray("VatCode\tDescription\nV1\tnew one\nV3\tthree\nV2\tnew two\nV4\tfour\n")
        << 0 << 0 << QStringList() << codesAfter << QStringList();
    QTest::newRow("310 VAT codes from another accounting")
        << 310 << 0 << 100 << 110 << int(kiv::tab::VatCodes) << kVatColumns
        << QStringList({"V1|one", "V2|two"}) << QByteArray() << 100 << 110
        << QStringList({"V1|new one", "V3|three", "V2|new two", "V4|four"}) << codesAfter << QStringList();
}

void TestImportTablesWindow::kinds()
{
    QFETCH(int, kind);
    QFETCH(int, subKind);
    QFETCH(int, group);
    QFETCH(int, number);
    QFETCH(int, tableId);
    QFETCH(QList<int>, columns);
    QFETCH(QStringList, table);
    QFETCH(QByteArray, text);
    QFETCH(int, sourceGroup);
    QFETCH(int, sourceNumber);
    QFETCH(QStringList, source);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, notices);

    KivCartMgr *manager = ToolMgr::GetCartMgr();
    QString file;
    if (sourceGroup == 0) {
        file = m_dir.filePath(QStringLiteral("%1-%2.txt").arg(kind).arg(subKind));
        QVERIFY(WriteAll(file, text));
    } else {
        // The name depends on the kind alone, so the two rows of kind 200, accounts and
        // categories, save to the same path one after the other.
        file = TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("source-%1.ac2").arg(kind)));
        KivCartella *other = Book(sourceGroup, sourceNumber, tableId, columns, source);
        QVERIFY(other && other->GetTabDati(tableId));
        // Makes sure the source book really holds its rows, so that a later mismatch points to the
        // import and not to the preparation.
        QCOMPARE(Rows(other->GetTabDati(tableId), columns).size(), source.size());
        // The result is kept and checked only after the release, because a failing QVERIFY returns
        // at once and would leave the source book open.
        const bool saved = FileCartella::SaveAs(*other, file, false, false);
        manager->Release(other, false);
        QVERIFY(saved);
    }
    KivCartella *document = Book(group, number, tableId, columns, table);
    QVERIFY(document);
    KDTabDati *target = document->GetTabDati(tableId);
    QVERIFY(target);
    const QStringList rowsBefore = Rows(target, columns);
    QCOMPARE(rowsBefore.size(), table.size());
    // Rows() sees only the listed columns. This copy of the full rows lets the check after the
    // undo cover the remaining columns as well.
    const ListaRighe before = target->GetRighe();
    auto *logic = qobject_cast<ContBase *>(document->GetAction());
    QVERIFY(logic);
    const QString openingDifference = logic->GetDatiBaseConta().DifferenzaSaldiIniziali;
    // Filling the book may already have left undo steps, so the count is compared with this
    // starting value rather than with zero.
    const int undoBefore = document->GetStoriaUndo().GetUndoCount();
    // Taken after the source book is released and the receiving one opened. An equal count after
    // the import then means the importer closed whatever it opened.
    const int open = manager->GetDocuments().size();
    // Expected notices have to be queued before the import, since they are shown while it runs.
    for (const QString &part : qAsConst(notices))
        m_dialogs->ExpectNotice(false, part);

    Import(document, kind, subKind, file);

    // Checked before the rows: a wrong count means the options above were not applied as intended,
    // which would make a row mismatch misleading.
    QCOMPARE(m_options.asked, 1);
    QCOMPARE(Rows(target, columns), expected);
    // The source file is given back.
    QCOMPARE(manager->GetDocuments().size(), open);
    // However many rows the import adds or changes, it must form a single step; the one Undo()
    // below relies on that to restore everything.
    QCOMPARE(document->GetStoriaUndo().GetUndoCount(), undoBefore + 1);
    QVERIFY(document->GetStoriaUndo().Undo());
    QCOMPARE(Rows(target, columns), rowsBefore);
    QVERIFY(target->GetRighe() == before);
    // The book's sums go back with the rows: an opening balance the import brought in is no
    // longer counted.
    QCOMPARE(logic->GetDatiBaseConta().DifferenzaSaldiIniziali, openingDifference);
    manager->Release(document, false);
}

void TestImportTablesWindow::badFile_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("subKind");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("tableId");
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<QStringList>("table");
    // The file's content; a null array: no file at all.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("fileName");
    // Parts of the notices the user is shown, in order; empty: one naming the file.
    QTest::addColumn<QStringList>("notices");
    // Undo steps the run leaves: adding new VAT codes is an import even when none is new.
    QTest::addColumn<int>("undoSteps");

    const QStringList chart = {"1000|Cash|1|", "1020|Bank|1|"};
    const QStringList rates = {"USD||1|0.90|||"};
    const QStringList codes = {"V1|one"};
    // The length is passed explicitly because the data contains a zero byte, at which the
    // constructor would otherwise stop reading.
    const QByteArray noise("\x89PNG\r\n\x1a\n\x00\x13\xfe\xff garbage \x01\x02", 24);
    // QByteArray() is null, so badFile() writes nothing. QByteArray("") would be empty but not
    // null and would create an empty file, which is a different case.
    QTest::newRow("50/2 missing") << 50 << 2 << 100 << 100 << int(kiv::tab::Accounts)
                                  << kAccountColumns << chart << QByteArray() << "none.txt" << QStringList() << 0;
    QTest::newRow("50/3 missing") << 50 << 3 << 110 << 100 << int(kiv::tab::Categories)
                                  << kCategoryColumns << QStringList({"3000|Sales"})
                                  << QByteArray() << "none.txt" << QStringList() << 0;
    QTest::newRow("50/5 missing") << 50 << 5 << 100 << 120 << int(kiv::tab::ExchangeRates)
                                  << kRateColumns << rates << QByteArray() << "none.txt" << QStringList() << 0;
    QTest::newRow("50/6 missing") << 50 << 6 << 100 << 110 << int(kiv::tab::VatCodes)
                                  << kVatColumns << codes << QByteArray() << "none.txt" << QStringList() << 0;
    QTest::newRow("200 random bytes") << 200 << 0 << 100 << 100 << int(kiv::tab::Accounts)
                                      << kAccountColumns << chart << noise << "bad.ac2" << QStringList() << 0;
    QTest::newRow("300 random bytes") << 300 << 0 << 100 << 120 << int(kiv::tab::ExchangeRates)
                                      << kRateColumns << rates << noise << "bad.ac2" << QStringList() << 0;
    QTest::newRow("310 random bytes") << 310 << 0 << 100 << 110 << int(kiv::tab::VatCodes)
                                      << kVatColumns << codes << noise << "bad.ac2" << QStringList() << 0;
    // A text whose header names no column of the table: each unknown name is reported and no
    // row lands.
    const QString unknown = QStringLiteral("Column not found");
    // Two unknown header names give two notices, "Foo" then "Bar". The file itself is readable, so
    // its path is not among the expected parts.
    QTest::newRow("50/2 unknown columns")
        << 50 << 2 << 100 << 100 << int(kiv::tab::Accounts) << kAccountColumns << chart
        << QByteArray("Foo\tBar\nx\ty\n") << "unknown.txt" << QStringList({"Foo", "Bar"}) << 0;
    // As a text table the same bytes are read rather than refused: the complaint is about the
    // column, whereas the accounting file rows above expect the file to be named.
    QTest::newRow("50/3 random bytes")
        << 50 << 3 << 110 << 100 << int(kiv::tab::Categories) << kCategoryColumns
        << QStringList({"3000|Sales"}) << noise << "noise.txt" << QStringList({unknown}) << 0;
    QTest::newRow("50/6 random bytes") << 50 << 6 << 100 << 110 << int(kiv::tab::VatCodes)
                                       << kVatColumns << codes << noise << "noise.txt"
                                       << QStringList({unknown}) << 1;
    // The rate the table quotes is then missing from what was read: reported, kept.
    QTest::newRow("50/5 random bytes")
        << 50 << 5 << 100 << 120 << int(kiv::tab::ExchangeRates) << kRateColumns << rates << noise
        << "noise.txt" << QStringList({unknown, "USD"}) << 0;
    QTest::newRow("200 missing") << 200 << 0 << 100 << 100 << int(kiv::tab::Accounts)
                                 << kAccountColumns << chart << QByteArray() << "none.ac2" << QStringList() << 0;
    QTest::newRow("300 missing") << 300 << 0 << 100 << 120 << int(kiv::tab::ExchangeRates)
                                 << kRateColumns << rates << QByteArray() << "none.ac2" << QStringList() << 0;
    QTest::newRow("310 missing") << 310 << 0 << 100 << 110 << int(kiv::tab::VatCodes)
                                 << kVatColumns << codes << QByteArray() << "none.ac2" << QStringList() << 0;
}

void TestImportTablesWindow::badFile()
{
    QFETCH(int, kind);
    QFETCH(int, subKind);
    QFETCH(int, group);
    QFETCH(int, number);
    QFETCH(int, tableId);
    QFETCH(QList<int>, columns);
    QFETCH(QStringList, table);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, fileName);
    QFETCH(QStringList, notices);
    QFETCH(int, undoSteps);

    // The path itself is the expected notice when none is listed, so it is normalized to match the
    // form in which the message gives it.
    const QString file = TipoFile::NormalizzaPath(m_dir.filePath(fileName));
    // Several rows share names such as none.txt and bad.ac2 in the one directory; a "missing" row
    // must not find a file left by another.
    QFile::remove(file);
    if (!bytes.isNull())
        QVERIFY(WriteAll(file, bytes));
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    KivCartella *document = Book(group, number, tableId, columns, table);
    QVERIFY(document);
    KDTabDati *target = document->GetTabDati(tableId);
    QVERIFY(target);
    const ListaRighe before = target->GetRighe();
    const int undoBefore = document->GetStoriaUndo().GetUndoCount();
    const int open = manager->GetDocuments().size();
    // Fills the local copy fetched for this row, so the notice queue and the message list search
    // below both use the file's path.
    if (notices.isEmpty())
        notices << file;
    for (const QString &part : qAsConst(notices))
        m_dialogs->ExpectNotice(false, part);

    Import(document, kind, subKind, file);

    // Compares full rows, and holds also for the VAT row that leaves an undo step: that step must
    // not have altered the table.
    QVERIFY(target->GetRighe() == before);
    QCOMPARE(document->GetStoriaUndo().GetUndoCount(), undoBefore + undoSteps);
    QCOMPARE(manager->GetDocuments().size(), open);
    // Each notice stays in the message list too.
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (const QString &part : qAsConst(notices)) {
        bool listed = false;
        // The part may sit in either text of a message and anywhere within it, so both are
        // searched. The order of the messages plays no role in this search.
        for (qulonglong id : messages->GetMessageIds()) {
            const MsgMgrMessage message = messages->GetMessage(id);
            listed = listed || message.extraText.contains(part) || message.text.contains(part);
        }
        QVERIFY2(listed, qPrintable(part));
    }
    manager->Release(document, false);
}

// The encoding chosen in the import dialog reaches the text reader: UTF-8 when asked, else
// the 8-bit text of older exports.
void TestImportTablesWindow::encoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("utf8");
    // Names only two of the four account columns, which is why class and opening are empty in the
    // row that encoding() expects.
    const QByteArray header("Account\tDescription\n1030\t");
    // The same name in both rows: its second letter takes two bytes in UTF-8 and one in the 8-bit
    // text. If the flag did not reach the reader, at least one row would yield a different
    // description.
    QTest::newRow("UTF-8") << QByteArray(header + "Z\xc3\xbcrich\n") << true;
    QTest::newRow("8-bit") << QByteArray(header + "Z\xfcrich\n") << false;
}

void TestImportTablesWindow::encoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, utf8);
    const QString file = m_dir.filePath(QStringLiteral("encoding.txt"));
    QVERIFY(WriteAll(file, bytes));
    KivCartella *document = Book(100, 100, kiv::tab::Accounts, kAccountColumns, {"1000|Cash|1|"});
    QVERIFY(document);
    // Kind 50 with subKind 2 is the accounts import from a text table, as in kinds_data(); only
    // the encoding flag varies here.
    Import(document, 50, 2, file, utf8);
    // 1030, the source's first row, has no neighbour before it: it goes first.
    QCOMPARE(Rows(document->GetTabDati(kiv::tab::Accounts), kAccountColumns),
             QStringList({QString::fromUtf8("1030|Z\xc3\xbcrich||"), "1000|Cash|1|"}));
    ToolMgr::GetCartMgr()->Release(document, false);
}

// Supplies main() with the application object the window needs. The moc include below is required
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestImportTablesWindow)
#include "tst_importtableswindow.moc"

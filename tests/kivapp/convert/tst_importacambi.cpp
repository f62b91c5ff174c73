// The import of exchange rates: current rates replaced when the pair and the multiplier
// agree, pairs of a chosen date added as current rates only when the pair has none yet (also
// inverse, against the base currency or against itself), the other file's kinds, one undo
// step back and a cancelled dialog that changes nothing.
#include "kivtest.h"

#include "appglobals.h"
#include "columnids.h"
#include "contadatibase.h"
#include "contbase.h"
#include "filecartella.h"
#include "gruppiapplicazioni.h"
#include "idapplicazione.h"
#include "importacambi.h"
#include "importamov.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listacontcampo.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "storicocambi.h"
#include "storiaundo.h"
#include "tipocambiconta.h"
#include "tipofile.h"
#include "tiporiga.h"
#include "waittool.h"
#include "contcassa.h"
#include "contdoppia.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kiv::col;

namespace {

// True only when the file opens and the whole text is written; a short count from write() gives
// false. WriteOnly truncates, so the tests can write rates.txt in the common folder again and
// again without leftovers. The local QFile closes on return, before an importer reads the file.
bool WriteBytes(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Answers the options dialog of the import without a window. It puts itself in place on
// construction and gives the place back on destruction, so it has to be alive while the importer
// runs. The public fields record what the importer offered, for the test to compare afterwards.
class ScriptedCambi final : public kiv::ImportOptionsDialogs
{
public:
    // date: the date chosen; "-" keeps the one offered.
    ScriptedCambi(bool replace, bool add, const QString &date = QStringLiteral("-"),
                  bool accept = true)
        : replace(replace), add(add), date(date), accept(accept)
    {
        // The call hands back the dialogs in place until now; the destructor needs them to restore
        // the former state for the next test.
        previous = kiv::SetImportOptionsDialogs(this);
    }
    ~ScriptedCambi() override { kiv::SetImportOptionsDialogs(previous); }
    // The movements dialog plays no part in these tests: if it were asked for, the answer is the
    // same as a cancelled one.
    bool EditImportaMov(ContBase &, ImportaMov_Parametri &, bool, bool) override { return false; }
    bool EditImportaCambi(ContBase &, ImportaCambi_Parametri &params,
                          const ListaContCampo &dates) override
    {
        ++calls;
        // Read before the choice is written: further down the same field may be overwritten with
        // the scripted date.
        offered = params.dataCambi;
        for (int i = 0; i < dates.GetCount(); ++i) {
            ContCampo entry;
            (void)dates.GetAt(i, entry);
            // The text of the entry as the tests compare it, such as "Most recent exchange rates".
            shown << entry.Valore(3);
        }
        // The options are filled in even when the dialog is to be refused, so that a cancelled run
        // shows that the returned false counts and not the parameters.
        params.opSostCambi = replace;
        params.opAddRighe = add;
        // An empty date is a real choice, the one offered for a file without dates, so it cannot
        // also mean "leave it alone"; the dash does that.
        if (date != QLatin1String("-"))
            params.dataCambi = date;
        return accept;
    }
    bool replace;
    bool add;
    QString date;
    bool accept;
    int calls = 0;
    QString offered;
    QStringList shown;
    // Not owned, merely kept to be put back.
    kiv::ImportOptionsDialogs *previous = nullptr;
};

// "currency/reference multiplier rate [min max] [date]", reference may be empty.
TipoRiga Rate(const QString &text)
{
    // Empty parts are kept, and that is how a row without multiplier is written: "USD/CHF  0.90",
    // with two spaces, gives "USD/CHF", "" and "0.90". At least three parts are needed, because
    // they are read by position without a check.
    const QStringList parts = text.split(QLatin1Char(' '));
    TipoRiga row;
    row.SetCampo(ExchangeRates::Currency, parts.at(0).section(QLatin1Char('/'), 0, 0));
    // For "USD/" this section is empty, which leaves the row without a reference currency.
    row.SetCampo(ExchangeRates::CurrencyReference, parts.at(0).section(QLatin1Char('/'), 1, 1));
    row.SetCampo(ExchangeRates::Multiplier, parts.at(1));
    row.SetCampo(ExchangeRates::Rate, parts.at(2));
    // A fourth part is taken as the date: "USD/ 1 0.88 20240101" becomes a dated row. Minimum and
    // maximum are not set here, so Rows() shows them empty until an import fills them.
    if (parts.size() > 3)
        row.SetCampo(ExchangeRates::Date, parts.at(3));
    return row;
}

// A new document whose exchange rates table holds just the given rows. Construction can fail
// without ending the test, so each test checks table before it uses the book. Being a local of the
// test function, the book releases its document before cleanup() takes the globals down.
class Book
{
public:
    explicit Book(const QStringList &rates)
    {
        ParametriNuovoFile params(IdApplicazione(100, 120, 100));
        params.decimaliImporti = 2;
        params.decimaliImportiDivisa = 2;
        document = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
        // A failure is passed along as null: no document gives no logic, logic of another class
        // gives null from qobject_cast, and no logic gives no table.
        logic = document ? qobject_cast<ContBase *>(document->GetAction()) : nullptr;
        table = logic ? logic->GetTabCambi() : nullptr;
        if (!table)
            return;
        // An empty reference stands for this currency, which is why "USD/" in the table agrees
        // with USD against CHF in a file.
        logic->DatiBaseConta().DivisaBase = QStringLiteral("CHF");
        ListaRighe list = table->GetRighe();
        // Rows the new document may come with are dropped, so that row 0 of the table is the first
        // text given.
        list.RemoveAll();
        for (const QString &text : rates)
            list.AppendRiga(Rate(text), true);
        table->SetRighe(list);
    }
    ~Book()
    {
        // Released whenever the document was created, even if the table was not found and the
        // constructor left early.
        if (document)
            ToolMgr::GetCartMgr()->Release(document, false);
    }
    // A copy would release the same document a second time.
    Book(const Book &) = delete;
    Book &operator=(const Book &) = delete;

    // "currency/reference multiplier rate min max date" per row.
    QStringList Rows() const
    {
        QStringList list;
        for (int row = 0; row < table->GetRowCount(); ++row) {
            QStringList cells;
            // The order of the ids is the order of the cells in the text. Empty cells keep their
            // separator: "EUR/CHF 1 0.95   " ends in three spaces because minimum, maximum and
            // date are empty, while "USD/ 1 0.92 0.91 0.93 " lacks just the date.
            for (int id : {ExchangeRates::Currency, ExchangeRates::CurrencyReference,
                           ExchangeRates::Multiplier, ExchangeRates::Rate,
                           ExchangeRates::RateMin, ExchangeRates::RateMax, ExchangeRates::Date}) {
                // Declared inside the loop, so a cell starts empty and cannot show the value of
                // the one before.
                QString text;
                table->GetCampo(row, id, text);
                // Rates are stored with twelve decimals: compared by value.
                if (id != ExchangeRates::Date && text.contains(QLatin1Char('.'))) {
                    // Entered only with a decimal point in the text, so a multiplier of 100 keeps
                    // its zeros. "0.900000000000" becomes "0.9"; "90.000000000000" becomes "90."
                    // and then loses the point too. The loop stops at the point at the latest.
                    while (text.endsWith(QLatin1Char('0')))
                        text.chop(1);
                    if (text.endsWith(QLatin1Char('.')))
                        text.chop(1);
                }
                cells << text;
            }
            list << cells.at(0) + QLatin1Char('/') + cells.mid(1).join(QLatin1Char(' '));
        }
        return list;
    }

    KivCartella *document = nullptr;
    // Obtained from the document, as is the table below; the book releases neither of them by
    // itself.
    ContBase *logic = nullptr;
    KDTabDati *table = nullptr;
};

// One row per case: a current rate with the reference left out, a current rate with the pair
// written in full, and a dated rate of a currency that also has a current one.
const QStringList kTable = {"USD/ 1 0.90", "EUR/CHF 1 0.95", "USD/ 1 0.88 20240101"};

// Collects the extra text of the messages with the given key, in the order of their ids. Comparing
// the whole list also shows that nothing else was reported under that key.
QStringList MessageExtras(const char *key)
{
    QStringList extras;
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (qulonglong id : messages->GetMessageIds()) {
        const MsgMgrMessage message = messages->GetMessage(id);
        // The "::" belongs to the compared ending, so a longer key that merely ends in the same
        // letters does not match, whatever stands before the separator.
        if (message.msgId.endsWith(QLatin1String("::") + QLatin1String(key)))
            extras << message.extraText;
    }
    return extras;
}

} // namespace

// Qt runs init() and cleanup() around each test function, and around each data row of
// emptyMultiplierIsOne. The globals are therefore made anew every time, while the temporary folder
// stays for the whole run.
class TestImportaCambi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        // A failure in initTestCase() keeps Qt from running the test functions, which could not
        // write their files.
        QVERIFY(m_dir.isValid());
    }
    void init()
    {
        QVERIFY(CreateAppGlobals());
        // Messages are not displayed but still collected: MessageExtras() reads them back.
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContDoppia();
        RegisterContCassa();
        // Needed by fromHistoryFile(), which creates a document with this logic, saves it and has
        // it imported.
        RegisterStoricoCambi();
    }
    void cleanup()
    {
        DeleteAppGlobals();
        // Puts an empty registration in the place of the one made in init(), which registers the
        // logic again for the next test.
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
    }

    void replaceCurrentRates();
    void replacingRatesShowsItsProgress();
    void emptyMultiplierIsOne_data();
    void emptyMultiplierIsOne();
    void addPairsOfADate();
    void cancelChangesNothing();
    void fromHistoryFile();
    void fileWithoutRates();
    void undoChecksTheFormerRowsAgain();

private:
    QTemporaryDir m_dir;
};

void TestImportaCambi::replaceCurrentRates()
{
    Book book(kTable);
    QVERIFY(book.table);
    // Kept from before the import, to compare the complete rows after the undo and not just the
    // cells that Rows() shows.
    const ListaRighe before = book.table->GetRighe();
    const QString name = m_dir.filePath(QStringLiteral("rates.txt"));
    // The first line names the columns. 96.00 per 100 EUR is 0.96 for one, yet the table quotes
    // per 1: the importer is expected not to convert between multipliers.
    QVERIFY(WriteBytes(name, "Currency\tCurrencyReference\tMultiplier\tRate\tRateMin\tRateMax\n"
                             "USD\tCHF\t1\t0.92\t0.91\t0.93\n"
                             "EUR\tCHF\t100\t96.00\t\t\n"));
    ScriptedCambi dialog(true, false);
    {
        ImportaCambi importer(book.logic, name, false);
        QVERIFY(importer.ImportaTxtColHeader(true));
    }
    QCOMPARE(dialog.calls, 1);
    // The file has no Date column, so no date is offered and the list holds a single entry.
    QCOMPARE(dialog.offered, QString());
    QCOMPARE(dialog.shown, QStringList({"Most recent exchange rates"}));
    // USD (empty reference = CHF) found with the same multiplier; EUR quoted per 100 in the
    // file and per 1 in the table: kept and reported; the dated USD row not looked at.
    const QStringList rows = book.Rows();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(0), QStringLiteral("USD/ 1 0.92 0.91 0.93 "));
    QCOMPARE(rows.at(1), QStringLiteral("EUR/CHF 1 0.95   "));
    QCOMPARE(rows.at(2), QStringLiteral("USD/ 1 0.88   20240101"));
    QCOMPARE(MessageExtras("DIVISANONTROVINSTORICO"), QStringList({"EUR"}));
    StoriaUndo &history = book.document->GetStoriaUndo();
    QCOMPARE(history.UndoCaption(), QStringLiteral("Update exchange rates"));
    // A single Undo() has to bring back all the former rows.
    QVERIFY(history.Undo());
    QVERIFY(book.table->GetRighe() == before);
}

// Replacing the rates walks the table under a progress operation sized to it: the user sees
// it advance row by row.
void TestImportaCambi::replacingRatesShowsItsProgress()
{
    Book book(kTable);
    QVERIFY(book.table);
    const QString name = m_dir.filePath(QStringLiteral("rates.txt"));
    QVERIFY(WriteBytes(name, "Currency\tCurrencyReference\tMultiplier\tRate\tRateMin\tRateMax\n"
                             "USD\tCHF\t1\t0.92\t0.91\t0.93\n"));
    WaitTool *tool = WaitTool::Instance();
    QVERIFY(tool);
    qint64 now = 0;
    // Each reading moves this clock on by 100, so the steps seen do not depend on how fast the
    // machine gets through three rows. The function refers to the local variable, so it must be
    // taken out of the tool before the test returns.
    tool->SetClock([&now] { return now += 100; });
    QList<int> between;
    const QMetaObject::Connection seen =
        connect(tool, &WaitTool::stateChanged, this, [&between](const QString &, int progress) {
            // Progress runs from 0 to 1000; both ends are left out, so that what remains are the
            // steps of the walk itself.
            if (progress > 0 && progress < 1000)
                between << progress;
        });
    ScriptedCambi dialog(true, false);
    {
        ImportaCambi importer(book.logic, name, false);
        QVERIFY(importer.ImportaTxtColHeader(true));
    }
    // The tool outlives this function, whereas the connected function writes to a local list.
    disconnect(seen);
    tool->SetClock(WaitTool::ClockFunction());
    // Three table rows: one step each, a third and two thirds of the way shown after the
    // first two (per mille), the last just short of the end while the operation still runs.
    QCOMPARE(book.table->GetRowCount(), 3);
    QCOMPARE(between.size(), 3);
    // One of three rows is 333.3 per mille and two are 666.7: the fractions are cut, not rounded.
    QCOMPARE(between.at(0), 333);
    QCOMPARE(between.at(1), 666);
    QVERIFY(between.at(2) > 666);
}

// A rate row without Multiplier quotes one unit, as every rate conversion reads it: it
// agrees with a Multiplier of 1 on the other side, never with 100.
void TestImportaCambi::emptyMultiplierIsOne_data()
{
    QTest::addColumn<QString>("tableRow");
    QTest::addColumn<QByteArray>("fileRow");
    QTest::addColumn<QString>("expected");
    // The currencies expected in the message about rates that found no match; empty where the rate
    // is replaced.
    QTest::addColumn<QStringList>("reported");
    QTest::newRow("empty in the table, 1 in the file")
        << QStringLiteral("USD/CHF  0.90") << QByteArray("USD\tCHF\t1\t0.92\t0.91\t0.93\n")
        << QStringLiteral("USD/CHF  0.92 0.91 0.93 ") << QStringList();
    // The rates come from the file, but the multiplier of the table stays as it was written: 1
    // here, empty in the case above.
    QTest::newRow("1 in the table, empty in the file")
        << QStringLiteral("USD/CHF 1 0.90") << QByteArray("USD\tCHF\t\t0.92\t0.91\t0.93\n")
        << QStringLiteral("USD/CHF 1 0.92 0.91 0.93 ") << QStringList();
    QTest::newRow("both empty")
        << QStringLiteral("USD/CHF  0.90") << QByteArray("USD\tCHF\t\t0.92\t0.91\t0.93\n")
        << QStringLiteral("USD/CHF  0.92 0.91 0.93 ") << QStringList();
    // 90 for a hundred units and 0.92 for one are not brought to the same base: the row is kept
    // and the currency reported.
    QTest::newRow("empty against 100")
        << QStringLiteral("USD/CHF 100 90") << QByteArray("USD\tCHF\t\t0.92\t0.91\t0.93\n")
        << QStringLiteral("USD/CHF 100 90   ") << QStringList({"USD"});
    // Only an empty multiplier counts as one. Text that is no number does not agree with 1, so the
    // old rate stays; it reads 0.9 because Rows() cuts the zeros.
    QTest::newRow("not a number")
        << QStringLiteral("USD/CHF abc 0.90") << QByteArray("USD\tCHF\t1\t0.92\t0.91\t0.93\n")
        << QStringLiteral("USD/CHF abc 0.9   ") << QStringList({"USD"});
}

void TestImportaCambi::emptyMultiplierIsOne()
{
    QFETCH(QString, tableRow);
    QFETCH(QByteArray, fileRow);
    QFETCH(QString, expected);
    QFETCH(QStringList, reported);
    Book book({tableRow});
    QVERIFY(book.table);
    const QString name = m_dir.filePath(QStringLiteral("rates.txt"));
    QVERIFY(WriteBytes(name, "Currency\tCurrencyReference\tMultiplier\tRate\tRateMin\tRateMax\n" +
                                 fileRow));
    ScriptedCambi dialog(true, false);
    {
        // The return value is left aside: the cases include some where no rate agrees, and rows
        // and messages together decide the outcome.
        ImportaCambi importer(book.logic, name, false);
        (void)importer.ImportaTxtColHeader(true);
    }
    QCOMPARE(book.Rows(), QStringList({expected}));
    QCOMPARE(MessageExtras("DIVISANONTROVINSTORICO"), reported);
}

void TestImportaCambi::addPairsOfADate()
{
    Book book(kTable);
    QVERIFY(book.table);
    const ListaRighe before = book.table->GetRighe();
    const int undoBefore = book.document->GetStoriaUndo().GetUndoCount();
    const QString name = m_dir.filePath(QStringLiteral("rates.txt"));
    // The file quotes USD at 0.93, which must not reach the table: this run adds pairs and does
    // not replace rates.
    QVERIFY(WriteBytes(name, "Currency\tCurrencyReference\tMultiplier\tRate\tDate\n"
                             "USD\tCHF\t1\t0.93\t20240630\n"
                             "GBP\tCHF\t1\t1.12\t20240630\n"
                             "GBP\tCHF\t1\t1.20\t20240630\n"
                             "CHF\tGBP\t1\t0.89\t20240630\n"
                             "CHF\tCHF\t1\t1\t20240630\n"
                             "JPY\tCHF\t100\t0.60\t20240101\n"));
    ScriptedCambi dialog(false, true, QStringLiteral("20240630"));
    {
        ImportaCambi importer(book.logic, name, false);
        QVERIFY(importer.ImportaTxtColHeader(true));
    }
    // Newest first: 20240630, then 20240101.
    QCOMPARE(dialog.shown.size(), 2);
    QCOMPARE(dialog.offered, QStringLiteral("20240630"));
    // USD/CHF has its current rate in the undated USD row with an empty reference; the
    // second GBP/CHF and the inverse CHF/GBP find the row just added; CHF/CHF is the currency
    // against itself; JPY is of another date.
    const QStringList rows = book.Rows();
    // Six rows in the file, one added: three rows before and four after.
    QCOMPARE(rows.size(), 4);
    // The first GBP quote wins, 1.12 and not 1.20. The date of the file is not carried over,
    // because the row is added as a current rate.
    QCOMPARE(rows.at(3), QStringLiteral("GBP/CHF 1 1.12   "));
    QCOMPARE(book.document->GetStoriaUndo().GetUndoCount(), undoBefore + 1);
    QVERIFY(book.document->GetStoriaUndo().Undo());
    QVERIFY(book.table->GetRighe() == before);
}

void TestImportaCambi::cancelChangesNothing()
{
    Book book(kTable);
    QVERIFY(book.table);
    const ListaRighe before = book.table->GetRighe();
    const int undoBefore = book.document->GetStoriaUndo().GetUndoCount();
    const QString name = m_dir.filePath(QStringLiteral("rates.txt"));
    QVERIFY(WriteBytes(name, "Currency\tCurrencyReference\tMultiplier\tRate\n"
                             "USD\tCHF\t1\t0.92\nGBP\tCHF\t1\t1.12\n"));
    // Both options are on: if the refusal were ignored, USD would change to 0.92 and a GBP row
    // would appear.
    ScriptedCambi dialog(true, true, QString(), false);
    ImportaCambi importer(book.logic, name, false);
    QVERIFY(!importer.ImportaTxtColHeader(true));
    QVERIFY(book.table->GetRighe() == before);
    // A refused run must not leave an empty step in the history either.
    QCOMPARE(book.document->GetStoriaUndo().GetUndoCount(), undoBefore);
}

void TestImportaCambi::fromHistoryFile()
{
    const QString path = TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("history.ac2")));
    {
        KivCartella *history = ToolMgr::GetCartMgr()->CreaKivCartella(
            ParametriNuovoFile(IdApplicazione(100, 200, 100)), false);
        QVERIFY(history);
        auto *logic = qobject_cast<StoricoCambi *>(history->GetAction());
        QVERIFY(logic && logic->GetTabCambi());
        ListaRighe list = logic->GetTabCambi()->GetRighe();
        list.RemoveAll();
        list.AppendRiga(Rate(QStringLiteral("USD/CHF 1 0.92")), true);
        logic->GetTabCambi()->SetRighe(list);
        QVERIFY(FileCartella::SaveAs(*history, path, false, false));
        // Released before the import, so the importer has to open the saved file itself.
        ToolMgr::GetCartMgr()->Release(history, false);
    }
    Book book({"USD/ 1 0.90"});
    QVERIFY(book.table);
    // Counted with the receiving book already open: the same number afterwards shows that the
    // import closed the file it had opened.
    const int open = ToolMgr::GetCartMgr()->GetDocuments().size();
    ScriptedCambi dialog(true, false);
    {
        ImportaCambi importer(book.logic, path, false);
        QVERIFY(importer.ImportaDaFile(true));
    }
    QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), open);
    // Only the pair, the multiplier and the rate are compared. value(0) yields an empty text for
    // an empty table, so the comparison fails instead of reading past the end.
    QCOMPARE(book.Rows().value(0).section(QLatin1Char(' '), 0, 2),
             QStringLiteral("USD/ 1 0.92"));
}

void TestImportaCambi::fileWithoutRates()
{
    // Brought to its normal form first, because the message is later compared with this path
    // character by character.
    const QString path = TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("cash.ac2")));
    {
        KivCartella *cash = ToolMgr::GetCartMgr()->CreaKivCartella(
            ParametriNuovoFile(IdApplicazione(110, 100, 100)), false);
        QVERIFY(cash);
        QVERIFY(FileCartella::SaveAs(*cash, path, false, false));
        ToolMgr::GetCartMgr()->Release(cash, false);
    }
    Book book(kTable);
    QVERIFY(book.table);
    const ListaRighe before = book.table->GetRighe();
    ScriptedCambi dialog(true, true);
    ImportaCambi importer(book.logic, path, false);
    QVERIFY(!importer.ImportaDaFile(true));
    // The file is refused before the options are asked for.
    QCOMPARE(dialog.calls, 0);
    QVERIFY(book.table->GetRighe() == before);
    QCOMPARE(MessageExtras("NON_TABCAMBI"), QStringList({path}));
}

// Undoing an import gives the table its former rows and lets the book check each of them
// again: a rate of a date whose pair has no current rate is marked and reported as an error.
void TestImportaCambi::undoChecksTheFormerRowsAgain()
{
    Book book({"USD/CHF 1 0.90", "GBP/CHF 1 1.10 20240101"});
    QVERIFY(book.table);
    // The GBP row has no current rate beside it, but filling the table has not marked it; the
    // error state found later therefore comes from the check after the undo.
    QCOMPARE(book.table->GetStatoRiga(1), 0);
    const QString name = m_dir.filePath(QStringLiteral("rates.txt"));
    QVERIFY(WriteBytes(name, "Currency\tCurrencyReference\tMultiplier\tRate\n"
                             "USD\tCHF\t1\t0.92\n"));
    ScriptedCambi dialog(true, false);
    {
        ImportaCambi importer(book.logic, name, false);
        QVERIFY(importer.ImportaTxtColHeader(true));
    }
    QCOMPARE(book.Rows().at(0), QStringLiteral("USD/CHF 1 0.92   "));
    // The import itself does not report the GBP row, so the single message counted at the end is
    // due to the undo.
    QVERIFY(MessageExtras("errCambioAperturaNonTrovato").isEmpty());
    QVERIFY(book.document->GetStoriaUndo().Undo());
    QCOMPARE(book.Rows(), QStringList({"USD/CHF 1 0.9   ", "GBP/CHF 1 1.1   20240101"}));
    // The pair with a current rate stays unmarked, so the check tells the two rows apart.
    QCOMPARE(book.table->GetStatoRiga(0), 0);
    QCOMPARE(book.table->GetStatoRiga(1), int(TipoCambiConta::StatoErrore));
    QCOMPARE(MessageExtras("errCambioAperturaNonTrovato").size(), 1);
}

QTEST_MAIN(TestImportaCambi)
#include "tst_importacambi.moc"

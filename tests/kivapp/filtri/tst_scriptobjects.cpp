// The objects a script sees of a document through real script runs: the cursor, tables and
// rows, the document, the application with its progress bar, and the accounting's periods.
// The book is built through the engine; every expected value is worked out by hand from it.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "../doppiaba/journalfixture.h"

#include "appglobals.h"
#include "filecartella.h"
#include "gruppiapplicazioni.h"
#include "idapplicazione.h"
#include "parametrinuovofile.h"
#include "kivcartmgr.h"
#include "impostazionibase.h"
#include "ifilter.h"
#include "msgmgr.h"
#include "scripteddialogs.h"
#include "scriptfilter.h"
#include "scriptobjectfactorydefault.h"
#include "scriptdoccontabase.h"
#include "scriptobjects.h"
#include "waittooloperation.h"
#include "waittool.h"
#include "kdtabdati.h"
#include "listarighe.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"
#include "tiporiga.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QScriptEngine>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

using namespace journaltest;
namespace T = kiv::col::Transactions;

// Both are defined elsewhere and declared here by hand. initTestCase() calls them before a test
// creates a document, so that double-entry and cash books have their accounting logic.
void RegisterContDoppia();
void RegisterContCassa();

namespace {

// The small book: 2014, two decimals; accounts 1000 (opening 500.00), 1020 (opening 1000.00),
// 1090, 3000, 4000 and three more; five transactions.
TipoRiga Described(TipoRiga row, const char *text)
{
    // The row was passed by value, so the caller's row keeps its own description.
    row.SetCampo(T::Description, QString::fromUtf8(text));
    return row;
}

// Each test makes its own book, so what a script changes, such as settings or an extract, does not
// reach the next test. Row numbers in the scripts count the transactions below from 0.
struct Book
{
    Book()
    {
        // The accounting period. The scripts' startPeriod() and endPeriod() are worked out from
        // it: '2Q' starts on 2014-04-01, '2M' ends on 2014-02-28.
        file.Logic()->DatiBaseConta().DataInizio = QStringLiteral("20140101");
        file.Logic()->DatiBaseConta().DataFine = QStringLiteral("20141231");
        const int opening = kiv::col::Accounts::Opening;
        // The balance of 3000 is entered by hand, because htmlFormatted() needs a negative amount
        // in the table.
        file.SetAccounts({Account("1000", "Cash", {{opening, "500.00"}}),
                          Account("1020", "Bank", {{opening, "1000.00"}}),
                          Account("1090", "Transfers", {}), Account("2000", "Suppliers", {}),
                          Account("2800", "Equity", {}), Account("3000", "Sales", {{kiv::col::Accounts::Balance, "-200.00"}}),
                          Account("4000", "Costs", {}), Account("6000", "Other", {})});
        // Debit account first, then credit. Two descriptions hold what an export must treat
        // specially: "&" and "<" for HTML, a tab and a line break for tab-separated text. The
        // others keep the "Movement" that the fixture's helper gives them, as the expected texts
        // show.
        file.SetTransactions(
            {Transaction("20140110", "1000", "3000", "200.00"),
             Described(Transaction("20140215", "4000", "1000", "50.00"), "R&D <b>"),
             Transaction("20140301", "1090", "1000", "30.00"),
             Transaction("20140302", "1000", "1090", "30.00"),
             Described(Transaction("20140420", "1020", "1000", "100.00"), "a\tb\nc")});
    }
    // Although it stands below the constructor, it is initialised before the constructor's body
    // runs, which already uses it.
    JournalFile file{Params()};
    KivCartella *Document() const { return file.document; }
};

// text is the script's output when ok is set and the error message otherwise, so a plain
// comparison of text shows the script's error when a run fails.
struct Result
{
    bool ok = false;
    QString text;
};

// Wraps the body in exec() and runs it. A given context is used as it is, and document then has no
// effect: the document is the one in that context. An id becomes a header line in front of the
// script; without one the script has no id, which settings() relies on.
Result Run(const QString &body, KivCartella *document, FilterContext *given = nullptr,
           const QString &id = QString())
{
    const QString script = (id.isEmpty() ? QString() : QStringLiteral("// @id = ") + id + "\n") +
                           QStringLiteral("function exec(inData) {\n") + body + "\n}\n";
    ScriptFilter filter(script, QString());
    // Without table, row and column; cursor() checks how a script sees this.
    FilterContext local(document, QString(), -1, QString());
    FilterContext &context = given ? *given : local;
    Result result;
    result.ok = filter.Esegui(context);
    result.text = result.ok ? context.outData : filter.GetErrorMsg();
    return result;
}

// A script helper: the first differing value ends the run with its description.
const QString kCheck = QStringLiteral(
    "function check(what, got, expected) {\n"
    "  if (got !== expected) throw what + ': ' + got + ' instead of ' + expected;\n"
    "}\n");

// from must not be empty. bounded() excludes its limit, so the index runs from 0 to the last
// element.
QString Pick(QRandomGenerator &random, const QStringList &from)
{
    return from.at(int(random.bounded(quint32(from.size()))));
}

// 2014 has 365 days and the offset runs from 0 to 364, so every date lies in the book's year, 31
// December included.
QString RandomDate(QRandomGenerator &random)
{
    return QDate(2014, 1, 1)
        .addDays(int(random.bounded(365u)))
        .toString(QStringLiteral("yyyyMMdd"));
}

// The draws are made in a fixed order, which is what lets a seed give the same book again; a draw
// added or moved changes the rows that come after it.
TipoRiga RandomTransaction(QRandomGenerator &random, const QStringList &accounts)
{
    // From 0.01 to 999.99, never zero. The cents are padded to two digits: 705 gives "7.05", where
    // unpadded it would read "7.5".
    const int cents = int(random.bounded(1u, 100000u));
    const QString amount = QString::number(cents / 100) + QLatin1Char('.') +
                           QString::number(cents % 100).rightJustified(2, QLatin1Char('0'));
    // Debit and credit are drawn independently and may name the same account. Of five cases one
    // adds ":A", one "::B" and three leave the plain account, so the index has to find an account
    // also behind a segment.
    const auto side = [&random, &accounts]() -> QString {
        const QString account = Pick(random, accounts);
        switch (random.bounded(5u)) {
        case 0:
            return account + QStringLiteral(":A");
        case 1:
            return account + QStringLiteral("::B");
        default:
            return account;
        }
    };
    TipoRiga row;
    row.SetCampo(T::Date, RandomDate(random));
    row.SetCampo(T::Description, QStringLiteral("Movement"));
    row.SetCampo(T::AccountDebit, side());
    row.SetCampo(T::AccountCredit, side());
    row.SetCampo(T::Amount, amount);
    // One row in four also carries a cost centre.
    if (random.bounded(4u) == 0)
        row.SetCampo(T::Cc1, QStringLiteral("P1"));
    return row;
}

// A book of twelve accounts with 150 transactions and 40 budget rows drawn from random;
// empty when every balance the object's index answers equals the full query's ("id|id").
QString CompareIndexedBalances(QRandomGenerator &random)
{
    JournalFile file(Params(100, true));
    ContDoppia *logic = file.Logic();
    // The comparison needs both journal and budget, so a book created without a budget table is
    // reported as a failure.
    if (!logic || !logic->GetTabBudget())
        return QStringLiteral("no book with a budget");
    logic->DatiBaseConta().DataInizio = QStringLiteral("20140101");
    logic->DatiBaseConta().DataFine = QStringLiteral("20141231");
    logic->DatiBaseConta().usaSegnoMenoComeSeparatoreSegmenti = false;
    QStringList accounts;
    ListaRighe chart;
    chart.SetTipo(ListaRighe::TIPO_RIGHE);
    for (int a = 0; a < 12; ++a) {
        // The accounts 1000 to 1011.
        accounts << QString::number(1000 + a);
        TipoRiga row;
        row.SetCampo(kiv::col::Accounts::Account, accounts.last());
        row.SetCampo(kiv::col::Accounts::Description, QStringLiteral("Account %1").arg(a));
        // Every third account has an opening amount: 100.50, 400.50, 700.50 and 1000.50 for a of
        // 0, 3, 6 and 9.
        if (a % 3 == 0)
            row.SetCampo(kiv::col::Accounts::Opening, QString::number(100 * (a + 1)) +
                                                          QStringLiteral(".50"));
        chart.AppendRiga(row, true);
    }
    // The cost centre and the segments that RandomTransaction() writes need rows of their own in
    // the chart.
    for (const char *id : {".P1", ":", ":A", "::", "::B"}) {
        TipoRiga row;
        row.SetCampo(kiv::col::Accounts::Account, QString::fromLatin1(id));
        chart.AppendRiga(row, true);
    }
    logic->GetTabConti()->SetRighe(chart);
    // The chart was replaced as a whole, so the account indexes are rebuilt before rows refer to
    // its accounts.
    logic->RebuildAccountIndexes(true);
    ListaRighe moves;
    moves.SetTipo(ListaRighe::TIPO_RIGHE);
    for (int i = 0; i < 150; ++i)
        moves.AppendRiga(RandomTransaction(random, accounts), true);
    logic->GetTabMovimenti()->SetRighe(moves);
    ListaRighe budget;
    budget.SetTipo(ListaRighe::TIPO_RIGHE);
    for (int i = 0; i < 40; ++i)
        budget.AppendRiga(RandomTransaction(random, accounts), true);
    logic->GetTabBudget()->SetRighe(budget);
    // Comes last, once chart, transactions and budget are all in place, because the balances
    // compared below depend on the three together.
    logic->RecheckAll();

    // Declared after the book, so it is destroyed before it, while the document its objects refer
    // to still exists.
    QScriptEngine engine;
    auto *document = new ScriptObjects::DocContaBase(file.document, QString(), &engine);
    using Slot = QVariantMap (ScriptObjects::DocContaBase::*)(
        const QScriptValue &, const QScriptValue &, const QScriptValue &, const QScriptValue &);
    // Kept under a name so that the loop can recognise the budget kind by comparing pointers.
    const Slot budgetSlot = &ScriptObjects::DocContaBase::budgetBalance;
    const std::pair<const char *, Slot> kinds[] = {
        {"currentBalance", Slot(&ScriptObjects::DocContaBase::currentBalance)},
        {"budgetBalance", budgetSlot},
        {"currentBalanceCurrency", Slot(&ScriptObjects::DocContaBase::currentBalanceCurrency)},
        {"budgetBalanceCurrency", Slot(&ScriptObjects::DocContaBase::budgetBalanceCurrency)}};
    int budgetAnswers = 0;
    // Twelve accounts, an id that does not exist, one with blanks around it and a cost centre: 15
    // ids in 4 periods and 4 kinds make 240 comparisons.
    const QStringList ids = accounts + QStringList{QStringLiteral("9999"),
                                                   QStringLiteral(" 1004 "), QStringLiteral(".P1")};
    for (const QString &id : ids) {
        // Period 0 has no dates, 1 a start, 2 both and 3 an end alone: its start is drawn and then
        // cleared. The two dates of period 2 are drawn independently, so the start may also lie
        // after the end; both ways have to agree there too.
        for (int period = 0; period < 4; ++period) {
            QString start;
            QString end;
            if (period > 0)
                start = RandomDate(random);
            if (period > 1)
                end = RandomDate(random);
            if (period == 3)
                start.clear();
            // A date left out is passed as an invalid script value, not as an empty text.
            const QScriptValue from = start.isEmpty() ? QScriptValue() : QScriptValue(start);
            const QScriptValue to = end.isEmpty() ? QScriptValue() : QScriptValue(end);
            // For " 1004 " the full query is "1004|1004", so the index has to ignore the blanks by
            // itself to give the same answer.
            const QString twice = id.trimmed() + QLatin1Char('|') + id.trimmed();
            for (const auto &kind : kinds) {
                const QVariantMap indexed =
                    (document->*kind.second)(QScriptValue(id), from, to, QScriptValue());
                const QVariantMap full =
                    (document->*kind.second)(QScriptValue(twice), from, to, QScriptValue());
                // The whole maps are compared, so an entry present in one of them alone is a
                // difference as well.
                if (indexed != full)
                    return QStringLiteral("%1 of \"%2\" from %3 to %4 differs").arg(
                        QLatin1String(kind.first), id, start, end);
                // Counts the budget answers that have a debit amount, for the check after the
                // loops.
                if (kind.second == budgetSlot &&
                    !indexed.value(QStringLiteral("debit")).toString().isEmpty())
                    ++budgetAnswers;
            }
        }
    }
    // The budget rows were read: the comparison is not one of empty answers.
    if (budgetAnswers < 5)
        return QStringLiteral("only %1 budget balances").arg(budgetAnswers);
    return QString();
}

// Columns whose ids do not rise with their order: Text 2004, When 2002 (date), At 2003 (time),
// Amount 2001.
StruVista OddColumns()
{
    // The order of insertion is the order of the columns. As the ids run against it, a writer that
    // walked through a row's cells by id would put them under the wrong headings.
    StruVista columns;
    columns.InsertColumn(TipoDefCampo(QStringLiteral("Text"), 2004,
                                      TipoDatoCampo(TipoDatoCampo::Text), 100));
    columns.InsertColumn(TipoDefCampo(QStringLiteral("When"), 2002,
                                      TipoDatoCampo(TipoDatoCampo::Date), 100));
    columns.InsertColumn(TipoDefCampo(QStringLiteral("At"), 2003,
                                      TipoDatoCampo(TipoDatoCampo::Time), 100));
    columns.InsertColumn(TipoDefCampo(QStringLiteral("Amount"), 2001,
                                      TipoDatoCampo(TipoDatoCampo::Amount), 100));
    return columns;
}

// Four rows for tsvOfStoredForms(): one with valid values, one with a date of seven and a time of
// four characters and no amount, one with cells on both sides of the known ids 2001 to 2004, and
// an empty one.
ListaRighe OddRows()
{
    ListaRighe rows;
    rows.SetTipo(ListaRighe::TIPO_RIGHE);
    TipoRiga row;
    row.SetCampo(2004, QStringLiteral("a\tb"));
    row.SetCampo(2002, QStringLiteral("20140301"));
    row.SetCampo(2003, QStringLiteral("101500000"));
    row.SetCampo(2001, QStringLiteral("1.50"));
    rows.AppendRiga(row, true);
    // Starts from an empty row. Otherwise cells that are not set again would stay, and this row
    // would show the amount 1.50 of the first.
    row = TipoRiga();
    row.SetCampo(2004, QStringLiteral("x\ry\nz"));
    row.SetCampo(2002, QStringLiteral("2014031"));
    row.SetCampo(2003, QStringLiteral("1015"));
    rows.AppendRiga(row, true);
    row = TipoRiga();
    row.SetCampo(1, QStringLiteral("below"));
    row.SetCampo(2003, QStringLiteral("101500250"));
    row.SetCampo(2001, QStringLiteral("-3.00"));
    row.SetCampo(2010, QStringLiteral("beyond"));
    rows.AppendRiga(row, true);
    rows.AppendRiga(TipoRiga(), true);
    return rows;
}

} // namespace

// Most tests run a script through Run() and compare one text that the script puts together. Where
// C++ has to reach the object itself, as for the progress bar or the raw columns, it is created
// directly in a QScriptEngine.
class TestScriptObjectRuns : public QObject
{
    Q_OBJECT
private:
    // Registered by address, so it has to live as long as the registration, which
    // cleanupTestCase() takes back.
    ScriptObjects::DefaultObjectFactory m_factory;

private slots:
    void initTestCase()
    {
        // The globals come first: the message manager, the registrations and the documents of the
        // tests rely on them.
        QVERIFY(CreateAppGlobals());
        // Messages are not to be shown, as nobody is there to answer them during a test run.
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContDoppia();
        RegisterContCassa();
        kiv::SetScriptObjectFactory(&m_factory);
    }
    void cleanupTestCase()
    {
        // Undone in reverse: the factory's address is withdrawn before the globals go, and empty
        // entries then replace the two registered logics.
        kiv::SetScriptObjectFactory(nullptr);
        DeleteAppGlobals();
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContCassa), {});
    }

    // The first run gets its context from the test and has to show exactly those values. The
    // second uses Run()'s own and shows what a script sees without a position: empty names and -1
    // for the numbers. The cursor is the same object each time it is asked for.
    void cursor()
    {
        Book book;
        FilterContext context(book.Document(), QStringLiteral("Accounts"), 7,
                              QStringLiteral("Balance"));
        // The selection is no argument of the constructor and is set separately.
        context.selectionTop = 2;
        context.selectionBottom = 7;
        const QString body = kCheck + QStringLiteral(
            "var c = Kivano.document.cursor;\n"
            "return [c.tableName, c.rowNr, c.columnName, c.selectionTop, c.selectionBottom,"
            " Kivano.document.cursor === c].join('|');");
        Result result = Run(body, book.Document(), &context);
        QCOMPARE(result.text, QStringLiteral("Accounts|7|Balance|2|7|true"));
        result = Run(body, book.Document());
        QCOMPARE(result.text, QStringLiteral("|-1||-1|-1|true"));
    }

    // Names are case-sensitive: 'accounts' is not found, 'Accounts' is. An unknown column or id
    // and a row just outside the table, -1 or 5 of five rows, give undefined and no error. Dates
    // come out in ISO form though they are stored as eight digits, and amounts are texts, since
    // check() compares strictly.
    void documentReading()
    {
        Book book;
        const Result result = Run(kCheck + QStringLiteral(
            "var d = Kivano.document;\n"
            "check('valid', d.isValid, true);\n"
            "check('lower', d.table('accounts').isValid, false);\n"
            "var t = d.table('Accounts');\n"
            "check('upper', t.isValid, true);\n"
            "check('headers', t.headers.join(','), t.columnNames.join(','));\n"
            "check('date', d.value('Transactions', 0, 'Date'), '2014-01-10');\n"
            "check('amount', d.value('Transactions', 0, 'Amount'), '200.00');\n"
            "check('row -1', d.value('Transactions', -1, 'Date'), undefined);\n"
            "check('row count', d.value('Transactions', 5, 'Date'), undefined);\n"
            "check('column', d.value('Transactions', 0, 'NoColumn'), undefined);\n"
            "check('syskey', d.tableNames.indexOf('Syskey'), -1);\n"
            "check('has transactions', d.tableNames.indexOf('Transactions') >= 0, true);\n"
            "check('no id', d.info('Base', 'NoSuchId'), undefined);\n"
            "check('info twice', d.info('Base', 'Date'), d.info('Base', 'Date'));\n"
            "check('info', typeof d.info('Base', 'ProgramVersion'), 'string');\n"
            "check('start', d.startPeriod(), '2014-01-01');\n"
            "check('end', d.endPeriod(), '2014-12-31');\n"
            "check('2Q', d.startPeriod('2Q'), '2014-04-01');\n"
            "check('2M', d.endPeriod('2M'), '2014-02-28');\n"
            "return 'ok';"), book.Document());
        QCOMPARE(result.text, QStringLiteral("ok"));
    }

    // An invalid row is still an object: row(-5) keeps its number, while row(rowCount) reports -1.
    // findRows() takes a row only when the callback returns true itself, so 1 and 'true' select
    // nothing, and a callback that throws does not end the run. The two amounts of 30.00 stand in
    // rows 2 and 3.
    void tableAndRows()
    {
        Book book;
        const Result result = Run(kCheck + QStringLiteral(
            "var t = Kivano.document.table('Transactions');\n"
            "check('rowCount', t.rowCount, 5);\n"
            "var r = t.row(-5);\n"
            "check('-5 nr', r.rowNr, -5); check('-5 valid', r.isValid, false);\n"
            "check('count nr', t.row(t.rowCount).rowNr, -1);\n"
            "check('iso', t.findRowByValue('Date', '2014-02-15').rowNr, 1);\n"
            "check('stored', t.findRowByValue('Date', '20140215').rowNr, 1);\n"
            "check('unknown column', t.findRowByValue('NoColumn', 'x').isValid, false);\n"
            "check('one', t.findRows(function(row) { return 1; }).length, 0);\n"
            "check('text', t.findRows(function(row) { return 'true'; }).length, 0);\n"
            "check('throws', t.findRows(function(row) { throw 'x'; }).length, 0);\n"
            "var found = t.findRows(function(row, i, table) {"
            " return row.value('Amount') === '30.00' && table.rowCount === 5; });\n"
            "check('found', found.map(function(x) { return x.rowNr; }).join(','), '2,3');\n"
            "check('rows', t.rows.length, 5);\n"
            "check('row value', t.rows[4].value('Date'), '2014-04-20');\n"
            "check('row empty', t.rows[4].isEmpty, false);\n"
            "check('row unknown', t.rows[4].value('NoColumn'), undefined);\n"
            "return 'ok';"), book.Document());
        QCOMPARE(result.text, QStringLiteral("ok"));
    }

    // One run returns three texts joined by '#', a character the book's data does not contain. The
    // last comes from a table that does not exist: calling toTsv() on it gives an empty text, not
    // an error.
    void tsvAndHtml()
    {
        Book book;
        const Result result = Run(QStringLiteral(
            "var t = Kivano.document.table('Transactions');\n"
            "return t.toTsv(['Date', 'Amount', 'NoColumn', 'Description']) + '#'"
            " + t.toHtml(['Description']) + '#' + Kivano.document.table('none').toTsv();"),
            book.Document());
        QVERIFY2(result.ok, qPrintable(result.text));
        const QStringList parts = result.text.split('#');
        QCOMPARE(parts.size(), 3);
        // One header line and five data lines; the unknown column is skipped, and the tab and
        // line break of the last description become spaces.
        QCOMPARE(parts.at(0), QStringLiteral("Date\tAmount\tDescription\n"
                                             "2014-01-10\t200.00\tMovement\n"
                                             "2014-02-15\t50.00\tR&D <b>\n"
                                             "2014-03-01\t30.00\tMovement\n"
                                             "2014-03-02\t30.00\tMovement\n"
                                             "2014-04-20\t100.00\ta b c\n"));
        const QString html = parts.at(1);
        QVERIFY(html.startsWith(QStringLiteral("<html>\n<head>\n<title>Transactions</title>\n"
                                               "<style>\ntd {padding-right:5px;}\n</style>\n")));
        QVERIFY(html.contains(QStringLiteral("<tr><th>Description</th></tr>\n")));
        QVERIFY(html.contains(QStringLiteral("<tr><td>R&amp;D &lt;b&gt;</td></tr>\n")));
        QVERIFY(!html.contains(QStringLiteral("<b>")));
        QVERIFY(html.endsWith(QStringLiteral("</table>\n</body>\n</html>\n")));
        QCOMPARE(parts.at(2), QString());
    }

    // A name is looked up once per table object, for the table and its rows; a structure
    // changed meanwhile is read anew: "Date" renamed "Day" and "Description" renamed "Date"
    // give, under "Date", the description, by the table object and by a row made before.
    void columnNamesFollowTheStructure()
    {
        Book book;
        QScriptEngine engine;
        // The table object is made directly over the journal's table, so the test can change the
        // structure between two evaluations in the same engine.
        KDTabDati *transactions = book.file.Logic()->GetTabMovimenti();
        engine.globalObject().setProperty(
            "t", engine.newQObject(new ScriptObjects::Table(transactions, &engine)));
        // 'Day' does not exist yet; its undefined value is joined as an empty text, hence the bar
        // at the end. The variable r stays in the engine and is the row asked again below.
        QCOMPARE(engine.evaluate("var r = t.row(0); [t.value(0, 'Date'), r.value('Date'),"
                                 " t.value(0, 'Day')].join('|')").toString(),
                 QStringLiteral("2014-01-10|2014-01-10|"));
        // Structure and columns are copies. The changed columns go back into the structure and the
        // structure into the table; until then the table keeps its old names.
        StruTabella structure = transactions->GetStruttura();
        StruVista columns = structure.GetColonne();
        int date = 0;
        int description = 0;
        QVERIFY(columns.FindColumnByName(QStringLiteral("Date"), date, true));
        QVERIFY(columns.FindColumnByName(QStringLiteral("Description"), description, true));
        // This column gives up the name before the other one takes it, so there are never two
        // called "Date".
        columns.SetColumnAttribute(date, TipoDefCampo::AttrName, QStringLiteral("Day"));
        columns.SetColumnAttribute(description, TipoDefCampo::AttrName, QStringLiteral("Date"));
        QVERIFY(structure.StoreView(columns));
        transactions->SetStruttura(structure);
        QCOMPARE(engine.evaluate("[t.value(0, 'Date'), r.value('Date'), t.value(0, 'Day'),"
                                 " r.value('Day'), t.value(0, 'Description')].join('|')")
                     .toString(),
                 QStringLiteral("Movement|Movement|2014-01-10|2014-01-10|"));
    }

    // The stored forms of every kind on a table of its own whose column ids do not follow
    // the column order: dates and times in ISO form (a date not of eight characters and a time
    // not of nine give nothing), tab, CR and LF as spaces, cells of columns the structure lacks
    // left out, a column asked twice written twice. Worked by hand.
    void tsvOfStoredForms()
    {
        Book book;
        QScriptEngine engine;
        auto *table = new ScriptObjects::Table(book.Document(), QStringLiteral("Odd"),
                                               OddColumns(), OddRows(), &engine);
        // Row by row: "20140301" and "101500000" become 2014-03-01 and 10:15:00, with zero
        // milliseconds left out; "2014031" and "1015" become empty; "101500250" keeps its
        // milliseconds as 10:15:00.250, and "below" and "beyond" are gone. An empty row still
        // writes its three tabs.
        QCOMPARE(table->toTsv(), QStringLiteral("Text\tWhen\tAt\tAmount\n"
                                                "a b\t2014-03-01\t10:15:00\t1.50\n"
                                                "x y z\t\t\t\n"
                                                "\t\t10:15:00.250\t-3.00\n"
                                                "\t\t\t\n"));
        // The order asked for counts, not that of the table, and the unknown name leaves no empty
        // column behind.
        QCOMPARE(table->toTsv({QStringLiteral("Amount"), QStringLiteral("Text"),
                               QStringLiteral("Amount"), QStringLiteral("None")}),
                 QStringLiteral("Amount\tText\tAmount\n"
                                "1.50\ta b\t1.50\n"
                                "\tx y z\t\n"
                                "-3.00\t\t-3.00\n"
                                "\t\t\n"));
    }

    // Random tables of every size around the first rows' estimate of the text's length: the
    // text equals the one put together cell by cell from GetCellText.
    void tsvEqualsCellTexts()
    {
        bool ok = false;
        // A number in the environment variable sets the seed. If it is missing or not a number the
        // fixed one applies, so an ordinary run draws the same tables each time.
        quint32 seed = qEnvironmentVariable("KIV_SCRIPT_SEED").toUInt(&ok);
        if (!ok)
            seed = 20261215u;
        qInfo("seed %u (KIV_SCRIPT_SEED sets it)", seed);
        QRandomGenerator random(seed);
        Book book;
        QScriptEngine engine;
        const StruVista columns = OddColumns();
        // Characters that have to become spaces, one outside ASCII, and a complete stored date and
        // time, so that the date and time columns hold both valid and invalid forms.
        const QStringList pieces{"a", "\t", "\r", "\n", QString::fromUtf8("\xc3\xa9"), "1", "-",
                                 " ", "0", "20140301", "101500250"};
        for (const int count : {0, 1, 63, 64, 65, 300}) {
            ListaRighe rows;
            rows.SetTipo(ListaRighe::TIPO_RIGHE);
            for (int r = 0; r < count; ++r) {
                TipoRiga row;
                // The four columns, one the structure lacks, and one below them all.
                for (const int id : {1, 2001, 2002, 2003, 2004, 2010}) {
                    QString text;
                    // None to three pieces, so empty cells occur as well.
                    const int length = int(random.bounded(4u));
                    for (int i = 0; i < length; ++i)
                        text += Pick(random, pieces);
                    row.SetCampo(id, text);
                }
                // Now and then a long cell.
                if (random.bounded(10u) == 0)
                    row.SetCampo(2004, QString(int(random.bounded(2000u)), QLatin1Char('x')));
                rows.AppendRiga(row, true);
            }
            auto *table = new ScriptObjects::Table(book.Document(), QStringLiteral("Odd"),
                                                   columns, rows, &engine);
            // An empty selection means all columns. The last one names no known column: the header
            // and each row are then a bare line end, two of them for a table of one row.
            const QList<QStringList> selections{
                {},
                {"When"},
                {"Amount", "At", "Amount", "Text", "None", "When"},
                {"None"}};
            for (const QStringList &selection : selections) {
                // The ids come from the table's own choice of columns, so this test judges the
                // text and not the selection; tsvOfStoredForms() has worked examples of that.
                const QVector<int> ids = table->SelectColumns(selection);
                QStringList header;
                for (const int id : ids)
                    header << columns.GetDefCampoById(id).XmlName;
                QString expected = header.join('\t') + '\n';
                QString text;
                for (int r = 0; r < count; ++r) {
                    QStringList cells;
                    for (const int id : ids) {
                        QVERIFY(ScriptObjects::GetCellText(table->GetTable(), r, id, text));
                        // Done here because the expected text is put together from unaltered cell
                        // texts, while toTsv() replaces these characters itself. Changing text in
                        // place does no harm, as the next GetCellText() fills it anew.
                        for (QChar &c : text) {
                            if (c == '\t' || c == '\r' || c == '\n')
                                c = ' ';
                        }
                        cells << text;
                    }
                    expected += cells.join('\t') + '\n';
                }
                QCOMPARE(table->toTsv(selection), expected);
            }
        }
    }

    // Formatted: classes by type, "negative" for the 3000 balance (-200.00), and the red
    // style unless everything prints black and white.
    void htmlFormatted()
    {
        Book book;
        const QString body = QStringLiteral(
            "return Kivano.document.table('Accounts').toHtml(['Account', 'Balance'], true);");
        // A setting of the whole program, not of the book, so it is given a definite value before
        // each run.
        GetImpostazioniBase()->PrintAllBW = false;
        const Result colour = Run(body, book.Document());
        QVERIFY2(colour.ok, qPrintable(colour.text));
        QVERIFY(colour.text.contains(QStringLiteral(".negative {color:red;}\n")));
        QVERIFY(colour.text.contains(QStringLiteral("<td class=\"amount negative\" align=\"right\">")));
        QVERIFY(colour.text.contains(QStringLiteral("<td class=\"text\" align=\"left\">3000</td>")));
        GetImpostazioniBase()->PrintAllBW = true;
        const Result blackAndWhite = Run(body, book.Document());
        // Reset before the checks: a failing QVERIFY leaves the function at once and would leave
        // the setting on for later tests.
        GetImpostazioniBase()->PrintAllBW = false;
        // With the dot this is the style rule, which has to go. The cells keep their class
        // "negative", as the next line checks.
        QVERIFY(!blackAndWhite.text.contains(QStringLiteral(".negative")));
        QVERIFY(blackAndWhite.text.contains(QStringLiteral("amount negative")));
    }

    // The extract is a table of the document, so it outlives the run that made it and the test can
    // look at it from C++.
    void extraction()
    {
        Book book;
        const Result result = Run(QStringLiteral(
            "var t = Kivano.document.table('Transactions');\n"
            "t.extractRows(function(row) { return row.value('Amount') === '30.00'; }, 'Transfers');\n"
            "return Kivano.document.tableNames.join(',');"), book.Document());
        QVERIFY2(result.ok, qPrintable(result.text));
        // The amounts of 30.00 are in two of the five transactions, hence two rows.
        KDTabDati *extract = book.Document()->GetTabDati(KivDataUnit::ID_EXTRACT);
        QVERIFY(extract);
        QCOMPARE(extract->GetRowCount(), 2);
        QCOMPARE(extract->GetDisplayName(), QStringLiteral("Transfers"));
        QVERIFY(result.text.split(',').contains(extract->GetXmlName()));
        // The source is untouched.
        QCOMPARE(book.file.Logic()->GetTabMovimenti()->GetRowCount(), 5);

        // A second extraction on the extract table narrows it.
        const Result again = Run(QStringLiteral(
            "var t = Kivano.document.table('%1');\n"
            "t.extractRows(function(row, i) { return i === 0; }, '');\n"
            "return 'ok';").arg(extract->GetXmlName()), book.Document());
        QCOMPARE(again.text, QStringLiteral("ok"));
        QCOMPARE(extract->GetRowCount(), 1);
        QCOMPARE(extract->GetDisplayName(), QStringLiteral("Transfers"));
    }

    void settings()
    {
        Book book;
        // Cleared so that the flag checked after the run can only come from saving the settings.
        book.Document()->SetModified(false);
        // Nothing is stored at first, so the text before the bar is empty; after saving, the same
        // run already reads the new value.
        Result result = Run(QStringLiteral(
            "var before = Kivano.document.scriptReadSettings();\n"
            "Kivano.document.scriptSaveSettings('abc');\n"
            "return before + '|' + Kivano.document.scriptReadSettings();"),
            book.Document(), nullptr, QStringLiteral("dorvex.test.settings"));
        QCOMPARE(result.text, QStringLiteral("|abc"));
        QVERIFY(book.Document()->IsModified());
        // The settings are stored under the script's id, which keeps those of different scripts
        // apart.
        QString stored;
        QVERIFY(book.Document()->GetSystemKey(stored, QStringLiteral("PREFERITI"),
                                              QStringLiteral("SCRIPT"),
                                              QStringLiteral("dorvex.test.settings")));
        QCOMPARE(stored, QStringLiteral("abc"));

        // Without an id nothing is read or stored.
        book.Document()->SetModified(false);
        result = Run(QStringLiteral("Kivano.document.scriptSaveSettings('xyz');\n"
                                    "return '[' + Kivano.document.scriptReadSettings() + ']';"),
                     book.Document());
        QCOMPARE(result.text, QStringLiteral("[]"));
        QVERIFY(!book.Document()->IsModified());
    }

    // The settings are part of the file: saved and opened again they come back. A second run
    // opens the saved book twice by one name: two objects over one document, its open count
    // raised once while the run lasts and given back after it.
    void savedBook()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("objects.ac2"));
        {
            // The block ends the first book before its file is opened again, so the values read
            // later come from the file.
            Book book;
            const Result result = Run(QStringLiteral(
                "Kivano.document.scriptSaveSettings('abc'); return 'ok';"),
                book.Document(), nullptr, QStringLiteral("dorvex.test.settings"));
            QCOMPARE(result.text, QStringLiteral("ok"));
            QVERIFY(FileCartella::SaveAs(*book.Document(), path, false, false));
        }
        KivCartMgr *manager = ToolMgr::GetCartMgr();
        KivCartella *reopened = manager->Apri(path, QString(), false);
        QVERIFY(reopened);
        // Taken before the scripts run. The run that opens the book twice has to bring the count
        // back to this value.
        const int openCount = reopened->GetRefCount();
        Result result = Run(QStringLiteral("return Kivano.document.scriptReadSettings();"),
                            reopened, nullptr, QStringLiteral("dorvex.test.settings"));
        QCOMPARE(result.text, QStringLiteral("abc"));

        // The run's base folder is the document's: a relative name is found there.
        result = Run(kCheck + QStringLiteral(
            "var a = Kivano.application;\n"
            "var one = a.openDocument('objects.ac2');\n"
            "var two = a.openDocument('objects.ac2');\n"
            "check('one', one.isValid, true); check('two', two.isValid, true);\n"
            "check('same', one === two, false);\n"
            "check('value', two.value('Transactions', 1, 'Amount'), '50.00');\n"
            "check('info', one.info('Base', 'FileName').indexOf('objects.ac2') >= 0, true);\n"
            "check('missing', a.openDocument('none.ac2'), undefined);\n"
            "return 'ok';"), reopened);
        QCOMPARE(result.text, QStringLiteral("ok"));
        QCOMPARE(reopened->GetRefCount(), openCount);
        QVERIFY(manager->IsDocumentOpen(reopened));
        // Gives back what Apri() took above; the scripts' own openings are already released by
        // then.
        manager->Release(reopened, false);
    }

    // A book that only the script opened is closed when the run ends and, as every document
    // closed, goes to the front of the recently used files.
    void scriptOpenedBookClosedIntoRecentFiles()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("recent.ac2"));
        {
            Book book;
            QVERIFY(FileCartella::SaveAs(*book.Document(), path, false, false));
        }
        ImpostazioniBase *settings = GetImpostazioniBase();
        QVERIFY(settings);
        // Taken out first, so that finding the path at the front later can only be due to closing
        // the book.
        settings->RemoveFileFromList(0, path);
        QVERIFY(!settings->GetFileList(0).contains(path));
        // Run without a document, hence with the full path: there is no folder in which a relative
        // name could be looked up.
        const Result result = Run(QStringLiteral("var d = Kivano.application.openDocument('") +
                                      path + QStringLiteral("'); return String(d.isValid);"),
                                  nullptr);
        QCOMPARE(result.text, QStringLiteral("true"));
        KivCartMgr *manager = ToolMgr::GetCartMgr();
        KivCartella *left = manager->FindByFileName(path, false);
        // Released before the check, because a failing check returns at once and would leave the
        // book open for the tests that follow.
        if (left)
            manager->Release(left, false);
        QVERIFY2(!left, "the book the script opened is still open");
        QCOMPARE(settings->GetFileList(0).value(0), path);
    }

    // Runs without a document, so 'other.ac2' has no base folder and gives undefined. The progress
    // bar must bear calls that do not match: a step before any start, one finish more than the two
    // starts, and doubled pause and resume.
    void application()
    {
        Book book;
        ScriptedDialogs dialogs;
        // Prepares one file dialog that is cancelled, for the pattern '*.ac2'. Errors() at the end
        // has to confirm that the dialogs went as expected.
        dialogs.ExpectOpenFile(QString());
        const Result result = Run(kCheck + QStringLiteral(
            "var a = Kivano.application;\n"
            "check('version', typeof a.version, 'string');\n"
            "check('locale', a.locale.length > 0, true);\n"
            "check('relative', a.openDocument('other.ac2'), undefined);\n"
            "check('cancel', a.openDocument('*.ac2'), undefined);\n"
            "var p = a.progressBar;\n"
            "check('step first', p.step(), true);\n"
            "p.start(0); check('step', p.step(), true);\n"
            "p.start(3); p.finish(); p.finish(); p.finish();\n"
            "p.pause(); p.pause(); p.resume(); p.resume();\n"
            "return 'ok';"), nullptr);
        QCOMPARE(result.text, QStringLiteral("ok"));
        QVERIFY(dialogs.Errors().isEmpty());
    }

    // A finished inner operation is one step of the outer one; the destruction ends every
    // operation left; a cancel makes step false.
    void progressBar()
    {
        WaitTool &tool = *WaitTool::Instance();
        {
            // The block ends the engine, and with it the bar, while two operations are still open:
            // the one of 10 steps and the one started with 0. After it the wait tool must no
            // longer be running.
            QScriptEngine engine;
            auto *bar = new ScriptObjects::ProgressBar(&engine);
            QVERIFY(bar->step());
            // With nothing started, step() returns true and finish() does nothing.
            bar->finish();
            QVERIFY(!tool.IsRunning());
            bar->start(10);
            bar->start(2);
            QCOMPARE(tool.GetEntries().size(), 2);
            bar->finish();
            QCOMPARE(tool.GetEntries().size(), 1);
            QCOMPARE(tool.GetEntries().last().actualCount, 1);
            // A count of 0 is raised to 1, so an operation always has at least one step.
            bar->start(0);
            QCOMPARE(tool.GetEntries().last().maxCount, 1);
            QVERIFY(bar->step());
            tool.Cancel();
            QVERIFY(!bar->step());
        }
        QVERIFY(!tool.IsRunning());
    }

    // Hand-computed from the book. Account 1000: opening 500.00; debits 200.00 (01-10) and
    // 30.00 (03-02) = 230.00; credits 50.00 + 30.00 + 100.00 = 180.00; balance
    // 500 + 230 - 180 = 550.00; total 230 - 180 = 50.00. From 03-01: opening
    // 500 + 200 - 50 = 650.00, debit 30.00, credit 130.00, balance 550.00, total -100.00.
    void balances_data()
    {
        // Script source, not a value: it is put between the brackets of the call, so a row can
        // pass texts, numbers or a Date.
        QTest::addColumn<QString>("arguments");
        // Opening, debit, credit, balance and total, joined by bars. An amount of zero is an empty
        // text, not "0.00".
        QTest::addColumn<QString>("expected");
        QTest::newRow("1000") << "'1000'" << "500.00|230.00|180.00|550.00|50.00";
        QTest::newRow("from iso") << "'1000', '2014-03-01'" << "650.00|30.00|130.00|550.00|-100.00";
        QTest::newRow("from stored") << "'1000', '20140301'" << "650.00|30.00|130.00|550.00|-100.00";
        // A date that cannot be read counts as not given, so the sums are those of the whole year.
        QTest::newRow("unreadable date") << "'1000', '2014-3-1'" << "500.00|230.00|180.00|550.00|50.00";
        // 1090: 30.00 in and out, nothing left.
        QTest::newRow("1090") << "'1090'" << "|30.00|30.00||";
        // 1000, 1020, 1090: opening 500 + 1000 = 1500.00; debit 230 + 100 + 30 = 360.00;
        // credit 180 + 30 = 210.00; balance 1650.00; total 150.00.
        QTest::newRow("wildcard") << "'10*'" << "1500.00|360.00|210.00|1650.00|150.00";
        // Only the 200.00 against 3000.
        QTest::newRow("contra") << "'1000&3000'" << "|200.00||200.00|200.00";
        // January: 500.00 opening, 200.00 in.
        QTest::newRow("january") << "'1000', '2014-01-01', '2014-01-31', 'x'"
                                 << "500.00|200.00||700.00|200.00";
        // Script months count from 0, so this is 1 March, the same start as in the two rows with a
        // text.
        QTest::newRow("date object") << "'1000', new Date(2014, 2, 1)"
                                     << "650.00|30.00|130.00|550.00|-100.00";
        // An account id written as a number is the same account, as a text argument takes it.
        QTest::newRow("number") << "1000" << "500.00|230.00|180.00|550.00|50.00";
        QTest::newRow("number from iso") << "1000, '2014-03-01'"
                                         << "650.00|30.00|130.00|550.00|-100.00";
    }
    void balances()
    {
        QFETCH(QString, arguments);
        QFETCH(QString, expected);
        Book book;
        const Result result = Run(QStringLiteral(
            "var b = Kivano.document.currentBalance(%1);\n"
            "return [b.opening, b.debit, b.credit, b.balance, b.total].join('|');").arg(arguments),
            book.Document());
        QCOMPARE(result.text, expected);
    }

    // A plain account id is answered from the object's index of the journal: for every account,
    // period and kind the same sums as the full query, which "id|id" (one alternative twice)
    // takes.
    void indexedEqualsFullQuery()
    {
        // Nine ids, four periods and three kinds make 108 comparisons. The answers are compared as
        // JSON texts, and the differences are collected so that one run shows them all. The last
        // period has an empty start, which leaves it open at the beginning.
        Book book;
        const Result result = Run(QStringLiteral(
            "var d = Kivano.document, ids = ['1000', '1020', '1090', '2000', '3000', '4000',"
            " '6000', 'none', ' 1000 '], bad = [];\n"
            "var periods = [[], ['2014-03-01'], ['2014-01-01', '2014-01-31'], ['', '2014-02-28']];\n"
            "ids.forEach(function(id) { periods.forEach(function(p) {\n"
            "  ['currentBalance', 'budgetBalance', 'currentBalanceCurrency'].forEach(function(f) {\n"
            "    var a = JSON.stringify(d[f].apply(d, [id].concat(p)));\n"
            "    var b = JSON.stringify(d[f].apply(d, [id.trim() + '|' + id.trim()].concat(p)));\n"
            "    if (a !== b) bad.push(f + ' ' + id + ' ' + p + ': ' + a + ' / ' + b);\n"
            "  }); }); });\n"
            "return bad.length ? bad.join('\\n') : 'ok';"), book.Document());
        QCOMPARE(result.text, QStringLiteral("ok"));
    }

    // The same on generated books with budget rows, segments and cost centres, so that rows of
    // both value origins, and rows that are no account's, pass the index: every account (and a
    // few ids that name nothing or name it with spaces), in random periods, for the four kinds.
    void indexedEqualsFullQueryOnGeneratedBooks()
    {
        // The seed is chosen as in tsvEqualsCellTexts().
        bool ok = false;
        quint32 seed = qEnvironmentVariable("KIV_SCRIPT_SEED").toUInt(&ok);
        if (!ok)
            seed = 20261215u;
        for (quint32 book = 0; book < 3; ++book) {
            // Three books from three successive seeds, each printed before its book is built.
            // Setting the variable to the last number printed makes the failing book the first one
            // of the next run.
            qInfo("seed %u (KIV_SCRIPT_SEED sets it)", seed + book);
            QRandomGenerator random(seed + book);
            const QString failure = CompareIndexedBalances(random);
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }
    }

    void budgetAndVat()
    {
        // The book has no budget rows, so the account's budget amounts are five empty texts,
        // without even the opening amount. The VAT queries return an empty map and no error.
        Book book;
        const Result result = Run(QStringLiteral(
            "var d = Kivano.document; var b = d.budgetBalance('1000');\n"
            "return [b.opening, b.debit, b.credit, b.balance, b.total].join('|') + '#'"
            " + JSON.stringify(d.vatCurrentBalance('V80', '', '', null)) + '#'"
            " + JSON.stringify(d.vatBudgetBalance('V80', '', '', null));"),
            book.Document());
        QCOMPARE(result.text, QStringLiteral("||||#{}#{}"));
    }

    void reports()
    {
        // The reports are asked for validity, and the full journal for having rows at all; the
        // amounts are the matter of balances() and card().
        Book book;
        const Result result = Run(QStringLiteral(
            "var d = Kivano.document;\n"
            "var j = d.journal();\n"
            "var jq = d.journal('2014-03-01', '2014-03-31');\n"
            "var a = d.accountsReport();\n"
            "return [j.isValid, j.rowCount > 0, jq.isValid, a.isValid,"
            " JSON.stringify(d.vatAmountsCalc('V80', '100.00')),"
            " JSON.stringify(d.vatAmountsCalc('V80', '100.00', '10'))].join('|');"),
            book.Document());
        // The book keeps no VAT: its VAT amounts are the empty map.
        QCOMPARE(result.text, QStringLiteral("true|true|true|true|{}|{}"));
    }

    // A VAT book: code V80, 8.0% included in the amount (type 0). 108 read as 108.00:
    // VAT 108 - 108 / 1.08 = 8.00, taxable 100.00, all of it posted to 2200.
    void vatAmounts()
    {
        JournalFile file(Params(110));
        QVERIFY(file.Logic());
        KDTabDati *codes = file.Logic()->GetTabCodiciIva();
        QVERIFY(codes);
        // Switched on before the code is entered and the indexes are rebuilt, so that the book
        // already counts as one with VAT by then.
        file.Logic()->DatiBaseConta().ConIva = true;
        namespace V = kiv::col::VatCodes;
        JournalFile::Fill(codes, {Row({{V::VatCode, "V80"}, {V::VatRate, "8.0"},
                                       {V::VatAccount, "2200"}, {V::AmountType, "0"}})});
        file.Logic()->RebuildAccountIndexes(true);
        // An unknown code gives an empty map, as in a book without VAT.
        const Result result = Run(QStringLiteral(
            "var d = Kivano.document, v = d.vatAmountsCalc('V80', '108');\n"
            "return [v.vatAmount, v.vatTaxable, v.vatRate, v.vatPosted, v.vatAccount].join('|')"
            " + '#' + JSON.stringify(d.vatAmountsCalc('X99', '108'));"), file.document);
        QCOMPARE(result.text, QStringLiteral("8.00|100.00|8.0|8.00|2200#{}"));
    }

    // A cash book is an accounting too, but has no double-entry accounts report.
    void cashBook()
    {
        ParametriNuovoFile params(IdApplicazione(130, 100, 100));
        params.decimaliImporti = 2;
        KivCartella *document = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
        QVERIFY(document);
        // typeof shows that the balance functions are there, so the script got an accounting
        // object and not a plain document.
        const Result result = Run(QStringLiteral(
            "var d = Kivano.document;\n"
            "return [d.accountsReport().isValid, typeof d.currentBalance].join('|');"), document);
        // Released before the comparison, which leaves the function when it fails.
        ToolMgr::GetCartMgr()->Release(document, false);
        QCOMPARE(result.text, QStringLiteral("false|function"));
    }

    // Files that are no document: a folder, an empty file, a text, a garbled document.
    void openBadFiles()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The folder carries a document's extension, so its name alone does not give it away.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sub.ac2")));
        // Returns whether the whole content was written. The check stays with the caller, because
        // QVERIFY returns without a value and cannot stand in a function that returns bool.
        const auto write = [&folder](const char *name, const QByteArray &bytes) {
            QFile file(folder.filePath(QLatin1String(name)));
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        QVERIFY(write("empty.ac2", QByteArray()));
        QVERIFY(write("text.ac2", "just a text\n"));
        // A computed pattern, the same in each run. As 7919 is odd, any 256 bytes in a row hold
        // every byte value once: the first are 0, 239 and 222.
        QByteArray garbled(4096, '\0');
        for (int i = 0; i < garbled.size(); ++i)
            garbled[i] = char((i * 7919) & 0xff);
        QVERIFY(write("garbled.ac2", garbled));
        Book book;
        // arg() replaces all four %1 with the folder. An open that fails gives undefined, and the
        // script goes on to the next file.
        const Result result = Run(QStringLiteral(
            "var a = Kivano.application, out = [];\n"
            "['%1/sub.ac2', '%1/empty.ac2', '%1/text.ac2', '%1/garbled.ac2'].forEach("
            "function(name) { out.push(String(a.openDocument(name))); });\n"
            "return out.join('|');").arg(folder.path()), book.Document());
        QCOMPARE(result.text, QStringLiteral("undefined|undefined|undefined|undefined"));
    }

    // 10,000 properties of extraParam are read as mapping codes, and change nothing.
    void largeExtraParam()
    {
        // The empty dates leave the period open, so the balance is the one that balances() expects
        // for account 1000.
        Book book;
        const Result result = Run(QStringLiteral(
            "var extra = {}; for (var i = 0; i < 10000; ++i) extra['p' + i] = i;\n"
            "var b = Kivano.document.currentBalance('1000', '', '', extra);\n"
            "return b.balance;"), book.Document());
        QCOMPARE(result.text, QStringLiteral("550.00"));
    }

    // Card of 1000 from 03-01 to 04-30: carry forward 650.00, then -30.00 (620.00), +30.00
    // (650.00), -100.00 (550.00); totals debit 30.00, credit 130.00, balance 550.00.
    void card()
    {
        // Five rows: carry forward, three movements and the totals, whose balance repeats the last
        // one. The name is made from the account and not the period, so the card of the whole year
        // is called the same, and the account given as a number makes the same card.
        Book book;
        const Result result = Run(QStringLiteral(
            "var d = Kivano.document;\n"
            "var c = d.currentCard('1000', '2014-03-01', '2014-04-30');\n"
            "var out = [c.name, c.rowCount];\n"
            "for (var i = 0; i < c.rowCount; ++i) out.push(c.value(i, 'JCBalance'));\n"
            "var last = c.rowCount - 1;\n"
            "out.push(c.value(last, 'JCDebit'), c.value(last, 'JCCredit'));\n"
            "out.push(d.currentCard('1000').name === 'CurrentCard_1000');\n"
            "var n = d.currentCard(1000, '2014-03-01', '2014-04-30');\n"
            "out.push(n.name, n.rowCount);\n"
            "return out.join('|');"), book.Document());
        QCOMPARE(result.text, QStringLiteral("CurrentCard_1000|5|650.00|620.00|650.00|550.00|"
                                             "550.00|30.00|130.00|true|CurrentCard_1000|5"));
    }

    // A row of a card stays readable after the script dropped the card and the engine
    // collected it; a journal whose build was cancelled is not used.
    void cardRowAndCancel()
    {
        Book book;
        {
            QScriptEngine engine;
            auto *document = new ScriptObjects::DocContaBase(book.Document(), QString(), &engine);
            engine.globalObject().setProperty("d", engine.newQObject(document));
            // Row 0 is the carry forward, so row 1 is the movement of 2014-03-01. After c is
            // cleared, the row is the script's only way to the card.
            engine.evaluate("var c = d.currentCard('1000', '2014-03-01', '2014-04-30');"
                            "var row = c.row(1); c = null;");
            QVERIFY(!engine.hasUncaughtException());
            // Forces the collection that would otherwise come at some unknown moment; the row has
            // to keep its card's data alive through it.
            engine.collectGarbage();
            QCOMPARE(engine.evaluate("row.value('JCTransactionDate')").toString(),
                     QStringLiteral("2014-03-01"));
        }
        {
            // There must be a running operation for Cancel() to act on. The new document object
            // has no journal yet, so its first balance has to build one, meets the cancel and
            // answers with an empty map.
            WaitToolOperation operation(QStringLiteral("run"), 10);
            WaitTool::Instance()->Cancel();
            QScriptEngine engine;
            auto *document = new ScriptObjects::DocContaBase(book.Document(), QString(), &engine);
            engine.globalObject().setProperty("d", engine.newQObject(document));
            QCOMPARE(engine.evaluate("JSON.stringify(d.currentBalance('1000'))").toString(),
                     QStringLiteral("{}"));
            // The cancelled journal is not kept, so later calls cannot take sums from half a
            // journal.
            QVERIFY(!document->GetJournal());
        }
    }

    // Script source again, put behind "var x =". The object and the function stand in parentheses
    // so that they are read as expressions.
    void badArguments_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::newRow("number") << "42";
        QTest::newRow("null") << "null";
        QTest::newRow("object") << "({a: 1})";
        QTest::newRow("function") << "(function() {})";
        QTest::newRow("date") << "new Date(2014, 0, 1)";
        QTest::newRow("nan") << "NaN";
        QTest::newRow("huge") << "1e12";
        QTest::newRow("minus") << "-1";
        // Joining 1048576 empty elements gives a text of 1048575 characters.
        QTest::newRow("long text") << "new Array(1 << 20).join('x')";
        // From here on, texts made of the characters account queries are built from, without a
        // usable id between them.
        QTest::newRow("and") << "'&&&'";
        QTest::newRow("or") << "'|||'";
        QTest::newRow("group") << "'Gr='";
        QTest::newRow("bracket") << "'['";
        QTest::newRow("colon") << "':'";
    }
    // The same value goes into every argument of the calls. Most results are not compared: those
    // calls just have to return, since a script error would end the run and clear ok. The six
    // compared results must be the same for each value, so null, for one, must not be taken as row
    // 0.
    void badArguments()
    {
        QFETCH(QString, argument);
        Book book;
        book.Document()->SetModified(false);
        const Result result = Run(QStringLiteral(
            "var x = %1; var d = Kivano.document; var t = d.table('Transactions');\n"
            "var out = [d.table(x).isValid, d.value(x, x, x), d.info(x, x), t.value(x, x),"
            " t.row(x).isValid, t.findRowByValue(x, x).isValid, t.findRows(x).length,"
            " d.startPeriod(x).length >= 0, d.endPeriod(x).length >= 0,"
            " JSON.stringify(d.currentBalance(x, x, x, x)), d.currentCard(x, x, x)];\n"
            "t.extractRows(x, x); t.toTsv(x); t.toHtml(x, x);\n"
            "return [out[0], out[1], out[3], out[4], t.value(x, 'Amount'),"
            " d.value('Transactions', x, 'Amount')].map(String).join('|');").arg(argument),
            book.Document());
        QVERIFY2(result.ok, qPrintable(result.text));
        QCOMPARE(result.text,
                 QStringLiteral("false|undefined|undefined|false|undefined|undefined"));
        // The extraction with the odd arguments must leave the source table as it was.
        QCOMPARE(book.file.Logic()->GetTabMovimenti()->GetRowCount(), 5);
        // Id 1000 is also the file information that info() refreshes; an extract made with a
        // function as callback selects nothing.
        const KDTabDati *extract = book.Document()->GetTabDati(KivDataUnit::ID_EXTRACT);
        QVERIFY(!extract || extract->GetExtractSourceId() == 0 || extract->GetRowCount() == 0);
    }
};

// Written out instead of the usual macro because the class is run through RunTestClasses(), whose
// result becomes the exit code. The application object is made first and exists for the whole run.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestScriptObjectRuns>(argc, argv);
}

#include "tst_scriptobjects.moc"

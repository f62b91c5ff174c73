// The balance sheet's computation on small double-entry books worked out by hand: class
// totals, the result on both sides, the row percentages and the checks that report a
// disagreement; and, on generated books, that the totals equal the accounts' balances.
#include "appglobals.h"
#include "columnids.h"
#include "contamsg.h"
#include "contdoppia.h"
#include "doppiamsg.h"
#include "gruppiapplicazioni.h"
#include "journalfixture.h"
#include "kdtabdati.h"
#include "kivtest.h"
#include "kivtestrunner.h"
#include "msgmgr.h"
#include "reportbilancioopzioni.h"
#include "stampabilancio.h"
#include "applocaleinfo.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "reportexportertool.h"
#include "tablenode.h"
#include "virtualnode.h"

#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTest>

using namespace journaltest;
using namespace kiv::col;

namespace {

// Book S: openings 1000 Cash 500.00, 2000 Equity -500.00; 1000/4000 500.00,
// 3000/1000 300.00, 1020/2100 300.00. Balances: Cash 700, Bank 300, Equity -500,
// Loan -300, Rent 300, Sales -500.
class BookS
{
public:
    // Extra accounts and moves go after the standard rows, so the six standard accounts keep row
    // positions 0 to 5 in every BookS built here. previousYearDisagrees relies on that when it
    // writes to row 0 as Cash.
    explicit BookS(std::initializer_list<TipoRiga> moreAccounts = {},
                   std::initializer_list<TipoRiga> moreTransactions = {})
    {
        QList<TipoRiga> accounts = {
            Account("1000", "Cash", {{Accounts::BClass, "1"}, {Accounts::Opening, "500.00"}}),
            Account("1020", "Bank", {{Accounts::BClass, "1"}}),
            Account("2000", "Equity", {{Accounts::BClass, "2"}, {Accounts::Opening, "-500.00"}}),
            Account("2100", "Loan", {{Accounts::BClass, "2"}}),
            Account("3000", "Rent", {{Accounts::BClass, "3"}}),
            Account("4000", "Sales", {{Accounts::BClass, "4"}})};
        for (const TipoRiga &row : moreAccounts)
            accounts << row;
        QList<TipoRiga> transactions = {Transaction("20240110", "1000", "4000", "500.00"),
                                        Transaction("20240210", "3000", "1000", "300.00"),
                                        Transaction("20240310", "1020", "2100", "300.00")};
        for (const TipoRiga &row : moreTransactions)
            transactions << row;
        Set(accounts, transactions);
    }

    // Replaces both tables as a whole, so a test can build a BookS and then call this to swap in
    // another book. Nothing of the standard rows set by the constructor remains afterwards.
    void Set(const QList<TipoRiga> &accounts, const QList<TipoRiga> &transactions)
    {
        ListaRighe list;
        list.SetTipo(ListaRighe::TIPO_RIGHE);
        for (const TipoRiga &row : accounts)
            list.AppendRiga(row, true);
        file.Logic()->GetTabConti()->SetRighe(list);
        // The index is rebuilt after the accounts are in and before the recheck, so that
        // RecheckAll meets the new accounts and not an index of the rows just replaced. Keep this
        // order when adding tables.
        file.Logic()->RebuildAccountIndexes(true);
        ListaRighe moves;
        moves.SetTipo(ListaRighe::TIPO_RIGHE);
        for (const TipoRiga &row : transactions)
            moves.AppendRiga(row, true);
        file.Logic()->GetTabMovimenti()->SetRighe(moves);
        // Balances and the Totals table are read by the tests straight after this. A test that
        // changes a cell later does so without another recheck, so that the altered value is what
        // the sheet meets.
        file.Logic()->RecheckAll();
    }

    // Options and sheets are built on this file's document and logic. The tests declare the book
    // first, so that it is destroyed last.
    JournalFile file;
};

// The computed row of an account.
TipoRiga RowOf(const StampaBilancio &sheet, const QString &id)
{
    // Takes the first row whose account id matches exactly; a cost centre therefore has to be
    // asked for with its dot, as ".P1".
    const ListaRighe &rows = sheet.GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        if (rows.At(i).GetCampo(Accounts::Account) == id)
            return rows.At(i);
    }
    // An unknown id does not fail here. The caller gets a default row, and its own comparison has
    // to reveal the miss.
    return TipoRiga();
}

// The tables of the report, each as its rows: the cells' texts joined by "|" and, after "#",
// the row's classes.
QList<QStringList> Tables(const Report::DocumentNode &report, int *pageBreaks = nullptr)
{
    QList<QStringList> tables;
    int breaks = 0;
    for (Report::BaseNode *child : report.GetChildren()) {
        // The break is counted before the cast below filters the children, so it counts on
        // whichever node carries the class, table or not.
        if (child->GetClassList().contains(QLatin1String("pagebreakbefore")))
            ++breaks;
        auto *table = dynamic_cast<Report::TableNode *>(child);
        if (!table)
            continue;
        QStringList rows;
        // Just the body is walked, so column headings do not appear in the result and index 0 is
        // the first account row.
        for (Report::BaseNode *row : table->GetBody()->GetChildren()) {
            QStringList cells;
            for (Report::BaseNode *cell : row->GetChildren())
                cells << cell->GetText();
            // For Cash this gives "1000|Cash|700.00|70.0%|-.-#account". A row with an empty
            // percentage keeps its separator, as in "TOTAL ASSETS|1'000.00||-.-#group level1", so
            // the columns stay countable.
            rows << cells.join(QLatin1Char('|')) + QLatin1Char('#') + row->GetClassList().join(' ');
        }
        tables << rows;
    }
    if (pageBreaks)
        *pageBreaks = breaks;
    return tables;
}

// Stampa fills the document and its style sheet together, and the exporter in printToPdf needs
// both, so they are kept as a pair owned by the test.
struct Printed
{
    Report::DocumentNode report;
    Report::CssStyleSheet sheet;
};

// Computes and prints in the order Stampa needs. The StampaBilancio is local, so a test that uses
// this helper can look at the printed document but not at totals or messages.
void Print(BookS &book, ReportBilancioOpzioni &options, Printed &out)
{
    StampaBilancio sheet(book.file.Logic(), &options);
    sheet.Calcola();
    // QVERIFY returns from this helper alone: on failure the test is marked as failed, but the
    // calling slot carries on with whatever is in out.
    QVERIFY(sheet.Stampa(&out.report, &out.sheet, {0, 0, 0, 0}));
}

// Outcome of an external program. An exit code of -1 covers a program that could not be started as
// well as one that crashed, so comparing with 0 is enough for the callers.
struct Run
{
    int exitCode = -1;
    QString output;
};

Run RunTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    // Has to be set before start. Error output then arrives in the same text as the normal output,
    // which lets a failed check print what the tool complained about.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run run;
    // With -1 there is no time limit, so a tool that hangs blocks the test. False comes back when
    // the program did not start, and the untouched Run with -1 is returned.
    if (!process.waitForFinished(-1))
        return run;
    // After a crash QProcess's exit code has no meaning, so it is replaced by -1 rather than
    // passed on.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAll());
    return run;
}

// Keeps the order and the duplicates of the messages. Tests depend on both: sidesDisagree counts
// one id, undatedTransaction looks at the last one, and others compare the complete list.
QStringList MessageIds(const QList<MsgBase> &messages)
{
    QStringList ids;
    for (const MsgBase &message : messages)
        ids << message.GetMsgId();
    return ids;
}

} // namespace

// Each slot builds its own book, options and sheet. What the slots share is the global state that
// init creates and cleanup removes, so no test depends on another having run before it.
class TestStampaBilancio : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each row of a data-driven one,
    // so every row starts with fresh globals.
    void init()
    {
        QVERIFY(CreateAppGlobals());
        // The locale is fixed so that the printed texts do not follow the machine's settings: the
        // print tests expect amounts such as 1'000.00.
        CreateAppLocaleInfo()->Leggi(QLocale(QStringLiteral("de_CH")));
        // Several tests provoke messages on purpose and read them back through GetMessaggi.
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContDoppia();
    }
    // Undoes init in reverse: the locale information was created after the globals and goes before
    // them. The registration made by RegisterContDoppia is then overwritten with an empty one.
    void cleanup()
    {
        DeleteAppLocaleInfo();
        DeleteAppGlobals();
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
    }

    void bookS()
    {
        BookS book;
        ReportBilancioOpzioni options(book.file.document);
        StampaBilancio sheet(book.file.Logic(), &options);
        sheet.Calcola();
        const int b = sheet.GetColonnaBase(sheet.GetSerieCorrente());
        // Checked before anything else because the columns of the series are read as offsets from
        // this number. With a wrong base, b + 3 and b + 4 would address other columns and the
        // failures below would mislead.
        QVERIFY(b >= 16000);
        // Classes 1 and 2 are judged by the balance at offset 3, classes 3 and 4 by the period's
        // movement at offset 4. Offset 0 is the opening, which openingsOfEveryClassByPeriod reads.
        const int balance = b + 3;
        const int movement = b + 4;
        // T1 = 700 + 300; T2 = 500 + 300 (inverted); T3 = 300; T4 = 500 (inverted).
        QCOMPARE(sheet.GetTotaleClasse(1).Valore(balance), QStringLiteral("1000.00"));
        // The accounts hold -500.00 and -300.00; the class total has its sign turned, so it reads
        // 800.00 and can be subtracted from the assets.
        QCOMPARE(sheet.GetTotaleClasse(2).Valore(balance), QStringLiteral("800.00"));
        QCOMPARE(sheet.GetTotaleClasse(3).Valore(movement), QStringLiteral("300.00"));
        QCOMPARE(sheet.GetTotaleClasse(4).Valore(movement), QStringLiteral("500.00"));
        // The document's own balance column gives the same totals.
        QCOMPARE(sheet.GetTotaleClasse(1).Valore(Accounts::Balance), QStringLiteral("1000.00"));
        QCOMPARE(sheet.GetTotaleClasse(2).Valore(Accounts::Balance), QStringLiteral("800.00"));
        // D = 1000 - 800; P = D; B = T1; P[1070] = 200 / 1000; R = 500 - 300, 200 / 500.
        QCOMPARE(sheet.GetDifferenza().Valore(balance), QStringLiteral("200.00"));
        QCOMPARE(sheet.GetUtile().Valore(balance), QStringLiteral("200.00"));
        QCOMPARE(sheet.GetBase().Valore(balance), QStringLiteral("1000.00"));
        QCOMPARE(sheet.GetUtile().Valore(StampaBilancio::ColPercentuale), QStringLiteral("20.0"));
        QCOMPARE(sheet.GetRisultatoCE().Valore(balance), QStringLiteral("200.00"));
        // The same 200.00 has two shares: 20.0 of the base 1000.00 on the balance side, and 40.0
        // of the revenues of 500.00 on the income side.
        QCOMPARE(sheet.GetRisultatoCE().Valore(StampaBilancio::ColPercentuale),
                 QStringLiteral("40.0"));
        // With a profit the loss has no value at all; it is an empty text, not "0.00".
        QVERIFY(sheet.GetPerdita().Valore(balance).isEmpty());
        // Row shares: 700/1000, 300/1000, 500/1000, 300/1000, 300/300, 500/500.
        const QList<QPair<const char *, const char *>> shares = {
            {"1000", "70.0"}, {"1020", "30.0"}, {"2000", "50.0"},
            {"2100", "30.0"}, {"3000", "100.0"}, {"4000", "100.0"}};
        // Liabilities are measured against the base of 1000.00 and not against their own total of
        // 800.00. That is why 50.0 and 30.0, with the profit's 20.0, add up to 100. Expenses and
        // revenues are measured against their own class total.
        for (const auto &share : shares)
            QCOMPARE(RowOf(sheet, QLatin1String(share.first)).GetCampo(StampaBilancio::ColPercentuale),
                     QLatin1String(share.second));
        // Liabilities and revenues read positive.
        QCOMPARE(RowOf(sheet, "2000").GetCampo(balance), QStringLiteral("500.00"));
        QCOMPARE(RowOf(sheet, "4000").GetCampo(movement), QStringLiteral("500.00"));
        QCOMPARE(MessageIds(sheet.GetMessaggi()), QStringList());
        // The return value reads the other way round from what one might expect: false means that
        // the sides agree, true that there is something to report, as in sidesDisagree and
        // undatedTransaction.
        QVERIFY(!sheet.VerificaSerie());
        // No previous year: no change in percent.
        QVERIFY(RowOf(sheet, "1000").GetCampo(StampaBilancio::ColPercentualePrecedente).isEmpty());
        // A single-currency book never shows currency balances.
        QVERIFY(!options.conImportiInDivisa);

        // A second run starts clean.
        sheet.Calcola();
        // If Calcola added to the totals of the first run instead of resetting them, this would
        // read 2000.00.
        QCOMPARE(sheet.GetTotaleClasse(1).Valore(balance), QStringLiteral("1000.00"));
        QCOMPARE(MessageIds(sheet.GetMessaggi()), QStringList());
    }

    // Assets 800 against liabilities 1000: Cash starts at 300 and Equity at -500, so the
    // opening is out by 200, and the loss shows on one side or the other.
    void loss_data()
    {
        QTest::addColumn<bool>("onLiabilities");
        QTest::addColumn<QString>("profit");
        QTest::addColumn<QString>("loss");
        QTest::addColumn<QString>("base");
        // The loss goes in as a positive amount on the smaller side: 800.00 + 200.00 = 1000.00,
        // which becomes the base and equals the liabilities.
        QTest::newRow("loss among the assets") << false << QString() << "200.00" << "1000.00";
        // Here the result stays in the profit's place as -200.00 and the loss is empty. The
        // liabilities come down to 1000.00 - 200.00 = 800.00, so the base is the assets' own
        // total.
        QTest::newRow("loss among the liabilities") << true << "-200.00" << QString() << "800.00";
    }

    void loss()
    {
        QFETCH(bool, onLiabilities);
        QFETCH(QString, profit);
        QFETCH(QString, loss);
        QFETCH(QString, base);
        BookS book;
        // Cash 500 -> 300 at the opening: assets 500 + 300 = 800, liabilities 1000 with a
        // loan of 500: the opening 2000 -700.
        book.Set({Account("1000", "Cash", {{Accounts::BClass, "1"}, {Accounts::Opening, "800.00"}}),
                  Account("2000", "Equity", {{Accounts::BClass, "2"}, {Accounts::Opening, "-800.00"}}),
                  Account("2100", "Loan", {{Accounts::BClass, "2"}}),
                  Account("3000", "Rent", {{Accounts::BClass, "3"}})},
                 {Transaction("20240110", "3000", "2100", "200.00")});
        // Assets 800, liabilities 800 + 200 = 1000, expenses 200.
        ReportBilancioOpzioni options(book.file.document);
        // The option decides where the loss is shown and which base the shares use. It leaves the
        // difference alone: the checks on D and R below expect -200.00 in both rows.
        options.perditaNeiPassivi = onLiabilities;
        StampaBilancio sheet(book.file.Logic(), &options);
        sheet.Calcola();
        const int balance = sheet.GetColonnaBase(sheet.GetSerieCorrente()) + 3;
        QCOMPARE(sheet.GetDifferenza().Valore(balance), QStringLiteral("-200.00"));
        QCOMPARE(sheet.GetUtile().Valore(balance), profit);
        QCOMPARE(sheet.GetPerdita().Valore(balance), loss);
        QCOMPARE(sheet.GetBase().Valore(balance), base);
        // R = 0 - 200 agrees with D.
        QCOMPARE(sheet.GetRisultatoCE().Valore(balance), QStringLiteral("-200.00"));
        // A loss by itself is no disagreement: both sides come to -200.00, so there is nothing to
        // report.
        QVERIFY(!sheet.VerificaSerie());
    }

    // 9000 has no base class: its 50.00 reach the revenues but no asset.
    void sidesDisagree()
    {
        // The account goes in without a base class and is debited with 50.00 against Sales.
        // Revenues rise from 500.00 to 550.00 while neither assets nor liabilities change, which
        // pulls the two results 50.00 apart.
        BookS book({Account("9000", "Suspense")},
                   {Transaction("20240410", "9000", "4000", "50.00")});
        ReportBilancioOpzioni options(book.file.document);
        StampaBilancio sheet(book.file.Logic(), &options);
        sheet.Calcola();
        const int balance = sheet.GetColonnaBase(sheet.GetSerieCorrente()) + 3;
        // D = 1000 - 800; R = 550 - 300.
        QCOMPARE(sheet.GetDifferenza().Valore(balance), QStringLiteral("200.00"));
        QCOMPARE(sheet.GetRisultatoCE().Valore(balance), QStringLiteral("250.00"));
        const QStringList ids = MessageIds(sheet.GetMessaggi());
        // Counted rather than merely searched for, so that the same disagreement reported twice
        // would fail too.
        QCOMPARE(ids.count(DoppiaMsg(DoppiaMsg::REP_ERR_DIFFUTILEATTUALE).GetMsgId()), 1);
        QVERIFY(sheet.VerificaSerie());
    }

    void previousYearDisagrees()
    {
        BookS book;
        // Previous-year balances that leave a profit of 100 on the balance side and 0 on the
        // income side.
        KDTabDati *accounts = book.file.Logic()->GetTabConti();
        QString prior = QStringLiteral("100.00");
        // Row 0 is Cash, the first standard account. No other account has a previous-year amount,
        // so the assets read 100.00 against liabilities of nothing, and expenses and revenues stay
        // empty. No recheck follows, so the value is what the sheet reads.
        accounts->SetCampo(0, Accounts::Prior, prior);
        ReportBilancioOpzioni options(book.file.document);
        // The previous year is compared just when its column is asked for; the second half of the
        // test switches this off and expects the message to go.
        options.conSaldoPrecedente = true;
        StampaBilancio sheet(book.file.Logic(), &options);
        sheet.Calcola();
        // Totals can be read by the document's own column ids as well as by the series' offsets;
        // the previous year is such a column.
        QCOMPARE(sheet.GetDifferenza().Valore(Accounts::Prior), QStringLiteral("100.00"));
        QVERIFY(MessageIds(sheet.GetMessaggi())
                    .contains(DoppiaMsg(DoppiaMsg::REP_ERR_DIFFUTILEPREC).GetMsgId()));
        // The sheet was given a pointer to these options, so a change made here takes effect at
        // the next Calcola without building a new sheet.
        options.conSaldoPrecedente = false;
        sheet.Calcola();
        QVERIFY(!MessageIds(sheet.GetMessaggi())
                     .contains(DoppiaMsg(DoppiaMsg::REP_ERR_DIFFUTILEPREC).GetMsgId()));
    }

    void totalsTableDisagrees()
    {
        BookS book;
        KDTabDati *totals = book.file.Logic()->GetTabTotali();
        QVERIFY(totals && totals->GetRowCount() > 2);
        // Makes sure that row 2 really is the one holding the result of 200.00 before it is
        // altered. Should the layout of the Totals table change, the test stops here instead of
        // spoiling another row.
        QCOMPARE(totals->GetRighe().At(2).GetCampo(Accounts::Balance), QStringLiteral("200.00"));
        QString wrong = QStringLiteral("199.00");
        // One franc off the computed 200.00. RecheckAll is not called again, so the wrong figure
        // stays in the table for both runs below.
        totals->SetCampo(2, Accounts::Balance, wrong);
        ReportBilancioOpzioni options(book.file.document);
        StampaBilancio sheet(book.file.Logic(), &options);
        sheet.Calcola();
        // The whole list is compared: the balance side and the income side still agree at 200.00,
        // so the message about the Totals table has to be the sole one.
        QCOMPARE(MessageIds(sheet.GetMessaggi()),
                 QStringList{DoppiaMsg(DoppiaMsg::REP_ERR_DIFFUTILETOT).GetMsgId()});
        // A period of its own is not compared with the Totals table.
        options.periodo.SetPeriodo(QStringLiteral("20240101"), QStringLiteral("20240131"));
        // In January just the first sale counts: assets 500 + 500 = 1000, liabilities 500, so D is
        // 500, and R is 500 as well. The Totals table still says 199.00, and yet no message may
        // appear.
        sheet.Calcola();
        QCOMPARE(MessageIds(sheet.GetMessaggi()), QStringList());
    }

    // A multi-currency book shaped as the large generated one: openings kept in the accounts'
    // currency (a dollar loan at the opening rate 0.90), written as positive numbers on both
    // sides. Cash opens at 500.00; the loan at 100.00 or -555.56 dollars (90.00 or -500.00
    // francs: -555.56 * 0.90 = -500.004); one sale of 100.00 to the cash.
    // Out of balance: Cash 600, Loan 90 in debit, Sales -100. The balance side reads
    // D = 600 - (-90) = 690 and the income side R = 100 - 0 = 100: the 590 between them are the
    // openings the recheck shows as their difference (500 + 90), and the Totals table agrees
    // with D, so only the two sides are reported, never the Totals table.
    // Balanced: D = 600 - 500 = 100 = R and nothing is reported.
    void openingsOutOfBalance_data()
    {
        QTest::addColumn<QString>("loanOpening");
        QTest::addColumn<QString>("difference");
        QTest::addColumn<QString>("openingDifference");
        QTest::addColumn<QStringList>("messages");
        // The loan's 100.00 dollars become 100.00 * 0.90 = 90.00 in debit. Being in class 2 its
        // sign is turned to -90.00, and subtracting that adds it to the 600.00 of Cash.
        QTest::newRow("debit openings on both sides, out by 500 + 90")
            << "100.00" << "690.00" << "590.00"
            << QStringList{DoppiaMsg(DoppiaMsg::REP_ERR_DIFFUTILEATTUALE).GetMsgId()};
        // An empty opening difference is expected here, not "0.00": the loan's -500.004 rounds to
        // -500.00 and cancels the opening of Cash exactly.
        QTest::newRow("dollar loan balancing the cash") << "-555.56" << "100.00" << QString()
                                                        << QStringList();
    }

    void openingsOutOfBalance()
    {
        QFETCH(QString, loanOpening);
        QFETCH(QString, difference);
        QFETCH(QString, openingDifference);
        QFETCH(QStringList, messages);
        // Builds on JournalFile directly because this book needs another set of parameters, a base
        // currency and an exchange rate, none of which BookS provides.
        JournalFile file(Params(130));
        ContDoppia *logic = file.Logic();
        QVERIFY(logic);
        logic->DatiBaseConta().DivisaBase = QStringLiteral("CHF");
        // The rate has to be in place before RecheckAll, since the loan states its opening in
        // dollars alone and the francs are derived from it.
        JournalFile::Fill(logic->GetTabCambi(),
                          {Row({{ExchangeRates::Currency, "USD"},
                                {ExchangeRates::Multiplier, "1"},
                                {ExchangeRates::Rate, "0.90"},
                                {ExchangeRates::RateOpening, "0.90"}})});
        TipoRiga loan = Account("1032", "Loan", {{Accounts::BClass, "2"}, {Accounts::Currency, "USD"}});
        // The francs column Opening is left unset on purpose: the case is about openings known in
        // the account currency. The amount comes from the data row, hence the separate call.
        loan.SetCampo(Accounts::OpeningCurrency, loanOpening);
        JournalFile::Fill(logic->GetTabConti(),
                          {Account("1000", "Cash",
                                   {{Accounts::BClass, "1"},
                                    {Accounts::Currency, "CHF"},
                                    {Accounts::OpeningCurrency, "500.00"}}),
                           loan,
                           Account("4000", "Sales",
                                   {{Accounts::BClass, "4"}, {Accounts::Currency, "CHF"}})});
        // Same order as in BookS::Set: accounts, index, transactions, recheck.
        logic->RebuildAccountIndexes(true);
        JournalFile::Fill(logic->GetTabMovimenti(),
                          {Transaction("20240110", "1000", "4000", "100.00",
                                       {{Transactions::ExchangeCurrency, "CHF"},
                                        {Transactions::AmountCurrency, "100.00"}})});
        logic->RecheckAll();

        const KDTabDati *totals = logic->GetTabTotali();
        // Rows 2 and 6 are read next, so the table needs at least seven rows.
        QVERIFY(totals && totals->GetRowCount() > 6);
        // Pins down what the recheck left in the Totals table before the sheet is looked at. If
        // these two lines fail, the cause lies in the bookkeeping and not in the report.
        QCOMPARE(totals->GetRighe().At(2).GetCampo(Totals::Balance), difference);
        QCOMPARE(totals->GetRighe().At(6).GetCampo(Totals::Opening), openingDifference);

        ReportBilancioOpzioni options(file.document);
        StampaBilancio sheet(logic, &options);
        sheet.Calcola();
        const int balance = sheet.GetColonnaBase(sheet.GetSerieCorrente()) + 3;
        // The base has been increased by 3 already, so this asks for a base above 0, that is, for
        // a current series with columns of its own.
        QVERIFY(balance > 3);
        QCOMPARE(sheet.GetDifferenza().Valore(balance), difference);
        // 100.00 in both rows: the openings belong to classes 1 and 2 and do not reach the income
        // side, whatever the loan is.
        QCOMPARE(sheet.GetRisultatoCE().Valore(balance), QStringLiteral("100.00"));
        QCOMPARE(MessageIds(sheet.GetMessaggi()), messages);
    }

    // Openings of every base class, dated at the accounting's start (1 January 2024): 1000
    // class 1 1000.00, 2000 class 2 -600.00, 3000 class 3 100.00, 4000 class 4 -500.00, 5000
    // class 5 70.00, 6000 class 6 -70.00, 7000 to 9000 classes 7 to 9 11.00, 12.00, 13.00;
    // then 50.00 rent paid on 10 February (3000 / 1000). The journal makes the openings of
    // classes 3 and 4 movements of the year and every other one an opening, so in January
    // rent and sales show their openings as the period's movement, the income statement
    // reading 500 - 100 = 400 like the balance sheet 1000 - 600; from February on they are
    // carried in as openings and only the 50.00 moves: assets 1000 - 50 = 950, expenses
    // 100 + 50 = 150, both sides 350. The other classes never move with their openings.
    void openingsOfEveryClassByPeriod_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        // T1, T3, T4, T5 and T9 as "balance/movement".
        QTest::addColumn<QStringList>("classTotals");
        QTest::addColumn<QString>("difference");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("resultMovement");
        // The opening column of 1000 and of 4000, as the series gives them.
        QTest::addColumn<QString>("cashOpening");
        QTest::addColumn<QString>("salesOpening");
        // Cash shows 1000.00 as opening and no movement, while Sales is the reverse: no opening
        // and 500.00 of movement. An empty half after the slash means no value, which is not the
        // same text as "0.00".
        QTest::newRow("first month")
            << "20240101"
            << "20240131"
            << QStringList{"1000.00/", "100.00/100.00", "500.00/500.00", "70.00/", "13.00/"}
            << "400.00"
            << "400.00"
            << "400.00"
            << "1000.00"
            << "";
        // The opening column keeps the journal's sign: Sales reads -500.00 there although its
        // class total reads 500.00. With no sale in February the movement of the result is 0 - 50
        // = -50.00, while its balance is 500 - 150 = 350.00.
        QTest::newRow("second month")
            << "20240201"
            << "20240229"
            << QStringList{"950.00/-50.00", "150.00/50.00", "500.00/", "70.00/", "13.00/"}
            << "350.00"
            << "350.00"
            << "-50.00"
            << "1000.00"
            << "-500.00";
        // Empty dates mean that the test sets no period. Openings and rent then fall in one span,
        // so expenses move by 100 + 50 = 150.00 and the result's movement equals its balance.
        QTest::newRow("whole year")
            << ""
            << ""
            << QStringList{"950.00/-50.00", "150.00/150.00", "500.00/500.00", "70.00/", "13.00/"}
            << "350.00"
            << "350.00"
            << "350.00"
            << "1000.00"
            << "";
    }

    void openingsOfEveryClassByPeriod()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QStringList, classTotals);
        QFETCH(QString, difference);
        QFETCH(QString, result);
        QFETCH(QString, resultMovement);
        QFETCH(QString, cashOpening);
        QFETCH(QString, salesOpening);
        BookS book;
        book.Set(
            {Account("1000", "Cash", {{Accounts::BClass, "1"}, {Accounts::Opening, "1000.00"}}),
             Account("2000", "Equity", {{Accounts::BClass, "2"}, {Accounts::Opening, "-600.00"}}),
             Account("3000", "Rent", {{Accounts::BClass, "3"}, {Accounts::Opening, "100.00"}}),
             Account("4000", "Sales", {{Accounts::BClass, "4"}, {Accounts::Opening, "-500.00"}}),
             Account("5000", "Off assets", {{Accounts::BClass, "5"}, {Accounts::Opening, "70.00"}}),
             Account("6000", "Off liabilities",
                     {{Accounts::BClass, "6"}, {Accounts::Opening, "-70.00"}}),
             Account("7000", "Seven", {{Accounts::BClass, "7"}, {Accounts::Opening, "11.00"}}),
             Account("8000", "Eight", {{Accounts::BClass, "8"}, {Accounts::Opening, "12.00"}}),
             Account("9000", "Nine", {{Accounts::BClass, "9"}, {Accounts::Opening, "13.00"}})},
            {Transaction("20240210", "3000", "1000", "50.00")});
        ReportBilancioOpzioni options(book.file.document);
        // Left out for empty dates so that the options keep the period they were created with.
        if (!start.isEmpty())
            options.periodo.SetPeriodo(start, end);
        StampaBilancio sheet(book.file.Logic(), &options);
        sheet.Calcola();
        const int b = sheet.GetColonnaBase(sheet.GetSerieCorrente());
        QVERIFY(b >= 16000);
        QStringList totals;
        // The order of the classes must match the lists in the data rows, which are compared as a
        // whole.
        for (const int k : {1, 3, 4, 5, 9})
            totals << sheet.GetTotaleClasse(k).Valore(b + 3) + QLatin1Char('/') +
                          sheet.GetTotaleClasse(k).Valore(b + 4);
        QCOMPARE(totals, classTotals);
        QCOMPARE(sheet.GetDifferenza().Valore(b + 3), difference);
        QCOMPARE(sheet.GetRisultatoCE().Valore(b + 3), result);
        QCOMPARE(sheet.GetRisultatoCE().Valore(b + 4), resultMovement);
        // The base column itself is the opening of the series.
        QCOMPARE(RowOf(sheet, "1000").GetCampo(b), cashOpening);
        QCOMPARE(RowOf(sheet, "4000").GetCampo(b), salesOpening);
        // The openings of classes 7 to 9 leave 36.00 without a counterpart (11 + 12 + 13), since
        // 70 and -70 cancel. Nothing is reported all the same, because both results are drawn from
        // classes 1 to 4 and agree.
        QCOMPARE(MessageIds(sheet.GetMessaggi()), QStringList());
    }

    void undatedTransaction()
    {
        BookS book({}, {Transaction("", "1000", "4000", "10.00")});
        ReportBilancioOpzioni options(book.file.document);
        StampaBilancio sheet(book.file.Logic(), &options);
        sheet.Calcola();
        // An entry without a date is enough to make the check return true.
        QVERIFY(sheet.VerificaSerie());
        const QStringList ids = MessageIds(sheet.GetMessaggi());
        QVERIFY(!ids.isEmpty());
        // Other messages may come first; the test asks for the undated one at the end of the list
        // and does not fix how many there are.
        QCOMPARE(ids.last(),
                 ContaMsg(ContaMsg::wrnRegistrazioneSenzaDataNonInclusaInStampa).GetMsgId());
    }

    // A cost centre of class 4 is inverted like revenue but counts in no total and gets no
    // share; odd classes never stop the run.
    void costCentreAndOddClasses()
    {
        // Besides the cost centre the book gets a class that is not a number and an opening that
        // is not an amount. The sale of 40.00 names the centre as P1 while its account row is
        // called .P1.
        BookS book({Account(".P1", "Project", {{Accounts::BClass, "4"}}),
                    Account("7000", "Seven", {{Accounts::BClass, "7"}}),
                    Account("8000", "Letter", {{Accounts::BClass, "x"}}),
                    Account("8100", "Words", {{Accounts::BClass, "1"}, {Accounts::Opening, "abc"}})},
                   {Transaction("20240120", "1000", "4000", "40.00",
                                {{Transactions::Cc1, "P1"}})});
        ReportBilancioOpzioni options(book.file.document);
        StampaBilancio sheet(book.file.Logic(), &options);
        sheet.Calcola();
        const int b = sheet.GetColonnaBase(sheet.GetSerieCorrente());
        const TipoRiga project = RowOf(sheet, ".P1");
        const KDTabDati *accounts = book.file.Logic()->GetTabConti();
        // The centre's balance is looked up in the document instead of being written down here, so
        // the test states just that the sheet shows the opposite sign, whichever sign the journal
        // uses.
        QString own;
        for (int i = 0; i < accounts->GetRowCount(); ++i) {
            if (accounts->GetRighe().At(i).GetCampo(Accounts::Account) == QLatin1String(".P1"))
                own = accounts->GetRighe().At(i).GetCampo(Accounts::Balance);
        }
        QVERIFY(!own.isEmpty());
        // Turns the sign in the text: "-40.00" becomes "40.00" and "40.00" becomes "-40.00". This
        // keeps the decimals as they are, so the strings can be compared directly.
        const QString inverted =
            own.startsWith(QLatin1Char('-')) ? own.mid(1) : QLatin1Char('-') + own;
        QCOMPARE(project.GetCampo(Accounts::Balance), inverted);
        QVERIFY(project.GetCampo(StampaBilancio::ColPercentuale).isEmpty());
        // T4 = 500 + 40 of Sales only, in the series and in the document's balance.
        QCOMPARE(sheet.GetTotaleClasse(4).Valore(b + 4), QStringLiteral("540.00"));
        // Were the centre counted along with Sales, the 40.00 would enter twice and the total
        // would read 580.00.
        QCOMPARE(sheet.GetTotaleClasse(4).Valore(Accounts::Balance), QStringLiteral("540.00"));
        // Classes 7 and "x" (read as 0) have their own totals; the run goes on.
        QVERIFY(sheet.GetTotaleClasse(7).Valore(b + 3).isEmpty());
    }

    // Class 0 and an empty class (read as 0) have their own total and shares of it, and
    // touch neither side: openings 10.00 and 5.00 give T0 15.00, shares 10/15 and 5/15.
    void classZeroAndEmpty()
    {
        // Both openings are debits without a counterpart, so the book is out by 15.00, and still
        // neither side of the sheet may move.
        BookS book({Account("0100", "Zero", {{Accounts::BClass, "0"}, {Accounts::Opening, "10.00"}}),
                    Account("0200", "Empty", {{Accounts::Opening, "5.00"}})});
        ReportBilancioOpzioni options(book.file.document);
        StampaBilancio sheet(book.file.Logic(), &options);
        sheet.Calcola();
        const int b = sheet.GetColonnaBase(sheet.GetSerieCorrente());
        QCOMPARE(sheet.GetTotaleClasse(0).Valore(b + 3), QStringLiteral("15.00"));
        // 10.00 of 15.00 is 66.67 percent, rounded to one decimal; 5.00 of 15.00 gives 33.3 in the
        // same way.
        QCOMPARE(RowOf(sheet, "0100").GetCampo(StampaBilancio::ColPercentuale),
                 QStringLiteral("66.7"));
        QCOMPARE(RowOf(sheet, "0200").GetCampo(StampaBilancio::ColPercentuale),
                 QStringLiteral("33.3"));
        QCOMPARE(sheet.GetTotaleClasse(1).Valore(b + 3), QStringLiteral("1000.00"));
        QCOMPARE(sheet.GetDifferenza().Valore(b + 3), QStringLiteral("200.00"));
        QCOMPARE(sheet.GetRisultatoCE().Valore(b + 3), QStringLiteral("200.00"));
        QCOMPARE(MessageIds(sheet.GetMessaggi()), QStringList());
        Report::DocumentNode report;
        Report::CssStyleSheet styles;
        // Calcola has run already, so the sheet is printed directly. Accounts outside the four
        // printed classes must not make the printing fail or leave the document empty.
        QVERIFY(sheet.Stampa(&report, &styles, {0, 0, 0, 0}));
        QVERIFY(!report.GetChildren().isEmpty());
    }

    void printS()
    {
        BookS book;
        ReportBilancioOpzioni options(book.file.document);
        Printed out;
        Print(book, options, out);
        int breaks = 0;
        const QList<QStringList> tables = Tables(out.report, &breaks);
        // Four tables and three breaks: the first table starts the document without one.
        QCOMPARE(breaks, 3);
        QCOMPARE(tables.size(), 4);
        // The order of the cells is account, description, amount, share and a last column that has
        // no value in this book and prints as -.-. Totals carry no share, hence the empty cell
        // before it.
        QCOMPARE(tables[0], QStringList({"1000|Cash|700.00|70.0%|-.-#account",
                                         "1020|Bank|300.00|30.0%|-.-#account",
                                         "TOTAL ASSETS|1'000.00||-.-#group level1"}));
        // The profit stands above the total and is part of it: 500 + 300 + 200 = 1000, the same
        // figure as the assets.
        QCOMPARE(tables[1], QStringList({"2000|Equity|500.00|50.0%|-.-#account",
                                         "2100|Loan|300.00|30.0%|-.-#account",
                                         "Profit|200.00|20.0%|-.-#group profit",
                                         "TOTAL LIABILITIES|1'000.00||-.-#group level1"}));
        QCOMPARE(tables[2].last(), QStringLiteral("TOTAL EXPENSES|300.00||-.-#group level1"));
        // The revenue page repeats the total of the expenses, so that the profit of 500 - 300 can
        // be followed without turning back. Its share is 40.0% here and 20.0% among the
        // liabilities.
        QCOMPARE(tables[3], QStringList({"4000|Sales|500.00|100.0%|-.-#account",
                                         "TOTAL REVENUE|500.00||-.-#group level1",
                                         "TOTAL EXPENSES|300.00||-.-#group level1",
                                         "Profit|200.00|40.0%|-.-#group profit"}));
        // No header texts: the page header is hidden; no date or page number: the footer too.
        QVERIFY(out.report.GetHeader()->GetChildren().isEmpty());
        // The footer has three children even with nothing to show; printHeaderFooterPeriod finds
        // the same three with page numbers on.
        QCOMPARE(out.report.GetFooter()->GetChildren().size(), 3);
    }

    void printLayouts_data()
    {
        QTest::addColumn<bool>("onlyRevenue");
        QTest::addColumn<bool>("twoPerPage");
        QTest::addColumn<int>("breaks");
        // A single table comes first in the document, so it has no break before it.
        QTest::newRow("revenue only") << true << false << 0;
        // Assets and liabilities share the first page, expenses and revenues the second, which
        // leaves one break.
        QTest::newRow("two classes a page") << false << true << 1;
    }

    void printLayouts()
    {
        QFETCH(bool, onlyRevenue);
        QFETCH(bool, twoPerPage);
        QFETCH(int, breaks);
        BookS book;
        ReportBilancioOpzioni options(book.file.document);
        if (onlyRevenue)
            options.stampaAttivi = options.stampaPassivi = options.stampaCosti = false;
        // With this option expenses and revenues stand on the same page, and the revenue table
        // shrinks from four rows to three: Sales, TOTAL REVENUE and Profit.
        options.dueClassiPerPagina = twoPerPage;
        Printed out;
        Print(book, options, out);
        // Starts from -1, a count that Tables cannot return, so a value that was not filled in
        // cannot pass for the expected 0.
        int found = -1;
        const QList<QStringList> tables = Tables(out.report, &found);
        QCOMPARE(found, breaks);
        if (onlyRevenue) {
            QCOMPARE(tables.size(), 1);
            // Skips the Sales row and takes the two totals. The expenses total appears although
            // the expenses table is switched off: what is printed does not limit what Calcola adds
            // up.
            QCOMPARE(tables[0].mid(1, 2),
                     QStringList({"TOTAL REVENUE|500.00||-.-#group level1",
                                  "TOTAL EXPENSES|300.00||-.-#group level1"}));
        } else {
            // With both classes on a page the revenues do not repeat the expenses total.
            QCOMPARE(tables[3].size(), 3);
        }
    }

    void printLossAndIdleAccount_data()
    {
        QTest::addColumn<bool>("onLiabilities");
        QTest::newRow("assets side") << false;
        QTest::newRow("liabilities side") << true;
    }

    void printLossAndIdleAccount()
    {
        QFETCH(bool, onLiabilities);
        BookS book;
        // The book of the loss test with one more account, Idle, that has neither an opening nor a
        // movement.
        book.Set({Account("1000", "Cash", {{Accounts::BClass, "1"}, {Accounts::Opening, "800.00"}}),
                  Account("1090", "Idle", {{Accounts::BClass, "1"}}),
                  Account("2000", "Equity", {{Accounts::BClass, "2"}, {Accounts::Opening, "-800.00"}}),
                  Account("2100", "Loan", {{Accounts::BClass, "2"}}),
                  Account("3000", "Rent", {{Accounts::BClass, "3"}})},
                 {Transaction("20240110", "3000", "2100", "200.00")});
        ReportBilancioOpzioni options(book.file.document);
        options.perditaNeiPassivi = onLiabilities;
        // Asks for accounts without a balance to be printed. Idle is there to show it: its amount
        // comes out as -.- and its share as an empty cell.
        options.conSaldiAZero = true;
        Printed out;
        Print(book, options, out);
        const QList<QStringList> tables = Tables(out.report);
        QVERIFY(tables[0].contains("1090|Idle|-.-||-.-#account"));
        // The same loss has two shares because the base changes with the side: 200 / 1000 = 20.0%
        // among the assets, -200 / 800 = -25.0% among the liabilities. The row carries the class
        // "profit" in both cases.
        if (!onLiabilities) {
            // Loss 200 of liabilities 1000.
            QVERIFY(tables[0].contains("Loss|200.00|20.0%|-.-#group profit"));
            // 800.00 of Cash plus the loss of 200.00.
            QCOMPARE(tables[0].last(), QStringLiteral("TOTAL ASSETS|1'000.00||-.-#group level1"));
        } else {
            // -200 of assets 800.
            QVERIFY(tables[1].contains("Loss|-200.00|-25.0%|-.-#group profit"));
            // The assets stay at Cash alone, since the loss has gone to the other table.
            QCOMPARE(tables[0].last(), QStringLiteral("TOTAL ASSETS|800.00||-.-#group level1"));
        }
    }

    void printHeaderFooterPeriod()
    {
        BookS book;
        ReportBilancioOpzioni options(book.file.document);
        options.csIntestazione1 = QStringLiteral("Muster AG");
        options.conNumeriPagina = true;
        options.conSaldoPrecedente = true;
        // The half year still covers all three transactions, January to March, so the liabilities
        // table keeps its three rows before the total.
        options.periodo.SetPeriodo(QStringLiteral("20240101"), QStringLiteral("20240630"));
        Printed out;
        Print(book, options, out);
        QCOMPARE(out.report.GetHeader()->GetChildren().size(), 1);
        QCOMPARE(out.report.GetHeader()->GetChildren().first()->GetText(), QStringLiteral("Muster AG"));
        const QList<Report::BaseNode *> footer = out.report.GetFooter()->GetChildren();
        QCOMPARE(footer.size(), 3);
        // The page number sits in the third part of the footer, between two other nodes: a dash
        // comes first, and the middle one is a "field" node rather than a fixed text.
        QCOMPARE(footer[2]->GetChildren().size(), 3);
        QCOMPARE(footer[2]->GetChildren()[0]->GetText(), QStringLiteral("-"));
        QCOMPARE(footer[2]->GetChildren()[1]->GetTag(), QStringLiteral("field"));
        const QList<QStringList> tables = Tables(out.report);
        // Table 1 is the liabilities; after Equity and Loan its third row is the profit.
        const QString profit = tables[1][2];
        // Where printS finds plain "Profit", the label now goes on in square brackets. The test
        // checks the brackets and leaves the text inside open.
        QVERIFY2(profit.startsWith(QLatin1String("Profit [")), qPrintable(profit));
        // Cuts off the first cell, since the joined row ends with the other cells and the row's
        // classes.
        QVERIFY(profit.section('|', 0, 0).endsWith(QLatin1Char(']')));
    }

    void printToPdf_data()
    {
        QTest::addColumn<bool>("twoPerPage");
        QTest::addColumn<int>("pages");
        // One page more than the breaks counted in the layout tests: 3 + 1 here and 1 + 1 in the
        // next row.
        QTest::newRow("a page per class") << false << 4;
        QTest::newRow("two classes a page") << true << 2;
    }

    void printToPdf()
    {
        QFETCH(bool, twoPerPage);
        QFETCH(int, pages);
        const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
        // A missing tool is a failure and not a skip, so that a machine without the tools cannot
        // pass for one on which the files were checked.
        if (qpdf.isEmpty() || pdfinfo.isEmpty() || pdftotext.isEmpty() || xmllint.isEmpty())
            QFAIL("qpdf, poppler-utils and libxml2-utils are needed: scripts/install-deps.sh");
        BookS book;
        ReportBilancioOpzioni options(book.file.document);
        options.dueClassiPerPagina = twoPerPage;
        Printed out;
        Print(book, options, out);
        // The directory and the files in it are removed when the slot ends, also when a check
        // returns early.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("balance.pdf"));
        Report::ReportExporterTool exporter(&out.report, &out.sheet);
        QVERIFY2(exporter.ExportPdf(path), qPrintable(exporter.GetLastError()));
        const Run info = RunTool(pdfinfo, {path});
        QCOMPARE(info.exitCode, 0);
        // The word boundary at the end stops an expected 4 from matching a file of 40 pages; the
        // spaces are left open because pdfinfo pads its columns.
        QVERIFY2(info.output.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\b").arg(pages))),
                 qPrintable(info.output));
        // qpdf returns a code other than 0 for warnings as well as for errors, so the file has to
        // pass without either.
        QCOMPARE(RunTool(qpdf, {QStringLiteral("--check"), path}).exitCode, 0);
        // The dash makes pdftotext write to its standard output, where RunTool collects it.
        const Run text = RunTool(pdftotext, {path, QStringLiteral("-")});
        QVERIFY(text.output.contains(QLatin1String("TOTAL ASSETS")));
        QVERIFY(text.output.contains(QLatin1String("1'000.00")));
        const QString html = dir.filePath(QStringLiteral("balance.html"));
        QVERIFY2(exporter.ExportHtml(html), qPrintable(exporter.GetLastError()));
        // xmllint parses the page as XML, so the exported HTML has to be well formed, with its
        // tags closed; --noout leaves nothing but complaints in the output.
        const Run lint = RunTool(xmllint, {QStringLiteral("--noout"), html});
        QVERIFY2(lint.exitCode == 0, qPrintable(lint.output));
    }

    // Seeded books: the class totals equal the sum of the accounts' balances of the document
    // by class, and the two results agree whenever the book balances.
    void generatedBooks()
    {
        // Fixed seeds give the same six books at each run, so a failing one can be reproduced.
        for (quint32 seed = 1; seed <= 6; ++seed) {
            QRandomGenerator random(seed);
            BookS book;
            const char *ids[] = {"1000", "1020", "2000", "2100", "3000", "4000"};
            // Date and amount texts live as long as the rows are built from them.
            QVector<QByteArray> texts;
            QList<TipoRiga> transactions;
            for (int i = 0; i < 40; ++i) {
                const int debit = random.bounded(6);
                // The credit account lies 1 to 5 places after the debit one, wrapping round, so
                // the two differ: debit 4 with a draw of 3 gives (4 + 1 + 3) % 6 = 2.
                const int credit = (debit + 1 + random.bounded(5)) % 6;
                // The upper bound is excluded: amounts run from 0.01 to 999.99 and are not zero.
                const int cents = random.bounded(1, 100000);
                // The cents are padded to two digits, so 705 becomes "7.05" and not "7.5". Days
                // stop at 28, which makes each date valid in February too.
                texts << QStringLiteral("%1.%2")
                             .arg(cents / 100)
                             .arg(cents % 100, 2, 10, QLatin1Char('0'))
                             .toLatin1()
                      << QStringLiteral("2024%1%2")
                             .arg(random.bounded(1, 13), 2, 10, QLatin1Char('0'))
                             .arg(random.bounded(1, 29), 2, 10, QLatin1Char('0'))
                             .toLatin1();
                // The amount was appended before the date, so the date is last and the amount
                // second to last. The vector may reallocate as it grows, but the characters of a
                // QByteArray live on the heap and do not move with it.
                transactions << Transaction(texts.last().constData(), ids[debit], ids[credit],
                                            texts[texts.size() - 2].constData());
            }
            // The same six accounts as the constructor's, while its three transactions are
            // replaced by the forty generated ones.
            book.Set({Account("1000", "Cash", {{Accounts::BClass, "1"}, {Accounts::Opening, "500.00"}}),
                      Account("1020", "Bank", {{Accounts::BClass, "1"}}),
                      Account("2000", "Equity", {{Accounts::BClass, "2"}, {Accounts::Opening, "-500.00"}}),
                      Account("2100", "Loan", {{Accounts::BClass, "2"}}),
                      Account("3000", "Rent", {{Accounts::BClass, "3"}}),
                      Account("4000", "Sales", {{Accounts::BClass, "4"}})},
                     transactions);
            ReportBilancioOpzioni options(book.file.document);
            StampaBilancio sheet(book.file.Logic(), &options);
            sheet.Calcola();
            const int b = sheet.GetColonnaBase(sheet.GetSerieCorrente());
            const KDTabDati *accounts = book.file.Logic()->GetTabConti();
            // Indexed by class number, so entry 0 stays unused. The sums are kept in cents as
            // integers, to compare exactly instead of within a tolerance.
            qint64 byClass[5] = {0, 0, 0, 0, 0};
            for (int i = 0; i < accounts->GetRowCount(); ++i) {
                const TipoRiga &row = accounts->GetRighe().At(i);
                const int k = row.GetCampo(Accounts::BClass).toInt();
                const QString text = row.GetCampo(Accounts::Balance);
                // Rounding is needed because the product may fall just short: 4.35 * 100 is
                // 434.99999999999994 in floating point and would be cut to 434.
                if (k >= 1 && k <= 4 && !text.isEmpty())
                    byClass[k] += qRound64(text.toDouble() * 100);
            }
            // An empty text converts to 0, so a class whose total has no value matches a sum of
            // zero.
            const auto cents = [](const QString &text) { return qRound64(text.toDouble() * 100); };
            QCOMPARE(cents(sheet.GetTotaleClasse(1).Valore(b + 3)), byClass[1]);
            // The document holds liabilities and revenues as credits, that is negative, while the
            // sheet turns them positive; classes 2 and 4 are therefore negated and 1 and 3 are
            // not.
            QCOMPARE(cents(sheet.GetTotaleClasse(2).Valore(b + 3)), -byClass[2]);
            // The expense and revenue accounts have no opening here, so their movement over the
            // whole year is the same as their balance in the document.
            QCOMPARE(cents(sheet.GetTotaleClasse(3).Valore(b + 4)), byClass[3]);
            QCOMPARE(cents(sheet.GetTotaleClasse(4).Valore(b + 4)), -byClass[4]);
            // Holds for each book: the openings cancel at 500.00 and each transaction debits and
            // credits accounts of classes 1 to 4, so assets minus liabilities equals revenues
            // minus expenses.
            QCOMPARE(sheet.GetDifferenza().Valore(b + 3), sheet.GetRisultatoCE().Valore(b + 3));
            QVERIFY2(!sheet.VerificaSerie(), qPrintable(MessageIds(sheet.GetMessaggi()).join(',')));
        }
    }
};

int main(int argc, char **argv)
{
    // The application object is created before the tests so that the Qt classes they use, QProcess
    // among them, find it. The value returned at the end becomes the program's exit code.
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestStampaBilancio>(argc, argv);
}

#include "tst_stampabilancio.moc"

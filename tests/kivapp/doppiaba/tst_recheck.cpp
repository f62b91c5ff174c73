// The recalculation drivers of a double-entry book: group totals, the full recheck (also
// cancelled), exchange differences, and the recheck agreeing with the balances that the row
// handlers kept current through a random run of edits.
#include "columnids.h"
#include "msgbase.h"
#include "readerfixture.h"

#include "appmsg.h"
#include "contamsg.h"
#include "doppiamsg.h"
#include "filecartella.h"
#include "infomessages.h"
#include "kdtabdati.h"
#include "kivtablemodel.h"
#include "tiporiga.h"
#include "waittool.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace kiv::col;

using namespace readertest;

namespace {

// Returns the stored text unformatted. The tests tell an empty cell from "0.00": where no amount
// is due they expect an empty string.
QString Cell(KDTabDati *table, int row, int column)
{
    QString text;
    table->GetCampo(row, column, text);
    return text;
}

// Compares message ids only, not arguments or wording. After the document's own messages it
// searches those held for no document, so a caller need not know where a message was filed. With a
// null document both loops read that second list.
bool HasMessage(KivCartella *document, const MsgBase &msg)
{
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (qulonglong id : messages->GetMessageIds(document)) {
        if (messages->GetMessage(id).msgId == msg.GetMsgId())
            return true;
    }
    for (qulonglong id : messages->GetMessageIds(nullptr)) {
        if (messages->GetMessage(id).msgId == msg.GetMsgId())
            return true;
    }
    return false;
}

// Accounts 1000, 1010 (group 11 in 1 in TA), 2000 (group 21 in 2 in TA); 3000 (group 3).
QVector<TipoRiga> NestedChart()
{
    // Tests address these rows by index, so the order is fixed: 0 and 1 are accounts 1000 and
    // 1010, 2 is group 11, 3 is account 2000, 4 is group 21, 5 and 6 are groups 1 and 2, 7 is TA,
    // 8 is account 3000 and 9 is group 3. A row put in between would shift the expected values
    // onto other rows.
    return {Row({{Accounts::Account, "1000"}, {Accounts::BClass, "1"}, {Accounts::Gr, "11"}}),
            Row({{Accounts::Account, "1010"}, {Accounts::BClass, "1"}, {Accounts::Gr, "11"}}),
            Row({{Accounts::Group, "11"}, {Accounts::Gr, "1"}}),
            Row({{Accounts::Account, "2000"}, {Accounts::BClass, "2"}, {Accounts::Gr, "21"}}),
            Row({{Accounts::Group, "21"}, {Accounts::Gr, "2"}}),
            Row({{Accounts::Group, "1"}, {Accounts::Gr, "TA"}}),
            Row({{Accounts::Group, "2"}, {Accounts::Gr, "TA"}}),
            Row({{Accounts::Group, "TA"}}),
            Row({{Accounts::Account, "3000"}, {Accounts::BClass, "3"}, {Accounts::Gr, "3"}}),
            Row({{Accounts::Group, "3"}})};
}

// The nested chart and 100.00 from 1000 to 2000, rechecked.
void StartWithOneTransaction(Book &book)
{
    // Afterwards account 1000 and its groups 11 and 1 stand at 100.00, account 2000 and its groups
    // at -100.00. The recheck comes last because it builds the balances from both tables.
    Book::SetRows(book.logic->GetTabConti(), NestedChart());
    Book::SetRows(book.logic->GetTabMovimenti(), {Row({{Transactions::Date, "20260105"},
                                                       {Transactions::AccountDebit, "1000"},
                                                       {Transactions::AccountCredit, "2000"},
                                                       {Transactions::Amount, "100.00"}})});
    book.logic->RecheckAll();
}

// The rows of a seeded random run: two seeds in a book of the kind, one in its kind with
// currencies.
void SeededRuns(const char *name, int kind, int currencyKind, unsigned seed, unsigned otherSeed)
{
    // The values streamed into the rows below must follow the order of these columns. The run with
    // currencies repeats the first seed in the other kind of book; the tests fetch the values by
    // column name.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("currencies");
    QTest::addColumn<unsigned>("seed");
    const QString label = QLatin1String(name);
    QTest::newRow(name) << kind << false << seed;
    QTest::newRow(qPrintable(label + QStringLiteral(", other seed"))) << kind << false << otherSeed;
    QTest::newRow(qPrintable(label + QStringLiteral(" and currencies")))
        << currencyKind << true << seed;
}

// Starts a seeded run on an empty book: the nested chart and the extra accounts, in francs
// where the book has currencies and an account names no currency of its own, the VAT codes
// if any, no transactions, all rechecked.
void StartRun(Book &book, bool currencies, const QVector<TipoRiga> &extraAccounts,
              const QVector<TipoRiga> &vatCodes = {})
{
    QVector<TipoRiga> chart = NestedChart() + extraAccounts;
    // Group rows are skipped because their account field is empty, and an account that names a
    // currency, such as the dollar accounts, keeps it. Without currencies the chart stays as
    // given.
    for (TipoRiga &row : chart) {
        if (currencies && !row.GetCampo(Accounts::Account).isEmpty() &&
            row.GetCampo(Accounts::Currency).isEmpty())
            row.SetCampo(Accounts::Currency, QStringLiteral("CHF"));
    }
    Book::SetRows(book.logic->GetTabConti(), chart);
    if (!vatCodes.isEmpty())
        Book::SetRows(book.logic->GetTabCodiciIva(), vatCodes);
    // With no transactions the recheck below posts openings alone, so each later balance comes
    // from these openings and from the edits of the run.
    Book::SetRows(book.logic->GetTabMovimenti(), {});
    book.logic->RecheckAll();
}

// An amount from 0.01 to 999.99.
QString RandomAmount(QRandomGenerator &random)
{
    // The upper limit of bounded() is exclusive, so the draw is 1 to 99999 and the amount is never
    // zero: 1 gives 0.01, 99999 gives 999.99. QString::number writes a decimal point whatever the
    // locale.
    return QString::number(random.bounded(1, 100000) / 100.0, 'f', 2);
}

// Brings the totals up to date the way the edits do, then checks that a full recheck finds
// the same balances, group totals and differences; the context names the run in a failure.
void CompareWithRecheck(ContDoppia *logic, const QString &context)
{
    KDTabDati *accounts = logic->GetTabConti();
    KDTabDati *totals = logic->GetTabTotali();
    // Group totals may still be stale after the edits, so they are summed first. This works from
    // the balances the edits left, whereas RecheckAll below rebuilds those balances too.
    logic->Recalculate();
    // The rows are kept as values of their own before the recheck, which rewrites the same tables
    // in place. Read afterwards, both sides of the comparison would be the recheck's result.
    const ListaRighe incrementalAccounts = accounts->GetRighe();
    const ListaRighe incrementalTotals = totals->GetRighe();
    const ContaDatiBase incrementalData = logic->GetDatiBaseConta();
    logic->RecheckAll();

    const auto agree = [&context](KDTabDati *table, const ListaRighe &incremental,
                                  std::initializer_list<int> columns) {
        // A failed check returns from the lambda only, not from the function around it. The row
        // count is compared first, so that the index below stays inside the kept rows.
        QCOMPARE(table->GetRowCount(), incremental.GetCount());
        for (int i = 0; i < table->GetRowCount(); ++i) {
            for (const int column : columns) {
                const QString recheck = Cell(table, i, column);
                const QString kept = incremental.At(i).GetCampo(column);
                // Compared as text, so "0.00" against an empty cell would count as a difference.
                // The message names run, table, row and column, without which a failure in a
                // random run could hardly be traced.
                QVERIFY2(recheck == kept,
                         qPrintable(QStringLiteral("%1 table %2 row %3 column %4: %5 vs %6")
                                        .arg(context)
                                        .arg(table->GetId())
                                        .arg(i)
                                        .arg(column)
                                        .arg(recheck, kept)));
            }
        }
    };
    agree(accounts, incrementalAccounts,
          {Accounts::Opening, Accounts::Balance, Accounts::Debit, Accounts::Credit,
           Accounts::BalanceCurrency, Accounts::DebitCurrency, Accounts::CreditCurrency});
    // The lambda cannot end this function, so the failure is asked for here. The callers do the
    // same after CompareWithRecheck, for the same reason.
    if (QTest::currentTestFailed())
        return;
    agree(totals, incrementalTotals, {Totals::Opening, Totals::Balance});
    if (QTest::currentTestFailed())
        return;
    // These two differences are kept with the book's base data and not in a table row, so the cell
    // comparison above does not cover them.
    QCOMPARE(logic->GetDatiBaseConta().DifferenzaDareAvere, incrementalData.DifferenzaDareAvere);
    QCOMPARE(logic->GetDatiBaseConta().DifferenzaSaldiIniziali,
             incrementalData.DifferenzaSaldiIniziali);
}

} // namespace

class TestRecheck : public QObject
{
    Q_OBJECT

private slots:
    // Each data row gets new globals as well, so a random run does not start from what another one
    // left. The tests check m_globals->ok before they build a book on it.
    void init() { m_globals = std::make_unique<Globals>(); }
    void cleanup() { m_globals.reset(); }

    void threeLevelGroupSums();
    void budgetDifferenceOnlyWithABudget();
    void autoRecalculateRespectsManualMode();
    void cancelledRecheckStaysMarked();
    void exchangeDifferences_data();
    void exchangeDifferences();
    void secondCurrencyColumns();
    void randomEditsAgreeWithRecheck_data();
    void randomEditsAgreeWithRecheck();
    void randomEditsAgreeWithRecheckOnWorkers_data();
    void randomEditsAgreeWithRecheckOnWorkers();
    void randomBaseClassesAgreeWithRecheck_data();
    void randomBaseClassesAgreeWithRecheck();
    void completeVatRowsKeepTheBookBalanced_data();
    void completeVatRowsKeepTheBookBalanced();
    void calculatedColumnsOfCompositeTransactions();
    void checkTransactionRowsRequiresDates();
    void clearMovementsForNewYear();
    void cellEditorQueries_data();
    void cellEditorQueries();
    void formatPartsText();
    void pastedRowTakesVatCodeOfItsAccount();
    void typedAndSavedBookHasNoStaleTotals();

private:
    // Not a slot, so the test runner does not call it by itself. It is the shared body of the two
    // randomEdits tests, which differ in how the full recheck reads the transactions.
    void RunRandomEdits();

    std::unique_ptr<Globals> m_globals;
};

// Amounts climb three levels: 1000 and 1010 add up in group 11, group 11 goes into group 1, and
// groups 1 and 2 go into TA. The test first checks a full recheck, then a single edit followed by
// a recalculation of the totals.
void TestRecheck::threeLevelGroupSums()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    KDTabDati *accounts = book.logic->GetTabConti();
    Book::SetRows(accounts, NestedChart());
    Book::SetRows(book.logic->GetTabMovimenti(), {Row({{Transactions::Date, "20260105"},
                                                       {Transactions::AccountDebit, "1000"},
                                                       {Transactions::AccountCredit, "2000"},
                                                       {Transactions::Amount, "100.00"}}),
                                                  Row({{Transactions::Date, "20260106"},
                                                       {Transactions::AccountDebit, "1010"},
                                                       {Transactions::AccountCredit, "1000"},
                                                       {Transactions::Amount, "30.00"}}),
                                                  Row({{Transactions::Date, "20260107"},
                                                       {Transactions::AccountDebit, "3000"},
                                                       {Transactions::AccountCredit, "1010"},
                                                       {Transactions::Amount, "5.00"}})});
    book.logic->RecheckAll();
    // A full recheck brings the group totals up to date as well, so it has to clear both marks and
    // not only the one for the full recheck.
    QVERIFY(!book.logic->GetDatiBaseConta().DeveRicalcolareTotali);
    QVERIFY(!book.logic->GetDatiBaseConta().DeveRicalcolareTutto);
    // 1000: +100 -30 = 70; 1010: +30 -5 = 25; group 11 = 95; 2000: -100.
    QCOMPARE(Cell(accounts, 0, Accounts::Balance), QStringLiteral("70.00"));
    QCOMPARE(Cell(accounts, 1, Accounts::Balance), QStringLiteral("25.00"));
    QCOMPARE(Cell(accounts, 2, Accounts::Balance), QStringLiteral("95.00"));
    // Group 11 adds the debits and credits of its accounts separately: 100 + 30 = 130 debit and 30
    // + 5 = 35 credit, which leaves the 95 above. Transactions between its own accounts count on
    // both sides.
    QCOMPARE(Cell(accounts, 2, Accounts::Debit), QStringLiteral("130.00"));
    QCOMPARE(Cell(accounts, 2, Accounts::Credit), QStringLiteral("35.00"));
    QCOMPARE(Cell(accounts, 5, Accounts::Balance), QStringLiteral("95.00"));
    QCOMPARE(Cell(accounts, 6, Accounts::Balance), QStringLiteral("-100.00"));
    // TA takes 95 from group 1 and -100 from group 2, which gives -5. Its debit is the 130 of
    // group 1 alone; its credit is 35 + 100 = 135.
    QCOMPARE(Cell(accounts, 7, Accounts::Balance), QStringLiteral("-5.00"));
    QCOMPARE(Cell(accounts, 7, Accounts::Debit), QStringLiteral("130.00"));
    QCOMPARE(Cell(accounts, 7, Accounts::Credit), QStringLiteral("135.00"));

    // An edit leaves the totals stale until the automatic recalculation.
    QString text = QStringLiteral("40.00");
    QVERIFY(book.logic->GetTabMovimenti()->SetCampo(1, Transactions::Amount, text));
    QVERIFY(book.logic->GetDatiBaseConta().DeveRicalcolareTotali);
    book.logic->Recalculate();
    QVERIFY(!book.logic->GetDatiBaseConta().DeveRicalcolareTotali);
    // The edited row moves money from 1000 to 1010, both in group 11, so the balance stays at 95
    // while debit becomes 100 + 40 = 140 and credit 40 + 5 = 45. A check of the balance alone
    // would not notice stale totals.
    QCOMPARE(Cell(accounts, 2, Accounts::Balance), QStringLiteral("95.00"));
    QCOMPARE(Cell(accounts, 2, Accounts::Debit), QStringLiteral("140.00"));
    QCOMPARE(Cell(accounts, 5, Accounts::Credit), QStringLiteral("45.00"));
}

void TestRecheck::budgetDifferenceOnlyWithABudget()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    KDTabDati *accounts = book.logic->GetTabConti();
    StartWithOneTransaction(book);
    // As long as no row has a budget the column stays empty in every row, also where there is a
    // balance to compare.
    for (int i = 0; i < accounts->GetRowCount(); ++i)
        QCOMPARE(Cell(accounts, i, Accounts::BudgetDifference), QString());
    QString text = QStringLiteral("60.00");
    QVERIFY(accounts->SetCampo(0, Accounts::Budget, text));
    book.logic->Recalculate();
    // The difference is balance less budget: 100 - 60 = 40. One budget in the chart is enough to
    // fill the column for other accounts too: row 3 has none of its own and shows its whole
    // balance, -100.
    QCOMPARE(Cell(accounts, 0, Accounts::BudgetDifference), QStringLiteral("40.00"));
    QCOMPARE(Cell(accounts, 3, Accounts::BudgetDifference), QStringLiteral("-100.00"));
}

void TestRecheck::autoRecalculateRespectsManualMode()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    KDTabDati *accounts = book.logic->GetTabConti();
    StartWithOneTransaction(book);
    book.logic->DatiBaseConta().RicalcoloManuale = true;
    QString text = QStringLiteral("10.00");
    QVERIFY(book.logic->GetTabMovimenti()->SetCampo(0, Transactions::Amount, text));
    // In manual mode this call leaves the totals alone and the mark standing. Group 11 still shows
    // the 100.00 from before the edit, so the user can be told that it is stale.
    book.logic->UpdateTotals(true);
    QVERIFY(book.logic->GetDatiBaseConta().DeveRicalcolareTotali);
    QCOMPARE(Cell(accounts, 2, Accounts::Balance), QStringLiteral("100.00"));
    book.logic->DatiBaseConta().RicalcoloManuale = false;
    // The same call with manual mode off now sums the totals and clears the mark; the edit made in
    // between was not lost.
    book.logic->UpdateTotals(true);
    QVERIFY(!book.logic->GetDatiBaseConta().DeveRicalcolareTotali);
    QCOMPARE(Cell(accounts, 2, Accounts::Balance), QStringLiteral("10.00"));
}

void TestRecheck::cancelledRecheckStaysMarked()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    KDTabDati *accounts = book.logic->GetTabConti();
    Book::SetRows(accounts, NestedChart());
    QVector<TipoRiga> moves;
    // Fifty equal transactions of 1.00 make the complete result easy to tell from a partial one:
    // 50.00 on account 1000.
    for (int i = 0; i < 50; ++i)
        moves.append(Row({{Transactions::Date, "20260105"},
                          {Transactions::AccountDebit, "1000"},
                          {Transactions::AccountCredit, "2000"},
                          {Transactions::Amount, "1.00"}}));
    Book::SetRows(book.logic->GetTabMovimenti(), moves);
    // The mark is set before the run, so that the test can tell whether it survives the cancelled
    // recheck and goes away with the complete one.
    book.logic->DatiBaseConta().DeveRicalcolareTutto = true;

    WaitTool *tool = WaitTool::Instance();
    QVERIFY(tool);
    qint64 now = 0;
    // Each reading of the clock jumps just past the update interval, so no progress step is held
    // back for coming too soon. With the real clock a book this small might finish before anything
    // is shown.
    tool->SetClock([&now]() { return now += WaitTool::UpdateIntervalMs + 1; });
    // The user presses cancel at the first progress the display shows.
    int shown = 0;
    const auto connection =
        connect(tool, &WaitTool::stateChanged, tool, [&shown, tool](const QString &, int) {
            // The count is compared with ==, so Cancel() is called once, at the third change of
            // state. The lambda runs inside the signal, which places the cancel in the middle of
            // the RecheckAll below.
            if (++shown == 3)
                tool->Cancel();
        });
    book.logic->RecheckAll();
    // The lambda refers to the local counter, so the connection must not outlive this function. It
    // also leaves the second recheck undisturbed.
    disconnect(connection);

    QVERIFY(HasMessage(nullptr, AppMsg(AppMsg::RICALCOLOINTER)));
    QVERIFY(book.logic->GetDatiBaseConta().DeveRicalcolareTutto);
    // The walk was left half-way, yet every table's views are live again.
    for (KDTabDati *table : {accounts, book.logic->GetTabMovimenti(), book.logic->GetTabTotali()})
        QCOMPARE(table->GetResetNesting(), 0);
    // The walk stopped before the transactions: no balance was rebuilt.
    QCOMPARE(Cell(accounts, 0, Accounts::Balance), QString());

    // A recheck that runs to its end clears the mark.
    tool->SetClock({});
    book.logic->RecheckAll();
    QVERIFY(!book.logic->GetDatiBaseConta().DeveRicalcolareTutto);
    // 50 transactions of 1.00. The cancelled run left this cell empty, so the whole amount comes
    // from the second run and nothing was posted twice.
    QCOMPARE(Cell(accounts, 0, Accounts::Balance), QStringLiteral("50.00"));
}

void TestRecheck::exchangeDifferences_data()
{
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("profitAccount");
    QTest::addColumn<QString>("lossAccount");
    QTest::addColumn<QString>("expectedProfit");
    QTest::addColumn<QString>("expectedLoss");
    QTest::addColumn<bool>("lossMessage");
    // Account 1020: 100 USD opened at 0.75 (75.00 CHF); at the current rate r its balance
    // is worth 100 r. Worth more: a profit, a credit (negative) sum for the profit account;
    // worth less: a loss, a debit (positive) sum for the loss account.
    QTest::newRow("profit") << "0.875"
                            << "6900"
                            << "6950"
                            << "-12.50"
                            << "" << false;
    // 100 USD at 0.625 are worth 62.50 against 75.00 at the opening, so 12.50 is lost. At 0.875 in
    // the case above they are worth 87.50, a gain of the same size.
    QTest::newRow("loss") << "0.625"
                          << "6900"
                          << "6950"
                          << ""
                          << "12.50" << false;
    // Equal rates give 75.00 on both sides; the calculated cells then stay empty instead of
    // showing 0.00.
    QTest::newRow("none") << "0.75"
                          << "6900"
                          << "6950"
                          << ""
                          << "" << false;
    // The same loss of 12.50, but no loss account is named. It must not land on the profit
    // account, nor on account 6950, which is in the chart but not chosen; a message reports it
    // instead.
    QTest::newRow("loss account missing") << "0.625"
                                          << "6900"
                                          << ""
                                          << ""
                                          << "" << true;
}

void TestRecheck::exchangeDifferences()
{
    QFETCH(QString, rate);
    QFETCH(QString, profitAccount);
    QFETCH(QString, lossAccount);
    QFETCH(QString, expectedProfit);
    QFETCH(QString, expectedLoss);
    QFETCH(bool, lossMessage);
    QVERIFY(m_globals->ok);
    Book book(120);
    QVERIFY(book.logic);
    // The opening rate is fixed at 0.75 and only the current rate varies, so the difference
    // depends on the data row alone. The byte array made from the rate lives until the end of the
    // statement, long enough for Row to read it.
    Book::SetRows(book.logic->GetTabCambi(), {Row({{ExchangeRates::Currency, "USD"},
                                                   {ExchangeRates::Multiplier, "1"},
                                                   {ExchangeRates::Rate, rate.toUtf8().constData()},
                                                   {ExchangeRates::RateOpening, "0.75"}})});
    KDTabDati *accounts = book.logic->GetTabConti();
    Book::SetRows(
        accounts,
        {Row({{Accounts::Account, "1020"},
              {Accounts::BClass, "1"},
              {Accounts::Currency, "USD"},
              {Accounts::OpeningCurrency, "100.00"}}),
         Row({{Accounts::Account, "6900"}, {Accounts::BClass, "4"}, {Accounts::Currency, "CHF"}}),
         Row({{Accounts::Account, "6950"}, {Accounts::BClass, "3"}, {Accounts::Currency, "CHF"}})});
    // A reference to the book's own data, so the two accounts are in force for the recheck that
    // follows. An empty text means that no account is chosen.
    ContaDatiBase &data = book.logic->DatiBaseConta();
    data.ContoUtiliDiCambio = profitAccount;
    data.ContoPerditeDiCambio = lossAccount;
    book.logic->RecheckAll();
    // Only the opening in dollars was entered. The 75.00 francs are worked out by the recheck with
    // the opening rate: 100 x 0.75.
    QCOMPARE(Cell(accounts, 0, Accounts::Opening), QStringLiteral("75.00"));
    QCOMPARE(Cell(accounts, 1, Accounts::BalanceCalculated), expectedProfit);
    QCOMPARE(Cell(accounts, 2, Accounts::BalanceCalculated), expectedLoss);
    QCOMPARE(HasMessage(nullptr, DoppiaMsg(DoppiaMsg::CTPERDCNONTROVAT)) ||
                 HasMessage(book.document, DoppiaMsg(DoppiaMsg::CTPERDCNONTROVAT)),
             lossMessage);
}

// The second-currency columns follow the second currency: an account in that currency shows
// its own amounts there, and once no second currency is set every such cell of an account
// row is empty after the next recalculation, stale values included.
void TestRecheck::secondCurrencyColumns()
{
    QVERIFY(m_globals->ok);
    Book book(120);
    QVERIFY(book.logic);
    Book::SetRows(book.logic->GetTabCambi(), {Row({{ExchangeRates::Currency, "USD"},
                                                   {ExchangeRates::Multiplier, "1"},
                                                   {ExchangeRates::Rate, "0.8"},
                                                   {ExchangeRates::RateOpening, "0.75"}})});
    KDTabDati *accounts = book.logic->GetTabConti();
    Book::SetRows(accounts, {Row({{Accounts::Account, "1020"},
                                  {Accounts::BClass, "1"},
                                  {Accounts::Currency, "USD"},
                                  {Accounts::OpeningCurrency, "100.00"}})});
    ContaDatiBase &data = book.logic->DatiBaseConta();
    // The second currency is the account's own, so its dollar amounts can be shown as they are.
    // The number of decimals goes with it, two here.
    data.Divisa2 = QStringLiteral("USD");
    data.DecimaliImportiDivisa2 = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    book.logic->RecheckAll();
    QCOMPARE(Cell(accounts, 0, Accounts::Opening), QStringLiteral("75.00"));
    // Exactly the 100.00 dollars entered. Converting the 75.00 francs back at the current rate
    // would give 75 / 0.8 = 93.75, so this value tells the two ways apart.
    QCOMPARE(Cell(accounts, 0, Accounts::OpeningCurrency2), QStringLiteral("100.00"));
    QCOMPARE(Cell(accounts, 0, Accounts::BalanceCurrency2), QStringLiteral("100.00"));
    QVERIFY(!Cell(accounts, 0, Accounts::BalanceCalculatedCurrency2).isEmpty());

    QString stale = QStringLiteral("1.00");
    // No transaction posts to this account, so the cell would be empty anyway. The value planted
    // here makes sure that the recalculation really clears the column and does not merely leave it
    // alone.
    accounts->SetCampo(0, Accounts::DebitCurrency2, stale);
    data.Divisa2.clear();
    book.logic->Recalculate();
    for (const int column : {Accounts::OpeningCurrency2, Accounts::DebitCurrency2,
                             Accounts::CreditCurrency2, Accounts::BalanceCurrency2,
                             Accounts::BalanceCalculatedCurrency2})
        QCOMPARE(Cell(accounts, 0, column), QString());
    // Clearing the second currency must not touch the amounts in the book's base currency.
    QCOMPARE(Cell(accounts, 0, Accounts::Opening), QStringLiteral("75.00"));
}

void TestRecheck::randomEditsAgreeWithRecheck_data()
{
    // The seeds are fixed, so a failing run repeats step by step. The currency run needs kind 120,
    // whose book has a rates table.
    SeededRuns("plain", 100, 120, 20261213u, 7u);
}

void TestRecheck::randomEditsAgreeWithRecheck()
{
    RunRandomEdits();
}

void TestRecheck::randomEditsAgreeWithRecheckOnWorkers_data()
{
    QTest::addColumn<int>("workers");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("currencies");
    QTest::addColumn<unsigned>("seed");
    // Three worker counts times two kinds of book give six rows. Their results must not depend on
    // the number of workers, so the seed of a kind is the same for all three.
    for (const int workers : {1, 2, 4}) {
        const QByteArray name = QByteArray::number(workers) + " workers";
        QTest::newRow(name.constData()) << workers << 100 << false << 20261213u;
        // The concatenation is wrapped in a QByteArray because operator+ may yield a string
        // builder expression without constData(). The temporary lives until the end of the
        // statement, and newRow keeps its own copy of the name.
        QTest::newRow(QByteArray(name + ", currencies").constData())
            << workers << 120 << true << 7u;
    }
}

// The same edits, the full recheck with its transactions read on worker threads from the
// first row on, in batches of 7 rows: what the edits posted one by one comes out again.
void TestRecheck::randomEditsAgreeWithRecheckOnWorkers()
{
    QFETCH(int, workers);
    // The worker settings are static and would outlast this test and its book. The destructor sets
    // them again however the function is left, also when a check in it fails and returns early.
    struct Restore
    {
        ~Restore() { ContDoppia::SetRecheckWorkers(4096, 32, -1, 4096, 4096); }
    } restore;
    ContDoppia::SetRecheckWorkers(0, 7, workers, 60, 50);
    RunRandomEdits();
}

// Makes 400 random edits through the table calls, each of which updates the balances on the spot,
// then lets a full recheck build the same balances anew. QFETCH reads the data row of the test
// function now running, so a caller must provide the columns kind, currencies and seed.
void TestRecheck::RunRandomEdits()
{
    QFETCH(int, kind);
    QFETCH(bool, currencies);
    QFETCH(unsigned, seed);
    QVERIFY(m_globals->ok);
    Book book(kind);
    QVERIFY(book.logic);
    QVector<TipoRiga> dollarAccounts;
    if (currencies) {
        // Both accounts are in group 11, one with an opening and one without, so the group has to
        // add up amounts that were posted in dollars and converted.
        dollarAccounts = {Row({{Accounts::Account, "1100"},
                               {Accounts::BClass, "1"},
                               {Accounts::Gr, "11"},
                               {Accounts::Currency, "USD"},
                               {Accounts::OpeningCurrency, "10.00"}}),
                          Row({{Accounts::Account, "1110"},
                               {Accounts::BClass, "1"},
                               {Accounts::Gr, "11"},
                               {Accounts::Currency, "USD"}})};
    }
    StartRun(book, currencies, dollarAccounts);
    KDTabDati *accounts = book.logic->GetTabConti();
    KDTabDati *moves = book.logic->GetTabMovimenti();

    // Accounts that transactions use are never deleted nor renamed: their postings would
    // stay behind on no account, which is what the recheck repairs and not what it checks.
    const QStringList used = {"1000", "1010", "2000", "3000", "", "1999"};
    // One generator feeds every choice in turn. An additional draw anywhere in the loop changes
    // all later edits of a seed, so the runs are no longer comparable with earlier ones.
    QRandomGenerator random(seed);
    int added = 0;
    for (int step = 0; step < 400; ++step) {
        const int op = random.bounded(10);
        const int moveCount = moves->GetRowCount();
        // Three of ten draws insert a transaction. With no transactions left an insert is forced,
        // because the other branches draw a row below moveCount and need at least one.
        if (op <= 2 || moveCount == 0) {
            // The range includes moveCount itself, so a row can also be added after the last one.
            const int at = random.bounded(moveCount + 1);
            TipoRiga row;
            row.SetCampo(Transactions::Date, QStringLiteral("20260105"));
            row.SetCampo(Transactions::AccountDebit, used.at(random.bounded(used.size())));
            row.SetCampo(Transactions::AccountCredit, used.at(random.bounded(used.size())));
            row.SetCampo(Transactions::Amount, RandomAmount(random));
            if (currencies && random.bounded(3) == 0) {
                // Dollars between the two dollar accounts; the amount in francs follows
                // from the rate when the dollar amount is typed.
                row.SetCampo(Transactions::AccountDebit, QStringLiteral("1100"));
                row.SetCampo(Transactions::AccountCredit, QStringLiteral("1110"));
                row.SetCampo(Transactions::ExchangeCurrency, QStringLiteral("USD"));
                // The franc amount drawn above is dropped, so that it cannot hide a missing
                // conversion: what gets posted has to come from the dollar amount typed below.
                row.RemoveCampo(Transactions::Amount);
            } else if (currencies) {
                row.SetCampo(Transactions::ExchangeCurrency, QStringLiteral("CHF"));
                // For a franc row both amounts are the same figure, as no conversion is involved.
                row.SetCampo(Transactions::AmountCurrency, row.GetCampo(Transactions::Amount));
            }
            QVERIFY(moves->InsertEmptyRows(at, 1));
            QVERIFY(moves->SetRiga(at, row));
            // Typing the amount as a single cell after the whole row was set tests both ways into
            // the handlers. In a franc row it also replaces an amount already posted, so the old
            // posting has to be taken back.
            if (currencies) {
                QString text = RandomAmount(random);
                QVERIFY(moves->SetCampo(at, Transactions::AmountCurrency, text));
            }
        } else if (op <= 4) {
            QString text = RandomAmount(random);
            QVERIFY(moves->SetCampo(random.bounded(moveCount), Transactions::Amount, text));
        } else if (op == 5) {
            QString text = used.at(random.bounded(used.size()));
            // The result is not checked: whether or not the table takes the text, the kept
            // balances and the recheck must agree afterwards.
            moves->SetCampo(
                random.bounded(moveCount),
                random.bounded(2) ? Transactions::AccountDebit : Transactions::AccountCredit, text);
        } else if (op == 6) {
            QVERIFY(moves->RemoveRighe(random.bounded(moveCount), 1));
        } else if (op == 7) {
            // A new account in a group, with an opening.
            TipoRiga row;
            // The leading 5 marks accounts made by this run: 51, 52 and so on. No account of the
            // chart begins with it and no transaction uses one, so the last branch can delete them
            // freely.
            row.SetCampo(Accounts::Account, QStringLiteral("5%1").arg(++added));
            row.SetCampo(Accounts::BClass, QString::number(random.bounded(1, 10)));
            row.SetCampo(Accounts::Gr, QStringLiteral("11"));
            row.SetCampo(currencies ? Accounts::OpeningCurrency : Accounts::Opening,
                         RandomAmount(random));
            if (currencies)
                row.SetCampo(Accounts::Currency, QStringLiteral("CHF"));
            // Inserted at the top, so the rows of the chart move down and their fixed indices no
            // longer hold. Only the last row, group 3, stays last.
            QVERIFY(accounts->InsertEmptyRows(0, 1));
            QVERIFY(accounts->SetRiga(0, row));
        } else if (op == 8) {
            // The opening of any account row.
            QString text = RandomAmount(random);
            // The row is drawn from the whole table, group rows included, and the result is not
            // checked for that reason too: what counts is the agreement at the end.
            accounts->SetCampo(random.bounded(accounts->GetRowCount()),
                               currencies ? Accounts::OpeningCurrency : Accounts::Opening, text);
        } else {
            // Delete one of the new accounts, if any.
            for (int i = 0; i < accounts->GetRowCount(); ++i) {
                if (Cell(accounts, i, Accounts::Account).startsWith(QLatin1Char('5'))) {
                    QVERIFY(accounts->RemoveRighe(i, 1));
                    // Removing a row shifts the indices behind it, so the walk ends after one
                    // deletion per step.
                    break;
                }
            }
        }
    }
    CompareWithRecheck(book.logic, QStringLiteral("seed %1").arg(seed));
    if (QTest::currentTestFailed())
        return;
    KDTabDati *totals = book.logic->GetTabTotali();
    if (currencies) {
        int dollars = -1;
        // Looked up by id, because accounts were inserted above it during the run. The checks
        // below make sure that the currency branch really posted and the comparison was not one of
        // empty cells.
        QVERIFY(accounts->FindRiga(Accounts::Account, QStringLiteral("1100"), dollars));
        QVERIFY2(!Cell(accounts, dollars, Accounts::DebitCurrency).isEmpty(), "dollars posted");
        QVERIFY2(!Cell(accounts, dollars, Accounts::BalanceCurrency).isEmpty(), "dollar balance");
    }
    // Something was posted at all.
    QVERIFY(!Cell(accounts, accounts->GetRowCount() - 1, Accounts::Balance).isEmpty() ||
            !Cell(totals, 6, Totals::Balance).isEmpty() ||
            !Cell(totals, 0, Totals::Balance).isEmpty());
}

void TestRecheck::randomBaseClassesAgreeWithRecheck_data()
{
    // The same pair of books as in the test above, with seeds of its own. Rows with equal names
    // belong to different test functions and do not clash.
    SeededRuns("plain", 100, 120, 20261215u, 31u);
}

// Transactions between accounts of base classes 1 to 9 drawn at random, whose classes and
// openings change on the way: the Totals rows kept edit by edit (each class into its own rows)
// must equal those a full recheck sums up, which adds postings and openings apart from the
// row handlers.
void TestRecheck::randomBaseClassesAgreeWithRecheck()
{
    QFETCH(int, kind);
    QFETCH(bool, currencies);
    QFETCH(unsigned, seed);
    QVERIFY(m_globals->ok);
    Book book(kind);
    QVERIFY(book.logic);
    QRandomGenerator random(seed);
    // The upper limit is exclusive, so the classes are 1 to 9.
    const auto randomClass = [&random]() { return QString::number(random.bounded(1, 10)); };
    QStringList ids;
    QVector<TipoRiga> classAccounts;
    for (int i = 0; i < 12; ++i) {
        // Padded to three digits after the 7, which gives 7000 to 7011: i = 5 becomes 7005. These
        // accounts are not deleted later, so any id drawn stays valid for the whole run.
        const QString id = QStringLiteral("7%1").arg(i, 3, 10, QLatin1Char('0'));
        ids << id;
        TipoRiga row;
        row.SetCampo(Accounts::Account, id);
        row.SetCampo(Accounts::BClass, randomClass());
        row.SetCampo(Accounts::Gr, QStringLiteral("11"));
        // About half of the accounts start with an opening, so some later get their first one by
        // an edit and others have one replaced.
        if (random.bounded(2))
            row.SetCampo(currencies ? Accounts::OpeningCurrency : Accounts::Opening,
                         RandomAmount(random));
        classAccounts << row;
    }
    StartRun(book, currencies, classAccounts);
    KDTabDati *accounts = book.logic->GetTabConti();
    KDTabDati *moves = book.logic->GetTabMovimenti();
    // Returns the current row of an account, or -1 if the id is not found. The ids come from the
    // list filled above, whose accounts are all in the chart.
    const auto accountRow = [accounts](const QString &id) {
        int row = -1;
        accounts->FindRiga(Accounts::Account, id, row);
        return row;
    };
    const auto randomId = [&]() { return ids.at(random.bounded(ids.size())); };

    for (int step = 0; step < 300; ++step) {
        const int op = random.bounded(10);
        const int moveCount = moves->GetRowCount();
        if (op <= 3 || moveCount == 0) {
            const int at = random.bounded(moveCount + 1);
            TipoRiga row;
            row.SetCampo(Transactions::Date, QStringLiteral("20260105"));
            // Now and then one side only, so that the sides need not cancel out.
            if (random.bounded(8))
                row.SetCampo(Transactions::AccountDebit, randomId());
            // Each side is left out one time in eight, independently of the other, so about one
            // row in 64 has no account at all and posts nothing.
            if (random.bounded(8))
                row.SetCampo(Transactions::AccountCredit, randomId());
            row.SetCampo(Transactions::Amount, RandomAmount(random));
            if (currencies) {
                row.SetCampo(Transactions::ExchangeCurrency, QStringLiteral("CHF"));
                row.SetCampo(Transactions::AmountCurrency, row.GetCampo(Transactions::Amount));
            }
            QVERIFY(moves->InsertEmptyRows(at, 1));
            QVERIFY(moves->SetRiga(at, row));
        } else if (op == 4) {
            QString text = RandomAmount(random);
            // With currencies the amount is typed in the transaction's currency, and the base
            // amount has to follow from it. Both kinds of book thus change the figure that is
            // posted.
            QVERIFY(moves->SetCampo(
                random.bounded(moveCount),
                currencies ? Transactions::AmountCurrency : Transactions::Amount, text));
        } else if (op == 5) {
            QString text = randomId();
            moves->SetCampo(
                random.bounded(moveCount),
                random.bounded(2) ? Transactions::AccountDebit : Transactions::AccountCredit, text);
        } else if (op == 6) {
            QVERIFY(moves->RemoveRighe(random.bounded(moveCount), 1));
        } else if (op <= 8) {
            // The class of an account that may hold postings already.
            QString text = randomClass();
            // An account may already have an opening and postings when its class changes; all of
            // it has to leave the Totals rows of the old class and enter those of the new one. The
            // edit is checked, since a refused one would leave this path untested.
            QVERIFY(accounts->SetCampo(accountRow(randomId()), Accounts::BClass, text));
        } else {
            QString text = RandomAmount(random);
            QVERIFY(accounts->SetCampo(accountRow(randomId()),
                                       currencies ? Accounts::OpeningCurrency : Accounts::Opening,
                                       text));
        }
    }
    CompareWithRecheck(book.logic, QStringLiteral("seed %1").arg(seed));
    if (QTest::currentTestFailed())
        return;
    // The run reached the rows of the classes 5 to 9.
    KDTabDati *totals = book.logic->GetTabTotali();
    int offBalanceRows = 0;
    // Rows before index 7 are passed over. The count guards the test itself: the comparison would
    // also succeed if these rows had stayed empty on both sides.
    for (int i = 7; i < totals->GetRowCount(); ++i) {
        if (!Cell(totals, i, Totals::Balance).isEmpty())
            ++offBalanceRows;
    }
    QVERIFY2(offBalanceRows >= 3, qPrintable(QString::number(offBalanceRows)));
}

void TestRecheck::completeVatRowsKeepTheBookBalanced_data()
{
    // Kinds 110 and 130 are used here because the test needs a book with VAT codes; the second of
    // them also has currencies.
    SeededRuns("VAT", 110, 130, 20261214u, 99u);
}

// Every row names two existing accounts and, if any, a known VAT code (due or recoverable,
// written with or without a minus, of each amount type, sometimes partly non-deductible).
// Such a row balances on its own, so debit minus credit of the whole book must stay exactly
// 0 after every edit, and the balances kept edit by edit must equal a full recheck. The sides
// are drawn at random, so many VAT rows are implausible (a sale booked on an expense) and
// rightly warned about; they must balance all the same.
void TestRecheck::completeVatRowsKeepTheBookBalanced()
{
    QFETCH(int, kind);
    QFETCH(bool, currencies);
    QFETCH(unsigned, seed);
    QVERIFY(m_globals->ok);
    Book book(kind);
    QVERIFY(book.logic);
    QVERIFY(book.logic->GetTabCodiciIva());
    // Codes that are due post to 2200 and the others to 1170, so the two kinds can be told apart
    // at the end by these accounts. No row uses the two accounts directly; what stands on them is
    // VAT.
    StartRun(
        book, currencies,
        {Row({{Accounts::Account, "1170"}, {Accounts::BClass, "1"}, {Accounts::Gr, "11"}}),
         Row({{Accounts::Account, "2200"}, {Accounts::BClass, "2"}, {Accounts::Gr, "21"}}),
         Row({{Accounts::Account, "4000"}, {Accounts::BClass, "4"}, {Accounts::Gr, "3"}})},
        {Row({{VatCodes::VatCode, "S8"},
              {VatCodes::IsDue, "1"},
              {VatCodes::VatRate, "8"},
              {VatCodes::VatAccount, "2200"}}),
         Row({{VatCodes::VatCode, "S8N"},
              {VatCodes::IsDue, "1"},
              {VatCodes::VatRate, "8"},
              {VatCodes::VatAccount, "2200"},
              {VatCodes::AmountType, "1"}}),
         Row({{VatCodes::VatCode, "S8V"},
              {VatCodes::IsDue, "1"},
              {VatCodes::VatRate, "8"},
              {VatCodes::VatAccount, "2200"},
              {VatCodes::AmountType, "2"}}),
         Row({{VatCodes::VatCode, "S25"},
              {VatCodes::IsDue, "1"},
              {VatCodes::VatRate, "2.5"},
              {VatCodes::VatAccount, "2200"}}),
         Row({{VatCodes::VatCode, "P8"}, {VatCodes::VatRate, "8"}, {VatCodes::VatAccount, "1170"}}),
         Row({{VatCodes::VatCode, "P8N"},
              {VatCodes::VatRate, "8"},
              {VatCodes::VatAccount, "1170"},
              {VatCodes::AmountType, "1"}}),
         Row({{VatCodes::VatCode, "P8V"},
              {VatCodes::VatRate, "8"},
              {VatCodes::VatAccount, "1170"},
              {VatCodes::AmountType, "2"}}),
         Row({{VatCodes::VatCode, "P77"},
              {VatCodes::VatRate, "7.7"},
              {VatCodes::VatAccount, "1170"},
              {VatCodes::RoundMin, "0.05"}})});
    KDTabDati *accounts = book.logic->GetTabConti();
    KDTabDati *moves = book.logic->GetTabMovimenti();

    const QStringList ids = {"1000", "1010", "2000", "3000", "4000"};
    // The minus is typed in front of a code in the transaction and is not part of the code in the
    // table. The empty entry takes the VAT off a row again.
    const QStringList codes = {"",    "S8",   "-S8", "S8N", "-S8N", "S8V", "S25", "-S25",
                               "P8",  "-P8",  "P8N", "-P8N", "P8V", "-P8V", "P77", "-P77"};
    QRandomGenerator random(seed);
    const auto pick = [&random](const QStringList &list) {
        return list.at(random.bounded(list.size()));
    };

    for (int step = 0; step < 300; ++step) {
        const int op = random.bounded(8);
        const int moveCount = moves->GetRowCount();
        if (op <= 2 || moveCount == 0) {
            const int at = random.bounded(moveCount + 1);
            const QString debit = pick(ids);
            QString credit = pick(ids);
            // Draws again until the two sides differ. The list holds five different accounts, so
            // the loop comes to an end.
            while (credit == debit)
                credit = pick(ids);
            TipoRiga row;
            row.SetCampo(Transactions::Date, QStringLiteral("20260105"));
            row.SetCampo(Transactions::AccountDebit, debit);
            row.SetCampo(Transactions::AccountCredit, credit);
            if (currencies)
                row.SetCampo(Transactions::ExchangeCurrency, QStringLiteral("CHF"));
            QVERIFY(moves->InsertEmptyRows(at, 1));
            QVERIFY(moves->SetRiga(at, row));
            // Accounts are in place first, then come amount, percentage and code, each as an edit
            // of its own. The code is therefore entered on a complete row, and the later branches
            // change one cell of such a row.
            QString text = RandomAmount(random);
            QVERIFY(moves->SetCampo(
                at, currencies ? Transactions::AmountCurrency : Transactions::Amount, text));
            // One new row in four is half non-deductible. The percentage is entered before the
            // code, so it already applies when the VAT is first worked out.
            if (random.bounded(4) == 0) {
                text = QStringLiteral("50");
                QVERIFY(moves->SetCampo(at, Transactions::VatPercentNonDeductible, text));
            }
            text = pick(codes);
            moves->SetCampo(at, Transactions::VatCode, text);
        } else if (op == 3) {
            QString text = RandomAmount(random);
            QVERIFY(moves->SetCampo(
                random.bounded(moveCount),
                currencies ? Transactions::AmountCurrency : Transactions::Amount, text));
        } else if (op == 4) {
            // Another account on one side, never the one of the other side.
            const int at = random.bounded(moveCount);
            const int column =
                random.bounded(2) ? Transactions::AccountDebit : Transactions::AccountCredit;
            // Reads the opposite side of the same row: for a new debit account the credit account,
            // and the other way round.
            const QString other =
                Cell(moves, at,
                     column == Transactions::AccountDebit ? Transactions::AccountCredit
                                                          : Transactions::AccountDebit);
            QString text = pick(ids);
            // A step that draws the account of the other side does nothing. Without this the row
            // would name one account twice, against the condition the test is built on.
            if (text != other)
                moves->SetCampo(at, column, text);
        } else if (op == 5) {
            QString text = pick(codes);
            // Changing or clearing the code of a posted row means that its old VAT posting must be
            // withdrawn before the new one is made; a part left behind would show at once in the
            // difference below.
            moves->SetCampo(random.bounded(moveCount), Transactions::VatCode, text);
        } else if (op == 6) {
            QVERIFY(moves->RemoveRighe(random.bounded(moveCount), 1));
        } else {
            // Switches between half non-deductible and fully deductible, also on rows that have no
            // VAT code.
            QString text = random.bounded(2) ? QStringLiteral("50") : QString();
            moves->SetCampo(random.bounded(moveCount), Transactions::VatPercentNonDeductible, text);
        }
        // Checked after every step, not only at the end, so the message names the first edit that
        // breaks the balance. An empty text stands for a difference of zero. Within a step the row
        // may be unbalanced, as when only its VAT is half entered.
        QVERIFY2(book.logic->GetDatiBaseConta().DifferenzaDareAvere.isEmpty(),
                 qPrintable(QStringLiteral("seed %1 step %2 op %3: difference %4")
                                .arg(seed)
                                .arg(step)
                                .arg(op)
                                .arg(book.logic->GetDatiBaseConta().DifferenzaDareAvere)));
        // With 300 steps this runs six times, after steps 49, 99 and so on up to 299. The
        // comparison ends in a full recheck, so the next fifty edits start from rebuilt balances.
        if (step % 50 == 49) {
            CompareWithRecheck(book.logic, QStringLiteral("seed %1 step %2").arg(seed).arg(step));
            if (QTest::currentTestFailed())
                return;
        }
    }
    CompareWithRecheck(book.logic, QStringLiteral("seed %1 at the end").arg(seed));
    if (QTest::currentTestFailed())
        return;
    QVERIFY(book.logic->GetDatiBaseConta().DifferenzaDareAvere.isEmpty());
    // The run posted VAT of both kinds.
    int vatRecoverable = -1;
    int vatDue = -1;
    // Recoverable VAT must have reached the debit of 1170 and VAT due the credit of 2200. Without
    // these checks a run that posted no VAT would pass as well.
    QVERIFY(accounts->FindRiga(Accounts::Account, QStringLiteral("1170"), vatRecoverable));
    QVERIFY(accounts->FindRiga(Accounts::Account, QStringLiteral("2200"), vatDue));
    QVERIFY(!Cell(accounts, vatRecoverable, Accounts::Debit).isEmpty());
    QVERIFY(!Cell(accounts, vatDue, Accounts::Credit).isEmpty());
}

void TestRecheck::calculatedColumnsOfCompositeTransactions()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    Book::SetRows(book.logic->GetTabConti(), NestedChart());
    KDTabDati *moves = book.logic->GetTabMovimenti();
    // The first three rows form one transaction on the same date: 100.00 debit against 60.00 and
    // 40.00 credit. The fourth has the same date but names both accounts, so it is complete on its
    // own.
    Book::SetRows(moves, {Row({{Transactions::Date, "20260105"},
                               {Transactions::AccountDebit, "1000"},
                               {Transactions::Amount, "100.00"}}),
                          Row({{Transactions::Date, "20260105"},
                               {Transactions::AccountCredit, "3000"},
                               {Transactions::Amount, "60.00"}}),
                          Row({{Transactions::Date, "20260105"},
                               {Transactions::AccountCredit, "2000"},
                               {Transactions::Amount, "40.00"}}),
                          Row({{Transactions::Date, "20260105"},
                               {Transactions::AccountDebit, "1000"},
                               {Transactions::AccountCredit, "3000"},
                               {Transactions::Amount, "10.00"}})});
    book.logic->RecheckAll();
    book.logic->UpdateTransactionsCalculatedColumns();
    // The group number is the one-based position of the first row of the transaction: 1 for the
    // first three rows, 4 for the last.
    QCOMPARE(Cell(moves, 0, Transactions::ProbableIndexGroup), QStringLiteral("1"));
    QCOMPARE(Cell(moves, 0, Transactions::ContraCalculated), QString());
    QCOMPARE(Cell(moves, 1, Transactions::ProbableIndexGroup), QStringLiteral("1"));
    // Rows 1 and 2 have a single counterpart, the debit account 1000. Row 0 has two, 3000 and
    // 2000, so its cell stays empty, as does that of row 3, which carries its counterpart itself.
    QCOMPARE(Cell(moves, 1, Transactions::ContraCalculated), QStringLiteral("1000"));
    QCOMPARE(Cell(moves, 2, Transactions::ProbableIndexGroup), QStringLiteral("1"));
    QCOMPARE(Cell(moves, 2, Transactions::ContraCalculated), QStringLiteral("1000"));
    QCOMPARE(Cell(moves, 3, Transactions::ProbableIndexGroup), QStringLiteral("4"));
    QCOMPARE(Cell(moves, 3, Transactions::ContraCalculated), QString());
}

void TestRecheck::checkTransactionRowsRequiresDates()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    Book::SetRows(book.logic->GetTabConti(), NestedChart());
    KDTabDati *moves = book.logic->GetTabMovimenti();
    Book::SetRows(moves, {Row({{Transactions::Date, "20260105"},
                               {Transactions::AccountDebit, "1000"},
                               {Transactions::AccountCredit, "2000"},
                               {Transactions::Amount, "1.00"}}),
                          Row({{Transactions::AccountDebit, "1000"},
                               {Transactions::AccountCredit, "2000"},
                               {Transactions::Amount, "1.00"}})});
    // With the setting off a missing date would be allowed in normal use. The check asks for dates
    // regardless and has to leave the setting as it found it, which the last line verifies.
    book.logic->DatiBaseConta().DataRegistrazioneObbligatoria = false;
    bool errors = false;
    // The call returns true although it finds a bad row. Errors are reported through the argument,
    // so a caller has to look at both.
    QVERIFY(book.logic->CheckTransactionRows(errors));
    QVERIFY(errors);
    // Row 1, the one without a date, gets status 2; row 0 keeps 0, so the error is not spread to
    // complete rows.
    QCOMPARE(moves->GetStatoRiga(1), 2);
    QCOMPARE(moves->GetStatoRiga(0), 0);
    QVERIFY(!book.logic->GetDatiBaseConta().DataRegistrazioneObbligatoria);
}

void TestRecheck::clearMovementsForNewYear()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    KDTabDati *accounts = book.logic->GetTabConti();
    StartWithOneTransaction(book);
    QString text = QStringLiteral("5.00");
    // Two figures entered by hand, one that has to go and one that has to stay: the prior year
    // amount is cleared, the budget is kept for the new year.
    QVERIFY(accounts->SetCampo(0, Accounts::Prior, text));
    text = QStringLiteral("8.00");
    QVERIFY(accounts->SetCampo(0, Accounts::Budget, text));
    book.logic->ClearMovementsForNewYear();
    KDTabDati *moves = book.logic->GetTabMovimenti();
    // The table is not left without rows: one stays, and it is empty.
    QCOMPARE(moves->GetRowCount(), 1);
    QVERIFY(moves->GetRighe().At(0).IsEmpty());
    QCOMPARE(Cell(accounts, 0, Accounts::Account), QStringLiteral("1000"));
    QCOMPARE(Cell(accounts, 0, Accounts::Gr), QStringLiteral("11"));
    QCOMPARE(Cell(accounts, 0, Accounts::Budget), QStringLiteral("8.00"));
    // The opening is cleared along with the movements, so it is not taken over from the old
    // balance here. Account id and group must survive, or the chart would be lost.
    for (const int column :
         {Accounts::Opening, Accounts::Balance, Accounts::Debit, Accounts::Credit, Accounts::Prior})
        QVERIFY2(Cell(accounts, 0, column).isEmpty(), qPrintable(QString::number(column)));
}

void TestRecheck::cellEditorQueries_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("smartFill");
    QTest::addColumn<bool>("parts");
    QTest::addColumn<bool>("colonSeparates");
    QTest::newRow("base class") << 100 << kiv::tab::Accounts << Accounts::BClass << true << false
                                << false;
    // Paired with the row below: the column is the same, but only the book of kind 120 has rates
    // to choose a currency from. The exchange rate cases further down form the same kind of pair.
    QTest::newRow("currency without rates")
        << 100 << kiv::tab::Accounts << Accounts::Currency << false << false << false;
    QTest::newRow("currency with rates")
        << 120 << kiv::tab::Accounts << Accounts::Currency << true << false << false;
    QTest::newRow("account VAT code")
        << 110 << kiv::tab::Accounts << Accounts::VatCode << true << false << false;
    QTest::newRow("debit") << 100 << kiv::tab::Transactions << Transactions::AccountDebit << true
                           << true << true;
    QTest::newRow("budget credit")
        << 100 << kiv::tab::Budget << Budget::AccountCredit << true << true << true;
    // The memorized rows use the column ids of the transactions. Their account cells have parts
    // too, yet the colon does not separate them, so HasParts() and IsPartSeparator() must be asked
    // separately.
    QTest::newRow("memorized debit")
        << 100 << kiv::tab::MemorizedRows << Transactions::AccountDebit << true << true << false;
    QTest::newRow("rate without rates")
        << 100 << kiv::tab::Transactions << Transactions::ExchangeRate << false << false << false;
    QTest::newRow("rate with rates")
        << 120 << kiv::tab::Transactions << Transactions::ExchangeRate << true << false << false;
    QTest::newRow("VAT account of a code")
        << 110 << kiv::tab::VatCodes << VatCodes::VatAccount << true << true << false;
    QTest::newRow("amount") << 100 << kiv::tab::Transactions << Transactions::Amount << false
                            << false << false;
}

void TestRecheck::cellEditorQueries()
{
    QFETCH(int, kind);
    QFETCH(int, table);
    QFETCH(int, column);
    QFETCH(bool, smartFill);
    QFETCH(bool, parts);
    QFETCH(bool, colonSeparates);
    QVERIFY(m_globals->ok);
    Book book(kind);
    QVERIFY(book.logic);
    // The minus sign can be a separator by a setting. It is switched off so that the answers
    // depend on table and column alone.
    book.logic->DatiBaseConta().usaSegnoMenoComeSeparatoreSegmenti = false;
    QCOMPARE(book.logic->IsSpecialColumn(table, 0, column), smartFill);
    QCOMPARE(book.logic->HasParts(table, column), parts);
    QCOMPARE(book.logic->IsPartSeparator(table, 0, column, QLatin1Char(':')), colonSeparates);
    // A letter is not a separator in any of these cells, including those where the colon is one.
    QVERIFY(!book.logic->IsPartSeparator(table, 0, column, QLatin1Char('x')));
}

void TestRecheck::formatPartsText()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    book.logic->DatiBaseConta().usaSegnoMenoComeSeparatoreSegmenti = false;
    // The part under the cursor of an account cell is replaced by the chosen id.
    QString text = QStringLiteral("1000:A:B");
    // Position 6 is right after the A: 1000 takes 0 to 3, the first colon 4, the A 5. A cursor at
    // the end of a part still belongs to that part, so A is replaced and 1000 and B stay.
    int position = 6;
    book.logic->FormatPartsText(kiv::tab::Transactions, 0, Transactions::AccountDebit, text,
                                position, QStringLiteral("C"));
    QCOMPARE(text, QStringLiteral("1000:C:B"));
    // Any other cell takes the chosen text whole.
    text = QStringLiteral("abc");
    position = 1;
    book.logic->FormatPartsText(kiv::tab::Transactions, 0, Transactions::Description, text,
                                position, QStringLiteral("xyz1"));
    QCOMPARE(text, QStringLiteral("xyz1"));
    // The cursor moves to the end of the new text, which has four characters; at its old position
    // 1 it would stand inside the text.
    QCOMPARE(position, 4);
}

void TestRecheck::pastedRowTakesVatCodeOfItsAccount()
{
    QVERIFY(m_globals->ok);
    Book book(110);
    QVERIFY(book.logic);
    Book::SetRows(book.logic->GetTabCodiciIva(),
                  {Row({{VatCodes::VatCode, "V1"}, {VatCodes::VatRate, "10"}})});
    // Only account 1000 has a VAT code of its own, so the code the row receives can come from no
    // other account.
    Book::SetRows(
        book.logic->GetTabConti(),
        {Row({{Accounts::Account, "1000"}, {Accounts::BClass, "1"}, {Accounts::VatCode, "V1"}}),
         Row({{Accounts::Account, "3000"}, {Accounts::BClass, "3"}})});
    KDTabDati *moves = book.logic->GetTabMovimenti();
    Book::SetRows(moves, {Row({{Transactions::Date, "20260105"},
                               {Transactions::AccountDebit, "1000"},
                               {Transactions::AccountCredit, "3000"},
                               {Transactions::Amount, "10.00"}})});
    // The row was put in whole, as a paste does, so no single cell was typed that could have
    // brought the code along. This notice makes the book complete the row.
    book.logic->NotifyRowChanged(kiv::tab::Transactions, 0);
    QCOMPARE(Cell(moves, 0, Transactions::VatCode), QStringLiteral("V1"));
    // A code the row already has is kept.
    Book::SetRows(moves, {Row({{Transactions::Date, "20260105"},
                               {Transactions::AccountDebit, "1000"},
                               {Transactions::AccountCredit, "3000"},
                               {Transactions::Amount, "10.00"},
                               {Transactions::VatCode, "V9"}})});
    // V9 is not in the VAT codes table, yet it stays: a filled cell is not replaced by the
    // account's code, even when its own code is unknown.
    book.logic->NotifyRowChanged(kiv::tab::Transactions, 0);
    QCOMPARE(Cell(moves, 0, Transactions::VatCode), QStringLiteral("V9"));
}

// A user types transactions into a book whose totals follow each change (through the table
// model, as the cell editor does), then saves it and opens it again: the group totals are
// right all along, the Accounts table's information never asks to recalculate them, and a
// recalculation (F9) of totals that are right leaves the saved book unmodified.
void TestRecheck::typedAndSavedBookHasNoStaleTotals()
{
    QVERIFY(m_globals->ok);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("typed.ac2"));
    const QString stale = ContaMsg(ContaMsg::TOTALINONAGG_RICALC).AddArg(QString()).GetText();
    const auto staleShown = [&stale](ContDoppia *logic) {
        InfoMessages info;
        logic->CollectRowInfo(info, kiv::tab::Accounts, 0, Accounts::Description);
        // Only the wording before the first colon is searched for, so what follows it does not
        // matter. Were there no colon, left(-1) would return the whole text and the search would
        // still work.
        return info.GetHtml().contains(stale.left(stale.indexOf(QLatin1Char(':'))));
    };
    {
        // The block destroys this book before the file is opened again, so the checks after it see
        // what was saved and not what was still in memory.
        Book book(100);
        QVERIFY(book.logic);
        StartWithOneTransaction(book);
        QVERIFY(!book.logic->GetDatiBaseConta().RicalcoloManuale);
        QVERIFY(!book.logic->GetDatiBaseConta().DeveRicalcolareTotali);
        KDTabDati *accounts = book.logic->GetTabConti();
        KivTableModel model(book.logic->GetTabMovimenti());
        const auto type = [&model](int row, int column, const char *text) {
            // A column's place in the model is not its id, so the id is translated before the cell
            // is edited. Dates go in here as a user types them, with dots, not in the stored form
            // of eight digits.
            const QModelIndex cell = model.index(row, model.IndexOfColumnId(0, column).column());
            return model.setData(cell, QString::fromLatin1(text), Qt::EditRole);
        };
        // The panel's check itself: it shows the message while the flag is set.
        book.logic->DatiBaseConta().DeveRicalcolareTotali = true;
        // Proves that the search does find the message. Otherwise the later checks that it is
        // absent would pass even if the search text never matched.
        QVERIFY(staleShown(book.logic));
        book.logic->DatiBaseConta().DeveRicalcolareTotali = false;
        // Two rows typed cell by cell, each into the row the model appends below the last.
        QVERIFY(model.HasAppendRow());
        const struct
        {
            const char *date, *debit, *credit, *amount;
        } typed[] = {{"07.01.2026", "1010", "1000", "30.00"},
                     {"08.01.2026", "3000", "1010", "5.00"}};
        // Row 0 is the transaction from the start, so the typed ones become rows 1 and 2. Typing
        // into the appended row makes it a real one, and the model must then offer another below
        // it.
        for (int i = 0; i < 2; ++i) {
            QVERIFY(type(1 + i, Transactions::Date, typed[i].date));
            QVERIFY(type(1 + i, Transactions::Description, "Typed"));
            QVERIFY(type(1 + i, Transactions::AccountDebit, typed[i].debit));
            QVERIFY(type(1 + i, Transactions::AccountCredit, typed[i].credit));
            QVERIFY(type(1 + i, Transactions::Amount, typed[i].amount));
            // Typed through the model, an edit updates the totals by itself. The same kind of
            // change made directly on the table leaves them marked as stale, as
            // threeLevelGroupSums shows.
            QVERIFY(!book.logic->GetDatiBaseConta().DeveRicalcolareTotali);
        }
        // 1000: +100 -30 = 70; 1010: +30 -5 = 25; group 11 = 95; TA 95 - 100; 3 = 5.
        QCOMPARE(Cell(accounts, 2, Accounts::Balance), QStringLiteral("95.00"));
        QCOMPARE(Cell(accounts, 7, Accounts::Balance), QStringLiteral("-5.00"));
        QCOMPARE(Cell(accounts, 9, Accounts::Balance), QStringLiteral("5.00"));
        QVERIFY(!staleShown(book.logic));
        QVERIFY(FileCartella::SaveAs(*book.document, path, false, false));
        // Saving must not mark the totals as stale again, or the message would greet the user
        // right after a save.
        QVERIFY(!book.logic->GetDatiBaseConta().DeveRicalcolareTotali);
        QVERIFY(!staleShown(book.logic));
        QVERIFY(!book.document->IsModified());
        // Recalculating totals that are right changes nothing, so the book stays as saved.
        book.logic->Recalculate();
        QCOMPARE(Cell(accounts, 2, Accounts::Balance), QStringLiteral("95.00"));
        // The recalculation may write only values that differ. If it rewrote equal ones as
        // changes, the saved book would count as modified again.
        QVERIFY(!book.document->IsModified());
    }
    KivCartella *opened =
        ToolMgr::GetCartMgr()->ApriFile(path, QString(), false, false, false, false, true);
    QVERIFY(opened);
    // The file has to open as a double-entry book. For a document of another kind the cast gives
    // null, which the next line catches before it is used.
    auto *logic = qobject_cast<ContDoppia *>(opened->GetAction());
    QVERIFY(logic);
    QVERIFY(!logic->GetDatiBaseConta().DeveRicalcolareTotali);
    QVERIFY(!staleShown(logic));
    QVERIFY(!opened->IsModified());
    // Read without any recalculation by this test, so opening the file gives the right total. The
    // unmodified state above shows that nothing had to be repaired on the way.
    QCOMPARE(Cell(logic->GetTabConti(), 2, Accounts::Balance), QStringLiteral("95.00"));
    // This document was opened through the manager and is handed back to it, unlike the first one,
    // which belonged to its Book.
    ToolMgr::GetCartMgr()->Release(opened, false);
}

QTEST_GUILESS_MAIN(TestRecheck)

#include "tst_recheck.moc"

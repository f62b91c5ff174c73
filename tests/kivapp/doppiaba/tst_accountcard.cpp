// The account card of a double-entry accounting: opening, movements with contra account and
// running balance, multi-row transactions, VAT lines, cost centres, negative amounts, the
// account's currency, a period with its carry-forward, and the check of the stored balance.
// Every expected value is worked out by hand from the fixture (see cardfixture.h).
#include "columnids.h"
#include "contdoppia.h"

#include "appglobals.h"
#include "cardfixture.h"
#include "contamsg.h"
#include "contatext.h"
#include "gruppiapplicazioni.h"
#include "journalcolumns.h"
#include "kdtabdati.h"
#include "kivtest.h"
#include "msgmgr.h"
#include "schedaconto_parametri.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodefcampo.h"
#include "tiporiga.h"

#include <QSignalSpy>
#include <QTest>

using namespace kiv::col;

using namespace cardtest;

namespace {

// One card row as the tests compare it.
struct CardLine
{
    QString sysCod;
    QString description;
    QString contra;
    QString contraDescription;
    QString debit;
    QString credit;
    QString balance;

    bool operator==(const CardLine &o) const
    {
        return sysCod == o.sysCod && description == o.description && contra == o.contra &&
               contraDescription == o.contraDescription && debit == o.debit && credit == o.credit &&
               balance == o.balance;
    }
};

QVector<CardLine> Lines(const KDTabDati *card)
{
    QVector<CardLine> lines;
    for (int i = 0; i < card->GetRowCount(); ++i) {
        const TipoRiga &row = card->GetRighe().At(i);
        lines.append({row.GetCampo(AccountCard::SysCod), row.GetCampo(AccountCard::Description),
                      row.GetCampo(AccountCard::ContraAccount),
                      row.GetCampo(AccountCard::ContraAccountDes), row.GetCampo(AccountCard::Debit),
                      row.GetCampo(AccountCard::Credit), row.GetCampo(AccountCard::Balance)});
    }
    return lines;
}

QString Text(int code)
{
    return ContaText(code).GetText();
}

} // namespace

char *toString(const CardLine &line)
{
    return qstrdup(QStringLiteral("[%1|%2|%3|%4|D %5|C %6|B %7]")
                       .arg(line.sysCod, line.description, line.contra, line.contraDescription,
                            line.debit, line.credit, line.balance)
                       .toUtf8()
                       .constData());
}

char *toString(const QVector<CardLine> &lines)
{
    QStringList parts;
    for (const CardLine &line : lines) {
        char *text = toString(line);
        parts << QString::fromUtf8(text);
        delete[] text;
    }
    return qstrdup(parts.join(QLatin1Char('\n')).toUtf8().constData());
}

class TestAccountCard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void accountCard();
    void multiRowTransaction();
    void vatAccountCard();
    void costCentreCard();
    void groupCardSumsItsMembers();
    void segmentCard();
    void currencyColumns();
    void currencyRunningBalance();
    void secondCurrencyBalances_data();
    void secondCurrencyBalances();
    void periodCarriesEarlierRowsForward();
    void outdatedStoredBalance();
    void zeroWrittenAsZeroIsNoDifference();
    void unknownAccount();
    void noOpeningRowWithoutOpening();
    void plainAccountingCard();
    void runningBalances_data();
    void runningBalances();
    void cardsShownInOneReset_data();
    void cardsShownInOneReset();
    void userAmountColumnTotals();

private:
    SchedaConto_Parametri Params(const QString &account) const
    {
        SchedaConto_Parametri params;
        params.csConto = account;
        return params;
    }
};

void TestAccountCard::initTestCase()
{
    KIV_TEST_INIT();
}

void TestAccountCard::init()
{
    QVERIFY(CreateAppGlobals());
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();
    ContBase::SetShortcutTextProvider(
        [](int kind) { return kind == 1 ? QStringLiteral("Shift+F9") : QStringLiteral("F9"); });
}

void TestAccountCard::cleanup()
{
    ContBase::SetShortcutTextProvider({});
    DeleteAppGlobals();
    GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
}

void TestAccountCard::accountCard()
{
    Accounting book;
    QVERIFY(book.Fill());
    SchedaConto_Parametri params = Params(QStringLiteral("1000"));
    KDTabDati *card = book.logic->CallBuildAccountCard(params);
    QCOMPARE(card, book.logic->GetTabSchedaConto());

    // 1000 + 100 (cash sale) + 100 (split sale) - 50 (supplies) - 20 (refund, a negative
    // debit shown as credit) = 1130.
    const QVector<CardLine> expected = {
        {"Opening", Text(ContaText::TXT_SALDOINIZIALE), "", "", "", "", "1000.00"},
        {"", "Cash sale", "3000", "Sales", "100.00", "", "1100.00"},
        {"", "Split sale", "[*]", "", "100.00", "", "1200.00"},
        {"", "Office supplies", "4000", "Purchases", "", "50.00", "1150.00"},
        {"", "Refund", "3000", "Sales", "", "20.00", "1130.00"},
        {"Totals", Text(ContaText::TXT_TOTALEMOVIMENTI), "", "", "200.00", "70.00", "1130.00"},
    };
    QCOMPARE(Lines(card), expected);

    // Card rows point back at their transactions and cannot be edited; the generated rows
    // are of row type 2 and the totals carry their style.
    const ListaRighe &rows = card->GetRighe();
    QCOMPARE(rows.At(1).GetRigaOrigine(), 0);
    QCOMPARE(rows.At(4).GetRigaOrigine(), 7);
    for (int i = 0; i < rows.GetCount(); ++i)
        QVERIFY2(rows.At(i).GetProtezione() != 0, qPrintable(QString::number(i)));
    QCOMPARE(rows.At(0).GetIntero1(), 2);
    QCOMPARE(rows.At(5).GetIntero1(), 2);
    QCOMPARE(rows.At(5).GetStile(), 1024);
    QCOMPARE(rows.At(1).GetCampo(Journal::TransactionDate), QStringLiteral("20260105"));
    QVERIFY2(params.schedaConMovimenti, "the card holds transactions");

    // Titled after the account, its currency and description.
    QCOMPARE(card->GetHeaderName(), QStringLiteral("1000 CHF Cash"));
    QCOMPARE(card->GetProperty(10), QStringLiteral("1000"));
    // The stored balance matches: no recheck asked for.
    QCOMPARE(book.logic->GetDatiBaseConta().DeveRicalcolareTutto, false);
}

void TestAccountCard::multiRowTransaction()
{
    Accounting book;
    QVERIFY(book.Fill());
    SchedaConto_Parametri params = Params(QStringLiteral("3000"));
    KDTabDati *card = book.logic->CallBuildAccountCard(params);
    QVERIFY(card);
    // The credit row of the three-row transaction names the account of the row that opened
    // it. 0 - 100 - 60 - 30 + 20 = -170.
    const QVector<CardLine> expected = {
        {"", "Cash sale", "1000", "Cash", "", "100.00", "-100.00"},
        {"", "", "[1000]", "Cash", "", "60.00", "-160.00"},
        {"", "Sale in EUR", "1010", "Bank EUR", "", "30.00", "-190.00"},
        {"", "Refund", "1000", "Cash", "20.00", "", "-170.00"},
        {"Totals", Text(ContaText::TXT_TOTALEMOVIMENTI), "", "", "20.00", "190.00", "-170.00"},
    };
    QCOMPARE(Lines(card), expected);

    SchedaConto_Parametri other = Params(QStringLiteral("3010"));
    card = book.logic->CallBuildAccountCard(other);
    QCOMPARE(Lines(card).value(0), (CardLine{"", "", "[1000]", "Cash", "", "40.00", "-40.00"}));
}

void TestAccountCard::vatAccountCard()
{
    Accounting book;
    QVERIFY(book.Fill());
    SchedaConto_Parametri params = Params(QStringLiteral("1170"));
    KDTabDati *card = book.logic->CallBuildAccountCard(params);
    QVERIFY(card);
    const QVector<CardLine> expected = {
        {"", Text(ContaText::TXT_TESTOIVASCHEDA) + QStringLiteral("Purchase goods"), "2000",
         "Payables", "8.00", "", "8.00"},
        {"Totals", Text(ContaText::TXT_TOTALEMOVIMENTI), "", "", "8.00", "", "8.00"},
    };
    QCOMPARE(Lines(card), expected);
    QCOMPARE(expected.at(0).description, QStringLiteral("[VAT/Sales tax]Purchase goods"));

    // The purchase's own account gets the amount without VAT.
    SchedaConto_Parametri purchases = Params(QStringLiteral("4000"));
    card = book.logic->CallBuildAccountCard(purchases);
    QCOMPARE(Lines(card).value(1),
             (CardLine{"", "Purchase goods", "2000", "Payables", "100.00", "", "150.00"}));
}

void TestAccountCard::costCentreCard()
{
    Accounting book;
    QVERIFY(book.Fill());
    SchedaConto_Parametri params = Params(QStringLiteral(".P1"));
    KDTabDati *card = book.logic->CallBuildAccountCard(params);
    QVERIFY(card);
    // "-P1" inverts the sign: 100 - 30 = 70. Cost centres get no contra account.
    const QVector<CardLine> expected = {
        {"", "Cash sale", "", "", "100.00", "", "100.00"},
        {"", "Sale in EUR", "", "", "", "30.00", "70.00"},
        {"Totals", Text(ContaText::TXT_TOTALEMOVIMENTI), "", "", "100.00", "30.00", "70.00"},
    };
    QCOMPARE(Lines(card), expected);
    QCOMPARE(book.logic->GetDatiBaseConta().DeveRicalcolareTutto, false);
}

void TestAccountCard::groupCardSumsItsMembers()
{
    Accounting book;
    QVERIFY(book.Fill());
    SchedaConto_Parametri params = Params(QStringLiteral("10"));
    KDTabDati *card = book.logic->CallBuildAccountCard(params);
    QVERIFY(card);
    QCOMPARE(card->GetHeaderName(), QStringLiteral("10 Liquid assets"));
    // Group 10 = 1000 and 1010: openings 1000 + 150; then +100, +100, -50, +30 (the EUR
    // sale, in CHF), -20. 1130 + 180 = 1310, the two accounts' balances added.
    const QVector<CardLine> expected = {
        {"Opening", Text(ContaText::TXT_SALDOINIZIALE), "", "", "", "", "1150.00"},
        {"", "Cash sale", "3000", "Sales", "100.00", "", "1250.00"},
        {"", "Split sale", "[*]", "", "100.00", "", "1350.00"},
        {"", "Office supplies", "4000", "Purchases", "", "50.00", "1300.00"},
        {"", "Sale in EUR", "3000", "Sales", "30.00", "", "1330.00"},
        {"", "Refund", "3000", "Sales", "", "20.00", "1310.00"},
        {"Totals", Text(ContaText::TXT_TOTALEMOVIMENTI), "", "", "230.00", "70.00", "1310.00"},
    };
    QCOMPARE(Lines(card), expected);
    // Its accounts keep different currencies: the card shows none.
    QCOMPARE(card->GetRighe().At(4).GetCampo(AccountCard::DebitCurrency), QString());
    QCOMPARE(card->GetRighe().At(0).GetCampo(AccountCard::BalanceCurrency), QString());

    // Two levels up, 1A also holds 1170 with its VAT line: 1310 + 8 = 1318.
    SchedaConto_Parametri upper = Params(QStringLiteral("1A"));
    card = book.logic->CallBuildAccountCard(upper);
    QCOMPARE(card->GetRowCount(), 8);
    QCOMPARE(Lines(card).at(5), (CardLine{"", QStringLiteral("[VAT/Sales tax]Purchase goods"),
                                          "2000", "Payables", "8.00", "", "1338.00"}));
    QCOMPARE(Lines(card).last().balance, QStringLiteral("1318.00"));
    QCOMPARE(Lines(card).last().debit, QStringLiteral("238.00"));

    // A transfer between two accounts of the group (1100 and 1000, both in 1A) shows both
    // sides and leaves the balance.
    KDTabDati *transactions = book.logic->GetTabMovimenti();
    ListaRighe rows = transactions->GetRighe();
    rows.AppendRiga(Row({{AccountCard::Date, "20260325"},
                         {AccountCard::Description, "Transfer"},
                         {AccountCard::AccountDebit, "1100"},
                         {AccountCard::AccountCredit, "1000"},
                         {AccountCard::Amount, "10.00"},
                         {AccountCard::DebitAmountRegistered, "10.00"},
                         {AccountCard::CreditAmountRegistered, "10.00"},
                         {AccountCard::ExchangeCurrency, "CHF"},
                         {AccountCard::AmountCurrency, "10.00"}}),
                    true);
    transactions->SetRighe(rows);
    card = book.logic->CallBuildAccountCard(upper);
    QCOMPARE(Lines(card).at(7),
             (CardLine{"", "Transfer", "1100", "Receivables", "10.00", "10.00", "1318.00"}));
    QCOMPARE(book.logic->GetDatiBaseConta().DeveRicalcolareTutto, false);
}

void TestAccountCard::segmentCard()
{
    Accounting book;
    QVERIFY(book.Fill());
    KDTabDati *accounts = book.logic->GetTabConti();
    ListaRighe list = accounts->GetRighe();
    list.AppendRiga(Row({{Accounts::Account, ":A1"}, {Accounts::Description, "Region A"}}), true);
    accounts->SetRighe(list);
    // Accounts take their segments behind the file's separator (":" or "-").
    const QString separator = book.logic->NewTipoCampoConto().separator;
    KDTabDati *transactions = book.logic->GetTabMovimenti();
    ListaRighe rows = transactions->GetRighe();
    TipoRiga sale = Row({{AccountCard::Date, "20260326"},
                         {AccountCard::Description, "Sale A"},
                         {AccountCard::AccountDebit, "1000"},
                         {AccountCard::Amount, "15.00"},
                         {AccountCard::DebitAmountRegistered, "15.00"},
                         {AccountCard::CreditAmountRegistered, "15.00"},
                         {AccountCard::ExchangeCurrency, "CHF"},
                         {AccountCard::AmountCurrency, "15.00"}});
    sale.SetCampo(Transactions::AccountCredit,
                  QStringLiteral("3000") + separator + QStringLiteral("A1"));
    rows.AppendRiga(sale, true);
    TipoRiga cost = Row({{AccountCard::Date, "20260327"},
                         {AccountCard::Description, "Cost A"},
                         {AccountCard::AccountCredit, "1000"},
                         {AccountCard::Amount, "5.00"},
                         {AccountCard::DebitAmountRegistered, "5.00"},
                         {AccountCard::CreditAmountRegistered, "5.00"},
                         {AccountCard::ExchangeCurrency, "CHF"},
                         {AccountCard::AmountCurrency, "5.00"}});
    cost.SetCampo(Transactions::AccountDebit,
                  QStringLiteral("4000") + separator + QStringLiteral("A1"));
    rows.AppendRiga(cost, true);
    transactions->SetRighe(rows);
    book.logic->RebuildAccountIndexes(true);

    // Only the two rows entered with segment A1, whatever their account: -15 + 5 = -10.
    SchedaConto_Parametri params = Params(QStringLiteral(":A1"));
    KDTabDati *card = book.logic->CallBuildAccountCard(params);
    QVERIFY(card);
    const QVector<CardLine> expected = {
        {"", "Sale A", "1000", "Cash", "", "15.00", "-15.00"},
        {"", "Cost A", "1000", "Cash", "5.00", "", "-10.00"},
        {"Totals", Text(ContaText::TXT_TOTALEMOVIMENTI), "", "", "5.00", "15.00", "-10.00"},
    };
    QCOMPARE(Lines(card), expected);
    QCOMPARE(card->GetHeaderName(), QStringLiteral(":A1 Region A"));
    // The segment's row has no balance to compare with.
    QCOMPARE(book.logic->GetDatiBaseConta().DeveRicalcolareTutto, false);

    // The account's own card still takes the row entered with a segment.
    SchedaConto_Parametri sales = Params(QStringLiteral("3000"));
    card = book.logic->CallBuildAccountCard(sales);
    QCOMPARE(Lines(card).last().credit, QStringLiteral("205.00"));
}

void TestAccountCard::currencyColumns()
{
    Accounting book;
    QVERIFY(book.Fill());
    SchedaConto_Parametri params = Params(QStringLiteral("1010"));
    KDTabDati *card = book.logic->CallBuildAccountCard(params);
    QVERIFY(card);
    QCOMPARE(card->GetRowCount(), 3);
    const ListaRighe &rows = card->GetRighe();
    // Opening 150.00 CHF / 100.00 EUR, then 30.00 CHF / 20.00 EUR.
    QCOMPARE(rows.At(0).GetCampo(AccountCard::Balance), QStringLiteral("150.00"));
    QCOMPARE(rows.At(0).GetCampo(AccountCard::BalanceCurrency), QStringLiteral("100.00"));
    QCOMPARE(rows.At(1).GetCampo(AccountCard::Debit), QStringLiteral("30.00"));
    QCOMPARE(rows.At(1).GetCampo(AccountCard::DebitCurrency), QStringLiteral("20.00"));
    QCOMPARE(rows.At(1).GetCampo(AccountCard::Balance), QStringLiteral("180.00"));
    QCOMPARE(rows.At(1).GetCampo(AccountCard::BalanceCurrency), QStringLiteral("120.00"));
    QCOMPARE(rows.At(2).GetCampo(AccountCard::SysCod), QStringLiteral("Totals"));
    QCOMPARE(rows.At(2).GetCampo(AccountCard::DebitCurrency), QStringLiteral("20.00"));
    QCOMPARE(rows.At(2).GetCampo(AccountCard::BalanceCurrency), QStringLiteral("120.00"));
    QCOMPARE(rows.At(2).GetCampo(AccountCard::Balance), QStringLiteral("180.00"));
    // Without a second currency its columns stay empty.
    QCOMPARE(rows.At(1).GetCampo(AccountCard::DebitCurrency2), QString());

    // The currency columns are headed by the account's currency, and by nothing on the card
    // of an account without one.
    const StruVista &columns = card->GetStruttura().GetColonne();
    QCOMPARE(columns.GetDefCampoById(AccountCard::DebitCurrency).Header2, QStringLiteral("EUR"));
    QCOMPARE(columns.GetDefCampoById(AccountCard::BalanceCurrency).Header2, QStringLiteral("EUR"));
    SchedaConto_Parametri unknown = Params(QStringLiteral("9999"));
    card = book.logic->CallBuildAccountCard(unknown);
    QCOMPARE(card->GetStruttura().GetColonne().GetDefCampoById(AccountCard::CreditCurrency).Header2,
             QString());
    QCOMPARE(book.logic->GetDatiBaseConta().DeveRicalcolareTutto, false);
}

void TestAccountCard::currencyRunningBalance()
{
    // The bank account 1010 in EUR of a book kept in CHF, with two debits and two credits in
    // EUR at rates of their own (each converts exactly, so no row is in error), and a row of
    // other accounts that stays off the card. By hand, from the opening 150.00 CHF / 100.00 EUR:
    //   Jan 10 debit   40.00 EUR at 1.5 =  60.00 CHF   EUR 100.00 + 40.00 = 140.00
    //                                                  CHF 150.00 + 60.00 = 210.00
    //   Jan 20 credit  25.50 EUR at 1.6 =  40.80 CHF   EUR 140.00 - 25.50 = 114.50
    //                                                  CHF 210.00 - 40.80 = 169.20
    //   Feb  5 debit   10.25 EUR at 1.4 =  14.35 CHF   EUR 114.50 + 10.25 = 124.75
    //                                                  CHF 169.20 + 14.35 = 183.55
    //   Feb 28 credit  70.00 EUR at 1.5 = 105.00 CHF   EUR 124.75 - 70.00 =  54.75
    //                                                  CHF 183.55 - 105.00 = 78.55
    // Totals: EUR debit 40.00 + 10.25 = 50.25, credit 25.50 + 70.00 = 95.50, and
    // 100.00 + 50.25 - 95.50 = 54.75; CHF debit 60.00 + 14.35 = 74.35, credit
    // 40.80 + 105.00 = 145.80, and 150.00 + 74.35 - 145.80 = 78.55. A credit that added to the
    // EUR balance instead would show 165.50 on the second row.
    Accounting book;
    QVERIFY(book.Fill());
    QVERIFY(book.logic->GetDatiBaseConta().MultiValuta);
    const auto eur = [](const char *date, const char *debit, const char *credit,
                        const char *amount, const char *rate, const char *amountEur) {
        return Row({{Transactions::Date, date},
                    {Transactions::Description, "EUR"},
                    {Transactions::AccountDebit, debit},
                    {Transactions::AccountCredit, credit},
                    {Transactions::Amount, amount},
                    {Transactions::DebitAmountRegistered, amount},
                    {Transactions::CreditAmountRegistered, amount},
                    {Transactions::ExchangeCurrency, "EUR"},
                    {Transactions::ExchangeRate, rate},
                    {Transactions::AmountCurrency, amountEur}});
    };
    FillTable(book.logic->GetTabMovimenti(),
              {eur("20260110", "1010", "3000", "60.00", "1.5", "40.00"),
               eur("20260120", "4000", "1010", "40.80", "1.6", "25.50"),
               Row({{Transactions::Date, "20260125"},
                    {Transactions::Description, "CHF"},
                    {Transactions::AccountDebit, "1000"},
                    {Transactions::AccountCredit, "3000"},
                    {Transactions::Amount, "10.00"},
                    {Transactions::DebitAmountRegistered, "10.00"},
                    {Transactions::CreditAmountRegistered, "10.00"},
                    {Transactions::ExchangeCurrency, "CHF"},
                    {Transactions::AmountCurrency, "10.00"}}),
               eur("20260205", "1010", "3000", "14.35", "1.4", "10.25"),
               eur("20260228", "2000", "1010", "105.00", "1.5", "70.00")});
    // The stored balances are the hand-computed ones: the card finds nothing to recheck.
    KDTabDati *accounts = book.logic->GetTabConti();
    ListaRighe chart = accounts->GetRighe();
    for (int i = 0; i < chart.GetCount(); ++i) {
        if (chart.At(i).GetCampo(Accounts::Account) != QLatin1String("1010"))
            continue;
        TipoRiga bank = chart.At(i);
        bank.SetCampo(Accounts::Balance, QStringLiteral("78.55"));
        bank.SetCampo(Accounts::BalanceCurrency, QStringLiteral("54.75"));
        chart.SetRiga(i, bank);
    }
    accounts->SetRighe(chart);
    accounts->RebuildKeyIndexes(true);
    book.logic->RebuildAccountIndexes(true);

    SchedaConto_Parametri params = Params(QStringLiteral("1010"));
    KDTabDati *card = book.logic->CallBuildAccountCard(params);
    QVERIFY(card);
    QStringList shown;
    for (int i = 0; i < card->GetRowCount(); ++i) {
        const TipoRiga &row = card->GetRighe().At(i);
        QStringList cells{row.GetCampo(AccountCard::SysCod)};
        for (int column : {AccountCard::DebitCurrency, AccountCard::CreditCurrency,
                           AccountCard::BalanceCurrency, AccountCard::Debit, AccountCard::Credit,
                           AccountCard::Balance})
            cells << row.GetCampo(column);
        shown << cells.join(QLatin1Char('|'));
    }
    const QStringList expected = {
        "Opening|||100.00|||150.00",
        "|40.00||140.00|60.00||210.00",
        "||25.50|114.50||40.80|169.20",
        "|10.25||124.75|14.35||183.55",
        "||70.00|54.75||105.00|78.55",
        "Totals|50.25|95.50|54.75|74.35|145.80|78.55",
    };
    QCOMPARE(shown, expected);
    QCOMPARE(book.logic->GetDatiBaseConta().DeveRicalcolareTutto, false);
}

void TestAccountCard::secondCurrencyBalances_data()
{
    // The second currency is USD at 0.80 francs a dollar (multiplier 1), so a franc amount a
    // is a / 0.80 dollars. Card of 1010 (EUR): opening 150.00 CHF = 100.00 EUR = 187.50 USD;
    // on 15 February 30.00 CHF = 20.00 EUR = 37.50 USD; balances 180.00 CHF, 120.00 EUR and
    // 187.50 + 37.50 = 225.00 USD. The dollar and euro columns never agree, so a dollar
    // balance taken from the euro side would show 120.00 where 225.00 belongs.
    QTest::addColumn<QString>("periodStart");
    QTest::addColumn<QString>("periodEnd");
    QTest::addColumn<QStringList>("sysCodes");
    QTest::addColumn<QStringList>("balances2");
    QTest::addColumn<QStringList>("balancesCurrency");
    QTest::addColumn<QString>("totalDebit2");
    QTest::addColumn<QString>("totalDebitCurrency");
    QTest::newRow("whole year") << QString() << QString() << QStringList{"Opening", "", "Totals"}
                                << QStringList{"187.50", "225.00", "225.00"}
                                << QStringList{"100.00", "120.00", "120.00"} << "37.50"
                                << "20.00";
    // March: everything before is carried forward, nothing moves in the period.
    QTest::newRow("March, carried forward")
        << "20260301"
        << "20260331" << QStringList{"CarryForward", "Totals"} << QStringList{"225.00", "225.00"}
        << QStringList{"120.00", "120.00"} << ""
        << "";
}

void TestAccountCard::secondCurrencyBalances()
{
    QFETCH(QString, periodStart);
    QFETCH(QString, periodEnd);
    QFETCH(QStringList, sysCodes);
    QFETCH(QStringList, balances2);
    QFETCH(QStringList, balancesCurrency);
    QFETCH(QString, totalDebit2);
    QFETCH(QString, totalDebitCurrency);
    Accounting book;
    QVERIFY(book.Fill());
    KDTabDati *rates = book.logic->GetTabCambi();
    QVERIFY(rates);
    ListaRighe list = rates->GetRighe();
    list.AppendRiga(Row({{ExchangeRates::Currency, "USD"},
                         {ExchangeRates::Multiplier, "1"},
                         {ExchangeRates::Rate, "0.80"},
                         {ExchangeRates::RateOpening, "0.80"}}),
                    true);
    rates->SetRighe(list);
    rates->RebuildKeyIndexes(true);
    book.logic->DatiBaseConta().Divisa2 = QStringLiteral("USD");

    SchedaConto_Parametri params = Params(QStringLiteral("1010"));
    if (!periodStart.isEmpty())
        params.periodo.SetPeriodo(periodStart, periodEnd);
    KDTabDati *card = book.logic->CallBuildAccountCard(params);
    QVERIFY(card);
    const ListaRighe &rows = card->GetRighe();
    QStringList codes, second, inCurrency;
    for (int i = 0; i < rows.GetCount(); ++i) {
        codes << rows.At(i).GetCampo(AccountCard::SysCod);
        second << rows.At(i).GetCampo(AccountCard::BalanceCurrency2);
        inCurrency << rows.At(i).GetCampo(AccountCard::BalanceCurrency);
    }
    QCOMPARE(codes, sysCodes);
    QCOMPARE(second, balances2);
    QCOMPARE(inCurrency, balancesCurrency);
    const TipoRiga &totals = rows.At(rows.GetCount() - 1);
    QCOMPARE(totals.GetCampo(AccountCard::DebitCurrency2), totalDebit2);
    QCOMPARE(totals.GetCampo(AccountCard::DebitCurrency), totalDebitCurrency);
    QCOMPARE(totals.GetCampo(AccountCard::CreditCurrency2), QString());
    if (!totalDebit2.isEmpty())
        QCOMPARE(rows.At(1).GetCampo(AccountCard::DebitCurrency2), totalDebit2);
}

void TestAccountCard::periodCarriesEarlierRowsForward()
{
    Accounting book;
    QVERIFY(book.Fill());
    SchedaConto_Parametri params = Params(QStringLiteral("1000"));
    params.periodo.SetPeriodo(QStringLiteral("20260201"), QStringLiteral("20260228"));
    KDTabDati *card = book.logic->CallBuildAccountCard(params);
    QVERIFY(card);
    // January (1000 opening + 100 + 100 = 1200) becomes the carry-forward; March is not on
    // the card and not in the totals.
    QString periodText = params.periodo.GetDescrizionePeriodo(false);
    if (periodText.isEmpty())
        periodText = params.periodo.GetTestoPeriodo();
    const QVector<CardLine> expected = {
        {"CarryForward", Text(ContaText::TXT_RIPORTOPRECEDENTE), "", "", "", "", "1200.00"},
        {"", "Office supplies", "4000", "Purchases", "", "50.00", "1150.00"},
        {"Totals",
         Text(ContaText::TXT_TOTALEMOVIMENTI) + QStringLiteral(" [") + periodText +
             QLatin1Char(']'),
         "", "", "", "50.00", "1150.00"},
    };
    QCOMPARE(Lines(card), expected);
    const ListaRighe &rows = card->GetRighe();
    QCOMPARE(rows.At(0).GetCampo(AccountCard::Date), QStringLiteral("20260201"));
    QCOMPARE(rows.At(2).GetCampo(AccountCard::Date), QStringLiteral("20260228"));
    QVERIFY(params.schedaConMovimenti);
    // A period card is not compared with the stored balance (1130).
    QCOMPARE(book.logic->GetDatiBaseConta().DeveRicalcolareTutto, false);

    // A period without any movement of the account: only the carry-forward and the totals.
    params.periodo.SetPeriodo(QStringLiteral("20260401"), QStringLiteral("20260430"));
    card = book.logic->CallBuildAccountCard(params);
    QCOMPARE(card->GetRowCount(), 2);
    QCOMPARE(card->GetRighe().At(0).GetCampo(AccountCard::Balance), QStringLiteral("1130.00"));
    QCOMPARE(card->GetRighe().At(1).GetCampo(AccountCard::Balance), QStringLiteral("1130.00"));
    QVERIFY2(!params.schedaConMovimenti, "no transaction lies in April");
}

void TestAccountCard::outdatedStoredBalance()
{
    Accounting book;
    QVERIFY(book.Fill());
    KDTabDati *accounts = book.logic->GetTabConti();
    int row = -1;
    QVERIFY(book.logic->FindAccount(QStringLiteral("1010"), row));
    ListaRighe list = accounts->GetRighe();
    list.SetCampo(row, Accounts::Balance, QStringLiteral("170.00"));
    list.SetCampo(row, Accounts::BalanceCurrency, QStringLiteral("119.00"));
    accounts->SetRighe(list);

    MsgMgr *messages = ToolMgr::GetMsgMgr();
    const int before = messages->GetMessageIds(book.document).size();
    SchedaConto_Parametri params = Params(QStringLiteral("1010"));
    QVERIFY(book.logic->CallBuildAccountCard(params));
    // Both the basic (180 against 170) and the currency balance (120 against 119) differ.
    QCOMPARE(book.logic->GetDatiBaseConta().DeveRicalcolareTutto, true);
    QCOMPARE(messages->GetMessageIds(book.document).size(), before + 2);
    QCOMPARE(ContaMsg(ContaMsg::SALCOSCHEDADIVERSO).AddArg(QStringLiteral("Shift+F9")).GetText(),
             QStringLiteral("Account balance and account card total don't match: Recheck "
                            "accounting (Shift+F9)"));
}

// An account without movements whose stored balance reads "0.00": the card's total is the
// empty text, and the two mean the same amount, so no difference is reported.
void TestAccountCard::zeroWrittenAsZeroIsNoDifference()
{
    Accounting book;
    QVERIFY(book.Fill());
    KDTabDati *accounts = book.logic->GetTabConti();
    int row = -1;
    QVERIFY(book.logic->FindAccount(QStringLiteral("1100"), row));
    ListaRighe list = accounts->GetRighe();
    list.SetCampo(row, Accounts::Balance, QStringLiteral("0.00"));
    accounts->SetRighe(list);

    MsgMgr *messages = ToolMgr::GetMsgMgr();
    const int before = messages->GetMessageIds(book.document).size();
    SchedaConto_Parametri params = Params(QStringLiteral("1100"));
    KDTabDati *card = book.logic->CallBuildAccountCard(params);
    QVERIFY(card);
    QCOMPARE(card->GetRighe().At(card->GetRowCount() - 1).GetCampo(AccountCard::Balance),
             QString());
    QCOMPARE(messages->GetMessageIds(book.document).size(), before);
    QCOMPARE(book.logic->GetDatiBaseConta().DeveRicalcolareTutto, false);
}

void TestAccountCard::unknownAccount()
{
    Accounting book;
    QVERIFY(book.Fill());
    SchedaConto_Parametri params = Params(QStringLiteral("9999"));
    KDTabDati *card = book.logic->CallBuildAccountCard(params);
    QVERIFY(card);
    QCOMPARE(card->GetHeaderName(), QStringLiteral("9999 [") +
                                        ContaMsg(ContaMsg::CONTONONTR).GetText() +
                                        QLatin1Char(']'));
    QCOMPARE(card->GetRowCount(), 1);
    QCOMPARE(card->GetRighe().At(0).GetCampo(AccountCard::SysCod), QStringLiteral("Totals"));
    QCOMPARE(book.logic->GetDatiBaseConta().DeveRicalcolareTutto, false);
}

void TestAccountCard::noOpeningRowWithoutOpening()
{
    Accounting book;
    QVERIFY(book.Fill());
    SchedaConto_Parametri params = Params(QStringLiteral("2000"));
    KDTabDati *card = book.logic->CallBuildAccountCard(params);
    QVERIFY(card);
    QCOMPARE(Lines(card).value(0),
             (CardLine{"", "Purchase goods", "4000", "Purchases", "", "108.00", "-108.00"}));
}

void TestAccountCard::plainAccountingCard()
{
    // A plain double-entry file (no currencies, no VAT): the same card in basic currency.
    Accounting book(100);
    QVERIFY(book.Fill());
    SchedaConto_Parametri params = Params(QStringLiteral("1000"));
    KDTabDati *card = book.logic->CallBuildAccountCard(params);
    QVERIFY(card);
    QCOMPARE(card->GetHeaderName(), QStringLiteral("1000 Cash"));
    QCOMPARE(Lines(card).last().balance, QStringLiteral("1130.00"));
    QCOMPARE(card->GetRighe().At(1).GetCampo(AccountCard::DebitCurrency), QString());
}

// One posting of account 1100 (no opening balance): on the debit side or the credit side, the
// amount as typed.
struct Posting
{
    bool debit;
    const char *amount;
};
Q_DECLARE_METATYPE(QVector<Posting>)

void TestAccountCard::runningBalances_data()
{
    QTest::addColumn<QVector<Posting>>("postings");
    // Each row "debit|credit|balance" as the card shows it, the totals row last; a zero
    // balance shows as an empty cell.
    QTest::addColumn<QStringList>("expected");

    // Amounts of three decimals are shown rounded to two (none of them a tie):
    // 10.004 -> 10.00, balance 10.00; 25.016 -> 25.02 on credit, 10.00 - 25.02 = -15.02;
    // 0.016 -> 0.02, -15.02 + 0.02 = -15.00; 15.004 -> 15.00, -15.00 + 15.00 = 0 (empty);
    // 7.5 -> 7.50 on credit, 0 - 7.50 = -7.50. Totals: debit 10.00 + 0.02 + 15.00 = 25.02,
    // credit 25.02 + 7.50 = 32.52, balance -7.50.
    QTest::newRow("rounded amounts, balance through zero")
        << QVector<Posting>{{true, "10.004"},
                            {false, "25.016"},
                            {true, "0.016"},
                            {true, "15.004"},
                            {false, "7.5"}}
        << QStringList{"10.00||10.00", "|25.02|-15.02", "0.02||-15.00",
                       "15.00||",      "|7.50|-7.50",   "25.02|32.52|-7.50"};
    // A negative debit shows as a credit, a negative credit as a debit: -40.00 on debit ->
    // credit 40.00, balance -40.00; -12.346 on credit -> debit 12.35, -40.00 + 12.35 =
    // -27.65; 100 on debit -> 100.00, -27.65 + 100.00 = 72.35. Totals: debit 12.35 + 100.00 =
    // 112.35, credit 40.00, balance 72.35.
    QTest::newRow("negative amounts")
        << QVector<Posting>{{true, "-40.00"}, {false, "-12.346"}, {true, "100"}}
        << QStringList{"|40.00|-40.00", "12.35||-27.65", "100.00||72.35", "112.35|40.00|72.35"};
    // Large amounts keep every digit: 9999999999.99 + 0.01 = 10000000000.00; less
    // 20000000000.01 = -10000000000.01. Totals: debit 10000000000.00, credit 20000000000.01.
    QTest::newRow("large amounts")
        << QVector<Posting>{{true, "9999999999.99"}, {true, "0.01"}, {false, "20000000000.01"}}
        << QStringList{"9999999999.99||9999999999.99", "0.01||10000000000.00",
                       "|20000000000.01|-10000000000.01",
                       "10000000000.00|20000000000.01|-10000000000.01"};
}

void TestAccountCard::runningBalances()
{
    QFETCH(QVector<Posting>, postings);
    QFETCH(QStringList, expected);
    Accounting book(100);
    QVERIFY(book.Fill());
    ListaRighe rows = book.logic->GetTabMovimenti()->GetRighe();
    rows.RemoveAll();
    int day = 1;
    for (const Posting &posting : postings) {
        TipoRiga row;
        row.SetCampo(Transactions::Date,
                     QStringLiteral("202601%1").arg(day++, 2, 10, QLatin1Char('0')));
        row.SetCampo(Transactions::Description, QStringLiteral("Posting"));
        row.SetCampo(posting.debit ? Transactions::AccountDebit : Transactions::AccountCredit,
                     QStringLiteral("1100"));
        row.SetCampo(posting.debit ? Transactions::AccountCredit : Transactions::AccountDebit,
                     QStringLiteral("3000"));
        const QString amount = QString::fromLatin1(posting.amount);
        row.SetCampo(Transactions::Amount, amount);
        row.SetCampo(Transactions::DebitAmountRegistered, amount);
        row.SetCampo(Transactions::CreditAmountRegistered, amount);
        rows.AppendRiga(row, true);
    }
    book.logic->GetTabMovimenti()->SetRighe(rows);
    book.logic->GetTabMovimenti()->RebuildKeyIndexes(true);
    book.logic->RebuildAccountIndexes(true);

    SchedaConto_Parametri params = Params(QStringLiteral("1100"));
    KDTabDati *card = book.logic->CallBuildAccountCard(params);
    QVERIFY(card);
    QStringList shown;
    for (const CardLine &line : Lines(card))
        shown << line.debit + QLatin1Char('|') + line.credit + QLatin1Char('|') + line.balance;
    QCOMPARE(shown, expected);
}

void TestAccountCard::cardsShownInOneReset_data()
{
    QTest::addColumn<QStringList>("accounts");
    QTest::addColumn<int>("rows");
    // One card: opening, four movements and the totals row (see accountCard). Two cards: the
    // title of 1000 and its six rows; a separator, the title of 3000, its four movements
    // (rows 0, 2, 5 and 7 of the fixture; no opening) and its totals row:
    // 1 + 6 + 1 + 1 + 4 + 1 = 14.
    QTest::newRow("one card") << QStringList{QStringLiteral("1000")} << 6;
    QTest::newRow("two cards") << QStringList{QStringLiteral("1000"), QStringLiteral("3000")}
                               << 14;
}

void TestAccountCard::cardsShownInOneReset()
{
    // A view over the card table starts again from nothing at each reset it is told of: the
    // card a user asks for is one reset, not one per step of its build.
    QFETCH(QStringList, accounts);
    QFETCH(int, rows);
    Accounting book;
    QVERIFY(book.Fill());
    KDTabDati *table = book.logic->GetTabSchedaConto();
    QVERIFY(table);
    SchedaConto_Parametri params;
    for (const QString &account : qAsConst(accounts))
        params.listaConti.AggiungiVoce(account);
    QSignalSpy begun(table, &KDTabDati::BeginResetTable);
    QSignalSpy ended(table, &KDTabDati::EndResetTable);
    KDTabDati *card = book.logic->PreparePrintData(params);
    QCOMPARE(card, table);
    QCOMPARE(begun.count(), 1);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(card->GetRowCount(), rows);
    // The single card is the one its own build gives (balances worked out in accountCard).
    if (accounts.size() == 1) {
        QCOMPARE(Lines(card).first().balance, QStringLiteral("1000.00"));
        QCOMPARE(Lines(card).last().balance, QStringLiteral("1130.00"));
    }
}

void TestAccountCard::userAmountColumnTotals()
{
    // A column of the user's with amounts adds up in the totals row over the card's own rows;
    // one of plain numbers does not, nor do the rows of other accounts.
    Accounting book;
    QVERIFY(book.Fill());
    KDTabDati *table = book.logic->GetTabSchedaConto();
    StruTabella structure = table->GetStruttura();
    StruVista columns = structure.GetColonne();
    QVERIFY(columns.InsertColumn(
        TipoDefCampo(QStringLiteral("Extra"), 4100, TipoDatoCampo(TipoDatoCampo::Amount), 10)));
    QVERIFY(columns.InsertColumn(
        TipoDefCampo(QStringLiteral("Count"), 4101, TipoDatoCampo(TipoDatoCampo::Number), 10)));
    structure.StoreView(columns);
    table->SetStruttura(structure);
    QVERIFY(ContBase::IsUserAmountColumn(table, 4100));

    KDTabDati *transactions = book.logic->GetTabMovimenti();
    ListaRighe rows = transactions->GetRighe();
    const auto set = [&rows](int i, int column, const char *text) {
        TipoRiga row = rows.At(i);
        row.SetCampo(column, QString::fromLatin1(text));
        rows.SetRiga(i, row);
    };
    set(0, 4100, "12.5");  // cash sale, on 1000
    set(4, 4100, "-2.25"); // office supplies, on 1000
    set(7, 4100, "0.5");   // refund, on 1000
    set(5, 4100, "99.00"); // sale in EUR, on 1010 only
    set(0, 4101, "7");
    transactions->SetRighe(rows);

    SchedaConto_Parametri params = Params(QStringLiteral("1000"));
    KDTabDati *card = book.logic->CallBuildAccountCard(params);
    QVERIFY(card);
    const TipoRiga &totals = card->GetRighe().At(card->GetRowCount() - 1);
    QCOMPARE(totals.GetCampo(Base::SysCod), QStringLiteral("Totals"));
    // 12.50 - 2.25 + 0.50 = 10.75; the 99.00 of 1010 and the number column stay out.
    QCOMPARE(totals.GetCampo(4100), QStringLiteral("10.75"));
    QCOMPARE(totals.GetCampo(4101), QString());
    // The rows keep their own cells.
    QCOMPARE(card->GetRighe().At(1).GetCampo(4100), QStringLiteral("12.5"));
}

QTEST_GUILESS_MAIN(TestAccountCard)
#include "tst_accountcard.moc"

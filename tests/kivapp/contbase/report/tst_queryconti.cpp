// Balance and card queries on the journal of a double-entry book made in code: the selector
// language (one table of selectors and the rows they take, one of malformed selectors), the
// sums of a period and the account card with its carry-forward and totals rows.
#include "appglobals.h"
#include "columnids.h"
#include "contdoppia.h"
#include "gruppiapplicazioni.h"
#include "journalbase.h"
#include "journalfixture.h"
#include "journaltransactions.h"
#include "kivtest.h"
#include "kivtestrunner.h"
#include "msgmgr.h"
#include "queryconti.h"
#include "wildcardmatcher.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>

using namespace kiv::col;
using namespace journaltest;
using J = JournalBase;

namespace {

// Accounts (BClass, Gr): 1000 Cash (1, 10; opening 100.00), 1010 Bank (1, 10), 2000 Equity
// (2, 3), 3000 Sales (4, 3); group 10 in group 1, 3 in TOP; segments :A and ::B.
// Transactions, debit / credit:
//   20240115 1000 / 3000 50.00      20240310 3000 / 1000 30.00    20240501 3000 / 1000 20.00
//   20240201 1010 / 2000 10.00      20240220 1010:A / 2000 7.00   20240220 1010::B / 2000 3.00
//   20240601 2000 / 1010 40.00
// Budget: 20240105 1000 / 3000 40.00.
class Book
{
public:
    // Fills the tables first and builds the journal last, from the tables as they then stand. The
    // separator flag is set before the transactions are entered, since 1010:A and 1010::B have to
    // be read as an account with segments.
    Book() : file(Params(100, true))
    {
        file.SetAccounts({Account("1000", "Cash",
                                  {{Accounts::BClass, "1"},
                                   {Accounts::Gr, "10"},
                                   {Accounts::Opening, "100.00"}}),
                          Account("1010", "Bank", {{Accounts::BClass, "1"}, {Accounts::Gr, "10"}}),
                          Account("2000", "Equity", {{Accounts::BClass, "2"}, {Accounts::Gr, "3"}}),
                          Account("3000", "Sales", {{Accounts::BClass, "4"}, {Accounts::Gr, "3"}}),
                          Row({{Accounts::Group, "10"}, {Accounts::Gr, "1"}}),
                          Row({{Accounts::Group, "1"}}),
                          Row({{Accounts::Group, "3"}, {Accounts::Gr, "TOP"}}),
                          Row({{Accounts::Group, "TOP"}}),
                          Account(":A", "Region A"),
                          Account("::B", "Project B")});
        // With the minus sign off as a separator, ":" alone divides an account from its segments.
        file.Logic()->DatiBaseConta().usaSegnoMenoComeSeparatoreSegmenti = false;
        // The journal keeps this order and does not sort by date: the 20240501 row of 1000 is
        // expected before the 20240201 row of 1010 in the lists that take both accounts. Moving a
        // line here changes the expected lists.
        file.SetTransactions({Transaction("20240115", "1000", "3000", "50.00"),
                              Transaction("20240310", "3000", "1000", "30.00"),
                              Transaction("20240501", "3000", "1000", "20.00"),
                              Transaction("20240201", "1010", "2000", "10.00"),
                              Transaction("20240220", "1010:A", "2000", "7.00"),
                              Transaction("20240220", "1010::B", "2000", "3.00"),
                              Transaction("20240601", "2000", "1010", "40.00")});
        // Same accounts as the first transaction but another amount: a budget row that slipped
        // into a query on actual values would show as an extra "1000 40.00".
        JournalFile::Fill(file.Logic()->GetTabBudget(),
                          {Transaction("20240105", "1000", "3000", "40.00")});
        journal = std::make_unique<JournalTransactions>(file.Logic());
        // Options go in before CreateJournal makes the rows. The opening amounts give the "1000
        // 100.00" row that the expected lists start with.
        JournalTransactionsParam &param = journal->Param();
        param.addOpeningAmounts = true;
        param.addTransactions = true;
        param.addBudget = true;
        param.addSegmenti = true;
        param.addSeparateLineForCostCenters = true;
        param.addAccountInfo = true;
        journal->CreateJournal(file.Logic());
    }

    // "id amount" of the selected rows, in journal order.
    QStringList Selected(const QueryContiOpzioni &options) const
    {
        // The query appends to the list it is given, so the list has to start empty. Its numbers
        // are row indexes into GetRighe() of this same journal and mean nothing after a rebuild.
        QVector<int> positions;
        QueryConti(journal.get()).queryAccountBalance(options, positions);
        QStringList out;
        for (const int position : positions) {
            const TipoRiga &row = journal->GetRighe().At(position);
            out << row.GetCampo(J::JCAccountID) + QLatin1Char(' ') + row.GetCampo(J::JCAmount);
        }
        return out;
    }

    // Declared before the journal, which is built on its logic: members are destroyed in reverse
    // order, so the journal goes first.
    JournalFile file;
    std::unique_ptr<JournalTransactions> journal;
};

// An empty date leaves that side of the period open. What is not set here keeps the default of the
// options, which is actual values and a card without carry-forward or totals rows; tests that need
// more set it on the result.
QueryContiOpzioni Options(const QString &selector, const QString &start = QString(),
                          const QString &end = QString())
{
    QueryContiOpzioni options;
    options.selettore = selector;
    options.dataInizio = start;
    options.dataFine = end;
    return options;
}

// Columns 1 to 5 are opening, debit, credit, balance and movement in the base currency, 6 to 10
// the same in the account currency. A column without a value reads as an empty text, not as
// "0.00".
QStringList Sums(const ContCampo &sums)
{
    QStringList out;
    for (int column = 1; column <= 10; ++column)
        out << sums.Valore(column);
    return out;
}

} // namespace

// Qt runs init and cleanup around every test function and every row of its data table, so each
// case has its own globals. A Book is a local of the test body: it is made after init and gone
// before cleanup deletes the globals it was built under.
class TestQueryConti : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(CreateAppGlobals());
        // The message manager is reached through the globals, so this has to follow
        // CreateAppGlobals. With display off, a message cannot stop an unattended run.
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContDoppia();
    }
    void cleanup()
    {
        DeleteAppGlobals();
        // Puts an empty entry in place of the logic that init registered, so the next init starts
        // from an unregistered state.
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
    }

    void selectors_data();
    void selectors();
    void malformedSelectors_data();
    void malformedSelectors();
    void originsAreDisjoint();
    void sums();
    void twoAccountCurrencies();
    void card();
    void cardWithoutCarryForward();
    void wildcards_data();
    void wildcards();
};

// Amounts are signed, debit positive and credit negative. "|" separates alternatives, "&" adds a
// condition on the contra account, and ":" parts restrict the segments. The texts given to
// addColumn have to match the QFETCH names in selectors().
void TestQueryConti::selectors_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QStringList>("expected");
    // The first entry is the opening row, the others are the movements in journal order.
    const QStringList cash{"1000 100.00", "1000 50.00", "1000 -30.00", "1000 -20.00"};
    const QStringList bank{"1010 10.00", "1010 7.00", "1010 3.00", "1010 -40.00"};
    QStringList cashAndBank = cash;
    cashAndBank << bank;
    QTest::newRow("account") << "1000" << cash;
    QTest::newRow("alternatives") << "1000|1010" << cashAndBank;
    // The star takes any rest, so 1000 and 1010 match while 2000 and 3000 do not.
    QTest::newRow("wildcard") << "10*" << cashAndBank;
    // Prefixes are case-sensitive: this is an account number that does not exist.
    QTest::newRow("small gr is an account") << "gr=10" << QStringList{};
    QTest::newRow("group with blanks") << " Gr=10 " << cashAndBank;
    // Group 1 holds group 10: any depth of the path counts.
    QTest::newRow("group at depth") << "Gr=1" << cashAndBank;
    // The opening row drops out because it has no contra account to test. The other three rows
    // have 3000 opposite, which is in group 3.
    QTest::newRow("contra group") << "1000&Gr=3"
                                  << QStringList{"1000 50.00", "1000 -30.00", "1000 -20.00"};
    // Nothing is lost here: 1010 has no opening and all four of its movements stand against 2000.
    QTest::newRow("contra account") << "1010&2000" << bank;
    QTest::newRow("empty pieces dropped") << "1010&&2000" << bank;
    QTest::newRow("contra class") << "1000&BClass=4"
                                  << QStringList{"1000 50.00", "1000 -30.00", "1000 -20.00"};
    // 2000 is the one account of class 2. Its amounts mirror those of 1010 with the sign turned.
    QTest::newRow("class") << "BClass=2"
                           << QStringList{"2000 -10.00", "2000 -7.00", "2000 -3.00", "2000 40.00"};
    // The row's account number is plain 1010, without the segment, so the amount tells which
    // movement was taken: 7.00 was booked on 1010:A.
    QTest::newRow("segment level 1") << ":A" << QStringList{"1010 7.00"};
    QTest::newRow("segment level 2") << "::B" << QStringList{"1010 3.00"};
    QTest::newRow("account and segment") << "1010:A" << QStringList{"1010 7.00"};
    // Both parts have to hold, and no movement of 1000 carries a segment.
    QTest::newRow("account and other segment") << "1000:A" << QStringList{};
    // An empty first part leaves level 1 free, level 2 must be B.
    QTest::newRow("account, second level") << "1010::B" << QStringList{"1010 3.00"};
    // Gr=10 alone takes eight rows; the segment part leaves the one booked on 1010:A.
    QTest::newRow("group parts restrict") << "Gr=10:A" << QStringList{"1010 7.00"};
    // The codes come from the mapping table that selectors() fills: 1000 has "X;Y" and 1010 has
    // "Z". X therefore names 1000 alone.
    QTest::newRow("map") << "Map=X" << cash;
    // Y is the second code in the list of 1000 and Z the code of 1010, so each alternative brings
    // in one account.
    QTest::newRow("map second code") << "Map=Y|Z" << cashAndBank;
    QTest::newRow("unclosed set") << "[" << QStringList{};
    // The set stands for the third character: 1000 has 0 there and 1010 has 1.
    QTest::newRow("set") << "10[01]0" << cashAndBank;
}

void TestQueryConti::selectors()
{
    QFETCH(QString, selector);
    QFETCH(QStringList, expected);
    Book book;
    QueryContiOpzioni options = Options(selector);
    // The mapping is given with every selector, though just the Map= rows read it.
    options.tabellaMappatura.insert(QStringLiteral("1000"), QStringLiteral("X;Y"));
    options.tabellaMappatura.insert(QStringLiteral("1010"), QStringLiteral("Z"));
    // The lists are compared in order, so this also checks that alternatives come out in journal
    // order, not grouped by the order in the selector.
    QCOMPARE(book.Selected(options), expected);
    // The card takes the same rows but for the opening, which only sets its balance.
    const ListaRighe card = QueryConti(book.journal.get()).SchedaConto(options);
    // The opening is subtracted where it is expected: "1000" takes 4 rows and gives a card of 3,
    // while "1000&Gr=3" takes 3 rows without the opening and gives 3.
    QCOMPARE(card.GetCount(), expected.size() - expected.count(QStringLiteral("1000 100.00")));
}

// A selector that is empty or lacks its value has to select nothing; falling back to the whole
// journal would give plausible but wrong sums.
void TestQueryConti::malformedSelectors_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QStringList>("expected");
    const QStringList none;
    const QStringList cash{"1000 100.00", "1000 50.00", "1000 -30.00", "1000 -20.00"};
    for (const char *text : {"", ":", "::", "&", "&&&", "Gr=", " BClass= ", "Map=", "[", "[a-",
                             "]", "\\", "*a*a*a*a*a*a*a*a*a*b"})
        QTest::newRow(text) << QString::fromUtf8(text) << none;
    // Made from a QChar because a C string would end at the NUL and repeat the empty selector
    // tested above.
    QTest::newRow("NUL") << QString(QChar(0)) << none;
    QTest::newRow("right-to-left") << QStringLiteral("\u05D0\u05D1\u200F") << none;
    // This character takes two UTF-16 units in a QString, so the matcher meets a surrogate pair
    // before the star.
    QTest::newRow("emoji") << QStringLiteral("\U0001F600*") << none;
    // A run of stars means the same as one. All 15 actual rows come back: the opening plus two for
    // each of the 7 transactions, and no budget row.
    QTest::newRow("many stars") << QString(10000, QLatin1Char('*'))
                                << QStringList{"1000 100.00", "1000 50.00", "3000 -50.00",
                                               "3000 30.00",  "1000 -30.00", "3000 20.00",
                                               "1000 -20.00", "1010 10.00", "2000 -10.00",
                                               "1010 7.00",   "2000 -7.00", "1010 3.00",
                                               "2000 -3.00",  "2000 40.00", "1010 -40.00"};
    // 20000 times 5 characters make 100000. The trailing "|" leaves an empty last alternative, and
    // a row matched by many equal alternatives is still expected once.
    QString repeated;
    for (int i = 0; i < 20000; ++i)
        repeated += QLatin1String("1000|");
    QTest::newRow("100 KB of alternatives") << repeated << cash;
}

void TestQueryConti::malformedSelectors()
{
    QFETCH(QString, selector);
    QFETCH(QStringList, expected);
    Book book;
    QStringList got = book.Selected(Options(selector));
    // The opening row may stand anywhere in the journal: compare as sets.
    got.sort();
    QStringList wanted = expected;
    wanted.sort();
    QCOMPARE(got, wanted);
    // The sums run for every selector, the long ones included. Where nothing is selected the
    // result has to hold no columns at all, rather than zeros.
    const ContCampo sums = QueryConti(book.journal.get()).GetSaldi(Options(selector));
    if (expected.isEmpty())
        QCOMPARE(sums.count(), 0);
}

// One query object answers for both value origins in turn, so the rows found for the first must
// not carry over into the second.
void TestQueryConti::originsAreDisjoint()
{
    Book book;
    QVector<int> actual;
    QVector<int> budget;
    // The two accounts of the budget transaction, so that either origin has rows to find.
    QueryContiOpzioni options = Options(QStringLiteral("1000|3000"));
    QueryConti query(book.journal.get());
    query.queryAccountBalance(options, actual);
    options.origineValori = 1;
    query.queryAccountBalance(options, budget);
    // Without these two checks the loop below would pass on empty lists.
    QVERIFY(!actual.isEmpty());
    QVERIFY(!budget.isEmpty());
    for (const int position : budget) {
        QVERIFY(!actual.contains(position));
        QCOMPARE(book.journal->GetRighe().At(position).GetCampo(J::JCValueOrigin),
                 QStringLiteral("1"));
    }
    // Another file code selects nothing.
    QVector<int> other;
    // The value origin is still 1, which has just given rows, so an empty answer here comes from
    // the file code.
    options.origineFile = QStringLiteral("P1");
    query.queryAccountBalance(options, other);
    QVERIFY(other.isEmpty());
}

// Balance is opening + debit - credit and movement is debit - credit. Credits are summed as
// positive amounts, though their rows in the journal are negative.
void TestQueryConti::sums()
{
    Book book;
    QueryConti query(book.journal.get());
    // 1000 over January to April: opening 100 (the opening row); debit 50 (01-15); credit 30
    // (03-10); balance 100 + 50 - 30 = 120; movement 50 - 30 = 20; 05-01 lies after the end.
    // Column 6 takes the openings' amounts in the account currency in every accounting; the
    // other currency sums only in a multi-currency one.
    QCOMPARE(Sums(query.GetSaldi(Options(QStringLiteral("1000"), QStringLiteral("20240101"),
                                         QStringLiteral("20240430")))),
             (QStringList{"100.00", "50.00", "30.00", "120.00", "20.00", "100.00", "", "", "", ""}));
    // Without dates every movement counts: debit 50, credit 30 + 20 = 50, balance 100.
    QCOMPARE(Sums(query.GetSaldi(Options(QStringLiteral("1000")))),
             (QStringList{"100.00", "50.00", "50.00", "100.00", "", "100.00", "", "", "", ""}));
    // 1010 and 2000 in June: +40 and -40; before it 1010 got 20 and 2000 gave 20, so the
    // opening is 0 and balance and movement are zero: all three absent.
    const ContCampo june = query.GetSaldi(Options(QStringLiteral("1010|2000"),
                                                  QStringLiteral("20240601"),
                                                  QStringLiteral("20240630")));
    QCOMPARE(Sums(june), (QStringList{"", "40.00", "40.00", "", "", "", "", "", "", ""}));
    // A row dated before the start counts in the opening: 2000 from March: -20 opening.
    QCOMPARE(Sums(query.GetSaldi(Options(QStringLiteral("2000"), QStringLiteral("20240301")))),
             (QStringList{"-20.00", "40.00", "", "20.00", "40.00", "-20.00", "", "", "", ""}));
}

void TestQueryConti::twoAccountCurrencies()
{
    // A multi-currency book: 1000 Cash in CHF opening 100.00, 1020 Bank in EUR opening
    // 50.00 EUR = 75.00 CHF. One currency keeps the account-currency sums; two currencies
    // cannot be added up, so only the base-currency sums stay.
    JournalFile file(Params(120));
    // Opening is in the base currency and OpeningCurrency in the account's own. Both are entered,
    // so the expected sums need no exchange rate.
    file.SetAccounts({Account("1000", "Cash",
                              {{Accounts::Currency, "CHF"},
                               {Accounts::Opening, "100.00"},
                               {Accounts::OpeningCurrency, "100.00"}}),
                      Account("1020", "Bank",
                              {{Accounts::Currency, "EUR"},
                               {Accounts::Opening, "75.00"},
                               {Accounts::OpeningCurrency, "50.00"}})});
    file.Logic()->DatiBaseConta().DivisaBase = QStringLiteral("CHF");
    JournalTransactions journal(file.Logic());
    // The book has no transactions, so the openings are the only rows asked for.
    journal.Param().addOpeningAmounts = true;
    journal.Param().addAccountInfo = true;
    journal.CreateJournal(file.Logic());
    QueryConti query(&journal);
    // Opening and balance are filled in both currencies, 75.00 CHF in columns 1 and 4 and 50.00
    // EUR in columns 6 and 9. Nothing moved, so debit, credit and movement are absent.
    QCOMPARE(Sums(query.GetSaldi(Options(QStringLiteral("1020")))),
             (QStringList{"75.00", "", "", "75.00", "", "50.00", "", "", "50.00", ""}));
    // 100 + 75 = 175.00 in CHF; columns 6 to 10 dropped.
    QCOMPARE(Sums(query.GetSaldi(Options(QStringLiteral("1000|1020")))),
             (QStringList{"175.00", "", "", "175.00", "", "", "", "", "", ""}));
}

// The card runs the balance from the first selected row on, but outputs just the rows within the
// period. Earlier rows reach it through the carry-forward row.
void TestQueryConti::card()
{
    Book book;
    QueryContiOpzioni options = Options(QStringLiteral("1000"), QStringLiteral("20240201"),
                                        QStringLiteral("20240430"));
    options.rigaRiporto = true;
    options.rigaTotali = true;
    const ListaRighe card = QueryConti(book.journal.get()).SchedaConto(options);
    // Running balance: 100 (opening), 150 (01-15), 120 (03-10), 100 (05-01, after the end).
    QCOMPARE(card.GetCount(), 3);
    const TipoRiga &carry = card.At(0);
    // The carry-forward row bears the start date of the period, not the date of the last row it
    // sums up.
    QCOMPARE(carry.GetCampo(J::JCTransactionDate), QStringLiteral("20240201"));
    QCOMPARE(carry.GetCampo(Accounts::Description), QStringLiteral("Carry forward"));
    // Opening 100.00 plus the 50.00 of 01-15, which lies before the start.
    QCOMPARE(carry.GetCampo(J::JCBalance), QStringLiteral("150.00"));
    const TipoRiga &march = card.At(1);
    QCOMPARE(march.GetCampo(J::JCTransactionDate), QStringLiteral("20240310"));
    QCOMPARE(march.GetCampo(J::JCAmount), QStringLiteral("-30.00"));
    QCOMPARE(march.GetCampo(J::JCBalance), QStringLiteral("120.00"));
    QCOMPARE(march.GetCampo(J::JCContraAccount), QStringLiteral("3000"));
    const TipoRiga &totals = card.At(2);
    // The totals row takes the end date asked for, although the last row shown is of 03-10.
    QCOMPARE(totals.GetCampo(J::JCTransactionDate), QStringLiteral("20240430"));
    QCOMPARE(totals.GetCampo(Accounts::Description), QStringLiteral("Total transactions"));
    // The only debit up to the end date, 50.00, falls before the period. It is in the
    // carry-forward and not in these totals, and an absent sum is an empty text.
    QCOMPARE(totals.GetCampo(J::JCDebit), QString());
    QCOMPARE(totals.GetCampo(J::JCCredit), QStringLiteral("30.00"));
    // This is the running balance at the end of the period, 150 - 30, and not debit less credit,
    // which would be -30.
    QCOMPARE(totals.GetCampo(J::JCBalance), QStringLiteral("120.00"));

    // Without the options: the March row alone.
    const ListaRighe plain = QueryConti(book.journal.get())
                                 .SchedaConto(Options(QStringLiteral("1000"),
                                                      QStringLiteral("20240201"),
                                                      QStringLiteral("20240430")));
    QCOMPARE(plain.GetCount(), 1);
    // Leaving out the carry-forward row does not restart the balance: it still counts the opening
    // and the January row.
    QCOMPARE(plain.At(0).GetCampo(J::JCBalance), QStringLiteral("120.00"));

    // Nothing selected: only the totals row, with an empty balance.
    QueryContiOpzioni nothing = options;
    // No account has this number. The carry-forward is still asked for, but with no earlier row
    // there is nothing to carry.
    nothing.selettore = QStringLiteral("9999");
    const ListaRighe empty = QueryConti(book.journal.get()).SchedaConto(nothing);
    QCOMPARE(empty.GetCount(), 1);
    QCOMPARE(empty.At(0).GetCampo(J::JCBalance), QString());
}

void TestQueryConti::cardWithoutCarryForward()
{
    // 2000 has no opening: its first row (02-01) lies in the period. With an empty end date
    // the totals row takes the date of the last row output (06-01).
    // Balances: -10, -17, -20, +20; debit 40; credit 10 + 7 + 3 = 20.
    Book book;
    QueryContiOpzioni options = Options(QStringLiteral("2000"), QStringLiteral("20240101"));
    options.rigaRiporto = true;
    options.rigaTotali = true;
    const ListaRighe card = QueryConti(book.journal.get()).SchedaConto(options);
    // Four movements and the totals row. The carry-forward was asked for but is left out, since no
    // row precedes the period.
    QCOMPARE(card.GetCount(), 5);
    QCOMPARE(card.At(0).GetCampo(J::JCTransactionDate), QStringLiteral("20240201"));
    QCOMPARE(card.At(0).GetCampo(J::JCBalance), QStringLiteral("-10.00"));
    // -20 after the three credits, plus the debit of 40.
    QCOMPARE(card.At(3).GetCampo(J::JCBalance), QStringLiteral("20.00"));
    const TipoRiga &totals = card.At(4);
    QCOMPARE(totals.GetCampo(J::JCTransactionDate), QStringLiteral("20240601"));
    QCOMPARE(totals.GetCampo(J::JCDebit), QStringLiteral("40.00"));
    QCOMPARE(totals.GetCampo(J::JCCredit), QStringLiteral("20.00"));
    // With no opening and all movements in the period, the balance equals the totals: 40 - 20.
    QCOMPARE(totals.GetCampo(J::JCBalance), QStringLiteral("20.00"));
}

// The matcher's rules by themselves, without a journal.
void TestQueryConti::wildcards_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("match");
    // Unlike in file-name patterns, "/" is an ordinary character to the star.
    QTest::newRow("star crosses slash") << "1*" << "1/2/3" << true;
    QTest::newRow("star empty run") << "10*0" << "100" << true;
    QTest::newRow("question one") << "10?0" << "1000" << true;
    // A question mark needs exactly one character, and "10" has none left for it.
    QTest::newRow("question not none") << "10?" << "10" << false;
    // A pattern has to cover the whole text; matching its beginning is not enough.
    QTest::newRow("whole value") << "100" << "1000" << false;
    QTest::newRow("case") << "a" << "A" << false;
    QTest::newRow("range") << "[a-c]x" << "bx" << true;
    QTest::newRow("negated") << "[!a-c]x" << "bx" << false;
    // A "]" right after the opening bracket is a member of the set, and the next one closes it.
    QTest::newRow("bracket member") << "[]]" << "]" << true;
    // An unclosed set matches nothing, not even the same text taken literally.
    QTest::newRow("unclosed") << "[ab" << "[ab" << false;
    QTest::newRow("backslash literal") << "a\\b" << "a\\b" << true;
    // The text has no "b", so a matcher that retried every split of the "a" run among the stars
    // would practically never end. The row guards the running time as much as the result.
    QTest::newRow("backtracking") << "*a*a*a*a*a*a*a*a*a*b" << QString(20000, QLatin1Char('a'))
                                  << false;
    // The same pattern with the "b" at the very end: giving up early to save time would miss this
    // match.
    QTest::newRow("backtracking match")
        << "*a*a*a*a*a*a*a*a*a*b" << QString(20000, QLatin1Char('a')) + QLatin1Char('b') << true;
}

void TestQueryConti::wildcards()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QFETCH(bool, match);
    WildcardMatcher matcher;
    // "zzz" fits none of the texts, so a match has to come from the second pattern of the list.
    QCOMPARE(QueryConti::Corrisponde({QStringLiteral("zzz"), pattern}, matcher, text), match);
    // An empty list of patterns matches nothing; it does not stand for "no restriction".
    QVERIFY(!QueryConti::Corrisponde({}, matcher, text));
}

// The application object is made first and outlives the run, and the result of the tests becomes
// the exit code.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestQueryConti>(argc, argv);
}

#include "tst_queryconti.moc"

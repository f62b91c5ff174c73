// The information-panel lines of a double-entry accounting: the account lines of a
// transaction (with the account's currency only for foreign accounts), the debit/credit
// difference and the recheck request, the state line of the Accounts table (one at most),
// the Accounts row's group, class and currency lines with their explanation, the contra line
// of a multi-row transaction on the account card, and the tables without lines.
#include "columnids.h"
#include "contdoppia.h"

#include "appglobals.h"
#include "cardfixture.h"
#include "gruppiapplicazioni.h"
#include "infomessages.h"
#include "kdtabdati.h"
#include "kivtest.h"
#include "msgmgr.h"
#include "schedaconto_parametri.h"
#include "tiporiga.h"

#include <QTest>

using namespace kiv::col;

using namespace cardtest;

namespace {

using Entries = QVector<InfoMessageEntry>;

// Builds an expected Plain entry, to be compared as a whole. The initializer is positional and
// must follow the field order of InfoMessageEntry; the field after the description is left empty.
// amount1 is what the row posts and amount2 the account's balance; currency, amount3 and amount4
// repeat the two in the account's currency. What is not passed must be empty in the real entry
// too.
InfoMessageEntry Table(const QString &value, const QString &description,
                       const QString &amount1 = QString(), const QString &amount2 = QString(),
                       const QString &currency = QString(), const QString &amount3 = QString(),
                       const QString &amount4 = QString())
{
    return InfoMessageEntry{InfoMessageEntry::Plain,
                            value,
                            description,
                            QString(),
                            amount1,
                            amount2,
                            currency,
                            amount3,
                            amount4};
}

// Keeps the original order, so tests can still check which line comes first among those of one
// kind.
Entries OfKind(const InfoMessages &info, int kind)
{
    Entries out;
    for (const InfoMessageEntry &entry : info.GetEntries()) {
        if (entry.kind == kind)
            out.append(entry);
    }
    return out;
}

// Serves checks that care only about the texts, and the failure messages, where the joined texts
// show which lines did appear.
QStringList Descriptions(const Entries &entries)
{
    QStringList out;
    for (const InfoMessageEntry &entry : entries)
        out << entry.description;
    return out;
}

// The row starts at -1, which is what comes back if the lookup does not set it.
int AccountRow(ContDoppia *logic, const QString &account)
{
    int row = -1;
    logic->FindAccount(account, row);
    return row;
}

// Searches the Group column, where a group row has its own name, and not Gr, which names the group
// a row is added to.
int GroupRow(ContDoppia *logic, const QString &group)
{
    int row = -1;
    logic->GetTabConti()->GetRighe().FindValue(Accounts::Group, group, row);
    return row;
}

// Changes a cell by taking the row list, editing it and setting it back, without a recheck, so the
// new text stands next to results computed before. The key indexes are rebuilt afterwards so that
// lookups fit the new rows.
void SetAccountCell(ContDoppia *logic, int row, int column, const QString &text)
{
    ListaRighe list = logic->GetTabConti()->GetRighe();
    list.SetCampo(row, column, text);
    logic->GetTabConti()->SetRighe(list);
    logic->GetTabConti()->RebuildKeyIndexes(true);
}

// The shortcut inside this text is the one the provider installed in init returns for kind 1; the
// two must stay the same.
const QString RecheckText =
    QStringLiteral("Due to some changes it's necessary to recheck the accounting (Shift+F9)");

} // namespace

class TestDoppiaInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void balancedTransaction();
    void outOfBalance();
    void foreignAccountLine();
    void accountRowLines();
    void openingHintOnTheOpeningColumn_data();
    void openingHintOnTheOpeningColumn();
    void missingGroup();
    void oneStateLine();
    void accountCardContraLine();
    void tablesWithoutLines();
    void memorizedTransactionIsNoEntry();
    void datedExchangeRate();
};

void TestDoppiaInfo::initTestCase()
{
    KIV_TEST_INIT();
}

// The order matters: the message manager is reached through ToolMgr once the globals exist, and
// the double-entry logic is registered before a test creates an accounting. A failed check here
// makes Qt Test skip the test function.
void TestDoppiaInfo::init()
{
    QVERIFY(CreateAppGlobals());
    // The tests run without a user interface, so messages are not to be displayed.
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();
    // Shortcut texts normally come from outside the accounting. With fixed ones the tests can
    // compare complete sentences: kind 1 gives Shift+F9 for the recheck, any other kind F9 for
    // recalculating.
    ContBase::SetShortcutTextProvider(
        [](int kind) { return kind == 1 ? QStringLiteral("Shift+F9") : QStringLiteral("F9"); });
}

// The provider and the registered logic are static state that outlives a test, so both are
// replaced with empty ones.
void TestDoppiaInfo::cleanup()
{
    ContBase::SetShortcutTextProvider({});
    DeleteAppGlobals();
    GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
}

// Covers a plain transaction, where the complete list is compared, and a VAT transaction, where
// single lines are looked for.
void TestDoppiaInfo::balancedTransaction()
{
    Accounting book;
    QVERIFY(book.Fill());
    InfoMessages info;
    QVERIFY(
        book.logic->CollectRowInfo(info, kiv::tab::Transactions, 0, Transactions::AccountDebit));
    // Nothing alarming; one line per account the row posts to, with the amount posted and
    // the account's balance. Accounts in the basic currency show no currency.
    QCOMPARE(OfKind(info, InfoMessageEntry::Error), Entries());
    // Debits are positive and credits negative: the 100.00 sale shows as 100.00 on 1000 and
    // -100.00 on 3000. The comparison covers the order as well: debit account, credit account,
    // then .P1.
    QCOMPARE(info.GetEntries(), (Entries{Table("1000", "Cash", "100.00", "1130.00"),
                                         Table("3000", "Sales", "-100.00", "-170.00"),
                                         Table(".P1", "Project 1", "100.00", "70.00")}));

    // The VAT row also names its VAT account and its VAT code.
    InfoMessages vat;
    // A purchase of 100.00 plus 8% VAT: 100.00 on 4000, 8.00 on 1170 and -108.00 on 2000, which
    // add up to zero. The VAT code line has only code and description, no amounts.
    book.logic->CollectRowInfo(vat, kiv::tab::Transactions, 6, Transactions::AccountDebit);
    const Entries plain = OfKind(vat, InfoMessageEntry::Plain);
    QVERIFY2(plain.contains(Table("1170", "VAT recoverable", "8.00", "8.00")),
             qPrintable(Descriptions(plain).join(QLatin1Char('|'))));
    QVERIFY(plain.contains(Table("V8", "Purchases 8%")));
    QVERIFY(plain.contains(Table("4000", "Purchases", "100.00", "150.00")));
    QVERIFY(plain.contains(Table("2000", "Payables", "-108.00", "-108.00")));
}

// Sets the two alarming states by hand and checks their order: the recheck request comes before
// the difference.
void TestDoppiaInfo::outOfBalance()
{
    Accounting book;
    QVERIFY(book.Fill());
    // A reference into the accounting, so the assignments below take effect at once. The tables
    // stay as Fill left them; just the reported state changes.
    ContaDatiBase &data = book.logic->DatiBaseConta();
    data.DifferenzaDareAvere = QStringLiteral("10.00");
    data.DeveRicalcolareTutto = true;

    InfoMessages info;
    QVERIFY(book.logic->CollectRowInfo(info, kiv::tab::Transactions, 0, Transactions::Amount));
    const Entries errors = OfKind(info, InfoMessageEntry::Error);
    QCOMPARE(errors.size(), 2);
    QCOMPARE(errors.at(0).description, RecheckText);
    // A state line speaks for the whole accounting, so it names no account in its value.
    QCOMPARE(errors.at(0).value, QString());
    QCOMPARE(errors.at(1).description, QStringLiteral("DEBIT-CREDIT difference"));
    QCOMPARE(errors.at(1).amount1, QStringLiteral("10.00"));

    // The difference belongs to the Transactions table: a Budget-like table shows its own.
    data.DeveRicalcolareTutto = false;
    InfoMessages card;
    book.logic->CollectRowInfo(card, kiv::tab::AccountCard, 0, AccountCard::Amount);
    QCOMPARE(OfKind(card, InfoMessageEntry::Error), Entries());
}

// Looks at a transaction between an account in euro and one in the basic currency, to see the
// currency fields filled on one line and empty on the other.
void TestDoppiaInfo::foreignAccountLine()
{
    Accounting book;
    QVERIFY(book.Fill());
    InfoMessages info;
    QVERIFY(
        book.logic->CollectRowInfo(info, kiv::tab::Transactions, 5, Transactions::AccountDebit));
    const Entries plain = OfKind(info, InfoMessageEntry::Plain);
    // 1010 is in EUR: the row's 20.00 EUR and the account's 120.00 EUR balance; 3000 in CHF
    // keeps its three currency fields empty.
    QVERIFY2(plain.contains(Table("1010", "Bank EUR", "30.00", "180.00", "EUR", "20.00", "120.00")),
             qPrintable(Descriptions(plain).join(QLatin1Char('|'))));
    // Table leaves the currency and its two amounts empty here, and since entries are compared
    // whole, a CHF shown on this line would fail the check.
    QVERIFY(plain.contains(Table("3000", "Sales", "-30.00", "-170.00")));
}

// Checks the lines of an account row in their order: class, group, currency and last the sentence
// that explains the row.
void TestDoppiaInfo::accountRowLines()
{
    Accounting book;
    QVERIFY(book.Fill());
    InfoMessages info;
    QVERIFY(book.logic->CollectRowInfo(info, kiv::tab::Accounts, AccountRow(book.logic, "1000"),
                                       Accounts::Description));
    QCOMPARE(OfKind(info, InfoMessageEntry::Error), Entries());

    // The class description is read from the Totals table instead of being written out, so the
    // test follows the fixture's wording. Account 1000 belongs to class 1.
    int classRow = -1;
    QVERIFY(book.logic->GetTabTotali()->GetRighe().FindValue(Totals::Group, QStringLiteral("1"),
                                                             classRow));
    const QString classDescription =
        book.logic->GetTabTotali()->GetRighe().At(classRow).GetCampo(Totals::Description);
    // The CHF line is expected with an empty description, while EUR below has the text "Euro".
    QCOMPARE(
        info.GetEntries(),
        (Entries{Table("1", classDescription), Table("10", "Liquid assets"),
                 Table("CHF", QString()),
                 Table(QString(), QStringLiteral("This is the '1000' account that will be added to "
                                                 "the '10' group"))}));

    // A group row explains its own group; the currency line names the rate table's
    // description.
    InfoMessages group;
    book.logic->CollectRowInfo(group, kiv::tab::Accounts, GroupRow(book.logic, "10"),
                               Accounts::Group);
    // The explanation is the last line, so last() finds it whatever comes before. It names the
    // row's own group, 10, and the one above it, 1A.
    QCOMPARE(group.GetEntries().last().description,
             QStringLiteral("This is the '10' group that will be added to the '1A' group"));
    InfoMessages bank;
    book.logic->CollectRowInfo(bank, kiv::tab::Accounts, AccountRow(book.logic, "1010"),
                               Accounts::Description);
    QVERIFY(bank.GetEntries().contains(Table("EUR", "Euro")));
}

// The hint belongs to the column where the opening is typed in: Opening in a plain accounting,
// OpeningCurrency in one with currencies. The first and last rows use the same column with
// opposite results, so the kind of accounting must be taken into account and not just the column.
void TestDoppiaInfo::openingHintOnTheOpeningColumn_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("hint");
    QTest::newRow("plain, Opening") << 100 << Accounts::Opening << true;
    QTest::newRow("plain, Description") << 100 << Accounts::Description << false;
    QTest::newRow("currencies, OpeningCurrency") << 130 << Accounts::OpeningCurrency << true;
    QTest::newRow("currencies, Opening") << 130 << Accounts::Opening << false;
}

// Asks for the row of 2000 and compares presence with the expected flag, so an extra hint fails
// just as a lacking one does.
void TestDoppiaInfo::openingHintOnTheOpeningColumn()
{
    QFETCH(int, kind);
    QFETCH(int, column);
    QFETCH(bool, hint);
    Accounting book(kind);
    QVERIFY(book.Fill());
    InfoMessages info;
    book.logic->CollectRowInfo(info, kiv::tab::Accounts, AccountRow(book.logic, "2000"), column);
    const QString text =
        QStringLiteral("Opening: insert credit amounts (liabilities) with the minus sign");
    QCOMPARE(Descriptions(info.GetEntries()).contains(text), hint);
}

void TestDoppiaInfo::missingGroup()
{
    Accounting book;
    QVERIFY(book.Fill());
    const int row = AccountRow(book.logic, "1100");
    // ZZ is put in as the group to add to, and no recheck follows; the error has to come from
    // looking up the group when the lines are collected.
    SetAccountCell(book.logic, row, Accounts::Gr, QStringLiteral("ZZ"));
    InfoMessages info;
    book.logic->CollectRowInfo(info, kiv::tab::Accounts, row, Accounts::Gr);
    const Entries errors = OfKind(info, InfoMessageEntry::Error);
    QVERIFY2(!errors.isEmpty(), "a Gr that names no group is an error");
    // The last error is taken, so a state line of the table may stand before it.
    QCOMPARE(errors.last().description, QStringLiteral("Group not found"));
    QCOMPARE(errors.last().value, QStringLiteral("ZZ"));
    for (const InfoMessageEntry &entry : OfKind(info, InfoMessageEntry::Plain))
        QVERIFY2(entry.value != QLatin1String("ZZ"), "no group line for a missing group");
}

// Several states are set at once and then removed one by one, which shows their rank: recheck
// request, errors within the rows, totals not updated, opening difference. While a higher one
// holds, the lower ones stay hidden.
void TestDoppiaInfo::oneStateLine()
{
    Accounting book;
    QVERIFY(book.Fill());
    ContaDatiBase &data = book.logic->DatiBaseConta();
    const int row = AccountRow(book.logic, "1000");
    ListaRighe list = book.logic->GetTabConti()->GetRighe();
    // The state is put on the row of 3000 while the lines are asked for the row of 1000, so the
    // message must come from the table as a whole and not from the current row.
    list.SetStato(AccountRow(book.logic, "3000"), 2);
    book.logic->GetTabConti()->SetRighe(list);
    data.DeveRicalcolareTutto = true;
    data.DeveRicalcolareTotali = true;

    // Each call fills a new InfoMessages, so lines of an earlier step cannot pile up. The
    // accounting is captured by reference, and so every call sees the flags as they are at that
    // moment.
    auto errors = [&]() {
        InfoMessages info;
        book.logic->CollectRowInfo(info, kiv::tab::Accounts, row, Accounts::Description);
        return Descriptions(OfKind(info, InfoMessageEntry::Error));
    };
    QCOMPARE(errors(), QStringList{RecheckText});
    data.DeveRicalcolareTutto = false;
    QCOMPARE(errors(), QStringList{QStringLiteral(
                           "Errors within the rows: recheck the accounting (Shift+F9)")});
    // The same list copy is used again with the state cleared, which leaves the totals flag set at
    // the start as the highest state.
    list.SetStato(AccountRow(book.logic, "3000"), 0);
    book.logic->GetTabConti()->SetRighe(list);
    QCOMPARE(errors(), QStringList{QStringLiteral("Totals not updated: Recalculate F9")});
    data.DeveRicalcolareTotali = false;
    // The last state in rank can be seen only now that the two flags and the row error are gone.
    // It is collected apart from the lambda because the amount is checked too.
    data.DifferenzaSaldiIniziali = QStringLiteral("5.00");
    InfoMessages opening;
    book.logic->CollectRowInfo(opening, kiv::tab::Accounts, row, Accounts::Description);
    // value(0) returns a default entry when the list is empty, so a missing line gives a failed
    // comparison and not an access out of range.
    QCOMPARE(OfKind(opening, InfoMessageEntry::Error).value(0).description,
             QStringLiteral("Difference in opening balances (should be nil)"));
    QCOMPARE(OfKind(opening, InfoMessageEntry::Error).value(0).amount1, QStringLiteral("5.00"));
}

// The same transaction is seen from two cards: on 3000 the contra names one account and adds a
// line, on 1000 it stands for several and adds none.
void TestDoppiaInfo::accountCardContraLine()
{
    Accounting book;
    QVERIFY(book.Fill());
    // Card of 3000: its second row is the credit row of the three-row transaction, contra
    // "[1000]": the account line of 3000 and a line for 1000 without amounts.
    SchedaConto_Parametri params;
    params.csConto = QStringLiteral("3000");
    // The card table has to be built before its rows can be asked for.
    QVERIFY(book.logic->CallBuildAccountCard(params));
    InfoMessages info;
    QVERIFY(book.logic->CollectRowInfo(info, kiv::tab::AccountCard, 1, AccountCard::ContraAccount));
    // The -60.00 is the part posted to 3000. The line for 1000 has no posted amount, because this
    // row does not post to it, but it does show the balance of 1130.00.
    QCOMPARE(OfKind(info, InfoMessageEntry::Plain),
             (Entries{Table("3000", "Sales", "-60.00", "-170.00"),
                      Table("1000", "Cash", QString(), "1130.00")}));

    // Card of 1000: the row that opened the transaction has contra "[*]": no extra line.
    params.csConto = QStringLiteral("1000");
    // Builds the card again for the other account; the row indexes below refer to this new card.
    QVERIFY(book.logic->CallBuildAccountCard(params));
    InfoMessages opened;
    book.logic->CollectRowInfo(opened, kiv::tab::AccountCard, 2, AccountCard::ContraAccount);
    // Confirms that row 2 is the row with the open contra. Otherwise the single line below could
    // be right for another reason.
    QCOMPARE(book.logic->GetTabSchedaConto()->GetRighe().At(2).GetCampo(AccountCard::ContraAccount),
             QStringLiteral("[*]"));
    QCOMPARE(OfKind(opened, InfoMessageEntry::Plain),
             (Entries{Table("1000", "Cash", "100.00", "1130.00")}));
}

// Three cases that leave the list empty: an undated exchange rate, the Totals table, and a row
// index beyond the table.
void TestDoppiaInfo::tablesWithoutLines()
{
    Accounting plain(110);
    QVERIFY(plain.Fill());
    InfoMessages rates;
    plain.logic->CollectRowInfo(rates, kiv::tab::ExchangeRates, 0, ExchangeRates::Currency);
    QCOMPARE(rates.GetEntries(), Entries());

    InfoMessages totals;
    // For a table that has no lines at all the call also returns false.
    QCOMPARE(plain.logic->CollectRowInfo(totals, kiv::tab::Totals, 0, Totals::Group), false);
    QCOMPARE(totals.GetEntries(), Entries());

    // A row out of range gives nothing and changes nothing.
    InfoMessages outside;
    plain.logic->CollectRowInfo(outside, kiv::tab::Transactions, 999, Transactions::Date);
    QCOMPARE(outside.GetEntries(), Entries());
}

// Uses one and the same row twice, first as an entered transaction and then as a memorized one, so
// the difference in the lines can come only from where the row is kept.
void TestDoppiaInfo::memorizedTransactionIsNoEntry()
{
    Accounting book;
    QVERIFY(book.Fill());
    // The date is made obligatory; this is what turns a missing date into a message.
    book.logic->DatiBaseConta().DataRegistrazioneObbligatoria = true;
    // Has accounts and amounts but no date, so the missing date is what the test is about.
    const TipoRiga pattern = Row({{Transactions::Description, "Rent"},
                                  {Transactions::AccountDebit, "4000"},
                                  {Transactions::AccountCredit, "1000"},
                                  {Transactions::Amount, "30.00"},
                                  {Transactions::DebitAmountRegistered, "30.00"},
                                  {Transactions::CreditAmountRegistered, "30.00"},
                                  {Transactions::ExchangeCurrency, "CHF"},
                                  {Transactions::AmountCurrency, "30.00"}});
    const QString noDate = QStringLiteral("Transaction ignored: no entry date");

    // As a transaction without date the row is ignored, and says so.
    KDTabDati *transactions = book.logic->GetTabMovimenti();
    ListaRighe rows = transactions->GetRighe();
    rows.AppendRiga(pattern, true);
    transactions->SetRighe(rows);
    InfoMessages entered;
    // The appended row is the last one, hence count - 1.
    book.logic->CollectRowInfo(entered, kiv::tab::Transactions, rows.GetCount() - 1,
                               Transactions::Description);
    QVERIFY2(Descriptions(OfKind(entered, InfoMessageEntry::Error)).contains(noDate),
             qPrintable(Descriptions(entered.GetEntries()).join(QLatin1Char('|'))));

    // The same row kept among the memorized transactions is a pattern, not an entry.
    auto *memorized = new KDTabDati(book.document, KivDataUnit::ID_MEMORIZED);
    // The memorized unit takes over the structure of Transactions, so the column ids in the
    // pattern mean the same in both tables.
    memorized->SetStruttura(transactions->GetStruttura());
    // Tells which table the memorized rows are patterns of. The lines depend on it, as the change
    // to Accounts further down shows.
    memorized->SetMemorizedSourceId(kiv::tab::Transactions);
    QVERIFY(book.document->AddDataUnit(memorized));
    FillTable(memorized, {pattern});
    InfoMessages info;
    QVERIFY(
        book.logic->CollectRowInfo(info, KivDataUnit::ID_MEMORIZED, 0, Transactions::Description));
    // The date is still obligatory and still missing here; just the place of the row has changed.
    QVERIFY2(!Descriptions(info.GetEntries()).contains(noDate),
             qPrintable(Descriptions(info.GetEntries()).join(QLatin1Char('|'))));
    // At least the lines of 4000 and 1000 must be there, so the missing message is not simply due
    // to an empty list.
    QVERIFY(OfKind(info, InfoMessageEntry::Plain).size() >= 2);

    // Memorized rows of another table get no lines.
    memorized->SetMemorizedSourceId(kiv::tab::Accounts);
    InfoMessages other;
    // The row and its content are the same as before; the source table alone makes the call return
    // false.
    QCOMPARE(book.logic->CollectRowInfo(other, KivDataUnit::ID_MEMORIZED, 0, Accounts::Description),
             false);
    QCOMPARE(other.GetEntries(), Entries());
}

// Takes one rate row through three states: undated, dated, and undated next to a second undated
// rate of the same currency.
void TestDoppiaInfo::datedExchangeRate()
{
    Accounting book;
    QVERIFY(book.Fill());
    InfoMessages undated;
    book.logic->CollectRowInfo(undated, kiv::tab::ExchangeRates, 0, ExchangeRates::Rate);
    QCOMPARE(undated.GetEntries(), Entries());

    ListaRighe list = book.logic->GetTabCambi()->GetRighe();
    // Nothing but the date changes, so the line that appears now is due to it.
    list.SetCampo(0, ExchangeRates::Date, QStringLiteral("20260101"));
    book.logic->GetTabCambi()->SetRighe(list);
    InfoMessages dated;
    book.logic->CollectRowInfo(dated, kiv::tab::ExchangeRates, 0, ExchangeRates::Rate);
    QCOMPARE(Descriptions(OfKind(dated, InfoMessageEntry::Plain)),
             QStringList{QStringLiteral("If the exchange rate has a date, this exchange rate is "
                                        "being used to fill out new transactions")});

    // A second undated EUR rate: the warning of a rate that already exists, in blue.
    list.SetCampo(0, ExchangeRates::Date, QString());
    list.AppendRiga(Row({{ExchangeRates::Currency, "EUR"},
                         {ExchangeRates::Description, "Euro"},
                         {ExchangeRates::Multiplier, "1"},
                         {ExchangeRates::Rate, "1.6"}}),
                    true);
    book.logic->GetTabCambi()->SetRighe(list);
    // The appended row has to be in the key indexes before a lookup by currency and date can find
    // two rows.
    book.logic->GetTabCambi()->RebuildKeyIndexes(true);
    InfoMessages twice;
    book.logic->CollectRowInfo(twice, kiv::tab::ExchangeRates, 1, ExchangeRates::Rate);
    // The warning is looked for among the Link entries, so the same text under the Error kind
    // would not pass.
    QVERIFY2(Descriptions(OfKind(twice, InfoMessageEntry::Link))
                 .contains(QStringLiteral("Warning: exchange rate already exists")),
             qPrintable(Descriptions(twice.GetEntries()).join(QLatin1Char('|'))));
}

// Runs without a display, which is why init also turns off the display of messages.
QTEST_GUILESS_MAIN(TestDoppiaInfo)
#include "tst_doppiainfo.moc"

// The accounting items a double-entry book adds to the file information: their ids in the
// order the XML form keeps them, the hand-computed counts, dates and account hashes of a
// small multi-currency book with VAT, the imbalance item, and hashes that follow a
// transaction amount and stay when nothing changes.
#include "readerfixture.h"
#include "scripteddialogs.h"

#include "kivtest.h"
#include "strufileinfo.h"

#include <QTest>

#include <memory>

using namespace kiv::col;
using namespace readertest;

namespace {

// One row of the file information reduced to its XML id and XML value, both kept as the text the
// table holds, so dates and counts are compared in their written form.
struct Item
{
    QString id;
    QString value;
};

// Starts from a StruFileInfo on the logic's own document and lets the logic append its rows to it.
// Rows without an XML id are left out; the others keep their table order, which the id list and
// the ordinals given to ValueOf both depend on.
QVector<Item> Collect(ContDoppia *logic)
{
    StruFileInfo info(logic->GetDocument());
    logic->AddFileInfoRows(info);
    QVector<Item> out;
    const ListaRighe &rows = info.GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        const QString id = rows.At(i).GetCampo(StruFileInfo::COL_ID_XML);
        if (!id.isEmpty())
            out.append({id, rows.At(i).GetCampo(StruFileInfo::COL_VALUE_XML)});
    }
    return out;
}

// Drops the values, so that the order and presence of items can be compared apart from what they
// contain.
QStringList Ids(const QVector<Item> &items)
{
    QStringList out;
    for (const Item &item : items)
        out << item.id;
    return out;
}

// Returns the value of the n-th item with this id, counting from 0. The countdown runs only on a
// matching id, because && stops at the first false operand: with n = 1 the first "CountRows" turns
// n into 0 and the second one is returned. The "<missing>" text keeps an absent item apart from
// one that is present with an empty value.
QString ValueOf(const QVector<Item> &items, const QString &id, int n = 0)
{
    for (const Item &item : items) {
        if (item.id == id && n-- == 0)
            return item.value;
    }
    return QStringLiteral("<missing>");
}

// The ids that each table block starts with, in list order. A hashed table has HashComplete
// between CountRows and CountRowsError; the blocks of Accounts and ExchangeRates have none.
QStringList TableStats(bool hashed)
{
    QStringList out = {"TableName", "TableNameXml", "TableHeader", "CountRows"};
    if (hashed)
        out << "HashComplete";
    out << QStringList{"CountRowsError", "CountRowsWarning", "CountRowsProtected",
                       "CountRowsLocked"};
    return out;
}

// GetCampo delivers the text through its last argument, so this wrapper lets a cell stand directly
// inside a QCOMPARE.
QString Cell(KDTabDati *table, int row, int column)
{
    QString text;
    table->GetCampo(row, column, text);
    return text;
}

// Group 1 over two accounts, the capital 2000 and the revenue 3000: openings 1000.00 and
// -1000.00 balance; two sales on 1000 against 3000, 100.00 on 2026-01-05 and 50.00 on
// 2026-02-20.
void BuildBook(Book &book)
{
    // The tests address these rows by index: 0 is account 1000, 1 the group, 2 account 2000, 3
    // account 3000. Inserting a row here shifts them all. Opening and OpeningCurrency carry the
    // same figure because the accounts are in francs, and 3000 gets no opening, which leaves it
    // out of the opening count and hash.
    Book::SetRows(book.logic->GetTabConti(),
                  {Row({{Accounts::Account, "1000"}, {Accounts::BClass, "1"},
                        {Accounts::Currency, "CHF"}, {Accounts::Opening, "1000.00"},
                        {Accounts::OpeningCurrency, "1000.00"},
                        {Accounts::Gr, "1"}}),
                   Row({{Accounts::Group, "1"}}),
                   Row({{Accounts::Account, "2000"}, {Accounts::BClass, "2"},
                        {Accounts::Currency, "CHF"}, {Accounts::Opening, "-1000.00"},
                        {Accounts::OpeningCurrency, "-1000.00"}}),
                   Row({{Accounts::Account, "3000"}, {Accounts::BClass, "4"},
                        {Accounts::Currency, "CHF"}})});
    // Both sales debit 1000 and credit 3000, so 1000 rises by 150.00 and 3000 ends at -150.00. Row
    // 1, the sale of 50.00, is the one hashesFollowTheAmounts changes.
    Book::SetRows(book.logic->GetTabMovimenti(),
                  {Row({{Transactions::Date, "20260105"}, {Transactions::Description, "Sale"},
                        {Transactions::AccountDebit, "1000"},
                        {Transactions::AccountCredit, "3000"}, {Transactions::Amount, "100.00"},
                        {Transactions::ExchangeCurrency, "CHF"},
                        {Transactions::AmountCurrency, "100.00"}}),
                   Row({{Transactions::Date, "20260220"}, {Transactions::Description, "Sale"},
                        {Transactions::AccountDebit, "1000"},
                        {Transactions::AccountCredit, "3000"}, {Transactions::Amount, "50.00"},
                        {Transactions::ExchangeCurrency, "CHF"},
                        {Transactions::AmountCurrency, "50.00"}})});
    Book::SetRows(book.logic->GetTabCodiciIva(),
                  {Row({{VatCodes::VatCode, "V8"}, {VatCodes::VatRate, "8"},
                        {VatCodes::VatAccount, "2000"}})});
    // The settings are written through a reference straight into the accounting's base data. The
    // second currency gets 3 decimals while the basic one reports 2, and profit and loss go to
    // different accounts, so a mix-up within either pair would show in the values.
    ContaDatiBase &data = book.logic->DatiBaseConta();
    data.Divisa2 = QStringLiteral("EUR");
    data.DecimaliImportiDivisa2 = CArrotonda(3, CArrotonda::ARROT_HALF_UP);
    data.ContoUtiliDiCambio = QStringLiteral("3000");
    data.ContoPerditeDiCambio = QStringLiteral("2000");
    // Dates go in as yyyymmdd; the XML value shows them with dashes, 20260101 as 2026-01-01.
    data.DataInizio = QStringLiteral("20260101");
    data.DataFine = QStringLiteral("20261231");
    // Comes last, so that the recheck works on the finished rows and settings.
    book.logic->RecheckAll();
}

} // namespace

// Qt Test runs init before and cleanup after each test function. Every test builds its own books
// as local variables, which are therefore gone before cleanup takes the globals away.
class TestDoppiaFileInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    // Construction cannot report a failure to Qt Test by itself, so each test begins by checking
    // the ok flag.
    void init() { m_globals = std::make_unique<Globals>(); }
    // Also runs when a failed check has made the test function return early, so the next test
    // starts from new globals.
    void cleanup() { m_globals.reset(); }

    // Fixes the complete ordered id list first and then the values. The ordinals used further
    // down, such as 1 for Transactions, hold only because the order has been compared before.
    void doubleEntryItems()
    {
        QVERIFY(m_globals->ok);
        Book book(130);
        QVERIFY(book.logic);
        BuildBook(book);
        const QVector<Item> items = Collect(book.logic);

        // AccountingDifference and ExchangeRateProfitNotRegistered are not in this list: they
        // appear only for a book with such a difference, and this one balances and has francs
        // accounts only.
        QStringList expected = {"AccountingDataBase", "Recalculate", "BasicCurrency",
                                "OpeningDate", "ClosureDate", "ObligatoryDate",
                                "CostCenterSign", "FileNamePreviousYear", "VatAccount",
                                "VatRounding", "Cc1VatAmount", "Cc2VatAmount", "Cc3VatAmount",
                                "Company", "Name", "Address1", "Address2", "Zip", "City",
                                "State", "Country", "Web", "Email", "Phone", "Fax",
                                "FiscalNumber", "VatNumber", "Currency2",
                                "DecimalAmountsCurrency", "DecimalAmountsCurrency2",
                                "AccountExchangeRateProfit", "AccountExchangeRateLoss",
                                "ExchangeRateValidFromBasicCurrency", "InitialBalanceDifference",
                                "DebitCreditDifference"};
        // Four table blocks follow: Accounts, Transactions, VatCodes and ExchangeRates. The first
        // two add items of their own after the common ones. TransactionLockUsed occurs twice, once
        // in the Transactions block and once at the end of the list.
        expected << TableStats(false)
                 << QStringList{"CountGroups", "CountAccounts", "CountAccountsBalance",
                                "HashAccountsBalance", "CountAccountsOpening",
                                "HashAccountsOpening"}
                 << TableStats(true)
                 << QStringList{"DateEarliestTransaction", "DateLatestTransaction",
                                "TransactionLockUsed"}
                 << TableStats(true) << TableStats(false)
                 << QStringList{"LockTransactions", "TransactionLockUsed"};
        // Compares the whole list, so an added, dropped or moved item fails here before any value
        // is looked at.
        QCOMPARE(Ids(items), expected);

        QCOMPARE(ValueOf(items, "BasicCurrency"), QStringLiteral("CHF"));
        QCOMPARE(ValueOf(items, "OpeningDate"), QStringLiteral("2026-01-01"));
        QCOMPARE(ValueOf(items, "ClosureDate"), QStringLiteral("2026-12-31"));
        // Flags are written as the words Yes and No. BuildBook leaves this one as the book has it.
        QCOMPARE(ValueOf(items, "ObligatoryDate"), QStringLiteral("No"));
        QCOMPARE(ValueOf(items, "Currency2"), QStringLiteral("EUR"));
        QCOMPARE(ValueOf(items, "DecimalAmountsCurrency"), QStringLiteral("2"));
        QCOMPARE(ValueOf(items, "DecimalAmountsCurrency2"), QStringLiteral("3"));
        QCOMPARE(ValueOf(items, "AccountExchangeRateProfit"), QStringLiteral("3000"));
        QCOMPARE(ValueOf(items, "AccountExchangeRateLoss"), QStringLiteral("2000"));
        // Openings 1000 - 1000 = 0 and every transaction has both sides: no difference.
        QCOMPARE(ValueOf(items, "InitialBalanceDifference"), QString());
        // An empty value here means that the item is in the list and blank; an absent item would
        // give "<missing>" and fail.
        QCOMPARE(ValueOf(items, "DebitCreditDifference"), QString());

        // Accounts: four rows, one group, three accounts; balances 1000 + 100 + 50 =
        // 1150.00, -1000.00 and -150.00; two openings.
        KDTabDati *accounts = book.logic->GetTabConti();
        QCOMPARE(Cell(accounts, 0, Accounts::Balance), QStringLiteral("1150.00"));
        // Row 1 is the group row, so the second account is found in row 2.
        QCOMPARE(Cell(accounts, 2, Accounts::Balance), QStringLiteral("-1000.00"));
        QCOMPARE(Cell(accounts, 3, Accounts::Balance), QStringLiteral("-150.00"));
        QCOMPARE(ValueOf(items, "CountRows", 0), QStringLiteral("4"));
        QCOMPARE(ValueOf(items, "CountGroups"), QStringLiteral("1"));
        QCOMPARE(ValueOf(items, "CountAccounts"), QStringLiteral("3"));
        QCOMPARE(ValueOf(items, "CountAccountsBalance"), QStringLiteral("3"));
        // 3000 has a balance but no opening, hence three balances against two openings.
        QCOMPARE(ValueOf(items, "CountAccountsOpening"), QStringLiteral("2"));
        // The currency balances of the francs accounts are the balances themselves.
        QCOMPARE(Cell(accounts, 0, Accounts::BalanceCurrency), QStringLiteral("1150.00"));
        QCOMPARE(Cell(accounts, 2, Accounts::BalanceCurrency), QStringLiteral("-1000.00"));
        QCOMPARE(Cell(accounts, 3, Accounts::BalanceCurrency), QStringLiteral("-150.00"));
        // Chained over the rows in order: key = account + class + currency, then the amount
        // and the currency amount; MD5 of the UTF-16LE bytes, computed outside the program:
        //   h() { printf '%s' "$1" | iconv -t UTF-16LE | md5sum | cut -d' ' -f1; }
        //   b1=$(h "10001CHF1150.001150.00"); b2=$(h "${b1}20002CHF-1000.00-1000.00")
        //   h "${b2}30004CHF-150.00-150.00"
        //   o1=$(h "10001CHF1000.001000.00"); h "${o1}20002CHF-1000.00-1000.00"
        QCOMPARE(ValueOf(items, "HashAccountsBalance"),
                 QStringLiteral("e3bee0d3f11372967c7ff7f62cde49e9"));
        // Only two links in this chain, since 3000 has no opening. The key of the first is "1000"
        // + "1" + "CHF", written without separators, and its MD5 text is put in front of the
        // second link, so the order of the accounts matters too.
        QCOMPARE(ValueOf(items, "HashAccountsOpening"),
                 QStringLiteral("f939e2984c6f2402d0d6ea9373c26ad8"));

        // Ordinal 1 picks the second table block; ordinal 0 belongs to Accounts.
        QCOMPARE(ValueOf(items, "TableNameXml", 1), QStringLiteral("Transactions"));
        QCOMPARE(ValueOf(items, "CountRows", 1), QStringLiteral("2"));
        // The two sales are dated 20260105 and 20260220, one for each end of the range.
        QCOMPARE(ValueOf(items, "DateEarliestTransaction"), QStringLiteral("2026-01-05"));
        QCOMPARE(ValueOf(items, "DateLatestTransaction"), QStringLiteral("2026-02-20"));
        QCOMPARE(ValueOf(items, "TableNameXml", 2), QStringLiteral("VatCodes"));
        QCOMPARE(ValueOf(items, "CountRows", 2), QStringLiteral("1"));
        QCOMPARE(ValueOf(items, "TableNameXml", 3), QStringLiteral("ExchangeRates"));
        // BuildBook writes no exchange rates, so this count rests on the rows the book has without
        // it and must follow if those change.
        QCOMPARE(ValueOf(items, "CountRows", 3), QStringLiteral("7"));
    }

    // Openings that do not balance (1000.00 against -900.00) show the imbalance item right
    // after the multi-currency items, and the opening difference 100.00.
    void imbalanceItem()
    {
        QVERIFY(m_globals->ok);
        Book book(130);
        QVERIFY(book.logic);
        BuildBook(book);
        QString opening = QStringLiteral("-900.00");
        // Row 2 is account 2000. Both opening columns get the same figure, as they must agree for
        // an account in the basic currency.
        QVERIFY(book.logic->GetTabConti()->SetCampo(2, Accounts::OpeningCurrency, opening));
        QVERIFY(book.logic->GetTabConti()->SetCampo(2, Accounts::Opening, opening));
        // The openings now add up to 1000.00 - 900.00 = 100.00, and the recheck brings that
        // difference into the base data before the items are collected.
        book.logic->RecheckAll();
        const QVector<Item> items = Collect(book.logic);
        const QStringList ids = Ids(items);
        const int at = ids.indexOf(QStringLiteral("AccountingDifference"));
        // indexOf gives -1 for an absent id, so this check covers both a missing item and the
        // access to at - 1 below.
        QVERIFY(at > 0);
        QCOMPARE(ids.at(at - 1), QStringLiteral("ExchangeRateValidFromBasicCurrency"));
        // This item is in the list for a balanced book as well, but blank; AccountingDifference is
        // there only when something is out of balance.
        QCOMPARE(ids.at(at + 1), QStringLiteral("InitialBalanceDifference"));
        QCOMPARE(items.at(at).value, QStringLiteral("Yes"));
        QCOMPARE(items.at(at + 1).value, QStringLiteral("100.00"));
    }

    // A dollar account whose balance in francs was not brought to the current rate: 100.00
    // dollars opened at 0.75 are 75.00 francs, at today's 0.80 they are worth 80.00; the
    // 5.00 difference is not posted, and the list says so.
    void unpostedExchangeDifference()
    {
        QVERIFY(m_globals->ok);
        Book book(130);
        QVERIFY(book.logic);
        // The openings in francs, 75.00 and -75.00, cancel out, so the exchange difference is the
        // only one in this book.
        Book::SetRows(book.logic->GetTabConti(),
                      {Row({{Accounts::Account, "1020"}, {Accounts::BClass, "1"},
                            {Accounts::Currency, "USD"}, {Accounts::OpeningCurrency, "100.00"},
                            {Accounts::Opening, "75.00"}}),
                       Row({{Accounts::Account, "2000"}, {Accounts::BClass, "2"},
                            {Accounts::Currency, "CHF"}, {Accounts::Opening, "-75.00"},
                            {Accounts::OpeningCurrency, "-75.00"}})});
        book.logic->RecheckAll();
        // 100.00 dollars times 0.80 gives 80.00. The rate comes from the book's own rate table,
        // not from the rows above, so this figure depends on it.
        QCOMPARE(Cell(book.logic->GetTabConti(), 0, Accounts::BalanceCalculated),
                 QStringLiteral("80.00"));
        QCOMPARE(ValueOf(Collect(book.logic), "ExchangeRateProfitNotRegistered"),
                 QStringLiteral("Yes"));
        // Without the difference the item is left out.
        Book balanced(130);
        // All accounts of this book are in francs, so no exchange difference can arise.
        BuildBook(balanced);
        QCOMPARE(ValueOf(Collect(balanced.logic), "ExchangeRateProfitNotRegistered"),
                 QStringLiteral("<missing>"));
    }

    // The document's information table sets the recalculate flag itself: the whole
    // accounting is rechecked without a question (a balance left stale is right again), and
    // the list says so.
    void informationTableRechecksWithoutAsking()
    {
        QVERIFY(m_globals->ok);
        Book book(130);
        QVERIFY(book.logic);
        BuildBook(book);
        KDTabDati *accounts = book.logic->GetTabConti();
        // The rows are taken out, changed and set back as a list, with no recheck in between, so
        // that the wrong balance is still there when the table is built.
        ListaRighe rows = accounts->GetRighe();
        rows.SetCampo(0, Accounts::Balance, QStringLiteral("1.00"));
        accounts->SetRighe(rows);
        // Has to exist before the table is built, since it is what records a question asked on the
        // way.
        ScriptedDialogs dialogs;
        // Goes through the document and not through Collect, because the recheck belongs to
        // building this table; Collect only asks the logic for its rows.
        KDTabDati *table = book.document->BuildFileInfoTable();
        QVERIFY(table);
        QCOMPARE(Cell(accounts, 0, Accounts::Balance), QStringLiteral("1150.00"));
        QString recalculated;
        // If no row has the id, the text stays empty and the comparison with Yes fails.
        for (int i = 0; i < table->GetRowCount(); ++i) {
            if (Cell(table, i, StruFileInfo::COL_ID_XML) == QLatin1String("Recalculate"))
                recalculated = Cell(table, i, StruFileInfo::COL_VALUE_XML);
        }
        QCOMPARE(recalculated, QStringLiteral("Yes"));
        QCOMPARE(dialogs.Questions().size(), 0);
    }

    // Unchanged books give equal lists; an amount changed from 50.00 to 60.00 changes the
    // Transactions hash and the balance hash, never the opening hash.
    void hashesFollowTheAmounts()
    {
        QVERIFY(m_globals->ok);
        Book book(130);
        QVERIFY(book.logic);
        BuildBook(book);
        // Two collections with nothing changed in between: a value that depended on the moment or
        // on the run would differ here.
        const QVector<Item> before = Collect(book.logic);
        const QVector<Item> again = Collect(book.logic);
        // Equal id lists also mean equal lengths, which the indexed loop below needs.
        QCOMPARE(Ids(again), Ids(before));
        for (int i = 0; i < before.size(); ++i)
            QCOMPARE(again.at(i).value, before.at(i).value);

        QString amount = QStringLiteral("60.00");
        // Both amount columns of the second sale are changed, because the sale is in the basic
        // currency and the two must agree.
        QVERIFY(book.logic->GetTabMovimenti()->SetCampo(1, Transactions::AmountCurrency, amount));
        QVERIFY(book.logic->GetTabMovimenti()->SetCampo(1, Transactions::Amount, amount));
        // The balances move to 1160.00 and -160.00, and with them the text that the balance hash
        // is made of.
        book.logic->RecheckAll();
        const QVector<Item> after = Collect(book.logic);
        QCOMPARE(Ids(after), Ids(before));
        // Accounts has no HashComplete, so ordinal 0 is Transactions and ordinal 1 is VatCodes,
        // whose single row was not touched and whose hash must stay.
        QVERIFY(ValueOf(after, "HashComplete", 0) != ValueOf(before, "HashComplete", 0));
        QCOMPARE(ValueOf(after, "HashComplete", 1), ValueOf(before, "HashComplete", 1));
        QVERIFY(ValueOf(after, "HashAccountsBalance") != ValueOf(before, "HashAccountsBalance"));
        QCOMPARE(ValueOf(after, "HashAccountsOpening"), ValueOf(before, "HashAccountsOpening"));
    }

private:
    // Held from init to cleanup, and so for the whole life of the books of one test.
    std::unique_ptr<Globals> m_globals;
};

// Gives the program a main with a QCoreApplication, so no display is needed. The moc include below
// is required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestDoppiaFileInfo)
#include "tst_doppiafileinfo.moc"

// The row handlers of a double-entry book: what a change of a transaction or account row
// posts to the accounts, the Totals table and the differences, through the table setters that
// run the row hooks, as the table views do.
#include "columnids.h"
#include "msgbase.h"
#include "readerfixture.h"

#include "kdtabdati.h"
#include "tiporiga.h"

#include <QTest>

#include <memory>

using namespace kiv::col;

using namespace readertest;

namespace {

// Amounts are compared as formatted text. An amount that comes to zero is expected as an empty
// string and not as "0.00", which is why many checks below compare with QString().
QString Cell(KDTabDati *table, int row, int column)
{
    QString text;
    table->GetCampo(row, column, text);
    return text;
}

// A plain book: assets 1000 and 1010, liabilities 2000, expenses 3000, class 9 account 9000.
void FillPlainBook(Book &book)
{
    // The tests address accounts by position: 1000 is row 0, 1010 row 1, 2000 row 2, 3000 row 3
    // and 9000 row 4. A new account has to go after these, or the row numbers in the tests no
    // longer fit.
    Book::SetRows(
        book.logic->GetTabConti(),
        {Row({{Accounts::Account, "1000"}, {Accounts::BClass, "1"}, {Accounts::Gr, "10"}}),
         Row({{Accounts::Account, "1010"}, {Accounts::BClass, "1"}, {Accounts::Gr, "10"}}),
         Row({{Accounts::Account, "2000"}, {Accounts::BClass, "2"}, {Accounts::Gr, "20"}}),
         Row({{Accounts::Account, "3000"}, {Accounts::BClass, "3"}, {Accounts::Gr, "30"}}),
         Row({{Accounts::Account, "9000"}, {Accounts::BClass, "9"}, {Accounts::Gr, "90"}}),
         Row({{Accounts::Group, "10"}}), Row({{Accounts::Group, "20"}}),
         Row({{Accounts::Group, "30"}}), Row({{Accounts::Group, "90"}})});
    // The single transaction debits 1000 and credits 2000 with the same 100.00, so the book starts
    // balanced and its debit and credit difference is empty.
    Book::SetRows(book.logic->GetTabMovimenti(), {Row({{Transactions::Date, "20260105"},
                                                       {Transactions::AccountDebit, "1000"},
                                                       {Transactions::AccountCredit, "2000"},
                                                       {Transactions::Amount, "100.00"}})});
    // The recheck brings the account sums in line with the rows just loaded. The tests then edit
    // one thing and expect the change on top of these sums, for example 100.00 becoming 120.00.
    book.logic->RecheckAll();
}

} // namespace

// Each test builds its own Book, changes one row through a table setter and then reads the effect
// in the other tables. No test relies on rows left by another one, so they can run singly and in
// any order.
class TestPostings : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test function, and also around each data
    // row of a data-driven one, so every run gets new Globals.
    void init() { m_globals = std::make_unique<Globals>(); }
    // The Book is a local variable of the test function and is already destroyed when cleanup
    // runs, so the Globals outlive it.
    void cleanup() { m_globals.reset(); }

    void amountChangeMovesBothSides();
    void missingDebitAccountStillPostsCredit();
    void descriptionChangePostsNothing();
    void accountChangeMovesThePosting();
    void deletedRowTakesItsPostingsAway();
    void newAccountInheritsFromRowAbove();
    void class9OpeningGoesToItsTotalsRowOnly();
    void lockedRowLosesItsLockWhenChanged();
    void bothAccountsWithVatCodeEmptyTheRowCode();
    void vatGoesToTheVatAccount();
    // Qt Test finds the data function by its name: the test's name plus "_data". Renaming one
    // without the other leaves the test without its rows.
    void recheckDifferenceOfOneSidedRows_data();
    void recheckDifferenceOfOneSidedRows();
    void totalsRowsOfEachBaseClass_data();
    void totalsRowsOfEachBaseClass();

private:
    std::unique_ptr<Globals> m_globals;
};

void TestPostings::amountChangeMovesBothSides()
{
    // A failed QVERIFY ends the test function here, so no Book is built on Globals that did not
    // come up. The check of book.logic below likewise comes before its first use.
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    FillPlainBook(book);
    KDTabDati *accounts = book.logic->GetTabConti();
    KDTabDati *moves = book.logic->GetTabMovimenti();
    QCOMPARE(Cell(accounts, 0, Accounts::Debit), QStringLiteral("100.00"));
    QCOMPARE(Cell(accounts, 2, Accounts::Credit), QStringLiteral("100.00"));
    // The difference is kept from before the edit because a change of the amount moves debit and
    // credit by the same 20.00 and must leave it as it was.
    const QString differenceBefore = book.logic->GetDatiBaseConta().DifferenzaDareAvere;
    QCOMPARE(differenceBefore, QString());

    QString text = QStringLiteral("120.00");
    // The handler has to replace the old posting, not add to it: 100.00 - 100.00 + 120.00 =
    // 120.00. Adding alone would show 220.00 in the accounts.
    QVERIFY(moves->SetCampo(0, Transactions::Amount, text));

    QCOMPARE(Cell(accounts, 0, Accounts::Debit), QStringLiteral("120.00"));
    QCOMPARE(Cell(accounts, 0, Accounts::Balance), QStringLiteral("120.00"));
    QCOMPARE(Cell(accounts, 2, Accounts::Credit), QStringLiteral("120.00"));
    // A balance is debit minus credit, so an account with credits only goes below zero: 0 - 120.00
    // = -120.00.
    QCOMPARE(Cell(accounts, 2, Accounts::Balance), QStringLiteral("-120.00"));
    QCOMPARE(book.logic->GetDatiBaseConta().DifferenzaDareAvere, differenceBefore);
    // A change that posts leaves this flag set; descriptionChangePostsNothing checks the opposite
    // case.
    QVERIFY(book.logic->GetDatiBaseConta().DeveRicalcolareTotali);
    // Totals: assets and liabilities each by 120, the balance-sheet result 0.
    KDTabDati *totals = book.logic->GetTabTotali();
    // Row 0 sums class 1 and row 1 class 2. Row 2 adds both, 120.00 - 120.00, and so shows an
    // empty cell.
    QCOMPARE(Cell(totals, 0, Totals::Balance), QStringLiteral("120.00"));
    QCOMPARE(Cell(totals, 1, Totals::Balance), QStringLiteral("-120.00"));
    QCOMPARE(Cell(totals, 2, Totals::Balance), QString());
    // The hidden amounts per account side follow the amount.
    QCOMPARE(Cell(moves, 0, Transactions::DebitAmountRegistered), QStringLiteral("120.00"));
    // The row has no VAT code, so both sides register the full amount. vatGoesToTheVatAccount
    // shows the case where they differ.
    QCOMPARE(Cell(moves, 0, Transactions::CreditAmountRegistered), QStringLiteral("120.00"));
}

void TestPostings::missingDebitAccountStillPostsCredit()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    FillPlainBook(book);
    KDTabDati *accounts = book.logic->GetTabConti();
    KDTabDati *moves = book.logic->GetTabMovimenti();
    // Account 1999 is not in the Accounts table, so the debit side has no row to post to, while
    // 2000 on the credit side exists.
    TipoRiga row = Row({{Transactions::Date, "20260106"},
                        {Transactions::AccountDebit, "1999"},
                        {Transactions::AccountCredit, "2000"},
                        {Transactions::Amount, "30.00"}});
    // The plain book has one transaction, at row 0. An empty row 1 must exist first, since SetRiga
    // fills a row that is already there.
    QVERIFY(moves->InsertEmptyRows(1, 1));
    QVERIFY(moves->SetRiga(1, row));

    // The credit is added to what the plain book already posted: 100.00 + 30.00 = 130.00.
    QCOMPARE(Cell(accounts, 2, Accounts::Credit), QStringLiteral("130.00"));
    QCOMPARE(Cell(accounts, 2, Accounts::Balance), QStringLiteral("-130.00"));
    // Only the credit of 30.00 arrived, so debit minus credit is 130.00 less on one side: 100.00 -
    // 130.00 = -30.00.
    QCOMPARE(book.logic->GetDatiBaseConta().DifferenzaDareAvere, QStringLiteral("-30.00"));
    QCOMPARE(moves->GetStatoRiga(1), 2);
}

void TestPostings::descriptionChangePostsNothing()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    FillPlainBook(book);
    KDTabDati *accounts = book.logic->GetTabConti();
    // The flag is cleared by hand first, so that finding it set after the edit could only come
    // from the edit itself.
    book.logic->DatiBaseConta().DeveRicalcolareTotali = false;
    QString text = QStringLiteral("Rent");
    QVERIFY(book.logic->GetTabMovimenti()->SetCampo(0, Transactions::Description, text));
    QCOMPARE(Cell(accounts, 0, Accounts::Debit), QStringLiteral("100.00"));
    QVERIFY(!book.logic->GetDatiBaseConta().DeveRicalcolareTotali);
}

void TestPostings::accountChangeMovesThePosting()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    FillPlainBook(book);
    KDTabDati *accounts = book.logic->GetTabConti();
    QString text = QStringLiteral("1010");
    // The edit has to undo the posting on the old account and make it on the new one. The old
    // account 1000 drops to 100.00 - 100.00, an empty cell, and 1010 takes the 100.00.
    QVERIFY(book.logic->GetTabMovimenti()->SetCampo(0, Transactions::AccountDebit, text));
    QCOMPARE(Cell(accounts, 0, Accounts::Debit), QString());
    QCOMPARE(Cell(accounts, 0, Accounts::Balance), QString());
    QCOMPARE(Cell(accounts, 1, Accounts::Debit), QStringLiteral("100.00"));
    QCOMPARE(Cell(accounts, 1, Accounts::Balance), QStringLiteral("100.00"));
    QCOMPARE(Cell(book.logic->GetTabMovimenti(), 0, Transactions::AccountDebitDes),
             Cell(accounts, 1, Accounts::Description));
}

void TestPostings::deletedRowTakesItsPostingsAway()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    FillPlainBook(book);
    KDTabDati *accounts = book.logic->GetTabConti();
    // Removing the only transaction must take off both of its sides, and the Totals row of the
    // assets has to follow the account back to empty.
    QVERIFY(book.logic->GetTabMovimenti()->RemoveRighe(0, 1));
    QCOMPARE(Cell(accounts, 0, Accounts::Debit), QString());
    QCOMPARE(Cell(accounts, 2, Accounts::Credit), QString());
    QCOMPARE(Cell(book.logic->GetTabTotali(), 0, Totals::Balance), QString());
}

void TestPostings::newAccountInheritsFromRowAbove()
{
    QVERIFY(m_globals->ok);
    Book book(120);
    QVERIFY(book.logic);
    KDTabDati *accounts = book.logic->GetTabConti();
    // Three rows for three cases: row 0 is a complete account to inherit from, row 1 is empty, and
    // row 2 holds a group and so does not count as empty.
    Book::SetRows(accounts, {Row({{Accounts::Account, "1000"},
                                  {Accounts::BClass, "1"},
                                  {Accounts::Gr, "10"},
                                  {Accounts::Currency, "EUR"}}),
                             TipoRiga(), Row({{Accounts::Group, "10"}})});
    QString text = QStringLiteral("1010");
    // Typing an account number into the empty row 1 makes it a new account, which takes class,
    // group and currency from row 0.
    QVERIFY(accounts->SetCampo(1, Accounts::Account, text));
    QCOMPARE(Cell(accounts, 1, Accounts::BClass), QStringLiteral("1"));
    QCOMPARE(Cell(accounts, 1, Accounts::Gr), QStringLiteral("10"));
    QCOMPARE(Cell(accounts, 1, Accounts::Currency), QStringLiteral("EUR"));
    // Only a new account in an empty row inherits.
    text = QStringLiteral("1020");
    // Row 2 now has a filled account right above it, with a class to copy, but its group code
    // makes it a row in use, so its class stays empty.
    QVERIFY(accounts->SetCampo(2, Accounts::Account, text));
    QCOMPARE(Cell(accounts, 2, Accounts::BClass), QString());
}

void TestPostings::class9OpeningGoesToItsTotalsRowOnly()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    FillPlainBook(book);
    KDTabDati *accounts = book.logic->GetTabConti();
    KDTabDati *totals = book.logic->GetTabTotali();
    QString text = QStringLiteral("50.00");
    // Row 4 is account 9000. It has no transactions, so its balance is the opening alone, 50.00,
    // and the same figure goes to Totals row 11.
    QVERIFY(accounts->SetCampo(4, Accounts::Opening, text));
    QCOMPARE(Cell(totals, 11, Totals::Opening), QStringLiteral("50.00"));
    QCOMPARE(Cell(totals, 11, Totals::Balance), QStringLiteral("50.00"));
    // Row 6 is the difference row of the Totals. A class 9 opening stays out of it, and also out
    // of the opening difference checked below.
    QCOMPARE(Cell(totals, 6, Totals::Opening), QString());
    QCOMPARE(Cell(accounts, 4, Accounts::Balance), QStringLiteral("50.00"));
    QCOMPARE(book.logic->GetDatiBaseConta().DifferenzaSaldiIniziali, QString());

    // A class 1 opening counts in the opening difference and moves with a change.
    text = QStringLiteral("70.00");
    // Row 1 is account 1010, which has no transactions in the plain book, so what changes there
    // comes from the opening alone.
    QVERIFY(accounts->SetCampo(1, Accounts::Opening, text));
    QCOMPARE(book.logic->GetDatiBaseConta().DifferenzaSaldiIniziali, QStringLiteral("70.00"));
    text = QStringLiteral("20.00");
    // The second edit shows that the old opening is taken off first: 70.00 - 70.00 + 20.00 =
    // 20.00. Without that step the difference would read 90.00.
    QVERIFY(accounts->SetCampo(1, Accounts::Opening, text));
    QCOMPARE(book.logic->GetDatiBaseConta().DifferenzaSaldiIniziali, QStringLiteral("20.00"));
    QCOMPARE(Cell(accounts, 1, Accounts::Balance), QStringLiteral("20.00"));
    QCOMPARE(Cell(totals, 0, Totals::Opening), QStringLiteral("20.00"));
    // The assets balance joins two accounts: 100.00 from the debit of 1000 and 20.00 from the
    // opening of 1010.
    QCOMPARE(Cell(totals, 0, Totals::Balance), QStringLiteral("120.00"));
}

void TestPostings::lockedRowLosesItsLockWhenChanged()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    FillPlainBook(book);
    KDTabDati *moves = book.logic->GetTabMovimenti();
    TipoRiga row;
    QVERIFY(moves->GetRiga(0, row));
    row.SetCampo(Transactions::LockNumber, QStringLiteral("7"));
    row.SetCampo(Transactions::LockProgressive, QStringLiteral("100.00"));
    row.SetCampo(Transactions::LockAmount, QStringLiteral("abc"));
    row.SetCampo(Transactions::LockLine, QStringLiteral("def"));
    // The list is a separate object: the row with the lock values gets into the table only when
    // SetRighe hands the whole list back.
    ListaRighe list = moves->GetRighe();
    list.SetRiga(0, row);
    moves->SetRighe(list);

    QString text = QStringLiteral("110.00");
    QVERIFY(moves->SetCampo(0, Transactions::Amount, text));
    // The four lock columns have to be emptied together. The column number is given as the
    // message, so a failure tells which of them kept its value.
    for (const int column : {Transactions::LockNumber, Transactions::LockProgressive,
                             Transactions::LockAmount, Transactions::LockLine})
        QVERIFY2(Cell(moves, 0, column).isEmpty(), qPrintable(QString::number(column)));
    // Dropping the lock does not stop the posting: the account still follows the amount from
    // 100.00 to 110.00.
    QCOMPARE(Cell(book.logic->GetTabConti(), 0, Accounts::Debit), QStringLiteral("110.00"));
}

void TestPostings::bothAccountsWithVatCodeEmptyTheRowCode()
{
    QVERIFY(m_globals->ok);
    Book book(110);
    QVERIFY(book.logic);
    KDTabDati *accounts = book.logic->GetTabConti();
    Book::SetRows(book.logic->GetTabCodiciIva(),
                  {Row({{VatCodes::VatCode, "V1"}, {VatCodes::VatRate, "10"}}),
                   Row({{VatCodes::VatCode, "V2"}, {VatCodes::VatRate, "5"}})});
    // The accounts cover the cases needed: 1000 brings V1, 1010 brings V2 and 3000 brings no code.
    // The test reads only the code of the transaction, so no recheck is needed before the edits.
    Book::SetRows(
        accounts,
        {Row({{Accounts::Account, "1000"}, {Accounts::BClass, "1"}, {Accounts::VatCode, "V1"}}),
         Row({{Accounts::Account, "1010"}, {Accounts::BClass, "1"}, {Accounts::VatCode, "V2"}}),
         Row({{Accounts::Account, "3000"}, {Accounts::BClass, "3"}})});
    Book::SetRows(book.logic->GetTabMovimenti(), {Row({{Transactions::Date, "20260105"},
                                                       {Transactions::AccountDebit, "1000"},
                                                       {Transactions::AccountCredit, "3000"},
                                                       {Transactions::Amount, "10.00"},
                                                       {Transactions::VatCode, "V1"}})});
    KDTabDati *moves = book.logic->GetTabMovimenti();
    QString text = QStringLiteral("3000");
    // The accounts are changed one at a time, and the code is settled anew on each change. After
    // this step both sides are 3000, an account without a code.
    QVERIFY(moves->SetCampo(0, Transactions::AccountDebit, text));
    text = QStringLiteral("1010");
    QVERIFY(moves->SetCampo(0, Transactions::AccountCredit, text));
    // Debit 3000 has no code, credit 1010 has V2.
    QCOMPARE(Cell(moves, 0, Transactions::VatCode), QStringLiteral("V2"));
    text = QStringLiteral("1000");
    // Now debit 1000 brings V1 and credit 1010 brings V2. With a code on both sides the row keeps
    // neither, so the earlier V2 has to go.
    QVERIFY(moves->SetCampo(0, Transactions::AccountDebit, text));
    QCOMPARE(Cell(moves, 0, Transactions::VatCode), QString());
}

void TestPostings::vatGoesToTheVatAccount()
{
    QVERIFY(m_globals->ok);
    Book book(110);
    QVERIFY(book.logic);
    KDTabDati *accounts = book.logic->GetTabConti();
    // The VAT code names account 1170, which must also be in the Accounts table, as row 1 below,
    // for the tax to have a row to post to.
    Book::SetRows(book.logic->GetTabCodiciIva(), {Row({{VatCodes::VatCode, "V1"},
                                                       {VatCodes::VatRate, "10"},
                                                       {VatCodes::VatAccount, "1170"}})});
    Book::SetRows(accounts, {Row({{Accounts::Account, "1000"}, {Accounts::BClass, "1"}}),
                             Row({{Accounts::Account, "1170"}, {Accounts::BClass, "1"}}),
                             Row({{Accounts::Account, "3000"}, {Accounts::BClass, "3"}})});
    KDTabDati *moves = book.logic->GetTabMovimenti();
    Book::SetRows(moves, {Row({{Transactions::Date, "20260105"},
                               {Transactions::AccountDebit, "3000"},
                               {Transactions::AccountCredit, "1000"},
                               {Transactions::Amount, "110.00"}})});
    // The transaction has no VAT code yet, so the recheck posts the gross 110.00 on the expense.
    // This is the starting point that the two edits below change and restore.
    book.logic->RecheckAll();
    QCOMPARE(Cell(accounts, 2, Accounts::Balance), QStringLiteral("110.00"));
    // The gross amount 110.00 holds 10.00 of VAT at 10%: the expense keeps the net amount.
    QString text = QStringLiteral("V1");
    QVERIFY(moves->SetCampo(0, Transactions::VatCode, text));
    // The rate is contained in the gross amount: 110.00 / 1.10 = 100.00 net, which leaves 10.00 of
    // tax. Only the expense side is reduced; the credit side keeps the gross.
    QCOMPARE(Cell(moves, 0, Transactions::DebitAmountRegistered), QStringLiteral("100.00"));
    QCOMPARE(Cell(moves, 0, Transactions::CreditAmountRegistered), QStringLiteral("110.00"));
    // The row records the account whose amount was split, here the expense 3000 and not the VAT
    // account.
    QCOMPARE(Cell(moves, 0, Transactions::VatContraAccount), QStringLiteral("3000"));
    QCOMPARE(Cell(accounts, 2, Accounts::Balance), QStringLiteral("100.00"));
    QCOMPARE(Cell(accounts, 1, Accounts::Debit), QStringLiteral("10.00"));
    QCOMPARE(Cell(accounts, 0, Accounts::Credit), QStringLiteral("110.00"));
    // Three postings now balance: 100.00 on 3000 and 10.00 on 1170 in debit against 110.00 on 1000
    // in credit.
    QCOMPARE(book.logic->GetDatiBaseConta().DifferenzaDareAvere, QString());
    // Taking the code away again posts the whole amount on the expense.
    text.clear();
    // Clearing the code must also take back the tax posting: 1170 returns to empty and 3000 goes
    // from 100.00 to 110.00.
    QVERIFY(moves->SetCampo(0, Transactions::VatCode, text));
    QCOMPARE(Cell(accounts, 2, Accounts::Balance), QStringLiteral("110.00"));
    QCOMPARE(Cell(accounts, 1, Accounts::Debit), QString());
}

// The macro makes a main without a GUI application. The moc file is included because the class
// with Q_OBJECT is defined in this source file; the functions below are declared in that class, so
// they may follow it.
QTEST_GUILESS_MAIN(TestPostings)
#include "tst_postings.moc"

void TestPostings::recheckDifferenceOfOneSidedRows_data()
{
    // Each row posts its amount to one side only: "+" on the debit of 1000, "-" on the credit
    // of 2000. The difference is debit minus credit at two decimals, worked on paper.
    QTest::addColumn<QStringList>("amounts");
    // The column names and types here must match the QFETCH calls in the test function, which look
    // the values up by name.
    QTest::addColumn<QString>("difference");
    QTest::newRow("whole amount gets its decimals") << QStringList{"+100"} << "100.00";
    // 30.00 - 30.00 = 0, and a zero difference is expected as an empty string.
    QTest::newRow("sides cancel to nothing") << QStringList{"+30.00", "-30.00"} << "";
    // 30.00 - 50.50 = -20.50; then +20.50 cancels and 0.1 restarts from zero.
    QTest::newRow("below zero") << QStringList{"+30.00", "-50.50"} << "-20.50";
    // The running difference goes 30.00, -20.50, 0 and 0.10. Amounts with one decimal are entered
    // on purpose: the result must still have two.
    QTest::newRow("back to zero and on")
        << QStringList{"+30.00", "-50.50", "+20.5", "+0.1"} << "0.10";
    // 10.00 + 9999999999999999999999999999999.99 = 10000000000000000000000000000009.99: the
    // sum goes on in full decimals once an amount has more digits than a plain sum keeps.
    QTest::newRow("huge amount after a small one")
        << QStringList{"+10.00", "+9999999999999999999999999999999.99"}
        << "10000000000000000000000000000009.99";
    // 3 x 9999999999999999999999999999999.99 - 0.01 = 29999999999999999999999999999999.96
    QTest::newRow("huge amounts then a small one")
        << QStringList{"+9999999999999999999999999999999.99",
                       "+9999999999999999999999999999999.99",
                       "+9999999999999999999999999999999.99", "-0.01"}
        << "29999999999999999999999999999999.96";
}

void TestPostings::recheckDifferenceOfOneSidedRows()
{
    QFETCH(QStringList, amounts);
    QFETCH(QString, difference);
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    FillPlainBook(book);
    QVector<TipoRiga> rows;
    for (const QString &amount : amounts) {
        // The sign only chooses the side and is cut off by mid(1) below, so the Amount is entered
        // without it. "-50.50" becomes a credit of 50.50 on account 2000.
        const bool debit = amount.startsWith(QLatin1Char('+'));
        TipoRiga row = Row({{Transactions::Date, "20260105"}});
        // The other account stays empty, so the amount has no counterpart and goes into the
        // difference in full.
        row.SetCampo(debit ? Transactions::AccountDebit : Transactions::AccountCredit,
                     debit ? QStringLiteral("1000") : QStringLiteral("2000"));
        row.SetCampo(Transactions::Amount, amount.mid(1));
        rows.append(row);
    }
    Book::SetRows(book.logic->GetTabMovimenti(), rows);
    // The difference is read after a full recheck over all the rows, so this test covers the
    // summing there and not the edit-by-edit handlers.
    book.logic->RecheckAll();
    QCOMPARE(book.logic->GetDatiBaseConta().DifferenzaDareAvere, difference);
}

void TestPostings::totalsRowsOfEachBaseClass_data()
{
    // Account 7000 of the class opens at 40.00 and takes 25.00 in debit from liabilities 2000:
    // its class adds 40.00 to the opening and 40.00 + 25.00 = 65.00 to the balance of the
    // Totals rows of that class, 2000 adds -25.00 to the balance of rows 1 (liabilities),
    // 2 (balance-sheet result) and 6 (difference). The rows of the twelve-row Totals table:
    // 0 assets "1", 1 liabilities "2", 2 result "01", 3 expenses "3", 4 revenue "4",
    // 5 result "02", 6 difference "00", 7 to 11 the classes "5" to "9". Each cell below is
    // "opening/balance", in row order.
    QTest::addColumn<QString>("bClass");
    // The list holds one text per Totals row, so its position is the row number and it must have
    // twelve entries.
    QTest::addColumn<QStringList>("totals");
    QTest::addColumn<QString>("openingDifference");
    const QString none = QStringLiteral("/");
    const QString liabilities = QStringLiteral("/-25.00");
    const QString own = QStringLiteral("40.00/65.00");
    // Class 1 and 2 meet 2000 in rows 2 and 6: 65.00 - 25.00 = 40.00.
    const QString sheet = QStringLiteral("40.00/40.00");
    // In rows 2 and 6 the opening is 40.00, as 2000 has none, while the balance mixes both
    // accounts. That both figures read 40.00 is a coincidence of the amounts chosen.
    QTest::newRow("class 1: assets, result, difference")
        << "1" << QStringList{own,   liabilities, sheet, none, none, none,
                              sheet, none,        none,  none, none, none}
        << "40.00";
    // Class 2: its own row is the liabilities row: 65.00 - 25.00 = 40.00.
    QTest::newRow("class 2: liabilities, result, difference")
        << "2"
        << QStringList{none, sheet, sheet, none, none, none, sheet, none, none, none, none, none}
        << "40.00";
    // Row 2 takes only classes 1 and 2 and so keeps the -25.00 of account 2000. The expense goes
    // to row 5 instead, and the two results meet in row 6: 65.00 - 25.00 = 40.00.
    QTest::newRow("class 3: expenses, profit and loss result, difference")
        << "3" << QStringList{none,  liabilities, liabilities, own,  none, own,
                              sheet, none,        none,        none, none, none}
        << "40.00";
    // Class 4 differs from class 3 only in its own row, 4 instead of 3. Revenue is not turned
    // around in sign: a debit of 25.00 still raises the balance to 65.00.
    QTest::newRow("class 4: revenue, profit and loss result, difference")
        << "4" << QStringList{none,  liabilities, liabilities, none, own,  own,
                              sheet, none,        none,        none, none, none}
        << "40.00";
    // Classes 5 to 9 each go into their own row only, and not into the opening difference.
    QTest::newRow("class 5: row 7 only")
        << "5" << QStringList{none,        liabilities, liabilities, none, none, none,
                              liabilities, own,         none,        none, none, none}
        << "";
    // Row 6 shows only the -25.00 of account 2000, because the 65.00 of the class account does not
    // enter it. The same holds for the other classes from 5 to 9.
    QTest::newRow("class 6: row 8 only")
        << "6" << QStringList{none,        liabilities, liabilities, none, none, none,
                              liabilities, none,        own,         none, none, none}
        << "";
    QTest::newRow("class 7: row 9 only")
        << "7" << QStringList{none,        liabilities, liabilities, none, none, none,
                              liabilities, none,        none,        own,  none, none}
        << "";
    QTest::newRow("class 8: row 10 only")
        << "8" << QStringList{none,        liabilities, liabilities, none, none, none,
                              liabilities, none,        none,        none, own,  none}
        << "";
    QTest::newRow("class 9: row 11 only")
        << "9" << QStringList{none,        liabilities, liabilities, none, none, none,
                              liabilities, none,        none,        none, none, own}
        << "";
}

// The Totals rows a base class adds into: kept edit by edit through the row handlers, and
// again after a full recheck, which sums them apart from the handlers.
void TestPostings::totalsRowsOfEachBaseClass()
{
    QFETCH(QString, bClass);
    QFETCH(QStringList, totals);
    QFETCH(QString, openingDifference);
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    KDTabDati *accounts = book.logic->GetTabConti();
    KDTabDati *moves = book.logic->GetTabMovimenti();
    // The class comes from the data row, so it is set apart from the fixed account number. The
    // account ends up in row 1 of the table, after 2000.
    TipoRiga classAccount = Row({{Accounts::Account, "7000"}});
    classAccount.SetCampo(Accounts::BClass, bClass);
    Book::SetRows(accounts,
                  {Row({{Accounts::Account, "2000"}, {Accounts::BClass, "2"}}), classAccount});
    Book::SetRows(moves, {});
    // This recheck runs before any amount is entered, so everything the first comparison finds was
    // put there by the handlers of the edits that follow.
    book.logic->RecheckAll();

    QString text = QStringLiteral("40.00");
    QVERIFY(accounts->SetCampo(1, Accounts::Opening, text));
    // The transaction table is empty, so row 0 has to be inserted before SetRiga can fill it.
    QVERIFY(moves->InsertEmptyRows(0, 1));
    QVERIFY(moves->SetRiga(0, Row({{Transactions::Date, "20260105"},
                                   {Transactions::AccountDebit, "7000"},
                                   {Transactions::AccountCredit, "2000"},
                                   {Transactions::Amount, "25.00"}})));

    KDTabDati *table = book.logic->GetTabTotali();
    // The row count is checked first, so a Totals table of another size fails with a plain number
    // instead of a long list mismatch.
    QCOMPARE(table->GetRowCount(), 12);
    // The lambda reads the table anew at each call, so the same code serves before and after the
    // recheck. A row with nothing in it gives just "/".
    const auto cells = [table]() {
        QStringList out;
        for (int i = 0; i < table->GetRowCount(); ++i)
            out << Cell(table, i, Totals::Opening) + QLatin1Char('/') +
                       Cell(table, i, Totals::Balance);
        return out;
    };
    QCOMPARE(cells(), totals);
    QCOMPARE(book.logic->GetDatiBaseConta().DifferenzaSaldiIniziali, openingDifference);

    // The recheck must arrive at the same cells as the edits did. A class added to a row in only
    // one of the two ways shows up here.
    book.logic->RecheckAll();
    QCOMPARE(cells(), totals);
    QCOMPARE(book.logic->GetDatiBaseConta().DifferenzaSaldiIniziali, openingDifference);
    // The 25.00 was posted on both sides and cancels. The opening of 40.00 is not part of this
    // difference; it has its own one, checked above.
    QCOMPARE(book.logic->GetDatiBaseConta().DifferenzaDareAvere, QString());
}

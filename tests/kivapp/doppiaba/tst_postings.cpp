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

QString Cell(KDTabDati *table, int row, int column)
{
    QString text;
    table->GetCampo(row, column, text);
    return text;
}

// A plain book: assets 1000 and 1010, liabilities 2000, expenses 3000, class 9 account 9000.
void FillPlainBook(Book &book)
{
    Book::SetRows(
        book.logic->GetTabConti(),
        {Row({{Accounts::Account, "1000"}, {Accounts::BClass, "1"}, {Accounts::Gr, "10"}}),
         Row({{Accounts::Account, "1010"}, {Accounts::BClass, "1"}, {Accounts::Gr, "10"}}),
         Row({{Accounts::Account, "2000"}, {Accounts::BClass, "2"}, {Accounts::Gr, "20"}}),
         Row({{Accounts::Account, "3000"}, {Accounts::BClass, "3"}, {Accounts::Gr, "30"}}),
         Row({{Accounts::Account, "9000"}, {Accounts::BClass, "9"}, {Accounts::Gr, "90"}}),
         Row({{Accounts::Group, "10"}}), Row({{Accounts::Group, "20"}}),
         Row({{Accounts::Group, "30"}}), Row({{Accounts::Group, "90"}})});
    Book::SetRows(book.logic->GetTabMovimenti(), {Row({{Transactions::Date, "20260105"},
                                                       {Transactions::AccountDebit, "1000"},
                                                       {Transactions::AccountCredit, "2000"},
                                                       {Transactions::Amount, "100.00"}})});
    book.logic->RecheckAll();
}

} // namespace

class TestPostings : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_globals = std::make_unique<Globals>(); }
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
    void recheckDifferenceOfOneSidedRows_data();
    void recheckDifferenceOfOneSidedRows();

private:
    std::unique_ptr<Globals> m_globals;
};

void TestPostings::amountChangeMovesBothSides()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    FillPlainBook(book);
    KDTabDati *accounts = book.logic->GetTabConti();
    KDTabDati *moves = book.logic->GetTabMovimenti();
    QCOMPARE(Cell(accounts, 0, Accounts::Debit), QStringLiteral("100.00"));
    QCOMPARE(Cell(accounts, 2, Accounts::Credit), QStringLiteral("100.00"));
    const QString differenceBefore = book.logic->GetDatiBaseConta().DifferenzaDareAvere;
    QCOMPARE(differenceBefore, QString());

    QString text = QStringLiteral("120.00");
    QVERIFY(moves->SetCampo(0, Transactions::Amount, text));

    QCOMPARE(Cell(accounts, 0, Accounts::Debit), QStringLiteral("120.00"));
    QCOMPARE(Cell(accounts, 0, Accounts::Balance), QStringLiteral("120.00"));
    QCOMPARE(Cell(accounts, 2, Accounts::Credit), QStringLiteral("120.00"));
    QCOMPARE(Cell(accounts, 2, Accounts::Balance), QStringLiteral("-120.00"));
    QCOMPARE(book.logic->GetDatiBaseConta().DifferenzaDareAvere, differenceBefore);
    QVERIFY(book.logic->GetDatiBaseConta().DeveRicalcolareTotali);
    // Totals: assets and liabilities each by 120, the balance-sheet result 0.
    KDTabDati *totals = book.logic->GetTabTotali();
    QCOMPARE(Cell(totals, 0, Totals::Balance), QStringLiteral("120.00"));
    QCOMPARE(Cell(totals, 1, Totals::Balance), QStringLiteral("-120.00"));
    QCOMPARE(Cell(totals, 2, Totals::Balance), QString());
    // The hidden amounts per account side follow the amount.
    QCOMPARE(Cell(moves, 0, Transactions::DebitAmountRegistered), QStringLiteral("120.00"));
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
    TipoRiga row = Row({{Transactions::Date, "20260106"},
                        {Transactions::AccountDebit, "1999"},
                        {Transactions::AccountCredit, "2000"},
                        {Transactions::Amount, "30.00"}});
    QVERIFY(moves->InsertEmptyRows(1, 1));
    QVERIFY(moves->SetRiga(1, row));

    QCOMPARE(Cell(accounts, 2, Accounts::Credit), QStringLiteral("130.00"));
    QCOMPARE(Cell(accounts, 2, Accounts::Balance), QStringLiteral("-130.00"));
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
    Book::SetRows(accounts, {Row({{Accounts::Account, "1000"},
                                  {Accounts::BClass, "1"},
                                  {Accounts::Gr, "10"},
                                  {Accounts::Currency, "EUR"}}),
                             TipoRiga(), Row({{Accounts::Group, "10"}})});
    QString text = QStringLiteral("1010");
    QVERIFY(accounts->SetCampo(1, Accounts::Account, text));
    QCOMPARE(Cell(accounts, 1, Accounts::BClass), QStringLiteral("1"));
    QCOMPARE(Cell(accounts, 1, Accounts::Gr), QStringLiteral("10"));
    QCOMPARE(Cell(accounts, 1, Accounts::Currency), QStringLiteral("EUR"));
    // Only a new account in an empty row inherits.
    text = QStringLiteral("1020");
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
    QVERIFY(accounts->SetCampo(4, Accounts::Opening, text));
    QCOMPARE(Cell(totals, 11, Totals::Opening), QStringLiteral("50.00"));
    QCOMPARE(Cell(totals, 11, Totals::Balance), QStringLiteral("50.00"));
    QCOMPARE(Cell(totals, 6, Totals::Opening), QString());
    QCOMPARE(Cell(accounts, 4, Accounts::Balance), QStringLiteral("50.00"));
    QCOMPARE(book.logic->GetDatiBaseConta().DifferenzaSaldiIniziali, QString());

    // A class 1 opening counts in the opening difference and moves with a change.
    text = QStringLiteral("70.00");
    QVERIFY(accounts->SetCampo(1, Accounts::Opening, text));
    QCOMPARE(book.logic->GetDatiBaseConta().DifferenzaSaldiIniziali, QStringLiteral("70.00"));
    text = QStringLiteral("20.00");
    QVERIFY(accounts->SetCampo(1, Accounts::Opening, text));
    QCOMPARE(book.logic->GetDatiBaseConta().DifferenzaSaldiIniziali, QStringLiteral("20.00"));
    QCOMPARE(Cell(accounts, 1, Accounts::Balance), QStringLiteral("20.00"));
    QCOMPARE(Cell(totals, 0, Totals::Opening), QStringLiteral("20.00"));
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
    ListaRighe list = moves->GetRighe();
    list.SetRiga(0, row);
    moves->SetRighe(list);

    QString text = QStringLiteral("110.00");
    QVERIFY(moves->SetCampo(0, Transactions::Amount, text));
    for (const int column : {Transactions::LockNumber, Transactions::LockProgressive,
                             Transactions::LockAmount, Transactions::LockLine})
        QVERIFY2(Cell(moves, 0, column).isEmpty(), qPrintable(QString::number(column)));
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
    QVERIFY(moves->SetCampo(0, Transactions::AccountDebit, text));
    text = QStringLiteral("1010");
    QVERIFY(moves->SetCampo(0, Transactions::AccountCredit, text));
    // Debit 3000 has no code, credit 1010 has V2.
    QCOMPARE(Cell(moves, 0, Transactions::VatCode), QStringLiteral("V2"));
    text = QStringLiteral("1000");
    QVERIFY(moves->SetCampo(0, Transactions::AccountDebit, text));
    QCOMPARE(Cell(moves, 0, Transactions::VatCode), QString());
}

void TestPostings::vatGoesToTheVatAccount()
{
    QVERIFY(m_globals->ok);
    Book book(110);
    QVERIFY(book.logic);
    KDTabDati *accounts = book.logic->GetTabConti();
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
    book.logic->RecheckAll();
    QCOMPARE(Cell(accounts, 2, Accounts::Balance), QStringLiteral("110.00"));
    // The gross amount 110.00 holds 10.00 of VAT at 10%: the expense keeps the net amount.
    QString text = QStringLiteral("V1");
    QVERIFY(moves->SetCampo(0, Transactions::VatCode, text));
    QCOMPARE(Cell(moves, 0, Transactions::DebitAmountRegistered), QStringLiteral("100.00"));
    QCOMPARE(Cell(moves, 0, Transactions::CreditAmountRegistered), QStringLiteral("110.00"));
    QCOMPARE(Cell(moves, 0, Transactions::VatContraAccount), QStringLiteral("3000"));
    QCOMPARE(Cell(accounts, 2, Accounts::Balance), QStringLiteral("100.00"));
    QCOMPARE(Cell(accounts, 1, Accounts::Debit), QStringLiteral("10.00"));
    QCOMPARE(Cell(accounts, 0, Accounts::Credit), QStringLiteral("110.00"));
    QCOMPARE(book.logic->GetDatiBaseConta().DifferenzaDareAvere, QString());
    // Taking the code away again posts the whole amount on the expense.
    text.clear();
    QVERIFY(moves->SetCampo(0, Transactions::VatCode, text));
    QCOMPARE(Cell(accounts, 2, Accounts::Balance), QStringLiteral("110.00"));
    QCOMPARE(Cell(accounts, 1, Accounts::Debit), QString());
}

QTEST_GUILESS_MAIN(TestPostings)
#include "tst_postings.moc"

void TestPostings::recheckDifferenceOfOneSidedRows_data()
{
    // Each row posts its amount to one side only: "+" on the debit of 1000, "-" on the credit
    // of 2000. The difference is debit minus credit at two decimals, worked on paper.
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<QString>("difference");
    QTest::newRow("whole amount gets its decimals") << QStringList{"+100"} << "100.00";
    QTest::newRow("sides cancel to nothing") << QStringList{"+30.00", "-30.00"} << "";
    // 30.00 - 50.50 = -20.50; then +20.50 cancels and 0.1 restarts from zero.
    QTest::newRow("below zero") << QStringList{"+30.00", "-50.50"} << "-20.50";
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
        const bool debit = amount.startsWith(QLatin1Char('+'));
        TipoRiga row = Row({{Transactions::Date, "20260105"}});
        row.SetCampo(debit ? Transactions::AccountDebit : Transactions::AccountCredit,
                     debit ? QStringLiteral("1000") : QStringLiteral("2000"));
        row.SetCampo(Transactions::Amount, amount.mid(1));
        rows.append(row);
    }
    Book::SetRows(book.logic->GetTabMovimenti(), rows);
    book.logic->RecheckAll();
    QCOMPARE(book.logic->GetDatiBaseConta().DifferenzaDareAvere, difference);
}

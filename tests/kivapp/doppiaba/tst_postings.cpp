// The row handlers of a double-entry book: what a change of a transaction or account row
// posts to the accounts, the Totals table and the differences, through the table setters that
// run the row hooks, as the table views do.
#include "msgbase.h"
#include "readerfixture.h"

#include "kdtabdati.h"
#include "tiporiga.h"

#include <QTest>

#include <memory>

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
    Book::SetRows(book.logic->GetTabConti(),
                  {Row({{1011, "1000"}, {1013, "1"}, {1014, "10"}}),
                   Row({{1011, "1010"}, {1013, "1"}, {1014, "10"}}),
                   Row({{1011, "2000"}, {1013, "2"}, {1014, "20"}}),
                   Row({{1011, "3000"}, {1013, "3"}, {1014, "30"}}),
                   Row({{1011, "9000"}, {1013, "9"}, {1014, "90"}}), Row({{1010, "10"}}),
                   Row({{1010, "20"}}), Row({{1010, "30"}}), Row({{1010, "90"}})});
    Book::SetRows(book.logic->GetTabMovimenti(),
                  {Row({{1010, "20260105"}, {1350, "1000"}, {1351, "2000"}, {1352, "100.00"}})});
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
    QCOMPARE(Cell(accounts, 0, 1026), QStringLiteral("100.00"));
    QCOMPARE(Cell(accounts, 2, 1027), QStringLiteral("100.00"));
    const QString differenceBefore = book.logic->GetDatiBaseConta().DifferenzaDareAvere;
    QCOMPARE(differenceBefore, QString());

    QString text = QStringLiteral("120.00");
    QVERIFY(moves->SetCampo(0, 1352, text));

    QCOMPARE(Cell(accounts, 0, 1026), QStringLiteral("120.00"));
    QCOMPARE(Cell(accounts, 0, 1025), QStringLiteral("120.00"));
    QCOMPARE(Cell(accounts, 2, 1027), QStringLiteral("120.00"));
    QCOMPARE(Cell(accounts, 2, 1025), QStringLiteral("-120.00"));
    QCOMPARE(book.logic->GetDatiBaseConta().DifferenzaDareAvere, differenceBefore);
    QVERIFY(book.logic->GetDatiBaseConta().DeveRicalcolareTotali);
    // Totals: assets and liabilities each by 120, the balance-sheet result 0.
    KDTabDati *totals = book.logic->GetTabTotali();
    QCOMPARE(Cell(totals, 0, 1025), QStringLiteral("120.00"));
    QCOMPARE(Cell(totals, 1, 1025), QStringLiteral("-120.00"));
    QCOMPARE(Cell(totals, 2, 1025), QString());
    // The hidden amounts per account side follow the amount.
    QCOMPARE(Cell(moves, 0, 1353), QStringLiteral("120.00"));
    QCOMPARE(Cell(moves, 0, 1354), QStringLiteral("120.00"));
}

void TestPostings::missingDebitAccountStillPostsCredit()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    FillPlainBook(book);
    KDTabDati *accounts = book.logic->GetTabConti();
    KDTabDati *moves = book.logic->GetTabMovimenti();
    TipoRiga row = Row({{1010, "20260106"}, {1350, "1999"}, {1351, "2000"}, {1352, "30.00"}});
    QVERIFY(moves->InsertEmptyRows(1, 1));
    QVERIFY(moves->SetRiga(1, row));

    QCOMPARE(Cell(accounts, 2, 1027), QStringLiteral("130.00"));
    QCOMPARE(Cell(accounts, 2, 1025), QStringLiteral("-130.00"));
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
    QVERIFY(book.logic->GetTabMovimenti()->SetCampo(0, 1012, text));
    QCOMPARE(Cell(accounts, 0, 1026), QStringLiteral("100.00"));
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
    QVERIFY(book.logic->GetTabMovimenti()->SetCampo(0, 1350, text));
    QCOMPARE(Cell(accounts, 0, 1026), QString());
    QCOMPARE(Cell(accounts, 0, 1025), QString());
    QCOMPARE(Cell(accounts, 1, 1026), QStringLiteral("100.00"));
    QCOMPARE(Cell(accounts, 1, 1025), QStringLiteral("100.00"));
    QCOMPARE(Cell(book.logic->GetTabMovimenti(), 0, 1356), Cell(accounts, 1, 1012));
}

void TestPostings::deletedRowTakesItsPostingsAway()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    FillPlainBook(book);
    KDTabDati *accounts = book.logic->GetTabConti();
    QVERIFY(book.logic->GetTabMovimenti()->RemoveRighe(0, 1));
    QCOMPARE(Cell(accounts, 0, 1026), QString());
    QCOMPARE(Cell(accounts, 2, 1027), QString());
    QCOMPARE(Cell(book.logic->GetTabTotali(), 0, 1025), QString());
}

void TestPostings::newAccountInheritsFromRowAbove()
{
    QVERIFY(m_globals->ok);
    Book book(120);
    QVERIFY(book.logic);
    KDTabDati *accounts = book.logic->GetTabConti();
    Book::SetRows(accounts, {Row({{1011, "1000"}, {1013, "1"}, {1014, "10"}, {1050, "EUR"}}),
                             TipoRiga(), Row({{1010, "10"}})});
    QString text = QStringLiteral("1010");
    QVERIFY(accounts->SetCampo(1, 1011, text));
    QCOMPARE(Cell(accounts, 1, 1013), QStringLiteral("1"));
    QCOMPARE(Cell(accounts, 1, 1014), QStringLiteral("10"));
    QCOMPARE(Cell(accounts, 1, 1050), QStringLiteral("EUR"));
    // Only a new account in an empty row inherits.
    text = QStringLiteral("1020");
    QVERIFY(accounts->SetCampo(2, 1011, text));
    QCOMPARE(Cell(accounts, 2, 1013), QString());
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
    QVERIFY(accounts->SetCampo(4, 1024, text));
    QCOMPARE(Cell(totals, 11, 1024), QStringLiteral("50.00"));
    QCOMPARE(Cell(totals, 11, 1025), QStringLiteral("50.00"));
    QCOMPARE(Cell(totals, 6, 1024), QString());
    QCOMPARE(Cell(accounts, 4, 1025), QStringLiteral("50.00"));
    QCOMPARE(book.logic->GetDatiBaseConta().DifferenzaSaldiIniziali, QString());

    // A class 1 opening counts in the opening difference and moves with a change.
    text = QStringLiteral("70.00");
    QVERIFY(accounts->SetCampo(1, 1024, text));
    QCOMPARE(book.logic->GetDatiBaseConta().DifferenzaSaldiIniziali, QStringLiteral("70.00"));
    text = QStringLiteral("20.00");
    QVERIFY(accounts->SetCampo(1, 1024, text));
    QCOMPARE(book.logic->GetDatiBaseConta().DifferenzaSaldiIniziali, QStringLiteral("20.00"));
    QCOMPARE(Cell(accounts, 1, 1025), QStringLiteral("20.00"));
    QCOMPARE(Cell(totals, 0, 1024), QStringLiteral("20.00"));
    QCOMPARE(Cell(totals, 0, 1025), QStringLiteral("120.00"));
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
    row.SetCampo(1050, QStringLiteral("7"));
    row.SetCampo(1051, QStringLiteral("100.00"));
    row.SetCampo(1052, QStringLiteral("abc"));
    row.SetCampo(1053, QStringLiteral("def"));
    ListaRighe list = moves->GetRighe();
    list.SetRiga(0, row);
    moves->SetRighe(list);

    QString text = QStringLiteral("110.00");
    QVERIFY(moves->SetCampo(0, 1352, text));
    for (const int column : {1050, 1051, 1052, 1053})
        QVERIFY2(Cell(moves, 0, column).isEmpty(), qPrintable(QString::number(column)));
    QCOMPARE(Cell(book.logic->GetTabConti(), 0, 1026), QStringLiteral("110.00"));
}

void TestPostings::bothAccountsWithVatCodeEmptyTheRowCode()
{
    QVERIFY(m_globals->ok);
    Book book(110);
    QVERIFY(book.logic);
    KDTabDati *accounts = book.logic->GetTabConti();
    Book::SetRows(book.logic->GetTabCodiciIva(),
                  {Row({{1011, "V1"}, {1016, "10"}}), Row({{1011, "V2"}, {1016, "5"}})});
    Book::SetRows(accounts, {Row({{1011, "1000"}, {1013, "1"}, {1042, "V1"}}),
                             Row({{1011, "1010"}, {1013, "1"}, {1042, "V2"}}),
                             Row({{1011, "3000"}, {1013, "3"}})});
    Book::SetRows(
        book.logic->GetTabMovimenti(),
        {Row({{1010, "20260105"}, {1350, "1000"}, {1351, "3000"}, {1352, "10.00"}, {1111, "V1"}})});
    KDTabDati *moves = book.logic->GetTabMovimenti();
    QString text = QStringLiteral("3000");
    QVERIFY(moves->SetCampo(0, 1350, text));
    text = QStringLiteral("1010");
    QVERIFY(moves->SetCampo(0, 1351, text));
    // Debit 3000 has no code, credit 1010 has V2.
    QCOMPARE(Cell(moves, 0, 1111), QStringLiteral("V2"));
    text = QStringLiteral("1000");
    QVERIFY(moves->SetCampo(0, 1350, text));
    QCOMPARE(Cell(moves, 0, 1111), QString());
}

void TestPostings::vatGoesToTheVatAccount()
{
    QVERIFY(m_globals->ok);
    Book book(110);
    QVERIFY(book.logic);
    KDTabDati *accounts = book.logic->GetTabConti();
    Book::SetRows(book.logic->GetTabCodiciIva(),
                  {Row({{1011, "V1"}, {1016, "10"}, {1017, "1170"}})});
    Book::SetRows(accounts, {Row({{1011, "1000"}, {1013, "1"}}), Row({{1011, "1170"}, {1013, "1"}}),
                             Row({{1011, "3000"}, {1013, "3"}})});
    KDTabDati *moves = book.logic->GetTabMovimenti();
    Book::SetRows(moves,
                  {Row({{1010, "20260105"}, {1350, "3000"}, {1351, "1000"}, {1352, "110.00"}})});
    book.logic->RecheckAll();
    QCOMPARE(Cell(accounts, 2, 1025), QStringLiteral("110.00"));
    // The gross amount 110.00 holds 10.00 of VAT at 10%: the expense keeps the net amount.
    QString text = QStringLiteral("V1");
    QVERIFY(moves->SetCampo(0, 1111, text));
    QCOMPARE(Cell(moves, 0, 1353), QStringLiteral("100.00"));
    QCOMPARE(Cell(moves, 0, 1354), QStringLiteral("110.00"));
    QCOMPARE(Cell(moves, 0, 1123), QStringLiteral("3000"));
    QCOMPARE(Cell(accounts, 2, 1025), QStringLiteral("100.00"));
    QCOMPARE(Cell(accounts, 1, 1026), QStringLiteral("10.00"));
    QCOMPARE(Cell(accounts, 0, 1027), QStringLiteral("110.00"));
    QCOMPARE(book.logic->GetDatiBaseConta().DifferenzaDareAvere, QString());
    // Taking the code away again posts the whole amount on the expense.
    text.clear();
    QVERIFY(moves->SetCampo(0, 1111, text));
    QCOMPARE(Cell(accounts, 2, 1025), QStringLiteral("110.00"));
    QCOMPARE(Cell(accounts, 1, 1026), QString());
}

QTEST_GUILESS_MAIN(TestPostings)
#include "tst_postings.moc"

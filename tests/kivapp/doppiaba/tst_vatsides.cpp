// The side of a transaction that carries the VAT. A row whose VAT is posted with inverted sign
// (VatSignNegative: due VAT on a plain code, or recoverable VAT on a code written with a minus)
// takes the VAT off its credit side; every other row takes it off its debit side. A sale
// with due VAT was once posted with the VAT taken off the wrong side: the book was out of
// balance by twice the VAT. Every expected value below is worked out by hand.
#include "columnids.h"
#include "readerfixture.h"

#include "journalbase.h"
#include "journaltransactions.h"
#include "kdtabdati.h"
#include "schedaconto_parametri.h"
#include "tiporiga.h"

#include <QTest>

#include <memory>

using namespace kiv::col;

using namespace readertest;

namespace {

QString Cell(const KDTabDati *table, int row, int column)
{
    QString text;
    table->GetCampo(row, column, text);
    return text;
}

// Accounts, in this order: 1000 Cash (assets), 1170 recoverable VAT (assets), 2200 due VAT
// (liabilities), 3000 Sales (income), 4000 Purchases (expenses).
enum AccountRow { Cash, VatRecoverable, VatDue, Sales, Purchases };

void FillBook(Book &book)
{
    Book::SetRows(book.logic->GetTabConti(), {Row({{Accounts::Account, "1000"},
                                                   {Accounts::Description, "Cash"},
                                                   {Accounts::BClass, "1"}}),
                                              Row({{Accounts::Account, "1170"},
                                                   {Accounts::Description, "VAT recoverable"},
                                                   {Accounts::BClass, "1"}}),
                                              Row({{Accounts::Account, "2200"},
                                                   {Accounts::Description, "VAT due"},
                                                   {Accounts::BClass, "2"}}),
                                              Row({{Accounts::Account, "3000"},
                                                   {Accounts::Description, "Sales"},
                                                   {Accounts::BClass, "4"}}),
                                              Row({{Accounts::Account, "4000"},
                                                   {Accounts::Description, "Purchases"},
                                                   {Accounts::BClass, "3"}})});
    // 8 % in three amount types (0 gross, 1 net, 2 the VAT itself), due and recoverable.
    Book::SetRows(
        book.logic->GetTabCodiciIva(),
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
         Row({{VatCodes::VatCode, "P8"}, {VatCodes::VatRate, "8"}, {VatCodes::VatAccount, "1170"}}),
         Row({{VatCodes::VatCode, "P8N"},
              {VatCodes::VatRate, "8"},
              {VatCodes::VatAccount, "1170"},
              {VatCodes::AmountType, "1"}}),
         Row({{VatCodes::VatCode, "P8V"},
              {VatCodes::VatRate, "8"},
              {VatCodes::VatAccount, "1170"},
              {VatCodes::AmountType, "2"}})});
    Book::SetRows(book.logic->GetTabMovimenti(), {TipoRiga()});
    book.logic->RecheckAll();
}

// Types a transaction into the empty first row cell by cell, as a user does.
bool TypeTransaction(Book &book, const QString &debit, const QString &credit,
                     const QString &amount, const QString &code, const QString &nonDeductible)
{
    KDTabDati *moves = book.logic->GetTabMovimenti();
    const QVector<QPair<int, QString>> cells = {
        {Transactions::Date, QStringLiteral("20260105")},
        {Transactions::Description, QStringLiteral("Sale or purchase")},
        {Transactions::AccountDebit, debit},
        {Transactions::AccountCredit, credit},
        {Transactions::Amount, amount},
        {Transactions::VatPercentNonDeductible, nonDeductible},
        {Transactions::VatCode, code}};
    for (const auto &cell : cells) {
        if (cell.second.isEmpty())
            continue;
        QString text = cell.second;
        if (!moves->SetCampo(0, cell.first, text))
            return false;
    }
    return true;
}

} // namespace

class TestVatSides : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_globals = std::make_unique<Globals>(); }
    void cleanup() { m_globals.reset(); }

    void sides_data();
    void sides();
    void saleInJournalAndCards();

private:
    std::unique_ptr<Globals> m_globals;
};

void TestVatSides::sides_data()
{
    QTest::addColumn<QString>("debit");
    QTest::addColumn<QString>("credit");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("nonDeductible");
    QTest::addColumn<QString>("debitAmount");  // 1353
    QTest::addColumn<QString>("creditAmount"); // 1354
    QTest::addColumn<QString>("vatPosted");    // 1117
    QTest::addColumn<QString>("inverted");     // 1124
    // Balances of the debit account, the credit account and the VAT account.
    QTest::addColumn<QString>("debitBalance");
    QTest::addColumn<QString>("creditBalance");
    QTest::addColumn<QString>("vatBalance");
    QTest::addColumn<int>("debitRow");
    QTest::addColumn<int>("creditRow");
    QTest::addColumn<int>("vatRow");

    // 216 gross at 8 %: VAT 216 - 216 / 1.08 = 16.00, net 200.00. Due VAT is negated: the
    // credit side (Sales) takes 216 - 16 = 200. Cash +216, Sales -200, VAT -16: 216-200-16 = 0.
    QTest::newRow("sale, due, gross") << "1000" << "3000" << "216.00" << "S8" << ""
                                      << "216.00" << "200.00" << "-16.00" << "1"
                                      << "216.00" << "-200.00" << "-16.00" << int(Cash)
                                      << int(Sales) << int(VatDue);
    // 200 net at 8 %: VAT 16.00, gross 216.00; the same postings as above.
    QTest::newRow("sale, due, net") << "1000" << "3000" << "200.00" << "S8N" << ""
                                    << "216.00" << "200.00" << "-16.00" << "1"
                                    << "216.00" << "-200.00" << "-16.00" << int(Cash)
                                    << int(Sales) << int(VatDue);
    // The amount is the VAT (16.00): the gross is the VAT, so Sales takes 16 - 16 = 0 and
    // Cash +16 is balanced by the VAT -16 alone.
    QTest::newRow("sale, due, VAT amount") << "1000" << "3000" << "16.00" << "S8V" << ""
                                           << "16.00" << "" << "-16.00" << "1"
                                           << "16.00" << "" << "-16.00" << int(Cash)
                                           << int(Sales) << int(VatDue);
    // Half the VAT not deductible: posted 16 x 50 / 100 = 8, the credit side takes
    // 216 - 8 = 208. Cash +216, Sales -208, VAT -8.
    QTest::newRow("sale, due, half non-deductible")
        << "1000" << "3000" << "216.00" << "S8" << "50" << "216.00" << "208.00" << "-8.00" << "1"
        << "216.00" << "-208.00" << "-8.00" << int(Cash) << int(Sales) << int(VatDue);
    // A due code with a minus (a sales return): due and minus cancel, nothing is negated, the
    // VAT comes off the debit side. Sales +200, Cash -216, VAT +16: 200-216+16 = 0.
    QTest::newRow("return, due code with minus")
        << "3000" << "1000" << "216.00" << "-S8" << "" << "200.00" << "216.00" << "16.00" << ""
        << "200.00" << "-216.00" << "16.00" << int(Sales) << int(Cash) << int(VatDue);
    // 108 gross at 8 %: VAT 8.00, net 100.00 on the debit side. Purchases +100, Cash -108,
    // VAT +8.
    QTest::newRow("purchase, recoverable, gross")
        << "4000" << "1000" << "108.00" << "P8" << "" << "100.00" << "108.00" << "8.00" << ""
        << "100.00" << "-108.00" << "8.00" << int(Purchases) << int(Cash) << int(VatRecoverable);
    QTest::newRow("purchase, recoverable, net")
        << "4000" << "1000" << "100.00" << "P8N" << "" << "100.00" << "108.00" << "8.00" << ""
        << "100.00" << "-108.00" << "8.00" << int(Purchases) << int(Cash) << int(VatRecoverable);
    // The VAT alone: Purchases take 8 - 8 = 0, Cash -8, VAT +8.
    QTest::newRow("purchase, recoverable, VAT amount")
        << "4000" << "1000" << "8.00" << "P8V" << "" << "" << "8.00" << "8.00" << ""
        << "" << "-8.00" << "8.00" << int(Purchases) << int(Cash) << int(VatRecoverable);
    // 216 gross: VAT 16, posted 8, the expense keeps 216 - 8 = 208.
    QTest::newRow("purchase, recoverable, half non-deductible")
        << "4000" << "1000" << "216.00" << "P8" << "50" << "208.00" << "216.00" << "8.00" << ""
        << "208.00" << "-216.00" << "8.00" << int(Purchases) << int(Cash) << int(VatRecoverable);
    // A recoverable code with a minus (a purchase return): negated, the VAT comes off the
    // credit side. Cash +108, Purchases -100, VAT -8.
    QTest::newRow("return, recoverable code with minus")
        << "1000" << "4000" << "108.00" << "-P8" << "" << "108.00" << "100.00" << "-8.00" << "1"
        << "108.00" << "-100.00" << "-8.00" << int(Cash) << int(Purchases)
        << int(VatRecoverable);
}

void TestVatSides::sides()
{
    QFETCH(QString, debit);
    QFETCH(QString, credit);
    QFETCH(QString, amount);
    QFETCH(QString, code);
    QFETCH(QString, nonDeductible);
    QFETCH(QString, debitAmount);
    QFETCH(QString, creditAmount);
    QFETCH(QString, vatPosted);
    QFETCH(QString, inverted);
    QFETCH(QString, debitBalance);
    QFETCH(QString, creditBalance);
    QFETCH(QString, vatBalance);
    QFETCH(int, debitRow);
    QFETCH(int, creditRow);
    QFETCH(int, vatRow);

    QVERIFY(m_globals->ok);
    Book book(110);
    QVERIFY(book.logic);
    FillBook(book);
    QVERIFY(TypeTransaction(book, debit, credit, amount, code, nonDeductible));
    const KDTabDati *moves = book.logic->GetTabMovimenti();
    const KDTabDati *accounts = book.logic->GetTabConti();

    // Posted as typed, then again by a full recheck: both must give the same book.
    for (const char *pass : {"typed", "rechecked"}) {
        if (QByteArray(pass) == "rechecked")
            book.logic->RecheckAll();
        QVERIFY2(moves->GetStatoRiga(0) != 2, pass);
        QCOMPARE(Cell(moves, 0, Transactions::DebitAmountRegistered), debitAmount);
        QCOMPARE(Cell(moves, 0, Transactions::CreditAmountRegistered), creditAmount);
        QCOMPARE(Cell(moves, 0, Transactions::VatPosted), vatPosted);
        QCOMPARE(Cell(moves, 0, Transactions::VatSignNegative), inverted);
        QCOMPARE(Cell(accounts, debitRow, Accounts::Balance), debitBalance);
        QCOMPARE(Cell(accounts, creditRow, Accounts::Balance), creditBalance);
        QCOMPARE(Cell(accounts, vatRow, Accounts::Balance), vatBalance);
        // Debit minus credit of the whole book is 0 (stored as the empty amount).
        QCOMPARE(book.logic->GetDatiBaseConta().DifferenzaDareAvere, QString());
    }
}

void TestVatSides::saleInJournalAndCards()
{
    QVERIFY(m_globals->ok);
    Book book(110);
    QVERIFY(book.logic);
    FillBook(book);
    QVERIFY(TypeTransaction(book, QStringLiteral("1000"), QStringLiteral("3000"),
                            QStringLiteral("216.00"), QStringLiteral("S8"), QString()));

    // The journal: Cash +216, Sales -200 and one VAT row of -16 on 2200.
    JournalTransactions journal(book.logic);
    journal.Param().addTransactions = true;
    journal.Param().addVatInfo = true;
    journal.CreateJournal(book.logic);
    QStringList accountsSeen;
    QStringList amounts;
    QStringList vatMarks;
    for (int i = 0; i < journal.GetRighe().GetCount(); ++i) {
        const TipoRiga &row = journal.GetRighe().At(i);
        accountsSeen << row.GetCampo(JournalBase::JCAccountID);
        amounts << row.GetCampo(JournalBase::JCAmount);
        vatMarks << row.GetCampo(JournalBase::JCVatIsVatOperation);
    }
    QCOMPARE(accountsSeen, (QStringList{"1000", "3000", "2200"}));
    QCOMPARE(amounts, (QStringList{"216.00", "-200.00", "-16.00"}));
    QCOMPARE(vatMarks, (QStringList{"", "", "1"}));

    // The cards: Sales ends at -200.00 and the VAT account at -16.00 (a credit of 16.00).
    SchedaConto_Parametri sales;
    sales.csConto = QStringLiteral("3000");
    KDTabDati *card = book.logic->CallBuildAccountCard(sales);
    QVERIFY(card);
    QVERIFY(card->GetRowCount() >= 1);
    QCOMPARE(Cell(card, 0, AccountCard::Credit), QStringLiteral("200.00"));
    QCOMPARE(Cell(card, card->GetRowCount() - 1, AccountCard::Balance), QStringLiteral("-200.00"));

    SchedaConto_Parametri vat;
    vat.csConto = QStringLiteral("2200");
    card = book.logic->CallBuildAccountCard(vat);
    QVERIFY(card);
    QCOMPARE(Cell(card, 0, AccountCard::Credit), QStringLiteral("16.00"));
    QCOMPARE(Cell(card, card->GetRowCount() - 1, AccountCard::Balance), QStringLiteral("-16.00"));
}

QTEST_GUILESS_MAIN(TestVatSides)
#include "tst_vatsides.moc"

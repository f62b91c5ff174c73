// The journal builder on double-entry documents made in code: the rows of a transaction with
// their codes, contra accounts, cost centres, dates and selection; openings, the budget table
// and yearly budgets; previous years through files, through a chain that names itself and
// through the amounts of a missing file; account information and closing entries.
#include "columnids.h"
#include "journalcolumns.h"
#include "journaltransactions.h"

#include "journalfilebuilder.h"
#include "journalfixture.h"

#include "appglobals.h"
#include "contdoppia.h"
#include "filecartella.h"
#include "gruppiapplicazioni.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivtest.h"
#include "kivtestrunner.h"
#include "msgmgr.h"
#include "tiporiga.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QCoreApplication>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace kiv::col;

using namespace journaltest;
using J = JournalBase;

namespace {

// Runs as init() of all three classes. A QVERIFY that fails here leaves only this helper, but Qt
// Test marks the test as failed and does not go on to the test function, so a test body can count
// on the globals and the registered logic.
void StartGlobals()
{
    QVERIFY(CreateAppGlobals());
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();
}

// Counterpart of StartGlobals(), run after the test body, when its local journals and files are
// already destroyed. The empty entry put under ContDoppia takes the place of the registered logic,
// so each test starts from a new registration.
void StopGlobals()
{
    DeleteAppGlobals();
    GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
}

// Takes the rows out in journal order, so tests can check positions as well as contents. The
// vector is separate from the journal's own list; tests that build twice call it again after the
// second CreateJournal().
QVector<TipoRiga> Rows(const JournalBase &journal)
{
    QVector<TipoRiga> rows;
    for (int i = 0; i < journal.GetRighe().GetCount(); ++i)
        rows.append(journal.GetRighe().At(i));
    return rows;
}

// Gives one text per row, an empty one where the cell is empty. Comparing the result with a list
// therefore checks the number of rows, their order and their values in one step.
QStringList Column(const QVector<TipoRiga> &rows, int id)
{
    QStringList texts;
    for (const TipoRiga &row : rows)
        texts << row.GetCampo(id);
    return texts;
}

// The chart of accounts shared by most tests. The prefix is part of a cost centre's id: "." for
// cost centre 1, ";" for cost centre 3. Transactions name the same centres without it, as P1 and
// P3. The extra cells go to account 1000 only.
void BasicAccounts(JournalFile &file, Cells more1000 = {})
{
    file.SetAccounts({Account("1000", "Bank", more1000), Account("3000", "Sales"),
                      Account(".P1", "Project one"), Account(";P3", "Region three")});
}

} // namespace

// Rows made from the transactions table. Each test fills a new JournalFile, sets Param() and then
// calls CreateJournal(), since the switches are read while the rows are made. The accounts go in
// before the transactions that name them.
class TestJournalTransactionRows : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function and, for data-driven tests,
    // around each data row, so no row sees the globals of the one before.
    void init() { StartGlobals(); }
    void cleanup() { StopGlobals(); }
    void debitAndCreditRows();
    void periodColumns_data();
    void periodColumns();
    void contraFromCalculatedColumn();
    void costCentres_data();
    void costCentres();
    void rowWithoutDate();
    void selection();
    void segments();
    void vatRowAndCodeColumns();
    void cancelKeepsRowsMadeSoFar();
};

// A transaction with both accounts gives two journal rows, the debit account first. JCAmount
// carries the sign, 100.00 and then -100.00, while JCDebit and JCCredit hold the amount without
// sign in one of the two columns. Each row names the other's account as its contra account.
void TestJournalTransactionRows::debitAndCreditRows()
{
    JournalFile file;
    QVERIFY(file.Logic());
    BasicAccounts(file);
    file.SetTransactions({Transaction("20240415", "1000", "3000", "100.00")});
    JournalTransactions journal(file.Logic());
    journal.Param().addTransactions = true;
    journal.CreateJournal(file.Logic());

    const QVector<TipoRiga> rows = Rows(journal);
    QCOMPARE(rows.size(), 2);
    const TipoRiga &debit = rows.at(0);
    QCOMPARE(debit.GetCampo(J::JCAccountID), QStringLiteral("1000"));
    QCOMPARE(debit.GetCampo(J::JCAmount), QStringLiteral("100.00"));
    QCOMPARE(debit.GetCampo(J::JCDebit), QStringLiteral("100.00"));
    // The unused side must be an empty text and not "0.00"; the joined columns at the end of this
    // test depend on it too.
    QCOMPARE(debit.GetCampo(J::JCCredit), QString());
    QCOMPARE(debit.GetCampo(J::JCContraAccount), QStringLiteral("3000"));
    const TipoRiga &credit = rows.at(1);
    QCOMPARE(credit.GetCampo(J::JCAccountID), QStringLiteral("3000"));
    QCOMPARE(credit.GetCampo(J::JCAmount), QStringLiteral("-100.00"));
    QCOMPARE(credit.GetCampo(J::JCCredit), QStringLiteral("100.00"));
    QCOMPARE(credit.GetCampo(J::JCDebit), QString());
    QCOMPARE(credit.GetCampo(J::JCContraAccount), QStringLiteral("1000"));
    // What both rows have in common: an ordinary account (type 1), an actual value and not a
    // budget one (origin 0), a movement and not an opening (operation 0), from the current file
    // "C". Both carry row number 1 because they come from the same transaction.
    for (const TipoRiga &row : rows) {
        QCOMPARE(row.GetCampoInt(J::JCAccountType), 1);
        QCOMPARE(row.GetCampoInt(J::JCValueOrigin), 0);
        QCOMPARE(row.GetCampoInt(J::JCOperationType), 0);
        QCOMPARE(row.GetCampo(J::JCFileOrigin), QStringLiteral("C"));
        QCOMPARE(row.GetCampo(J::JCTransactionRowNumber), QStringLiteral("1"));
        // A journal row keeps the transaction's own columns.
        QCOMPARE(row.GetCampo(Journal::Description), QStringLiteral("Movement"));
    }
    // Without previous years the map has the current file as its single entry.
    QCOMPARE(journal.GetFileMap().keys(), QStringList{QStringLiteral("C")});
    QVERIFY(!journal.GetFileMap().value(QStringLiteral("C")).transactionWithoutDate);
    // Debit equals credit over the journal.
    QCOMPARE(Column(rows, J::JCDebit).join(QString()), QStringLiteral("100.00"));
    // Joining works as a sum here because one cell of the two is filled. A "0.00" in the debit row
    // would make this text "0.00100.00".
    QCOMPARE(Column(rows, J::JCCredit).join(QString()), QStringLiteral("100.00"));
}

// The dates sit at the edges of quarters: April opens the second, September closes the third. In
// whole numbers the quarter is (month + 2) / 3, so April gives 6 / 3 = 2, September 11 / 3 = 3 and
// December 14 / 3 = 4. Months are expected without a leading zero, "4" and not "04".
void TestJournalTransactionRows::periodColumns_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("quarter");
    QTest::addColumn<QString>("month");
    QTest::newRow("15 April 2024") << "20240415"
                                   << "2024"
                                   << "2"
                                   << "4";
    QTest::newRow("1 January") << "20240101"
                               << "2024"
                               << "1"
                               << "1";
    QTest::newRow("30 September") << "20240930"
                                  << "2024"
                                  << "3"
                                  << "9";
    QTest::newRow("31 December") << "20241231"
                                 << "2024"
                                 << "4"
                                 << "12";
    // Eight digits that look like a date, but with month 13 and day 45. All three period columns
    // must stay empty instead of showing the digits 2024 or 13.
    QTest::newRow("not a date") << "20241345"
                                << ""
                                << ""
                                << "";
}

// The size check matters for the invalid date: the transaction still gives both its rows, and only
// the period columns are left out.
void TestJournalTransactionRows::periodColumns()
{
    QFETCH(QString, date);
    QFETCH(QString, year);
    QFETCH(QString, quarter);
    QFETCH(QString, month);
    JournalFile file;
    QVERIFY(file.Logic());
    BasicAccounts(file);
    TipoRiga row = Transaction("20240101", "1000", "3000", "10.00");
    // The tested text replaces the valid date given to Transaction(), so the invalid one reaches
    // the table exactly as written in the data row.
    row.SetCampo(Transactions::Date, date);
    file.SetTransactions({row});
    JournalTransactions journal(file.Logic());
    journal.Param().addTransactions = true;
    journal.CreateJournal(file.Logic());
    const QVector<TipoRiga> rows = Rows(journal);
    QCOMPARE(rows.size(), 2);
    // The date column repeats the text as it stands, even 20241345, so a reader of the journal
    // must not take a filled date column for a valid date.
    QCOMPARE(rows.at(0).GetCampo(J::JCTransactionDate), date);
    QCOMPARE(rows.at(0).GetCampo(J::JCPeriodYear), year);
    QCOMPARE(rows.at(0).GetCampo(J::JCPeriodQuarter), quarter);
    QCOMPARE(rows.at(0).GetCampo(J::JCPeriodMonth), month);
}

// Each of these transactions has an account on one side only, so each gives one journal row. That
// is why two transactions make two rows with the numbers 1 and 2, where a transaction with both
// accounts makes two rows with the same number.
void TestJournalTransactionRows::contraFromCalculatedColumn()
{
    JournalFile file;
    QVERIFY(file.Logic());
    BasicAccounts(file);
    // A composite transaction. The builder brings the calculated columns up to date first,
    // so a stale 1201 typed into the rows does not count: the first row opens the group (own
    // number 1, no contra account), the second closes it (60 - 60 = 0) and takes the opening
    // row's account 1000 as its contra account.
    file.SetTransactions(
        {Transaction("20240301", "1000", "", "60.00", {{Transactions::ContraCalculated, "9999"}}),
         Transaction("20240301", "", "3000", "60.00", {{Transactions::ContraCalculated, "9999"}})});
    JournalTransactions journal(file.Logic());
    journal.Param().addTransactions = true;
    journal.CreateJournal(file.Logic());
    const QVector<TipoRiga> rows = Rows(journal);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).GetCampo(J::JCContraAccount), QString());
    QCOMPARE(rows.at(0).GetCampo(J::JCTransactionRowNumber), QStringLiteral("1"));
    QCOMPARE(rows.at(1).GetCampo(J::JCContraAccount), QStringLiteral("1000"));
    QCOMPARE(rows.at(1).GetCampo(J::JCAmount), QStringLiteral("-60.00"));
    QCOMPARE(rows.at(1).GetCampo(J::JCTransactionRowNumber), QStringLiteral("2"));
}

// "column" is where the transaction holds the centre, "centreColumn" where the journal shows it,
// and "type" the account type of the centre's own row: 2 for cost centre 1, 4 for cost centre 3.
// The casts to int are needed because QTest wants a value of exactly the column's type. The 0 of
// the first row is not compared, as no own row is made there.
void TestJournalTransactionRows::costCentres_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("centre");
    QTest::addColumn<bool>("separate");
    QTest::addColumn<int>("centreColumn");
    QTest::addColumn<int>("type");
    QTest::newRow("cost centre 1, no own row")
        << Transactions::Cc1 << ".P1" << false << int(J::JCC1) << 0;
    QTest::newRow("cost centre 1, own row")
        << Transactions::Cc1 << ".P1" << true << int(J::JCC1) << 2;
    QTest::newRow("cost centre 3, own row")
        << Transactions::Cc3 << ";P3" << true << int(J::JCC3) << 4;
}

// Checks the two ways a cost centre shows up: as a cell on the account rows, in any case, and as a
// third row of its own when addSeparateLineForCostCenters is set.
void TestJournalTransactionRows::costCentres()
{
    QFETCH(int, column);
    QFETCH(QString, centre);
    QFETCH(bool, separate);
    QFETCH(int, centreColumn);
    QFETCH(int, type);
    JournalFile file;
    QVERIFY(file.Logic());
    BasicAccounts(file);
    TipoRiga row = Transaction("20240415", "1000", "3000", "100.00");
    // The transaction column holds the id without its prefix.
    row.SetCampo(column, centre.mid(1));
    file.SetTransactions({row});
    JournalTransactions journal(file.Logic());
    journal.Param().addTransactions = true;
    journal.Param().addSeparateLineForCostCenters = separate;
    journal.CreateJournal(file.Logic());

    const QVector<TipoRiga> rows = Rows(journal);
    QCOMPARE(rows.size(), separate ? 3 : 2);
    // The account rows name the centre without its prefix.
    QCOMPARE(rows.at(0).GetCampo(centreColumn), centre.mid(1));
    QCOMPARE(rows.at(1).GetCampo(centreColumn), centre.mid(1));
    if (!separate)
        return;
    // The centre's own row comes after both account rows and carries the id with its prefix. With
    // it the amounts of the transaction no longer add up to zero: 100 - 100 + 100 = 100. Whoever
    // sums a journal with such rows has to separate them by JCAccountType.
    const TipoRiga &own = rows.at(2);
    QCOMPARE(own.GetCampo(J::JCAccountID), centre);
    QCOMPARE(own.GetCampoInt(J::JCAccountType), type);
    QCOMPARE(own.GetCampo(J::JCAmount), QStringLiteral("100.00"));
    QCOMPARE(own.GetCampo(J::JCDebit), QStringLiteral("100.00"));
    QCOMPARE(own.GetCampo(centreColumn), QString());
    QCOMPARE(own.GetCampo(J::JCContraAccount), QString());
}

// A missing date does not drop the transaction: both rows are made, with empty date and period
// columns. The file's entry in the map is marked with transactionWithoutDate, which
// debitAndCreditRows() finds unset for a dated transaction.
void TestJournalTransactionRows::rowWithoutDate()
{
    JournalFile file;
    QVERIFY(file.Logic());
    BasicAccounts(file);
    file.SetTransactions({Transaction("", "1000", "3000", "5.00")});
    JournalTransactions journal(file.Logic());
    journal.Param().addTransactions = true;
    journal.CreateJournal(file.Logic());
    const QVector<TipoRiga> rows = Rows(journal);
    QCOMPARE(rows.size(), 2);
    for (int id : {int(J::JCTransactionDate), int(J::JCPeriodYear), int(J::JCPeriodQuarter),
                   int(J::JCPeriodMonth)})
        QCOMPARE(rows.at(0).GetCampo(id), QString());
    QVERIFY(journal.GetFileMap().value(QStringLiteral("C")).transactionWithoutDate);
}

// Without a selection the rows would be 1000, 3000, .P1 for the first transaction and 3000, 1000,
// ;P3 for the second. Selecting 3000 and .P1 leaves 3000, .P1 and 3000, in the same order.
void TestJournalTransactionRows::selection()
{
    JournalFile file;
    QVERIFY(file.Logic());
    BasicAccounts(file);
    TipoRiga first = Transaction("20240415", "1000", "3000", "100.00", {{Transactions::Cc1, "P1"}});
    TipoRiga second = Transaction("20240416", "3000", "1000", "20.00", {{Transactions::Cc3, "P3"}});
    file.SetTransactions({first, second});
    JournalTransactions journal(file.Logic());
    journal.Param().addTransactions = true;
    journal.Param().addSeparateLineForCostCenters = true;
    // Cost centres are selected by their full id, prefix included. The cells of the account rows
    // show them without it, so the same centre appears as ".P1" here and as "P1" in JCC1.
    journal.Param().selectedAccounts = {QStringLiteral("3000"), QStringLiteral(".P1")};
    journal.CreateJournal(file.Logic());
    const QVector<TipoRiga> rows = Rows(journal);
    QCOMPARE(Column(rows, J::JCAccountID),
             (QStringList{QStringLiteral("3000"), QStringLiteral(".P1"), QStringLiteral("3000")}));
    QCOMPARE(rows.at(0).GetCampo(J::JCC1), QStringLiteral("P1"));
    // Only the selected cost centres are written.
    QCOMPARE(rows.at(2).GetCampo(J::JCC3), QString());
}

// Segments are written after the account, separated by colons. The number of colons before a
// segment's own id gives its level: ":A" is level 1, "::X" is level 2, so "1000:A:X" means account
// 1000 with A at level 1 and X at level 2.
void TestJournalTransactionRows::segments()
{
    JournalFile file;
    QVERIFY(file.Logic());
    // Set before the accounts and transactions are filled in, so that they are read with the colon
    // as separator.
    file.Logic()->DatiBaseConta().usaSegnoMenoComeSeparatoreSegmenti = false;
    file.SetAccounts({Account("1000", "Bank"), Account("3000", "Sales"), Account(":A", "Seg A"),
                      Account("::X", "Seg X")});
    file.SetTransactions({Transaction("20240415", "1000:A:X", "3000", "100.00")});
    JournalTransactions journal(file.Logic());
    journal.Param().addTransactions = true;
    journal.Param().addSegmenti = true;
    journal.CreateJournal(file.Logic());
    const QVector<TipoRiga> rows = Rows(journal);
    QCOMPARE(rows.size(), 2);
    // The account column keeps 1000 alone; the segments are taken off and go to columns of their
    // own.
    QCOMPARE(rows.at(0).GetCampo(J::JCAccountID), QStringLiteral("1000"));
    QCOMPARE(rows.at(0).GetCampo(J::JCSegment1), QStringLiteral("A"));
    // The segment columns have consecutive ids, so level 2 is found one after JCSegment1. Putting
    // another column id between them would break this arithmetic.
    QCOMPARE(rows.at(0).GetCampo(J::JCSegment1 + 1), QStringLiteral("X"));
    // The next row of the same transaction starts without them.
    QCOMPARE(rows.at(1).GetCampo(J::JCSegment1), QString());
    // The deepest level met while building: 2, from X in "1000:A:X". A user of the journal can
    // take from it how many segment columns hold something.
    QCOMPARE(journal.GetMaxSegmentLevel(), 2);
}

// Checks two things that come with VAT: the third row for the VAT account, and the VAT columns,
// which are filled on all three rows and not just on the VAT one.
void TestJournalTransactionRows::vatRowAndCodeColumns()
{
    // The file type given here has a VAT code table. The check two lines below guards the Fill()
    // call, which is handed the table's pointer.
    JournalFile file(Params(110));
    QVERIFY(file.Logic());
    QVERIFY(file.Logic()->GetTabCodiciIva());
    file.SetAccounts(
        {Account("1000", "Bank"), Account("3000", "Sales"), Account("2200", "VAT due")});
    JournalFile::Fill(file.Logic()->GetTabCodiciIva(),
                      {Row({{VatCodes::VatCode, "V10"}, {VatCodes::Description, "Sales 10%"}})});
    // Called once accounts and VAT codes are both in place. The codes are written through Fill()
    // straight into their table, so lookups by code have to be rebuilt after it.
    file.Logic()->RebuildAccountIndexes(true);
    // A sale of 110 with 10 of VAT due: the sales account registers 100, the VAT account 10
    // on the credit side.
    TipoRiga sale = Transaction("20240415", "1000", "3000", "110.00",
                                {{Transactions::VatCode, "V10"},
                                 {Transactions::VatAccount, "2200"},
                                 {Transactions::VatPosted, "10.00"},
                                 {Transactions::VatAmount, "10.00"},
                                 {Transactions::VatTaxable, "100.00"},
                                 {Transactions::VatSignNegative, "1"}});
    sale.SetCampo(Transactions::CreditAmountRegistered, QStringLiteral("100.00"));
    file.SetTransactions({sale});
    JournalTransactions journal(file.Logic());
    journal.Param().addTransactions = true;
    journal.Param().addVatInfo = true;
    journal.CreateJournal(file.Logic());

    const QVector<TipoRiga> rows = Rows(journal);
    QCOMPARE(Column(rows, J::JCAccountID), (QStringList{"1000", "3000", "2200"}));
    // The bank gets the gross amount, the sales account the net one, and the VAT row makes up the
    // difference: 110 - 100 - 10 = 0.
    QCOMPARE(Column(rows, J::JCAmount), (QStringList{"110.00", "-100.00", "-10.00"}));
    // The flag is set on the row of the VAT account alone. The other two also show VAT columns, so
    // a filled VAT code does not tell a VAT row from the rest.
    QCOMPARE(Column(rows, J::JCVatIsVatOperation), (QStringList{"", "", "1"}));
    const TipoRiga &vat = rows.at(2);
    QCOMPARE(vat.GetCampo(J::JCCredit), QStringLiteral("10.00"));
    // VAT on the credit side: its counterpart is the debit account.
    QCOMPARE(vat.GetCampo(J::JCContraAccount), QStringLiteral("1000"));
    // The code is entered as V10 without a minus, so the column for codes with a minus stays
    // empty. The taxable amount follows the negative sign of the transaction: 100.00 becomes
    // -100.00.
    for (const TipoRiga &row : rows) {
        QCOMPARE(row.GetCampo(J::JCVatCodWithoutSign), QStringLiteral("V10"));
        QCOMPARE(row.GetCampo(J::JCVatCodDescription), QStringLiteral("Sales 10%"));
        QCOMPARE(row.GetCampo(J::JCVatCodWithMinus), QString());
        QCOMPARE(row.GetCampo(J::JCVatSignPostedNegative), QStringLiteral("1"));
        QCOMPARE(row.GetCampo(J::JCVatTaxableSignPosted), QStringLiteral("-100.00"));
    }
}

// Without a cancel the builder makes four rows: the openings of 1000 and 1100, then the two rows
// of the transaction. Stopping early must leave a short but readable journal and must not spoil a
// later build with the same object.
void TestJournalTransactionRows::cancelKeepsRowsMadeSoFar()
{
    JournalFile file;
    QVERIFY(file.Logic());
    file.SetAccounts({Account("1000", "Bank", {{Accounts::Opening, "1.00"}}),
                      Account("1100", "Cash", {{Accounts::Opening, "2.00"}}),
                      Account("3000", "Sales")});
    file.SetTransactions({Transaction("20240415", "1000", "3000", "100.00")});
    // Declared before the journal and the operation below, so it is destroyed after both of them.
    WaitTool own;
    WaitTool *tool = WaitTool::Instance();
    QVERIFY(tool);
    JournalTransactions journal(file.Logic());
    journal.Param().addOpeningAmounts = true;
    journal.Param().addTransactions = true;
    {
        // The user cancels while the first opening row is made.
        WaitToolOperation outer(1);
        tool->Cancel();
        journal.CreateJournal(file.Logic());
        // The cancel is already set when the build starts, yet the first opening row is there. It
        // takes effect after a row has been made, so the row in hand is completed and kept.
        QCOMPARE(Column(Rows(journal), J::JCAccountID), QStringList{QStringLiteral("1000")});
        journal.Reset();
        // Reset() empties the journal but does not lift the cancel. BuildFileRows() reports the
        // interruption by returning false, which CreateJournal() does not show to its caller here.
        QVERIFY(!journal.BuildFileRows(file.Logic(), QStringLiteral("C"), 0));
    }

    // Removes whatever the cancelled attempt left, so the list compared below comes from one full
    // build.
    journal.Reset();
    journal.CreateJournal(file.Logic());
    QCOMPARE(Column(Rows(journal), J::JCAccountID), (QStringList{"1000", "1100", "1000", "3000"}));
}

// Rows that come from the account table and the budget table instead of the transactions, and the
// account information added to rows. Two columns tell them apart: JCOperationType is 1 for an
// opening and 0 for a movement, JCValueOrigin is 1 for a budget value and 0 for an actual one.
class TestJournalExtraRows : public QObject
{
    Q_OBJECT

private slots:
    void init() { StartGlobals(); }
    void cleanup() { StopGlobals(); }
    void openings();
    void openingsAtPeriodStart();
    void openingTypeByBaseClass_data();
    void openingTypeByBaseClass();
    void budgetRepetition_data();
    void budgetRepetition();
    void budgetRepetitionOnTheLastDay_data();
    void budgetRepetitionOnTheLastDay();
    void budgetOpenings();
    void budgetRowsAreComputedLikeTransactions();
    void yearlyBudget();
    void emptyBudgetTableUsesYearlyBudgets();
    void accountInfo();
};

// Three accounts give two rows, because the loan has no opening amount and is left out. The sign
// of the amount chooses the side: 1000.00 goes to the debit column, -40.00 to the credit column as
// 40.00.
void TestJournalExtraRows::openings()
{
    JournalFile file;
    QVERIFY(file.Logic());
    file.SetAccounts(
        {Account("1000", "Bank", {{Accounts::Opening, "1000.00"}}),
         Account("6000", "Rent", {{Accounts::BClass, "3"}, {Accounts::Opening, "-40.00"}}),
         Account("2000", "Loan")});
    JournalTransactions journal(file.Logic());
    journal.Param().addOpeningAmounts = true;
    journal.CreateJournal(file.Logic());
    const QVector<TipoRiga> rows = Rows(journal);
    QCOMPARE(rows.size(), 2);
    const TipoRiga &bank = rows.at(0);
    QCOMPARE(bank.GetCampo(J::JCAccountID), QStringLiteral("1000"));
    // With no period in Param() the opening carries the first day of the accounting.
    // openingsAtPeriodStart() covers the case where a period is set.
    QCOMPARE(bank.GetCampo(Journal::Date), QStringLiteral("20240101"));
    QCOMPARE(bank.GetCampoInt(J::JCOperationType), 1);
    QCOMPARE(bank.GetCampo(J::JCDebit), QStringLiteral("1000.00"));
    QCOMPARE(bank.GetCampo(Journal::Description), QStringLiteral("Initial balance"));
    // An expense account's opening is an ordinary movement.
    const TipoRiga &rent = rows.at(1);
    QCOMPARE(rent.GetCampoInt(J::JCOperationType), 0);
    QCOMPARE(rent.GetCampo(J::JCCredit), QStringLiteral("40.00"));
}

void TestJournalExtraRows::openingsAtPeriodStart()
{
    JournalFile file;
    QVERIFY(file.Logic());
    file.SetAccounts({Account("1000", "Bank", {{Accounts::Opening, "10.00"}}),
                      Account(".P1", "Project", {{Accounts::Opening, "5.00"}})});
    JournalTransactions journal(file.Logic());
    journal.Param().addOpeningAmounts = true;
    // The period starts inside the accounting year, so the opening moves from 1 January to 1
    // April. The amount is still the one in the account table.
    journal.Param().periodoComplessivo.SetPeriodo(QStringLiteral("20240401"),
                                                  QStringLiteral("20240630"));
    journal.CreateJournal(file.Logic());
    QVector<TipoRiga> rows = Rows(journal);
    // Cost centres give openings only with their own rows.
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.at(0).GetCampo(Journal::Date), QStringLiteral("20240401"));

    // Reset() drops the rows but keeps Param(): addOpeningAmounts is not set again, yet the second
    // build still gives openings. Only the switch for cost centres changes between the two builds.
    journal.Reset();
    journal.Param().addSeparateLineForCostCenters = true;
    journal.CreateJournal(file.Logic());
    rows = Rows(journal);
    QCOMPARE(rows.size(), 2);
    // Type 2 marks the row of a "." cost centre, the same value as in costCentres().
    QCOMPARE(rows.at(1).GetCampoInt(J::JCAccountType), 2);
}

// The row repeats on the 15th of each month. Without a DateEnd it runs through all twelve months
// of 2024; with 31 March it stops after 15 March, since the next date, 15 April, is later.
void TestJournalExtraRows::budgetRepetition_data()
{
    QTest::addColumn<QString>("dateEnd");
    QTest::addColumn<QStringList>("dates");
    QStringList year;
    for (int month = 1; month <= 12; ++month)
        year << QStringLiteral("2024%1").arg(month, 2, 10, QLatin1Char('0')) + "15";
    QTest::newRow("to the end of the accounting") << QString() << year;
    QTest::newRow("to 31 March") << "20240331" << QStringList(year.mid(0, 3));
}

// One budget row has to be unfolded into one pair of journal rows per date: 12 dates give 24 rows,
// 3 dates give 6.
void TestJournalExtraRows::budgetRepetition()
{
    QFETCH(QString, dateEnd);
    QFETCH(QStringList, dates);
    // The second argument asks for a file with a budget table. The test checks the pointer before
    // it fills the table.
    JournalFile file(Params(100, true));
    QVERIFY(file.Logic());
    QVERIFY(file.Logic()->GetTabBudget());
    BasicAccounts(file);
    TipoRiga budget = Row({{Transactions::Date, "20240115"},
                           {Transactions::AccountDebit, "1000"},
                           {Transactions::AccountCredit, "3000"},
                           {Transactions::Amount, "50.00"},
                           {Budget::Repeat, "1M"}});
    // Written separately because it varies by data row. An empty text means that the row itself
    // sets no end.
    budget.SetCampo(Budget::DateEnd, dateEnd);
    JournalFile::Fill(file.Logic()->GetTabBudget(), {budget});
    JournalTransactions journal(file.Logic());
    journal.Param().addBudget = true;
    journal.CreateJournal(file.Logic());

    const QVector<TipoRiga> rows = Rows(journal);
    QCOMPARE(rows.size(), 2 * dates.size());
    QStringList debitDates;
    for (const TipoRiga &row : rows) {
        QCOMPARE(row.GetCampoInt(J::JCValueOrigin), 1);
        // All repetitions point back to the one budget row they come from, so the number stays 1
        // and does not count the dates. Row number and date together tell the repetitions apart.
        QCOMPARE(row.GetCampo(J::JCTransactionRowNumber), QStringLiteral("1"));
        // The repetition fields are emptied in the journal, since each journal row stands for one
        // dated movement and must not be repeated again by whoever reads it.
        QCOMPARE(row.GetCampo(Budget::Repeat), QString());
        QCOMPARE(row.GetCampo(Budget::DateEnd), QString());
        if (row.GetCampo(J::JCAccountID) == QLatin1String("1000")) {
            debitDates << row.GetCampo(Journal::Date);
            QCOMPARE(row.GetCampo(J::JCDebit), QStringLiteral("50.00"));
        } else {
            QCOMPARE(row.GetCampo(J::JCCredit), QStringLiteral("50.00"));
        }
    }
    // Compares the order too: the repetitions come out by rising date.
    QCOMPARE(debitDates, dates);
}

// The budget row names only the code V8. The rate and the account 1170 have to be found through
// the VAT code table, and the net amount follows from the rate: 108.00 / 1.08 = 100.00.
void TestJournalExtraRows::budgetRowsAreComputedLikeTransactions()
{
    // A budget row as a file holds it: no registered amounts and no VAT columns yet (the
    // calculated columns are never stored). Its journal rows are those of the computed row.
    JournalFile file(Params(110, true));
    QVERIFY(file.Logic());
    QVERIFY(file.Logic()->GetTabCodiciIva());
    QVERIFY(file.Logic()->GetTabBudget());
    file.SetAccounts(
        {Account("1000", "Bank"), Account("6000", "Rent"), Account("1170", "VAT recoverable")});
    JournalFile::Fill(file.Logic()->GetTabCodiciIva(), {Row({{VatCodes::VatCode, "V8"},
                                                             {VatCodes::VatRate, "8.00"},
                                                             {VatCodes::VatAccount, "1170"}})});
    file.Logic()->RebuildAccountIndexes(true);
    JournalFile::Fill(file.Logic()->GetTabBudget(), {Row({{Transactions::Date, "20240115"},
                                                          {Transactions::AccountDebit, "6000"},
                                                          {Transactions::AccountCredit, "1000"},
                                                          {Transactions::Amount, "108.00"},
                                                          {Transactions::VatCode, "V8"}})});
    JournalTransactions journal(file.Logic());
    journal.Param().addBudget = true;
    journal.CreateJournal(file.Logic());

    // 108.00 with 8% VAT included: 100.00 on the expense, 8.00 on the VAT account, 108.00
    // from the bank; the budget's journal balances.
    const QVector<TipoRiga> rows = Rows(journal);
    // The VAT row comes last, after the two account rows, as it does for a transaction with VAT.
    // Its amount is positive because this VAT belongs to the debit side.
    QCOMPARE(Column(rows, J::JCAccountID), (QStringList{"6000", "1000", "1170"}));
    QCOMPARE(Column(rows, J::JCAmount), (QStringList{"100.00", "-108.00", "8.00"}));
    for (const TipoRiga &row : rows)
        QCOMPARE(row.GetCampoInt(J::JCValueOrigin), 1);
}

void TestJournalExtraRows::openingTypeByBaseClass_data()
{
    // The opening of an expense (3) or revenue (4) account is a movement of the year (type 0);
    // every other account's opening, also one without a class, is an opening (type 1).
    QTest::addColumn<QString>("bClass");
    QTest::addColumn<int>("operationType");
    QTest::newRow("no class") << "" << 1;
    QTest::newRow("class 1, assets") << "1" << 1;
    QTest::newRow("class 2, liabilities") << "2" << 1;
    QTest::newRow("class 3, expenses") << "3" << 0;
    QTest::newRow("class 4, revenue") << "4" << 0;
    QTest::newRow("class 5") << "5" << 1;
    QTest::newRow("class 6") << "6" << 1;
    QTest::newRow("class 7") << "7" << 1;
    QTest::newRow("class 8") << "8" << 1;
    QTest::newRow("class 9") << "9" << 1;
}

void TestJournalExtraRows::openingTypeByBaseClass()
{
    QFETCH(QString, bClass);
    QFETCH(int, operationType);
    JournalFile file;
    QVERIFY(file.Logic());
    TipoRiga account = Account("5000", "Account of the class", {{Accounts::Opening, "-70.00"}});
    account.SetCampo(Accounts::BClass, bClass);
    file.SetAccounts({account});
    JournalTransactions journal(file.Logic());
    journal.Param().addOpeningAmounts = true;
    journal.CreateJournal(file.Logic());
    const QVector<TipoRiga> rows = Rows(journal);
    QCOMPARE(rows.size(), 1);
    const TipoRiga &row = rows.at(0);
    QCOMPARE(row.GetCampoInt(J::JCOperationType), operationType);
    QCOMPARE(row.GetCampoInt(J::JCValueOrigin), 0);
    QCOMPARE(row.GetCampo(Journal::Date), QStringLiteral("20240101"));
    QCOMPARE(row.GetCampo(J::JCAmount), QStringLiteral("-70.00"));
    QCOMPARE(row.GetCampo(J::JCCredit), QStringLiteral("70.00"));
}

void TestJournalExtraRows::budgetRepetitionOnTheLastDay_data()
{
    // A monthly budget row from 31 January 2024, each date counted from the first one: 31
    // January, 29 February (2024 is a leap year), 31 March, 30 April ... 31 December. A date
    // that falls exactly on the last day of the journal's period, of the row's DateEnd or of
    // the accounting is in; the day before as the end leaves it out.
    QTest::addColumn<QString>("periodEnd");
    QTest::addColumn<QString>("dateEnd");
    QTest::addColumn<QString>("accountingEnd");
    QTest::addColumn<QStringList>("dates");
    // Counting from the first date is what keeps the month ends. Going on from the previous date
    // would turn 29 February into 29 March, and the later dates would stay on the 29th at most;
    // two months from 31 January give 31 March.
    const QStringList toApril{"20240131", "20240229", "20240331", "20240430"};
    const QStringList toMarch = toApril.mid(0, 3);
    const QStringList year{"20240131", "20240229", "20240331", "20240430", "20240531", "20240630",
                           "20240731", "20240831", "20240930", "20241031", "20241130", "20241231"};
    QTest::newRow("period ends on 30 April") << "20240430"
                                             << ""
                                             << "20241231" << toApril;
    QTest::newRow("period ends on 29 April") << "20240429"
                                             << ""
                                             << "20241231" << toMarch;
    QTest::newRow("DateEnd 30 April") << ""
                                      << "20240430"
                                      << "20241231" << toApril;
    QTest::newRow("DateEnd 29 April") << ""
                                      << "20240429"
                                      << "20241231" << toMarch;
    QTest::newRow("accounting ends on 31 December") << ""
                                                    << ""
                                                    << "20241231" << year;
    // Moving the end back by one day drops 31 December only, so eleven of the twelve dates are
    // left.
    QTest::newRow("accounting ends on 30 December") << ""
                                                    << ""
                                                    << "20241230" << QStringList(year.mid(0, 11));
}

// Three limits can end a repetition: the journal's period, the DateEnd of the row and the end of
// the accounting. Each data row puts one of them at the edge and leaves the others empty or later,
// so a failure points to one limit.
void TestJournalExtraRows::budgetRepetitionOnTheLastDay()
{
    QFETCH(QString, periodEnd);
    QFETCH(QString, dateEnd);
    QFETCH(QString, accountingEnd);
    QFETCH(QStringList, dates);
    JournalFile file(Params(100, true));
    QVERIFY(file.Logic());
    QVERIFY(file.Logic()->GetTabBudget());
    // Set before the build, because with no period and no DateEnd this is the date that ends the
    // repetition.
    file.Logic()->DatiBaseConta().DataFine = accountingEnd;
    BasicAccounts(file);
    // The repetition is written "M" here and "1M" in budgetRepetition(); both mean once a month.
    TipoRiga budget = Row({{Transactions::Date, "20240131"},
                           {Transactions::AccountDebit, "1000"},
                           {Transactions::AccountCredit, "3000"},
                           {Transactions::Amount, "50.00"},
                           {Budget::Repeat, "M"}});
    budget.SetCampo(Budget::DateEnd, dateEnd);
    JournalFile::Fill(file.Logic()->GetTabBudget(), {budget});
    JournalTransactions journal(file.Logic());
    journal.Param().addBudget = true;
    journal.Param().addBudgetOpeningAmounts = false;
    // An empty end leaves the period unset, so that it does not hide the limit under test.
    if (!periodEnd.isEmpty())
        journal.Param().periodoComplessivo.SetPeriodo(QStringLiteral("20240101"), periodEnd);
    journal.CreateJournal(file.Logic());

    QStringList debitDates;
    // Looks at the debit rows only, which gives one date for each repetition instead of two.
    for (const TipoRiga &row : Rows(journal)) {
        if (row.GetCampo(J::JCAccountID) == QLatin1String("1000"))
            debitDates << row.GetCampo(Journal::Date);
    }
    QCOMPARE(debitDates, dates);
}

// addBudget on its own already brings in the openings: addOpeningAmounts is not set, and yet the
// 80.00 appears, marked as a budget value. Budget journals need it so that their balances start
// from the opening.
void TestJournalExtraRows::budgetOpenings()
{
    JournalFile file(Params(100, true));
    QVERIFY(file.Logic());
    file.SetAccounts(
        {Account("1000", "Bank", {{Accounts::Opening, "80.00"}}), Account("3000", "Sales")});
    JournalFile::Fill(file.Logic()->GetTabBudget(), {Row({{Transactions::Date, "20240301"},
                                                          {Transactions::AccountDebit, "1000"},
                                                          {Transactions::AccountCredit, "3000"},
                                                          {Transactions::Amount, "5.00"}})});
    JournalTransactions journal(file.Logic());
    journal.Param().addBudget = true;
    journal.CreateJournal(file.Logic());
    QVector<TipoRiga> rows = Rows(journal);
    // The opening again as a budget value, then the budget transaction.
    QCOMPARE(Column(rows, J::JCAmount), (QStringList{"80.00", "5.00", "-5.00"}));
    QCOMPARE(Column(rows, J::JCValueOrigin), (QStringList{"1", "1", "1"}));
    QCOMPARE(rows.at(0).GetCampoInt(J::JCOperationType), 1);

    journal.Reset();
    // Changes this one switch after Reset(). The opening disappears and the two rows of the budget
    // transaction stay, which shows that the switch acts on openings alone.
    journal.Param().addBudgetOpeningAmounts = false;
    journal.CreateJournal(file.Logic());
    rows = Rows(journal);
    QCOMPARE(Column(rows, J::JCAmount), (QStringList{"5.00", "-5.00"}));
}

// The yearly amount in the account table is spread over the months. Each month gives a single row
// without a counterpart, so there are 12 rows and not 24, each dated on the first day of its
// month.
void TestJournalExtraRows::yearlyBudget()
{
    JournalFile file;
    QVERIFY(file.Logic());
    file.SetAccounts({Account("6000", "Rent", {{Accounts::Budget, "1000.00"}})});
    JournalTransactions journal(file.Logic());
    journal.Param().addBudget = true;
    journal.CreateJournal(file.Logic());
    const QVector<TipoRiga> rows = Rows(journal);
    QCOMPARE(rows.size(), 12);
    // 1000 / 12 = 83.33 a month; 12 x 83.33 = 999.96, so January takes the 0.04 left: 83.37.
    QStringList expected{QStringLiteral("83.37")};
    for (int i = 1; i < 12; ++i)
        expected << QStringLiteral("83.33");
    QCOMPARE(Column(rows, J::JCAmount), expected);
    QCOMPARE(rows.at(0).GetCampo(Journal::Date), QStringLiteral("20240101"));
    QCOMPARE(rows.at(11).GetCampo(Journal::Date), QStringLiteral("20241201"));
    QCOMPARE(rows.at(0).GetCampo(Budget::Description), QStringLiteral("Budget amount"));
    QCOMPARE(rows.at(0).GetCampoInt(J::JCValueOrigin), 1);
}

// Two blank rows do not count as a budget, so the builder falls back on the yearly amounts of the
// accounts as if the table held nothing. Here 120 / 12 = 10.00 leaves no remainder, so June can be
// checked without the correction that January gets in yearlyBudget().
void TestJournalExtraRows::emptyBudgetTableUsesYearlyBudgets()
{
    JournalFile file(Params(100, true));
    QVERIFY(file.Logic());
    file.SetAccounts({Account("6000", "Rent", {{Accounts::Budget, "120.00"}})});
    JournalFile::Fill(file.Logic()->GetTabBudget(), {TipoRiga(), TipoRiga()});
    JournalTransactions journal(file.Logic());
    journal.Param().addBudget = true;
    journal.CreateJournal(file.Logic());
    const QVector<TipoRiga> rows = Rows(journal);
    QCOMPARE(rows.size(), 12);
    QCOMPARE(rows.at(5).GetCampo(J::JCAmount), QStringLiteral("10.00"));
}

void TestJournalExtraRows::accountInfo()
{
    JournalFile file;
    QVERIFY(file.Logic());
    // Bank belongs to group 100, which in turn belongs to group 10, which has no group above it.
    // Sales has no group and stands after the section row. An account's section comes from its
    // position in the table, so moving the rows would change the result.
    file.SetAccounts({Account("1000", "Bank", {{Accounts::Gr, "100"}, {Accounts::BClass, "1"}}),
                      Row({{Accounts::Group, "100"},
                           {Accounts::Description, "Liquidity"},
                           {Accounts::Gr, "10"}}),
                      Row({{Accounts::Group, "10"}, {Accounts::Description, "Assets"}}),
                      Row({{Accounts::Section, "2"}}),
                      Account("3000", "Sales", {{Accounts::BClass, "4"}})});
    file.SetTransactions({Transaction("20240415", "1000", "3000", "100.00")});
    JournalTransactions journal(file.Logic());
    journal.Param().addTransactions = true;
    journal.Param().addAccountInfo = true;
    journal.CreateJournal(file.Logic());
    const QVector<TipoRiga> rows = Rows(journal);
    QCOMPARE(rows.size(), 2);
    const TipoRiga &bank = rows.at(0);
    QCOMPARE(bank.GetCampo(J::JCAccountDes), QStringLiteral("Bank"));
    QCOMPARE(bank.GetCampo(J::JCAccountGrOriginal), QStringLiteral("100"));
    QCOMPARE(bank.GetCampo(J::JCAccountGrDes), QStringLiteral("Liquidity"));
    // The path runs from the outermost group inwards, with a slash after each: 10, then 100.
    // JCAccountGrOriginal keeps the 100 as entered on the account.
    QCOMPARE(bank.GetCampo(J::JCAccountGr), QStringLiteral("10/100/"));
    QCOMPARE(bank.GetCampo(J::JCAccountClass), QStringLiteral("1"));
    // Bank stands before the section row, so its amount is shown with its own sign.
    QCOMPARE(bank.GetCampo(J::JCAmountSection), QStringLiteral("100.00"));
    QCOMPARE(bank.GetCampo(J::JCContraAccountDes), QStringLiteral("Sales"));
    QCOMPARE(bank.GetCampo(J::JCContraAccountClass), QStringLiteral("4"));
    const TipoRiga &sales = rows.at(1);
    // An account without a group still gets a slash, so the path is not an empty text.
    QCOMPARE(sales.GetCampo(J::JCAccountGr), QStringLiteral("/"));
    // Section 2 shows its amounts with the opposite sign.
    QCOMPARE(sales.GetCampo(J::JCAccountSection), QStringLiteral("2"));
    QCOMPARE(sales.GetCampo(J::JCAmountSection), QStringLiteral("100.00"));
    QCOMPARE(sales.GetCampo(J::JCAmount), QStringLiteral("-100.00"));
    // The contra columns describe the other account of the transaction, with the same kind of
    // path, so they are the mirror image of the bank's row.
    QCOMPARE(sales.GetCampo(J::JCContraAccountGr), QStringLiteral("10/100/"));
}

// Journals over several years. The builder follows the previous file named in each accounting's
// base data, from the current file "C" back to "P1", "P2" and so on. Some tests use saved files;
// others hand over the accountings through SetPreviousYearAccess().
class TestJournalPreviousYears : public QObject
{
    Q_OBJECT

private slots:
    void init() { StartGlobals(); }
    void cleanup() { StopGlobals(); }
    void filesOfTwoPreviousYears();
    void missingFileGivesPriorAmounts();
    void chainNamingItselfStopsAtMaximum();
    void savedFileNamingItself();
    void closingEntries();
    void accountsOfPreviousYearMerged();
    void findFileForPeriod();

private:
    // Shared by the tests of this class and removed with the object. As the files stay from one
    // test to the next, each test uses its own names, and "missing.ac2" must not be created by any
    // of them.
    QTemporaryDir m_dir;
};

// Builds a chain of two saved files and an unsaved current one. All three use the same accounts
// and differ in the amounts 22, 23 and 24, so each journal row shows which file it comes from.
void TestJournalPreviousYears::filesOfTwoPreviousYears()
{
    QVERIFY(m_dir.isValid());
    const QString p2Path = m_dir.filePath(QStringLiteral("y2022.ac2"));
    const QString p1Path = m_dir.filePath(QStringLiteral("y2023.ac2"));
    {
        JournalFile p2;
        QVERIFY(p2.Logic());
        BasicAccounts(p2);
        p2.SetTransactions({Transaction("20220510", "1000", "3000", "22.00")});
        p2.Logic()->DatiBaseConta().DataInizio = QStringLiteral("20220101");
        p2.Logic()->DatiBaseConta().DataFine = QStringLiteral("20221231");
        QVERIFY(FileCartella::SaveAs(*p2.document, p2Path, false, false));
    }
    {
        JournalFile p1;
        QVERIFY(p1.Logic());
        BasicAccounts(p1);
        p1.SetTransactions({Transaction("20230510", "1000", "3000", "23.00")});
        p1.Logic()->DatiBaseConta().DataInizio = QStringLiteral("20230101");
        p1.Logic()->DatiBaseConta().DataFine = QStringLiteral("20231231");
        // A bare file name, unlike the full path given to the current file below. It has to be
        // found next to the file that names it.
        p1.Logic()->DatiBaseConta().NomeFileAnnoPrecedente = QStringLiteral("y2022.ac2");
        QVERIFY(FileCartella::SaveAs(*p1.document, p1Path, false, false));
    }
    JournalFile current;
    QVERIFY(current.Logic());
    BasicAccounts(current);
    current.SetTransactions({Transaction("20240510", "1000", "3000", "24.00")});
    // The current document has not been saved by this test and so gives no folder to start from;
    // it needs the full path.
    current.Logic()->DatiBaseConta().NomeFileAnnoPrecedente = p1Path;
    // The number of open documents before the build, compared again at the end to show that the
    // builder releases what it opens.
    const int open = ToolMgr::GetCartMgr()->GetDocuments().size();

    JournalTransactions journal(current.Logic());
    journal.Param().addTransactions = true;
    journal.Param().includiAnnoPrecedente = true;
    journal.Param().maxNrAnniPrecedenti = 2;
    journal.CreateJournal(current.Logic());
    const QVector<TipoRiga> rows = Rows(journal);
    // The current file comes first and the years follow backwards, so the journal as a whole is
    // not in order of date.
    QCOMPARE(Column(rows, J::JCFileOrigin), (QStringList{"C", "C", "P1", "P1", "P2", "P2"}));
    QCOMPARE(Column(rows, J::JCAmount),
             (QStringList{"24.00", "-24.00", "23.00", "-23.00", "22.00", "-22.00"}));
    QCOMPARE(journal.GetFileMap().keys(), (QStringList{"C", "P1", "P2"}));
    QCOMPARE(journal.GetFileMap().value(QStringLiteral("P2")).baseColumn, 15150);
    // The period of P1 is the one stored in that file's own base data.
    QCOMPARE(journal.GetFileMap().value(QStringLiteral("P1")).period.csPeriodo_DataInizio,
             QStringLiteral("20230101"));
    // The previous years' documents are given back.
    QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), open);
}

// When the named file cannot be opened, the Prior amounts of the current accounts stand in for it.
// They come in through includiAnnoPrecedente alone, without addTransactions or addOpeningAmounts.
// Sales has no prior amount and gives no row.
void TestJournalPreviousYears::missingFileGivesPriorAmounts()
{
    JournalFile file;
    QVERIFY(file.Logic());
    file.SetAccounts({Account("1000", "Bank", {{Accounts::Prior, "700.00"}}),
                      Account(".P1", "Project", {{Accounts::Prior, "-30.00"}}),
                      Account("3000", "Sales")});
    file.Logic()->DatiBaseConta().NomeFileAnnoPrecedente =
        m_dir.filePath(QStringLiteral("missing.ac2"));
    JournalTransactions journal(file.Logic());
    journal.Param().includiAnnoPrecedente = true;
    journal.CreateJournal(file.Logic());
    const QVector<TipoRiga> rows = Rows(journal);
    QCOMPARE(rows.size(), 2);
    for (const TipoRiga &row : rows) {
        QCOMPARE(row.GetCampo(J::JCFileOrigin), QStringLiteral("P1"));
        QCOMPARE(row.GetCampo(Journal::Description), QStringLiteral("Previous year amount"));
        // With no file to read a period from, the dates are those of the current accounting moved
        // back one year: 20240101 becomes 20230101.
        QCOMPARE(row.GetCampo(Journal::Date), QStringLiteral("20230101"));
        // A cost centre without its own rows counts as an account here.
        QCOMPARE(row.GetCampoInt(J::JCAccountType), 1);
    }
    QCOMPARE(rows.at(0).GetCampo(J::JCDebit), QStringLiteral("700.00"));
    QCOMPARE(rows.at(1).GetCampo(J::JCCredit), QStringLiteral("30.00"));
    // The missing year still gets its entry in the map, with a whole year as its period and index
    // 1, so code that goes through the files finds it like an opened one.
    const JournalFileInfo info = journal.GetFileMap().value(QStringLiteral("P1"));
    QCOMPARE(info.period.csPeriodo_DataFine, QStringLiteral("20231231"));
    QCOMPARE(info.fileIndex, 1);
}

// The previous year of this accounting is the accounting itself, so the chain has no end of its
// own and only maxNrAnniPrecedenti stops it. The current file and three earlier ones give two rows
// each: 4 x 2 = 8.
void TestJournalPreviousYears::chainNamingItselfStopsAtMaximum()
{
    JournalFile file;
    QVERIFY(file.Logic());
    BasicAccounts(file);
    file.SetTransactions({Transaction("20240510", "1000", "3000", "1.00")});
    file.Logic()->DatiBaseConta().NomeFileAnnoPrecedente = QStringLiteral("self.ac2");
    int opened = 0;
    int released = 0;
    JournalTransactions journal(file.Logic());
    // The first function gets the accounting whose previous year is wanted and returns that year;
    // the second gets it back when it is no longer needed. With them the builder needs no file on
    // disk, so "self.ac2" does not have to exist.
    journal.SetPreviousYearAccess(
        [&](ContBase &accounting) -> ContBase * {
            ++opened;
            return &accounting;
        },
        [&](ContBase *) { ++released; });
    journal.Param().addTransactions = true;
    journal.Param().includiAnnoPrecedente = true;
    journal.Param().maxNrAnniPrecedenti = 3;
    journal.CreateJournal(file.Logic());
    QCOMPARE(journal.GetFileMap().keys(), (QStringList{"C", "P1", "P2", "P3"}));
    QCOMPARE(journal.GetRighe().GetCount(), 8);
    QCOMPARE(opened, 3);
    // Each accounting that was opened is given back exactly once, also when the same pointer is
    // returned three times. With real documents a missing release would leave them open.
    QCOMPARE(released, 3);
}

// The same endless chain with a real file and the builder's own way of opening it. The file is
// already open as the current document, so opening and releasing the previous years must not close
// it.
void TestJournalPreviousYears::savedFileNamingItself()
{
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("self.ac2"));
    {
        JournalFile file;
        QVERIFY(file.Logic());
        BasicAccounts(file);
        file.SetTransactions({Transaction("20240510", "1000", "3000", "3.00")});
        file.Logic()->DatiBaseConta().NomeFileAnnoPrecedente = QStringLiteral("self.ac2");
        QVERIFY(FileCartella::SaveAs(*file.document, path, false, false));
    }
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    // Opened through the manager, as the test needs a document that is already in its list when
    // the journal asks for the same path.
    KivCartella *document = manager->ApriFile(path, QString(), false, false, false, false, true);
    QVERIFY(document);
    auto *logic = qobject_cast<ContDoppia *>(document->GetAction());
    QVERIFY(logic);
    // Counts the document opened above too, so the later comparison fails both when one too many
    // stays open and when this one is closed.
    const int open = manager->GetDocuments().size();
    {
        JournalTransactions journal(logic);
        journal.Param().addTransactions = true;
        journal.Param().includiAnnoPrecedente = true;
        journal.Param().maxNrAnniPrecedenti = 3;
        journal.CreateJournal(logic);
        QCOMPARE(journal.GetFileMap().keys(), (QStringList{"C", "P1", "P2", "P3"}));
        QCOMPARE(journal.GetRighe().GetCount(), 8);
    }
    QCOMPARE(manager->GetDocuments().size(), open);
    // The current document must survive three rounds of being opened and released as its own
    // previous year. The test then gives back its own use of it with Release().
    QVERIFY(manager->IsDocumentOpen(document));
    manager->Release(document, false);
}

// A closing row bridges the end of one year and the opening of the next: its amount is the new
// opening less the old final balance. For the bank that is 500 - 400 = 100, for sales 0 - (-300) =
// 300.
void TestJournalPreviousYears::closingEntries()
{
    JournalFile current;
    QVERIFY(current.Logic());
    current.SetAccounts(
        {Account("1000", "Bank", {{Accounts::Opening, "500.00"}}), Account("3000", "Sales")});
    current.Logic()->DatiBaseConta().NomeFileAnnoPrecedente = QStringLiteral("previous");
    JournalFile previous;
    QVERIFY(previous.Logic());
    previous.SetAccounts(
        {Account("1000", "Bank", {{Accounts::Opening, "100.00"}}), Account("3000", "Sales")});
    previous.SetTransactions({Transaction("20230510", "1000", "3000", "300.00")});
    previous.Logic()->DatiBaseConta().DataInizio = QStringLiteral("20230101");
    previous.Logic()->DatiBaseConta().DataFine = QStringLiteral("20231231");

    JournalTransactions journal(current.Logic());
    // Hands over the previous accounting directly. The test owns it, so the release function has
    // nothing to do, and the document must live longer than the journal, which its earlier
    // declaration ensures.
    journal.SetPreviousYearAccess([&](ContBase &) -> ContBase * { return previous.Logic(); },
                                  [](ContBase *) {});
    journal.Param().addOpeningAmounts = true;
    journal.Param().addTransactions = true;
    journal.Param().includiAnnoPrecedente = true;
    journal.Param().addClosingEntries = true;
    journal.CreateJournal(current.Logic());

    QVector<TipoRiga> closing;
    for (const TipoRiga &row : Rows(journal)) {
        if (row.GetCampoInt(J::JCOperationType) == J::OperationClosing)
            closing.append(row);
    }
    // Bank: 100 opening + 300 in the previous year = 400, opened with 500: 100 to close.
    // Sales: -300 at the end, opened with nothing: 300 on the debit side.
    QCOMPARE(closing.size(), 2);
    QCOMPARE(closing.at(0).GetCampo(J::JCAccountID), QStringLiteral("1000"));
    QCOMPARE(closing.at(0).GetCampo(J::JCAmount), QStringLiteral("100.00"));
    QCOMPARE(closing.at(0).GetCampo(J::JCDebit), QStringLiteral("100.00"));
    QCOMPARE(closing.at(0).GetCampo(J::JCFileOrigin), QStringLiteral("P1"));
    // The closing row belongs to the previous year and takes its last day. The transaction date
    // stays empty, because no transaction stands behind the row.
    QCOMPARE(closing.at(0).GetCampo(Journal::Date), QStringLiteral("20231231"));
    QCOMPARE(closing.at(0).GetCampo(J::JCTransactionDate), QString());
    QCOMPARE(closing.at(1).GetCampo(J::JCAccountID), QStringLiteral("3000"));
    QCOMPARE(closing.at(1).GetCampo(J::JCAmount), QStringLiteral("300.00"));
    // The running balance of the previous year's bank rows: 100, then 400.
    QStringList bank;
    // Closing rows are left out here, as they would add a third balance for the bank. What remains
    // is the opening and the movement: 100, then 100 + 300 = 400.
    for (const TipoRiga &row : Rows(journal)) {
        if (row.GetCampo(J::JCFileOrigin) == QLatin1String("P1") &&
            row.GetCampo(J::JCAccountID) == QLatin1String("1000") &&
            row.GetCampoInt(J::JCOperationType) != J::OperationClosing)
            bank << row.GetCampo(J::JCRunningBalance);
    }
    QCOMPARE(bank, (QStringList{"100.00", "400.00"}));
}

// An account that exists only in an earlier file must still be known to the journal, or its rows
// would have no description. The current file has no transactions, so both rows come from the
// previous year.
void TestJournalPreviousYears::accountsOfPreviousYearMerged()
{
    JournalFile current;
    QVERIFY(current.Logic());
    current.SetAccounts({Account("1000", "Bank"), Account("3000", "Sales")});
    current.Logic()->DatiBaseConta().NomeFileAnnoPrecedente = QStringLiteral("previous");
    JournalFile previous;
    QVERIFY(previous.Logic());
    // 1100 was closed since: the journal takes its row from the previous year, after 1000.
    previous.SetAccounts(
        {Account("1000", "Bank"), Account("1100", "Old bank"), Account("3000", "Sales")});
    previous.SetTransactions({Transaction("20230510", "1100", "3000", "9.00")});

    JournalTransactions journal(current.Logic());
    journal.SetPreviousYearAccess([&](ContBase &) -> ContBase * { return previous.Logic(); },
                                  [](ContBase *) {});
    journal.Param().addTransactions = true;
    journal.Param().includiAnnoPrecedente = true;
    journal.Param().addAccountInfo = true;
    journal.CreateJournal(current.Logic());
    QCOMPARE(Column(Rows(journal), J::JCAccountDes), (QStringList{"Old bank", "Sales"}));
    QStringList ids;
    for (int i = 0; i < journal.GetAccountList().GetCount(); ++i)
        ids << journal.GetAccountList().At(i).GetCampo(Journal::Doc);
    // The merged list keeps the order of the previous file: 1100 is placed between its neighbours
    // and not added at the end. Accounts found in both files appear once.
    QCOMPARE(ids, (QStringList{"1000", "1100", "3000"}));
    QVERIFY(journal.GetKnownIds().contains(QStringLiteral("1100")));
}

// The accounting starts and ends in the middle of a month on purpose, to show that the search goes
// by months and not by exact days.
void TestJournalPreviousYears::findFileForPeriod()
{
    JournalFile file;
    QVERIFY(file.Logic());
    file.Logic()->DatiBaseConta().DataInizio = QStringLiteral("20240115");
    file.Logic()->DatiBaseConta().DataFine = QStringLiteral("20241220");
    JournalTransactions journal(file.Logic());
    journal.Param().includiAnnoPrecedente = true;
    // The build has to come first, since the search needs the files and periods that it collects,
    // even if no row is made.
    journal.CreateJournal(file.Logic());
    DatiSelezionaPeriodo period;
    // Whole months count: 31 December lies in the current file, 5 January 2023 in none.
    period.SetPeriodo(QStringLiteral("20241201"), QStringLiteral("20241231"));
    QCOMPARE(journal.FindFileForPeriod(period), QStringLiteral("C"));
    period.SetPeriodo(QStringLiteral("20230301"), QStringLiteral("20230331"));
    QCOMPARE(journal.FindFileForPeriod(period), QStringLiteral("P1"));
    // This period lies before the one previous year that the journal covers, so the answer is an
    // empty text.
    period.SetPeriodo(QStringLiteral("20211201"), QStringLiteral("20220105"));
    QCOMPARE(journal.FindFileForPeriod(period), QString());
}

// Runs the three classes in one program, which the usual QTEST_MAIN macro does not do. The
// application object comes first and lives until the return; the value returned tells the caller
// whether a test failed.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestJournalTransactionRows, TestJournalExtraRows,
                                   TestJournalPreviousYears>(argc, argv);
}

#include "tst_journaltransactions.moc"

// The cash book's side of new documents and new years: a cash book of another kind, an
// income & expense accounting from a double entry, the next year's book with its carried
// balances and report headers, and the balances taken from a previous file. The source never
// changes.
#include "contcassa.h"

#include "yearfixture.h"

#include "appglobals.h"
#include "classelistapreferiti.h"
#include "columnids.h"
#include "contdoppia.h"
#include "datibasecartella.h"
#include "filecartella.h"
#include "gruppiapplicazioni.h"
#include "kivclock.h"
#include "kivtest.h"
#include "reportsempliceopzioni.h"
#include "storiaundo.h"
#include "tipofile.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace kiv::col;
using namespace yeartest;

namespace {

// Builds small books through two fill helpers, converts or rolls them over with CreateNewFileFrom,
// CreateNewYear or TakeBalancesFromFile, and compares the result with balances worked out by hand
// or read from the source. A test starts from a Holder with an application id, fills its logic,
// has it rechecked so that the balances exist, and then inspects the tables of the new book. Two
// tests also save the source before and after and compare the bytes; two more reopen the new year
// from disk. The constant below is the name under which the report settings are stored and read
// back in the heading tests.
const QString kEnhanced = QStringLiteral("ReportEnhancedSemplice");

// A plain cash book (130.100, with VAT 130.110) whose cash account is 1000 with an opening of
// 100.00: Salary brings 500.00, Food takes 30.00 (with VAT the sale S8 on 2200), a third row
// holds a description only. Balance by hand: 100 + 500 - 30 = 570.00.
ContCassa *FillPlainCashBook(ContCassa *logic)
{
    // A helper that returns a value cannot use QVERIFY, which returns from a void function. Null
    // is passed through instead, so that the caller's QVERIFY(logic) stops the test when the
    // document is not of the expected kind.
    if (!logic)
        return nullptr;
    logic->DatiBaseConta().DataInizio = QStringLiteral("20230101");
    logic->DatiBaseConta().DataFine = QStringLiteral("20231231");
    KDTabDati *accounts = logic->GetTabConti();
    // The rows are edited in a local copy, and nothing reaches the table before SetRighe. The cash
    // row already exists in a plain cash book and is found by its role, not by its id, because the
    // id is what changes here. That is also why the key indexes are rebuilt afterwards.
    ListaRighe rows = accounts->GetRighe();
    const int cash = logic->FindCashAccountRow();
    rows.SetCampo(cash, CashAccounts::Account, QStringLiteral("1000"));
    rows.SetCampo(cash, CashAccounts::Description, QStringLiteral("Cash"));
    rows.SetCampo(cash, CashAccounts::Opening, QStringLiteral("100.00"));
    accounts->SetRighe(rows);
    accounts->RebuildKeyIndexes(true);
    // The same helper serves both kinds of plain cash book. The VAT branch adds the code S8 and
    // the category 2200 that the code names as its VAT account; without that row the code would
    // point to an id the book does not have.
    const bool vat = logic->GetDatiBaseConta().ConIva;
    if (vat) {
        Fill(logic->GetTabCodiciIva(), {Row({{VatCodes::VatCode, "S8"}, {VatCodes::IsDue, "1"},
                                             {VatCodes::VatRate, "8"},
                                             {VatCodes::VatAccount, "2200"}})});
        Fill(logic->GetTabCategorie(), {Row({{Categories::Category, "Salary"}}),
                                        Row({{Categories::Category, "Food"}}),
                                        Row({{Categories::Category, "2200"}})});
    } else {
        Fill(logic->GetTabCategorie(), {Row({{Categories::Category, "Salary"}}),
                                        Row({{Categories::Category, "Food"}})});
    }
    TipoRiga salary = Row({{Transactions::Date, "20230105"},
                           {Transactions::Description, "Salary"},
                           {CashTransactions::Category, "Salary"},
                           {CashTransactions::Income, "500.00"}});
    // The code is set on the one row, so the amount stays 500.00 with and without VAT and the cash
    // balance is 570.00 in both books.
    if (vat)
        salary.SetCampo(Transactions::VatCode, QStringLiteral("S8"));
    Fill(logic->GetTabMovimenti(), {salary,
                                    Row({{Transactions::Date, "20230106"},
                                         {CashTransactions::Category, "Food"},
                                         {CashTransactions::Expenses, "30.00"}}),
                                    Row({{Transactions::Date, "20230107"},
                                         {Transactions::Description, "Note"}})});
    // Comes last, once chart, VAT codes and transactions are all in place, because the callers
    // compare balances straight after this helper.
    logic->RecheckAll();
    return logic;
}

// An income & expense accounting (110.100): account 1000 with an opening of 450.00 and 1010
// with 10.00, category 3000; one income of 800.00 on 1000 from 3000. Balances by hand:
// 1000: 450 + 800 = 1250.00; 1010: 10.00; 3000: 800.00.
ContCassa *FillIncomeExpense(ContCassa *logic)
{
    if (!logic)
        return nullptr;
    logic->DatiBaseConta().DataInizio = QStringLiteral("20230101");
    logic->DatiBaseConta().DataFine = QStringLiteral("20231231");
    // 1010 gets an opening but no transaction, so its balance is just the 10.00 carried in. It is
    // also the id that balancesFromFile leaves out of its current book in order to provoke the
    // message about a missing account.
    Fill(logic->GetTabConti(), {Row({{CashAccounts::Account, "1000"},
                                     {CashAccounts::Opening, "450.00"}}),
                                Row({{CashAccounts::Account, "1010"},
                                     {CashAccounts::Opening, "10.00"}})});
    Fill(logic->GetTabCategorie(), {Row({{Categories::Category, "3000"}})});
    Fill(logic->GetTabMovimenti(), {Row({{Transactions::Date, "20230301"},
                                         {CashTransactions::Account, "1000"},
                                         {CashTransactions::Category, "3000"},
                                         {CashTransactions::Income, "800.00"}})});
    logic->RecheckAll();
    return logic;
}

ContCassa *Released(KivCartella *document)
{
    // Gives null both for a file that did not open and for a document whose logic is not a cash
    // book, so one QVERIFY at the caller covers both. The pointer belongs to the document and is
    // valid only as long as that document lives.
    return document ? qobject_cast<ContCassa *>(document->GetAction()) : nullptr;
}

} // namespace

// Qt Test runs init and cleanup around every test function and every data row, so the application
// globals and the registered logics are fresh each time. The temporary directory is the one thing
// the tests share. Documents sit in Holder locals, which are destroyed when the test function
// returns, before cleanup deletes the globals.
class TestCassaConvert : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        // A failure here makes Qt Test skip the whole class, so no test tries to save into a
        // directory that could not be created.
        QVERIFY(m_dir.isValid());
    }
    void init()
    {
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        // Both logics are needed, since books are converted from a double entry and to one. The
        // globals come first because the message manager is fetched from them on the line before.
        RegisterContDoppia();
        RegisterContCassa();
    }
    void cleanup()
    {
        // Qt Test calls this after a failed test too. The registrations are not removed with the
        // globals, so they are overwritten with empty ones by hand, and the next init registers
        // them again.
        DeleteAppGlobals();
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContCassa), {});
    }

    // Plain cash book to income & expense: the cash account becomes an ordinary account and
    // every row with an amount or a category gets it as Account.
    void plainToIncomeExpense()
    {
        // Pins the time for code that reads this clock, so the two saves of the source see the
        // same moment and the byte comparison at the end cannot fail merely because time passed
        // between them.
        const kiv::ScopedFixedClock clock(QDateTime(QDate(2024, 1, 5), QTime(9, 0), Qt::UTC));
        Holder source(IdApplicazione(130, 100, 100));
        ContCassa *logic = FillPlainCashBook(source.As<ContCassa>());
        QVERIFY(logic);
        QCOMPARE(IdCell(logic->GetTabConti(), "1000", CashAccounts::Balance),
                 QStringLiteral("570.00"));
        const QString path = TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("pc.ac2")));
        QVERIFY(Save(source.document, path));
        const QByteArray before = FileBytes(path);

        NewFileDialog dialog;
        Holder created(logic->CreateNewFileFrom(ParametriNuovoFile(IdApplicazione(110, 100, 100))));
        ContCassa *book = created.As<ContCassa>();
        QVERIFY(book);
        QVERIFY(book->IsEntrateUscite());
        KDTabDati *accounts = book->GetTabConti();
        const int cash = FindId(accounts, "1000");
        QVERIFY(cash >= 0);
        // A plain cash book marks its own account rows with a SysCod, such as ACCOUNT, and
        // protects them. In an income & expense book they must be ordinary rows the user can edit,
        // so every row is checked, not just the cash account.
        for (int i = 0; i < accounts->GetRowCount(); ++i) {
            QCOMPARE(Cell(accounts, i, Base::SysCod), QString());
            QCOMPARE(accounts->GetRighe().At(i).GetProtezione(), int(TipoRiga::PROT_NESSUNA));
        }
        QVERIFY(!accounts->IsProtected());
        KDTabDati *moves = book->GetTabMovimenti();
        QCOMPARE(moves->GetRowCount(), 3);
        QCOMPARE(Cell(moves, 0, CashTransactions::Account), QStringLiteral("1000"));
        QCOMPARE(Cell(moves, 1, CashTransactions::Account), QStringLiteral("1000"));
        // The third source row has neither amount nor category. An Account here would mean the
        // conversion fills the column blindly instead of looking at what the row holds.
        QCOMPARE(Cell(moves, 2, CashTransactions::Account), QString());
        // 100.00 + 500.00 - 30.00, now reached through the Account column of the two rows above.
        // The category below shows the sign rule: an expense of 30.00 and no income give -30.00.
        QCOMPARE(Cell(accounts, cash, CashAccounts::Balance), QStringLiteral("570.00"));
        QCOMPARE(IdCell(book->GetTabCategorie(), "Food", CashAccounts::Balance),
                 QStringLiteral("-30.00"));

        // Saving again, instead of just reading the file once more, also catches a conversion that
        // altered the source in memory: the changed document would then be written with different
        // bytes.
        QVERIFY(FileCartella::Save(*source.document));
        QCOMPARE(FileBytes(path), before);
    }

    // Income & expense to plain cash book: the new book keeps its own three Accounts rows and
    // the transactions lose their Account.
    void incomeExpenseToPlain()
    {
        Holder source(IdApplicazione(110, 100, 100));
        ContCassa *logic = FillIncomeExpense(source.As<ContCassa>());
        QVERIFY(logic);
        NewFileDialog dialog;
        Holder created(logic->CreateNewFileFrom(ParametriNuovoFile(IdApplicazione(130, 100, 100))));
        ContCassa *book = created.As<ContCassa>();
        QVERIFY(book);
        QVERIFY(book->IsCassaSemplice());
        KDTabDati *accounts = book->GetTabConti();
        // The three rows are the ones a new plain cash book comes with. FindId gives -1 for an id
        // that is not there, so account 1000 and its opening of 450.00 did not come over, while
        // the 800.00 of the transaction did.
        QCOMPARE(accounts->GetRowCount(), 3);
        QCOMPARE(Cell(accounts, 1, Base::SysCod), QStringLiteral("ACCOUNT"));
        QCOMPARE(FindId(accounts, "1000"), -1);
        QVERIFY(!book->GetTabMovimenti()->GetRighe().AnyRowHasCampo(CashTransactions::Account));
        QCOMPARE(Cell(book->GetTabMovimenti(), 0, CashTransactions::Income),
                 QStringLiteral("800.00"));
    }

    // With VAT to without: the VAT columns and values go, income and expenses stay; a row
    // locked in the source arrives free and without lock values.
    void vatRemovedAndLockLifted()
    {
        Holder source(IdApplicazione(130, 110, 100));
        ContCassa *logic = FillPlainCashBook(source.As<ContCassa>());
        QVERIFY(logic);
        // Establishes that the source really has a VAT code. Without this, finding none in the new
        // book would prove nothing. The lock is checked in the same way below.
        QCOMPARE(Cell(logic->GetTabMovimenti(), 0, Transactions::VatCode), QStringLiteral("S8"));
        // The lock date lies after all three rows, dated 5 to 7 January, so the source has locked
        // rows to convert.
        QVERIFY(logic->SetLock(QStringLiteral("20231231"), QString()));
        QCOMPARE(logic->GetTabMovimenti()->GetRighe().At(0).GetProtezione(),
                 int(TipoRiga::PROT_BLOCCATA));
        NewFileDialog dialog;
        Holder created(logic->CreateNewFileFrom(ParametriNuovoFile(IdApplicazione(130, 100, 100))));
        ContCassa *book = created.As<ContCassa>();
        QVERIFY(book);
        QVERIFY(!book->GetDatiBaseConta().ConIva);
        KDTabDati *moves = book->GetTabMovimenti();
        // The column definition and the stored values are checked separately, because a row may
        // hold a value for a column its table no longer defines. The loop below therefore asks the
        // rows themselves, for the lock columns as well.
        QVERIFY(!moves->GetStruttura().GetColonne().HasColumn(Transactions::VatCode));
        for (const int column : {Transactions::VatCode, Transactions::VatAmount,
                                 Transactions::VatAccount, Transactions::LockNumber,
                                 Transactions::LockProgressive, Transactions::LockAmount,
                                 Transactions::LockLine})
            QVERIFY2(!moves->GetRighe().AnyRowHasCampo(column), qPrintable(QString::number(column)));
        for (int i = 0; i < moves->GetRowCount(); ++i)
            QCOMPARE(moves->GetRighe().At(i).GetProtezione(), int(TipoRiga::PROT_NESSUNA));
        QCOMPARE(Cell(moves, 0, CashTransactions::Income), QStringLiteral("500.00"));
        QCOMPARE(Cell(moves, 1, CashTransactions::Expenses), QStringLiteral("30.00"));
        // Between plain cash books the cash account goes over as it is.
        QCOMPARE(book->CashAccountId(), QStringLiteral("1000"));
        QCOMPARE(book->CashAccountField(CashAccounts::Opening), QStringLiteral("100.00"));
        QCOMPARE(IdCell(book->GetTabConti(), "1000", CashAccounts::Balance),
                 QStringLiteral("570.00"));
        // The lock is lifted in the new book alone; the source row must still be locked after the
        // conversion.
        QCOMPARE(logic->GetTabMovimenti()->GetRighe().At(0).GetProtezione(),
                 int(TipoRiga::PROT_BLOCCATA));
    }

    // A double entry to an income & expense accounting: the chart split by class and opening,
    // each transaction mapped by the kinds of its two accounts.
    void fromDoubleEntry()
    {
        Holder source(IdApplicazione(100, 100, 100));
        auto *logic = source.As<ContDoppia>();
        QVERIFY(logic);
        // The chart has one case for each outcome. 1000 and 2000, classes 1 and 2, become
        // accounts; 3000 and 6000, class 3, become categories; 4000 is class 4 but has an opening
        // and becomes an account. The openings 100.00 and -100.00 cancel out, so the double entry
        // starts in balance.
        Fill(logic->GetTabConti(),
             {Row({{Accounts::Account, "1000"}, {Accounts::BClass, "1"}}),
              Row({{Accounts::Account, "3000"}, {Accounts::BClass, "3"}, {Accounts::Gr, "G3"}}),
              Row({{Accounts::Group, "G3"}, {Accounts::Description, "Costs"}}),
              Row({{Accounts::Account, "4000"}, {Accounts::BClass, "4"},
                   {Accounts::Opening, "100.00"}}),
              Row({{Accounts::Account, "6000"}, {Accounts::BClass, "3"}}),
              Row({{Accounts::Account, "2000"}, {Accounts::BClass, "2"},
                   {Accounts::Opening, "-100.00"}}),
              Row({{Accounts::Account, ".P1"}, {Accounts::Description, "Project"}})});
        // The last transaction names accounts the chart lacks (the recheck reports them): the
        // conversion must still take its row over.
        Fill(logic->GetTabMovimenti(),
             {Row({{Transactions::Date, "20230101"}, {Transactions::AccountDebit, "1000"},
                   {Transactions::AccountCredit, "3000"}, {Transactions::Amount, "50.00"}}),
              Row({{Transactions::Date, "20230102"}, {Transactions::AccountDebit, "6000"},
                   {Transactions::AccountCredit, "1000"}, {Transactions::Amount, "20.00"}}),
              Row({{Transactions::Date, "20230103"}, {Transactions::AccountDebit, "6000"},
                   {Transactions::AccountCredit, "3000"}, {Transactions::Amount, "15.00"},
                   {Transactions::Cc1, "P1"}}),
              Row({{Transactions::Date, "20230104"}, {Transactions::Doc, "7"},
                   {Transactions::Description, "Elsewhere"},
                   {Transactions::AccountDebit, "9998"}, {Transactions::AccountCredit, "9999"},
                   {Transactions::Amount, "5.00"}}),
              // A refund of an expense: a negative amount brings money back to 1000.
              Row({{Transactions::Date, "20230105"}, {Transactions::AccountDebit, "6000"},
                   {Transactions::AccountCredit, "1000"}, {Transactions::Amount, "-20.00"}})});
        logic->RecheckAll();

        NewFileDialog dialog;
        Holder created(logic->CreateNewFileFrom(ParametriNuovoFile(IdApplicazione(110, 100, 100))));
        ContCassa *book = created.As<ContCassa>();
        QVERIFY(book);
        KDTabDati *accounts = book->GetTabConti();
        KDTabDati *categories = book->GetTabCategorie();
        QVERIFY(FindId(accounts, "1000") >= 0);
        QVERIFY(FindId(accounts, "4000") >= 0);
        QVERIFY(FindId(accounts, "2000") >= 0);
        QVERIFY(FindId(categories, "3000") >= 0);
        QVERIFY(FindId(categories, "6000") >= 0);
        // The group row after 3000 went with it.
        QCOMPARE(Cell(categories, FindId(categories, "3000") + 1, Accounts::Group),
                 QStringLiteral("G3"));
        // AnyRowHasCampo looks for the field in the rows, so a class left behind in a single row
        // fails the test.
        QVERIFY(!accounts->GetRighe().AnyRowHasCampo(Accounts::BClass));

        KDTabDati *moves = book->GetTabMovimenti();
        // Five source rows give six: the third, between two income or expense accounts, becomes
        // rows 2 and 3. The fourth and fifth source rows are therefore found at 4 and 5 below.
        QCOMPARE(moves->GetRowCount(), 6);
        QCOMPARE(Cell(moves, 0, CashTransactions::Account), QStringLiteral("1000"));
        QCOMPARE(Cell(moves, 0, CashTransactions::Category), QStringLiteral("3000"));
        // 1000 is on the debit side, so money comes in and the amount is Income. In the next row
        // 1000 is on the credit side, money goes out and the 20.00 lands in Expenses.
        QCOMPARE(Cell(moves, 0, CashTransactions::Income), QStringLiteral("50.00"));
        QCOMPARE(Cell(moves, 1, CashTransactions::Account), QStringLiteral("1000"));
        QCOMPARE(Cell(moves, 1, CashTransactions::Category), QStringLiteral("6000"));
        QCOMPARE(Cell(moves, 1, CashTransactions::Expenses), QStringLiteral("20.00"));
        // Between two income or expense accounts: two rows.
        QCOMPARE(Cell(moves, 2, CashTransactions::Category), QStringLiteral("6000"));
        // The debit account 6000 gets the expense and the credit account 3000 the income, both
        // 15.00 and both without an Account, so no cash or bank balance moves.
        QCOMPARE(Cell(moves, 2, CashTransactions::Expenses), QStringLiteral("15.00"));
        QCOMPARE(Cell(moves, 2, CashTransactions::Account), QString());
        QCOMPARE(Cell(moves, 3, CashTransactions::Category), QStringLiteral("3000"));
        QCOMPARE(Cell(moves, 3, CashTransactions::Income), QStringLiteral("15.00"));
        // The cost centre P1 of the source row is not repeated on the second half of the pair,
        // whereas the date is.
        QCOMPARE(Cell(moves, 3, Transactions::Cc1), QString());
        QCOMPARE(Cell(moves, 3, CashTransactions::Account), QString());
        QCOMPARE(Cell(moves, 3, Transactions::Date), QStringLiteral("20230103"));
        // Accounts found nowhere: date, document and description only.
        QCOMPARE(Cell(moves, 4, Transactions::Doc), QStringLiteral("7"));
        QCOMPARE(Cell(moves, 4, Transactions::Description), QStringLiteral("Elsewhere"));
        for (const int column : {CashTransactions::Account, CashTransactions::Category,
                                 CashTransactions::Income, CashTransactions::Expenses})
            QCOMPARE(Cell(moves, 4, column), QString());
        QCOMPARE(Cell(moves, 5, CashTransactions::Account), QStringLiteral("1000"));
        QCOMPARE(Cell(moves, 5, CashTransactions::Category), QStringLiteral("6000"));
        // The source has -20.00 with 1000 on the credit side. The sign is resolved by changing
        // column: the row shows a positive 20.00 as Income, not -20.00 as Expenses.
        QCOMPARE(Cell(moves, 5, CashTransactions::Income), QStringLiteral("20.00"));
        // Rechecked: 1000 has 50 - 20 + 20 = 50.00 as in the double entry, and so has every
        // other account.
        QCOMPARE(IdCell(accounts, "1000", CashAccounts::Balance), QStringLiteral("50.00"));
        QCOMPARE(IdCell(logic->GetTabConti(), "1000", Accounts::Balance), QStringLiteral("50.00"));
        QVERIFY(ContBase::CompareDocumentBalances(logic, book, false));
    }

    // The new year of an income & expense accounting: accounts carry balance as opening and
    // "Prior", categories "Prior" only; the closed year keeps its bytes; the report headings
    // move to the next year.
    void newYear()
    {
        const kiv::ScopedFixedClock clock(QDateTime(QDate(2024, 1, 5), QTime(9, 0), Qt::UTC));
        Holder source(IdApplicazione(110, 100, 100));
        ContCassa *logic = FillIncomeExpense(source.As<ContCassa>());
        QVERIFY(logic);
        QCOMPARE(IdCell(logic->GetTabConti(), "1000", CashAccounts::Balance),
                 QStringLiteral("1250.00"));
        QCOMPARE(IdCell(logic->GetTabCategorie(), "3000", CashAccounts::Balance),
                 QStringLiteral("800.00"));
        {
            // The report settings have to be in the document before CreateNewYear runs, as the new
            // book gets its headings from there. SalvaFavorito changes the list object;
            // SalvaInSyskey then writes the list to the document.
            ReportSempliceOpzioni options;
            options.csIntestazione1 = QStringLiteral("Budget 2023 / 2023");
            options.csIntestazione4Periodo = QStringLiteral("2023");
            options.csInt_Cat_Prec = QStringLiteral("Year 2022");
            ClasseListaPreferiti list(source.document, kEnhanced);
            list.SalvaFavorito(QStringLiteral("Mine"), options);
            QVERIFY(list.SalvaInSyskey(source.document, kEnhanced));
        }
        {
            // GetDatiBase is edited as a local copy, so the password takes effect only when
            // SetDatiBase writes it back.
            DatiBaseCartella data = source.document->GetDatiBase();
            data.SetPassword(QStringLiteral("secret"));
            source.document->SetDatiBase(data, nullptr);
        }
        const QString path = TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("ie.ac2")));
        QVERIFY(Save(source.document, path));
        // Taken after the headings and the password are set, so these edits are part of the
        // reference and only what CreateNewYear does can make a difference later.
        const QByteArray before = FileBytes(path);

        // CreateNewYear returns the logic, not the document as CreateNewFileFrom does. The Holder
        // is therefore created empty and given the document once the pointer has been checked.
        Holder next(nullptr);
        ContCassa *year = logic->CreateNewYear();
        QVERIFY(year);
        next.document = year->GetDocument();
        // The new year is as protected as the closed one.
        QVERIFY(next.document->GetDatiBase().MatchesPassword(QStringLiteral("SECRET")));
        // Guards the check above: a document without a password, or a comparison that accepts
        // anything, must not pass as protected.
        QVERIFY(!next.document->GetDatiBase().MatchesPassword(QString()));
        QCOMPARE(year->GetTabMovimenti()->GetRowCount(), 1);
        KDTabDati *accounts = year->GetTabConti();
        QCOMPARE(IdCell(accounts, "1000", CashAccounts::Opening), QStringLiteral("1250.00"));
        QCOMPARE(IdCell(accounts, "1000", CashAccounts::Prior), QStringLiteral("1250.00"));
        // Balance equals Opening because last year's transaction is not in the new book. Had it
        // been carried along, the 800.00 would count twice and give 2050.00.
        QCOMPARE(IdCell(accounts, "1000", CashAccounts::Balance), QStringLiteral("1250.00"));
        QCOMPARE(IdCell(year->GetTabCategorie(), "3000", CashAccounts::Prior),
                 QStringLiteral("800.00"));
        QCOMPARE(IdCell(year->GetTabCategorie(), "3000", CashAccounts::Opening), QString());
        QCOMPARE(year->GetDatiBaseConta().DataFine, QStringLiteral("20241231"));
        // The link to the previous year is an absolute path, which exists because the source was
        // saved before the new year was made.
        QCOMPARE(year->GetDatiBaseConta().NomeFileAnnoPrecedente, QFileInfo(path).absoluteFilePath());
        ReportSempliceOpzioni moved;
        QVERIFY(ClasseListaPreferiti(next.document, kEnhanced)
                    .GetParametriDelPreferito(QStringLiteral("Mine"), moved));
        // Only the first 2023 of this heading moves on, giving 2024 / 2023. The period heading and
        // the prior-year column heading below keep their text.
        QCOMPARE(moved.csIntestazione1, QStringLiteral("Budget 2024 / 2023"));
        QCOMPARE(moved.csIntestazione4Periodo, QStringLiteral("2023"));
        QCOMPARE(moved.csInt_Cat_Prec, QStringLiteral("Year 2022"));

        QVERIFY(FileCartella::Save(*source.document));
        QCOMPARE(FileBytes(path), before);

        // Saved and opened again, the same accounts.
        const QString nextPath = m_dir.filePath(QStringLiteral("ie2024.ac2"));
        QVERIFY(Save(next.document, nextPath));
        Holder reopened(
            ToolMgr::GetCartMgr()->ApriFile(nextPath, QString(), false, false, false, false, true));
        ContCassa *read = Released(reopened.document);
        QVERIFY(read);
        // Rows are paired by table id and position and compared by their field values. The row
        // count is checked first, because At(i) would otherwise run past the end of a shorter
        // table.
        for (KDTabDati *table : {accounts, year->GetTabCategorie()}) {
            KDTabDati *other = read->GetTabellaConti(table->GetId());
            QCOMPARE(other->GetRowCount(), table->GetRowCount());
            for (int i = 0; i < table->GetRowCount(); ++i)
                QVERIFY(other->GetRighe().At(i).GetCampiValori().IsEqual(
                    table->GetRighe().At(i).GetCampiValori()));
        }
    }

    // Seeded income & expense books: in the new year every account opens with its old
    // balance, every account and category has it as "Prior", the accounts' balances are
    // their openings, and the book converted to a double entry keeps every balance.
    void newYearProperty_data()
    {
        // Fixed seeds make a failure repeatable, and the seed is the name of the data row, so the
        // report says which one to run again.
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {3u, 4242u, 90001u})
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void newYearProperty()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        Holder source(IdApplicazione(110, 100, 100));
        ContCassa *logic = source.As<ContCassa>();
        QVERIFY(logic);
        logic->DatiBaseConta().DataInizio = QStringLiteral("20230101");
        logic->DatiBaseConta().DataFine = QStringLiteral("20231231");
        const QStringList accountIds = {"1000", "1010", "1020"};
        const QStringList categoryIds = {"3000", "3100", "4000", "4100"};
        ListaRighe accounts;
        for (const QString &id : accountIds) {
            TipoRiga row;
            row.SetCampo(CashAccounts::Account, id);
            // About half of the accounts get an opening; the others test that a missing opening
            // works too. The upper limit of bounded is exclusive, so the draw is 1 to 99999 and
            // the amount 0.01 to 999.99: 12345 becomes 123.45.
            if (random.bounded(2))
                row.SetCampo(CashAccounts::Opening,
                             QString::number(random.bounded(1, 100000) / 100.0, 'f', 2));
            accounts.AppendRiga(row, true);
        }
        logic->GetTabConti()->SetRighe(accounts);
        ListaRighe categories;
        for (const QString &id : categoryIds) {
            TipoRiga row;
            row.SetCampo(Categories::Category, id);
            categories.AppendRiga(row, true);
        }
        logic->GetTabCategorie()->SetRighe(categories);
        ListaRighe moves;
        for (int i = 0; i < 50; ++i) {
            TipoRiga row;
            row.SetCampo(Transactions::Date, QStringLiteral("20230615"));
            // The limits 3 and 4 are the lengths of the two id lists. An id added to a list is
            // never drawn unless its limit is raised as well. An extra draw anywhere changes all
            // the data that follows for each seed.
            row.SetCampo(CashTransactions::Account, accountIds.at(random.bounded(3)));
            row.SetCampo(CashTransactions::Category, categoryIds.at(random.bounded(4)));
            row.SetCampo(random.bounded(2) ? CashTransactions::Income : CashTransactions::Expenses,
                         QString::number(random.bounded(1, 200000) / 100.0, 'f', 2));
            moves.AppendRiga(row, true);
        }
        logic->GetTabMovimenti()->SetRighe(moves);
        logic->RecheckAll();

        Holder next(nullptr);
        ContCassa *year = logic->CreateNewYear();
        QVERIFY(year);
        next.document = year->GetDocument();
        for (KDTabDati *table : {logic->GetTabConti(), logic->GetTabCategorie()}) {
            KDTabDati *newTable = year->GetTabellaConti(table->GetId());
            QCOMPARE(newTable->GetRowCount(), table->GetRowCount());
            for (int i = 0; i < table->GetRowCount(); ++i) {
                // The expected value is read from the closed book, not computed by hand. An
                // account or category with an empty balance must have an empty Prior as well, as
                // the cells are compared as text.
                const QString balance = Cell(table, i, CashAccounts::Balance);
                QCOMPARE(Cell(newTable, i, CashAccounts::Prior), balance);
                const bool isAccount = table == logic->GetTabConti();
                QCOMPARE(Cell(newTable, i, CashAccounts::Opening), isAccount ? balance : QString());
                QCOMPARE(Cell(newTable, i, CashAccounts::Balance), isAccount ? balance : QString());
            }
        }

        NewFileDialog dialog;
        // The conversion starts from the closed book, not from the new year, so it has 50 random
        // transactions to translate and not just openings.
        Holder created(logic->CreateNewFileFrom(ParametriNuovoFile(IdApplicazione(100, 100, 100))));
        auto *doubleEntry = created.As<ContDoppia>();
        QVERIFY(doubleEntry);
        QVERIFY(ContBase::CompareDocumentBalances(logic, doubleEntry, false));
        // No difference is an empty string here, not 0.00. The message about differing balances is
        // then looked for on the source document, so the conversion must not have reported one
        // there either.
        QCOMPARE(doubleEntry->GetDatiBaseConta().DifferenzaDareAvere, QString());
        QVERIFY(!HasMessage(source.document, "CONVERSIONE_SALDODIVERSO"));

        // The directory is shared with the other tests. A seed of 2024 would give the name
        // ie2024.ac2, which newYear already uses.
        const QString path = m_dir.filePath(QStringLiteral("ie%1.ac2").arg(seed));
        QVERIFY(Save(next.document, path));
        Holder reopened(
            ToolMgr::GetCartMgr()->ApriFile(path, QString(), false, false, false, false, true));
        ContCassa *read = Released(reopened.document);
        QVERIFY(read);
        for (KDTabDati *table : {year->GetTabConti(), year->GetTabCategorie()}) {
            KDTabDati *other = read->GetTabellaConti(table->GetId());
            QCOMPARE(other->GetRowCount(), table->GetRowCount());
            for (int i = 0; i < table->GetRowCount(); ++i)
                QVERIFY(other->GetRighe().At(i).GetCampiValori().IsEqual(
                    table->GetRighe().At(i).GetCampiValori()));
        }
    }

    // Without an end date the headings keep their years: the year would read as 0.
    void noEndDateNoShift()
    {
        Holder source(IdApplicazione(110, 100, 100));
        ContCassa *logic = source.As<ContCassa>();
        QVERIFY(logic);
        // Cleared explicitly, so that the test does not depend on the dates a new document starts
        // with.
        logic->DatiBaseConta().DataFine.clear();
        ReportSempliceOpzioni options;
        // The text has a 0 in both 2023 and 10. If a year 0 were replaced by 1 as plain text, one
        // of them would change and the comparison would show it.
        options.csIntestazione1 = QStringLiteral("Budget 2023 / 10");
        ClasseListaPreferiti list(source.document, kEnhanced);
        list.SalvaFavorito(QStringLiteral("Mine"), options);
        QVERIFY(list.SalvaInSyskey(source.document, kEnhanced));
        // Called directly on this book, without making a new year. The result is read through a
        // new list object, so it comes from the document and not from the list edited above.
        logic->UpdateCompositionsForNewYear();
        ReportSempliceOpzioni read;
        QVERIFY(ClasseListaPreferiti(source.document, kEnhanced)
                    .GetParametriDelPreferito(QStringLiteral("Mine"), read));
        QCOMPARE(read.csIntestazione1, QStringLiteral("Budget 2023 / 10"));
    }

    // Balances from the previous year's file: openings and priors of the accounts, priors of
    // the categories; an id missing here is reported.
    void balancesFromFile()
    {
        Holder previous(IdApplicazione(110, 100, 100));
        ContCassa *old = FillIncomeExpense(previous.As<ContCassa>());
        QVERIFY(old);
        Holder current(IdApplicazione(110, 100, 100));
        ContCassa *logic = current.As<ContCassa>();
        QVERIFY(logic);
        Fill(logic->GetTabConti(), {Row({{CashAccounts::Account, "1000"},
                                         {CashAccounts::Opening, "1.00"}})});
        Fill(logic->GetTabCategorie(), {Row({{Categories::Category, "3000"}})});
        logic->RecheckAll();
        // The recheck may have posted messages of its own. With the list emptied, a message found
        // later comes from taking the balances.
        ToolMgr::GetMsgMgr()->ClearList(false);
        StoriaUndo &history = current.document->GetStoriaUndo();
        // Counted after the setup, because filling the tables may add undo steps too. The test is
        // then on the increase of two, one for each table.
        const int steps = history.GetUndoCount();
        const ListaRighe accountsBefore = logic->GetTabConti()->GetRighe();
        const ListaRighe categoriesBefore = logic->GetTabCategorie()->GetRighe();
        logic->TakeBalancesFromFile(old, kiv::tab::Accounts);
        logic->TakeBalancesFromFile(old, kiv::tab::Categories);
        QCOMPARE(history.GetUndoCount(), steps + 2);
        QCOMPARE(IdCell(logic->GetTabConti(), "1000", CashAccounts::Opening),
                 QStringLiteral("1250.00"));
        QCOMPARE(IdCell(logic->GetTabConti(), "1000", CashAccounts::Prior),
                 QStringLiteral("1250.00"));
        // The old opening of 1.00 is replaced, not added to, which would give 1251.00. This book
        // has no transactions, so the balance is the opening.
        QCOMPARE(IdCell(logic->GetTabConti(), "1000", CashAccounts::Balance),
                 QStringLiteral("1250.00"));
        QCOMPARE(IdCell(logic->GetTabCategorie(), "3000", CashAccounts::Prior),
                 QStringLiteral("800.00"));
        QCOMPARE(IdCell(logic->GetTabCategorie(), "3000", CashAccounts::Opening), QString());
        QVERIFY2(HasMessage(current.document, "CONTONONTR", "1010"),
                 qPrintable(Messages(current.document).join(" | ")));

        // Each take-over is one step: undoing both gives back the rows as they were.
        history.Undo();
        history.Undo();
        // Whole row lists are compared with the copies taken before, so undo must bring back
        // everything the rows hold and not just the opening and prior amounts.
        QVERIFY(logic->GetTabConti()->GetRighe() == accountsBefore);
        QVERIFY(logic->GetTabCategorie()->GetRighe() == categoriesBefore);
        QCOMPARE(IdCell(logic->GetTabConti(), "1000", CashAccounts::Opening),
                 QStringLiteral("1.00"));
    }

private:
    // Lives as long as the test object and is removed with it, so files of one test remain visible
    // to the next and their names must differ.
    QTemporaryDir m_dir;
};

// Runs on a QCoreApplication without a GUI, so nothing called here may create a widget. The moc
// file is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestCassaConvert)
#include "tst_cassaconvert.moc"

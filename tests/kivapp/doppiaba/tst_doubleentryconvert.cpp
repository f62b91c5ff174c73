// New documents made from an open double entry or cash book: another double-entry kind with
// its data adapted to the features it has, an income & expense accounting, and a double entry
// from a cash book. The source document never changes.
#include "contdoppia.h"

#include "yearfixture.h"

#include "appglobals.h"
#include "cdecimal.h"
#include "columnids.h"
#include "contcassa.h"
#include "cstringw.h"
#include "filecartella.h"
#include "gruppiapplicazioni.h"
#include "kivclock.h"
#include "kivtest.h"
#include "scripteddialogs.h"
#include "storiaundo.h"
#include "tipofile.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace kiv::col;
using namespace yeartest;

// Qt runs init and cleanup around every test function and every data row, so the application
// globals and the registered kinds are fresh each time. Only the temporary directory lives for the
// whole run; a test that reuses a file name in it has to save the file itself before it reads it.
class TestDoubleEntryConvert : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        // A failure here makes Qt skip all tests of the class, which is right: the tests that
        // compare file bytes have nowhere to save without the directory.
        QVERIFY(m_dir.isValid());
    }
    void init()
    {
        // A failed init keeps Qt from running the test function, so the tests can count on the
        // globals being there.
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        // Both kinds are needed, because the conversions go from double entry to cash book and
        // back. RegisterContCassa also installs the cash-book conversions of ContDoppia, as
        // withoutCashBookConversions shows.
        RegisterContDoppia();
        RegisterContCassa();
    }
    void cleanup()
    {
        DeleteAppGlobals();
        // The registrations are static and outlast the globals deleted above, so they are replaced
        // by empty ones; the next init registers both kinds again.
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContCassa), {});
    }

    // A plain double entry asked for 100.120: every account in the basic currency, every
    // transaction with an amount at rate 1.00, the same balances; the source's bytes stay.
    void plainToMultiCurrency()
    {
        // With the clock standing still, a time that goes into the file is the same at both saves,
        // and the byte comparison at the end is about the accounting's data.
        const kiv::ScopedFixedClock clock(QDateTime(QDate(2024, 1, 5), QTime(9, 0), Qt::UTC));
        Holder source(IdApplicazione(100, 100, 100));
        ContDoppia *logic = FillDoubleEntry(source.As<ContDoppia>());
        QVERIFY(logic);
        const QString path = TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("plain.ac2")));
        QVERIFY(Save(source.document, path));
        // Read after the first save and before the conversion: the reference for the second save
        // at the end of the test.
        const QByteArray before = FileBytes(path);
        // Gives the undo history room for steps, so that a change the conversion made to the
        // source through it can show up as a higher count.
        source.document->GetStoriaUndo().SetMaxUndo(10);
        const int undoSteps = source.document->GetStoriaUndo().GetUndoCount();

        // Has to exist before CreateNewFileFrom: it answers the new-file dialog that the
        // conversion opens and records in shown the kind each dialog was opened with.
        NewFileDialog dialog;
        Holder created(logic->CreateNewFileFrom(ParametriNuovoFile(IdApplicazione(100, 120, 100))));
        // The source is looked at before the new document, so a changed source is reported even
        // when no document came back.
        QCOMPARE(source.document->GetStoriaUndo().GetUndoCount(), undoSteps);
        QVERIFY(!source.document->IsModified());
        QVERIFY(created.document);
        // One question for one conversion, and the dialog starts with the kind that was asked for.
        QCOMPARE(dialog.shown.size(), 1);
        QCOMPARE(dialog.shown.at(0), IdApplicazione(100, 120, 100));
        auto *multi = created.As<ContDoppia>();
        QVERIFY(multi);
        QVERIFY(multi->GetDatiBaseConta().MultiValuta);
        KDTabDati *accounts = multi->GetTabConti();
        for (int i = 0; i < accounts->GetRowCount(); ++i) {
            // Rows without an account id carry no currency to compare, so they are passed over.
            if (!Cell(accounts, i, Accounts::Account).isEmpty())
                QCOMPARE(Cell(accounts, i, Accounts::Currency), QStringLiteral("CHF"));
        }
        KDTabDati *moves = multi->GetTabMovimenti();
        // The two transactions of the source and no row more. Without this count the loop below
        // would also pass on an empty table.
        QCOMPARE(moves->GetRowCount(), 2);
        for (int i = 0; i < moves->GetRowCount(); ++i) {
            // Compared as text, so the two decimals are part of the expectation: a rate of 1 or
            // 1.0000 would fail.
            QCOMPARE(Cell(moves, i, Transactions::ExchangeRate), QStringLiteral("1.00"));
            QCOMPARE(Cell(moves, i, Transactions::AmountCurrency),
                     Cell(moves, i, Transactions::Amount));
        }
        QVERIFY(ContBase::CompareDocumentBalances(logic, multi, true));
        // No difference between debit and credit is stored as an empty text, not as 0.00.
        QCOMPARE(multi->GetDatiBaseConta().DifferenzaDareAvere, QString());
        // The Totals table keeps the rows of its kind, once each.
        QCOMPARE(multi->GetTabTotali()->GetRowCount(), logic->GetTabTotali()->GetRowCount());
        QVERIFY(!multi->HasImbalances());
        // A fixed figure beside the comparison of the two documents: that one alone could not tell
        // right balances from two equally wrong ones.
        QCOMPARE(IdCell(accounts, "1000", Accounts::Balance), QStringLiteral("1500.00"));

        // The source is saved once more after the conversion. A change in its data that set
        // neither the modified flag nor an undo step still has a place to show here, in the bytes
        // of the file.
        QVERIFY(FileCartella::Save(*source.document));
        QCOMPARE(FileBytes(path), before);
    }

    // Multi-currency to a kind without currencies: no currency value and no exchange account
    // is left; the amounts in the basic currency stay, so do the balances.
    void multiCurrencyToPlain()
    {
        // Kind 130 has currencies and VAT, kind 110 has VAT without currencies, so in this
        // conversion it is the currencies that have to go.
        Holder source(IdApplicazione(100, 130, 100));
        ContDoppia *logic = FillDoubleEntry(source.As<ContDoppia>());
        QVERIFY(logic);
        NewFileDialog dialog;
        Holder created(logic->CreateNewFileFrom(ParametriNuovoFile(IdApplicazione(100, 110, 100))));
        auto *plain = created.As<ContDoppia>();
        QVERIFY(plain);
        QVERIFY(!plain->GetDatiBaseConta().MultiValuta);
        // The accounts for exchange gains and losses are settings of the accounting, not rows, so
        // they have to be cleared apart from the columns checked below.
        QCOMPARE(plain->GetDatiBaseConta().ContoUtiliDiCambio, QString());
        QCOMPARE(plain->GetDatiBaseConta().ContoPerditeDiCambio, QString());
        // The rows themselves are asked, not the table's columns: a value could stay behind in a
        // row although no column shows it any more. The column number goes into the message
        // because all rounds of the loop fail at the same place.
        for (const int column : {Accounts::Currency, Accounts::OpeningCurrency,
                                 Accounts::BalanceCurrency, Accounts::ExchangeDifference,
                                 Accounts::BalanceCalculated, Accounts::BalanceCurrency2})
            QVERIFY2(!plain->GetTabConti()->GetRighe().AnyRowHasCampo(column),
                     qPrintable(QString::number(column)));
        // Transactions::Amount is left out on purpose, as the amount in basic currency must
        // survive; the balance of 1010 below depends on it.
        for (const int column : {Transactions::ExchangeCurrency, Transactions::ExchangeRate,
                                 Transactions::AmountCurrency})
            QVERIFY(!plain->GetTabMovimenti()->GetRighe().AnyRowHasCampo(column));
        // 1010 was EUR 100.00 at 1.5: it keeps its 150.00.
        QCOMPARE(IdCell(plain->GetTabConti(), "1010", Accounts::Balance), QStringLiteral("150.00"));
        QVERIFY(ContBase::CompareDocumentBalances(logic, plain, false));
        QCOMPARE(plain->GetDatiBaseConta().DifferenzaDareAvere, QString());
    }

    // A multi-currency file merged into one without currencies: what the merged rows bring
    // of currencies and VAT has no place here and goes.
    void mergeDropsWhatTheKindLacks()
    {
        Holder source(IdApplicazione(100, 130, 100));
        ContDoppia *multi = FillDoubleEntry(source.As<ContDoppia>());
        QVERIFY(multi);
        // The target gets no rows of its own, so whatever the checks below find in it was brought
        // by the merge.
        Holder target(IdApplicazione(100, 100, 100));
        auto *plain = target.As<ContDoppia>();
        QVERIFY(plain);
        ScriptedDialogs dialogs;
        // The answer has to be scripted before MergeFrom is called, since the merge asks its
        // question while it runs.
        dialogs.ExpectAsk(kiv::UserDialogs::Ok);
        // The call is made on the document that receives the rows; the multi-currency one is
        // passed as the source.
        QVERIFY(target.document->MergeFrom(source.document, 0, false, 0, true));
        // Account 1010 is the one in foreign currency. Its presence proves that the rows arrived;
        // otherwise the checks for missing currency values would pass on a table that received
        // nothing.
        QVERIFY(FindId(plain->GetTabConti(), "1010") >= 0);
        for (const int column : {Accounts::Currency, Accounts::OpeningCurrency,
                                 Accounts::BalanceCurrency})
            QVERIFY(!plain->GetTabConti()->GetRighe().AnyRowHasCampo(column));
        for (const int column : {Transactions::AmountCurrency, Transactions::ExchangeCurrency})
            QVERIFY(!plain->GetTabMovimenti()->GetRighe().AnyRowHasCampo(column));
        // The accounting's settings must not take over the exchange account either, though it has
        // a value of its own beside the rows.
        QCOMPARE(plain->GetDatiBaseConta().ContoUtiliDiCambio, QString());
        // The same 1500.00 that plainToMultiCurrency expects for this account: the amounts in
        // basic currency came over whole.
        QCOMPARE(IdCell(plain->GetTabConti(), "1000", Accounts::Balance), QStringLiteral("1500.00"));
    }

    // The locked rows of the source arrive free in the new document, without lock values.
    void lockRemoved()
    {
        Holder source(IdApplicazione(100, 110, 100));
        ContDoppia *logic = FillDoubleEntry(source.As<ContDoppia>());
        QVERIFY(logic);
        // Locks up to 31 December 2023. Kind 110 is used as source so that the conversion to 100
        // also has VAT codes to drop.
        QVERIFY(logic->SetLock(QStringLiteral("20231231"), QString()));
        // Makes sure that the lock took hold. If row 0 were free already in the source, the checks
        // on the new document would prove nothing.
        QCOMPARE(logic->GetTabMovimenti()->GetRighe().At(0).GetProtezione(),
                 int(TipoRiga::PROT_BLOCCATA));
        NewFileDialog dialog;
        Holder created(logic->CreateNewFileFrom(ParametriNuovoFile(IdApplicazione(100, 100, 100))));
        auto *converted = created.As<ContDoppia>();
        QVERIFY(converted);
        KDTabDati *moves = converted->GetTabMovimenti();
        QCOMPARE(moves->GetRowCount(), 2);
        for (int i = 0; i < moves->GetRowCount(); ++i) {
            // The protection of a row and its lock values are kept apart, so both are checked: a
            // row could be free and still carry the numbers of the old lock.
            QCOMPARE(moves->GetRighe().At(i).GetProtezione(), int(TipoRiga::PROT_NESSUNA));
            QVERIFY(!moves->GetRighe().At(i).HasCampo(Transactions::LockNumber,
                                                      Transactions::LockProgressive,
                                                      Transactions::LockAmount));
        }
        // Not part of the lock: the target kind has no VAT, so the codes of the source rows go in
        // the same conversion.
        QVERIFY(!converted->GetTabMovimenti()->GetRighe().AnyRowHasCampo(Transactions::VatCode));
        // The source keeps its lock.
        QCOMPARE(logic->GetTabMovimenti()->GetRighe().At(0).GetProtezione(),
                 int(TipoRiga::PROT_BLOCCATA));
    }

    // The column group is the first number of the requested kind, accept is the answer to the
    // dialog, and expected tells whether a new document has to come back.
    void dispatch_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("expected");
        QTest::newRow("income & expense") << 110 << true << true;
        // The dialog would be accepted here, so a missing document is due to the kind and not to
        // the user's answer.
        QTest::newRow("plain cash book") << 130 << true << false;
        QTest::newRow("cancelled") << 100 << false << false;
        // Cancelling is tried for both targets because they take different ways: group 110 goes
        // through the installed cash-book conversions, group 100 does not.
        QTest::newRow("cancelled income & expense") << 110 << false << false;
    }
    // The kinds a double entry makes a new file of; nothing for a plain cash book or when the
    // new-file dialog is cancelled; the source never changes.
    void dispatch()
    {
        QFETCH(int, group);
        QFETCH(bool, accept);
        QFETCH(bool, expected);
        const kiv::ScopedFixedClock clock(QDateTime(QDate(2024, 1, 5), QTime(9, 0), Qt::UTC));
        Holder source(IdApplicazione(100, 100, 100));
        ContDoppia *logic = FillDoubleEntry(source.As<ContDoppia>());
        QVERIFY(logic);
        // The group is part of the file name, for example d130.ac2. The two rows with group 110
        // share d110.ac2, which does no harm because each row saves before it reads the bytes.
        const QString path =
            TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("d%1.ac2").arg(group)));
        QVERIFY(Save(source.document, path));
        const QByteArray before = FileBytes(path);
        // Counted before the conversion, to show further down that a refused or cancelled one
        // leaves no half-made document open.
        const int documents = ToolMgr::GetCartMgr()->GetDocuments().size();
        // Empties the message list, so that a message about a differing balance found later comes
        // from this conversion and not from filling or saving the source.
        ToolMgr::GetMsgMgr()->ClearList(false);

        NewFileDialog dialog;
        dialog.accept = accept;
        Holder created(logic->CreateNewFileFrom(ParametriNuovoFile(IdApplicazione(group, 100, 100))));
        QCOMPARE(created.document != nullptr, expected);
        if (!expected)
            QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), documents);
        // Among the data rows only the accepted one with group 110 gets here, which is why the new
        // document can be taken as ContCassa.
        if (created.document) {
            auto *book = created.As<ContCassa>();
            QVERIFY(book);
            // The class does not settle the kind; this asks whether the book is an income &
            // expense accounting.
            QVERIFY(book->IsEntrateUscite());
            // No account's balance differs between the two documents.
            QVERIFY2(!HasMessage(source.document, "CONVERSIONE_SALDODIVERSO"),
                     qPrintable(Messages(source.document).join(" | ")));
            QVERIFY(ContBase::CompareDocumentBalances(logic, book, false));
        }
        // Runs for every data row: the source must also stay the same when the conversion was
        // cancelled or refused.
        QVERIFY(FileCartella::Save(*source.document));
        QCOMPARE(FileBytes(path), before);
    }

    // An income & expense accounting turned into a double entry: categories become accounts
    // of class 3 or 4 by their balance, accounts of class 1 or 2, a transaction from Bank to
    // Food of -30.00 becomes debit Food, credit Bank, 30.00.
    void fromIncomeExpense()
    {
        Holder book(IdApplicazione(110, 100, 100));
        auto *cash = book.As<ContCassa>();
        QVERIFY(cash);
        // DatiBaseConta gives the settings for writing, GetDatiBaseConta is used for reading. The
        // period covers the January dates of the transactions below.
        cash->DatiBaseConta().DataInizio = QStringLiteral("20230101");
        cash->DatiBaseConta().DataFine = QStringLiteral("20231231");
        // Loan opens at -500.00 but ends at 500.00, so the test can tell a class chosen by the
        // balance from one chosen by the opening.
        Fill(cash->GetTabConti(), {Row({{CashAccounts::Account, "Bank"},
                                        {CashAccounts::Description, "Bank"},
                                        {CashAccounts::Opening, "250.00"}}),
                                   Row({{CashAccounts::Account, "Loan"},
                                        {CashAccounts::Opening, "-500.00"}})});
        Fill(cash->GetTabCategorie(), {Row({{Categories::Category, "Food"},
                                            {Categories::Description, "Food"},
                                            {Categories::Budget, "-600.00"}}),
                                       Row({{Categories::Category, "Salary"}})});
        // The first two rows are expenses and the third is an income, because the two directions
        // put account and category on opposite sides in double entry.
        Fill(cash->GetTabMovimenti(),
             {Row({{Transactions::Date, "20230105"},
                   {CashTransactions::Account, "Bank"},
                   {CashTransactions::Category, "Food"},
                   {CashTransactions::Expenses, "30.00"}}),
              Row({{Transactions::Date, "20230106"},
                   {CashTransactions::Account, "Bank"},
                   {CashTransactions::Category, "Food"},
                   {CashTransactions::Expenses, "20.00"}}),
              Row({{Transactions::Date, "20230107"},
                   {CashTransactions::Account, "Loan"},
                   {CashTransactions::Category, "Salary"},
                   {CashTransactions::Income, "1000.00"}})});
        // Calculates the balances from the rows filled in above. It has to come before the
        // conversion, which chooses the classes by these balances.
        cash->RecheckAll();
        // Bank 250 - 30 - 20 = 200.00; Food -50.00; Loan -500 + 1000 = 500.00.
        QCOMPARE(IdCell(cash->GetTabConti(), "Bank", CashAccounts::Balance), QStringLiteral("200.00"));
        // Expenses lower a category in the cash book: -30.00 - 20.00 = -50.00.
        QCOMPARE(IdCell(cash->GetTabCategorie(), "Food", CashAccounts::Balance),
                 QStringLiteral("-50.00"));

        NewFileDialog dialog;
        Holder created(cash->CreateNewFileFrom(ParametriNuovoFile(IdApplicazione(100, 100, 100))));
        auto *logic = created.As<ContDoppia>();
        QVERIFY(logic);
        KDTabDati *accounts = logic->GetTabConti();
        // Food stands at -50.00 and becomes class 3; Salary stands at 1000.00 and becomes class 4.
        QCOMPARE(IdCell(accounts, "Food", Accounts::BClass), QStringLiteral("3"));
        QCOMPARE(IdCell(accounts, "Salary", Accounts::BClass), QStringLiteral("4"));
        // Bank at 200.00 and Loan at 500.00 both end positive and so get class 1, although Loan
        // had a negative opening.
        QCOMPARE(IdCell(accounts, "Bank", Accounts::BClass), QStringLiteral("1"));
        QCOMPARE(IdCell(accounts, "Loan", Accounts::BClass), QStringLiteral("1"));
        // The budget of a category has the other sign in double entry.
        QCOMPARE(IdCell(accounts, "Food", Accounts::Budget), QStringLiteral("600.00"));
        KDTabDati *moves = logic->GetTabMovimenti();
        QCOMPARE(moves->GetRowCount(), 3);
        // An expense debits the category and credits the account. The amount loses its direction,
        // which is now told by the side: Food debit, Bank credit, 30.00.
        QCOMPARE(Cell(moves, 0, Transactions::AccountDebit), QStringLiteral("Food"));
        QCOMPARE(Cell(moves, 0, Transactions::AccountCredit), QStringLiteral("Bank"));
        QCOMPARE(Cell(moves, 0, Transactions::Amount), QStringLiteral("30.00"));
        // An income is the other way round: the account Loan is debited and the category Salary
        // credited with 1000.00.
        QCOMPARE(Cell(moves, 2, Transactions::AccountDebit), QStringLiteral("Loan"));
        QCOMPARE(Cell(moves, 2, Transactions::AccountCredit), QStringLiteral("Salary"));
        QCOMPARE(Cell(moves, 2, Transactions::Amount), QStringLiteral("1000.00"));
        // Rechecked: the balances are there and equal the cash book's.
        QCOMPARE(IdCell(accounts, "Bank", Accounts::Balance), QStringLiteral("200.00"));
        // The sign of a category turns: -50.00 in the cash book is a debit balance of 50.00 here,
        // like the budget from -600.00 to 600.00.
        QCOMPARE(IdCell(accounts, "Food", Accounts::Balance), QStringLiteral("50.00"));
        // The message is looked for on the cash book, since a differing balance is reported on the
        // source document. The found messages are printed if the check fails.
        QVERIFY2(!HasMessage(book.document, "CONVERSIONE_SALDODIVERSO"),
                 qPrintable(Messages(book.document).join(" | ")));
        QCOMPARE(logic->GetDatiBaseConta().DifferenzaDareAvere, QString());
    }

    // Without the cash-book conversions a cash book is a kind double entry does not convert:
    // no new document either way, no new-file dialog, nothing taken over. Installing them
    // again (RegisterContCassa) makes the income & expense accounting.
    void withoutCashBookConversions()
    {
        Holder source(IdApplicazione(100, 100, 100));
        ContDoppia *logic = FillDoubleEntry(source.As<ContDoppia>());
        QVERIFY(logic);
        Holder book(IdApplicazione(110, 100, 100));
        auto *cash = book.As<ContCassa>();
        QVERIFY(cash);
        // Gives the cash book something that could be taken over; with an empty book the unchanged
        // rows of the double entry would prove nothing.
        Fill(cash->GetTabConti(), {Row({{CashAccounts::Account, "Bank"},
                                        {CashAccounts::Opening, "250.00"}})});
        cash->RecheckAll();
        // Copies, not references, so that they still hold the old rows when the tables are
        // compared after the refused calls.
        const ListaRighe accountsBefore = logic->GetTabConti()->GetRighe();
        const ListaRighe movesBefore = logic->GetTabMovimenti()->GetRighe();
        const int documents = ToolMgr::GetCartMgr()->GetDocuments().size();

        // The conversions belong to the class and not to a document, so clearing them also affects
        // the two accountings already open. If a check fails before they are installed again
        // below, the init of the next test does it.
        ContDoppia::SetCashBookConversions({});
        NewFileDialog dialog;
        Holder toCash(logic->CreateNewFileFrom(ParametriNuovoFile(IdApplicazione(110, 100, 100))));
        QVERIFY(!toCash.document);
        Holder fromCash(cash->CreateNewFileFrom(ParametriNuovoFile(IdApplicazione(100, 100, 100))));
        QVERIFY(!fromCash.document);
        // The third way in, past CreateNewFileFrom of the cash book: the static function has to
        // refuse by itself as well.
        Holder direct(ContDoppia::CreateFromCashBook(
            cash, ParametriNuovoFile(IdApplicazione(100, 100, 100)), false));
        QVERIFY(!direct.document);
        // The refusal comes before the dialog, so the user is not asked about a file that cannot
        // be made.
        QVERIFY(dialog.shown.isEmpty());
        QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), documents);
        // Returns false and leaves both tables as they were; a refused take-over must not stop
        // halfway with some rows added.
        QVERIFY(!logic->TakeOverCashBook(cash));
        QVERIFY(logic->GetTabConti()->GetRighe() == accountsBefore);
        QVERIFY(logic->GetTabMovimenti()->GetRighe() == movesBefore);
        // No cash book: nothing to take over, which is done.
        QVERIFY(logic->TakeOverCashBook(nullptr));

        RegisterContCassa();
        // The same double entry as before is used, so installing the conversions is enough and no
        // document has to be opened again.
        Holder again(logic->CreateNewFileFrom(ParametriNuovoFile(IdApplicazione(110, 100, 100))));
        QVERIFY(again.As<ContCassa>());
        // One dialog in the whole test, the one of this last call.
        QCOMPARE(dialog.shown.size(), 1);
    }

    // Seeded double entries with VAT converted to the other VAT kinds: every account keeps
    // its balance and debit equals credit.
    void conversionProperty_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("target");
        // Two seeds and two targets give four rows, named like "808 to 130". Target 110 is the
        // kind of the source itself, 130 adds currencies.
        for (quint32 seed : {5u, 808u})
            for (int target : {110, 130})
                QTest::newRow(qPrintable(QStringLiteral("%1 to %2").arg(seed).arg(target)))
                    << seed << target;
    }
    void conversionProperty()
    {
        QFETCH(quint32, seed);
        QFETCH(int, target);
        // A fixed seed gives the same rows in every run, so a failure can be repeated. The data
        // depends on the order of the draws: adding or moving a call of random changes everything
        // after it.
        QRandomGenerator random(seed);
        Holder source(IdApplicazione(100, 110, 100));
        auto *logic = source.As<ContDoppia>();
        QVERIFY(logic);
        logic->DatiBaseConta().DivisaBase = QStringLiteral("CHF");
        // The accounts named here, 1170 and 2200, must also be in the chart below, since the VAT
        // of the transactions is posted to them.
        Fill(logic->GetTabCodiciIva(),
             {Row({{VatCodes::VatCode, "V8"}, {VatCodes::VatRate, "8.00"},
                   {VatCodes::VatAccount, "1170"}}),
              Row({{VatCodes::VatCode, "S8"}, {VatCodes::VatRate, "8.00"},
                   {VatCodes::IsDue, "1"}, {VatCodes::VatAccount, "2200"}})});
        ListaRighe chart;
        for (const char *id : {"1000", "1020", "1170", "2000", "2200", "3000", "3100", "4000"}) {
            TipoRiga row;
            row.SetCampo(Accounts::Account, QString::fromLatin1(id));
            // The class is the first digit of the account id: 1170 gets class 1, 3100 gets class
            // 3.
            row.SetCampo(Accounts::BClass, QString(QLatin1Char(id[0])));
            chart.AppendRiga(row, true);
        }
        logic->GetTabConti()->SetRighe(chart);
        ListaRighe moves;
        const QStringList bank = {"1000", "1020"};
        const QStringList costs = {"3000", "3100"};
        for (int i = 0; i < 40; ++i) {
            TipoRiga row;
            row.SetCampo(Transactions::Date, QStringLiteral("20230301"));
            // 0 is an income without VAT, 1 a cost with code V8 and 2 an income with code S8.
            const int kind = random.bounded(3);
            const QString cash = bank.at(random.bounded(2));
            // A cost debits 3000 or 3100 and credits the bank account; the other two debit the
            // bank account and credit 4000. The cost account is drawn only for kind 1, so the
            // number of draws differs from row to row.
            row.SetCampo(Transactions::AccountDebit, kind == 1 ? costs.at(random.bounded(2)) : cash);
            row.SetCampo(Transactions::AccountCredit, kind == 1 ? cash : QStringLiteral("4000"));
            if (kind == 1)
                row.SetCampo(Transactions::VatCode, QStringLiteral("V8"));
            else if (kind == 2)
                row.SetCampo(Transactions::VatCode, QStringLiteral("S8"));
            // The upper limit is excluded, so amounts run from 0.01 to 2999.99. At 8 percent, many
            // of them give VAT amounts that have to be rounded.
            row.SetCampo(Transactions::Amount,
                         QString::number(random.bounded(1, 300000) / 100.0, 'f', 2));
            moves.AppendRiga(row, true);
        }
        logic->GetTabMovimenti()->SetRighe(moves);
        logic->RecheckAll();
        // The source must be balanced before the conversion, or a difference in the new document
        // could have come from the test data.
        QCOMPARE(logic->GetDatiBaseConta().DifferenzaDareAvere, QString());

        NewFileDialog dialog;
        Holder created(logic->CreateNewFileFrom(ParametriNuovoFile(IdApplicazione(100, target, 100))));
        auto *converted = created.As<ContDoppia>();
        QVERIFY(converted);
        QCOMPARE(converted->GetDatiBaseConta().DifferenzaDareAvere, QString());
        QVERIFY(ContBase::CompareDocumentBalances(logic, converted, true));
        // No transaction names these two accounts; their balances come from the VAT codes alone,
        // so they show that the VAT was posted again with the same result.
        for (const char *id : {"1170", "2200"})
            QCOMPARE(IdCell(converted->GetTabConti(), id, Accounts::Balance),
                     IdCell(logic->GetTabConti(), id, Accounts::Balance));
    }

private:
    // Removes the directory with all saved files when the test object is destroyed.
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestDoubleEntryConvert)
#include "tst_doubleentryconvert.moc"

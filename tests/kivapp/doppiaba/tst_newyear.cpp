// Closing a double-entry year: the carry-forward parameters and their stored form, the carry
// forward of balances with its messages, the new year's document, and the transactions of
// exchange-rate differences. The closed year must come out of every operation unchanged.
#include "contdoppia.h"

#include "yearfixture.h"

#include "appglobals.h"
#include "carrotonda.h"
#include "cd_riportasaldi_parametri.h"
#include "cd_riprendicassa_parametri.h"
#include "cdecimal.h"
#include "columnids.h"
#include "contcampo.h"
#include "cstringw.h"
#include "filecartella.h"
#include "gruppiapplicazioni.h"
#include "kivclock.h"
#include "kivtest.h"
#include "scripteddialogs.h"
#include "storiaundo.h"
#include "tipofile.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace kiv::col;
using namespace yeartest;

namespace {

// The carry with its result of 500.00 (Totals "01") given to the equity account: the total
// to allocate is the result with its sign inverted.
CD_RiportaSaldi_Parametri AllocateToEquity()
{
    CD_RiportaSaldi_Parametri params;
    params.totalAmountToAllocate = QStringLiteral("-500.00");
    params.accountToAllocate1 = QStringLiteral("2800");
    params.amountToAllocate1 = QStringLiteral("-500.00");
    return params;
}

// Releases the new year's document when the test ends.
struct NewYear
{
    // Takes the pointer from CreateNewYear as it comes, null included: a test builds the guard
    // first and then checks logic with QVERIFY, so a failed creation ends the test without a
    // release.
    explicit NewYear(ContDoppia *created) : logic(created) {}
    ~NewYear()
    {
        // QVERIFY and QCOMPARE leave the test function with a plain return when they fail, so
        // releasing here is what frees the new document on those early exits too.
        if (logic)
            ToolMgr::GetCartMgr()->Release(logic->GetDocument(), false);
    }
    // Two copies would hold the same logic and release its document twice, so copying is ruled
    // out.
    NewYear(const NewYear &) = delete;
    NewYear &operator=(const NewYear &) = delete;
    // Tests declare the guard after the Holder of the closed year. Locals are destroyed in reverse
    // order, so the new year is released while the closed year is still open.
    ContDoppia *logic;
};

} // namespace

// Qt Test runs init() before and cleanup() after every test function and every data row, so a test
// builds its own books and shares only m_dir with the others. Most tests fill a closed year from
// the fixture, derive the new year with CreateNewYear and then read cells and messages. The class
// lives in a .cpp file with Q_OBJECT, which is why the .moc file is included at the end.
class TestNewYear : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test. If it fails, Qt Test skips the test functions, so none of
    // them goes on to save into a directory that does not exist.
    void initTestCase()
    {
        KIV_TEST_INIT();
        QVERIFY(m_dir.isValid());
    }
    void init()
    {
        // The globals come first: the message manager used on the next line and the cartella
        // manager used by the tests are reached through ToolMgr.
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContDoppia();
        RegisterContCassa();
    }
    // The Holder and NewYear objects of a test are locals of its function, so their documents are
    // already released when the globals go here. A document kept in a member would outlive the
    // cartella manager that releases it.
    void cleanup()
    {
        DeleteAppGlobals();
        // The empty logic put under both names replaces the one registered for the test, so the
        // next init() starts from the same state as the first.
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContCassa), {});
    }

    // The column change picks the branch in differs(). Row 0 takes no branch, which shows that
    // amounts and total do not count as a difference; the other rows add one change on top of the
    // same altered amounts.
    void differs_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("expected");
        QTest::newRow("amounts and total only") << 0 << false;
        QTest::newRow("carryCostCenters3") << 1 << true;
        QTest::newRow("allocation account") << 2 << true;
        QTest::newRow("allocate") << 3 << true;
    }
    void differs()
    {
        QFETCH(int, change);
        CD_RiportaSaldi_Parametri a = AllocateToEquity();
        CD_RiportaSaldi_Parametri b = a;
        // The two shares still add up to -500.00 but are split differently, and the total is
        // changed to an unrelated 1.00. This happens in all four rows, so a true result in rows 1
        // to 3 can come only from the extra change.
        b.amountToAllocate1 = QStringLiteral("-400.00");
        b.amountToAllocate2 = QStringLiteral("-100.00");
        b.totalAmountToAllocate = QStringLiteral("1.00");
        // The flag is inverted rather than set, so this row makes a difference whatever the flag's
        // initial value is.
        if (change == 1)
            b.carryCostCenters3 = !b.carryCostCenters3;
        else if (change == 2)
            b.accountToAllocate2 = QStringLiteral("2810");
        else if (change == 3)
            b.allocate = false;
        QFETCH(bool, expected);
        QCOMPARE(a.Differs(b), expected);
    }

    void storedForms()
    {
        // The carry flags stored at base + 1002 .. 1007, the pairs at fixed ids.
        CD_RiportaSaldi_Parametri params = AllocateToEquity();
        // Two flags get opposite values, so that a flag written under its neighbour's id would
        // show up in the reads below.
        params.carryProfitLossStatement = true;
        params.carryCostCenters3 = false;
        ContCampo fields;
        // With base 500 the flags land on 1502 to 1507 and the total on 1501. The first account
        // and its amount stay at 1100 and 1101: the base does not move them to 1600 and 1601.
        params.ScriviInContCampo(fields, 500);
        QCOMPARE(fields.GetInt(1502), 1);
        QCOMPARE(fields.GetInt(1503), 1);
        QCOMPARE(fields.GetInt(1507), 0);
        QString text;
        fields.GetString(1501, text);
        QCOMPARE(text, QStringLiteral("-500.00"));
        fields.GetString(1100, text);
        QCOMPARE(text, QStringLiteral("2800"));
        fields.GetString(1101, text);
        QCOMPARE(text, QStringLiteral("-500.00"));
        CD_RiportaSaldi_Parametri read;
        // The base must be the one used for writing. With another base the flags and the total
        // would be looked up under ids that hold nothing.
        read.LeggiDaContCampo(fields, 500);
        QVERIFY(!read.Differs(params));
        // Differs() leaves the amounts out, as differs() shows, so the amount needs a comparison
        // of its own.
        QCOMPARE(read.amountToAllocate1, params.amountToAllocate1);

        // A stored record without the flag ids: all six carry flags false.
        ContCampo bare;
        // Only the account id is present. A freshly built object has at least one carry flag set,
        // so the reading has to write false for an absent id instead of leaving the initial value.
        bare.SetString(1100, QStringLiteral("2800"));
        CD_RiportaSaldi_Parametri fromBare;
        fromBare.LeggiDaContCampo(bare, 0);
        QVERIFY(!fromBare.carryBalanceSheet && !fromBare.carryProfitLossStatement &&
                !fromBare.carryOffBalanceSheet && !fromBare.carryCostCenters1 &&
                !fromBare.carryCostCenters2 && !fromBare.carryCostCenters3);
        QCOMPARE(fromBare.accountToAllocate1, QStringLiteral("2800"));

        // The take-over record: keys 1001 to 1006; the file dates and the proposed number
        // are not stored.
        CD_RiprendiCassa_Parametri takeOver;
        takeOver.fileDateMin = QStringLiteral("20230101");
        takeOver.fileDateMax = QStringLiteral("20231231");
        takeOver.startDate = QStringLiteral("20230201");
        takeOver.endDate = QStringLiteral("20230630");
        takeOver.destAccount = QStringLiteral("1020");
        takeOver.startDoc = QStringLiteral("17");
        takeOver.nextDoc = QStringLiteral("18");
        // False and 3 both differ from the initial values checked at the end of this test, true
        // and 1. If either were not stored, reading into a new object would bring back the initial
        // value and the comparison would fail.
        takeOver.oneTransactionPerAccount = false;
        takeOver.groupMonths = 3;
        ContCampo stored;
        takeOver.ScriviInContCampo(stored, 0);
        const QStringList expected = {"20230201", "20230630", "1020", "17"};
        // Position k in the list is key 1001 + k: the start date at 1001, the end date at 1002,
        // the destination account at 1003 and the first document number at 1004. Each text is
        // different, so swapped keys are noticed.
        for (int k = 0; k < expected.size(); ++k) {
            stored.GetString(1001 + k, text);
            QCOMPARE(text, expected.at(k));
        }
        QCOMPARE(stored.GetInt(1005), 0);
        QCOMPARE(stored.GetInt(1006), 3);
        CD_RiprendiCassa_Parametri back;
        back.LeggiDaContCampo(stored, 0);
        // The expected value is the written object with its three unstored fields emptied, because
        // the object read back starts out with those fields empty and nothing fills them.
        CD_RiprendiCassa_Parametri wanted = takeOver;
        wanted.fileDateMin.clear();
        wanted.fileDateMax.clear();
        wanted.nextDoc.clear();
        QCOMPARE(back, wanted);
        QCOMPARE(CD_RiprendiCassa_Parametri().groupMonths, 1);
        QVERIFY(CD_RiprendiCassa_Parametri().oneTransactionPerAccount);
    }

    // The fixture's year closed with the initial parameters and its result allocated to the
    // equity account; the closed year is saved before and after: the same bytes.
    void newYear()
    {
        // The closed year is saved twice and compared byte by byte. Holding the clock still for
        // the whole function keeps the time of saving from making the two files differ.
        const kiv::ScopedFixedClock clock(QDateTime(QDate(2024, 1, 5), QTime(9, 0), Qt::UTC));
        Holder old(IdApplicazione(100, 130, 100));
        ContDoppia *closed = FillDoubleEntry(old.As<ContDoppia>());
        QVERIFY(closed);
        // AllocateToEquity() relies on this figure: its -500.00 is this result with the sign
        // inverted. If the fixture's books change, the two must be changed together.
        QCOMPARE(closed->GetBalanceSheetResult(), QStringLiteral("500.00"));
        QVERIFY(!closed->HasImbalances());
        const QString path = TipoFile::NormalizzaPath(m_dir.filePath(QStringLiteral("y2023.ac2")));
        QVERIFY(Save(old.document, path));
        const QByteArray before = FileBytes(path);

        // Undo gets room for ten steps before the count is taken, so that a step recorded on the
        // closed year by CreateNewYear would raise the count and be seen.
        old.document->GetStoriaUndo().SetMaxUndo(10);
        const int undoSteps = old.document->GetStoriaUndo().GetUndoCount();
        NewYear next(closed->CreateNewYear(AllocateToEquity()));
        ContDoppia *logic = next.logic;
        QVERIFY(logic);
        QVERIFY(logic->GetDocument() != old.document);
        // The document was saved just above, so a modified flag here could only come from
        // CreateNewYear.
        QVERIFY(!old.document->IsModified());
        QCOMPARE(old.document->GetStoriaUndo().GetUndoCount(), undoSteps);
        KDTabDati *accounts = logic->GetTabConti();

        // Both ends of the period move to the calendar year 2024. It is a leap year, so counting
        // 365 days on from 31 December 2023 would stop at 30 December 2024.
        QCOMPARE(logic->GetDatiBaseConta().DataInizio, QStringLiteral("20240101"));
        QCOMPARE(logic->GetDatiBaseConta().DataFine, QStringLiteral("20241231"));
        // The closed year's transactions are not taken over: the table has a single row, and that
        // row has no amount.
        QCOMPARE(logic->GetTabMovimenti()->GetRowCount(), 1);
        QVERIFY(logic->GetTabMovimenti()->GetRighe().At(0).GetCampo(Transactions::Amount).isEmpty());
        // BClass 1 and 2 carry their balance as opening (in the account's currency), 2800
        // with the result: -1150.00 - 500.00 = -1650.00; "Prior" is last year's balance.
        QCOMPARE(IdCell(accounts, "1000", Accounts::OpeningCurrency), QStringLiteral("1500.00"));
        QCOMPARE(IdCell(accounts, "1000", Accounts::Opening), QStringLiteral("1500.00"));
        QCOMPARE(IdCell(accounts, "1000", Accounts::Prior), QStringLiteral("1500.00"));
        // The account is kept in euros: EUR 100.00 is carried in the account's currency, and at
        // the opening rate of 1.5 it gives 150.00 in the basic currency, as the next check shows.
        QCOMPARE(IdCell(accounts, "1010", Accounts::OpeningCurrency), QStringLiteral("100.00"));
        QCOMPARE(IdCell(accounts, "1010", Accounts::Opening), QStringLiteral("150.00"));
        QCOMPARE(IdCell(accounts, "1010", Accounts::Prior), QStringLiteral("150.00"));
        QCOMPARE(IdCell(accounts, "2800", Accounts::OpeningCurrency), QStringLiteral("-1650.00"));
        // The allocation changes the opening and leaves the prior alone. -1150.00 is the balance
        // as it stood in the closed year, without the result.
        QCOMPARE(IdCell(accounts, "2800", Accounts::Prior), QStringLiteral("-1150.00"));
        // An account without a balance gets an empty cell, not a written zero.
        QCOMPARE(IdCell(accounts, "2000", Accounts::Prior), QString());
        // Classes 3 and 4: "Prior" only.
        QCOMPARE(IdCell(accounts, "3000", Accounts::Prior), QStringLiteral("300.00"));
        QCOMPARE(IdCell(accounts, "3000", Accounts::OpeningCurrency), QString());
        // 300.00 - 800.00 = -500.00 is the year's result seen from the income side, the same
        // amount that was added to the opening of 2800.
        QCOMPARE(IdCell(accounts, "4000", Accounts::Prior), QStringLiteral("-800.00"));
        QCOMPARE(IdCell(accounts, "4000", Accounts::OpeningCurrency), QString());
        // Cost centres: ";" carried, "." and "," not; all keep their "Prior".
        QCOMPARE(IdCell(accounts, ";P3", Accounts::OpeningCurrency), QStringLiteral("800.00"));
        QCOMPARE(IdCell(accounts, ".P1", Accounts::OpeningCurrency), QString());
        QCOMPARE(IdCell(accounts, ",P2", Accounts::OpeningCurrency), QString());
        QCOMPARE(IdCell(accounts, ".P1", Accounts::Prior), QStringLiteral("800.00"));
        // The openings balance: 1500 + 150 - 1650 = 0.
        QCOMPARE(logic->GetDatiBaseConta().DifferenzaSaldiIniziali, QString());
        QVERIFY(!logic->Verifica_CiSonoSbilanci_Apertura());
        // filter() looks for a part of the text, so this excludes any message containing UTILE,
        // among them the UTILE_NONRIPARTITO that a carry without allocation gives.
        QVERIFY(Messages(logic->GetDocument()).filter(QStringLiteral("UTILE")).isEmpty());

        QCOMPARE(logic->GetDatiBaseConta().NomeFileAnnoPrecedente,
                 QFileInfo(path).absoluteFilePath());
        QVERIFY(logic->GetDatiBaseConta().RiprendiDesMovAnnoPrec);
        // Only the undated rate stays; its opening rate is last year's current rate.
        KDTabDati *rates = logic->GetTabCambi();
        QCOMPARE(rates->GetRowCount(), 1);
        QCOMPARE(Cell(rates, 0, ExchangeRates::Date), QString());
        // Compared as a decimal and not as text, so the test does not fix how many digits the rate
        // is written with.
        QCOMPARE(CStringW(Cell(rates, 0, ExchangeRates::RateOpening)).ConvToDecimal(),
                 CDecimal(QStringLiteral("1.5")));
        CD_RiportaSaldi_Parametri stored;
        // The parameters of the run are kept in the new year's document, where a later carry
        // forward can read them. The amount is again compared separately, since Differs() does not
        // look at it.
        QVERIFY(stored.LeggiDaDocumento(logic->GetDocument(), "CONTA", "RIPRENDISALDI"));
        QVERIFY(!stored.Differs(AllocateToEquity()));
        QCOMPARE(stored.amountToAllocate1, QStringLiteral("-500.00"));

        // The closed year: the same rows, the same file.
        QVERIFY(FileCartella::Save(*old.document));
        QCOMPARE(FileBytes(path), before);

        // Saved and opened again, the new year holds the same openings and priors.
        const QString nextPath = m_dir.filePath(QStringLiteral("y2024.ac2"));
        QVERIFY(Save(logic->GetDocument(), nextPath));
        Holder reopened(
            ToolMgr::GetCartMgr()->ApriFile(nextPath, QString(), false, false, false, false, true));
        auto *read = reopened.As<ContDoppia>();
        QVERIFY(read);
        // Cells are compared by row position and not looked up by account, so a change in the
        // order of the rows after reopening would fail as well.
        for (int i = 0; i < accounts->GetRowCount(); ++i) {
            for (const int column : {Accounts::Account, Accounts::Opening, Accounts::OpeningCurrency,
                                     Accounts::Prior, Accounts::Balance})
                QCOMPARE(Cell(read->GetTabConti(), i, column), Cell(accounts, i, column));
        }
    }

    // Banking rounding of version 4 gives the new year "Banking (Half at even)"; the password
    // goes with the year.
    void newYearLeavesVersion4Rounding()
    {
        Holder old(IdApplicazione(100, 130, 100));
        ContDoppia *closed = FillDoubleEntry(old.As<ContDoppia>());
        QVERIFY(closed);
        // This is a copy of the base data; the rounding and the password take effect in the
        // document only with the SetDatiBase call below.
        DatiBaseCartella data = old.document->GetDatiBase();
        data.arrotonda = CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4;
        data.SetPassword(QStringLiteral("secret"));
        old.document->SetDatiBase(data, nullptr);
        // The initial parameters name no account for the result. That is enough here, because this
        // test looks at the rounding and the password and not at the openings.
        NewYear next(closed->CreateNewYear(CD_RiportaSaldi_Parametri()));
        QVERIFY(next.logic);
        QCOMPARE(next.logic->GetDocument()->GetDatiBase().arrotonda,
                 int(CArrotonda::ARROT_HALF_EVEN));
        QCOMPARE(old.document->GetDatiBase().arrotonda,
                 int(CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4));
        // The new year keeps the closed year's password.
        QVERIFY(next.logic->GetDocument()->GetDatiBase().MatchesPassword(QStringLiteral("SECRET")));
        QVERIFY(!next.logic->GetDocument()->GetDatiBase().MatchesPassword(QString()));
    }

    // The allocation: an opening brought to zero is empty; an account the chart lacks is
    // reported with its id (and its share skipped).
    void allocation()
    {
        Holder old(IdApplicazione(100, 130, 100));
        ContDoppia *closed = FillDoubleEntry(old.As<ContDoppia>());
        QVERIFY(closed);
        CD_RiportaSaldi_Parametri params = AllocateToEquity();
        // Account 1000 is carried with 1500.00 and receives -1500.00, which leaves zero. The
        // opening must then be an empty cell, while the prior still shows 1500.00.
        params.accountToAllocate2 = QStringLiteral("1000");
        params.amountToAllocate2 = QStringLiteral("-1500.00");
        // The chart has no account 2999. The shares now add up to -500.00 - 1500.00 + 100.00 =
        // -1900.00 and no longer to the total of -500.00, and the new year is created all the
        // same.
        params.accountToAllocate3 = QStringLiteral("2999");
        params.amountToAllocate3 = QStringLiteral("100.00");
        NewYear next(closed->CreateNewYear(params));
        QVERIFY(next.logic);
        KDTabDati *accounts = next.logic->GetTabConti();
        QCOMPARE(IdCell(accounts, "1000", Accounts::OpeningCurrency), QString());
        QCOMPARE(IdCell(accounts, "1000", Accounts::Prior), QStringLiteral("1500.00"));
        QVERIFY2(HasMessage(next.logic->GetDocument(), "CONTONONTR", "2999"),
                 qPrintable(Messages(next.logic->GetDocument()).join(" | ")));
    }

    // A share of the result (in francs) for the euro account 1010 is refused with its id: its
    // opening stays the carried EUR 100.00 instead of 100.00 - 50.00 counted as euros.
    void allocationToAnAccountInAnotherCurrency()
    {
        Holder old(IdApplicazione(100, 130, 100));
        ContDoppia *closed = FillDoubleEntry(old.As<ContDoppia>());
        QVERIFY(closed);
        CD_RiportaSaldi_Parametri params = AllocateToEquity();
        // The two shares still make up the whole result, -450.00 - 50.00 = -500.00, so the
        // currency of 1010 is the one thing that is out of order.
        params.amountToAllocate1 = QStringLiteral("-450.00");
        params.accountToAllocate2 = QStringLiteral("1010");
        params.amountToAllocate2 = QStringLiteral("-50.00");
        NewYear next(closed->CreateNewYear(params));
        QVERIFY(next.logic);
        KDTabDati *accounts = next.logic->GetTabConti();
        QCOMPARE(IdCell(accounts, "1010", Accounts::OpeningCurrency), QStringLiteral("100.00"));
        // The refusal uses the message that carryForwardMessages() expects for an account whose
        // currency has changed between the years, here with the id of the receiving account.
        QVERIFY2(HasMessage(next.logic->GetDocument(), "CONTOCONDIVISEDIVERSE", "1010"),
                 qPrintable(Messages(next.logic->GetDocument()).join(" | ")));
    }

    // The carry forward run again on the new year (the update of the openings): it replaces
    // what the first run set, skips last year's accounts without balance even when the new
    // chart lacks them, reports the others, and is one undo step.
    void carryForwardAgain()
    {
        Holder old(IdApplicazione(100, 130, 100));
        ContDoppia *closed = FillDoubleEntry(old.As<ContDoppia>());
        QVERIFY(closed);
        NewYear next(closed->CreateNewYear(AllocateToEquity()));
        ContDoppia *logic = next.logic;
        QVERIFY(logic);
        KDTabDati *accounts = logic->GetTabConti();
        // 2000 (no balance last year) and 3000 (a balance) leave the new chart; 1000 gets an
        // opening of its own that the run replaces.
        QVERIFY(accounts->RemoveRighe(FindId(accounts, "2000"), 1));
        // The row is looked up again after the first removal, because removing 2000 has moved the
        // rows below it.
        QVERIFY(accounts->RemoveRighe(FindId(accounts, "3000"), 1));
        QString typed = QStringLiteral("7.00");
        QVERIFY(accounts->SetCampo(FindId(accounts, "1000"), Accounts::OpeningCurrency, typed));
        // Clearing the list makes sure that the messages read below come from the second run and
        // not from the creation of the year or from the edits.
        ToolMgr::GetMsgMgr()->ClearList(false);
        logic->GetDocument()->GetStoriaUndo().SetMaxUndo(10);
        // Counted after the removals and the typed opening, so the single step expected later is
        // the carry forward alone and undoing it leaves those edits in place.
        const int undoBefore = logic->GetDocument()->GetStoriaUndo().GetUndoCount();

        logic->CarryForwardBalances(closed, AllocateToEquity());
        // The typed 7.00 is replaced and not added to: the result is 1500.00, not 1507.00.
        QCOMPARE(IdCell(accounts, "1000", Accounts::OpeningCurrency), QStringLiteral("1500.00"));
        // The opening is worked out again from last year's balance, -1150.00 - 500.00 = -1650.00.
        // Adding the share to the opening already there would give -2150.00.
        QCOMPARE(IdCell(accounts, "2800", Accounts::OpeningCurrency), QStringLiteral("-1650.00"));
        const QStringList messages = Messages(logic->GetDocument());
        QVERIFY2(HasMessage(logic->GetDocument(), "CONTONONTR", "3000"), qPrintable(messages.join(" | ")));
        // Both accounts are missing from the new chart. 3000 had a balance of 300.00 last year,
        // which now has nowhere to go; 2000 had none, so nothing is lost and nothing is reported.
        QVERIFY2(!HasMessage(logic->GetDocument(), "CONTONONTR", "2000"), qPrintable(messages.join(" | ")));
        QCOMPARE(logic->GetDocument()->GetStoriaUndo().GetUndoCount(), undoBefore + 1);

        QVERIFY(logic->GetDocument()->GetStoriaUndo().Undo());
        // The undo brings back the typed 7.00, which proves that it reverted the carry forward and
        // not the edit made before it.
        QCOMPARE(IdCell(accounts, "1000", Accounts::OpeningCurrency), QStringLiteral("7.00"));
    }

    void carryForwardMessages_data()
    {
        QTest::addColumn<int>("situation");
        QTest::newRow("multi-currency flags differ") << 0;
        QTest::newRow("other multiplier") << 1;
        QTest::newRow("other currency") << 2;
        QTest::newRow("result not allocated") << 3;
    }
    // Situation 0 uses a separate document and returns early. The others start from a properly
    // created new year, spoil one thing in it or in the parameters, and run the carry forward a
    // second time to collect its message.
    void carryForwardMessages()
    {
        QFETCH(int, situation);
        Holder old(IdApplicazione(100, 130, 100));
        ContDoppia *closed = FillDoubleEntry(old.As<ContDoppia>());
        QVERIFY(closed);
        if (situation == 0) {
            // A document without currencies refuses a multi-currency previous year and
            // changes nothing.
            Holder plain(IdApplicazione(100, 110, 100));
            auto *logic = FillDoubleEntry(plain.As<ContDoppia>());
            QVERIFY(logic);
            // The rows are copied before the refused call, so the comparison below is against the
            // earlier state. The row count is checked first, which keeps the loop inside both
            // lists.
            const ListaRighe before = logic->GetTabConti()->GetRighe();
            logic->CarryForwardBalances(closed, AllocateToEquity());
            QVERIFY(HasMessage(plain.document, "RIPRENDISALDICONMULTI"));
            QCOMPARE(logic->GetTabConti()->GetRowCount(), before.GetCount());
            for (int i = 0; i < before.GetCount(); ++i)
                QVERIFY(logic->GetTabConti()->GetRighe().At(i) == before.At(i));
            return;
        }
        NewYear next(closed->CreateNewYear(AllocateToEquity()));
        ContDoppia *logic = next.logic;
        QVERIFY(logic);
        KDTabDati *accounts = logic->GetTabConti();
        KDTabDati *rates = logic->GetTabCambi();
        CD_RiportaSaldi_Parametri params = AllocateToEquity();
        // The first row has an opening rate of 140 to be kept, the second has none, so the checks
        // can tell "left as it was" from "left empty".
        if (situation == 1) {
            // Another multiplier keeps the opening rate and is reported on the rate row; a
            // dated row gets no opening rate at all.
            Fill(rates, {Row({{ExchangeRates::Currency, "EUR"},
                              {ExchangeRates::Multiplier, "100"},
                              {ExchangeRates::Rate, "150"},
                              {ExchangeRates::RateOpening, "140"}}),
                         Row({{ExchangeRates::Currency, "EUR"},
                              {ExchangeRates::Date, "20240301"},
                              {ExchangeRates::Multiplier, "1"},
                              {ExchangeRates::Rate, "1.4"}})});
        } else if (situation == 2) {
            // Last year 1010 was kept in euros. Making it a franc account in the new year means
            // that its old balance in currency no longer fits the account.
            QString chf = QStringLiteral("CHF");
            QVERIFY(accounts->SetCampo(FindId(accounts, "1010"), Accounts::Currency, chf));
        } else {
            params.allocate = false;
        }
        ToolMgr::GetMsgMgr()->ClearList(false);
        logic->CarryForwardBalances(closed, params);
        KivCartella *document = logic->GetDocument();
        const QString all = Messages(document).join(QStringLiteral(" | "));
        if (situation == 1) {
            QVERIFY2(HasMessage(document, "MOLT_CAMBIODIVERSO"), qPrintable(all));
            QCOMPARE(Cell(rates, 0, ExchangeRates::RateOpening), QStringLiteral("140"));
            QCOMPARE(Cell(rates, 1, ExchangeRates::RateOpening), QString());
        } else if (situation == 2) {
            QVERIFY2(HasMessage(document, "CONTOCONDIVISEDIVERSE", "1010"), qPrintable(all));
            // Creating the year had put 150.00 and 100.00 into these cells, as newYear() shows.
            // After this run both are empty, so no euro amount remains on an account now kept in
            // francs.
            QCOMPARE(IdCell(accounts, "1010", Accounts::Prior), QString());
            QCOMPARE(IdCell(accounts, "1010", Accounts::OpeningCurrency), QString());
        } else {
            // The result of 500.00 stays out of the openings: with last year's roundings they
            // do not balance either, so it is the result not yet assigned.
            const QString difference = logic->GetDatiBaseConta().DifferenzaSaldiIniziali;
            QVERIFY(!difference.isEmpty());
            // The sign is dropped on purpose of the check: it is the size of the difference, 500,
            // that identifies the unallocated result. The message must carry the same text as the
            // stored difference.
            QCOMPARE(CStringW(difference).ConvToDecimal().Abs(), CDecimal(QStringLiteral("500")));
            QVERIFY2(HasMessage(document, "UTILE_NONRIPARTITO", difference), qPrintable(all));
            QVERIFY(!HasMessage(document, "APERTURA_WRNDIFFCAMBI_ARROT"));
        }
    }

    // Openings that balance with last year's rounding but not with this year's: the
    // difference is one of rounding, which the user balances by hand. EUR 0.25 at 0.5 is
    // 0.125 CHF: 0.13 rounded half up, 0.12 half even; two such accounts and -0.26 balance
    // half up only.
    void roundingDifferenceOfOpenings()
    {
        // Builds the same small book for both years, differing only in its rounding: two euro
        // accounts in rows 0 and 1 and a franc account in row 2, with no openings yet.
        const auto make = [](int rounding) {
            ParametriNuovoFile params(IdApplicazione(100, 120, 100));
            params.decimaliImporti = 2;
            params.decimaliImportiDivisa = 2;
            params.arrotondamento = rounding;
            KivCartella *document = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
            auto *logic = document ? qobject_cast<ContDoppia *>(document->GetAction()) : nullptr;
            // QVERIFY cannot be used in a function that returns a value, so a failed creation
            // hands back the document as it is, and the check on the logic after the Holder
            // reports it.
            if (!logic)
                return document;
            logic->SetArrotondaSu05(rounding);
            logic->DatiBaseConta().DivisaBase = QStringLiteral("CHF");
            Fill(logic->GetTabCambi(), {Row({{ExchangeRates::Currency, "EUR"},
                                             {ExchangeRates::Multiplier, "1"},
                                             {ExchangeRates::Rate, "0.5"},
                                             {ExchangeRates::RateOpening, "0.5"}})});
            Fill(logic->GetTabConti(),
                 {Row({{Accounts::Account, "1000"}, {Accounts::BClass, "1"},
                       {Accounts::Currency, "EUR"}}),
                  Row({{Accounts::Account, "1010"}, {Accounts::BClass, "1"},
                       {Accounts::Currency, "EUR"}}),
                  Row({{Accounts::Account, "2800"}, {Accounts::BClass, "2"},
                       {Accounts::Currency, "CHF"}})});
            return document;
        };
        Holder old(make(CArrotonda::ARROT_HALF_UP));
        auto *previous = old.As<ContDoppia>();
        QVERIFY(previous);
        KDTabDati *chart = previous->GetTabConti();
        // The numbers are row positions in the chart built by make(): the two euro accounts get
        // 0.25 each and 2800 gets -0.26.
        for (const auto &cell : {std::make_pair(0, "0.25"), std::make_pair(1, "0.25"),
                                 std::make_pair(2, "-0.26")}) {
            QString text = QString::fromLatin1(cell.second);
            QVERIFY(chart->SetCampo(cell.first, Accounts::OpeningCurrency, text));
        }
        // The balances and the opening difference are read right after this, so the book has to be
        // recalculated with the openings just entered. Rounded half up they balance: 0.13 + 0.13 -
        // 0.26 = 0.
        previous->RecheckAll();
        QCOMPARE(previous->GetDatiBaseConta().DifferenzaSaldiIniziali, QString());
        QCOMPARE(Cell(chart, 0, Accounts::Balance), QStringLiteral("0.13"));

        Holder current(make(CArrotonda::ARROT_HALF_EVEN));
        auto *logic = current.As<ContDoppia>();
        QVERIFY(logic);
        logic->RecheckAll();
        CD_RiportaSaldi_Parametri carry;
        // Without allocation a remaining difference could also be taken for an unassigned result.
        // That makes it the right setting to check which of the two messages is chosen.
        carry.allocate = false;
        logic->CarryForwardBalances(previous, carry);
        const QString all = Messages(current.document).join(QStringLiteral(" | "));
        // With half even each euro account is worth 0.12, so the openings come to 0.12 + 0.12 -
        // 0.26 = -0.02. Last year's rounding would give zero, which is what marks the difference
        // as one of rounding.
        QCOMPARE(logic->GetDatiBaseConta().DifferenzaSaldiIniziali, QStringLiteral("-0.02"));
        QVERIFY2(HasMessage(current.document, "APERTURA_WRNDIFFCAMBI_ARROT"), qPrintable(all));
        QVERIFY2(!HasMessage(current.document, "UTILE_NONRIPARTITO"), qPrintable(all));
    }

    // The questions before a year is closed: pending exchange differences, then imbalances;
    // only Ok goes on, a sound book asks nothing.
    void confirmNewYear()
    {
        Holder old(IdApplicazione(100, 130, 100));
        ContDoppia *logic = FillDoubleEntry(old.As<ContDoppia>());
        QVERIFY(logic);
        {
            // Every block has its own script of answers, so a question left over from one case
            // cannot be answered by another.
            ScriptedDialogs dialogs;
            QVERIFY(logic->ConfirmNewYear());
            QCOMPARE(dialogs.Questions().size(), 0);
        }
        // EUR 100.00 booked at 150.00 is worth 137.50 at 1.375, so a difference of 12.50 is
        // pending. It is found only after RecheckAll has recalculated the book with the new rate.
        QString rate = QStringLiteral("1.375");
        QVERIFY(logic->GetTabCambi()->SetCampo(0, ExchangeRates::Rate, rate));
        logic->RecheckAll();
        {
            ScriptedDialogs dialogs;
            dialogs.ExpectAsk(kiv::UserDialogs::Cancel,
                              QStringLiteral("exchange rate differences not entered"));
            // Cancel on the first question ends the matter: a single question is scripted, and a
            // false result is expected without a second one.
            QVERIFY(!logic->ConfirmNewYear());
        }
        // Agreed to, then an imbalance: 1000's opening no longer matches.
        QString opening = QStringLiteral("999.00");
        // The rate is still 1.375, so the exchange difference stays pending and both questions are
        // due, in the order in which the next block expects them.
        QVERIFY(logic->GetTabConti()->SetCampo(0, Accounts::OpeningCurrency, opening));
        logic->RecheckAll();
        QVERIFY(logic->HasImbalances());
        {
            ScriptedDialogs dialogs;
            dialogs.ExpectAsk(kiv::UserDialogs::Ok, QStringLiteral("exchange rate differences"))
                .ExpectAsk(kiv::UserDialogs::Cancel, QStringLiteral("there are imbalances"));
            QVERIFY(!logic->ConfirmNewYear());
        }
        {
            ScriptedDialogs dialogs;
            dialogs.ExpectAsk(kiv::UserDialogs::Ok).ExpectAsk(kiv::UserDialogs::Ok);
            QVERIFY(logic->ConfirmNewYear());
        }
    }

    // Every question of the two commands is an Ok/Cancel/Help box on its catalogue message,
    // Cancel preferred: Help opens the message's help page and asks again.
    void questionsAreOkCancelHelp_data()
    {
        // newYear chooses the command under test, profitAccount says whether the account for
        // exchange gains stays set, and topic is the help page that the question has to open.
        QTest::addColumn<bool>("newYear");
        QTest::addColumn<bool>("profitAccount");
        QTest::addColumn<QString>("topic");
        QTest::newRow("new year, differences not entered")
            << true << true << QStringLiteral("DoppiaMsg::CHIUSURA_WRNDIFFCAMBI");
        QTest::newRow("exchange differences, accounts missing")
            << false << false << QStringLiteral("DoppiaMsg::CAMBI_MANCANOCONTIUTILI");
    }
    void questionsAreOkCancelHelp()
    {
        QFETCH(bool, newYear);
        QFETCH(bool, profitAccount);
        QFETCH(QString, topic);
        Holder old(IdApplicazione(100, 130, 100));
        ContDoppia *logic = FillDoubleEntry(old.As<ContDoppia>());
        QVERIFY(logic);
        QString rate = QStringLiteral("1.375");
        QVERIFY(logic->GetTabCambi()->SetCampo(0, ExchangeRates::Rate, rate));
        logic->RecheckAll();
        // Without this account the command for exchange differences has to ask before going on;
        // with it there would be no question to examine.
        if (!profitAccount)
            logic->DatiBaseConta().ContoUtiliDiCambio.clear();
        QStringList opened;
        // The callback collects the requested topics instead of opening a page, so the test can
        // check which page was asked for and how often.
        const ContDoppia::HelpOpener help = [&opened](const QString &id) { opened << id; };
        const auto confirm = [&] {
            return newYear ? logic->ConfirmNewYear(help) : logic->ConfirmExchangeDifferences(help);
        };
        {
            ScriptedDialogs dialogs;
            // Help does not decide anything: the same question comes back and the following Ok
            // settles it. Hence two questions in the list, but a single help topic.
            dialogs.ExpectAsk(kiv::UserDialogs::Help).ExpectAsk(kiv::UserDialogs::Ok);
            QVERIFY(confirm());
            QCOMPARE(dialogs.Questions().size(), 2);
            for (const ScriptedDialogs::Question &question : dialogs.Questions()) {
                QCOMPARE(question.buttons, int(kiv::UserDialogs::Ok | kiv::UserDialogs::Cancel |
                                               kiv::UserDialogs::Help));
                QCOMPARE(question.defaultButton, int(kiv::UserDialogs::Cancel));
            }
            QCOMPARE(opened, QStringList{topic});
        }
        {
            ScriptedDialogs dialogs;
            dialogs.ExpectAsk(kiv::UserDialogs::Cancel);
            QVERIFY(!confirm());
        }
    }

    // The checks before exchange differences are recorded.
    void confirmExchangeDifferences()
    {
        Holder old(IdApplicazione(100, 130, 100));
        ContDoppia *logic = FillDoubleEntry(old.As<ContDoppia>());
        QVERIFY(logic);
        {
            // Nothing to record: a notice.
            ScriptedDialogs dialogs;
            dialogs.ExpectNotice(false, QStringLiteral("No exchange rate differences"));
            QVERIFY(!logic->ConfirmExchangeDifferences());
        }
        QString rate = QStringLiteral("1.375");
        QVERIFY(logic->GetTabCambi()->SetCampo(0, ExchangeRates::Rate, rate));
        logic->RecheckAll();
        {
            ScriptedDialogs dialogs;
            // With a difference pending and both accounts usable the command goes ahead without a
            // dialog. This is the reference for the two cases below, which each spoil one account.
            QVERIFY(logic->ConfirmExchangeDifferences());
        }
        logic->DatiBaseConta().ContoUtiliDiCambio.clear();
        {
            ScriptedDialogs dialogs;
            dialogs.ExpectAsk(kiv::UserDialogs::Cancel, QStringLiteral("are missing"));
            QVERIFY(!logic->ConfirmExchangeDifferences());
        }
        // The loss account kept in euros: a message at its row, nothing recorded.
        logic->DatiBaseConta().ContoUtiliDiCambio = QStringLiteral("4990");
        KDTabDati *accounts = logic->GetTabConti();
        QString eur = QStringLiteral("EUR");
        // 3990 is the account that takes the losses. Exchange differences are amounts in the basic
        // currency, so an account kept in euros cannot receive them.
        QVERIFY(accounts->SetCampo(FindId(accounts, "3990"), Accounts::Currency, eur));
        ToolMgr::GetMsgMgr()->ClearList(false);
        {
            ScriptedDialogs dialogs;
            dialogs.ExpectNotice(false, QStringLiteral("account not in basic currency"));
            QVERIFY(!logic->ConfirmExchangeDifferences());
        }
        // The user gets both signs of the refusal: the notice in the dialog above and this entry
        // in the message list.
        QVERIFY(HasMessage(old.document, "CTDIFFCNONDIVBASE"));
    }

    void exchangeDifferences_data()
    {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("debit");
        QTest::addColumn<QString>("credit");
        QTest::addColumn<QString>("description");
        // EUR 100.00 booked at 150.00: at 1.375 worth 137.50, 12.50 lost; at 1.625 worth
        // 162.50, 12.50 gained.
        QTest::newRow("loss") << "1.375" << "3990" << "1010" << "Exchange rate loss Bank EUR";
        QTest::newRow("profit") << "1.625" << "1010" << "4990" << "Exchange rate profit Bank EUR";
    }
    // The amount is positive in both rows; the direction lies in the accounts. A loss debits 3990
    // and credits the bank, a profit debits the bank and credits 4990.
    void exchangeDifferences()
    {
        QFETCH(QString, rate);
        QFETCH(QString, debit);
        QFETCH(QString, credit);
        QFETCH(QString, description);
        Holder old(IdApplicazione(100, 130, 100));
        ContDoppia *logic = FillDoubleEntry(old.As<ContDoppia>());
        QVERIFY(logic);
        QVERIFY(logic->GetTabCambi()->SetCampo(0, ExchangeRates::Rate, rate));
        logic->RecheckAll();
        QVERIFY(logic->HasExchangeDifferences());
        old.document->GetStoriaUndo().SetMaxUndo(10);
        KDTabDati *moves = logic->GetTabMovimenti();
        // The row count before recording is also the position of the row that will be appended,
        // which is how the cells below are addressed.
        const int before = moves->GetRowCount();

        QVERIFY(logic->RecordExchangeDifferences(QStringLiteral("20231231")));
        QCOMPARE(moves->GetRowCount(), before + 1);
        QCOMPARE(Cell(moves, before, Transactions::Date), QStringLiteral("20231231"));
        QCOMPARE(Cell(moves, before, Transactions::AccountDebit), debit);
        QCOMPARE(Cell(moves, before, Transactions::AccountCredit), credit);
        QCOMPARE(Cell(moves, before, Transactions::Amount), QStringLiteral("12.50"));
        QCOMPARE(Cell(moves, before, Transactions::Description),
                 description);
        // The row is in francs although 1010 is a euro account: it corrects the franc value and
        // leaves the EUR 100.00 alone. After a loss 150.00 - 12.50 = 137.50 is booked, exactly
        // what the euros are worth, so no difference remains.
        QCOMPARE(Cell(moves, before, Transactions::ExchangeCurrency), QStringLiteral("CHF"));
        // Posted: no difference is left and the books still balance.
        QVERIFY(!logic->HasExchangeDifferences());
        QCOMPARE(logic->GetDatiBaseConta().DifferenzaDareAvere, QString());

        // One undo takes the rows out again.
        QVERIFY(old.document->GetStoriaUndo().Undo());
        QCOMPARE(moves->GetRowCount(), before);
        QVERIFY(logic->HasExchangeDifferences());
        // No date: nothing is recorded.
        QVERIFY(logic->RecordExchangeDifferences(QString()));
        QCOMPARE(moves->GetRowCount(), before);
    }

    // Two foreign accounts: two rows in Accounts order, one date; without currencies nothing.
    void exchangeDifferencesOfTwoAccounts()
    {
        Holder old(IdApplicazione(100, 130, 100));
        ContDoppia *logic = FillDoubleEntry(old.As<ContDoppia>());
        QVERIFY(logic);
        KDTabDati *accounts = logic->GetTabConti();
        TipoRiga second = Row({{Accounts::Account, "1020"}, {Accounts::Description, "Bank 2"},
                               {Accounts::BClass, "1"}, {Accounts::Currency, "EUR"},
                               {Accounts::OpeningCurrency, "20.00"}});
        // The new account goes directly below 1010, so the order of the built rows can be compared
        // with the order of the chart.
        QVERIFY(accounts->InsertRighe(FindId(accounts, "1010") + 1, second, true));
        QString rate = QStringLiteral("1.375");
        QVERIFY(logic->GetTabCambi()->SetCampo(0, ExchangeRates::Rate, rate));
        logic->RecheckAll();
        ListaRighe rows;
        // This call fills a list and leaves the transactions table out of it, which lets the test
        // look at the rows before anything is posted.
        QVERIFY(logic->BuildExchangeDifferenceRows(QStringLiteral("20231231"), rows));
        QCOMPARE(rows.GetCount(), 2);
        // 1020: EUR 20.00 booked at 30.00, worth 27.50 now: 2.50.
        QCOMPARE(rows.At(0).GetCampo(Transactions::AccountCredit), QStringLiteral("1010"));
        QCOMPARE(rows.At(1).GetCampo(Transactions::AccountCredit), QStringLiteral("1020"));
        QCOMPARE(rows.At(1).GetCampo(Transactions::Amount), QStringLiteral("2.50"));
        QCOMPARE(rows.At(1).GetCampo(Transactions::Date), QStringLiteral("20231231"));

        Holder plain(IdApplicazione(100, 110, 100));
        auto *withoutCurrencies = FillDoubleEntry(plain.As<ContDoppia>());
        QVERIFY(withoutCurrencies);
        const int count = withoutCurrencies->GetTabMovimenti()->GetRowCount();
        // The book without currencies reports success and adds no row, just as a missing date does
        // in exchangeDifferences().
        QVERIFY(withoutCurrencies->RecordExchangeDifferences(QStringLiteral("20231231")));
        QCOMPARE(withoutCurrencies->GetTabMovimenti()->GetRowCount(), count);
    }

    // Seeded books with VAT: the new year's openings are the old balances of classes 1 and 2
    // (the result allocated to the equity account), its "Prior" every old balance, the
    // openings balance, and a save and reopen gives the same accounts. The result of the
    // balance sheet is the sum of the class 1 and 2 balances, an unbalanced opening of the
    // old year included, so allocating it balances the new openings.
    void newYearProperty_data()
    {
        QTest::addColumn<quint32>("seed");
        // The seeds are fixed, and the seed is the row's name, so a failure can be repeated with
        // the same books.
        for (quint32 seed : {11u, 2024u, 77777u})
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void newYearProperty()
    {
        QFETCH(quint32, seed);
        // The books depend on the order of the calls to random. Adding, removing or moving one of
        // them changes all values drawn after it, and with them the books of each seed.
        QRandomGenerator random(seed);
        Holder old(IdApplicazione(100, 110, 100));
        auto *closed = old.As<ContDoppia>();
        QVERIFY(closed);
        closed->DatiBaseConta().DataInizio = QStringLiteral("20230101");
        closed->DatiBaseConta().DataFine = QStringLiteral("20231231");
        Fill(closed->GetTabCodiciIva(),
             {Row({{VatCodes::VatCode, "V8"}, {VatCodes::VatRate, "8.00"},
                   {VatCodes::VatAccount, "1170"}}),
              Row({{VatCodes::VatCode, "S8"}, {VatCodes::VatRate, "8.00"},
                   {VatCodes::IsDue, "1"}, {VatCodes::VatAccount, "2200"}})});
        QStringList ids;
        QVector<TipoRiga> chart;
        // The index is part of the id, which keeps the ids unique: 0 gives 1000, 1 gives 2001, 2
        // gives 3002, 3 gives 4003, 4 gives 1004, and so on to 4011.
        for (int i = 0; i < 12; ++i) {
            const int bClass = 1 + i % 4;
            const QString id = QString::number(bClass * 1000 + i);
            ids << id;
            TipoRiga row = Row({{Accounts::BClass, ""}});
            row.SetCampo(Accounts::Account, id);
            row.SetCampo(Accounts::BClass, QString::number(bClass));
            // About half of the accounts in classes 1 and 2 get an opening between 1.25 and
            // 89999.25. This book has no currencies, so the amount goes straight into the opening
            // column.
            if (bClass <= 2 && random.bounded(2))
                row.SetCampo(Accounts::Opening, QString::number(random.bounded(1, 90000)) +
                                                    QStringLiteral(".25"));
            chart << row;
        }
        // These three accounts are not in ids, so no transaction names them directly. 1170 and
        // 2200 are the accounts of the two VAT codes; 2900 stays without movements, and its new
        // opening is therefore the allocated result alone.
        chart << Row({{Accounts::Account, "1170"}, {Accounts::BClass, "1"}})
              << Row({{Accounts::Account, "2200"}, {Accounts::BClass, "2"}})
              << Row({{Accounts::Account, "2900"}, {Accounts::BClass, "2"}});
        ListaRighe list;
        for (const TipoRiga &row : chart)
            list.AppendRiga(row, true);
        closed->GetTabConti()->SetRighe(list);
        ListaRighe moves;
        // Days are drawn from 1 to 28, so the date exists in whichever month is drawn.
        for (int i = 0; i < 60; ++i) {
            TipoRiga row;
            row.SetCampo(Transactions::Date,
                         QStringLiteral("2023%1%2")
                             .arg(1 + random.bounded(12), 2, 10, QLatin1Char('0'))
                             .arg(1 + random.bounded(28), 2, 10, QLatin1Char('0')));
            // Ids by class: the ids list cycles through the classes 1 to 4.
            const auto ofClass = [&](int bClass) { return ids.at(4 * random.bounded(3) + bClass - 1); };
            // For class 3 and a drawn 2 the index in ofClass is 4 * 2 + 3 - 1 = 10, which is
            // account 3010. Kinds 0 and 3 take two accounts from the whole list, possibly the same
            // one twice.
            const int kind = random.bounded(4);
            if (kind == 1) {
                // A purchase with recoverable VAT.
                row.SetCampo(Transactions::AccountDebit, ofClass(3));
                row.SetCampo(Transactions::AccountCredit, ofClass(1));
                row.SetCampo(Transactions::VatCode, QStringLiteral("V8"));
            } else if (kind == 2) {
                // A sale with due VAT.
                row.SetCampo(Transactions::AccountDebit, ofClass(1));
                row.SetCampo(Transactions::AccountCredit, ofClass(4));
                row.SetCampo(Transactions::VatCode, QStringLiteral("S8"));
            } else {
                row.SetCampo(Transactions::AccountDebit, ids.at(random.bounded(ids.size())));
                row.SetCampo(Transactions::AccountCredit, ids.at(random.bounded(ids.size())));
            }
            // Drawn in hundredths and then divided, so the amounts run from 0.01 to 4999.99 and
            // have exactly two decimals.
            row.SetCampo(Transactions::Amount, QString::number(random.bounded(1, 500000) / 100.0,
                                                               'f', 2));
            moves.AppendRiga(row, true);
        }
        closed->GetTabMovimenti()->SetRighe(moves);
        closed->RecheckAll();
        // Every transaction has both a debit and a credit account, so debits and credits agree
        // whatever the seed. Only the openings may be out of balance.
        QCOMPARE(closed->GetDatiBaseConta().DifferenzaDareAvere, QString());

        CD_RiportaSaldi_Parametri params;
        CStringW result(closed->GetBalanceSheetResult());
        // The balances of classes 1 and 2 add up to the result, so adding its inverse to 2900
        // brings the sum of the new openings to zero, as checked after the loop.
        result.InvertiSegno();
        params.accountToAllocate1 = QStringLiteral("2900");
        params.amountToAllocate1 = result;
        NewYear next(closed->CreateNewYear(params));
        QVERIFY(next.logic);
        KDTabDati *oldAccounts = closed->GetTabConti();
        KDTabDati *accounts = next.logic->GetTabConti();
        QCOMPARE(accounts->GetRowCount(), oldAccounts->GetRowCount());
        for (int i = 0; i < oldAccounts->GetRowCount(); ++i) {
            const QString id = Cell(oldAccounts, i, Accounts::Account);
            const QString balance = Cell(oldAccounts, i, Accounts::Balance);
            const int bClass = Cell(oldAccounts, i, Accounts::BClass).toInt();
            QCOMPARE(Cell(accounts, i, Accounts::Account), id);
            QCOMPARE(Cell(accounts, i, Accounts::Prior), balance);
            // For classes 3 and 4 an empty text is converted, which counts as zero. The opening is
            // converted in the same way, so an empty cell and a zero are equal in this comparison.
            CDecimal expected = CStringW(bClass <= 2 ? balance : QString()).ConvToDecimal();
            if (id == QLatin1String("2900"))
                expected += CStringW(params.amountToAllocate1).ConvToDecimal();
            QCOMPARE(CStringW(Cell(accounts, i, Accounts::Opening)).ConvToDecimal(), expected);
        }
        QCOMPARE(next.logic->GetDatiBaseConta().DifferenzaSaldiIniziali, QString());

        // The seed is part of the file name because the directory is shared by all rows.
        const QString path = m_dir.filePath(QStringLiteral("seed%1.ac2").arg(seed));
        QVERIFY(Save(next.logic->GetDocument(), path));
        Holder reopened(
            ToolMgr::GetCartMgr()->ApriFile(path, QString(), false, false, false, false, true));
        auto *read = reopened.As<ContDoppia>();
        QVERIFY(read);
        QCOMPARE(read->GetTabConti()->GetRowCount(), accounts->GetRowCount());
        // Unlike newYear(), which compares five columns, this compares all field values of each
        // row, and the row counts were compared before.
        for (int i = 0; i < accounts->GetRowCount(); ++i)
            QVERIFY(read->GetTabConti()->GetRighe().At(i).GetCampiValori().IsEqual(
                accounts->GetRighe().At(i).GetCampiValori()));
    }

private:
    // Created once with the test object and removed with it. Tests that save must choose different
    // file names, since files from earlier tests are still there.
    QTemporaryDir m_dir;
};

// The program runs without a GUI application, so no real dialog can be shown; the questions of the
// commands are answered by ScriptedDialogs.
QTEST_GUILESS_MAIN(TestNewYear)
#include "tst_newyear.moc"

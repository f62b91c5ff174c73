// The developer menu over the program's main window: its one entry, the filling of missing
// amounts in currency in the current document window's multi-currency book, the single undo
// step of a run, the untouched rows and books, and the message of a changed result.
#include "kiv70.h"

#include "appglobals.h"
#include "cassabasewindow.h"
#include "columnids.h"
#include "contabasewindow.h"
#include "contcassa.h"
#include "contdoppia.h"
#include "gruppoundo.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kdwindowmangager.h"
#include "kivcartella.h"
#include "kivdatawindow.h"
#include "kivtest.h"
#include "msgmgr.h"
#include "noticerecorder.h"
#include "storiaundo.h"
#include "testmenu.h"
#include "yearfixture.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>

#include <memory>

using namespace kiv::col;
using yeartest::Cell;
using yeartest::Fill;
using yeartest::Row;

namespace {

// The columns the tool reads or writes, and those a change of the row could reach.
const int kColumns[] = {Transactions::Date,         Transactions::Description,
                        Transactions::AccountDebit, Transactions::AccountCredit,
                        Transactions::Amount,       Transactions::AmountCurrency,
                        Transactions::ExchangeCurrency};

QStringList Snapshot(KDTabDati *table)
{
    QStringList rows;
    for (int r = 0; r < table->GetRowCount(); ++r) {
        QStringList cells;
        for (const int column : kColumns)
            cells.append(Cell(table, r, column));
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows;
}

// A multi-currency double entry with basic currency CHF (kind 100.120):
//   1000 Cash  BClass 1, no currency     3000 Costs  BClass 3, no currency
//   1010 Bank  BClass 1, CHF             1020 Bank   BClass 1, USD (rate 0.9)
//   4000 Sales BClass 4, CHF             3990, 4990  the exchange accounts, CHF
void FillAccounts(ContDoppia *logic)
{
    ContaDatiBase &data = logic->DatiBaseConta();
    data.DivisaBase = QStringLiteral("CHF");
    data.DataInizio = QStringLiteral("20240101");
    data.DataFine = QStringLiteral("20241231");
    data.ContoUtiliDiCambio = QStringLiteral("4990");
    data.ContoPerditeDiCambio = QStringLiteral("3990");
    Fill(logic->GetTabCambi(), {Row({{ExchangeRates::Currency, "USD"},
                                     {ExchangeRates::Multiplier, "1"},
                                     {ExchangeRates::Rate, "0.9"},
                                     {ExchangeRates::RateOpening, "0.9"}})});
    Fill(logic->GetTabConti(),
         {Row({{Accounts::Account, "1000"}, {Accounts::Description, "Cash"}, {Accounts::BClass, "1"}}),
          Row({{Accounts::Account, "1010"}, {Accounts::Description, "Bank CHF"},
               {Accounts::BClass, "1"}, {Accounts::Currency, "CHF"}}),
          Row({{Accounts::Account, "1020"}, {Accounts::Description, "Bank USD"},
               {Accounts::BClass, "1"}, {Accounts::Currency, "USD"}}),
          Row({{Accounts::Account, "3000"}, {Accounts::Description, "Costs"}, {Accounts::BClass, "3"}}),
          Row({{Accounts::Account, "4000"}, {Accounts::Description, "Sales"},
               {Accounts::BClass, "4"}, {Accounts::Currency, "CHF"}}),
          Row({{Accounts::Account, "3990"}, {Accounts::BClass, "3"}, {Accounts::Currency, "CHF"}}),
          Row({{Accounts::Account, "4990"}, {Accounts::BClass, "4"}, {Accounts::Currency, "CHF"}})});
}

TipoRiga Move(const char *date, const char *debit, const char *credit, const char *amount,
              const char *description)
{
    return Row({{Transactions::Date, date},
                {Transactions::AccountDebit, debit},
                {Transactions::AccountCredit, credit},
                {Transactions::Amount, amount},
                {Transactions::Description, description}});
}

int DifferenceMessages(KivCartella *document)
{
    int count = 0;
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (const qulonglong id : messages->GetMessageIds(document)) {
        if (messages->GetMessage(id).text == TestMenu::DifferenceMessage())
            ++count;
    }
    return count;
}

} // namespace

class TestTestMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void oneEntry();
    void fillsMissingAmountsInOneUndoStep();
    void cashBookChangesNothing();
    void singleCurrencyBookChangesNothing();
    void noWindowDoesNothing();
    void changedResultIsReported();

private:
    std::unique_ptr<kiv70> NewWindow();

    QTemporaryDir m_dir;
};

void TestTestMenu::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(m_dir.isValid());
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestTestMenu::init()
{
    QVERIFY(CreateAppGlobals());
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    settings->SetStoreFile(m_dir.filePath(QStringLiteral("settings.ini")));
    settings->SetDefaults();
    settings->CheckForProgramUpdate = false;
    RegisterContDoppia();
    RegisterContCassa();
    KDWindowMangager::ClearWindowClasses();
    CassaBaseWindow::Register();
    ContaBaseWindow::Register();
}

void TestTestMenu::cleanup()
{
    KDWindowMangager::ClearWindowClasses();
    DeleteAppGlobals();
}

std::unique_ptr<kiv70> TestTestMenu::NewWindow()
{
    auto window = std::make_unique<kiv70>();
    window->initMainWindow();
    window->show();
    return window;
}

void TestTestMenu::oneEntry()
{
    const auto window = NewWindow();
    TestMenu menu(window->GetWindowManager());
    QCOMPARE(menu.actions().size(), 1);
    QCOMPARE(menu.actions().first()->text(), QStringLiteral("Riempi importi moneta mancanti"));
    // The commands without a body run without effect.
    for (const char *slot : {"testConta", "testCompare", "testAnalizzaTraduzioni",
                             "testAnalizzaTraduzioniAffiancate", "testAnalizzaErroriTraduzioni",
                             "testEsempiCfg", "testConvertiEsempi", "testApplicaScript",
                             "testSpareOne", "testSpareTwo"})
        QVERIFY2(QMetaObject::invokeMethod(&menu, slot), slot);
    QVERIFY(window->close());
}

void TestTestMenu::fillsMissingAmountsInOneUndoStep()
{
    const auto window = NewWindow();
    yeartest::Holder book(IdApplicazione(100, 120, 100));
    auto *logic = book.As<ContDoppia>();
    QVERIFY(logic);
    QVERIFY(logic->GetDatiBaseConta().MultiValuta);
    FillAccounts(logic);
    TipoRiga withCurrencyAmount = Move("20240112", "1010", "4000", "50.00", "has amount in currency");
    withCurrencyAmount.SetCampo(Transactions::ExchangeCurrency, QStringLiteral("CHF"));
    withCurrencyAmount.SetCampo(Transactions::AmountCurrency, QStringLiteral("50.00"));
    TipoRiga withCurrency = Move("20240113", "1010", "4000", "20.00", "has currency");
    withCurrency.SetCampo(Transactions::ExchangeCurrency, QStringLiteral("CHF"));
    Fill(logic->GetTabMovimenti(),
         {Move("20240110", "3000", "1000", "100.00", "no currency accounts"),
          Move("20240111", "1020", "1000", "100.00", "debit in USD"), withCurrencyAmount,
          withCurrency, Row({{Transactions::Description, "no amount"}}),
          Move("20240114", "1010", "1000", "30.00", "debit in CHF"),
          Move("20240115", "1000", "1020", "10.00", "credit in USD")});
    logic->RecheckAll();
    KDTabDati *moves = logic->GetTabMovimenti();
    const QStringList before = Snapshot(moves);
    NoticeRecorder answers;

    QVERIFY(window->GetWindowManager()->showKivWindow(book.document));

    // The window switches the message pop-up on; the tool alone may do so here.

    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    QCOMPARE(window->GetWindowManager()->currentKivWindow()->GetCartella(), book.document);
    const int openings = book.document->GetRefCount();
    StoriaUndo &history = book.document->GetStoriaUndo();
    const int steps = history.GetUndoCount();

    TestMenu menu(window->GetWindowManager());
    menu.actions().first()->trigger();

    // The result before: total expenses 100.00 (3000), nothing unbalanced.
    KDTabDati *totals = logic->GetTabTotali();
    QCOMPARE(Cell(totals, 3, Totals::Balance), QStringLiteral("100.00"));
    QCOMPARE(Cell(totals, 6, Totals::Balance), QString());
    QStringList expected = before;
    // Row 0: both accounts without currency: the amount becomes the amount in currency.
    expected[0] = "20240110|no currency accounts|3000|1000|100.00|100.00|";
    // Row 1: the debit account is in USD: the row takes the basic currency, nothing more.
    expected[1] = "20240111|debit in USD|1020|1000|100.00||CHF";
    // Row 5: an account in the basic currency counts as none.
    expected[5] = "20240114|debit in CHF|1010|1000|30.00|30.00|";
    // Row 6: the credit account is in USD.
    expected[6] = "20240115|credit in USD|1000|1020|10.00||CHF";
    QCOMPARE(Snapshot(moves), expected);

    // The basic-currency postings do not depend on the two columns filled: the rechecked
    // result stays, and nothing is reported.
    QCOMPARE(Cell(totals, 3, Totals::Balance), QStringLiteral("100.00"));
    QCOMPARE(Cell(totals, 6, Totals::Balance), QString());
    QCOMPARE(DifferenceMessages(book.document), 0);
    QVERIFY(!answers.notices.contains(TestMenu::DifferenceMessage()));
    QCOMPARE(answers.others, 0);
    QCOMPARE(history.GetUndoCount(), steps + 1);
    QCOMPARE(history.UndoCaption(), QStringLiteral("Edit"));
    // One operation per changed row, none for the rows left alone.
    QCOMPARE(history.GetFirstUndo()->GetCount(), 4);
    QCOMPARE(book.document->GetRefCount(), openings);

    QVERIFY(history.Undo());
    QCOMPARE(Snapshot(moves), before);
    book.document->SetModified(false);
    QVERIFY(window->close());
}

void TestTestMenu::cashBookChangesNothing()
{
    const auto window = NewWindow();
    yeartest::Holder book(IdApplicazione(110, 100, 100));
    QVERIFY(book.As<ContCassa>());
    KDTabDati *moves = book.Table(kiv::tab::Transactions);
    QVERIFY(moves);
    Fill(moves, {Row({{Transactions::Date, "20240110"}, {Transactions::Description, "x"}})});
    const QString before = Snapshot(moves).join(QLatin1Char('\n'));
    QVERIFY(window->GetWindowManager()->showKivWindow(book.document));
    // The window switches the message pop-up on; the tool alone may do so here.
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    const int steps = book.document->GetStoriaUndo().GetUndoCount();
    const int openings = book.document->GetRefCount();
    TestMenu menu(window->GetWindowManager());
    menu.actions().first()->trigger();
    QCOMPARE(Snapshot(moves).join(QLatin1Char('\n')), before);
    QCOMPARE(book.document->GetStoriaUndo().GetUndoCount(), steps);
    QCOMPARE(book.document->GetRefCount(), openings);
    book.document->SetModified(false);
    QVERIFY(window->close());
}

// A double entry without currencies has no amounts in currency to show: the tool writes none
// into it (they would be stored in the book unseen) and leaves no undo step.
void TestTestMenu::singleCurrencyBookChangesNothing()
{
    const auto window = NewWindow();
    yeartest::Holder book(IdApplicazione(100, 100, 100));
    auto *logic = book.As<ContDoppia>();
    QVERIFY(logic);
    QVERIFY(!logic->GetDatiBaseConta().MultiValuta);
    Fill(logic->GetTabConti(),
         {Row({{Accounts::Account, "1000"}, {Accounts::Description, "Cash"}, {Accounts::BClass, "1"}}),
          Row({{Accounts::Account, "3000"}, {Accounts::Description, "Costs"}, {Accounts::BClass, "3"}})});
    Fill(logic->GetTabMovimenti(), {Move("20240110", "3000", "1000", "100.00", "costs")});
    logic->RecheckAll();
    KDTabDati *moves = logic->GetTabMovimenti();
    const QStringList before = Snapshot(moves);
    QVERIFY(window->GetWindowManager()->showKivWindow(book.document));
    // The window switches the message pop-up on; the tool alone may do so here.
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    const int steps = book.document->GetStoriaUndo().GetUndoCount();
    const int openings = book.document->GetRefCount();
    TestMenu menu(window->GetWindowManager());
    menu.actions().first()->trigger();
    QCOMPARE(Snapshot(moves), before);
    QCOMPARE(Cell(moves, 0, Transactions::AmountCurrency), QString());
    QCOMPARE(book.document->GetStoriaUndo().GetUndoCount(), steps);
    QCOMPARE(book.document->GetRefCount(), openings);
    QCOMPARE(DifferenceMessages(book.document), 0);
    book.document->SetModified(false);
    QVERIFY(window->close());
}

void TestTestMenu::noWindowDoesNothing()
{
    const auto window = NewWindow();
    TestMenu menu(window->GetWindowManager());
    menu.actions().first()->trigger();
    TestMenu without(nullptr);
    without.actions().first()->trigger();
    QVERIFY(ToolMgr::GetMsgMgr()->GetMessageIds().isEmpty());
    QVERIFY(window->close());
}

void TestTestMenu::changedResultIsReported()
{
    const auto window = NewWindow();
    yeartest::Holder book(IdApplicazione(100, 120, 100));
    auto *logic = book.As<ContDoppia>();
    QVERIFY(logic);
    FillAccounts(logic);
    // Rows stored without a recheck: the Totals still read as before any posting, empty.
    Fill(logic->GetTabMovimenti(), {Move("20240110", "3000", "1000", "100.00", "costs"),
                                    Move("20240111", "1020", "1000", "40.00", "to USD")});
    KDTabDati *totals = logic->GetTabTotali();
    QCOMPARE(Cell(totals, 3, Totals::Balance), QString());
    QVERIFY(window->GetWindowManager()->showKivWindow(book.document));
    // The window switches the message pop-up on; the tool alone may do so here.
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);

    NoticeRecorder answers;
    TestMenu menu(window->GetWindowManager());
    menu.actions().first()->trigger();
    // The message comes last, after those of the recheck, and pops up.
    QVERIFY(!answers.notices.isEmpty());
    QCOMPARE(answers.notices.last(), TestMenu::DifferenceMessage());
    QCOMPARE(answers.notices.count(TestMenu::DifferenceMessage()), 1);
    QCOMPARE(answers.others, 0);
    // Total expenses: account 3000 (class 3) debited 100.00.
    QCOMPARE(Cell(totals, 3, Totals::Balance), QStringLiteral("100.00"));
    QVERIFY(ToolMgr::GetMsgMgr()->IsMsgDisplay());
    QCOMPARE(DifferenceMessages(book.document), 1);
    book.document->SetModified(false);
    QVERIFY(window->close());
}

QTEST_MAIN(TestTestMenu)

#include "tst_testmenu.moc"

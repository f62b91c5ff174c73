// The accounting document window: its menus by document kind, the accounting actions disabled
// while a long operation runs, the recalculation commands and the difference search, and the
// window manager choosing it for accounting documents only.
#include "kivtest.h"

#include "cardfixture.h"

#include "appglobals.h"
#include "applocaleinfo.h"
#include "contabasewindow.h"
#include "contcassa.h"
#include "contdoppia.h"
#include "kdtabdati.h"
#include "kdwindowmangager.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "msgmgr.h"
#include "scripteddialogs.h"
#include "shortcutkeys.h"
#include "storicocambi.h"
#include "userdialogs.h"
#include "waittool.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QScopeGuard>

namespace {

// Only how long a wait for the idle parts or the index's own thread may last: the parts begin
// after a quiet moment and a busy machine gives fewer of them, so the limit is far above any
// normal wait and a test never fails on a slow run.
constexpr int IdleReadLimitMs = 120000;

// A new document of the given kind, released when the holder goes.
struct Document
{
    Document(int group, int number)
    {
        ParametriNuovoFile params(IdApplicazione(group, number, 100));
        params.decimaliImporti = 2;
        document = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
    }
    ~Document()
    {
        if (document)
            ToolMgr::GetCartMgr()->Release(document, false);
    }
    Document(const Document &) = delete;
    Document &operator=(const Document &) = delete;
    KivCartella *document = nullptr;
};

QAction *FindAction(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Whether the action appears in the menu or any of its submenus.
bool InMenuTree(const QMenu *menu, const QAction *wanted)
{
    for (QAction *action : menu->actions()) {
        if (action == wanted || (action->menu() && InMenuTree(action->menu(), wanted)))
            return true;
    }
    return false;
}

} // namespace

class TestContaBaseWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void menusFollowTheDocumentKind_data();
    void menusFollowTheDocumentKind();
    void actionsDisabledWhileAnOperationRuns();
    void recheckRunsUnderProgressAndRestoresBalances();
    void differenceSearch();
    void windowManagerChoosesAccountingWindow();
    void sortByDateShowsTransactionsInOrder();
    void expiryDatesShowTheTransactionsDue();
    void recurringTransactionsKeepTheirRows();
    void cardIndexReadWhileIdleOnceShown();
    void cardIndexReadAgainWhileIdleAfterAnAccountEdit();
    void cardIndexReadOnItsOwnThreadOnceShown();

private:
    ScriptedDialogs *m_dialogs = nullptr;
    kiv::UserDialogs *m_previousDialogs = nullptr;
};

void TestContaBaseWindow::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(CreateAppGlobals());
    CreateAppLocaleInfo();
    RegisterContDoppia();
    RegisterContCassa();
    RegisterStoricoCambi();
    ContBase::SetShortcutTextProvider([](int kind) { return GetShortcutText(kind); });
}

void TestContaBaseWindow::cleanupTestCase()
{
    ContBase::SetShortcutTextProvider({});
    KDWindowMangager::ClearWindowClasses();
    DeleteAppLocaleInfo();
    DeleteAppGlobals();
}

void TestContaBaseWindow::init()
{
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    m_dialogs = new ScriptedDialogs;
    m_previousDialogs = kiv::SetUserDialogs(m_dialogs);
}

void TestContaBaseWindow::cleanup()
{
    kiv::SetUserDialogs(m_previousDialogs);
    const QStringList errors = m_dialogs->Errors();
    delete m_dialogs;
    m_dialogs = nullptr;
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

void TestContaBaseWindow::menusFollowTheDocumentKind_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("cash");
    QTest::addColumn<bool>("vat");
    QTest::addColumn<bool>("currency");
    QTest::newRow("double entry") << 100 << 100 << false << false << false;
    QTest::newRow("double entry with VAT") << 100 << 110 << false << true << false;
    QTest::newRow("double entry, currencies") << 100 << 120 << false << false << true;
    QTest::newRow("double entry, currencies and VAT") << 100 << 130 << false << true << true;
    QTest::newRow("cash book") << 130 << 100 << true << false << false;
    QTest::newRow("cash book with VAT") << 130 << 110 << true << true << false;
    QTest::newRow("cash book, second currency") << 130 << 140 << true << false << true;
}

void TestContaBaseWindow::menusFollowTheDocumentKind()
{
    QFETCH(int, group);
    QFETCH(int, number);
    QFETCH(bool, cash);
    QFETCH(bool, vat);
    QFETCH(bool, currency);
    Document doc(group, number);
    QVERIFY(doc.document);
    ContaBaseWindow window(doc.document);
    QVERIFY(window.GetContBase());

    const QList<QMenu *> menus = window.menuBarMenus();
    QCOMPARE(menus.size(), 2);
    QMenu *first = menus.at(0);
    QMenu *second = menus.at(1);
    QCOMPARE(first->title(), QStringLiteral("Account&1"));
    QCOMPARE(second->title(), QStringLiteral("Account&2"));

    const QString cards = cash ? QStringLiteral("Account/Category &cards...")
                               : QStringLiteral("Account &cards...");
    QVERIFY(FindAction(first, cards));
    QAction *groups = FindAction(first, QStringLiteral("En&hanced balance sheet with groups..."));
    QVERIFY(groups && groups->menu());
    QCOMPARE(groups->menu()->objectName(), cash ? QStringLiteral("ReportEnhancedSempliceGruppiJC")
                                                : QStringLiteral("ReportEnhancedGruppiJC"));

    QAction *vatReport = FindAction(first, QStringLiteral("&VAT/Sales tax report..."));
    QAction *swiss = FindAction(first, QStringLiteral("&Swiss VAT reports"));
    QCOMPARE(vatReport != nullptr, vat);
    QCOMPARE(swiss != nullptr, vat);
    if (vat) {
        const QList<QAction *> actions = first->actions();
        const int at = actions.indexOf(vatReport);
        QVERIFY(at > 0);
        QVERIFY(actions.at(at - 1)->isSeparator());
        QCOMPARE(actions.at(at + 1), swiss);
        QCOMPARE(swiss->menu()->actions().size(), 2);
        // The VAT summary is computed by this window itself: its entry and compositions
        // menu can be reached (they used to stay greyed out in every VAT book).
        QVERIFY(vatReport->isEnabled());
        QVERIFY(vatReport->menu() && vatReport->menu()->isEnabled());
        QCOMPARE(vatReport->menu()->objectName(), QStringLiteral("RiassuntoIva"));
        QVERIFY(!window.PendingActions().contains(vatReport));
    }
    QCOMPARE(FindAction(second, QStringLiteral(
                                    "Create &transaction for exchange rate variation...")) != nullptr,
             currency);

    // The XBRL instance and the customer and supplier operations are in no menu: eleven
    // actions (one a separator) beside those that the menus show.
    int outside = 0;
    for (QAction *action : window.AccountingActions()) {
        if (!InMenuTree(first, action) && !InMenuTree(second, action))
            ++outside;
        QVERIFY2(action->text() != QStringLiteral("Create Xbrl Instance...")
                     || (!InMenuTree(first, action) && !InMenuTree(second, action)),
                 "the XBRL entry is in a menu");
    }
    // Without VAT the VAT report and the two Swiss reports are out of the menus too, and
    // without currencies the exchange-rate entry: 11 + 3 + 1.
    QCOMPARE(outside, 11 + (vat ? 0 : 3) + (currency ? 0 : 1));
}

void TestContaBaseWindow::actionsDisabledWhileAnOperationRuns()
{
    Document doc(100, 110);
    QVERIFY(doc.document);
    ContaBaseWindow window(doc.document);
    QAction *recheck = FindAction(window.GetMenuConta1(), QStringLiteral("&Recheck accounting"));
    QVERIFY(recheck && recheck->isEnabled());
    QMenu *report = window.GetPreferitiMenu(QStringLiteral("AccountingReport"));
    QVERIFY(report && report->isEnabled());

    WaitTool *tool = WaitTool::Instance();
    QVERIFY(tool);
    tool->Start(QStringLiteral("Long"), 10);
    for (QAction *action : window.AccountingActions())
        QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
    QVERIFY(!report->isEnabled());
    tool->End();
    QVERIFY(recheck->isEnabled());
    QVERIFY(report->isEnabled());
    // The commands this window cannot run stay disabled rather than seem to run.
    for (QAction *action : window.PendingActions())
        QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
}

void TestContaBaseWindow::recheckRunsUnderProgressAndRestoresBalances()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    ContaBaseWindow window(book.document);
    KDTabDati *accounts = book.logic->GetTabConti();
    int row = -1;
    QVERIFY(accounts->FindRiga(kiv::col::Accounts::Account, QStringLiteral("1010"), row));
    QString balance;
    QVERIFY(accounts->GetCampo(row, kiv::col::Accounts::Balance, balance));
    QVERIFY(!balance.isEmpty());
    QString wrong = QStringLiteral("999.99");
    QVERIFY(accounts->SetCampo(row, kiv::col::Accounts::Balance, wrong));

    QAction *recheck = FindAction(window.GetMenuConta1(), QStringLiteral("&Recheck accounting"));
    QVERIFY(recheck);
    bool running = false;
    bool enabledWhileRunning = true;
    connect(&window, &KivDataWindow::currentChanged, this, [&] {
        running = WaitTool::Instance()->IsRunning();
        enabledWhileRunning = recheck->isEnabled();
    });
    recheck->trigger();
    QVERIFY(running);
    QVERIFY(!enabledWhileRunning);
    QVERIFY(recheck->isEnabled());
    QString after;
    QVERIFY(accounts->GetCampo(row, kiv::col::Accounts::Balance, after));
    QCOMPARE(after, balance);
}

void TestContaBaseWindow::differenceSearch()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    ContaBaseWindow window(book.document);
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    QAction *search =
        FindAction(window.GetMenuConta1(), QStringLiteral("Search for transaction &difference"));
    QVERIFY(search);

    // A balanced book: the list names the key of the full recheck, and the list shows.
    m_dialogs->ExpectNotice(false, QStringLiteral("Transaction difference not found"));
    search->trigger();
    const QString key = GetShortcutText(ShortcutGlobalRecheck);
    QVERIFY(!key.isEmpty());
    QVERIFY2(messages->GetMessagesText().contains(
                 QStringLiteral("Transaction difference not found (alternative command Recheck "
                                "accounting %1)")
                     .arg(key)),
             qPrintable(messages->GetMessagesText()));

    // A one-sided transaction: the transactions are shown on it.
    KDTabDati *movements = book.logic->GetTabMovimenti();
    ListaRighe rows = movements->GetRighe();
    rows.AppendRiga(cardtest::Row({{kiv::col::Transactions::Date, "20260601"},
                            {kiv::col::Transactions::AccountDebit, "1000"},
                            {kiv::col::Transactions::Amount, "5.00"},
                            {kiv::col::Transactions::DebitAmountRegistered, "5.00"}}),
                  true);
    movements->SetRighe(rows);
    const int added = movements->GetRowCount() - 1;
    m_dialogs->ExpectNotice(false, QStringLiteral("Difference starts at row"));
    // ... and the stretch of that date that may hold it, with its amount.
    m_dialogs->ExpectNotice(false, QStringLiteral("5.00"));
    search->trigger();
    QVERIFY(window.currentDataUnit());
    QCOMPARE(window.currentDataUnit()->GetId(), int(kiv::tab::Transactions));
    QVERIFY(window.isCurrentCellOfTable(kiv::tab::Transactions, added, 0));
}

void TestContaBaseWindow::windowManagerChoosesAccountingWindow()
{
    KDWindowMangager::ClearWindowClasses();
    ContaBaseWindow::Register();
    QMdiArea area;
    KDWindowMangager manager(&area);
    Document doubleEntry(100, 100);
    Document rates(100, 200);
    QVERIFY(doubleEntry.document && rates.document);
    QVERIFY(qobject_cast<StoricoCambi *>(rates.document->GetAction()));
    KivDataWindow *accounting = manager.createNewKivWindow(doubleEntry.document);
    QVERIFY(qobject_cast<ContaBaseWindow *>(accounting));
    KivDataWindow *plain = manager.createNewKivWindow(rates.document);
    QVERIFY(plain);
    QCOMPARE(plain->metaObject(), &KivDataWindow::staticMetaObject);
    manager.closeAllSubWindows();
    KDWindowMangager::ClearWindowClasses();
}

void TestContaBaseWindow::sortByDateShowsTransactionsInOrder()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    KDTabDati *movements = book.logic->GetTabMovimenti();
    // An earlier transaction written last.
    ListaRighe rows = movements->GetRighe();
    rows.AppendRiga(cardtest::Row({{kiv::col::Transactions::Date, "20260101"},
                                   {kiv::col::Transactions::Description, "Early"},
                                   {kiv::col::Transactions::AccountDebit, "1000"},
                                   {kiv::col::Transactions::AccountCredit, "3000"},
                                   {kiv::col::Transactions::Amount, "1.00"}}),
                    true);
    movements->SetRighe(rows);
    const int count = movements->GetRowCount();
    ContaBaseWindow window(book.document);
    QAction *sort = FindAction(window.GetMenuConta2(), QStringLiteral("&Sort transactions by date"));
    QVERIFY(sort && sort->isEnabled());
    sort->trigger();
    QVERIFY(window.currentDataUnit());
    QCOMPARE(window.currentDataUnit()->GetId(), int(kiv::tab::Transactions));
    QCOMPARE(movements->GetRowCount(), count);
    QString previous;
    QString first;
    for (int i = 0; i < movements->GetRowCount(); ++i) {
        QString date;
        movements->GetCampo(i, kiv::col::Transactions::Date, date);
        if (date.isEmpty())
            continue;
        if (first.isEmpty())
            first = date;
        QVERIFY2(previous <= date, qPrintable(previous + QLatin1String(" > ") + date));
        previous = date;
    }
    QCOMPARE(first, QStringLiteral("20260101"));
}

void TestContaBaseWindow::expiryDatesShowTheTransactionsDue()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    KDTabDati *movements = book.logic->GetTabMovimenti();
    ListaRighe rows = movements->GetRighe();
    auto due = [](const char *doc, const char *expiry, const char *paid) {
        return cardtest::Row({{kiv::col::Transactions::Date, "20260110"},
                              {kiv::col::Transactions::Doc, doc},
                              {kiv::col::Transactions::AccountDebit, "1100"},
                              {kiv::col::Transactions::AccountCredit, "3000"},
                              {kiv::col::Transactions::Amount, "10.00"},
                              {kiv::col::Transactions::DateExpiration, expiry},
                              {kiv::col::Transactions::DatePayment, paid}});
    };
    rows.AppendRiga(due("D1", "20260310", ""), true);
    rows.AppendRiga(due("D2", "20260210", "20260205"), true);
    rows.AppendRiga(due("D3", "20260201", ""), true);
    movements->SetRighe(rows);
    ContaBaseWindow window(book.document);
    QAction *expiry = FindAction(window.GetMenuConta2(), QStringLiteral("S&how expiry dates"));
    QVERIFY(expiry && expiry->isEnabled());
    expiry->trigger();
    KDTabDati *shown = window.currentDataUnit();
    QVERIFY(shown);
    QCOMPARE(shown->GetId(), 1000);
    // Only the unpaid ones, the earlier expiry first: D3 (1 Feb), D1 (10 Mar).
    QStringList docs;
    for (int i = 0; i < shown->GetRowCount(); ++i) {
        QString doc;
        shown->GetCampo(i, kiv::col::Transactions::Doc, doc);
        if (!doc.isEmpty())
            docs << doc;
    }
    QCOMPARE(docs, (QStringList{QStringLiteral("D3"), QStringLiteral("D1")}));
}

void TestContaBaseWindow::recurringTransactionsKeepTheirRows()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    ContaBaseWindow window(book.document);
    QAction *recurring = FindAction(window.GetMenuConta2(), QStringLiteral("Re&curring transactions"));
    QVERIFY(recurring && recurring->isEnabled());
    recurring->trigger();
    KDTabDati *shown = window.currentDataUnit();
    QVERIFY(shown);
    QCOMPARE(shown->GetId(), int(KivDataUnit::ID_MEMORIZED));
    QCOMPARE(shown->GetDisplayName(), QStringLiteral("Recurring transactions"));
    QString text = QStringLiteral("Rent");
    QVERIFY(shown->SetCampo(0, kiv::col::Transactions::Description, text));

    // Asked again, the command shows the same memorized row instead of an empty table.
    recurring->trigger();
    shown = window.currentDataUnit();
    QVERIFY(shown);
    QString again;
    QVERIFY(shown->GetCampo(0, kiv::col::Transactions::Description, again));
    QCOMPARE(again, QStringLiteral("Rent"));
}

// The index the cards of the book are built over is read while the program is idle once the
// window is shown, so the first Alt+click of an account reads only that account's rows.
void TestContaBaseWindow::cardIndexReadWhileIdleOnceShown()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    ContaBaseWindow window(book.document);
    ContDoppia *logic = book.logic;
    // Not while the window is not even shown: its table is not drawn yet.
    QTest::qWait(400);
    QVERIFY(!logic->HasKeptCardIndex());
    QCOMPARE(logic->KeptCardIndexReads(), 0);
    window.show();
    QTRY_VERIFY_WITH_TIMEOUT(logic->HasKeptCardIndex(), IdleReadLimitMs);
    QCOMPARE(logic->KeptCardIndexReads(), 1);
    int row = -1;
    QVERIFY(logic->GetTabConti()->FindRiga(kiv::col::Accounts::Account, QStringLiteral("1000"),
                                           row));
    window.SchedaVisualizza(kiv::tab::Accounts, row, kiv::col::Accounts::Account,
                            QStringLiteral("1000"));
    QVERIFY(logic->GetTabSchedaConto()->GetRowCount() > 0);
    QCOMPARE(logic->KeptCardIndexReads(), 1);
}

// An account edited makes the index stale: the window reads it again while idle, before any
// card asks for it.
void TestContaBaseWindow::cardIndexReadAgainWhileIdleAfterAnAccountEdit()
{
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    ContaBaseWindow window(book.document);
    ContDoppia *logic = book.logic;
    window.show();
    QTRY_VERIFY_WITH_TIMEOUT(logic->HasKeptCardIndex(), IdleReadLimitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!logic->PrepareCardIndexPart(4096), IdleReadLimitMs);
    QCOMPARE(logic->KeptCardIndexReads(), 1);
    int row = -1;
    QVERIFY(logic->GetTabConti()->FindRiga(kiv::col::Accounts::Account, QStringLiteral("1010"),
                                           row));
    QString text = QStringLiteral("Bank renamed");
    QVERIFY(logic->GetTabConti()->SetCampo(row, kiv::col::Accounts::Description, text));
    QTRY_COMPARE_WITH_TIMEOUT(logic->KeptCardIndexReads(), 2, IdleReadLimitMs);
    QVERIFY(logic->HasKeptCardIndex());
    QVERIFY(logic->GetTabConti()->FindRiga(kiv::col::Accounts::Account, QStringLiteral("1000"),
                                           row));
    window.SchedaVisualizza(kiv::tab::Accounts, row, kiv::col::Accounts::Account,
                            QStringLiteral("1000"));
    QVERIFY(logic->GetTabSchedaConto()->GetRowCount() > 0);
    QCOMPARE(logic->KeptCardIndexReads(), 2);
}

// Where the processors allow it, the window has the index read on a thread of its own from
// the moment it is made: every row is read there, none by the idle parts, and the index the
// thread read is the one the cards use once the window is shown.
void TestContaBaseWindow::cardIndexReadOnItsOwnThreadOnceShown()
{
    ContDoppia::SetCardIndexBackground(0, 4, true);
    const auto restore = qScopeGuard([] { ContDoppia::SetCardIndexBackground(16384, 256); });
    cardtest::Accounting book;
    QVERIFY(book.Fill());
    ContaBaseWindow window(book.document);
    ContDoppia *logic = book.logic;
    const int rows = logic->GetTabMovimenti()->GetRowCount();
    QVERIFY(rows > 0);
    // Begun as the window is made, not at the first idle part; taken over once it is shown.
    QVERIFY(logic->CardIndexPassRows() >= 0);
    QTest::qWait(100);
    QVERIFY(!logic->HasKeptCardIndex());
    window.show();
    QTRY_VERIFY_WITH_TIMEOUT(logic->HasKeptCardIndex(), IdleReadLimitMs);
    QVERIFY(!logic->CardIndexReadInBackground());
    QCOMPARE(logic->KeptCardIndexReads(), 1);
    QCOMPARE(logic->CardIndexRowsReadInBackground(), qint64(rows));
    int row = -1;
    QVERIFY(logic->GetTabConti()->FindRiga(kiv::col::Accounts::Account, QStringLiteral("1000"),
                                           row));
    window.SchedaVisualizza(kiv::tab::Accounts, row, kiv::col::Accounts::Account,
                            QStringLiteral("1000"));
    QVERIFY(logic->GetTabSchedaConto()->GetRowCount() > 0);
    QCOMPARE(logic->KeptCardIndexReads(), 1);
}

QTEST_MAIN(TestContaBaseWindow)
#include "tst_contabasewindow.moc"

// The whole program on a real display with its two kinds of accounting document: a
// double-entry book opened from the command line and a cash book opened after it, both
// written by our own code. For each, the accounting window shows its two menus, the account
// card of one account opens from the menu with the rows worked out by hand, and a lock
// followed by an unlock leaves the transactions as they were. Pictures of both windows with
// the first accounting menu open go to KIV_SCREENSHOT_DIR when it is set.
#include "pr2app.h"

#include "appglobals.h"
#include "cardfixture.h"
#include "cassafixture.h"
#include "columnids.h"
#include "contabasedialogs.h"
#include "contabasewindow.h"
#include "contcassa.h"
#include "contdoppia.h"
#include "filecartella.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kdwindowmangager.h"
#include "kiv70.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivtablemodel.h"
#include "kivtableview.h"
#include "kivtest.h"
#include "schedaconto_parametri.h"
#include "scripteddialogs.h"
#include "shortcutkeys.h"
#include "tabdatiview.h"
#include "userdialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMdiArea>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <functional>

using namespace kiv::col;

namespace {

// The card and lock dialogs, answered as a user would: the cards of the selection as they
// come, the lock up to a date with a password.
class AcceptingDialogs final : public ContaBaseDialogs
{
public:
    // Accepts at once and leaves params untouched, so the command goes on with the accounts it
    // offered itself. The two counters let CheckWindow tell that the dialog was reached and with
    // how many accounts.
    bool EditAccountCards(ContBase &, SchedaConto_Parametri &params, QWidget *) override
    {
        ++cardDialogs;
        offeredIds = params.listaConti.GetCount();
        return true;
    }
    // Takes the date from lockDate, which has to be set before the lock command is triggered. The
    // password must stay the same text that LockAndUnlock scripts for the unlock.
    bool EditLock(LockDialogRequest &request, QWidget *) override
    {
        request.date = lockDate;
        request.password = QStringLiteral("Year end");
        return true;
    }
    int cardDialogs = 0;
    // Overwritten by each call, while cardDialogs keeps adding up over both documents.
    int offeredIds = 0;
    QString lockDate;
};

// Turns a table into one text line per row so that two states compare with a plain list
// comparison. A row with 20260105 in column 1 and protection 0 would give "1=20260105 prot=0".
QStringList AllRows(const KDTabDati *table)
{
    QStringList lines;
    for (int r = 0; r < table->GetRowCount(); ++r) {
        const TipoRiga &row = table->GetRighe().At(r);
        QStringList cells;
        // Column ids 1 to 1599 are tried and empty cells left out, so a value in a column with a
        // higher id would not take part in the comparison.
        for (int id = 1; id < 1600; ++id) {
            const QString value = row.GetCampo(id);
            if (!value.isEmpty())
                cells << QString::number(id) + QLatin1Char('=') + value;
        }
        // The protection is part of the line because a lock changes it without having to change a
        // cell; a row left locked would then show up as a difference.
        cells << QStringLiteral("prot=%1").arg(row.GetProtezione());
        lines << cells.join(QLatin1Char(' '));
    }
    return lines;
}

// Searches depth first and returns the first match, or null. The text has to match exactly, with
// its ampersand and dots. An action without a submenu passes a null menu to the inner call, which
// ends the recursion there.
QAction *FindAction(const QMenu *menu, const QString &text)
{
    if (!menu)
        return nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
        if (QAction *inner = FindAction(action->menu(), text))
            return inner;
    }
    return nullptr;
}

// Tells a drawn screen from a blank one: true as soon as one sampled pixel differs from the top
// left one. Every third pixel in both directions is enough for this and reads about a ninth of the
// image.
bool HasContent(const QImage &image)
{
    if (image.isNull())
        return false;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            if (image.pixel(x, y) != first)
                return true;
        }
    }
    return false;
}

} // namespace

class TestAccountingWindowXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wholeSession();

private:
    // One document's checks: its window, the card of account with the transaction rows it
    // comes from (by hand) and the card's last balance, then lock and unlock.
    void CheckWindow(KivDataWindow *window, int accountColumn, int cardRow,
                     const QList<int> &expectedOrigins, int balanceColumn,
                     const QString &lastBalance, const QString &screenshot);
    // Relies on m_dialogs, so it can run only while wholeSession has its scripted dialogs in
    // place.
    void LockAndUnlock(ContaBaseWindow *window, const QString &lockDate);

    QTemporaryDir m_dir;
    AcceptingDialogs m_accounting;
    // Points to a local of wholeSession, which sets it at the start and clears it after the run.
    ScriptedDialogs *m_dialogs = nullptr;
    // Raised at the very end of CheckWindow, so a check that stopped early is not counted.
    int m_windowsChecked = 0;
};

void TestAccountingWindowXvfb::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(m_dir.isValid());
}

void TestAccountingWindowXvfb::LockAndUnlock(ContaBaseWindow *window, const QString &lockDate)
{
    ContBase *cont = window->GetContBase();
    KDTabDati *movements = cont->GetTabMovimenti();
    // Taken before the lock, as the state that the unlock has to bring back.
    const QStringList before = AllRows(movements);
    m_accounting.lockDate = lockDate;
    QAction *lock = FindAction(window->GetMenuConta2(), QStringLiteral("&Lock transactions..."));
    QVERIFY(lock && lock->isEnabled());
    lock->trigger();
    QCOMPARE(cont->GetDatiBaseConta().BloccoRegistrazioni_ActualDate, lockDate);
    int locked = 0;
    for (int r = 0; r < movements->GetRowCount(); ++r)
        locked += movements->GetRighe().At(r).GetProtezione() == TipoRiga::PROT_BLOCCATA ? 1 : 0;
    // Without this check a lock that protected no row would still pass the final comparison, since
    // nothing would have changed.
    QVERIFY(locked > 0);

    // Both answers are queued before the unlock is triggered, because the command asks for them
    // while trigger() is still running.
    m_dialogs->ExpectPassword(QStringLiteral("Year end"));
    m_dialogs->ExpectAsk(kiv::UserDialogs::Ok, QStringLiteral("Continue to unlock"));
    QAction *unlock = FindAction(window->GetMenuConta2(), QStringLiteral("&Unlock transactions..."));
    QVERIFY(unlock);
    unlock->trigger();
    QVERIFY(cont->GetDatiBaseConta().BloccoRegistrazioni_ActualDate.isEmpty());
    QCOMPARE(AllRows(movements), before);
}

// Selects a cell, opens the card from the menu and compares the card's rows with the expected
// ones. A failing check returns from this function only, so the caller has to ask
// currentTestFailed() before going on.
void TestAccountingWindowXvfb::CheckWindow(KivDataWindow *documentWindow, int accountColumn,
                                           int cardRow, const QList<int> &expectedOrigins,
                                           int balanceColumn, const QString &lastBalance,
                                           const QString &screenshot)
{
    // The cast also gives null for a null documentWindow, so the next check covers a document that
    // got no window at all.
    auto *window = qobject_cast<ContaBaseWindow *>(documentWindow);
    QVERIFY2(window, "an accounting document got no accounting window");
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QList<QMenu *> menus = window->menuBarMenus();
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus.at(0)->title(), QStringLiteral("Account&1"));
    QCOMPARE(menus.at(1)->title(), QStringLiteral("Account&2"));
    ContBase *cont = window->GetContBase();
    QVERIFY(cont);

    // The card of the account in the selected cell, from the menu.
    TabDatiView *transactions = window->ShowKivDataUnit(cont->GetTabMovimenti());
    QVERIFY(transactions);
    const QModelIndex cell = transactions->tableModel()->IndexOfColumnId(cardRow, accountColumn);
    QVERIFY(cell.isValid());
    // The command takes its account from the current cell, so the selection has to be made before
    // the trigger; the single account offered to the dialog confirms it.
    transactions->tableView()->selectionModel()->setCurrentIndex(
        cell, QItemSelectionModel::ClearAndSelect);
    const QString cardsText = cont->IsTipoCassa() ? QStringLiteral("Account/Category &cards...")
                                                  : QStringLiteral("Account &cards...");
    QAction *cards = FindAction(menus.at(0), cardsText);
    QVERIFY2(cards, qPrintable(cardsText));
    // The counter is shared by both documents, so the check is on the increase: 0 to 1 for the
    // first, 1 to 2 for the second.
    const int dialogsBefore = m_accounting.cardDialogs;
    cards->trigger();
    QCOMPARE(m_accounting.cardDialogs, dialogsBefore + 1);
    QCOMPARE(m_accounting.offeredIds, 1);
    KDTabDati *card = window->currentDataUnit();
    QVERIFY(card);
    QCOMPARE(card->GetId(), int(kiv::tab::AccountCard));
    QList<int> origins;
    QString balance;
    for (int r = 0; r < card->GetRowCount(); ++r) {
        const TipoRiga &row = card->GetRighe().At(r);
        // Rows with a negative origin do not come from a transaction and are skipped. The balance
        // is overwritten on each pass, so the last transaction row wins: in the cash book the
        // origins are 0 and 2 and the balance kept is that of row 2.
        if (row.GetRigaOrigine() >= 0) {
            origins << row.GetRigaOrigine();
            balance = row.GetCampo(balanceColumn);
        }
    }
    QCOMPARE(origins, expectedOrigins);
    QCOMPARE(balance, lastBalance);

    // The first accounting menu open over the window, for the picture.
    QMenu *first = menus.at(0);
    // popup() returns at once, unlike exec(), so the function can go on and take the picture while
    // the menu is open.
    first->popup(window->mapToGlobal(QPoint(20, 20)));
    QVERIFY(QTest::qWaitForWindowExposed(first));
    QImage shot;
    // The comma expression takes a new picture on each try, so the check waits until the screen
    // has been painted and shot holds the picture that passed.
    QTRY_VERIFY2((shot = window->screen()->grabWindow(0).toImage(), HasContent(shot)),
                 "the screen holds nothing");
    const QString folder = qEnvironmentVariable("KIV_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(shot.save(QDir(folder).filePath(screenshot), "PNG"));
    }
    first->hide();
    ++m_windowsChecked;
}

// Writes both documents to disk, then runs the real application and does the checks from a timer
// inside its event loop. The results that need the whole run are compared after Run() returns.
void TestAccountingWindowXvfb::wholeSession()
{
    const QString lang = QCoreApplication::applicationDirPath() + QLatin1String("/Lang");
    QVERIFY(QDir().mkpath(lang));
    const QDir staged(QStringLiteral(KIVANO_LANG_DIR));
    for (const QString &file : staged.entryList({QStringLiteral("*.qm")}, QDir::Files)) {
        const QString target = lang + QLatin1Char('/') + file;
        (void)QFile::copy(staged.filePath(file), target);
        // The copy does not overwrite and fails when the file is there from an earlier run, so the
        // presence of the target is checked instead of the copy's result.
        QVERIFY2(QFileInfo::exists(target), qPrintable(target));
    }

    ScriptedDialogs dialogs;
    m_dialogs = &dialogs;
    kiv::UserDialogs *previousDialogs = kiv::SetUserDialogs(&dialogs);
    ContaBaseDialogs *previousAccounting = SetContaBaseDialogs(&m_accounting);
    Pr2App application;
    ToolMgr::GetImpostazioni()->SetStoreFile(m_dir.filePath(QStringLiteral("settings.ini")));
    ToolMgr::GetImpostazioni()->SetDefaults();
    RegisterContDoppia();
    RegisterContCassa();
    ContaBaseWindow::Register();
    ContBase::SetShortcutTextProvider([](int kind) { return GetShortcutText(kind); });

    const QString books = m_dir.filePath(QStringLiteral("books.ac2"));
    const QString cash = m_dir.filePath(QStringLiteral("cash.ac2"));
    {
        // The inner block destroys both source documents before the program starts, so what the
        // windows show is read back from the files.
        cardtest::Accounting accounting(100);
        QVERIFY(accounting.Fill());
        QVERIFY(FileCartella::SaveAs(*accounting.document, books, false, false));
        cassatest::NewDocument cashBook(cassatest::Params(130, 100));
        ContCassa *logic = cashBook.Logic();
        QVERIFY(logic);
        KDTabDati *moves = logic->GetTabMovimenti();
        // The opening amount belongs to the cash account and stays out of the category card, which
        // ends at 300.00 and not 1300.00.
        cassatest::Type(logic->GetTabConti(), logic->FindCashAccountRow(), CashAccounts::Opening,
                        QStringLiteral("1000.00"));
        cassatest::Put(logic->GetTabCategorie(), 0, cassatest::Row({{Categories::Category, "3000"}}));
        cassatest::Put(logic->GetTabCategorie(), 1, cassatest::Row({{Categories::Category, "4000"}}));
        cassatest::Put(moves, 0, cassatest::Row({{Transactions::Date, "20260105"},
                                                 {CashTransactions::Category, "3000"},
                                                 {CashTransactions::Income, "200.00"}}));
        // The other category keeps this row out of the card of 3000, which is why the expected
        // origins jump from 0 to 2.
        cassatest::Put(moves, 1, cassatest::Row({{Transactions::Date, "20260110"},
                                                 {CashTransactions::Category, "4000"},
                                                 {CashTransactions::Expenses, "50.00"}}));
        // Dated after the cash book's lock date of 20260115, while the two rows above fall before
        // it.
        cassatest::Put(moves, 2, cassatest::Row({{Transactions::Date, "20260210"},
                                                 {CashTransactions::Category, "3000"},
                                                 {CashTransactions::Income, "100.00"}}));
        logic->Recalculate();
        QVERIFY(FileCartella::SaveAs(*cashBook.document, cash, false, false));
    }
    application.GetCommandParams().SetCommandLine({QStringLiteral("-nonetwork"), books});

    // Qt's own quitting is turned off and replaced by an explicit connection, which can be removed
    // once the run is over.
    QApplication::setQuitOnLastWindowClosed(false);
    const auto connection =
        QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, &QCoreApplication::quit);
    bool inspected = false;
    // Declared before it is assigned because the lambda posts itself again by this name. It
    // captures locals by reference, which holds as long as it runs inside Run().
    std::function<void()> steps;
    steps = [&]() {
        // Events can be handled during startup before the main loop runs. At level 0 the step puts
        // itself off, since closing the window or quitting would then have no loop to end.
        if (QThread::currentThread()->loopLevel() == 0) {
            QTimer::singleShot(0, qApp, steps);
            return;
        }
        inspected = true;
        kiv70 *main = GetMainWindow();
        QVERIFY(main);
        QVERIFY(QTest::qWaitForWindowExposed(main));
        const auto windows = main->GetWindowManager()->allKivWindows(QMdiArea::CreationOrder);
        QCOMPARE(windows.size(), 1);
        // Account 1000 is debited by rows 0, 1 and 7 and credited by row 4 (by hand from the
        // fixture): 1000 + 100 + 100 - 50 - 20 = 1130.00 at the end.
        CheckWindow(windows.first(), Transactions::AccountDebit, 0, {0, 1, 4, 7},
                    AccountCard::Balance, QStringLiteral("1130.00"),
                    QStringLiteral("accounting-window-double-entry.png"));
        // Leaves without saving: the documents carry the modified mark of the commands.
        const auto leave = [main]() {
            // Clearing the mark on every open document keeps close() from having unsaved changes
            // to ask about.
            for (KivDataWindow *window :
                 main->GetWindowManager()->allKivWindows(QMdiArea::CreationOrder))
                window->GetCartella()->SetModified(false);
            main->close();
        };
        if (QTest::currentTestFailed())
            return leave();
        LockAndUnlock(qobject_cast<ContaBaseWindow *>(windows.first()), QStringLiteral("20260131"));
        if (QTest::currentTestFailed())
            return leave();

        KivCartMgr *manager = ToolMgr::GetCartMgr();
        KivCartella *opened = manager->ApriFile(cash, QString(), false, false, false, false, true);
        QVERIFY(opened);
        KivDataWindow *cashWindow = main->showKivCartella(opened);
        manager->Release(opened, false);
        // Category 3000: 200.00 from row 0, then 100.00 from row 2: 300.00.
        CheckWindow(cashWindow, CashTransactions::Category, 0, {0, 2},
                    CashTransactions::Balance, QStringLiteral("300.00"),
                    QStringLiteral("accounting-window-cash-book.png"));
        if (!QTest::currentTestFailed())
            LockAndUnlock(qobject_cast<ContaBaseWindow *>(cashWindow), QStringLiteral("20260115"));
        leave();
    };
    QTimer::singleShot(0, qApp, steps);
    // Ends a run that hangs after 120 seconds; the code 99 then fails the comparison of the result
    // with 0.
    QTimer::singleShot(120000, qApp, []() { QCoreApplication::exit(99); });
    const int result = application.Run();
    QObject::disconnect(connection);
    // The earlier dialogs go back before the local ones are destroyed, so no global pointer is
    // left to a dead object.
    SetContaBaseDialogs(previousAccounting);
    kiv::SetUserDialogs(previousDialogs);
    m_dialogs = nullptr;
    // Run() could return without the steps having run, and no check inside them would then have
    // failed.
    QVERIFY(inspected);
    QCOMPARE(m_windowsChecked, 2);
    QCOMPARE(result, 0);
    QVERIFY2(dialogs.Errors().isEmpty(), qPrintable(dialogs.Errors().join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestAccountingWindowXvfb)
#include "tst_accountingwindow_xvfb.moc"

// The main window: its form, the placement it restores and keeps in the settings (also when
// maximised), the closing rule with modified documents, the file-open events, the caption, and
// the information panel and status bar painting the result of an edit with the table.
#include "kiv70.h"

#include "appglobals.h"
#include "celleditbar.h"
#include "coalescednotice.h"
#include "columnids.h"
#include "contdoppia.h"
#include "cprogrversion.h"
#include "impostazionibase.h"
#include "infomessages.h"
#include "kdtabdati.h"
#include "kdwindowmangager.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivdatawindow.h"
#include "kivlineedit.h"
#include "kivtablemodel.h"
#include "kivtableview.h"
#include "kivtest.h"
#include "msgmgr.h"
#include "msgpanel.h"
#include "scripteddialogs.h"
#include "shelltestdocument.h"
#include "tabdatiview.h"

#include <QApplication>
#include <QFileOpenEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolBar>

#include <algorithm>
#include <functional>

#include <memory>

class TestKiv70 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void form();
    void defaultPlacement();
    void storedPlacementRestored();
    void normalMoveStored();
    void maximisedMoveKeepsGeometry();
    void closeStoresMaximisedFlag();
    void closeWithOnlyStartPage();
    void closeCancelledKeepsWindow();
    void closeSavesOnYes();
    void fileOpenEventOpensDocument();
    void captionNamesCurrentWindow();
    void panelAndStatusBarFollowAnEditAtOnce();

private:
    std::unique_ptr<kiv70> NewWindow();

    QTemporaryDir m_dir;
};

void TestKiv70::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(m_dir.isValid());
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestKiv70::init()
{
    QVERIFY(CreateAppGlobals());
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    settings->SetStoreFile(m_dir.filePath(QStringLiteral("settings.ini")));
    settings->SetDefaults();
    // No version check is scheduled in these tests.
    settings->CheckForProgramUpdate = false;
    RegisterContDoppia();
}

void TestKiv70::cleanup()
{
    DeleteAppGlobals();
}

std::unique_ptr<kiv70> TestKiv70::NewWindow()
{
    auto window = std::make_unique<kiv70>();
    window->initMainWindow();
    return window;
}

void TestKiv70::form()
{
    const auto window = NewWindow();
    QCOMPARE(window->objectName(), QStringLiteral("kiv70"));
    QVERIFY(window->acceptDrops());
    QVERIFY(!window->centralWidget()->acceptDrops());
    QSplitter *splitter = window->findChild<QSplitter *>(QStringLiteral("splitter"));
    QVERIFY(splitter);
    QCOMPARE(splitter->orientation(), Qt::Vertical);
    QVERIFY(!splitter->childrenCollapsible());
    QCOMPARE(splitter->widget(0), window->GetMdiArea());
    QCOMPARE(splitter->widget(1), window->GetTabWidget());
    QCOMPARE(window->GetTabWidget()->tabPosition(), QTabWidget::South);
    QCOMPARE(window->GetTabWidget()->tabText(0), QStringLiteral("Info"));
    QVERIFY(!window->GetInfoWidget()->openLinks());
    QCOMPARE(window->GetInfoWidget()->lineWrapMode(), QTextEdit::NoWrap);
    auto *mainBar = window->findChild<QToolBar *>(QStringLiteral("mainToolBar"));
    auto *editBar = window->findChild<QToolBar *>(QStringLiteral("cellEditBar"));
    QVERIFY(mainBar && editBar);
    QVERIFY(!mainBar->isMovable() && !mainBar->isFloatable());
    QCOMPARE(mainBar->windowTitle(), QStringLiteral("Standard"));
    QCOMPARE(editBar->windowTitle(), QStringLiteral("Edit bar"));
    QVERIFY(window->toolBarBreak(editBar));
    QVERIFY(window->findChild<QStatusBar *>(QStringLiteral("statusBar")));
    // The panels and bars of the other parts are in place.
    QVERIFY(window->GetWindowManager());
    QCOMPARE(GetRegisteredWindowManager(), window->GetWindowManager());
    QVERIFY(window->GetProgressDisplay());
    QVERIFY(window->GetCellEditBar());
    QCOMPARE(window->GetCellEditBar()->GetEditor()->parentWidget(), editBar);
    QCOMPARE(window->GetTabWidget()->count(), 2);
}

void TestKiv70::defaultPlacement()
{
    // The settings keep their default of 800 by 550 at (100, 100) for a window never placed;
    // the window itself then takes most of the screen: at least 1200 by 800 (80 % of a larger
    // screen), never more than the screen's free area, centred on it.
    QCOMPARE(ImpostazioniBase::DefaultMainWindowRect(), QRect(QPoint(100, 100), QPoint(899, 649)));
    QCOMPARE(ToolMgr::GetImpostazioni()->MainWindowRect, ImpostazioniBase::DefaultMainWindowRect());
    const auto window = NewWindow();
    const QRect available = window->screen()->availableGeometry();
    QRect expected(0, 0, std::min(available.width(), std::max(1200, available.width() * 4 / 5)),
                   std::min(available.height(), std::max(800, available.height() * 4 / 5)));
    expected.moveCenter(available.center());
    QCOMPARE(window->geometry(), expected);
    QVERIFY(!window->isMaximized());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(!window->isMaximized());
    // Shown, the window keeps its size; a screen's edge may move it by the frame's width.
    QCOMPARE(window->size(), expected.size());
}

void TestKiv70::storedPlacementRestored()
{
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    settings->MainWindowRect = QRect(40, 30, 700, 500);
    settings->MainWindowMaximized = true;
    const auto window = NewWindow();
    QCOMPARE(window->geometry(), QRect(40, 30, 700, 500));
    QVERIFY(window->windowState() & Qt::WindowMaximized);
}

void TestKiv70::normalMoveStored()
{
    const auto window = NewWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->move(150, 120);
    QTRY_COMPARE(ToolMgr::GetImpostazioni()->MainWindowRect.topLeft(),
                 window->geometry().topLeft());
    window->resize(640, 480);
    QTRY_COMPARE(ToolMgr::GetImpostazioni()->MainWindowRect.size(), QSize(640, 480));
}

void TestKiv70::maximisedMoveKeepsGeometry()
{
    const auto window = NewWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // A normal placement of the user's, stored as he leaves it.
    const QRect normal(QPoint(100, 100), QPoint(699, 549));
    window->setGeometry(normal);
    QTRY_COMPARE(ToolMgr::GetImpostazioni()->MainWindowRect, window->geometry());
    const QRect stored = ToolMgr::GetImpostazioni()->MainWindowRect;
    window->showMaximized();
    QTRY_VERIFY(window->isMaximized());
    QCoreApplication::processEvents();
    QCOMPARE(ToolMgr::GetImpostazioni()->MainWindowRect, stored);
    // The system moves and resizes the maximised window (another screen, a changed panel);
    // a call to move() would instead put the window back to its normal state.
    QMoveEvent moved(QPoint(300, 260), window->pos());
    QCoreApplication::sendEvent(window.get(), &moved);
    QResizeEvent resized(QSize(500, 300), window->size());
    QCoreApplication::sendEvent(window.get(), &resized);
    QVERIFY(window->isMaximized());
    QCOMPARE(ToolMgr::GetImpostazioni()->MainWindowRect, stored);
}

void TestKiv70::closeStoresMaximisedFlag()
{
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    {
        const auto window = NewWindow();
        window->showMaximized();
        QTRY_VERIFY(window->isMaximized());
        QVERIFY(window->close());
        QVERIFY(settings->MainWindowMaximized);
    }
    {
        const auto window = NewWindow();
        window->showNormal();
        QTRY_VERIFY(!window->isMaximized());
        QVERIFY(window->close());
        QVERIFY(!settings->MainWindowMaximized);
    }
}

void TestKiv70::closeWithOnlyStartPage()
{
    const auto window = NewWindow();
    window->show();
    window->showStartPageWindow(true);
    QVERIFY(window->GetStartPage());
    ScriptedDialogs dialogs; // nothing may be asked
    QVERIFY(window->close());
    QVERIFY(!window->isVisible());
}

void TestKiv70::closeCancelledKeepsWindow()
{
    const auto window = NewWindow();
    window->show();
    KivCartella *document = shelltest::NewDoubleEntryDocument();
    QVERIFY(document);
    QVERIFY(window->showKivCartella(document));
    ToolMgr::GetCartMgr()->Release(document, false); // the window holds its own reference
    document->SetModified(true);

    {
        ScriptedDialogs dialogs;
        dialogs.ExpectAsk(kiv::UserDialogs::Cancel, QStringLiteral("has been modified"));
        QCOMPARE(window->GetWindowManager()->allKivWindows(QMdiArea::CreationOrder).size(), 1);
        QVERIFY(!window->close());
        QVERIFY(window->isVisible());
        QCOMPARE(window->GetWindowManager()->allKivWindows(QMdiArea::CreationOrder).size(), 1);
        QVERIFY(ToolMgr::GetCartMgr()->IsDocumentOpen(document));
        const auto asked = dialogs.Questions();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().buttons, int(kiv::UserDialogs::Save | kiv::UserDialogs::Discard |
                                            kiv::UserDialogs::Cancel));
    }
    {
        // The second attempt asks again; Discard closes without saving.
        ScriptedDialogs dialogs;
        dialogs.ExpectAsk(kiv::UserDialogs::Discard, QStringLiteral("Do you want to save"));
        QVERIFY(window->close());
        QCOMPARE(dialogs.Questions().size(), 1);
    }
    QVERIFY(!window->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), 0);
}

void TestKiv70::closeSavesOnYes()
{
    const QString file = m_dir.filePath(QStringLiteral("saved.ac2"));
    QVERIFY(shelltest::WriteDoubleEntryFile(file));
    const QDateTime before = QFileInfo(file).lastModified();
    const auto window = NewWindow();
    window->show();
    window->open(file);
    const auto windows = window->GetWindowManager()->allKivWindows(QMdiArea::CreationOrder);
    QCOMPARE(windows.size(), 1);
    KivCartella *document = windows.first()->GetCartella();
    document->SetModified(true);
    QTest::qWait(1100); // the file's time stamp must be able to differ
    ScriptedDialogs dialogs;
    dialogs.ExpectAsk(kiv::UserDialogs::Save, QStringLiteral("has been modified"));
    QVERIFY(window->close());
    QVERIFY(QFileInfo(file).lastModified() > before);
}

void TestKiv70::fileOpenEventOpensDocument()
{
    const QString file = m_dir.filePath(QStringLiteral("dropped.ac2"));
    QVERIFY(shelltest::WriteDoubleEntryFile(file));
    const auto window = NewWindow();
    window->show();
    QCoreApplication::postEvent(qApp, new QFileOpenEvent(file));
    QTRY_COMPARE(window->GetWindowManager()->allKivWindows(QMdiArea::CreationOrder).size(), 1);
    // Opening the same file again shows the window it already has.
    window->open(file);
    QCOMPARE(window->GetWindowManager()->allKivWindows(QMdiArea::CreationOrder).size(), 1);
    QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), 1);
    QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().first()->GetRefCount(), 1);
    QCOMPARE(ToolMgr::GetImpostazioni()->OpenFileLastDirectory.isEmpty(), false);
    QVERIFY(window->close());
}

void TestKiv70::captionNamesCurrentWindow()
{
    const auto window = NewWindow();
    window->show();
    window->updateCaption();
    QCOMPARE(window->windowTitle(), GetAppName());
    KivCartella *document = shelltest::NewDoubleEntryDocument();
    KivDataWindow *shown = window->showKivCartella(document);
    ToolMgr::GetCartMgr()->Release(document, false);
    QVERIFY(shown);
    auto *sub = qobject_cast<QMdiSubWindow *>(shown->parentWidget());
    QVERIFY(sub);
    QTRY_COMPARE(window->GetMdiArea()->currentSubWindow(), sub);
    QCOMPARE(window->windowTitle(),
             GetAppName() + QLatin1String(" - [") + sub->windowTitle() + QLatin1Char(']'));
    QVERIFY(window->close());
}

namespace {

// The paints of one widget, each with what the widget showed then.
class PaintLog : public QObject
{
public:
    PaintLog(QWidget *widget, std::function<QString()> shown)
        : m_widget(widget), m_shown(std::move(shown))
    {
        widget->installEventFilter(this);
    }
    QStringList painted;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget && event->type() == QEvent::Paint)
            painted.append(m_shown());
        return false;
    }

private:
    QPointer<QWidget> m_widget;
    std::function<QString()> m_shown;
};

} // namespace

void TestKiv70::panelAndStatusBarFollowAnEditAtOnce()
{
    const auto window = NewWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    KivCartella *document = shelltest::NewDoubleEntryDocument();
    KivDataWindow *shown = window->showKivCartella(document);
    ToolMgr::GetCartMgr()->Release(document, false);
    QVERIFY(shown);
    auto *logic = qobject_cast<ContDoppia *>(document->GetAction());
    QVERIFY(logic);
    KDTabDati *accounts = logic->GetTabConti();
    TabDatiView *view = shown->ShowKivDataUnit(accounts);
    QVERIFY(view);
    KivTableView *table = view->tableView();
    const int accountColumn =
        view->tableModel()->IndexOfColumnId(0, kiv::col::Accounts::Account).column();
    // The account typed into the empty row below the table's rows; the editor left open.
    const auto typeAccount = [&]() -> QWidget * {
        table->setFocus();
        table->setCurrentIndex(view->tableModel()->index(accounts->GetRowCount(), accountColumn));
        QTest::keyClick(table, Qt::Key_1);
        QWidget *editor = QApplication::focusWidget();
        if (editor && editor != table)
            QTest::keyClicks(editor, QStringLiteral("020"));
        return editor != table ? editor : nullptr;
    };
    // Account 1020 once, then the same account again: the panel names the second a double.
    QWidget *editor = typeAccount();
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    const int newRow = accounts->GetRowCount();
    editor = typeAccount();
    QVERIFY(editor);
    // The window at rest: what the opening and the move to the cell changed has been told.
    const QList<kiv::CoalescedNotice *> notices = shown->findChildren<kiv::CoalescedNotice *>();
    QVERIFY(!notices.isEmpty());
    for (const kiv::CoalescedNotice *notice : notices)
        QTRY_VERIFY(notice->isResting());

    QStatusBar *status = window->statusBar();
    QTextBrowser *info = window->GetInfoWidget();
    const QString statusBefore = status->currentMessage();
    const QString infoBefore = info->toPlainText();
    PaintLog statusPaints(status, [status] { return status->currentMessage(); });
    PaintLog infoPaints(info->viewport(), [info] { return info->toPlainText(); });
    PaintLog tablePaints(table->viewport(), [] { return QString(); });

    // The account committed: a new row of the table, and the cell of its account current.
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(accounts->GetRowCount(), newRow + 1);
    // The posted events of the moment only, as the next turns of the event loop run them
    // before any timer: the table's paint and what the edit announced.
    for (int turn = 0; turn < 4; ++turn)
        QCoreApplication::sendPostedEvents();
    QVERIFY(!tablePaints.painted.isEmpty());

    // The status bar: the current row among the table's rows, hand-counted from the row typed.
    const int currentRow = table->currentIndex().row();
    QVERIFY(currentRow == newRow || currentRow == newRow + 1);
    const QString statusAfter = QStringLiteral("%1/%2").arg(currentRow + 1).arg(newRow + 1);
    QVERIFY2(statusAfter != statusBefore, qPrintable(statusBefore));
    QVERIFY2(statusPaints.painted.contains(statusAfter),
             qPrintable(QStringLiteral("status bar painted [%1], now \"%2\", expected \"%3\"")
                            .arg(statusPaints.painted.join(QStringLiteral(", ")),
                                 status->currentMessage(), statusAfter)));
    // The panel: what it says of the current cell now, painted.
    InfoMessages now;
    shown->RecuperaInfo(now);
    QTextBrowser expected;
    expected.setHtml(now.GetHtml());
    QVERIFY2(expected.toPlainText() != infoBefore, qPrintable(infoBefore));
    QVERIFY2(infoPaints.painted.contains(expected.toPlainText()),
             qPrintable(QStringLiteral("panel painted %1 times, now \"%2\", expected \"%3\"")
                            .arg(infoPaints.painted.size())
                            .arg(info->toPlainText(), expected.toPlainText())));
    shown->GetCartella()->SetModified(false);
    QVERIFY(window->close());
}

QTEST_MAIN(TestKiv70)
#include "tst_kiv70.moc"

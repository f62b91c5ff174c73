/*
 * Exercises the lower panel of the main window with real application objects: messages go into the
 * message manager, and the tests read what the list, its tab, the information text, the status bar
 * and the sum label make of them. Each test gets a new window with an MDI area and a panel, wired
 * to a window manager whose document windows are a test class with settable texts. Nothing
 * refreshes the information by itself in these tests: they change a window and then call the
 * panel's update methods. Signals of the message count are gathered, so the counting tests depend
 * on whether posted events or timers have run. Cleanup takes everything down in an order that
 * respects who points to whom.
 */
#include "kivtest.h"

#include "appglobals.h"
#include "celleditbar.h"
#include "coalescednotice.h"
#include "contexthelp.h"
#include "infomessages.h"
#include "kdtabdati.h"
#include "kdwindowmangager.h"
#include "kivaction.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivdatawindow.h"
#include "kivlineedit.h"
#include "msgmgr.h"
#include "msgpanel.h"
#include "progressdisplay.h"
#include "scripteddialogs.h"
#include "waittool.h"
#include "wdgmessagelist.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A document window without tables: its information is set by the test, and it records the
// tables it is asked to show.
class InfoWindow : public KivDataWindow
{
    Q_OBJECT
public:
    InfoWindow(KivCartella *cartella, QWidget *parent, Qt::WindowFlags flags)
        : KivDataWindow(cartella, parent, flags)
    {
    }

    // Reads the members anew at each call, so a test changes status, sum or description and then
    // lets the panel update. The status text ends up in the status bar, the sum in the sum label
    // and the description in the information text.
    void RecuperaInfo(InfoMessages &info) override
    {
        info.AddText(description, QStringLiteral("-1234.5"));
        info.SetStatusText(status);
        info.SetSumText(sum);
    }

    // Each request is kept as {table, row, column} in the order of the calls. No widget is made,
    // hence the null result.
    QWidget *ShowKivDataUnit(int dataId, long nrRiga, int ncd) override
    {
        shown.append({dataId, int(nrRiga), ncd});
        return nullptr;
    }

    QString description = QStringLiteral("Opening balance");
    QString status = QStringLiteral("Row 3 / 10");
    QString sum = QStringLiteral("Sum 12.00");
    QVector<QVector<int>> shown;
};

// Remembers the help topics asked for instead of opening a browser.
class RecordingPortal : public kiv::HelpPortal
{
public:
    // True tells the caller that the topic was opened, which openHelp() passes on as its own
    // result.
    bool OpenHelpTopic(const QString &topic, const QString & /*extra*/) override
    {
        topics << topic;
        return true;
    }
    bool OpenPage(int /*page*/) override { return true; }
    QStringList topics;
};

} // namespace

// The message list, the information panel and the message tab of the main window's lower
// panel.
class TestMsgPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void messageTabCountsTheMessages();
    void countAfterAnOperationToldAtItsEnd();
    void filterShowsOneDocument();
    void removingAnIdRemovesEveryItemOfIt();
    void clearAllWithFilter();
    void goToRowShowsTheMessagesTable();
    void goToRowOfAClosedDocumentDoesNothing();
    void helpOfAMessage();
    void copyPutsTheSelectedLinesOnTheClipboard();
    void testModeFreezesTheList();
    void logModeOfTheManagerFreezesTheList();
    void infoWindowFollowsTheCurrentWindow();
    void runningOperationKeepsTheStatusBar();
    void messageListFollowsTheCurrentDocument();
    void editBarIsLentToTheCurrentWindow();

private:
    KivCartella *NewDocument();
    // The cast succeeds because init() registers a factory that makes nothing but InfoWindow; any
    // other window class would give null here.
    InfoWindow *Open(KivCartella *cartella)
    {
        return qobject_cast<InfoWindow *>(m_manager->createNewKivWindow(cartella));
    }
    // The tab is found through the widget it holds, as its text changes with the count and its
    // position is not fixed by the tests.
    [[nodiscard]] QString MessageTabText() const
    {
        return m_panel->tabText(m_panel->indexOf(m_panel->GetMessageList()));
    }
    [[nodiscard]] QStringList ListTexts() const
    {
        QStringList texts;
        for (int i = 0; i < List()->count(); ++i)
            texts << List()->item(i)->text();
        return texts;
    }
    [[nodiscard]] WdgMessageList *List() const { return m_panel->GetMessageList(); }

    std::unique_ptr<ScriptedDialogs> m_dialogs;
    // The dialogs in force before the test, put back by cleanup().
    kiv::UserDialogs *m_previousDialogs = nullptr;
    std::unique_ptr<QMainWindow> m_window;
    // Owned by the window through its central widget, like m_panel; both pointers are dead once
    // m_window is reset.
    QMdiArea *m_area = nullptr;
    std::unique_ptr<KDWindowMangager> m_manager;
    std::unique_ptr<kiv::ProgressDisplay> m_display;
    kiv::MsgPanel *m_panel = nullptr;
    // The documents made by NewDocument(), kept so that cleanup() can release those still open.
    std::vector<KivCartella *> m_documents;
    MsgMgr *m_messages = nullptr;
};

void TestMsgPanel::initTestCase()
{
    KIV_TEST_INIT();
}

void TestMsgPanel::init()
{
    // Has to come first: the message manager fetched next and the document manager used later
    // belong to these globals.
    QVERIFY(CreateAppGlobals());
    m_messages = ToolMgr::GetMsgMgr();
    m_messages->SetMsgDisplay(false);
    m_messages->SetSuonoOn(false);
    m_dialogs = std::make_unique<ScriptedDialogs>();
    m_previousDialogs = kiv::SetUserDialogs(m_dialogs.get());
    // Classes registered earlier are dropped, so that the one below, whose condition accepts every
    // action, decides for every document.
    KDWindowMangager::ClearWindowClasses();
    KDWindowMangager::RegisterWindowClass(
        [](const KivAction *) { return true; },
        [](KivCartella *cartella, QWidget *parent, Qt::WindowFlags flags) -> KivDataWindow * {
            return new InfoWindow(cartella, parent, flags);
        });

    m_window = std::make_unique<QMainWindow>();
    m_window->resize(900, 700);
    auto *central = new QWidget(m_window.get());
    auto *layout = new QVBoxLayout(central);
    m_area = new QMdiArea(central);
    m_panel = new kiv::MsgPanel(central);
    layout->addWidget(m_area);
    layout->addWidget(m_panel);
    m_window->setCentralWidget(central);
    // The manager works on the MDI area, so it is made after the area and destroyed before the
    // window.
    m_manager = std::make_unique<KDWindowMangager>(m_area);
    RegisterWindowManager(m_manager.get());
    m_display = std::make_unique<kiv::ProgressDisplay>(m_window->statusBar());
    m_panel->SetWindowManager(m_manager.get());
    m_panel->SetProgressDisplay(m_display.get());
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    // Key events and focus, as in the copy test, need an active window, so no test begins before
    // activation is confirmed.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestMsgPanel::cleanup()
{
    // A test that stopped at a failed check may have left its operation running. Operations are
    // ended until none is left, before the display and the window go away.
    while (WaitTool::Instance() && WaitTool::Instance()->IsRunning())
        WaitTool::Instance()->End();
    // Display and manager were built on the status bar and the MDI area, both children of the
    // window, so they go before it.
    m_display.reset();
    m_manager.reset();
    m_window.reset();
    m_panel = nullptr;
    RegisterWindowManager(nullptr);
    KDWindowMangager::ClearWindowClasses();
    for (KivCartella *document : m_documents) {
        // A document may have been closed in the course of a test; only those the manager still
        // holds are released.
        if (ToolMgr::GetCartMgr()->IsDocumentOpen(document))
            ToolMgr::GetCartMgr()->Release(document, false);
    }
    m_documents.clear();
    // Restored before the scripted dialogs are deleted, so that no pointer to them stays
    // registered.
    kiv::SetUserDialogs(m_previousDialogs);
    m_dialogs.reset();
    // Comes last, because the lines above still ask for the wait tool and the document manager.
    DeleteAppGlobals();
}

KivCartella *TestMsgPanel::NewDocument()
{
    auto *document = new KivCartella();
    // The main table's id comes back in goToRowShowsTheMessagesTable() as the first table the
    // window is asked to show.
    document->SetMainTableId(103);
    document->IncRefCount();
    ToolMgr::GetCartMgr()->Aggiungi(document);
    m_documents.push_back(document);
    return document;
}

void TestMsgPanel::messageTabCountsTheMessages()
{
    QCOMPARE(MessageTabText(), QStringLiteral("Messages"));
    QSignalSpy counted(List(), &WdgMessageList::messageCountChanged);
    // The list's first filling told, and its gathering at rest.
    const auto rested = [this] {
        const auto notices = List()->findChildren<kiv::CoalescedNotice *>();
        // An empty list has to be excluded explicitly: all_of is true for an empty range, and the
        // wait would end before any notice exists.
        return !notices.isEmpty() &&
               std::all_of(notices.cbegin(), notices.cend(),
                           [](const kiv::CoalescedNotice *notice) { return notice->isResting(); });
    };
    // Only from rest is the next change told at once; inside a running interval the signal checked
    // below would come later.
    QTRY_VERIFY(rested());
    // Signals of the first filling are dropped, so the counts below start at zero.
    counted.clear();
    m_messages->AddMessageText(QStringLiteral("first"));
    m_messages->AddMessageText(QStringLiteral("second"));
    m_messages->AddMessageText(QStringLiteral("third"));
    QCOMPARE(List()->count(), 3);
    // Told with the posted events of the moment (the paints among them), before any timer.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(MessageTabText(), QStringLiteral("Messages (3)"));
    // Three messages but one signal: the changes of one moment are told together.
    QCOMPARE(counted.count(), 1);
    // What follows within a quarter of a second: once, at its end.
    m_messages->ClearList(true);
    QCoreApplication::sendPostedEvents();
    // The list was cleared inside the interval begun by the first signal, so the count stays at 1
    // although posted events were delivered.
    QCOMPARE(counted.count(), 1);
    // The waiting macro runs the event loop and with it the timers, so the interval can end and
    // the second signal arrive.
    QTRY_COMPARE(MessageTabText(), QStringLiteral("Messages"));
    QCOMPARE(counted.count(), 2);
    QCOMPARE(List()->count(), 0);
}

void TestMsgPanel::countAfterAnOperationToldAtItsEnd()
{
    QSignalSpy counted(List(), &WdgMessageList::messageCountChanged);
    // Starts from rest, so that the message "before" is told at once and not held back by an
    // earlier interval.
    QTRY_VERIFY(List()->findChild<kiv::CoalescedNotice *>()->isResting());
    // A change just before the operation: told at once, and its interval begins.
    m_messages->AddMessageText(QStringLiteral("before"));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(counted.count(), 1);
    WaitTool *tool = WaitTool::Instance();
    QVERIFY(tool);
    tool->Start(QStringLiteral("Recheck"), 10);
    m_messages->ClearList(true);
    m_messages->AddMessageText(QStringLiteral("first"));
    m_messages->AddMessageText(QStringLiteral("second"));
    QCoreApplication::sendPostedEvents();
    // Clearing and two additions during the operation are held back; the one signal so far belongs
    // to "before".
    QCOMPARE(counted.count(), 1);
    // The operation's end is the result the user waits for: its count comes with the posted
    // events of that moment, not when the interval of the change before ends.
    tool->End();
    // sendPostedEvents() delivers posted events but fires no timers, so the second signal cannot
    // stem from the interval running out.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(counted.count(), 2);
    // "before" was cleared during the operation, which leaves "first" and "second".
    QCOMPARE(MessageTabText(), QStringLiteral("Messages (2)"));
}

void TestMsgPanel::filterShowsOneDocument()
{
    KivCartella *a = NewDocument();
    KivCartella *b = NewDocument();
    m_messages->AddMessageText(QStringLiteral("of A"), a);
    m_messages->AddMessageText(QStringLiteral("of B"), b);
    List()->setFiltroCartella(a);
    QCOMPARE(List()->count(), 1);
    // Just the end of the line is compared, so whatever the list puts in front of the text does
    // not matter.
    QVERIFY2(List()->item(0)->text().endsWith(QLatin1String("of A")),
             qPrintable(List()->item(0)->text()));
    // Rechecking needs one document to work on: the action is enabled with a filter and disabled
    // again without one.
    QVERIFY(List()->GetRecheckAction()->isEnabled());
    // The manager takes this message, but the filtered list must leave it out. It shows up once
    // the filter is gone: one line of A and two of B make 3.
    m_messages->AddMessageText(QStringLiteral("more of B"), b);
    QCOMPARE(List()->count(), 1);
    List()->setFiltroCartella(nullptr);
    QCOMPARE(List()->count(), 3);
    QVERIFY(!List()->GetRecheckAction()->isEnabled());
}

void TestMsgPanel::removingAnIdRemovesEveryItemOfIt()
{
    m_messages->AddMessageText(QStringLiteral("kept"));
    m_messages->AddMessageText(QStringLiteral("twice"));
    // The id added last belongs to "twice".
    const qulonglong twice = m_messages->GetMessageIds().last();
    // Puts a second item for the same id into the list without going through the manager: two
    // messages, three items.
    List()->addMessage(twice);
    QCOMPARE(List()->count(), 3);
    // The two items lie next to each other at rows 1 and 2. A forward loop that steps on after
    // removing row 1 would miss the one that moved up, and the count would be 2.
    List()->deleteMessage(twice);
    QCOMPARE(List()->count(), 1);
    QVERIFY(List()->item(0)->text().endsWith(QLatin1String("kept")));
}

void TestMsgPanel::clearAllWithFilter()
{
    KivCartella *a = NewDocument();
    KivCartella *b = NewDocument();
    m_messages->AddMessageText(QStringLiteral("of A"), a);
    m_messages->AddMessageText(QStringLiteral("of B"), b);
    List()->setFiltroCartella(a);

    m_messages->SetLogMode(true);
    List()->clearClicked();
    // In log mode the clear button changes nothing: both messages stay in the manager and the
    // filtered line stays in the list.
    QCOMPARE(m_messages->GetMessageCount(), 2);
    QCOMPARE(List()->count(), 1);

    m_messages->SetLogMode(false);
    List()->clearClicked();
    // With log mode off only the messages of the filtered document are deleted. The list is empty
    // now, yet the message of B is still in the manager.
    QCOMPARE(m_messages->GetMessageIds(b).size(), 1);
    QCOMPARE(m_messages->GetMessageIds(a).size(), 0);
    QCOMPARE(List()->count(), 0);
}

void TestMsgPanel::goToRowShowsTheMessagesTable()
{
    KivCartella *document = NewDocument();
    auto *table = new KDTabDati(document, 101);
    QVERIFY(document->AddDataUnit(table));
    m_messages->AddMessageTextRow(QStringLiteral("Account not found"), table, 4, 1003);
    m_messages->AddMessageText(QStringLiteral("For the document"), document);
    QCOMPARE(List()->count(), 2);

    List()->setCurrentRow(0);
    List()->goToRowClicked();
    auto *window = qobject_cast<InfoWindow *>(m_manager->windowOfDocument(document));
    QVERIFY(window);
    // Two requests are expected in this order: the main table 103 with row -1 and column 0, then
    // the message's own table 101 at row 4 and column 1003. The window did not exist before, so
    // going to the row had to open it.
    QCOMPARE(window->shown, (QVector<QVector<int>>{{103, -1, 0}, {101, 4, 1003}}));

    // A message without a table only brings the document's window forward.
    List()->itemDoubleClicked(List()->item(1));
    // Still two requests and one subwindow: the open window is used again and no table is asked
    // for.
    QCOMPARE(window->shown.size(), 2);
    QCOMPARE(m_area->subWindowList().size(), 1);
}

void TestMsgPanel::goToRowOfAClosedDocumentDoesNothing()
{
    // A document the manager does not hold stands for one closed since: the message names it
    // but the list must not follow it.
    KivCartella stray;
    KDTabDati *table = new KDTabDati(&stray, 101);
    QVERIFY(stray.AddDataUnit(table));
    m_messages->AddMessageTextRow(QStringLiteral("Account not found"), table, 4, 1003);
    QCOMPARE(List()->count(), 1);
    List()->itemDoubleClicked(List()->item(0));
    QVERIFY(m_area->subWindowList().isEmpty());
    // The message refers to a document on this function's stack, so it is removed from the manager
    // before that document is destroyed.
    m_messages->ClearList(&stray, true);
}

void TestMsgPanel::helpOfAMessage()
{
    // The portal is local, so the previous one is set back at the end of the function, before this
    // one goes out of scope.
    RecordingPortal portal;
    kiv::HelpPortal *previous = kiv::SetHelpPortal(&portal);
    const QStringList &opened = portal.topics;
    QCOMPARE(List()->openHelp(), false); // no current item: no beep either
    QCOMPARE(m_dialogs->BeepCount(), 0);

    m_messages->AddMessageText(QStringLiteral("plain"));
    // The first argument is the message's text id, which serves as the help topic; the message
    // added above has none.
    m_messages->AddMsgTextRowId(QStringLiteral("AppMsg::ERR_FILENONVALIDO"),
                                QStringLiteral("Invalid file format"), QString(), nullptr, -1, 0);
    List()->setCurrentRow(0);
    // The action is enabled for the plain message as well; only asking for help shows that there
    // is none, by a false result and a beep.
    QVERIFY(List()->GetViewHelpAction()->isEnabled());
    QCOMPARE(List()->openHelp(), false);
    QCOMPARE(m_dialogs->BeepCount(), 1);
    List()->setCurrentRow(1);
    QCOMPARE(List()->openHelp(), true);
    QCOMPARE(opened, QStringList{QStringLiteral("AppMsg::ERR_FILENONVALIDO")});
    kiv::SetHelpPortal(previous);
}

void TestMsgPanel::copyPutsTheSelectedLinesOnTheClipboard()
{
    m_messages->AddMessageText(QStringLiteral("one"));
    m_messages->AddMessageText(QStringLiteral("two"));
    m_messages->AddMessageText(QStringLiteral("three"));
    List()->item(0)->setSelected(true);
    List()->item(2)->setSelected(true);
    List()->setFocus();
    // Goes through the list's own key handling, which is why it was given the focus first.
    QTest::keyClick(List(), Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    // Two line feeds for two lines: each copied line is ended by one. A mere separator between
    // them would give 1.
    QCOMPARE(copied.count(QLatin1Char('\n')), 2);
    QVERIFY2(copied.contains(QLatin1String("one")) && copied.contains(QLatin1String("three")) &&
                 !copied.contains(QLatin1String("two")),
             qPrintable(copied));
}

void TestMsgPanel::testModeFreezesTheList()
{
    // The slot is called directly, so the manager's own mode stays as it is and only the list is
    // frozen.
    List()->testModeChanged(true);
    m_messages->AddMessageText(QStringLiteral("one"));
    m_messages->AddMessageText(QStringLiteral("two"));
    QCOMPARE(List()->count(), 0);
    List()->testModeChanged(false);
    // The manager took both messages while the list stood still; leaving the mode fills the list
    // from it.
    QCOMPARE(List()->count(), 2);
    m_messages->AddMessageText(QStringLiteral("three"));
    QCOMPARE(List()->count(), 3);
}

// While the message manager only collects messages for a command's log, the list stands
// still and is rebuilt afterwards. Its test-mode slot used to be connected to nothing, so
// the list could never freeze.
void TestMsgPanel::logModeOfTheManagerFreezesTheList()
{
    QSignalSpy modes(m_messages, &MsgMgr::TestModeChanged);
    m_messages->SetLogMode(true);
    m_messages->SetLogMode(true); // no change: no signal
    m_messages->AddMessageText(QStringLiteral("one"));
    m_messages->AddMessageText(QStringLiteral("two"));
    QCOMPARE(List()->count(), 0);
    m_messages->SetLogMode(false);
    QCOMPARE(List()->count(), 2);
    m_messages->AddMessageText(QStringLiteral("three"));
    QCOMPARE(List()->count(), 3);
    // Three calls of SetLogMode() but two real changes, first to true and then to false.
    QCOMPARE(modes.count(), 2);
    QCOMPARE(modes.at(0).at(0).toBool(), true);
    QCOMPARE(modes.at(1).at(0).toBool(), false);
}

void TestMsgPanel::infoWindowFollowsTheCurrentWindow()
{
    InfoWindow *window = Open(NewDocument());
    // A window just opened becomes the current one, which the panel's update asks the manager for.
    QCOMPARE(m_manager->currentKivWindow(), window);
    m_panel->updateInfoWindow();
    QVERIFY2(m_panel->GetInfoWidget()->toPlainText().contains(QLatin1String("Opening balance")),
             qPrintable(m_panel->GetInfoWidget()->toPlainText()));
    QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Row 3 / 10"));
    QCOMPARE(m_display->GetSumLabel()->text(), QStringLiteral("Sum 12.00"));

    window->status.clear();
    m_panel->updateInfoWindow();
    // An empty status text has to clear the bar; leaving "Row 3 / 10" there would describe a row
    // that is no longer current.
    QCOMPARE(m_window->statusBar()->currentMessage(), QString());

    // Closing the last document window empties the panel, the status text and the sum.
    window->status = QStringLiteral("Row 1 / 10");
    m_panel->updateInfoWindow();
    // The parent is the MDI subwindow; deleting it destroys the document window with it, so the
    // window pointer must not be used after this line.
    delete window->parentWidget();
    QCOMPARE(m_manager->currentKivWindow(), nullptr);
    m_panel->updateInfoWindow();
    QCOMPARE(m_panel->GetInfoWidget()->toPlainText(), QString());
    QCOMPARE(m_window->statusBar()->currentMessage(), QString());
    QCOMPARE(m_display->GetSumLabel()->text(), QString());
}

void TestMsgPanel::runningOperationKeepsTheStatusBar()
{
    InfoWindow *window = Open(NewDocument());
    m_panel->updateInfoWindow();
    QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Row 3 / 10"));
    WaitTool *tool = WaitTool::Instance();
    QVERIFY(tool);
    tool->Start(QStringLiteral("Recalculation"), 10);
    window->status = QStringLiteral("Row 4 / 10");
    window->sum = QStringLiteral("Sum 13.00");
    window->description = QStringLiteral("Closing balance");
    m_panel->updateInfoWindow();
    // During an operation the status bar belongs to its progress, so the row text is held back.
    // The sum and the information text have places of their own and go on following the window.
    QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Row 3 / 10"));
    QCOMPARE(m_display->GetSumLabel()->text(), QStringLiteral("Sum 13.00"));
    QVERIFY(m_panel->GetInfoWidget()->toPlainText().contains(QLatin1String("Closing balance")));
    tool->End();
    // The end of the operation writes its own closing text, which stays until the next update
    // brings the row held back before.
    QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("'Recalculation' done."));
    m_panel->updateInfoWindow();
    QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Row 4 / 10"));
}

void TestMsgPanel::messageListFollowsTheCurrentDocument()
{
    KivCartella *a = NewDocument();
    KivCartella *b = NewDocument();
    m_messages->AddMessageText(QStringLiteral("of A"), a);
    m_messages->AddMessageText(QStringLiteral("of B"), b);
    m_messages->AddMessageText(QStringLiteral("of B again"), b);
    Open(a);
    InfoWindow *windowB = Open(b);
    // The window opened last is current, so the list is filtered to B and shows two of the three
    // messages.
    QCOMPARE(m_manager->currentKivWindow(), windowB);
    m_panel->updateMessageList();
    QCOMPARE(List()->GetFiltroCartella(), b);
    QCOMPARE(List()->count(), 2);
    m_manager->closeAllSubWindows();
    m_panel->updateMessageList();
    // Without a current window the filter is lifted, and the messages of both documents show
    // again.
    QCOMPARE(List()->GetFiltroCartella(), nullptr);
    QCOMPARE(List()->count(), 3);
}

void TestMsgPanel::editBarIsLentToTheCurrentWindow()
{
    auto *bar = new QToolBar(m_window.get());
    m_window->addToolBar(bar);
    // A local object, destroyed at the end of the test and so before cleanup() deletes the toolbar
    // it works on.
    kiv::CellEditBar editBar(bar);
    KivLineEdit *editor = editBar.GetEditor();
    QVERIFY(editor);
    QCOMPARE(editor->parentWidget(), bar);
    QCOMPARE(editor->maximumHeight(), 22);
    QVERIFY(editor->getResetButton());
    QVERIFY(editor->getOkButton());
    QVERIFY(editBar.GetPositionField()->isReadOnly());
    QVERIFY(editBar.GetPositionField()->maximumWidth() <= 150);

    InfoWindow *a = Open(NewDocument());
    InfoWindow *b = Open(NewDocument());
    editBar.updateEditBar(a);
    QCOMPARE(a->GetEditBar(), editor);
    editBar.updateEditBar(b);
    QCOMPARE(b->GetEditBar(), editor);
    // There is a single editor, so lending it to one window has to take it from the other, or both
    // would write into the same field.
    QCOMPARE(a->GetEditBar(), nullptr);

    // Both texts are filled, so the checks below can tell that each was reset and not merely empty
    // from the start.
    editor->setOpeningText(QStringLiteral("4711"));
    editor->setText(QStringLiteral("4711"));
    // Null stands for no current window: the editor is taken back from b, and its text and opening
    // text are emptied so that nothing of the old cell remains.
    editBar.updateEditBar(nullptr);
    QCOMPARE(b->GetEditBar(), nullptr);
    QCOMPARE(editor->text(), QString());
    QCOMPARE(editor->getOpeningText(), QString());
}

QTEST_MAIN(TestMsgPanel)

#include "tst_msgpanel.moc"

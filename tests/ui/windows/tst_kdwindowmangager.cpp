/*
 * Checks how KDWindowMangager opens, places, numbers, activates and closes document windows in a
 * QMdiArea. Before each test, init creates the globals, a visible top widget with the area and a
 * manager, and registers a window class that builds RecordingWindow objects, whose list of calls
 * tells which tables they were asked to show. Documents come from NewDocument, which registers
 * them and holds them open, and windows mostly from Open. The window classes are static and
 * outlive a manager, so they are cleared before and after each test. Teardown order matters:
 * manager, widgets, documents, then globals.
 */
#include "kivtest.h"

#include "appglobals.h"
#include "kdwindowmangager.h"
#include "kivaction.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivdatawindow.h"
#include "msgmgr.h"
#include "scripteddialogs.h"
#include "userdialogs.h"
#include "waittool.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace {

// A document window without tables that records which tables it was asked to show.
class RecordingWindow : public KivDataWindow
{
    Q_OBJECT
public:
    RecordingWindow(KivCartella *cartella, QWidget *parent, Qt::WindowFlags flags)
        : KivDataWindow(cartella, parent, flags)
    {
    }

    // Records the request and shows nothing. The row is narrowed to int so that a call can be
    // compared with a literal such as {103, -1, 0}.
    QWidget *ShowKivDataUnit(int dataId, long nrRiga, int ncd) override
    {
        shown.append({dataId, int(nrRiga), ncd});
        return nullptr;
    }

    // One entry per ShowKivDataUnit call, oldest first, holding its three arguments in order.
    QVector<QVector<int>> shown;
};

// QMdiArea wraps an added widget in a QMdiSubWindow that becomes its parent, and that wrapper
// carries geometry and state. Gives null for a null window or one with another kind of parent.
QMdiSubWindow *SubWindowOf(QWidget *window)
{
    return window ? qobject_cast<QMdiSubWindow *>(window->parentWidget()) : nullptr;
}

} // namespace

class TestKDWindowMangager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cascadeOfWindowsWithoutPlacement();
    void storedPlacement_data();
    void storedPlacement();
    void placementOutsideTheAreaOnlySetsTheSize();
    void storedMaximisedFlag();
    void maximisedCurrentOpensMaximised();
    void nextAndPreviousWrapAround();
    void nextAndPreviousSkipOtherWidgets();
    void documentNotHeldGetsNoWindow();
    void newWindowShowsStartTable();
    void showExistingWindowKeepsItsTable();
    void showWithTableActivatesAndShows();
    void secondWindowNumbersBoth();
    void remainingWindowLosesItsNumberLater();
    void windowClassChosenInRegistrationOrder();
    void closingAModifiedDocument_data();
    void closingAModifiedDocument();
    void closingRefusedWhileAnOperationRuns();
    void closingActivatesThePreviousWindow();

private:
    // The table id becomes the document's main table, which a new window shows first.
    KivCartella *NewDocument(int mainTableId = 103);
    static void StorePlacement(KivCartella *cartella, bool maximized, const QRect &rect);
    RecordingWindow *Open(KivCartella *cartella);

    // Owns the area through Qt parentage, so m_area is a plain pointer that goes stale when this
    // is reset.
    std::unique_ptr<QWidget> m_top;
    QMdiArea *m_area = nullptr;
    std::unique_ptr<KDWindowMangager> m_manager;
    // Documents made by NewDocument in the current test, each with an opening that cleanup gives
    // back.
    std::vector<KivCartella *> m_documents;
};

void TestKDWindowMangager::initTestCase()
{
    KIV_TEST_INIT();
    // Needed so that QSignalSpy can store the window pointer carried by kivWindowCreated and the
    // test can read it back with value().
    qRegisterMetaType<KivDataWindow *>();
}

void TestKDWindowMangager::init()
{
    QVERIFY(CreateAppGlobals());
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    KDWindowMangager::ClearWindowClasses();
    // The condition accepts every document, so each window opened in a test is a RecordingWindow
    // unless the test registers other classes.
    KDWindowMangager::RegisterWindowClass(
        [](const KivAction *) { return true; },
        [](KivCartella *cartella, QWidget *parent, Qt::WindowFlags flags) -> KivDataWindow * {
            return new RecordingWindow(cartella, parent, flags);
        });
    m_top = std::make_unique<QWidget>();
    // Large enough for the whole cascade: the window at offset 80 with size 780 x 460 ends at 860
    // x 540.
    m_top->resize(1200, 900);
    auto *layout = new QVBoxLayout(m_top.get());
    // Without margins the area fills the top widget, leaving it the full 1200 x 900.
    layout->setContentsMargins(0, 0, 0, 0);
    m_area = new QMdiArea(m_top.get());
    layout->addWidget(m_area);
    m_manager = std::make_unique<KDWindowMangager>(m_area);
    m_top->show();
    QApplication::setActiveWindow(m_top.get());
    // Waits until the window is on screen, because the tests check visibility and which sub-window
    // is active.
    QVERIFY(QTest::qWaitForWindowExposed(m_top.get()));
}

void TestKDWindowMangager::cleanup()
{
    // The manager was built on the area, so it goes before the widget that owns the area.
    m_manager.reset();
    m_top.reset();
    m_area = nullptr;
    KDWindowMangager::ClearWindowClasses();
    for (KivCartella *document : m_documents) {
        // Releases only documents the manager still holds; one that is no longer open must not be
        // released again.
        if (ToolMgr::GetCartMgr()->IsDocumentOpen(document))
            ToolMgr::GetCartMgr()->Release(document, false);
    }
    m_documents.clear();
    DeleteAppGlobals();
}

// Creates a document and hands it to the document manager. Registration is required for opening
// windows: documentNotHeldGetsNoWindow shows that an unregistered one is refused.
KivCartella *TestKDWindowMangager::NewDocument(int mainTableId)
{
    auto *document = new KivCartella();
    document->SetMainTableId(mainTableId);
    // The test holds one opening, so closing its windows never closes the document.
    document->IncRefCount();
    ToolMgr::GetCartMgr()->Aggiungi(document);
    m_documents.push_back(document);
    return document;
}

// Writes a placement into the document's system table as four edges, not as position and size.
// QRect's right and bottom are inclusive, so QRect(30, 40, 500, 300) is stored as 30, 40, 529,
// 339.
void TestKDWindowMangager::StorePlacement(KivCartella *cartella, bool maximized, const QRect &rect)
{
    cartella->EnsureSystemTable();
    const QString section = QStringLiteral("MAINWINDOW");
    const QString key = QStringLiteral("PLACEMENT");
    cartella->SetSystemKey(maximized ? QStringLiteral("1") : QString(), section, key,
                           QStringLiteral("IsMaximized"));
    cartella->SetSystemKeyInt(rect.left(), section, key, QStringLiteral("PosLeft"));
    cartella->SetSystemKeyInt(rect.top(), section, key, QStringLiteral("PosTop"));
    cartella->SetSystemKeyInt(rect.right(), section, key, QStringLiteral("PosRight"));
    cartella->SetSystemKeyInt(rect.bottom(), section, key, QStringLiteral("PosBottom"));
}

// Opens a further window even if the document already has one. Gives null when no window was made
// or it is of another class.
RecordingWindow *TestKDWindowMangager::Open(KivCartella *cartella)
{
    return qobject_cast<RecordingWindow *>(m_manager->createNewKivWindow(cartella));
}

void TestKDWindowMangager::cascadeOfWindowsWithoutPlacement()
{
    // Steps of 20 pixels, wrapping before 100: the sixth window is back at the corner.
    const int expected[] = {0, 20, 40, 60, 80, 0};
    for (int i = 0; i < 6; ++i) {
        RecordingWindow *window = Open(NewDocument());
        QVERIFY2(window, qPrintable(QStringLiteral("window %1").arg(i + 1)));
        QMdiSubWindow *sub = SubWindowOf(window);
        QVERIFY(sub);
        // Windows without a stored placement share the size 780 x 460 and differ only in the
        // offset, used for both left and top.
        QCOMPARE(sub->geometry(), QRect(expected[i], expected[i], 780, 460));
        QVERIFY(sub->isVisible());
        QVERIFY(!sub->isMaximized());
    }
    // The sixth window took offset 0, so the next one would open at 20.
    QCOMPARE(m_manager->GetCascadeOffset(), 20);
}

// The rows sit on both sides of the smallest accepted size, 20 wide and 10 high. Each ignored row
// misses just one limit by one pixel, so width and height are tested separately.
void TestKDWindowMangager::storedPlacement_data()
{
    QTest::addColumn<QRect>("stored");
    QTest::addColumn<bool>("applied");
    // Width = right - left + 1 and height = bottom - top + 1, as the edges are stored.
    QTest::newRow("19 x 200 is ignored") << QRect(30, 40, 19, 200) << false;
    QTest::newRow("20 x 9 is ignored") << QRect(30, 40, 20, 9) << false;
    QTest::newRow("20 x 10 is restored") << QRect(30, 40, 20, 10) << true;
    QTest::newRow("500 x 300 is restored") << QRect(30, 40, 500, 300) << true;
}

void TestKDWindowMangager::storedPlacement()
{
    QFETCH(QRect, stored);
    QFETCH(bool, applied);
    KivCartella *document = NewDocument();
    StorePlacement(document, false, stored);
    RecordingWindow *window = Open(document);
    QVERIFY(window);
    QMdiSubWindow *sub = SubWindowOf(window);
    if (applied) {
        QCOMPARE(sub->geometry(), stored);
    } else {
        // Neither dimension may match the stored one, which shows that a rejected placement is
        // dropped whole and not applied in part.
        QVERIFY2(sub->width() != stored.width() && sub->height() != stored.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(sub->width()).arg(sub->height())));
    }
    QVERIFY(!sub->isMaximized());
    // A found placement, used or not, does not move the cascade on.
    QCOMPARE(m_manager->GetCascadeOffset(), 0);
    // A second document without placement confirms it: its window still gets the first cascade
    // position.
    RecordingWindow *next = Open(NewDocument());
    QCOMPARE(SubWindowOf(next)->geometry(), QRect(0, 0, 780, 460));
}

// The stored corner at 5000, 5000 lies far beyond the 1200 x 900 top widget. The size is still
// taken over, while the window has to land where part of it can be seen.
void TestKDWindowMangager::placementOutsideTheAreaOnlySetsTheSize()
{
    KivCartella *document = NewDocument();
    const QRect outside(5000, 5000, 400, 250);
    StorePlacement(document, false, outside);
    RecordingWindow *window = Open(document);
    QMdiSubWindow *sub = SubWindowOf(window);
    QCOMPARE(sub->size(), QSize(400, 250));
    QVERIFY(sub->geometry().intersects(m_area->rect()));
}

void TestKDWindowMangager::storedMaximisedFlag()
{
    KivCartella *document = NewDocument();
    StorePlacement(document, true, QRect(10, 10, 300, 200));
    RecordingWindow *window = Open(document);
    QVERIFY(SubWindowOf(window)->isMaximized());
}

void TestKDWindowMangager::maximisedCurrentOpensMaximised()
{
    RecordingWindow *first = Open(NewDocument());
    SubWindowOf(first)->showMaximized();
    QVERIFY(SubWindowOf(first)->isMaximized());
    // The first window opened at offset 0 and moved the cascade to 20; the same value after the
    // second window shows that no step was used.
    QCOMPARE(m_manager->GetCascadeOffset(), 20);

    // The stored normal placement is not read: neither its place nor the cascade is used.
    KivCartella *document = NewDocument();
    StorePlacement(document, false, QRect(30, 40, 500, 300));
    RecordingWindow *second = Open(document);
    QVERIFY(SubWindowOf(second)->isMaximized());
    QCOMPARE(m_manager->GetCascadeOffset(), 20);
    // Opening maximised doesn't skip the start table.
    QCOMPARE(second->shown, (QVector<QVector<int>>{{103, -1, 0}}));
}

// The order is that of creation: a, b, c. Going forward from c wraps to a, then b; going back from
// a wraps to c, then b.
void TestKDWindowMangager::nextAndPreviousWrapAround()
{
    RecordingWindow *a = Open(NewDocument());
    RecordingWindow *b = Open(NewDocument());
    RecordingWindow *c = Open(NewDocument());

    m_manager->setCurrentKivWindow(c);
    QCOMPARE(m_manager->currentKivWindow(), c);
    m_manager->activateNextKivWindow();
    QCOMPARE(m_manager->currentKivWindow(), a);
    m_manager->activateNextKivWindow();
    QCOMPARE(m_manager->currentKivWindow(), b);

    m_manager->setCurrentKivWindow(a);
    m_manager->activatePreviousKivWindow();
    QCOMPARE(m_manager->currentKivWindow(), c);
    m_manager->activatePreviousKivWindow();
    QCOMPARE(m_manager->currentKivWindow(), b);
}

// The plain widget is created between a and b, so it would come up in the cycle if the manager
// walked through all sub-windows.
void TestKDWindowMangager::nextAndPreviousSkipOtherWidgets()
{
    RecordingWindow *a = Open(NewDocument());
    QWidget *plain = new QWidget;
    QMdiSubWindow *plainSub = m_area->addSubWindow(plain);
    plain->show();
    RecordingWindow *b = Open(NewDocument());

    QCOMPARE(m_manager->allKivWindows(QMdiArea::CreationOrder), (QList<KivDataWindow *>{a, b}));
    // A current sub-window holding no document window counts as the first position.
    m_area->setActiveSubWindow(plainSub);
    QCOMPARE(m_manager->currentKivWindow(), nullptr);
    m_manager->activateNextKivWindow();
    // Position 0 is a, so the next window is b at position 1.
    QCOMPARE(m_manager->currentKivWindow(), b);
    m_area->setActiveSubWindow(plainSub);
    m_manager->activatePreviousKivWindow();
    // Going back from position 0 wraps to the last document window, which is b again.
    QCOMPARE(m_manager->currentKivWindow(), b);
}

// The stray document is never added to the document manager. Opening and showing, with or without
// a table, must give null, as must a null document, and no empty sub-window may be left in the
// area.
void TestKDWindowMangager::documentNotHeldGetsNoWindow()
{
    KivCartella stray;
    QCOMPARE(m_manager->createNewKivWindow(&stray), nullptr);
    QCOMPARE(m_manager->showKivWindow(&stray), nullptr);
    QCOMPARE(m_manager->showKivWindow(&stray, 103, 4, 2), nullptr);
    QCOMPARE(m_manager->createNewKivWindow(nullptr), nullptr);
    QVERIFY(m_area->subWindowList().isEmpty());
}

void TestKDWindowMangager::newWindowShowsStartTable()
{
    // The spy is created before the windows, so it catches the signal of both.
    QSignalSpy created(m_manager.get(), &KDWindowMangager::kivWindowCreated);
    RecordingWindow *accounting = Open(NewDocument(103));
    RecordingWindow *rates = Open(NewDocument(105));
    // The start table is the document's main table, requested with row -1 and 0 as last argument.
    QCOMPARE(accounting->shown, (QVector<QVector<int>>{{103, -1, 0}}));
    QCOMPARE(rates->shown, (QVector<QVector<int>>{{105, -1, 0}}));
    QCOMPARE(created.count(), 2);
    QCOMPARE(created.at(0).at(0).value<KivDataWindow *>(), accounting);
}

// Showing a document without naming a table only brings its window to the front. The single
// recorded call is the one made on opening, so the table the user was looking at stays.
void TestKDWindowMangager::showExistingWindowKeepsItsTable()
{
    KivCartella *document = NewDocument(103);
    RecordingWindow *window = Open(document);
    RecordingWindow *other = Open(NewDocument());
    QCOMPARE(m_manager->currentKivWindow(), other);

    QCOMPARE(m_manager->showKivWindow(document), window);
    QCOMPARE(m_manager->currentKivWindow(), window);
    QCOMPARE(window->shown.size(), 1);
    QCOMPARE(m_area->subWindowList().size(), 2);
}

void TestKDWindowMangager::showWithTableActivatesAndShows()
{
    KivCartella *document = NewDocument(103);
    // Without a window one is created first, showing the start table, then the asked one.
    auto *window = qobject_cast<RecordingWindow *>(m_manager->showKivWindow(document, 101, 7, 3));
    QVERIFY(window);
    QCOMPARE(window->shown, (QVector<QVector<int>>{{103, -1, 0}, {101, 7, 3}}));
    // Makes another window current, so that the next call has to activate the first one again.
    Open(NewDocument());
    QCOMPARE(m_manager->showKivWindow(document, 102), window);
    QCOMPARE(m_manager->currentKivWindow(), window);
    // Arguments left out reach the window as row -1 and 0.
    QCOMPARE(window->shown.last(), (QVector<int>{102, -1, 0}));
    QCOMPARE(m_area->subWindowList().size(), 2);
}

// A lone window has number 0. Opening a second one for the same document renumbers the first to 1
// as well, and the titles gain ":1" and ":2".
void TestKDWindowMangager::secondWindowNumbersBoth()
{
    KivCartella *document = NewDocument();
    RecordingWindow *first = Open(document);
    QCOMPARE(first->GetWindowNumber(), 0);
    RecordingWindow *second = Open(document);
    QCOMPARE(first->GetWindowNumber(), 1);
    QCOMPARE(second->GetWindowNumber(), 2);
    QVERIFY2(first->windowTitle().endsWith(QLatin1String(":1")), qPrintable(first->windowTitle()));
    QVERIFY2(second->windowTitle().endsWith(QLatin1String(":2")),
             qPrintable(second->windowTitle()));
    QCOMPARE(m_manager->windowsOfDocument(document), (QList<KivDataWindow *>{first, second}));
    // With several windows, the one created first is returned.
    QCOMPARE(m_manager->windowOfDocument(document), first);
}

void TestKDWindowMangager::remainingWindowLosesItsNumberLater()
{
    KivCartella *document = NewDocument();
    RecordingWindow *first = Open(document);
    // A QPointer turns null when the window is destroyed, which is checked after the sub-window is
    // deleted.
    QPointer<RecordingWindow> second = Open(document);
    RecordingWindow *other = Open(NewDocument());
    QCOMPARE(m_manager->currentKivWindow(), other);
    // Deletes the wrapper directly, without a close, and the document window goes with it as its
    // child. The remaining window keeps number 1, because renumbering waits for a change of
    // current window.
    delete SubWindowOf(second);
    QVERIFY(second.isNull());
    QCOMPARE(first->GetWindowNumber(), 1);
    // Leaving the other document renumbers only that one.
    m_manager->setCurrentKivWindow(first);
    QCOMPARE(first->GetWindowNumber(), 1);

    // Leaving the remaining window renumbers its document, now shown once.
    m_manager->setCurrentKivWindow(other);
    QCOMPARE(first->GetWindowNumber(), 0);
    QVERIFY2(!first->windowTitle().contains(QLatin1Char(':')), qPrintable(first->windowTitle()));
}

void TestKDWindowMangager::closingAModifiedDocument_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("cancel keeps the window") << int(kiv::UserDialogs::Cancel) << false;
    QTest::newRow("don't save closes it") << int(kiv::UserDialogs::Discard) << true;
}

void TestKDWindowMangager::closingAModifiedDocument()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    ScriptedDialogs dialogs;
    kiv::UserDialogs *previous = kiv::SetUserDialogs(&dialogs);
    KivCartella *document = NewDocument();
    QPointer<RecordingWindow> window = Open(document);
    // The question about saving is asked for a modified document, so the flag is set before
    // closing.
    document->SetModified(true);
    // Scripts the answer for a question containing this text; the question itself is examined
    // after the close.
    dialogs.ExpectAsk(answer, QStringLiteral("has been modified"));
    SubWindowOf(window)->close();
    // Deletion after a close can be deferred to the event loop, which isn't running here, so the
    // pending deletions are carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(dialogs.Questions().size(), 1);
    QCOMPARE(dialogs.Questions().first().buttons,
             int(kiv::UserDialogs::Save | kiv::UserDialogs::Discard | kiv::UserDialogs::Cancel));
    QCOMPARE(dialogs.Questions().first().defaultButton, int(kiv::UserDialogs::Save));
    // A closed window counts as such whether it was destroyed or merely hidden.
    QCOMPARE(window.isNull() || !window->isVisible(), closed);
    QVERIFY2(dialogs.Errors().isEmpty(), qPrintable(dialogs.Errors().join(QLatin1Char('\n'))));
    kiv::SetUserDialogs(previous);
}

void TestKDWindowMangager::closingRefusedWhileAnOperationRuns()
{
    ScriptedDialogs dialogs;
    kiv::UserDialogs *previous = kiv::SetUserDialogs(&dialogs);
    KivCartella *document = NewDocument();
    RecordingWindow *window = Open(document);
    // Marked as modified so that a close getting as far as the save question would leave a trace
    // in the recorded questions.
    document->SetModified(true);
    WaitTool *tool = WaitTool::Instance();
    QVERIFY(tool);
    tool->Start(QStringLiteral("Recalculation"), 10);
    // The close is tried between Start and End, while the operation is running, and has to be
    // refused.
    QVERIFY(!SubWindowOf(window)->close());
    tool->End();
    // Nothing was asked: the operation alone kept the window open.
    QCOMPARE(dialogs.Questions().size(), 0);
    QVERIFY(window->isVisible());
    kiv::SetUserDialogs(previous);
}

void TestKDWindowMangager::closingActivatesThePreviousWindow()
{
    RegisterWindowManager(m_manager.get());
    RecordingWindow *a = Open(NewDocument());
    RecordingWindow *b = Open(NewDocument());
    // Held in a QPointer because closing the window may destroy it.
    QPointer<RecordingWindow> c = Open(NewDocument());
    // The area itself would go back to the window active before, a; the previous one in
    // creation order is b.
    m_manager->setCurrentKivWindow(a);
    m_manager->setCurrentKivWindow(c);
    SubWindowOf(c)->close();
    QCOMPARE(m_manager->currentKivWindow(), b);
    // Cleanup destroys the manager, so its registration is withdrawn first.
    RegisterWindowManager(nullptr);
}

void TestKDWindowMangager::windowClassChosenInRegistrationOrder()
{
    // Removes the class registered by init; it accepts every document and, coming first, would
    // keep the others from being asked.
    KDWindowMangager::ClearWindowClasses();
    QStringList asked;
    // This condition refuses, so the search must go on to the next class and the construction
    // function, which gives null, must not decide the result.
    KDWindowMangager::RegisterWindowClass(
        [&asked](const KivAction *) {
            asked << QStringLiteral("first");
            return false;
        },
        [](KivCartella *, QWidget *, Qt::WindowFlags) -> KivDataWindow * { return nullptr; });
    KDWindowMangager::RegisterWindowClass(
        [&asked](const KivAction *) {
            asked << QStringLiteral("second");
            return true;
        },
        [](KivCartella *cartella, QWidget *parent, Qt::WindowFlags flags) -> KivDataWindow * {
            return new RecordingWindow(cartella, parent, flags);
        });
    KivDataWindow *window = m_manager->createNewKivWindow(NewDocument());
    QVERIFY(qobject_cast<RecordingWindow *>(window));
    // Each condition is asked once, in the order of registration.
    QCOMPARE(asked, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));

    // A class whose construction yields nothing gives no window.
    KDWindowMangager::ClearWindowClasses();
    KDWindowMangager::RegisterWindowClass(
        [](const KivAction *) { return true; },
        [](KivCartella *, QWidget *, Qt::WindowFlags) -> KivDataWindow * { return nullptr; });
    QCOMPARE(m_manager->createNewKivWindow(NewDocument()), nullptr);
    // Just the window from the first part remains: a construction that gives null must not leave
    // an empty sub-window behind.
    QCOMPARE(m_area->subWindowList().size(), 1);

    // No class matching: a plain document window.
    KDWindowMangager::ClearWindowClasses();
    KivDataWindow *plain = m_manager->createNewKivWindow(NewDocument());
    QVERIFY(plain);
    // Compares the meta-object itself, since a qobject_cast to KivDataWindow would accept a
    // derived class too.
    QCOMPARE(plain->metaObject(), &KivDataWindow::staticMetaObject);
}

// The moc output is included below because both classes with Q_OBJECT are defined in this source
// file and not in a header.
QTEST_MAIN(TestKDWindowMangager)

#include "tst_kdwindowmangager.moc"

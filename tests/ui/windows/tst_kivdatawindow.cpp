// The document window: its tabs in the document's order, the tab switching and closing, the
// title with window number and modified mark, the 50 ms gathering of change signals, the
// placement kept in the document, the edit bar and the closing rules.
#include "kivtest.h"

#include "kivtestkind.h"

#include "appglobals.h"
#include "coalescednotice.h"
#include "datibasecartella.h"
#include "documentexporter.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivdatawindow.h"
#include "kivlineedit.h"
#include "kivtableview.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "scripteddialogs.h"
#include "strutabella.h"
#include "struvista.h"
#include "tabdatiview.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"
#include "tiporiga.h"
#include "userdialogs.h"
#include "waittool.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QStyle>
#include <QTabBar>

#include <algorithm>
#include <memory>

namespace {

// Only how long a gathered signal may take to come: its timer fires after 50 ms, later on a
// busy machine; the tests check the order and the count, not the time.
constexpr int SignalLimitMs = 30000;

enum : int
{
    TAB_WORK = 300,
    // A group of its own that sorts the work table between the accounts and the transactions.
    GROUP_CONTI = 1,
    GROUP_WORK = 2,
    GROUP_MOV = 3,
};

// A document of the test kind whose units, in display order, are accounts (100), a work table
// (300, not kept in the file, so its tab may be closed) and transactions (103); the
// transactions hold five numbered rows. Caption "Shop".
struct ShopDocument
{
    explicit ShopDocument(const QString &caption = QStringLiteral("Shop"))
    {
        auto action = std::make_unique<KivTestKind>(&document);
        document.SetAction(std::move(action));
        created = document.GetAction()->CreateDataUnits();
        KDTabDati *mov = document.GetTabDati(KivTestKind::TAB_MOV);
        KDTabDati *conti = document.GetTabDati(KivTestKind::TAB_CONTI);
        auto *work = new KDTabDati(&document, TAB_WORK);
        work->SetIdName(QStringLiteral("Work"));
        StruVista columns;
        columns.InsertColumn(TipoDefCampo(QStringLiteral("Doc"), KivTestKind::COL_DOC,
                                          TipoDatoCampo(TipoDatoCampo::Text), 100));
        StruTabella structure;
        structure.StoreView(columns);
        work->SetStruttura(structure);
        created = created && mov && conti && document.AddDataUnit(work);
        if (!created)
            return;
        // Kept in the file, as the transactions are: neither tab may be closed.
        conti->SetPersistent(true);
        conti->SetDisplayGroup(GROUP_CONTI);
        work->SetDisplayGroup(GROUP_WORK);
        mov->SetDisplayGroup(GROUP_MOV);
        ListaRighe rows;
        rows.SetTipo(ListaRighe::TIPO_RIGHE);
        for (int i = 1; i <= 5; ++i) {
            TipoRiga row;
            row.SetCampo(KivTestKind::COL_DOC, QString::number(i));
            rows.AppendRiga(row, true);
        }
        mov->SetRighe(rows);
        DatiBaseCartella data = document.GetDatiBase();
        data.intestazione1 = caption;
        document.SetDatiBase(data, nullptr);
        document.SetModified(false);
    }

    KDTabDati *Mov() const { return document.GetTabDati(KivTestKind::TAB_MOV); }

    KivCartella document;
    bool created = false;
};

QList<int> TabIds(const KivDataWindow &window)
{
    QList<int> ids;
    const KivTabWidget *tabs = window.GetTabWidget();
    for (int i = 0; i < tabs->count(); ++i) {
        const auto *view = qobject_cast<TabDatiView *>(tabs->widget(i));
        ids << (view && view->GetUnit() ? view->GetUnit()->GetId() : -1);
    }
    return ids;
}

// Whether the window's gathering of changes rests: nothing waits to be told.
bool Rested(KivDataWindow &window)
{
    const QList<kiv::CoalescedNotice *> notices = window.findChildren<kiv::CoalescedNotice *>();
    return !notices.isEmpty() &&
           std::all_of(notices.cbegin(), notices.cend(),
                       [](const kiv::CoalescedNotice *notice) { return notice->isResting(); });
}

void GotoTab(KivDataWindow &window, bool next)
{
    QVERIFY(QMetaObject::invokeMethod(&window, "handleGotoTab", Qt::DirectConnection,
                                      Q_ARG(bool, next)));
}

} // namespace

class TestKivDataWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tabsInDisplayOrderLastCurrent();
    void showKivDataUnit();
    void showKivDataUnitRefusesOtherTables();
    void gotoTabStopsAtTheEnds();
    void closeButtonOnlyOnClosableTables();
    void tabHeadersFollowTheTableNames();
    void activationChecksTheWindowAction();
    void notImplementedTellsTheUser();
    void exportsDisabledWhileAnOperationRuns();
    void title_data();
    void title();
    void twoWindowsOnOneModifiedDocument();
    void burstOfChangesGivesOneSignal();
    void currentCellChangesGathered();
    void placementKeepsNormalEdgesWhileMaximised();
    void editBarReleasedFromEveryView();
    void closingRefusedWhileAnOperationRuns();
    void closingAModifiedDocument_data();
    void closingAModifiedDocument();

private:
    ScriptedDialogs *m_dialogs = nullptr;
    kiv::UserDialogs *m_previousDialogs = nullptr;
};

void TestKivDataWindow::initTestCase()
{
    KIV_TEST_INIT();
}

void TestKivDataWindow::init()
{
    QVERIFY(CreateAppGlobals());
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    m_dialogs = new ScriptedDialogs;
    m_previousDialogs = kiv::SetUserDialogs(m_dialogs);
}

void TestKivDataWindow::cleanup()
{
    kiv::SetUserDialogs(m_previousDialogs);
    const QStringList errors = m_dialogs->Errors();
    delete m_dialogs;
    m_dialogs = nullptr;
    DeleteAppGlobals();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

void TestKivDataWindow::tabsInDisplayOrderLastCurrent()
{
    ShopDocument shop;
    QVERIFY(shop.created);
    // The settings table is there but is no table to edit at opening.
    shop.document.EnsureSystemTable();
    const int openCount = shop.document.GetRefCount();
    {
        KivDataWindow window(&shop.document);
        QCOMPARE(TabIds(window),
                 QList<int>({KivTestKind::TAB_CONTI, TAB_WORK, KivTestKind::TAB_MOV}));
        QCOMPARE(window.GetTabWidget()->currentIndex(), 2);
        QCOMPARE(window.currentDataUnit(), shop.Mov());
        QCOMPARE(window.GetTabWidget()->tabText(2), QStringLiteral("Transactions"));
        QCOMPARE(shop.document.GetRefCount(), openCount + 1);
        // The window's menus: the PDF dossier and the export menu with Html, Excel, Xml.
        const QList<QMenu *> fileMenus = window.fileMenuMenus();
        QCOMPARE(fileMenus.size(), 2);
        QCOMPARE(fileMenus.at(0)->title(), QStringLiteral("Create Pdf dossier"));
        QStringList exports;
        for (QAction *action : fileMenus.at(1)->actions())
            exports << action->text();
        QCOMPARE(exports,
                 QStringList({QStringLiteral("Export to Html"), QStringLiteral("Export to Excel"),
                              QStringLiteral("Export to Xml")}));
        QVERIFY(window.menuBarMenus().isEmpty());
    }
    QCOMPARE(shop.document.GetRefCount(), openCount);
}

void TestKivDataWindow::showKivDataUnit()
{
    ShopDocument shop;
    QVERIFY(shop.created);
    KivDataWindow window(&shop.document);
    window.resize(800, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // A table already shown: its tab becomes current, no second tab.
    TabDatiView *conti = window.ShowKivDataUnit(shop.document.GetTabDati(KivTestKind::TAB_CONTI));
    QVERIFY(conti);
    QCOMPARE(window.GetTabWidget()->currentIndex(), 0);
    QCOMPARE(window.GetTabWidget()->count(), 3);

    // Row 3 of the transactions, then -1: the second call switches without moving.
    TabDatiView *mov = window.ShowKivDataUnit(shop.Mov(), 3, KivTestKind::COL_DOC);
    QVERIFY(mov);
    QCOMPARE(window.currentTabDatiView(), mov);
    QCOMPARE(mov->currentPosition(), qMakePair(3, int(KivTestKind::COL_DOC)));
    QVERIFY(window.isCurrentCellOfTable(KivTestKind::TAB_MOV, 3, KivTestKind::COL_DOC));
    QVERIFY(!window.isCurrentCellOfTable(KivTestKind::TAB_CONTI, 3, KivTestKind::COL_DOC));
    window.ShowKivDataUnit(shop.document.GetTabDati(KivTestKind::TAB_CONTI));
    QCOMPARE(window.ShowKivDataUnit(shop.Mov(), -1, 0), mov);
    QCOMPARE(mov->currentPosition(), qMakePair(3, int(KivTestKind::COL_DOC)));

    // By id: the same view; an id no unit has gives null and changes nothing.
    QCOMPARE(window.ShowKivDataUnit(KivTestKind::TAB_MOV, 1, KivTestKind::COL_DOC),
             static_cast<QWidget *>(mov));
    QCOMPARE(mov->currentPosition(), qMakePair(1, int(KivTestKind::COL_DOC)));
    QCOMPARE(window.ShowKivDataUnit(999), static_cast<QWidget *>(nullptr));
    QCOMPARE(window.GetTabWidget()->count(), 3);
    QCOMPARE(window.currentTabDatiView(), mov);

    // A table asked for later by its id gets a tab at the end.
    shop.document.EnsureSystemTable();
    QWidget *settings = window.ShowKivDataUnit(KivDataUnit::ID_SYSTEMTABLE);
    QVERIFY(settings);
    QCOMPARE(window.GetTabWidget()->count(), 4);
    QCOMPARE(window.GetTabWidget()->currentWidget(), settings);
}

void TestKivDataWindow::showKivDataUnitRefusesOtherTables()
{
    ShopDocument shop;
    ShopDocument other(QStringLiteral("Other"));
    QVERIFY(shop.created && other.created);
    // A table of another document whose id this window does not show.
    auto *foreign = new KDTabDati(&other.document, 400);
    foreign->SetIdName(QStringLiteral("Foreign"));
    QVERIFY(other.document.AddDataUnit(foreign));
    KivDataWindow window(&shop.document);
    QSignalSpy changes(window.GetTabWidget(), &QTabWidget::currentChanged);
    QCOMPARE(window.ShowKivDataUnit(foreign), static_cast<TabDatiView *>(nullptr));
    QCOMPARE(window.ShowKivDataUnit(static_cast<KDTabDati *>(nullptr)),
             static_cast<TabDatiView *>(nullptr));
    QCOMPARE(window.ShowKivDataUnit(static_cast<KivDataUnit *>(nullptr), 2, 0),
             static_cast<TabDatiView *>(nullptr));
    QCOMPARE(TabIds(window), QList<int>({KivTestKind::TAB_CONTI, TAB_WORK, KivTestKind::TAB_MOV}));
    QCOMPARE(changes.count(), 0);
}

void TestKivDataWindow::gotoTabStopsAtTheEnds()
{
    ShopDocument shop;
    QVERIFY(shop.created);
    KivDataWindow window(&shop.document);
    QTabWidget *tabs = window.GetTabWidget();
    QCOMPARE(tabs->currentIndex(), 2);
    GotoTab(window, true);
    QCOMPARE(tabs->currentIndex(), 2);
    GotoTab(window, false);
    QCOMPARE(tabs->currentIndex(), 1);
    GotoTab(window, false);
    GotoTab(window, false);
    QCOMPARE(tabs->currentIndex(), 0);
    GotoTab(window, true);
    QCOMPARE(tabs->currentIndex(), 1);
}

void TestKivDataWindow::closeButtonOnlyOnClosableTables()
{
    ShopDocument shop;
    QVERIFY(shop.created);
    KivDataWindow window(&shop.document);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTabBar *bar = window.GetTabWidget()->tabBar();
    const auto side = static_cast<QTabBar::ButtonPosition>(
        window.style()->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, bar));
    // The document keeps its accounts and transactions; the work table may go.
    QVERIFY(!bar->tabButton(0, side));
    QVERIFY(!bar->tabButton(2, side));
    auto *button = qobject_cast<CloseTabButton *>(bar->tabButton(1, side));
    QVERIFY(button);
    QCOMPARE(button->toolTip(), QStringLiteral("Close Tab"));
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QPointer<QWidget> workView = window.GetTabWidget()->widget(1);
    button->click();
    QCOMPARE(TabIds(window), QList<int>({KivTestKind::TAB_CONTI, KivTestKind::TAB_MOV}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(workView.isNull());
    // The table itself stays in the document and can be shown again.
    QVERIFY(window.ShowKivDataUnit(TAB_WORK));
    QCOMPARE(TabIds(window), QList<int>({KivTestKind::TAB_CONTI, KivTestKind::TAB_MOV, TAB_WORK}));
}

void TestKivDataWindow::tabHeadersFollowTheTableNames()
{
    ShopDocument shop;
    QVERIFY(shop.created);
    KivDataWindow window(&shop.document);
    // The view tells of the new name; the window takes it for the tab.
    shop.Mov()->SetName(QStringLiteral("Journal"));
    QCOMPARE(window.GetTabWidget()->tabText(2), QStringLiteral("Journal"));
    QCOMPARE(window.GetTabWidget()->tabText(0), QStringLiteral("Accounts"));
}

void TestKivDataWindow::activationChecksTheWindowAction()
{
    ShopDocument shop;
    QVERIFY(shop.created);
    KivDataWindow window(&shop.document);
    QVERIFY(!window.GetWindowAction()->isChecked());
    QVERIFY(QMetaObject::invokeMethod(&window, "AboutToActivate", Qt::DirectConnection));
    QVERIFY(window.GetWindowAction()->isChecked());
}

void TestKivDataWindow::notImplementedTellsTheUser()
{
    ShopDocument shop;
    QVERIFY(shop.created);
    KivDataWindow window(&shop.document);
    m_dialogs->ExpectAsk(kiv::UserDialogs::Ok, QStringLiteral("not yet implemented"));
    window.notImplemented();
    const QVector<ScriptedDialogs::Question> asked = m_dialogs->Questions();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().text, QStringLiteral("This function is not yet implemented"));
    QCOMPARE(asked.first().detail, QStringLiteral("Information"));
    QCOMPARE(asked.first().buttons, int(kiv::UserDialogs::Ok));
}

namespace {

// An installed exporter that never runs: the export entries only look at its presence.
struct IdleExporterFactory final : kiv::DocumentExporterFactory
{
    IdleExporterFactory() { kiv::SetDocumentExporterFactory(this); }
    ~IdleExporterFactory() override { kiv::SetDocumentExporterFactory(nullptr); }
    QString GetNomeFormato(const CmdExecute_param &) const override { return QString(); }
    bool HasParametro(const CmdExecute_param &, const QString &) const override { return false; }
    std::unique_ptr<kiv::DocumentExporter> CreaExporter(KivCartella *, int) override
    {
        return nullptr;
    }
};

} // namespace

void TestKivDataWindow::exportsDisabledWhileAnOperationRuns()
{
    ShopDocument shop;
    QVERIFY(shop.created);
    {
        // Without an exporter the export entries would only pretend to run.
        KivDataWindow window(&shop.document);
        for (QMenu *menu : window.fileMenuMenus())
            QVERIFY2(!menu->isEnabled(), qPrintable(menu->title()));
    }
    IdleExporterFactory factory;
    KivDataWindow window(&shop.document);
    const QList<QMenu *> menus = window.fileMenuMenus();
    QCOMPARE(menus.size(), 2);
    QVERIFY(menus.at(0)->isEnabled());
    QVERIFY(menus.at(1)->isEnabled());
    const QList<QAction *> exports = menus.at(1)->actions();
    QCOMPARE(exports.size(), 3);
    WaitTool *tool = WaitTool::Instance();
    QVERIFY(tool);
    tool->Start(QStringLiteral("Recalculation"), 10);
    QTRY_VERIFY(!menus.at(1)->isEnabled());
    QVERIFY(!menus.at(0)->isEnabled());
    for (QAction *action : exports) {
        QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
        QVERIFY2(!action->menu()->isEnabled(), qPrintable(action->text()));
    }
    tool->End();
    QTRY_VERIFY(menus.at(1)->isEnabled());
    QVERIFY(menus.at(0)->isEnabled());
    for (QAction *action : exports)
        QVERIFY2(action->isEnabled(), qPrintable(action->text()));
}

void TestKivDataWindow::title_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("expected");
    QTest::newRow("single window") << 0 << false << QStringLiteral("Shop");
    QTest::newRow("single window, modified") << 0 << true << QStringLiteral("Shop (*)");
    QTest::newRow("first of two") << 1 << false << QStringLiteral("Shop:1");
    QTest::newRow("second of two, modified") << 2 << true << QStringLiteral("Shop:2 (*)");
    QTest::newRow("twelfth, modified") << 12 << true << QStringLiteral("Shop:12 (*)");
}

void TestKivDataWindow::title()
{
    QFETCH(int, number);
    QFETCH(bool, modified);
    QFETCH(QString, expected);
    ShopDocument shop;
    QVERIFY(shop.created);
    shop.document.SetModified(modified);
    KivDataWindow window(&shop.document);
    QSignalSpy captions(&window, &KivDataWindow::captionChanged);
    window.SetWindowNumber(number);
    QCOMPARE(window.windowTitle(), expected);
    QCOMPARE(window.GetWindowAction()->text(), expected);
    QVERIFY(window.GetWindowAction()->isCheckable());
    QCOMPARE(captions.count(), 1);
}

void TestKivDataWindow::twoWindowsOnOneModifiedDocument()
{
    ShopDocument shop;
    QVERIFY(shop.created);
    KivDataWindow first(&shop.document);
    KivDataWindow second(&shop.document);
    first.SetWindowNumber(1);
    second.SetWindowNumber(2);
    QCOMPARE(first.windowTitle(), QStringLiteral("Shop:1"));
    shop.document.SetModified(true);
    QTRY_COMPARE(first.windowTitle(), QStringLiteral("Shop:1 (*)"));
    QTRY_COMPARE(second.windowTitle(), QStringLiteral("Shop:2 (*)"));
    // Back to a single window: the number goes.
    second.SetWindowNumber(0);
    QCOMPARE(second.windowTitle(), QStringLiteral("Shop (*)"));
}

void TestKivDataWindow::burstOfChangesGivesOneSignal()
{
    ShopDocument shop;
    QVERIFY(shop.created);
    KivDataWindow window(&shop.document);
    QSignalSpy modified(&window, &KivDataWindow::cartellaModified);
    QSignalSpy captions(&window, &KivDataWindow::captionChanged);
    for (int i = 0; i < 20; ++i)
        shop.document.SetModified(true);
    // Nothing is refreshed within the change's own work...
    QCOMPARE(window.windowTitle(), QStringLiteral("Shop"));
    QCOMPARE(modified.count(), 0);
    // ...and all of it once the event loop turns, with the posted events of the moment (the
    // paints among them) and before any timer.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(modified.count(), 1);
    QCOMPARE(captions.count(), 1);
    QCOMPARE(window.windowTitle(), QStringLiteral("Shop (*)"));

    // Changes that follow within the interval are gathered into one notice at its end.
    shop.document.SetModified(false);
    shop.document.SetModified(true);
    shop.document.SetModified(false);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(modified.count(), 1);
    QVERIFY(modified.wait(SignalLimitMs));
    QCOMPARE(modified.count(), 2);
    QCOMPARE(window.windowTitle(), QStringLiteral("Shop"));
    QTRY_VERIFY_WITH_TIMEOUT(Rested(window), SignalLimitMs);
    QCOMPARE(modified.count(), 2);

    // Once the window rested an interval, a change is told at once again.
    shop.document.SetModified(true);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(modified.count(), 3);
    QCOMPARE(window.windowTitle(), QStringLiteral("Shop (*)"));
}

void TestKivDataWindow::currentCellChangesGathered()
{
    ShopDocument shop;
    QVERIFY(shop.created);
    KivDataWindow window(&shop.document);
    QCoreApplication::processEvents();
    QTRY_VERIFY_WITH_TIMEOUT(Rested(window), SignalLimitMs);
    QSignalSpy current(&window, &KivDataWindow::currentChanged);
    QSignalSpy unit(&window, &KivDataWindow::currentUnitChanged);
    TabDatiView *view = window.currentTabDatiView();
    QVERIFY(view);
    for (int i = 0; i < 10; ++i)
        emit view->currentChanged();
    QCOMPARE(current.count(), 0);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(current.count(), 1);
    QCOMPARE(unit.count(), 1);
    // Moves within the interval: one notice at its end.
    emit view->currentChanged();
    emit view->currentChanged();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(current.count(), 1);
    QVERIFY(current.wait(SignalLimitMs));
    QTRY_VERIFY_WITH_TIMEOUT(Rested(window), SignalLimitMs);
    QCOMPARE(current.count(), 2);
    QCOMPARE(unit.count(), 2);

    // A change of tab is told at once.
    GotoTab(window, false);
    QCOMPARE(current.count(), 3);
    QCOMPARE(unit.count(), 3);
}

void TestKivDataWindow::placementKeepsNormalEdgesWhileMaximised()
{
    ShopDocument shop;
    QVERIFY(shop.created);
    shop.document.EnsureSystemTable();
    QMdiArea area;
    area.resize(1000, 700);
    auto *window = new KivDataWindow(&shop.document);
    QMdiSubWindow *sub = area.addSubWindow(window);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    sub->setGeometry(QRect(30, 40, 500, 300));
    window->show();

    window->savePlacement();
    bool maximized = true;
    QRect rect(QPoint(0, 0), QPoint(-1, -1));
    QVERIFY(window->restorePlacement(&maximized, &rect));
    QCOMPARE(maximized, false);
    QCOMPARE(rect, QRect(30, 40, 500, 300));

    window->showMaximized();
    QTRY_VERIFY(sub->isMaximized());
    window->savePlacement();
    rect = QRect(QPoint(0, 0), QPoint(-1, -1));
    QVERIFY(window->restorePlacement(&maximized, &rect));
    QCOMPARE(maximized, true);
    QCOMPARE(rect, QRect(30, 40, 500, 300));
    delete sub;
}

void TestKivDataWindow::editBarReleasedFromEveryView()
{
    ShopDocument shop;
    QVERIFY(shop.created);
    KivDataWindow window(&shop.document);
    KivLineEdit editor;
    window.setEditBarElements(&editor);
    QCOMPARE(window.GetEditBar(), &editor);
    // Moving between tabs binds the bar to each view in turn; releasing it from the window
    // gives the editor back its full length.
    GotoTab(window, false);
    editor.setMaxLength(5);
    window.resetEditBarElements();
    QCOMPARE(window.GetEditBar(), static_cast<KivLineEdit *>(nullptr));
    QCOMPARE(editor.maxLength(), 32767);
    // Without a bar a tab change binds nothing.
    editor.setMaxLength(5);
    GotoTab(window, false);
    window.resetEditBarElements();
    QCOMPARE(editor.maxLength(), 5);
}

void TestKivDataWindow::closingRefusedWhileAnOperationRuns()
{
    ShopDocument shop;
    QVERIFY(shop.created);
    KivDataWindow window(&shop.document);
    window.show();
    WaitTool *tool = WaitTool::Instance();
    QVERIFY(tool);
    tool->Start(QStringLiteral("Recalculation"), 10);
    const bool closed = window.close();
    tool->End();
    QVERIFY(!closed);
    QVERIFY(window.isVisible());
    QCOMPARE(m_dialogs->Questions().size(), 0);
}

void TestKivDataWindow::closingAModifiedDocument_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("discard closes") << int(kiv::UserDialogs::Discard) << true;
    QTest::newRow("cancel keeps") << int(kiv::UserDialogs::Cancel) << false;
    // The document has no file name yet and the save dialog is cancelled: the save fails.
    QTest::newRow("failed save keeps") << int(kiv::UserDialogs::Save) << false;
}

void TestKivDataWindow::closingAModifiedDocument()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    ShopDocument shop;
    QVERIFY(shop.created);
    KivDataWindow window(&shop.document);
    window.show();
    shop.document.SetModified(true);
    m_dialogs->ExpectAsk(answer, QStringLiteral("The document Shop has been modified."));
    if (answer == kiv::UserDialogs::Save)
        m_dialogs->ExpectSaveFile(QString());
    QCOMPARE(window.close(), closed);
    QCOMPARE(window.isVisible(), !closed);
    const QVector<ScriptedDialogs::Question> asked = m_dialogs->Questions();
    QCOMPARE(asked.size(), answer == kiv::UserDialogs::Save ? 2 : 1);
    QCOMPARE(asked.first().kind, ScriptedDialogs::Kind::Ask);
    QCOMPARE(asked.first().buttons,
             int(kiv::UserDialogs::Save | kiv::UserDialogs::Discard | kiv::UserDialogs::Cancel));
    QCOMPARE(asked.first().defaultButton, int(kiv::UserDialogs::Save));
    QCOMPARE(shop.document.IsModified(), true);
}

QTEST_MAIN(TestKivDataWindow)

#include "tst_kivdatawindow.moc"

// A long command chosen in a menu: the menu opened on the menu bar and its item clicked, the
// command runs only after the area the popup covered was painted again; the same command from
// its shortcut runs at once, and after a menu closed with Escape as well.
#include "menucommand.h"

#include "kivtest.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPointer>

namespace {

// The window's central area, with the paints it received.
class Area : public QWidget
{
public:
    QVector<QRegion> painted; // in global coordinates

protected:
    void paintEvent(QPaintEvent *event) override
    {
        painted.append(event->region().translated(mapToGlobal(QPoint(0, 0))));
    }
};

} // namespace

class TestMenuCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    void init();
    void cleanup();
    void chosenInTheMenu();
    void shortcutAndEscapedMenu();

private:
    QMenu *OpenMenu();

    QPointer<QMainWindow> m_window;
    Area *m_area = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_sort = nullptr;
    int m_runs = 0;
    bool m_menuShownAtRun = false;
    QVector<QRegion> m_paintedAtRun;
};

void TestMenuCommand::init()
{
    m_window = new QMainWindow;
    m_area = new Area;
    m_window->setCentralWidget(m_area);
    m_menu = m_window->menuBar()->addMenu(QStringLiteral("&Data"));
    m_menu->addAction(QStringLiteral("&First"));
    m_sort = m_menu->addAction(QStringLiteral("&Sort"));
    m_menu->addAction(QStringLiteral("&Last"));
    m_runs = 0;
    kiv::ConnectMenuCommand(m_sort, [this] {
        ++m_runs;
        m_menuShownAtRun = m_menu->isVisible();
        m_paintedAtRun = m_area->painted;
    });
    m_window->resize(600, 400);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestMenuCommand::cleanup()
{
    delete m_window;
}

QMenu *TestMenuCommand::OpenMenu()
{
    QMenuBar *bar = m_window->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      bar->actionGeometry(m_menu->menuAction()).center());
    if (!QTest::qWaitForWindowExposed(m_menu))
        return nullptr;
    return m_menu;
}

void TestMenuCommand::chosenInTheMenu()
{
    QMenu *menu = OpenMenu();
    QVERIFY(menu);
    QCOMPARE(QApplication::activePopupWidget(), menu);
    // The popup lies over the window's central area.
    const QRect popup = menu->geometry();
    QVERIFY(QRect(m_area->mapToGlobal(QPoint(0, 0)), m_area->size()).intersects(popup));
    m_area->painted.clear();

    // Pointed at and clicked, as the mouse does.
    const QPoint item = menu->actionGeometry(m_sort).center();
    QTest::mouseMove(menu, item);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, item);
    QVERIFY(!menu->isVisible());
    QCOMPARE(m_runs, 0);
    QTRY_COMPARE(m_runs, 1);
    QVERIFY(!m_menuShownAtRun);
    QRegion repainted;
    for (const QRegion &region : qAsConst(m_paintedAtRun))
        repainted += region;
    const QRegion covered =
        QRegion(popup).intersected(QRect(m_area->mapToGlobal(QPoint(0, 0)), m_area->size()));
    QVERIFY(!covered.isEmpty());
    QVERIFY2(
        (covered - repainted).isEmpty(),
        qPrintable(
            QStringLiteral("%1 paints of the area before the command").arg(m_paintedAtRun.size())));
    // Once only, and nothing left behind for a later trigger.
    QTest::qWait(20);
    QCOMPARE(m_runs, 1);
    m_sort->trigger();
    QCOMPARE(m_runs, 2);
}

void TestMenuCommand::shortcutAndEscapedMenu()
{
    // Not from a menu: at once.
    m_sort->trigger();
    QCOMPARE(m_runs, 1);

    // The item pointed at, the menu closed with Escape: the shortcut later runs at once.
    QMenu *menu = OpenMenu();
    QVERIFY(menu);
    QTest::mouseMove(menu, menu->actionGeometry(m_sort).center());
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    QCoreApplication::processEvents();
    m_sort->trigger();
    QCOMPARE(m_runs, 2);

    // Chosen with the keys in the open menu: after the menu left.
    menu = OpenMenu();
    QVERIFY(menu);
    menu->setActiveAction(m_sort);
    QTest::keyClick(menu, Qt::Key_Return);
    QCOMPARE(m_runs, 2);
    QTRY_COMPARE(m_runs, 3);
    QVERIFY(!m_menuShownAtRun);
}

QTEST_MAIN(TestMenuCommand)
#include "tst_menucommand.moc"

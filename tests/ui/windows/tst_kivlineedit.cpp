// The cell editor under a typist: 5000 times two dates typed into the transactions table of a
// double-entry book shown in its window, at random speeds, each cell left with Tab and the
// row with Tab or Return. It passes when the program survives the typing and both ways of
// leaving a row always reach another row.
//
// The delays between keys (5 to 500 ms) make a full run last well over an hour. CTest scales
// them by KIV_LINEEDIT_DELAY_SCALE (a factor, 1 for the full run by hand under Xvfb, which also
// needs QTEST_FUNCTION_TIMEOUT raised above its 300 s); the keys and the rounds stay the same.
// The seed is printed, and KIV_LINEEDIT_SEED repeats a run.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "appglobals.h"
#include "columnids.h"
#include "contdoppia.h"
#include "filecartella.h"
#include "idapplicazione.h"
#include "kdwindowmangager.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivdatawindow.h"
#include "kivtableview.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "tabdatiview.h"
#include "testdocumentholder.h"
#include "testsuite.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>

namespace {

constexpr int Rounds = 5000;
// More keys than any view has columns: a row that keeps the cursor this long never lets go.
constexpr int MaxKeysPerRow = 500;

// What the program's event loop does between two keys: pending events handled, and the
// objects given up for deletion (the closed cell editors) deleted.
void Pump()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Events handled for ms milliseconds, in steps of 10 ms.
void Wait(int ms)
{
    QElapsedTimer timer;
    timer.start();
    do {
        Pump();
        if (timer.elapsed() < ms)
            QTest::qSleep(qMin<qint64>(10, ms - timer.elapsed()));
    } while (timer.elapsed() < ms);
}

double DelayScale()
{
    bool ok = false;
    const double scale = qEnvironmentVariable("KIV_LINEEDIT_DELAY_SCALE").toDouble(&ok);
    return ok && scale >= 0 ? scale : 1.0;
}

} // namespace

class TestKivLineEdit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void testInsertDateAndTab();

private:
    // A key on the widget after a random delay of minimum + (random % spread) ms, scaled.
    void Key(QWidget *widget, Qt::Key key, int minimum, int spread);
    void Key(QWidget *widget, char key, int minimum, int spread);
    template<typename KeyType>
    void Press(QWidget *widget, KeyType key, int delay);

    QTemporaryDir m_dir;
    QRandomGenerator m_random;
    double m_scale = 1.0;
};

void TestKivLineEdit::initTestCase()
{
    QVERIFY(m_dir.isValid());
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();
    // The fixture is an accounting written by the program's own code into the suite's folder.
    TestSuite::UiInstance()->SetTestDataPath(m_dir.path());
    const QString fixture =
        TestSuite::UiInstance()->GetTestDataPath() + QStringLiteral("uitest/test_kiv_line_edit.ac2");
    QVERIFY(QDir().mkpath(QFileInfo(fixture).path()));
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    ParametriNuovoFile params(IdApplicazione(100, 100, 100));
    params.decimaliImporti = 2;
    KivCartella *document = manager->CreaKivCartella(params, false);
    QVERIFY(document);
    QVERIFY(document->GetTabDati(kiv::tab::Transactions));
    const bool saved = FileCartella::SaveAs(*document, fixture, false, false);
    manager->Release(document, false);
    QVERIFY(saved);
}

// The wait comes before the key, and the key's press and release go to the same widget with no
// event handled between them: the press of a Tab may close the editor it is sent to, and the
// editor is deleted with the next events.
template<typename KeyType>
void TestKivLineEdit::Press(QWidget *widget, KeyType key, int delay)
{
    const int scaled = int(delay * m_scale);
    if (scaled > 0)
        QTest::qWait(scaled);
    QWidget *target = widget ? widget : QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, key, Qt::NoModifier, 0);
    Pump();
}

void TestKivLineEdit::Key(QWidget *widget, Qt::Key key, int minimum, int spread)
{
    const int delay = minimum + int(m_random.generate() % quint32(spread));
    Press(widget, key, delay);
}

void TestKivLineEdit::Key(QWidget *widget, char key, int minimum, int spread)
{
    const int delay = minimum + int(m_random.generate() % quint32(spread));
    Press(widget, key, delay);
}

void TestKivLineEdit::testInsertDateAndTab()
{
    bool seeded = false;
    quint32 seed = qEnvironmentVariable("KIV_LINEEDIT_SEED").toUInt(&seeded);
    if (!seeded)
        seed = quint32(QTime::currentTime().msec());
    m_random.seed(seed);
    m_scale = DelayScale();
    qInfo("seed %u, delay scale %g", seed, m_scale);

    QWidget top;
    // A small window: every key repaints what it shows.
    top.resize(640, 400);
    auto *area = new QMdiArea(&top);
    area->resize(top.size());
    KDWindowMangager windows(area);
    top.show();
    // An X server without a window manager never reports the window active: exposed is enough,
    // the focus is set by hand.
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    QApplication::setActiveWindow(&top);

    TestDocumentHolder holder;
    KivCartella *document = holder.Open(TestSuite::UiInstance()->GetTestDataPath() +
                                        QStringLiteral("uitest/test_kiv_line_edit.ac2"));
    QVERIFY(document);
    KivDataWindow *window = windows.showKivWindow(document);
    Wait(50);
    QVERIFY(window);
    auto *view = qobject_cast<TabDatiView *>(window->ShowKivDataUnit(kiv::tab::Transactions, -1, 0));
    QVERIFY(view);
    auto *table = view->findChild<KivTableView *>(QStringLiteral("tbvVista"));
    QVERIFY(table);
    table->setFocus();

    WaitToolOperation operation(Rounds);
    QElapsedTimer clock;
    clock.start();
    int round = 0;
    for (; round < Rounds; ++round) {
        if (!WaitTool::Instance()->Step(1))
            break;
        if (round % 500 == 0)
            qInfo("round %d after %lld ms, %d rows", round, clock.elapsed(),
                  view->GetUnit()->GetRowCount());
        // "1" opens the editor, which then takes the keys: 1.1.12 and Tab.
        Key(table, '1', 5, 46);
        for (char key : {'.', '1', '.', '1', '2'})
            Key(nullptr, key, 5, 46);
        Key(nullptr, Qt::Key_Tab, 5, 496);
        int row = table->currentIndex().row();
        for (int tabs = 0; table->currentIndex().row() == row; ++tabs) {
            QVERIFY2(tabs < MaxKeysPerRow, "Tab never left the row");
            Key(table, Qt::Key_Tab, 10, 41);
        }
        Pump();

        // "2" then 4.12.12: the date 24.12.12, left with Tab; the row left with Return.
        Key(table, '2', 5, 46);
        for (char key : {'4', '.', '1', '2', '.', '1', '2'})
            Key(nullptr, key, 5, 46);
        Key(nullptr, Qt::Key_Tab, 5, 496);
        row = table->currentIndex().row();
        for (int returns = 0; table->currentIndex().row() == row; ++returns) {
            QVERIFY2(returns < MaxKeysPerRow, "Return never left the row");
            Key(table, Qt::Key_Return, 10, 41);
        }
    }
    Wait(int(2000 * m_scale));
    operation.End();
    // The typed rows are not kept.
    document->SetModified(false);
    windows.closeAllSubWindows();
    holder.Close();
    qInfo("%d rounds", round);
    QCOMPARE(round, Rounds);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    KIV_TEST_INIT();
    CreateAppGlobals();
    const int status = kivtest::RunTestClasses<TestKivLineEdit>(argc, argv);
    DeleteAppGlobals();
    return status;
}

#include "tst_kivlineedit.moc"

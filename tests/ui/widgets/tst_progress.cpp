#include "kivtest.h"
#include "kivtestrunner.h"

#include "progressdisplay.h"
#include "waittool.h"
#include "wdgprogress.h"
#include "wdgstatustext.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDropEvent>
#include <QFile>
#include <QFileOpenEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMimeData>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

namespace {

// Accepts drops and remembers the texts dropped on it.
class DropTarget : public QWidget
{
public:
    DropTarget() { setAcceptDrops(true); }
    QStringList texts;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent *event) override
    {
        texts << event->mimeData()->text();
        event->acceptProposedAction();
    }
};

// Counts the file-open events that reach the application.
class FileOpenCatcher : public QObject
{
public:
    QStringList files;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FileOpen && watched == qApp) {
            files << static_cast<QFileOpenEvent *>(event)->file();
            return true;
        }
        return false;
    }
};

// Counts the paint events of a widget.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

// The main window's progress display over a progress service whose clock the test moves.
class TestProgressDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void shortOperationNeverShows();
    void shownOnceElapsedReachesThreshold();
    void shownAtOnceWhenRemainingIsLong();
    void pollTimerShowsTheStrip();
    void noteLeavesAfterItsDuration();
    void escapeInTheStripCancels();
    void cancelButtonCancels();
    void cancelButtonShowsItsIcon();
    void escapeElsewhereCancels();
    void typingDuringOperationChangesNothing();
    void shortcutsDoNotFireDuringOperation();
    void dropsAndOpenedFilesWaitForTheEnd();
    void modalDialogOfTheOperationTakesInput();
    void pressBeforeTheOperationIsReleased();
    void statusBarItems();

private:
    // Starts "X" with the given number of steps at the current clock reading.
    void Start(long steps) { m_tool->Start(QStringLiteral("X"), steps); }
    // Moves the clock on and steps once; the service publishes, the display processes events.
    bool Step(qint64 ms)
    {
        m_now += ms;
        return m_tool->Step();
    }
    [[nodiscard]] QString Message() const { return m_window->statusBar()->currentMessage(); }
    [[nodiscard]] bool StripVisible() const { return m_display->GetProgressWidget()->isVisible(); }

    qint64 m_now = 0;
    std::unique_ptr<WaitTool> m_tool;
    std::unique_ptr<QMainWindow> m_window;
    std::unique_ptr<kiv::ProgressDisplay> m_display;
    QLineEdit *m_edit = nullptr;
    QTableView *m_table = nullptr;
    QStandardItemModel *m_model = nullptr;
};

void TestProgressDisplay::initTestCase()
{
    KIV_TEST_INIT();
}

void TestProgressDisplay::init()
{
    m_now = 1000;
    m_tool = std::make_unique<WaitTool>([this] { return m_now; });
    m_window = std::make_unique<QMainWindow>();
    m_window->resize(800, 600);
    auto *central = new QWidget(m_window.get());
    auto *layout = new QVBoxLayout(central);
    m_edit = new QLineEdit(central);
    m_table = new QTableView(central);
    m_model = new QStandardItemModel(3, 2, m_table);
    m_table->setModel(m_model);
    layout->addWidget(m_edit);
    layout->addWidget(m_table);
    m_window->setCentralWidget(central);
    m_display = std::make_unique<kiv::ProgressDisplay>(m_window->statusBar(), m_tool.get());
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestProgressDisplay::cleanup()
{
    while (m_tool->IsRunning())
        m_tool->End();
    m_display.reset();
    m_window.reset();
    m_tool.reset();
}

void TestProgressDisplay::shortOperationNeverShows()
{
    Start(15);
    QVERIFY(!StripVisible());
    QVERIFY(m_display->GetTimer().isActive());
    QCOMPARE(m_display->GetTimer().interval(), 200);
    // 15 steps of 100 ms: at every poll both the elapsed time and the estimate stay below
    // 2000 ms (at 1400 ms, 933 per mille: 1400 / 933 * 67 = 67 ms remaining).
    for (int i = 0; i < 15; ++i) {
        QVERIFY(Step(100));
        m_display->progressBarShowDelayed();
        QVERIFY2(!StripVisible(), qPrintable(QStringLiteral("step %1").arg(i + 1)));
    }
    QCOMPARE(m_tool->TimeElapsed(), 1500);
    m_tool->End();
    QVERIFY(!StripVisible());
    QVERIFY(!m_display->GetTimer().isActive());
    QCOMPARE(Message(), QStringLiteral("'X' done."));
    // The status bar's own timer takes the note away after 2000 ms.
    QList<int> running;
    for (const QTimer *timer : m_window->statusBar()->findChildren<QTimer *>()) {
        if (timer->isActive())
            running << timer->interval();
    }
    QCOMPARE(running, QList<int>{2000});
    QCoreApplication::processEvents();
    QCOMPARE(Message(), QStringLiteral("'X' done."));
}

void TestProgressDisplay::shownOnceElapsedReachesThreshold()
{
    // 21 steps of 100 ms, so the estimate never reaches 2000 ms: after the first step 47 per
    // mille, 100 / 47 * 953 = 1906; at 1900 ms (904 per mille) 1900 / 904 * 96 = 192. At 2000
    // ms the elapsed time reaches the threshold.
    Start(21);
    for (int i = 0; i < 19; ++i) {
        QVERIFY(Step(100));
        m_display->progressBarShowDelayed();
    }
    QVERIFY(!StripVisible());
    QVERIFY(Step(100));
    m_display->progressBarShowDelayed();
    QVERIFY(StripVisible());
    QVERIFY(!m_display->GetTimer().isActive());
    QCOMPARE(m_display->GetProgressWidget()->GetProgressBar()->value(), 952);
    QCOMPARE(m_display->GetProgressWidget()->GetStatusLabel()->GetText(), QStringLiteral("X"));
    m_tool->End();
    QVERIFY(!StripVisible());
    QCOMPARE(Message(), QStringLiteral("'X' done."));
}

void TestProgressDisplay::shownAtOnceWhenRemainingIsLong()
{
    // First step of 100 after 100 ms: 10 per mille, 100 / 10 * 990 = 9900 ms remaining.
    Start(100);
    QVERIFY(!StripVisible());
    QVERIFY(Step(100));
    m_display->progressBarShowDelayed();
    QVERIFY(StripVisible());
    QCOMPARE(Message(), QString());
}

void TestProgressDisplay::pollTimerShowsTheStrip()
{
    m_display->SetPollInterval(1);
    Start(100);
    QVERIFY(m_display->GetTimer().isActive());
    m_now += 100;
    m_tool->SetActualCount(1);
    // Nothing but the poll timer looks at the estimate (9900 ms) between steps.
    QTRY_VERIFY(StripVisible());
    QVERIFY(!m_display->GetTimer().isActive());
}

void TestProgressDisplay::noteLeavesAfterItsDuration()
{
    m_display->SetNoteDuration(20);
    Start(1);
    m_tool->End();
    QCOMPARE(Message(), QStringLiteral("'X' done."));
    QTRY_COMPARE(Message(), QString());
}

void TestProgressDisplay::escapeInTheStripCancels()
{
    Start(100);
    QVERIFY(Step(100));
    m_display->progressBarShowDelayed();
    QVERIFY(StripVisible());
    QSignalSpy canceled(m_tool.get(), &WaitTool::canceled);
    QTest::keyClick(m_display->GetProgressWidget(), Qt::Key_Escape);
    QCOMPARE(canceled.count(), 1);
    QVERIFY(!Step(100));
    m_tool->End();
    QCOMPARE(Message(), QStringLiteral("'X' canceled."));
}

void TestProgressDisplay::cancelButtonCancels()
{
    Start(100);
    QVERIFY(Step(100));
    m_display->progressBarShowDelayed();
    QTest::mouseClick(m_display->GetProgressWidget()->GetCancelButton(), Qt::LeftButton);
    QVERIFY(m_tool->IsCanceled());
    m_tool->End();
    QCOMPARE(Message(), QStringLiteral("'X' canceled."));
}

// The strip's cancel button shows the program's cancel icon, a picture of the program's own
// resources; it used to name a resource no file held, and a bare "X" showed instead.
void TestProgressDisplay::cancelButtonShowsItsIcon()
{
    QToolButton *button = m_display->GetProgressWidget()->GetCancelButton();
    QVERIFY(QFile::exists(QStringLiteral(":/kivanoplugins/cancel.png")));
    QVERIFY(!button->icon().isNull());
    QCOMPARE(button->icon().pixmap(16, 16).size(), QSize(16, 16));
}

void TestProgressDisplay::escapeElsewhereCancels()
{
    m_edit->setFocus();
    Start(100);
    QVERIFY(Step(100));
    // The keyboard focus stays in the document while the strip shows.
    QTest::keyClick(m_edit, Qt::Key_Escape);
    QVERIFY(m_tool->IsCanceled());
    m_tool->End();
    QCOMPARE(Message(), QStringLiteral("'X' canceled."));
}

void TestProgressDisplay::typingDuringOperationChangesNothing()
{
    m_model->setItem(0, 0, new QStandardItem(QStringLiteral("old")));
    m_table->setCurrentIndex(m_model->index(0, 0));
    m_table->setFocus();
    Start(10);
    // Posted input arrives while the display lets pending events through at a step.
    QCoreApplication::postEvent(
        m_table, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
    QCoreApplication::postEvent(
        m_edit, new QKeyEvent(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b")));
    QVERIFY(Step(100));
    // And input sent straight to the widgets while the operation runs.
    QTest::keyClicks(m_table, QStringLiteral("new"));
    QTest::keyClick(m_table, Qt::Key_Return);
    QTest::mouseDClick(m_table->viewport(), Qt::LeftButton, Qt::NoModifier,
                       m_table->visualRect(m_model->index(1, 1)).center());
    QTest::keyClicks(m_edit, QStringLiteral("typed"));
    QVERIFY(Step(100));
    // No cell editor was opened: it would have taken the focus.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(m_table));
    m_tool->End();
    QCoreApplication::processEvents();
    QCOMPARE(m_model->item(0, 0)->text(), QStringLiteral("old"));
    QCOMPARE(m_edit->text(), QString());
    QVERIFY(!m_tool->IsCanceled());

    // Once the operation has ended the same typing edits again.
    QTest::keyClicks(m_edit, QStringLiteral("typed"));
    QCOMPARE(m_edit->text(), QStringLiteral("typed"));
    m_table->setFocus();
    // The first key opens the cell's editor and goes into it.
    QTest::keyClick(m_table, Qt::Key_N, Qt::NoModifier);
    QVERIFY(QApplication::focusWidget() != m_table);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(m_model->item(0, 0)->text(), QStringLiteral("n"));
}

void TestProgressDisplay::shortcutsDoNotFireDuringOperation()
{
    auto *save = new QAction(m_window.get());
    save->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_S));
    m_window->addAction(save);
    QSignalSpy triggered(save, &QAction::triggered);
    m_edit->setFocus();
    QTest::keyClick(m_edit, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(triggered.count(), 1);

    Start(10);
    QTest::keyClick(m_edit, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(triggered.count(), 1);
    m_tool->End();
}

void TestProgressDisplay::dropsAndOpenedFilesWaitForTheEnd()
{
    auto *target = new DropTarget;
    m_window->centralWidget()->layout()->addWidget(target);
    FileOpenCatcher catcher;
    qApp->installEventFilter(&catcher);

    target->setMinimumSize(40, 40);
    QTRY_VERIFY(target->isVisible() && target->width() >= 40);
    Start(10);
    {
        // A drag enters the main window over the target and drops there, as the window
        // system delivers it: to the window, which hands it to the widget below.
        auto data = std::make_unique<QMimeData>();
        data->setText(QStringLiteral("dropped.ac2"));
        const QPoint place = target->mapTo(m_window.get(), QPoint(10, 10));
        QWindow *handle = m_window->windowHandle();
        QDragEnterEvent enter(place, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(place), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &drop);
        QVERIFY(drop.isAccepted());
        // The drag's own data ends with the drag.
    }
    QCoreApplication::postEvent(qApp, new QFileOpenEvent(QStringLiteral("/tmp/opened.ac2")));
    QVERIFY(Step(100));
    QCoreApplication::processEvents();
    QCOMPARE(target->texts, QStringList());
    QCOMPARE(catcher.files, QStringList());

    m_tool->End();
    QCOMPARE(target->texts, QStringList());
    QTRY_COMPARE(target->texts, QStringList{QStringLiteral("dropped.ac2")});
    QTRY_COMPARE(catcher.files, QStringList{QStringLiteral("/tmp/opened.ac2")});
    qApp->removeEventFilter(&catcher);
}

void TestProgressDisplay::modalDialogOfTheOperationTakesInput()
{
    Start(10);
    QDialog dialog(m_window.get());
    auto *answer = new QLineEdit(&dialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(QApplication::activeModalWidget(), &dialog);
    QTest::keyClicks(answer, QStringLiteral("1234"));
    QCOMPARE(answer->text(), QStringLiteral("1234"));
    dialog.hide();
    QTest::keyClicks(m_edit, QStringLiteral("typed"));
    QCOMPARE(m_edit->text(), QString());
    m_tool->End();
}

void TestProgressDisplay::pressBeforeTheOperationIsReleased()
{
    // A button whose press starts an operation still gets its release: it must not stay down.
    auto *button = new QToolButton(m_window->centralWidget());
    m_window->centralWidget()->layout()->addWidget(button);
    QTRY_VERIFY(button->isVisible());
    QTest::mousePress(button, Qt::LeftButton);
    QVERIFY(button->isDown());
    Start(10);
    QTest::mouseRelease(button, Qt::LeftButton);
    QVERIFY(!button->isDown());
    m_tool->End();
}

void TestProgressDisplay::statusBarItems()
{
    QStatusBar *bar = m_window->statusBar();
    // The strip, the sum label and the two empty labels of a window wider than 200 pixels.
    const QList<QLabel *> labels =
        bar->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    QList<int> fixedWidths;
    for (QLabel *label : labels) {
        if (label->minimumWidth() == label->maximumWidth())
            fixedWidths << label->maximumWidth();
    }
    std::sort(fixedWidths.begin(), fixedWidths.end());
    QCOMPARE(fixedWidths, (QList<int>{50, 150}));
    QVERIFY(labels.contains(m_display->GetSumLabel()));
    QCOMPARE(m_display->GetProgressWidget()->parentWidget(), bar);

    QMainWindow narrow;
    narrow.resize(150, 100);
    kiv::ProgressDisplay small(narrow.statusBar(), m_tool.get());
    int fixed = 0;
    for (QLabel *label : narrow.statusBar()->findChildren<QLabel *>()) {
        if (label->minimumWidth() == label->maximumWidth())
            ++fixed;
    }
    QCOMPARE(fixed, 1);
}

// The progress strip on its own.
class TestWdgProgress : public QObject
{
    Q_OBJECT

private slots:
    void sameTextIsNotRedrawn();
    void negativeProgressFillsTheBar();
    void resetClearsTextAndBar();
    void escapeAndButtonAskOnce();
    void sameTextTwiceRepaintsTheLabelOnce();
    void resetOfAnEmptyStripRepaintsNothing();
    void longTextIsCutWithoutEllipsis();
};

void TestWdgProgress::sameTextIsNotRedrawn()
{
    WdgProgress strip;
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    PaintCounter counter;
    strip.GetStatusLabel()->installEventFilter(&counter);
    strip.SetProgress(QStringLiteral("Recalculation"), 10);
    QCoreApplication::processEvents();
    const int afterFirst = counter.paints;
    QVERIFY(afterFirst >= 1);
    QVERIFY(!strip.GetStatusLabel()->SetText(QStringLiteral("Recalculation")));
    strip.SetProgress(QStringLiteral("Recalculation"), 20);
    QCOMPARE(strip.GetProgressBar()->value(), 20);
    QCOMPARE(strip.GetStatusLabel()->GetText(), QStringLiteral("Recalculation"));
}

void TestWdgProgress::negativeProgressFillsTheBar()
{
    WdgProgress strip;
    QCOMPARE(strip.GetProgressBar()->maximum(), 1000);
    strip.SetProgress(QStringLiteral("a"), -1);
    QCOMPARE(strip.GetProgressBar()->value(), 1000);
    strip.SetProgress(QStringLiteral("a"), 999);
    QCOMPARE(strip.GetProgressBar()->value(), 999);
}

void TestWdgProgress::resetClearsTextAndBar()
{
    WdgProgress strip;
    strip.SetProgress(QStringLiteral("a"), 500);
    strip.Reset();
    QCOMPARE(strip.GetStatusLabel()->GetText(), QString());
    // A reset bar shows no value.
    QCOMPARE(strip.GetProgressBar()->value(), strip.GetProgressBar()->minimum() - 1);
}

void TestWdgProgress::escapeAndButtonAskOnce()
{
    WdgProgress strip;
    strip.show();
    QSignalSpy asked(&strip, &WdgProgress::canceledRequested);
    QTest::keyClick(&strip, Qt::Key_Escape);
    QCOMPARE(asked.count(), 1);
    QTest::mouseClick(strip.GetCancelButton(), Qt::LeftButton);
    QCOMPARE(asked.count(), 2);
    QTest::keyClick(&strip, Qt::Key_A);
    QCOMPARE(asked.count(), 2);
}

void TestWdgProgress::sameTextTwiceRepaintsTheLabelOnce()
{
    WdgProgress strip;
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    QCoreApplication::processEvents();
    PaintCounter counter;
    strip.GetStatusLabel()->installEventFilter(&counter);
    strip.SetProgress(QStringLiteral("Recalculation"), 10);
    QTRY_VERIFY(counter.paints >= 1);
    const int afterFirst = counter.paints;
    strip.SetProgress(QStringLiteral("Recalculation"), 20);
    QTest::qWait(50);
    QCOMPARE(counter.paints, afterFirst);
    QCOMPARE(strip.GetProgressBar()->value(), 20);
}

void TestWdgProgress::resetOfAnEmptyStripRepaintsNothing()
{
    WdgProgress strip;
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    QTest::qWait(20);
    PaintCounter counter;
    strip.GetStatusLabel()->installEventFilter(&counter);
    strip.Reset();
    QTest::qWait(50);
    QCOMPARE(counter.paints, 0);
    QCOMPARE(strip.GetProgressBar()->value(), strip.GetProgressBar()->minimum() - 1);
}

void TestWdgProgress::longTextIsCutWithoutEllipsis()
{
    const QString text = QStringLiteral("Recalculating the accounts and the categories");
    const auto drawn = [](const QString &shown) {
        WdgStatusText label;
        label.setFixedSize(60, 16);
        label.SetText(shown);
        return label.grab().toImage();
    };
    WdgStatusText measure;
    QVERIFY(measure.fontMetrics().horizontalAdvance(text) > 60);
    // Cut at the edge: what lies beyond it does not matter ...
    QCOMPARE(drawn(text), drawn(text + QStringLiteral(" and more")));
    // ... and nothing is put in its place.
    QVERIFY(drawn(text) != drawn(measure.fontMetrics().elidedText(text, Qt::ElideRight, 60)));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestWdgProgress, TestProgressDisplay>(argc, argv);
}

#include "tst_progress.moc"

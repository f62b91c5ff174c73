// The progress and cancel service: nested progress, the publication throttle, cancelling,
// pauses for dialogs, the busy cursor and the scoped guards. The clock is a plain variable
// the tests move by hand, so no test sleeps.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "waittool.h"
#include "waittoolblocksignals.h"
#include "waittooloperation.h"
#include "waittoolsuspend.h"

#include <QSignalSpy>

#include <memory>
#include <type_traits>

// A guard closes the level it opened when it is destroyed. A copy would close that level a second
// time, and with it perhaps the level of a caller, so the three guards must refuse copies. These
// checks fail at compile time, before a test runs.
static_assert(!std::is_copy_constructible_v<WaitToolOperation> &&
              !std::is_copy_assignable_v<WaitToolOperation>);
static_assert(!std::is_copy_constructible_v<WaitToolSuspend> &&
              !std::is_copy_assignable_v<WaitToolSuspend>);
static_assert(!std::is_copy_constructible_v<WaitToolBlockSignals> &&
              !std::is_copy_assignable_v<WaitToolBlockSignals>);

namespace {

// A service on a hand-moved clock that counts the busy cursor pushed and popped.
struct Fixture
{
    // The time in milliseconds, as the service reads it. A test lets time pass by adding to it.
    qint64 now = 100000;
    int pushes = 0;
    int pops = 0;
    // Declared last, so it is destroyed first: the callbacks given to the service refer to the
    // members above, which are then still alive.
    std::unique_ptr<WaitTool> tool;

    Fixture()
    {
        // The callbacks keep the address of this fixture. It has to stay where it was built,
        // because a moved fixture would leave them reading the old object.
        tool = std::make_unique<WaitTool>([this] { return now; });
        tool->SetCursorFunctions([this] { ++pushes; }, [this] { ++pops; });
    }
    // 1 while the busy cursor shows and 0 without it. A negative value would mean a cursor removed
    // that was never pushed.
    int CursorDepth() const { return pushes - pops; }
};

const QString kIdleText = QStringLiteral("No pending operation ...");

} // namespace

class TestWaitToolProgress : public QObject
{
    Q_OBJECT
private slots:
    // levels: "max:count" per operation, outermost first; "P" is a pause.
    void progress_data()
    {
        QTest::addColumn<QString>("levels");
        QTest::addColumn<int>("progress");
        QTest::newRow("idle") << "" << 1000;
        QTest::newRow("nothing done yet") << "10:0" << 0;
        // A level divides one step of the level around it. At 3 of 10 a step is worth 1000 / 10 =
        // 100, so the four inner steps are worth 25 each and two of them add 50 to the 300.
        QTest::newRow("3 of 10, inner 2 of 4: 300 + 2*25") << "10:3 4:2" << 350;
        QTest::newRow("3 of 10, 2 of 4, 1 of 5: 300 + 50 + 5") << "10:3 4:2 5:1" << 355;
        QTest::newRow("maximum 0 counts as 1, inner 1 of 2: 0 + 500") << "0:0 2:1" << 500;
        QTest::newRow("1 of 3 truncates 333.33") << "3:1" << 333;
        // 999 is the ceiling while an operation is open. 1000 is reported when idle, so a finished
        // run and a nearly finished one stay distinct.
        QTest::newRow("all done stays below 1000") << "3:3" << 999;
        QTest::newRow("count beyond maximum clamps") << "10:25" << 999;
        QTest::newRow("negative count clamps") << "10:-4" << 0;
        // The pause lies between the two levels and hands the outer step of 100 on undivided, so
        // the result equals that of the same row without P.
        QTest::newRow("pause adds nothing and keeps the scale") << "10:3 P 4:2" << 350;
        // 1 of 2000 is worth 0.5; the inner level, worth another 0.5, is not looked at.
        QTest::newRow("step below one per mille stops deeper levels") << "2000:1 1:1" << 0;
    }
    void progress()
    {
        QFETCH(QString, levels);
        QFETCH(int, progress);
        Fixture f;
        // The idle row has an empty string. Without SkipEmptyParts the split would return one
        // empty part, and parts.at(1) below would be out of range.
        for (const QString &level : levels.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (level == QLatin1String("P")) {
                f.tool->Suspend();
                continue;
            }
            const QStringList parts = level.split(QLatin1Char(':'));
            f.tool->Start(QStringLiteral("op"), parts.at(0).toLong());
            // The count goes to the level just opened, so it must be set before the next Start. No
            // level is ended before the progress is read, as an ended level no longer adds its
            // share.
            f.tool->SetActualCount(parts.at(1).toLong());
        }
        QCOMPARE(f.tool->GetProgress(), progress);
    }

    // A maximum of zero or less is stored as 1, whether it comes through Start or through
    // SetMaxCount. The latter acts on the top level B, which already holds 1 by then and must not
    // fall back to 0.
    void startWithZeroMaximumMakesOne()
    {
        Fixture f;
        f.tool->Start(QStringLiteral("A"), 0);
        f.tool->Start(QStringLiteral("B"), -7);
        f.tool->SetMaxCount(0);
        QCOMPARE(f.tool->GetEntries().size(), 2);
        QCOMPARE(f.tool->GetEntries().at(0).maxCount, 1);
        QCOMPARE(f.tool->GetEntries().at(1).maxCount, 1);
    }

    // Steps of a long loop must neither wrap the counter nor turn the progress negative.
    void hugeCountsSaturate()
    {
        Fixture f;
        f.tool->Start(QStringLiteral("A"), 10);
        f.tool->SetActualCount(2147483000L);
        // 2147483000 + 5000 = 2147488000 is 4353 above the largest 32-bit int, so the count stops
        // at 2147483647. Against the maximum of 10 that is far too many steps, and the progress
        // stays at its ceiling of 999.
        QVERIFY(f.tool->Step(5000L));
        QCOMPARE(f.tool->GetEntries().at(0).actualCount, 2147483647);
        QCOMPARE(f.tool->GetProgress(), 999);
        f.tool->SetMaxCount(5000000000L);
        QCOMPARE(f.tool->GetEntries().at(0).maxCount, 2147483647);
    }

    void stateText()
    {
        Fixture f;
        QSignalSpy details(f.tool.get(), &WaitTool::detailsEnabled);
        QCOMPARE(f.tool->GetStateText(), kIdleText);
        f.tool->Start(QStringLiteral("Loading"), 3);
        f.tool->Start(QString(), 2);
        f.tool->Start(QStringLiteral("Table 103"), 2);
        f.tool->Suspend();
        // Without details the outermost text stands alone, whatever was opened above it.
        QCOMPARE(f.tool->GetStateText(), QStringLiteral("Loading"));

        f.tool->SetShowStatusDetails(true);
        QCOMPARE(details.count(), 1);
        // A spy is a list of emissions, each a list of arguments: the first index picks the
        // emission, the second the argument.
        QCOMPARE(details.at(0).at(0).toBool(), true);
        // Empty texts (the unnamed level and the pause) are left out of the joined form.
        QCOMPARE(f.tool->GetStateText(), QStringLiteral("Loading; Table 103"));

        f.tool->SetShowStatusDetails(false);
        QCOMPARE(details.count(), 2);
        QCOMPARE(details.at(1).at(0).toBool(), false);
        QCOMPARE(f.tool->GetStateText(), QStringLiteral("Loading"));
    }
};

class TestWaitToolSignals : public QObject
{
    Q_OBJECT
private slots:
    void outermostStartPublishesAtOnce()
    {
        Fixture f;
        QSignalSpy started(f.tool.get(), &WaitTool::started);
        QSignalSpy state(f.tool.get(), &WaitTool::stateChanged);
        // The clock is not moved, so both signals come from the start itself and owe nothing to
        // the 80 ms interval.
        f.tool->Start(QStringLiteral("Saving"), 4);
        QCOMPARE(started.count(), 1);
        QCOMPARE(state.count(), 1);
        QCOMPARE(state.at(0).at(0).toString(), QStringLiteral("Saving"));
        QCOMPARE(state.at(0).at(1).toInt(), 0);
        QVERIFY(f.tool->IsRunning());
    }

    void stepsPublishEvery80ms_data()
    {
        QTest::addColumn<int>("waited");
        QTest::addColumn<int>("published");
        // The limit belongs to the published side: 79 ms is too early and exactly 80 ms is enough.
        QTest::newRow("79 ms: held back") << 79 << 0;
        QTest::newRow("80 ms: published") << 80 << 1;
        QTest::newRow("500 ms: published") << 500 << 1;
    }
    void stepsPublishEvery80ms()
    {
        QFETCH(int, waited);
        QFETCH(int, published);
        Fixture f;
        f.tool->Start(QStringLiteral("Saving"), 4);
        // Start has already published, and that publication opens the interval measured here. The
        // spy is made after it, so it counts the step alone.
        QSignalSpy state(f.tool.get(), &WaitTool::stateChanged);
        f.now += waited;
        QVERIFY(f.tool->Step());
        QCOMPARE(state.count(), published);
        if (published) {
            // One of four steps: 1000 / 4 = 250.
            QCOMPARE(state.at(0).at(1).toInt(), 250);
        }
        // The count moved on even where nothing was published.
        QCOMPARE(f.tool->GetProgress(), 250);
    }

    // The interval counts from the last publication, not from the last step.
    void throttleRestartsAtEachPublication()
    {
        Fixture f;
        f.tool->Start(QStringLiteral("Rows"), 100);
        QSignalSpy state(f.tool.get(), &WaitTool::stateChanged);
        for (int i = 0; i < 20; ++i) { // one step every 10 ms for 200 ms
            f.now += 10;
            QVERIFY(f.tool->Step());
        }
        // Published at 80 and 160 ms, with the counts reached then.
        QCOMPARE(state.count(), 2);
        // The argument is progress, not time, though the numbers agree here: a step is worth 1000
        // / 100 = 10 and takes 10 ms, so 8 steps give 80 and 16 give 160. A third publication
        // would be due at 240 ms, after the loop has ended.
        QCOMPARE(state.at(0).at(1).toInt(), 80);
        QCOMPARE(state.at(1).at(1).toInt(), 160);
    }

    void settersPublishWhenDue()
    {
        Fixture f;
        QSignalSpy state(f.tool.get(), &WaitTool::stateChanged);
        // Also with nothing running: the idle state.
        f.now += 100;
        f.tool->SetText(QStringLiteral("ignored"));
        QCOMPARE(state.count(), 1);
        QCOMPARE(state.at(0).at(0).toString(), kIdleText);
        QCOMPARE(state.at(0).at(1).toInt(), 1000);

        f.tool->Start(QStringLiteral("Import"), 10);
        QCOMPARE(state.count(), 2);
        // The clock has stood still since Start published, so these three changes are stored but
        // held back. The next publication carries them together: the new text, and 10 of the new
        // maximum 20 as 500.
        f.tool->SetText(QStringLiteral("Import rows"));
        f.tool->SetMaxCount(20);
        f.tool->SetActualCount(5);
        QCOMPARE(state.count(), 2);
        f.now += 80;
        f.tool->SetActualCount(10);
        QCOMPARE(state.count(), 3);
        QCOMPARE(state.at(2).at(0).toString(), QStringLiteral("Import rows"));
        QCOMPARE(state.at(2).at(1).toInt(), 500);
    }

    void stepWithTextRenamesTheTopLevel()
    {
        Fixture f;
        f.tool->Start(QStringLiteral("Outer"), 2);
        f.tool->Start(QStringLiteral("Inner"), 4);
        QVERIFY(f.tool->Step(QStringLiteral("Inner row 1")));
        QVERIFY(f.tool->Step(QStringLiteral("Inner row 3"), 2));
        QCOMPARE(f.tool->GetEntries().at(1).text, QStringLiteral("Inner row 3"));
        // The first Step adds the default of 1 and the second adds 2.
        QCOMPARE(f.tool->GetEntries().at(1).actualCount, 3);
        QCOMPARE(f.tool->GetEntries().at(0).text, QStringLiteral("Outer"));
        QCOMPARE(f.tool->GetProgress(), 375); // 0 + 3 * 125
    }

    void stepWhileIdleChangesNothing()
    {
        Fixture f;
        QSignalSpy state(f.tool.get(), &WaitTool::stateChanged);
        // Far beyond the interval, so the silence below is not the throttle. Unlike the setters,
        // which publish the idle state when due, a step without an operation publishes nothing. It
        // still returns true, because nothing was cancelled.
        f.now += 1000;
        QVERIFY(f.tool->Step());
        QVERIFY(f.tool->Step(QStringLiteral("x"), 3));
        QCOMPARE(state.count(), 0);
        QVERIFY(!f.tool->IsRunning());
        QCOMPARE(f.tool->GetProgress(), 1000);
    }

    void nestedEndEmitsNothing()
    {
        Fixture f;
        f.tool->Start(QStringLiteral("Outer"), 10);
        f.now += 500;
        f.tool->Start(QStringLiteral("Inner"), 4); // due: published
        // The spies are made after the inner start, which has just published, so they begin at
        // zero.
        QSignalSpy state(f.tool.get(), &WaitTool::stateChanged);
        QSignalSpy finished(f.tool.get(), &WaitTool::finished);
        QSignalSpy started(f.tool.get(), &WaitTool::started);
        // The interval has run out again. If ending a nested level published anything, it would
        // show here.
        f.now += 500;
        f.tool->End();
        QCOMPARE(state.count(), 0);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(started.count(), 0);
        QVERIFY(f.tool->IsRunning());

        // Only the outermost end finishes, with the outer text as last set.
        f.tool->SetText(QStringLiteral("Outer, renamed"));
        // The new text was due and has been published. Clearing the spy leaves it to show whether
        // the outermost end adds a state of its own.
        state.clear();
        f.now += 500;
        f.tool->End();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toString(), QStringLiteral("Outer, renamed"));
        QCOMPARE(state.count(), 0);
        QVERIFY(!f.tool->IsRunning());
        QCOMPARE(f.tool->GetProgress(), 1000);
        QCOMPARE(f.tool->TimeToCompletion(), 0);

        f.tool->End(); // unbalanced: tolerated, nothing emitted
        QCOMPARE(finished.count(), 1);
    }
};

class TestWaitToolCancel : public QObject
{
    Q_OBJECT
private slots:
    void cancelStopsSteppingAndPublishing()
    {
        Fixture f;
        f.tool->Start(QStringLiteral("Recalculation"), 10);
        QVERIFY(f.tool->Step(3));
        QSignalSpy canceled(f.tool.get(), &WaitTool::canceled);
        QSignalSpy state(f.tool.get(), &WaitTool::stateChanged);

        f.tool->Cancel();
        QCOMPARE(canceled.count(), 1);
        QVERIFY(f.tool->IsCanceled());
        // Well past 80 ms, so the empty state spy below is owed to the cancel and not to the
        // throttle.
        f.now += 2997;
        // The return value is how a working loop learns that it should stop. It stays false for
        // both forms of Step.
        QVERIFY(!f.tool->Step());
        QVERIFY(!f.tool->Step(QStringLiteral("more"), 2));
        f.tool->SetText(QStringLiteral("still more"));
        f.tool->SetActualCount(9);
        f.tool->Start(QStringLiteral("nested"), 2);
        QCOMPARE(state.count(), 0);
        // Three of ten steps would give 300. Once cancelled, the progress is 999 whatever the
        // counts say.
        QCOMPARE(f.tool->GetProgress(), 999);
        // Elapsed 2997 ms at progress 999: (2997 / 999) * 1 = 3.
        QCOMPARE(f.tool->TimeElapsed(), 2997);
        QCOMPARE(f.tool->TimeToCompletion(), 3);
        QVERIFY2(f.tool->IsCanceled(), "a nested start keeps the cancel");
    }

    // The flag outlives the operation, so its caller can still tell a cancel from success,
    // and only the next outermost operation clears it.
    void cancelLastsUntilNextOutermostStart()
    {
        Fixture f;
        f.tool->Start(QStringLiteral("Export"), 5);
        f.tool->Cancel();
        f.tool->End();
        QVERIFY(f.tool->IsCanceled());
        // An idle step normally returns true, so this false comes from the flag that outlived its
        // operation.
        QVERIFY(!f.tool->Step());

        QSignalSpy state(f.tool.get(), &WaitTool::stateChanged);
        f.tool->Start(QStringLiteral("Print"), 5);
        QVERIFY(!f.tool->IsCanceled());
        // The flag is cleared before the start publishes, since a cancelled service would have
        // stayed silent here.
        QCOMPARE(state.count(), 1);
        f.now += 100;
        QVERIFY(f.tool->Step());
        QCOMPARE(state.count(), 2);
    }

    void cancelWhileIdleIsAnnounced()
    {
        Fixture f;
        QSignalSpy canceled(f.tool.get(), &WaitTool::canceled);
        f.tool->Cancel();
        QCOMPARE(canceled.count(), 1);
        QVERIFY(f.tool->IsCanceled());
        // The cancel takes precedence over idleness, which alone would give 1000.
        QCOMPARE(f.tool->GetProgress(), 999);
    }
};

class TestWaitToolTime : public QObject
{
    Q_OBJECT
private slots:
    void elapsedAndRemaining()
    {
        Fixture f;
        QCOMPARE(f.tool->TimeElapsed(), 0);
        f.tool->Start(QStringLiteral("Load"), 10);
        f.now += 60;
        QCOMPARE(f.tool->TimeElapsed(), 60);
        // At progress 0 there is no ratio to work from, so the elapsed time serves as the
        // estimate.
        QCOMPARE(f.tool->TimeToCompletion(), 60); // nothing done yet: the elapsed time
        f.now += 340;
        QVERIFY(f.tool->Step(4)); // published at 400 ms, progress 400
        QCOMPARE(f.tool->TimeElapsed(), 400);
        // (400 / 400) * (1000 - 400)
        QCOMPARE(f.tool->TimeToCompletion(), 600);
        f.now += 50;
        // (450 / 400 = 1) * 600: the division comes first, in whole numbers.
        QCOMPARE(f.tool->TimeToCompletion(), 600);
        QCOMPARE(f.tool->TimeElapsed(), 450);

        // Idle, the time counted up to the last publication remains readable.
        f.tool->End();
        // End does not take in the 50 ms that passed after the publication at 400 ms, so the
        // reading goes back from 450 to 400.
        QCOMPARE(f.tool->TimeElapsed(), 400);
        QCOMPARE(f.tool->TimeToCompletion(), 0);

        // The next outermost operation counts from zero again.
        f.tool->Start(QStringLiteral("Load again"), 10);
        // Shorter than the interval: while an operation runs, time not yet published is counted
        // too.
        f.now += 30;
        QCOMPARE(f.tool->TimeElapsed(), 30);
    }

    void timeInsideSuspendIsNotCounted()
    {
        Fixture f;
        f.tool->Start(QStringLiteral("Save"), 10);
        f.now += 300;
        {
            // The guard gets no service passed in and works on WaitTool::Instance(). It puts a
            // pause entry on top of the open operation and takes it away at the end of the block.
            WaitToolSuspend dialog;
            QCOMPARE(f.tool->GetEntries().size(), 2);
            QVERIFY(f.tool->GetEntries().at(1).pause);
            f.now += 5000; // the user reads the dialog
        }
        QCOMPARE(f.tool->GetEntries().size(), 1);
        f.now += 100;
        // 300 ms before the pause and 100 ms after it. The 5000 ms in between are left out.
        QCOMPARE(f.tool->TimeElapsed(), 400);
        QVERIFY(f.tool->Step(2)); // 100 ms since the pause ended: due
        QCOMPARE(f.tool->TimeElapsed(), 400);
    }

    void suspendPublishesThePausedState()
    {
        Fixture f;
        f.tool->Start(QStringLiteral("Save"), 10);
        // Held back, as the clock has not moved since Start. The pause then publishes without
        // waiting for the interval, which is how the count of 5 reaches the listeners as 500.
        QVERIFY(f.tool->Step(5));
        QSignalSpy state(f.tool.get(), &WaitTool::stateChanged);
        QSignalSpy finished(f.tool.get(), &WaitTool::finished);
        {
            WaitToolSuspend dialog;
            QCOMPARE(state.count(), 1);
            QCOMPARE(state.at(0).at(0).toString(), QStringLiteral("Save"));
            QCOMPARE(state.at(0).at(1).toInt(), 500);
        }
        // Closing the pause neither finishes the operation nor publishes a state.
        QCOMPARE(finished.count(), 0);
        QCOMPARE(state.count(), 1);
    }
};

class TestWaitToolCursor : public QObject
{
    Q_OBJECT
private slots:
    void dialogRemovesBusyCursorWhileOpen()
    {
        Fixture f;
        f.tool->Start(QStringLiteral("Load"), 3);
        QCOMPARE(f.CursorDepth(), 1);
        f.tool->Start(QStringLiteral("Table"), 3);
        QCOMPARE(f.pushes, 1);
        {
            // The first pause removes the cursor that the outermost start pushed. When it closes
            // with an operation still open the cursor is pushed again, which makes the second push
            // counted at the end of this test.
            WaitToolSuspend dialog;
            QCOMPARE(f.CursorDepth(), 0);
            {
                WaitToolSuspend nestedDialog; // a pause on a pause changes nothing
                QCOMPARE(f.pops, 1);
            }
            // Closing the nested pause must not bring the cursor back while the first dialog is
            // still open.
            QCOMPARE(f.CursorDepth(), 0);
            {
                // Work started from the dialog shows no busy cursor, and its end must not
                // remove a cursor it never showed (the dialog may have one of its own).
                WaitToolOperation work(QStringLiteral("Run from the dialog"), 2);
                QCOMPARE(f.pushes, 1);
            }
            QCOMPARE(f.pops, 1);
        }
        QCOMPARE(f.CursorDepth(), 1);
        f.tool->End();
        // The cursor belongs to the outermost operation, so ending the inner one keeps it.
        QCOMPARE(f.CursorDepth(), 1);
        f.tool->End();
        QCOMPARE(f.CursorDepth(), 0);
        QCOMPARE(f.pushes, 2);
        QCOMPARE(f.pops, 2);
    }

    void blockedSignalsTouchNeitherSignalsNorCursor()
    {
        Fixture f;
        QSignalSpy started(f.tool.get(), &WaitTool::started);
        QSignalSpy state(f.tool.get(), &WaitTool::stateChanged);
        QSignalSpy finished(f.tool.get(), &WaitTool::finished);
        {
            WaitToolBlockSignals quiet;
            QVERIFY(f.tool->signalsBlocked());
            WaitToolOperation op(QStringLiteral("Totals"), 4);
            f.now += 200;
            QVERIFY(f.tool->Step(3));
            // Blocking silences the service but does not stop its counting: 3 of 4 is 750.
            QCOMPARE(f.tool->GetProgress(), 750);
            {
                WaitToolSuspend dialog;
            }
            // Ended by hand so that the idle state can be checked while the signals are still
            // blocked. The guard's own end at the close of the block then does nothing.
            op.End();
            QVERIFY(!f.tool->IsRunning());
        }
        QVERIFY(!f.tool->signalsBlocked());
        QCOMPARE(started.count(), 0);
        QCOMPARE(state.count(), 0);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(f.pushes, 0);
        QCOMPARE(f.pops, 0);
    }

    // Blocking the signals in the middle of an operation must not leave a busy cursor over an
    // idle program, nor remove a cursor the service never pushed.
    void cursorStaysBalancedAcrossBlocking()
    {
        Fixture f;
        f.tool->Start(QStringLiteral("Load"), 3);
        WaitTool::BlockSignals();
        // The cursor was pushed before the blocking began, so it must be popped although the
        // signals are blocked now.
        f.tool->End();
        WaitTool::UnblockSignals();
        QCOMPARE(f.pushes, 1);
        QCOMPARE(f.pops, 1);

        WaitTool::BlockSignals();
        f.tool->Start(QStringLiteral("Quiet"), 3);
        WaitTool::UnblockSignals();
        // The quiet start pushed no cursor, so the pause has none to remove and the pop count
        // stays at 1.
        f.tool->Suspend();
        QCOMPARE(f.pops, 1);
        f.tool->End(); // back from the pause to the operation: busy again
        QCOMPARE(f.CursorDepth(), 1);
        f.tool->End();
        QCOMPARE(f.CursorDepth(), 0);
    }
};

class TestWaitToolGuards : public QObject
{
    Q_OBJECT
private slots:
    void instanceLifetime()
    {
        QVERIFY(!WaitTool::Instance());
        {
            Fixture f;
            QCOMPARE(WaitTool::Instance(), f.tool.get());
            WaitTool second;
            // The first service made becomes the instance, and one made later does not take its
            // place.
            QCOMPARE(WaitTool::Instance(), f.tool.get());
        }
        QVERIFY(!WaitTool::Instance());
    }

    void operationEndsOnce()
    {
        Fixture f;
        QSignalSpy finished(f.tool.get(), &WaitTool::finished);
        WaitToolOperation outer(QStringLiteral("Outer"), 2);
        {
            WaitToolOperation inner(3);
            QCOMPARE(f.tool->GetEntries().size(), 2);
            // This constructor takes a maximum and no text, so the level has an empty name and the
            // joined state text leaves it out.
            QCOMPARE(f.tool->GetEntries().at(1).text, QString());
            QCOMPARE(f.tool->GetEntries().at(1).maxCount, 3);
            inner.End();
            QCOMPARE(f.tool->GetEntries().size(), 1);
            inner.End(); // a second End must not end the outer operation
        }
        QCOMPARE(f.tool->GetEntries().size(), 1);
        QCOMPARE(finished.count(), 0);
        outer.End();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toString(), QStringLiteral("Outer"));
    }

    void operationEndsAtScopeExit()
    {
        Fixture f;
        QSignalSpy finished(f.tool.get(), &WaitTool::finished);
        {
            WaitToolOperation op(QStringLiteral("Scoped"), 2);
            QVERIFY(f.tool->IsRunning());
        }
        QVERIFY(!f.tool->IsRunning());
        QCOMPARE(finished.count(), 1);
    }

    // Engine code runs in tools and tests without application globals.
    void guardsWithoutServiceDoNothing()
    {
        // This relies on the tests before it having destroyed their services. One still alive
        // would turn the guards below into working ones.
        QVERIFY(!WaitTool::Instance());
        {
            WaitToolOperation op(QStringLiteral("No service"), 5);
            WaitToolSuspend dialog;
            WaitToolBlockSignals quiet;
            op.End();
        }
        // A service destroyed while a guard is still alive.
        auto tool = std::make_unique<WaitTool>();
        auto op = std::make_unique<WaitToolOperation>(QStringLiteral("Outlived"), 5);
        auto dialog = std::make_unique<WaitToolSuspend>();
        tool.reset();
        // The guards go in the reverse order of their making, as they would on the stack, but
        // after their service. Their ends must notice that it is gone and not call into it.
        dialog.reset();
        op.reset();
        QVERIFY(!WaitTool::Instance());
    }

    // A dialog opened while idle pushes no pause, so it must not end an operation started
    // while it was open.
    void suspendWhileIdleEndsNothing()
    {
        Fixture f;
        auto dialog = std::make_unique<WaitToolSuspend>();
        QVERIFY(!f.tool->IsRunning());
        f.tool->Start(QStringLiteral("Started from the dialog"), 2);
        // The guard has to remember that it pushed nothing. Ending a level regardless would close
        // the operation started in the meantime.
        dialog.reset();
        QCOMPARE(f.tool->GetEntries().size(), 1);
        QCOMPARE(f.tool->GetEntries().at(0).text, QStringLiteral("Started from the dialog"));
    }

    void blockSignalsDoesNotNest()
    {
        Fixture f;
        {
            WaitToolBlockSignals outer;
            {
                WaitToolBlockSignals inner;
            }
            // Blocking is a switch and not a count: the end of the inner guard releases the
            // signals although the outer guard is still alive. Code that needs silence for its
            // whole block must not open a second guard inside it.
            QVERIFY(!f.tool->signalsBlocked());
        }
        QVERIFY(!f.tool->signalsBlocked());
    }
};

int main(int argc, char **argv)
{
    // A core application without a display is enough, because the fixture replaces the cursor
    // calls with counters.
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    // A test class runs only if it is named in this list, so a new one must be added here.
    return kivtest::RunTestClasses<TestWaitToolProgress, TestWaitToolSignals, TestWaitToolCancel,
                                   TestWaitToolTime, TestWaitToolCursor, TestWaitToolGuards>(argc,
                                                                                             argv);
}

#include "tst_waittool.moc"

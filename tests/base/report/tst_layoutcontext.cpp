// The layout context: per-mille progress published only on change, steps that raise the
// maximum with the position, cancellation and the removal of a view's messages.
#include "kivtest.h"

#include "layoutcontext.h"

#include <QSignalSpy>

using namespace Report;

class LayoutContextTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row is a maximum, a position and the per-mille value expected from position * 1000 /
    // maximum, kept within 1 to 1000 once there is a maximum.
    void progress_data()
    {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("perMille");
        QTest::newRow("no maximum, at 0") << 0 << 0 << 0;
        // Without a maximum there is nothing to divide by, so any move from 0 counts as complete.
        QTest::newRow("no maximum, moved") << 0 << 4 << 1000;
        QTest::newRow("1 of 3") << 3 << 1 << 333;  // 1000 / 3 = 333 truncated
        QTest::newRow("0 of 3") << 3 << 0 << 1;    // never below 1 once a maximum is set
        // 5000 / 3 would be 1666; a position past the maximum is held at 1000.
        QTest::newRow("5 of 3") << 3 << 5 << 1000;
        QTest::newRow("2 of 3") << 3 << 2 << 666;
        // 2999999 * 1000 = 2999999000 exceeds the 32-bit limit of 2147483647, so the product needs
        // a wider type; the quotient 999.99 truncates to 999.
        QTest::newRow("beyond 32 bits") << 3000000 << 2999999 << 999;
    }

    void progress()
    {
        QFETCH(int, maximum);
        QFETCH(int, position);
        QFETCH(int, perMille);
        LayoutContext context;
        QSignalSpy spy(&context, &LayoutContext::LayoutProgressChanged);
        context.SetLayoutMaxSteps(maximum);
        context.SetLayoutStepPos(position);
        QCOMPARE(context.GetProgress(), perMille);
        // Progress starts at 0, so a row that ends there has no change to publish. Other rows may
        // signal at the maximum and again at the position, hence only the last signal is compared.
        if (perMille != 0) {
            QVERIFY(!spy.isEmpty());
            QCOMPARE(spy.last().at(0).value<long>(), long(perMille));
        }
        const int emitted = spy.size();
        context.SetLayoutStepPos(position);  // the same position again: nothing new
        QCOMPARE(spy.size(), emitted);
    }

    void stepsAndMaximum()
    {
        LayoutContext context;
        QSignalSpy spy(&context, &LayoutContext::LayoutProgressChanged);
        context.SetLayoutMaxSteps(10);
        context.IncrLayoutStep(2);  // 2 of 10 = 200
        QCOMPARE(context.GetProgress(), 200);
        context.SetIncrementMaxWithPos(true);
        context.IncrLayoutStep(2);  // maximum 12, position 4: 4000 / 12 = 333
        QCOMPARE(context.GetMaxSteps(), 12);
        QCOMPARE(context.GetStepPos(), 4);
        QCOMPARE(context.GetProgress(), 333);
        // Raising the maximum alone makes progress fall, here from 333 to 307.
        context.IncrLayoutMaxStep();  // 4 of 13 = 307
        QCOMPARE(context.GetProgress(), 307);
        context.IncrLayoutStep();  // maximum 14, position 5: 5000 / 14 = 357
        QCOMPARE(context.GetProgress(), 357);
        // Drops the signals of the steps above, so that the count below is that of the reset
        // alone.
        spy.clear();
        context.Reset(99);
        QCOMPARE(context.GetMaxSteps(), 0);
        QCOMPARE(context.GetStepPos(), 0);
        QCOMPARE(context.GetProgress(), 0);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).value<long>(), 0L);
    }

    void cancel()
    {
        LayoutContext context;
        QVERIFY(!context.IsCancelled());
        // Called by name through the meta-object, so the method must stay a slot or invokable; on
        // the same thread it runs before the next line.
        QMetaObject::invokeMethod(&context, "CancelLayouting");
        QVERIFY(context.IsCancelled());
        context.Reset();
        QVERIFY(context.IsCancelled());  // never undone
    }

    void removeMessages()
    {
        LayoutContext context;
        // Made-up addresses with no view behind them: messages may compare these pointers but must
        // not dereference them.
        const auto *a = reinterpret_cast<const AbstractView *>(0x10);
        const auto *b = reinterpret_cast<const AbstractView *>(0x20);
        context.AddMessage({LayoutMessage::TextCut, 4, a, QString()});
        context.AddMessage({LayoutMessage::ContentDropped, -1, nullptr, QString()});
        context.AddMessage({LayoutMessage::ContentDropped, 5, b, QString()});
        context.AddMessage({LayoutMessage::TextCut, 6, a, QString()});
        // Null matches only the message that has no view; it does not clear the list.
        context.RemoveMessages(nullptr);
        QCOMPARE(context.GetMessages().size(), 3);
        context.RemoveMessages(a);
        QCOMPARE(context.GetMessages().size(), 1);
        QCOMPARE(context.GetMessages().first().dataIndex, 5);
    }
};

QTEST_GUILESS_MAIN(LayoutContextTest)
#include "tst_layoutcontext.moc"

// An index accessor reached with an index past the end: where the build keeps assertions (the
// test build, scripts/test.sh) the process stops at the accessor with the failed condition;
// in the program it warns and hands out an empty row. Each build checks the behaviour it has.
#include "kivtest.h"

#include <QProcess>

class TestKivAssert : public QObject
{
    Q_OBJECT

private slots:
    void indexInRange_data();
    void indexInRange();
    void indexPastTheEnd_data();
    void indexPastTheEnd();
};

namespace {

struct ProbeRun
{
    bool finished = false;
    bool crashed = false;
    int exitCode = -1;
    QString out;
    QString err;
};

ProbeRun RunProbe(int index)
{
    QProcess process;
    process.start(QStringLiteral(KIV_ASSERTPROBE), {QString::number(index)});
    ProbeRun run;
    run.finished = process.waitForFinished(-1);
    run.crashed = process.exitStatus() == QProcess::CrashExit;
    run.exitCode = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

} // namespace

void TestKivAssert::indexInRange_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::newRow("first row") << 0 << "[first]";
    QTest::newRow("last row") << 1 << "[second]";
}

void TestKivAssert::indexInRange()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    const ProbeRun run = RunProbe(index);
    QVERIFY(run.finished);
    QVERIFY2(!run.crashed && run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(run.out, text);
    QVERIFY2(!run.err.contains(QLatin1String("ASSERT")), qPrintable(run.err));
}

void TestKivAssert::indexPastTheEnd_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("one past the end") << 2;
    QTest::newRow("negative") << -1;
}

void TestKivAssert::indexPastTheEnd()
{
    QFETCH(int, index);
    const ProbeRun run = RunProbe(index);
    QVERIFY(run.finished);
#if !defined(QT_NO_DEBUG) || defined(QT_FORCE_ASSERTS)
    // qFatal aborts: the row is never printed.
    QVERIFY2(run.crashed, qPrintable(run.out));
    QVERIFY2(run.err.contains(QLatin1String("ASSERT failure")), qPrintable(run.err));
    QVERIFY2(run.err.contains(QLatin1String("IsValidIndex(index)")), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
#else
    QVERIFY2(!run.crashed && run.exitCode == 0, qPrintable(run.err));
    QCOMPARE(run.out, QStringLiteral("[]"));
    QVERIFY2(run.err.contains(QLatin1String("KIV_ASSERT: \"IsValidIndex(index)\" failed")),
             qPrintable(run.err));
#endif
}

QTEST_GUILESS_MAIN(TestKivAssert)
#include "tst_kivassert.moc"

// Two small test classes behind the shared runner, for tst_kivtestrunner to drive from the
// outside. ProbeFirst::failsOnRequest fails when KIV_PROBE_FAIL is set.
#include "kivtest.h"
#include "kivtestrunner.h"

class ProbeFirst : public QObject
{
    Q_OBJECT

private slots:
    void shared() { QVERIFY(true); }
    void onlyFirst() { QVERIFY(true); }
    void tagged_data()
    {
        QTest::addColumn<int>("value");
        QTest::newRow("one") << 1;
        QTest::newRow("two") << 2;
    }
    void tagged()
    {
        QFETCH(int, value);
        QVERIFY(value > 0);
    }
    void failsOnRequest() { QVERIFY(qEnvironmentVariableIsEmpty("KIV_PROBE_FAIL")); }
};

class ProbeSecond : public QObject
{
    Q_OBJECT

private slots:
    void shared() { QVERIFY(true); }
    void onlySecond() { QVERIFY(true); }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<ProbeFirst, ProbeSecond>(argc, argv);
}

#include "runnerprobe.moc"

// The pieces every test shares: the two process-wide suites with their test-data folder, and
// the text forms that a failed QCOMPARE prints for texts and amounts.
#include "kivtest.h"

#include "cdecimal.h"
#include "cstringw.h"
#include "testsuite.h"

#include <QByteArray>

namespace {

// What the framework would print for a value, "(null)" when it prints no value at all.
template <typename T> QByteArray Printed(const T &value)
{
    char *raw = QTest::toString(value);
    const QByteArray copy = raw ? QByteArray(raw) : QByteArray("(null)");
    delete[] raw;
    return copy;
}

} // namespace

class TestTestSuite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }

    void twoSuitesEachTheSameOnEveryCall()
    {
        TestSuite *first = TestSuite::Instance();
        TestSuite *second = TestSuite::UiInstance();
        QVERIFY(first);
        QVERIFY(second);
        QVERIFY(first != second);
        QCOMPARE(TestSuite::Instance(), first);
        QCOMPARE(TestSuite::UiInstance(), second);
        QVERIFY(!first->parent());
        QVERIFY(!second->parent());
    }

    void fixturePaths_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("path");
        // Fixture paths are the folder and the relative name put together as they stand.
        QTest::newRow("empty folder: the relative name")
            << QString() << QStringLiteral("base/file_calcola_md5.ac2");
        QTest::newRow("folder with its separator")
            << QStringLiteral("/data/") << QStringLiteral("/data/base/file_calcola_md5.ac2");
        QTest::newRow("folder given without one")
            << QStringLiteral("/data") << QStringLiteral("/data/base/file_calcola_md5.ac2");
    }

    void fixturePaths()
    {
        QFETCH(QString, folder);
        QFETCH(QString, path);
        // The second suite, so that the first keeps the folder the other tests read from.
        TestSuite *suite = TestSuite::UiInstance();
        const QString kept = suite->GetTestDataPath();
        suite->SetTestDataPath(folder);
        const QString built =
            suite->GetTestDataPath() + QStringLiteral("base/file_calcola_md5.ac2");
        suite->SetTestDataPath(kept);
        QCOMPARE(built, path);
    }

    void failureTexts()
    {
        // An empty text prints no value at all; any other its UTF-8 bytes.
        QCOMPARE(Printed(CStringW()), QByteArray("(null)"));
        QCOMPARE(Printed(CStringW(QString::fromUtf8("Citt\xc3\xa0 3"))),
                 QByteArray("Citt\xc3\xa0 3"));
        // An amount prints as the program writes it, zero as an empty text (not null).
        QCOMPARE(Printed(CDecimal("-12.50")), QByteArray("-12.50"));
        QCOMPARE(Printed(CDecimal("0.00")), QByteArray(""));
    }
};

QTEST_GUILESS_MAIN(TestTestSuite)

#include "tst_testsuite.moc"

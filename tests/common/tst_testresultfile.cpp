// The result log of measured runs: a test's addResult reaches the file named by
// KIV_BENCH_RESULTS as one tab-separated line per result, appended; without the variable
// nothing is written.
#include "kivtest.h"
#include "testsuite.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Plays the part of a measuring test: a signal with the three texts that the logger's slot takes.
class Emitter : public QObject
{
    Q_OBJECT
signals:
    void addResult(QString value, QString key2, QString key3);

public:
    void Emit(const QString &value, const QString &key2, const QString &key3)
    {
        emit addResult(value, key2, key3);
    }
};

} // namespace

class TestTestResultFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void appendsOneLinePerResult();
    void withoutVariableDropsResults();

private:
    QTemporaryDir m_dir;
};

void TestTestResultFile::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(m_dir.isValid());
}

void TestTestResultFile::appendsOneLinePerResult()
{
    const QString path = m_dir.filePath(QStringLiteral("results.txt"));
    {
        // The block closes the file before the log appends to it. The line written here must
        // survive, which shows that the log does not overwrite.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier\trun\n");
    }
    qputenv("KIV_BENCH_RESULTS", path.toLocal8Bit());
    TestResultFile log;
    // The log took the file name when it was constructed, so the variable can go at once and does
    // not reach later tests.
    qunsetenv("KIV_BENCH_RESULTS");
    // A fixed first key keeps the expected text constant. The logger does not own the log, which
    // is declared earlier and so outlives it.
    TestSuiteAddResultLogger logger(QStringLiteral("host 2026-12-15"), &log);
    Emitter emitter;
    QObject::connect(&emitter, &Emitter::addResult, &logger, &TestSuiteAddResultLogger::onAddResult);
    emitter.Emit(QStringLiteral("1234"), QStringLiteral("!INFO_TEST_TIME_ELAPSED"),
                 QStringLiteral("TestBigData::testTimeToOpenFile"));
    // A tab inside a key would shift the columns of the table.
    emitter.Emit(QStringLiteral("7"), QStringLiteral("a\tb"), QStringLiteral("c\nd"));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Each line holds value, first key, second key, third key. The tab in "a\tb" and the line
    // break in "c\nd" have become blanks, so each result keeps four columns and one line.
    QCOMPARE(file.readAll(),
             QByteArray("earlier\trun\n"
                        "1234\thost 2026-12-15\t!INFO_TEST_TIME_ELAPSED\tTestBigData::testTimeToOpenFile\n"
                        "7\thost 2026-12-15\ta b\tc d\n"));
    QVERIFY(TestResultFile::MachineAndDate().endsWith(QDate::currentDate().toString(Qt::ISODate)));
}

void TestTestResultFile::withoutVariableDropsResults()
{
    // An empty name must not become a file in the working folder.
    const QString work = m_dir.filePath(QStringLiteral("work"));
    QVERIFY(QDir().mkpath(work));
    const QString before = QDir::currentPath();
    // An empty folder becomes the working folder, so any stray file would show up there.
    QVERIFY(QDir::setCurrent(work));
    qunsetenv("KIV_BENCH_RESULTS");
    TestResultFile log;
    log.AddResult(QStringLiteral("1"), QStringLiteral("k1"), QStringLiteral("k2"), QStringLiteral("k3"));
    // Braces are needed: with round brackets this would declare a function.
    TestResultFile named{QString()};
    named.AddResult(QStringLiteral("1"), QStringLiteral("k1"), QStringLiteral("k2"), QStringLiteral("k3"));
    const QStringList left = QDir(work).entryList(QDir::Files | QDir::Hidden);
    // Restored before the comparison, because a failing QCOMPARE leaves the function at once.
    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(left, QStringList());
}

QTEST_GUILESS_MAIN(TestTestResultFile)
#include "tst_testresultfile.moc"

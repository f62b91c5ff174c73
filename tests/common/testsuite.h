#pragma once

#include <QObject>
#include <QString>

// Process-wide holder of the test-data folder. Created on first use, never destroyed.
// The folder comes from KIV_TEST_DATA (set by the test registration) and always ends
// with a separator, so fixture paths are built by plain concatenation.
class TestSuite : public QObject
{
    Q_OBJECT
public:
    static TestSuite *Instance();
    // A second, independent suite for the line editor's interface test.
    static TestSuite *UiInstance();

    QString GetTestDataPath() const { return m_testDataPath; }
    void SetTestDataPath(const QString &path);

private:
    TestSuite() = default;

    bool m_flag = false;
    QString m_testDataPath;
    QString m_second;
};

// Where measured results go. Nothing in the program implements it; a runner may.
class TestResultLog
{
public:
    virtual ~TestResultLog() = default;
    virtual void AddResult(const QString &value, const QString &key1, const QString &key2,
                           const QString &key3) = 0;
};

// The result log of measured runs: each result appended as one line "value<TAB>key1<TAB>key2
// <TAB>key3" to the file named by KIV_BENCH_RESULTS, so runs on several days and machines
// collect in one table. Without the variable, or when the file cannot be opened, results are
// dropped.
class TestResultFile final : public TestResultLog
{
public:
    TestResultFile() : m_fileName(qEnvironmentVariable("KIV_BENCH_RESULTS")) {}
    explicit TestResultFile(const QString &fileName) : m_fileName(fileName) {}

    void AddResult(const QString &value, const QString &key1, const QString &key2,
                   const QString &key3) override;

    // The machine's name and today's date (ISO), the first key of a run's results.
    static QString MachineAndDate();

private:
    QString m_fileName;
};

// Forwards a test's addResult(value, key2, key3) to a result log under its own first key.
class TestSuiteAddResultLogger : public QObject
{
    Q_OBJECT
public:
    explicit TestSuiteAddResultLogger(const QString &key1 = QString(),
                                      TestResultLog *log = nullptr, QObject *parent = nullptr)
        : QObject(parent), m_key1(key1), m_log(log) {}

public slots:
    void onAddResult(const QString &value, const QString &key2, const QString &key3);

private:
    QString m_key1;
    TestResultLog *m_log;   // not owned
};

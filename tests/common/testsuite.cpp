/*
 * Gives tests two process-wide suite objects that know the test data folder, and appends results
 * to a text file as tab-separated lines. The logger puts its own first key before the keys it
 * receives and hands the result to its log, if it has one.
 */
#include "testsuite.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSysInfo>

namespace {
// "/data" becomes "/data/"; an unset variable stays empty, since a lone slash would mean the root
// folder.
QString DataPathFromEnvironment()
{
    QString path = qEnvironmentVariable("KIV_TEST_DATA");
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}
} // namespace

TestSuite *TestSuite::Instance()
{
    static TestSuite *suite = nullptr;
    if (!suite) {
        suite = new TestSuite;
        suite->m_testDataPath = DataPathFromEnvironment();
    }
    return suite;
}

// Keeps its own object, distinct from the one Instance() returns, and reads the environment on its
// first call.
TestSuite *TestSuite::UiInstance()
{
    static TestSuite *suite = nullptr;
    if (!suite) {
        suite = new TestSuite;
        suite->m_testDataPath = DataPathFromEnvironment();
    }
    return suite;
}

void TestSuite::SetTestDataPath(const QString &path)
{
    m_testDataPath = path;
    if (!m_testDataPath.isEmpty() && !m_testDataPath.endsWith(QLatin1Char('/')))
        m_testDataPath += QLatin1Char('/');
}

void TestSuiteAddResultLogger::onAddResult(const QString &value, const QString &key2,
                                           const QString &key3)
{
    if (m_log)
        m_log->AddResult(value, m_key1, key2, key3);
}

void TestResultFile::AddResult(const QString &value, const QString &key1, const QString &key2,
                               const QString &key3)
{
    if (m_fileName.isEmpty())
        return;
    // Opened for each result and closed on return, so earlier lines survive a later crash.
    QFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    // Tabs or line ends inside a key would split the line into wrong columns.
    const auto cell = [](QString text) {
        // Each character is replaced singly: "a\r\nb" becomes "a", two spaces, "b".
        return text.replace(QLatin1Char('\t'), QLatin1Char(' '))
            .replace(QLatin1Char('\n'), QLatin1Char(' '))
            .replace(QLatin1Char('\r'), QLatin1Char(' '));
    };
    file.write((cell(value) + QLatin1Char('\t') + cell(key1) + QLatin1Char('\t') + cell(key2) +
                QLatin1Char('\t') + cell(key3) + QLatin1Char('\n'))
                   .toUtf8());
}

QString TestResultFile::MachineAndDate()
{
    return QSysInfo::machineHostName() + QLatin1Char(' ') +
           QDate::currentDate().toString(Qt::ISODate);
}

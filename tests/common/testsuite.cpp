#include "testsuite.h"

#include <QDir>

namespace {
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

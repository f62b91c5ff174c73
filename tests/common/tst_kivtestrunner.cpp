// The runner of several test classes in one program, driven from the outside: any single
// function runs alone by name, an unknown name fails before anything runs, a failure of one
// class fails the program without stopping the next class, and every class writes its own
// report. Then the main of a folder's shared program: the test named first runs alone, with
// its own application name and the rest of the arguments; any other name fails.
#include "kivtest.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

// An exit code of -1 with empty texts means that the program did not start or did not end
// normally.
struct ProbeRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program to its end and collects its exit code and both output streams. An empty folder
// means the current working folder.
ProbeRun RunProbe(const QStringList &arguments, const QString &folder = QString(),
                  bool fail = false, const QString &program = QStringLiteral(KIV_RUNNERPROBE))
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The variable is removed explicitly in the other case, because the probe inherits the whole
    // environment and a value set outside would make it fail unasked.
    if (fail)
        environment.insert(QStringLiteral("KIV_PROBE_FAIL"), QStringLiteral("1"));
    else
        environment.remove(QStringLiteral("KIV_PROBE_FAIL"));
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    ProbeRun run;
    // There is no time limit, so a probe that hangs hangs the test as well. A program that cannot
    // be started makes the wait return false, and the untouched defaults are returned.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// The functions that passed, as "Class::function(tag)" in the order they ran.
QStringList Passed(const QString &out)
{
    QStringList passed;
    const QStringList lines = out.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (!line.startsWith(QLatin1String("PASS   : ")))
            continue;
        // The prefix "PASS   : " is 9 characters long, so "PASS   : ProbeFirst::tagged(one)"
        // leaves "ProbeFirst::tagged(one)". Trimming also drops a carriage return at the end of
        // the line.
        const QString name = line.mid(9).trimmed();
        // Qt Test reports these two for each class it runs, even when the class does not define
        // them, so they say nothing about the selection.
        if (!name.endsWith(QLatin1String("::initTestCase()")) &&
            !name.endsWith(QLatin1String("::cleanupTestCase()")))
            passed.append(name);
    }
    return passed;
}

} // namespace

// Each test starts a separate probe program and judges it by exit code, output and report files
// alone. The expected names and their order mirror the probes' classes, so a change in a probe
// must be repeated here.
class TestKivTestRunner : public QObject
{
    Q_OBJECT

private slots:
    void selection_data();
    void selection();
    void unknownNameRunsNothing();
    void failureStopsNoOtherClass();
    void reportPerClass();
    void functionsOfEveryClass();
    void sharedProgram_data();
    void sharedProgram();
};

// The second column lists what must pass, in running order. No list may be empty, because
// selection() reads its first entry.
void TestKivTestRunner::selection_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("passed");

    QTest::newRow("everything") << QStringList()
                                << QStringList{
                                       "ProbeFirst::shared()",         "ProbeFirst::onlyFirst()",
                                       "ProbeFirst::tagged(one)",      "ProbeFirst::tagged(two)",
                                       "ProbeFirst::failsOnRequest()", "ProbeSecond::shared()",
                                       "ProbeSecond::onlySecond()"};
    // Qt Test alone would stop at the first class, which has no such function.
    QTest::newRow("function of the second class")
        << QStringList{"onlySecond"} << QStringList{"ProbeSecond::onlySecond()"};
    // The arguments name the second class's function first, yet ProbeFirst still runs first: the
    // order of the classes in the program decides, not that of the arguments.
    QTest::newRow("one function of each class")
        << QStringList{"onlySecond", "onlyFirst"}
        << QStringList{"ProbeFirst::onlyFirst()", "ProbeSecond::onlySecond()"};
    QTest::newRow("name in both classes")
        << QStringList{"shared"} << QStringList{"ProbeFirst::shared()", "ProbeSecond::shared()"};
    QTest::newRow("name qualified by its class")
        << QStringList{"ProbeSecond::shared"} << QStringList{"ProbeSecond::shared()"};
    // Qt Test's function:tag form, which must pick the row "two" and leave out "one".
    QTest::newRow("one data row") << QStringList{"tagged:two"}
                                  << QStringList{"ProbeFirst::tagged(two)"};
}

void TestKivTestRunner::selection()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, passed);
    const ProbeRun run = RunProbe(arguments);
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
    // The whole list is compared, so a function that ran without being asked for fails the test
    // just like one that is missing.
    QCOMPARE(Passed(run.out), passed);
    // A class none of whose functions was asked for does not even start.
    QCOMPARE(run.out.contains(QLatin1String("Start testing of ProbeFirst")),
             passed.first().startsWith(QLatin1String("ProbeFirst")));
}

void TestKivTestRunner::unknownNameRunsNothing()
{
    // The valid name comes first on purpose of the check: a runner that looked at names one by one
    // while running would already have started ProbeSecond.
    const ProbeRun run = RunProbe({QStringLiteral("onlySecond"), QStringLiteral("noSuchTest")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QLatin1String("Unknown test function: 'noSuchTest'")),
             qPrintable(run.err));
    // The error text must also list the functions that do exist, with their class.
    QVERIFY2(run.err.contains(QLatin1String("ProbeSecond::onlySecond()")), qPrintable(run.err));
    QVERIFY2(!run.out.contains(QLatin1String("Start testing")), qPrintable(run.out));
}

void TestKivTestRunner::failureStopsNoOtherClass()
{
    // The third argument sets KIV_PROBE_FAIL, which makes failsOnRequest fail in the first class;
    // the second must still run.
    const ProbeRun run = RunProbe({}, QString(), true);
    QVERIFY2(run.exitCode != 0, qPrintable(run.out));
    QVERIFY(run.out.contains(QLatin1String("FAIL!  : ProbeFirst::failsOnRequest()")));
    QVERIFY(Passed(run.out).contains(QLatin1String("ProbeSecond::onlySecond()")));
}

void TestKivTestRunner::reportPerClass()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The report name is relative, so the probe runs inside the temporary folder and its reports
    // land there.
    const ProbeRun run =
        RunProbe({QStringLiteral("-o"), QStringLiteral("report.xml,xunitxml")}, dir.path());
    QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
    // The class name goes before the extension, so report.xml becomes report-ProbeFirst.xml and
    // report-ProbeSecond.xml, and no file keeps the plain name.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("report.xml"))));
    const struct
    {
        const char *file;
        const char *own;
        const char *other;
    } reports[] = {{"report-ProbeFirst.xml", "onlyFirst", "onlySecond"},
                   {"report-ProbeSecond.xml", "onlySecond", "onlyFirst"}};
    for (const auto &report : reports) {
        QFile file(dir.filePath(QString::fromLatin1(report.file)));
        QVERIFY2(file.open(QIODevice::ReadOnly), report.file);
        const QByteArray xml = file.readAll();
        // The closing quote makes the whole name count: the text searched for is name="onlyFirst".
        // Finding the own function and not the other one shows that the reports were not mixed.
        QVERIFY2(xml.contains(QByteArray("name=\"") + report.own + '"'), report.file);
        QVERIFY2(!xml.contains(QByteArray("name=\"") + report.other + '"'), report.file);
    }
}

void TestKivTestRunner::functionsOfEveryClass()
{
    const ProbeRun run = RunProbe({QStringLiteral("-functions")});
    QCOMPARE(run.exitCode, 0);
    // Names come without their class, so "shared()" appears once for each class, and "tagged()"
    // stands once without its data rows.
    const QStringList expected{"shared()",         "onlyFirst()", "tagged()",
                               "failsOnRequest()", "shared()",    "onlySecond()"};
    QCOMPARE(run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
}

// Code 0 comes from the first test, 3 from the second, and 2 means that no test was chosen.
void TestKivTestRunner::sharedProgram_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");

    // The probe prints its application name, then the arguments left to it. The test's name is
    // used up by the choice and does not appear among them.
    QTest::newRow("first, as a program of its own")
        << QStringList{"tst_first", "-o", "-,txt", "name"} << 0 << "tst_first\n-o -,txt name\n";
    // The second argument is itself a test's name but must not start that test, so the output
    // stays empty and the code is the second test's own 3.
    QTest::newRow("second fails alone") << QStringList{"tst_second", "tst_first"} << 3 << "";
    QTest::newRow("unknown name") << QStringList{"tst_third"} << 2 << "";
    QTest::newRow("no name") << QStringList() << 2 << "";
    QTest::newRow("an option is no name") << QStringList{"-functions"} << 2 << "";
}

void TestKivTestRunner::sharedProgram()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    const ProbeRun run = RunProbe(arguments, QString(), false, QStringLiteral(KIV_PROGRAMPROBE));
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, out);
    // A refusal names the tests the program has.
    if (exitCode == 2)
        QVERIFY2(run.err.contains(QLatin1String("tst_first\ntst_second\n")), qPrintable(run.err));
}

QTEST_GUILESS_MAIN(TestKivTestRunner)
#include "tst_kivtestrunner.moc"

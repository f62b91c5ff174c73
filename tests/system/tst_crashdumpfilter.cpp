// Crash dumps: the "-mdump" switch, the dump written in the crashing process, the question
// process that keeps or drops it, and one real crash of a child process from end to end.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "crashdumpfilter.h"
#include "crashdumpplatform.h"
#include "userdialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Stands in for the system and the user: records what the filter asks of it.
class FakePlatform final : public kiv::CrashDumpPlatform
{
public:
    // Makes this object the platform for the whole process and keeps what SetCrashDumpPlatform
    // returned, which the destructor hands back. Two fakes alive at once must therefore be
    // destroyed in reverse order of creation, as locals in one scope are.
    explicit FakePlatform(const QString &folder) : folder(folder)
    {
        m_previous = kiv::SetCrashDumpPlatform(this);
    }
    ~FakePlatform() override { kiv::SetCrashDumpPlatform(m_previous); }

    QString DumpFolder() override { return folder; }
    // Counts the attempt even when it is refused, so a test can tell "never asked" (0) from "asked
    // and turned down" (1, with a false result).
    bool InstallHandler(SignalHandler handler) override
    {
        ++installs;
        return handler != nullptr && installSucceeds;
    }
    QString ProgramFile() override { return QStringLiteral("/opt/kivano/bin/kivano"); }

    // Records the path before anything can fail, so a test can check the name even for a refused
    // create. The result is a file descriptor, or a negated errno: createResult = -EACCES comes
    // back as -13 and no file is touched.
    int CreateDumpFile(const char *path) noexcept override
    {
        createdPath = QString::fromLocal8Bit(path);
        if (createResult < 0)
            return createResult;
        // /dev/full opens normally and fails only on writing. That separates a write error from a
        // create error, and leaves no file under the requested path.
        const char *target = writeToFullDevice ? "/dev/full" : path;
        const int fd = ::open(target, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        return fd >= 0 ? fd : -errno;
    }
    // Starts no process. It copies the program and the null-terminated argument list, takes a
    // snapshot of the dump file, and returns the exit code the test has chosen.
    int RunQuestionProcess(const char *program, const char *const *argv) noexcept override
    {
        questionProgram = QString::fromLocal8Bit(program);
        questionArgs.clear();
        for (; *argv; ++argv)
            questionArgs << QString::fromLocal8Bit(*argv);
        // What the dump file held while the question was open.
        QFile pending(createdPath);
        // The caller may delete the file as soon as this returns, so its content has to be read
        // here. A file that can't be opened gives an empty array.
        pendingWhileAsking = pending.open(QIODevice::ReadOnly) ? pending.readAll() : QByteArray();
        return questionExitCode;
    }

    // Caption and text are joined as "caption: text", so one string comparison checks both. The
    // list also shows how often the user was asked.
    bool AskUser(const QString &text, const QString &caption) override
    {
        asked << caption + QStringLiteral(": ") + text;
        return answerYes;
    }
    void ShowMessage(const QString &text, const QString &caption) override
    {
        shown << caption + QStringLiteral(": ") + text;
    }

    QString folder;
    int installs = 0;
    bool installSucceeds = true;
    // Zero or more opens a real file; a negative value is returned as it is, as the failure of
    // CreateDumpFile.
    int createResult = 0;
    bool writeToFullDevice = false;
    int questionExitCode = CrashDumpSaved;
    bool answerYes = true;

    // From here on the fields are records filled by the calls above; the ones before are settings
    // a test changes before it runs the filter.
    QString createdPath;
    QString questionProgram;
    QStringList questionArgs;
    QByteArray pendingWhileAsking;
    QStringList asked;
    QStringList shown;

private:
    kiv::CrashDumpPlatform *m_previous = nullptr;
};

// Compared word for word with what the question shows, both through the fake platform and in the
// output of the real question process.
const QString Question = QStringLiteral(
    "Something wrong happened in the program, would you like to save a diagnostic file?");

// A short write counts as failure. The file is closed when the function returns, so the bytes are
// on hand for whoever opens it next.
bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A missing file and an empty one both give an empty array, so callers that must tell them apart
// check QFile::exists as well.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The switch on the command line and what installing prepares.
class TestCrashDumpInstall : public QObject
{
    Q_OBJECT

private slots:
    // The name is shared by the whole process, so each test class sets it again, and a test that
    // changes it puts this value back.
    void initTestCase() { SetCrashDumpName(QStringLiteral("KivTest")); }
    void onlyTheExactArgumentInstalls_data();
    void onlyTheExactArgumentInstalls();
    void nullNameIsApplication();
    void installPreparesPrivateFolder();
    void installFailsWithoutFolder();
};

// The number of installs also fixes the expected return value: 1 means true, 0 means false. A row
// for a repeated switch therefore still expects 1, not 2.
void TestCrashDumpInstall::onlyTheExactArgumentInstalls_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("installs");

    QTest::newRow("no argument") << QStringList{"kivano"} << 0;
    QTest::newRow("-mdump") << QStringList{"kivano", "-mdump"} << 1;
    QTest::newRow("capitals") << QStringList{"kivano", "-MDUMP"} << 0;
    QTest::newRow("one capital") << QStringList{"kivano", "-mDump"} << 0;
    QTest::newRow("further characters") << QStringList{"kivano", "-mdumpx"} << 0;
    QTest::newRow("two dashes") << QStringList{"kivano", "--mdump"} << 0;
    QTest::newRow("no dash") << QStringList{"kivano", "mdump"} << 0;
    QTest::newRow("blank after it") << QStringList{"kivano", "-mdump "} << 0;
    QTest::newRow("after a file name") << QStringList{"kivano", "conti.ac2", "-mdump"} << 1;
    QTest::newRow("twice: installed once") << QStringList{"kivano", "-mdump", "-mdump"} << 1;
    // Argument 0 is the program itself, however it is called.
    QTest::newRow("program called -mdump") << QStringList{"-mdump"} << 0;
}

void TestCrashDumpInstall::onlyTheExactArgumentInstalls()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, installs);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FakePlatform platform(dir.filePath(QStringLiteral("dumps")));
    // Owns the characters that argv points to, so it has to live until the call below has
    // returned.
    QVector<QByteArray> bytes;
    for (const QString &argument : qAsConst(arguments))
        bytes << argument.toLocal8Bit();
    QVector<const char *> argv;
    for (const QByteArray &argument : qAsConst(bytes))
        argv << argument.constData();
    // Closes the list the way main receives it. The terminator is not counted: "kivano", "-mdump"
    // makes three entries, and 3 - 1 = 2 is passed as the argument count.
    argv << nullptr;

    const bool installed = InstallExceptionFilterOnRequest(argv.size() - 1, argv.constData());
    QCOMPARE(platform.installs, installs);
    QCOMPARE(installed, installs == 1);
}

void TestCrashDumpInstall::nullNameIsApplication()
{
    // A null name falls back to a fixed one, so the caption and the dump's file name are never
    // without a name.
    SetCrashDumpName(QString());
    QCOMPARE(CrashDumpName(), QStringLiteral("Application"));
    SetCrashDumpName(QStringLiteral("Kivano70"));
    QCOMPARE(CrashDumpName(), QStringLiteral("Kivano70"));
    SetCrashDumpName(QStringLiteral("KivTest"));
}

void TestCrashDumpInstall::installPreparesPrivateFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // None of these three levels exists yet, and the fake only returns the path. The folder found
    // below must have been created, parents included, by InstallExceptionFilter.
    const QString folder = dir.filePath(QStringLiteral("cache/kivano/dumps"));
    FakePlatform platform(folder);

    QVERIFY(InstallExceptionFilter());
    QVERIFY(IsExceptionFilterInstalled());
    QCOMPARE(platform.installs, 1);
    QVERIFY(QFileInfo(folder).isDir());
    // Dumps show addresses and file names: nobody but the user may read them.
    QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther),
             QFile::Permissions());
}

// Two ways to fail: with no folder the handler is not even requested, and with a usable folder the
// platform itself refuses the handler.
void TestCrashDumpInstall::installFailsWithoutFolder()
{
    // The braces matter: with parentheses around QString() this line would declare a function
    // instead of an object.
    FakePlatform platform{QString()};
    QVERIFY(!InstallExceptionFilter());
    QCOMPARE(platform.installs, 0);

    QTemporaryDir dir;
    // Takes over from the first fake, which is still alive. Being destroyed first, it puts that
    // one back before the first restores its own predecessor.
    FakePlatform refusing(dir.path());
    refusing.installSucceeds = false;
    QVERIFY(!InstallExceptionFilter());
}

// The filter as the signal handler runs it, against the fake platform.
class TestCrashDumpFilter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void writesDumpThenAsks();
    void keptDumpEndsTheProcess_data();
    void keptDumpEndsTheProcess();
    void failedCreatePassedToQuestion();
    void failedWritePassedToQuestion();

private:
    // Builds the signal details a kernel would deliver, so the filter can be called as a plain
    // function without raising a signal.
    siginfo_t Fault(int signalNumber, int code, std::uintptr_t address) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakePlatform> m_platform;
    // The dump's path until the question is decided. It contains the process id, here that of the
    // test process, because the filter runs inside it.
    QString m_pending;
};

// The fake must be in place before InstallExceptionFilter, which takes the dump folder and the
// handler registration from the current platform. The pending path is worked out separately, so
// the tests also check the naming scheme.
void TestCrashDumpFilter::init()
{
    SetCrashDumpName(QStringLiteral("KivTest"));
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_platform = std::make_unique<FakePlatform>(m_dir->path());
    QVERIFY(InstallExceptionFilter());
    m_pending = m_dir->filePath(QStringLiteral("KivTest.%1.pending").arg(::getpid()));
}

void TestCrashDumpFilter::cleanup()
{
    // The platform goes first, so no fake is left pointing to a folder that has already been
    // removed with its files.
    m_platform.reset();
    m_dir.reset();
}

siginfo_t TestCrashDumpFilter::Fault(int signalNumber, int code, std::uintptr_t address) const
{
    siginfo_t info;
    // siginfo_t contains a union and more fields than are set here; zeroing it first gives the
    // filter defined values in all of them.
    std::memset(&info, 0, sizeof(info));
    info.si_signo = signalNumber;
    info.si_code = code;
    info.si_addr = reinterpret_cast<void *>(address);
    return info;
}

void TestCrashDumpFilter::writesDumpThenAsks()
{
    const siginfo_t info = Fault(SIGSEGV, SEGV_MAPERR, 0x1234);
    // The result is 1 when the dump was kept and 0 when the system's own handling should follow.
    // The null context stands for missing register data, which must not stop the dump.
    QCOMPARE(TopLevelExceptionFilter(SIGSEGV, &info, nullptr), 1L);

    QCOMPARE(m_platform->createdPath, m_pending);
    QCOMPARE(m_platform->questionProgram, QStringLiteral("/opt/kivano/bin/kivano"));
    const QString pid = QString::number(::getpid());
    // After the program and the switch come process id, signal, create error and write error. Both
    // errors are 0 here because the file was opened and written. No path is passed; the question
    // process derives it from the id.
    QCOMPARE(m_platform->questionArgs,
             (QStringList{"/opt/kivano/bin/kivano", "--crash-dump-question", pid, "11", "0", "0"}));

    // The dump is complete before the question starts.
    const QString dump = QString::fromUtf8(m_platform->pendingWhileAsking);
    // Requiring more than nine entries comes first, because the checks below read index 8.
    // Splitting at newlines also yields an entry after the last newline.
    const QStringList lines = dump.split(QLatin1Char('\n'));
    QVERIFY2(lines.size() > 9, qPrintable(dump));
    // The thread line and the first backtrace frame differ from run to run, so they are compared
    // with themselves here and checked on their own below. The address is padded to 16 hex digits:
    // 0x1234 becomes 0x0000000000001234.
    QCOMPARE(lines.mid(0, 9),
             (QStringList{"Crash dump of KivTest", "process: " + pid, lines.at(2), "signal: 11",
                          "signal name: SIGSEGV", "code: 1", "address: 0x0000000000001234",
                          "backtrace:", lines.at(8)}));
    QVERIFY2(lines.at(2).startsWith(QLatin1String("thread: ")), qPrintable(lines.at(2)));
    QVERIFY2(!lines.at(8).isEmpty(), "the backtrace has at least one frame");
    // The question process keeps it; the crashed process leaves the file alone.
    QVERIFY(QFile::exists(m_pending));
}

// Only the exit code for a saved dump gives 1. Anything else, including -1 for a process that
// could not be run, gives 0, so an unclear outcome never passes for a kept dump.
void TestCrashDumpFilter::keptDumpEndsTheProcess_data()
{
    QTest::addColumn<int>("questionExit");
    QTest::addColumn<long>("result");

    QTest::newRow("kept") << int(CrashDumpSaved) << 1L;
    QTest::newRow("user said no") << int(CrashDumpNotSaved) << 0L;
    QTest::newRow("question refused its arguments") << int(CrashDumpBadArguments) << 0L;
    QTest::newRow("no question process") << -1 << 0L;
}

void TestCrashDumpFilter::keptDumpEndsTheProcess()
{
    QFETCH(int, questionExit);
    QFETCH(long, result);

    m_platform->questionExitCode = questionExit;
    const siginfo_t info = Fault(SIGFPE, FPE_INTDIV, 0x401000);
    QCOMPARE(TopLevelExceptionFilter(SIGFPE, &info, nullptr), result);
    // The dump is written before the answer is known, so its content is the same in each row.
    QVERIFY(m_platform->pendingWhileAsking.contains("signal name: SIGFPE\n"));
    // A dump that is not kept does not stay behind, whoever failed to keep it.
    QCOMPARE(QFile::exists(m_pending), result == 1);
}

// A failed create does not skip the question; the error travels along so that the user can be
// told. mid(3) drops program, switch and process id, leaving signal 7 (SIGBUS), create error 13
// (EACCES) and write error 0.
void TestCrashDumpFilter::failedCreatePassedToQuestion()
{
    m_platform->createResult = -EACCES;
    m_platform->questionExitCode = CrashDumpNotSaved;
    const siginfo_t info = Fault(SIGBUS, BUS_ADRERR, 0);
    QCOMPARE(TopLevelExceptionFilter(SIGBUS, &info, nullptr), 0L);
    QCOMPARE(m_platform->questionArgs.mid(3), (QStringList{"7", "13", "0"}));
    QVERIFY(!QFile::exists(m_pending));
}

void TestCrashDumpFilter::failedWritePassedToQuestion()
{
    // A full disk: every write fails with ENOSPC.
    m_platform->writeToFullDevice = true;
    // The create error stays 0 because the device opened; only the last argument carries the
    // failure.
    m_platform->questionExitCode = CrashDumpNotSaved;
    const siginfo_t info = Fault(SIGABRT, SI_TKILL, 0);
    QCOMPARE(TopLevelExceptionFilter(SIGABRT, &info, nullptr), 0L);
    QCOMPARE(m_platform->questionArgs.mid(3), (QStringList{"6", "0", QString::number(ENOSPC)}));
}

// The question process: the user's answer decides what stays on disk and what is said.
class TestCrashDumpQuestion : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void answerDecidesTheDump_data();
    void answerDecidesTheDump();
    void argumentsNeverNamePaths_data();
    void argumentsNeverNamePaths();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakePlatform> m_platform;
    // The pending name carries the crashed process's id and the final name does not, so a newly
    // kept dump takes the place of an older one.
    QString m_pending;
    QString m_final;
};

// No handler is installed, because only the question side is tested. 4242 is the id passed in the
// arguments, not that of this process, so the path must come from the argument.
void TestCrashDumpQuestion::init()
{
    SetCrashDumpName(QStringLiteral("KivTest"));
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_platform = std::make_unique<FakePlatform>(m_dir->path());
    m_pending = m_dir->filePath(QStringLiteral("KivTest.4242.pending"));
    m_final = m_dir->filePath(QStringLiteral("KivTest.dmp"));
}

void TestCrashDumpQuestion::cleanup()
{
    m_platform.reset();
    m_dir.reset();
}

void TestCrashDumpQuestion::answerDecidesTheDump_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("createError");
    QTest::addColumn<QString>("writeError");
    QTest::addColumn<bool>("pendingThere");
    QTest::addColumn<bool>("olderDump");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");         // %1: the dump's final path; empty: none shown
    QTest::addColumn<QByteArray>("finalContent"); // empty: no dump under the final name

    // Two different contents, so a row can tell whether the new dump replaced the older one or the
    // older one survived.
    const QByteArray fresh("new dump"), older("older dump");
    QTest::newRow("yes: kept under its final name") << true << "0"
                                                    << "0" << true << false << int(CrashDumpSaved)
                                                    << "KivTest: Saved dump file to '%1'" << fresh;
    QTest::newRow("yes: an older dump is replaced") << true << "0"
                                                    << "0" << true << true << int(CrashDumpSaved)
                                                    << "KivTest: Saved dump file to '%1'" << fresh;
    QTest::newRow("no: nothing kept, nothing said, older dump untouched")
        << false << "0"
        << "0" << true << true << int(CrashDumpNotSaved) << QString() << older;
    // The create error is the third value from the end of the story: with 13 there is no pending
    // file, and the message repeats that number with the path that would have been used.
    QTest::newRow("yes after a failed create")
        << true << "13"
        << "0" << false << false << int(CrashDumpNotSaved)
        << "KivTest: Failed to create dump file '%1' (error 13)" << QByteArray();
    QTest::newRow("yes after a failed write: the partial dump goes")
        << true << "0"
        << "28" << true << false << int(CrashDumpNotSaved)
        << "KivTest: Failed to save dump file to '%1' (error 28)" << QByteArray();
    // Both error arguments are 0, so the 2 in the message (ENOENT) must arise in the question
    // process itself when it finds no pending file. The older dump has to survive that.
    QTest::newRow("yes but the dump vanished")
        << true << "0"
        << "0" << false << true << int(CrashDumpNotSaved)
        << "KivTest: Failed to save dump file to '%1' (error 2)" << older;
}

void TestCrashDumpQuestion::answerDecidesTheDump()
{
    QFETCH(bool, yes);
    QFETCH(QString, createError);
    QFETCH(QString, writeError);
    QFETCH(bool, pendingThere);
    QFETCH(bool, olderDump);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFETCH(QByteArray, finalContent);

    if (pendingThere)
        QVERIFY(WriteFile(m_pending, "new dump"));
    if (olderDump)
        QVERIFY(WriteFile(m_final, "older dump"));
    m_platform->answerYes = yes;

    const QStringList arguments{
        "/opt/kivano/bin/kivano", "--crash-dump-question", "4242", "11", createError, writeError};
    QCOMPARE(RunCrashDumpQuestion(arguments), exitCode);

    // Exactly one question is expected in every row, also when the crashed process already
    // reported an error.
    QCOMPARE(m_platform->asked, QStringList{"KivTest: " + Question});
    QCOMPARE(m_platform->shown,
             message.isEmpty() ? QStringList() : QStringList{message.arg(m_final)});
    // Existence is checked apart from content, because ReadFile gives the same empty result for a
    // missing file and an empty one.
    QCOMPARE(QFile::exists(m_final), !finalContent.isEmpty());
    QCOMPARE(ReadFile(m_final), finalContent);
    QVERIFY2(!QFile::exists(m_pending), "no pending dump stays behind");
}

// Most rows differ from a valid call of six entries in one detail. "+4242" and "4242x" matter
// because a lenient number parser would read them as 4242 and reach the real pending file.
void TestCrashDumpQuestion::argumentsNeverNamePaths_data()
{
    QTest::addColumn<QStringList>("arguments");

    const QString flag = QStringLiteral("--crash-dump-question");
    QTest::newRow("no values") << QStringList{"kivano", flag};
    QTest::newRow("one value missing") << QStringList{"kivano", flag, "4242", "11", "0"};
    QTest::newRow("one value too many") << QStringList{"kivano", flag, "4242", "11", "0", "0", "x"};
    QTest::newRow("path as process id")
        << QStringList{"kivano", flag, "../../4242", "11", "0", "0"};
    QTest::newRow("process id 0") << QStringList{"kivano", flag, "0", "11", "0", "0"};
    QTest::newRow("negative process id") << QStringList{"kivano", flag, "-4242", "11", "0", "0"};
    QTest::newRow("process id with a sign") << QStringList{"kivano", flag, "+4242", "11", "0", "0"};
    QTest::newRow("trailing letters") << QStringList{"kivano", flag, "4242x", "11", "0", "0"};
    // Linux signal numbers end at 64, so 99 can't come from a crash.
    QTest::newRow("no such signal") << QStringList{"kivano", flag, "4242", "99", "0", "0"};
    QTest::newRow("negative error") << QStringList{"kivano", flag, "4242", "11", "-1", "0"};
    QTest::newRow("without the switch") << QStringList{"kivano", "4242", "11", "0", "0"};
}

void TestCrashDumpQuestion::argumentsNeverNamePaths()
{
    QFETCH(QStringList, arguments);

    // The pending file for 4242 is really there, so arguments accepted by mistake would show up as
    // a question or as a moved or deleted file.
    QVERIFY(WriteFile(m_pending, "new dump"));
    QCOMPARE(RunCrashDumpQuestion(arguments), int(CrashDumpBadArguments));
    // Nothing asked, nothing touched.
    QCOMPARE(m_platform->asked, QStringList());
    QCOMPARE(m_platform->shown, QStringList());
    QVERIFY(QFile::exists(m_pending));
    QVERIFY(!QFile::exists(m_final));
}

namespace {

// The test program starts itself with this argument; main then crashes on purpose instead of
// running tests.
const char CrashChildArgument[] = "--crash-child";
// Both the crashing child and its question process must set this name. It is not among the
// arguments passed between them, yet each needs it to arrive at the same pending file.
const char *const CrashTestName = "KivCrashTest";

// The user of the question process in the real-crash test: answers as the environment says
// and prints every question and message, so the test reads them from the output.
class PrintingDialogs final : public kiv::UserDialogs
{
protected:
    // Serves questions and plain messages alike: without a No button there is nothing to decide,
    // so the default button is returned. The flush sends the line into the pipe at once, however
    // the process ends later.
    int DoAsk(const QString &text, int buttons, int defaultButton, const QString &title,
              Icon) override
    {
        std::printf("%s: %s\n", title.toUtf8().constData(), text.toUtf8().constData());
        std::fflush(stdout);
        if (!(buttons & No))
            return defaultButton;
        // The test sets the variable for the child, and the question process inherits it. An unset
        // variable counts as no.
        return qgetenv("KIV_CRASH_ANSWER") == "yes" ? Yes : No;
    }
    // This and the dialogs below behave as if the user had cancelled, as the crash question needs
    // none of them.
    QString DoAskPassword(const QString &, bool &ok) override
    {
        ok = false;
        return QString();
    }
    bool DoShowNotice(const QString &, const QString &) override { return false; }
    QString DoChooseOpenFile(const QString &, const QString &, const QString &) override
    {
        return QString();
    }
    QString DoChooseSaveFile(const QString &, const QString &, const QString &) override
    {
        return QString();
    }
    void DoBeep() override {}
};

// Does not come back: the store ends the process inside the filter or by the signal. Exit codes 3
// (not installed) and 4 (store survived) mark the two ways the set-up can fail. The volatile
// qualifiers keep the compiler from dropping the store or reasoning about its constant address,
// which the dump must later show as 0x10.
[[noreturn]] void CrashNow()
{
    // No core file from the crash the test causes on purpose.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    SetCrashDumpName(QString::fromLatin1(CrashTestName));
    const char *const argv[] = {"kivano", "-mdump", nullptr};
    if (!InstallExceptionFilterOnRequest(2, argv))
        _exit(3);
    // A store to an address no process maps: a real segmentation fault, not a raised one.
    volatile std::uintptr_t address = 0x10;
    *reinterpret_cast<volatile int *>(address) = 1;
    _exit(4);
}

} // namespace

// A real crash in a child process, handled by the built-in platform.
class TestCrashDumpRealCrash : public QObject
{
    Q_OBJECT

private slots:
    void crashOfChildProcess_data();
    void crashOfChildProcess();
};

void TestCrashDumpRealCrash::crashOfChildProcess_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("kept");

    QTest::newRow("user keeps the dump") << QByteArray("yes") << true;
    QTest::newRow("user declines") << QByteArray("no") << false;
}

// The child crashes and writes its dump, then its filter starts this same program with the
// question switch. That third process prints to the output it inherited, so the test reads both
// processes through one pipe.
void TestCrashDumpRealCrash::crashOfChildProcess()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, kept);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Moves the user's cache folder into the temporary one, so the built-in platform puts its
    // dumps there and the real cache stays untouched.
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("KIV_CRASH_ANSWER"), QString::fromLatin1(answer));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(CrashChildArgument)});
    // Waits without a time limit. The child itself waits for its question process, so the whole
    // chain is over before output and files are examined.
    QVERIFY2(child.waitForFinished(-1), "the crashed child ends");

    const QString folder = dir.filePath(QStringLiteral("cache/kivano/dumps"));
    const QString dumpPath = folder + QStringLiteral("/KivCrashTest.dmp");
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    QStringList expectedOutput{QStringLiteral("KivCrashTest: ") + Question};
    if (kept)
        expectedOutput << QStringLiteral("KivCrashTest: Saved dump file to '%1'").arg(dumpPath);
    // An exact comparison: the question comes first, then the saved message if the dump was kept,
    // and a declined dump adds no further line.
    QCOMPARE(output.split(QLatin1Char('\n'), Qt::SkipEmptyParts), expectedOutput);

    if (kept) {
        // A kept dump ends the process quietly, with 128 + the signal.
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        // 128 + 11 = 139, the number a shell reports for a process killed by SIGSEGV, though here
        // it is a normal exit.
        QCOMPARE(child.exitCode(), 128 + SIGSEGV);
        const QByteArray dump = ReadFile(dumpPath);
        QVERIFY2(dump.startsWith("Crash dump of KivCrashTest\n"), dump.constData());
        QVERIFY2(dump.contains("\nsignal: 11\nsignal name: SIGSEGV\n"), dump.constData());
        QVERIFY2(dump.contains("\naddress: 0x0000000000000010\n"), dump.constData());
        QVERIFY2(dump.contains("\nbacktrace:\n"), dump.constData());
    } else {
        // Otherwise the system's own handling follows: the child dies of the signal.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QVERIFY(!QFile::exists(dumpPath));
    }
    // Lists the whole folder, so a pending file left under any process id would fail the test too.
    QCOMPARE(QDir(folder).entryList(QDir::Files),
             kept ? QStringList{"KivCrashTest.dmp"} : QStringList());
}

// One program plays three parts. The crash child and the question process are sorted out before
// the test framework starts, since otherwise each of them would run the tests and start children
// of its own.
int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], CrashChildArgument) == 0)
        CrashNow();
    if (IsCrashDumpQuestion(argc, argv)) {
        // Has to exist before QCoreApplication::arguments() is called below.
        QCoreApplication app(argc, argv);
        SetCrashDumpName(QString::fromLatin1(CrashTestName));
        PrintingDialogs dialogs;
        // Hands over a pointer to a local object, so it is withdrawn again before that object goes
        // out of scope.
        kiv::SetUserDialogs(&dialogs);
        const int result = RunCrashDumpQuestion(QCoreApplication::arguments());
        kiv::SetUserDialogs(nullptr);
        // The exit code is the only answer the crashed process gets: it decides between a quiet
        // end and the system's own handling.
        return result;
    }

    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestCrashDumpInstall, TestCrashDumpFilter, TestCrashDumpQuestion,
                                   TestCrashDumpRealCrash>(argc, argv);
}

#include "tst_crashdumpfilter.moc"

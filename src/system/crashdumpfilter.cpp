/*
 * Records a fatal signal in a text file and has a second run of the program ask the user whether
 * to keep it. Installation, in normal code, fills static buffers with the paths, the name and the
 * process id; the signal handler reads these instead of building strings and passes its results on
 * as an argument vector. The question process rebuilds the same pending path from folder, name and
 * process id, then renames or removes the file. So the name has to be set before installation, and
 * to the same value in both processes.
 */
#include "crashdumpfilter.h"

#include "crashdumpplatform.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

#include <execinfo.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Counts the terminating null, so the longest path that fits has 4095 bytes.
constexpr int PathCapacity = 4096;
// Room for the longest texts written here: a negative 64-bit number takes 21 bytes with sign and
// null, a 64-bit address in hex 19.
constexpr int NumberCapacity = 24;

QString s_crashDumpName;

// Everything the signal handler reads, prepared by InstallExceptionFilter.
kiv::CrashDumpPlatform *s_platform = nullptr;
bool s_installed = false;
// UTF-8 for the first line of the dump only. A long name is cut here, while the file paths are
// built from the full name.
char s_nameBytes[256];
char s_pendingPath[PathCapacity];
char s_programPath[PathCapacity];
char s_pidText[NumberCapacity];
char s_signalText[NumberCapacity];
char s_createErrorText[NumberCapacity];
char s_writeErrorText[NumberCapacity];
// The vector uses seven slots: six arguments and the closing null pointer.
const char *s_questionArgv[8];
// Thread id of the thread handling a crash; 0 while none does.
std::atomic<long> s_handlingThread{0};

// The name as one file-name component: no folder separators.
QString FileBaseName()
{
    QString base = s_crashDumpName.isEmpty() ? QStringLiteral("Application") : s_crashDumpName;
    base.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (base == QLatin1String(".") || base == QLatin1String(".."))
        base = QStringLiteral("Application");
    return base;
}

// Both processes call this, so the file is found again from the process id alone. With folder
// "/d", name "A/B" and process 812 it gives "/d/A_B.812.pending"; the id keeps two crashing
// processes from writing to one file.
QString PendingPath(const QString &folder, qint64 pid)
{
    return folder + QLatin1Char('/') + FileBaseName() + QLatin1Char('.') + QString::number(pid) +
           QStringLiteral(".pending");
}

// Has no process id, so one dump is kept per name. It lies in the same folder as the pending file,
// which lets a plain rename move it.
QString FinalPath(const QString &folder)
{
    return folder + QLatin1Char('/') + FileBaseName() + QStringLiteral(".dmp");
}

// Leaves target untouched on failure. The size test keeps one byte for the null, and a null inside
// the bytes is refused because the system calls would take it as the end of the path.
bool CopyBytes(char *target, int capacity, const QByteArray &bytes)
{
    if (bytes.size() >= capacity || bytes.contains('\0'))
        return false;
    std::memcpy(target, bytes.constData(), size_t(bytes.size()));
    target[bytes.size()] = '\0';
    return true;
}

// --- Async-signal-safe helpers: no allocation, no locale, no stdio. ---

void FormatDecimal(char *buffer, long value)
{
    char digits[NumberCapacity];
    int count = 0;
    // Negated as an unsigned number, since the smallest long has no positive counterpart and
    // negating it as signed would overflow.
    unsigned long magnitude =
        value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    // Runs at least once, so 0 gives "0". Digits come out lowest first: -205 collects 5, 0, 2,
    // then the sign is written and the digits are copied backwards.
    do {
        digits[count++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    int at = 0;
    if (value < 0)
        buffer[at++] = '-';
    while (count > 0)
        buffer[at++] = digits[--count];
    buffer[at] = '\0';
}

void FormatHex(char *buffer, std::uintptr_t value)
{
    static const char hex[] = "0123456789abcdef";
    buffer[0] = '0';
    buffer[1] = 'x';
    // Two hex digits per byte, highest first and with leading zeros kept: with 8-byte addresses,
    // 255 becomes "0x00000000000000ff".
    const int width = int(sizeof(value) * 2);
    for (int i = 0; i < width; ++i)
        buffer[2 + i] = hex[(value >> (4 * (width - 1 - i))) & 0xf];
    buffer[2 + width] = '\0';
}

const char *SignalName(int signalNumber)
{
    switch (signalNumber) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "?";
    }
}

// Writes all of text; the error number of the first failure, else 0.
int WriteAll(int fd, const char *text)
{
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t written = ::write(fd, text, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // write may take only part of the text, so the loop goes on behind the bytes already
        // written.
        text += written;
        left -= size_t(written);
    }
    return 0;
}

// Returns the first write error, or 0. After an error the remaining lines and the backtrace are
// skipped, so the file ends where writing failed.
int WriteDumpRecord(int fd, int signalNumber, const siginfo_t *info)
{
    char number[NumberCapacity];
    char address[NumberCapacity];
    FormatHex(address, info ? reinterpret_cast<std::uintptr_t>(info->si_addr) : 0);

    int error = 0;
    auto line = [&](const char *label, const char *value) {
        if (error == 0)
            error = WriteAll(fd, label);
        if (error == 0)
            error = WriteAll(fd, value);
        if (error == 0)
            error = WriteAll(fd, "\n");
    };
    line("Crash dump of ", s_nameBytes);
    line("process: ", s_pidText);
    // number is reused for several lines; that works because line writes the text out before the
    // next FormatDecimal overwrites it.
    FormatDecimal(number, long(syscall(SYS_gettid)));
    line("thread: ", number);
    FormatDecimal(number, signalNumber);
    line("signal: ", number);
    line("signal name: ", SignalName(signalNumber));
    FormatDecimal(number, info ? info->si_code : 0);
    line("code: ", number);
    line("address: ", address);
    line("backtrace:", "");
    if (error == 0) {
        // Loaded at installation, so this call does not load a library now.
        void *frames[64];
        // At most 64 frames are recorded. backtrace_symbols_fd writes straight to the descriptor,
        // whereas backtrace_symbols would allocate its result.
        const int count = backtrace(frames, 64);
        backtrace_symbols_fd(frames, count, fd);
    }
    return error;
}

void RestoreDefaultAndRaise(int signalNumber)
{
    struct sigaction action
    {
    };
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    // Has to come before raise, so that the raised signal cannot enter CrashSignalHandler again,
    // whatever flags the platform installed it with.
    sigaction(signalNumber, &action, nullptr);
    // Still blocked while the handler runs: delivered, with its default action, on return.
    raise(signalNumber);
}

void CrashSignalHandler(int signalNumber, siginfo_t *info, void *context)
{
    const int savedErrno = errno;
    const long self = long(syscall(SYS_gettid));
    long expected = 0;
    // The first crashing thread swaps 0 for its own id and goes on. When the swap fails, expected
    // receives the holder's id, which tells a nested fault of this thread from a crash in another
    // one. The id is not reset afterwards.
    if (!s_handlingThread.compare_exchange_strong(expected, self)) {
        // A fault while this thread writes the dump: give up at once.
        if (expected == self) {
            RestoreDefaultAndRaise(signalNumber);
            return;
        }
        // Another thread is already handling a crash and will end the process.
        for (;;)
            pause();
    }
    // _exit runs no exit handlers or static destructors, which could touch the state that crashed.
    // Signal 11, for example, ends the process with code 139.
    if (TopLevelExceptionFilter(signalNumber, info, context) == 1)
        _exit(128 + signalNumber);
    errno = savedErrno;
    RestoreDefaultAndRaise(signalNumber);
}

// Accepts only the plain decimal form: converting the number back must give the same text, so
// "007" and "+5" fail. value is overwritten even when the result is false.
bool ParseNumber(const QString &text, int low, int high, int &value)
{
    bool ok = false;
    value = text.toInt(&ok, 10);
    return ok && value >= low && value <= high && text == QString::number(value);
}

} // namespace

void SetCrashDumpName(const QString &name)
{
    // An empty name that is not null is stored as it is; the file name and the caption then fall
    // back to "Application" where they are built.
    s_crashDumpName = name.isNull() ? QStringLiteral("Application") : name;
}

QString CrashDumpName()
{
    return s_crashDumpName;
}

bool InstallExceptionFilterOnRequest(int argc, const char *const *argv)
{
    for (int i = 1; i < argc; ++i) {
        if (argv[i] && std::strcmp(argv[i], "-mdump") == 0)
            return InstallExceptionFilter();
    }
    return false;
}

// Fills all the buffers before the handler goes in, because a signal can arrive as soon as the
// first one is installed.
bool InstallExceptionFilter()
{
    kiv::CrashDumpPlatform &platform = kiv::GetCrashDumpPlatform();
    auto fail = [](const char *why) {
        std::fprintf(stderr, "Crash dumps are off: %s\n", why);
        return false;
    };

    const QString folder = platform.DumpFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return fail("no dump folder");
    // Dumps hold addresses and names of the user's files: the folder is the user's alone.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const qint64 pid = ::getpid();
    const QString program = platform.ProgramFile();
    if (program.isEmpty())
        return fail("the program's file is unknown");
    if (!CopyBytes(s_pendingPath, PathCapacity, QFile::encodeName(PendingPath(folder, pid))) ||
        !CopyBytes(s_programPath, PathCapacity, QFile::encodeName(program)))
        return fail("path too long");
    const QByteArray name = FileBaseName().toUtf8().left(int(sizeof(s_nameBytes)) - 1);
    std::memcpy(s_nameBytes, name.constData(), size_t(name.size()));
    s_nameBytes[name.size()] = '\0';
    FormatDecimal(s_pidText, long(pid));

    // The first backtrace loads the unwinder, which allocates; do it now, not in a crash.
    void *frames[4];
    static_cast<void>(backtrace(frames, 4));

    // Set before InstallHandler, as the filter returns 0 at once while this pointer is null.
    s_platform = &platform;
    if (!platform.InstallHandler(&CrashSignalHandler))
        return fail("the signal handler could not be installed");
    s_installed = true;
    return true;
}

bool IsExceptionFilterInstalled()
{
    return s_installed;
}

long TopLevelExceptionFilter(int signalNumber, const siginfo_t *info, const void *context)
{
    static_cast<void>(context);
    if (!s_platform)
        return 0;

    int createError = 0;
    int writeError = 0;
    // A negative result carries the error number. The question process is started even then, so
    // that the user can be told why there is no file.
    const int fd = s_platform->CreateDumpFile(s_pendingPath);
    if (fd < 0) {
        createError = -fd;
    } else {
        writeError = WriteDumpRecord(fd, signalNumber, info);
        // close can report a late write error; it counts only if no earlier one was found.
        if (::close(fd) != 0 && writeError == 0)
            writeError = errno;
    }

    FormatDecimal(s_signalText, signalNumber);
    FormatDecimal(s_createErrorText, createError);
    FormatDecimal(s_writeErrorText, writeError);
    // The order must match what RunCrashDumpQuestion parses. For process 812, signal 11 and no
    // errors the arguments after the program are "--crash-dump-question 812 11 0 0".
    s_questionArgv[0] = s_programPath;
    s_questionArgv[1] = CrashDumpQuestionArgument;
    s_questionArgv[2] = s_pidText;
    s_questionArgv[3] = s_signalText;
    s_questionArgv[4] = s_createErrorText;
    s_questionArgv[5] = s_writeErrorText;
    s_questionArgv[6] = nullptr;

    const int answer = s_platform->RunQuestionProcess(s_programPath, s_questionArgv);
    if (answer == CrashDumpSaved)
        return 1;
    // Not kept, whatever the reason (No, a failure, no question process): nothing stays
    // behind. unlink is harmless when the question process removed the file already.
    if (fd >= 0)
        ::unlink(s_pendingPath);
    return 0;
}

bool IsCrashDumpQuestion(int argc, const char *const *argv)
{
    for (int i = 1; i < argc; ++i) {
        if (argv[i] && std::strcmp(argv[i], CrashDumpQuestionArgument) == 0)
            return true;
    }
    return false;
}

int RunCrashDumpQuestion(const QStringList &arguments)
{
    const int at = arguments.indexOf(QLatin1String(CrashDumpQuestionArgument));
    // The marker and exactly four numbers must end the command line: with the marker at index 1
    // the list has 6 entries.
    if (at < 0 || arguments.size() != at + 5)
        return CrashDumpBadArguments;
    int pid = 0, signalNumber = 0, createError = 0, writeError = 0;
    // All four are checked before a file is touched or a dialog opens.
    if (!ParseNumber(arguments.at(at + 1), 1, std::numeric_limits<int>::max(), pid) ||
        !ParseNumber(arguments.at(at + 2), 1, 64, signalNumber) ||
        !ParseNumber(arguments.at(at + 3), 0, 4095, createError) ||
        !ParseNumber(arguments.at(at + 4), 0, 4095, writeError))
        return CrashDumpBadArguments;

    kiv::CrashDumpPlatform &platform = kiv::GetCrashDumpPlatform();
    const QString folder = platform.DumpFolder();
    if (folder.isEmpty())
        return CrashDumpBadArguments;
    const QString pending = PendingPath(folder, pid);
    const QString target = FinalPath(folder);
    // The caption keeps the name as given; only the file name has its slashes replaced.
    const QString caption =
        s_crashDumpName.isEmpty() ? QStringLiteral("Application") : s_crashDumpName;

    if (!platform.AskUser(QStringLiteral("Something wrong happened in the program, would you "
                                         "like to save a diagnostic file?"),
                          caption)) {
        QFile::remove(pending);
        return CrashDumpNotSaved;
    }

    QString message;
    int result = CrashDumpNotSaved;
    // Tested first, since without a file nothing was written and writeError is 0.
    if (createError != 0) {
        message = QStringLiteral("Failed to create dump file '%1' (error %2)")
                      .arg(target)
                      .arg(createError);
    } else if (writeError != 0) {
        message = QStringLiteral("Failed to save dump file to '%1' (error %2)")
                      .arg(target)
                      .arg(writeError);
    } else {
        // rename replaces an older dump of the same name in one step.
        const QByteArray from = QFile::encodeName(pending);
        const QByteArray to = QFile::encodeName(target);
        // QFile::rename would refuse an existing target. errno is read at once, before another
        // call can change it.
        const int renameError = ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
        if (renameError != 0) {
            message = QStringLiteral("Failed to save dump file to '%1' (error %2)")
                          .arg(target)
                          .arg(renameError);
        } else {
            message = QStringLiteral("Saved dump file to '%1'").arg(target);
            result = CrashDumpSaved;
        }
    }
    // Also reached when no file was created; remove then just fails.
    if (result != CrashDumpSaved)
        QFile::remove(pending);
    // Shown once the file's fate is settled. The crashed process is still waiting and goes on only
    // after this one exits.
    platform.ShowMessage(message, caption);
    return result;
}

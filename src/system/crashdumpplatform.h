#pragma once

#include <QString>

#include <csignal>

namespace kiv {

// What the crash-dump filter needs of the operating system and of the user, behind one
// interface so that tests replace it and no test has to crash.
//
// Three groups, by the context they run in:
// - before any crash, in normal code: where dumps go, and installing the signal handler;
// - inside the signal handler of a crashing process: creating the dump file and running the
//   question process. These must be async-signal-safe (no allocation, no locks, no Qt) in
//   the real implementation, and must not throw;
// - in the question process, a fresh start of the program that asks the user, in normal
//   code again: the question and the final message.
//
// The built-in implementation uses POSIX signals on an alternate stack, a per-user folder
// under the cache location, a re-start of the program's own file and the user dialogs of
// kiv::GetUserDialogs(). Not owned by the filter; set before the filter is installed.
class CrashDumpPlatform
{
public:
    using SignalHandler = void (*)(int signalNumber, siginfo_t *info, void *context);

    virtual ~CrashDumpPlatform() = default;

    // The folder of dump files, one per user; the filter creates it. Empty when there is none.
    virtual QString DumpFolder() = 0;
    // Makes handler the handler of the fatal signals (segmentation fault, bus error,
    // arithmetic fault, illegal instruction, abort). False when that fails.
    virtual bool InstallHandler(SignalHandler handler) = 0;
    // The program's own file, started again for the question; empty when unknown.
    virtual QString ProgramFile() = 0;

    // Async-signal-safe. Creates path anew for writing, never through a symbolic link. The
    // open descriptor, or minus the system's error number.
    virtual int CreateDumpFile(const char *path) noexcept = 0;
    // Async-signal-safe. Starts program with the null-terminated argv (argv[0] included) and
    // waits for it to end. Its exit code, or -1 when it could not be started or did not end
    // normally.
    virtual int RunQuestionProcess(const char *program, const char *const *argv) noexcept = 0;

    // Question process. True when the user answered Yes.
    virtual bool AskUser(const QString &text, const QString &caption) = 0;
    virtual void ShowMessage(const QString &text, const QString &caption) = 0;
};

// Sets the platform the filter uses from its next installation on and returns the one set
// before (null for the built-in one). Null sets the built-in one again.
CrashDumpPlatform *SetCrashDumpPlatform(CrashDumpPlatform *platform);
// The platform set, or the built-in one; never null.
CrashDumpPlatform &GetCrashDumpPlatform();

} // namespace kiv

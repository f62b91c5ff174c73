#pragma once

#include <QString>
#include <QStringList>

#include <csignal>

// Crash dumps for diagnosing crashes on users' machines, switched on by starting the program
// with "-mdump".
//
// A crash runs in a signal handler, where nothing may allocate, lock or open a window. So the
// work is split in two processes:
// 1. The crashing process (TopLevelExceptionFilter, on an alternate stack, async-signal-safe
//    calls only) writes a small text dump (signal, code, fault address, process and thread,
//    backtrace) to a pending file in the per-user dump folder, prepared at installation, and
//    starts the program's own file again with "--crash-dump-question" and the facts the
//    question needs (process id, signal, error numbers), then waits for it.
// 2. That question process (RunCrashDumpQuestion, normal code: main creates the application
//    object and installs the user dialogs first) asks the user. Yes keeps the dump under its
//    final name "<CrashDumpName>.dmp", replacing an older one, and says where it is; any other
//    answer removes the pending file and says nothing more.
// When the dump was kept the crashed process ends at once with exit code 128 + signal;
// otherwise the signal's default action follows (a core file where the system keeps them).
//
// Paths never come from the command line: the question process derives them from its own
// dump folder, the name and a process id. Everything here is process-wide state, set up by
// main before the application object exists.

// Stores the name used as caption and as the base name of the dump file; a null name stores
// "Application".
void SetCrashDumpName(const QString &name);
// The stored name; empty until SetCrashDumpName was called.
QString CrashDumpName();

// At the first of the arguments 1 to argc - 1 that equals "-mdump" exactly, installs the
// filter and stops. True when it installed the filter.
bool InstallExceptionFilterOnRequest(int argc, const char *const *argv);
// Prepares the dump folder and paths and installs the signal handler through the crash-dump
// platform. False (with a line on the standard error stream) when that fails.
bool InstallExceptionFilter();
// True once InstallExceptionFilter succeeded.
bool IsExceptionFilterInstalled();

// The filter, run by the signal handler: writes the dump and runs the question process.
// 1 when the user kept the dump (the process then ends without further handling), else 0
// (the system's own handling follows). Async-signal-safe with the built-in platform.
long TopLevelExceptionFilter(int signalNumber, const siginfo_t *info, const void *context);

// The argument that starts the question process.
inline constexpr char CrashDumpQuestionArgument[] = "--crash-dump-question";
// Exit codes of the question process.
enum CrashDumpQuestionResult
{
    CrashDumpSaved = 0,
    CrashDumpNotSaved = 1,
    CrashDumpBadArguments = 2
};
// True when the program was started as the question process of a crash.
bool IsCrashDumpQuestion(int argc, const char *const *argv);
// Asks the user about the dump of the crashed process named in arguments (the whole command
// line); returns the process's exit code. Needs CrashDumpName set as in the crashed process.
int RunCrashDumpQuestion(const QStringList &arguments);

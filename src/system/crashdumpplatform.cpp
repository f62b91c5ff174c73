#include "crashdumpplatform.h"

#include "userdialogs.h"

#include <QFile>
#include <QStandardPaths>

#include <cerrno>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace kiv {

namespace {

// A stack overflow leaves no room for the handler on the faulting stack.
alignas(16) char s_alternateStack[128 * 1024];

class PosixCrashDumpPlatform final : public CrashDumpPlatform
{
public:
    QString DumpFolder() override
    {
        const QString cache =
            QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        if (cache.isEmpty())
            return QString();
        return cache + QStringLiteral("/kivano/dumps");
    }

    bool InstallHandler(SignalHandler handler) override
    {
        // The alternate stack belongs to the calling thread: the GUI thread, where the
        // program's own work runs. Other threads are handled on their own stacks.
        stack_t stack{};
        stack.ss_sp = s_alternateStack;
        stack.ss_size = sizeof(s_alternateStack);
        stack.ss_flags = 0;
        if (sigaltstack(&stack, nullptr) != 0)
            return false;

        struct sigaction action
        {
        };
        action.sa_sigaction = handler;
        sigemptyset(&action.sa_mask);
        // SA_RESETHAND: a second fault of the same kind while the dump is written ends the
        // process instead of entering the handler again.
        action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
        for (int signalNumber : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
            if (sigaction(signalNumber, &action, nullptr) != 0)
                return false;
        }
        return true;
    }

    QString ProgramFile() override
    {
        return QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    }

    int CreateDumpFile(const char *path) noexcept override
    {
        const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
        return fd >= 0 ? fd : -errno;
    }

    int RunQuestionProcess(const char *program, const char *const *argv) noexcept override
    {
        // _Fork rather than fork: it runs no fork handlers, which could wait on a lock the
        // crashed code holds.
        const pid_t child = _Fork();
        if (child < 0)
            return -1;
        if (child == 0) {
            ::execve(program, const_cast<char *const *>(argv), environ);
            _exit(127);
        }
        int status = 0;
        pid_t waited;
        do {
            waited = ::waitpid(child, &status, 0);
        } while (waited < 0 && errno == EINTR);
        if (waited != child || !WIFEXITED(status))
            return -1;
        const int code = WEXITSTATUS(status);
        return code == 127 ? -1 : code;
    }

    bool AskUser(const QString &text, const QString &caption) override
    {
        // Yes is the default, as in a plain Yes/No box: the user asked for dumps at start.
        return GetUserDialogs().Ask(text, UserDialogs::Yes | UserDialogs::No, UserDialogs::Yes,
                                    caption, UserDialogs::NoIcon) == UserDialogs::Yes;
    }

    void ShowMessage(const QString &text, const QString &caption) override
    {
        static_cast<void>(GetUserDialogs().Ask(text, UserDialogs::Ok, UserDialogs::Ok, caption,
                                               UserDialogs::NoIcon));
    }
};

PosixCrashDumpPlatform s_builtIn;
CrashDumpPlatform *s_platform = nullptr;

} // namespace

CrashDumpPlatform *SetCrashDumpPlatform(CrashDumpPlatform *platform)
{
    CrashDumpPlatform *const before = s_platform;
    s_platform = platform;
    return before;
}

CrashDumpPlatform &GetCrashDumpPlatform()
{
    return s_platform ? *s_platform : s_builtIn;
}

} // namespace kiv

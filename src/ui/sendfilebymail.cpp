#include "sendfilebymail.h"

#include "localfileopener.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <utility>

namespace {

// Long enough for the tool to find the mail program and hand the message over; a mail
// program that the tool runs in the foreground keeps it running, and must not block the
// window until the user closes it.
constexpr int StartTimeoutMs = 5000;
constexpr int HandOverTimeoutMs = 5000;

int RunProgram(const QString &program, const QStringList &arguments)
{
    auto *process = new QProcess(QCoreApplication::instance());
    process->start(program, arguments);
    if (!process->waitForStarted(StartTimeoutMs)) {
        delete process;
        return -1;
    }
    if (!process->waitForFinished(HandOverTimeoutMs)) {
        QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
                         process, &QObject::deleteLater);
        return 0;
    }
    const int code = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    delete process;
    return code;
}

kiv::ProgramRunner &InstalledRunner()
{
    static kiv::ProgramRunner runner;
    return runner;
}

} // namespace

kiv::ProgramRunner kiv::SetProgramRunner(ProgramRunner runner)
{
    return std::exchange(InstalledRunner(), std::move(runner));
}

bool SendFileByMail(const QString &path, const QString &subject)
{
    if (path.isEmpty())
        return true;
    // The tool refuses an empty subject as a missing argument; without one the mail program
    // leaves the subject for the user to fill in.
    QStringList arguments;
    if (!subject.isEmpty())
        arguments << QStringLiteral("--subject") << subject;
    arguments << QStringLiteral("--attach") << path;
    const QString program = QStringLiteral("xdg-email");
    const kiv::ProgramRunner &runner = InstalledRunner();
    const int code = runner ? runner(program, arguments) : RunProgram(program, arguments);
    return code == 0;
}

void ShowFileInExplorer(const QString &path)
{
    if (path.isEmpty())
        return;
    // File managers differ in how they select a file; every one of them opens a folder.
    (void)kiv::OpenLocalFile(QFileInfo(path).absolutePath());
}

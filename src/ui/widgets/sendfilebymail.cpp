#include "sendfilebymail.h"

#include "localfileopener.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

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
    // The tool may run the mail program in the foreground, which inherits these channels: as
    // pipes they would end with this program and take the mail program (and the message
    // being written) with them.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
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

kiv::ItemShower &InstalledShower()
{
    static kiv::ItemShower shower;
    return shower;
}

const QString FileManagerService = QStringLiteral("org.freedesktop.FileManager1");

// The file manager of the session bus, when one is running or can be started by the bus; the
// request is sent without waiting for the answer, and a refusal opens the folder after all.
bool ShowItemOnSessionBus(const QString &absolutePath)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusConnectionInterface *busInterface = bus.isConnected() ? bus.interface() : nullptr;
    if (!busInterface)
        return false;
    const bool running = busInterface->isServiceRegistered(FileManagerService).value();
    if (!running &&
        !busInterface->activatableServiceNames().value().contains(FileManagerService))
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        FileManagerService, QStringLiteral("/org/freedesktop/FileManager1"), FileManagerService,
        QStringLiteral("ShowItems"));
    call << QStringList{QString::fromLatin1(QUrl::fromLocalFile(absolutePath).toEncoded())}
         << QString();
    const QString folder = QFileInfo(absolutePath).absolutePath();
    auto *watcher =
        new QDBusPendingCallWatcher(bus.asyncCall(call), QCoreApplication::instance());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [folder](QDBusPendingCallWatcher *answered) {
                         if (answered->isError())
                             (void)kiv::OpenLocalFile(folder);
                         answered->deleteLater();
                     });
    return true;
}

// Every character outside the unreserved set is escaped, a line feed too: the handler gets
// "%0A" and the mail program a new line.
QByteArray Encoded(const QString &text, const QByteArray &keep = QByteArray())
{
    return QUrl::toPercentEncoding(text, keep);
}

} // namespace

kiv::ProgramRunner kiv::SetProgramRunner(ProgramRunner runner)
{
    return std::exchange(InstalledRunner(), std::move(runner));
}

kiv::ItemShower kiv::SetItemShower(ItemShower shower)
{
    return std::exchange(InstalledShower(), std::move(shower));
}

void kiv::ShowFileInExplorer(const QString &path)
{
    ::ShowFileInExplorer(path);
}

void ShowFileInExplorer(const QString &path)
{
    if (path.isEmpty())
        return;
    const QFileInfo file(path);
    const kiv::ItemShower &shower = InstalledShower();
    if (shower ? shower(file.absoluteFilePath()) : ShowItemOnSessionBus(file.absoluteFilePath()))
        return;
    // Without a file manager to select the file, its folder is the next best thing.
    (void)kiv::OpenLocalFile(file.absolutePath());
}

bool SendFileByMapi(const QString &path, const QString &subject)
{
    if (path.isEmpty())
        return true;
    // The tool refuses an empty subject as a missing argument; without one the mail program
    // leaves the subject for the user to fill in. Passed as separate arguments, a subject
    // that looks like an option stays the subject.
    QStringList arguments;
    if (!subject.isEmpty())
        arguments << QStringLiteral("--subject") << subject;
    arguments << QStringLiteral("--attach") << QFileInfo(path).absoluteFilePath();
    const QString program = QStringLiteral("xdg-email");
    const kiv::ProgramRunner &runner = InstalledRunner();
    const int code = runner ? runner(program, arguments) : RunProgram(program, arguments);
    return code == 0;
}

void OpenMailtoUrl(const QString &address, const QString &subject, const QString &body)
{
    // Put together already encoded: handed to QUrl as a query item, the "%" of an escaped
    // line break would be escaped once more and the body would arrive on one line.
    QByteArray url = "mailto:" + Encoded(address, "@+");
    QByteArrayList query;
    if (!subject.isEmpty())
        query.append("subject=" + Encoded(subject));
    if (!body.isEmpty())
        query.append("body=" + Encoded(body));
    if (!query.isEmpty())
        url += '?' + query.join('&');
    (void)kiv::OpenUrl(QString::fromLatin1(url));
}

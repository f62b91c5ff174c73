#include "localfileopener.h"

#include "appglobals.h"
#include "msgmgr.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <memory>
#include <utility>

namespace {

kiv::LocalFileOpener &InstalledOpener()
{
    static kiv::LocalFileOpener opener;
    return opener;
}

kiv::UrlOpener &InstalledUrlOpener()
{
    static kiv::UrlOpener opener;
    return opener;
}

QString OpenerText(const char *text)
{
    return QCoreApplication::translate("LocalFileOpener", text);
}

void PostOpenerMessage(const QString &text, const QString &target, bool showNotice)
{
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    if (!messages)
        return;
    if (showNotice)
        messages->SetMsgDisplay(true);
    messages->AddMessageTextFile(text, target);
}

// The default answer to a failure: the user asked for something that did not come, and is
// told which file or address it was.
void ReportNotOpened(const QString &target)
{
    PostOpenerMessage(OpenerText("No program to open it was found."), target, false);
}

enum class OpenerStart
{
    Started,  // the opener runs; its exit status is watched
    NoOpener, // no screen to show on, or no opener program on the PATH
    Refused   // not started: nothing is done for this argument
};

// A program without a screen (the offscreen platform of a command run without a display, or no
// GUI application at all) has no desktop to show anything on, and a result that came after its
// run ended would be lost: Qt's desktop services answer there, at once.
bool HasDesktop()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// Starts the desktop's opener over one argument and leaves it running; the event loop
// reports its end. A failure (it could not be started, it crashed, or it ended with a status
// other than 0) calls onFailure once with the target. The opener may stay until the program
// it started is closed (a desktop without its own launcher): nothing waits for it, and one
// still running when this program ends is left to the program it started.
OpenerStart StartOpener(const QString &argument, const QString &target,
                        const kiv::OpenFailure &onFailure)
{
    // The opener reads an argument that begins with "-" as an option of its own.
    if (argument.isEmpty() || argument.startsWith(QLatin1Char('-')))
        return OpenerStart::Refused;
    if (!HasDesktop())
        return OpenerStart::NoOpener;
    const QString program =
        QStandardPaths::findExecutable(QString::fromLatin1(kiv::DesktopOpenerProgram));
    QCoreApplication *application = QCoreApplication::instance();
    if (program.isEmpty() || !application)
        return OpenerStart::NoOpener;
    auto *process = new QProcess(application);
    // As pipes the channels would end with this program and could take the opened program
    // with them.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    auto failed = std::make_shared<bool>(false);
    const auto fail = [failed, target, onFailure] {
        if (*failed)
            return;
        *failed = true;
        if (onFailure)
            onFailure(target);
    };
    // A crash is told twice (the error, then the end): the flag keeps it to one report.
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, fail](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart && error != QProcess::Crashed)
                             return;
                         process->deleteLater();
                         fail();
                     });
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
                     process, [process, fail](int code, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (status != QProcess::NormalExit || code != 0)
                             fail();
                     });
    process->start(program, {argument});
    return OpenerStart::Started;
}

// Opens through the opener program, else through Qt's desktop services, whose answer is all
// there is to know then. False (onFailure called) when it failed at once.
bool OpenThroughDesktop(const QString &argument, const QUrl &url, const QString &target,
                        const kiv::OpenFailure &onFailure)
{
    const kiv::OpenFailure report = onFailure ? onFailure : kiv::OpenFailure(ReportNotOpened);
    switch (StartOpener(argument, target, report)) {
    case OpenerStart::Started:
        return true;
    case OpenerStart::NoOpener:
        if (QDesktopServices::openUrl(url))
            return true;
        break;
    case OpenerStart::Refused:
        break;
    }
    report(target);
    return false;
}

} // namespace

bool kiv::OpenLocalFile(const QString &path, OpenFailure onFailure)
{
    const QString target = QDir::toNativeSeparators(path);
    if (const LocalFileOpener &opener = InstalledOpener()) {
        if (opener(path))
            return true;
        (onFailure ? onFailure : OpenFailure(ReportNotOpened))(target);
        return false;
    }
    const QString absolute = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    return OpenThroughDesktop(absolute, QUrl::fromLocalFile(absolute), target, onFailure);
}

bool kiv::ShowWrittenFile(const QString &path)
{
    return OpenLocalFile(path, [](const QString &target) {
        // The user asked to see the file: the notice opens even when notices are switched off.
        PostOpenerMessage(OpenerText("The file is written, but no program to show it was found. "
                                     "Open it from its folder."),
                          target, true);
    });
}

kiv::LocalFileOpener kiv::SetLocalFileOpener(LocalFileOpener opener)
{
    return std::exchange(InstalledOpener(), std::move(opener));
}

bool kiv::OpenUrl(const QString &url, OpenFailure onFailure)
{
    if (const UrlOpener &opener = InstalledUrlOpener()) {
        if (opener(url))
            return true;
        (onFailure ? onFailure : OpenFailure(ReportNotOpened))(url);
        return false;
    }
    const QUrl address(url, QUrl::TolerantMode);
    return OpenThroughDesktop(QString::fromUtf8(address.toEncoded()), address, url, onFailure);
}

kiv::UrlOpener kiv::SetUrlOpener(UrlOpener opener)
{
    return std::exchange(InstalledUrlOpener(), std::move(opener));
}

#include "localfileopener.h"

#include "appglobals.h"
#include "msgmgr.h"

#include <QCoreApplication>
#include <QDir>

#include <QDesktopServices>
#include <QUrl>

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
} // namespace

bool kiv::OpenLocalFile(const QString &path)
{
    if (const LocalFileOpener &opener = InstalledOpener())
        return opener(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool kiv::ShowWrittenFile(const QString &path)
{
    if (OpenLocalFile(path))
        return true;
    if (MsgMgr *messages = ToolMgr::GetMsgMgr()) {
        // The user asked to see the file: the notice opens even when notices are switched off.
        messages->SetMsgDisplay(true);
        messages->AddMessageTextFile(
            QCoreApplication::translate("LocalFileOpener",
                                        "The file is written, but no program to show it was "
                                        "found. Open it from its folder."),
            QDir::toNativeSeparators(path));
    }
    return false;
}

kiv::LocalFileOpener kiv::SetLocalFileOpener(LocalFileOpener opener)
{
    return std::exchange(InstalledOpener(), std::move(opener));
}

bool kiv::OpenUrl(const QString &url)
{
    if (const UrlOpener &opener = InstalledUrlOpener())
        return opener(url);
    return QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

kiv::UrlOpener kiv::SetUrlOpener(UrlOpener opener)
{
    return std::exchange(InstalledUrlOpener(), std::move(opener));
}

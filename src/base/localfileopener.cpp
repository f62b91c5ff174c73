#include "localfileopener.h"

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

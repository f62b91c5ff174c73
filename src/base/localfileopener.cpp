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

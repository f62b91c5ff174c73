#include "appicons.h"

#include "appglobals.h"
#include "impostazionibase.h"

#include <QFile>
#include <QUrl>
#include <QtGlobal>

namespace {

const QString ResourceRoot = QStringLiteral(":/kiv70/resources/");
constexpr int IconSizes[] = {16, 24, 32, 64, 128, 256, 512};

// The maker's site: the address the settings name ("WebSiteAddress"), or none. Without a site
// nothing is fetched and help opens the pages shipped with the program. KIVANO_SITE_ROOT
// points a run at another site (a staging server, the tests' local one) and takes the place
// of the setting.
QString WebRoot()
{
    QString configured = qEnvironmentVariable("KIVANO_SITE_ROOT").trimmed();
    if (configured.isEmpty()) {
        const ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
        configured = settings ? settings->WebSiteAddress.trimmed() : QString();
        if (!IsWebSiteAddress(configured))
            return QString();
    }
    while (configured.endsWith(QLatin1Char('/')))
        configured.chop(1);
    return configured;
}

} // namespace

// The action icons are resources of this static library: without the registration the linker
// would leave them out of the program, and every tool bar button would show its text instead.
// (Outside the unnamed namespace: the registration declares a function of the global one.)
static void RegisterIconResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(kivui);
        return true;
    }();
    (void)registered;
}

QIcon LoadAppIcon(const char *name)
{
    RegisterIconResources();
    QIcon icon;
    const QString base = ResourceRoot + QString::fromLatin1(name);
    for (int size : IconSizes) {
        const QString file =
            base + QLatin1Char('_') + QString::number(size) + QLatin1String(".png");
        if (QFile::exists(file))
            icon.addFile(file, QSize(size, size), QIcon::Normal, QIcon::Off);
    }
    const QString single = base + QLatin1String(".png");
    if (QFile::exists(single))
        icon.addFile(single);
    return icon;
}

QIcon GetAppIcon()
{
    return LoadAppIcon("kivico");
}

QIcon LoadAppIconFile(const char *fileName)
{
    RegisterIconResources();
    return QIcon(ResourceRoot + QString::fromLatin1(fileName));
}

QPixmap LoadAppPixmap(const char *fileName)
{
    RegisterIconResources();
    QPixmap pixmap;
    // A failed load leaves the pixmap null, which is the answer for a missing file.
    (void)pixmap.load(ResourceRoot + QString::fromLatin1(fileName), "png");
    return pixmap;
}

QString GetWebUrl(int index)
{
    const QString root = WebRoot();
    if (root.isEmpty())
        return QString();
    switch (index) {
    case 0:
        return root;
    case 1:
        return root + QLatin1String("/portal/");
    case 2:
        return root + QLatin1String("/redirect/kivano70.php");
    default:
        return QString();
    }
}

bool IsWebSiteAddress(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

#include "appicons.h"

#include <QFile>
#include <QtGlobal>

namespace {

const QString ResourceRoot = QStringLiteral(":/kiv70/resources/");
constexpr int IconSizes[] = {16, 24, 32, 64, 128, 256, 512};

// The maker's site. The domain is reserved, so nothing reaches a stranger's server until
// the real address is configured here. KIVANO_SITE_ROOT points a run at another site (a
// staging server, the tests' local one); it is read once, so every address of a run agrees.
const QString &WebRoot()
{
    static const QString root = [] {
        QString configured = qEnvironmentVariable("KIVANO_SITE_ROOT").trimmed();
        while (configured.endsWith(QLatin1Char('/')))
            configured.chop(1);
        return configured.isEmpty() ? QStringLiteral("https://www.kivano.invalid") : configured;
    }();
    return root;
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
    switch (index) {
    case 0:
        return WebRoot();
    case 1:
        return WebRoot() + QLatin1String("/portal/");
    case 2:
        return WebRoot() + QLatin1String("/redirect/kivano70.php");
    default:
        return QString();
    }
}

#include "kivanoportal.h"

#include "appicons.h"
#include "cprogrversion.h"
#include "localfileopener.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace {

QPointer<KivanoPortal> g_builtIn;
KivanoPortal *g_installed = nullptr;

QString PageName(PortalPage page)
{
    switch (page) {
    case PortalPage::Support:
        return QStringLiteral("support");
    case PortalPage::Manual:
        return QStringLiteral("manual");
    case PortalPage::Download:
        return QStringLiteral("download");
    case PortalPage::ContactForm:
        return QStringLiteral("contactform");
    default:
        return QStringLiteral("home");
    }
}

} // namespace

KivanoPortal::KivanoPortal(QObject *parent) : QObject(parent) {}

KivanoPortal *KivanoPortal::instance()
{
    if (g_installed)
        return g_installed;
    if (!g_builtIn)
        g_builtIn = new KivanoPortal(QCoreApplication::instance());
    return g_builtIn;
}

KivanoPortal *KivanoPortal::SetInstance(KivanoPortal *portal)
{
    KivanoPortal *previous = g_installed;
    g_installed = portal;
    return previous;
}

QString KivanoPortal::lastProgramVersion() const
{
    return QString();
}

void KivanoPortal::updateLastProgramVersion()
{
    // Nothing to download from yet: the request ends at once, without a version, once the
    // caller is back in its event loop.
    QTimer::singleShot(0, this, &KivanoPortal::lastProgramVersionUpdated);
}

QString KivanoPortal::PageUrl(PortalPage page)
{
    QUrl url(GetWebUrl(2));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("page"), PageName(page));
    query.addQueryItem(QStringLiteral("version"), GetProgramVersionString());
    url.setQuery(query);
    return url.toString();
}

bool KivanoPortal::openHelpTopic(const QString &topic, const QString &hds)
{
    if (topic.isEmpty())
        return false;
    QUrl url(GetWebUrl(1) + GetProgramShortName().toLower() + QLatin1Char('/') +
             topic.toLower());
    if (!hds.isEmpty()) {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("hds"), hds.toLower());
        url.setQuery(query);
    }
    // Only pages of the maker's own site are opened.
    if (!url.isValid() || url.scheme() != QLatin1String("https") ||
        !url.toString().startsWith(GetWebUrl(0)))
        return false;
    return kiv::OpenUrl(url.toString());
}

bool KivanoPortal::openPage(PortalPage page)
{
    return kiv::OpenUrl(PageUrl(page));
}

bool KivanoPortal::OpenHelpTopic(const QString &topic, const QString &extra)
{
    return openHelpTopic(topic, extra);
}

bool KivanoPortal::OpenPage(int page)
{
    return openPage(static_cast<PortalPage>(page));
}

bool OpenPortalPage(PortalPage page)
{
    return KivanoPortal::instance()->openPage(page);
}

/*
 * Requests the news, highlights and version items, reads their cached copies back and builds the
 * site addresses for help and pages. An item's id ties the steps together: it names the request,
 * the cache file and the signal sent when the request ends. Without a configured site the requests
 * are skipped, cached items read as empty, and help topics and the manual fall back to the shipped
 * pages. The cache folder must be set before the first call to instance().
 */
#include "kivanoportal.h"

#include "appglobals.h"
#include "appicons.h"
#include "cprogrversion.h"
#include "helppages.h"
#include "msgmgr.h"
#include "systemmsg.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QTextStream>
#include <QUrlQuery>

namespace {

// Turns null when the application object deletes its child, so instance() never returns a dangling
// pointer to it.
QPointer<KivanoPortal> g_builtIn;
// Not cleared on deletion: whoever installs a portal must call SetInstance again before destroying
// it.
KivanoPortal *g_installed = nullptr;
QString g_programCacheDirectory;

const QString NewsId = QStringLiteral("news");
const QString HighlightsId = QStringLiteral("highlights");
const QString VersionId = QStringLiteral("version");
const QString AdsId = QStringLiteral("ads");

QString PageCommand(PortalPage page)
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
    case PortalPage::Home:
        // Shares the fallback with numbers outside the enum, which OpenPage can cast in: 5 also
        // gives "home".
        break;
    }
    return QStringLiteral("home");
}

void AppendQueryItem(QUrl &url, const QString &key, const QString &value)
{
    // Starts from the address's present query, because setQuery replaces it whole; "cmd" would
    // otherwise be lost when "sno" is added.
    QUrlQuery query(url);
    query.addQueryItem(key, value);
    url.setQuery(query);
}

} // namespace

KivanoPortal::KivanoPortal(QObject *parent) : InternetPortal(g_programCacheDirectory, parent) {}

KivanoPortal::KivanoPortal(const QString &cacheDirectory, QObject *parent)
    : InternetPortal(cacheDirectory, parent)
{
}

KivanoPortal *KivanoPortal::instance()
{
    if (g_installed)
        return g_installed;
    if (!g_builtIn)
        g_builtIn = new KivanoPortal(g_programCacheDirectory, QCoreApplication::instance());
    return g_builtIn;
}

KivanoPortal *KivanoPortal::SetInstance(KivanoPortal *portal)
{
    KivanoPortal *previous = g_installed;
    g_installed = portal;
    return previous;
}

void KivanoPortal::SetProgramCacheDirectory(const QString &folder)
{
    // Reaches only portals built afterwards; an existing one keeps its folder.
    g_programCacheDirectory = folder;
}

bool KivanoPortal::HasSite()
{
    return !GetWebUrl(0).isEmpty();
}

void KivanoPortal::updateNews()
{
    if (HasSite())
        requestItem(NewsId, GetChannelUrl(NewsId));
}

void KivanoPortal::updateHighlights()
{
    if (HasSite())
        requestItem(HighlightsId, GetChannelUrl(HighlightsId));
}

void KivanoPortal::updateLastProgramVersion()
{
    if (HasSite())
        requestItem(VersionId, GetVersionUrl());
}

// Without a site the copies of a site configured before are not shown: they would stay
// forever, as nothing refreshes them.
Rss2File KivanoPortal::news()
{
    return HasSite() ? readChannel(NewsId) : Rss2File();
}

Rss2File KivanoPortal::highlights()
{
    return HasSite() ? readChannel(HighlightsId) : Rss2File();
}

Rss2File KivanoPortal::readChannel(const QString &id)
{
    kiv::InputCheck check;
    const QByteArray bytes = readCache(id, &check);
    // A channel not downloaded yet is a normal state, so it returns before the removal and the
    // message below.
    if (check.GetOutcome() == kiv::InputCheck::Missing)
        return Rss2File();
    Rss2File file;
    // Parsing overwrites the check, so the next test covers both steps; after a failed read it is
    // skipped and the read's reason survives for the message.
    if (check.IsOk())
        file = Rss2File::FromBytes(bytes, &check);
    if (check.IsOk())
        return file;
    // The start page reads the channels at every start: a copy it cannot read (cut short, too
    // deep for the parser, too large) would fail again each time, so it goes, once reported.
    // A good download brings the channel back. The user asked for nothing: the report waits in
    // the message list instead of stopping the start at a box.
    const QString path = QDir(cacheDirectory()).absoluteFilePath(id);
    (void)removeCache(id);
    // Without a message manager the copy is still removed, just not reported.
    if (MsgMgr *messages = ToolMgr::GetMsgMgr()) {
        SystemMsg message(SystemMsg::ERR_COPIARIMOSSA);
        message.AddArg(check.GetReason());
        messages->AddMsgTextToListOnly(message, path);
    }
    return Rss2File();
}

QString KivanoPortal::lastProgramVersion() const
{
    if (!HasSite())
        return QString();
    // No check is passed: a missing or oversized file simply gives empty text, without the removal
    // and message a channel gets.
    QByteArray body = readCache(VersionId);
    QTextStream stream(&body, QIODevice::ReadOnly);
    return stream.readAll();
}

QUrl KivanoPortal::addOnsListUrl()
{
    return HasSite() ? GetAddOnsListUrl(QStringLiteral("filters")) : QUrl();
}

bool KivanoPortal::openHelpTopic(const QString &topic, const QString &hds)
{
    if (!HasSite())
        return kiv::HelpPages::OpenTopic(topic);
    return OpenPortalUrl(GetHelpTopicUrl(topic, hds));
}

bool KivanoPortal::openPage(PortalPage page)
{
    // The shipped pages stand in for the manual; the other pages are the site's alone.
    if (!HasSite())
        return page == PortalPage::Manual && kiv::HelpPages::OpenIndex();
    return OpenPortalUrl(GetPortalPageUrl(page));
}

bool KivanoPortal::OpenHelpTopic(const QString &topic, const QString &extra)
{
    // Goes through the virtual method, so a portal overriding openHelpTopic also receives the help
    // portal's requests.
    return openHelpTopic(topic, extra);
}

bool KivanoPortal::OpenPage(int page)
{
    return openPage(static_cast<PortalPage>(page));
}

void KivanoPortal::notifyUpdateFinished(const QString &id)
{
    if (id == NewsId)
        emit newsUpdated();
    else if (id == HighlightsId)
        emit highlightsUpdated();
    else if (id == VersionId)
        emit lastProgramVersionUpdated();
    else if (id == AdsId)
        emit adsUpdated();
    else
        InternetPortal::notifyUpdateFinished(id);
}

QUrl GetChannelUrl(const QString &id)
{
    // Joined as plain text, so the site address must end with a slash; "news" then gives a path
    // ending in "channel/news".
    return QUrl(GetWebUrl(1) + QLatin1String("channel/") + id);
}

QUrl GetVersionUrl()
{
    return QUrl(GetWebUrl(1) + QLatin1String("version"));
}

QUrl GetAddOnsListUrl(const QString &name)
{
    return QUrl(GetWebUrl(1) + QLatin1String("addons/") + name);
}

QUrl GetHelpTopicUrl(const QString &topic, const QString &hds)
{
    QUrl url(GetWebUrl(1));
    // Set as a path, not joined as text, so a "?" or "#" in the topic is encoded instead of
    // starting a query or fragment.
    url.setPath(url.path() + QLatin1String("help/") + GetProgramShortName().toLower()
                + QLatin1String("/topic/") + topic.toLower());
    if (!hds.isEmpty())
        AppendQueryItem(url, QStringLiteral("hds"), hds.toLower());
    return url;
}

QUrl GetPortalPageUrl(PortalPage page)
{
    QUrl url(GetWebUrl(2));
    AppendQueryItem(url, QStringLiteral("cmd"), PageCommand(page));
    // OpenPortalUrl asks for the common items again, but they are not doubled: an address that
    // already carries "app" is left alone.
    AddPortalQueryItems(url);
    AppendQueryItem(url, QStringLiteral("sno"), GetBuildId());
    return url;
}

QUrl GetManualUrl()
{
    return GetPortalPageUrl(PortalPage::Manual);
}

bool OpenPortalPage(PortalPage page)
{
    return KivanoPortal::instance()->openPage(page);
}

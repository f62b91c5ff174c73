#include "internetportal.h"

#include "appicons.h"
#include "applocaleinfo.h"
#include "cprogrversion.h"
#include "langmoduleinfo.h"
#include "languagedll.h"
#include "localfileopener.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QReadLocker>
#include <QSaveFile>
#include <QUrl>
#include <QUrlQuery>
#include <QWriteLocker>

namespace {

bool g_networkAllowed = true;

// The locale of the program language; the default locale before the languages are loaded.
QString PortalLocaleName()
{
    if (const LanguageDll *languages = LanguageDll::ExistingInstance()) {
        if (const LangModuleInfo *module = languages->CurrentModule())
            return module->LocaleName();
    }
    return QLocale().name();
}

// A cache file is named after its item; an id that is no plain file name would write outside
// the cache folder.
bool IsPlainName(const QString &id)
{
    return !id.isEmpty() && !id.contains(QLatin1Char('/')) && !id.contains(QLatin1Char('\\'))
           && id != QLatin1String(".") && id != QLatin1String("..");
}

} // namespace

InternetPortal::InternetPortal(const QString &cacheDirectory, QObject *parent)
    : QObject(parent), cacheDir(cacheDirectory), m_hasCache(!cacheDirectory.isEmpty())
{
    if (m_hasCache)
        (void)cacheDir.mkpath(QStringLiteral("."));
}

InternetPortal::~InternetPortal()
{
    destroying = true;
    // Replies aborted while the manager goes must not reach a half-destroyed portal.
    if (manager)
        disconnect(manager, nullptr, this, nullptr);
    delete manager;
    manager = nullptr;
}

QString InternetPortal::cacheDirectory() const
{
    return m_hasCache ? cacheDir.absolutePath() : QString();
}

QNetworkReply *InternetPortal::startDownload(const QUrl &url)
{
    if (!g_networkAllowed || !m_hasCache || !IsPortalUrl(url))
        return nullptr;
    QUrl address(url);
    AddPortalQueryItems(address);
    QNetworkRequest request(address);
    request.setRawHeader("User-Agent", userAgent().toLatin1());
    // An answer elsewhere is not the portal's: redirects are reported, never followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(m_transferTimeout);
    // Made at the first download: a network manager loads the system's network plugins and
    // starts their threads, which a run that never downloads (a command line run, a start
    // without the news) would pay for nothing, at its start and again at its end.
    if (!manager) {
        manager = new QNetworkAccessManager(this);
        connect(manager, &QNetworkAccessManager::finished, this,
                &InternetPortal::downloadFinished);
    }
    QNetworkReply *reply = manager->get(request);
    // The reply keeps the whole answer in memory until it ends: one that never stops growing
    // would take all of it. Checked at every piece that arrives: Qt reports the progress at
    // most every 100 ms, and a fast site had sent far more than the bound, and ended, before the
    // next report.
    connect(reply, &QNetworkReply::readyRead, reply, [reply] {
        if (reply->bytesAvailable() > MaxItemBytes)
            reply->abort();
    });
    return reply;
}

void InternetPortal::requestItem(const QString &id, const QUrl &url)
{
    if (inFlight.contains(id))
        return;
    QNetworkReply *reply = startDownload(url);
    if (!reply)
        return;
    replyIds.insert(reply, id);
    inFlight.insert(id);
}

void InternetPortal::downloadFinished(QNetworkReply *networkReplay)
{
    const auto found = replyIds.find(networkReplay);
    if (found == replyIds.end())
        return;
    const QString id = found.value();
    replyIds.erase(found);
    inFlight.remove(id);
    // Every reply handled here goes, failed ones too: a run of failures would otherwise keep
    // each of them until the program ends.
    networkReplay->deleteLater();
    if (destroying)
        return;
    if (kiv::IsSuccessfulReply(networkReplay))
        (void)writeCache(id, networkReplay->readAll());
    notifyUpdateFinished(id);
}

bool InternetPortal::writeCache(const QString &id, const QByteArray &data)
{
    if (!m_hasCache || !IsPlainName(id))
        return false;
    QWriteLocker locker(&lock);
    // Written beside the old copy and put in its place whole: a full disk or a folder that
    // turned read-only keeps the last good copy instead of leaving half a file.
    QSaveFile file(cacheDir.absoluteFilePath(id));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QByteArray InternetPortal::readCache(const QString &id, kiv::InputCheck *check) const
{
    if (check)
        *check = kiv::InputCheck(kiv::InputCheck::Missing);
    if (!m_hasCache || !IsPlainName(id))
        return QByteArray();
    QReadLocker locker(&lock);
    QByteArray bytes;
    const kiv::InputCheck read =
        kiv::ReadBoundedFile(cacheDir.absoluteFilePath(id), MaxItemBytes, bytes);
    if (check)
        *check = read;
    return bytes;
}

bool InternetPortal::removeCache(const QString &id)
{
    if (!m_hasCache || !IsPlainName(id))
        return false;
    QWriteLocker locker(&lock);
    const QString path = cacheDir.absoluteFilePath(id);
    return QFile::remove(path) || !QFileInfo::exists(path);
}

void InternetPortal::notifyUpdateFinished(const QString &id)
{
    emit updateFinished(id);
}

QString InternetPortal::userAgent()
{
    return GetProductName() + QLatin1Char('/') + GetProgramVersion().GetVersionString()
           + QLatin1String(" (") + GetSystemInfoText() + QLatin1Char(')');
}

void InternetPortal::SetNetworkAllowed(bool allowed)
{
    g_networkAllowed = allowed;
}

bool InternetPortal::IsNetworkAllowed()
{
    return g_networkAllowed;
}

bool IsPortalUrl(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QUrl root(GetWebUrl(0));
    // Scripts the program runs later come from here: a plain-http address is accepted only
    // where the site itself is configured without TLS (a local test server), never in place
    // of an https site.
    if (url.scheme() != root.scheme())
        return false;
    if (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))
        return false;
    if (url.host() != root.host() || url.host().isEmpty())
        return false;
    const int defaultPort = url.scheme() == QLatin1String("https") ? 443 : 80;
    return url.port(defaultPort) == root.port(defaultPort);
}

void AddPortalQueryItems(QUrl &url)
{
    QUrlQuery query(url);
    if (query.hasQueryItem(QStringLiteral("app")))
        return;
    const QString locale = PortalLocaleName();
    query.addQueryItem(QStringLiteral("app"), GetProgramShortName());
    query.addQueryItem(QStringLiteral("vno"), GetProgramVersionString());
    query.addQueryItem(QStringLiteral("cty"), kiv::PortalCountry(locale));
    query.addQueryItem(QStringLiteral("lng"), kiv::PortalLanguage(locale));
    query.addQueryItem(QStringLiteral("osd"), GetWindowsVersionName());
    url.setQuery(query);
}

bool OpenPortalUrl(const QUrl &url)
{
    if (!IsPortalUrl(url))
        return false;
    QUrl address(url);
    AddPortalQueryItems(address);
    // Through the program's one browser opener, encoded, so that nothing is decoded on the way.
    return kiv::OpenUrl(address.toString(QUrl::FullyEncoded));
}

QString kiv::PortalLanguage(const QString &localeName)
{
    return localeName.mid(0, 2);
}

QString kiv::PortalCountry(const QString &localeName)
{
    return localeName.mid(3, 2);
}

bool kiv::IsSuccessfulReply(QNetworkReply *reply)
{
    if (!reply || reply->error() != QNetworkReply::NoError)
        return false;
    if (reply->bytesAvailable() > InternetPortal::MaxItemBytes)
        return false;
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
}

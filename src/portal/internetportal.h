#pragma once

#include "boundedinput.h"

#include <QByteArray>
#include <QDir>
#include <QHash>
#include <QObject>
#include <QReadWriteLock>
#include <QSet>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

// The client of the maker's portal: downloads named items by HTTP GET through one network
// manager, keeps the last good body of each in a file of the cache folder (named after the
// item), runs at most one request per item and announces every finished item request, failed
// ones too, with its id. Other users (the add-on updater) start their own downloads through
// startDownload and follow the replies themselves.
//
// Only addresses of the configured site are fetched (IsPortalUrl), each with the common query
// items and the program's User-Agent; while the network is off (SetNetworkAllowed(false))
// nothing is fetched. Owns its network manager, made at the first download, and with it every
// reply. GUI thread only; the lock guards the cache files against other readers of the same
// folder.
class InternetPortal : public QObject
{
    Q_OBJECT
public:
    // cacheDirectory: the folder of the cache files; empty keeps no cache, and then nothing is
    // downloaded either, since an answer would have nowhere to go.
    explicit InternetPortal(const QString &cacheDirectory, QObject *parent = nullptr);
    ~InternetPortal() override;

    // Starts a GET of the address with the common query items and the User-Agent; null, and
    // nothing started, when the address is not on the portal's site or the run has no network.
    // The reply belongs to the portal's manager.
    QNetworkReply *startDownload(const QUrl &url);
    // Starts the download of an item unless one runs already.
    void requestItem(const QString &id, const QUrl &url);
    // The item's cache file replaced whole, or kept as it was when it cannot be written.
    bool writeCache(const QString &id, const QByteArray &data);
    // The item's cached body; empty when there is none, and when the file is larger than
    // MaxItemBytes or no regular file (check, when given, tells which).
    [[nodiscard]] QByteArray readCache(const QString &id, kiv::InputCheck *check = nullptr) const;
    // Removes the item's cache file; true when there is none afterwards.
    bool removeCache(const QString &id);
    // The largest answer kept: a download that grows beyond it is cancelled (and fails), and a
    // cache file beyond it is not read.
    static constexpr qint64 MaxItemBytes = 8 * 1024 * 1024;
    // Called once for every completed item request, successful or not.
    virtual void notifyUpdateFinished(const QString &id);

    [[nodiscard]] bool isRunning(const QString &id) const { return inFlight.contains(id); }
    [[nodiscard]] QString cacheDirectory() const;

    // A request that has not finished after this long fails; a server that never answers would
    // otherwise keep its item running, and never asked again, for the rest of the run.
    void setTransferTimeout(int milliseconds) { m_transferTimeout = milliseconds; }
    static constexpr int DefaultTransferTimeoutMs = 30000;

    // The User-Agent of every request: product, version and the system description.
    [[nodiscard]] static QString userAgent();

    // Whether this run may reach the network at all; off for a run started "nonetwork".
    static void SetNetworkAllowed(bool allowed);
    [[nodiscard]] static bool IsNetworkAllowed();

signals:
    void updateFinished(QString id);

public slots:
    void downloadFinished(QNetworkReply *networkReplay);

private:
    mutable QReadWriteLock lock;
    QNetworkAccessManager *manager = nullptr;
    bool destroying = false;
    QDir cacheDir;
    bool m_hasCache = false;
    QSet<QString> inFlight;
    QHash<QNetworkReply *, QString> replyIds;
    int m_transferTimeout = DefaultTransferTimeoutMs;
};

// Whether the program may fetch or open the address: a valid address with the scheme, host
// and port of the site root (https, or plain http only when the site root itself is http).
[[nodiscard]] bool IsPortalUrl(const QUrl &url);
// Appends "app", "vno", "cty", "lng" and "osd" unless the address carries "app" already.
void AddPortalQueryItems(QUrl &url);
// Opens a portal address, with the common query items, in the browser; false when it is not a
// portal address or the browser could not be started.
bool OpenPortalUrl(const QUrl &url);

namespace kiv {
// "lng" and "cty" of a locale name such as "de_CH": its first two characters and the two from
// position 3; a short name gives short or empty values.
[[nodiscard]] QString PortalLanguage(const QString &localeName);
[[nodiscard]] QString PortalCountry(const QString &localeName);
// Whether the reply brought the item: no error, HTTP status 200 and no more than
// InternetPortal::MaxItemBytes. A redirect, an empty 204 or a proxy's page with another status
// is no copy of the item.
[[nodiscard]] bool IsSuccessfulReply(QNetworkReply *reply);
} // namespace kiv

/*
 * Tests which addresses InternetPortal agrees to contact, what its requests carry and what happens
 * to the cached copy of an item when a download succeeds or fails. requestItem() starts a download
 * for an item id; a good answer replaces the cache file of that name, and updateFinished() then
 * reports the id, also after a failure. init() gives each test a new portal over an empty
 * temporary folder and sets the default locale to de_CH, while the server is shared and only
 * reset. The locale and the network switch are global, so cleanup() puts them back.
 */
#include "applocaleinfo.h"
#include "cprogrversion.h"
#include "httpfixture.h"
#include "internetportal.h"
#include "kivtest.h"
#include "languagedll.h"

#include <QFile>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Tests compare whole key lists against this one, so the order counts as well: an item added to
// the requests, or moved, has to be changed here too.
const QStringList CommonKeys = {"app", "vno", "cty", "lng", "osd"};

// Reads the cache file from disk without going through readCache(), so the two can be checked
// against each other. An absent file gives "<missing>" instead of an empty array.
QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Writes fail beyond a few bytes for the guard's lifetime, as on a full disk; a process of the
// super-user is not stopped by the permissions of a folder.
class FullDisk
{
public:
    // RLIMIT_FSIZE caps the size of the files this process writes. A write beyond the cap raises
    // SIGXFSZ, which ends the process by default; with the signal ignored, the write simply fails
    // with an error, so the signal is set before the limit.
    explicit FullDisk(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_before;
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can
        // raise the soft one again.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the two steps in reverse order: the signal stays ignored until the low limit is gone.
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    // A copy would restore the limit and the handler a second time, possibly while the first guard
    // should still hold.
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

private:
    rlimit m_before{};
    void (*m_signal)(int) = nullptr;
};

} // namespace

// The portal client against a local server: the gate, the query items and the User-Agent of
// every request, one request per item, and the cache that keeps its last good copy whatever
// the server or the disk does.
class TestInternetPortal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void queryItems_data();
    void queryItems();
    void localeOfQueryItems_data();
    void localeOfQueryItems();
    void languageAndCountry_data();
    void languageAndCountry();
    void gate_data();
    void gate();
    void requestCarriesUserAgentAndItems();
    void oneRequestPerItem();
    void goodAnswerReplacesCache();
    void failedDownloadKeepsCache_data();
    void failedDownloadKeepsCache();
    void unwritableCacheKeepsOldFile();
    void cacheStaysInItsFolder_data();
    void cacheStaysInItsFolder();
    void destroyedPortalWritesNothing();
    void runWithoutNetwork();
    void updaterRepliesAreNotItems();
    void networkManagerOnlyForDownloads();

private:
    HttpFixture m_site;
    // Declared before m_portal, so on destruction the portal goes first and its folder after it.
    std::unique_ptr<QTemporaryDir> m_cache;
    std::unique_ptr<InternetPortal> m_portal;
    QString Url(const QString &path) const { return m_site.Root() + path; }
};

void TestInternetPortal::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(m_site.Listen());
    QVERIFY(UseFixtureAsSite(m_site));
    // The locale of the requests is the default locale while no language module is loaded.
    LanguageDll::DestroyInstance();
}

// The fixed locale is why the tests can expect lng=de and cty=CH whatever the machine is set to.
// Resume() undoes the pause of the refused connection row.
void TestInternetPortal::init()
{
    m_site.Reset();
    QVERIFY(m_site.Resume());
    QLocale::setDefault(QLocale(QStringLiteral("de_CH")));
    m_cache = std::make_unique<QTemporaryDir>();
    m_portal = std::make_unique<InternetPortal>(m_cache->path());
}

// The portal goes first, which ends any download a failed test left under way before the global
// settings change.
void TestInternetPortal::cleanup()
{
    m_portal.reset();
    InternetPortal::SetNetworkAllowed(true);
    QLocale::setDefault(QLocale::c());
}

// The address's own items come first and the common ones follow. An address that already has an
// app item is left as it is, even though its vno is not the program's and cty, lng and osd are
// absent.
void TestInternetPortal::queryItems_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("items after the address's own")
        << "/portal/version?x=1" << (QStringList{"x"} + CommonKeys);
    QTest::newRow("no query") << "/portal/version" << CommonKeys;
    QTest::newRow("already carries app: unchanged") << "/r?cmd=home&app=Other&vno=1"
                                                   << QStringList{"cmd", "app", "vno"};
}

// queryItems() keeps the order of the address, so comparing the key lists also checks where the
// new items were put.
void TestInternetPortal::queryItems()
{
    QFETCH(QString, address);
    QFETCH(QStringList, keys);
    QUrl url(Url(address));
    const QUrl before = url;
    AddPortalQueryItems(url);
    QUrlQuery query(url);
    QStringList seen;
    for (const auto &item : query.queryItems())
        seen.append(item.first);
    QCOMPARE(seen, keys);
    if (!before.query().contains(QLatin1String("app="))) {
        QCOMPARE(query.queryItemValue("app"), QStringLiteral("Kivano70"));
        QCOMPARE(query.queryItemValue("vno"), QStringLiteral("7.0.6"));
        // Decoded in full, because the system's name may hold characters that the default decoding
        // leaves percent-encoded.
        QCOMPARE(query.queryItemValue("osd", QUrl::FullyDecoded), GetWindowsVersionName());
    } else {
        // The whole address is compared, since equal keys alone would not show a changed value.
        QCOMPARE(url, before);
    }
}

// Goes through the default locale, as a real request does, whereas languageAndCountry() passes
// locale names straight to the two functions.
void TestInternetPortal::localeOfQueryItems_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("lng");
    QTest::addColumn<QString>("cty");
    QTest::newRow("de_CH") << "de_CH" << "de" << "CH";
    QTest::newRow("it_IT") << "it_IT" << "it" << "IT";
}

void TestInternetPortal::languageAndCountry_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("lng");
    QTest::addColumn<QString>("cty");
    QTest::newRow("de_CH") << "de_CH" << "de" << "CH";
    // A name without a country can only be tried on the functions themselves: QLocale would fill
    // in a country for "en" on its own.
    QTest::newRow("en, no country") << "en" << "en" << "";
    QTest::newRow("empty") << "" << "" << "";
}

void TestInternetPortal::languageAndCountry()
{
    QFETCH(QString, locale);
    QFETCH(QString, lng);
    QFETCH(QString, cty);
    QCOMPARE(kiv::PortalLanguage(locale), lng);
    QCOMPARE(kiv::PortalCountry(locale), cty);
}

void TestInternetPortal::localeOfQueryItems()
{
    QFETCH(QString, locale);
    QFETCH(QString, lng);
    QFETCH(QString, cty);
    QLocale::setDefault(QLocale(locale));
    QUrl url(Url("/portal/version"));
    AddPortalQueryItems(url);
    // QUrlQuery takes a copy of the query when it is built, so it has to come after the items were
    // added.
    const QUrlQuery query(url);
    QCOMPARE(query.queryItemValue("lng"), lng);
    QCOMPARE(query.queryItemValue("cty"), cty);
}

// Scheme, host and port all have to match those of the site, and each refused row on this machine
// changes one of them. Hosts are compared as names: localhost is refused although it leads to the
// same machine. An address without a port means port 80 for http, which is not the fixture's.
void TestInternetPortal::gate_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("portal");
    const QString host = QStringLiteral("127.0.0.1");
    const int port = m_site.Port();
    QTest::newRow("the site") << Url("/portal/channel/news") << true;
    QTest::newRow("https on the site's host and port")
        << QStringLiteral("https://%1:%2/portal/version").arg(host).arg(port) << false;
    QTest::newRow("another host")
        << QStringLiteral("http://localhost:%1/portal/version").arg(port) << false;
    QTest::newRow("another port")
        << QStringLiteral("http://%1:%2/portal/version").arg(host).arg(HttpFixture::ClosedPort())
        << false;
    QTest::newRow("default port") << QStringLiteral("http://%1/portal/version").arg(host)
                                  << false;
    QTest::newRow("ftp") << QStringLiteral("ftp://%1:%2/x").arg(host).arg(port) << false;
    QTest::newRow("a file") << QStringLiteral("file:///etc/passwd") << false;
    // The bracket of the IPv6 host is never closed, so QUrl holds an invalid address.
    QTest::newRow("not an address") << QStringLiteral("http://[::1") << false;
}

// IsPortalUrl() is checked first, then every way out for a refused address: startDownload() gives
// no reply, OpenPortalUrl() returns false, and requestItem() does nothing. A refused item sends no
// updateFinished(), unlike a download that was started and failed, so a caller cannot rely on the
// signal here.
void TestInternetPortal::gate()
{
    QFETCH(QString, address);
    QFETCH(bool, portal);
    const QUrl url(address);
    QCOMPARE(IsPortalUrl(url), portal);
    if (portal)
        return;
    // Has to exist before OpenPortalUrl() is called, because it records the addresses that would
    // go to the browser.
    UrlCatcher browser;
    QCOMPARE(m_portal->startDownload(url), nullptr);
    QVERIFY(!OpenPortalUrl(url));
    QVERIFY(browser.opened.isEmpty());
    QSignalSpy finished(m_portal.get(), &InternetPortal::updateFinished);
    m_portal->requestItem(QStringLiteral("news"), url);
    QVERIFY(!m_portal->isRunning(QStringLiteral("news")));
    // Give a request that should not exist the time to arrive anyway.
    QTest::qWait(50);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(m_site.Requests().size(), 0);
}

void TestInternetPortal::requestCarriesUserAgentAndItems()
{
    m_site.Serve("/portal/channel/news", 200, "body");
    QSignalSpy finished(m_portal.get(), &InternetPortal::updateFinished);
    // The address brings its own item, x, which has to arrive ahead of the common ones.
    m_portal->requestItem(QStringLiteral("news"), QUrl(Url("/portal/channel/news?x=1")));
    QVERIFY(finished.wait(5000));
    QCOMPARE(m_site.Requests().size(), 1);
    const HttpFixture::Request request = m_site.Requests().first();
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.QueryKeys(), QStringList{"x"} + CommonKeys);
    QCOMPARE(request.QueryValue("lng"), QStringLiteral("de"));
    QCOMPARE(request.QueryValue("cty"), QStringLiteral("CH"));
    QCOMPARE(request.QueryValue("osd"), GetWindowsVersionName());
    const QString agent = QStringLiteral("Kivano/7.0.6 (") + GetSystemInfoText() + ")";
    // The agent is compared twice: as the function gives it and as the server received it, so a
    // request that does not use it is noticed.
    QCOMPARE(InternetPortal::userAgent(), agent);
    QCOMPARE(request.headers.value("user-agent"), agent.toLatin1());
}

void TestInternetPortal::oneRequestPerItem()
{
    HttpFixture::Answer slow;
    slow.body = "first";
    // Keeps the first download under way while the second request is made.
    slow.delayMs = 200;
    m_site.Serve("/portal/channel/news", slow);
    QSignalSpy finished(m_portal.get(), &InternetPortal::updateFinished);
    const QUrl news(Url("/portal/channel/news"));
    m_portal->requestItem(QStringLiteral("news"), news);
    // The item id decides, not the address: while news is running, a request for it with another
    // address is dropped. It is not queued either, since /portal/channel/other is never asked for.
    m_portal->requestItem(QStringLiteral("news"), QUrl(Url("/portal/channel/other")));
    QVERIFY(m_portal->isRunning(QStringLiteral("news")));
    QVERIFY(finished.wait(5000));
    QTest::qWait(50);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toString(), QStringLiteral("news"));
    QCOMPARE(m_site.Count("/portal/channel/news"), 1);
    QCOMPARE(m_site.Count("/portal/channel/other"), 0);
    QVERIFY(!m_portal->isRunning(QStringLiteral("news")));
    // Once it ended, the next request is a new download.
    m_portal->requestItem(QStringLiteral("news"), news);
    QVERIFY(finished.wait(5000));
    QCOMPARE(m_site.Count("/portal/channel/news"), 2);
}

// The cache has to hold the answer byte for byte, so the body mixes a CR LF, a two-byte UTF-8
// character and a zero byte. Text conversion or C string handling on the way would change it.
void TestInternetPortal::goodAnswerReplacesCache()
{
    // Every byte of the literal but its closing zero, the zero in the middle included.
    static const char kBody[] = "<rss>\r\n\xc3\xa9\x00 kept as it came</rss>";
    // sizeof also counts the terminator, hence the minus one. Without an explicit length,
    // QByteArray would stop at the zero in the middle.
    const QByteArray body(kBody, int(sizeof kBody) - 1);
    m_site.Serve("/portal/version", 200, body);
    QVERIFY(m_portal->writeCache(QStringLiteral("version"), "old"));
    QSignalSpy finished(m_portal.get(), &InternetPortal::updateFinished);
    m_portal->requestItem(QStringLiteral("version"), QUrl(Url("/portal/version")));
    QVERIFY(finished.wait(5000));
    QCOMPARE(m_portal->readCache(QStringLiteral("version")), body);
    QCOMPARE(FileBytes(m_cache->filePath(QStringLiteral("version"))), body);
    // The folder holds the item's file and nothing else, so no temporary file was left by the
    // replacement.
    QCOMPARE(QDir(m_cache->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"version"});
}

void TestInternetPortal::failedDownloadKeepsCache_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("404") << "404";
    QTest::newRow("500") << "500";
    QTest::newRow("204 without body") << "204";
    QTest::newRow("301 to another host") << "301";
    QTest::newRow("refused connection") << "refused";
    QTest::newRow("body cut by a closed connection") << "cut";
    QTest::newRow("no answer within the timeout") << "hang";
    QTest::newRow("one byte over 8 MB") << "large";
}

// A failed download still sends updateFinished() once with the item's id, leaves the old copy in
// place and frees the item. The signal therefore only says that the attempt ended, and a reader
// takes whatever readCache() gives.
void TestInternetPortal::failedDownloadKeepsCache()
{
    QFETCH(QString, kind);
    const QString path = QStringLiteral("/portal/version");
    HttpFixture::Answer answer;
    // A body unlike the old copy, so that an error page or half an answer written to the cache
    // would be seen in the comparison.
    answer.body = QByteArray(4000, 'n');
    if (kind == QLatin1String("404") || kind == QLatin1String("500")
        || kind == QLatin1String("204"))
        answer.status = kind.toInt();
    if (kind == QLatin1String("204"))
        answer.body.clear();
    if (kind == QLatin1String("301")) {
        answer.status = 301;
        answer.location = "http://www.example.invalid/version";
    }
    // 8 x 1,048,576 + 1 = 8,388,609 bytes, one more than any answer of the site may hold.
    if (kind == QLatin1String("large"))
        answer.body = QByteArray(8 * 1024 * 1024 + 1, 'n');
    // The cut answer begins like a good one and its connection closes too early, so the status
    // alone does not show the failure.
    answer.cutBody = kind == QLatin1String("cut");
    answer.hang = kind == QLatin1String("hang");
    m_site.Serve(path, answer);
    if (kind == QLatin1String("refused"))
        m_site.Pause();
    // Has to be set before the request. It ends the row where the server never answers after 300
    // ms, well within the 10 seconds waited below.
    m_portal->setTransferTimeout(300);

    const QByteArray old("7.0.5\n");
    QVERIFY(m_portal->writeCache(QStringLiteral("version"), old));
    QSignalSpy finished(m_portal.get(), &InternetPortal::updateFinished);
    m_portal->requestItem(QStringLiteral("version"), QUrl(Url(path)));
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toString(), QStringLiteral("version"));
    QCOMPARE(FileBytes(m_cache->filePath(QStringLiteral("version"))), old);
    QCOMPARE(m_portal->readCache(QStringLiteral("version")), old);
    // The item is free again: the failure did not leave it running.
    QVERIFY(!m_portal->isRunning(QStringLiteral("version")));
    // Nor its reply: a run of failures would otherwise keep every one of them until the end.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Replies released with deleteLater() stay children of the portal until the deferred deletion
    // is handled, and sending that event above does it at once. What is still found here was never
    // released.
    QCOMPARE(m_portal->findChildren<QNetworkReply *>().size(), 0);
}

// The answer arrives complete, but storing it fails. The old copy is written first, while writing
// still works.
void TestInternetPortal::unwritableCacheKeepsOldFile()
{
    const QByteArray old("7.0.5\n");
    QVERIFY(m_portal->writeCache(QStringLiteral("version"), old));
    m_site.Serve("/portal/version", 200, QByteArray(64 * 1024, 'v'));
    QSignalSpy finished(m_portal.get(), &InternetPortal::updateFinished);
    {
        // A read-only folder where permissions hold, a full disk for the super-user.
        QFile::Permissions before = QFile::permissions(m_cache->path());
        const bool superUser = geteuid() == 0;
        std::unique_ptr<FullDisk> full;
        if (superUser)
            full = std::make_unique<FullDisk>(1024);
        else
            QVERIFY(QFile::setPermissions(m_cache->path(),
                                          QFile::ReadOwner | QFile::ExeOwner));
        m_portal->requestItem(QStringLiteral("version"), QUrl(Url("/portal/version")));
        const bool arrived = finished.wait(5000);
        // Comes before QVERIFY, which leaves the function when it fails: the folder would
        // otherwise stay read-only and could not be emptied afterwards. The file limit needs no
        // such step, as its guard ends with the block.
        if (!superUser)
            QFile::setPermissions(m_cache->path(), before);
        QVERIFY(arrived);
    }
    QCOMPARE(finished.count(), 1);
    // A read-only folder stops files from being created or renamed in it, not an existing file
    // from being overwritten, so this would also catch a cache that writes straight into the old
    // file.
    QCOMPARE(FileBytes(m_cache->filePath(QStringLiteral("version"))), old);
    QCOMPARE(QDir(m_cache->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"version"});
}

void TestInternetPortal::cacheStaysInItsFolder_data()
{
    QTest::addColumn<QString>("id");
    // The place the id leads to when it is joined to the cache folder, given from the folder above
    // it.
    QTest::addColumn<QString>("target");
    QTest::newRow("the folder above") << "../outside" << "outside";
    QTest::newRow("a folder beside") << "../Other/outside" << "Other/outside";
}

// An item id names a file of the cache folder and nothing else: one that climbs out of it
// neither writes, reads nor removes a file there.
void TestInternetPortal::cacheStaysInItsFolder()
{
    QFETCH(QString, id);
    QFETCH(QString, target);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // The folder beside the cache has to exist, or a write there would fail for that reason alone
    // and prove nothing.
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("Other")));
    // A portal of its own, one level below the temporary root, so that an id which did climb out
    // would still land inside the root.
    InternetPortal portal(root.filePath(QStringLiteral("Portal")));
    const QString outside = root.filePath(target);

    QVERIFY(!portal.writeCache(id, "written"));
    QVERIFY(!QFile::exists(outside));

    // The file is put there only now, after the write was tried. Reading and removing need a file
    // that exists, or they would fail in any case.
    QFile file(outside);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write("kept"), qint64(4));
    file.close();
    QCOMPARE(portal.readCache(id), QByteArray());
    QVERIFY(!portal.removeCache(id));
    QCOMPARE(FileBytes(outside), QByteArray("kept"));
}

// Destroying the portal in the middle of a download has to drop the answer: no signal and no cache
// file.
void TestInternetPortal::destroyedPortalWritesNothing()
{
    HttpFixture::Answer slow;
    slow.body = "late";
    slow.delayMs = 100;
    m_site.Serve("/portal/channel/news", slow);
    QSignalSpy seen(&m_site, &HttpFixture::requestSeen);
    QSignalSpy finished(m_portal.get(), &InternetPortal::updateFinished);
    m_portal->requestItem(QStringLiteral("news"), QUrl(Url("/portal/channel/news")));
    // Waits until the server has the request, so the portal is destroyed with a download really
    // under way. The answer is due 100 ms later, and the 300 ms waited below go past it.
    QVERIFY(seen.wait(5000));
    m_portal.reset();
    QTest::qWait(300);
    QCOMPARE(finished.count(), 0);
    QVERIFY(!QFile::exists(m_cache->filePath(QStringLiteral("news"))));
}

void TestInternetPortal::runWithoutNetwork()
{
    m_site.Serve("/portal/version", 200, "7.1");
    InternetPortal::SetNetworkAllowed(false);
    QSignalSpy finished(m_portal.get(), &InternetPortal::updateFinished);
    // The address is the site's own, so it is the switch and not the address check that refuses
    // it. As with a refused address, requestItem() then sends no signal.
    QCOMPARE(m_portal->startDownload(QUrl(Url("/portal/version"))), nullptr);
    m_portal->requestItem(QStringLiteral("version"), QUrl(Url("/portal/version")));
    QTest::qWait(50);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(m_site.Requests().size(), 0);
    // Pages still open in the browser: that is the user's own choice.
    UrlCatcher browser;
    QVERIFY(OpenPortalUrl(QUrl(Url("/portal/help"))));
    QCOMPARE(browser.opened.size(), 1);
}

// A reply from startDownload() belongs to no item: when it ends there is no updateFinished() and
// no cache file, and its body is still unread for the caller. The updater gets its list and files
// through such replies.
void TestInternetPortal::updaterRepliesAreNotItems()
{
    m_site.Serve("/portal/addons/filters", 200, "list");
    QSignalSpy finished(m_portal.get(), &InternetPortal::updateFinished);
    QNetworkReply *reply = m_portal->startDownload(QUrl(Url("/portal/addons/filters")));
    QVERIFY(reply);
    QSignalSpy done(reply, &QNetworkReply::finished);
    QVERIFY(done.wait(5000));
    QTest::qWait(20);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(QDir(m_cache->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(reply->readAll(), QByteArray("list"));
}

// A run that never downloads (a command line run) must not load the system's network plugins;
// the first download makes the one manager that every later download shares.
void TestInternetPortal::networkManagerOnlyForDownloads()
{
    // Counts anew at each call, so the same check can be made before and after the first download.
    const auto managers = [this] {
        return m_portal->findChildren<QNetworkAccessManager *>().size();
    };
    QCOMPARE(managers(), 0);
    QCOMPARE(m_portal->startDownload(QUrl(QStringLiteral("https://elsewhere.invalid/x"))),
             nullptr);
    InternetPortal::SetNetworkAllowed(false);
    QCOMPARE(m_portal->startDownload(QUrl(Url("/portal/version"))), nullptr);
    InternetPortal::SetNetworkAllowed(true);
    // One call was refused for its address and one by the switch, and neither made a manager: both
    // checks come before it is created.
    QCOMPARE(managers(), 0);
    InternetPortal withoutCache(QString{});
    QCOMPARE(withoutCache.startDownload(QUrl(Url("/portal/version"))), nullptr);
    QCOMPARE(withoutCache.findChildren<QNetworkAccessManager *>().size(), 0);

    m_site.Serve("/portal/version", 200, "7.1");
    m_site.Serve("/portal/channel/news", 200, "news");
    QSignalSpy finished(m_portal.get(), &InternetPortal::updateFinished);
    m_portal->requestItem(QStringLiteral("version"), QUrl(Url("/portal/version")));
    QVERIFY(finished.wait(5000));
    QCOMPARE(managers(), 1);
    m_portal->requestItem(QStringLiteral("news"), QUrl(Url("/portal/channel/news")));
    QVERIFY(finished.wait(5000));
    // The second download uses the manager of the first, so the count stays at 1.
    QCOMPARE(managers(), 1);
    QCOMPARE(m_portal->readCache(QStringLiteral("version")), QByteArray("7.1"));
    QCOMPARE(m_portal->readCache(QStringLiteral("news")), QByteArray("news"));
}

QTEST_MAIN(TestInternetPortal)
#include "tst_internetportal.moc"

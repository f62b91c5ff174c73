/*
 * Drives KivanoPortal against a local HTTP fixture that plays the web site, and checks the
 * addresses it builds, the signals it raises and the copies it stores. initTestCase() starts the
 * fixture, makes it the site and fixes the locale once; init() then clears the fixture and pairs a
 * new portal with an empty cache folder, so tests do not see each other's downloads. Updates run
 * asynchronously: a test serves an answer, attaches a QSignalSpy, calls an update method and waits
 * for the signal before it reads the stored item.
 */
#include "appglobals.h"
#include "httpfixture.h"
#include "kivanoportal.h"
#include "kivtest.h"
#include "languagedll.h"
#include "msgmgr.h"
#include "scripteddialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

#include <sys/stat.h>
#include <sys/types.h>

namespace {

// Gives the names in the query in the order they stand, repeats included, so a comparison with a
// list checks order as well as presence.
QStringList Keys(const QUrl &url)
{
    QStringList keys;
    for (const auto &item : QUrlQuery(url).queryItems())
        keys.append(item.first);
    return keys;
}

const QStringList CommonKeys = {"app", "vno", "cty", "lng", "osd"};

// The title goes in without XML escaping, so a caller must pass text free of & and <.
QByteArray Channel(const QString &title)
{
    return "<rss version=\"2.0\"><channel><item><title>" + title.toUtf8()
           + "</title></item></channel></rss>";
}

} // namespace

// The program's portal: the addresses of the maker's site, the items it requests and the signal
// each finished download raises, failed ones too.
class TestKivanoPortal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void portalAddresses();
    void pageAddresses_data();
    void pageAddresses();
    void supportPageOpensUnchanged();
    void helpTopics();
    void itemsAndSignals();
    void failedVersionKeepsPreviousText();
    void otherIds();
    void unreadableCachedChannelGoesOnce_data();
    void unreadableCachedChannelGoesOnce();

private:
    HttpFixture m_site;
    // Declared before m_portal, so the portal is destroyed first and its folder is removed after
    // it.
    std::unique_ptr<QTemporaryDir> m_cache;
    std::unique_ptr<KivanoPortal> m_portal;
};

void TestKivanoPortal::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(m_site.Listen());
    QVERIFY(UseFixtureAsSite(m_site));
    LanguageDll::DestroyInstance();
    // pageAddresses() relies on this locale: it expects lng=de and cty=CH.
    QLocale::setDefault(QLocale(QStringLiteral("de_CH")));
}

void TestKivanoPortal::init()
{
    m_site.Reset();
    m_cache = std::make_unique<QTemporaryDir>();
    m_portal = std::make_unique<KivanoPortal>(m_cache->path(), nullptr);
}

void TestKivanoPortal::cleanup()
{
    // m_cache stays until the next init() replaces it, so the old portal is gone before
    // QTemporaryDir deletes the folder under it.
    m_portal.reset();
}

void TestKivanoPortal::portalAddresses()
{
    const QUrl highlights = GetChannelUrl(QStringLiteral("highlights"));
    QCOMPARE(highlights.path(), QStringLiteral("/portal/channel/highlights"));
    // The bare address has no query. The common keys are added when the request is sent, as
    // itemsAndSignals() checks on the fixture's side.
    QVERIFY(!highlights.hasQuery());
    QCOMPARE(highlights.toString(), m_site.Root() + "/portal/channel/highlights");
    QCOMPARE(GetChannelUrl(QStringLiteral("news")).path(), QStringLiteral("/portal/channel/news"));
    QCOMPARE(GetVersionUrl().path(), QStringLiteral("/portal/version"));
    QCOMPARE(KivanoPortal::addOnsListUrl().path(), QStringLiteral("/portal/addons/filters"));
    QVERIFY(!KivanoPortal::addOnsListUrl().hasQuery());
    // Nothing has been downloaded yet.
    QVERIFY(!m_portal->news().isValid());
    QVERIFY(!m_portal->highlights().isValid());
    QCOMPARE(m_portal->lastProgramVersion(), QString());
}

void TestKivanoPortal::pageAddresses_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("cmd");
    QTest::newRow("0 home") << 0 << "home";
    QTest::newRow("1 support") << 1 << "support";
    QTest::newRow("2 manual") << 2 << "manual";
    QTest::newRow("3 download") << 3 << "download";
    QTest::newRow("8 contact form") << 8 << "contactform";
    QTest::newRow("4 unknown") << 4 << "home";
    QTest::newRow("99 unknown") << 99 << "home";
}

void TestKivanoPortal::pageAddresses()
{
    QFETCH(int, page);
    QFETCH(QString, cmd);
    const QUrl url = GetPortalPageUrl(static_cast<PortalPage>(page));
    QCOMPARE(url.path(), QStringLiteral("/redirect/kivano70.php"));
    // The order counts: cmd, app, vno, cty, lng, osd, sno.
    QCOMPARE(Keys(url), QStringList{"cmd"} + CommonKeys + QStringList{"sno"});
    const QUrlQuery query(url);
    QCOMPARE(query.queryItemValue("cmd"), cmd);
    QCOMPARE(query.queryItemValue("sno"), QStringLiteral("70006-140408"));
    QCOMPARE(query.queryItemValue("lng"), QStringLiteral("de"));
    QCOMPARE(query.queryItemValue("cty"), QStringLiteral("CH"));
    if (page == 2)
        QCOMPARE(GetManualUrl(), url);
}

void TestKivanoPortal::supportPageOpensUnchanged()
{
    UrlCatcher browser;
    QVERIFY(OpenPortalPage(PortalPage::Support));
    QCOMPARE(browser.opened.size(), 1);
    // Compares the whole address. A page address carries the common keys already, so opening it
    // must not append them a second time, unlike the help topics below.
    QCOMPARE(browser.opened.first(), GetPortalPageUrl(PortalPage::Support));
    QVERIFY(m_portal->OpenPage(8));
    QCOMPARE(QUrlQuery(browser.opened.last()).queryItemValue("cmd"),
             QStringLiteral("contactform"));
}

void TestKivanoPortal::helpTopics()
{
    // The topic is lower-cased for the path, and an empty second argument leaves the query out
    // altogether.
    const QUrl topic = GetHelpTopicUrl(QStringLiteral("DlgFindAndReplace"), QString());
    QCOMPARE(topic.path(), QStringLiteral("/portal/help/kivano70/topic/dlgfindandreplace"));
    QVERIFY(!topic.hasQuery());
    const QUrl extra = GetHelpTopicUrl(QStringLiteral("Msg"), QStringLiteral("AppMsg_72"));
    QCOMPARE(Keys(extra), QStringList{"hds"});
    QCOMPARE(QUrlQuery(extra).queryItemValue("hds"), QStringLiteral("appmsg_72"));

    UrlCatcher browser;
    // Through the help entry every help button uses.
    kiv::HelpPortal *help = m_portal.get();
    QVERIFY(help->OpenHelpTopic(QStringLiteral("DlgFindAndReplace"), QString()));
    QVERIFY(m_portal->openHelpTopic(QStringLiteral("Msg"), QStringLiteral("AppMsg_72")));
    QCOMPARE(browser.opened.size(), 2);
    QCOMPARE(browser.opened.at(0).path(), topic.path());
    // Opening a topic is what adds the common keys, after hds where there is one;
    // GetHelpTopicUrl() itself leaves them out.
    QCOMPARE(Keys(browser.opened.at(0)), CommonKeys);
    QCOMPARE(Keys(browser.opened.at(1)), QStringList{"hds"} + CommonKeys);
}

void TestKivanoPortal::itemsAndSignals()
{
    HttpFixture::Answer news;
    news.body = Channel(QStringLiteral("Fresh news"));
    // Keeps the first download running while updateNews() is called again below, so the second
    // call meets an unfinished one.
    news.delayMs = 150;
    m_site.Serve("/portal/channel/news", news);
    m_site.Serve("/portal/channel/highlights", 200, Channel(QStringLiteral("Highlight")));
    m_site.Serve("/portal/version", 200, "7.1\n");
    QSignalSpy newsSpy(m_portal.get(), &KivanoPortal::newsUpdated);
    QSignalSpy highlightsSpy(m_portal.get(), &KivanoPortal::highlightsUpdated);
    QSignalSpy versionSpy(m_portal.get(), &KivanoPortal::lastProgramVersionUpdated);
    QSignalSpy other(m_portal.get(), &InternetPortal::updateFinished);
    m_portal->updateNews();
    // A call made while the same item is being fetched starts no second request: the pair ends in
    // one request and one signal.
    m_portal->updateNews();
    QVERIFY(newsSpy.wait(5000));
    QTest::qWait(50);
    QCOMPARE(newsSpy.count(), 1);
    QCOMPARE(m_site.Count("/portal/channel/news"), 1);
    // value(0) yields an empty item when the list is empty, so a bad channel fails the comparison
    // instead of reading out of range.
    QCOMPARE(m_portal->news().channel().items().value(0).title(), QStringLiteral("Fresh news"));
    m_portal->updateNews();
    QVERIFY(newsSpy.wait(5000));
    QCOMPARE(m_site.Count("/portal/channel/news"), 2);

    m_portal->updateHighlights();
    QVERIFY(highlightsSpy.wait(5000));
    QCOMPARE(m_portal->highlights().channel().items().value(0).title(),
             QStringLiteral("Highlight"));
    m_portal->updateLastProgramVersion();
    QVERIFY(versionSpy.wait(5000));
    // The text is kept as served, final newline included; a reader that needs the bare number must
    // trim it.
    QCOMPARE(m_portal->lastProgramVersion(), QStringLiteral("7.1\n"));
    QCOMPARE(newsSpy.count(), 2);
    QCOMPARE(highlightsSpy.count(), 1);
    QCOMPARE(versionSpy.count(), 1);
    // Items of the portal raise their own signals only.
    QCOMPARE(other.count(), 0);
    for (const HttpFixture::Request &request : m_site.Requests())
        QCOMPARE(request.QueryKeys(), CommonKeys);
}

void TestKivanoPortal::failedVersionKeepsPreviousText()
{
    m_site.Serve("/portal/version", 200, "7.0.9");
    QSignalSpy versionSpy(m_portal.get(), &KivanoPortal::lastProgramVersionUpdated);
    m_portal->updateLastProgramVersion();
    QVERIFY(versionSpy.wait(5000));
    // A 404 still raises the signal, so a waiting caller is released, but its body does not
    // replace the stored 7.0.9.
    m_site.Serve("/portal/version", 404, "missing");
    m_portal->updateLastProgramVersion();
    QVERIFY(versionSpy.wait(5000));
    QCOMPARE(versionSpy.count(), 2);
    QCOMPARE(m_portal->lastProgramVersion(), QStringLiteral("7.0.9"));

    // Whatever came with status 200 is the new copy; its reader finds it is no channel.
    m_site.Serve("/portal/channel/news", 200, Channel(QStringLiteral("Kept")));
    QSignalSpy newsSpy(m_portal.get(), &KivanoPortal::newsUpdated);
    m_portal->updateNews();
    QVERIFY(newsSpy.wait(5000));
    // Unlike the 404 above, this answer overwrites the copy titled Kept, so afterwards there is no
    // valid channel left.
    m_site.Serve("/portal/channel/news", 200, "<html>proxy error</html>");
    m_portal->updateNews();
    QVERIFY(newsSpy.wait(5000));
    QVERIFY(!m_portal->news().isValid());
}

void TestKivanoPortal::otherIds()
{
    QSignalSpy ads(m_portal.get(), &KivanoPortal::adsUpdated);
    QSignalSpy other(m_portal.get(), &InternetPortal::updateFinished);
    // Ids are matched with case: ads has its own signal, while News, unlike news, is no known id
    // and goes out through the general updateFinished with the id as argument.
    m_portal->notifyUpdateFinished(QStringLiteral("ads"));
    m_portal->notifyUpdateFinished(QStringLiteral("News"));
    QCOMPARE(ads.count(), 1);
    QCOMPARE(other.count(), 1);
    QCOMPARE(other.at(0).at(0).toString(), QStringLiteral("News"));
}

void TestKivanoPortal::unreadableCachedChannelGoesOnce_data()
{
    QTest::addColumn<QByteArray>("cached"); // null: a FIFO in the file's place
    QTest::addColumn<QString>("reason");
    // "rss", "channel", then 99,998 items each inside the one before. The 257th start tag,
    // the 255th "<item>", ends at 5 + 9 + 255 x 6 = 1544.
    QTest::newRow("100,000 levels")
        << "<rss><channel>" + QByteArray("<item>").repeated(99998)
               + QByteArray("</item>").repeated(99998) + "</channel></rss>"
        << "Elements nested deeper than 256 levels (line 1, column 1544)";
    // "<rss><channel><item><title>x": 5 + 9 + 6 + 7 + 1 = 28 characters, then the end.
    QTest::newRow("cut short") << QByteArray("<rss><channel><item><title>x")
                               << "Not well-formed XML (line 1, column 28)";
    // Empty but not null, so this row is written as a file of 0 bytes; a null QByteArray picks the
    // FIFO instead.
    QTest::newRow("empty") << QByteArray("") << "Not well-formed XML (line 1, column 0)";
    // 8 x 1024 x 1024 = 8388608.
    QTest::newRow("over the bound") << QByteArray(8 * 1024 * 1024 + 1, ' ')
                                    << "Larger than 8388608 bytes";
    QTest::newRow("FIFO") << QByteArray() << "Not a regular file";
}

// A cached channel that cannot be read would fail the start page at every start: it goes, with
// one message saying why, and the other channel stays. The message waits in the list: no box
// stops the start (the scripted dialogs fail on any notice), and nothing beeps.
void TestKivanoPortal::unreadableCachedChannelGoesOnce()
{
    QFETCH(QByteArray, cached);
    QFETCH(QString, reason);
    // The message list belongs to the application globals, so they must exist before GetMsgMgr()
    // and before the first read.
    QVERIFY(CreateAppGlobals());
    ScriptedDialogs dialogs;
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    QVERIFY(messages);
    QVERIFY(messages->IsMsgDisplay());
    const QString path = QDir(m_cache->path()).filePath(QStringLiteral("news"));
    // mkfifo() returns 0 on success. An ordinary open of a FIFO for reading blocks until a writer
    // comes, and none does here, so a reader that simply opened the path would hang the test.
    if (cached.isNull())
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(m_portal->writeCache(QStringLiteral("news"), cached));
    QVERIFY(m_portal->writeCache(QStringLiteral("highlights"), Channel(QStringLiteral("Kept"))));

    // This read is what triggers the removal and the message; writeCache() accepted the bytes as
    // they were.
    QVERIFY(!m_portal->news().isValid());
    QVERIFY(!QFileInfo::exists(path));
    // exists() follows links and is false for a dangling one, so this rules out a link left in the
    // file's place.
    QVERIFY(!QFileInfo(path).isSymLink());
    QCOMPARE(messages->GetMessageCount(), 1);
    const MsgMgrMessage message = messages->GetMessage(messages->GetMessageIds().constFirst());
    QCOMPARE(message.msgId, QStringLiteral("SystemMsg::ERR_COPIARIMOSSA"));
    QCOMPARE(message.text, "Stored copy removed, it could not be read: " + reason);
    QCOMPARE(message.extraText, path);
    // Read again (the start page reads at every start and after every download): nothing
    // left to report.
    QVERIFY(!m_portal->news().isValid());
    QCOMPARE(messages->GetMessageCount(), 1);
    QCOMPARE(m_portal->highlights().channel().items().value(0).title(), QStringLiteral("Kept"));
    QCOMPARE(dialogs.Questions().size(), 0);
    QCOMPARE(dialogs.BeepCount(), 0);
    DeleteAppGlobals();
}

QTEST_MAIN(TestKivanoPortal)
#include "tst_kivanoportal.moc"

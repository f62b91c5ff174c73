// The portal while no web site is configured, the program's default: nothing is requested,
// nothing is announced, cached copies of a site configured earlier are not shown, and help and
// the manual open the pages shipped with the program.
#include "appglobals.h"
#include "appicons.h"
#include "helppages.h"
#include "httpfixture.h"
#include "impostazionibase.h"
#include "kivanoportal.h"
#include "kivtest.h"
#include "localfileopener.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Creates missing parent folders and overwrites an existing file. True only when every byte was
// accepted, so a short write fails the caller's QVERIFY.
bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// init() gives the tests the same start: default settings, cached copies of news and version, a
// small help folder, and openers that record instead of opening. A test then asks the portal for
// something and looks at m_opened, the spies or the returned value.
class TestPortalWithoutSite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void noSiteByDefault();
    void nothingRequestedNothingAnnounced();
    void earlierCopiesNotShown();
    void helpOpensShippedPages_data();
    void helpOpensShippedPages();
    void otherPagesOpenNothing();
    void configuredSiteIsUsed();

private:
    // Listens from the start, but only configuredSiteIsUsed() puts its address into the settings.
    HttpFixture m_site;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<KivanoPortal> m_portal;
    // Paths and addresses from the three openers set in init(), in the order they came.
    QStringList m_opened;
};

void TestPortalWithoutSite::initTestCase()
{
    KIV_TEST_INIT();
    qunsetenv("KIVANO_SITE_ROOT");
    QVERIFY(m_site.Listen());
}

void TestPortalWithoutSite::init()
{
    m_site.Reset();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(CreateAppGlobals());
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    // Set before the defaults are loaded, so the store lies in the test's own folder; needs the
    // globals made above.
    settings->SetStoreFile(m_dir->filePath(QStringLiteral("settings.ini")));
    settings->SetDefaults();
    const QString cache = m_dir->filePath(QStringLiteral("cache"));
    m_portal = std::make_unique<KivanoPortal>(cache, nullptr);
    // A copy left by a site configured on an earlier day.
    QVERIFY(WriteFile(cache + QLatin1String("/news"),
                      "<rss version=\"2.0\"><channel><item><title>Old</title></item></channel>"
                      "</rss>"));
    QVERIFY(WriteFile(cache + QLatin1String("/version"), "7.1"));
    const QString help = m_dir->filePath(QStringLiteral("help"));
    // Topics stand in lower case here, though the tests ask in mixed case. A * at the end covers a
    // whole catalogue.
    QVERIFY(WriteFile(help + QLatin1String("/topics.map"),
                      "# topic page\n"
                      "dlgbloccaregistrazioni  lock-transactions.html\n"
                      "contamsg::*  messages.html\n"));
    QVERIFY(WriteFile(help + QLatin1String("/en/index.html"), "<html/>"));
    QVERIFY(WriteFile(help + QLatin1String("/en/lock-transactions.html"), "<html/>"));
    QVERIFY(WriteFile(help + QLatin1String("/en/messages.html"), "<html/>"));
    kiv::HelpPages::SetFolder(help);
    m_opened.clear();
    // The three callbacks return true, so the portal takes the opening as done. They capture this
    // and must be removed before the test object goes, which cleanup() does.
    kiv::HelpPages::SetPageShower([this](const QString &path) {
        m_opened.append(path);
        return true;
    });
    kiv::SetLocalFileOpener([this](const QString &path) {
        m_opened.append(path);
        return true;
    });
    kiv::SetUrlOpener([this](const QString &url) {
        m_opened.append(url);
        return true;
    });
}

void TestPortalWithoutSite::cleanup()
{
    // The portal goes before the globals, the reverse of the order in init().
    m_portal.reset();
    kiv::HelpPages::SetPageShower({});
    kiv::SetLocalFileOpener({});
    kiv::SetUrlOpener({});
    kiv::HelpPages::SetFolder(QString());
    DeleteAppGlobals();
}

void TestPortalWithoutSite::noSiteByDefault()
{
    QCOMPARE(ToolMgr::GetImpostazioni()->WebSiteAddress, QString());
    QVERIFY(!KivanoPortal::HasSite());
    QCOMPARE(GetWebUrl(0), QString());
    QCOMPARE(GetWebUrl(1), QString());
    QCOMPARE(GetWebUrl(2), QString());
    QVERIFY(KivanoPortal::addOnsListUrl().isEmpty());
}

void TestPortalWithoutSite::nothingRequestedNothingAnnounced()
{
    QSignalSpy news(m_portal.get(), &KivanoPortal::newsUpdated);
    QSignalSpy highlights(m_portal.get(), &KivanoPortal::highlightsUpdated);
    QSignalSpy version(m_portal.get(), &KivanoPortal::lastProgramVersionUpdated);
    m_portal->updateNews();
    m_portal->updateHighlights();
    m_portal->updateLastProgramVersion();
    // Let anything that was started end: a refused request never announces itself.
    QTest::qWait(200);
    QCOMPARE(news.count(), 0);
    QCOMPARE(highlights.count(), 0);
    QCOMPARE(version.count(), 0);
    QCOMPARE(m_site.Requests().size(), 0);
}

void TestPortalWithoutSite::earlierCopiesNotShown()
{
    // The file news is there, written by init(), yet it does not count while HasSite() is false;
    // configuredSiteIsUsed() reads the same file as valid.
    QVERIFY(!m_portal->news().isValid());
    QVERIFY(!m_portal->highlights().isValid());
    QCOMPARE(m_portal->lastProgramVersion(), QString());
}

void TestPortalWithoutSite::helpOpensShippedPages_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("page");
    QTest::newRow("dialog, any case") << "DlgBloccaRegistrazioni"
                                      << "en/lock-transactions.html";
    // No line in topics.map names this message, so contamsg::* matches it, ignoring case, and
    // leads to messages.html.
    QTest::newRow("message by its catalogue") << "ContaMsg::IVAASALDO_TABELLANONVALIDA"
                                              << "en/messages.html";
    QTest::newRow("unknown topic: the contents") << "NoSuchDialog"
                                                 << "en/index.html";
}

void TestPortalWithoutSite::helpOpensShippedPages()
{
    QFETCH(QString, topic);
    QFETCH(QString, page);
    QVERIFY(m_portal->openHelpTopic(topic, QString()));
    // Folder() ends in a slash, though init() set the folder without one: the page name is
    // appended directly. Comparing the whole list also shows that just one page was opened.
    QCOMPARE(m_opened, QStringList{kiv::HelpPages::Folder() + page});
}

void TestPortalWithoutSite::otherPagesOpenNothing()
{
    QVERIFY(m_portal->openPage(PortalPage::Manual));
    QCOMPARE(m_opened, QStringList{kiv::HelpPages::Folder() + QLatin1String("en/index.html")});
    m_opened.clear();
    // The shipped pages stand in for the manual alone, so these four must report false and leave
    // m_opened empty.
    for (PortalPage page :
         {PortalPage::Support, PortalPage::Download, PortalPage::ContactForm, PortalPage::Home})
        QVERIFY(!m_portal->openPage(page));
    QCOMPARE(m_opened, QStringList());
}

void TestPortalWithoutSite::configuredSiteIsUsed()
{
    // The slash at the end is dropped again, as GetWebUrl(0) shows below. The portal made in
    // init() picks up the new address without being rebuilt.
    ToolMgr::GetImpostazioni()->WebSiteAddress = m_site.Root() + QLatin1Char('/');
    QVERIFY(KivanoPortal::HasSite());
    QCOMPARE(GetWebUrl(0), m_site.Root());
    QVERIFY(!KivanoPortal::addOnsListUrl().isEmpty());
    QVERIFY(m_portal->news().isValid());
    QCOMPARE(m_portal->lastProgramVersion(), QStringLiteral("7.1"));
    // With a site set, the topic leads to the site although topics.map has a page for it.
    QVERIFY(m_portal->openHelpTopic(QStringLiteral("DlgBloccaRegistrazioni"), QString()));
    QCOMPARE(m_opened.size(), 1);
    QVERIFY2(m_opened.first().startsWith(m_site.Root() + QLatin1String("/portal/help/")),
             qPrintable(m_opened.first()));
}

QTEST_MAIN(TestPortalWithoutSite)
#include "tst_portalwithoutsite.moc"

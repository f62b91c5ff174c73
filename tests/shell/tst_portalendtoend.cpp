/*
 * Runs the application object against an HTTP fixture that plays the program's site, and checks
 * both what the user would see and which requests reached the fixture. The fixture is reset and
 * loaded with its standard answers before every test, so request counts start from zero. A test
 * that needs the main window changes the settings or the command line after creating the
 * application object, then enters RunWith with a check that drives the window from inside the
 * event loop, and compares the captured results once the run is over. The last test starts the
 * real executable as a second process instead. The fixture answers from this process's event loop,
 * so a wait has to keep that loop turning.
 */
#include "addonsupdater.h"
#include "appglobals.h"
#include "dlgfindandreplace.h"
#include "dlggestiscifiltri.h"
#include "filterlibrary.h"
#include "httpfixture.h"
#include "impostazionibase.h"
#include "internetportal.h"
#include "kiv70.h"
#include "kivanoportal.h"
#include "kivtest.h"
#include "msgmgr.h"
#include "pr2app.h"
#include "scripteddialogs.h"
#include "strufindreplace.h"
#include "winstartpage.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiSubWindow>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QThread>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>

#include <functional>

namespace {

// Numbers start at 1, so a count of 2 and the prefix "News" give "News 1" and "News 2". A count of
// 0 would still give a well-formed channel, without items.
QByteArray Channel(int count, const QByteArray &prefix)
{
    QByteArray body = "<rss version=\"2.0\"><channel><title>C</title>";
    for (int i = 1; i <= count; ++i)
        body += "<item><title>" + prefix + ' ' + QByteArray::number(i) + "</title><link>http://h/"
                + QByteArray::number(i) + "</link></item>";
    return body + "</channel></rss>";
}

// Runs the program object's run step with check called once its event loop runs; the window
// closes after it.
int RunWith(Pr2App &application, const std::function<void(kiv70 *)> &check)
{
    // With the automatic quit off, the loop ends through the connection below, which is taken away
    // after the run so that connections do not pile up from one run to the next.
    QApplication::setQuitOnLastWindowClosed(false);
    const auto connection =
        QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, &QCoreApplication::quit);
    // Declared before it is assigned because the lambda posts itself again through the reference;
    // it has to stay alive until Run returns.
    std::function<void()> inspect;
    inspect = [&inspect, check]() {
        // At level 0 the timer fired from a processEvents call during start-up, before the real
        // loop was entered. The check would then come too early, so it is posted again.
        if (QThread::currentThread()->loopLevel() == 0) {
            QTimer::singleShot(0, qApp, inspect);
            return;
        }
        kiv70 *window = GetMainWindow();
        check(window);
        // The check may have closed the window itself, and a null window is handed to it as well,
        // so both cases are tested before closing.
        if (window && window->isVisible())
            window->close();
    };
    // Run blocks until the loop ends, so whatever has to happen inside it is posted beforehand.
    QTimer::singleShot(0, qApp, inspect);
    QTimer::singleShot(60000, qApp, []() { QCoreApplication::exit(99); });
    const int result = application.Run();
    QObject::disconnect(connection);
    return result;
}

// How long a wait for the program's start page, its downloads and its updates may last: only a
// limit, far above a normal run, as a busy machine slows them.
constexpr int WaitLimitMs = 60000;

// Lets the event loop run until the condition holds or the time is up.
bool WaitFor(const std::function<bool()> &condition, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the time, so one that already holds succeeds even with a
    // limit of 0. It is called once per turn and may therefore also record what it saw.
    while (!condition()) {
        if (timer.elapsed() > milliseconds)
            return false;
        // Events are handled here rather than only slept through, because downloads, page updates
        // and the fixture's answers all need this loop. The short sleep after it keeps the wait
        // from spinning.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// Gives null for a null window, for a window without a start page and for a page of another type,
// so callers need just one test.
WinStartPage *StartPageOf(kiv70 *window)
{
    QMdiSubWindow *sub = window ? window->GetStartPage() : nullptr;
    return sub ? qobject_cast<WinStartPage *>(sub->widget()) : nullptr;
}

} // namespace

// The program against a local portal: the start page's news, the help of a dialog, the update
// check, the filter update and a run without network.
class TestPortalEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this before each data row too, so both rows of programAsksTheSite count their
    // requests from zero.
    void init();

    void startPageShowsNews();
    void deepCachedNewsGoesAtStart();
    void helpOfFindDialog();
    void versionCheckOffersDownload();
    void filterManagerUpdatesFilters();
    void noNetworkRunAsksNothing();
    void noNetworkRunChecksForUpdatesWhenAsked();
    void programAsksTheSite_data();
    void programAsksTheSite();

private:
    // One server for the whole test object: it listens from initTestCase on, and init() resets it
    // between tests.
    HttpFixture m_site;
};

void TestPortalEndToEnd::initTestCase()
{
    KIV_TEST_INIT();
    // Listening comes first, since the address handed over in the next step belongs to a running
    // server.
    QVERIFY(m_site.Listen());
    QVERIFY(UseFixtureAsSite(m_site));
    // Applies to the start pages of this process. The executable started by programAsksTheSite
    // keeps its own, longer delay.
    WinStartPage::SetRefreshDelay(50);
    // The program looks for its translations beside itself.
    const QString lang = QCoreApplication::applicationDirPath() + QLatin1String("/Lang");
    QVERIFY(QDir().mkpath(lang));
    const QDir staged(QStringLiteral(KIVANO_LANG_DIR));
    for (const QString &file : staged.entryList({QStringLiteral("*.qm")}, QDir::Files)) {
        const QString target = lang + QLatin1Char('/') + file;
        (void)QFile::copy(staged.filePath(file), target); // fails only for a file in place
    }
}

void TestPortalEndToEnd::init()
{
    m_site.Reset();
    // Twelve items are more than the eight the page lists, which lets startPageShowsNews see the
    // cut after "News 8".
    m_site.Serve("/portal/channel/news", 200, Channel(12, "News"));
    m_site.Serve("/portal/channel/highlights", 200, Channel(3, "Highlight"));
    // Newer than the 7.0.6 the program announces in its user agent, so a version check has an
    // update to offer.
    m_site.Serve("/portal/version", 200, "7.1");
}

void TestPortalEndToEnd::startPageShowsNews()
{
    // The settings belong to the application object, so they can be changed only between its
    // creation and the run.
    Pr2App application;
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    settings->CheckForProgramUpdate = false;
    settings->DownloadNews = true;
    // A last update this far back leaves the channels due for a download.
    settings->DateLastChannelsUpdate = QStringLiteral("20000101");
    // What an earlier run left in the cache is not what this one shows.
    const QDir cache(KivanoPortal::instance()->cacheDirectory());
    QVERIFY(!cache.path().isEmpty());
    // A cached "News 8" could otherwise end the wait without a download. Removing a file that is
    // not there fails harmlessly, so the result is not looked at.
    QFile::remove(cache.filePath(QStringLiteral("news")));
    QFile::remove(cache.filePath(QStringLiteral("highlights")));
    // Filled by the check and compared after the run, because a failing QVERIFY inside a lambda
    // leaves the lambda but not the test function.
    QString shown;
    bool pageShown = false;
    RunWith(application, [&](kiv70 *window) {
        pageShown = StartPageOf(window) != nullptr;
        (void)WaitFor(
            [&] {
                // The page is looked up again in each turn, so one that goes away during the wait
                // gives an empty text and not a stale pointer.
                WinStartPage *page = StartPageOf(window);
                shown = page ? page->newsTextBrowser->toPlainText() : QString();
                // The text alone does not show whether the second channel was asked for. Without
                // the count the window could close before that request arrives.
                return shown.contains(QLatin1String("News 8"))
                       && m_site.Count("/portal/channel/highlights") == 1;
            },
            WaitLimitMs);
    });
    QVERIFY(pageShown);
    QVERIFY2(shown.contains(QLatin1String("News 1")) && shown.contains(QLatin1String("News 8")),
             qPrintable(shown));
    QVERIFY(!shown.contains(QLatin1String("News 9")));
    QCOMPARE(m_site.Count("/portal/channel/news"), 1);
    QCOMPARE(m_site.Count("/portal/channel/highlights"), 1);
    // The counts just compared guarantee that the list has a first entry.
    const HttpFixture::Request request = m_site.Requests().first();
    QCOMPARE(request.headers.value("user-agent"), InternetPortal::userAgent().toLatin1());
}

// A news channel of 100,000 nested elements left in the cache (the parser would overflow its
// stack on it at every start): the program starts, removes the copy with one message, and the
// next download shows the news again.
void TestPortalEndToEnd::deepCachedNewsGoesAtStart()
{
    Pr2App application;
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    settings->CheckForProgramUpdate = false;
    settings->DownloadNews = true;
    settings->DateLastChannelsUpdate = QStringLiteral("20000101");
    const QDir cache(KivanoPortal::instance()->cacheDirectory());
    QVERIFY(!cache.path().isEmpty());
    QFile::remove(cache.filePath(QStringLiteral("highlights")));
    const QString news = cache.filePath(QStringLiteral("news"));
    // "rss" and "channel" plus 99,998 items make the 100,000 levels. All tags are closed, so the
    // depth is the one thing the parser can object to. The copy is written before the run so that
    // the start finds it.
    QVERIFY(KivanoPortal::instance()->writeCache(
        QStringLiteral("news"), "<rss><channel>" + QByteArray("<item>").repeated(99998)
                                    + QByteArray("</item>").repeated(99998) + "</channel></rss>"));
    QStringList removals;
    QString shown;
    bool pageShown = false;
    RunWith(application, [&](kiv70 *window) {
        pageShown = StartPageOf(window) != nullptr;
        (void)WaitFor(
            [&] {
                WinStartPage *page = StartPageOf(window);
                shown = page ? page->newsTextBrowser->toPlainText() : QString();
                return shown.contains(QLatin1String("News 8"));
            },
            WaitLimitMs);
        MsgMgr *messages = ToolMgr::GetMsgMgr();
        for (qulonglong id : messages->GetMessageIds()) {
            const MsgMgrMessage message = messages->GetMessage(id);
            // One entry per message, address first, so the comparison after the run also fails
            // when the removal is reported twice.
            if (message.msgId == QLatin1String("SystemMsg::ERR_COPIARIMOSSA"))
                removals << message.extraText + QLatin1Char('|') + message.text;
        }
    });
    QVERIFY(pageShown);
    // The 257th start tag, the 255th "<item>", ends at 5 + 9 + 255 x 6 = 1544.
    QCOMPARE(removals, QStringList{news + QStringLiteral(
                                              "|Stored copy removed, it could not be read: Elements "
                                              "nested deeper than 256 levels (line 1, column 1544)")});
    QVERIFY2(shown.contains(QLatin1String("News 8")), qPrintable(shown));
    // What is cached now is the good download.
    QVERIFY(KivanoPortal::instance()->news().isValid());
}

void TestPortalEndToEnd::helpOfFindDialog()
{
    Pr2App application;
    // Records the addresses opened while it exists, so it is created before the click.
    UrlCatcher browser;
    StruFindReplace state;
    DlgFindAndReplace dialog(state, nullptr);
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(buttons);
    // The click runs the connected slot directly, so the address is there on the next line and no
    // event loop is needed.
    buttons->button(QDialogButtonBox::Help)->click();
    QCOMPARE(browser.opened.size(), 1);
    const QUrl opened = browser.opened.first();
    QCOMPARE(opened.scheme() + "://" + opened.authority(), m_site.Root());
    QCOMPARE(opened.path(), QStringLiteral("/portal/help/kivano70/topic/dlgfindandreplace"));
    QStringList keys;
    for (const auto &item : QUrlQuery(opened).queryItems())
        keys.append(item.first);
    // Compares the names of the parameters and their order, not their values, which depend on the
    // machine and the language.
    QCOMPARE(keys, (QStringList{"app", "vno", "cty", "lng", "osd"}));
}

void TestPortalEndToEnd::versionCheckOffersDownload()
{
    Pr2App application;
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    // With the automatic check and the news both off, the version request counted below can come
    // only from the explicit call.
    settings->CheckForProgramUpdate = false;
    settings->DownloadNews = false;
    UrlCatcher browser;
    RunWith(application, [&](kiv70 *window) {
        ScriptedDialogs dialogs;
        // The answer is queued before the call that raises the question, as the question is asked
        // and answered within that call.
        dialogs.ExpectAsk(kiv::UserDialogs::Yes, QStringLiteral("A new program version is available"));
        window->updateProgramVersion();
    });
    QCOMPARE(m_site.Count("/portal/version"), 1);
    QCOMPARE(KivanoPortal::instance()->lastProgramVersion(), QStringLiteral("7.1"));
    // Yes opens the download page.
    QCOMPARE(browser.opened.size(), 1);
    QCOMPARE(QUrlQuery(browser.opened.first()).queryItemValue("cmd"), QStringLiteral("download"));
}

void TestPortalEndToEnd::filterManagerUpdatesFilters()
{
    Pr2App application;
    // As the program installs them at start.
    FilterFolders folders;
    folders.directory = [](int index) { return Pr2App::GetDirectory(index); };
    folders.createUpdater = []() -> AddOnsUpdaterBase * {
        return new AddOnsUpdater(KivanoPortal::addOnsListUrl());
    };
    // The folders are shared by the whole process, so the earlier ones are kept here and put back
    // at the end for the tests that follow.
    const FilterFolders before = kiv::SetFilterFolders(folders);
    const QByteArray script = "// @id = fixture.filter\n// @task = app.command\n"
                              "// @description = From the portal\nfunction exec() {}\n";
    // The link says where the script is fetched and the guid which file it becomes: "/files/one"
    // is saved as "fixture.filter.js".
    const QByteArray list = "<rss version=\"2.0\"><channel><item><link>" + m_site.Root().toLatin1()
                            + "/files/one</link><guid>fixture.filter.js</guid></item></channel></rss>";
    m_site.Serve("/portal/addons/filters", 200, list);
    m_site.Serve("/files/one", 200, script);
    const QString userFolder = Pr2App::GetDirectory(Pr2App::DirUserFilters);
    // A file left by an earlier run would let the comparison pass without any download.
    QFile::remove(userFolder + QLatin1String("fixture.filter.js"));
    {
        // The block destroys the dialog before the saved file is read. The scripted answers are
        // declared first and so outlive the dialog.
        ScriptedDialogs dialogs;
        DlgGestisciFiltri dialog(0, nullptr);
        dialogs.ExpectAsk(kiv::UserDialogs::Ok, QStringLiteral("The upgrade was successful."));
        dialog.updateAllFiltersButton->click();
        // The click only starts the update. This wait runs the event loop in which the download
        // and the closing message take place.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.IsUpdating(), WaitLimitMs);
    }
    QFile saved(userFolder + QLatin1String("fixture.filter.js"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), script);
    kiv::SetFilterFolders(before);
}

void TestPortalEndToEnd::noNetworkRunAsksNothing()
{
    Pr2App application;
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    // Both settings ask for downloads, so a silent run can be due only to the option.
    settings->CheckForProgramUpdate = true;
    settings->DownloadNews = true;
    settings->DateLastChannelsUpdate = QStringLiteral("20000101");
    application.GetCommandParams().SetCommandLine({QStringLiteral("-nonetwork")});
    bool pageShown = false;
    RunWith(application, [&](kiv70 *window) {
        window->GetStartPageAction()->trigger();
        pageShown = StartPageOf(window) != nullptr;
        QVERIFY(!InternetPortal::IsNetworkAllowed());
        WinStartPage *page = StartPageOf(window);
        // The downloads are now asked for directly, page and version alike, and must still be held
        // back.
        if (page)
            page->AvviaAggiornamenti();
        KivanoPortal::instance()->updateLastProgramVersion();
        // Ten times the refresh delay set in initTestCase, so a request that was merely postponed
        // would show up in the count.
        QTest::qWait(500);
    });
    QVERIFY(pageShown);
    QCOMPARE(m_site.Requests().size(), 0);
    // The permission is shared by the process and has to come back after the run, or later tests
    // would stay offline.
    QVERIFY(InternetPortal::IsNetworkAllowed());
}

// Offline means nothing goes out by itself: the user who chooses "Check for updates..." from the
// Help menu still gets an answer, while the start page opened by hand fetches no news.
void TestPortalEndToEnd::noNetworkRunChecksForUpdatesWhenAsked()
{
    Pr2App application;
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    settings->CheckForProgramUpdate = true;
    settings->DownloadNews = true;
    settings->DateLastChannelsUpdate = QStringLiteral("20000101");
    application.GetCommandParams().SetCommandLine({QStringLiteral("-nonetwork")});
    UrlCatcher browser;
    bool asked = false;
    RunWith(application, [&](kiv70 *window) {
        window->GetStartPageAction()->trigger();
        WinStartPage *page = StartPageOf(window);
        QVERIFY(page);
        page->AvviaAggiornamenti();
        QAction *check = nullptr;
        for (QAction *action : window->findChildren<QAction *>()) {
            // Found by its untranslated text, including the mnemonic mark. A changed label makes
            // the QVERIFY after the loop fail.
            if (action->text() == QStringLiteral("&Check for updates..."))
                check = action;
        }
        QVERIFY(check);
        QVERIFY(check->isEnabled());
        ScriptedDialogs dialogs;
        dialogs.ExpectAsk(kiv::UserDialogs::No, QStringLiteral("A new program version is available"));
        check->trigger();
        // No answer left means the question was really asked; the declined answer then leaves the
        // browser list empty.
        asked = dialogs.RemainingAnswers() == 0;
    });
    QVERIFY(asked);
    QCOMPARE(m_site.Count("/portal/version"), 1);
    // One request in total shows that the start page opened above sent none of its own.
    QCOMPARE(m_site.Requests().size(), 1);
    QCOMPARE(KivanoPortal::instance()->lastProgramVersion(), QStringLiteral("7.1"));
    QVERIFY(browser.opened.isEmpty());
    QVERIFY(InternetPortal::IsNetworkAllowed());
}

void TestPortalEndToEnd::programAsksTheSite_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("requests");
    // A first start: the start page asks for both channels, the update check for the version.
    QTest::newRow("first start") << QStringList() << 3;
    QTest::newRow("nonetwork") << QStringList{"-nonetwork"} << 0;
}

// The program itself, started as the user starts it, against the local site.
void TestPortalEndToEnd::programAsksTheSite()
{
    QFETCH(QStringList, options);
    QFETCH(int, requests);
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // An empty home makes this a first start, without settings or cached news, and keeps the
    // user's own files out of the test.
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("KIVANO_SITE_ROOT"), m_site.Root());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(environment);
    // Past the page's and the update check's delays of 4 s.
    program.start(QStringLiteral(KIVANO_EXE),
                  options + QStringList{QStringLiteral("-test_quit_after=6500")});
    // The end of the process is reported through the event loop, so a spy created after the start
    // does not miss it.
    QSignalSpy ended(&program, qOverload<int, QProcess::ExitStatus>(&QProcess::finished));
    // The site answers from this process's event loop while the program runs.
    QVERIFY(ended.wait(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    // Compares the total, so a request to an unexpected path fails the test even when the three
    // counts below are right.
    QCOMPARE(m_site.Requests().size(), requests);
    if (requests == 0)
        return;
    QCOMPARE(m_site.Count("/portal/channel/news"), 1);
    QCOMPARE(m_site.Count("/portal/channel/highlights"), 1);
    QCOMPARE(m_site.Count("/portal/version"), 1);
    QVERIFY(m_site.Requests().first().headers.value("user-agent").startsWith("Kivano/7.0.6 ("));
}

QTEST_MAIN(TestPortalEndToEnd)
#include "tst_portalendtoend.moc"

// The program-version check of the main window against a portal that answers a version text,
// nothing, or never: the messages, the download offer and what the settings remember.
#include "kiv70.h"

#include "appglobals.h"
#include "appmsg.h"
#include "impostazionibase.h"
#include "kivanoportal.h"
#include "kivclock.h"
#include "kivtest.h"
#include "msgmgr.h"
#include "scripteddialogs.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {

// Answers the version request after the caller is back in its event loop, or never.
class FakePortal final : public KivanoPortal
{
public:
    QString lastProgramVersion() const override { return m_received; }
    void updateLastProgramVersion() override
    {
        ++requests;
        if (!answers)
            return;
        QTimer::singleShot(0, this, [this] {
            m_received = answer;
            emit lastProgramVersionUpdated();
        });
    }
    bool openPage(PortalPage page) override
    {
        opened.append(page);
        return true;
    }

    QString answer;
    bool answers = true;
    int requests = 0;
    QList<PortalPage> opened;

private:
    QString m_received;
};

const QDateTime Day1(QDate(2026, 3, 10), QTime(9, 0));
const QDateTime Day2(QDate(2026, 3, 11), QTime(9, 0));

} // namespace

class TestVersionCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void manualCheck_data();
    void manualCheck();
    void manualCheckWithoutAnswer();
    void manualCheckWhileStartupCheckWaits();
    void automaticCheck_data();
    void automaticCheck();
    void automaticCheckNextDay();
    void automaticOfferWaitsForIdle();
    void schedule_data();
    void schedule();
    void withoutSiteNothingAsked();

private:
    void WaitForAnswer();

    std::unique_ptr<QTemporaryDir> m_dir;
    FakePortal *m_portal = nullptr;
    KivanoPortal *m_previous = nullptr;
};

void TestVersionCheck::initTestCase()
{
    KIV_TEST_INIT();
    // The site comes from the settings here, so that a test can also take it away.
    qunsetenv("KIVANO_SITE_ROOT");
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestVersionCheck::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(CreateAppGlobals());
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    settings->SetStoreFile(m_dir->filePath(QStringLiteral("settings.ini")));
    settings->SetDefaults();
    settings->CheckForProgramUpdate = false;
    // The fake stands for the maker's site; without a site configured there is no check.
    settings->WebSiteAddress = QStringLiteral("https://books.example.org");
    m_portal = new FakePortal;
    m_previous = KivanoPortal::SetInstance(m_portal);
}

void TestVersionCheck::cleanup()
{
    KivanoPortal::SetInstance(m_previous);
    delete m_portal;
    m_portal = nullptr;
    kiv70::SetVersionCheckClock({});
    DeleteAppGlobals();
}

void TestVersionCheck::WaitForAnswer()
{
    QTRY_VERIFY(m_portal->requests > 0);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void TestVersionCheck::manualCheck_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("message");
    QTest::addColumn<bool>("stored");
    // The program is 7.0.6.
    QTest::newRow("same version") << "7.0.6" << int(AppMsg::VERSIONEPIURECENTEINSTALLATA) << true;
    QTest::newRow("newer") << "7.1" << int(AppMsg::VERSIONEPIURECENTEDISPONIBILE) << true;
    QTest::newRow("older") << "6.9.9" << int(AppMsg::VERSIONEPIURECENTEINSTALLATA) << true;
    QTest::newRow("empty answer") << "" << int(AppMsg::VERSIONEPIURECENTEIMPVERIFICARE) << false;
    // A proxy's error page or any text that is no version number is no answer: never "up to
    // date", and the day's check stays to do.
    QTest::newRow("error page") << "<html>502 Bad Gateway</html>"
                                << int(AppMsg::VERSIONEPIURECENTEIMPVERIFICARE) << false;
    QTest::newRow("version with a prefix")
        << "v7.1" << int(AppMsg::VERSIONEPIURECENTEIMPVERIFICARE) << false;
}

void TestVersionCheck::manualCheck()
{
    QFETCH(QString, answer);
    QFETCH(int, message);
    QFETCH(bool, stored);
    const kiv::ScopedFixedClock clock(Day1);
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    settings->LastNotifiedAppVersion = answer; // plays no part in the manual check
    settings->DateLastVersionUpdate.clear();
    kiv70 window;
    window.initMainWindow();
    m_portal->answer = answer;
    ScriptedDialogs dialogs;
    const bool offer = message == AppMsg::VERSIONEPIURECENTEDISPONIBILE;
    dialogs.ExpectAsk(offer ? kiv::UserDialogs::Yes : kiv::UserDialogs::Ok,
                      AppMsg(message).GetText());
    QVERIFY(!QTest::currentTestFailed());
    for (QAction *action : window.GetHelpMenu()->actions()) {
        if (action->text() == QStringLiteral("&Check for updates..."))
            action->trigger();
    }
    QCOMPARE(m_portal->requests, 1);
    QCOMPARE(dialogs.Questions().size(), 1);
    if (offer) {
        QCOMPARE(dialogs.Questions().first().buttons,
                 int(kiv::UserDialogs::Yes | kiv::UserDialogs::No | kiv::UserDialogs::Cancel));
        QCOMPARE(dialogs.Questions().first().defaultButton, int(kiv::UserDialogs::Yes));
        QCOMPARE(m_portal->opened, QList<PortalPage>{PortalPage::Download});
    } else {
        QVERIFY(m_portal->opened.isEmpty());
    }
    QCOMPARE(settings->DateLastVersionUpdate, stored ? QStringLiteral("20260310") : QString());
}

void TestVersionCheck::manualCheckWithoutAnswer()
{
    // The clock moves a second at every reading: the wait ends after twelve of them.
    qint64 now = 0;
    int readings = 0;
    kiv70::SetVersionCheckClock([&now, &readings] {
        ++readings;
        return now += 1000;
    });
    kiv70 window;
    window.initMainWindow();
    m_portal->answers = false;
    ScriptedDialogs dialogs;
    dialogs.ExpectAsk(kiv::UserDialogs::Ok,
                      AppMsg(AppMsg::VERSIONEPIURECENTEIMPVERIFICARE).GetText());
    window.updateProgramVersion();
    QCOMPARE(dialogs.Questions().size(), 1);
    QVERIFY(readings >= 12 && readings <= 14);
    QVERIFY(ToolMgr::GetImpostazioni()->DateLastVersionUpdate.isEmpty());
    // A late answer finds nobody listening.
    m_portal->answers = true;
    emit m_portal->lastProgramVersionUpdated();
    QCOMPARE(dialogs.Questions().size(), 1);
}

void TestVersionCheck::manualCheckWhileStartupCheckWaits()
{
    const kiv::ScopedFixedClock clock(Day1);
    kiv70 window;
    window.initMainWindow();
    // Another part of the program listens to the portal too; no check may cut it off.
    int otherListener = 0;
    connect(m_portal, &KivanoPortal::lastProgramVersionUpdated, this, [&otherListener] { ++otherListener; });
    m_portal->answers = false;
    window.updateProgramVersionAtStartup();
    QCOMPARE(m_portal->requests, 1);

    m_portal->answers = true;
    m_portal->answer = QStringLiteral("7.1");
    ScriptedDialogs dialogs;
    // Offered once, by the check the user asked for, not again by the waiting start-up check.
    dialogs.ExpectAsk(kiv::UserDialogs::No, AppMsg(AppMsg::VERSIONEPIURECENTEDISPONIBILE).GetText());
    // Chosen again before the answer arrives: no second check, no second request.
    QTimer::singleShot(0, &window, [&window] { window.updateProgramVersion(); });
    window.updateProgramVersion();
    QCoreApplication::processEvents();
    QCOMPARE(m_portal->requests, 2);
    QCOMPARE(dialogs.Questions().size(), 1);
    QCOMPARE(otherListener, 1);
    QCOMPARE(ToolMgr::GetImpostazioni()->DateLastVersionUpdate, QStringLiteral("20260310"));

    // Later answers reach the other listener, and neither check any more.
    emit m_portal->lastProgramVersionUpdated();
    QCOMPARE(otherListener, 2);
    QCOMPARE(dialogs.Questions().size(), 1);
}

void TestVersionCheck::automaticCheck_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<QString>("storedDate");
    QTest::newRow("same version, silent") << "7.0.6" << false << "20260310";
    QTest::newRow("newer, offered") << "7.1" << true << "20260310";
    QTest::newRow("empty, silent, nothing stored") << "" << false << "";
    QTest::newRow("error page, silent, nothing stored") << "error" << false << "";
}

void TestVersionCheck::automaticCheck()
{
    QFETCH(QString, answer);
    QFETCH(bool, offered);
    QFETCH(QString, storedDate);
    const kiv::ScopedFixedClock clock(Day1);
    kiv70 window;
    window.initMainWindow();
    m_portal->answer = answer;
    ScriptedDialogs dialogs;
    if (offered)
        dialogs.ExpectAsk(kiv::UserDialogs::No,
                          AppMsg(AppMsg::VERSIONEPIURECENTEDISPONIBILE).GetText());
    window.updateProgramVersionAtStartup();
    WaitForAnswer();
    QCOMPARE(dialogs.Questions().size(), offered ? 1 : 0);
    QVERIFY(m_portal->opened.isEmpty());
    const ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    QCOMPARE(settings->DateLastVersionUpdate, storedDate);
    QCOMPARE(settings->LastNotifiedAppVersion, storedDate.isEmpty() ? QString() : answer);
}

void TestVersionCheck::automaticCheckNextDay()
{
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    {
        const kiv::ScopedFixedClock clock(Day1);
        kiv70 window;
        window.initMainWindow();
        m_portal->answer = QStringLiteral("7.1");
        ScriptedDialogs dialogs;
        dialogs.ExpectAsk(kiv::UserDialogs::Yes);
        window.updateProgramVersionAtStartup();
        WaitForAnswer();
        QCOMPARE(m_portal->opened, QList<PortalPage>{PortalPage::Download});
    }
    QCOMPARE(settings->LastNotifiedAppVersion, QStringLiteral("7.1"));
    {
        // The next day the same version is not announced again.
        const kiv::ScopedFixedClock clock(Day2);
        kiv70 window;
        window.initMainWindow();
        ScriptedDialogs dialogs; // nothing may be asked
        window.updateProgramVersionAtStartup();
        WaitForAnswer();
        QCOMPARE(settings->DateLastVersionUpdate, QStringLiteral("20260311"));
    }
    {
        // A still newer one is.
        const kiv::ScopedFixedClock clock(Day2);
        kiv70 window;
        window.initMainWindow();
        m_portal->answer = QStringLiteral("7.1.1");
        ScriptedDialogs dialogs;
        dialogs.ExpectAsk(kiv::UserDialogs::Cancel,
                          AppMsg(AppMsg::VERSIONEPIURECENTEDISPONIBILE).GetText());
        window.updateProgramVersionAtStartup();
        WaitForAnswer();
        QCOMPARE(dialogs.Questions().size(), 1);
        QCOMPARE(settings->LastNotifiedAppVersion, QStringLiteral("7.1.1"));
    }
}

void TestVersionCheck::automaticOfferWaitsForIdle()
{
    const kiv::ScopedFixedClock clock(Day1);
    kiv70 window;
    window.initMainWindow();
    m_portal->answer = QStringLiteral("7.1");
    ScriptedDialogs dialogs;
    dialogs.ExpectAsk(kiv::UserDialogs::No, AppMsg(AppMsg::VERSIONEPIURECENTEDISPONIBILE).GetText());
    const ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    {
        // The answer arrives while a long operation runs: nothing is asked in its middle.
        WaitToolOperation operation(QStringLiteral("Recheck"), 10);
        QVERIFY(WaitTool::Instance()->IsRunning());
        window.updateProgramVersionAtStartup();
        WaitForAnswer();
        QTest::qWait(2 * kiv70::OfferRetryMs);
        QCOMPARE(dialogs.Questions().size(), 0);
        // Not yet offered, so not yet remembered.
        QVERIFY(settings->DateLastVersionUpdate.isEmpty());
    }
    QTRY_COMPARE(dialogs.Questions().size(), 1);
    QCOMPARE(settings->DateLastVersionUpdate, QStringLiteral("20260310"));
    QCOMPARE(settings->LastNotifiedAppVersion, QStringLiteral("7.1"));
}

void TestVersionCheck::schedule_data()
{
    QTest::addColumn<bool>("checkOn");
    QTest::addColumn<QString>("lastDate");
    QTest::addColumn<bool>("site");
    QTest::addColumn<bool>("scheduled");
    QTest::newRow("checked today") << true << "20260310" << true << false;
    QTest::newRow("checked yesterday") << true << "20260309" << true << true;
    QTest::newRow("never checked") << true << "" << true << true;
    QTest::newRow("switched off") << false << "" << true << false;
    QTest::newRow("no site") << true << "" << false << false;
}

void TestVersionCheck::schedule()
{
    QFETCH(bool, checkOn);
    QFETCH(QString, lastDate);
    QFETCH(bool, site);
    QFETCH(bool, scheduled);
    const kiv::ScopedFixedClock clock(Day1);
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    settings->CheckForProgramUpdate = checkOn;
    settings->DateLastVersionUpdate = lastDate;
    if (!site)
        settings->WebSiteAddress.clear();
    kiv70 window;
    QCOMPARE(window.IsVersionCheckScheduled(), scheduled);
}

// The default: no site. The entry is off, and a check started anyway asks nobody, waits for
// nothing and says nothing.
void TestVersionCheck::withoutSiteNothingAsked()
{
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    settings->WebSiteAddress.clear();
    settings->CheckForProgramUpdate = true;
    kiv70 window;
    window.initMainWindow();
    QAction *entry = nullptr;
    for (QAction *action : window.GetHelpMenu()->actions()) {
        if (action->text() == QStringLiteral("&Check for updates..."))
            entry = action;
    }
    QVERIFY(entry);
    QVERIFY(!entry->isEnabled());
    ScriptedDialogs dialogs;
    window.updateProgramVersion();
    QCOMPARE(m_portal->requests, 0);
    QCOMPARE(dialogs.Questions().size(), 0);
    QVERIFY(settings->DateLastVersionUpdate.isEmpty());
}

QTEST_MAIN(TestVersionCheck)
#include "tst_versioncheck.moc"

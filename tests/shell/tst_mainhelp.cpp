// The main window's help and support commands: where "&User's guide" looks for a context,
// the support pages and the support e-mail handed to the mail program.
#include "kiv70.h"

#include "appglobals.h"
#include "applocaleinfo.h"
#include "cprogrversion.h"
#include "impostazionibase.h"
#include "kivanoportal.h"
#include "kivtest.h"
#include "localfileopener.h"
#include "msgmgr.h"
#include "msgpanel.h"
#include "scripteddialogs.h"
#include "wdgmessagelist.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

namespace {

// Stands in for the portal while a test runs: each call is only noted in a list, and the answer
// true tells the caller that the page or topic opened. One object serves both as the KivanoPortal
// instance and as the kiv::HelpPortal, so topics and pages end up in one place.
class RecordingPortal final : public KivanoPortal
{
public:
    bool openHelpTopic(const QString &topic, const QString &hds) override
    {
        Q_UNUSED(hds)
        topics.append(topic);
        return true;
    }
    bool openPage(PortalPage page) override
    {
        pages.append(page);
        return true;
    }
    QStringList topics;
    QList<PortalPage> pages;
};

// The match is on the exact caption, with its ampersand and trailing dots, in the untranslated
// text. Without a match the result is null, so a renamed entry has to be renamed in the callers
// here too.
QAction *HelpEntry(kiv70 &window, const QString &text)
{
    for (QAction *action : window.GetHelpMenu()->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

class TestMainHelp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void helpOfSelectedMessage();
    void helpOpensGuideWithoutContext();
    void supportPage();
    void supportMail();

private:
    std::unique_ptr<kiv70> NewWindow();

    // Replaced before each test, which also removes the directory of the test before it, so no
    // settings file is carried over.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Owned by the fixture through a raw pointer: created in init() and deleted in cleanup(),
    // after both global hooks have let go of it.
    RecordingPortal *m_portal = nullptr;
    KivanoPortal *m_previous = nullptr;
    kiv::HelpPortal *m_previousHelp = nullptr;
};

void TestMainHelp::initTestCase()
{
    KIV_TEST_INIT();
    // Every test closes its only window. With Qt's default, that would ask the application to quit
    // while later tests still need their event loops.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestMainHelp::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The globals come first, because the ToolMgr getters below hand out objects that belong to
    // them.
    QVERIFY(CreateAppGlobals());
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    // The store file is set into the temporary directory before anything else touches the
    // settings, so that the tests work apart from the user's own file.
    settings->SetStoreFile(m_dir->filePath(QStringLiteral("settings.ini")));
    settings->SetDefaults();
    settings->CheckForProgramUpdate = false;
    m_portal = new RecordingPortal;
    // Both setters return the object that was installed before. Those two pointers are kept so
    // that cleanup() can put them back.
    m_previous = KivanoPortal::SetInstance(m_portal);
    m_previousHelp = kiv::SetHelpPortal(m_portal);
}

void TestMainHelp::cleanup()
{
    // The earlier objects go back in before the recorder is deleted; in the other order both hooks
    // would point to freed memory for a while.
    kiv::SetHelpPortal(m_previousHelp);
    KivanoPortal::SetInstance(m_previous);
    delete m_portal;
    // An empty function drops the opener that supportMail() installs. That lambda holds a
    // reference to a local list of the test, which no longer exists here.
    kiv::SetUrlOpener({});
    DeleteAppGlobals();
}

std::unique_ptr<kiv70> TestMainHelp::NewWindow()
{
    // The tests keep the returned pointer in a local variable, so the window is destroyed at the
    // end of the test body, before cleanup() deletes the globals it works with.
    auto window = std::make_unique<kiv70>();
    window->initMainWindow();
    window->show();
    return window;
}

void TestMainHelp::helpOfSelectedMessage()
{
    const auto window = NewWindow();
    // The first argument is the identifier that must come back below as the help topic; the
    // visible text is a separate argument.
    ToolMgr::GetMsgMgr()->AddMsgTextRowId(QStringLiteral("AppMsg::ERR_FILENONVALIDO"),
                                          QStringLiteral("Invalid file format"), QString(),
                                          nullptr, -1, 0);
    WdgMessageList *list = window->GetTabWidget()->GetMessageList();
    // The row may arrive only through the event loop, so the count is polled. Selecting row 0
    // before it exists would select nothing.
    QTRY_COMPARE(list->count(), 1);
    list->setCurrentRow(0);
    window->openMessageWindow();
    window->activateWindow();
    // The focus decides the outcome: helpOpensGuideWithoutContext() selects the same row but
    // focuses another widget, and gets the manual instead of the topic.
    list->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTRY_VERIFY(list->hasFocus());
    HelpEntry(*window, QStringLiteral("&User's guide"))->trigger();
    // Comparing the whole list also proves that the topic was asked for once, and the empty page
    // list shows that the manual was not opened besides.
    QCOMPARE(m_portal->topics, QStringList{QStringLiteral("AppMsg::ERR_FILENONVALIDO")});
    QVERIFY(m_portal->pages.isEmpty());
    QVERIFY(window->close());
}

void TestMainHelp::helpOpensGuideWithoutContext()
{
    const auto window = NewWindow();
    ToolMgr::GetMsgMgr()->AddMsgTextRowId(QStringLiteral("AppMsg::ERR_FILENONVALIDO"),
                                          QStringLiteral("Invalid file format"), QString(),
                                          nullptr, -1, 0);
    WdgMessageList *list = window->GetTabWidget()->GetMessageList();
    QTRY_COMPARE(list->count(), 1);
    list->setCurrentRow(0);
    window->activateWindow();
    // The message row stays selected, but the focus is in the info widget. A selection alone must
    // not count as a context.
    window->GetInfoWidget()->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    HelpEntry(*window, QStringLiteral("&User's guide"))->trigger();
    QVERIFY(m_portal->topics.isEmpty());
    QCOMPARE(m_portal->pages, QList<PortalPage>{PortalPage::Manual});
    QVERIFY(window->close());
}

void TestMainHelp::supportPage()
{
    const auto window = NewWindow();
    QAction *support = HelpEntry(*window, QStringLiteral("&Support center"));
    QVERIFY(support && support->isEnabled());
    support->trigger();
    window->openContactFormPage();
    // The list stands in extra parentheses because the preprocessor would otherwise split the
    // macro's arguments at the comma inside the braces. The order matters too: the menu entry
    // first, then the direct call.
    QCOMPARE(m_portal->pages,
             (QList<PortalPage>{PortalPage::Support, PortalPage::ContactForm}));
    QVERIFY(window->close());
}

void TestMainHelp::supportMail()
{
    QStringList handed;
    // Replaces the hand-over to the mail program: the address is stored and true reports success,
    // so no mail program starts.
    kiv::SetUrlOpener([&handed](const QString &url) {
        handed.append(url);
        return true;
    });
    const auto window = NewWindow();
    // The Help menu offers the support e-mail right after the support center; the command
    // used to be connected to no action at all.
    QAction *mail = HelpEntry(*window, QStringLiteral("Send feedback by &e-mail..."));
    QVERIFY(mail && mail->isEnabled());
    const QList<QAction *> entries = window->GetHelpMenu()->actions();
    // Both positions come from the same snapshot of the menu, so the check is about direct
    // neighbours: a separator between the two entries would make it fail.
    QCOMPARE(entries.indexOf(mail),
             entries.indexOf(HelpEntry(*window, QStringLiteral("&Support center"))) + 1);
    // No address by default: the program has none of its own. The user is told so and where
    // to set one, and no mail without a recipient is started.
    QCOMPARE(ToolMgr::GetImpostazioni()->SupportEmailAddress, QString());
    {
        // The scripted answers live only in this block. The later triggers run without them, since
        // a set address should raise no question.
        ScriptedDialogs dialogs;
        dialogs.ExpectAsk(kiv::UserDialogs::Ok,
                          QStringLiteral("No e-mail address for feedback is set. Enter one in "
                                         "Tools > Program options > Advanced > Support e-mail."));
        mail->trigger();
        // Zero answers left proves that the message was really shown; a command that did nothing
        // would leave the expected one unused.
        QCOMPARE(dialogs.RemainingAnswers(), 0);
    }
    QCOMPARE(handed, QStringList());
    // The window already exists at this point, so the test also requires the command to read the
    // address when it is triggered, not when the window is built.
    ToolMgr::GetImpostazioni()->SupportEmailAddress = QStringLiteral("support@example.org");
    mail->trigger();
    QCOMPARE(handed.size(), 1);
    const QString url = handed.first();
    QVERIFY2(url.startsWith(QLatin1String("mailto:support@example.org?")), qPrintable(url));
    // Line breaks arrive as line breaks, not as an encoded percent sign.
    QVERIFY(url.contains(QLatin1String("%0A")));
    // A line break encoded once is %0A. Encoded again, its percent sign becomes %25 and the result
    // is %250A, which a mail program would show as the text "%0A".
    QVERIFY(!url.contains(QLatin1String("%250A")));
    // The same check after a round trip through QUrl, because parsing and writing the address
    // again could also add a second encoding.
    const QByteArray encoded = QUrl(url, QUrl::TolerantMode).toEncoded();
    QVERIFY(encoded.contains("%0A"));
    QVERIFY(!encoded.contains("%250A"));
    const QUrlQuery query(QUrl(url, QUrl::TolerantMode));
    QVERIFY(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded)
                .endsWith(QLatin1String(" Beta - Feedback")));
    const QString body = query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
    const QStringList lines = body.split(QLatin1Char('\n'));
    // Five line breaks give six parts: two empty lines at the top, then product, version, system
    // and keyboard language.
    QVERIFY2(lines.size() == 6, qPrintable(body));
    QCOMPARE(lines.at(0), QString());
    QCOMPARE(lines.at(1), QString());
    QCOMPARE(lines.at(2), QLatin1String("Product: ") + GetProgramVersionText());
    QCOMPARE(lines.at(3), QLatin1String("Version: ") + GetProgramVersionString() +
                              QLatin1String(", ") + GetBuildId());
    // The system line is the program's own description of the system, the one the portal's
    // requests carry too: the name of the system, then its details and the user's locale.
    QCOMPARE(lines.at(4), QLatin1String("Operating system: ") + GetWindowsVersionName() +
                              QLatin1String(" (") + GetSystemInfoText() + QLatin1Char(')'));
    // Only the label is compared, as the language behind it depends on the machine that runs the
    // test.
    QVERIFY(lines.at(5).startsWith(QLatin1String("Keyboard language: ")));
    // The address is a setting.
    ToolMgr::GetImpostazioni()->SupportEmailAddress = QStringLiteral("help@example.invalid");
    // Called directly this time. The last recorded address must carry the new recipient, with the
    // same window still open.
    window->emailToSupport();
    QVERIFY(handed.last().startsWith(QLatin1String("mailto:help@example.invalid?")));
    QVERIFY(window->close());
}

QTEST_MAIN(TestMainHelp)
#include "tst_mainhelp.moc"

// Start-up: the application object's identity, services and directories, the icon families of
// the resources, the staged translations, and the run step: a command that asks to exit, the
// "nonetwork" option with a file, the start page and the missing-language message. Also the
// automation options of the real program.
#include "pr2app.h"

#include "appglobals.h"
#include "appicons.h"
#include "comserveroptions.h"
#include "contdoppia.h"
#include "impostazionibase.h"
#include "kdwindowmangager.h"
#include "kiv70.h"
#include "kivcartmgr.h"
#include "kivdatawindow.h"
#include "kivtest.h"
#include "langmoduleinfo.h"
#include "languagedll.h"
#include "msgmgr.h"
#include "scripteddialogs.h"
#include "shelltestdocument.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <functional>

namespace {

// Runs the application object's run step with check called once its event loop runs; then the
// main window is closed (unless check closed it). Opening a file lets pending events through,
// so a check that comes earlier waits for the loop.
int RunWith(Pr2App &application, const std::function<void(kiv70 *)> &check)
{
    QApplication::setQuitOnLastWindowClosed(false);
    const auto connection =
        QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, &QCoreApplication::quit);
    std::function<void()> inspect;
    inspect = [&inspect, check]() {
        if (QThread::currentThread()->loopLevel() == 0) {
            QTimer::singleShot(0, qApp, inspect);
            return;
        }
        kiv70 *window = GetMainWindow();
        if (check)
            check(window);
        if (window && window->isVisible())
            window->close();
    };
    QTimer::singleShot(0, qApp, inspect);
    // A window that refuses to close must not hang the test run.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, qApp, []() { QCoreApplication::exit(99); });
    guard.start(30000);
    const int result = application.Run();
    QObject::disconnect(connection);
    return result;
}

QStringList MessageIds()
{
    QStringList ids;
    const MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (qulonglong id : messages->GetMessageIds())
        ids.append(messages->GetMessage(id).msgId);
    return ids;
}

QString LangFolderBesideTest()
{
    return QCoreApplication::applicationDirPath() + QLatin1String("/Lang");
}

} // namespace

class TestPr2App : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void identityAndServices();
    void directories_data();
    void directories();
    void userDirectoriesCreated();
    void iconFamilies();
    void webAddresses();
    void stagedTranslationsLoad();
    void commandWithExit_data();
    void commandWithExit();
    void commandWithoutExitShowsItsDocument();
    void noNetworkWithFile();
    void startPageWithoutFile();
    void missingLanguageFolderReported();
    void comOptions_data();
    void comOptions();
    void registrationOptionsEndTheProgram_data();
    void registrationOptionsEndTheProgram();

private:
    // Puts the settings of the running application object on a file of this test.
    void IsolateSettings();
    void StageTranslations();

    QTemporaryDir m_dir;
};

void TestPr2App::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(m_dir.isValid());
}

void TestPr2App::init()
{
    QDir(LangFolderBesideTest()).removeRecursively();
}

void TestPr2App::cleanup()
{
    QDir(LangFolderBesideTest()).removeRecursively();
}

void TestPr2App::IsolateSettings()
{
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    QVERIFY(settings);
    settings->SetStoreFile(m_dir.filePath(QStringLiteral("settings.ini")));
    settings->SetDefaults();
}

// The build stages the translations beside the program; a test run puts them beside itself.
void TestPr2App::StageTranslations()
{
    const QDir staged(QStringLiteral(KIVANO_LANG_DIR));
    const QStringList files = staged.entryList({QStringLiteral("kiv7000*.qm")}, QDir::Files);
    QVERIFY2(!files.isEmpty(), KIVANO_LANG_DIR);
    QVERIFY(QDir().mkpath(LangFolderBesideTest()));
    for (const QString &file : files)
        QVERIFY(
            QFile::copy(staged.filePath(file), LangFolderBesideTest() + QLatin1Char('/') + file));
}

void TestPr2App::identityAndServices()
{
    QCOMPARE(GetPr2App(), nullptr);
    {
        Pr2App application;
        QCOMPARE(GetPr2App(), &application);
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Kivano"));
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("7.0"));
        QVERIFY(!QCoreApplication::organizationName().isEmpty());
        QVERIFY(ToolMgr::GetImpostazioni());
        QVERIFY(ToolMgr::GetCartMgr());
        QVERIFY(ToolMgr::GetMsgMgr());
        QCOMPARE(GetMainWindow(), nullptr);
        int argc = 1;
        char program[] = "kivano";
        char *argv[] = {program, nullptr};
        QVERIFY(application.SetArguments(argc, argv));
        QVERIFY(application.GetCommandParams().files.isEmpty());
        QVERIFY(application.GetCommandParams().options.isEmpty());
    }
    QCOMPARE(GetPr2App(), nullptr);
    QCOMPARE(ToolMgr::GetImpostazioni(), nullptr);
    QCOMPARE(ToolMgr::GetCartMgr(), nullptr);
}

void TestPr2App::directories_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("ending");
    const QString program = QCoreApplication::applicationDirPath();
    QTest::newRow("0 program") << 0 << program + QLatin1Char('/');
    QTest::newRow("1 examples") << 1 << program + QLatin1String("/Examples/");
    QTest::newRow("2 doc") << 2 << program + QLatin1String("/Doc/");
    QTest::newRow("3 plugins") << 3 << program + QLatin1String("/Plugins/");
    QTest::newRow("4 import") << 4 << program + QLatin1String("/Plugins/Import/");
    QTest::newRow("5 export") << 5 << program + QLatin1String("/Plugins/Export/");
    QTest::newRow("6 report") << 6 << program + QLatin1String("/Plugins/Report/");
    QTest::newRow("7 filters") << 7 << program + QLatin1String("/Filters/");
    QTest::newRow("8 shared filters") << 8 << QStringLiteral("/Kivano/7.0/Filters/");
    QTest::newRow("9 user filters") << 9 << QStringLiteral("/7.0/Filters/");
    QTest::newRow("10 languages") << 10 << program + QLatin1String("/Lang/");
    QTest::newRow("12 portal") << 12 << QStringLiteral("/7.0/Portal/");
    QTest::newRow("13 user data") << 13 << QStringLiteral("/Kivano/7.0/");
    QTest::newRow("14 user data") << 14 << QStringLiteral("/Kivano/7.0/");
    QTest::newRow("15 shared settings") << 15 << QStringLiteral("/Kivano/7.0/");
    QTest::newRow("16 shared settings") << 16 << QStringLiteral("/Kivano/7.0/");
    QTest::newRow("17 temporary") << 17 << QDir::tempPath() + QLatin1Char('/');
    QTest::newRow("19 applications") << 19 << QStringLiteral("/");
}

void TestPr2App::directories()
{
    QFETCH(int, index);
    QFETCH(QString, ending);
    Pr2App application;
    const QString directory = Pr2App::GetDirectory(index);
    QVERIFY2(directory.endsWith(ending), qPrintable(directory));
    QVERIFY2(QDir::isAbsolutePath(directory), qPrintable(directory));
    QVERIFY2(directory.endsWith(QLatin1Char('/')) && !directory.endsWith(QLatin1String("//")),
             qPrintable(directory));
    QVERIFY2(!directory.contains(QLatin1String("//")), qPrintable(directory));
    if (index >= 15 && index <= 16)
        QVERIFY2(directory.contains(QCoreApplication::organizationName()), qPrintable(directory));
}

void TestPr2App::userDirectoriesCreated()
{
    Pr2App application;
    const QString userData = Pr2App::GetDirectory(Pr2App::DirUserData);
    QVERIFY(QDir(userData).removeRecursively());
    QVERIFY(!QDir(userData).exists());
    QCOMPARE(Pr2App::GetDirectory(Pr2App::DirUserData), userData);
    QVERIFY(QDir(userData).exists());
    // The user's filter folder is only named, never made.
    QVERIFY(!QDir(Pr2App::GetDirectory(Pr2App::DirUserFilters)).exists());
    QVERIFY(QDir(Pr2App::GetDirectory(Pr2App::DirPortal)).exists());
    // No directory for the numbers the table leaves out.
    QCOMPARE(Pr2App::GetDirectory(11), QString());
    QCOMPARE(Pr2App::GetDirectory(18), QString());
    QCOMPARE(Pr2App::GetDirectory(-1), QString());
}

void TestPr2App::iconFamilies()
{
    // The test's resources hold "twosizes" in 16 and 32 only, and "single.png".
    const QIcon twoSizes = LoadAppIcon("twosizes");
    QCOMPARE(twoSizes.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
    QVERIFY(LoadAppIcon("nosuchicon").isNull());
    const QIcon single = LoadAppIcon("single");
    QCOMPARE(single.availableSizes(), QList<QSize>{QSize(20, 20)});
    QVERIFY(!LoadAppIconFile("single.png").isNull());
    QCOMPARE(LoadAppPixmap("single.png").size(), QSize(20, 20));
    QVERIFY(LoadAppPixmap("nosuch.png").isNull());
}

void TestPr2App::webAddresses()
{
    const QString root = GetWebUrl(0);
    QVERIFY(root.startsWith(QLatin1String("https://")));
    QCOMPARE(GetWebUrl(1), root + QLatin1String("/portal/"));
    QCOMPARE(GetWebUrl(2), root + QLatin1String("/redirect/kivano70.php"));
    QCOMPARE(GetWebUrl(3), QString());
    QCOMPARE(GetWebUrl(-1), QString());
}

void TestPr2App::stagedTranslationsLoad()
{
    StageTranslations();
    Pr2App application;
    const QVector<LangModuleInfo *> modules = LanguageDll::Instance()->GetModules();
    QStringList locales;
    for (const LangModuleInfo *module : modules) {
        if (!module->IsBuiltIn())
            locales.append(module->GetLocale().name());
    }
    locales.sort();
    QCOMPARE(locales, (QStringList{QStringLiteral("de_DE"), QStringLiteral("it_IT")}));
}

void TestPr2App::commandWithExit_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("unknown command, no file")
        << QStringList{QStringLiteral("-cmd=no_such_command"), QStringLiteral("-cmd_exit=1")} << 0;
    QTest::newRow("file that does not exist")
        << QStringList{QStringLiteral("-cmd=get_cell"), QStringLiteral("-cmd_file=/no/such.ac2"),
                       QStringLiteral("-cmd_exit=1")}
        << 5;
    QTest::newRow("upper-case keys")
        << QStringList{QStringLiteral("-CMD=file_open"), QStringLiteral("-Cmd_File=/no/such.ac2"),
                       QStringLiteral("-CMD_EXIT=1")}
        << 5;
}

void TestPr2App::commandWithExit()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    StageTranslations();
    Pr2App application;
    IsolateSettings();
    const int windowsBefore = kiv70::GetCreatedCount();
    application.GetCommandParams().SetCommandLine(arguments);
    QCOMPARE(application.Run(), exitCode);
    QCOMPARE(kiv70::GetCreatedCount(), windowsBefore);
    QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), 0);
}

void TestPr2App::commandWithoutExitShowsItsDocument()
{
    StageTranslations();
    Pr2App application;
    IsolateSettings();
    RegisterContDoppia();
    const QString file = m_dir.filePath(QStringLiteral("command.ac2"));
    QVERIFY(shelltest::WriteDoubleEntryFile(file));
    application.GetCommandParams().SetCommandLine({QStringLiteral("-cmd=file_open"),
                                                   QLatin1String("-cmd_file=") + file,
                                                   QStringLiteral("-nonetwork")});
    int shown = -1;
    int open = -1;
    QCOMPARE(
        RunWith(application,
                [&](kiv70 *window) {
                    QVERIFY(window);
                    shown =
                        window->GetWindowManager()->allKivWindows(QMdiArea::CreationOrder).size();
                    open = ToolMgr::GetCartMgr()->GetDocuments().size();
                }),
        0);
    QCOMPARE(shown, 1);
    QCOMPARE(open, 1);
    // Closing the window gave the document back: nothing holds it any more.
    QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), 0);
}

void TestPr2App::noNetworkWithFile()
{
    StageTranslations();
    Pr2App application;
    IsolateSettings();
    RegisterContDoppia();
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    settings->DateLastVersionUpdate = QStringLiteral("20000101");
    const QString file = m_dir.filePath(QStringLiteral("offline.ac2"));
    QVERIFY(shelltest::WriteDoubleEntryFile(file));
    application.GetCommandParams().SetCommandLine({QStringLiteral("-nonetwork"), file});
    bool checked = false;
    QCOMPARE(
        RunWith(application,
                [&](kiv70 *window) {
                    QVERIFY(window);
                    QVERIFY(window->isVisible());
                    QCOMPARE(window->GetStartPage(), nullptr);
                    QVERIFY(!window->IsVersionCheckScheduled());
                    QVERIFY(!settings->CheckForProgramUpdate);
                    QVERIFY(!settings->DownloadNews);
                    const auto windows =
                        window->GetWindowManager()->allKivWindows(QMdiArea::CreationOrder);
                    QCOMPARE(windows.size(), 1);
                    QCOMPARE(
                        QFileInfo(windows.first()->GetCartella()->GetFileName()).absoluteFilePath(),
                        QFileInfo(file).absoluteFilePath());
                    checked = true;
                }),
        0);
    QVERIFY(checked);
    QCOMPARE(GetMainWindow(), nullptr);
    // The option held for that run only: the user's settings come back as they were.
    QVERIFY(settings->CheckForProgramUpdate);
    QVERIFY(settings->DownloadNews);
}

void TestPr2App::startPageWithoutFile()
{
    StageTranslations();
    Pr2App application;
    IsolateSettings();
    ToolMgr::GetImpostazioni()->DateLastVersionUpdate = QStringLiteral("20000101");
    bool checked = false;
    QCOMPARE(RunWith(application,
                     [&](kiv70 *window) {
                         QVERIFY(window);
                         QVERIFY(window->GetStartPage());
                         QVERIFY(window->GetStartPage()->isMaximized());
                         QVERIFY(window->IsVersionCheckScheduled());
                         checked = true;
                     }),
             0);
    QVERIFY(checked);
    QVERIFY(!MessageIds().contains(QStringLiteral("AppMsg::ERR_PATHLANGDLLNONTROVATO")));
}

void TestPr2App::missingLanguageFolderReported()
{
    Pr2App application;
    IsolateSettings();
    ToolMgr::GetImpostazioni()->DownloadNews = false;
    ScriptedDialogs dialogs;
    dialogs.ExpectNotice(false, QStringLiteral("Language directory not found."));
    QCOMPARE(RunWith(application, {}), 0);
    const QStringList ids = MessageIds();
    QCOMPARE(ids.count(QStringLiteral("AppMsg::ERR_PATHLANGDLLNONTROVATO")), 1);
    const MsgMgr *messages = ToolMgr::GetMsgMgr();
    const MsgMgrMessage message = messages->GetMessage(messages->GetMessageIds().last());
    QVERIFY2(message.extraText.contains(Pr2App::GetDirectory(Pr2App::DirLang)),
             qPrintable(message.extraText));
}

void TestPr2App::comOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::newRow("none") << QStringList{"kivano", "a.ac2"} << int(ComServerOptions::RunProgram);
    QTest::newRow("-activex") << QStringList{"kivano", "-activex"}
                              << int(ComServerOptions::RunAsServer);
    QTest::newRow("/Embedding") << QStringList{"kivano", "/Embedding", "a.ac2"}
                                << int(ComServerOptions::RunAsServer);
    QTest::newRow("-regserver") << QStringList{"kivano", "-regserver"}
                                << int(ComServerOptions::RegisterServer);
    QTest::newRow("/UnregServer") << QStringList{"kivano", "/UnregServer"}
                                  << int(ComServerOptions::UnregisterServer);
    QTest::newRow("-dumpidl file") << QStringList{"kivano", "-dumpidl", "x.idl", "-version", "1.0"}
                                   << int(ComServerOptions::DumpIdl);
    QTest::newRow("program path not read")
        << QStringList{"-regserver"} << int(ComServerOptions::RunProgram);
    QTest::newRow("command options are no automation")
        << QStringList{"kivano", "-cmd=file_open", "-embeddingx"}
        << int(ComServerOptions::RunProgram);
}

void TestPr2App::comOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    const ComServerOptions options = ComServerOptions::Parse(arguments);
    QCOMPARE(int(options.GetAction()), action);
    QCOMPARE(options.IsServer(), action == ComServerOptions::RunAsServer);
    QCOMPARE(options.EndsProcess(), action >= ComServerOptions::RegisterServer);
}

void TestPr2App::registrationOptionsEndTheProgram_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("-regserver") << "-regserver";
    QTest::newRow("-unregserver") << "-unregserver";
    QTest::newRow("-dumpidl") << "-dumpidl";
}

void TestPr2App::registrationOptionsEndTheProgram()
{
    QFETCH(QString, option);
    QProcess program;
    program.start(QStringLiteral(KIVANO_EXE), {option});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(error.contains(option + QLatin1String(": COM registration is not available on this "
                                                   "platform.")),
             qPrintable(error));
}

QTEST_MAIN(TestPr2App)
#include "tst_pr2app.moc"

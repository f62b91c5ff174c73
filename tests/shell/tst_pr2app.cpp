// Start-up: the application object's identity, services and directories, the icon families of
// the resources, the staged translations, and the run step: a command that asks to exit, the
// "nonetwork" option with a file, the start page and the missing-language message. Also the
// automation options of the real program.
#include "pr2app.h"

#include "appglobals.h"
#include "appicons.h"
#include "ccmdexecute.h"
#include "comserveroptions.h"
#include "contdoppia.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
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
#include "testsuite.h"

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
    // With the automatic quit off, the connection below is what ends the loop. It is removed after
    // the run, so a later run starts with one connection again.
    QApplication::setQuitOnLastWindowClosed(false);
    const auto connection =
        QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, &QCoreApplication::quit);
    // The lambda posts itself again by reference, so the variable must exist before the assignment
    // and stay alive until Run returns.
    std::function<void()> inspect;
    inspect = [&inspect, check]() {
        // Level 0 means the timer fired from a processEvents call, for instance while a file was
        // being opened; quitting or checking then would come before the loop exists.
        if (QThread::currentThread()->loopLevel() == 0) {
            QTimer::singleShot(0, qApp, inspect);
            return;
        }
        kiv70 *window = GetMainWindow();
        // An empty function is allowed and means that the window is just opened and closed, as
        // missingLanguageFolderReported does.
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
    // The guard is local and dies with this function, so it cannot end a later run. When it does
    // fire, the loop ends with 99, which fails the callers' comparison with 0.
    guard.start(30000);
    const int result = application.Run();
    QObject::disconnect(connection);
    return result;
}

// Keeps the manager's order and any repeated ids, so callers can count how often a message was
// given.
QStringList MessageIds()
{
    QStringList ids;
    const MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (qulonglong id : messages->GetMessageIds())
        ids.append(messages->GetMessage(id).msgId);
    return ids;
}

// The application object running inside the test takes the test's own folder for the program's, so
// this is where it looks for its languages.
QString LangFolderBesideTest()
{
    return QCoreApplication::applicationDirPath() + QLatin1String("/Lang");
}

// The program run as a second process with its own argument list, each argument reaching it
// unchanged (blanks and accented letters included); its exit code, or -1 when it did not end
// normally within a minute.
int RunProgram(const QStringList &arguments, QString *output = nullptr)
{
    QProcess program;
    // Error output stays out of the reply, which the callers compare as a whole text.
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.start(QStringLiteral(KIVANO_EXE), arguments);
    // Also false when the program could not be started at all, so that case ends in -1 too. The
    // wait needs no event loop, because nothing in this process has to answer the program.
    if (!program.waitForFinished(-1)) {
        program.kill();
        program.waitForFinished();
        return -1;
    }
    // Filled whatever the exit code, so a caller can read the reply of a failed command as well.
    // It stays untouched when the program did not finish.
    if (output)
        *output = QString::fromUtf8(program.readAllStandardOutput());
    // A crash gives -1 and so cannot be mistaken for one of the program's own error codes.
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
}

// A log that is missing or cannot be opened reads the same as an empty one.
QString ReadLog(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The rows of the Transactions table of a saved double-entry file, or -1.
int TransactionRows(const QString &file)
{
    // Each call is a complete run of the program, so a result of 0 or more also proves that the
    // file can be opened again.
    QString reply;
    if (RunProgram({QStringLiteral("-cmd=get_tableinfo"), QLatin1String("-cmd_file=") + file,
                    QStringLiteral("-cmd_table=Transactions"), QStringLiteral("-cmd_exit=1")},
                   &reply) != 0)
        return -1;
    const QStringList lines = reply.split(QStringLiteral("\r\n"));
    // The first line is "LineCount", a tab and the number: "LineCount", tab, "5" gives 5.
    return lines.isEmpty() ? -1 : lines.first().section(QLatin1Char('\t'), 1).toInt();
}

} // namespace

// Tests the start-up in two ways: with an application object inside this process, where windows,
// messages and settings can be looked at, and with the real executable as a second process, where
// only exit code, output, log and file can. At most one application object lives at a time, so
// each test function creates its own and what it needs from the services is set afterwards.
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
    void dataFoldersOfInstalledProgram_data();
    void dataFoldersOfInstalledProgram();
    void iconFamilies();
    void webAddresses_data();
    void webAddresses();
    void stagedTranslationsLoad();
    void commandWithExit_data();
    void commandWithExit();
    void commandWithoutExitShowsItsDocument();
    void noNetworkWithFile();
    void startPageWithoutFile_data();
    void startPageWithoutFile();
    void missingLanguageFolderReported();
    void comOptions_data();
    void comOptions();
    void registrationOptionsEndTheProgram_data();
    void registrationOptionsEndTheProgram();
    void testCmdLineApriFile();
    void closedDocumentNeverShown();
    void commandsAsProcess();
    void rowsChangedAsProcess();
    void refusedImportAsProcess();
    void failedSaveAsProcess();

private:
    // Puts the settings of the running application object on a file of this test.
    void IsolateSettings();
    // Has to come before the application object's run, which otherwise reports the missing
    // language folder.
    void StageTranslations();

    // Shared by all tests of the object, so each test uses file names of its own. It is deleted
    // with the object.
    QTemporaryDir m_dir;
};

void TestPr2App::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(m_dir.isValid());
}

void TestPr2App::init()
{
    // A run that was broken off may have left the folder behind, and missingLanguageFolderReported
    // depends on its absence. Removing a folder that does not exist counts as success.
    QDir(LangFolderBesideTest()).removeRecursively();
}

void TestPr2App::cleanup()
{
    // Qt Test calls this after a failed test as well, so the staged files do not reach the next
    // one.
    QDir(LangFolderBesideTest()).removeRecursively();
}

void TestPr2App::IsolateSettings()
{
    // Null without a living application object, so this helper is called after one has been
    // created.
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    QVERIFY(settings);
    // The store is moved first and the values are reset afterwards, so the user's own settings
    // file is already out of play when they change. Values a test wants to differ are set after
    // this helper.
    settings->SetStoreFile(m_dir.filePath(QStringLiteral("settings.ini")));
    settings->SetDefaults();
}

// The build stages the translations beside the program; a test run puts them beside itself.
void TestPr2App::StageTranslations()
{
    const QDir staged(QStringLiteral(KIVANO_LANG_DIR));
    const QStringList files = staged.entryList({QStringLiteral("kiv7000*.qm")}, QDir::Files);
    // Without this check an empty build folder would pass unnoticed and the tests would run
    // without languages. The folder's path is printed on failure.
    QVERIFY2(!files.isEmpty(), KIVANO_LANG_DIR);
    QVERIFY(QDir().mkpath(LangFolderBesideTest()));
    // QFile::copy does not overwrite. The copies succeed because init() removed the target folder
    // before the test.
    for (const QString &file : files)
        QVERIFY(
            QFile::copy(staged.filePath(file), LangFolderBesideTest() + QLatin1Char('/') + file));
}

void TestPr2App::identityAndServices()
{
    // The global pointer follows the object's life: null before, set inside the block, null again
    // after it.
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
        // The main window is made by the run step, not by the constructor.
        QCOMPARE(GetMainWindow(), nullptr);
        // An argument list with the program's name alone, which must count neither as a file nor
        // as an option.
        int argc = 1;
        char program[] = "kivano";
        char *argv[] = {program, nullptr};
        QVERIFY(application.SetArguments(argc, argv));
        QVERIFY(application.GetCommandParams().files.isEmpty());
        QVERIFY(application.GetCommandParams().options.isEmpty());
    }
    QCOMPARE(GetPr2App(), nullptr);
    // The services go with the application object, so a pointer to one of them must not be kept
    // beyond it.
    QCOMPARE(ToolMgr::GetImpostazioni(), nullptr);
    QCOMPARE(ToolMgr::GetCartMgr(), nullptr);
}

void TestPr2App::directories_data()
{
    QTest::addColumn<int>("index");
    // Folders below the program are given in full. Those that depend on the user or the system are
    // known only by their last part, so the test compares endings.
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
    // 11 is left out on purpose of the table's numbering, as is 18 further down;
    // userDirectoriesCreated checks that both give an empty text.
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
    // Callers append file names directly, so exactly one slash must stand at the end: "/Lang/" is
    // right, "/Lang" and "/Lang//" are not.
    QVERIFY2(directory.endsWith(QLatin1Char('/')) && !directory.endsWith(QLatin1String("//")),
             qPrintable(directory));
    QVERIFY2(!directory.contains(QLatin1String("//")), qPrintable(directory));
    // The shared settings are kept apart by the organization's name, which the application object
    // has to set before the folder is asked for.
    if (index >= 15 && index <= 16)
        QVERIFY2(directory.contains(QCoreApplication::organizationName()), qPrintable(directory));
}

void TestPr2App::userDirectoriesCreated()
{
    Pr2App application;
    const QString userData = Pr2App::GetDirectory(Pr2App::DirUserData);
    // Takes away what the first call may have made, so that the folder found after the second call
    // was made by that call.
    QVERIFY(QDir(userData).removeRecursively());
    QVERIFY(!QDir(userData).exists());
    QCOMPARE(Pr2App::GetDirectory(Pr2App::DirUserData), userData);
    QVERIFY(QDir(userData).exists());
    // The user's filter folder is only named, never made.
    QVERIFY(!QDir(Pr2App::GetDirectory(Pr2App::DirUserFilters)).exists());
    // Unlike the filter folder, this one is made by being asked for.
    QVERIFY(QDir(Pr2App::GetDirectory(Pr2App::DirPortal)).exists());
    // No directory for the numbers the table leaves out.
    QCOMPARE(Pr2App::GetDirectory(11), QString());
    QCOMPARE(Pr2App::GetDirectory(18), QString());
    QCOMPARE(Pr2App::GetDirectory(-1), QString());
}

void TestPr2App::dataFoldersOfInstalledProgram_data()
{
    QTest::addColumn<QString>("besideProgram");
    QTest::addColumn<QString>("shared");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    // Plain literals keep the table short. An empty one means that the folder is not created on
    // that side.
    const auto row = [](const char *name, const char *beside, const char *shared, int index,
                        const char *expected) {
        QTest::newRow(name) << QString::fromLatin1(beside) << QString::fromLatin1(shared)
                            << index << QString::fromLatin1(expected);
    };
    // A program in "bin/" with the folders in "share/kivano/", as the install rules lay it out;
    // the build tree has them beside the program, and there they win.
    row("installed examples", "", "Examples", 1, "share/kivano/Examples/");
    row("installed help", "", "Doc", 2, "share/kivano/Doc/");
    row("installed languages", "", "Lang", 10, "share/kivano/Lang/");
    row("installed filters", "", "Filters", 7, "share/kivano/Filters/");
    // Only "Plugins" is created, not "Import": the choice between the two places is made on the
    // top folder and the rest is appended.
    row("installed plug-ins", "", "Plugins", 4, "share/kivano/Plugins/Import/");
    // Both folders exist here, so the expected "bin/Examples/" shows which one has precedence.
    row("beside wins", "Examples", "Examples", 1, "bin/Examples/");
    // When neither exists the path beside the program is still returned, so the result is never
    // empty for a known number.
    row("neither: beside", "", "", 1, "bin/Examples/");
}

void TestPr2App::dataFoldersOfInstalledProgram()
{
    QFETCH(QString, besideProgram);
    QFETCH(QString, shared);
    QFETCH(int, index);
    QFETCH(QString, expected);
    QTemporaryDir prefix;
    // The program's folder exists in each row; the two conditions below add the folder beside it,
    // the shared one, both or none.
    QVERIFY(QDir().mkpath(prefix.filePath(QStringLiteral("bin"))));
    if (!besideProgram.isEmpty())
        QVERIFY(QDir().mkpath(prefix.filePath(QLatin1String("bin/") + besideProgram)));
    if (!shared.isEmpty())
        QVERIFY(QDir().mkpath(prefix.filePath(QLatin1String("share/kivano/") + shared)));
    // Takes the program's folder as a parameter, which lets the rule be tested on a made-up
    // installation without an application object.
    const QString found = Pr2App::GetDirectoryOf(prefix.filePath(QStringLiteral("bin")), index);
    QCOMPARE(found, QDir::cleanPath(prefix.path()) + QLatin1Char('/') + expected);
}

void TestPr2App::iconFamilies()
{
    // The test's resources hold "twosizes" in 16 and 32 only, and "single.png".
    const QIcon twoSizes = LoadAppIcon("twosizes");
    // Only sizes that have a file are listed, the smaller one first, and the missing sizes are not
    // filled in.
    QCOMPARE(twoSizes.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
    // An unknown name gives a null icon rather than a substitute, so a caller can test for it.
    QVERIFY(LoadAppIcon("nosuchicon").isNull());
    const QIcon single = LoadAppIcon("single");
    // Without a family of sizes the plain "single.png" is taken, in its own size of 20 x 20.
    QCOMPARE(single.availableSizes(), QList<QSize>{QSize(20, 20)});
    QVERIFY(!LoadAppIconFile("single.png").isNull());
    QCOMPARE(LoadAppPixmap("single.png").size(), QSize(20, 20));
    QVERIFY(LoadAppPixmap("nosuch.png").isNull());
}

void TestPr2App::webAddresses_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("root");
    // No site unless the setting names an http or https address with a host: help then
    // comes from the shipped pages and nothing is fetched.
    QTest::newRow("default, none") << QString() << QString();
    // The slash at the end is dropped, since the other addresses are made by appending a path that
    // begins with one.
    QTest::newRow("https site") << QStringLiteral("https://books.example.org/")
                                << QStringLiteral("https://books.example.org");
    // Blanks around the setting are cut off, while the port stays part of the root.
    QTest::newRow("http site, blanks") << QStringLiteral("  http://127.0.0.1:8080  ")
                                       << QStringLiteral("http://127.0.0.1:8080");
    QTest::newRow("local help folder") << QStringLiteral("/opt/kivano/help") << QString();
    QTest::newRow("file address") << QStringLiteral("file:///opt/kivano/help") << QString();
    // The scheme alone is not enough: without a host the setting counts as no site.
    QTest::newRow("no host") << QStringLiteral("https://") << QString();
    QTest::newRow("other scheme") << QStringLiteral("ftp://books.example.org") << QString();
}

void TestPr2App::webAddresses()
{
    QFETCH(QString, setting);
    QFETCH(QString, root);
    // The variable takes precedence over the setting, so the expected values of the table would
    // not apply.
    if (!qEnvironmentVariableIsEmpty("KIVANO_SITE_ROOT"))
        QSKIP("KIVANO_SITE_ROOT puts every run on its own site");
    Pr2App application;
    IsolateSettings();
    ToolMgr::GetImpostazioni()->WebSiteAddress = setting;
    QCOMPARE(GetWebUrl(0), root);
    // An empty root must give an empty address; appending the path regardless would give
    // "/portal/", which looks like a local folder.
    QCOMPARE(GetWebUrl(1), root.isEmpty() ? QString() : root + QLatin1String("/portal/"));
    QCOMPARE(GetWebUrl(2),
             root.isEmpty() ? QString() : root + QLatin1String("/redirect/kivano70.php"));
    // Numbers past the last address and negative ones give an empty text.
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
        // The built-in language has no staged file behind it, so it is left out of the comparison.
        if (!module->IsBuiltIn())
            locales.append(module->GetLocale().name());
    }
    // The order in which modules are found does not matter, so the names are sorted before they
    // are compared.
    locales.sort();
    // The list is compared as a whole, so a translation added to the build has to be added here
    // too.
    QCOMPARE(locales, (QStringList{QStringLiteral("de_DE"), QStringLiteral("fr_FR"),
                                   QStringLiteral("it_IT")}));
}

void TestPr2App::commandWithExit_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // A command nobody knows is no error by itself as long as no file is named: the exit code
    // stays 0.
    QTest::newRow("unknown command, no file")
        << QStringList{QStringLiteral("-cmd=no_such_command"), QStringLiteral("-cmd_exit=1")} << 0;
    QTest::newRow("file that does not exist")
        << QStringList{QStringLiteral("-cmd=get_cell"), QStringLiteral("-cmd_file=/no/such.ac2"),
                       QStringLiteral("-cmd_exit=1")}
        << 5;
    // Code 5 proves that all three keys were read in spite of their case. Were the file's key
    // ignored, there would be no missing file to report.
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
    // The counter covers the whole process and earlier tests may have made windows, so only the
    // difference tells something.
    const int windowsBefore = kiv70::GetCreatedCount();
    application.GetCommandParams().SetCommandLine(arguments);
    // Called directly and not through RunWith, because a command with the exit option must return
    // without a window to close.
    QCOMPARE(application.Run(), exitCode);
    QCOMPARE(kiv70::GetCreatedCount(), windowsBefore);
    QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), 0);
}

void TestPr2App::commandWithoutExitShowsItsDocument()
{
    StageTranslations();
    Pr2App application;
    IsolateSettings();
    // Makes the double-entry file type known to this application object before such a file is
    // written or opened, so it is repeated for each new object.
    RegisterContDoppia();
    const QString file = m_dir.filePath(QStringLiteral("command.ac2"));
    QVERIFY(shelltest::WriteDoubleEntryFile(file));
    // Without the exit option the program goes on to its window and hands it the document the
    // command opened.
    application.GetCommandParams().SetCommandLine({QStringLiteral("-cmd=file_open"),
                                                   QLatin1String("-cmd_file=") + file,
                                                   QStringLiteral("-nonetwork")});
    // The value -1 stays when the check did not get this far, which keeps that case apart from a
    // real count of 0.
    int shown = -1;
    int open = -1;
    QCOMPARE(
        RunWith(application,
                [&](kiv70 *window) {
                    QVERIFY(window);
                    shown =
                        window->GetWindowManager()->allKivWindows(QMdiArea::CreationOrder).size();
                    // Counted while the window is open; the comparison after the run shows that
                    // the same document was released.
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
    // A version check would be long due, so its absence during the run is the option's doing.
    settings->DateLastVersionUpdate = QStringLiteral("20000101");
    const QString file = m_dir.filePath(QStringLiteral("offline.ac2"));
    QVERIFY(shelltest::WriteDoubleEntryFile(file));
    // The file is a plain argument, without a command, and stands after the option.
    application.GetCommandParams().SetCommandLine({QStringLiteral("-nonetwork"), file});
    bool checked = false;
    QCOMPARE(
        RunWith(application,
                [&](kiv70 *window) {
                    QVERIFY(window);
                    QVERIFY(window->isVisible());
                    // A file on the command line takes the place of the start page.
                    QCOMPARE(window->GetStartPage(), nullptr);
                    QVERIFY(!window->IsVersionCheckScheduled());
                    // During the run the option shows as both settings being off. They were on
                    // before, as the checks after the run expect them back.
                    QVERIFY(!settings->CheckForProgramUpdate);
                    QVERIFY(!settings->DownloadNews);
                    const auto windows =
                        window->GetWindowManager()->allKivWindows(QMdiArea::CreationOrder);
                    QCOMPARE(windows.size(), 1);
                    // Both sides are made absolute, as the document may hold its name in another
                    // form than the one passed in.
                    QCOMPARE(
                        QFileInfo(windows.first()->GetCartella()->GetFileName()).absoluteFilePath(),
                        QFileInfo(file).absoluteFilePath());
                    // Reached only when the checks above held, since a failing one returns from
                    // the lambda.
                    checked = true;
                }),
        0);
    QVERIFY(checked);
    // The window does not outlive the run that made it, so a pointer taken inside the check must
    // not be used here.
    QCOMPARE(GetMainWindow(), nullptr);
    // The option held for that run only: the user's settings come back as they were.
    QVERIFY(settings->CheckForProgramUpdate);
    QVERIFY(settings->DownloadNews);
}

void TestPr2App::startPageWithoutFile_data()
{
    QTest::addColumn<QString>("site");
    QTest::addColumn<bool>("checkScheduled");
    // A closed local port: nothing is fetched before the window goes.
    QTest::newRow("with a site") << "http://127.0.0.1:9" << true;
    // The default: no site, no check (the start page shows nothing of the portal).
    QTest::newRow("without a site") << "" << false;
}

void TestPr2App::startPageWithoutFile()
{
    QFETCH(QString, site);
    QFETCH(bool, checkScheduled);
    if (!qEnvironmentVariableIsEmpty("KIVANO_SITE_ROOT"))
        QSKIP("KIVANO_SITE_ROOT puts every run on its own site");
    StageTranslations();
    Pr2App application;
    IsolateSettings();
    // The check is due in both rows, so whether it is scheduled depends on the site alone.
    ToolMgr::GetImpostazioni()->DateLastVersionUpdate = QStringLiteral("20000101");
    // Comes after IsolateSettings, whose reset to the defaults would wipe it out again.
    ToolMgr::GetImpostazioni()->WebSiteAddress = site;
    bool checked = false;
    QCOMPARE(RunWith(application,
                     [&](kiv70 *window) {
                         QVERIFY(window);
                         QVERIFY(window->GetStartPage());
                         QVERIFY(window->GetStartPage()->isMaximized());
                         QCOMPARE(window->IsVersionCheckScheduled(), checkScheduled);
                         checked = true;
                     }),
             0);
    QVERIFY(checked);
    // The languages were staged above, so the message must be missing here.
    // missingLanguageFolderReported covers the opposite case.
    QVERIFY(!MessageIds().contains(QStringLiteral("AppMsg::ERR_PATHLANGDLLNONTROVATO")));
}

void TestPr2App::missingLanguageFolderReported()
{
    // Nothing is staged and init() removed the folder, so the program finds no languages beside
    // itself.
    Pr2App application;
    IsolateSettings();
    ToolMgr::GetImpostazioni()->DownloadNews = false;
    ScriptedDialogs dialogs;
    // Queued before the run, since the notice comes up during it.
    dialogs.ExpectNotice(false, QStringLiteral("Language directory not found."));
    QCOMPARE(RunWith(application, {}), 0);
    const QStringList ids = MessageIds();
    // The id is counted, not just looked for, so a second report of the same folder fails the
    // test.
    QCOMPARE(ids.count(QStringLiteral("AppMsg::ERR_PATHLANGDLLNONTROVATO")), 1);
    const MsgMgr *messages = ToolMgr::GetMsgMgr();
    // The count above guarantees that there is a last message.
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
    // An option may begin with a slash or a dash, and its case does not matter. The file after it
    // does not change the action.
    QTest::newRow("/Embedding") << QStringList{"kivano", "/Embedding", "a.ac2"}
                                << int(ComServerOptions::RunAsServer);
    QTest::newRow("-regserver") << QStringList{"kivano", "-regserver"}
                                << int(ComServerOptions::RegisterServer);
    QTest::newRow("/UnregServer") << QStringList{"kivano", "/UnregServer"}
                                  << int(ComServerOptions::UnregisterServer);
    // The words that follow belong to this option and must not be taken for files or for other
    // actions.
    QTest::newRow("-dumpidl file") << QStringList{"kivano", "-dumpidl", "x.idl", "-version", "1.0"}
                                   << int(ComServerOptions::DumpIdl);
    // The first entry is the program's path, so an option standing there is ignored.
    QTest::newRow("program path not read")
        << QStringList{"-regserver"} << int(ComServerOptions::RunProgram);
    // Names are compared in full: "-embeddingx" begins like an automation option but is none.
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
    // Relies on the order of the actions: those from RegisterServer on end the process. A new
    // action has to be placed on the right side of it.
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
    // Started directly and not through RunProgram, which does not hand back the error output this
    // test reads.
    program.start(QStringLiteral(KIVANO_EXE), {option});
    QVERIFY(program.waitForFinished(-1));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    // Code 1 is a normal end with a failure, which the exit status above keeps apart from a crash.
    QCOMPARE(program.exitCode(), 1);
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    // The message repeats the option as it was typed, so the expected text is built from the
    // test's row.
    QVERIFY2(error.contains(option + QLatin1String(": COM registration is not available on this "
                                                   "platform.")),
             qPrintable(error));
}

// A second copy of the program opens a file whose name holds accented letters, given as one
// argument, and ends without error.
void TestPr2App::testCmdLineApriFile()
{
    Pr2App application;
    IsolateSettings();
    RegisterContDoppia();
    // The fixture is written by the program's own code into a test-data folder of this run.
    TestSuite::Instance()->SetTestDataPath(m_dir.filePath(QStringLiteral("data")));
    // The accented letters are written as escapes, so the name does not depend on how this source
    // file is encoded.
    const QString fileName = TestSuite::Instance()->GetTestDataPath() +
                             QStringLiteral("unittest/test_apri_file_con_\u00e9\u00e0\u00e8_accenti.ac2");
    // The writing helper is given a file name in a folder that does not exist yet, so the folder
    // is made first.
    QVERIFY(QDir().mkpath(QFileInfo(fileName).path()));
    QVERIFY(shelltest::WriteDoubleEntryFile(fileName));
    const QStringList arguments{QStringLiteral("-cmd=file_open"),
                                QLatin1String("-cmd_file=") + fileName,
                                QStringLiteral("-cmd_exit=1")};
    QCOMPARE(RunProgram(arguments), 0);
    // The same name with one letter changed is not found: the name really arrived as given.
    QString other = fileName;
    // 0xe0 is the middle one of the three accented letters. A program that lost the accents on the
    // way would treat both names alike and could not give 0 for one and 5 for the other.
    other.replace(QChar(0xe0), QLatin1Char('a'));
    QCOMPARE(RunProgram({arguments.at(0), QLatin1String("-cmd_file=") + other, arguments.at(2)}),
             5);
}

// "file_close" on a document the command itself had to open releases it, and it is not among
// the documents the main window would show.
void TestPr2App::closedDocumentNeverShown()
{
    Pr2App application;
    IsolateSettings();
    RegisterContDoppia();
    const QString file = m_dir.filePath(QStringLiteral("closed.ac2"));
    QVERIFY(shelltest::WriteDoubleEntryFile(file));
    // The command is carried out directly, without a run step or a window, so the executor's own
    // list can be looked at.
    CCmdExecute executor;
    CmdExecute_param p;
    p.SetCommandLine({QStringLiteral("-cmd=file_close"), QLatin1String("-cmd_file=") + file});
    // Lets the command open the file by itself, as nothing has opened it before.
    p.openIfNeeded = true;
    executor.EseguiComando(p);
    QCOMPARE(p.errorCode, 0);
    // The parameter object gives up its pointer when the document is closed, so no caller can go
    // on using it.
    QCOMPARE(p.document, nullptr);
    QVERIFY(executor.GetListaDocumenti().isEmpty());
    QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), 0);
}

// The reading commands answer on the standard output, log and exit with their error code;
// the password is never logged.
void TestPr2App::commandsAsProcess()
{
    // Serves only to write the file. Every command below runs in a process of its own.
    Pr2App application;
    IsolateSettings();
    RegisterContDoppia();
    // The blank in the name shows that an argument reaches the program in one piece.
    const QString file = m_dir.filePath(QStringLiteral("read me.ac2"));
    QVERIFY(shelltest::WriteDoubleEntryFile(file));
    const QString log = m_dir.filePath(QStringLiteral("read.log"));
    const QString fileOption = QLatin1String("-cmd_file=") + file;
    const QString logOption = QLatin1String("-log_file=") + log;
    const QString exitOption = QStringLiteral("-cmd_exit=1");

    QString reply;
    QCOMPARE(RunProgram({QStringLiteral("-cmd=get_tableinfo"), fileOption,
                         QStringLiteral("-cmd_table=Transactions"), exitOption, logOption},
                        &reply),
             0);
    QVERIFY2(reply.startsWith(QLatin1String("LineCount\t")), qPrintable(reply));
    QVERIFY2(reply.contains(QLatin1String("\r\nTableNameXml\tTransactions\r\n")), qPrintable(reply));
    // A log of a failure begins with a three-digit code such as "006", so a leading 0 would mean
    // that this command had failed.
    QVERIFY2(!ReadLog(log).startsWith(QLatin1String("0")), qPrintable(ReadLog(log)));

    // Row 0 of "get_line" names every column with its header.
    QCOMPARE(RunProgram({QStringLiteral("-cmd=get_line"), fileOption,
                         QStringLiteral("-cmd_table=Transactions"), QStringLiteral("-cmd_row=0"),
                         exitOption},
                        &reply),
             0);
    QVERIFY2(reply.startsWith(QLatin1String("LineNum\t0\r\n")), qPrintable(reply));
    QVERIFY2(reply.contains(QLatin1String("\r\nDescription\t")), qPrintable(reply));
    // Takes what stands between the column's name and the end of its line: from "Description",
    // tab, "Text", line end, it keeps "Text".
    const QString header =
        reply.section(QLatin1String("\r\nDescription\t"), 1).section(QLatin1String("\r\n"), 0, 0);
    // An empty header would make the comparison with "get_cell" below pass without saying
    // anything.
    QVERIFY(!header.isEmpty());

    // "get_cell" of row 0 answers the same header, bare; the log of a success holds no error.
    QCOMPARE(RunProgram({QStringLiteral("-cmd=get_cell"), fileOption,
                         QStringLiteral("-cmd_table=Transactions"), QStringLiteral("-cmd_row=0"),
                         QStringLiteral("-cmd_column=Description"), exitOption, logOption},
                        &reply),
             0);
    // Compared as a whole, so a label, a tab or a line end added to the answer fails the test.
    QCOMPARE(reply, header);
    QVERIFY2(!ReadLog(log).contains(QLatin1String("COMMAND ERROR")), qPrintable(ReadLog(log)));

    // An unknown table: error 6 as the exit code and on the log's first line.
    QCOMPARE(RunProgram({QStringLiteral("-cmd=get_cell"), fileOption,
                         QStringLiteral("-cmd_table=Nope"), QStringLiteral("-cmd_row=1"),
                         QStringLiteral("-cmd_column=Date"), exitOption, logOption}),
             6);
    const QString text = ReadLog(log);
    // Only the first line is examined, because it must hold the code and the reason together.
    const QString firstLine = text.section(QStringLiteral("\r\n"), 0, 0);
    QVERIFY2(firstLine.startsWith(QLatin1String("006")), qPrintable(text));
    QVERIFY2(firstLine.endsWith(QLatin1String("Table not found: Nope")), qPrintable(text));

    // A password given along appears nowhere in the log, whatever happened.
    const QString secret = QStringLiteral("Geheim-4711");
    // The file does not exist, so the command fails before it can use the password, yet the
    // failure is logged with its options at hand.
    QCOMPARE(RunProgram({QStringLiteral("-cmd=get_cell"),
                         QLatin1String("-cmd_file=") + m_dir.filePath(QStringLiteral("none.ac2")),
                         QStringLiteral("-cmd_table=Transactions"),
                         QLatin1String("-cmd_pw=") + secret, exitOption, logOption}),
             5);
    // The same log held the 006 of the run before. It now begins with 005, so a run does not
    // append behind older lines.
    QVERIFY2(ReadLog(log).startsWith(QLatin1String("005")), qPrintable(ReadLog(log)));
    QVERIFY(!ReadLog(log).contains(secret));

    // A fresh program has no last error.
    QCOMPARE(RunProgram({QStringLiteral("-cmd=get_lasterror"), exitOption}, &reply), 0);
    // Code 0 followed by three empty fields; the tabs are kept even when there is nothing between
    // them.
    QCOMPARE(reply, QStringLiteral("0\t\t\t"));
    // The file was never left open or locked by the runs before.
    QVERIFY(TransactionRows(file) >= 0);
}

// "import" and "deletelines" of a program started for the one command save the file.
void TestPr2App::rowsChangedAsProcess()
{
    Pr2App application;
    IsolateSettings();
    RegisterContDoppia();
    const QString file = m_dir.filePath(QStringLiteral("rows.ac2"));
    QVERIFY(shelltest::WriteDoubleEntryFile(file));
    const QString text = m_dir.filePath(QStringLiteral("rows.txt"));
    {
        // The inner block closes the file, so its contents are on disk before the other process
        // reads them.
        QFile rows(text);
        QVERIFY(rows.open(QIODevice::WriteOnly));
        // The first line names the columns and is not imported as a row, which leaves three rows
        // to add.
        rows.write("Date\tDescription\t$$$\r\n2023-01-01\tOne\tx\r\n2023-01-02\tTwo\t\r\n"
                   "2023-01-03\tThree\t\r\n");
    }
    // A new book's table starts with its rows (an empty one to type into).
    const int start = TransactionRows(file);
    QVERIFY(start >= 0);
    QCOMPARE(RunProgram({QStringLiteral("-cmd=import"), QLatin1String("-cmd_file=") + file,
                         QStringLiteral("-cmd_table=Transactions"), QLatin1String("-cmd_p1=") + text,
                         QStringLiteral("-cmd_exit=1")}),
             0);
    // With a start of 1 there are 4 rows now: "One" is row 2, "Two" row 3 and "Three" row 4.
    QCOMPARE(TransactionRows(file), start + 3);
    // Row start + 2 (from 1) is "Two"; a count of 0 deletes that one row.
    QCOMPARE(RunProgram({QStringLiteral("-cmd=deletelines"), QLatin1String("-cmd_file=") + file,
                         QStringLiteral("-cmd_table=Transactions"),
                         QLatin1String("-cmd_p1=") + QString::number(start + 2),
                         QStringLiteral("-cmd_p2=0"), QStringLiteral("-cmd_exit=1")}),
             0);
    QString reply;
    QCOMPARE(RunProgram({QStringLiteral("-cmd=get_cell"), QLatin1String("-cmd_file=") + file,
                         QStringLiteral("-cmd_table=Transactions"),
                         QLatin1String("-cmd_row=") + QString::number(start + 2),
                         QStringLiteral("-cmd_column=Description"), QStringLiteral("-cmd_exit=1")},
                        &reply),
             0);
    // The rows below the deleted one move up. With a start of 1, row 3 held "Two" and now holds
    // "Three".
    QCOMPARE(reply, QStringLiteral("Three"));
    // Each figure is read by a fresh process, so it proves that the change was saved and not just
    // made in memory.
    QCOMPARE(TransactionRows(file), start + 2);
}

// An import into a protected table exits with the refusal's code and leaves the file as it was.
void TestPr2App::refusedImportAsProcess()
{
    Pr2App application;
    IsolateSettings();
    RegisterContDoppia();
    const QString file = m_dir.filePath(QStringLiteral("protected.ac2"));
    // Built in memory and not by the usual writing helper, because the table has to be protected
    // before the file is saved.
    KivCartella *document = shelltest::NewDoubleEntryDocument();
    QVERIFY(document);
    KDTabDati *transactions = document->GetTabDati(103);
    QVERIFY(transactions);
    transactions->SetProtected(true);
    QVERIFY(FileCartella::SaveAs(*document, file, false, false));
    // The document is given back once it is on disk. Neither it nor the table taken from it may be
    // used after this line.
    ToolMgr::GetCartMgr()->Release(document, false);
    const QString text = m_dir.filePath(QStringLiteral("refused.txt"));
    {
        QFile rows(text);
        QVERIFY(rows.open(QIODevice::WriteOnly));
        // A valid file with one row, so the refusal can be due only to the protection.
        rows.write("Description\nOne\n");
    }
    const QString log = m_dir.filePath(QStringLiteral("refused.log"));
    const int start = TransactionRows(file);
    QVERIFY(start >= 0);
    QCOMPARE(RunProgram({QStringLiteral("-cmd=import"), QLatin1String("-cmd_file=") + file,
                         QStringLiteral("-cmd_table=Transactions"), QLatin1String("-cmd_p1=") + text,
                         QLatin1String("-log_file=") + log, QStringLiteral("-cmd_exit=1")}),
             13);
    // The exit code and the log's first three digits are the same number, 13, padded with a zero.
    QVERIFY2(ReadLog(log).startsWith(QLatin1String("013: ")), qPrintable(ReadLog(log)));
    // One more row here would mean that the import was written in spite of the error code.
    QCOMPARE(TransactionRows(file), start);
}

// A save the disk refuses exits with the write-failure code. The folder is made unwritable;
// where even that does not stop this user (root without the immutable flag), there is nothing
// to test.
void TestPr2App::failedSaveAsProcess()
{
    Pr2App application;
    IsolateSettings();
    RegisterContDoppia();
    const QString folder = m_dir.filePath(QStringLiteral("read-only"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QLatin1String("/books.ac2");
    // Written while the folder still allows it. From the next steps on the program can only read
    // there.
    QVERIFY(shelltest::WriteDoubleEntryFile(file));
    QFile::Permissions before = QFile::permissions(folder);
    // Reading and entering stay allowed, so the program can still open the file and fails only
    // when it writes.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                              QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    bool immutable = false;
    // Tries to create a file instead of reading the permissions, because they do not bind root. A
    // probe that succeeds is removed again.
    const auto writable = [&folder]() {
        QFile probe(folder + QLatin1String("/probe"));
        const bool opened = probe.open(QIODevice::WriteOnly);
        if (opened)
            probe.remove();
        return opened;
    };
    // Tried only where the permissions did not help. The flag is remembered only when the command
    // succeeded, so a missing tool or an unsuitable file system leaves it false.
    if (writable())
        immutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder}) == 0;
    // Probed again, since the result of the step above decides whether the test can say anything.
    const bool canTest = !writable();
    int code = -1;
    if (canTest)
        code = RunProgram({QStringLiteral("-cmd=file_save"), QLatin1String("-cmd_file=") + file,
                           QStringLiteral("-cmd_exit=1")});
    // The immutable flag goes first, as it also blocks the change of permissions that follows.
    // Without both steps the temporary folder could not be deleted.
    if (immutable)
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder});
    QFile::setPermissions(folder, before);
    // QSKIP and QCOMPARE leave the function at once, so they stand after the folder has been
    // restored.
    if (!canTest)
        QSKIP("the folder cannot be made unwritable for this user");
    // Code 11 stands for the refused write here, so a plain 1 or a crash, which gives -1, would
    // not pass.
    QCOMPARE(code, 11);
}

// Creates a QApplication before the slots run, which the windows and icons of these tests need.
QTEST_MAIN(TestPr2App)
#include "tst_pr2app.moc"

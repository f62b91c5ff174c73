// The shipped help pages: which page the topic map names for a topic, which language's file
// is shown, and where the help folder is.
#include "appglobals.h"
#include "helppages.h"
#include "impostazionibase.h"
#include "kivtest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace {

// Builds a small help folder in a temporary place before each test and asks HelpPages the
// questions in the order in which a help request needs them: topic to page name, page name and
// language to file, and file to the function that shows it. HelpPages keeps its folder and that
// function globally, so init sets the folder and cleanup clears both again. The settings come in
// because an address stored there can replace the folder. The helper here creates the folders on
// the way to a file and reports success only if every byte was written.
bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestHelpPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pageOfTopic_data();
    void pageOfTopic();
    void pageFileByLanguage_data();
    void pageFileByLanguage();
    void unknownTopicOpensTheContents();
    void folderFromTheSettings_data();
    void folderFromTheSettings();

private:
    // A pointer, so that init can replace it: assigning a new folder deletes the one before it
    // with its files.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Without a slash at the end, unlike Folder(), which adds one.
    QString m_help;
};

void TestHelpPages::initTestCase()
{
    KIV_TEST_INIT();
}

// Runs before each data row, not just once for each test function, so no row sees what another has
// changed. The globals must be created first, since the settings are reached through them.
void TestHelpPages::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(CreateAppGlobals());
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    settings->SetStoreFile(m_dir->filePath(QStringLiteral("settings.ini")));
    settings->SetDefaults();
    m_help = m_dir->filePath(QStringLiteral("help"));
    // The map covers the rules of its format: a comment after an entry, two prefixes of different
    // lengths that match the same topics, an exact name beside them, lines with one and with three
    // fields, which are no entries, and a page name that leads out of the folder.
    QVERIFY(WriteFile(m_help + QLatin1String("/topics.map"),
                      "# comment line\n"
                      "DlgFindAndReplace   find.html   # a comment after the entry\n"
                      "contamsg::*         messages.html\n"
                      "contamsg::iva*      vat-messages.html\n"
                      "contamsg::ivacodice vat-code.html\n"
                      "only-one-field\n"
                      "three fields here\n"
                      "escape              ../outside.html\n"));
    // English has every page and German just find.html, so messages.html in German has to fall
    // back.
    for (const char *page :
         {"index.html", "find.html", "messages.html", "vat-messages.html", "vat-code.html"})
        QVERIFY(WriteFile(m_help + QLatin1String("/en/") + QLatin1String(page), "<html/>"));
    QVERIFY(WriteFile(m_help + QLatin1String("/de/find.html"), "<html/>"));
    QVERIFY(WriteFile(m_dir->filePath(QStringLiteral("outside.html")), "<html/>"));
    kiv::HelpPages::SetFolder(m_help);
}

void TestHelpPages::cleanup()
{
    kiv::HelpPages::SetFolder(QString());
    // A test may have set a function that refers to its own local list, which is gone by now.
    kiv::HelpPages::SetPageShower({});
    DeleteAppGlobals();
}

void TestHelpPages::pageOfTopic_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("page");
    // Upper and lower case make no difference between topic and map.
    QTest::newRow("exact, other case") << "dlgfindANDreplace"
                                       << "find.html";
    QTest::newRow("prefix") << "ContaMsg::errGruppoNonTrovato"
                            << "messages.html";
    // Both "contamsg::*" and "contamsg::iva*" match; the longer one decides, wherever it stands in
    // the map.
    QTest::newRow("longer prefix wins") << "ContaMsg::IVAASALDO_TABELLANONVALIDA"
                                        << "vat-messages.html";
    // All three entries match this topic, and the one without a star wins.
    QTest::newRow("exact beats prefixes") << "ContaMsg::IvaCodice"
                                          << "vat-code.html";
    QTest::newRow("blanks around") << "  DlgFindAndReplace "
                                   << "find.html";
    // No page is an empty string, not a fallback; going to the contents is left to OpenTopic.
    QTest::newRow("unknown") << "DlgNoSuchDialog"
                             << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("malformed lines are no entries") << "only-one-field"
                                                    << "";
}

void TestHelpPages::pageOfTopic()
{
    QFETCH(QString, topic);
    QFETCH(QString, page);
    QCOMPARE(kiv::HelpPages::PageOfTopic(topic), page);
}

void TestHelpPages::pageFileByLanguage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::newRow("translated") << "find.html"
                                << "de"
                                << "de/find.html";
    // There is no folder de_CH, so the part before the underscore is tried.
    QTest::newRow("by the locale's language") << "find.html"
                                              << "de_CH"
                                              << "de/find.html";
    QTest::newRow("not translated: English") << "messages.html"
                                             << "de"
                                             << "en/messages.html";
    QTest::newRow("language without pages") << "find.html"
                                            << "it"
                                            << "en/find.html";
    // English is the last resort, so a page that isn't there either gives an empty result.
    QTest::newRow("missing page") << "nothing.html"
                                  << "en"
                                  << "";
    // A name that leads out of the language folder is no page, whatever the map says.
    QTest::newRow("path out of the folder") << "../outside.html"
                                            << "en"
                                            << "";
    QTest::newRow("absolute path") << "/etc/passwd"
                                   << "en"
                                   << "";
}

void TestHelpPages::pageFileByLanguage()
{
    QFETCH(QString, page);
    QFETCH(QString, language);
    QFETCH(QString, file);
    // The expected file is relative to the help folder. An empty one must stay empty, or it would
    // turn into the folder itself.
    QCOMPARE(kiv::HelpPages::PageFile(page, language),
             file.isEmpty() ? QString() : kiv::HelpPages::Folder() + file);
}

void TestHelpPages::unknownTopicOpensTheContents()
{
    QStringList opened;
    // Takes the place of the help window and returns true, as if the page had been shown.
    kiv::HelpPages::SetPageShower([&opened](const QString &path) {
        opened.append(path);
        return true;
    });
    QVERIFY(kiv::HelpPages::OpenTopic(QStringLiteral("DlgNoSuchDialog")));
    // This topic is in the map, but its page is refused, so it ends at the contents just like an
    // unknown one.
    QVERIFY(kiv::HelpPages::OpenTopic(QStringLiteral("escape")));
    QVERIFY(kiv::HelpPages::OpenIndex());
    // Only English has an index here, so the result doesn't depend on the language of the run.
    const QString index = kiv::HelpPages::Folder() + QLatin1String("en/index.html");
    QCOMPARE(opened, (QStringList{index, index, index}));
    // Without any page nothing opens, and the caller hears it.
    kiv::HelpPages::SetFolder(m_dir->filePath(QStringLiteral("empty")));
    // The topic is known in the other folder, but this one has neither map nor index. The result
    // is false and the function isn't called, so the count stays at 3.
    QVERIFY(!kiv::HelpPages::OpenTopic(QStringLiteral("DlgFindAndReplace")));
    QCOMPARE(opened.size(), 3);
}

void TestHelpPages::folderFromTheSettings_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("own");
    QTest::newRow("none: the program's") << "" << false;
    QTest::newRow("a site: the program's, for when it is offline")
        << "https://books.example.org" << false;
    // "FOLDER" and "URL" are replaced in the test, because Qt Test builds this table before init
    // makes the row's temporary folder.
    QTest::newRow("a folder of one's own") << "FOLDER" << true;
    QTest::newRow("the same as a file address") << "URL" << true;
}

void TestHelpPages::folderFromTheSettings()
{
    QFETCH(QString, setting);
    QFETCH(bool, own);
    // This folder is never created: the setting is followed without a look at whether it exists.
    const QString other = m_dir->filePath(QStringLiteral("own help"));
    if (setting == QLatin1String("FOLDER"))
        setting = other;
    else if (setting == QLatin1String("URL"))
        setting = QUrl::fromLocalFile(other).toString();
    // Set after init has named a folder, so a folder in the settings goes before the one given to
    // SetFolder, while a web address doesn't.
    ToolMgr::GetImpostazioni()->WebSiteAddress = setting;
    // cleanPath takes off any slash at the end, so exactly one follows the path.
    QCOMPARE(kiv::HelpPages::Folder(), QDir::cleanPath(own ? other : m_help) + QLatin1Char('/'));
}

QTEST_MAIN(TestHelpPages)
#include "tst_helppages.moc"

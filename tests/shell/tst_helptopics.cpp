// Every help topic the program can ask for has a page of its own among the pages shipped with
// it, and every shipped page is well-formed XHTML. The topics are walked where they arise: the
// dialogs and option pages (their class names, found in the sources, so a new dialog without
// a page fails here), the tables of every document kind (the windows' "kind::table"), the
// message catalogues ("Catalogue::KEY") and the ids the sources give by hand.
#include "appglobals.h"
#include "contcassa.h"
#include "contdoppia.h"
#include "contprosp1.h"
#include "helppages.h"
#include "idapplicazione.h"
#include "impostazionibase.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivrubrica.h"
#include "kivtest.h"
#include "parametrinuovofile.h"
#include "resocontoivach2011.h"
#include "resocontoivachasaldo2011.h"
#include "storicocambi.h"

#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// KIVANO_SOURCE_DIR and KIVANO_DOC_DIR must expand to string literals, because they are joined to
// the text after them at compile time. The sources path has no final slash and its users add one.
const QString SourcesOfProgram = QStringLiteral(KIVANO_SOURCE_DIR "/src");
// Ends in a slash, and the tests rely on it: they append "topics.map" or "en/" directly.
const QString ShippedHelpFolder = QStringLiteral(KIVANO_DOC_DIR "/help/");

// A file that cannot be opened gives a null string, so the scans simply find no match in it. The
// tests therefore check separately that a scan found enough.
QString ReadSourceText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The class names of the sources of the widget folders that derive, directly or through
// others, from the dialog base or the option-page base: each is the topic of its Help button
// (a tabbed dialog's Help names the page shown, or itself without pages).
QStringList DialogClasses()
{
    // Only declarations starting in the first column match. The second capture runs to the opening
    // brace or semicolon, across line ends, so a base list may span lines. A forward declaration
    // has no colon and does not match.
    static const QRegularExpression declaration(
        QStringLiteral("^class\\s+(\\w+)\\s*(?:final\\s*)?:\\s*([^{;]*)"),
        QRegularExpression::MultilineOption);
    // Filled from every file before anything is decided, since a class may be read before the file
    // that declares its base.
    QMap<QString, QStringList> bases;
    for (const QString &folder :
         {QStringLiteral("ui"), QStringLiteral("portal"), QStringLiteral("shell")}) {
        QDirIterator files(SourcesOfProgram + QLatin1Char('/') + folder,
                           {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            auto matches = declaration.globalMatch(ReadSourceText(files.next()));
            while (matches.hasNext()) {
                const auto match = matches.next();
                for (QString base : match.captured(2).split(QLatin1Char(','))) {
                    // Keeps the last word, dropping the access specifier and line ends: "public
                    // DlgBase" followed by a newline becomes "DlgBase".
                    base = base.simplified().section(QLatin1Char(' '), -1);
                    bases[match.captured(1)].append(base);
                }
            }
        }
    }
    // The two bases start the set and stay in it, so they are returned as topics too and need
    // pages of their own.
    QSet<QString> found{QStringLiteral("DlgBase"), QStringLiteral("TabWidgetBase")};
    // Repeats until a pass adds nothing, because the map is walked by name and not by descent.
    // With A derived from B and B from DlgBase, the first pass skips A and adds B, the second adds
    // A, and the third changes nothing and ends the loop.
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = bases.cbegin(); it != bases.cend(); ++it) {
            if (found.contains(it.key()))
                continue;
            for (const QString &base : it.value()) {
                if (found.contains(base)) {
                    found.insert(it.key());
                    grew = true;
                    break;
                }
            }
        }
    }
    // A QSet has no fixed order; sorting gives the test rows the same order in every run.
    QStringList classes(found.cbegin(), found.cend());
    classes.sort();
    return classes;
}

// The contexts of the catalogues: their messages' topics are "Context::KEY".
QStringList CatalogueContexts()
{
    // Finds only calls whose first argument is a literal directly after the bracket. Several calls
    // with the same context count once, through the set.
    static const QRegularExpression fill(QStringLiteral("FillFromCatalogue\\(\"(\\w+)\""));
    QSet<QString> contexts;
    QDirIterator files(SourcesOfProgram, {QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        auto matches = fill.globalMatch(ReadSourceText(files.next()));
        while (matches.hasNext())
            contexts.insert(matches.next().captured(1));
    }
    QStringList list(contexts.cbegin(), contexts.cend());
    list.sort();
    return list;
}

// The ids the sources hand to the list dialog by hand.
QStringList ListDialogIds()
{
    // Takes the first QStringLiteral in the declaration that consists of word characters alone. A
    // literal with blanks, such as a title "Choose a file", is passed over. Excluding the
    // semicolon keeps the search from running into the next statement.
    static const QRegularExpression call(
        QStringLiteral("DlgInputBoxLista\\s+\\w+\\([^;]*?QStringLiteral\\(\"(\\w+)\"\\)"),
        QRegularExpression::DotMatchesEverythingOption);
    QSet<QString> ids;
    QDirIterator files(SourcesOfProgram + QLatin1String("/ui"), {QStringLiteral("*.cpp")},
                       QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        auto matches = call.globalMatch(ReadSourceText(files.next()));
        while (matches.hasNext())
            ids.insert(matches.next().captured(1));
    }
    QStringList list(ids.cbegin(), ids.cend());
    list.sort();
    return list;
}

// Goes from topic to page name through the map, then from page name to the English file. Empty
// means the topic has no page, which is all most callers test. The language is fixed, so no
// setting affects the result.
QString HelpPageFor(const QString &topic)
{
    const QString page = kiv::HelpPages::PageOfTopic(topic);
    return page.isEmpty() ? QString() : kiv::HelpPages::PageFile(page, QStringLiteral("en"));
}

} // namespace

// Qt Test calls a _data function before init(), so those functions may only read sources or list
// constants. Around each data row it then calls init() and cleanup(), giving every row new
// globals.
class TestHelpTopics : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dialogsHaveTheirPage_data();
    void dialogsHaveTheirPage();
    void windowsHaveTheirPage_data();
    void windowsHaveTheirPage();
    void messagesHaveTheirPage();
    void idsGivenByHandHaveTheirPage();
    void mapNamesShippedPages();
    void pagesAreWellFormedXhtml();
    void linksBetweenPagesResolve();

private:
    // Holds the settings file of the tests, and is deleted with its contents when the test object
    // goes.
    QTemporaryDir m_dir;
};

// A failure here stops the whole run, so a wrong help folder is reported once, with its path. The
// document kinds are registered once, and windowsHaveTheirPage() counts on this lasting while the
// globals are deleted and created again between rows.
void TestHelpTopics::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(m_dir.isValid());
    QVERIFY2(QFileInfo(ShippedHelpFolder + QLatin1String("topics.map")).isFile(),
             qPrintable(ShippedHelpFolder));
    RegisterContDoppia();
    RegisterContCassa();
    RegisterStoricoCambi();
    RegisterKivRubrica();
    RegisterContProsp1();
}

void TestHelpTopics::init()
{
    // Must come first: the settings fetched next belong to these globals.
    QVERIFY(CreateAppGlobals());
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    settings->SetStoreFile(m_dir.filePath(QStringLiteral("settings.ini")));
    settings->SetDefaults();
    kiv::HelpPages::SetFolder(ShippedHelpFolder);
}

// Runs after a failed row as well, so the next init() does not meet the globals of the previous
// row.
void TestHelpTopics::cleanup()
{
    kiv::HelpPages::SetFolder(QString());
    DeleteAppGlobals();
}

void TestHelpTopics::dialogsHaveTheirPage_data()
{
    QTest::addColumn<QString>("topic");
    const QStringList classes = DialogClasses();
    // The scan must see the dialogs: far fewer would mean it found no sources.
    QVERIFY2(classes.size() > 80, qPrintable(classes.join(QLatin1Char(' '))));
    for (const QString &name : classes)
        QTest::newRow(qPrintable(name)) << name;
}

void TestHelpTopics::dialogsHaveTheirPage()
{
    QFETCH(QString, topic);
    QVERIFY2(!HelpPageFor(topic).isEmpty(), qPrintable(topic));
}

// The prefixes are written by hand because they do not follow from the kind: cash book and income
// and expense share one, as do address book and labels.
void TestHelpTopics::windowsHaveTheirPage_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("prefix");
    // The prefix each document window puts before its table's XML name.
    QTest::newRow("double entry") << "100.110.100"
                                  << "doubleentry";
    QTest::newRow("multi-currency") << "100.130.100"
                                    << "multicurrency";
    QTest::newRow("income and expense") << "110.110.100"
                                        << "incomeexpense";
    QTest::newRow("cash book") << "130.110.100"
                               << "incomeexpense";
    QTest::newRow("report layout") << "100.500.100"
                                   << "externalreport";
    QTest::newRow("address book") << "400.120.100"
                                  << "labels";
    QTest::newRow("labels") << "400.110.100"
                            << "labels";
    QTest::newRow("exchange rates") << "100.200.100"
                                    << "exchangerates";
}

void TestHelpTopics::windowsHaveTheirPage()
{
    QFETCH(QString, kind);
    QFETCH(QString, prefix);
    // "100.110.100" becomes IdApplicazione(100, 110, 100).
    const QStringList numbers = kind.split(QLatin1Char('.'));
    ParametriNuovoFile params(
        IdApplicazione(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt()));
    params.decimaliImporti = 2;
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    KivCartella *document = manager->CreaKivCartella(params, false);
    QVERIFY(document);
    // A failing QVERIFY returns from the function at once; the guard still releases the document,
    // and does so before cleanup() deletes the manager's globals.
    const auto release = qScopeGuard([&] { manager->Release(document, false); });
    // Without tables the loop below would check nothing and the row would pass.
    QVERIFY(document->GetDataUnitCount() > 0);
    for (int i = 0; i < document->GetDataUnitCount(); ++i) {
        const QString topic = prefix + QLatin1String("::") + document->DataUnitAt(i)->GetXmlName();
        QVERIFY2(!HelpPageFor(topic).isEmpty(), qPrintable(topic));
    }
}

void TestHelpTopics::messagesHaveTheirPage()
{
    const QStringList contexts = CatalogueContexts();
    QVERIFY2(contexts.contains(QStringLiteral("ContaMsg")), qPrintable(contexts.join(' ')));
    for (const QString &context : contexts) {
        // The key is made up on purpose: a context must lead to a page whatever the key, so a new
        // message needs no entry of its own.
        const QString topic = context + QLatin1String("::ANY_KEY");
        QVERIFY2(!HelpPageFor(topic).isEmpty(), qPrintable(topic));
    }
    // The accounting's messages have their own page, not the general one.
    QCOMPARE(QFileInfo(HelpPageFor(QStringLiteral("DoppiaMsg::errCambioNonTrovato"))).fileName(),
             QStringLiteral("messages-accounting.html"));
}

void TestHelpTopics::idsGivenByHandHaveTheirPage()
{
    QStringList ids = ListDialogIds();
    // One id known to be in the sources shows that the scan still recognises the calls.
    QVERIFY2(ids.contains(QStringLiteral("DlgConvertiFile")), qPrintable(ids.join(' ')));
    // These two ids come from the report objects themselves, not from the scan.
    ids << ResocontoIvaCh2011().GetId() << ResocontoIvaChASaldo2011().GetId();
    for (const QString &id : ids)
        QVERIFY2(!HelpPageFor(id).isEmpty(), qPrintable(id));
}

// The reverse check to the others: it starts from the map and looks for the file each entry names,
// so an entry for a renamed or deleted page fails.
void TestHelpTopics::mapNamesShippedPages()
{
    const QVector<kiv::HelpPages::Entry> entries = kiv::HelpPages::Entries();
    QVERIFY(entries.size() > 100);
    for (const kiv::HelpPages::Entry &entry : entries)
        QVERIFY2(QFileInfo(ShippedHelpFolder + QLatin1String("en/") + entry.second).isFile(),
                 qPrintable(entry.first + QLatin1Char(' ') + entry.second));
    // Checked by itself, since the loop covers only pages that some entry names.
    QVERIFY(QFileInfo(ShippedHelpFolder + QLatin1String("en/index.html")).isFile());
}

void TestHelpTopics::pagesAreWellFormedXhtml()
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    // A failure and not a skip, so that the check cannot drop out unnoticed on a machine without
    // the tool.
    if (xmllint.isEmpty())
        QFAIL("xmllint is needed: scripts/install-deps.sh");
    QStringList pages;
    QDirIterator files(ShippedHelpFolder, {QStringLiteral("*.html")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext())
        pages.append(files.next());
    // Counts the pages of all language folders together, as the search goes into subfolders.
    QVERIFY(pages.size() >= 40);
    for (const QString &page : pages) {
        QProcess lint;
        // xmllint reports errors on the error channel; merged, they appear in the failure text
        // read below.
        lint.setProcessChannelMode(QProcess::MergedChannels);
        // --nonet keeps the parser from fetching a DTD over the network, and --noout from printing
        // the document.
        lint.start(xmllint, {QStringLiteral("--noout"), QStringLiteral("--nonet"), page});
        QVERIFY(lint.waitForFinished(-1));
        QVERIFY2(lint.exitCode() == 0, qPrintable(page + QLatin1Char('\n') + lint.readAll()));
        // XHTML: the root is html in the XHTML namespace, with a title and a body.
        QDomDocument document;
        QFile file(page);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The second argument turns on namespace processing, without which localName() and
        // namespaceURI() below would be empty.
        QVERIFY2(document.setContent(&file, true), qPrintable(page));
        const QDomElement root = document.documentElement();
        QCOMPARE(root.localName(), QStringLiteral("html"));
        QCOMPARE(root.namespaceURI(), QStringLiteral("http://www.w3.org/1999/xhtml"));
        // With no title element item(0) is a null node and its text is empty, so an absent title
        // fails just as an empty one does.
        QVERIFY2(!root.elementsByTagNameNS(root.namespaceURI(), QStringLiteral("title"))
                      .item(0)
                      .toElement()
                      .text()
                      .isEmpty(),
                 qPrintable(page));
        QCOMPARE(root.elementsByTagNameNS(root.namespaceURI(), QStringLiteral("body")).size(), 1);
    }
}

void TestHelpTopics::linksBetweenPagesResolve()
{
    // Matches only values that are a plain path. One with a colon, such as a web address, or with
    // a fragment, such as "#top" or "page.html#part", is not matched.
    static const QRegularExpression link(QStringLiteral("href=\"([^\"#:]+)\""));
    QDirIterator files(ShippedHelpFolder, {QStringLiteral("*.html")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString page = files.next();
        auto matches = link.globalMatch(ReadSourceText(page));
        while (matches.hasNext()) {
            // Resolved against the folder of the page holding the link, as a browser does, so
            // "../" leads out of the language folder.
            const QString target =
                QFileInfo(page).absoluteDir().filePath(matches.next().captured(1));
            QVERIFY2(QFileInfo(target).isFile(), qPrintable(page + QLatin1String(" -> ") + target));
        }
    }
}

// The Q_OBJECT class is defined in this source file, so its moc output has to be included after
// it.
QTEST_MAIN(TestHelpTopics)
#include "tst_helptopics.moc"

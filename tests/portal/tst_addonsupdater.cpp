/*
 * Runs AddOnsUpdater against a local HTTP server and checks the signals it sends, the code it ends
 * with and the files it leaves in a folder. A typical test serves an RSS list and the files it
 * links to, attaches signal spies, calls start() and lets the event loop run until finished()
 * arrives. The portal instance and the network switch are global to the process, so init() and
 * cleanup() swap them in and back around each test. One test calls saveItem() directly, and the
 * last one drives the whole update through the filter manager's dialog.
 */
#include "addonsupdater.h"
#include "appglobals.h"
#include "dlggestiscifiltri.h"
#include "filterlibrary.h"
#include "httpfixture.h"
#include "impostazionibase.h"
#include "kivanoportal.h"
#include "kivtest.h"
#include "scripteddialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// One entry of a served list: link is where the updater fetches the file, guid the name it is
// asked to save it under. Both go into the XML as they are, so a value holding & or < would have
// to be escaped by the caller.
struct ListItem
{
    QByteArray link;
    QByteArray guid;
};

// An empty vector still gives a well-formed feed with a channel and no items, which the "no items"
// row and startedOnce() rely on.
QByteArray List(const QVector<ListItem> &items)
{
    QByteArray body = "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Add-ons</title>";
    for (const ListItem &item : items)
        body += "<item><title>t</title><link>" + item.link + "</link><guid>" + item.guid
                + "</guid></item>";
    return body + "</channel></rss>";
}

// A file that cannot be opened gives the text "<missing>", so a failed comparison tells an absent
// file from an empty one.
QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Takes the first argument of each recorded signal in the order of emission, so one comparison
// checks the values, their order and their number together.
QList<int> Values(const QSignalSpy &spy)
{
    QList<int> values;
    for (const auto &arguments : spy)
        values.append(arguments.at(0).toInt());
    return values;
}

} // namespace

// The add-on updater against a local server: progress, the one finished(), the error codes, the
// names files are saved under, and the filter manager's update with the real updater.
class TestAddOnsUpdater : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void threeItemsSaved();
    void oneItemFails();
    void listFailures_data();
    void listFailures();
    void refusedListEnds_data();
    void refusedListEnds();
    void listsThatEndAtOnce_data();
    void listsThatEndAtOnce();
    void cancelDuringItems();
    void oversizedAnswers_data();
    void oversizedAnswers();
    void startedOnce();
    void savedNames_data();
    void savedNames();
    void unsafeGuidStaysInFolder();
    void unwritableFolder();
    void filterManagerUpdate();

private:
    QString Url(const QString &path) const { return m_site.Root() + path; }
    QByteArray Link(const QString &path) const { return Url(path).toLatin1(); }
    std::unique_ptr<AddOnsUpdater> NewUpdater();

    // One server serves the whole run. init() resets it before each test or data row, so answers
    // set up by one test must not be expected in the next.
    HttpFixture m_site;
    // Replaced by init(), which also deletes the folder of the test before it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<KivanoPortal> m_portal;
    // The instance that was set before init() put m_portal in its place. It is only kept to be put
    // back, not owned here.
    KivanoPortal *m_previous = nullptr;
    QString m_folder;
};

// Runs once, before any data function. The server has to listen before its address is made the
// program's site, and the addresses built later from m_site.Root() depend on both steps.
void TestAddOnsUpdater::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(m_site.Listen());
    QVERIFY(UseFixtureAsSite(m_site));
}

void TestAddOnsUpdater::init()
{
    m_site.Reset();
    // listFailures() pauses the server for its refused connection, so it is resumed here. The call
    // also has to succeed when nothing was paused, as before the first test.
    QVERIFY(m_site.Resume());
    m_dir = std::make_unique<QTemporaryDir>();
    m_portal = std::make_unique<KivanoPortal>(m_dir->filePath(QStringLiteral("Portal")), nullptr);
    // The new portal becomes the global one before a test creates an updater. The old pointer is
    // kept because cleanup() needs it.
    m_previous = KivanoPortal::SetInstance(m_portal.get());
    m_folder = m_dir->filePath(QStringLiteral("Filters"));
    QVERIFY(QDir().mkpath(m_folder));
}

// Also runs after a test that failed halfway, so the network switch turned off by
// refusedListEnds() does not reach the next test. The earlier instance is put back before m_portal
// is destroyed, or the global pointer would point to a deleted portal in between.
void TestAddOnsUpdater::cleanup()
{
    InternetPortal::SetNetworkAllowed(true);
    KivanoPortal::SetInstance(m_previous);
    m_portal.reset();
}

// The updater comes back idle, with the list address of the fixture and the test's own folder. The
// caller attaches its spies before start(), since signals sent earlier would not be recorded.
std::unique_ptr<AddOnsUpdater> TestAddOnsUpdater::NewUpdater()
{
    auto updater = std::make_unique<AddOnsUpdater>(KivanoPortal::addOnsListUrl());
    updater->setDirectory(QDir(m_folder));
    return updater;
}

void TestAddOnsUpdater::threeItemsSaved()
{
    m_site.Serve("/portal/addons/filters", 200,
                 List({{Link("/files/a"), "a.js"}, {Link("/files/b"), "b.js"},
                       {Link("/files/c"), "c.js"}}));
    m_site.Serve("/files/a", 200, "// a");
    m_site.Serve("/files/b", 200, "// b");
    m_site.Serve("/files/c", 200, "// c");
    auto updater = NewUpdater();
    QSignalSpy progress(updater.get(), &AddOnsUpdater::progressChanged);
    QSignalSpy finished(updater.get(), &AddOnsUpdaterBase::finished);
    updater->start();
    // start() only sends the list request and returns. The answer needs the event loop, so the
    // state can be checked here before anything has arrived.
    QCOMPARE(updater->state(), int(AddOnsUpdater::ListRequested));
    QVERIFY(finished.wait(5000));
    // Leaves time for a second finished() to show up, so that the count below proves there was
    // just one.
    QTest::qWait(50);
    // 10 for the list, then 10 + 90 x handled / 3: 40, 70, 100.
    QCOMPARE(Values(progress), (QList<int>{10, 40, 70, 100}));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(updater->error(), 0);
    QCOMPARE(updater->state(), int(AddOnsUpdater::Finished));
    // entryList() sorts by name, so the order in which the downloads end does not matter. Hidden
    // files are included so that a leftover temporary file would be noticed as well.
    QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"a.js", "b.js", "c.js"}));
    QCOMPARE(FileBytes(m_folder + "/b.js"), QByteArray("// b"));
    // Every request carried the common items.
    for (const HttpFixture::Request &request : m_site.Requests())
        QCOMPARE(request.QueryValue("app"), QStringLiteral("Kivano70"));
}

// One download fails because nothing is served at its address. The failed item still counts as
// handled, so progress reaches 100 whichever of the two ends first, the good file is kept, and the
// update ends with 3.
void TestAddOnsUpdater::oneItemFails()
{
    m_site.Serve("/portal/addons/filters", 200,
                 List({{Link("/files/missing"), "m.js"}, {Link("/files/ok"), "ok.js"}}));
    m_site.Serve("/files/ok", 200, "// ok");
    auto updater = NewUpdater();
    QSignalSpy progress(updater.get(), &AddOnsUpdater::progressChanged);
    QSignalSpy finished(updater.get(), &AddOnsUpdaterBase::finished);
    updater->start();
    QVERIFY(finished.wait(5000));
    QTest::qWait(50);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(updater->error(), 3);
    // 10 + 90 x 1 / 2 = 55.
    QCOMPARE(Values(progress), (QList<int>{10, 55, 100}));
    QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden), QStringList{"ok.js"});
}

// A 404 for the list has its own code, 2. The other ways to fail here, a server error, a refused
// connection and a redirect to another host, share code 1.
void TestAddOnsUpdater::listFailures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("error");
    QTest::newRow("404") << "404" << 2;
    QTest::newRow("500") << "500" << 1;
    QTest::newRow("refused connection") << "refused" << 1;
    QTest::newRow("301 elsewhere") << "301" << 1;
}

void TestAddOnsUpdater::listFailures()
{
    QFETCH(QString, kind);
    QFETCH(int, error);
    HttpFixture::Answer answer;
    // The failing answers carry a valid list on purpose: if the updater parsed the body in spite
    // of the status, it would ask for /files/a, and the count at the end would show it.
    answer.body = List({{Link("/files/a"), "a.js"}});
    if (kind == QLatin1String("404") || kind == QLatin1String("500"))
        answer.status = kind.toInt();
    if (kind == QLatin1String("301")) {
        answer.status = 301;
        answer.location = "http://www.example.invalid/list";
    }
    m_site.Serve("/portal/addons/filters", answer);
    if (kind == QLatin1String("refused"))
        m_site.Pause();
    auto updater = NewUpdater();
    QSignalSpy progress(updater.get(), &AddOnsUpdater::progressChanged);
    QSignalSpy finished(updater.get(), &AddOnsUpdaterBase::finished);
    updater->start();
    QVERIFY(finished.wait(5000));
    QTest::qWait(50);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(updater->error(), error);
    // The 10 for the list is reported even when the list failed. No further step follows, because
    // no item is ever handled.
    QCOMPARE(Values(progress), QList<int>{10});
    QCOMPARE(m_site.Count("/files/a"), 0);
}

void TestAddOnsUpdater::refusedListEnds_data()
{
    QTest::addColumn<bool>("network");
    QTest::addColumn<QString>("listUrl");
    // An empty listUrl stands for the program's own list address, so this row differs from a
    // normal run only by the network switch.
    QTest::newRow("run without network") << false << QString();
    QTest::newRow("list on another host")
        << true << QStringLiteral("http://www.example.invalid/portal/addons/filters");
}

// A list that is never fetched still ends the update, as a failed download: the filter
// manager waits for finished() to give its button back.
void TestAddOnsUpdater::refusedListEnds()
{
    QFETCH(bool, network);
    QFETCH(QString, listUrl);
    m_site.Serve("/portal/addons/filters", 200, List({{Link("/files/a"), "a.js"}}));
    m_site.Serve("/files/a", 200, "// a");
    InternetPortal::SetNetworkAllowed(network);
    // Built by hand instead of with NewUpdater(), because the address of the list is what the
    // second row changes.
    AddOnsUpdater updater(listUrl.isEmpty() ? KivanoPortal::addOnsListUrl() : QUrl(listUrl));
    updater.setDirectory(QDir(m_folder));
    QSignalSpy progress(&updater, &AddOnsUpdater::progressChanged);
    QSignalSpy finished(&updater, &AddOnsUpdaterBase::finished);
    updater.start();
    // QSignalSpy::wait() only counts signals that arrive while it waits. It therefore also demands
    // that start() does not send finished() itself, even when the request is refused at once: the
    // signal has to come later, from the event loop.
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(updater.error(), 1);
    QCOMPARE(updater.state(), int(AddOnsUpdater::Finished));
    QCOMPARE(Values(progress), QList<int>{10});
    QVERIFY(m_site.Requests().isEmpty());
    QVERIFY(QDir(m_folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// Some rows hold the fixture's address, which is already known here because data functions run
// after initTestCase(). The rows fix two rules: a list that cannot be read as RSS ends with 1,
// while a readable list with a refused link ends with 3 and its other items are still saved.
void TestAddOnsUpdater::listsThatEndAtOnce_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("error");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("not RSS") << QByteArray("<html>maintenance</html>") << 1 << QStringList();
    QTest::newRow("Atom") << QByteArray("<feed><entry/></feed>") << 1 << QStringList();
    // The XML declaration takes 21 bytes and the opening rss tag 19, so 40 bytes end just after
    // that tag: the root element is opened and never closed.
    QTest::newRow("cut") << List({{"http://x", "a.js"}}).left(40) << 1 << QStringList();
    QTest::newRow("no items") << List({}) << 0 << QStringList();
    QTest::newRow("link to another host")
        << List({{"http://www.example.invalid/evil.js", "evil.js"},
                 {Link("/files/a"), "a.js"}})
        << 3 << QStringList{"a.js"};
    // Same host, port and path as a file that is served; only the scheme differs, and that is
    // enough for the link to be refused.
    QTest::newRow("https link on a plain-http site")
        << List({{Url("/files/a").replace("http:", "https:").toLatin1(), "a.js"}}) << 3
        << QStringList();
}

void TestAddOnsUpdater::listsThatEndAtOnce()
{
    QFETCH(QByteArray, list);
    QFETCH(int, error);
    QFETCH(QStringList, files);
    m_site.Serve("/portal/addons/filters", 200, list);
    m_site.Serve("/files/a", 200, "// a");
    auto updater = NewUpdater();
    QSignalSpy finished(updater.get(), &AddOnsUpdaterBase::finished);
    updater->start();
    QVERIFY(finished.wait(5000));
    QTest::qWait(50);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(updater->error(), error);
    QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden), files);
    // A refused link must not be turned into a request for the same path on the site either.
    for (const HttpFixture::Request &request : m_site.Requests())
        QVERIFY2(request.path != QLatin1String("/evil.js"), qPrintable(request.path));
}

void TestAddOnsUpdater::cancelDuringItems()
{
    m_site.Serve("/portal/addons/filters", 200,
                 List({{Link("/files/a"), "a.js"}, {Link("/files/b"), "b.js"}}));
    // Both items answer 200 ms late, which leaves time to cancel while their requests are under
    // way.
    HttpFixture::Answer slow;
    slow.body = "// late";
    slow.delayMs = 200;
    m_site.Serve("/files/a", slow);
    m_site.Serve("/files/b", slow);
    auto updater = NewUpdater();
    QSignalSpy progress(updater.get(), &AddOnsUpdater::progressChanged);
    QSignalSpy finished(updater.get(), &AddOnsUpdaterBase::finished);
    QSignalSpy answered(&m_site, &HttpFixture::answered);
    updater->start();
    // The first progress signal is the 10 sent when the list has arrived, so from here on the
    // updater is past the list and busy with its items.
    QVERIFY(progress.wait(5000));
    QCOMPARE(updater->state(), int(AddOnsUpdater::ListReceived));
    // One request for the list and two for the items: both downloads run at the same time and have
    // reached the server before cancel() is called.
    QTRY_COMPARE(m_site.Requests().size(), 3);
    updater->cancel();
    QCOMPARE(updater->state(), int(AddOnsUpdater::Cancelled));
    QCOMPARE(updater->error(), 5);
    // The late answers change nothing.
    QTest::qWait(400);
    // A cancelled update sends no finished() at all, so whoever calls cancel() cannot wait for
    // that signal. The 400 ms above are twice the delay of the answers, enough for both to have
    // come in.
    QCOMPARE(finished.count(), 0);
    QCOMPARE(Values(progress), QList<int>{10});
    QCOMPARE(updater->error(), 5);
    QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestAddOnsUpdater::oversizedAnswers_data()
{
    // 8 x 1,048,576 = 8,388,608 bytes: the most the program takes from its site in one answer.
    constexpr int bound = 8 * 1024 * 1024;
    // listPadding is the size the whole list is brought to, not the number of blanks added; 0
    // leaves the list as it is.
    QTest::addColumn<int>("listPadding");
    QTest::addColumn<int>("itemSize");
    QTest::addColumn<int>("error");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("item at the bound") << 0 << bound << 0 << QStringList{"a.js", "b.js"};
    QTest::newRow("item one byte over") << 0 << bound + 1 << 3 << QStringList{"b.js"};
    // The item size of 4 is the length of "// a", so the item gets no blanks here and only the
    // list is too large.
    QTest::newRow("list one byte over") << bound + 1 << 4 << 1 << QStringList();
}

// The answers are kept in memory until they end and the files are scripts the program runs:
// one beyond the bound is dropped whole, never saved cut short.
void TestAddOnsUpdater::oversizedAnswers()
{
    QFETCH(int, listPadding);
    QFETCH(int, itemSize);
    QFETCH(int, error);
    QFETCH(QStringList, files);
    QByteArray list = List({{Link("/files/a"), "a.js"}, {Link("/files/b"), "b.js"}});
    if (listPadding > 0) {
        // Blanks before the root element: the list stays well-formed, only its size refuses it.
        const QByteArray declaration = "<?xml version=\"1.0\"?>";
        // An XML declaration must be the very first thing in a document, so the blanks go right
        // after it. Their number is the wanted size less the present one, which gives 8,388,609
        // bytes in all.
        list.insert(declaration.size(), QByteArray(listPadding - list.size(), ' '));
        QCOMPARE(list.size(), listPadding);
    }
    m_site.Serve("/portal/addons/filters", 200, list);
    QByteArray big = "// a";
    // Blanks after the comment bring the script to exactly itemSize bytes: 8,388,608 in the first
    // row, 8,388,609 in the second.
    big += QByteArray(itemSize - big.size(), ' ');
    m_site.Serve("/files/a", 200, big);
    m_site.Serve("/files/b", 200, "// b");
    auto updater = NewUpdater();
    QSignalSpy finished(updater.get(), &AddOnsUpdaterBase::finished);
    updater->start();
    QVERIFY(finished.wait(20000));
    QTest::qWait(50);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(updater->error(), error);
    QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden), files);
    // The largest accepted file has to arrive in full, not only exist.
    if (files.contains(QStringLiteral("a.js")))
        QCOMPARE(QFileInfo(m_folder + "/a.js").size(), qint64(itemSize));
}

// An updater works once. The second start() comes while the list is under way, the third after the
// end, and neither sends another request nor another finished(). A new update needs a new object.
void TestAddOnsUpdater::startedOnce()
{
    m_site.Serve("/portal/addons/filters", 200, List({}));
    auto updater = NewUpdater();
    QSignalSpy finished(updater.get(), &AddOnsUpdaterBase::finished);
    updater->start();
    updater->start();
    QVERIFY(finished.wait(5000));
    updater->start();
    QTest::qWait(50);
    QCOMPARE(m_site.Count("/portal/addons/filters"), 1);
    QCOMPARE(finished.count(), 1);
}

// The expected names follow from dropping slashes and backslashes and then the leading points:
// "../../x.js" becomes "....x.js" and then "x.js", and "./.js" becomes "..js" and then "js". Where
// nothing is left, no file may be written.
void TestAddOnsUpdater::savedNames_data()
{
    QTest::addColumn<QString>("guid");
    QTest::addColumn<QString>("file");
    QTest::newRow("up two folders") << "../../x.js" << "x.js";
    QTest::newRow("a folder") << "a/b.js" << "ab.js";
    QTest::newRow("a Windows folder") << "a\\b.js" << "ab.js";
    QTest::newRow("point folder") << "./.js" << "js";
    QTest::newRow("absolute") << "/etc/x.js" << "etcx.js";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("two points") << ".." << "";
    QTest::newRow("one point") << "." << "";
}

void TestAddOnsUpdater::savedNames()
{
    QFETCH(QString, guid);
    QFETCH(QString, file);
    auto updater = NewUpdater();
    // Calls the saving step directly, without a server. It has to return false when the guid
    // leaves no name.
    QCOMPARE(updater->saveItem(guid, "// body"), !file.isEmpty());
    const QStringList expected = file.isEmpty() ? QStringList() : QStringList{file};
    QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden), expected);
    // Nothing went beside the folder either.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Runs odd guids through a whole update. Two items share the name dup.js and their downloads may
// end in either order, so either content is accepted as long as it is complete. The item that
// cannot be saved does not stop the other three.
void TestAddOnsUpdater::unsafeGuidStaysInFolder()
{
    m_site.Serve("/portal/addons/filters", 200,
                 List({{Link("/files/a"), "../../x.js"}, {Link("/files/b"), "dup.js"},
                       {Link("/files/c"), "dup.js"}, {Link("/files/a"), ".."}}));
    m_site.Serve("/files/a", 200, "// a");
    m_site.Serve("/files/b", 200, "// b");
    m_site.Serve("/files/c", 200, "// c");
    auto updater = NewUpdater();
    QSignalSpy finished(updater.get(), &AddOnsUpdaterBase::finished);
    updater->start();
    QVERIFY(finished.wait(5000));
    QTest::qWait(50);
    QCOMPARE(finished.count(), 1);
    // ".." leaves no name to save under: counted as a file that could not be saved.
    QCOMPARE(updater->error(), 4);
    QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"dup.js", "x.js"}));
    QCOMPARE(FileBytes(m_folder + "/x.js"), QByteArray("// a"));
    const QByteArray dup = FileBytes(m_folder + "/dup.js");
    QVERIFY2(dup == "// b" || dup == "// c", dup.constData());
}

void TestAddOnsUpdater::unwritableFolder()
{
    // A folder below a plain file can be neither created nor written, whoever runs the test.
    QFile blocker(m_dir->filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    m_site.Serve("/portal/addons/filters", 200, List({{Link("/files/a"), "a.js"}}));
    m_site.Serve("/files/a", 200, "// a");
    auto updater = NewUpdater();
    // Replaces the folder set by NewUpdater(), before start().
    updater->setDirectory(QDir(m_dir->filePath(QStringLiteral("file/Filters"))));
    QSignalSpy finished(updater.get(), &AddOnsUpdaterBase::finished);
    updater->start();
    QVERIFY(finished.wait(5000));
    QCOMPARE(updater->error(), 4);
}

void TestAddOnsUpdater::filterManagerUpdate()
{
    // The manager's update with the program's updater: the user folder cannot be written.
    QFile blocker(m_dir->filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString base = m_dir->path();
    FilterFolders folders;
    // Only the user folder lies below the plain file; the other indexes get ordinary paths such as
    // folder1/. The base path is captured by value, so the function stays valid wherever it is
    // copied.
    folders.directory = [base](int index) -> QString {
        if (index == FilterLibrary::UserFolder)
            return base + QLatin1String("/file/Filters/");
        return base + QStringLiteral("/folder%1/").arg(index);
    };
    // Each call makes a new updater and the test keeps no pointer to it, so the receiver has to
    // take care of its lifetime.
    folders.createUpdater = []() -> AddOnsUpdaterBase * {
        return new AddOnsUpdater(KivanoPortal::addOnsListUrl());
    };
    // Set before the application globals are created and put back after they are deleted, so they
    // live entirely with the replaced folders.
    const FilterFolders before = kiv::SetFilterFolders(folders);
    QVERIFY(CreateAppGlobals());
    ToolMgr::GetImpostazioni()->SetStoreFile(m_dir->filePath(QStringLiteral("settings.ini")));
    m_site.Serve("/portal/addons/filters", 200, List({{Link("/files/a"), "a.js"}}));
    m_site.Serve("/files/a", 200, "// a");
    {
        // Declared before the dialog, so it outlives it. Both are gone at the end of this block,
        // before DeleteAppGlobals() runs.
        ScriptedDialogs dialogs;
        DlgGestisciFiltri dialog(0, nullptr);
        QVERIFY(dialog.updateAllFiltersButton->isEnabled());
        // The expected question is registered before the click, because it is asked while the
        // event loop runs below. Its text has to name the user folder, closing slash included.
        dialogs.ExpectAsk(kiv::UserDialogs::Ok,
                          QStringLiteral("Update failed. Unable to save filters to '%1', check "
                                         "the access rights to the folder.")
                              .arg(base + QLatin1String("/file/Filters/")));
        dialog.updateAllFiltersButton->click();
        QVERIFY(dialog.IsUpdating());
        QCOMPARE(dialog.updateAllFiltersButton->text(), QStringLiteral("A&bort update"));
        // Runs the event loop until the updater has reported its end. The same button starts and
        // aborts the update, so its text has to change back as well.
        QTRY_VERIFY(!dialog.IsUpdating());
        QCOMPARE(dialog.updateAllFiltersButton->text(), QStringLiteral("&Update filters"));
    }
    DeleteAppGlobals();
    kiv::SetFilterFolders(before);
}

// QTEST_MAIN creates the application object that the dialog and the waits need. The moc file is
// included by hand because the class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestAddOnsUpdater)
#include "tst_addonsupdater.moc"

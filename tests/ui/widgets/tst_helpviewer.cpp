// The help window: help asked for a topic shows the page the topic map names inside the
// program, with no browser and no network; links between pages open in the same window, Back
// and Forward walk them, Contents goes to the index, and web addresses go to the desktop.
#include "dlghelpviewer.h"

#include "appglobals.h"
#include "helppages.h"
#include "impostazionibase.h"
#include "kivtest.h"
#include "localfileopener.h"
#include "scripteddialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QtTest>

namespace {

// Opens real help windows on a small set of pages written afresh for each test, then clicks links
// and buttons in them and compares the file shown. Requests go through HelpPages, which finds the
// page and opens the window, or straight to DlgHelpViewer::ShowPageOver where the owner matters.
// Web addresses end in m_urls through a replaced opener, so no browser starts. The folder, the
// opener and the windows outlive a single test, so cleanup closes and clears them before the
// globals go. The helper here creates missing folders and reports success only if every byte was
// written.
bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A page as the shipped ones are written: XHTML with its XML declaration, the style sheet one
// folder up, a title and a body.
QByteArray Page(const QByteArray &title, const QByteArray &body)
{
    // The title goes into both the title element and the first heading, and the tests look for it
    // in both places. From the folder en the style sheet's address leads to help.css beside the
    // map.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\"\n"
           "  \"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n"
           "<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"en\" lang=\"en\">\n"
           "<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\" />\n"
           "<title>" + title + "</title>\n"
           "<link rel=\"stylesheet\" type=\"text/css\" href=\"../help.css\" />\n"
           "</head>\n<body>\n<h1>" + title + "</h1>\n" + body + "\n</body>\n</html>\n";
}

// Hidden windows are left out, since a closed one may still exist until its deletion is carried
// out.
QList<DlgHelpViewer *> OpenViewers()
{
    QList<DlgHelpViewer *> viewers;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *viewer = qobject_cast<DlgHelpViewer *>(window); viewer && viewer->isVisible())
            viewers << viewer;
    }
    return viewers;
}

// Clicks the link whose text is given, where the page shows it.
bool ClickLink(QTextBrowser *browser, const QString &text)
{
    // Takes the first match from the top of the page, in either case of letters, so the text of
    // the link must not occur earlier on the page.
    const QTextCursor found = browser->document()->find(text);
    if (found.isNull())
        return false;
    QTextCursor inside(browser->document());
    // One character into the text, so that the point lies within the link and not on its edge.
    inside.setPosition(found.selectionStart() + 1);
    browser->ensureCursorVisible();
    // The view scrolls to its own cursor, so the cursor has to be set before the call that makes
    // it visible.
    browser->setTextCursor(inside);
    browser->ensureCursorVisible();
    // Read after scrolling, because the rectangle is relative to the visible part of the page.
    const QPoint point = browser->cursorRect(inside).center();
    // Text that is found but is no link gives false here, before a click that would do nothing.
    if (browser->anchorAt(point).isEmpty())
        return false;
    // The visible area receives the mouse events of a scrolling widget, and the point is in its
    // coordinates.
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    return true;
}

// Drops the fragment, so messages.html#dates counts as messages.html, and makes the path absolute
// so that two spellings of it compare equal.
QString FileOf(const QUrl &url)
{
    return QFileInfo(url.toLocalFile()).absoluteFilePath();
}

} // namespace

class TestHelpViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensTheMappedPage_data();
    void opensTheMappedPage();
    void linksBackForwardAndContents();
    void oneWindowForSeveralRequests();
    void webAddressGoesToTheDesktop();
    void noPageNoWindow();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_help;
    // The web addresses handed to the desktop since init, in order.
    QStringList m_urls;
};

void TestHelpViewer::initTestCase()
{
    KIV_TEST_INIT();
    // The tests close their windows one after another, and closing the last one would otherwise
    // ask the application to quit.
    QApplication::setQuitOnLastWindowClosed(false);
}

// Runs before each data row. The globals come first because the settings are reached through them,
// and the pages are written before the folder is given to HelpPages.
void TestHelpViewer::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(CreateAppGlobals());
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    settings->SetStoreFile(m_dir->filePath(QStringLiteral("settings.ini")));
    settings->SetDefaults();
    m_help = m_dir->filePath(QStringLiteral("help"));
    QVERIFY(WriteFile(m_help + QLatin1String("/topics.map"),
                      "dlgfindandreplace   find.html\n"
                      "contamsg::*         messages.html\n"));
    QVERIFY(WriteFile(m_help + QLatin1String("/help.css"), "h1 { font-size: 1.5em; }\n"));
    QVERIFY(WriteFile(m_help + QLatin1String("/en/index.html"),
                      Page("Contents", "<ul><li><a href=\"find.html\">Find and replace</a></li>"
                                       "<li><a href=\"messages.html#dates\">Messages about "
                                       "dates</a></li></ul>")));
    QVERIFY(WriteFile(m_help + QLatin1String("/en/find.html"),
                      Page("Find and replace",
                           "<p class=\"nav\"><a href=\"index.html\">Contents</a></p>"
                           "<p>Finds a text in the table.</p>"
                           "<p>More on <a href=\"https://books.example.org/find\">the web "
                           "site</a>.</p>")));
    QByteArray filler;
    // 200 paragraphs push the heading "Dates" far below the first screen, so a scroll bar away
    // from 0 shows that the fragment was followed.
    for (int i = 0; i < 200; ++i)
        filler += "<p>Line " + QByteArray::number(i) + " of the messages.</p>";
    QVERIFY(WriteFile(m_help + QLatin1String("/en/messages.html"),
                      Page("Messages", filler + "<h2><a name=\"dates\"></a>Dates</h2>"
                                                "<p>Invalid date: the form expected.</p>")));
    kiv::HelpPages::SetFolder(m_help);
    // With no function set, HelpPages opens its own window, which is what is tested here.
    kiv::HelpPages::SetPageShower({});
    m_urls.clear();
    // Records the address and reports success. It refers to this object, so cleanup takes it out
    // again.
    kiv::SetUrlOpener([this](const QString &url) {
        m_urls << url;
        return true;
    });
}

void TestHelpViewer::cleanup()
{
    for (DlgHelpViewer *viewer : OpenViewers())
        viewer->close();
    // A window that is to be deleted after closing goes with a posted event, and no event loop
    // runs here to deliver it. Sending it now removes the windows while the globals still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    kiv::SetUrlOpener({});
    kiv::HelpPages::SetFolder(QString());
    DeleteAppGlobals();
}

void TestHelpViewer::opensTheMappedPage_data()
{
    QTest::addColumn<QString>("folder"); // empty: the test's pages
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("a dialog's topic") << "" << "DlgFindAndReplace"
                                      << "en/find.html"
                                      << "Find and replace"
                                      << "Finds a text in the table.";
    // This message has no entry of its own and is found through "contamsg::*". Its text stands at
    // the very end of the long page, so the whole page must have been read.
    QTest::newRow("a message's topic") << "" << "ContaMsg::ERR_DATA"
                                       << "en/messages.html"
                                       << "Messages"
                                       << "Invalid date: the form expected.";
    QTest::newRow("an unknown topic: the contents") << "" << "DlgNoSuchDialog"
                                                    << "en/index.html"
                                                    << "Contents"
                                                    << "Find and replace";
    // The pages the program ships, as F1 finds them in a double-entry window.
    QTest::newRow("the shipped pages")
        << QFileInfo(qEnvironmentVariable("KIV_TEST_DATA") + "/../../src/shell/help")
               .absoluteFilePath()
        << "DoubleEntry::Transactions"
        << "en/double-entry.html"
        << "Double-entry accounting"
        << "every transaction is entered once";
}

void TestHelpViewer::opensTheMappedPage()
{
    QFETCH(QString, folder);
    QFETCH(QString, topic);
    QFETCH(QString, page);
    QFETCH(QString, title);
    QFETCH(QString, text);
    if (!folder.isEmpty()) {
        // Tells a wrong path apart from a wrong page: without this check an absent map would look
        // like an unknown topic.
        QVERIFY2(QFileInfo::exists(folder + QLatin1String("/topics.map")), qPrintable(folder));
        kiv::HelpPages::SetFolder(folder);
    }
    QVERIFY(kiv::HelpPages::OpenTopic(topic));
    const QList<DlgHelpViewer *> viewers = OpenViewers();
    QCOMPARE(viewers.size(), 1);
    DlgHelpViewer *viewer = viewers.first();
    // Both sides are made absolute, because the folder of the shipped pages may be spelled
    // differently in the URL.
    QCOMPARE(FileOf(viewer->Source()),
             QFileInfo(kiv::HelpPages::Folder() + page).absoluteFilePath());
    QCOMPARE(viewer->PageTitle(), title);
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Help - ") + title);
    // Read as a page, not as its source: the title is a heading, no tag shows.
    const QString shown = viewer->Browser()->toPlainText();
    QVERIFY2(shown.contains(text), qPrintable(shown.left(400)));
    QVERIFY2(!shown.contains(QLatin1String("<h1>")) && !shown.contains(QLatin1String("<?xml")),
             qPrintable(shown.left(400)));
    // Looks for a paragraph with exactly the title's text and heading level 1. The text alone
    // would not do, since it could also come from a paragraph that lost its format.
    bool heading = false;
    for (QTextBlock block = viewer->Browser()->document()->begin(); block.isValid();
         block = block.next())
        heading = heading || (block.text() == title && block.blockFormat().headingLevel() == 1);
    QVERIFY2(heading, qPrintable(title));
    // The user can go on working in the other windows while the help is open.
    QVERIFY(!viewer->isModal());
}

void TestHelpViewer::linksBackForwardAndContents()
{
    QVERIFY(kiv::HelpPages::OpenIndex());
    // value(0) gives null when no window opened, which the next line reports.
    DlgHelpViewer *viewer = OpenViewers().value(0);
    QVERIFY(viewer);
    // The clicks below need real positions in the page, and these exist only once the window is
    // laid out and shown.
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QTextBrowser *browser = viewer->Browser();
    auto *back = viewer->findChild<QPushButton *>(QStringLiteral("backButton"));
    auto *forward = viewer->findChild<QPushButton *>(QStringLiteral("forwardButton"));
    auto *contents = viewer->findChild<QPushButton *>(QStringLiteral("contentsButton"));
    QVERIFY(back && forward && contents);
    const QString index = m_help + QLatin1String("/en/index.html");
    const QString find = m_help + QLatin1String("/en/find.html");
    const QString messages = m_help + QLatin1String("/en/messages.html");
    QCOMPARE(FileOf(viewer->Source()), index);
    QVERIFY(!back->isEnabled());
    QVERIFY(!forward->isEnabled());

    // From here on the steps are counted: a followed link adds one step back and none forward, and
    // going back turns that step into one forward.
    QVERIFY(ClickLink(browser, QStringLiteral("Find and replace")));
    QCOMPARE(FileOf(viewer->Source()), find);
    QCOMPARE(viewer->PageTitle(), QStringLiteral("Find and replace"));
    QVERIFY(back->isEnabled());
    QVERIFY(!forward->isEnabled());

    back->click();
    QCOMPARE(FileOf(viewer->Source()), index);
    QVERIFY(forward->isEnabled());
    forward->click();
    QCOMPARE(FileOf(viewer->Source()), find);

    // The page's own link back to the contents, then a link to a place further down a page.
    QVERIFY(ClickLink(browser, QStringLiteral("Contents")));
    // The link leads to the index as a new step; it doesn't go back in the list of pages. The list
    // is now index, find, index.
    QCOMPARE(FileOf(viewer->Source()), index);
    QVERIFY(ClickLink(browser, QStringLiteral("Messages about dates")));
    QCOMPARE(FileOf(viewer->Source()), messages);
    QCOMPARE(viewer->Source().fragment(), QStringLiteral("dates"));
    // The jump to the fragment may wait for the layout of the long page, so the check is repeated
    // until it holds or the time is up.
    QTRY_VERIFY(browser->verticalScrollBar()->value() > 0);

    // Contents adds a step as well: index, find, index, messages, index. One step back is
    // therefore the messages page.
    contents->click();
    QCOMPARE(FileOf(viewer->Source()), index);
    back->click();
    QCOMPARE(FileOf(viewer->Source()), messages);
    // Nothing went outside the program.
    QCOMPARE(m_urls, QStringList());
    // Every page so far was shown in the same window.
    QCOMPARE(OpenViewers().size(), 1);
}

void TestHelpViewer::oneWindowForSeveralRequests()
{
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    // The window belongs to the widget given, which becomes its parent.
    DlgHelpViewer *first = DlgHelpViewer::ShowPageOver(m_help + QLatin1String("/en/find.html"),
                                                       &owner);
    QVERIFY(first);
    QCOMPARE(first->parentWidget(), &owner);
    DlgHelpViewer *second =
        DlgHelpViewer::ShowPageOver(m_help + QLatin1String("/en/index.html"), &owner);
    // A second request over the same owner reuses the window and only changes its page.
    QCOMPARE(second, first);
    QCOMPARE(FileOf(first->Source()), m_help + QLatin1String("/en/index.html"));
    // The first page is still one step back.
    QVERIFY(first->Browser()->isBackwardAvailable());
    // Help asked from inside the help window shows there.
    QCOMPARE(DlgHelpViewer::ShowPageOver(m_help + QLatin1String("/en/messages.html"), first),
             first);
    // The search goes through all levels, so a second window created inside the first one would be
    // counted too.
    QCOMPARE(owner.findChildren<DlgHelpViewer *>().size(), 1);
}

void TestHelpViewer::webAddressGoesToTheDesktop()
{
    QVERIFY(kiv::HelpPages::OpenTopic(QStringLiteral("DlgFindAndReplace")));
    DlgHelpViewer *viewer = OpenViewers().value(0);
    QVERIFY(viewer);
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QVERIFY(ClickLink(viewer->Browser(), QStringLiteral("the web site")));
    // The address arrives whole and just once.
    QCOMPARE(m_urls, QStringList{QStringLiteral("https://books.example.org/find")});
    // The page stays where it was.
    QCOMPARE(FileOf(viewer->Source()), m_help + QLatin1String("/en/find.html"));
    // An address given to the desktop leaves no step in the list of pages, so Back stays
    // unavailable.
    QVERIFY(!viewer->Browser()->isBackwardAvailable());
}

void TestHelpViewer::noPageNoWindow()
{
    ScriptedDialogs dialogs;
    kiv::HelpPages::SetFolder(m_dir->filePath(QStringLiteral("empty")));
    // The folder has no map and no index, so even the fallback to the contents finds nothing; the
    // caller gets false and no empty window appears.
    QVERIFY(!kiv::HelpPages::OpenTopic(QStringLiteral("DlgFindAndReplace")));
    QVERIFY(!kiv::HelpPages::OpenIndex());
    QCOMPARE(OpenViewers().size(), 0);
    // A file that is no page is not shown either.
    QVERIFY(WriteFile(m_dir->filePath(QStringLiteral("notes.txt")), "plain"));
    // The file exists and can be read, so the refusal is about its kind. The result is null, which
    // callers must expect.
    QCOMPARE(DlgHelpViewer::ShowPageOver(m_dir->filePath(QStringLiteral("notes.txt"))), nullptr);
    QCOMPARE(OpenViewers().size(), 0);
}

QTEST_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"

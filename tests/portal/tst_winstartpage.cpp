/*
 * Drives the start page as a user would and checks what it shows, stores and requests. Before each
 * test init sets up new settings in a temporary folder, a clock fixed at one moment and a portal
 * with its own cache folder; cleanup takes them down. The fixture server lives as long as the
 * class and is reset between tests. Tests prepare settings or cached channels first and create the
 * page afterwards, because the page reads them when it is built. Links and limits of the channel
 * markup are tested on static functions that need no page.
 */
#include "appglobals.h"
#include "httpfixture.h"
#include "impostazionibase.h"
#include "kivanoportal.h"
#include "kivclock.h"
#include "kivtest.h"
#include "winstartpage.h"

#include <QApplication>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// The day matches the date that init stores as the last channel update. Changing one without the
// other would make pages start a refresh in tests that expect none.
const QDateTime Now(QDate(2026, 3, 10), QTime(9, 0));

// Titles read "prefix n" and descriptions "About n", with n from 1, so a test can tell which items
// got through a limit. An empty pubDate leaves the element out altogether instead of writing an
// empty one.
QByteArray Channel(int count, const QByteArray &prefix, const QByteArray &pubDate = QByteArray())
{
    QByteArray body = "<rss version=\"2.0\"><channel><title>C</title>";
    for (int i = 1; i <= count; ++i) {
        const QByteArray n = QByteArray::number(i);
        body += "<item><title>" + prefix + ' ' + n + "</title><link>http://h/" + n
                + "</link><description>About " + n + "</description>";
        if (!pubDate.isEmpty())
            body += "<pubDate>" + pubDate + "</pubDate>";
        body += "</item>";
    }
    return body + "</channel></rss>";
}

Rss2File Feed(const QByteArray &body)
{
    return Rss2File::FromBytes(body);
}

// Link and title go into the XML unescaped. A quotation mark is allowed in element text, but an
// ampersand or a less-than sign would make the feed malformed.
QByteArray OneItem(const QByteArray &link, const QByteArray &title)
{
    return "<rss version=\"2.0\"><channel><item><title>" + title + "</title><link>" + link
           + "</link></item></channel></rss>";
}

} // namespace

// The start page: its choice of list kept in the settings, the file lists and their commands,
// the channels as the portal cached them and their daily refresh.
class TestWinStartPage : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this once, while init and cleanup run around each test function and around each
    // row of a data-driven one.
    void initTestCase();
    void init();
    void cleanup();

    void settingWords_data();
    void settingWords();
    void listChoiceIsRemembered();
    void fileLists();
    void listCommands();
    void pressingAFile();
    void linksOfThePage();
    void channelLimits();
    void datesOfNews();
    void feedLinksInMarkup();
    void cachedChannelsShown();
    void refreshOncePerDay();
    void refreshOnLanguageChange();
    void openingFeedLinks();

private:
    std::unique_ptr<WinStartPage> NewPage();

    // Shared by all tests; init resets it so that request counts start from zero.
    HttpFixture m_site;
    // Holds the settings file and the portal's folder. It is replaced in the next init, which
    // removes the old folder with its contents.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<KivanoPortal> m_portal;
    std::unique_ptr<kiv::ScopedFixedClock> m_clock;
    // The portal instance that was installed before the test's own. It is not owned here, just put
    // back in cleanup.
    KivanoPortal *m_previous = nullptr;
    // Not owned: fetched again in each init, once CreateAppGlobals has run.
    ImpostazioniBase *m_settings = nullptr;
};

// The fixture takes the place of the site for the whole class, so the page's channel requests
// arrive where the tests can count them.
void TestWinStartPage::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(m_site.Listen());
    QVERIFY(UseFixtureAsSite(m_site));
}

// The steps depend on one another: the globals must exist before the settings can be fetched, and
// the store file is set before values are written, so that a test works on its own file.
void TestWinStartPage::init()
{
    m_site.Reset();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(CreateAppGlobals());
    m_settings = ToolMgr::GetImpostazioni();
    m_settings->SetStoreFile(m_dir->filePath(QStringLiteral("settings.ini")));
    m_settings->SetDefaults();
    // The defaults are loaded first because they could overwrite this date. With the last update
    // on the clock's own day, a new page sends no request unless a test sets the date back.
    m_settings->DateLastChannelsUpdate = QStringLiteral("20260310");
    m_clock = std::make_unique<kiv::ScopedFixedClock>(Now);
    // The portal gets no parent, so the unique_ptr is its sole owner.
    m_portal = std::make_unique<KivanoPortal>(m_dir->filePath(QStringLiteral("Portal")), nullptr);
    m_previous = KivanoPortal::SetInstance(m_portal.get());
    // A short delay in milliseconds, so that tests of the refresh need not wait for the default
    // one.
    WinStartPage::SetRefreshDelay(50);
}

// The previous portal is put back before the test's own is destroyed; otherwise the global
// instance would point to a deleted object. The refresh delay is static and would carry over to
// later tests if it were not restored.
void TestWinStartPage::cleanup()
{
    WinStartPage::SetRefreshDelay(WinStartPage::DefaultRefreshDelayMs);
    KivanoPortal::SetInstance(m_previous);
    m_portal.reset();
    m_clock.reset();
    DeleteAppGlobals();
}

// The page has no parent and belongs to the caller. Tests keep it in a local variable, so it is
// gone before cleanup takes down the portal and the settings.
std::unique_ptr<WinStartPage> TestWinStartPage::NewPage()
{
    auto page = std::make_unique<WinStartPage>(nullptr);
    page->resize(845, 649);
    page->show();
    return page;
}

// The setting is one string of words separated by single spaces, and a word is addressed by its
// index from 0. Word 0 holds the choice of list: "1" for the favourites, "0" or nothing for the
// recent files.
void TestWinStartPage::settingWords_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("word");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("result");
    QTest::newRow("favourites on empty") << "" << 0 << "1" << "1";
    // A "0" at the end is the same as no word, so the whole string becomes empty. Before another
    // word it must stay, as in the row "1 1" to "0 1", or the later words would move forward.
    QTest::newRow("recent files: nothing left") << "1" << 0 << "0" << "";
    QTest::newRow("favourites before another word") << "0 1" << 0 << "1" << "1 1";
    QTest::newRow("recent files before another word") << "1 1" << 0 << "0" << "0 1";
    // Word 1 does not exist yet and is filled in as an empty word, which gives the two spaces in
    // "1  x".
    QTest::newRow("word 2 of one word") << "1" << 2 << "x" << "1  x";
    // Clearing word 2 leaves "1 0", and then the "0" at the end goes as well.
    QTest::newRow("empty trailing words go") << "1 0 x" << 2 << "" << "1";
}

void TestWinStartPage::settingWords()
{
    QFETCH(QString, stored);
    QFETCH(int, word);
    QFETCH(QString, value);
    QFETCH(QString, result);
    m_settings->StartPageSettings = stored;
    WinStartPage::SetStartPageSetting(word, value);
    QCOMPARE(m_settings->StartPageSettings, result);
    // The expected word is taken from the resulting string, not from the value set: after storing
    // "0" as the last word, reading it back gives an empty string.
    QCOMPARE(WinStartPage::GetStartPageSetting(word), result.split(QLatin1Char(' ')).value(word));
    // An index beyond the last word reads as empty.
    QCOMPARE(WinStartPage::GetStartPageSetting(7), QString());
}

void TestWinStartPage::listChoiceIsRemembered()
{
    m_settings->StartPageSettings.clear();
    auto page = NewPage();
    // Empty settings mean the list of recent files.
    QCOMPARE(page->stackedWidget->currentWidget(), page->recentFilesPage);
    page->ShowFavoriti();
    QCOMPARE(m_settings->StartPageSettings, QStringLiteral("1"));
    QCOMPARE(page->stackedWidget->currentWidget(), page->favoritesPage);
    page->ShowRecentFiles();
    QCOMPARE(m_settings->StartPageSettings, QString());
    page->ShowFavoriti();
    // The old page is destroyed first, so the new one can know the choice from the settings alone.
    // A plain assignment would build the new page while the old one still lives.
    page.reset();
    // A new page opens on the list chosen last.
    page = NewPage();
    QCOMPARE(page->stackedWidget->currentWidget(), page->favoritesPage);
}

// In the settings, list 0 holds the recent files and list 2 the favourites. The files are never
// created, so neither the settings nor the page may require them to exist.
void TestWinStartPage::fileLists()
{
    const QString recent = m_dir->filePath(QStringLiteral("books/recent.ac2"));
    const QString favourite = m_dir->filePath(QStringLiteral("books/favourite.ac2"));
    QVERIFY(m_settings->AddFileToList(0, recent));
    QVERIFY(m_settings->AddFileToList(2, favourite));
    auto page = NewPage();
    QCOMPARE(page->recentFilesList->count(), 1);
    const QListWidgetItem *item = page->recentFilesList->item(0);
    QCOMPARE(item->text(), QStringLiteral("recent.ac2"));
    QCOMPARE(item->toolTip(), m_settings->GetFileList(0).first());
    // The entry shows the bare file name, while the full path travels in the user data, where the
    // commands take it from. The expected path is read back from the settings, so the test does
    // not depend on how they write it.
    QCOMPARE(item->data(Qt::UserRole).toString(), m_settings->GetFileList(0).first());
    QCOMPARE(page->favoriteFilesList->count(), 1);
    QCOMPARE(page->favoriteFilesList->item(0)->text(), QStringLiteral("favourite.ac2"));

    // Without the recent-files setting both lists stay empty, whatever is stored.
    m_settings->RecentUsedFileList = false;
    page->AggiornaFavoriti();
    page->AggiornaRecentFiles();
    QCOMPARE(page->recentFilesList->count(), 0);
    QCOMPARE(page->favoriteFilesList->count(), 0);
    page.reset();
    // The earlier check refreshed a page that had been filled; this one covers a page built with
    // the setting already off.
    page = NewPage();
    QCOMPARE(page->recentFilesList->count(), 0);
    QCOMPARE(page->favoriteFilesList->count(), 0);
}

void TestWinStartPage::listCommands()
{
    const QString first = m_dir->filePath(QStringLiteral("a.ac2"));
    const QString second = m_dir->filePath(QStringLiteral("b.ac2"));
    QVERIFY(m_settings->AddFileToList(0, first));
    QVERIFY(m_settings->AddFileToList(0, second));
    auto page = NewPage();
    QCOMPARE(page->recentFilesList->count(), 2);
    // The commands are found by their position among the list's actions, with the separator
    // counted. A new command would shift the indexes below.
    const QList<QAction *> recentActions = page->recentFilesList->actions();
    QCOMPARE(recentActions.size(), 4);
    QCOMPARE(recentActions.at(0)->text(), QStringLiteral("Add to favorites"));
    QCOMPARE(recentActions.at(1)->text(), QStringLiteral("Remove"));
    QVERIFY(recentActions.at(2)->isSeparator());
    QCOMPARE(recentActions.at(3)->text(), QStringLiteral("Remove all"));

    // No current entry: nothing happens.
    recentActions.at(1)->trigger();
    QCOMPARE(m_settings->GetFileList(0).size(), 2);

    // Row 1 is added to the favourites and row 0 removed afterwards, so the two commands act on
    // different files and the file left over is the chosen one.
    page->recentFilesList->setCurrentRow(1);
    const QString chosen = page->recentFilesList->item(1)->data(Qt::UserRole).toString();
    recentActions.at(0)->trigger();
    QCOMPARE(m_settings->GetFileList(2), QStringList{chosen});
    // The settings change at once, but the list may be filled again later from the event loop, so
    // the count is waited for.
    QTRY_COMPARE(page->favoriteFilesList->count(), 1);
    page->recentFilesList->setCurrentRow(0);
    const QString removed = page->recentFilesList->item(0)->data(Qt::UserRole).toString();
    recentActions.at(1)->trigger();
    QCOMPARE(m_settings->GetFileList(0), QStringList{chosen});
    QTRY_COMPARE(page->recentFilesList->count(), 1);
    // Had both rows carried the same path, the comparisons above could not tell which file was
    // removed.
    QVERIFY(removed != chosen);

    // For this command the page emits a signal; the test checks the signal and not the list.
    QSignalSpy cleared(page.get(), &WinStartPage::clearRecentFiles);
    recentActions.at(3)->trigger();
    QCOMPARE(cleared.count(), 1);

    const QList<QAction *> favouriteActions = page->favoriteFilesList->actions();
    QCOMPARE(favouriteActions.size(), 3);
    QCOMPARE(favouriteActions.at(0)->text(), QStringLiteral("Remove"));
    QCOMPARE(favouriteActions.at(2)->text(), QStringLiteral("Edit list..."));
    QSignalSpy edit(page.get(), &WinStartPage::editFavoriti);
    favouriteActions.at(2)->trigger();
    QCOMPARE(edit.count(), 1);
    page->favoriteFilesList->setCurrentRow(0);
    favouriteActions.at(0)->trigger();
    // Removing a favourite works on list 2 in the settings, and the page follows afterwards.
    QCOMPARE(m_settings->GetFileList(2), QStringList());
    QTRY_COMPARE(page->favoriteFilesList->count(), 0);
}

void TestWinStartPage::pressingAFile()
{
    const QString file = m_dir->filePath(QStringLiteral("press.ac2"));
    QVERIFY(m_settings->AddFileToList(0, file));
    auto page = NewPage();
    // Mouse events and item positions need a window that is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QSignalSpy opened(page.get(), &WinStartPage::openExistingFile);
    QListWidget *list = page->recentFilesList;
    const QPoint at = list->visualItemRect(list->item(0)).center();
    QWindow *window = page->windowHandle();
    // The item's rectangle is in coordinates of the list's viewport, while the events go to the
    // window. The page is the top-level widget, so its coordinates are those of the window.
    const QPoint inWindow = list->viewport()->mapTo(page.get(), at);

    // The right button opens the context menu and nothing else.
    QTimer::singleShot(100, [] {
        // The timer is started before the press: a menu that runs its own event loop would hold
        // the test at the click until something closes it.
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    });
    // The events are sent to the window, not to the list, so they take the way of real input
    // through Qt, which also produces the context menu event.
    QTest::mousePress(window, Qt::RightButton, {}, inWindow);
    QTest::mouseRelease(window, Qt::RightButton, {}, inWindow);
    QCOMPARE(opened.count(), 0);

    QTest::mousePress(window, Qt::LeftButton, {}, inWindow);
    QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow);
    QCOMPARE(opened.count(), 1);
    // The signal carries the full stored path, not the file name shown in the list.
    QCOMPARE(opened.at(0).at(0).toString(), m_settings->GetFileList(0).first());
}

void TestWinStartPage::linksOfThePage()
{
    auto page = NewPage();
    QSignalSpy openFile(page.get(), &WinStartPage::openFile);
    QSignalSpy createNew(page.get(), &WinStartPage::createNew);
    QVERIFY(page->openFileLabel->text().contains(QLatin1String(">Open file...</a>")));
    QVERIFY(page->createNewLabel->text().contains(QLatin1String(">Create new...</a>")));
    // Emitting the label's signal stands for a click on its link.
    emit page->openFileLabel->linkActivated(QStringLiteral("openfile"));
    // The address in the link is of no account for this label: whatever it is, activation asks for
    // a new file.
    emit page->createNewLabel->linkActivated(QStringLiteral("anything"));
    QCOMPARE(openFile.count(), 1);
    QCOMPARE(createNew.count(), 1);
    QCOMPARE(page->windowTitle(), QStringLiteral("Start page"));
    QCOMPARE(page->GetStartPageAction()->text(), QStringLiteral("Start page"));
    // The page's action is checked when the page is about to come to the front.
    page->AboutToActivate();
    QVERIFY(page->GetStartPageAction()->isChecked());
}

void TestWinStartPage::channelLimits()
{
    // Twelve items against a limit of 8: items 1 to 8 stay, in feed order. The test looks for the
    // title together with the closing anchor, so "News 1" cannot be confused with "News 12".
    const QString news = WinStartPage::GetNewsHtml(Feed(Channel(12, "News")), 8);
    QCOMPARE(news.count(QLatin1String("<p class=\"title\">")), 8);
    QVERIFY(news.contains(QLatin1String(">News 8</a>")));
    QVERIFY(!news.contains(QLatin1String(">News 9</a>")));
    QCOMPARE(news.count(QLatin1String("<p class=\"descr\">About ")), 8);
    const QString highlights = WinStartPage::GetHighlightsHtml(Feed(Channel(30, "H")), 24);
    QCOMPARE(highlights.count(QLatin1String("<p class=\"title\">")), 24);
    // The feed does hold descriptions, but highlights are listed by title alone.
    QVERIFY(!highlights.contains(QLatin1String("descr")));
    // A negative limit means no limit, so all 12 items appear.
    QCOMPARE(WinStartPage::GetNewsHtml(Feed(Channel(12, "All")), -1)
                 .count(QLatin1String("<p class=\"title\">")),
             12);
    // A file that is no feed gives an empty string, with no frame of markup around it.
    QCOMPARE(WinStartPage::GetNewsHtml(Rss2File(), 8), QString());
}

void TestWinStartPage::datesOfNews()
{
    // The date is formatted with the system's locale, as the page does it, so the test holds under
    // any regional setting.
    const QString day = QLocale::system().toString(QDate(2014, 6, 2), QLocale::ShortFormat) + " - ";
    // Midnight is taken as "no time given", and the date is then left out; the same day at 08:00
    // shows it before the description.
    QVERIFY(!WinStartPage::GetNewsHtml(Feed(Channel(1, "N", "Mon, 02 Jun 2014 00:00:00 GMT")), 8)
                 .contains(day));
    QVERIFY(WinStartPage::GetNewsHtml(Feed(Channel(1, "N", "Mon, 02 Jun 2014 08:00:00 GMT")), 8)
                .contains(QStringLiteral("<p class=\"descr\">") + day + "About 1</p>"));
    QVERIFY(!WinStartPage::GetNewsHtml(Feed(Channel(1, "N")), 8).contains(day));
    // A time pushed off the day by its zone is no time of day: the date shows.
    QVERIFY(WinStartPage::GetNewsHtml(Feed(Channel(1, "N", "Mon, 02 Jun 2014 23:00:00 EST")), 8)
                .contains(day));
}

void TestWinStartPage::feedLinksInMarkup()
{
    // "%2" in a link is part of the address, not the place of the title.
    const QString escaped = WinStartPage::GetNewsHtml(Feed(OneItem("http://h/a%2Fb", "Title")), 8);
    QVERIFY2(escaped.contains(QLatin1String("href=\"http://h/a%2Fb\"")), qPrintable(escaped));
    QCOMPARE(escaped.count(QLatin1String("Title")), 1);
    // A quote ends no attribute: the link stays one attribute value.
    const QString quoted = WinStartPage::GetHighlightsHtml(
        Feed(OneItem("http://h/a\"onmouseover=\"x", "T")), 8);
    QVERIFY2(quoted.contains(QLatin1String("href=\"http://h/a&quot;onmouseover=&quot;x\"")),
             qPrintable(quoted));
    // The markup is loaded into a real browser as well, to check that the escaped quotes come back
    // as the address of the link and not as further attributes.
    QTextBrowser browser;
    browser.setHtml(quoted);
    QTextCursor cursor(browser.document());
    // The cursor reports the format of the character before it, so it has to move past the first
    // character of the link.
    cursor.movePosition(QTextCursor::NextCharacter);
    QCOMPARE(cursor.charFormat().anchorHref(), QStringLiteral("http://h/a\"onmouseover=\"x"));
}

void TestWinStartPage::cachedChannelsShown()
{
    // The cache is written before the page is built. Since the last update is today, the text can
    // come from nowhere but this copy.
    QVERIFY(m_portal->writeCache(QStringLiteral("news"), Channel(12, "Cached")));
    QVERIFY(m_portal->writeCache(QStringLiteral("highlights"), Channel(2, "Light")));
    auto page = NewPage();
    const QString shown = page->newsTextBrowser->toPlainText();
    // The page shows 8 of the 12 news, the limit that channelLimits passes by hand.
    QVERIFY2(shown.contains(QLatin1String("Cached 8")), qPrintable(shown));
    QVERIFY(!shown.contains(QLatin1String("Cached 9")));
    QVERIFY(page->highligthsTextBrowser->toPlainText().contains(QLatin1String("Light 2")));
    // The text is shown from its beginning.
    QCOMPARE(page->newsTextBrowser->textCursor().position(), 0);

    // A copy that is no channel leaves what the page shows.
    QVERIFY(m_portal->writeCache(QStringLiteral("news"), "<html>proxy</html>"));
    // The new copy is read again, found to be no feed, and dropped; the news from before remain on
    // the page.
    page->AggiornaNews();
    QCOMPARE(page->newsTextBrowser->toPlainText(), shown);
}

void TestWinStartPage::refreshOncePerDay()
{
    m_site.Serve("/portal/channel/news", 200, Channel(3, "Today"));
    m_site.Serve("/portal/channel/highlights", 200, Channel(3, "Bright"));
    {
        // Already fetched today: nothing is asked.
        auto page = NewPage();
        // 300 ms are well beyond the refresh delay of 50 ms set in init, so a refresh would have
        // shown up by now.
        QTest::qWait(300);
        QCOMPARE(m_site.Requests().size(), 0);
    }
    // The day before the fixed clock's. It must be set before the page is created, since the inner
    // block has shown that a page built today with today's date asks for nothing.
    m_settings->DateLastChannelsUpdate = QStringLiteral("20260309");
    auto page = NewPage();
    // The spies come after the page but still in time: the refresh waits for its delay, and the
    // event loop runs again first in the wait below.
    QSignalSpy news(m_portal.get(), &KivanoPortal::newsUpdated);
    QSignalSpy highlights(m_portal.get(), &KivanoPortal::highlightsUpdated);
    QTRY_COMPARE(news.count() + highlights.count(), 2);
    // A further wait gives a second round of requests the chance to appear before they are
    // counted.
    QTest::qWait(200);
    QCOMPARE(m_site.Count("/portal/channel/news"), 1);
    QCOMPARE(m_site.Count("/portal/channel/highlights"), 1);
    // One request for each channel and nothing besides.
    QCOMPARE(m_site.Requests().size(), 2);
    // The stored date has moved to the clock's day, which is what keeps the next page from asking
    // again.
    QCOMPARE(m_settings->DateLastChannelsUpdate, QStringLiteral("20260310"));
    QVERIFY(page->newsTextBrowser->toPlainText().contains(QLatin1String("Today 3")));
    QVERIFY(page->highligthsTextBrowser->toPlainText().contains(QLatin1String("Bright 1")));
}

void TestWinStartPage::refreshOnLanguageChange()
{
    m_site.Serve("/portal/channel/news", 200, Channel(1, "Again"));
    m_site.Serve("/portal/channel/highlights", 200, Channel(1, "Again"));
    auto page = NewPage();
    QSignalSpy news(m_portal.get(), &KivanoPortal::newsUpdated);
    // The last update is today here, so a refresh can come from the change of language alone.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(page.get(), &change);
    // sendEvent returns after the page has handled the event, so both requests must be under way
    // already. The event loop has not run since, so they cannot have finished.
    QCOMPARE(m_portal->isRunning(QStringLiteral("news")), true);
    QCOMPARE(m_portal->isRunning(QStringLiteral("highlights")), true);
    QVERIFY(news.wait(5000));
    QTRY_COMPARE(m_site.Requests().size(), 2);
    QCOMPARE(m_site.Count("/portal/channel/news"), 1);
}

void TestWinStartPage::openingFeedLinks()
{
    auto page = NewPage();
    // Catches the addresses that the page would otherwise open outside the program.
    UrlCatcher browser;
    emit page->newsTextBrowser->anchorClicked(QUrl(QStringLiteral("http://www.example.invalid/")));
    emit page->newsTextBrowser->anchorClicked(QUrl(m_site.Root() + "/news/a%2Fb"));
    // Two links are clicked and one is opened: the address of another host is ignored, the one on
    // the site goes through.
    QCOMPARE(browser.opened.size(), 1);
    // The encoded slash stays encoded: it is part of one path segment, not a separator.
    QVERIFY2(browser.opened.first().toString(QUrl::FullyEncoded).startsWith(m_site.Root() + "/news/a%2Fb?app="),
             qPrintable(browser.opened.first().toString(QUrl::FullyEncoded)));
}

// Widgets need a full application object, which this main creates.
QTEST_MAIN(TestWinStartPage)
#include "tst_winstartpage.moc"

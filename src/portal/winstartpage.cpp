/*
 * Builds a page with two switchable file lists and two feed browsers, and keeps them in step with
 * the settings object and the portal singleton. Data flows one way: a user action changes the
 * settings or emits a signal, and the widgets are refilled when the settings or the portal report
 * a change. The constructor fills the page from what is already cached, then connects those change
 * signals, and may start one delayed refresh. The words of StartPageSettings are shared state,
 * read and written through a pair of static methods that address them by position.
 */
#include "winstartpage.h"

#include "appglobals.h"
#include "cdate.h"
#include "impostazionibase.h"
#include "internetportal.h"
#include "kivanoportal.h"
#include "rss2file.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// Shared by the pages of the process and read once in the constructor, so a new value affects
// pages built afterwards, not a timer already running.
int g_refreshDelayMs = WinStartPage::DefaultRefreshDelayMs;

// The classes match the paragraphs written by TitleParagraph and GetNewsHtml: the 1em bottom
// margin of descr is what separates one news item from the next.
const char BrowserStyleSheet[] =
    "p { font-size: large; margin: 0px 0px 5px 0px;} p.descr {margin: 0px 0px 1em 0px;}";

QToolBar *NewPageToolBar(QWidget *parent, bool activeMarks)
{
    auto *bar = new QToolBar(parent);
    bar->setProperty("winStart", true);
    if (activeMarks)
        bar->setProperty("winStartActive", true);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->setFloatable(false);
    return bar;
}

// One linked title. The link goes into attributes, so it is escaped there; both texts are put
// in by one arg(), so a "%2" in the link is not taken for the place of the title.
QString TitleParagraph(const Rss2Item &item)
{
    const QString title = Rss2PlainText(item.title(), item.link());
    return QStringLiteral("<p class=\"title\"><a title=\"%1\" href=\"%1\" "
                          "style=\"text-decoration:none\">%2</a></p>")
        .arg(item.link().toHtmlEscaped(), title);
}

// Empty parts are kept because a word is known by its position: "1  x" gives "1", "" and "x", so x
// stays word 2. An empty text, or no settings object, gives a list of one empty word.
QStringList SettingWords()
{
    const ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    const QString text = settings ? settings->StartPageSettings : QString();
    return text.split(QLatin1Char(' '), Qt::KeepEmptyParts);
}

} // namespace

WinStartPage::WinStartPage(QWidget *parent) : QWidget(parent)
{
    // Creates the layouts, lists, browsers and labels used below, and sets the window title that
    // the page action takes, so it has to run first.
    setupUi(this);

    m_pageAction = new QAction(windowTitle(), this);
    m_pageAction->setCheckable(true);
    // Connected to triggered, which setChecked() does not emit: AboutToActivate can tick the entry
    // without showing and focusing the page again.
    connect(m_pageAction, &QAction::triggered, this, [this] {
        // The page lives in a sub-window: that is what the user sees come back.
        if (QWidget *frame = parentWidget())
            frame->show();
        show();
        setFocus();
    });

    m_filesToolBar = NewPageToolBar(this, true);
    horizontalLayout_1->insertWidget(0, m_filesToolBar);
    // The actions are created without text here; RetranslateTexts at the end of the constructor
    // supplies it, so the texts are set in one place for start-up and language changes alike.
    m_recentFiles = m_filesToolBar->addAction(QString());
    m_recentFiles->setCheckable(true);
    m_filesToolBar->addSeparator();
    m_favorites = m_filesToolBar->addAction(QString());
    m_favorites->setCheckable(true);
    for (QAction *action : {m_recentFiles, m_favorites}) {
        if (QWidget *button = m_filesToolBar->widgetForAction(action))
            button->setCursor(Qt::PointingHandCursor);
    }

    m_highlightsToolBar = NewPageToolBar(this, false);
    m_highlightsTitle = new QLabel(m_highlightsToolBar);
    m_highlightsToolBar->addWidget(m_highlightsTitle);
    horizontalLayout_2->insertWidget(0, m_highlightsToolBar);
    m_newsToolBar = NewPageToolBar(this, false);
    m_newsTitle = new QLabel(m_newsToolBar);
    m_newsToolBar->addWidget(m_newsTitle);
    horizontalLayout_3->insertWidget(0, m_newsToolBar);

    m_removeFavorite = new QAction(this);
    m_editList = new QAction(this);
    auto *favoritesSeparator = new QAction(this);
    favoritesSeparator->setSeparator(true);
    favoriteFilesList->addAction(m_removeFavorite);
    favoriteFilesList->addAction(favoritesSeparator);
    favoriteFilesList->addAction(m_editList);
    connect(m_removeFavorite, &QAction::triggered, this, &WinStartPage::RemoveFavoriteFile);
    // Connects a signal to a signal: the page passes the request on and does no editing itself.
    // The same holds for clearRecentFiles below.
    connect(m_editList, &QAction::triggered, this, &WinStartPage::editFavoriti);

    m_addToFavorites = new QAction(this);
    m_removeRecent = new QAction(this);
    m_removeAll = new QAction(this);
    auto *recentSeparator = new QAction(this);
    recentSeparator->setSeparator(true);
    recentFilesList->addAction(m_addToFavorites);
    recentFilesList->addAction(m_removeRecent);
    recentFilesList->addAction(recentSeparator);
    recentFilesList->addAction(m_removeAll);
    connect(m_addToFavorites, &QAction::triggered, this, &WinStartPage::AddRecentToFavoriti);
    connect(m_removeRecent, &QAction::triggered, this, &WinStartPage::RemoveRecentFile);
    connect(m_removeAll, &QAction::triggered, this, &WinStartPage::clearRecentFiles);

    for (QListWidget *list : {favoriteFilesList, recentFilesList}) {
        // The rows are drawn on the viewport, so the cursor is set there rather than on the list's
        // frame.
        list->viewport()->setCursor(Qt::PointingHandCursor);
        list->setAttribute(Qt::WA_MacShowFocusRect, false);
        connect(list, &QListWidget::itemActivated, this, &WinStartPage::FileClicked);
        connect(list, &QListWidget::itemPressed, this, &WinStartPage::FilePressed);
    }
    for (QTextBrowser *browser : {highligthsTextBrowser, newsTextBrowser}) {
        // A document applies its default style sheet to HTML set afterwards, so this must come
        // before AggiornaNews and AggiornaHighlight fill the browsers.
        browser->document()->setDefaultStyleSheet(QString::fromLatin1(BrowserStyleSheet));
        connect(browser, &QTextBrowser::anchorClicked, this, &WinStartPage::OpenLink);
    }

    AggiornaFavoriti();
    AggiornaRecentFiles();
    AggiornaNews();
    AggiornaHighlight();
    // Word 0 selects the list shown first. Whatever is not "1", including the empty word of a
    // fresh setting, means the recent files.
    if (GetStartPageSetting(0) == QLatin1String("1"))
        ShowFavoriti();
    else
        ShowRecentFiles();

    connect(m_favorites, &QAction::triggered, this, &WinStartPage::ShowFavoriti);
    connect(m_recentFiles, &QAction::triggered, this, &WinStartPage::ShowRecentFiles);
    connect(openFileLabel, &QLabel::linkActivated, this, &WinStartPage::openFile);
    connect(createNewLabel, &QLabel::linkActivated, this, &WinStartPage::createNew);

    if (ImpostazioniBase *settings = ToolMgr::GetImpostazioni()) {
        // Queued because refilling deletes the list items. If a list changes while a press or a
        // menu action on one of its rows is still being handled, the rows must survive until that
        // handler has returned.
        connect(settings, &ImpostazioniBase::ListaUltimiFilesChanged, this,
                &WinStartPage::AggiornaFavoriti, Qt::QueuedConnection);
        connect(settings, &ImpostazioniBase::ListaUltimiFilesChanged, this,
                &WinStartPage::AggiornaRecentFiles, Qt::QueuedConnection);
    }
    KivanoPortal *portal = KivanoPortal::instance();
    // The day is recorded when the portal signals an update, not when the request is made. A
    // request that brings no signal leaves the old date, and the next page built asks again.
    // Either feed is enough to record it.
    connect(portal, &KivanoPortal::newsUpdated, this, &WinStartPage::AggiornaNews);
    connect(portal, &KivanoPortal::newsUpdated, this,
            &WinStartPage::AggiornaDataUltimoAggiornamento);
    connect(portal, &KivanoPortal::highlightsUpdated, this, &WinStartPage::AggiornaHighlight);
    connect(portal, &KivanoPortal::highlightsUpdated, this,
            &WinStartPage::AggiornaDataUltimoAggiornamento);

    // Checked once, at construction. Without settings there is no date to compare, so the refresh
    // is started. Passing this as context drops the timer if the page is destroyed before the
    // delay ends.
    const ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    if (!settings || settings->DateLastChannelsUpdate != CDate::Oggi())
        QTimer::singleShot(g_refreshDelayMs, this, &WinStartPage::AvviaAggiornamenti);

    // Needs every action, label and tool bar created above, since it uses their pointers without
    // testing them.
    RetranslateTexts();
}

void WinStartPage::SetRefreshDelay(int milliseconds)
{
    g_refreshDelayMs = milliseconds;
}

void WinStartPage::RetranslateTexts()
{
    // Must precede the next line, which copies the window title just translated. It also has to
    // come before the two link labels are given their HTML at the end.
    retranslateUi(this);
    m_pageAction->setText(windowTitle());
    m_editList->setText(tr("Edit list..."));
    m_removeAll->setText(tr("Remove all"));
    m_addToFavorites->setText(tr("Add to favorites"));
    m_removeFavorite->setText(tr("Remove"));
    m_removeRecent->setText(tr("Remove"));
    m_highlightsTitle->setText(tr("Highlights"));
    m_newsTitle->setText(tr("News"));
    m_favorites->setText(tr("Favorites"));
    m_recentFiles->setText(tr("Recent files"));
    // Wide enough for the bold text, so that ticking one button does not move the other.
    for (QAction *action : {m_favorites, m_recentFiles}) {
        QWidget *button = m_filesToolBar->widgetForAction(action);
        if (!button)
            continue;
        // Measured again on each call because the width depends on the translated text; the 5
        // pixels are added to the bold text's width.
        QFont bold = button->font();
        bold.setWeight(75);
        button->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(action->text()) + 5);
    }
    // The href is there to make the label emit linkActivated; its value is ignored, because the
    // connected signals openFile and createNew take no argument.
    openFileLabel->setText(
        QStringLiteral("<a href=\"openfile\" style=\"font-size: large; "
                       "text-decoration:none\">%1</a>")
            .arg(tr("Open file...")));
    createNewLabel->setText(
        QStringLiteral("<a href=\"createnew\" style=\"font-size: large; "
                       "text-decoration:none\">%1</a>")
            .arg(tr("Create new...")));
}

QString WinStartPage::GetStartPageSetting(int n)
{
    const QStringList words = SettingWords();
    // A negative n also gives an empty string. Callers must treat empty like "0", because a "0" at
    // the end is not stored.
    return n >= 0 && n < words.size() ? words.at(n) : QString();
}

// The value must not contain a space, which would split it and shift the words after it. Without
// settings, or for a negative n, nothing happens.
void WinStartPage::SetStartPageSetting(int n, const QString &value)
{
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    if (!settings || n < 0)
        return;
    QStringList words = SettingWords();
    // Pads with empty words up to n. Setting word 2 to "x" on "1" makes "1", "", "x", stored as "1
    // x" with two spaces.
    while (words.size() <= n)
        words.append(QString());
    words[n] = value;
    // Trims from the end only, so inner words keep their positions. Setting word 2 of "1  x" to
    // "0" removes the "0" and then the empty word, leaving "1"; setting word 0 of "1" to "0"
    // stores an empty string.
    while (!words.isEmpty()
           && (words.last().isEmpty() || words.last() == QLatin1String("0")))
        words.removeLast();
    settings->StartPageSettings = words.join(QLatin1Char(' '));
}

QString WinStartPage::GetNewsHtml(const Rss2File &file, int limit)
{
    QString html;
    int written = 0;
    const QList<Rss2Item> items = file.channel().items();
    for (const Rss2Item &item : items) {
        // Tested before writing: a limit of 8 stops at the ninth item, 0 gives an empty string and
        // a negative limit never stops the loop.
        if (limit >= 0 && written >= limit)
            break;
        html += TitleParagraph(item);
        html += QLatin1String("<p class=\"descr\">");
        // With no valid date the paragraph starts directly with the description, without the dash.
        const QDate date = item.pubDate();
        const QTime time = item.pubTime();
        // A feed that gives no time of day writes midnight: its date says little then.
        if (date.isValid() && time != QTime(0, 0, 0, 0))
            html += QLocale::system().toString(date, QLocale::ShortFormat) + QLatin1String(" - ");
        html += Rss2PlainText(item.description(), item.link());
        html += QLatin1String("</p>");
        ++written;
    }
    return html;
}

QString WinStartPage::GetHighlightsHtml(const Rss2File &file, int limit)
{
    QString html;
    int written = 0;
    const QList<Rss2Item> items = file.channel().items();
    for (const Rss2Item &item : items) {
        if (limit >= 0 && written >= limit)
            break;
        html += TitleParagraph(item);
        ++written;
    }
    return html;
}

void WinStartPage::AboutToActivate()
{
    m_pageAction->setChecked(true);
}

// Only starts the two requests; the results reach the page through newsUpdated and
// highlightsUpdated.
void WinStartPage::AvviaAggiornamenti()
{
    KivanoPortal *portal = KivanoPortal::instance();
    portal->updateNews();
    portal->updateHighlights();
}

void WinStartPage::AggiornaNews()
{
    const Rss2File file = KivanoPortal::instance()->news();
    // An invalid file leaves the text already shown in place instead of blanking the browser. The
    // cursor goes to the start in both cases, which brings the view back to the first item.
    if (file.isValid())
        newsTextBrowser->setHtml(GetNewsHtml(file, 8));
    newsTextBrowser->moveCursor(QTextCursor::Start);
}

void WinStartPage::AggiornaHighlight()
{
    const Rss2File file = KivanoPortal::instance()->highlights();
    if (file.isValid())
        highligthsTextBrowser->setHtml(GetHighlightsHtml(file, 24));
    highligthsTextBrowser->moveCursor(QTextCursor::Start);
}

void WinStartPage::AggiornaDataUltimoAggiornamento()
{
    if (ImpostazioniBase *settings = ToolMgr::GetImpostazioni())
        settings->DateLastChannelsUpdate = CDate::Oggi();
}

// The number names the settings list: 0 is the recent files, 2 the favorites. The same numbers are
// used when entries are added or removed.
void WinStartPage::FillList(QListWidget *list, int fileList)
{
    // Cleared before the checks, so that with RecentUsedFileList off both lists end up empty
    // rather than stale; the switch covers the favorites too.
    list->clear();
    const ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    if (!settings || !settings->RecentUsedFileList)
        return;
    const QBrush link = palette().brush(QPalette::Link);
    const QStringList paths = settings->GetFileList(fileList);
    for (const QString &path : paths) {
        // Giving the list as parent appends the item and hands over ownership. The row shows the
        // bare file name, so two files of the same name in different folders differ by tooltip and
        // by the path under UserRole, which the other methods read.
        auto *item = new QListWidgetItem(QFileInfo(path).fileName(), list);
        item->setToolTip(path);
        item->setData(Qt::UserRole, path);
        item->setData(Qt::ForegroundRole, link);
    }
}

void WinStartPage::AggiornaFavoriti()
{
    FillList(favoriteFilesList, 2);
}

void WinStartPage::AggiornaRecentFiles()
{
    FillList(recentFilesList, 0);
}

void WinStartPage::ShowFavoriti()
{
    stackedWidget->setCurrentIndex(0);
    // The two buttons are unticked and ticked by hand. Clicking the one already ticked would
    // toggle it off, and setting it again below keeps it on.
    for (QAction *action : m_filesToolBar->actions())
        action->setChecked(false);
    m_favorites->setChecked(true);
    SetStartPageSetting(0, QStringLiteral("1"));
}

void WinStartPage::ShowRecentFiles()
{
    stackedWidget->setCurrentIndex(1);
    for (QAction *action : m_filesToolBar->actions())
        action->setChecked(false);
    m_recentFiles->setChecked(true);
    SetStartPageSetting(0, QStringLiteral("0"));
}

void WinStartPage::FileClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    // The path is copied out of the item before the signal is emitted, so the receiver does not
    // depend on the row.
    const QString path = item->data(Qt::UserRole).toString();
    if (!path.isEmpty())
        emit openExistingFile(path);
}

void WinStartPage::FilePressed(QListWidgetItem *item)
{
    // A press with another button, such as the right one for the menu, must not open the file.
    if (QApplication::mouseButtons() & Qt::LeftButton)
        FileClicked(item);
}

void WinStartPage::RemoveFavoriteFile()
{
    QListWidgetItem *item = favoriteFilesList->currentItem();
    const QString path = item ? item->data(Qt::UserRole).toString() : QString();
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    // The row is not removed here: it goes when ListaUltimiFilesChanged leads to a refill, so the
    // settings remain the one source of the list.
    if (!path.isEmpty() && settings)
        settings->RemoveFileFromList(2, path);
}

void WinStartPage::RemoveRecentFile()
{
    QListWidgetItem *item = recentFilesList->currentItem();
    const QString path = item ? item->data(Qt::UserRole).toString() : QString();
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    if (!path.isEmpty() && settings)
        settings->RemoveFileFromList(0, path);
}

void WinStartPage::AddRecentToFavoriti()
{
    QListWidgetItem *item = recentFilesList->currentItem();
    const QString path = item ? item->data(Qt::UserRole).toString() : QString();
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    if (!path.isEmpty() && settings)
        (void)settings->AddFileToList(2, path);
}

void WinStartPage::OpenLink(QUrl link)
{
    // Links of the feed that lead off the maker's site are refused by the gate: nothing opens.
    (void)OpenPortalUrl(link);
}

void WinStartPage::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    // The style sheet's background of the page is drawn only when asked for explicitly.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // Passing this lets the style find the rules that apply to the page itself.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void WinStartPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        RetranslateTexts();
        // The portal's texts come in the language of the request.
        KivanoPortal *portal = KivanoPortal::instance();
        // Asked for regardless of the date of the last update. The old texts stay on view until
        // the portal signals new ones.
        portal->updateNews();
        portal->updateHighlights();
        return;
    }
    QWidget::changeEvent(event);
}

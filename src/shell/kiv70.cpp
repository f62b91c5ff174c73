/*
 * Runs the main window: it builds the panels, tool bars, menus and actions and passes document
 * commands on to the current document window. initMainWindow builds the parts in a fixed order,
 * and signals from the window manager, the document windows and the wait tool then lead to the
 * update methods, which read the current state afresh. Files from the dialog, the recent and
 * favorite lists, a drop or a file-open event all arrive at open(fileName), which holds its
 * document reference until a window shows the document. A timed version check and one chosen by
 * the user listen to the same portal signal, each through a connection of its own.
 */
#include "kiv70.h"

#include "menufiltri.h"

#include "appglobals.h"
#include "appicons.h"
#include "applocaleinfo.h"
#include "appmsg.h"
#include "apptext.h"
#include "cdate.h"
#include "celleditbar.h"
#include "contexthelp.h"
#include "dlgabout.h"
#include "dlgfileslist.h"
#include "dlgimpostazionibase.h"
#include "cprogrversion.h"
#include "cstringw.h"
#include "filetypefilter.h"
#include "impostazionibase.h"
#include "kdwindowmangager.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivanoportal.h"
#include "kivdatawindow.h"
#include "localfileopener.h"
#include "sendfilebymail.h"
#include "msgmgr.h"
#include "msgpanel.h"
#include "progressdisplay.h"
#include "shortcutkeys.h"
#include "stileriga.h"
#include "storiaundo.h"
#include "tipofile.h"
#include "uistylekivano.h"
#include "userdialogs.h"
#include "waittool.h"
#include "waittooloperation.h"
#include "winstartpage.h"
#include "wdgmessagelist.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QScopedValueRollback>
#include <QFileInfo>
#include <QMimeData>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QMenu>
#include <QFileOpenEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QInputMethod>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSignalMapper>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <limits>
#include <utility>

namespace {

// Raised by the constructor and not lowered by the destructor, so it tells how many windows have
// been made, not how many exist.
int g_createdCount = 0;
constexpr int VersionCheckDelayMs = 4000;

} // namespace

// Leaves the window without panels, actions or menus; those come with initMainWindow. Until then
// the pointers to them are null, which is why many methods below test them first.
kiv70::kiv70(QWidget *parent, Qt::WindowFlags flags) : QMainWindow(parent, flags)
{
    ++g_createdCount;
    setWindowIcon(GetAppIcon());
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("kiv70"));
    setWindowTitle(GetProductName());
    uiStyleKivano::instance()->SetWidgetStyle(this, QStringLiteral("mainWindow.qss"));
    // Installed on the application and not on this window, because file-open events are sent to
    // the application object. eventFilter handles them, and the destructor takes the filter off
    // again.
    qApp->installEventFilter(this);

    const ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    // Without a site there is nobody to ask: no check, and nothing said about it.
    if (settings && settings->CheckForProgramUpdate && KivanoPortal::HasSite() &&
        settings->DateLastVersionUpdate != CDate::Oggi()) {
        // At most one automatic check a day: RememberCheck stores today's date once an answer has
        // been dealt with, and a later start on the same day then skips this block.
        m_versionCheckScheduled = true;
        // With this window as the timer's context, a window destroyed within the four seconds is
        // not called back.
        QTimer::singleShot(VersionCheckDelayMs, this, &kiv70::updateProgramVersionAtStartup);
    }
}

kiv70::~kiv70()
{
    qApp->removeEventFilter(this);
    // The sub-windows close while the children go, after the actions and menus may have
    // gone: from here on nothing is enabled or rebuilt.
    if (m_windowManager)
        disconnect(m_windowManager, nullptr, this, nullptr);
    // These pointers are the guards of the update methods: newAct for updateActions, saveAct for
    // updateSaveActions, undoAct for updateUndoRedoActions, boldAct for updateStyleActions and
    // fileMenu for updateMenus. With them null, a late signal from a closing window returns before
    // it touches a deleted action.
    newAct = nullptr;
    saveAct = nullptr;
    undoAct = nullptr;
    boldAct = nullptr;
    fileMenu = nullptr;
    // Withdraws the registration only while it still names this window's manager; one registered
    // by somebody else in the meantime stays.
    if (m_windowManager && GetRegisteredWindowManager() == m_windowManager)
        RegisterWindowManager(nullptr);
    if (ImpostazioniBase *settings = ToolMgr::GetImpostazioni()) {
        // The splitter can still be read here, since child widgets are deleted after this body has
        // run. It is null when initMainWindow was not called.
        if (splitter)
            settings->MainWindowPanelSizes = splitter->sizes();
        // Writes out what the window has put into the settings object while it ran: rectangle,
        // maximised state, panel sizes and the last directory used.
        settings->Salva();
    }
}

int kiv70::GetCreatedCount()
{
    return g_createdCount;
}

// Builds the widget tree and its fixed properties without actions or menus. The widgets must exist
// before createActions, which connects actions to mdiArea.
void kiv70::setupUi()
{
    m_central = new QWidget(this);
    m_central->setObjectName(QStringLiteral("centralWidget"));
    m_central->setToolTip(QString());
    verticalLayout = new QVBoxLayout(m_central);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(6);
    verticalLayout->setContentsMargins(2, 4, 0, 3);

    splitter = new QSplitter(Qt::Vertical, m_central);
    splitter->setObjectName(QStringLiteral("splitter"));
    // Neither pane can be dragged away to nothing. initMainWindow keeps to the same rule and
    // restores stored sizes only when both are at least 1.
    splitter->setChildrenCollapsible(false);
    mdiArea = new QMdiArea(splitter);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    // The lower panel brings the information tab and the message list tab.
    tabWidget = new kiv::MsgPanel(splitter);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->setTabPosition(QTabWidget::South);
    tabWidget->setCurrentIndex(0);
    // The information view belongs to the panel. This window keeps a pointer to it in order to set
    // it up, follow its links and bring its tab forward.
    infoWidget = tabWidget->GetInfoWidget();
    infoWidget->setFrameShape(QFrame::NoFrame);
    infoWidget->setLineWrapMode(QTextEdit::NoWrap);
    infoWidget->setTabStopDistance(40);
    // The browser then does not try to load a clicked address itself but just emits anchorClicked,
    // which initMainWindow connects to openTopicHelp.
    infoWidget->setOpenLinks(false);
    // Both widgets already entered the splitter through their parent. Adding them again moves each
    // to the end, which fixes the order: documents above, panel below.
    splitter->addWidget(mdiArea);
    splitter->addWidget(tabWidget);
    verticalLayout->addWidget(splitter);
    setCentralWidget(m_central);

    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("menuBar"));
    bar->setAcceptDrops(false);
    setMenuBar(bar);

    mainToolBar = new QToolBar(this);
    mainToolBar->setObjectName(QStringLiteral("mainToolBar"));
    mainToolBar->setLayoutDirection(Qt::LeftToRight);
    mainToolBar->setMovable(false);
    mainToolBar->setFloatable(false);
    mainToolBar->setAllowedAreas(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, mainToolBar);

    auto *status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("statusBar"));
    setStatusBar(status);

    // The break puts the edit bar on a row of its own below the main tool bar.
    addToolBarBreak(Qt::TopToolBarArea);
    cellEditBar = new QToolBar(this);
    cellEditBar->setObjectName(QStringLiteral("cellEditBar"));
    cellEditBar->setMovable(false);
    cellEditBar->setFloatable(false);
    addToolBar(Qt::TopToolBarArea, cellEditBar);

    retranslateUi();
    m_formBuilt = true;
}

// Sets the texts of the panel and the tool bars; those of actions and menus belong to
// setActionTexts. A language change calls the two one after the other.
void kiv70::retranslateUi()
{
    // A language change may arrive before setupUi has built the panel.
    if (!tabWidget)
        return;
    tabWidget->setTabText(tabWidget->indexOf(infoWidget), tr("Info"));
    tabWidget->updateMessageListLabel();
    mainToolBar->setWindowTitle(tr("Standard"));
    cellEditBar->setWindowTitle(tr("Edit bar"));
    // Still null during the call from setupUi, because createMenus makes this menu later.
    if (scriptsMenu)
        scriptsMenu->Retranslate();
}

// The order of the steps matters. The window manager needs the MDI area from setupUi,
// createActions connects to both, createMenus and fillToolBar take over the actions, and
// setActionTexts gives titles to menus that must exist by then. A step moved up would work on null
// pointers.
void kiv70::initMainWindow()
{
    setupUi();
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setAcceptDrops(true);
    // With drops refused here, a drag over the central area goes up to this window, whose
    // dragEnterEvent and dropEvent handle the files.
    m_central->setAcceptDrops(false);

    m_windowManager = new KDWindowMangager(mdiArea, this);
    // Makes the manager reachable from outside this window. The destructor undoes this, so that no
    // pointer to a deleted manager remains registered.
    RegisterWindowManager(m_windowManager);
    connect(m_windowManager, &KDWindowMangager::kivWindowCreated, this, &kiv70::kivWindowCreated);
    connect(m_windowManager, &KDWindowMangager::subWindowActivated, this,
            &kiv70::subWindowActivated);

    createActions();
    createMenus();
    fillToolBar();
    m_editBar = new kiv::CellEditBar(cellEditBar, this);
    m_progress = new kiv::ProgressDisplay(statusBar(), nullptr, this);
    tabWidget->SetWindowManager(m_windowManager);
    tabWidget->SetProgressDisplay(m_progress);
    setActionTexts();
    updateMenus();
    updateActions();

    // Serves the entries of the recent and favorite menus: a chosen entry calls map(), and the
    // mapper emits the file name stored for that entry, which goes to open(fileName). It can be
    // made after createMenus because those two menus are filled only when they are about to show.
    m_signalMapper = new QSignalMapper(this);
    connect(m_signalMapper, &QSignalMapper::mappedString, this,
            qOverload<const QString &>(&kiv70::open));

    // A low floor for both tabs, so that the user can give nearly the whole height to the
    // documents.
    const int minimumHeight = style()->pixelMetric(QStyle::PM_SliderThickness);
    infoWidget->setMinimumHeight(minimumHeight);
    tabWidget->GetMessageList()->setMinimumHeight(minimumHeight);
    infoWidget->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                        Qt::LinksAccessibleByKeyboard);
    connect(infoWidget, &QTextBrowser::anchorClicked, this, &kiv70::openTopicHelp);
    uiStyleKivano::instance()->SetWidgetStyle(tabWidget, QStringLiteral("tabWidget.qss"));

    const ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    if (settings) {
        // The default rectangle without the maximised state is read as a window nobody has placed
        // yet, and it gets a size fitted to the screen. Once shown, moveEvent and resizeEvent
        // store the real geometry, and the next start normally takes the other branch.
        if (settings->MainWindowRect == ImpostazioniBase::DefaultMainWindowRect() &&
            !settings->MainWindowMaximized)
            setGeometry(FirstStartGeometry());
        else
            setGeometry(settings->MainWindowRect);
        // Set after the normal geometry, so that leaving the maximised state brings the window
        // back to the stored rectangle.
        if (settings->MainWindowMaximized)
            setWindowState(windowState() | Qt::WindowMaximized);
        const QList<int> sizes = settings->MainWindowPanelSizes;
        // One size for each of the two panes. A list of another length or with a zero leaves the
        // splitter's own division in place.
        if (sizes.size() == 2 && sizes.at(0) >= 1 && sizes.at(1) >= 1)
            splitter->setSizes(sizes);
    }
}

QRect kiv70::FirstStartGeometry() const
{
    // The stored default, 800 by 550, leaves the tool bar folded into its overflow button and
    // the tables a handful of rows: a window never placed by its user takes most of the
    // screen, at least 1200 by 800 where the screen has room for it.
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // Without a screen there is nothing to fit to, and the stored default is returned unchanged.
    if (!screen)
        return ImpostazioniBase::DefaultMainWindowRect();
    const QRect available = screen->availableGeometry();
    // Four fifths of the screen, at least 1200, but not more than the screen has. A width of 1920
    // gives 1536; 1366 gives 1200, since four fifths would be 1092; 1024 stays 1024.
    const int width = qMin(available.width(), qMax(1200, available.width() * 4 / 5));
    // The same rule with a floor of 800: a height of 1040 gives 832, 900 gives 800 and 728 stays
    // 728.
    const int height = qMin(available.height(), qMax(800, available.height() * 4 / 5));
    QRect rect(0, 0, width, height);
    // The rectangle is built at the origin and then moved, because the available area may begin
    // elsewhere, beside a task bar or on a second screen.
    rect.moveCenter(available.center());
    return rect;
}

// Brings the main window to the front, opens the document and shows it. The caller learns nothing
// of a failure: the function returns nothing and simply leaves the window as it was.
void kiv70::open(const QString &fileName)
{
    activateWindow();
    raise();
    // Lives until the function returns, so the wait covers the building of the document window as
    // well as the reading of the file.
    WaitToolOperation progress(AppMsg(AppMsg::APERTURAFILE).AddArg(fileName).GetText(), 0);
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    if (!manager)
        return;
    KivCartella *document = manager->Apri(fileName, QString(), true);
    // A file that did not open leaves OpenFileLastDirectory as it was.
    if (!document)
        return;
    showKivCartella(document);
    // Gives back the reference obtained from Apri. It must come after showKivCartella, which needs
    // the document alive while it makes or finds the window.
    manager->Release(document, false);
    // The next open dialog starts in the directory of the file just opened.
    if (ImpostazioniBase *settings = ToolMgr::GetImpostazioni())
        settings->OpenFileLastDirectory = TipoFile::EstraiPath(fileName);
}

// Returns null for a null document or before initMainWindow has made the manager. Like its
// overloads it leaves the caller's document reference alone: open, newFile and convertFile release
// theirs afterwards.
KivDataWindow *kiv70::showKivCartella(KivCartella *cartella)
{
    if (!cartella || !m_windowManager)
        return nullptr;
    return m_windowManager->showKivWindow(cartella);
}

KivDataWindow *kiv70::showKivCartella(KivCartella *cartella, int dataId)
{
    if (!cartella || !m_windowManager)
        return nullptr;
    return m_windowManager->showKivWindow(cartella, dataId);
}

KivDataWindow *kiv70::showKivCartella(KivCartella *cartella, int dataId, long nrRiga)
{
    if (!cartella || !m_windowManager)
        return nullptr;
    return m_windowManager->showKivWindow(cartella, dataId, nrRiga);
}

KivDataWindow *kiv70::showKivCartella(KivCartella *cartella, int dataId, long nrRiga, int ncd)
{
    if (!cartella || !m_windowManager)
        return nullptr;
    return m_windowManager->showKivWindow(cartella, dataId, nrRiga, ncd);
}

// Keeps one start page: the first call builds and wires it, while a later call with the page still
// there just shows and activates it.
void kiv70::showStartPageWindow(bool maximized)
{
    if (!mdiArea)
        return;
    if (!m_startPage) {
        auto *page = new WinStartPage(this);
        m_startPage = mdiArea->addSubWindow(page);
        m_startPage->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_startPage, &QMdiSubWindow::aboutToActivate, page,
                &WinStartPage::AboutToActivate);
        // The page's requests go to the slots that the menus use as well. openFile leads to the
        // version of open that asks for a name, while openExistingFile carries the name with it.
        connect(page, &WinStartPage::openFile, this, qOverload<>(&kiv70::open));
        connect(page, &WinStartPage::createNew, this, &kiv70::newFile);
        connect(page, &WinStartPage::openExistingFile, this,
                qOverload<const QString &>(&kiv70::open));
        connect(page, &WinStartPage::editFavoriti, this, &kiv70::manageFavoritesFiles);
        connect(page, &WinStartPage::addFileFavoriti, this,
                qOverload<>(&kiv70::addFileToFavorites));
        connect(page, &WinStartPage::clearRecentFiles, this, &kiv70::clearRecentFileList);
        // The main window's sheet gives sub-windows its own background; this property takes
        // the start page's out of that rule, so that the white below holds.
        m_startPage->setProperty("winStart", true);
        // Works on a copy of the window's own palette, so that the white background changes
        // nothing else on the screen.
        QPalette palette = m_startPage->palette();
        palette.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white));
        m_startPage->setPalette(palette);
        m_startPage->setBackgroundRole(QPalette::Window);
        m_startPage->setAutoFillBackground(true);
        // The Window menu's own "Start page" command already brings this window forward: a
        // second entry of the same name there would only leave the user guessing which is which.
        AddWindowAction(page->GetStartPageAction(), false);
    }
    if (maximized)
        m_startPage->showMaximized();
    else
        m_startPage->show();
    // Showing a sub-window that is already visible need not bring it forward, so it is activated
    // explicitly.
    mdiArea->setActiveSubWindow(m_startPage);
}

void kiv70::showStartPageWindow()
{
    showStartPageWindow(false);
}

void kiv70::openShortcutHelp()
{
    ShowShortcutPage(this);
}

// Looks for the most specific help first: the message list if it has the focus, then the current
// document window, then the manual. The first two answer whether they had something to show, and a
// false passes the request on.
void kiv70::help()
{
    WdgMessageList *messages = tabWidget ? tabWidget->GetMessageList() : nullptr;
    if (messages && messages->hasFocus() && messages->openHelp())
        return;
    if (KivDataWindow *window = currentKivWindow()) {
        if (window->OpenHelp())
            return;
    }
    OpenManual();
}

void kiv70::openSupportPage()
{
    OpenPortalPage(PortalPage::Support);
}

void kiv70::openContactFormPage()
{
    OpenPortalPage(PortalPage::ContactForm);
}

// Collects program and system data into a mail text and hands it to the mail program. The address
// comes from the settings alone, and without one the user is told where to enter it.
void kiv70::emailToSupport()
{
    QStringList lines;
    // Two empty lines at the top leave room for the user's own words above the technical data.
    lines << QString() << QString();
    lines << QStringLiteral("Product: %1").arg(GetProgramVersionText());
    lines << QStringLiteral("Version: %1, %2").arg(GetProgramVersionString(), GetBuildId());
    lines << QStringLiteral("Operating system: %1 (%2)")
                 .arg(GetWindowsVersionName(), GetSystemInfoText());
    lines << QStringLiteral("Keyboard language: %1")
                 .arg(QGuiApplication::inputMethod()->locale().name());
    const QString subject = GetProgramShortName() + QLatin1String(" Beta - Feedback");
    const ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    const QString address = settings ? settings->SupportEmailAddress.trimmed() : QString();
    if (address.isEmpty()) {
        // The program has no maker's address of its own: a mail without a recipient would
        // leave the user guessing where it should go.
        const QString separator = QStringLiteral(" > ");
        // Builds the way to the setting from the texts now on the menu and the action, so that it
        // names what the user sees in the current language. The last two parts are looked up in
        // the dialog's translation context; should their wording here and there drift apart, the
        // lookup falls back to the English text.
        const QString place =
            CleanActionText(toolsMenu->title()) + separator +
            CleanActionText(programOptionsAct->text()) + separator +
            QCoreApplication::translate("DlgImpostazioniBase", "Advanced") + separator +
            QCoreApplication::translate("DlgImpostazioniBase", "Support e-mail");
        (void)kiv::GetUserDialogs().Ask(
            tr("No e-mail address for feedback is set. Enter one in %1.").arg(place),
            kiv::UserDialogs::Ok, kiv::UserDialogs::Ok, QString(),
            kiv::UserDialogs::Information);
        return;
    }
    OpenMailtoUrl(address, subject, lines.join(QLatin1Char('\n')));
}

void kiv70::openTopicHelp(const QUrl &url)
{
    OpenHelpTopic(url.toString());
}

void kiv70::testHideMenu() {}

void kiv70::updateZoomEditor() {}

void kiv70::zoomPercChanged() {}

namespace {

// Holds the replacement clock for the version check wait. As a static inside a function it is
// built at its first use; while it is empty, ElapsedNow reads the real timer.
kiv70::ElapsedClock &VersionCheckClock()
{
    static kiv70::ElapsedClock clock;
    return clock;
}

// The waiting loop subtracts a first reading from later ones, so a replacement clock may start at
// a value other than zero.
qint64 ElapsedNow(const QElapsedTimer &timer)
{
    return VersionCheckClock() ? VersionCheckClock()() : timer.elapsed();
}

// Asks whether to go to the download site; on Yes opens it.
void OfferDownload()
{
    // No and Cancel have the same effect here. Both callers then remember the version, so a
    // declined offer is not repeated by the start-up check.
    const int answer = kiv::GetUserDialogs().Ask(
        AppMsg(AppMsg::VERSIONEPIURECENTEDISPONIBILE).GetText(),
        kiv::UserDialogs::Yes | kiv::UserDialogs::No | kiv::UserDialogs::Cancel,
        kiv::UserDialogs::Yes);
    if (answer == kiv::UserDialogs::Yes)
        OpenPortalPage(PortalPage::Download);
}

// There is a single button, so the answer carries no information and is dropped.
void Inform(int message)
{
    (void)kiv::GetUserDialogs().Ask(AppMsg(message).GetText(), kiv::UserDialogs::Ok,
                                    kiv::UserDialogs::Ok, QString(),
                                    kiv::UserDialogs::Information);
}

// What the portal answered is a version number ("7", "7.1", "7.0.6" ...). Anything else (an
// error page of a proxy, a truncated answer) says nothing of the newest version.
bool IsVersionAnswer(const QString &received)
{
    // One to four groups of digits with dots between them: "7" and "7.0.6" pass, while "7.", "v7"
    // and "7.0.6.1.2" fail. The expression is compiled once and kept.
    static const QRegularExpression pattern(QStringLiteral("^\\d+(\\.\\d+){0,3}$"));
    // The right shape is not enough: the version class must accept the numbers as well, because
    // the callers go on to compare them.
    return pattern.match(received).hasMatch() && CProgrVersionNum(received).IsValid();
}

// Stores two things that the start-up check reads: the date, which stops further checks today, and
// the version, which stops a second offer of the same one. Unreadable answers must not come here,
// or they would use up the day's check.
void RememberCheck(const QString &received)
{
    if (ImpostazioniBase *settings = ToolMgr::GetImpostazioni()) {
        settings->DateLastVersionUpdate = CDate::Oggi();
        settings->LastNotifiedAppVersion = received;
    }
}

} // namespace

// Returns the former clock, so that the caller can put it back when done.
kiv70::ElapsedClock kiv70::SetVersionCheckClock(ElapsedClock clock)
{
    ElapsedClock previous = std::move(VersionCheckClock());
    // The moved-from clock is overwritten at once, so its state in between is not read by anyone.
    VersionCheckClock() = std::move(clock);
    return previous;
}

// Starts the check and returns; the answer arrives later in verifyProgramVersionAtStartup.
void kiv70::updateProgramVersionAtStartup()
{
    KivanoPortal *portal = KivanoPortal::instance();
    // Drops an earlier connection first, so that one answer is handled once even if this runs
    // again. Disconnecting an empty connection does nothing.
    disconnect(m_startupCheckConnection);
    // Connected before the request goes out, so that an answer delivered at once is not missed.
    m_startupCheckConnection = connect(portal, &KivanoPortal::lastProgramVersionUpdated, this,
                                       &kiv70::verifyProgramVersionAtStartup);
    portal->updateLastProgramVersion();
}

void kiv70::verifyProgramVersionAtStartup()
{
    KivanoPortal *portal = KivanoPortal::instance();
    // The connection serves for one answer. Left in place, it would also react to the answer to a
    // check the user chooses later.
    disconnect(m_startupCheckConnection);
    const QString received = portal->lastProgramVersion();
    // Without a usable answer nothing is said and nothing remembered, so the next start asks
    // again, on the same day too.
    if (!IsVersionAnswer(received))
        return;
    const CProgrVersionNum version(received);
    const ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    const CProgrVersionNum notified(settings ? settings->LastNotifiedAppVersion : QString());
    // Offered once per version: with program 7.0.5 and 7.0.6 already notified, the answer 7.0.6
    // stays silent while 7.0.7 is offered. The silent case goes on to RememberCheck below, which
    // marks the day as checked.
    if (version > GetProgramVersion() && version != notified) {
        // Kept in a member because the offer may have to wait through several timer calls.
        m_pendingOffer = received;
        offerDownloadWhenIdle();
        return;
    }
    RememberCheck(received);
}

void kiv70::offerDownloadWhenIdle()
{
    // The answer comes whenever the network delivers it: in the middle of a recheck or over a
    // dialog the user is filling in. The offer waits until nothing else is going on.
    const WaitTool *wait = WaitTool::Instance();
    // Busy means a running wait operation, an open modal dialog or an open popup such as a menu.
    if ((wait && wait->IsRunning()) || QApplication::activeModalWidget() ||
        QApplication::activePopupWidget()) {
        // Tries again after OfferRetryMs for as long as the program stays busy; m_pendingOffer
        // keeps the version in the meantime.
        QTimer::singleShot(OfferRetryMs, this, &kiv70::offerDownloadWhenIdle);
        return;
    }
    // Takes the version and empties the member in one step, so that another timer call still under
    // way finds nothing to offer and returns.
    const QString version = std::exchange(m_pendingOffer, QString());
    if (version.isEmpty())
        return;
    OfferDownload();
    // Remembered only once offered: a program closed while busy offers it on the next day.
    RememberCheck(version);
}

// Sends the request and then waits for the answer in a local event loop of at most
// VersionCheckWaitMs. The portal's signal does two things: it cancels the progress dialog, which
// ends the loop, and it calls verifyProgramVersion, which reports the result. If the time runs
// out, the message comes from here.
void kiv70::updateProgramVersion()
{
    // The entry is disabled without a site; a shortcut or a script still arriving here finds
    // nobody to ask and says nothing.
    if (!KivanoPortal::HasSite())
        return;
    // The wait below runs the event loop, so the menu entry can be chosen again before the
    // progress dialog shows: one check at a time.
    if (m_manualCheckRunning)
        return;
    // Resets the flag when the function ends, by whichever return.
    const QScopedValueRollback<bool> running(m_manualCheckRunning, true);
    // The user asked: the answer is reported here, not a second time by a start-up check
    // still waiting for it.
    disconnect(m_startupCheckConnection);
    QProgressDialog progress(this, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    progress.setWindowModality(Qt::WindowModal);
    progress.setWindowTitle(GetAppName());
    progress.setLabelText(QStringLiteral("Check for updates..."));
    // The bar counts whole seconds, hence the division of the milliseconds here and in the loop.
    progress.setRange(0, VersionCheckWaitMs / 1000);
    // The dialog shows itself only when this loop says so.
    progress.setMinimumDuration(std::numeric_limits<int>::max());
    // Also stops the timer with which the dialog would show itself, and clears the cancelled state
    // that the loop tests.
    progress.reset();
    KivanoPortal *portal = KivanoPortal::instance();
    // Connected before verifyProgramVersion, so that the progress dialog has gone when the result
    // box opens. The user's own Cancel ends the loop in the same way, and then nothing is
    // reported.
    connect(portal, &KivanoPortal::lastProgramVersionUpdated, &progress,
            &QProgressDialog::cancel);
    // Kept in a member so that either end can cut it: verifyProgramVersion on an answer, this
    // function after a timeout or Cancel.
    m_manualCheckConnection = connect(portal, &KivanoPortal::lastProgramVersionUpdated, this,
                                      &kiv70::verifyProgramVersion);
    {
        // A run kept offline sends nothing by itself, but a check the user chose is his own
        // request: it alone goes out, and everything else stays blocked.
        const bool networkAllowed = InternetPortal::IsNetworkAllowed();
        InternetPortal::SetNetworkAllowed(true);
        portal->updateLastProgramVersion();
        // Put back as soon as the request has been started, not when the answer comes, so the
        // permission does not extend over the wait.
        InternetPortal::SetNetworkAllowed(networkAllowed);
    }

    QElapsedTimer timer;
    timer.start();
    // The first reading is the zero point of the wait, for the real timer as for a replacement
    // clock.
    const qint64 start = ElapsedNow(timer);
    qint64 elapsed = 0;
    while (!progress.wasCanceled()) {
        if (elapsed >= VersionCheckWaitMs)
            break;
        progress.setValue(int(elapsed / 1000));
        // The dialog appears after more than two seconds, so a quick answer passes without a
        // window flashing up.
        if (elapsed > 2000 && !progress.isVisible())
            progress.show();
        // Lets the network answer and the Cancel button in. Without it neither could reach the
        // dialog, and the loop would run to its time limit.
        QCoreApplication::processEvents();
        elapsed = ElapsedNow(timer) - start;
    }
    // Must be read before the value is set to the maximum: reaching the maximum makes the dialog
    // reset itself, which clears the cancelled state.
    const bool answered = progress.wasCanceled();
    progress.setValue(VersionCheckWaitMs / 1000);
    progress.hide();
    // An answer that comes after the wait has ended must not open a box in the middle of other
    // work.
    disconnect(m_manualCheckConnection);
    if (!answered)
        Inform(AppMsg::VERSIONEPIURECENTEIMPVERIFICARE);
}

// Reports the answer to a check the user asked for. Unlike the start-up check it speaks in each
// case and does not look at the version last notified, so a version declined earlier is offered
// again.
void kiv70::verifyProgramVersion()
{
    KivanoPortal *portal = KivanoPortal::instance();
    disconnect(m_manualCheckConnection);
    const QString received = portal->lastProgramVersion();
    // An unusable answer gets the same message as no answer and is not remembered.
    if (!IsVersionAnswer(received)) {
        Inform(AppMsg::VERSIONEPIURECENTEIMPVERIFICARE);
        return;
    }
    if (CProgrVersionNum(received) > GetProgramVersion())
        OfferDownload();
    else
        Inform(AppMsg::VERSIONEPIURECENTEINSTALLATA);
    // Remembered after a No as well, so the start-up check does not bring up the same version
    // again.
    RememberCheck(received);
}

// Gives the program name, followed by the active sub-window's title in brackets: a window titled
// "Journal" adds " - [Journal]". The start page counts here too, as it is also a sub-window.
void kiv70::updateCaption()
{
    QString caption = GetAppName();
    if (mdiArea) {
        if (QMdiSubWindow *current = mdiArea->currentSubWindow())
            caption += QLatin1String(" - [") + current->windowTitle() + QLatin1Char(']');
    }
    setWindowTitle(caption);
}

// Connects a new document window to the parts of the main window that follow it. These connections
// end by themselves when the window is deleted.
void kiv70::kivWindowCreated(KivDataWindow *window)
{
    if (!window)
        return;
    connect(window, &KivDataWindow::currentChanged, tabWidget, &kiv::MsgPanel::updateInfoWindow);
    connect(window, &KivDataWindow::cartellaModified, tabWidget, &kiv::MsgPanel::updateInfoWindow);
    connect(window, &KivDataWindow::captionChanged, this, &kiv70::updateCaption);
    connect(window, &KivDataWindow::currentChanged, this, &kiv70::updateStyleActions);
    // A document window brings menus of its own for the table in view, so a change of table
    // rebuilds the menu bar.
    connect(window, &KivDataWindow::currentUnitChanged, this, &kiv70::updateMenus);
    connect(window, &KivDataWindow::currentUnitChanged, this, &kiv70::updateUndoRedoActions);
    // Save is enabled only for a modified document, so a change of that state has to reach the
    // action.
    connect(window, &KivDataWindow::cartellaModified, this, &kiv70::updateSaveActions);
    // The signal comes from the document's history and not from the window, so undo and redo also
    // follow changes made through another window of the same document.
    if (KivCartella *document = window->GetCartella())
        connect(&document->GetStoriaUndo(), &StoriaUndo::undoChanged, this,
                &kiv70::updateUndoRedoActions);
    AddWindowAction(window->GetWindowAction());
}

// Brings everything that depends on the current window up to date. The argument is not needed: the
// methods called here ask for the current window themselves, and a missing one is passed on as
// null.
void kiv70::subWindowActivated(QMdiSubWindow *window)
{
    Q_UNUSED(window)
    updateCaption();
    updateActions();
    updateMenus();
    tabWidget->updateInfoWindow();
    KivDataWindow *current = m_windowManager ? m_windowManager->currentKivWindow() : nullptr;
    // The list is filtered by the document of the current window; the label is refreshed after
    // that, since the filter has just changed.
    tabWidget->GetMessageList()->setFiltroCartella(current ? current->GetCartella() : nullptr);
    tabWidget->updateMessageListLabel();
    updateUndoRedoActions();
    if (m_editBar)
        m_editBar->updateEditBar(current);
}

// Takes an MDI sub-window; another kind of widget or null fails the cast and is ignored.
void kiv70::setCurrentKivWindow(QWidget *widget)
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(widget); sub && mdiArea)
        mdiArea->setActiveSubWindow(sub);
}

namespace {

// Document windows that have not closed; a closed one may wait for its deletion a while.
int OpenKivWindows(const KDWindowMangager *manager)
{
    int count = 0;
    if (!manager)
        return count;
    for (KivDataWindow *window : manager->allKivWindows(QMdiArea::CreationOrder)) {
        // A document window sits inside an MDI frame, and it is the frame that closing hides. The
        // window itself is asked only when it has no parent.
        const QWidget *frame = window->parentWidget();
        if (!(frame ? frame->isHidden() : window->isHidden()))
            ++count;
    }
    return count;
}

} // namespace

bool kiv70::eventFilter(QObject *watched, QEvent *event)
{
    // As a filter on the application this sees the events of other objects as well, so it picks
    // out one type and passes the rest on. Returning true keeps the event from being handled a
    // second time.
    if (event->type() == QEvent::FileOpen) {
        open(static_cast<QFileOpenEvent *>(event)->file());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Skips the maximised and minimised states, so that the settings keep the last normal rectangle,
// the one to return to.
void kiv70::StoreGeometry()
{
    if (isMaximized() || isMinimized())
        return;
    if (ImpostazioniBase *settings = ToolMgr::GetImpostazioni())
        settings->MainWindowRect = geometry();
}

void kiv70::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    StoreGeometry();
}

void kiv70::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    StoreGeometry();
}

void kiv70::closeEvent(QCloseEvent *event)
{
    // Recorded before the sub-windows close. The settings are written out later, in the
    // destructor.
    if (ImpostazioniBase *settings = ToolMgr::GetImpostazioni())
        settings->MainWindowMaximized = isMaximized();
    if (m_windowManager)
        m_windowManager->closeAllSubWindows();
    else if (mdiArea)
        mdiArea->closeAllSubWindows();
    // A document window still showing has refused to close, for instance after Cancel in its save
    // question, and the main window then stays open with it. The start page is not a document
    // window and does not hold it back.
    if (OpenKivWindows(m_windowManager) == 0)
        event->accept();
    else
        event->ignore();
}

void kiv70::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::LanguageChange:
        // The texts of the panel and tool bars come first, then those of actions and menus;
        // setActionTexts also renews the undo and redo captions.
        retranslateUi();
        setActionTexts();
        return;
    case QEvent::LocaleChange:
        // The system's formats are read again before the windows are redrawn, because the redraw
        // is meant to use the new ones.
        if (AppLocaleInfo *locale = GetAppLocaleInfo())
            locale->LeggiSistema();
        if (m_windowManager)
            m_windowManager->RifareVisualizzazione();
        return;
    case QEvent::WindowStateChange:
        // The platform may deliver the maximised geometry before the state; the normal
        // geometry it keeps is what the settings must hold.
        if ((isMaximized() || isMinimized()) && normalGeometry().isValid()) {
            if (ImpostazioniBase *settings = ToolMgr::GetImpostazioni())
                settings->MainWindowRect = normalGeometry();
        }
        QMainWindow::changeEvent(event);
        return;
    default:
        QMainWindow::changeEvent(event);
    }
}

// ---- actions, menus and tool bar -------------------------------------------------------------

QAction *kiv70::NewAction(const char *icon, void (kiv70::*slot)(), bool needsIdleDocument)
{
    // The window owns the action. A null icon leaves it without a picture, and a null slot is for
    // actions that the caller connects to another object, such as the MDI area.
    auto *action = new QAction(this);
    if (icon)
        action->setIcon(LoadAppIcon(icon));
    if (slot)
        connect(action, &QAction::triggered, this, slot);
    // Actions in this list are enabled by updateActions as a group: only while there is a current
    // document window and no wait operation runs. The others are ruled elsewhere or stay enabled.
    if (needsIdleDocument)
        m_idleActions.append(action);
    return action;
}

// Makes the actions without texts, which setActionTexts adds so that a language change can renew
// them. Needs mdiArea and m_windowManager, to which some actions connect directly.
void kiv70::createActions()
{
    newAct = NewAction("new", &kiv70::newFile, false);
    newAct->setShortcut(QKeySequence::New);
    openAct = NewAction("open", qOverload<>(&kiv70::open), false);
    openAct->setShortcut(QKeySequence::Open);
    closeAct = NewAction(nullptr, &kiv70::closeFile, false);
    closeAct->setShortcut(QKeySequence::Close);
    closeAct->setShortcutContext(Qt::WidgetShortcut);
    closeAllAct = NewAction(nullptr, &kiv70::closeAll, false);
    filePropertiesAct = NewAction("properties", &kiv70::fileProperties, true);
    // Left out of the idle group because updateSaveActions adds a further condition, a modified
    // document.
    saveAct = NewAction("save", &kiv70::save, false);
    saveAct->setShortcut(QKeySequence::Save);
    saveAsAct = NewAction(nullptr, &kiv70::saveAs, false);
    saveAsAct->setShortcut(QKeySequence::SaveAs);
    saveAllAct = NewAction(nullptr, &kiv70::saveAll, false);
    exportPdfAct = NewAction("pdfex", &kiv70::exportPdf, true);
    pageSetupAct = NewAction("page_setup", &kiv70::pageSetup, true);
    printAct = NewAction("print", &kiv70::print, true);
    printAct->setShortcut(QKeySequence::Print);
    printAsPdfAct = NewAction("pdfex", &kiv70::printAsPdf, true);
    previewAct = NewAction("preview", &kiv70::preview, true);
    sendEmailAct = NewAction("sendbyemail", &kiv70::sendEmail, true);
    openFolderAct = NewAction(nullptr, &kiv70::openContainingFolder, false);
    clearRecentAct = NewAction(nullptr, &kiv70::clearRecentFileList, false);
    addToFavoritesAct = NewAction(nullptr, &kiv70::addCurrentFileToFavorites, false);
    manageFavoritesAct = NewAction(nullptr, &kiv70::manageFavoritesFiles, false);
    exitAct = NewAction(nullptr, nullptr, false);
    exitAct->setShortcut(QKeySequence::Quit);
    exitAct->setMenuRole(QAction::QuitRole);
    // Exit closes the windows instead of quitting directly, so closeEvent runs and an unsaved
    // document can still stop it.
    connect(exitAct, &QAction::triggered, qApp, &QApplication::closeAllWindows);

    // Undo and redo are also outside the idle group: updateUndoRedoActions sets their state
    // together with their texts.
    undoAct = NewAction("undo", &kiv70::undo, false);
    redoAct = NewAction("redo", &kiv70::redo, false);
    cutAct = NewAction("cut", &kiv70::cut, true);
    copyAct = NewAction("copy", &kiv70::copy, true);
    pasteAct = NewAction("paste", &kiv70::paste, true);
    copyFromAboveAct = NewAction("ricopia", &kiv70::copyFromAbove, true);
    addRowAct = NewAction("rigaadd", &kiv70::addOneRow, true);
    // Enter on the number pad and Return on the main keyboard are different keys to Qt, so both
    // are named.
    addRowAct->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Enter),
                             QKeySequence(Qt::CTRL | Qt::Key_Return)});
    boldAct = NewAction(nullptr, &kiv70::setStyleBold, false);
    boldAct->setCheckable(true);
    uiStyleKivano::instance()->SetActionTextIcon(boldAct, AppText(AppText::ICON_BOLD_TEXT).GetText(),
                                                 QFont::Bold, QFont::StyleNormal);
    recheckAct = NewAction("rectutto", &kiv70::recheckAccounting, true);
    findAct = NewAction("find", &kiv70::find, true);
    findNextAct = NewAction("findnext", &kiv70::findNext, true);
    setupFieldsAct = NewAction("campi", &kiv70::setupFields, true);
    fileInfoAct = NewAction(nullptr, &kiv70::fileInfo, true);
    addFunctionalitiesAct = NewAction(nullptr, &kiv70::addFunctionalities, true);
    createFileCopyAct = NewAction(nullptr, &kiv70::createFileCopy, true);
    convertFileAct = NewAction(nullptr, &kiv70::convertFile, true);
    fileMergeAct = NewAction(nullptr, &kiv70::fileMerge, true);
    programOptionsAct = NewAction(nullptr, &kiv70::changeProgramOptions, false);
    // On macOS Qt may move an action with such a text into the application menu. NoRole keeps it
    // under Tools, where emailToSupport sends the user to look for it.
    programOptionsAct->setMenuRole(QAction::NoRole);

    newWindowAct = NewAction(nullptr, &kiv70::newWindows, true);
    tileAct = NewAction(nullptr, nullptr, false);
    connect(tileAct, &QAction::triggered, mdiArea, &QMdiArea::tileSubWindows);
    cascadeAct = NewAction("cascadewin", nullptr, false);
    connect(cascadeAct, &QAction::triggered, mdiArea, &QMdiArea::cascadeSubWindows);
    // The menu's version of the command: its key is limited to the widgets that carry the action,
    // which leaves the key itself to the tool bar's version below.
    nextWindowAct = NewAction("nextwin", nullptr, false);
    nextWindowAct->setShortcut(QKeySequence::NextChild);
    nextWindowAct->setShortcutContext(Qt::WidgetShortcut);
    connect(nextWindowAct, &QAction::triggered, m_windowManager,
            &KDWindowMangager::activateNextKivWindow);
    // The tool bar's version keeps the default, window-wide shortcut context and also carries the
    // drop-down list of windows, which fillToolBar attaches.
    nextWindowToolAct = NewAction("nextwin", nullptr, false);
    nextWindowToolAct->setShortcut(QKeySequence::NextChild);
    connect(nextWindowToolAct, &QAction::triggered, m_windowManager,
            &KDWindowMangager::activateNextKivWindow);
    previousWindowAct = NewAction("prevwin", nullptr, false);
    previousWindowAct->setShortcut(QKeySequence::PreviousChild);
    previousWindowAct->setShortcutContext(Qt::WidgetShortcut);
    connect(previousWindowAct, &QAction::triggered, m_windowManager,
            &KDWindowMangager::activatePreviousKivWindow);
    // A widget shortcut answers on the widgets that carry the action: these two answer while
    // the main window itself has the focus. The Window menu's "Next window" stays on its menu:
    // on the main window its key would clash with the tool bar's and neither would run.
    addAction(closeAct);
    addAction(previousWindowAct);

    MsgMgr *messages = ToolMgr::GetMsgMgr();
    messagesAct = NewAction(nullptr, nullptr, false);
    messagesAct->setCheckable(true);
    soundAct = NewAction(nullptr, nullptr, false);
    soundAct->setCheckable(true);
    clearMessagesAct = NewAction(nullptr, nullptr, false);
    if (messages) {
        // The present state is set before the connections are made, so that taking it over does
        // not write back to the message manager.
        messagesAct->setChecked(messages->IsMsgDisplay());
        soundAct->setChecked(messages->IsSuonoOn());
        // The action and the manager follow each other in both directions. This does not run in
        // circles, because setChecked emits toggled only when the state really changes.
        connect(messagesAct, &QAction::toggled, messages, &MsgMgr::SetMsgDisplay);
        connect(messages, &MsgMgr::MsgDisplayChanged, messagesAct, &QAction::setChecked);
        connect(soundAct, &QAction::toggled, messages, &MsgMgr::SetSuonoOn);
        connect(messages, &MsgMgr::SuonoOnChanged, soundAct, &QAction::setChecked);
        connect(clearMessagesAct, &QAction::triggered, messages, [messages] {
            messages->ClearList();
        });
    }
    startPageAct = NewAction(nullptr, qOverload<>(&kiv70::showStartPageWindow), false);

    helpAct = NewAction(nullptr, &kiv70::help, false);
    helpAct->setShortcut(QKeySequence::HelpContents);
    shortcutsAct = NewAction(nullptr, &kiv70::openShortcutHelp, false);
    checkUpdatesAct = NewAction(nullptr, &kiv70::updateProgramVersion, false);
    supportAct = NewAction(nullptr, &kiv70::openSupportPage, false);
    supportMailAct = NewAction(nullptr, &kiv70::emailToSupport, false);
    aboutAct = NewAction(nullptr, &kiv70::about, false);
    aboutAct->setMenuRole(QAction::AboutRole);

    windowActionGroup = new QActionGroup(this);
    // At most one entry of the group is checked, which marks the window in front. AddWindowAction
    // adds the entries.
    windowActionGroup->setExclusive(true);

    // A wait operation turns the idle group off at its start and on again at its end, so commands
    // on the document are not available while it runs.
    if (WaitTool *tool = WaitTool::Instance()) {
        connect(tool, &WaitTool::started, this, &kiv70::updateActions);
        connect(tool, &WaitTool::finished, this, &kiv70::updateActions);
    }
}

// Sets the texts of actions and menus, at start-up and after a language change. A new action needs
// its line here, or it stays without a text.
void kiv70::setActionTexts()
{
    // newAct stands for the whole set: createMenus runs straight after createActions in
    // initMainWindow, so the menus used further down exist as well.
    if (!newAct)
        return;
    newAct->setText(tr("&New..."));
    openAct->setText(tr("&Open..."));
    closeAct->setText(tr("&Close"));
    closeAllAct->setText(tr("Close a&ll"));
    filePropertiesAct->setText(tr("&File and accounting properties..."));
    saveAct->setText(tr("&Save"));
    saveAsAct->setText(tr("Save &as..."));
    saveAllAct->setText(tr("Sa&ve all"));
    exportPdfAct->setText(AppText(AppText::SALVA_FILE_PDF).GetText());
    pageSetupAct->setText(tr("Page set&up..."));
    printAct->setText(tr("&Print..."));
    printAsPdfAct->setText(tr("Create P&df..."));
    previewAct->setText(tr("Print previe&w..."));
    sendEmailAct->setText(tr("Send file via &Email..."));
    openFolderAct->setText(tr("Open folde&r"));
    clearRecentAct->setText(tr("&Clear list recent files"));
    addToFavoritesAct->setText(tr("&Add to favorites"));
    manageFavoritesAct->setText(tr("&Edit list favorites..."));
    exitAct->setText(tr("E&xit"));
    cutAct->setText(tr("Cut"));
    copyAct->setText(tr("Copy"));
    pasteAct->setText(tr("Paste"));
    copyFromAboveAct->setText(tr("Copy from above"));
    addRowAct->setText(tr("Add row"));
    boldAct->setText(tr("Bold"));
    recheckAct->setText(tr("&Recheck accounting"));
    findAct->setText(tr("Search..."));
    findNextAct->setText(tr("Search next"));
    setupFieldsAct->setText(tr("Columns setup..."));
    fileInfoAct->setText(tr("File &info"));
    addFunctionalitiesAct->setText(tr("Add ne&w functionalities..."));
    createFileCopyAct->setText(tr("&Create file copy..."));
    convertFileAct->setText(tr("C&onvert to new file..."));
    fileMergeAct->setText(tr("Merge &file..."));
    programOptionsAct->setText(tr("&Program options..."));
    newWindowAct->setText(tr("&New window"));
    tileAct->setText(tr("&Tile"));
    cascadeAct->setText(tr("&Cascade"));
    nextWindowAct->setText(tr("Ne&xt window"));
    nextWindowToolAct->setText(tr("Ne&xt window"));
    previousWindowAct->setText(tr("&Previous window"));
    messagesAct->setText(tr("Warnin&g messages"));
    soundAct->setText(tr("&Acoustic signal"));
    clearMessagesAct->setText(tr("C&lear messages"));
    startPageAct->setText(tr("&Start page"));
    helpAct->setText(tr("&User's guide"));
    shortcutsAct->setText(tr("&Keyboard shortcuts"));
    checkUpdatesAct->setText(tr("&Check for updates..."));
    supportAct->setText(tr("&Support center"));
    supportMailAct->setText(tr("Send feedback by &e-mail..."));
    aboutAct->setText(tr("&About %1").arg(GetAppCaption()));

    fileMenu->setTitle(tr("&File"));
    recentFilesMenu->setTitle(tr("Recent files"));
    favoriteFilesMenu->setTitle(tr("Favori&te files"));
    toolsMenu->setTitle(tr("&Tools"));
    windowMenu->setTitle(tr("&Window"));
    helpMenu->setTitle(tr("&Help"));
    // The undo and redo texts follow the current window.
    updateUndoRedoActions();
}

// Makes the menus without titles, which setActionTexts adds. File, Tools and the two file lists
// change with the current window or the settings and are therefore refilled just before they show.
void kiv70::createMenus()
{
    fileMenu = new QMenu(this);
    recentFilesMenu = new QMenu(this);
    favoriteFilesMenu = new QMenu(this);
    connect(fileMenu, &QMenu::aboutToShow, this, &kiv70::updateFileMenu);
    connect(recentFilesMenu, &QMenu::aboutToShow, this, &kiv70::updateRecentFilesMenu);
    connect(favoriteFilesMenu, &QMenu::aboutToShow, this, &kiv70::updateFavoriteFilesMenu);
    // Filled now as well and not just on showing: a shortcut such as that of "Save as" answers
    // only when its action is in a menu that hangs on the menu bar.
    updateFileMenu();

    toolsMenu = new QMenu(this);
    connect(toolsMenu, &QMenu::aboutToShow, this, &kiv70::updateToolsMenu);
    updateToolsMenu();

    // Without a document window: the menu runs script files only.
    scriptsMenu = new MenuFiltriCartella(this);

    windowMenu = new QMenu(this);
    windowMenu->addAction(newWindowAct);
    windowMenu->addSeparator();
    windowMenu->addAction(tileAct);
    windowMenu->addAction(cascadeAct);
    windowMenu->addSeparator();
    windowMenu->addAction(nextWindowAct);
    windowMenu->addAction(previousWindowAct);
    windowMenu->addSeparator();
    windowMenu->addAction(messagesAct);
    windowMenu->addAction(soundAct);
    windowMenu->addAction(clearMessagesAct);
    windowMenu->addSeparator();
    windowMenu->addAction(startPageAct);
    // The window entries that AddWindowAction appends follow below this separator.
    windowMenu->addSeparator();

    helpMenu = new QMenu(this);
    helpMenu->addAction(helpAct);
    helpMenu->addAction(shortcutsAct);
    helpMenu->addSeparator();
    helpMenu->addAction(checkUpdatesAct);
    helpMenu->addAction(supportAct);
    helpMenu->addAction(supportMailAct);
    helpMenu->addSeparator();
    helpMenu->addAction(aboutAct);
    // The site may be set or removed in the settings at any time.
    connect(helpMenu, &QMenu::aboutToShow, this, &kiv70::updateSiteActions);

    // A second list of the windows, without the commands of the Window menu, for the drop-down of
    // the tool bar's next-window button.
    windowsMenu = new QMenu(this);
}

void kiv70::fillToolBar()
{
    mainToolBar->addAction(newAct);
    mainToolBar->addAction(openAct);
    mainToolBar->addAction(saveAct);
    mainToolBar->addAction(exportPdfAct);
    mainToolBar->addSeparator();
    mainToolBar->addAction(printAct);
    mainToolBar->addAction(previewAct);
    mainToolBar->addSeparator();
    mainToolBar->addAction(cutAct);
    mainToolBar->addAction(copyAct);
    mainToolBar->addAction(pasteAct);
    mainToolBar->addSeparator();
    mainToolBar->addAction(undoAct);
    mainToolBar->addAction(redoAct);
    mainToolBar->addSeparator();
    mainToolBar->addAction(copyFromAboveAct);
    mainToolBar->addAction(addRowAct);
    mainToolBar->addAction(boldAct);
    mainToolBar->addAction(setupFieldsAct);
    mainToolBar->addSeparator();
    mainToolBar->addAction(recheckAct);
    mainToolBar->addSeparator();
    mainToolBar->addAction(findAct);
    mainToolBar->addAction(findNextAct);
    mainToolBar->addSeparator();
    // Needs the menu made by createMenus, so the tool bar is filled after the menus.
    nextWindowToolAct->setMenu(windowsMenu);
    mainToolBar->addAction(nextWindowToolAct);
    // Splits the button: a click goes to the next window, the arrow beside it opens the list. The
    // button exists only after the action has been added to the bar.
    if (auto *button =
            qobject_cast<QToolButton *>(mainToolBar->widgetForAction(nextWindowToolAct)))
        button->setPopupMode(QToolButton::MenuButtonPopup);
}

// Enters a window's action in the exclusive group and the window lists. No counterpart for removal
// is needed, because a deleted QAction leaves its menus and its group by itself. inWindowMenu is
// false for the start page, which has its own command in the Window menu.
void kiv70::AddWindowAction(QAction *action, bool inWindowMenu)
{
    if (!action || !windowActionGroup)
        return;
    windowActionGroup->addAction(action);
    if (inWindowMenu)
        windowMenu->addAction(action);
    windowsMenu->addAction(action);
}

KivDataWindow *kiv70::currentKivWindow() const
{
    return m_windowManager ? m_windowManager->currentKivWindow() : nullptr;
}

// True when a document window is current and no wait operation runs; the condition shared by the
// idle group, the save actions and the bold button.
bool kiv70::hasIdleDocument() const
{
    const WaitTool *tool = WaitTool::Instance();
    return currentKivWindow() && !(tool && tool->IsRunning());
}

// Rebuilds the menu bar for the current window: File, the menus of the view, Tools, the window's
// further menus, scripts, Window, Help. Without a document window the two middle groups are left
// out.
void kiv70::updateMenus()
{
    QMenuBar *bar = menuBar();
    if (!bar || !fileMenu)
        return;
    // Only takes the entries off the bar. The menus belong to this window or to the document
    // windows and live on, so they can be added again below.
    bar->clear();
    bar->addMenu(fileMenu);
    KivDataWindow *window = currentKivWindow();
    if (window) {
        for (QMenu *menu : window->currentViewMenus())
            bar->addMenu(menu);
    }
    bar->addMenu(toolsMenu);
    if (window) {
        for (QMenu *menu : window->menuBarMenus())
            bar->addMenu(menu);
    }
    if (scriptsMenu)
        bar->addMenu(scriptsMenu);
    bar->addMenu(windowMenu);
    bar->addMenu(helpMenu);
}

// Builds the menu anew just before it shows, so that it fits the current window and settings.
// Commands that make sense only for a document are absent without one, not merely disabled.
void kiv70::updateFileMenu()
{
    KivDataWindow *window = currentKivWindow();
    // The document window refreshes its own actions first, since the menus it contributes further
    // down show them.
    if (window)
        window->AggiornaActions();
    // Deletes the separators, which the menu owns, but not the actions, which belong to the main
    // window.
    fileMenu->clear();
    fileMenu->addAction(newAct);
    fileMenu->addAction(openAct);
    fileMenu->addAction(closeAct);
    fileMenu->addAction(closeAllAct);
    fileMenu->addSeparator();
    if (window) {
        fileMenu->addAction(filePropertiesAct);
        fileMenu->addSeparator();
    }
    fileMenu->addAction(saveAct);
    fileMenu->addAction(saveAsAct);
    fileMenu->addAction(saveAllAct);
    fileMenu->addSeparator();
    if (window) {
        for (QMenu *menu : window->fileMenuMenus())
            fileMenu->addMenu(menu);
        fileMenu->addSeparator();
        fileMenu->addAction(pageSetupAct);
        fileMenu->addAction(printAct);
        fileMenu->addAction(printAsPdfAct);
        fileMenu->addAction(previewAct);
    }
    fileMenu->addSeparator();
    if (window) {
        fileMenu->addAction(sendEmailAct);
        fileMenu->addAction(openFolderAct);
        fileMenu->addSeparator();
    }
    const ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    // The recent list can be switched off in the settings; the favorites are shown regardless.
    if (settings && settings->RecentUsedFileList)
        fileMenu->addMenu(recentFilesMenu);
    fileMenu->addMenu(favoriteFilesMenu);
    fileMenu->addSeparator();
    fileMenu->addAction(exitAct);
}

// Without a document window only the program options remain.
void kiv70::updateToolsMenu()
{
    toolsMenu->clear();
    if (currentKivWindow()) {
        toolsMenu->addAction(fileInfoAct);
        toolsMenu->addSeparator();
        toolsMenu->addAction(addFunctionalitiesAct);
        toolsMenu->addAction(createFileCopyAct);
        toolsMenu->addAction(convertFileAct);
        toolsMenu->addSeparator();
        toolsMenu->addAction(fileMergeAct);
        toolsMenu->addSeparator();
    }
    toolsMenu->addAction(programOptionsAct);
}

// Sets the enabled state of the actions from the current window and the wait tool. It does nothing
// before createActions or once the destructor has cleared newAct.
void kiv70::updateActions()
{
    if (!newAct)
        return;
    const bool idle = hasIdleDocument();
    for (QAction *action : qAsConst(m_idleActions))
        action->setEnabled(idle);
    // Closing applies to the start page as well, so a sub-window of whatever kind is enough here,
    // while the favorites need a document.
    const bool hasSubWindow = mdiArea && mdiArea->currentSubWindow();
    closeAct->setEnabled(hasSubWindow);
    closeAllAct->setEnabled(hasSubWindow);
    addToFavoritesAct->setEnabled(currentKivWindow() != nullptr);
    updateSaveActions();
    updateUndoRedoActions();
    updateStyleActions();
    updateSiteActions();
}

// Both commands lead to the site and are disabled without one. This also runs each time the Help
// menu is about to show.
void kiv70::updateSiteActions()
{
    if (!checkUpdatesAct)
        return;
    const bool site = KivanoPortal::HasSite();
    checkUpdatesAct->setEnabled(site);
    supportAct->setEnabled(site);
}

void kiv70::updateSaveActions()
{
    if (!saveAct)
        return;
    const bool idle = hasIdleDocument();
    KivDataWindow *window = currentKivWindow();
    const KivCartella *document = window ? window->GetCartella() : nullptr;
    // Save needs unsaved changes; "Save as" and "Save all" need only an idle document.
    saveAct->setEnabled(idle && document && document->IsModified());
    saveAsAct->setEnabled(idle);
    saveAllAct->setEnabled(idle);
}

void kiv70::updateUndoRedoActions()
{
    if (!undoAct)
        return;
    const WaitTool *tool = WaitTool::Instance();
    const bool running = tool && tool->IsRunning();
    KivDataWindow *window = currentKivWindow();
    QString caption;
    // UndoEnabled also fills in the caption, which names the step to be undone. While an operation
    // runs the caption stays and only the action is disabled.
    if (window && window->UndoEnabled(caption)) {
        undoAct->setText(caption);
        undoAct->setEnabled(!running);
    } else {
        undoAct->setText(AppText(AppText::UNDO_NIENTE).GetText());
        undoAct->setEnabled(false);
    }
    // Emptied so that the text of the undo step cannot carry over into the redo action.
    caption.clear();
    if (window && window->RedoEnabled(caption)) {
        redoAct->setText(caption);
        redoAct->setEnabled(!running);
    } else {
        redoAct->setText(AppText(AppText::REDO_NIENTE).GetText());
        redoAct->setEnabled(false);
    }
}

void kiv70::updateStyleActions()
{
    if (!boldAct)
        return;
    const bool idle = hasIdleDocument();
    boldAct->setEnabled(idle);
    KivDataWindow *window = currentKivWindow();
    // Shows whether the current style is bold. setChecked does not emit triggered, so displaying
    // the state does not call setStyleBold and alter the document.
    boldAct->setChecked(idle && window && StileRiga::IsBold(window->currentViewStyleState()));
}

// ---- forwarders ------------------------------------------------------------------------------

#define KIV70_FORWARD(slot, call)                                                              \
    void kiv70::slot()                                                                         \
    {                                                                                          \
        if (KivDataWindow *window = currentKivWindow())                                        \
            (void)window->call;                                                                \
    }

// Each line makes a slot that calls the named method of the current document window and drops its
// result; without such a window it does nothing. So copy() becomes EditCopy() on the current
// window. A new command needs its line here before the macro is undefined.
KIV70_FORWARD(fileProperties, ProprietaFileModifica())
KIV70_FORWARD(addFunctionalities, AggiungiFunzioni())
KIV70_FORWARD(addOneRow, RigheAddOne())
KIV70_FORWARD(copy, EditCopy())
KIV70_FORWARD(copyFromAbove, CampoRiprendiDaSopra())
KIV70_FORWARD(createFileCopy, CreaCopiaFile())
KIV70_FORWARD(cut, EditCut())
KIV70_FORWARD(eseguiMacro, EseguiMacro())
KIV70_FORWARD(exportPdf, EsportaFilePdf())
KIV70_FORWARD(fileMerge, UnisciFile())
KIV70_FORWARD(fileInfo, FileInfoVisualizza())
KIV70_FORWARD(find, TestoFind())
KIV70_FORWARD(findNext, TestoFindNext())
KIV70_FORWARD(openContainingFolder, ApriCartella())
KIV70_FORWARD(pageSetup, FormatoPaginaModifica())
KIV70_FORWARD(paste, EditPaste())
KIV70_FORWARD(selectAll, SelectAll())
KIV70_FORWARD(print, Stampa())
KIV70_FORWARD(printAsPdf, StampaInPdf())
KIV70_FORWARD(preview, Anteprima())
KIV70_FORWARD(redo, Redo())
KIV70_FORWARD(recalculateAccounting, RicalcolaTotali())
KIV70_FORWARD(recheckAccounting, RicontrollaContabilita())
KIV70_FORWARD(save, SalvaFile())
KIV70_FORWARD(saveAs, SalvaFileConNome())
KIV70_FORWARD(sendEmail, InviaFilePerMail())
KIV70_FORWARD(setStyleBold, StileSetBold())
KIV70_FORWARD(setupFields, ListaCampiModifica())
KIV70_FORWARD(undo, Undo())

#undef KIV70_FORWARD

// ---- file and window commands ----------------------------------------------------------------

void kiv70::open()
{
    const ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    const QString fileName = kiv::GetUserDialogs().ChooseOpenFile(
        QString(), settings ? settings->OpenFileLastDirectory : QString(),
        FileTypeFilterString(FileTypeFilter(1), true));
    // An empty name means the dialog was cancelled.
    if (!fileName.isEmpty())
        open(fileName);
}

// Creates a document, shows it and goes straight on to its properties, so that the user can fill
// them in first.
void kiv70::newFile()
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    if (!manager)
        return;
    KivCartella *document = manager->CreaNuovaKivCartella();
    if (!document)
        return;
    if (KivDataWindow *window = showKivCartella(document))
        window->ProprietaFileModifica();
    // Gives back the reference from the creation, and does so even when no window could be shown,
    // so that the document is not kept open unseen.
    manager->Release(document, false);
}

// Closes whatever sub-window is active, the start page included, which matches the rule for
// closeAct in updateActions.
void kiv70::closeFile()
{
    if (mdiArea)
        mdiArea->closeActiveSubWindow();
}

void kiv70::closeAll()
{
    if (m_windowManager)
        m_windowManager->closeAllSubWindows();
}

void kiv70::saveAll()
{
    if (!mdiArea)
        return;
    for (QMdiSubWindow *sub : mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        // The cast skips sub-windows that hold no document window, such as the start page.
        if (auto *window = qobject_cast<KivDataWindow *>(sub->widget()))
            window->SalvaFile();
    }
    updateActions();
}

void kiv70::convertFile()
{
    KivDataWindow *window = currentKivWindow();
    if (!window)
        return;
    // The wait shows the command's own text, cleaned for display, and lasts until the converted
    // document is on screen.
    WaitToolOperation progress(CleanActionText(convertFileAct->text()), 0);
    KivCartella *converted = window->ConvertiFile();
    if (!converted)
        return;
    showKivCartella(converted);
    // As in open, the reference from the conversion is given back once the window has been made.
    if (KivCartMgr *manager = ToolMgr::GetCartMgr())
        manager->Release(converted, false);
}

void kiv70::newWindows()
{
    KivDataWindow *window = currentKivWindow();
    if (window && m_windowManager && window->GetCartella())
        m_windowManager->createNewKivWindow(window->GetCartella());
}

// List 0 of the settings holds the recent files and list 2 the favorites, as the two menu methods
// below read them.
void kiv70::clearRecentFileList()
{
    if (ImpostazioniBase *settings = ToolMgr::GetImpostazioni())
        settings->ClearFileList(0);
}

void kiv70::addFileToFavorites(const QString &fileName)
{
    if (ImpostazioniBase *settings = ToolMgr::GetImpostazioni())
        settings->AddFileToList(2, fileName);
}

void kiv70::addCurrentFileToFavorites()
{
    KivDataWindow *window = currentKivWindow();
    const KivCartella *document = window ? window->GetCartella() : nullptr;
    // A document not yet saved has no file name and cannot become a favorite.
    if (document && !document->GetFileName().isEmpty())
        addFileToFavorites(document->GetFileName());
}

void kiv70::addFileToFavorites()
{
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    if (!settings)
        return;
    const QStringList fileNames = kiv::GetUserDialogs().ChooseOpenFiles(
        QString(), settings->OpenFileLastDirectory,
        FileTypeFilterString(FileTypeFilter(1), false));
    for (const QString &fileName : fileNames) {
        // Follows each chosen file, so the directory of the last one remains as the start of the
        // next dialog. A cancelled dialog gives an empty list and changes nothing.
        settings->OpenFileLastDirectory = TipoFile::EstraiPath(fileName);
        addFileToFavorites(fileName);
    }
}

void kiv70::manageFavoritesFiles()
{
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    if (!settings)
        return;
    const QStringList stored = settings->GetFileList(2);
    QStringList edited = stored;
    QString selected;
    const bool accepted = RunFavoriteFilesDialog(this, edited, selected);
    // Changes to the list are kept even when the dialog was not accepted; acceptance only decides
    // whether the selected file is opened. An unchanged list is not written back.
    if (edited != stored)
        settings->SetFileList(2, edited);
    if (accepted && !selected.isEmpty())
        open(selected);
}

void kiv70::updateRecentFilesMenu()
{
    // The entries belong to the menu, so clearing deletes them, and the signal mapper forgets the
    // name of a deleted entry by itself.
    recentFilesMenu->clear();
    const ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    if (!settings || !settings->RecentUsedFileList)
        return;
    for (const QString &name : settings->GetFileList(0)) {
        QAction *entry = recentFilesMenu->addAction(name);
        connect(entry, &QAction::triggered, m_signalMapper, qOverload<>(&QSignalMapper::map));
        // Ties the file name to the entry itself, so open receives the exact stored name and not
        // the menu text, which Qt may change for display.
        m_signalMapper->setMapping(entry, name);
    }
    recentFilesMenu->addSeparator();
    recentFilesMenu->addAction(clearRecentAct);
}

void kiv70::updateFavoriteFilesMenu()
{
    favoriteFilesMenu->clear();
    if (const ImpostazioniBase *settings = ToolMgr::GetImpostazioni()) {
        for (const QString &name : settings->GetFileList(2)) {
            QAction *entry = favoriteFilesMenu->addAction(name);
            connect(entry, &QAction::triggered, m_signalMapper,
                    qOverload<>(&QSignalMapper::map));
            m_signalMapper->setMapping(entry, name);
        }
    }
    favoriteFilesMenu->addSeparator();
    // Set again here, because the menu may open after the current window has changed.
    addToFavoritesAct->setEnabled(currentKivWindow() != nullptr);
    favoriteFilesMenu->addAction(addToFavoritesAct);
    favoriteFilesMenu->addAction(manageFavoritesAct);
}

// The dialog keeps its changes in the settings object itself; they are stored with the other
// settings.
void kiv70::changeProgramOptions()
{
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    if (!settings)
        return;
    // Works directly on the settings object, which must therefore exist as long as the dialog
    // runs.
    DlgImpostazioniBase dialog(*settings, this);
    (void)dialog.exec();
}

void kiv70::openInfoWindow()
{
    if (tabWidget)
        tabWidget->setCurrentWidget(infoWidget);
}

void kiv70::openMessageWindow()
{
    if (tabWidget)
        tabWidget->setCurrentWidget(tabWidget->GetMessageList());
}

void kiv70::about()
{
    DlgAbout dialog(this);
    dialog.exec();
}

void kiv70::notImplemented()
{
    (void)kiv::GetUserDialogs().Ask(QStringLiteral("This function is not yet implemented"),
                                    kiv::UserDialogs::Ok, kiv::UserDialogs::Ok,
                                    QStringLiteral("Information"), kiv::UserDialogs::Information);
}

namespace {

// The local paths of existing files among the dragged addresses, in their order.
QStringList DroppedFiles(const QMimeData *data)
{
    // Used when a drag enters and again on the drop, so both judge by the same rule.
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl &url : data->urls()) {
        if (!url.isLocalFile())
            continue;
        const QFileInfo info(url.toLocalFile());
        // Folders and paths that do not exist are left out: dragging a file, a folder and a web
        // link together yields just the file.
        if (info.exists() && info.isFile())
            files.append(info.absoluteFilePath());
    }
    return files;
}

} // namespace

void kiv70::dragEnterEvent(QDragEnterEvent *event)
{
    // Accepted as soon as one usable file is among the data. Otherwise the drag stays refused, and
    // no drop follows.
    if (!DroppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void kiv70::dropEvent(QDropEvent *event)
{
    // Opens the files one after another in the order of the drag; one that fails to open does not
    // stop those after it.
    for (const QString &file : DroppedFiles(event->mimeData()))
        open(file);
    event->acceptProposedAction();
}

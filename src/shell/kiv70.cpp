#include "kiv70.h"

#include "appglobals.h"
#include "appicons.h"
#include "applocaleinfo.h"
#include "appmsg.h"
#include "cdate.h"
#include "celleditbar.h"
#include "contexthelp.h"
#include "cprogrversion.h"
#include "impostazionibase.h"
#include "kdwindowmangager.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivdatawindow.h"
#include "msgpanel.h"
#include "progressdisplay.h"
#include "shortcutkeys.h"
#include "tipofile.h"
#include "waittooloperation.h"
#include "wdgmessagelist.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileOpenEvent>
#include <QLabel>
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
#include <QUrl>
#include <QVBoxLayout>

namespace {

int g_createdCount = 0;
constexpr int VersionCheckDelayMs = 4000;

} // namespace

kiv70::kiv70(QWidget *parent, Qt::WindowFlags flags) : QMainWindow(parent, flags)
{
    ++g_createdCount;
    setWindowIcon(GetAppIcon());
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("kiv70"));
    setWindowTitle(GetProductName());
    qApp->installEventFilter(this);

    const ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    if (settings && settings->CheckForProgramUpdate &&
        settings->DateLastVersionUpdate != CDate::Oggi()) {
        m_versionCheckScheduled = true;
        QTimer::singleShot(VersionCheckDelayMs, this, &kiv70::updateProgramVersionAtStartup);
    }
}

kiv70::~kiv70()
{
    qApp->removeEventFilter(this);
    if (m_windowManager && GetRegisteredWindowManager() == m_windowManager)
        RegisterWindowManager(nullptr);
    if (ImpostazioniBase *settings = ToolMgr::GetImpostazioni()) {
        if (splitter)
            settings->MainWindowPanelSizes = splitter->sizes();
        settings->Salva();
    }
}

int kiv70::GetCreatedCount()
{
    return g_createdCount;
}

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
    splitter->setChildrenCollapsible(false);
    mdiArea = new QMdiArea(splitter);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    // The lower panel brings the information tab and the message list tab.
    tabWidget = new kiv::MsgPanel(splitter);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->setTabPosition(QTabWidget::South);
    tabWidget->setCurrentIndex(0);
    infoWidget = tabWidget->GetInfoWidget();
    infoWidget->setFrameShape(QFrame::NoFrame);
    infoWidget->setLineWrapMode(QTextEdit::NoWrap);
    infoWidget->setTabStopDistance(40);
    infoWidget->setOpenLinks(false);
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

    addToolBarBreak(Qt::TopToolBarArea);
    cellEditBar = new QToolBar(this);
    cellEditBar->setObjectName(QStringLiteral("cellEditBar"));
    cellEditBar->setMovable(false);
    cellEditBar->setFloatable(false);
    addToolBar(Qt::TopToolBarArea, cellEditBar);

    retranslateUi();
    m_formBuilt = true;
}

void kiv70::retranslateUi()
{
    if (!tabWidget)
        return;
    tabWidget->setTabText(tabWidget->indexOf(infoWidget), tr("Info"));
    tabWidget->updateMessageListLabel();
    mainToolBar->setWindowTitle(tr("Standard"));
    cellEditBar->setWindowTitle(tr("Edit bar"));
}

void kiv70::initMainWindow()
{
    setupUi();
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setAcceptDrops(true);
    m_central->setAcceptDrops(false);

    m_windowManager = new KDWindowMangager(mdiArea, this);
    RegisterWindowManager(m_windowManager);
    connect(m_windowManager, &KDWindowMangager::kivWindowCreated, this, &kiv70::kivWindowCreated);
    connect(m_windowManager, &KDWindowMangager::subWindowActivated, this,
            &kiv70::subWindowActivated);

    m_editBar = new kiv::CellEditBar(cellEditBar, this);
    m_progress = new kiv::ProgressDisplay(statusBar(), nullptr, this);
    tabWidget->SetWindowManager(m_windowManager);
    tabWidget->SetProgressDisplay(m_progress);

    m_signalMapper = new QSignalMapper(this);
    connect(m_signalMapper, &QSignalMapper::mappedString, this,
            qOverload<const QString &>(&kiv70::open));

    const int minimumHeight = style()->pixelMetric(QStyle::PM_SliderThickness);
    infoWidget->setMinimumHeight(minimumHeight);
    tabWidget->GetMessageList()->setMinimumHeight(minimumHeight);
    infoWidget->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                        Qt::LinksAccessibleByKeyboard);
    connect(infoWidget, &QTextBrowser::anchorClicked, this, &kiv70::openTopicHelp);

    const ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    if (settings) {
        setGeometry(settings->MainWindowRect);
        if (settings->MainWindowMaximized)
            setWindowState(windowState() | Qt::WindowMaximized);
        const QList<int> sizes = settings->MainWindowPanelSizes;
        if (sizes.size() == 2 && sizes.at(0) >= 1 && sizes.at(1) >= 1)
            splitter->setSizes(sizes);
    }
}

void kiv70::open(const QString &fileName)
{
    activateWindow();
    raise();
    WaitToolOperation progress(AppMsg(AppMsg::APERTURAFILE).AddArg(fileName).GetText(), 0);
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    if (!manager)
        return;
    KivCartella *document = manager->Apri(fileName, QString(), true);
    if (!document)
        return;
    showKivCartella(document);
    manager->Release(document, false);
    if (ImpostazioniBase *settings = ToolMgr::GetImpostazioni())
        settings->OpenFileLastDirectory = TipoFile::EstraiPath(fileName);
}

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

// Minimal first version of the start page until issue 40: a sub-window that greets the user; the
// portal's start page with recent files and news replaces it.
void kiv70::showStartPageWindow(bool maximized)
{
    if (!mdiArea)
        return;
    if (!m_startPage) {
        auto *label = new QLabel(tr("Welcome to %1").arg(GetAppName()));
        label->setAlignment(Qt::AlignCenter);
        m_startPage = mdiArea->addSubWindow(label);
        m_startPage->setAttribute(Qt::WA_DeleteOnClose);
        m_startPage->setWindowTitle(tr("Start page"));
    }
    if (maximized)
        m_startPage->showMaximized();
    else
        m_startPage->show();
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

void kiv70::help()
{
    OpenManual();
}

void kiv70::openTopicHelp(const QUrl &url)
{
    OpenHelpTopic(url.toString());
}

void kiv70::testHideMenu() {}

void kiv70::updateZoomEditor() {}

void kiv70::zoomPercChanged() {}

// The version check talks to the maker's portal, which this program does not reach until
// issue 40.
void kiv70::updateProgramVersionAtStartup() {}

void kiv70::updateCaption()
{
    QString caption = GetAppName();
    if (mdiArea) {
        if (QMdiSubWindow *current = mdiArea->currentSubWindow())
            caption += QLatin1String(" - [") + current->windowTitle() + QLatin1Char(']');
    }
    setWindowTitle(caption);
}

void kiv70::kivWindowCreated(KivDataWindow *window)
{
    if (!window)
        return;
    connect(window, &KivDataWindow::currentChanged, tabWidget, &kiv::MsgPanel::updateInfoWindow);
    connect(window, &KivDataWindow::cartellaModified, tabWidget, &kiv::MsgPanel::updateInfoWindow);
    connect(window, &KivDataWindow::captionChanged, this, &kiv70::updateCaption);
}

void kiv70::subWindowActivated(QMdiSubWindow *window)
{
    Q_UNUSED(window)
    updateCaption();
    tabWidget->updateInfoWindow();
    KivDataWindow *current = m_windowManager ? m_windowManager->currentKivWindow() : nullptr;
    tabWidget->GetMessageList()->setFiltroCartella(current ? current->GetCartella() : nullptr);
    tabWidget->updateMessageListLabel();
    if (m_editBar)
        m_editBar->updateEditBar(current);
}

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
        const QWidget *frame = window->parentWidget();
        if (!(frame ? frame->isHidden() : window->isHidden()))
            ++count;
    }
    return count;
}

} // namespace

bool kiv70::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FileOpen) {
        open(static_cast<QFileOpenEvent *>(event)->file());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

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
    if (ImpostazioniBase *settings = ToolMgr::GetImpostazioni())
        settings->MainWindowMaximized = isMaximized();
    if (m_windowManager)
        m_windowManager->closeAllSubWindows();
    else if (mdiArea)
        mdiArea->closeAllSubWindows();
    if (OpenKivWindows(m_windowManager) == 0)
        event->accept();
    else
        event->ignore();
}

void kiv70::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::LanguageChange:
        retranslateUi();
        return;
    case QEvent::LocaleChange:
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

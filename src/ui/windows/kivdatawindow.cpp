/*
 * Shows one document as tabs, a tab for each opened table, and passes edit, print, search and
 * macro commands to the view in the current tab. The constructor builds the widgets, actions and
 * menus in that order, takes a reference on the document and opens its tables before connecting
 * the tab signals; the destructor detaches the views before giving the document back. Frequent
 * change signals go through coalescing notices, so a burst leads to fewer refreshes of the title
 * and of what is said about the current cell. A single edit bar is shared by the tabs and bound to
 * the current one. Placement is kept in the document's system keys.
 */
#include "kivdatawindow.h"

#include "strurigheestrai.h"

#include "appglobals.h"
#include "appicons.h"
#include "appmsg.h"
#include "apptext.h"
#include "coalescednotice.h"
#include "cstringw.h"
#include "documentexporter.h"
#include "filecartella.h"
#include "filetypefilter.h"
#include "kdtabdati.h"
#include "kdwindowmangager.h"
#include "kivcartella.h"
#include "kivaction.h"
#include "kivcartmgr.h"
#include "kivdataunit.h"
#include "kivlineedit.h"
#include "kivtablemodel.h"
#include "kivtableview.h"
#include "kivunitview.h"
#include "menupreferitiapp.h"
#include "tabdatiview.h"
#include "uistylekivano.h"
#include "userdialogs.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QPainter>
#include <QRect>
#include <QSignalMapper>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// savePlacement writes these keys and restorePlacement reads them. They are stored in documents,
// so changing a text would make placements saved earlier unreadable.
const QString SectionPlacement = QStringLiteral("MAINWINDOW");
const QString KeyPlacement = QStringLiteral("PLACEMENT");
const QString ItemMaximized = QStringLiteral("IsMaximized");
const QString ItemLeft = QStringLiteral("PosLeft");
const QString ItemTop = QStringLiteral("PosTop");
const QString ItemRight = QStringLiteral("PosRight");
const QString ItemBottom = QStringLiteral("PosBottom");

// The system-key table holds the document's settings, not data to edit: it gets a tab only
// when asked for by its id.
bool IsShownAtOpening(const KivDataUnit *unit)
{
    return unit->IsTabDati() && unit->GetId() != KivDataUnit::ID_SYSTEMTABLE;
}

} // namespace

// The mapper turns a click on a close button into the page that the button belongs to;
// AddCloseButton fills in the pairs.
KivTabWidget::KivTabWidget(QWidget *parent) : QTabWidget(parent), m_mapper(new QSignalMapper(this))
{
    connect(m_mapper, &QSignalMapper::mappedWidget, this, &KivTabWidget::TabCloseRequested);
}

void KivTabWidget::TabCloseRequested(QWidget *page)
{
    // The index is looked up at the moment of the click, because closing or adding tabs shifts the
    // positions. A page no longer in the widget gives -1 and is ignored.
    const int index = page ? indexOf(page) : -1;
    if (index < 0)
        return;
    removeTab(index);
    // removeTab leaves the page alive. Deletion is put off to the event loop because code further
    // up the call stack may still be using the page.
    page->deleteLater();
}

// Takes no focus, so closing a tab with the mouse does not by itself pull the keyboard focus out
// of the table.
CloseTabButton::CloseTabButton(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    setToolTip(QCoreApplication::translate("CloseTabButton", "Close Tab"));
    resize(sizeHint());
}

QSize CloseTabButton::sizeHint() const
{
    // The style must be applied first, or the metrics could come from a style that is not the
    // final one.
    ensurePolished();
    const int width = style()->pixelMetric(QStyle::PM_TabCloseIndicatorWidth, nullptr, this);
    const int height = style()->pixelMetric(QStyle::PM_TabCloseIndicatorHeight, nullptr, this);
    return QSize(width, height);
}

QSize CloseTabButton::minimumSizeHint() const
{
    return sizeHint();
}

// The hover look depends on underMouse in paintEvent, so entering and leaving must each ask for a
// repaint. A disabled button has no hover look and is not repainted.
void CloseTabButton::enterEvent(QEvent *event)
{
    if (isEnabled())
        update();
    QAbstractButton::enterEvent(event);
}

void CloseTabButton::leaveEvent(QEvent *event)
{
    if (isEnabled())
        update();
    QAbstractButton::leaveEvent(event);
}

void CloseTabButton::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // Builds the state flags for the style's own close indicator: raised while hovered and not
    // pressed, sunken while pressed.
    option.state |= QStyle::State_AutoRaise;
    if (isEnabled() && underMouse() && !isChecked() && !isDown())
        option.state |= QStyle::State_Raised;
    if (isChecked())
        option.state |= QStyle::State_On;
    if (isDown())
        option.state |= QStyle::State_Sunken;
    // The parent is the tab bar once setTabButton has taken the button over. The button is drawn
    // as selected when it is the one sitting on the current tab, on the side the style puts close
    // buttons.
    if (auto *bar = qobject_cast<QTabBar *>(parentWidget())) {
        const int index = bar->currentIndex();
        const auto side = static_cast<QTabBar::ButtonPosition>(
            style()->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, bar));
        if (bar->tabButton(index, side) == this)
            option.state |= QStyle::State_Selected;
    }
    style()->drawPrimitive(QStyle::PE_IndicatorTabClose, &option, &painter, this);
}

// The document pointer may be null; the window is then built without tabs. Virtual calls made here
// run this class's versions, so a subclass that extends the menus or actions must run its own part
// in its own constructor.
KivDataWindow::KivDataWindow(KivCartella *cartella, QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_cartella(cartella),
      m_titleNotice(
          new kiv::CoalescedNotice(CoalesceIntervalMs, QStringLiteral("titleTimer"), this)),
      m_currentNotice(
          new kiv::CoalescedNotice(CoalesceIntervalMs, QStringLiteral("currentTimer"), this)),
      m_rowsNotice(new kiv::CoalescedNotice(CoalesceIntervalMs, QStringLiteral("rowsTimer"), this))
{
    SetupForm();
    createWindowActions();
    createExportMenus();
    // Sets the texts of actions and menus created by the two calls above, so it must come after
    // both.
    buildExportMenu();
    KivDataWindow::AggiornaActions();

    QFont font = tabWidget->font();
    font.setWeight(QFont::Bold);
    tabWidget->setFont(font);
    // The placeholder page from SetupForm goes away before real tables are added. removeTab does
    // not delete the page, hence the explicit delete.
    tabWidget->removeTab(0);
    delete tab1;
    tab1 = nullptr;

    // This reference is what the destructor gives back. It is taken before any view is built on
    // the document's tables.
    if (cartella)
        cartella->IncRefCount();
    AggiornaWindowTitle();

    if (cartella) {
        // Opens the tables in document order. Every opened tab becomes the current one, so the
        // last table is in front when the loop ends.
        for (KivDataUnit *unit = cartella->NextDataUnit(nullptr); unit;
             unit = cartella->NextDataUnit(unit)) {
            if (IsShownAtOpening(unit))
                ShowKivDataUnit(unit, -1, 0);
        }
    }

    // Connected after the tables are open, so the initial tabs do not trigger a round of
    // refreshes. Signals enter a notice through changed and leave it, gathered, as due.
    connect(m_titleNotice, &kiv::CoalescedNotice::due, this, &KivDataWindow::AggiornaWindowTitle);
    connect(m_titleNotice, &kiv::CoalescedNotice::due, this, &KivDataWindow::cartellaModified);
    connect(m_currentNotice, &kiv::CoalescedNotice::due, this, &KivDataWindow::currentChanged);
    connect(m_currentNotice, &kiv::CoalescedNotice::due, this, &KivDataWindow::currentUnitChanged);
    // The rows changed under the current cell: what is said of the cell, not the menus.
    connect(m_rowsNotice, &kiv::CoalescedNotice::due, this, &KivDataWindow::currentChanged);
    if (cartella) {
        connect(cartella, &KivCartella::CartellaModified, m_titleNotice,
                &kiv::CoalescedNotice::changed);
        connect(cartella, &KivCartella::DefaultFontChanged, this,
                &KivDataWindow::RifareVisualizzazione);
    }
    // Listeners are told of the new tab first, then the edit bar moves to it, and finally the view
    // actions and the keyboard focus follow.
    connect(tabWidget, &QTabWidget::currentChanged, this, &KivDataWindow::currentChanged);
    connect(tabWidget, &QTabWidget::currentChanged, this, &KivDataWindow::currentUnitChanged);
    connect(tabWidget, &QTabWidget::currentChanged, this, &KivDataWindow::AggiornaEditBar);
    connect(tabWidget, &QTabWidget::currentChanged, this, [this] {
        AggiornaViewActions();
        CurrentTabChanged();
    });
}

void KivDataWindow::SetupForm()
{
    // A name set earlier is kept.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("KivDataWindow"));
    resize(798, 607);
    setWindowTitle(QStringLiteral("KivDataWindow"));
    verticalLayout_2 = new QVBoxLayout(this);
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    tabWidget = new KivTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    uiStyleKivano::instance()->SetWidgetStyle(tabWidget, QStringLiteral("tabWidget.qss"));
    // A temporary page that the constructor removes again.
    tab1 = new QWidget();
    tab1->setObjectName(QStringLiteral("tab1"));
    tabWidget->addTab(tab1, QStringLiteral("tab1"));
    verticalLayout_2->addWidget(tabWidget);
    tabWidget->setCurrentIndex(0);
}

// Order matters here: the views drop their tables, the window stops listening to the document, and
// after that the document is given back. Releasing first could destroy tables that the views still
// read.
KivDataWindow::~KivDataWindow()
{
    // The views hold models over the document's tables; they let go of them while the
    // document is surely still there.
    if (tabWidget) {
        // The tabs go after this destructor: their removal must not reach this window.
        disconnect(tabWidget, nullptr, this, nullptr);
        for (int i = 0; i < tabWidget->count(); ++i) {
            QWidget *page = tabWidget->widget(i);
            disconnect(page, nullptr, this, nullptr);
            if (auto *view = qobject_cast<KivUnitView *>(page))
                view->resetUnit();
        }
    }
    // Null when the document has already been destroyed; there is then no reference left to
    // return.
    KivCartella *cartella = m_cartella.data();
    if (!cartella)
        return;
    // Releasing the document may make it send signals, which must not reach a half-destroyed
    // window or its title notice.
    disconnect(cartella, nullptr, this, nullptr);
    disconnect(cartella, nullptr, m_titleNotice, nullptr);
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    // A document the manager no longer lists has already been closed by it; only a listed
    // one may be given back.
    if (manager && manager->IsDocumentOpen(cartella))
        manager->Release(cartella, true);
    else
        cartella->DecRefCount();
}
KivCartella *KivDataWindow::GetCartella() const
{
    return m_cartella.data();
}

// True when all five values were stored. Values that are found are written even when the result is
// false, so the caller sets defaults first and must judge by the return value.
bool KivDataWindow::restorePlacement(bool *maximized, QRect *rect)
{
    KivCartella *cartella = m_cartella.data();
    if (!cartella || !maximized || !rect)
        return false;
    QString flag;
    const bool hasFlag =
        cartella->GetSystemKey(flag, SectionPlacement, KeyPlacement, ItemMaximized);
    // Any non-empty text means maximised; a stored empty text means not maximised.
    if (hasFlag)
        *maximized = !flag.isEmpty();
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    const bool hasLeft = cartella->GetSystemKeyInt(left, SectionPlacement, KeyPlacement, ItemLeft);
    const bool hasTop = cartella->GetSystemKeyInt(top, SectionPlacement, KeyPlacement, ItemTop);
    const bool hasRight =
        cartella->GetSystemKeyInt(right, SectionPlacement, KeyPlacement, ItemRight);
    const bool hasBottom =
        cartella->GetSystemKeyInt(bottom, SectionPlacement, KeyPlacement, ItemBottom);
    // QRect's edge setters move one edge and leave the opposite one in place, so each stored edge
    // can be applied on its own.
    if (hasLeft)
        rect->setLeft(left);
    if (hasTop)
        rect->setTop(top);
    if (hasRight)
        rect->setRight(right);
    if (hasBottom)
        rect->setBottom(bottom);
    return hasFlag && hasLeft && hasTop && hasRight && hasBottom;
}

// Stores the maximised flag, the frame's rectangle and the state of the table views in the
// document. Without a document there is nowhere to store them.
void KivDataWindow::savePlacement()
{
    KivCartella *cartella = m_cartella.data();
    if (!cartella)
        return;
    cartella->SetSystemKey(CStringW::FromBool(isMaximized()), SectionPlacement, KeyPlacement,
                           ItemMaximized);
    // Inside the MDI area the parent is the subwindow, whose geometry is the one
    // createNewKivWindow restores. A window without a parent uses its own.
    QWidget *frame = parentWidget() ? parentWidget() : this;
    // The normal geometry survives a save while the window is minimised or maximised.
    if (!frame->isMinimized() && !frame->isMaximized()) {
        const QRect geometry = frame->geometry();
        // Right and bottom are stored as QRect gives them, one less than left plus width and top
        // plus height. A frame at 10, 20 sized 780 by 460 is stored as 10, 20, 789 and 479.
        cartella->SetSystemKeyInt(geometry.left(), SectionPlacement, KeyPlacement, ItemLeft);
        cartella->SetSystemKeyInt(geometry.top(), SectionPlacement, KeyPlacement, ItemTop);
        cartella->SetSystemKeyInt(geometry.right(), SectionPlacement, KeyPlacement, ItemRight);
        cartella->SetSystemKeyInt(geometry.bottom(), SectionPlacement, KeyPlacement, ItemBottom);
    }
    // Done in every window state, so column and view settings are kept even when the rectangle is
    // not written.
    for (TabDatiView *view : AllTabDatiViews())
        view->saveViewState();
}

// Decides whether the window may close: first the running operation, then unsaved changes, then
// the move to a neighbour window. Each refusal ignores the event and returns before anything has
// changed.
void KivDataWindow::closeEvent(QCloseEvent *event)
{
    // The running operation works on this document: closing it would pull the tables from
    // under the operation.
    if (WaitTool *tool = WaitTool::Instance(); tool && tool->IsRunning()) {
        event->ignore();
        return;
    }
    KivCartella *cartella = m_cartella.data();
    if (cartella && cartella->IsModified()) {
        const int answer = kiv::GetUserDialogs().Ask(
            AppMsg(AppMsg::SALVAREKIVAPP).AddArg(cartella->GetCaption()).GetText(),
            kiv::UserDialogs::Save | kiv::UserDialogs::Discard | kiv::UserDialogs::Cancel,
            kiv::UserDialogs::Save);
        // Discard closes at once, while Save closes when SalvaFile reports success. Cancel or a
        // failed save keeps the window open, so the changes are not lost.
        const bool close = answer == kiv::UserDialogs::Discard ||
                           (answer == kiv::UserDialogs::Save && SalvaFile());
        if (!close) {
            event->ignore();
            return;
        }
    }
    // Activates the neighbour while this window is still in the list, since its position there
    // decides which one comes before it. With a single window the neighbour is the window itself.
    if (auto *windows = qobject_cast<KDWindowMangager *>(GetRegisteredWindowManager()))
        windows->activatePreviousKivWindow();
    event->accept();
}

// The table views in tab order; pages of another type are left out.
QList<TabDatiView *> KivDataWindow::AllTabDatiViews() const
{
    QList<TabDatiView *> views;
    for (int i = 0; i < tabWidget->count(); ++i) {
        if (auto *view = qobject_cast<TabDatiView *>(tabWidget->widget(i)))
            views.append(view);
    }
    return views;
}

TabDatiView *KivDataWindow::currentTabDatiView() const
{
    // Null when there is no tab or when the page is not a table view. The command methods below
    // rely on this to do nothing in those cases.
    return tabWidget ? qobject_cast<TabDatiView *>(tabWidget->currentWidget()) : nullptr;
}

KivUnitView *KivDataWindow::currentKivUnitView() const
{
    return tabWidget ? qobject_cast<KivUnitView *>(tabWidget->currentWidget()) : nullptr;
}

KDTabDati *KivDataWindow::currentDataUnit() const
{
    KivUnitView *view = currentKivUnitView();
    return view ? view->GetUnit() : nullptr;
}

// Returns 0 when no table view is current, so callers need not tell that case apart.
int KivDataWindow::currentViewStyleState() const
{
    TabDatiView *view = currentTabDatiView();
    return view ? view->currentRowStyle() : 0;
}

bool KivDataWindow::isCurrentCellOfTable(int dataId, int row, int ncd) const
{
    TabDatiView *view = currentTabDatiView();
    // The table is compared by its id, not by pointer, so the answer stays right after the
    // document has rebuilt the table.
    if (!view || !view->GetUnit() || view->GetUnit()->GetId() != dataId)
        return false;
    return view->isCurrentCell(row, ncd);
}

// Sets the translated texts of the export menus. It creates nothing at this level, so changeEvent
// can call it again after a language change.
void KivDataWindow::buildExportMenu()
{
    m_exportMenu->setTitle(QCoreApplication::translate("KivDataWindow", "Export f&ile"));
    const QString exportTo = AppText(AppText::ARCHIVIA_TO).GetText();
    // Works on a copy, because replace changes the string in place and the pattern with %1 is
    // needed for the next two actions.
    m_excelAction->setText(QString(exportTo).replace(QLatin1String("%1"), QStringLiteral("Excel")));
    m_htmlAction->setText(QString(exportTo).replace(QLatin1String("%1"), QStringLiteral("Html")));
    m_xmlAction->setText(QString(exportTo).replace(QLatin1String("%1"), QStringLiteral("Xml")));
    m_pdfMenu->setTitle(AppText(AppText::SALVA_FILE_PDF).GetText());
    // The views hold translated menu texts of their own and refresh them together with the window.
    for (TabDatiView *view : AllTabDatiViews())
        view->createMenuActions();
}

QList<QMenu *> KivDataWindow::menuBarMenus()
{
    return m_menuBarMenus;
}

// These menus belong to the current view, so the list must be fetched again after a tab change. It
// is empty without a table view.
QList<QMenu *> KivDataWindow::currentViewMenus()
{
    TabDatiView *view = currentTabDatiView();
    return view ? view->menus() : QList<QMenu *>();
}

QList<QMenu *> KivDataWindow::fileMenuMenus()
{
    return m_fileMenuMenus;
}

// Creates the actions without texts; buildExportMenu and AggiornaWindowTitle fill those in later.
void KivDataWindow::createWindowActions()
{
    m_windowAction = new QAction(this);
    m_windowAction->setCheckable(true);
    // Choosing the window's entry shows it first and then gives it the focus, as a hidden widget
    // cannot take the focus.
    connect(m_windowAction, &QAction::triggered, this, &QWidget::show);
    connect(m_windowAction, &QAction::triggered, this, [this] { setFocus(); });
    m_excelAction = new QAction(this);
    m_htmlAction = new QAction(this);
    m_xmlAction = new QAction(this);
    if (WaitTool *tool = WaitTool::Instance()) {
        // The start and the end of a long operation both re-evaluate the actions, so exports are
        // disabled while it runs and enabled again afterwards. If no wait tool exists yet at this
        // point, these connections are not made.
        connect(tool, &WaitTool::started, this, [this] {
            AggiornaActions();
            AggiornaViewActions();
        });
        connect(tool, &WaitTool::finished, this, [this] {
            AggiornaActions();
            AggiornaViewActions();
        });
    }
}

// Must follow createWindowActions, because three of the menus are attached to actions made there.
void KivDataWindow::createExportMenus()
{
    KivCartella *cartella = m_cartella.data();
    KivAction *owner = cartella ? cartella->GetAction() : nullptr;
    // Each menu is built from the document's logic and an id that names its group of compositions.
    // The id also serves as the object name. Without a document the owner is null.
    const auto compositionsMenu = [this, owner](const char *id) {
        auto *menu = new MenuPreferitiApp(owner, QString::fromLatin1(id), this);
        menu->setObjectName(QString::fromLatin1(id));
        menu->ConnectReceiver(this);
        return menu;
    };
    m_pdfMenu = compositionsMenu("ArchiviaPdf");
    m_pdfMenu->setIcon(LoadAppIcon("pdfex"));
    // The PDF menu stands directly in the file menu, while Html, Excel and Xml are entries of the
    // export submenu.
    m_fileMenuMenus.append(m_pdfMenu);
    m_exportMenu = new QMenu(this);
    m_fileMenuMenus.append(m_exportMenu);
    m_htmlMenu = compositionsMenu("ArchiviaHtml");
    m_htmlAction->setMenu(m_htmlMenu);
    m_exportMenu->addAction(m_htmlAction);
    m_excelMenu = compositionsMenu("ArchiviaExcel");
    m_excelAction->setMenu(m_excelMenu);
    m_exportMenu->addAction(m_excelAction);
    m_xmlMenu = compositionsMenu("ArchiviaXml");
    m_xmlAction->setMenu(m_xmlMenu);
    m_exportMenu->addAction(m_xmlAction);
}

// Brings the export menus and actions into one common state. They are enabled when no operation is
// running and an exporter factory is installed.
void KivDataWindow::AggiornaActions()
{
    const WaitTool *tool = WaitTool::Instance();
    // Without an installed exporter the exports would only pretend to run.
    const bool free = !(tool && tool->IsRunning()) && kiv::GetDocumentExporterFactory();
    for (QMenu *menu : {m_exportMenu, m_pdfMenu, m_excelMenu, m_htmlMenu, m_xmlMenu}) {
        if (menu)
            menu->setEnabled(free);
    }
    // The actions are switched along with the menus attached to them.
    for (QAction *action : {m_excelAction, m_htmlAction, m_xmlAction}) {
        if (action)
            action->setEnabled(free);
    }
}

// Moves the focus into the table of the new tab. A table that is not visible, as during
// construction, is skipped; showEvent sets the focus once the window appears.
void KivDataWindow::CurrentTabChanged()
{
    TabDatiView *view = currentTabDatiView();
    KivTableView *table = view ? view->tableView() : nullptr;
    if (table && table->isVisible())
        table->setFocus(Qt::OtherFocusReason);
}

bool KivDataWindow::OpenHelp()
{
    TabDatiView *view = currentTabDatiView();
    // False means that no help was shown, which is also the answer without a table view.
    return view ? view->showInfo() : false;
}

// Works like the other edit, print and search commands below: the current table view does the
// work, and without one nothing happens.
void KivDataWindow::CampoRiprendiDaSopra()
{
    if (TabDatiView *view = currentTabDatiView())
        view->CampoRiprendiDaSopra();
}

void KivDataWindow::DocInvoiceOpen(int /*dataId*/, int /*row*/, int /*ncd*/, QString /*csText*/) {}

void KivDataWindow::SelectAll()
{
    TabDatiView *view = currentTabDatiView();
    // Acts on the table widget inside the view, so both must exist.
    if (view && view->tableView())
        view->tableView()->selectAll();
}

void KivDataWindow::EditCopy()
{
    if (TabDatiView *view = currentTabDatiView())
        view->EditCopy();
}

void KivDataWindow::EditCut()
{
    if (TabDatiView *view = currentTabDatiView())
        view->EditCut();
}

void KivDataWindow::EditPaste()
{
    if (TabDatiView *view = currentTabDatiView())
        view->EditPaste(false);
}

void KivDataWindow::RigheAddOne()
{
    if (TabDatiView *view = currentTabDatiView())
        view->RigheAddOne();
}

void KivDataWindow::StileSetBold()
{
    if (TabDatiView *view = currentTabDatiView())
        view->StileSetBold();
}

void KivDataWindow::SchedaFatturaVisualizza(int /*dataId*/, int /*row*/, int /*ncd*/,
                                            QString /*csText*/)
{
}

bool KivDataWindow::EseguiMacro()
{
    TabDatiView *view = currentTabDatiView();
    return view && view->EseguiMacro();
}

bool KivDataWindow::EseguiMacro(QString &inputText)
{
    TabDatiView *view = currentTabDatiView();
    // The view gets a copy, so the caller's text stays as it was.
    return view && view->EseguiMacro(QString(inputText));
}

bool KivDataWindow::EseguiMacroEnabled(QString &inputText)
{
    TabDatiView *view = currentTabDatiView();
    if (!view) {
        // Clears the caller's text, so an entry left from an earlier view is not shown beside a
        // disabled command.
        inputText.clear();
        return false;
    }
    return view->EseguiMacroEnabled(inputText);
}

void KivDataWindow::Undo()
{
    if (TabDatiView *view = currentTabDatiView())
        view->Undo();
}

void KivDataWindow::Redo()
{
    if (TabDatiView *view = currentTabDatiView())
        view->Redo();
}

// Fills in the caption of the undo step and tells whether undo is possible. Without a table view
// the caption is emptied, so a stale one cannot remain in the menu.
bool KivDataWindow::UndoEnabled(QString &caption)
{
    TabDatiView *view = currentTabDatiView();
    if (!view) {
        caption.clear();
        return false;
    }
    return view->UndoEnabled(caption);
}

bool KivDataWindow::RedoEnabled(QString &caption)
{
    TabDatiView *view = currentTabDatiView();
    if (!view) {
        caption.clear();
        return false;
    }
    return view->RedoEnabled(caption);
}

void KivDataWindow::Anteprima()
{
    if (TabDatiView *view = currentTabDatiView())
        view->Anteprima();
}

void KivDataWindow::Stampa()
{
    if (TabDatiView *view = currentTabDatiView())
        view->Stampa();
}

void KivDataWindow::TestoFind()
{
    if (TabDatiView *view = currentTabDatiView())
        view->TestoFind();
}

void KivDataWindow::TestoFindNext()
{
    if (TabDatiView *view = currentTabDatiView())
        view->TestoFindNext();
}

void KivDataWindow::TestoReplace()
{
    if (TabDatiView *view = currentTabDatiView())
        view->TestoReplace();
}

bool KivDataWindow::FormatoPaginaModifica()
{
    TabDatiView *view = currentTabDatiView();
    return view && view->FormatoPaginaModifica();
}

void KivDataWindow::ListaCampiModifica()
{
    if (TabDatiView *view = currentTabDatiView())
        view->ListaCampiModifica();
}

// This class writes no file and reports that with false.
bool KivDataWindow::EsportaFileExcel(QString /*nomePreferito*/, VisualizzaFlags /*flag*/)
{
    return false;
}

bool KivDataWindow::EsportaFileHtml(QString /*nomePreferito*/, VisualizzaFlags /*flag*/)
{
    return false;
}

bool KivDataWindow::EsportaFileXml(QString /*nomePreferito*/, VisualizzaFlags /*flag*/)
{
    return false;
}

void KivDataWindow::EsportaFilePdf() {}

bool KivDataWindow::EsportaFilePdf(QString /*nomePreferito*/, VisualizzaFlags /*flag*/)
{
    return false;
}

bool KivDataWindow::SchedaContoVisualizza(VisualizzaFlags /*flag*/)
{
    return false;
}

// No editor at this level; a window class with compositions, such as DoppiaBaseWindow, returns its
// own by id.
IParametriEditor *KivDataWindow::PreferitiGetEditor(QString /*id*/)
{
    return nullptr;
}

KivCartella *KivDataWindow::CreaCopiaFile()
{
    return nullptr;
}

void KivDataWindow::StampaInPdf()
{
    // Exports the rows of the current table view, not a composition of the document.
    if (TabDatiView *view = currentTabDatiView())
        view->RigheEsportaPdf();
}

// Shows the rows that have the same value as the given cell, then selects the one that corresponds
// to the row the request came from. The rows are extracted by the current view into a result
// table, which gets its own tab.
void KivDataWindow::SchedaVisualizza(int dataId, int row, int ncd, QString /*csText*/)
{
    TabDatiView *view = currentTabDatiView();
    KivCartella *document = GetCartella();
    if (!view || !document)
        return;
    // Starts as the given row and is replaced below when that row is a copy of another.
    int target = row;
    StruRigheEstrai criteria;
    criteria.colonna = ncd;
    criteria.operatore = StruRigheEstrai::OP_UGUALE;
    if (KDTabDati *table = document->GetTabDati(dataId); table && row >= 0) {
        // A row in an extracted table remembers the row it was copied from. If row 3 there came
        // from row 57, the target becomes 57; a row without an origin gives a negative number and
        // 3 is kept.
        TipoRiga copy;
        if (table->GetRiga(row, copy) && copy.GetRigaOrigine() >= 0)
            target = copy.GetRigaOrigine();
        // The value is read from the given row, not from the target, because row and ncd refer to
        // the table named by dataId.
        table->GetCampo(row, ncd, criteria.valore);
    }
    KDTabDati *result = view->RigheEstrai(criteria, -1);
    // No result table means that there is nothing to show, and the current tab stays as it is.
    if (!result)
        return;
    TabDatiView *shown = ShowKivDataUnit(result, -1, 0);
    if (!shown)
        return;
    shown->setFocus(Qt::OtherFocusReason);
    // Runs after the tab is shown and looks for the row linked to the target, since positions in
    // the extract differ from those in the source.
    shown->setIndexAllaRigaCollegata(target, 0);
}

void KivDataWindow::RecuperaInfo(InfoMessages &info)
{
    if (TabDatiView *view = currentTabDatiView())
        view->RecuperaInfo(info);
}

// The bar is remembered even when no table view is current, so tabs opened or chosen later can
// bind it. A null bar is stored too, and nothing is bound then.
void KivDataWindow::setEditBarElements(KivLineEdit *textEdit)
{
    m_editBar = textEdit;
    TabDatiView *view = currentTabDatiView();
    if (!view)
        return;
    if (textEdit)
        view->bindEditBar(textEdit);
    view->editBarUpdate();
}

void KivDataWindow::resetEditBarElements()
{
    // Every view lets go of the bar before the pointer is cleared, so none keeps using a bar that
    // now serves another window.
    for (TabDatiView *view : AllTabDatiViews())
        view->releaseEditBar();
    m_editBar = nullptr;
}

KivLineEdit *KivDataWindow::GetEditBar() const
{
    return m_editBar.data();
}

void KivDataWindow::AggiornaEditBar()
{
    // One bar serves all tabs, so it is released everywhere before it is bound to the current
    // view. Otherwise typing in it could reach the table of a tab that is no longer in front.
    for (TabDatiView *view : AllTabDatiViews())
        view->releaseEditBar();
    TabDatiView *view = currentTabDatiView();
    if (!view)
        return;
    if (m_editBar)
        view->bindEditBar(m_editBar);
    view->editBarUpdate();
}

// Numbers above 0 appear in the title; 0 leaves it without one.
void KivDataWindow::SetWindowNumber(int n)
{
    m_windowNumber = n;
    AggiornaWindowTitle();
}

// Brings a table to the front, reusing its tab or creating one. A negative row leaves the cell
// where it is. Null is returned without a table or for a table of another document, unless a tab
// with the same id already exists.
TabDatiView *KivDataWindow::ShowKivDataUnit(KDTabDati *tabDati, int row, int ncd)
{
    if (TabDatiView *current = currentTabDatiView()) {
        KivTableView *table = current->tableView();
        // An editor left open on the current cell is closed before another tab or cell takes over.
        if (table && table->currentIndex().isValid())
            table->closePersistentEditor(table->currentIndex());
    }
    // Compared by id: a table rebuilt by the document under the same id keeps its tab.
    if (tabDati) {
        for (int i = 0; i < tabWidget->count(); ++i) {
            auto *view = qobject_cast<TabDatiView *>(tabWidget->widget(i));
            if (!view || !view->GetUnit() || view->GetUnit()->GetId() != tabDati->GetId())
                continue;
            if (row >= 0)
                view->gotoRigaColonna(row, ncd);
            tabWidget->setCurrentIndex(i);
            return view;
        }
    }
    KivCartella *cartella = m_cartella.data();
    // A table of another document is refused, because this window holds a reference on its own
    // document and could not keep the other's tables alive.
    if (!tabDati || !cartella || tabDati->GetDocument() != cartella)
        return nullptr;

    auto *view = new TabDatiView(tabDati, tabWidget);
    // The index returned here stays valid down to setCurrentIndex, as no tab is added or removed
    // in between.
    const int index = tabWidget->addTab(view, view->unitName());
    if (view->isClosable())
        AddCloseButton(index);
    // The top bar is shown while m_hideTopBar is 0, so a tab opened later matches the tabs already
    // there.
    view->setTopBarVisible(m_hideTopBar == 0);
    view->restoreViewState();
    // Comes after restoreViewState, so the requested cell wins over the one stored with the view.
    if (row >= 0)
        view->gotoRigaColonna(row, ncd);

    connect(view, &TabDatiView::currentChanged, m_currentNotice, &kiv::CoalescedNotice::changed);
    // What the panel and the status bar tell of the current cell (its row among the rows, what
    // the row says) changes with the table's rows too, where the cell stays where it was and
    // the document was modified before.
    if (KivTableModel *rows = view->tableModel()) {
        connect(rows, &KivTableModel::rowsInserted, m_rowsNotice, &kiv::CoalescedNotice::changed);
        connect(rows, &KivTableModel::rowsRemoved, m_rowsNotice, &kiv::CoalescedNotice::changed);
        connect(rows, &KivTableModel::rowsMoved, m_rowsNotice, &kiv::CoalescedNotice::changed);
        connect(rows, &KivTableModel::dataChanged, m_rowsNotice, &kiv::CoalescedNotice::changed);
        connect(rows, &KivTableModel::modelReset, m_rowsNotice, &kiv::CoalescedNotice::changed);
        connect(rows, &KivTableModel::layoutChanged, m_rowsNotice, &kiv::CoalescedNotice::changed);
    }
    // Not coalesced, unlike the notice above: the actions must fit the new cell before the user
    // can trigger one.
    connect(view, &TabDatiView::currentChanged, this, [this] { AggiornaViewActions(); });
    connect(view, &TabDatiView::headerChanged, this, &KivDataWindow::AggiornaTabHeaders);
    connect(view, &TabDatiView::gotoTab, this, &KivDataWindow::handleGotoTab);
    connect(view, &TabDatiView::ShowKivDataUnitRequested, this,
            [this](int dataId, int rowRequested, int column) {
                ShowKivDataUnit(dataId, long(rowRequested), column);
            });
    connect(view, &TabDatiView::SchedaContoRequested, this,
            [this](int dataId, int rowRequested, int column, const QString &text) {
                SchedaVisualizza(dataId, rowRequested, column, text);
            });
    // Queued: a report runs again only after the view has finished handling the click, since
    // it usually replaces the view's table.
    connect(
        view, &TabDatiView::PreferitoAggiornaRequested, this,
        [this](const QString &id, const QString &nome) { PreferitiAggiorna(id, nome); },
        Qt::QueuedConnection);
    connect(
        view, &TabDatiView::PreferitoVisualizzaRequested, this,
        [this](const QString &id, const QString &nome) { PreferitiVisualizza(id, nome); },
        Qt::QueuedConnection);
    connect(
        view, &TabDatiView::PreferitiGestisciRequested, this,
        [this](const QString &id) { PreferitiGestisci(id); }, Qt::QueuedConnection);
    connect(
        view, &TabDatiView::PreferitoModificaRequested, this,
        [this](const QString &id, const QString &nome) { PreferitiModifica(id, nome); },
        Qt::QueuedConnection);
    connect(view, &TabDatiView::DocInvoiceOpenRequested, this,
            [this](int dataId, int rowRequested, int column, const QString &text) {
                DocInvoiceOpen(dataId, rowRequested, column, text);
            });
    // Bound here as well, since making the tab current sends no signal when it is already in
    // front, as happens with the first tab.
    if (m_editBar)
        view->bindEditBar(m_editBar);
    tabWidget->setCurrentIndex(index);
    return view;
}

// IsTabDati is what makes the cast valid; units of another type have no table view and give null.
TabDatiView *KivDataWindow::ShowKivDataUnit(KivDataUnit *du, int row, int ncd)
{
    if (!du || !du->IsTabDati())
        return nullptr;
    return ShowKivDataUnit(static_cast<KDTabDati *>(du), row, ncd);
}

// Finds the unit by walking the document's units. An id that is not there gives null and leaves
// the current tab as it is.
QWidget *KivDataWindow::ShowKivDataUnit(int dataId, long nrRiga, int ncd)
{
    KivCartella *cartella = m_cartella.data();
    if (!cartella)
        return nullptr;
    for (KivDataUnit *unit = cartella->NextDataUnit(nullptr); unit;
         unit = cartella->NextDataUnit(unit)) {
        if (unit->GetId() == dataId)
            return ShowKivDataUnit(unit, int(nrRiga), ncd);
    }
    return nullptr;
}

// Puts a close button on one tab. The index must be valid at the time of the call; it is not kept
// afterwards.
void KivDataWindow::AddCloseButton(int index)
{
    QTabBar *bar = tabWidget->tabBar();
    if (index < 0 || index >= tabWidget->count())
        return;
    auto *button = new CloseTabButton(tabWidget);
    connect(button, &QAbstractButton::clicked, tabWidget->GetSignalMapper(),
            QOverload<>::of(&QSignalMapper::map));
    // Mapped to the page and not to the index, because indexes change as tabs are closed.
    tabWidget->GetSignalMapper()->setMapping(button, tabWidget->widget(index));
    // The side comes from the style, and CloseTabButton asks the same hint when it draws itself.
    // Using a fixed side here would lose the selected look on some platforms.
    const auto side = static_cast<QTabBar::ButtonPosition>(
        style()->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, bar));
    bar->setTabButton(index, side, button);
}

// Tells every tab's view that the document's default font changed, with progress counted in tabs.
void KivDataWindow::RifareVisualizzazione()
{
    WaitToolOperation progress(AppText(AppText::WAIT_OPERAZIONEINCORSO).GetText(),
                               tabWidget->count());
    WaitTool *tool = WaitTool::Instance();
    for (int i = 0; i < tabWidget->count(); ++i) {
        if (auto *view = qobject_cast<KivUnitView *>(tabWidget->widget(i)))
            view->defaultFontChanged();
        // A false answer from Step stops the loop; the tabs not yet reached are left without the
        // update.
        if (tool && !tool->Step())
            break;
    }
}

void KivDataWindow::notImplemented()
{
    (void)kiv::GetUserDialogs().Ask(
        QCoreApplication::translate("KivDataWindow", "This function is not yet implemented"),
        kiv::UserDialogs::Ok, kiv::UserDialogs::Ok,
        QCoreApplication::translate("KivDataWindow", "Information"), kiv::UserDialogs::Information);
}

// Called by name from the connection in createNewKivWindow, before the subwindow becomes active.
void KivDataWindow::AboutToActivate()
{
    if (m_windowAction)
        m_windowAction->setChecked(true);
    TabDatiView *view = currentTabDatiView();
    KivTableView *table = view ? view->tableView() : nullptr;
    // The click that activates the window must not also open an editor in the table.
    if (table && table->rect().contains(table->mapFromGlobal(QCursor::pos())))
        table->StartTemporaryDisableEditOnClick();
}

// Renames all table tabs, whichever view reported the change, so the sender need not be
// identified.
void KivDataWindow::AggiornaTabHeaders()
{
    for (int i = 0; i < tabWidget->count(); ++i) {
        if (auto *view = qobject_cast<TabDatiView *>(tabWidget->widget(i)))
            tabWidget->setTabText(i, view->unitName());
    }
}

// The title is the caption, then the window number if there is one, then the mark for unsaved
// changes. The second window of a modified "Books" reads "Books:2 (*)".
void KivDataWindow::AggiornaWindowTitle()
{
    KivCartella *cartella = m_cartella.data();
    if (!cartella)
        return;
    QString title = cartella->GetCaption();
    if (m_windowNumber > 0)
        title += QLatin1Char(':') + QString::number(m_windowNumber);
    if (cartella->IsModified())
        title += QStringLiteral(" (*)");
    setWindowTitle(title);
    // The window's menu entry carries the same text, so the two must be changed together.
    if (m_windowAction)
        m_windowAction->setText(title);
    emit captionChanged();
}

void KivDataWindow::PreferitiAggiorna(QString id, QString nome)
{
    // Shown again with the view's stored state, without the settings dialog.
    (void)PreferitiVisualizza(std::move(id), std::move(nome), 2);
}

void KivDataWindow::PreferitiModifica(QString id, QString nome)
{
    // The settings dialog first, then shown with the view's stored state.
    (void)PreferitiVisualizza(std::move(id), std::move(nome), 3);
}

// Moves one tab on or back and stops at the ends. With four tabs, going on from index 3 gives 4,
// which is out of range, so nothing happens.
void KivDataWindow::handleGotoTab(bool next)
{
    const int index = tabWidget->currentIndex() + (next ? 1 : -1);
    if (index >= 0 && index < tabWidget->count())
        tabWidget->setCurrentIndex(index);
}

void KivDataWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The focus is given here because CurrentTabChanged skips tables that were not visible when
    // their tab was chosen.
    if (TabDatiView *view = currentTabDatiView())
        view->setFocus(Qt::OtherFocusReason);
}

void KivDataWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Called through the virtual method, so a subclass that overrides it refreshes its own
        // menus as well.
        buildExportMenu();
        return;
    }
    QWidget::changeEvent(event);
}

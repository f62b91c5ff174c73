/*
 * Shows a report as pages in a dialog with tool bars, and prints or exports it. The report comes
 * either as a finished document and style sheet, or from a creator that builds them anew for each
 * layout. Prepare builds and lays out into m_output; a long report is finished in timer slices
 * after its first page, with m_behind set meanwhile. The page view draws from m_output through the
 * preview methods. Changes to numbering, settings or composition clear m_prepared, and the next
 * request for pages lays out again. m_output goes before the document it refers to.
 */
#include "dlgprintpreview2.h"

#include <algorithm>
#include <limits>

#include "appicons.h"
#include "ireportcreator.h"
#include "menupreferiti.h"
#include "operationinputguard.h"
#include "wdgprogress.h"

#include "csspagesize.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "printerpage.h"
#include "qtdevice.h"
#include "reportexportertool.h"
#include "reportqtout.h"
#include "waittoolreportout.h"

#include "appglobals.h"
#include "appmsg.h"
#include "apptext.h"
#include "filetypefilter.h"
#include "impostazionibase.h"
#include "ipreferiti.h"
#include "kivcartella.h"
#include "localfileopener.h"
#include "msgmgr.h"
#include "tipofile.h"
#include "userdialogs.h"
#include "waittool.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleValidator>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// The key under which the default composition is stored. ApplyComposition uses it in place of an
// empty name, and GetCompositionName shows a translated text instead of it.
const QString kDefaultComposition = QStringLiteral("__default__");
// File types of the exports.
constexpr int FileTypeHtml = 6;
constexpr int FileTypePdf = 10;
// Export treats a type that is neither PDF nor HTML as this one, so a new type needs a branch of
// its own there.
constexpr int FileTypeExcel = 11;

// The zoom box's percentages: a trailing "%" is allowed, and while typing no number with
// more than four characters before the decimal point gets in.
class ZoomFactorValidator final : public QDoubleValidator
{
public:
    explicit ZoomFactorValidator(QObject *parent) : QDoubleValidator(1, 1000, 1, parent) {}

    // The percent sign comes off before the base class looks at the number, which it would
    // otherwise refuse, and goes back on afterwards so that the user's text stays as typed.
    State validate(QString &input, int &pos) const override
    {
        const bool percent = input.endsWith(QLatin1Char('%'));
        if (percent)
            input.chop(1);
        State state = QDoubleValidator::validate(input, pos);
        const QString number = input;
        if (percent)
            input += QLatin1Char('%');
        // Only an undecided text is looked at further. "5000" is above 1000 but has four
        // characters before the point, so it stays Intermediate and can still be edited; "12345"
        // has five and is refused.
        if (state != Intermediate)
            return state;
        const int point = number.indexOf(QLocale::system().decimalPoint());
        const int before = point < 0 ? number.size() : point;
        return before > 4 ? Invalid : Intermediate;
    }
};

// The zoom box's editor: a text the box cannot take is replaced, when the focus leaves, by
// the text it had when the focus came.
class LineEdit final : public QLineEdit
{
public:
    explicit LineEdit(QWidget *parent) : QLineEdit(parent)
    {
        setContextMenuPolicy(Qt::NoContextMenu);
    }

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        m_origText = text();
        QLineEdit::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        // setText clears the modified flag, so only a text the user typed is put back. This has to
        // come before the base class call, which is where editingFinished is emitted: the slot
        // then reads the restored text.
        if (isModified() && !hasAcceptableInput())
            setText(m_origText);
        QLineEdit::focusOutEvent(event);
    }

private:
    QString m_origText;
};

// Holds the tool bars, the pages and the status bar; its tool bars have no context menu.
class PrintPreviewMainWindow final : public QMainWindow
{
public:
    explicit PrintPreviewMainWindow(QWidget *parent) : QMainWindow(parent) {}
    QMenu *createPopupMenu() override { return nullptr; }
};

// The action must already be in the bar, or there is no button to set up and nothing happens. A
// held button then emits clicked again every 200 ms.
void SetupRepeatingButton(QToolBar *bar, QAction *action)
{
    auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action));
    if (!button)
        return;
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(200);
    button->setAutoRepeatInterval(200);
}

// Up to six significant digits without trailing zeros: 12.5 gives "12.5%" and 100 gives "100%".
QString ZoomText(double percent)
{
    return QStringLiteral("%1%").arg(QString::number(percent, 'g', 6));
}

MsgMgr *Messages()
{
    return kiv::GetDocumentMsgMgr();
}

// The pages of a long document are many small blocks: once they are freed the allocator
// keeps the space for the process unless told to hand it back.
void GiveBackFreeMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

// The document and the style sheet stay the caller's: without a creator they are not deleted here,
// and they must outlive the window.
DlgPrintPreview2::DlgPrintPreview2(Report::DocumentNode *document,
                                   Report::CssStyleSheet *styleSheet, QWidget *parent,
                                   Qt::WindowFlags flags)
    : QDialog(parent, flags), m_document(document), m_styleSheet(styleSheet)
{
    Init();
}

// With a creator the window owns the document and the style sheet, which RebuildReport makes. The
// store of compositions may be null; the window then has no composition menu.
DlgPrintPreview2::DlgPrintPreview2(IReportCreator *creator, IPreferiti *compositions,
                                   QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_creator(creator), m_compositions(compositions)
{
    Init();
}

DlgPrintPreview2::~DlgPrintPreview2()
{
    // Taking the widgets down moves the focus, and an edit losing it reports its edit
    // finished: no signal of a child may reach this window once it is being destroyed.
    for (QObject *child : findChildren<QObject *>())
        QObject::disconnect(child, nullptr, this, nullptr);
    m_sliceTimer.stop();
    // The pages refer to the document: they go first.
    m_output.reset();
    // Only RebuildReport's own objects are deleted; those handed in by the caller are left alone.
    if (m_creator) {
        delete m_document;
        delete m_styleSheet;
    }
    GiveBackFreeMemory();
}

// The order matters: BuildWindow puts the actions of CreateActions into the tool bars and creates
// m_preview and m_progress, which the connections below and RestoreWindowState use.
void DlgPrintPreview2::Init()
{
    m_directory = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    ApplyDefaultPrinter(m_printer.get());
    // The layout measures with this printer, so one that is invalid or reports no resolution is
    // switched to PDF output, which needs no installed printer.
    if (!m_printer->isValid() || m_printer->logicalDpiX() == 0 || m_printer->logicalDpiY() == 0)
        m_printer->setOutputFormat(QPrinter::PdfFormat);

    CreateActions();
    BuildWindow();

    connect(m_preview, &PagePreviewWidget::previewChanged, this,
            &DlgPrintPreview2::_q_previewChanged);

    if (WaitTool *tool = WaitTool::Instance()) {
        connect(tool, &WaitTool::started, this, [this] {
            // One guard serves the whole operation: it is made at the first start and let go when
            // the operation finishes. Its cancel callback asks for the progress service again at
            // the moment of the cancel.
            if (!m_guard) {
                m_guard = std::make_unique<kiv::OperationInputGuard>(m_progress, [] {
                    if (WaitTool *running = WaitTool::Instance())
                        running->Cancel();
                });
            }
            // The bar is not shown at once: progressBarShowDelayed waits until the operation
            // proves to be long.
            progressBarShowDelayed();
        });
        connect(tool, &WaitTool::stateChanged, this, &DlgPrintPreview2::progressBarUpdate);
        connect(tool, &WaitTool::finished, this, [this](const QString &text) {
            progressBarHide(text);
            if (m_guard) {
                m_guard->Release();
                m_guard.reset();
            }
        });
        connect(m_progress, &WdgProgress::canceledRequested, tool, &WaitTool::Cancel);
    }
    connect(&m_progressTimer, &QTimer::timeout, this, &DlgPrintPreview2::progressBarShowDelayed);
    // LayoutSlice starts the timer again itself while pages remain, so a slice never comes due
    // while another is still at work.
    m_sliceTimer.setSingleShot(true);
    connect(&m_sliceTimer, &QTimer::timeout, this, &DlgPrintPreview2::LayoutSlice);
    // The layout behind the first page has no operation of the progress service: its cancel
    // goes to the output, which keeps the whole pages.
    connect(m_progress, &WdgProgress::canceledRequested, this, [this] {
        if (m_behind && m_output)
            m_output->CancelTask();
    });

    UpdateTitle();
    RestoreWindowState();
    m_firstPage = 1;
    m_pagePrefix.clear();
}

void DlgPrintPreview2::CreateActions()
{
    // With a group the action is created by the group and belongs to it; without one the window is
    // its parent. A null icon leaves the action with text only.
    const auto make = [this](QActionGroup *group, const QString &text, const char *icon,
                             const char *name) {
        auto *action = group ? group->addAction(text) : new QAction(text, this);
        if (icon)
            action->setIcon(LoadAppIcon(icon));
        action->setObjectName(QLatin1String(name));
        return action;
    };

    m_navGroup = new QActionGroup(this);
    m_navGroup->setExclusive(false);
    m_nextPage = make(m_navGroup, tr("Next page"), "Printing/go-next", "nextPageAction");
    m_prevPage = make(m_navGroup, tr("Previous page"), "Printing/go-previous", "previousPageAction");
    m_firstPageAction = make(m_navGroup, tr("First page"), "Printing/go-first", "firstPageAction");
    m_lastPage = make(m_navGroup, tr("Last page"), "Printing/go-last", "lastPageAction");
    // One slot serves the four actions and tells them apart by the pointer it receives.
    connect(m_navGroup, &QActionGroup::triggered, this, &DlgPrintPreview2::_q_navigate);

    // The group starts out exclusive, and that flag doubles as the sign that a fit is in force:
    // SetFitMode switches it and the zoom slots read it.
    m_fitGroup = new QActionGroup(this);
    m_fitWidth = make(m_fitGroup, tr("Fit width"), "Printing/fit-width", "fitWidthAction");
    m_fitPage = make(m_fitGroup, tr("Fit page"), "Printing/fit-page", "fitPageAction");
    m_fitWidth->setCheckable(true);
    m_fitPage->setCheckable(true);
    m_fitPage->setChecked(true);
    // Must point to one of the two fit actions from the start, since SetFitMode checks it without
    // testing for null.
    m_lastFit = m_fitPage;
    connect(m_fitGroup, &QActionGroup::triggered, this, &DlgPrintPreview2::_q_fit);

    // The zoom actions have no slot here. BuildWindow connects the clicked signal of their tool
    // buttons, and the group serves to switch both on or off together.
    m_zoomGroup = new QActionGroup(this);
    m_zoomIn = make(m_zoomGroup, tr("Zoom +"), "zoomin", "zoomInAction");
    m_zoomOut = make(m_zoomGroup, tr("Zoom -"), "zoomout", "zoomOutAction");

    m_modeGroup = new QActionGroup(this);
    m_singleMode = make(m_modeGroup, tr("Show single page"), "Printing/view-page-one",
                        "singleModeAction");
    m_facingMode = make(m_modeGroup, tr("Show facing pages"), "Printing/view-page-sided",
                        "facingModeAction");
    m_overviewMode = make(m_modeGroup, tr("Show overview of all pages"),
                          "Printing/view-page-multi", "overviewModeAction");
    for (QAction *action : m_modeGroup->actions())
        action->setCheckable(true);
    m_singleMode->setChecked(true);
    connect(m_modeGroup, &QActionGroup::triggered, this, &DlgPrintPreview2::_q_setMode);

    m_printGroup = new QActionGroup(this);
    m_printGroup->setExclusive(false);
    m_export = make(m_printGroup, tr("Export"), "pdfex", "exportAction");
    // The button itself makes a PDF, the same as the menu's default entry; the other formats are
    // reached through the menu.
    connect(m_export, &QAction::triggered, this, &DlgPrintPreview2::_q_exportPdf);
    auto *exportMenu = new QMenu(tr("Export"), this);
    m_exportPdf = make(nullptr, tr("Create P&df..."), "pdfex", "exportPdfAction");
    m_exportHtml = make(nullptr,
                        AppText(AppText::ARCHIVIA_TO).AddArg(tr("&Html")).GetText() +
                            QStringLiteral("..."),
                        nullptr, "exportHtmlAction");
    m_exportExcel = make(nullptr,
                         AppText(AppText::ARCHIVIA_TO).AddArg(tr("&Excel")).GetText() +
                             QStringLiteral("..."),
                         nullptr, "exportExcelAction");
    m_exportClipboard = make(nullptr, tr("Copy to &Clipboard"), nullptr, "exportClipboardAction");
    exportMenu->addAction(m_exportPdf);
    exportMenu->addAction(m_exportHtml);
    exportMenu->addAction(m_exportExcel);
    exportMenu->addAction(m_exportClipboard);
    exportMenu->setDefaultAction(m_exportPdf);
    m_export->setMenu(exportMenu);
    connect(m_exportPdf, &QAction::triggered, this, &DlgPrintPreview2::_q_exportPdf);
    connect(m_exportHtml, &QAction::triggered, this, &DlgPrintPreview2::_q_exportHtml);
    connect(m_exportExcel, &QAction::triggered, this, &DlgPrintPreview2::_q_exportExcel);
    connect(m_exportClipboard, &QAction::triggered, this, &DlgPrintPreview2::_q_exportClipboard);

    m_print = make(m_printGroup, tr("Print"), "print", "printAction");
    connect(m_print, &QAction::triggered, this, &DlgPrintPreview2::_q_print);
    m_pageNumbering = make(m_printGroup, tr("Page numbering..."), "page_numbering",
                           "pageNumberingAction");
    connect(m_pageNumbering, &QAction::triggered, this, &DlgPrintPreview2::_q_editPageNumbering);
    m_settings = make(nullptr, tr("Settings..."), "page_setup", "settingsAction");
    connect(m_settings, &QAction::triggered, this, &DlgPrintPreview2::_q_editParameters);
    // Without a store both the action and the menu stay null, so code that uses them tests for
    // that first.
    if (m_compositions) {
        m_compositionsAction = make(nullptr, QString(), nullptr, "compositionsAction");
        m_compositionsMenu = new MenuPreferiti(m_compositions, this);
        m_compositionsAction->setMenu(m_compositionsMenu);
        // The tool bar is looked up when the action is triggered, because it does not exist yet
        // while the actions are made. The name must match the one BuildWindow gives it. The menu
        // opens at the bar's lower left corner.
        connect(m_compositionsAction, &QAction::triggered, this, [this] {
            if (QWidget *button = m_mainWindow ? m_mainWindow->findChild<QToolBar *>(
                                                     QStringLiteral("compositionsToolBar"))
                                               : nullptr)
                m_compositionsMenu->popup(button->mapToGlobal(QPoint(0, button->height())));
        });
        connect(m_compositionsMenu, &MenuPreferiti::PreferitoClicked, this,
                &DlgPrintPreview2::_q_selezionaPreferito);
        connect(m_compositionsMenu, &MenuPreferiti::GestisciClicked, this,
                [this](const QString &) { _q_gestisciPreferiti(); });
    }
    m_close = make(m_printGroup, tr("Close"), nullptr, "closeAction");
    connect(m_close, &QAction::triggered, this, &QWidget::close);
}

void DlgPrintPreview2::BuildWindow()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_mainWindow = new PrintPreviewMainWindow(this);
    // A QMainWindow is a window of its own by default; as a plain widget it sits inside the
    // dialog's layout.
    m_mainWindow->setWindowFlags(Qt::Widget);
    layout->addWidget(m_mainWindow);

    // The view gets this window as the source of its pages, besides its parent widget.
    m_preview = new PagePreviewWidget(this, m_mainWindow);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_mainWindow->setCentralWidget(m_preview);
    m_preview->setFocus();

    m_pageEdit = new QLineEdit(m_mainWindow);
    m_pageEdit->setObjectName(QStringLiteral("pageEdit"));
    m_pageEdit->setAlignment(Qt::AlignRight);
    m_pageEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pageCountLabel = new QLabel(m_mainWindow);
    // editingFinished comes on Enter and also when the focus leaves, so _q_pageNumEdited can run
    // without the number having changed.
    connect(m_pageEdit, &QLineEdit::editingFinished, this, &DlgPrintPreview2::_q_pageNumEdited);

    m_zoomBox = new QComboBox(m_mainWindow);
    m_zoomBox->setObjectName(QStringLiteral("zoomBox"));
    m_zoomBox->setEditable(true);
    m_zoomBox->setMinimumContentsLength(7);
    // A typed percentage is used but not added to the list.
    m_zoomBox->setInsertPolicy(QComboBox::NoInsert);
    auto *zoomEditor = new LineEdit(m_zoomBox);
    zoomEditor->setValidator(new ZoomFactorValidator(zoomEditor));
    m_zoomBox->setLineEdit(zoomEditor);
    // The list holds doubled values so that 12.5 can be written as a whole number: 25 gives 12.5%,
    // 200 gives 100% and 1600 gives 800%.
    for (int factor : {25, 50, 100, 200, 250, 300, 400, 800, 1600})
        m_zoomBox->addItem(ZoomText(factor / 2.0));
    // Typing a percentage and picking one from the list end in the same slot, which reads the
    // editor's text and not the index.
    connect(zoomEditor, &QLineEdit::editingFinished, this, &DlgPrintPreview2::_q_zoomFactorChanged);
    connect(m_zoomBox, QOverload<int>::of(&QComboBox::activated), this,
            &DlgPrintPreview2::_q_zoomFactorChanged);

    auto *navigation = m_mainWindow->addToolBar(tr("Navigation"));
    navigation->setObjectName(QStringLiteral("navigationToolBar"));
    navigation->addAction(m_firstPageAction);
    navigation->addAction(m_prevPage);
    navigation->addAction(m_nextPage);
    navigation->addAction(m_lastPage);
    // The page edit and the page count share one widget, so the tool bar treats them as a single
    // item and keeps them together.
    auto *pages = new QWidget(navigation);
    auto *pagesLayout = new QHBoxLayout(pages);
    pagesLayout->setContentsMargins(0, 0, 0, 0);
    pagesLayout->addWidget(m_pageEdit, 0, Qt::AlignVCenter);
    pagesLayout->addWidget(m_pageCountLabel, 0, Qt::AlignVCenter);
    navigation->addWidget(pages);
    navigation->addSeparator();
    navigation->addAction(m_zoomOut);
    navigation->addAction(m_zoomIn);
    // The buttons exist only once the actions have been added to the bar, so this and the
    // connections below must follow addAction.
    SetupRepeatingButton(navigation, m_zoomOut);
    SetupRepeatingButton(navigation, m_zoomIn);
    // Connected to the button's clicked signal, which repeats while the button is held down.
    if (auto *button = qobject_cast<QToolButton *>(navigation->widgetForAction(m_zoomIn)))
        connect(button, &QToolButton::clicked, this, &DlgPrintPreview2::_q_zoomIn);
    if (auto *button = qobject_cast<QToolButton *>(navigation->widgetForAction(m_zoomOut)))
        connect(button, &QToolButton::clicked, this, &DlgPrintPreview2::_q_zoomOut);
    navigation->addWidget(m_zoomBox);
    navigation->addAction(m_fitWidth);
    navigation->addAction(m_fitPage);

    auto *printing = m_mainWindow->addToolBar(tr("Print"));
    printing->setObjectName(QStringLiteral("printToolBar"));
    printing->addAction(m_print);
    printing->addAction(m_export);

    auto *settings = m_mainWindow->addToolBar(tr("Settings"));
    settings->setObjectName(QStringLiteral("compositionsToolBar"));
    if (m_compositionsAction) {
        settings->layout()->setSpacing(5);
        settings->addAction(m_compositionsAction);
    }
    // A document handed in ready-made has no parameters to edit, so the button appears only with a
    // creator. The action itself exists in both cases, and code that enables or disables it need
    // not test for null.
    if (m_creator)
        settings->addAction(m_settings);
    settings->addAction(m_pageNumbering);
    settings->addSeparator();
    settings->addAction(m_close);

    m_progress = new WdgProgress(m_mainWindow->statusBar());
    m_mainWindow->statusBar()->addWidget(m_progress);
    // Hidden until a layout or another long operation has something to report.
    m_progress->hide();
    UpdateCompositionsAction();
}

QStatusBar *DlgPrintPreview2::GetStatusBar() const
{
    return m_mainWindow->statusBar();
}

// Lays the report out before the window appears. If that leaves no output, because the layout was
// cancelled or there is no document, the window is not shown and the result is 0, the value of
// QDialog::Rejected. m_prepared keeps setVisible from laying out a second time.
int DlgPrintPreview2::Exec()
{
    Prepare();
    m_prepared = true;
    if (!m_output)
        return 0;
    return exec();
}

void DlgPrintPreview2::setVisible(bool visible)
{
    // Reached when the window is shown by show() instead of Exec, or shown again after
    // ReleaseMemory. While a layout is running, none is started here.
    if (visible && !m_prepared && !m_layoutRunning) {
        Prepare();
        m_prepared = true;
    }
    if (visible) {
        m_preview->updatePreview();
        m_preview->updateGeometry();
    }
    // Read before the base class call, after which isVisible would already be false. Only a window
    // that really goes from shown to hidden gives its pages back; hiding a hidden one does nothing
    // more.
    const bool hiding = !visible && isVisible();
    QDialog::setVisible(visible);
    if (hiding)
        ReleaseMemory();
}

void DlgPrintPreview2::ReleaseMemory()
{
    // A layout of the first page still running (its progress lets events in) finishes first.
    if (m_layoutRunning)
        return;
    // The rest of the layout works on m_output, so it is stopped before the output is dropped, and
    // the output is dropped before the document it refers to.
    StopLayoutBehind();
    m_wantedPage = 0;
    m_output.reset();
    m_preview->ReleasePages();
    // The next showing builds and lays out anew.
    m_prepared = false;
    // The pointers are set to null because RebuildReport and the destructor delete them again. A
    // caller's document stays and is used for the next layout.
    if (m_creator) {
        delete m_document;
        m_document = nullptr;
        delete m_styleSheet;
        m_styleSheet = nullptr;
    }
    GiveBackFreeMemory();
}

void DlgPrintPreview2::closeEvent(QCloseEvent *event)
{
    StoreWindowState();
    // m_busy is set only while RebuildBusy runs. Closing the window then cancels the operation
    // instead of letting it finish unseen.
    if (m_busy) {
        if (WaitTool *tool = WaitTool::Instance())
            tool->Cancel();
    }
    // The base class is not called, so its reject() and with it done() are not run on this path;
    // the window state is therefore stored above. Accepting lets close() hide the window, and
    // setVisible then gives the pages back.
    event->accept();
}

void DlgPrintPreview2::done(int result)
{
    // Stored while the window still has its place and size on the screen.
    StoreWindowState();
    // A window that is gone lays nothing out behind it and keeps no pages (setVisible gives
    // them back); shown again, it starts anew.
    QDialog::done(result);
}

// ---- Building and laying out ------------------------------------------------------------

void DlgPrintPreview2::RebuildReport()
{
    // The layout stops first, then the pages go, then the document they refer to. Another order
    // would leave the output with pointers to deleted nodes.
    StopLayoutBehind();
    m_output.reset();
    // A document handed in by the caller cannot be built again; it is kept and only laid out anew.
    if (!m_creator)
        return;
    delete m_document;
    delete m_styleSheet;
    // Both must be replaced before GetPageSize is called, which reads m_styleSheet and would
    // otherwise look at the deleted one.
    m_document = new Report::DocumentNode;
    m_styleSheet = new Report::CssStyleSheet;
    const QSizeF page = GetPageSize();
    const QMarginsF margins = Report::PrinterMargin(m_printer.get());
    m_creator->CreaReport(m_document, m_styleSheet, page, margins);
}

// The creator decides if there is one, otherwise the page size in the style sheet. A sheet that
// names neither orientation gives portrait.
int DlgPrintPreview2::GetOrientamento() const
{
    if (m_creator)
        return m_creator->GetOrientamentoPagina();
    const Report::CssPageSize size = Report::PageSizeOfSheet(m_styleSheet);
    if (size.IsPortrait())
        return Report::CssPageSize::Portrait;
    if (size.IsLandscape())
        return Report::CssPageSize::Landscape;
    return Report::CssPageSize::Portrait;
}

// The size in points, already turned to the orientation. A size named in the style sheet comes
// first; otherwise the printer's paper is taken in the direction GetOrientamento gives.
QSizeF DlgPrintPreview2::GetPageSize() const
{
    Report::CssPageSize size = Report::PageSizeOfSheet(m_styleSheet);
    if (size.GetKind() == Report::CssPageSize::KindDefault)
        size = Report::PageSizeFromPrinter(m_printer.get(), GetOrientamento());
    const QPair<double, double> oriented = size.GetOrientedSize();
    return QSizeF(oriented.first, oriented.second);
}

void DlgPrintPreview2::SetReportTitle(const QString &title)
{
    m_reportTitle = title;
    UpdateTitle();
}

// The creator's title comes first, so a title given to SetReportTitle shows only for a ready-made
// document. After it comes the document's own title, and without a document the result is empty.
QString DlgPrintPreview2::GetReportTitle() const
{
    if (m_creator)
        return m_creator->GetTitoloReport();
    if (!m_reportTitle.isEmpty())
        return m_reportTitle;
    return m_document ? m_document->GetTitle() : QString();
}

void DlgPrintPreview2::LayoutReport()
{
    StopLayoutBehind();
    m_output.reset();
    if (!m_document || !m_styleSheet)
        return;
    // A paper size named by the report replaces the printer's; otherwise the printer keeps the
    // paper it has.
    const Report::CssPageSize sheetSize = Report::PageSizeOfSheet(m_styleSheet);
    if (sheetSize.GetKind() != Report::CssPageSize::KindDefault) {
        const QPair<double, double> paper = sheetSize.GetSize();
        // The printer gets the size unturned and the orientation separately below. Passing the
        // turned size as well would turn a landscape page twice. ExactMatch keeps a size of the
        // report's own from being taken for a similar standard one.
        m_printer->setPageSize(
            QPageSize(QSizeF(paper.first, paper.second), QPageSize::Point, QString(),
                      QPageSize::ExactMatch));
    }
    m_printer->setPageOrientation(GetOrientamento() == Report::CssPageSize::Landscape
                                      ? QPageLayout::Landscape
                                      : QPageLayout::Portrait);
    const QSizeF page = GetPageSize();
    m_output = std::make_unique<Report::ReportQtOut>(m_document->GetTitle(), page.width(),
                                                     page.height());
    m_output->SetStartNumber(m_firstPage);
    m_output->SetNumberPrefix(m_pagePrefix);
    m_output->SetRecordPages(true);
    // Connected before the layout starts, because a short report can finish within this method.
    // LayoutFinished tells the two cases apart by m_behind, which is still false here.
    connect(m_output.get(), &Report::ReportQtOut::LayoutFinished, this,
            &DlgPrintPreview2::LayoutFinished);
    {
        // Lives only for this block, so the progress service has let go of the window before the
        // rest is laid out in slices.
        Report::WaitToolReportOut progress(m_output.get());
        m_output->StartLayout(m_document, m_styleSheet, m_printer.get());
        // A layout of more than m_backgroundSteps steps does only its first part here, with a time
        // allowance of 0. A shorter one runs until LayoutPages reports that nothing is left.
        if (m_output->GetLayoutSteps() > m_backgroundSteps)
            m_output->LayoutPages(0);
        else
            while (m_output->LayoutPages(std::numeric_limits<int>::max())) {
            }
    }
    // Everything was laid out at once, or the user cancelled. A cancel here leaves no output at
    // all, which is what makes Exec return without showing the window.
    if (!m_output->IsLayoutRunning()) {
        if (m_output->WasCancelled())
            m_output.reset();
        return;
    }
    // The first page is shown now; the rest follows in slices of the event loop, with a
    // progress of its own: the program's progress service would hold the window's input.
    m_behind = true;
    // Must come after m_behind is set and before events are handled again, so that no print or
    // export begins with only some of the pages.
    SetPagesComplete(false);
    // The page being worked on is the one after those already finished: with 4 pages done the text
    // names page 5. The connection ends with m_output.
    connect(m_output.get(), &Report::IReportOut::LayoutProgressChanged, this, [this](long pos) {
        m_progress->SetProgress(tr("Layouting page %1").arg(GetOutput()->GetPageCount() + 1),
                                int(pos));
    });
    m_progress->SetProgress(tr("Layouting page %1").arg(2), 0);
    m_progress->show();
    // A delay of 0 starts the first slice as soon as the events already waiting have been handled.
    m_sliceTimer.start(0);
}

void DlgPrintPreview2::LayoutSlice()
{
    // m_inSlice stops a second slice from starting inside the first, should an event arrive while
    // LayoutPages is at work.
    if (!m_output || !m_output->IsLayoutRunning() || m_inSlice)
        return;
    m_inSlice = true;
    const bool more = m_output->LayoutPages(LayoutSliceMs);
    m_inSlice = false;
    // When nothing is left, the end is LayoutFinished's business. The output is tested as well,
    // since it may have been dropped while the slice ran, and nothing below may touch it then.
    if (!more || !m_output)
        return;
    // The page view paints only what is in sight: new pages cost nothing until scrolled to.
    m_preview->PagesAdded();
    // The user asked for this page before it existed; it is shown as soon as the count reaches it,
    // and the wish is forgotten so that later slices do not jump back.
    if (m_wantedPage > 0 && m_output->GetPageCount() >= m_wantedPage) {
        m_preview->setCurrentPage(m_wantedPage);
        m_wantedPage = 0;
    }
    // Goes through the event loop between slices, so scrolling, zooming and cancelling keep
    // working.
    m_sliceTimer.start(0);
}

// Called before m_output is dropped or replaced. The timer is stopped in any case, but the
// progress bar and the actions are touched only if a layout was running behind the first page,
// since only then had they been changed.
void DlgPrintPreview2::StopLayoutBehind()
{
    m_sliceTimer.stop();
    if (!m_behind)
        return;
    m_behind = false;
    m_progress->hide();
    SetPagesComplete(true);
}

void DlgPrintPreview2::LayoutFinished()
{
    m_sliceTimer.stop();
    // The layout ended within LayoutReport. The progress service reports that end itself, so only
    // the messages about the contents remain.
    if (!m_behind) {
        // A cancelled layout at once leaves no pages, and nothing to say about them.
        if (m_output && !m_output->WasCancelled())
            PostLayoutMessages();
        return;
    }
    // Cleared before the view is refreshed: UpdatePageCount reads it to decide whether the page
    // edit may accept numbers beyond the last page.
    m_behind = false;
    m_progress->hide();
    SetPagesComplete(true);
    // A page asked for beyond the end: the last there is.
    if (m_wantedPage > 0 && m_output) {
        // A wish for page 50 in a report that ends at 12 goes to page 12.
        const int wanted = std::min(m_wantedPage, m_output->GetPageCount());
        m_wantedPage = 0;
        m_preview->PagesAdded();
        m_preview->setCurrentPage(wanted);
    }
    const QString title = GetReportTitle();
    // Unlike a cancel during the first part, this one keeps the output: the pages finished so far
    // stay visible and can be printed.
    const QString note = m_output && m_output->WasCancelled()
                             ? tr("'%1' canceled.", "'Operation' canceled.")
                             : tr("'%1' done.", "'Operation' done.");
    GetStatusBar()->showMessage(note.arg(title), NoteDurationMs);
    PostLayoutMessages();
    // The page count is known only now: every page shows it, and the page edit takes no
    // page beyond it.
    m_shownCount = -1;
    m_preview->updatePreview();
}

void DlgPrintPreview2::PostLayoutMessages()
{
    if (!m_output)
        return;
    // Only a creator can say which element a message belongs to, so a ready-made document reports
    // nothing here.
    const QList<Report::LayoutMessage> messages = m_output->GetMessages();
    if (!m_creator || messages.isEmpty())
        return;
    // A message's dataIndex is a position in this list, so the creator has to list its elements in
    // the order in which it numbered them while building the report.
    const QList<MsgMgrMessage> targets = m_creator->GetMessaggiElementi();
    MsgMgr *manager = Messages();
    if (!manager)
        return;
    // Each cut text is told on its own: a label with two lines cut gives two messages.
    for (const Report::LayoutMessage &message : messages) {
        // A text that belongs to no element of the list is passed over.
        if (message.dataIndex < 0 || message.dataIndex >= targets.size())
            continue;
        const MsgMgrMessage &target = targets.at(message.dataIndex);
        manager->AddMsgRowType1(AppMsg(AppMsg::LAYOUT_TEXT_EXCEEDS_SIZE), target.table,
                                target.row, 0);
    }
}

// Switches whatever needs the finished report or would start it anew: exports, printing,
// numbering, settings and compositions. Navigation, zoom and closing stay available while pages
// are still being added.
void DlgPrintPreview2::SetPagesComplete(bool complete)
{
    for (QAction *action : {m_export, m_exportPdf, m_exportHtml, m_exportExcel, m_exportClipboard,
                            m_print, m_pageNumbering, m_settings})
        action->setEnabled(complete);
    if (m_compositionsAction)
        m_compositionsAction->setEnabled(complete);
    if (m_compositionsMenu)
        m_compositionsMenu->setEnabled(complete);
}

void DlgPrintPreview2::Prepare()
{
    // The layout lets events through to show its progress; one of them may ask for pages
    // again. The running layout must finish (or be cancelled) first: a second one would
    // delete the pages and the document the first is working on.
    if (m_layoutRunning)
        return;
    // Set around both steps, because the preview methods test it to stay away from the document
    // and the output while these are being replaced. m_prepared is not set here; that is left to
    // the callers.
    m_layoutRunning = true;
    RebuildReport();
    LayoutReport();
    m_layoutRunning = false;
}

// For a layout asked for while the window is in use: the actions are off meanwhile, and m_busy
// lets closeEvent cancel it. The actions come back last, when m_behind already tells whether pages
// are still to follow.
void DlgPrintPreview2::RebuildBusy()
{
    SetBusy(true);
    m_busy = true;
    Prepare();
    m_busy = false;
    SetBusy(false);
}

void DlgPrintPreview2::paintDocument(QPrinter *printer)
{
    // Pages asked for while a layout runs: there are none yet.
    if (m_layoutRunning)
        return;
    // Changed numbering, settings or composition take effect here or in PreparePreviewPages. The
    // flag is set even after a cancelled layout, so that one is not started again at each request
    // for pages.
    if (!m_prepared) {
        RebuildBusy();
        m_prepared = true;
    }
    // There is no output after a cancelled layout, and nothing is painted.
    if (m_output)
        m_output->PaintDocument(printer);
}

void DlgPrintPreview2::PreparePreviewPages()
{
    // Pages asked for while a layout runs: there are none yet.
    if (m_layoutRunning)
        return;
    if (!m_prepared) {
        RebuildBusy();
        m_prepared = true;
    }
}

// While pages are being added behind the first, this is the number finished so far, so it grows
// with the slices. It is 0 during the first part of a layout and after a cancelled one.
int DlgPrintPreview2::GetPreviewPageCount() const
{
    return m_output && !m_layoutRunning ? m_output->GetPageCount() : 0;
}

QSizeF DlgPrintPreview2::GetPreviewPageSize(int page) const
{
    return m_output ? m_output->GetPageSize(page) : QSizeF();
}

void DlgPrintPreview2::PaintPreviewPage(int page, QImage &image)
{
    // A page in the middle of its layout is not painted; the view asks again afterwards.
    if (!m_output || m_layoutRunning)
        return;
    const QSizeF points = m_output->GetPageSize(page);
    // An empty size would lead to a division by zero in the scale below.
    if (points.width() <= 0 || points.height() <= 0)
        return;
    // Painted with the printer's resolution, as the layout measured, and scaled down: the
    // page shows what the printer prints.
    const int dpiX = m_printer->logicalDpiX() > 0 ? m_printer->logicalDpiX() : 1200;
    // 1200 stands in for a printer that reports no resolution, so the scale below has no zero to
    // divide by.
    const int dpiY = m_printer->logicalDpiY() > 0 ? m_printer->logicalDpiY() : 1200;
    // An image stores its resolution in dots per metre, and an inch is 0.0254 m: 1200 dpi becomes
    // 47244.
    image.setDotsPerMeterX(qRound(dpiX / 0.0254));
    image.setDotsPerMeterY(qRound(dpiY / 0.0254));
    // Drawn as the layout measured: with the PDF's metrics when the layout had them.
    Report::QtDevice device;
    device.SetPdfMetrics(m_output->GetDevice() && m_output->GetDevice()->HasPdfMetrics());
    device.Begin(&image);
    QPainter *painter = device.GetPainter();
    // The device could not begin on this image, for instance because it is null; it is left as it
    // was.
    if (!painter)
        return;
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                            QPainter::SmoothPixmapTransform);
    // A point is 1/72 inch, so the page is points * dpi / 72 printer dots wide. At 1200 dpi a
    // width of 595 points makes about 9917 dots, and an image 595 pixels wide gets a scale of
    // 0.06.
    painter->scale(image.width() / (points.width() * dpiX / 72.0),
                   image.height() / (points.height() * dpiY / 72.0));
    m_output->PaintPage(&device, page);
    // The painter must be finished before the view uses the image.
    device.End();
}

// Switches off everything that would act on pages being replaced. The Close action is left out, so
// the window can still be closed.
void DlgPrintPreview2::SetBusy(bool busy)
{
    for (QActionGroup *group : {m_navGroup, m_fitGroup, m_zoomGroup, m_modeGroup})
        group->setEnabled(!busy);
    for (QAction *action : {m_export, m_exportPdf, m_exportHtml, m_exportExcel, m_exportClipboard,
                            m_print, m_pageNumbering, m_settings})
        action->setEnabled(!busy);
    if (m_compositionsAction)
        m_compositionsAction->setEnabled(!busy);
    if (m_compositionsMenu)
        m_compositionsMenu->setEnabled(!busy);
    // The new layout may have another number of pages, so the navigation actions are set again for
    // the current page.
    if (!busy)
        UpdateNavigation();
    // A rebuild can return with only its first page laid out. The export and print actions enabled
    // above then go off again until LayoutFinished.
    if (!busy && m_behind)
        SetPagesComplete(false);
}

// ---- Navigation, zoom and modes ---------------------------------------------------------

void DlgPrintPreview2::_q_previewChanged()
{
    UpdateNavigation();
    UpdatePageCount();
    UpdateZoomText();
}

// Pages are counted from 1. With no pages the forward actions are off as well, since the current
// page is then not below the count.
void DlgPrintPreview2::UpdateNavigation()
{
    const int current = m_preview->currentPage();
    const int count = m_preview->pageCount();
    m_nextPage->setEnabled(current < count);
    m_lastPage->setEnabled(current < count);
    m_prevPage->setEnabled(current > 1);
    m_firstPageAction->setEnabled(current > 1);
    // Overwrites whatever stands in the edit, which is why _q_pageNumEdited writes a page still
    // being waited for back into it.
    m_pageEdit->setText(QString::number(current));
}

void DlgPrintPreview2::UpdatePageCount()
{
    const int count = m_preview->pageCount();
    // Called at every scroll: only a new count changes anything.
    if (count == m_shownCount)
        return;
    m_shownCount = count;
    m_pageCountLabel->setText(QStringLiteral("/ %1").arg(count));
    // The edit is made wide enough for one digit more than the count has: 120 pages give the width
    // of "8888", plus the frame on both sides and 4 pixels.
    const int digits = QString::number(count).size();
    const int width = QFontMetrics(font()).horizontalAdvance(QString(digits + 1, QLatin1Char('8')));
    QStyleOptionFrame option;
    option.initFrom(m_pageEdit);
    m_pageEdit->setFixedWidth(width + 2 * m_pageEdit->style()->pixelMetric(
                                          QStyle::PM_DefaultFrameWidth, &option, m_pageEdit) +
                              4);
    // While pages are laid out behind the first, a page beyond them may be asked for.
    delete m_pageEdit->validator();
    // The old validator belongs to the edit and would stay until the edit is destroyed, so it is
    // deleted before this one takes its place. The upper limit is at least 1, which keeps the
    // range valid when there are no pages.
    m_pageEdit->setValidator(new QIntValidator(1, m_behind ? std::numeric_limits<int>::max()
                                                           : std::max(count, 1),
                                               m_pageEdit));
}

// The factor is a fraction and the box shows percent with one decimal: 0.5 becomes "50.0%".
void DlgPrintPreview2::UpdateZoomText()
{
    m_zoomBox->lineEdit()->setText(QString::asprintf("%.1f%%", m_preview->zoomFactor() * 100));
}

void DlgPrintPreview2::_q_pageNumEdited()
{
    bool ok = false;
    const int page = m_pageEdit->text().toInt(&ok);
    // An empty or unreadable number leaves the page as it is.
    if (!ok)
        return;
    // Beyond the pages laid out so far: the page is gone to when it is there.
    if (m_behind && page > m_preview->pageCount()) {
        // With 12 pages finished and 40 typed, the view goes to page 12 for now and LayoutSlice
        // moves on to 40 once it is there. The 40 is written back last, because moving the view
        // can put the current page into the edit.
        m_wantedPage = page;
        m_preview->setCurrentPage(m_preview->pageCount());
        m_pageEdit->setText(QString::number(page));
        return;
    }
    // A page that can be shown now replaces an earlier wish for a later one.
    m_wantedPage = 0;
    m_preview->setCurrentPage(page);
}

// The step is not checked against the ends here, since UpdateNavigation switches off the actions
// that would lead past them. While pages are still being added, the last page is the last one
// finished so far.
void DlgPrintPreview2::_q_navigate(QAction *action)
{
    int page = m_preview->currentPage();
    if (action == m_prevPage)
        page -= 1;
    else if (action == m_nextPage)
        page += 1;
    else if (action == m_firstPageAction)
        page = 1;
    else if (action == m_lastPage)
        page = m_preview->pageCount();
    m_preview->setCurrentPage(page);
    UpdateNavigation();
}

void DlgPrintPreview2::SetFitMode(bool on)
{
    // The group stops being exclusive so that neither fit need be checked. m_lastFit is left
    // alone, which lets the same fit return later.
    if (!on) {
        m_fitGroup->setExclusive(false);
        m_fitWidth->setChecked(false);
        m_fitPage->setChecked(false);
        return;
    }
    m_fitGroup->setExclusive(true);
    // Turning the fit off unchecked both actions: the one checked last comes back.
    m_lastFit->setChecked(true);
}

void DlgPrintPreview2::_q_fit(QAction *action)
{
    action->setChecked(true);
    // Must be set before SetFitMode, which checks the action m_lastFit points to.
    m_lastFit = action;
    SetFitMode(true);
    if (action == m_fitPage)
        m_preview->fitInView();
    else
        m_preview->fitToWidth();
}

void DlgPrintPreview2::_q_zoomIn()
{
    // A zoom chosen by hand ends the fit; otherwise the fit action would stay checked for a size
    // it no longer describes.
    if (m_fitGroup->isExclusive())
        SetFitMode(false);
    m_preview->zoomIn(1.1);
    UpdateZoomText();
}

void DlgPrintPreview2::_q_zoomOut()
{
    if (m_fitGroup->isExclusive())
        SetFitMode(false);
    m_preview->zoomOut(1.1);
    UpdateZoomText();
}

void DlgPrintPreview2::_q_zoomFactorChanged()
{
    QString text = m_zoomBox->lineEdit()->text();
    text.remove(QLatin1Char('%'));
    bool ok = false;
    // Read with the system's decimal sign first, so "12,5" works where a comma is usual. A text
    // that fails is tried again with a decimal point, the form in which ZoomText and
    // UpdateZoomText write it.
    double value = QLocale::system().toDouble(text, &ok);
    if (!ok)
        value = text.toDouble(&ok);
    if (!ok)
        return;
    // The same limits as the validator's. The view takes a fraction, so 150 becomes 1.5.
    value = std::clamp(value, 1.0, 1000.0);
    m_preview->setZoomFactor(value / 100.0);
    // Writes the value back in one form: "50" becomes "50%", and a clamped value shows what was
    // really applied.
    m_zoomBox->setEditText(ZoomText(value));
    SetFitMode(false);
}

void DlgPrintPreview2::_q_setMode(QAction *action)
{
    // With all pages in view neither a fit nor a current page has a use, so those controls go off.
    // m_lastFit keeps the fit for the return to another mode.
    if (action == m_overviewMode) {
        m_preview->setViewMode(QPrintPreviewWidget::AllPagesView);
        SetFitMode(false);
        m_fitGroup->setEnabled(false);
        m_navGroup->setEnabled(false);
        m_pageEdit->setEnabled(false);
        m_pageCountLabel->setEnabled(false);
        return;
    }
    m_preview->setViewMode(action == m_facingMode ? QPrintPreviewWidget::FacingPagesView
                                                  : QPrintPreviewWidget::SinglePageView);
    m_fitGroup->setEnabled(true);
    m_navGroup->setEnabled(true);
    m_pageEdit->setEnabled(true);
    m_pageCountLabel->setEnabled(true);
    // Also checks the remembered fit action again; the view itself is fitted by the call below.
    SetFitMode(true);
    // The fit that was checked last applies again.
    if (m_lastFit == m_fitWidth)
        m_preview->fitToWidth();
    else
        m_preview->fitInView();
    // Enabling the group does not look at the current page, so the actions are set for it again.
    UpdateNavigation();
}

// ---- Window state ------------------------------------------------------------------------

void DlgPrintPreview2::SizeToShowAPage()
{
    // The window is sized for the screen its owner is on; without an owner the primary screen is
    // used.
    const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The available area leaves out what the desktop keeps for itself, such as a task bar.
    const QRect available = screen->availableGeometry();
    resize(available.size() * DefaultScreenShare);
}

void DlgPrintPreview2::RestoreWindowState()
{
    // The state is a line of seven numbers separated by spaces, in the order StoreWindowState
    // writes them: maximised, x, y, width, height, zoom mode, zoom factor. Without settings or a
    // stored line the window gets its default size.
    const ImpostazioniBase *settings = GetImpostazioniBase();
    if (!settings || settings->PreviewWindow.isEmpty()) {
        SizeToShowAPage();
        return;
    }
    const QStringList parts = settings->PreviewWindow.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A number that is not there gives the stated default, one that cannot be read gives 0. The
    // line "0 10 20 800 600" has no zoom mode, so it restores place and size and falls back to
    // mode 1, the fit to width.
    const auto value = [&parts](int index, double missing) {
        bool ok = false;
        const double number = parts.value(index).toDouble(&ok);
        return index < parts.size() && ok ? number : (index < parts.size() ? 0.0 : missing);
    };
    const bool maximised = value(0, 0) == 1;
    const int x = int(value(1, 0));
    const int y = int(value(2, 0));
    const int width = int(value(3, 0));
    const int height = int(value(4, -1));
    const int zoomMode = int(value(5, 1));
    const double zoomFactor = value(6, 100);
    // A maximised window does not take over the stored place and size. A width or height that is
    // missing or not positive leads to the default size.
    if (maximised) {
        setWindowState(windowState() | Qt::WindowMaximized);
    } else if (width > 0 && height > 0) {
        resize(width, height);
        move(x, y);
    } else {
        SizeToShowAPage();
    }
    // Mode 2 fits the whole page, 0 stands for a zoom factor of its own, and any other number fits
    // the width. The checked action, m_lastFit and the view's mode are set together, since the
    // later fit and zoom slots rely on their agreeing.
    if (zoomMode == 2) {
        m_fitPage->setChecked(true);
        m_lastFit = m_fitPage;
        m_preview->setZoomMode(QPrintPreviewWidget::FitInView);
    } else if (zoomMode != 0) {
        m_fitWidth->setChecked(true);
        m_lastFit = m_fitWidth;
        m_preview->setZoomMode(QPrintPreviewWidget::FitToWidth);
    } else if (zoomFactor >= 1) {
        SetFitMode(false);
        m_preview->setZoomFactor(zoomFactor);
    }
}

// Changes only the settings object, and does nothing without one. It runs from both closeEvent and
// done, and running it twice just writes the same kind of line again.
void DlgPrintPreview2::StoreWindowState()
{
    ImpostazioniBase *settings = GetImpostazioniBase();
    if (!settings)
        return;
    // Stays 0 when the view has neither fit, which stands for a zoom factor of its own.
    int zoomMode = 0;
    if (m_preview->zoomMode() == QPrintPreviewWidget::FitToWidth)
        zoomMode = 1;
    else if (m_preview->zoomMode() == QPrintPreviewWidget::FitInView)
        zoomMode = 2;
    // RestoreWindowState finds these by position, so a new value belongs at the end; lines stored
    // earlier then still read correctly.
    const QStringList values = {isMaximized() ? QStringLiteral("1") : QStringLiteral("0"),
                                QString::number(pos().x()),
                                QString::number(pos().y()),
                                QString::number(width()),
                                QString::number(height()),
                                QString::number(zoomMode),
                                QString::number(m_preview->zoomFactor())};
    QString text;
    // This leaves a space at the end, which the reader drops together with other empty parts.
    for (const QString &item : values)
        text += item + QLatin1Char(' ');
    settings->PreviewWindow = text;
}

// ---- Printing and exports ----------------------------------------------------------------

void DlgPrintPreview2::_q_print()
{
    // The job has a printer object of its own. m_printer, with which the pages were measured,
    // changes only if the user picks another orientation or paper.
    QPrinter printer(QPrinter::HighResolution);
    ApplyDefaultPrinter(&printer);
    // Without a printer the user learns why, and the print dialog still offers a PDF file.
    const bool noPrinter = printer.outputFormat() != QPrinter::NativeFormat;
    if (noPrinter) {
        if (MsgMgr *manager = Messages())
            manager->AddMsg(AppMsg(AppMsg::STAMPANTE_NON_INSTALLATA));
    }
    // Goes to the dialog filled with the present state and comes back with the user's choice. An
    // orientation of 1 means landscape and 2 portrait, here and in the comparisons below.
    kiv::PrintChoice choice;
    choice.pdfOnly = noPrinter;
    choice.printerName = printer.printerName();
    choice.orientation = m_printer->pageLayout().orientation() == QPageLayout::Landscape ? 1 : 2;
    const QSizeF ownPaper = m_printer->pageLayout().pageSize().size(QPageSize::Millimeter);
    choice.paperWidthMm = ownPaper.width();
    choice.paperHeightMm = ownPaper.height();
    const int pageCount = m_output ? m_output->GetPageCount() : 0;
    // Without pages no range is offered, and the upper limit of 1 merely keeps the limits in
    // order.
    choice.offerPageRange = pageCount > 0;
    choice.minPage = 1;
    choice.maxPage = std::max(pageCount, 1);
    bool accepted = kiv::GetUserDialogs().ChoosePrint(choice);
    if (noPrinter) {
        // Without a printer only a PDF file can take the pages.
        accepted = accepted && !choice.pdfFile.isEmpty();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(choice.pdfFile);
    } else {
        printer.setPrinterName(choice.printerName);
    }
    // Orientation and paper are taken over whatever accepted says; accepted decides only whether
    // the pages are printed.
    printer.setPageOrientation(choice.orientation == 1 ? QPageLayout::Landscape
                                                       : QPageLayout::Portrait);
    bool redo = false;
    // The pages were laid out for the old orientation, so m_printer has to take the new one before
    // the report is built again.
    if (choice.orientation != (m_printer->pageLayout().orientation() == QPageLayout::Landscape ? 1 : 2)) {
        m_printer->setPageOrientation(printer.pageLayout().orientation());
        redo = true;
    }
    // A relative comparison that ignores mere rounding: for 210 mm the tolerance is 2.1e-10 mm, so
    // 210.1 counts as another paper.
    const auto differs = [](double a, double b) {
        return std::abs(a - b) > 1e-12 * std::max(std::abs(a), std::abs(b));
    };
    // A paper size of 0 or less means that none was chosen, and the present one stays.
    if (choice.paperWidthMm > 0 && choice.paperHeightMm > 0 &&
        (differs(choice.paperWidthMm, ownPaper.width()) ||
         differs(choice.paperHeightMm, ownPaper.height()))) {
        const QPageSize paper(QSizeF(choice.paperWidthMm, choice.paperHeightMm),
                              QPageSize::Millimeter);
        printer.setPageSize(paper);
        m_printer->setPageSize(paper);
        redo = true;
    }
    // Laid out for the new page before anything is printed. The layout can be cancelled, which
    // leaves no output; the test below covers that.
    if (redo)
        RebuildBusy();
    if (accepted && m_output) {
        switch (choice.range) {
        case kiv::PrintChoice::CurrentPage:
            printer.setPrintRange(QPrinter::PageRange);
            // A range from the current page to itself prints just that page.
            printer.setFromTo(m_preview->currentPage(), m_preview->currentPage());
            break;
        case kiv::PrintChoice::PageRange:
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(choice.fromPage, choice.toPage);
            break;
        case kiv::PrintChoice::AllPages:
            // No range is set, so the printer object keeps its default of printing the whole
            // document.
            break;
        }
        m_output->PaintDocument(&printer);
        // A PDF file is no printer, so it does not replace the remembered name.
        if (!noPrinter)
            RememberPrinterName(&printer);
    }
    // The view follows only after printing, and only if the pages have changed.
    if (redo)
        m_preview->updatePreview();
}

void DlgPrintPreview2::Export(int fileType)
{
    if (!m_document || !m_styleSheet)
        return;
    const FileTypeFilter type(fileType);
    // The proposed name comes from the report's title, made valid as a file name, with the first
    // extension of the chosen type.
    const QString base =
        TipoFile::EstraiNomeFile(TipoFile::NomeFileValido(GetReportTitle()), true);
    QString fileName = base + QLatin1Char('.') + type.GetFirstExtension();
    bool display = false;
    // m_directory is a member, so it lasts from one export to the next; it starts as the user's
    // documents folder.
    if (!kiv::GetUserDialogs().ChooseSaveAndDisplay(fileName, FileTypeFilterString(type, true),
                                                    m_directory, display))
        return;
    fileName = TipoFile::AggiungiPath(fileName, m_directory);
    // The export works from the document and the style sheet, not from the pages in m_output, so
    // it does not depend on what the view has painted.
    Report::ReportExporterTool tool(m_document, m_styleSheet, GetPageSize());
    // A page has its header on paper and in the PDF; the HTML and Excel files say as much once.
    tool.SetWithPageHeader(true);
    bool written = false;
    if (fileType == FileTypePdf) {
        // Start number and prefix are passed on for the PDF only.
        tool.SetStartNumbering(m_firstPage);
        tool.SetPrefixNumbering(m_pagePrefix);
        written = tool.ExportPdf(fileName);
    } else if (fileType == FileTypeHtml) {
        written = tool.ExportHtml(fileName);
    } else {
        written = tool.ExportExcel(fileName);
    }
    if (!written) {
        // A cancelled layout wrote nothing on purpose; anything else the user must learn.
        if (!tool.WasCancelled()) {
            if (MsgMgr *manager = Messages()) {
                QString detail = fileName;
                // The message names the file, followed by the exporter's own explanation if it has
                // one.
                if (!tool.GetLastError().isEmpty())
                    detail += QStringLiteral(": ") + tool.GetLastError();
                manager->AddMsgText(AppMsg(AppMsg::ERR_FILENONSCRIVE), detail);
            }
        }
        return;
    }
    // Opened only when it was written and the user asked to see it. Whether the opening succeeds
    // is deliberately not looked at.
    if (display)
        (void)kiv::ShowWrittenFile(fileName);
}

void DlgPrintPreview2::_q_exportPdf()
{
    Export(FileTypePdf);
}

void DlgPrintPreview2::_q_exportHtml()
{
    Export(FileTypeHtml);
}

void DlgPrintPreview2::_q_exportExcel()
{
    Export(FileTypeExcel);
}

void DlgPrintPreview2::_q_exportClipboard()
{
    if (!m_document || !m_styleSheet)
        return;
    // Needs no name and no folder, so it does not go through Export.
    Report::ReportExporterTool tool(m_document, m_styleSheet, GetPageSize());
    tool.ExportClipboard();
}

// ---- Page numbering, settings and compositions -------------------------------------------

void DlgPrintPreview2::_q_editPageNumbering()
{
    // The dialog works on copies, so cancelling changes nothing. Unchanged values return early as
    // well, which spares a long report a needless layout.
    int first = m_firstPage;
    QString prefix = m_pagePrefix;
    if (!kiv::GetUserDialogs().EditPageNumbering(first, prefix))
        return;
    if (first == m_firstPage && prefix == m_pagePrefix)
        return;
    m_firstPage = first;
    m_pagePrefix = prefix;
    // The numbering is handed to the output when it is created, so new values need a new layout;
    // the refresh brings it about.
    m_prepared = false;
    m_preview->updatePreview();
}

void DlgPrintPreview2::_q_editParameters()
{
    // Edits the composition used last. An empty name becomes the default composition in
    // ApplyComposition.
    ApplyComposition(m_compositions ? m_compositions->GetUltimoSelezionato() : QString(), true);
}

void DlgPrintPreview2::ApplyComposition(const QString &name, bool withDialog)
{
    if (!m_creator)
        return;
    // Without a store the creator edits its own parameters, and a new layout is needed only if the
    // user confirmed them.
    if (!m_compositions) {
        if (withDialog && m_creator->ModificaParametri(this))
            m_prepared = false;
        m_preview->updatePreview();
        return;
    }
    m_prepared = false;
    QString current = name.isEmpty() ? kDefaultComposition : name;
    // The default composition is stored on first use: the parameters are reset and saved under its
    // key, so that loading it below finds something. Other names are expected to exist already.
    if (current == kDefaultComposition && !m_compositions->EsistePreferito(current)) {
        m_creator->ReimpostaParametri();
        m_creator->SalvaPreferito(m_compositions, current);
    }
    m_creator->CaricaPreferito(m_compositions, current);
    // Comes after loading, so the dialog starts from the stored values of this composition.
    if (withDialog)
        m_creator->ModificaPreferito(m_compositions, current, this);
    // Must come before the two updates below, which read the name back from the store.
    m_compositions->SetUltimoSelezionato(current);
    UpdateCompositionsAction();
    UpdateTitle();
    m_preview->updatePreview();
}

// The first argument is not used; the second is the name of the chosen composition.
void DlgPrintPreview2::_q_selezionaPreferito(const QString &, const QString &nome)
{
    if (m_compositions && m_creator)
        ApplyComposition(nome, false);
}

void DlgPrintPreview2::_q_gestisciPreferiti()
{
    if (!m_compositions || !m_creator)
        return;
    // A false result leaves the report, the title and the pages as they are.
    if (!m_creator->GestisciPreferiti(m_compositions, this))
        return;
    const QString name = m_compositions->GetUltimoSelezionato();
    if (name.isEmpty())
        return;
    // Loaded again because the composition in use may itself have been changed while the
    // compositions were being managed. With no name selected there is nothing to load, and the
    // report stays.
    m_creator->CaricaPreferito(m_compositions, name);
    UpdateCompositionsAction();
    UpdateTitle();
    m_prepared = false;
    m_preview->updatePreview();
}

QString DlgPrintPreview2::GetCompositionName() const
{
    const QString name = m_compositions ? m_compositions->GetUltimoSelezionato() : QString();
    // A store that has not kept the default composition yet has no last-selected name: the
    // report then shows the default parameters.
    if (name.isEmpty() || name == kDefaultComposition)
        return AppText(AppText::PREFERITI_DEFAULT).GetText();
    return name;
}

void DlgPrintPreview2::UpdateCompositionsAction()
{
    if (!m_compositionsAction || !m_compositions)
        return;
    m_compositionsAction->setText(GetCompositionName());
}

void DlgPrintPreview2::UpdateTitle()
{
    // With a store the title is the store's own title followed by the composition in brackets.
    // Otherwise it is the report's title, or "Print Preview" if that is empty.
    if (m_compositions) {
        setWindowTitle(m_compositions->GetTitolo() +
                       QStringLiteral(" [%1]").arg(GetCompositionName()));
        return;
    }
    const QString title = GetReportTitle();
    setWindowTitle(title.isEmpty() ? tr("Print Preview") : title);
}

// ---- Progress ----------------------------------------------------------------------------

void DlgPrintPreview2::progressBarShowDelayed()
{
    WaitTool *tool = WaitTool::Instance();
    // An operation that has ended in the meantime ends the polling here, because the timer is not
    // started again.
    if (!tool || !tool->IsRunning())
        return;
    // The bar appears once the time still expected or the time already spent reaches
    // ShowProgressAfterMs; until then the question is asked again every m_pollIntervalMs. Short
    // operations thus pass without a flicker in the status bar.
    if (tool->TimeToCompletion() >= ShowProgressAfterMs || tool->TimeElapsed() >= ShowProgressAfterMs) {
        m_progressTimer.stop();
        progressBarShow();
        return;
    }
    m_progressTimer.start(m_pollIntervalMs);
}

void DlgPrintPreview2::progressBarShow()
{
    m_progress->show();
}

void DlgPrintPreview2::progressBarUpdate(const QString &text, int progress)
{
    m_progress->SetProgress(text, progress);
    // The layout keeps the GUI thread busy: here the window repaints and a cancel gets in
    // (the input guard holds everything else back).
    QCoreApplication::processEvents();
}

void DlgPrintPreview2::progressBarHide(const QString &text)
{
    // Without this a pending poll could still come due after the end of the operation.
    m_progressTimer.stop();
    m_progress->hide();
    // The service still knows whether the finished operation was cancelled, and the note in the
    // status bar says which it was.
    const WaitTool *tool = WaitTool::Instance();
    const QString note = tool && tool->IsCanceled() ? tr("'%1' canceled.", "'Operation' canceled.")
                                                    : tr("'%1' done.", "'Operation' done.");
    GetStatusBar()->showMessage(note.arg(text), NoteDurationMs);
}

#include "tabdatiview.h"

#include "appglobals.h"
#include "appicons.h"
#include "apptext.h"
#include "areaselezione.h"
#include "contexthelp.h"
#include "cstringw.h"
#include "impostazionibase.h"
#include "infomessages.h"
#include "kdtabdati.h"
#include "kivaction.h"
#include "kivcartella.h"
#include "kivclock.h"
#include "kivdelegate.h"
#include "kivlabel.h"
#include "kivlineedit.h"
#include "kivtablemodel.h"
#include "kivtableview.h"
#include "lavoroinparti.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "shortcutkeys.h"
#include "struvista.h"
#include "tipodefcampo.h"
#include "tiporiga.h"
#include "appmsg.h"
#include "datibasecartella.h"
#include "flowlayout.h"
#include "dlglistaviste.h"
#include "dlgstileriga.h"
#include "gruppoundo.h"
#include "operazioneundo.h"
#include "storiaundo.h"
#include "uistylekivano.h"
#include "userdialogs.h"
#include "vistastampa.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

bool KeyMatches(const QKeySequence &typed, const QKeySequence &key)
{
    return typed.matches(key) == QKeySequence::ExactMatch;
}

QString TrTabView(const char *text)
{
    return QCoreApplication::translate("TabDatiView", text);
}

// Today's date as the user would type it in the program's own date order, so that the table
// reads back exactly the day it was given.
QString TodayAsTyped()
{
    CStringW text;
    text.SetQDate(kiv::CurrentDateTime().date());
    (void)text.ConvSNumToDate(GetLocaleDateMask(true));
    return std::move(text);
}

} // namespace

TabDatiView::TabDatiView(KDTabDati *tabella, QWidget *parent) : KivUnitView(tabella, parent)
{
    setObjectName(QStringLiteral("TabDatiView"));
    resize(590, 211);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setWindowTitle(QStringLiteral("Frame"));

    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setSpacing(4);
    verticalLayout->setContentsMargins(0, 3, 0, 0);
    topFrame = new QFrame(this);
    topFrame->setFrameShape(QFrame::NoFrame);
    topFrame->setFrameShadow(QFrame::Raised);
    topFrame->setLineWidth(0);
    horizontalLayout = new QHBoxLayout(topFrame);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    // The names of the views go on in further lines rather than being cut where a single
    // line leaves them too little room; the line takes the width the buttons leave.
    hlyListaViste = new kiv::FlowLayout();
    horizontalLayout->addLayout(hlyListaViste, 1);
    hlyFavoriti = new QHBoxLayout();
    auto makeButton = [this](const char *text, const char *tip) {
        auto *button = new QPushButton(QString::fromLatin1(text), topFrame);
        button->setFlat(true);
        button->setToolTip(TrTabView(tip));
        button->hide();
        hlyFavoriti->addWidget(button);
        return button;
    };
    selectFavoriteButton =
        makeButton("Select favorite", QT_TRANSLATE_NOOP("TabDatiView", "Select composition"));
    editFavoriteButton =
        makeButton("Edit favorite", QT_TRANSLATE_NOOP("TabDatiView", "Edit composition"));
    editFavoriteButton->setText(QString());
    refreshReportButton =
        makeButton("Refresh table", QT_TRANSLATE_NOOP("TabDatiView", "Refresh table"));
    refreshReportButton->setText(QString());
    refreshReportButton->setShortcut(QKeySequence::Refresh);
    horizontalLayout->addLayout(hlyFavoriti);
    verticalLayout->addWidget(topFrame);
    tbvVista = new KivTableView(this);
    tbvVista->setObjectName(QStringLiteral("tbvVista"));
    tbvVista->verticalHeader()->setDefaultSectionSize(35);
    verticalLayout->addWidget(tbvVista);

    floatingBar = new QToolBar(tbvVista->viewport());
    floatingBar->hide();
    floatingBarTimer = new QTimer(this);
    floatingBarTimer->setSingleShot(true);
    floatingBarTimer->setInterval(0);
    connect(floatingBarTimer, &QTimer::timeout, this, &TabDatiView::placeFloatingBar);
    accountCardAction = floatingBar->addAction(TrTabView("Account &cards..."));
    accountCardAction->setObjectName(QStringLiteral("creaSchedaContoTriggered"));
    connect(accountCardAction, &QAction::triggered, this, &TabDatiView::creaSchedaContoTriggered);

    if (tabella) {
        model = new KivTableModel(tabella, tbvVista);
        delegate = new KivDelegate(tbvVista);
        delegate->floatingBar = floatingBar;
        tbvVista->setEditOnClickSingleCellOnly(true);
        tbvVista->verticalHeader()->setDefaultSectionSize(tbvVista->defaultRowHeight(0));
        tbvVista->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        tbvVista->setModel(model);
        tbvVista->setItemDelegate(delegate);
        tbvVista->horizontalHeader()->setStretchLastSection(false);
        tbvVista->horizontalHeader()->setMinimumSectionSize(12);
        aggiornaAltezzaRighe();
        aggiornaViste();

        connect(tabella, &KivDataUnit::NameChanged, this, &TabDatiView::headerChanged);
        QItemSelectionModel *selection = tbvVista->selectionModel();
        connect(selection, &QItemSelectionModel::selectionChanged, this,
                &TabDatiView::currentChanged);
        connect(model, &QAbstractItemModel::dataChanged, this, &TabDatiView::modelDataHasChanged);
        // A value written wider than its column: the column widens at once.
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                    WidenForValues(topLeft.row(), bottomRight.row(), topLeft.column(),
                                   bottomRight.column());
                });
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int first, int last) {
                    WidenForValues(first, last, 0, model->columnCount() - 1);
                });
        tbvVista->viewport()->installEventFilter(this);
        connect(model, &QAbstractItemModel::modelReset, this, &TabDatiView::currentChanged);
        connect(model, &QAbstractItemModel::modelReset, this, &TabDatiView::headerChanged);
        connect(model, &QAbstractItemModel::modelReset, this, &TabDatiView::aggiornaViste);
        connect(model, &KivTableModel::RigaAppendedOnSetCampoDati, this,
                &TabDatiView::RigaAppendedOnEdit);
        connect(tbvVista, &KivTableView::beforeKeyPress, this, &TabDatiView::TableBeforeKeyPress);
        connect(tbvVista, &KivTableView::columnMouseResized, this,
                &TabDatiView::columnMouseResized);
        connect(tbvVista, &KivTableView::newLineRequired, this, &TabDatiView::addNewLine);
        connect(selection, &QItemSelectionModel::selectionChanged, this,
                &TabDatiView::tableSelectionChanged);
        connect(tbvVista, &KivTableView::beforeDoubleClick, this,
                &TabDatiView::tableBeforeDoubleClick);
        connect(tbvVista, &QAbstractItemView::clicked, this, &TabDatiView::tableClicked);
        connect(tbvVista->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
                &TabDatiView::ListaCampiModifica);
        connect(tbvVista->verticalHeader(), &QHeaderView::sectionDoubleClicked, this,
                &TabDatiView::tableHeaderDoubleClick);

        connect(tbvVista, &KivTableView::indexChanged, this, &TabDatiView::editBarUpdate);
        // The row the user typed is done once another row becomes current.
        connect(tbvVista, &KivTableView::indexChanged, this, [this] {
            if (m_noticeRow >= 0 && tbvVista->currentIndex().row() != m_noticeRow)
                ReleaseHeldNotices();
        });
        // ... or once the keyboard goes anywhere but this view and its edit bar.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            if (m_noticeRow < 0 || !now || isAncestorOf(now) || now == editBarEditor ||
                now->window()->windowType() == Qt::Popup)
                return;
            ReleaseHeldNotices();
        });
        connect(delegate, &QAbstractItemDelegate::closeEditor, this,
                &TabDatiView::delegateEditorClosed);
        connect(delegate, &KivDelegate::editorCreated, this, &TabDatiView::delegateEditorCreated);
        connect(delegate, &KivDelegate::moveCursorRequired, tbvVista,
                &KivTableView::selectNextCell);
        connect(delegate, &KivDelegate::eseguiMacro, this, [this] { EseguiMacro(); });
        connect(delegate, &KivDelegate::paintedCurrentIndex, this, &TabDatiView::tbrFloatingUpdate);
        // The floating bar follows the current cell wherever the cell comes to stand.
        const auto follow = [this] { scheduleFloatingBar(); };
        connect(selection, &QItemSelectionModel::currentChanged, this, follow);
        connect(tbvVista->horizontalScrollBar(), &QAbstractSlider::valueChanged, this, follow);
        connect(tbvVista->verticalScrollBar(), &QAbstractSlider::valueChanged, this, follow);
        for (QHeaderView *header : {tbvVista->horizontalHeader(), tbvVista->verticalHeader()}) {
            connect(header, &QHeaderView::sectionResized, this, follow);
            connect(header, &QHeaderView::sectionMoved, this, follow);
            connect(header, &QHeaderView::geometriesChanged, this, follow);
        }
        connect(model, &QAbstractItemModel::dataChanged, this, follow);
        connect(model, &QAbstractItemModel::modelReset, this, follow);
        connect(model, &QAbstractItemModel::layoutChanged, this, follow);
        connect(model, &QAbstractItemModel::rowsInserted, this, follow);
        connect(model, &QAbstractItemModel::rowsRemoved, this, follow);
        connect(model, &QAbstractItemModel::columnsInserted, this, follow);
        connect(model, &QAbstractItemModel::columnsRemoved, this, follow);
        connect(delegate, &QAbstractItemDelegate::closeEditor, this, follow);
        connect(model, &QAbstractItemModel::rowsInserted, this, &TabDatiView::ClipboardAreaReset);
        connect(model, &QAbstractItemModel::rowsMoved, this, &TabDatiView::ClipboardAreaReset);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &TabDatiView::ClipboardAreaReset);
    }
    ConnectClipboard();


    floatingBar->setFocusPolicy(Qt::ClickFocus);
    floatingBar->setFloatable(true);
    floatingBar->setMovable(false);
    // The bar stands over the table's cells: drawn on a background of its own at every paint
    // (a transparent one let the cells beneath show through its label), and low enough to stand
    // within the current cell's row.
    floatingBar->setAutoFillBackground(true);
    floatingBar->setBackgroundRole(QPalette::Button);
    floatingBar->setStyleSheet(QStringLiteral(
        "QToolBar {border: 0px; background-color: palette(button); padding: 0px; spacing: 0px;}"
        " QToolButton {border: none; margin: 0px; padding: 0px 3px;}"));
    floatingBar->setCursor(Qt::PointingHandCursor);
    // Without its picture among the resources the bar shows the command's text, so that it is
    // still there to click. An icon made from a missing file is not null but draws nothing,
    // so the picture is loaded to find out.
    const QPixmap picture = LoadAppPixmap("scheda_conto_freccia_contorno_16.png");
    if (!picture.isNull())
        accountCardAction->setIcon(QIcon(picture));
    floatingBar->setToolButtonStyle(picture.isNull() ? Qt::ToolButtonTextOnly
                                                     : Qt::ToolButtonIconOnly);
    floatingBar->adjustSize();
    const int rowHeight = tbvVista->defaultRowHeight(0);
    floatingBar->setIconSize(
        accountCardAction->icon().actualSize(QSize(rowHeight, rowHeight / 2)));

    createActions();
    createMenuActions();
    uiStyleKivano::instance()->SetWidgetStyle(tbvVista, QStringLiteral("tableView.qss"));
    setupCompositionsBar();
    if (WaitTool *tool = WaitTool::Instance()) {
        connect(tool, &WaitTool::started, this, &TabDatiView::AggiornaActions);
        connect(tool, &WaitTool::finished, this, &TabDatiView::AggiornaActions);
    }
    connect(this, &TabDatiView::currentChanged, this, &TabDatiView::AggiornaFormatActions);
    connect(this, &TabDatiView::currentChanged, this, &TabDatiView::AggiornaDataActions);
    if (tabella && tabella->GetDocument())
        connect(&tabella->GetDocument()->GetStoriaUndo(), &StoriaUndo::undoChanged, this,
                &TabDatiView::AggiornaUndoRedoActions);
    if (QClipboard *clipboard = QApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &TabDatiView::AggiornaEditActions);
    tbvVista->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tbvVista, &QWidget::customContextMenuRequested, this,
            &TabDatiView::tableContextMenu);
    tbvVista->verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tbvVista->verticalHeader(), &QWidget::customContextMenuRequested, this,
            &TabDatiView::tableVertHeaderContextMenu);
    tbvVista->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tbvVista->horizontalHeader(), &QWidget::customContextMenuRequested, this,
            &TabDatiView::tableHorizHeaderContextMenu);
}

TabDatiView::~TabDatiView()
{
    ReleaseHeldNotices();
    // The widgets and the model go with the frame, after this view's own members: nothing
    // they announce on the way may reach this view's slots any more.
    for (QObject *child : findChildren<QObject *>())
        child->disconnect(this);
    if (unit && unit->GetDocument())
        unit->GetDocument()->GetStoriaUndo().disconnect(this);
    if (WaitTool *tool = WaitTool::Instance())
        tool->disconnect(this);
    if (QClipboard *clipboard = QApplication::clipboard())
        clipboard->disconnect(this);
    // Closing the frame moves the keyboard focus, and the application announces it to a view
    // that is no longer one.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->disconnect(this);
    if (editBarEditor) {
        DisconnectEditBar();
        editBarEditor = nullptr;
    }
    delete floatingBar;
    floatingBar = nullptr;
    unit = nullptr;
}

bool TabDatiView::HasTable() const
{
    return model && unit && model->GetTabella() && unit->GetDocument();
}

void TabDatiView::resetUnit()
{
    KivUnitView::resetUnit();
    if (delegate)
        delegate->floatingBar = nullptr;
    tbvVista->setItemDelegate(nullptr);
    tbvVista->setModel(nullptr);
    delete delegate;
    delegate = nullptr;
    delete model;
    model = nullptr;
}

int TabDatiView::currentRowStyle() const
{
    if (!model)
        return 0;
    const QModelIndex current = tbvVista->currentIndex();
    return current.isValid() ? current.data(KivTableModel::RowStyleRole).toInt() : 0;
}

void TabDatiView::defaultFontChanged()
{
    if (!HasTable())
        return;
    const int style = unit->GetDocument()->GetDatiBase().stileDefault;
    tbvVista->viewport()->setUpdatesEnabled(false);
    tbvVista->verticalHeader()->setDefaultSectionSize(tbvVista->defaultRowHeight(style));
    aggiornaAltezzaRighe();
    m_valueWidths.clear();
    aggiornaColonneVista();
    tbvVista->viewport()->setUpdatesEnabled(true);
}

bool TabDatiView::showInfo()
{
    InfoMessages info;
    RecuperaInfo(info);
    return OpenCellHelp(info.GetHelpLink());
}

QString TabDatiView::unitName() const
{
    return unit ? unit->GetDisplayName() : QString();
}

QPair<int, int> TabDatiView::currentPosition() const
{
    if (!model)
        return qMakePair(0, 0);
    const QModelIndex current = tbvVista->currentIndex();
    return qMakePair(current.row(), model->GetDefCampo(current.column()).Number);
}

bool TabDatiView::isCurrentCell(int row, int ncd) const
{
    const QPair<int, int> position = currentPosition();
    return (row == -1 || row == position.first) && (ncd == 0 || ncd == position.second);
}

bool TabDatiView::isRowInSelection(int row) const
{
    const AreaSelezione area = selectionArea();
    if (area.selezione.isEmpty() || area.IsCellaSingola() || !area.IsContigua())
        return false;
    return row >= area.top && row <= area.bottom;
}

bool TabDatiView::isClosable() const
{
    // The tables the document keeps in its file are its fixed ones; work tables may be closed.
    if (!unit || !unit->IsPersistent())
        return true;
    return unit->GetId() == 50;
}

int TabDatiView::FirstVisibleColumn() const
{
    if (!model)
        return -1;
    for (int column = 0; column < model->columnCount(); ++column) {
        if (!tbvVista->isColumnHidden(column))
            return column;
    }
    return -1;
}

void TabDatiView::gotoInizio()
{
    if (!model || model->rowCount() == 0)
        return;
    const int column = FirstVisibleColumn();
    if (column >= 0)
        tbvVista->setCurrentIndex(model->index(0, column));
}

void TabDatiView::gotoPosizione(const Posizione &position)
{
    if (!model)
        return;
    const QModelIndex target = model->index(position.riga, position.colonna);
    if (target.isValid())
        tbvVista->setCurrentIndex(target);
}

void TabDatiView::gotoRigaColonna(int row, int ncd)
{
    if (!model)
        return;
    tbvVista->setFocus(Qt::OtherFocusReason);
    int column = -1;
    const QModelIndex byId = model->IndexOfColumnId(row, ncd);
    if (byId.isValid() && !tbvVista->isColumnHidden(byId.column()))
        column = byId.column();
    if (column < 0) {
        const int currentColumn = tbvVista->currentIndex().column();
        column = currentColumn >= 0 && !tbvVista->isColumnHidden(currentColumn)
                     ? currentColumn
                     : FirstVisibleColumn();
    }
    const QModelIndex target = model->index(row, column);
    if (target.isValid()) {
        tbvVista->setCurrentIndex(target);
        tbvVista->scrollTo(target, QAbstractItemView::EnsureVisible);
    }
}

void TabDatiView::selectPosizione(const Posizione &position,
                                  QItemSelectionModel::SelectionFlags flags)
{
    if (!model)
        return;
    const QModelIndex target = model->index(position.riga, position.colonna);
    if (!target.isValid())
        return;
    if (flags & QItemSelectionModel::Current) {
        tbvVista->selectionModel()->setCurrentIndex(target, flags);
        tbvVista->scrollTo(target, QAbstractItemView::EnsureVisible);
    } else {
        tbvVista->selectionModel()->select(target, flags);
    }
}

void TabDatiView::setVista(int vista)
{
    if (!model)
        return;
    // The current cell keeps its visual position among the shown columns.
    const QModelIndex current = tbvVista->currentIndex();
    int position = 0;
    for (int column = 0; column < current.column(); ++column) {
        if (!tbvVista->isColumnHidden(column))
            ++position;
    }
    model->SetVista(vista);
    aggiornaColonneVista();
    if (current.isValid()) {
        int target = -1;
        for (int column = 0; column < model->columnCount(); ++column) {
            if (tbvVista->isColumnHidden(column))
                continue;
            target = column;
            if (position-- == 0)
                break;
        }
        const QModelIndex moved = model->index(current.row(), target);
        if (moved.isValid())
            tbvVista->setCurrentIndex(moved);
    }
    // The copied-cells frame follows: cells copied in this view, or whole rows in any view.
    if (!delegate)
        return;
    ClipboardAreaUpdate();
    if (copiedView == -2) {
        copiedLeft = FirstVisibleColumn();
        copiedRight = model->LastVisibleColumn();
        delegate->setCopiedCells(copiedLeft, copiedRight, copiedTop, copiedBottom);
    } else if (copiedView != -1 && copiedView == model->VistaId()) {
        delegate->setCopiedCells(copiedLeft, copiedRight, copiedTop, copiedBottom);
    } else {
        delegate->resetCopiedCells();
    }
    ClipboardAreaUpdate();
}

void TabDatiView::setVistaEtichette(int vista)
{
    Q_UNUSED(vista)
    RebuildViewLabels();
}

void TabDatiView::aggiornaAltezzaRighe()
{
    if (!model || model->rowCount() == 0)
        return;
    // The rows on screen now, the others when they come into view: every new view of the
    // journal or of a card sized all its rows, a tenth of the journal's time.
    tbvVista->setUpdatesEnabled(false);
    tbvVista->sizeRows(0, model->rowCount() - 1);
    tbvVista->setUpdatesEnabled(true);
}

void TabDatiView::aggiornaViste()
{
    // The rows were built again: their widest values are measured anew. Those of a table the
    // user types in once the view has painted them, in the widths it showed until then: a
    // sort or a recheck makes no value wider, and the 100,000 rows of a large book read first
    // would delay the paint. The rows of a table the program builds are new values, measured
    // before they are shown.
    if (HasTable() && unit->IsPersistentRows() && !m_valueWidths.isEmpty()) {
        m_valueWidthsStale = true;
    } else {
        m_valueWidths.clear();
        m_valueWidthsStale = false;
    }
    RebuildViewLabels();
    aggiornaColonneVista();
}

void TabDatiView::RebuildViewLabels()
{
    if (!HasTable() || topFrame->isHidden())
        return;
    hlyListaViste->setSpacing(12);
    // A label's own click may be what rebuilds the labels: it goes later, not now.
    for (KivLabel *label : std::as_const(viewLabels)) {
        hlyListaViste->removeWidget(label);
        label->hide();
        label->deleteLater();
    }
    viewLabels.clear();
    currentViewLabel = nullptr;
    const StruTabella &structure = unit->GetStruttura();
    for (int i = 0; i < structure.GetViewCount(); ++i) {
        const StruVista &view = structure.ViewAt(i);
        if (!view.Visible)
            continue;
        auto *label = new KivLabel(topFrame);
        label->setText(view.Name);
        label->setValue(view.Number);
        hlyListaViste->addWidget(label);
        label->show();
        connect(label, &KivLabel::linkClicked, this, qOverload<>(&TabDatiView::vistaClicked),
                Qt::QueuedConnection);
        label->showAsLink();
        if (view.Number == model->VistaId()) {
            currentViewLabel = label;
            label->showAsCurrent();
        }
        viewLabels.append(label);
    }
}

void TabDatiView::vistaClicked(KivLabel *labelClicked)
{
    if (!labelClicked || labelClicked->getLinkState() != 1 || !model)
        return;
    if (currentViewLabel)
        currentViewLabel->showAsLink();
    labelClicked->showAsCurrent();
    currentViewLabel = labelClicked;
    setVista(labelClicked->value().toInt());
}

void TabDatiView::vistaClicked()
{
    vistaClicked(qobject_cast<KivLabel *>(sender()));
}

void TabDatiView::aggiornaComboViste(QComboBox *combo)
{
    comboViste = combo;
    if (!combo)
        return;
    disconnect(combo, nullptr, this, nullptr);
    combo->clear();
    if (HasTable()) {
        const StruTabella &structure = unit->GetStruttura();
        for (int i = 0; i < structure.GetViewCount(); ++i) {
            const StruVista &view = structure.ViewAt(i);
            if (!view.Visible)
                continue;
            combo->addItem(view.Name);
            if (view.Number == model->VistaId())
                combo->setCurrentIndex(combo->count() - 1);
        }
    }
    connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TabDatiView::comboVisteIndexChanged);
}

void TabDatiView::comboVisteIndexChanged(int currentIndex)
{
    if (!HasTable() || currentIndex < 0)
        return;
    const StruTabella &structure = unit->GetStruttura();
    int visible = -1;
    int id = 0;
    for (int i = 0; i < structure.GetViewCount(); ++i) {
        if (!structure.ViewAt(i).Visible)
            continue;
        if (++visible == currentIndex) {
            id = structure.ViewAt(i).Number;
            break;
        }
    }
    if (id == 0)
        return;
    model->SetVista(id);
    aggiornaColonneVista();
}

void TabDatiView::aggiornaColonneVista()
{
    if (!model)
        return;
    const ImpostazioniBase *settings = GetImpostazioniBase();
    const bool singleClick = settings && settings->EditWithSingleClick;
    tbvVista->setEditTriggers(singleClick ? QAbstractItemView::AnyKeyPressed |
                                                QAbstractItemView::SelectedClicked
                                          : QAbstractItemView::AnyKeyPressed);
    if (floatingBar && floatingBar->isVisible()) {
        floatingBar->update();
        floatingBar->hide();
    }
    const int zoom = settings ? settings->Zoom : 100;
    const int dpi = tbvVista->logicalResolution();
    QVector<int> widths(model->columnCount(), -1);
    if (zoom != m_valueWidthsZoom) {
        m_valueWidths.clear();
        m_valueWidthsZoom = zoom;
    }
    for (int column = 0; column < model->columnCount(); ++column) {
        const TipoDefCampo definition = model->GetDefCampo(column);
        if (!definition.Visible)
            continue;
        const int defined = zoom * (dpi * definition.Width / 254) / 100;
        // A column the user sized with the mouse keeps his width, marks, cut header and all.
        // Its width in tenths of a millimetre comes back a pixel narrower at the zoom he
        // sized it in: there the pixels he left are shown.
        if (definition.WidthPx > 0) {
            widths[column] =
                std::abs(defined - definition.WidthPx) <= 1 ? definition.WidthPx : defined;
            continue;
        }
        widths[column] = std::max({defined, MinimumColumnWidth(column), ValueColumnWidth(column)});
    }
    // The bar is placed again where the columns now stand.
    if (tbvVista->setColumnWidths(widths))
        scheduleFloatingBar();
}

int TabDatiView::MinimumColumnWidth(int column) const
{
    // The stored widths were chosen for another screen font: shown as they are, headers read
    // "ectio" and "Accoun" and a date loses its year. The view shows at least the header's
    // longest line and, in a date column, a whole date; the stored width stays as it is.
    if (!model || !tbvVista)
        return 0;
    const QHeaderView *header = tbvVista->horizontalHeader();
    // The header draws a title in the font the model gives it, and the current column's in
    // bold (the style marks the selected section so): measured in the bold, as the user may
    // stand in any column. In the header's own font "Abschnitt" was cut at both edges.
    const QVariant drawn = model->headerData(column, Qt::Horizontal, Qt::FontRole);
    QFont headerFont =
        drawn.canConvert<QFont>() ? drawn.value<QFont>().resolve(header->font()) : header->font();
    headerFont.setBold(true);
    const QFontMetrics headerMetrics(headerFont);
    const int headerMargin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr,
                                                              header);
    int needed = 0;
    const QString title = model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    for (const QString &line : title.split(QLatin1Char('\n')))
        needed = std::max(needed, headerMetrics.horizontalAdvance(line) + 2 * headerMargin);
    const TipoDefCampo &definition = model->GetDefCampo(column);
    if (definition.DatoCampo.Datatype == TipoDatoCampo::Date) {
        const QFontMetrics cellMetrics(tbvVista->font());
        const int cellMargin =
            2 * (tbvVista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tbvVista) +
                 1);
        // The widest day and month of two digits, in the form the column shows.
        const QString sample =
            definition.DatoCampo.DisplayText(QStringLiteral("20280928"), definition.Format,
                                             unit && unit->GetDocument()
                                                 ? unit->GetDocument()->GetLanguageInfo()
                                                 : nullptr);
        needed = std::max(needed, cellMetrics.horizontalAdvance(sample) + 2 * cellMargin + 4);
    }
    return needed;
}

namespace {

// How a column is made as wide as its values. Numbers and amounts by the longest as shown; a
// text column of one line by its texts of digits (document numbers), which a cell too narrow
// cuts, a centred one on both sides. Other texts are words of any width: such a column keeps
// the width it was given, and a wrapping one its lines.
enum class Widened
{
    Not,
    Number,
    Digits
};

Widened WidenedAs(const TipoDefCampo &definition)
{
    const int type = definition.DatoCampo.Datatype;
    if (type == TipoDatoCampo::Number || type == TipoDatoCampo::Amount)
        return Widened::Number;
    if (type == TipoDatoCampo::Text && !definition.WrapText)
        return Widened::Digits;
    return Widened::Not;
}

// Digits are as wide as one another in a font, so the longest text of digits is the widest.
bool AllDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// What a scan keeps of a column: its id, and above it the mark of a column of texts.
constexpr int DigitsScan = 1 << 30;

int ScanKey(const TipoDefCampo &definition)
{
    return WidenedAs(definition) == Widened::Digits ? definition.Number | DigitsScan
                                                    : definition.Number;
}

// The longest value of a column among the rows of one style (totals are bold).
struct LongestValue
{
    int style = 0;
    int length = -1;
    bool negative = false;
    int row = -1;
};

// The longest values of a build of the rows, by column id, for the rows' stamp and count.
struct ScannedRows
{
    quint64 stamp = 0;
    int count = -1;
    QHash<int, QVector<LongestValue>> byColumn;
};

// Whether candidate is wider than kept as shown. Amounts are stored as plain digits with a
// point: the longest as shown (digits, group separators, sign) is the widest in the same font,
// and a minus is narrower than a digit. The first of equals stays.
bool Wider(const LongestValue &candidate, const LongestValue &kept)
{
    return candidate.length > kept.length ||
           (candidate.length == kept.length && kept.negative && !candidate.negative);
}

void Keep(QVector<LongestValue> &longest, const LongestValue &candidate)
{
    for (LongestValue &kept : longest) {
        if (kept.style != candidate.style)
            continue;
        if (Wider(candidate, kept))
            kept = candidate;
        return;
    }
    longest.append(candidate);
}

LongestValue Measured(const QString &text, int style, int row)
{
    const bool negative = text.startsWith(QLatin1Char('-'));
    int whole = text.indexOf(QLatin1Char('.'));
    if (whole < 0)
        whole = text.size();
    if (negative)
        --whole;
    const int length = text.size() + (whole > 0 ? (whole - 1) / 3 : 0);
    return {style, length, negative, row};
}

// The longest values of rows [first, last) in the columns (scan keys by rising id), by
// column.
QVector<QVector<LongestValue>> ScanRows(const ListaRighe &rows, int first, int last,
                                        const QVector<int> &columns)
{
    QVector<QVector<LongestValue>> longest(columns.size());
    for (int row = first; row < last; ++row) {
        const TipoRiga &stored = rows.At(row);
        const ContCampo &values = stored.CampiValori();
        // Both walk by rising column.
        int next = 0;
        for (const ContCampoVoce &entry : values) {
            while (next < columns.size() && (columns.at(next) & ~DigitsScan) < entry.colonna)
                ++next;
            if (next == columns.size())
                break;
            if ((columns.at(next) & ~DigitsScan) != entry.colonna || entry.valore.isEmpty())
                continue;
            if (!(columns.at(next) & DigitsScan))
                Keep(longest[next], Measured(entry.valore, stored.GetStile(), row));
            else if (AllDigits(entry.valore))
                Keep(longest[next], {stored.GetStile(), int(entry.valore.size()), false, row});
        }
    }
    return longest;
}

// The last few builds read, one per table shown, and the split of a large table's reading
// (tests choose it).
QVector<ScannedRows> g_keptScans;
int g_scanProcessors = 0;
int g_scanRowsPerPart = 0;

// The scan of every row is what costs: a journal of a large book is shown by the view that
// existed while it was built and then by a new one, each asking once per amount column. So
// the columns that ask are read in one pass over each row's values, and the result is kept
// for the stamp of the rows, which every write replaces; the last few builds are kept, one
// per table shown. Each value is a text somewhere in memory, so the time goes into waiting
// for memory: a large table is read in parts on several processors, the GUI thread reading
// one of them and the rows unchanged meanwhile (it waits for the others).
QVector<LongestValue> LongestValues(const ListaRighe &rows, int count,
                                    QVector<int> columns, int column)
{
    QVector<ScannedRows> &kept = g_keptScans;
    const quint64 stamp = rows.GetStamp();
    ScannedRows *same = nullptr;
    for (ScannedRows &scanned : kept) {
        if (scanned.stamp == stamp && scanned.count == count) {
            const auto found = scanned.byColumn.constFind(column);
            if (found != scanned.byColumn.cend())
                return *found;
            same = &scanned;
        }
    }
    if (!columns.contains(column))
        columns.append(column);
    std::sort(columns.begin(), columns.end(),
              [](int a, int b) { return (a & ~DigitsScan) < (b & ~DigitsScan); });
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    constexpr int MostParts = 8;
    const int rowsPerPart = g_scanRowsPerPart > 0 ? g_scanRowsPerPart : 16384;
    const int processors = g_scanProcessors > 0 ? g_scanProcessors : kiv::UsableProcessors();
    const int parts = std::max(1, std::min({processors, MostParts, count / rowsPerPart}));
    QVector<QVector<QVector<LongestValue>>> partLongest(parts);
    kiv::LavoroInParti(parts, [&](int part) {
        const int first = int(qint64(count) * part / parts);
        const int last = int(qint64(count) * (part + 1) / parts);
        partLongest[part] = ScanRows(rows, first, last, columns);
    });
    // The parts in row order: the first of equals is the first row's, as in one pass.
    QVector<QVector<LongestValue>> longest = partLongest.at(0);
    for (int part = 1; part < parts; ++part) {
        for (int c = 0; c < columns.size(); ++c) {
            for (const LongestValue &candidate : partLongest.at(part).at(c))
                Keep(longest[c], candidate);
        }
    }
    // A column shown later joins what was read of the same rows.
    if (!same) {
        constexpr int KeptBuilds = 4;
        if (kept.size() == KeptBuilds)
            kept.removeFirst();
        kept.append(ScannedRows{stamp, count, {}});
        same = &kept.last();
    }
    for (int i = 0; i < columns.size(); ++i)
        same->byColumn.insert(columns.at(i), longest.at(i));
    return longest.at(columns.indexOf(column));
}

} // namespace

void TabDatiView::SetWidestScanSplit(int processors, int rowsPerPart)
{
    g_scanProcessors = processors;
    g_scanRowsPerPart = rowsPerPart;
    // What was read under another split is read again.
    g_keptScans.clear();
}

namespace {

// The width a cell's value needs to show whole, in its font; 0 for an empty cell, and with
// digitsOnly for a text that is not all digits.
int ShownValueWidth(const KivTableModel *model, const KivTableView *tbvVista,
                    const QModelIndex &index, bool digitsOnly)
{
    const QString shown = model->data(index, Qt::DisplayRole).toString();
    if (shown.isEmpty() || (digitsOnly && !AllDigits(shown)))
        return 0;
    const QFont viewFont = tbvVista->font();
    const QVariant font = model->data(index, Qt::FontRole);
    const QFontMetrics metrics(font.canConvert<QFont>() ? font.value<QFont>().resolve(viewFont)
                                                        : viewFont);
    const int advance = metrics.horizontalAdvance(shown);
    // The room the cell leaves its text (see KivDelegate), the grid line and a few pixels for
    // a text whose advance falls between two pixels.
    const int cellMargin =
        2 * (tbvVista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tbvVista) + 1);
    return advance + cellMargin + (tbvVista->showGrid() ? 1 : 0) + 4;
}

} // namespace

int TabDatiView::ValueColumnWidth(int column)
{
    // Every table: the amounts of a table the program fills (cards, journals, reports) grow
    // with the book past the widths their columns were defined with, and the widths of a table
    // the user types in came with its template, not from him. Only a column he sized with the
    // mouse keeps his width (see aggiornaColonneVista).
    if (!HasTable())
        return 0;
    const TipoDefCampo &definition = model->GetDefCampo(column);
    const Widened kind = WidenedAs(definition);
    if (kind == Widened::Not)
        return 0;
    const auto known = m_valueWidths.constFind(definition.Number);
    if (known != m_valueWidths.cend())
        return *known;
    const ListaRighe &rows = unit->GetRighe();
    const int count = std::min(rows.GetCount(), model->rowCount());
    // The columns that will ask next: shown, sized by the program, widened by their values.
    // Each value read is a text somewhere in memory, so the hidden ones are left out.
    QVector<int> scanned;
    for (int c = 0; c < model->columnCount(); ++c) {
        const TipoDefCampo &other = model->GetDefCampo(c);
        if (other.Visible && other.WidthPx <= 0 && WidenedAs(other) != Widened::Not)
            scanned.append(ScanKey(other));
    }
    const QVector<LongestValue> longestByStyle =
        LongestValues(rows, count, scanned, ScanKey(definition));
    int needed = 0;
    for (const LongestValue &longest : longestByStyle)
        needed =
            std::max(needed, ShownValueWidth(model, tbvVista, model->index(longest.row, column),
                                             kind == Widened::Digits));
    m_valueWidths.insert(definition.Number, needed);
    return needed;
}

void TabDatiView::WidenForValues(int firstRow, int lastRow, int firstColumn, int lastColumn)
{
    if (!HasTable() || firstRow < 0 || lastRow < firstRow)
        return;
    // A typed cell, a pasted block, a few balances: measured cell by cell. Anything larger is
    // read again from the rows, whose widest values are kept for their stamp: after the next
    // paint, or as a hidden view is shown again (a table may change many times meanwhile).
    constexpr int MeasuredAtOnce = 256;
    const bool anew = lastRow - firstRow >= MeasuredAtOnce;
    bool changed = false;
    for (int column = std::max(0, firstColumn);
         column <= lastColumn && column < model->columnCount(); ++column) {
        const TipoDefCampo &definition = model->GetDefCampo(column);
        const Widened kind = WidenedAs(definition);
        if (!definition.Visible || definition.WidthPx > 0 || kind == Widened::Not)
            continue;
        // Not measured yet: the whole column is, when the view sets its columns.
        const auto known = m_valueWidths.find(definition.Number);
        if (known == m_valueWidths.end())
            continue;
        if (anew) {
            m_valueWidthsStale = true;
            break;
        }
        int needed = 0;
        for (int row = firstRow; row <= lastRow; ++row)
            needed = std::max(needed, ShownValueWidth(model, tbvVista, model->index(row, column),
                                                      kind == Widened::Digits));
        // Never narrower on an edit: the column does not jump as the user types.
        if (needed > *known) {
            *known = needed;
            changed = true;
        }
    }
    if (changed)
        aggiornaColonneVista();
}

void TabDatiView::tableSelectionChanged(const QItemSelection &selected,
                                        const QItemSelection &deselected)
{
    Q_UNUSED(selected)
    Q_UNUSED(deselected)
    selectionSum.clear();
    selectionCount = 0;
    if (!HasTable())
        return;
    const ImpostazioniBase *settings = GetImpostazioniBase();
    const QModelIndexList indexes = tbvVista->selectedCellIndexes();
    if (settings && settings->SumSelection && indexes.size() > 1) {
        const QPair<QString, int> sum = model->SelectionSum(indexes);
        selectionSum = sum.first;
        selectionCount = sum.second;
    }
}

void TabDatiView::columnMouseResized(int index, int newSize)
{
    if (!HasTable())
        return;
    const TipoDefCampo definition = model->GetDefCampo(index);
    if (!definition.Valid)
        return;
    KivCartella *document = unit->GetDocument();
    // The whole structure goes into the step, so that an undo brings back the width or the
    // column itself.
    auto group = std::make_unique<GruppoUndo>(AppText(AppText::UNDO_MODIFICAVISTA));
    OperazioneUndo *operation = group->AddOperation(OperazioneUndo::SISTEMA, unit.data());
    operation->SetSavedStructure(unit->GetStruttura());
    document->GetStoriaUndo().AddGroup(group.release());
    if (newSize <= tbvVista->horizontalHeader()->minimumSectionSize()) {
        model->SetColumnAttribute(definition.Number, TipoDefCampo::AttrVisible, QString());
        tbvVista->setColumnHidden(index, true);
        return;
    }
    if (!definition.Visible)
        return;
    const ImpostazioniBase *settings = GetImpostazioniBase();
    const int zoom = settings && settings->Zoom > 0 ? settings->Zoom : 100;
    const int dpi = qMax(1, tbvVista->logicalResolution());
    model->SetColumnAttribute(definition.Number, TipoDefCampo::AttrWidthPx,
                              QString::number(newSize));
    model->SetColumnAttribute(definition.Number, TipoDefCampo::AttrWidth,
                              QString::number(newSize * 254 / dpi * 100 / zoom));
}

void TabDatiView::ListaVisteModifica()
{
    if (!HasTable()) {
        kiv::GetUserDialogs().Beep();
        return;
    }
    ViewsDialog dialog = ViewsDialogHook();
    if (!dialog)
        return;
    StruTabella structure = unit->GetStruttura();
    QString name = unit->GetDisplayName();
    if (!dialog(structure, unit->GetXmlName(), unit->GetName(), name, this))
        return;
    // A column deleted in a view's columns setup has left every view: its values leave the
    // rows too, or a later column given the same id would show them.
    // A structure left without views has lost no column on purpose: nothing is removed.
    StruVista removed;
    const StruVista &columnsBefore = unit->GetStruttura().GetColonne();
    for (int i = 0; structure.GetViewCount() > 0 && i < columnsBefore.GetCount(); ++i) {
        const int id = columnsBefore.At(i).Number;
        bool kept = structure.GetColonne().HasColumn(id);
        for (int v = 0; v < structure.GetViewCount() && !kept; ++v)
            kept = structure.ViewAt(v).HasColumn(id);
        if (!kept) {
            TipoDefCampo gone = columnsBefore.At(i);
            gone.ToRemove = true;
            removed.InsertColumn(gone);
        }
    }
    KivCartella *document = unit->GetDocument();
    auto group = std::make_unique<GruppoUndo>(AppText(AppText::UNDO_MODIFICAVISTA));
    if (removed.GetCount() > 0)
        document->RecordTableForUndo(group.get(), unit.data(), false, false);
    OperazioneUndo *operation = group->AddOperation(OperazioneUndo::SISTEMA, unit.data());
    operation->SetSavedStructure(unit->GetStruttura());
    unit->SetModified(true);
    unit->SetStruttura(structure);
    if (removed.GetCount() > 0) {
        unit->RemoveColumn(removed);
        unit->NotifyViewResetTable();
    }
    if (name != unit->GetDisplayName()) {
        // Undo puts back the header the table had (empty: the name shows), not its name.
        operation->SetSavedName(unit->GetHeaderName());
        unit->SetName(name);
    }
    document->UpdateTotals();
    document->GetStoriaUndo().AddGroup(group.release());
}

TabDatiView::ViewsDialog &TabDatiView::ViewsDialogHook()
{
    static ViewsDialog dialog = [](StruTabella &structure, const QString &xmlName,
                                   const QString &name, QString &displayName, QWidget *parent) {
        DlgListaViste dialog(structure, xmlName, name, displayName, parent);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        structure = dialog.GetStruttura();
        displayName = dialog.GetNomeTabella();
        return true;
    };
    return dialog;
}

TabDatiView::ViewsDialog TabDatiView::SetViewsDialog(ViewsDialog dialog)
{
    ViewsDialog previous = std::move(ViewsDialogHook());
    ViewsDialogHook() = std::move(dialog);
    return previous;
}

TabDatiView::StyleDialog &TabDatiView::StyleDialogHook()
{
    static StyleDialog dialog = [](const QString &title, int &code, QWidget *parent) {
        DlgStileRiga dialog(code, parent);
        dialog.setWindowTitle(title);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        code = dialog.GetStile();
        return true;
    };
    return dialog;
}

TabDatiView::StyleDialog TabDatiView::SetStyleDialog(StyleDialog dialog)
{
    StyleDialog previous = std::move(StyleDialogHook());
    StyleDialogHook() = std::move(dialog);
    return previous;
}

void TabDatiView::StileModificaDefault()
{
    if (!HasTable())
        return;
    StyleDialog dialog = StyleDialogHook();
    if (!dialog)
        return;
    KivCartella *document = unit->GetDocument();
    QAction *source = action(QStringLiteral("StileModificaDefault"));
    QString title = source ? source->text() : QString();
    if (title.endsWith(QLatin1String("...")))
        title.chop(3);
    title.remove(QLatin1Char('&'));
    int code = document->GetDatiBase().stileDefault;
    if (!dialog(title, code, this) || code == document->GetDatiBase().stileDefault)
        return;
    auto group = std::make_unique<GruppoUndo>(document, AppText(AppText::UNDO_MODIFICADATIBASE));
    DatiBaseCartella data = document->GetDatiBase();
    data.stileDefault = code;
    document->SetDatiBase(data, group.get());
    document->GetStoriaUndo().AddGroup(group.release());
    document->EmitDefaultFontChanged();
}

// ---- View state -------------------------------------------------------------------------

namespace {
const QString kViewStateKey = QStringLiteral("PARAMSHOWDATAUNIT");
}

void TabDatiView::saveViewState()
{
    if (unit)
        saveViewState(unit->GetDefaultName());
}

void TabDatiView::saveViewState(const QString &section)
{
    if (!HasTable())
        return;
    KivCartella *document = unit->GetDocument();
    const QModelIndex current = tbvVista->currentIndex();
    int position = 0;
    if (current.isValid()) {
        int shown = 0;
        for (int column = 0; column < model->columnCount(); ++column) {
            if (!model->GetDefCampo(column).Visible)
                continue;
            if (column == current.column()) {
                position = shown;
                break;
            }
            ++shown;
        }
    }
    const QModelIndex top = tbvVista->indexAt(QPoint(1, 1));
    document->SetSystemKeyInt(model->VistaId(), section, kViewStateKey, QStringLiteral("vista"));
    document->SetSystemKeyInt(qMax(current.row(), 0), section, kViewStateKey,
                              QStringLiteral("riga"));
    document->SetSystemKeyInt(position, section, kViewStateKey, QStringLiteral("col"));
    document->SetSystemKeyInt(top.isValid() ? top.row() : 0, section, kViewStateKey,
                              QStringLiteral("scrollRiga"));
}

void TabDatiView::restoreViewState()
{
    if (!HasTable())
        return;
    KivCartella *document = unit->GetDocument();
    const QString section = unit->GetDefaultName();
    int vista = 0;
    int riga = 0;
    int col = 0;
    int scrollRiga = 0;
    if (!document->GetSystemKeyInt(vista, section, kViewStateKey, QStringLiteral("vista")))
        vista = 0;
    if (!document->GetSystemKeyInt(riga, section, kViewStateKey, QStringLiteral("riga")))
        riga = 0;
    if (!document->GetSystemKeyInt(col, section, kViewStateKey, QStringLiteral("col")))
        col = 0;
    if (!document->GetSystemKeyInt(scrollRiga, section, kViewStateKey,
                                   QStringLiteral("scrollRiga")))
        scrollRiga = 0;
    // The column is kept by id through the change of view.
    StruVista target;
    unit->GetStruttura().GetView(vista, target);
    int columnId = 0;
    int shown = 0;
    for (int i = 0; i < target.GetCount(); ++i) {
        if (!target.At(i).Visible)
            continue;
        if (columnId == 0 || shown == col)
            columnId = target.At(i).Number;
        if (shown++ == col)
            break;
    }
    model->SetVista(vista);
    aggiornaColonneVista();
    RebuildViewLabels();
    int column = FirstVisibleColumn();
    const QModelIndex byId = model->IndexOfColumnId(0, columnId);
    if (byId.isValid() && !tbvVista->isColumnHidden(byId.column()))
        column = byId.column();
    if (scrollRiga >= 0) {
        const QModelIndex first = model->index(scrollRiga, FirstVisibleColumn());
        if (first.isValid())
            tbvVista->scrollTo(first, QAbstractItemView::PositionAtTop);
        if (!tbvVista->indexAt(QPoint(1, 1)).isValid())
            tbvVista->scrollToTop();
    }
    const QModelIndex target2 = model->index(qBound(0, riga, model->rowCount() - 1), column);
    if (target2.isValid())
        tbvVista->selectionModel()->setCurrentIndex(target2, QItemSelectionModel::ClearAndSelect);
}

void TabDatiView::ClipboardAreaReset()
{
    if (delegate)
        delegate->resetCopiedCells();
    ClipboardAreaUpdate();
    copiedView = copiedTop = copiedBottom = copiedLeft = copiedRight = -1;
}

void TabDatiView::ClipboardAreaUpdate()
{
    if (copiedView == -1 || !model)
        return;
    for (int column = copiedLeft; column <= copiedRight; ++column) {
        tbvVista->update(model->index(copiedTop, column));
        tbvVista->update(model->index(copiedBottom, column));
    }
    for (int row = copiedTop; row <= copiedBottom; ++row) {
        tbvVista->update(model->index(row, copiedLeft));
        tbvVista->update(model->index(row, copiedRight));
    }
}

void TabDatiView::DisconnectEditBar()
{
    if (!editBarEditor)
        return;
    disconnect(editBarEditor, nullptr, this, nullptr);
    editBarEditor->removeEventFilter(this);
}

void TabDatiView::ConnectGotFocus()
{
    if (editBarEditor)
        connect(editBarEditor, &KivLineEdit::gotFocus, this,
                &TabDatiView::editBarCellEditorGotFocus, Qt::UniqueConnection);
}

void TabDatiView::DisconnectGotFocus()
{
    if (editBarEditor)
        disconnect(editBarEditor, &KivLineEdit::gotFocus, this,
                   &TabDatiView::editBarCellEditorGotFocus);
}

void TabDatiView::ConnectEditingFinished()
{
    if (editBarEditor)
        connect(editBarEditor, &QLineEdit::editingFinished, this,
                &TabDatiView::editBarCellEditorEditingFinished, Qt::UniqueConnection);
}

void TabDatiView::DisconnectEditingFinished()
{
    if (editBarEditor)
        disconnect(editBarEditor, &QLineEdit::editingFinished, this,
                   &TabDatiView::editBarCellEditorEditingFinished);
}

void TabDatiView::bindEditBar(KivLineEdit *editor)
{
    DisconnectEditBar();
    editBarEditor = editor;
    if (editor) {
        connect(editor, &QLineEdit::textChanged, this, &TabDatiView::editBarCellEditorTextChanged);
        connect(editor, &KivLineEdit::clickOk, this, &TabDatiView::editBarCellEditorClickOk);
        connect(editor, &KivLineEdit::clickReset, this, &TabDatiView::editBarCellEditorClickReset);
        ConnectGotFocus();
        connect(editor, &KivLineEdit::completionDone, this,
                &TabDatiView::editBarCellEditorCompletionDone);
        editor->installEventFilter(this);
    }
    if (delegate)
        delegate->setEditBarEditor(editor);
}

void TabDatiView::releaseEditBar()
{
    if (!editBarEditor)
        return;
    DisconnectEditBar();
    editBarEditor->setMaxLength(32767);
    editBarEditor = nullptr;
    if (delegate)
        delegate->setEditBarEditor(nullptr);
}

void TabDatiView::setTopBarVisible(bool visible)
{
    topFrame->setVisible(visible);
}

QList<QPair<int, int>> TabDatiView::selectedPositions() const
{
    QList<QPair<int, int>> positions;
    if (!model)
        return positions;
    for (const QModelIndex &index : tbvVista->selectedCellIndexes()) {
        if (tbvVista->isColumnHidden(index.column()))
            continue;
        const TipoDefCampo definition = model->GetDefCampo(index.column());
        if (definition.Valid)
            positions.append(qMakePair(index.row(), int(definition.Number)));
    }
    return positions;
}

void TabDatiView::RecuperaInfo(InfoMessages &info)
{
    if (!HasTable())
        return;
    QString command;
    if (EseguiMacroEnabled(command))
        info.AddText(command);
    const QModelIndex current = tbvVista->currentIndex();
    const int row = current.row();
    const TipoDefCampo definition = model->GetDefCampo(current.column());
    if (KivAction *action = unit->GetDocument()->GetAction())
        action->CollectRowInfo(info, unit->GetId(), row, definition.Valid ? definition.Number : 0);
    const QString status = QStringLiteral("%1/%2").arg(row + 1).arg(unit->GetRowCount());
    info.SetStatusText(status);
    const ImpostazioniBase *settings = GetImpostazioniBase();
    if (settings && settings->SumSelection && selectionCount > 1) {
        CStringW sum(selectionSum);
        sum.ConvSNumToNum();
        info.SetSumText(TrTabView("Count: %1").arg(selectionCount) + QStringLiteral("     ") +
                        TrTabView("Sum: %1").arg(QString(sum)));
    } else {
        info.SetSumText(status);
    }
}

AreaSelezione TabDatiView::selectionArea() const
{
    return AreaSelezione(tbvVista->selectionModel());
}

namespace {

// The model columns shown in the view, in their order.
QVector<int> ShownColumns(const KivTableModel *model, const KivTableView *table)
{
    QVector<int> shown;
    if (!model)
        return shown;
    for (int column = 0; column < model->columnCount(); ++column) {
        if (!table->isColumnHidden(column) && model->GetDefCampo(column).Visible)
            shown.append(column);
    }
    return shown;
}

StruVista ShownView(const KivTableModel *model, const QVector<int> &shown)
{
    StruVista columns;
    if (!model)
        return columns;
    // The view's name and page setup come along: the print and the preview are laid out by
    // them.
    if (const KDTabDati *table = model->GetTabella()) {
        StruVista stored;
        table->GetStruttura().GetView(model->VistaId(), stored);
        columns.Name = stored.Name;
        columns.DatiStampa = stored.DatiStampa;
    }
    columns.Number = model->VistaId();
    for (int column : shown)
        columns.InsertColumn(model->GetDefCampo(column));
    return columns;
}

} // namespace

VistaStampa TabDatiView::selectionRange() const
{
    const QVector<int> shown = ShownColumns(model, tbvVista);
    const StruVista columns = ShownView(model, shown);
    const AreaSelezione area = selectionArea();
    if (area.selezione.isEmpty() || area.IsCellaSingola() || !area.IsContigua())
        return VistaStampa(columns);
    if (area.RigheIntere())
        return VistaStampa(columns, area.top, area.bottom);
    // Position among the shown columns: those shown before the column.
    auto position = [&shown](int column) {
        return int(
            std::count_if(shown.cbegin(), shown.cend(), [column](int c) { return c < column; }));
    };
    return VistaStampa(columns, area.top, area.bottom, position(area.left), position(area.right));
}

VistaStampa TabDatiView::printRange() const
{
    const QVector<int> shown = ShownColumns(model, tbvVista);
    const StruVista columns = ShownView(model, shown);
    const AreaSelezione area = selectionArea();
    if (area.selezione.isEmpty() || area.IsCellaSingola())
        return VistaStampa(columns);
    if (area.RigheIntere())
        return VistaStampa(columns, area.top, area.bottom);
    int first = -1;
    int last = -1;
    for (int i = 0; i < shown.size(); ++i) {
        if (first < 0 && shown.at(i) >= area.left)
            first = i;
        if (shown.at(i) <= area.right)
            last = i;
    }
    if (first < 0 || last < first)
        return VistaStampa(columns, area.top, area.bottom);
    return VistaStampa(columns, area.top, area.bottom, first, last);
}

bool TabDatiView::isColumnVisible(int ncd) const
{
    if (!model)
        return false;
    const QModelIndex index = model->IndexOfColumnId(0, ncd);
    return index.isValid() && !tbvVista->isColumnHidden(index.column());
}

bool TabDatiView::isCellProtected(int row, int col) const
{
    if (!model)
        return false;
    if (model->IsRowProtected(row))
        return true;
    const TipoDefCampo definition = model->GetDefCampo(col);
    return definition.Protected || definition.AppProtected || definition.SystemProtected;
}

TipoDefCampo TabDatiView::currentColumnDef() const
{
    if (!model)
        return TipoDefCampo();
    return model->GetDefCampo(tbvVista->currentIndex().column());
}

StruVista TabDatiView::currentViewColumns() const
{
    StruVista columns;
    if (!model)
        return columns;
    columns.Number = model->VistaId();
    for (int column = 0; column < model->columnCount(); ++column)
        columns.InsertColumn(model->GetDefCampo(column));
    return columns;
}

QModelIndex TabDatiView::getEditBarIndex() const
{
    return model ? model->editBarIndex : QModelIndex();
}

QString TabDatiView::getEditBarText() const
{
    return model ? model->editBarText : QString();
}

void TabDatiView::setEditBarText(const QString &text)
{
    if (model)
        model->editBarText = text;
}

void TabDatiView::modelDataHasChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    const QModelIndex current = tbvVista->currentIndex();
    if (editBarEditor && current.isValid() && model && !model->editBarIndex.isValid()) {
        const QString text = current.data(Qt::EditRole).toString();
        editBarEditor->setEditText(text);
        editBarEditor->setOpeningText(text);
    }
    if ((hasFocus() || tbvVista->hasFocus()) && current.row() >= topLeft.row() &&
        current.row() <= bottomRight.row())
        emit currentChanged();
}

void TabDatiView::RigaAppendedOnEdit()
{
    if (!delegate)
        return;
    const QModelIndex remembered = delegate->floatingBarIndex;
    tbvVista->selectionModel()->clearSelection();
    if (remembered.isValid())
        tbvVista->setCurrentIndex(remembered);
}

void TabDatiView::tbrFloatingUpdate(bool &showFloatingBar)
{
    showFloatingBar = false;
    if (!HasTable() || !delegate)
        return;
    const QModelIndex current = tbvVista->currentIndex();
    delegate->floatingBarIndex = current;
    if (editorOpen || !current.isValid() || tbvVista->isColumnHidden(current.column()) ||
        current.data(Qt::DisplayRole).toString().isEmpty())
        return;
    KivAction *action = unit->GetDocument()->GetAction();
    if (!action)
        return;
    const int kind =
        action->GetColumnKind(unit->GetId(), model->GetDefCampo(current.column()).Number);
    if (kind <= 0 || kind == 6)
        return;
    accountCardAction->setText(kind == 7 ? TrTabView("&Open link")
                                         : TrTabView("Account &cards..."));
    showFloatingBar = true;
}

void TabDatiView::scheduleFloatingBar()
{
    if (floatingBarTimer)
        floatingBarTimer->start();
}

void TabDatiView::placeFloatingBar()
{
    if (!delegate || !floatingBar)
        return;
    const QModelIndex current = tbvVista->currentIndex();
    delegate->floatingBarIndex = current;
    QRect cell;
    if (current.isValid() && isVisible())
        cell = tbvVista->visualRect(current);
    // A cell out of sight is not drawn, and carries no bar.
    if (cell.isEmpty() || !tbvVista->viewport()->rect().intersects(cell)) {
        floatingBar->hide();
        return;
    }
    delegate->placeFloatingBar(cell);
}

void TabDatiView::tableClicked(const QModelIndex &index)
{
    if (!HasTable() || !index.isValid())
        return;
    if (!(QApplication::keyboardModifiers() & Qt::AltModifier))
        return;
    emit SchedaContoRequested(unit->GetId(), index.row(), model->GetDefCampo(index.column()).Number,
                              index.data(Qt::DisplayRole).toString());
}

void TabDatiView::HoldNoticesForRow(int row)
{
    if (row < 0 || m_noticeRow == row)
        return;
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    if (!messages)
        return;
    if (m_noticeRow >= 0)
        ReleaseHeldNotices();
    messages->HoldNotices();
    m_noticeRow = row;
}

void TabDatiView::ReleaseHeldNotices()
{
    if (m_noticeRow < 0)
        return;
    m_noticeRow = -1;
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    if (!messages)
        return;
    // On the manager, not on this view: a view closed before the release must still end its
    // hold, or every later notice of the program would wait for it.
    const QPointer<TabDatiView> view(this);
    QTimer::singleShot(0, messages, [messages, view] {
        const QPointer<QWidget> focus = QApplication::focusWidget();
        const QPersistentModelIndex cell =
            view && view->tbvVista ? view->tbvVista->currentIndex() : QModelIndex();
        if (messages->ReleaseNotices() == 0 || !view || !view->tbvVista)
            return;
        // The box took the keyboard: it goes back where the user was typing. A window system
        // without a window manager gives the main window no focus back by itself (the keys
        // then went nowhere until a click), so the window is made active here.
        if (cell.isValid() && view->tbvVista->currentIndex() != cell)
            view->tbvVista->setCurrentIndex(cell);
        QWidget *window = view->window();
        window->activateWindow();
        QApplication::setActiveWindow(window);
        if (focus && focus->window() == window)
            focus->setFocus(Qt::OtherFocusReason);
        else
            view->tbvVista->setFocus(Qt::OtherFocusReason);
    });
}

void TabDatiView::delegateEditorCreated()
{
    if (tbvVista)
        HoldNoticesForRow(tbvVista->currentIndex().row());
    editorOpen = true;
    if (floatingBar)
        floatingBar->hide();
}

void TabDatiView::focusInEvent(QFocusEvent *event)
{
    KivUnitView::focusInEvent(event);
    tbvVista->setFocus(Qt::OtherFocusReason);
}

void TabDatiView::showEvent(QShowEvent *event)
{
    KivUnitView::showEvent(event);
    // Shown with the widths of its values as they are now, not as they were when hidden.
    if (m_valueWidthsStale) {
        m_valueWidthsStale = false;
        m_valueWidths.clear();
        aggiornaColonneVista();
    }
    if (model && !tbvVista->currentIndex().isValid()) {
        const QModelIndex first = tbvVista->indexAt(QPoint(1, 1));
        if (first.isValid())
            tbvVista->setCurrentIndex(first);
    }
    scheduleFloatingBar();
}

void TabDatiView::resizeEvent(QResizeEvent *event)
{
    KivUnitView::resizeEvent(event);
    scheduleFloatingBar();
}

// ---- Editing interaction and the cell edit bar ---------------------------------------------

bool TabDatiView::tableCheckBeforeEdit(const QModelIndex &index)
{
    const QString reason = index.data(KivTableModel::EditRefusalRole).toString();
    if (reason.isEmpty())
        return true;
    if (editBarEditor && editBarEditor->hasFocus())
        tbvVista->setFocus(Qt::OtherFocusReason);
    if (MsgMgr *manager = ToolMgr::GetMsgMgr())
        manager->AddMessageTextRow(reason, unit.data(), -1, 0);
    return false;
}

void TabDatiView::tableBeforeDoubleClick(QModelIndex index, beforeQEvent &e)
{
    if (tableCheckBeforeEdit(index))
        tbvVista->edit(index);
    e.handled = true;
}

void TabDatiView::TableBeforeKeyPress(beforeQKeyEvent &beforeEvent)
{
    QKeyEvent *event = beforeEvent.event;
    if (!event || !HasTable())
        return;
    const int key = event->key();
    const QKeySequence typed(int(event->modifiers()) | key);
    const QModelIndex current = tbvVista->currentIndex();

    bool startEdit = false;
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Backspace:
        startEdit = true;
        break;
    case Qt::Key_Escape:
        if (delegate && delegate->hasCopiedCells())
            QApplication::clipboard()->clear();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (event->modifiers().testFlag(Qt::AltModifier)) {
            tbvVista->selectNextCell(KivTableView::Down);
            beforeEvent.handled = true;
        }
        return;
    default:
        startEdit = KeyMatches(typed, ShortcutEditCell());
        break;
    }

    if (startEdit) {
        beforeEvent.handled = true;
        if (!tableCheckBeforeEdit(current))
            return; // swallowed: the refusal was reported
        if (delegate) {
            delegate->lastKey = key;
            delegate->lastEventType = QEvent::KeyPress;
        }
        tbvVista->edit(current);
        if (key == Qt::Key_F2)
            beforeEvent.handled = false;
        return;
    }

    if (event->matches(QKeySequence::Delete)) {
        cancellaCelle(AppText::UNDO_MODIFICA);
        beforeEvent.handled = true;
        return;
    }
    if (KeyMatches(typed, GetShortcut(ShortcutNextTable))) {
        emit gotoTab(true);
        beforeEvent.handled = true;
        return;
    }
    if (KeyMatches(typed, GetShortcut(ShortcutPreviousTable))) {
        emit gotoTab(false);
        beforeEvent.handled = true;
        return;
    }
    const bool nextView = KeyMatches(typed, GetShortcut(ShortcutNextView));
    if (nextView || KeyMatches(typed, GetShortcut(ShortcutPreviousView))) {
        beforeEvent.handled = true;
        if (viewLabels.isEmpty())
            return;
        const int at = viewLabels.indexOf(currentViewLabel);
        if (at < 0) {
            vistaClicked(viewLabels.first());
            return;
        }
        const int target = nextView ? at + 1 : at - 1;
        if (target >= 0 && target < viewLabels.size())
            vistaClicked(viewLabels.at(target));
        return;
    }
    if (KeyMatches(typed, GetShortcut(ShortcutCopyFromAboveNext))) {
        CampoRiprendiDaSopra();
        tbvVista->selectNextCell(KivTableView::Right);
        const QModelIndex now = tbvVista->currentIndex();
        tbvVista->selectionModel()->clearSelection();
        tbvVista->selectionModel()->setCurrentIndex(now, QItemSelectionModel::ClearAndSelect);
        beforeEvent.handled = true;
        return;
    }

    // Only printable text starts an edit: Tab, Return and Escape carry control characters as
    // text and must keep moving the current cell even on a protected one.
    const QString text = event->text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return;
    if (!(model->flags(current) & Qt::ItemIsEditable)) {
        tableCheckBeforeEdit(current);
        beforeEvent.handled = true;
        return;
    }
    if (!delegate || text.at(0) != QLatin1Char('.'))
        return;
    const int type = model->GetDefCampo(current.column()).DatoCampo.Datatype;
    if (type == TipoDatoCampo::Date || type == TipoDatoCampo::Time)
        HoldNoticesForRow(current.row());
    if (type == TipoDatoCampo::Date) {
        model->setData(current, TodayAsTyped(), Qt::EditRole);
        beforeEvent.handled = true;
    } else if (type == TipoDatoCampo::Time) {
        const QTime now = kiv::CurrentDateTime().time();
        const QTime seconds(now.hour(), now.minute(), now.second());
        model->setData(current, seconds.toString(Qt::ISODate), Qt::EditRole);
        beforeEvent.handled = true;
    }
}

void TabDatiView::editBarUpdate()
{
    const QModelIndex current = tbvVista->currentIndex();
    if (delegate)
        delegate->floatingBarIndex = current;
    if (!current.isValid() || !editBarEditor) {
        if (editBarEditor)
            editBarEditor->clear();
        return;
    }
    editBarEditor->setEditText(current.data(Qt::EditRole).toString());
    editBarEditor->setReadOnly(!(current.flags() & Qt::ItemIsEditable));
}

void TabDatiView::editBarCellEditorTextChanged(const QString &text)
{
    Q_UNUSED(text)
    if (!isVisible() || !editBarEditor || !editBarEditor->hasFocus() || !model ||
        !model->editBarIndex.isValid())
        return;
    model->editBarText = editBarEditor->text();
    tbvVista->update(model->editBarIndex);
}

void TabDatiView::editBarCellEditorGotFocus()
{
    const QModelIndex current = tbvVista->currentIndex();
    if (!isVisible() || !current.isValid() || !model || !editBarEditor)
        return;
    if (!tableCheckBeforeEdit(current))
        return;
    HoldNoticesForRow(current.row());
    editorOpen = true;
    scheduleFloatingBar();
    DisconnectGotFocus();
    model->editBarIndex = current;
    model->editBarText = current.data(Qt::EditRole).toString();
    // Escape and Reset put back what the cell held when the bar edit began, also on a bar that
    // has never been given an opening text before.
    editBarEditor->setOpeningText(model->editBarText);
    editBarEditor->setEditText(model->editBarText);
    editBarEditor->lostFocusSinceBind = false;
    editBarEditor->dropCompleterOnFocusOut = false;
    if (delegate)
        delegate->attachCompleter(current, editBarEditor, nullptr);
    const int maxLength = model->GetDefCampo(current.column()).DatoCampo.MaxLength;
    editBarEditor->setMaxLength(maxLength > 0 ? maxLength : 32767);
    editBarEditor->emitEditDataSetted(model->editBarText);
    if (editBarEditor->lostFocusSinceBind)
        editBarEditor->deleteCompleter();
    else
        editBarEditor->dropCompleterOnFocusOut = true;
    ConnectEditingFinished();
}

void TabDatiView::editBarCellEditorClickOk(QEvent *e)
{
    editorOpen = false;
    scheduleFloatingBar();
    if (!isVisible() || !model || !model->editBarIndex.isValid() || !editBarEditor)
        return;
    tbvVista->setUpdatesEnabled(false);
    DisconnectEditingFinished();
    const QModelIndex idx = model->editBarIndex;
    if (delegate)
        delegate->setModelData(editBarEditor, model, idx);
    model->editBarIndex = QModelIndex();
    ConnectGotFocus();
    tbvVista->selectionModel()->clearSelection();
    tbvVista->setUpdatesEnabled(true);
    tbvVista->setCurrentIndex(idx);
    if (e && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key == Qt::Key_Tab)
            tbvVista->selectNextCell(KivTableView::Right);
        else if (key == Qt::Key_Backtab)
            tbvVista->selectNextCell(KivTableView::Left);
    }
    tbvVista->setFocus(Qt::OtherFocusReason);
}

void TabDatiView::editBarCellEditorClickReset()
{
    editorOpen = false;
    scheduleFloatingBar();
    if (!isVisible() || !model || !model->editBarIndex.isValid())
        return;
    DisconnectEditingFinished();
    const QModelIndex idx = model->editBarIndex;
    model->editBarIndex = QModelIndex();
    tbvVista->setFocus(Qt::OtherFocusReason);
    tbvVista->update(idx);
    ConnectGotFocus();
}

void TabDatiView::editBarCellEditorLeaveEdit()
{
    editorOpen = false;
    scheduleFloatingBar();
    if (!isVisible() || !model || !editBarEditor)
        return;
    DisconnectEditingFinished();
    const QModelIndex idx = model->editBarIndex;
    // Focus passing through the bar without a change stores nothing: no undo step and no
    // modified document for a mere click into the bar and out again.
    const bool changed = editBarEditor->text() != editBarEditor->getOpeningText();
    if (editBarEditor->isMacroChosen())
        EseguiMacro();
    else if (delegate && idx.isValid() && changed)
        delegate->setModelData(editBarEditor, model, idx);
    model->editBarIndex = QModelIndex();
    if (idx.isValid())
        tbvVista->setCurrentIndex(idx);
    ConnectGotFocus();
    if (idx.isValid())
        editBarEditor->setEditText(idx.data(Qt::EditRole).toString());
}

void TabDatiView::editBarCellEditorEditingFinished()
{
    editBarCellEditorLeaveEdit();
}

void TabDatiView::editBarCellEditorCompletionDone()
{
    if (!isVisible())
        return;
    editBarCellEditorLeaveEdit();
    tbvVista->setFocus(Qt::OtherFocusReason);
}

void TabDatiView::delegateEditorClosed()
{
    editorOpen = false;
    scheduleFloatingBar();
    editBarUpdate();
}

void TabDatiView::CloseAndCommitEditor()
{
    auto *field = qobject_cast<KivLineEdit *>(QApplication::focusWidget());
    if (!field || !model)
        return;
    // A bar edit ends here: leaving the bar below must not store its emptied text as well.
    if (field == editBarEditor && model->editBarIndex.isValid()) {
        DisconnectEditingFinished();
        model->editBarIndex = QModelIndex();
        ConnectGotFocus();
        editorOpen = false;
        scheduleFloatingBar();
    scheduleFloatingBar();
    }
    const QString text = field->text();
    field->clear();
    const QModelIndex current = tbvVista->currentIndex();
    if (QWidget *editor = tbvVista->indexWidget(current)) {
        if (delegate)
            emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    tbvVista->setFocus(Qt::OtherFocusReason);
    if (current.isValid())
        model->setData(current, text, Qt::EditRole);
}

bool TabDatiView::eventFilter(QObject *watched, QEvent *event)
{
    // The widths of values changed in a large step are measured once the cells are painted.
    if (m_valueWidthsStale && event->type() == QEvent::Paint && tbvVista &&
        watched == tbvVista->viewport())
        QTimer::singleShot(0, this, [this] {
            if (!m_valueWidthsStale || !isVisible())
                return;
            m_valueWidthsStale = false;
            m_valueWidths.clear();
            aggiornaColonneVista();
        });
    if (!editBarEditor || watched != editBarEditor || event->type() != QEvent::KeyPress)
        return KivUnitView::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const QKeySequence typed(int(key->modifiers()) | key->key());
    if (KeyMatches(typed, GetShortcut(ShortcutCopyFromAboveNext))) {
        CampoRiprendiDaSopraPoiNext();
        return true;
    }
    const bool down = KeyMatches(typed, GetShortcut(ShortcutRegionDown));
    if (down || KeyMatches(typed, GetShortcut(ShortcutRegionUp))) {
        editBarEditor->deselect();
        emit editBarEditor->clickOk(nullptr);
        tbvVista->selectNextCell(down ? KivTableView::Down : KivTableView::Up);
        return true;
    }
    switch (key->key()) {
    case Qt::Key_Escape:
        editBarEditor->btnResetClicked();
        return false;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        editBarEditor->deselect();
        emit editBarEditor->clickOk(event);
        return true;
    default:
        return false;
    }
}

/*
 * Shows one data table in a grid with view labels above it, and lets the user edit a cell either
 * in place or in a separate edit bar that is bound from outside. Keys reach TableBeforeKeyPress()
 * before the table acts on them; values are stored through the model or the delegate. A bar edit
 * runs from editBarCellEditorGotFocus() to an accept, a reset or a leave, and a valid
 * model->editBarIndex marks it. editorOpen covers both kinds of edit and keeps the floating bar
 * hidden. After resetUnit() model and delegate are null, so code that uses them tests first.
 */
#include "tabdatiview.h"

#include "appglobals.h"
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
#include "msgmgr.h"
#include "shortcutkeys.h"
#include "struvista.h"
#include "tipodefcampo.h"
#include "vistastampa.h"
#include "waittooloperation.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTime>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A shortcut of several strokes gives only a partial match for its first one and an unassigned
// shortcut none, so neither is taken for the key just typed.
bool Matches(const QKeySequence &typed, const QKeySequence &key)
{
    return typed.matches(key) == QKeySequence::ExactMatch;
}

QString Tr(const char *text)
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

// Builds the widgets in any case, but model, delegate and their connections only for a non-null
// table; without one the page stays an empty frame. The table gets its model before the selection
// model is fetched, because setModel() replaces the selection model and connections made to the
// earlier one would no longer report anything.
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
    hlyListaViste = new QHBoxLayout();
    horizontalLayout->addLayout(hlyListaViste);
    horizontalLayout->addItem(
        new QSpacerItem(284, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    hlyFavoriti = new QHBoxLayout();
    auto makeButton = [this](const char *text, const char *tip) {
        auto *button = new QPushButton(QString::fromLatin1(text), topFrame);
        button->setFlat(true);
        button->setToolTip(Tr(tip));
        button->hide();
        hlyFavoriti->addWidget(button);
        return button;
    };
    selectFavoriteButton = makeButton("Select favorite", "Select composition");
    editFavoriteButton = makeButton("Edit favorite", "Edit composition");
    editFavoriteButton->setText(QString());
    refreshReportButton = makeButton("Refresh table", "Refresh table");
    refreshReportButton->setText(QString());
    refreshReportButton->setShortcut(QKeySequence::Refresh);
    horizontalLayout->addLayout(hlyFavoriti);
    verticalLayout->addWidget(topFrame);
    tbvVista = new KivTableView(this);
    tbvVista->verticalHeader()->setDefaultSectionSize(35);
    verticalLayout->addWidget(tbvVista);

    floatingBar = new QToolBar(tbvVista->viewport());
    floatingBar->hide();
    accountCardAction = floatingBar->addAction(Tr("Account &cards..."));
    connect(accountCardAction, &QAction::triggered, this, [this] {
        // Minimal first version of the link command until issue 36: the card of the current cell.
        if (model && unit)
            tableClicked(tbvVista->currentIndex());
    });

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
        aggiornaAltezzaRighe(nullptr);
        aggiornaViste();

        connect(tabella, &KivDataUnit::NameChanged, this, &TabDatiView::headerChanged);
        QItemSelectionModel *selection = tbvVista->selectionModel();
        connect(selection, &QItemSelectionModel::selectionChanged, this,
                &TabDatiView::currentChanged);
        connect(model, &QAbstractItemModel::dataChanged, this, &TabDatiView::modelDataHasChanged);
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

        connect(tbvVista, &KivTableView::indexChanged, this, &TabDatiView::editBarUpdate);
        connect(delegate, &QAbstractItemDelegate::closeEditor, this,
                &TabDatiView::delegateEditorClosed);
        connect(delegate, &KivDelegate::editorCreated, this, &TabDatiView::delegateEditorCreated);
        connect(delegate, &KivDelegate::moveCursorRequired, tbvVista,
                &KivTableView::selectNextCell);
        connect(delegate, &KivDelegate::eseguiMacro, this, &TabDatiView::EseguiMacro);
        connect(delegate, &KivDelegate::paintedCurrentIndex, this, &TabDatiView::tbrFloatingUpdate);
        // The copied area is kept as plain row and column numbers, which no longer name the same
        // cells once rows are inserted, moved or removed.
        connect(model, &QAbstractItemModel::rowsInserted, this, &TabDatiView::ClipboardAreaReset);
        connect(model, &QAbstractItemModel::rowsMoved, this, &TabDatiView::ClipboardAreaReset);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &TabDatiView::ClipboardAreaReset);
    }
    // New clipboard content, from whatever program, means that the marked cells are no longer the
    // ones a paste would use.
    if (QClipboard *clipboard = QApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &TabDatiView::ClipboardAreaReset);
}

TabDatiView::~TabDatiView()
{
    // The bar is not owned here: it is unbound, so that it does not call a half-destroyed view.
    if (editBarEditor) {
        DisconnectEditBar();
        editBarEditor = nullptr;
    }
    delete floatingBar;
    floatingBar = nullptr;
    unit = nullptr;
}

// The stricter guard, needed before unit or its document is used; methods that touch just the
// model test that pointer alone.
bool TabDatiView::HasTable() const
{
    return model && unit && model->GetTabella() && unit->GetDocument();
}

// Detaches first and deletes afterwards, so the table is not left with a pointer to a deleted
// model or delegate.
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
    if (!model)
        return;
    tbvVista->verticalHeader()->setDefaultSectionSize(tbvVista->defaultRowHeight(0));
    aggiornaAltezzaRighe(nullptr);
}

bool TabDatiView::showInfo()
{
    InfoMessages info;
    RecuperaInfo(info);
    const QString link = info.GetHelpLink();
    if (link.isEmpty())
        return false;
    OpenHelpTopic(link);
    return true;
}

QString TabDatiView::unitName() const
{
    return unit ? unit->GetDisplayName() : QString();
}

// The row counts from 0; the second value is the column's own number, not its index in the model.
QPair<int, int> TabDatiView::currentPosition() const
{
    if (!model)
        return qMakePair(0, 0);
    const QModelIndex current = tbvVista->currentIndex();
    return qMakePair(current.row(), model->GetDefCampo(current.column()).Number);
}

bool TabDatiView::isCurrentCell(int row, int ncd) const
{
    // A row of -1 stands for any row and an ncd of 0 for any column: (-1, 5) is true on each row
    // while the current column has number 5.
    const QPair<int, int> position = currentPosition();
    return (row == -1 || row == position.first) && (ncd == 0 || ncd == position.second);
}

// Answers for a selected block, not for a lone cell or a selection with gaps. With rows 2 to 4
// selected, row 3 gives true and row 5 false.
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

// Takes a column index of the model, while gotoRigaColonna() takes a column number; a position
// outside the model leaves the current cell as it is.
void TabDatiView::gotoPosizione(const Posizione &position)
{
    if (!model)
        return;
    const QModelIndex target = model->index(position.riga, position.colonna);
    if (target.isValid())
        tbvVista->setCurrentIndex(target);
}

// Moves to a row and a column number, with a fallback: if that column is hidden or unknown, the
// current column is kept when it is shown, otherwise the first shown one is used. A row outside
// the model moves nothing, though the table has received the focus by then.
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
    // Without the Current flag just the selection changes: the current cell stays and the table is
    // not scrolled from here.
    if (flags & QItemSelectionModel::Current) {
        tbvVista->selectionModel()->setCurrentIndex(target, flags);
        tbvVista->scrollTo(target, QAbstractItemView::EnsureVisible);
    } else {
        tbvVista->selectionModel()->select(target, flags);
    }
}

void TabDatiView::setVista(int vista)
{
    // Minimal first version of the view switch until issue 35: the copied-cells frame does not
    // follow the view yet.
    if (!model)
        return;
    // The current cell keeps its visual position among the shown columns.
    const QModelIndex current = tbvVista->currentIndex();
    // Counts the shown columns left of the current one. With columns 0 to 3, 1 hidden and 3
    // current, the position is 2.
    int position = 0;
    for (int column = 0; column < current.column(); ++column) {
        if (!tbvVista->isColumnHidden(column))
            ++position;
    }
    model->SetVista(vista);
    // Must run before the search below, which relies on the hidden flags of the new view.
    aggiornaViste();
    if (!current.isValid())
        return;
    // Walks the shown columns until the position is used up and remembers the last one seen. If
    // the new view shows just columns 1 and 3, position 2 runs past the end and 3 is taken; if it
    // shows none, target stays -1 and the index is invalid.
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

void TabDatiView::aggiornaAltezzaRighe(WaitToolOperation *progress)
{
    if (!model)
        return;
    tbvVista->updateRowHeights(0, model->rowCount() - 1, progress);
}

void TabDatiView::aggiornaViste()
{
    RebuildViewLabels();
    aggiornaColonneVista();
}

// isHidden() concerns the top frame itself, so a page that is not on screen yet gets its labels
// too, while a frame switched off by setTopBarVisible() leaves them untouched.
void TabDatiView::RebuildViewLabels()
{
    // Minimal first version of the view labels until issue 35: one per visible view, the current
    // one shown as current; the combo box of the window and the stored view state come with the
    // views commands.
    if (!HasTable() || topFrame->isHidden())
        return;
    hlyListaViste->setSpacing(12);
    // Until issue 35: a label's own click may be what rebuilds the labels.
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
        // Queued, because the click leads through setVista() to this rebuild: the label finishes
        // its own mouse handling before it is replaced. The overload without arguments finds the
        // label through sender().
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
    // The marks are moved here, not left to the rebuild inside setVista(): when the top frame is
    // hidden that rebuild is skipped, and the view keys still count from currentViewLabel.
    // setVista() comes last because afterwards this label may already be scheduled for deletion.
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

void TabDatiView::aggiornaColonneVista()
{
    if (!model)
        return;
    for (int column = 0; column < model->columnCount(); ++column) {
        const TipoDefCampo definition = model->GetDefCampo(column);
        tbvVista->setColumnHidden(column, !definition.Visible);
        // A width of 0 or less is skipped, and the column keeps the width it has.
        if (definition.Visible && definition.WidthPx > 0)
            tbvVista->setColumnWidth(column, definition.WidthPx);
    }
}

void TabDatiView::tableSelectionChanged(const QItemSelection &selected,
                                        const QItemSelection &deselected)
{
    Q_UNUSED(selected)
    Q_UNUSED(deselected)
    selectionSum.clear();
    // Cleared first, so that a selection of one cell, or the setting turned off, does not leave
    // the former sum behind.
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
    // Minimal first version until issue 35: the width is kept in the shown view and the table's
    // stored view.
    if (!HasTable())
        return;
    const TipoDefCampo definition = model->GetDefCampo(index);
    if (definition.Valid)
        model->SetColumnAttribute(definition.Number, TipoDefCampo::AttrWidthPx,
                                  QString::number(newSize));
}

void TabDatiView::addNewLine()
{
    RigheInsert(true, 1);
}

void TabDatiView::RigheInsert(bool after, int count)
{
    // Minimal first version of the row command until issue 35: count empty rows after (or at) the
    // current row as one undo step, the current cell moving to the first of them.
    if (!HasTable() || count < 1)
        return;
    const QModelIndex current = tbvVista->currentIndex();
    const int tableRows = unit->GetRowCount();
    // With no current cell the rows go to the end. The limit below keeps the insertion inside the
    // stored rows: with 5 rows and the current cell on row 5, past the last, inserting after it
    // gives 6 and is cut to 5, an append.
    int first = current.isValid() ? current.row() + (after ? 1 : 0) : tableRows;
    first = std::min(first, tableRows);
    if (!model->InsertRowsUndo(first, count, current))
        return;
    const int column = current.isValid() ? current.column() : FirstVisibleColumn();
    int firstColumn = FirstVisibleColumn();
    // Looks for the first shown cell of the new row that can be edited, so typing can begin there;
    // when none can, the first shown column is used.
    for (int c = 0; c < model->columnCount(); ++c) {
        if (!tbvVista->isColumnHidden(c) &&
            (model->flags(model->index(first, c)) & Qt::ItemIsEditable)) {
            firstColumn = c;
            break;
        }
    }
    Q_UNUSED(column)
    const QModelIndex target = model->index(first, firstColumn);
    if (target.isValid()) {
        tbvVista->selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
        tbvVista->scrollTo(target, QAbstractItemView::EnsureVisible);
    }
}

void TabDatiView::cancellaCelle(int undoText)
{
    if (!HasTable())
        return;
    model->ClearCells(selectionArea().IndiciVisibili(tbvVista), undoText);
}

void TabDatiView::CampoRiprendiDaSopra()
{
    // Minimal first version of the copy-from-above command until issue 35: the stored value of the
    // cell above.
    if (!HasTable())
        return;
    const QModelIndex current = tbvVista->currentIndex();
    if (!current.isValid() || current.row() == 0)
        return;
    if (!tableCheckBeforeEdit(current))
        return;
    model->CopiaCampo(model->index(current.row() - 1, current.column()), current);
}

void TabDatiView::CampoRiprendiDaSopraPoiNext()
{
    // The step to the right follows even when nothing was copied, for example on row 0 or on a
    // cell that refuses edits.
    CampoRiprendiDaSopra();
    tbvVista->selectNextCell(KivTableView::Right);
}

void TabDatiView::EseguiMacro()
{
    // Minimal first version until issue 36: the cell commands of the document logic come with
    // the cell command; until then a chosen command entry does nothing.
}

void TabDatiView::ClipboardAreaReset()
{
    if (delegate)
        delegate->resetCopiedCells();
    // Needs the old bounds for the repaint, so they are set to -1 afterwards.
    ClipboardAreaUpdate();
    copiedView = copiedTop = copiedBottom = copiedLeft = copiedRight = -1;
}

void TabDatiView::ClipboardAreaUpdate()
{
    if (copiedView == -1 || !model)
        return;
    // Repaints the outline alone. For rows 2 to 5 and columns 1 to 3 the cells in column 2 of rows
    // 3 and 4 are left out.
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

// gotFocus is connected while no bar edit runs and editingFinished while one does; this method and
// the three after it switch between the two. The unique connection matters because several paths
// reconnect without checking, and a double one would run the slot twice.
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

// Binding the editor that is already bound does not double its connections, since the old ones are
// cut first. A null editor just unbinds, and the delegate is told of that as well.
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
    // A bar edit may have set the limit of its column; 32767 is the QLineEdit default.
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
    const QModelIndex current = tbvVista->currentIndex();
    // Becomes -1 without a current cell, so the status reads 0/12 for a table of 12 rows; on the
    // first row it reads 1/12.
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
        info.SetSumText(Tr("Count: %1").arg(selectionCount) + QStringLiteral("     ") +
                        Tr("Sum: %1").arg(QString(sum)));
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
    columns.Number = model->VistaId();
    for (int column : shown)
        columns.InsertColumn(model->GetDefCampo(column));
    return columns;
}

} // namespace

// Turns the selection into a range of the shown view: no usable block (nothing, one cell, or gaps)
// gives the whole view, entire rows give a row range, and the rest gives rows with a first and
// last column position.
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
        // With shown columns 0, 2 and 5, a block from column 2 to 5 becomes positions 1 to 2.
        return int(
            std::count_if(shown.cbegin(), shown.cend(), [column](int c) { return c < column; }));
    };
    return VistaStampa(columns, area.top, area.bottom, position(area.left), position(area.right));
}

// Like selectionRange(), but a selection with gaps is not turned away: its bounds are used. They
// may fall on hidden columns and are narrowed to the shown ones between them.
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
    // Shown columns 0, 2 and 5 with bounds 1 to 4 give first and last 1, that is, column 2 alone.
    // Bounds 3 to 4 give first 2 and last 1, an empty span, and the rows are then taken without a
    // column range.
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
    // While a bar edit runs the bar holds text not stored yet, so a change in the model must not
    // overwrite it. The opening text is renewed with the text, since leaving the bar compares the
    // two to find out whether something was typed.
    if (editBarEditor && current.isValid() && model && !model->editBarIndex.isValid()) {
        const QString text = current.data(Qt::EditRole).toString();
        editBarEditor->setEditText(text);
        editBarEditor->setOpeningText(text);
    }
    // Listeners are told when the view or its table has the focus and the current row is among the
    // changed ones: a change of rows 3 to 5 counts for row 4, not for row 6.
    if ((hasFocus() || tbvVista->hasFocus()) && current.row() >= topLeft.row() &&
        current.row() <= bottomRight.row())
        emit currentChanged();
}

void TabDatiView::RigaAppendedOnEdit()
{
    if (!delegate)
        return;
    // Copied before the selection is touched, because editBarUpdate() and tbrFloatingUpdate()
    // overwrite the delegate's value.
    const QModelIndex remembered = delegate->floatingBarIndex;
    tbvVista->selectionModel()->clearSelection();
    if (remembered.isValid())
        tbvVista->setCurrentIndex(remembered);
}

// Answers the delegate's signal about the painted current cell through the reference. The index is
// stored in the delegate before the tests for the bar, so RigaAppendedOnEdit() finds it even when
// the bar stays hidden.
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
    // Kinds up to 0 and kind 6 get no bar; kind 7 gets the link text and the rest the account card
    // text, on the same action.
    if (kind <= 0 || kind == 6)
        return;
    accountCardAction->setText(kind == 7 ? Tr("&Open link") : Tr("Account &cards..."));
    showFloatingBar = true;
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

void TabDatiView::delegateEditorCreated()
{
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
    if (model && !tbvVista->currentIndex().isValid()) {
        // The cell in the top left corner as laid out now, which takes hidden columns into
        // account; a current cell set earlier is kept.
        const QModelIndex first = tbvVista->indexAt(QPoint(1, 1));
        if (first.isValid())
            tbvVista->setCurrentIndex(first);
    }
}

// ---- Editing interaction and the cell edit bar ---------------------------------------------

bool TabDatiView::tableCheckBeforeEdit(const QModelIndex &index)
{
    // The model decides: an empty reason means the cell may be edited. An invalid index has an
    // empty reason too and so passes; a caller that could meet one must test it itself.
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
    // Handled in both cases: the edit was started above or refused with a message, so the table
    // must not start one of its own.
    e.handled = true;
}

// Runs ahead of the table's own key handling. Setting handled swallows the key; returning without
// it leaves the key to the table. The order counts: keys that start an edit come first, then
// commands, and what remains is treated as typed text.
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
        // Emptying the clipboard raises its change signal, and ClipboardAreaReset() then removes
        // the mark; the key itself still goes to the table.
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
        startEdit = Matches(typed, ShortcutEditCell());
        break;
    }

    if (startEdit) {
        beforeEvent.handled = true;
        if (!tableCheckBeforeEdit(current))
            return; // swallowed: the refusal was reported
        if (delegate) {
            // Set before edit(), since the delegate creates its editor during that call.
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
    if (Matches(typed, GetShortcut(ShortcutNextTable))) {
        emit gotoTab(true);
        beforeEvent.handled = true;
        return;
    }
    if (Matches(typed, GetShortcut(ShortcutPreviousTable))) {
        emit gotoTab(false);
        beforeEvent.handled = true;
        return;
    }
    const bool nextView = Matches(typed, GetShortcut(ShortcutNextView));
    if (nextView || Matches(typed, GetShortcut(ShortcutPreviousView))) {
        beforeEvent.handled = true;
        if (viewLabels.isEmpty())
            return;
        // The view keys do not wrap: with three labels and the last one current, next gives 3,
        // which is outside, and nothing happens. Without a current label both keys go to the
        // first.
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
    if (Matches(typed, GetShortcut(ShortcutCopyFromAboveNext))) {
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
    // In date and time columns a full stop enters today's date or the current time at once,
    // without opening an editor. Other text is left to the table.
    if (!delegate || text.at(0) != QLatin1Char('.'))
        return;
    const int type = model->GetDefCampo(current.column()).DatoCampo.Datatype;
    if (type == TipoDatoCampo::Date) {
        model->setData(current, TodayAsTyped(), Qt::EditRole);
        beforeEvent.handled = true;
    } else if (type == TipoDatoCampo::Time) {
        const QTime now = kiv::CurrentDateTime().time();
        // Rebuilt without milliseconds: 14:05:09.731 is passed on as 14:05:09.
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

// Mirrors what is typed in the bar into the model and repaints the cell. Text set by program while
// no bar edit runs, as editBarUpdate() does when the current cell moves, stops at the test for a
// valid index.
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
    editorOpen = true;
    // From here on a return of the focus, say from another window, must not start the edit again,
    // or the cell's stored text would replace what was typed.
    DisconnectGotFocus();
    model->editBarIndex = current;
    model->editBarText = current.data(Qt::EditRole).toString();
    // Escape and Reset put back what the cell held when the bar edit began, also on a bar that
    // has never been given an opening text before.
    editBarEditor->setOpeningText(model->editBarText);
    editBarEditor->setEditText(model->editBarText);
    // The flag is cleared here and read again below, in case the focus is lost while the completer
    // and the text are being set up. The completer is then deleted at once; otherwise it is marked
    // to go when the focus leaves.
    editBarEditor->lostFocusSinceBind = false;
    editBarEditor->dropCompleterOnFocusOut = false;
    if (delegate)
        delegate->attachCompleter(current, editBarEditor, nullptr);
    const int maxLength = model->GetDefCampo(current.column()).DatoCampo.MaxLength;
    // A column limit of 20 allows 20 characters; 0 or less means that the column sets none.
    editBarEditor->setMaxLength(maxLength > 0 ? maxLength : 32767);
    editBarEditor->emitEditDataSetted(model->editBarText);
    if (editBarEditor->lostFocusSinceBind)
        editBarEditor->deleteCompleter();
    else
        editBarEditor->dropCompleterOnFocusOut = true;
    ConnectEditingFinished();
}

// Accepts the bar's text and ends the edit. The text is stored without a comparison with the
// opening text, unlike on leaving the bar.
void TabDatiView::editBarCellEditorClickOk(QEvent *e)
{
    editorOpen = false;
    if (!isVisible() || !model || !model->editBarIndex.isValid() || !editBarEditor)
        return;
    tbvVista->setUpdatesEnabled(false);
    // Before the focus moves: leaving the bar raises editingFinished, and the value would be
    // stored a second time.
    DisconnectEditingFinished();
    const QModelIndex idx = model->editBarIndex;
    if (delegate)
        delegate->setModelData(editBarEditor, model, idx);
    // Cleared after storing, so that modelDataHasChanged() still sees a running edit and leaves
    // the bar alone.
    model->editBarIndex = QModelIndex();
    ConnectGotFocus();
    tbvVista->selectionModel()->clearSelection();
    tbvVista->setUpdatesEnabled(true);
    tbvVista->setCurrentIndex(idx);
    // Tab goes right and Backtab left from the edited cell; other keys, other events and a null
    // event stay on it.
    if (e && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key == Qt::Key_Tab)
            tbvVista->selectNextCell(KivTableView::Right);
        else if (key == Qt::Key_Backtab)
            tbvVista->selectNextCell(KivTableView::Left);
    }
    tbvVista->setFocus(Qt::OtherFocusReason);
}

// Ends the edit without storing. editingFinished is cut off before the focus moves, since losing
// the focus raises it and the typed text would be stored after all; the repaint shows the cell's
// own value again.
void TabDatiView::editBarCellEditorClickReset()
{
    editorOpen = false;
    if (!isVisible() || !model || !model->editBarIndex.isValid())
        return;
    DisconnectEditingFinished();
    const QModelIndex idx = model->editBarIndex;
    model->editBarIndex = QModelIndex();
    tbvVista->setFocus(Qt::OtherFocusReason);
    tbvVista->update(idx);
    ConnectGotFocus();
}

// The bar edit ends here when the focus leaves or a completion was chosen. Without a valid index
// no text is stored and the current cell stays; the signals are still set back for the next edit.
void TabDatiView::editBarCellEditorLeaveEdit()
{
    editorOpen = false;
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
    // Read back from the model, as the stored value can differ in form from what was typed.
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
    // Ends the edit before the focus moves: editingFinished is disconnected by then and does not
    // store again.
    editBarCellEditorLeaveEdit();
    tbvVista->setFocus(Qt::OtherFocusReason);
}

void TabDatiView::delegateEditorClosed()
{
    editorOpen = false;
    editBarUpdate();
}

// Stores the text of the field that has the focus, be it the bar or an editor in the cell, and
// closes the edit; with the focus elsewhere it does nothing. The text is read before the field is
// emptied and written at the very end, when editor and bar edit are finished.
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
    }
    const QString text = field->text();
    field->clear();
    const QModelIndex current = tbvVista->currentIndex();
    // Finds an editor open in the cell. Closing it by the signal, without a commit, leaves the
    // storing to the last line.
    if (QWidget *editor = tbvVista->indexWidget(current)) {
        if (delegate)
            emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    tbvVista->setFocus(Qt::OtherFocusReason);
    if (current.isValid())
        model->setData(current, text, Qt::EditRole);
}

// Sees key presses of the bound bar before the bar does. True consumes the key, false lets the bar
// handle it as well.
bool TabDatiView::eventFilter(QObject *watched, QEvent *event)
{
    if (!editBarEditor || watched != editBarEditor || event->type() != QEvent::KeyPress)
        return KivUnitView::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const QKeySequence typed(int(key->modifiers()) | key->key());
    if (Matches(typed, GetShortcut(ShortcutCopyFromAboveNext))) {
        CampoRiprendiDaSopraPoiNext();
        return true;
    }
    const bool down = Matches(typed, GetShortcut(ShortcutRegionDown));
    if (down || Matches(typed, GetShortcut(ShortcutRegionUp))) {
        editBarEditor->deselect();
        // A null event stores the text without the Tab handling, so the step up or down below is
        // the one move made.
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
        // Passing the event lets editBarCellEditorClickOk() see Tab and Backtab. The key is
        // consumed, or the line edit would go on to handle Return itself and Tab would carry the
        // focus away.
        emit editBarEditor->clickOk(event);
        return true;
    default:
        return false;
    }
}

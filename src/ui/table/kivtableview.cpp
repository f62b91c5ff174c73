/*
 * Sizes, selects and navigates the cells of a table whose row heights come from the row fonts and
 * line counts. Small changes are sized at once; large ones set a flag per row in m_unsizedRows,
 * and scrolling, resizing and scrollTo size the flagged rows when they come near the screen.
 * m_unsizedCount has to equal the number of set flags, since a zero lets the sizing return early.
 * Keys and double clicks are offered to listeners first and then pass through this class to
 * QTableView. A column drag is recorded as it goes and reported on release.
 */
#include "kivtableview.h"

#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kivhorizontalheaderview.h"
#include "kivtablemodel.h"
#include "kivverticalheaderview.h"
#include "mousereleaseeventscatcher.h"
#include "shortcutkeys.h"
#include "stileriga.h"
#include "tipodefcampo.h"
#include "uistylekivano.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

bool IsModelIndexEditable(const QModelIndex &index)
{
    return index.isValid() && (index.flags() & Qt::ItemIsEditable);
}

} // namespace

KivTableView::KivTableView(QWidget *parent) : QTableView(parent)
{
    setEditTriggers(QAbstractItemView::AnyKeyPressed);
    setSortingEnabled(false);

    auto *horizontal = new KivHorizontalHeaderView(Qt::Horizontal, this);
    setHorizontalHeader(horizontal);
    horizontal->setHighlightSections(true);
    horizontal->setCascadingSectionResizes(false);
    horizontal->setSelectionMode(QAbstractItemView::NoSelection);

    auto *vertical = new KivVerticalHeaderView(Qt::Vertical, this);
    setVerticalHeader(vertical);
    vertical->setHighlightSections(true);
    // The row heights are computed from the row fonts; the style's minimum (taller than a
    // 10-point row at 96 dpi) would silently override them.
    vertical->setMinimumSectionSize(1);
    vertical->setDefaultSectionSize(defaultRowHeight(0));
    vertical->setCascadingSectionResizes(false);
    vertical->setSelectionMode(QAbstractItemView::NoSelection);

    for (QHeaderView *header :
         {static_cast<QHeaderView *>(horizontal), static_cast<QHeaderView *>(vertical)}) {
        header->setSectionResizeMode(QHeaderView::Interactive);
        header->setSectionsClickable(true);
    }

    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    installEventFilter(this);

    // sectionResized fires all through a drag and QHeaderView has no signal for its end, so the
    // catcher watches the header's viewport for the button release.
    releaseCatcher = new mouseReleaseEventsCatcher(this);
    horizontal->viewport()->installEventFilter(releaseCatcher);
    connect(releaseCatcher, &mouseReleaseEventsCatcher::MouseReleased, this,
            &KivTableView::mouseHeaderReleased);

    connect(horizontal, &QHeaderView::sectionResized, this, &KivTableView::sectionResizing);
    connect(horizontal, &QHeaderView::sectionHandleDoubleClicked, this,
            &KivTableView::headerDoubleClicked);
    connect(horizontal, &QHeaderView::sectionPressed, this, &KivTableView::headerMousePressed);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &KivTableView::SizeShownRows);
}

KivTableView::~KivTableView() = default;

// A negative width hides the column, any other shows it at that size: {80, -1} gives column 0 a
// width of 80 pixels and hides column 1. Columns without an entry, and entries without a column,
// are left alone. Returns whether anything changed.
bool KivTableView::setColumnWidths(const QVector<int> &widths)
{
    QHeaderView *header = horizontalHeader();
    bool changed = false;
    {
        // Each width the table heard of made it paint again, a moment later, everything
        // right of that column; after a table filled anew that came after the first paint
        // of all its cells and cost as much again. One update of the whole area instead.
        const QSignalBlocker quiet(header);
        for (int column = 0; column < widths.size() && column < header->count(); ++column) {
            const bool hide = widths.at(column) < 0;
            if (header->isSectionHidden(column) != hide) {
                header->setSectionHidden(column, hide);
                changed = true;
            }
            if (!hide && header->sectionSize(column) != widths.at(column)) {
                header->resizeSection(column, widths.at(column));
                changed = true;
            }
        }
    }
    // With the header's signals blocked the view has not heard of the changes, so its geometry is
    // brought up to date by hand. The blocking also keeps sectionResizing from taking these widths
    // for a drag by the user.
    if (changed) {
        updateGeometries();
        viewport()->update();
    }
    return changed;
}

bool KivTableView::eventFilter(QObject *watched, QEvent *event)
{
    return QTableView::eventFilter(watched, event);
}

int KivTableView::logicalResolution() const
{
    return m_dpiOverride > 0 ? m_dpiOverride : logicalDpiY();
}

// Zero or less goes back to the widget's own resolution. Only the default height is set here;
// heights from the row fonts are computed again by updateRowHeights.
void KivTableView::setLogicalResolution(int dpi)
{
    m_dpiOverride = std::max(0, dpi);
    verticalHeader()->setDefaultSectionSize(defaultRowHeight(0));
}

int KivTableView::PixelSize(const QFont &font) const
{
    // Integer arithmetic on purpose: the heights must not depend on rounding of reals.
    const int points = font.pointSize() > 0 ? font.pointSize() : 10;
    // At 96 dpi a 10-point font gives 960 / 72 = 13 pixels, cut down from 13.33. A font set in
    // pixels has a point size of -1 and counts as 10 points.
    return (logicalResolution() * points) / 72;
}

int KivTableView::defaultRowHeight(int styleCode) const
{
    QFont font = StileRiga::MakeFont(styleCode, 100);
    ImpostazioniBase::ApplyZoom(font);
    return OneLineHeight(PixelSize(font));
}

// Sizes the rows first to last, both included and cut to the model, and clears their unsized
// flags. The font of column 0 stands for the whole row. With 13-pixel type and 3 lines the height
// is 3 * 17 + 2 = 53; fewer than two lines take OneLineHeight.
void KivTableView::updateRowHeights(int first, int last, WaitToolOperation *progress)
{
    QAbstractItemModel *m = model();
    if (!m)
        return;
    WaitTool *tool = progress ? WaitTool::Instance() : nullptr;
    for (int row = std::max(0, first); row <= last && row < m->rowCount(); ++row) {
        const QVariant fontValue = m->index(row, 0).data(Qt::FontRole);
        const QFont font = fontValue.canConvert<QFont>() ? fontValue.value<QFont>() : this->font();
        const int lines = m->headerData(row, Qt::Vertical, KivTableModel::LinesRole).toInt();
        const int px = PixelSize(font);
        const int height = lines >= 2 ? lines * (px + 4) + 2 : OneLineHeight(px);
        verticalHeader()->resizeSection(row, height);
        if (m_unsizedCount > 0 && row < int(m_unsizedRows.size()) && m_unsizedRows[row]) {
            m_unsizedRows[row] = 0;
            --m_unsizedCount;
        }
        // A false Step ends the work early; the rows not reached keep their old height and their
        // flag.
        if (tool && !tool->Step(1))
            break;
    }
}

// Asks the delegates how high the wrapped text cells of the row would be and turns the greatest
// height into lines. Returns 0 when one line is enough, nothing wraps or the row does not exist.
// The column widths have to be set before, since the wrapping depends on them.
int KivTableView::rowLineCount(int row) const
{
    QAbstractItemModel *m = model();
    if (!m || row < 0 || row >= m->rowCount())
        return 0;
    const QVariant fontValue = m->index(row, 0).data(Qt::FontRole);
    const QFont font = fontValue.canConvert<QFont>() ? fontValue.value<QFont>() : this->font();
    QStyleOptionViewItem options = viewOptions();
    options.font = font;
    options.fontMetrics = QFontMetrics(font);
    int h = 0;
    for (int column = 0; column < m->columnCount(); ++column) {
        const QModelIndex cell = m->index(row, column);
        const QVariant definitionValue = cell.data(KivTableModel::ColumnDefinitionRole);
        if (!definitionValue.canConvert<TipoDefCampo>())
            continue;
        const TipoDefCampo definition = definitionValue.value<TipoDefCampo>();
        if (definition.DatoCampo.Datatype != TipoDatoCampo::Text || !definition.Visible ||
            !definition.WrapText)
            continue;
        if (cell.data(Qt::DisplayRole).toString().isEmpty())
            continue;
        QStyleOptionViewItem cellOptions = options;
        // The style wraps only within a valid rectangle, so the row's height is given too.
        cellOptions.rect = QRect(0, 0, columnWidth(column), std::max(1, rowHeight(row)));
        cellOptions.features |= QStyleOptionViewItem::WrapText;
        QAbstractItemDelegate *cellDelegate = itemDelegateForColumn(column);
        if (!cellDelegate)
            cellDelegate = itemDelegate();
        h = std::max(h, cellDelegate->sizeHint(cellOptions, cell).height());
    }
    const int lineHeight = PixelSize(font) + 4;
    if (h < 3)
        return 0;
    int n = 1;
    // Undoes the height formula of updateRowHeights. With 17 pixels a line and h = 40, two lines
    // give 36, too little, and three give 53, so n is 3. The line height is at least 4, so the
    // loop ends.
    while (2 + n * lineHeight < h)
        ++n;
    return n == 1 ? 0 : n;
}

// Takes the first visible column, because scrolling to a hidden cell would show nothing. A row
// outside the model gives an invalid index and changes nothing.
void KivTableView::gotoRow(int row)
{
    QAbstractItemModel *m = model();
    if (!m)
        return;
    for (int column = 0; column < m->columnCount(); ++column) {
        if (isColumnHidden(column))
            continue;
        const QModelIndex target = m->index(row, column);
        if (!target.isValid())
            return;
        setCurrentIndex(target);
        scrollTo(target, QAbstractItemView::EnsureVisible);
        return;
    }
}

// True when no visible row follows and no visible editable cell stands to the right. Whether the
// cell itself is editable is not asked. keyPressEvent uses it to decide when Tab or Enter asks for
// a new line.
bool KivTableView::isLastEditableCell(const QModelIndex &index) const
{
    QAbstractItemModel *m = model();
    if (!m || !index.isValid())
        return false;
    for (int row = index.row() + 1; row < m->rowCount(); ++row) {
        if (!isRowHidden(row))
            return false;
    }
    for (int column = index.column() + 1; column < m->columnCount(); ++column) {
        if (!isColumnHidden(column) && IsModelIndexEditable(m->index(index.row(), column)))
            return false;
    }
    return true;
}

// The smallest rectangle around all selected ranges, gaps included. Without a selection the Box is
// returned as it was built, so a caller has to make sure there is one.
KivTableView::Box KivTableView::SelectionBox() const
{
    Box box;
    const QItemSelectionModel *selection = selectionModel();
    if (!selection)
        return box;
    for (const QItemSelectionRange &range : selection->selection()) {
        box.top = std::min(box.top, range.top());
        box.bottom = std::max(box.bottom, range.bottom());
        box.left = std::min(box.left, range.left());
        box.right = std::max(box.right, range.right());
    }
    return box;
}

bool KivTableView::selectionSpansSeveralCells() const
{
    if (!selectionModel() || selectionModel()->selection().isEmpty())
        return false;
    const Box box = SelectionBox();
    return box.bottom > box.top || box.right > box.left;
}

// Taken from the selection model, so hidden cells are included; the view's own selectedIndexes()
// leaves them out.
QModelIndexList KivTableView::selectedCellIndexes() const
{
    return selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
}

QModelIndexList KivTableView::selectedRowIndexes() const
{
    return selectionModel() ? selectionModel()->selectedRows(0) : QModelIndexList();
}

QList<int> KivTableView::selectedRowNumbers() const
{
    QList<int> rows;
    for (const QModelIndex &index : selectedIndexes()) {
        if (!rows.contains(index.row()))
            rows.append(index.row());
    }
    return rows;
}

QList<int> KivTableView::selectedColumnNumbers() const
{
    QList<int> columns;
    for (const QModelIndex &index : selectedIndexes()) {
        if (!columns.contains(index.column()))
            columns.append(index.column());
    }
    return columns;
}

void KivTableView::setupAsPopup()
{
    uiStyleKivano::instance()->SetWidgetStyle(this, QStringLiteral("tableViewPopup.qss"));
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAutoScroll(true);
    setGridStyle(Qt::NoPen);
    setCornerButtonEnabled(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

bool KivTableView::isCursorInside(QWidget *widget)
{
    if (!widget)
        return false;
    return widget->rect().contains(widget->mapFromGlobal(QCursor::pos()));
}

// Needed because the three-argument edit declared in this class hides the base's edit(index) from
// callers.
void KivTableView::edit(const QModelIndex &index)
{
    QTableView::edit(index);
}

// The number of the direction is used as a CursorAction, so selectNextDirection must keep the same
// values as Qt's enum.
void KivTableView::selectNextCell(KivTableView::selectNextDirection direction)
{
    const QModelIndex target =
        moveCursor(QAbstractItemView::CursorAction(int(direction)), Qt::NoModifier);
    if (!target.isValid())
        return;
    // As a keyboard move: the target alone is selected.
    if (selectionModel())
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
}

// Setting the same model again must not connect twice, hence UniqueConnection. The flags describe
// the rows of the former model and are dropped.
void KivTableView::setModel(QAbstractItemModel *newModel)
{
    if (QAbstractItemModel *old = model(); old && old != newModel)
        disconnect(old, &QAbstractItemModel::layoutChanged, this,
                   &KivTableView::RowLayoutChanged);
    QTableView::setModel(newModel);
    m_unsizedRows.clear();
    m_unsizedCount = 0;
    if (newModel) {
        connect(newModel, &QAbstractItemModel::headerDataChanged, this,
                &KivTableView::headerChanged, Qt::UniqueConnection);
        connect(newModel, &QAbstractItemModel::layoutChanged, this,
                &KivTableView::RowLayoutChanged, Qt::UniqueConnection);
    }
}

void KivTableView::reset()
{
    QTableView::reset();
    // The header forgets every height on a reset; whoever sized the rows sizes them again.
    m_unsizedRows.clear();
    m_unsizedCount = 0;
}

void KivTableView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    // The rows around the target are sized first, so that it lands where it is asked to.
    if (index.isValid())
        SizeRowsAround(index.row());
    QTableView::scrollTo(index, hint);
}

// Brings the flags to one per model row. When the lengths differ, all rows are flagged if any was
// waiting and none otherwise: a row sized twice just gets the same height, while one left out
// would keep a wrong one.
void KivTableView::AlignUnsizedRows()
{
    QAbstractItemModel *m = model();
    const int rows = m ? m->rowCount() : 0;
    if (int(m_unsizedRows.size()) == rows)
        return;
    // Rows moved in a way the flags did not follow: any of them may wait.
    const bool anyWaiting = m_unsizedCount > 0;
    m_unsizedRows.assign(size_t(rows), anyWaiting ? 1 : 0);
    m_unsizedCount = anyWaiting ? rows : 0;
}

// The range is cut to the model, so (0, -1) marks nothing. Only a flag that changes raises the
// count, which lets ranges overlap.
void KivTableView::MarkRowsUnsized(int first, int last)
{
    AlignUnsizedRows();
    first = std::max(0, first);
    last = std::min(last, int(m_unsizedRows.size()) - 1);
    for (int row = first; row <= last; ++row) {
        if (!m_unsizedRows[row]) {
            m_unsizedRows[row] = 1;
            ++m_unsizedCount;
        }
    }
}

void KivTableView::SizeShownRows()
{
    if (m_unsizedCount == 0 || !model())
        return;
    AlignUnsizedRows();
    const int rows = int(m_unsizedRows.size());
    // A sized row pushes the rows below it down and may bring others up into view, so the rows
    // on screen are read again until none of them waited.
    for (int pass = 0; pass < 8 && m_unsizedCount > 0; ++pass) {
        // rowAt gives -1 where no row lies. At the top that means starting from row 0; at the
        // bottom the rows end above the edge, so the last row is taken.
        const int top = std::max(0, rowAt(0));
        int bottom = rowAt(std::max(0, viewport()->height() - 1));
        if (bottom < 0)
            bottom = rows - 1;
        bool sized = false;
        for (int row = top; row <= bottom && row < rows; ++row) {
            if (m_unsizedRows[row]) {
                updateRowHeights(row, row, nullptr);
                sized = true;
            }
        }
        if (!sized)
            break;
    }
}

// Looks as many rows up and down as fit the viewport at the default height, plus one: 600 pixels
// and 20 a row give 31 either way. That covers the target being scrolled to the top or to the
// bottom edge.
void KivTableView::SizeRowsAround(int row)
{
    if (m_unsizedCount == 0 || !model())
        return;
    AlignUnsizedRows();
    const int rows = int(m_unsizedRows.size());
    const int span = viewport()->height() / std::max(1, verticalHeader()->defaultSectionSize()) + 1;
    const int last = std::min(rows - 1, row + span);
    for (int r = std::max(0, row - span); r <= last; ++r) {
        if (m_unsizedRows[r])
            updateRowHeights(r, r, nullptr);
    }
}

void KivTableView::RowLayoutChanged()
{
    // The flags cannot follow rows moved by a sort: every row may wait, and the ones on screen
    // are sized now.
    if (m_unsizedCount == 0)
        return;
    // The count is left above zero, so AlignUnsizedRows, called by MarkRowsUnsized, sees that rows
    // were waiting and flags every row of a model that has rows.
    m_unsizedRows.clear();
    MarkRowsUnsized(0, model() ? model()->rowCount() - 1 : -1);
    SizeShownRows();
}

// Extends or shrinks a selection of whole rows or columns with Shift. A target outside the
// selection moves the edge out, one inside pulls it back: with rows 2 to 4 selected and the
// current cell in 4, Down gives 2 to 5 and Up gives 2 to 3. Returns false, with the event
// untouched, when there is nowhere to go, and the caller goes on with the key.
bool KivTableView::ShiftExtension(QKeyEvent *event, int key, bool wholeColumns, bool wholeRows,
                                  const Box &boxIn)
{
    Box box = boxIn;
    const QModelIndex current = currentIndex();
    QItemSelectionModel *selection = selectionModel();
    if (!selection || !model())
        return false;
    QModelIndex target;
    bool reselect = false;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        target = moveCursor(key == Qt::Key_Up ? MoveUp : MovePageUp, Qt::NoModifier);
        if (!target.isValid())
            return false;
        if (selection->isSelected(target))
            box.bottom = target.row();
        else
            box.top = target.row();
        reselect = wholeRows;
        break;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        target = moveCursor(key == Qt::Key_Down ? MoveDown : MovePageDown, Qt::NoModifier);
        if (!target.isValid())
            return false;
        if (selection->isSelected(target))
            box.top = target.row();
        else
            box.bottom = target.row();
        reselect = wholeRows;
        break;
    case Qt::Key_Right:
    case Qt::Key_End:
        target = moveCursor(key == Qt::Key_Right ? MoveNext : MoveEnd, Qt::NoModifier);
        // MoveNext runs on into the next row at the end of a row. The selection must not follow,
        // so the target falls back to the current cell and the method returns false.
        if (!target.isValid() || target.row() != current.row())
            target = current;
        else if (selection->isSelected(target))
            box.left = target.column();
        else
            box.right = target.column();
        reselect = wholeColumns;
        break;
    case Qt::Key_Left:
    case Qt::Key_Home:
        target = moveCursor(key == Qt::Key_Left ? MovePrevious : MoveHome, Qt::NoModifier);
        if (!target.isValid() || target.row() != current.row())
            target = current;
        else if (selection->isSelected(target))
            box.right = target.column();
        else
            box.left = target.column();
        reselect = wholeColumns;
        break;
    default:
        return false;
    }
    if (target == current)
        return false;
    // Select only adds, so the old block has to be cleared before a smaller one can be set.
    if (reselect) {
        selection->clearSelection();
        selection->select(QItemSelection(model()->index(box.top, box.left),
                                         model()->index(box.bottom, box.right)),
                          QItemSelectionModel::Select);
    }
    selection->setCurrentIndex(target, QItemSelectionModel::Select);
    event->accept();
    return true;
}

// The order of the branches decides. Listeners come first and can take the key; then table
// corners, region jumps, Shift with whole rows or columns, Tab, Enter and characters with Alt.
// What none of them takes goes to QTableView.
void KivTableView::keyPressEvent(QKeyEvent *event)
{
    beforeQKeyEvent before;
    before.event = event;
    emit beforeKeyPress(before);
    if (before.handled)
        return;

    QItemSelectionModel *selection = selectionModel();
    const bool wholeColumns = selection && !selection->selectedColumns().isEmpty();
    const bool wholeRows = selection && !selection->selectedRows(0).isEmpty();
    const Box box = SelectionBox();

    const int key = event->key();
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    // Shift is left out, so a region shortcut matches with and without it, and Shift only decides
    // whether the jump extends the selection.
    const QKeySequence sequence(int(modifiers) | key);

    // First and last cell of the table.
    if (event->modifiers().testFlag(Qt::ControlModifier) &&
        (key == Qt::Key_Home || key == Qt::Key_End)) {
        const QModelIndex target =
            moveCursor(key == Qt::Key_Home ? MoveHome : MoveEnd, Qt::ControlModifier);
        if (target.isValid() && selection) {
            scrollTo(target, EnsureVisible);
            // The current cell is the fixed corner of a Shift selection. From (5, 2) with the
            // target (0, 0), rows 0 to 5 and columns 0 to 2 are selected.
            const QModelIndex anchor = currentIndex();
            selection->clearSelection();
            if (shift && anchor.isValid()) {
                const QModelIndex m1 = model()->index(std::min(anchor.row(), target.row()),
                                                      std::min(anchor.column(), target.column()));
                const QModelIndex m2 = model()->index(std::max(anchor.row(), target.row()),
                                                      std::max(anchor.column(), target.column()));
                selection->select(QItemSelection(m1, m2), QItemSelectionModel::Select);
                selection->setCurrentIndex(target, QItemSelectionModel::Select);
            } else {
                selection->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
            }
        }
        event->accept();
        return;
    }

    // Block jump to the edge of the data region.
    int jumpKey = 0;
    if (sequence.matches(GetShortcut(ShortcutRegionDown)) == QKeySequence::ExactMatch)
        jumpKey = Qt::Key_Down;
    else if (sequence.matches(GetShortcut(ShortcutRegionUp)) == QKeySequence::ExactMatch)
        jumpKey = Qt::Key_Up;
    else if (sequence.matches(GetShortcut(ShortcutRegionRight)) == QKeySequence::ExactMatch)
        jumpKey = Qt::Key_Right;
    else if (sequence.matches(GetShortcut(ShortcutRegionLeft)) == QKeySequence::ExactMatch)
        jumpKey = Qt::Key_Left;
    if (jumpKey != 0) {
        auto *tableModel = qobject_cast<KivTableModel *>(model());
        if (!tableModel) {
            QTableView::keyPressEvent(event);
            return;
        }
        const QModelIndex current = currentIndex();
        const QModelIndex target = tableModel->MoveToDataEdge(jumpKey, current);
        event->accept();
        if (!target.isValid() || target == current)
            return;
        scrollTo(target, EnsureVisible);
        // Measured after scrollTo, because visualRect is in viewport coordinates and the press
        // needs a point on screen.
        const QRect rect = visualRect(target);
        const QPoint centre((rect.left() + rect.right()) / 2, (rect.top() + rect.bottom()) / 2);
        // Sent, not posted: the jump is complete before the next key is handled, so keys typed
        // quickly after it land in the target cell.
        QMouseEvent press(QEvent::MouseButtonPress, centre, viewport()->mapToGlobal(centre),
                          Qt::LeftButton, Qt::LeftButton,
                          shift ? Qt::ShiftModifier : Qt::NoModifier);
        // The press goes the way of a real click through mousePressEvent, so with Shift it selects
        // the rectangle up to the target.
        QCoreApplication::sendEvent(viewport(), &press);
        return;
    }

    // When both are set, as after selecting everything, or neither is, the base view handles Shift
    // itself.
    if (shift && wholeColumns != wholeRows &&
        (key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_Left || key == Qt::Key_Up ||
         key == Qt::Key_Right || key == Qt::Key_Down || key == Qt::Key_PageUp ||
         key == Qt::Key_PageDown)) {
        if (ShiftExtension(event, key, wholeColumns, wholeRows, box))
            return;
    }

    if (key == Qt::Key_Tab && isLastEditableCell(currentIndex())) {
        event->accept();
        emit newLineRequired();
        return;
    }

    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // The base view acts on the key first; currentIndex is read afterwards, in case a receiver
        // of its signals changed it.
        QTableView::keyPressEvent(event);
        if (isLastEditableCell(currentIndex())) {
            emit newLineRequired();
        } else {
            const QModelIndex next = moveCursor(MoveNext, Qt::NoModifier);
            if (next.isValid())
                setCurrentIndex(next);
        }
        event->accept();
        return;
    }

    // Characters typed with Alt or AltGr: the framework would take them for commands and not
    // edit. AltGr arrives as Ctrl+Alt on some platforms and as the group switch on others.
    const bool altHeld = event->modifiers() & (Qt::AltModifier | Qt::GroupSwitchModifier);
    if (altHeld && !event->text().isEmpty() && event->text().at(0).isPrint()) {
        // The event goes along so that the character which opens the editor is also typed into it.
        // If no edit starts, the character is used as a search instead.
        if (!QTableView::edit(currentIndex(), AnyKeyPressed, event)) {
            keyboardSearch(event->text());
            event->accept();
        } else {
            event->ignore();
        }
        return;
    }
    QTableView::keyPressEvent(event);
}

void KivTableView::focusOutEvent(QFocusEvent *event)
{
    // The focus going into a cell editor of this view changes the look of the current cell
    // alone (its focus frame, under the editor): the base view repainted every cell shown,
    // which in a large window was the greater part of the first key typed into a cell.
    QWidget *next = QApplication::focusWidget();
    if (next && viewport()->isAncestorOf(next)) {
        QAbstractScrollArea::focusOutEvent(event);
        update(currentIndex());
        return;
    }
    QTableView::focusOutEvent(event);
}

// Holds back only the edit started by clicking a selected cell; the other triggers pass. The
// suspension lasts until mouseReleaseEvent, and the second test refuses while more than one cell
// is selected.
bool KivTableView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    if (trigger == SelectedClicked) {
        if (editOnClickSuspended)
            return false;
        if (editOnClickSingleCellOnly && selectionSpansSeveralCells())
            return false;
    }
    return QTableView::edit(index, trigger, event);
}

void KivTableView::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    QTableView::setSelection(rect, command);
}

// New flags go in only if the old ones matched the model before the insertion: 100 flags and 3 new
// rows need a model of 103. Otherwise the mismatch stays for AlignUnsizedRows to settle. The flags
// are 0 because the new rows are sized at the end of this method.
void KivTableView::rowsInserted(const QModelIndex &parent, int start, int end)
{
    if (m_unsizedCount > 0 && model() && start >= 0 && end >= start &&
        int(m_unsizedRows.size()) + (end - start + 1) == model()->rowCount() &&
        start <= int(m_unsizedRows.size()))
        m_unsizedRows.insert(m_unsizedRows.begin() + start, size_t(end - start + 1), 0);
    QTableView::rowsInserted(parent, start, end);
    updateRowHeights(start, end, nullptr);
}

// The model still has the rows at this point, so the flags must match its full count. Removed
// flags are counted out before they are erased, which keeps m_unsizedCount exact; end is included,
// hence the + 1.
void KivTableView::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end)
{
    if (m_unsizedCount > 0 && model() && int(m_unsizedRows.size()) == model()->rowCount() &&
        start >= 0 && end >= start && end < int(m_unsizedRows.size())) {
        const auto from = m_unsizedRows.begin() + start;
        const auto to = m_unsizedRows.begin() + end + 1;
        m_unsizedCount -= int(std::count(from, to, char(1)));
        m_unsizedRows.erase(from, to);
    }
    QTableView::rowsAboutToBeRemoved(parent, start, end);
}

void KivTableView::sectionResizing(int logicalIndex, int oldSize, int newSize)
{
    Q_UNUSED(oldSize)
    resizedSection = logicalIndex;
    resizedSize = newSize;
}

// headerMousePressed resets the pair to -1, so a release after a plain click on a title reports
// nothing.
void KivTableView::mouseHeaderReleased(QObject *sender)
{
    Q_UNUSED(sender)
    if (resizedSection >= 0)
        emit columnMouseResized(resizedSection, resizedSize);
}

void KivTableView::headerChanged(Qt::Orientation orientation, int first, int last)
{
    if (orientation != Qt::Vertical)
        return;
    // A few rows are sized at once (a typed row, an inserted block); the rows of a change of
    // the whole table when they are shown.
    sizeRows(first, last);
}

void KivTableView::sizeRows(int first, int last)
{
    constexpr int sizedAtOnce = 256;
    // Rows 0 to 255 are 256 rows and are sized at once; from 257 rows on they are flagged and only
    // those on screen are sized.
    if (last - first < sizedAtOnce) {
        updateRowHeights(first, last, nullptr);
        return;
    }
    MarkRowsUnsized(first, last);
    SizeShownRows();
}

// QTableView's own slot, connected first by setHorizontalHeader, has already fitted the column to
// its contents, and a changed width has gone through sectionResizing; that width is reported here.
void KivTableView::headerDoubleClicked(int logicalIndex)
{
    if (resizedSection >= 0)
        emit columnMouseResized(logicalIndex, resizedSize);
}

void KivTableView::headerMousePressed(int logicalIndex)
{
    Q_UNUSED(logicalIndex)
    resizedSection = -1;
    resizedSize = -1;
}

void KivTableView::mouseMoveEvent(QMouseEvent *event)
{
    QTableView::mouseMoveEvent(event);
}

void KivTableView::mouseDoubleClickEvent(QMouseEvent *event)
{
    beforeQEvent before;
    before.event = event;
    emit beforeDoubleClick(currentIndex(), before);
    if (!before.handled)
        QTableView::mouseDoubleClickEvent(event);
}

void KivTableView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    if (current != previous)
        emit indexChanged();
}

// A taller viewport can show rows that still wait for their height, so they are sized before
// resized is emitted.
void KivTableView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    SizeShownRows();
    emit resized();
}

// The base view starts the edit of a clicked cell from its release handler, so the suspension must
// hold until that has run.
void KivTableView::mouseReleaseEvent(QMouseEvent *event)
{
    QTableView::mouseReleaseEvent(event);
    editOnClickSuspended = false;
}

// clearSelection leaves the current index in place, and the base view then builds the new
// selection. The presses that keyPressEvent sends for region jumps come through here too.
void KivTableView::mousePressEvent(QMouseEvent *event)
{
    // Shift+click keeps only the rectangle from the anchor to the clicked cell.
    if (event->button() == Qt::LeftButton && event->modifiers().testFlag(Qt::ShiftModifier) &&
        selectionModel())
        selectionModel()->clearSelection();
    QTableView::mousePressEvent(event);
}

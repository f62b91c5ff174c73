#pragma once

#include "beforeqevent.h"
#include "beforeqkeyevent.h"

#include <QList>
#include <QModelIndex>
#include <QModelIndexList>
#include <QTableView>

#include <vector>

class KivHorizontalHeaderView;
class KivVerticalHeaderView;
class WaitToolOperation;
class mouseReleaseEventsCatcher;

// The grid of every table view, and (set up as popup) the list of the completion popup. A
// QTableView with its own headers that adds the program's keyboard rules: block jumps over the
// data, Enter moving to the next cell, a new-line request after the last editable cell, Shift
// extension of whole-row and whole-column selections and editing with AltGr characters. Row
// heights come from each row's font and line count at the widget's logical resolution. Keys
// and double clicks are first offered to the owning view through beforeKeyPress and
// beforeDoubleClick, which may take them over.
//
// Owned by its view or popup (Qt parent); owns its headers and release catcher. GUI thread
// only.
class KivTableView : public QTableView
{
    Q_OBJECT
public:
    // Also the framework's cursor actions MoveUp, MoveDown, MoveLeft and MoveRight.
    enum selectNextDirection : int
    {
        Up = 0,
        Down = 1,
        Left = 2,
        Right = 3,
    };
    Q_ENUM(selectNextDirection)

    explicit KivTableView(QWidget *parent = nullptr);
    ~KivTableView() override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void setModel(QAbstractItemModel *model) override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

    void setEditOnClickSingleCellOnly(bool on) { editOnClickSingleCellOnly = on; }
    // The height of a one-line row of a row style.
    [[nodiscard]] int defaultRowHeight(int styleCode) const;
    // Stops early when the progress operation is cancelled.
    void updateRowHeights(int first, int last, WaitToolOperation *progress);
    // A few rows at once; the rows of a large range when they are shown (see MarkRowsUnsized).
    void sizeRows(int first, int last);
    // Text lines the row needs; 0 means one.
    [[nodiscard]] int rowLineCount(int row) const;
    void gotoRow(int row);
    // Shows and sizes every column at once: a negative width hides the column. Returns
    // whether any column changed; the cells are then painted again as a whole.
    bool setColumnWidths(const QVector<int> &widths);
    // No later row is visible and no later column of the row is both visible and editable.
    [[nodiscard]] bool isLastEditableCell(const QModelIndex &index) const;
    [[nodiscard]] bool selectionSpansSeveralCells() const;
    [[nodiscard]] QModelIndexList selectedCellIndexes() const;
    [[nodiscard]] QModelIndexList selectedRowIndexes() const;
    // Distinct, in the order of first occurrence.
    [[nodiscard]] QList<int> selectedRowNumbers() const;
    [[nodiscard]] QList<int> selectedColumnNumbers() const;
    void setupAsPopup();
    [[nodiscard]] static bool isCursorInside(QWidget *widget);

    // The logical vertical resolution that row heights and header sizes are computed with:
    // the widget's own unless one was set (0 goes back to the widget's).
    [[nodiscard]] int logicalResolution() const;
    void setLogicalResolution(int dpi);

    using QTableView::edit;

public slots:
    void reset() override;
    // The framework's edit of that index with every trigger.
    void edit(const QModelIndex &index);
    void StartTemporaryDisableEditOnClick() { editOnClickSuspended = true; }
    void selectNextCell(KivTableView::selectNextDirection direction);

signals:
    void beforeKeyPress(beforeQKeyEvent &e);
    void newLineRequired();
    void columnMouseResized(int logicalIndex, int newSize);
    void beforeDoubleClick(QModelIndex index, beforeQEvent &e);
    void indexChanged();
    void resized();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;

protected slots:
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;
    virtual void sectionResizing(int logicalIndex, int oldSize, int newSize);
    virtual void mouseHeaderReleased(QObject *sender);
    virtual void headerChanged(Qt::Orientation orientation, int first, int last);
    virtual void headerDoubleClicked(int logicalIndex);
    virtual void headerMousePressed(int logicalIndex);
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    struct Box
    {
        int top = 2147483647;
        int left = 2147483647;
        int bottom = 0;
        int right = 0;
    };
    [[nodiscard]] Box SelectionBox() const;
    [[nodiscard]] int PixelSize(const QFont &font) const;
    // Rows of a style: px * 1.5 + 2, truncated.
    [[nodiscard]] static int OneLineHeight(int px) { return px * 3 / 2 + 2; }
    // A change of many rows sizes the rows on screen at once and each other row when it
    // comes into view: sizing all 100,000 rows of a large book after every recheck took
    // longer than the recheck itself.
    void MarkRowsUnsized(int first, int last);
    void SizeShownRows();
    void SizeRowsAround(int row);
    void AlignUnsizedRows();
    void RowLayoutChanged();
    bool ShiftExtension(QKeyEvent *event, int key, bool wholeColumns, bool wholeRows,
                        const Box &box);

    mouseReleaseEventsCatcher *releaseCatcher = nullptr;
    int resizedSection = -1;
    int resizedSize = -1;
    bool editOnClickSingleCellOnly = false;
    bool editOnClickSuspended = false;
    int m_dpiOverride = 0;
    // One flag per model row: its height still waits for the row to be shown.
    std::vector<char> m_unsizedRows;
    int m_unsizedCount = 0;
};

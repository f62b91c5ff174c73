// The table widget's keyboard rules, row heights and header sizes, driven with real key events
// on a shown widget.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "tableviewfixture.h"

#include "kivlineedit.h"
#include "uistylekivano.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionHeader>

using namespace kivtest;

namespace {

// Returns, in ascending order, the rows in which every column is selected. A row with only some of
// its cells selected is left out, because selectedRows() lists whole rows only.
QList<int> SelectedRows(const KivTableView &view)
{
    QList<int> rows;
    for (const QModelIndex &index : view.selectionModel()->selectedRows(0))
        rows << index.row();
    // The selection model returns rows in the order of its ranges, which changes with how the
    // selection was made. Sorted, the list can be compared with a literal such as {5, 6, 7}.
    std::sort(rows.begin(), rows.end());
    return rows;
}

QVector<RowValues> RowsWithLines(const QVector<int> &lines)
{
    QVector<RowValues> rows;
    for (int i = 0; i < lines.size(); ++i)
        rows.append(RowValues{{KivTestKind::COL_DOC, QString::number(i)}});
    return rows;
}

// Rows of a large table with a line count each; counts how often the widget asks for one,
// which it does once for every row it sizes.
class CountingLinesModel : public QAbstractTableModel
{
public:
    // Every row starts with 0 lines, which the widget sizes like a row of one line.
    explicit CountingLinesModel(int rows) : lines(rows, 0) {}
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        // The table is flat: a cell has no children, so a valid parent has no rows.
        return parent.isValid() ? 0 : lines.size();
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : 2;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::DisplayRole)
            return QString::number(index.row());
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // Only the line count of a row is answered and counted here. Other roles and the
        // horizontal header go to the base class and leave the counter alone.
        if (orientation == Qt::Vertical && role == KivTableModel::LinesRole) {
            ++linesAsked;
            // A section past the end gives 0 lines rather than a read beyond the vector.
            return section < lines.size() ? lines[section] : 0;
        }
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    // As the table model announces a change of every row, e.g. after a recheck.
    void ChangeAll()
    {
        // The range is inclusive and covers both columns, from row 0 to size - 1. The table must
        // have at least one row, or both corner indexes would be invalid.
        emit dataChanged(index(0, 0), index(lines.size() - 1, 1));
        emit headerDataChanged(Qt::Vertical, 0, lines.size() - 1);
    }
    void RemoveRows(int first, int count)
    {
        // The last row passed to beginRemoveRows() is inclusive: first 0 and count 10 announce
        // rows 0 to 9. The vector may only change between the begin and end calls, since
        // rowCount() reads its size.
        beginRemoveRows(QModelIndex(), first, first + count - 1);
        lines.remove(first, count);
        endRemoveRows();
    }

    // The tests write here directly and no signal goes out. The view learns of a new count only
    // from a later headerDataChanged, as ChangeAll() or the test emits it.
    QVector<int> lines;
    // Mutable because headerData() is const and still has to count. A test resets it to 0 just
    // before the step it wants to measure.
    mutable int linesAsked = 0;
};

} // namespace

// Each test builds its own view, so no selection or current cell carries over. A fixture with n
// data rows has n + 1 model rows: the last, at index n, is the append row. Keys are sent only
// after ShowActive() has succeeded, as focus and editors need an active window.
class KivTableViewKeysTest : public QObject
{
    Q_OBJECT
private slots:
    void tabAtTheLastEditableCellAsksForANewLine_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("hideTrailing");
        QTest::addColumn<bool>("newLine");
        QTest::addColumn<int>("nextColumn");
        // The account column is the last visible one, so Tab has nowhere to go in the append row:
        // the signal is sent and the current cell stays.
        QTest::newRow("last visible column") << int(C_ACCOUNT) << false << true << int(C_ACCOUNT);
        QTest::newRow("earlier column moves on") << int(C_DOC) << false << false << int(C_AMOUNT);
        // With the notes and account columns hidden, the date column becomes the last one that Tab
        // can reach. The rule thus follows the visible columns, not the model's column count.
        QTest::newRow("later columns hidden") << int(C_DATE) << true << true << int(C_DATE);
    }
    void tabAtTheLastEditableCellAsksForANewLine()
    {
        QFETCH(int, column);
        QFETCH(bool, hideTrailing);
        QFETCH(bool, newLine);
        QFETCH(int, nextColumn);
        TableWidgetFixture f(NumberedRows(3));
        if (hideTrailing) {
            f.view.setColumnHidden(C_NOTES, true);
            f.view.setColumnHidden(C_ACCOUNT, true);
        }
        QVERIFY(ShowActive(&f.view));
        // Three data rows occupy 0 to 2, so the append row is 3. The row count is checked first,
        // because the cases mean nothing on another row.
        const int appendRow = 3;
        QCOMPARE(f.data.model->rowCount(), 4);
        f.view.setCurrentIndex(f.Index(appendRow, column));
        QSignalSpy spy(&f.view, &KivTableView::newLineRequired);
        QTest::keyClick(&f.view, Qt::Key_Tab);
        QCOMPARE(spy.count(), newLine ? 1 : 0);
        // Nothing in the test answers the signal by adding a row. When a new line is asked for,
        // the current cell therefore has to be the one it started from.
        QCOMPARE(f.view.currentIndex(), f.Index(appendRow, nextColumn));
    }

    void enterMovesToTheNextCell()
    {
        TableWidgetFixture f(NumberedRows(3));
        QVERIFY(ShowActive(&f.view));
        QSignalSpy spy(&f.view, &KivTableView::newLineRequired);
        f.view.setCurrentIndex(f.Index(0, C_DOC));
        QTest::keyClick(&f.view, Qt::Key_Return);
        QCOMPARE(f.view.currentIndex(), f.Index(0, C_AMOUNT));
        // The hidden Qty column is skipped and the move wraps to the next row.
        f.view.setCurrentIndex(f.Index(0, C_ACCOUNT));
        // The Enter key of the keypad has its own key code and comes with the keypad modifier, so
        // it is tested apart from Return.
        QTest::keyClick(&f.view, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(f.view.currentIndex(), f.Index(1, C_DOC));
        // Wrapping from one existing row to the next must not ask for a new line. Only the last
        // cell of the append row, tried next, does.
        QCOMPARE(spy.count(), 0);
        f.view.setCurrentIndex(f.Index(3, C_ACCOUNT));
        QTest::keyClick(&f.view, Qt::Key_Return);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(f.view.currentIndex(), f.Index(3, C_ACCOUNT));
    }

    // Rows 5 to 8 are selected in every case. The current row is the end that moves and the
    // opposite end stays fixed: with 8 current, Up leaves 5 to 7, while with 5 current, Up gives 4
    // to 8.
    void shiftArrowOnWholeRows_data()
    {
        QTest::addColumn<int>("currentRow");
        QTest::addColumn<int>("key");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("newCurrentRow");
        QTest::newRow("from the bottom row the block shrinks")
            << 8 << int(Qt::Key_Up) << QList<int>{5, 6, 7} << 7;
        QTest::newRow("from the top row the block grows")
            << 5 << int(Qt::Key_Up) << QList<int>{4, 5, 6, 7, 8} << 4;
        QTest::newRow("down from the top row shrinks from above")
            << 5 << int(Qt::Key_Down) << QList<int>{6, 7, 8} << 6;
        QTest::newRow("down from the bottom row grows")
            << 8 << int(Qt::Key_Down) << QList<int>{5, 6, 7, 8, 9} << 9;
    }
    void shiftArrowOnWholeRows()
    {
        QFETCH(int, currentRow);
        QFETCH(int, key);
        QFETCH(QList<int>, rows);
        QFETCH(int, newCurrentRow);
        TableWidgetFixture f(NumberedRows(12));
        QVERIFY(ShowActive(&f.view));
        QItemSelectionModel *selection = f.view.selectionModel();
        // The range names only the first column; the Rows flag widens it to whole rows, without
        // which SelectedRows() would find none.
        selection->select(QItemSelection(f.Index(5, 0), f.Index(8, 0)),
                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // NoUpdate moves the current cell and leaves the selection as it is. Setting it through
        // the view would apply a selection command and collapse the block to the new cell or row.
        selection->setCurrentIndex(f.Index(currentRow, C_DOC), QItemSelectionModel::NoUpdate);
        QCOMPARE(SelectedRows(f.view), (QList<int>{5, 6, 7, 8}));
        QTest::keyClick(&f.view, Qt::Key(key), Qt::ShiftModifier);
        QCOMPARE(SelectedRows(f.view), rows);
        QCOMPARE(f.view.currentIndex(), f.Index(newCurrentRow, C_DOC));
    }

    void shiftRightOnWholeRowsMovesOnlyTheCurrentCell()
    {
        TableWidgetFixture f(NumberedRows(12));
        QVERIFY(ShowActive(&f.view));
        QItemSelectionModel *selection = f.view.selectionModel();
        selection->select(QItemSelection(f.Index(5, 0), f.Index(8, 0)),
                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // The current row lies inside the block, not at an end, so a key that wrongly resized the
        // block would show in the selected rows.
        selection->setCurrentIndex(f.Index(6, C_DOC), QItemSelectionModel::NoUpdate);
        QTest::keyClick(&f.view, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(f.view.currentIndex(), f.Index(6, C_AMOUNT));
        QCOMPARE(SelectedRows(f.view), (QList<int>{5, 6, 7, 8}));
    }

    void ctrlDownStopsAtTheEdgesOfTheData()
    {
        // Values in rows 0-4 and 8-9, rows 5-7 empty, then the append row (10).
        TableWidgetFixture f(DocRows({"a", "b", "c", "d", "e", "", "", "", "h", "i"}));
        QVERIFY(ShowActive(&f.view));
        QCOMPARE(f.data.model->rowCount(), 11);
        f.view.setCurrentIndex(f.Index(0, C_DOC));
        QList<int> stops;
        // The four moves go from 0 to 4, the end of the first run; over the gap to 8; to 9, the
        // end of the second run; and then nowhere. The empty append row 10 is not a stop.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(&f.view, Qt::Key_Down, Qt::ControlModifier);
            stops << f.view.currentIndex().row();
            QCOMPARE(f.view.currentIndex().column(), int(C_DOC));
        }
        QCOMPARE(stops, (QList<int>{4, 8, 9, 9}));
        // And back up: the first value after the gap, then the top.
        QTest::keyClick(&f.view, Qt::Key_Up, Qt::ControlModifier);
        // From 9 the move goes to 8, the upper end of its run. The next one crosses the empty rows
        // 7 to 5 and lands on 4, the nearest value above.
        QCOMPARE(f.view.currentIndex().row(), 8);
        QTest::keyClick(&f.view, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(f.view.currentIndex().row(), 4);
    }

    void ctrlShiftDownExtendsTheSelection()
    {
        TableWidgetFixture f(DocRows({"a", "b", "c", "", "e"}));
        QVERIFY(ShowActive(&f.view));
        f.view.setCurrentIndex(f.Index(0, C_DOC));
        QTest::keyClick(&f.view, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
        // The move ends at row 2, the last value before the empty row 3, and the rows passed on
        // the way are selected with it.
        QCOMPARE(f.view.currentIndex(), f.Index(2, C_DOC));
        QModelIndexList selected = f.view.selectedCellIndexes();
        // The order of the selected indexes is not fixed. Model indexes sort by row and then by
        // column, which gives the order of the expected list.
        std::sort(selected.begin(), selected.end());
        QCOMPARE(selected,
                 (QModelIndexList{f.Index(0, C_DOC), f.Index(1, C_DOC), f.Index(2, C_DOC)}));
    }

    void ctrlDownOnAnotherModelIsTheFrameworksMove()
    {
        // A plain Qt model in place of the table model: the jump to the edge of the data does not
        // apply, and Ctrl+Down moves a single row, from 0 to 1.
        QStandardItemModel model(5, 3);
        KivTableView view;
        view.setModel(&model);
        QVERIFY(ShowActive(&view));
        view.setCurrentIndex(model.index(0, 0));
        QTest::keyClick(&view, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(view.currentIndex(), model.index(1, 0));
    }

    void ctrlHomeAndEnd()
    {
        TableWidgetFixture f(NumberedRows(5));
        QVERIFY(ShowActive(&f.view));
        f.view.setCurrentIndex(f.Index(2, C_DATE));
        QTest::keyClick(&f.view, Qt::Key_End, Qt::ControlModifier);
        // The end is the append row, index 5 after five data rows, in the last visible column.
        QCOMPARE(f.view.currentIndex(), f.Index(5, C_ACCOUNT));
        // Going back to a single cell gives the next key a fresh starting point; Shift then
        // extends from row 2 in the date column to the first cell.
        f.view.setCurrentIndex(f.Index(2, C_DATE));
        QTest::keyClick(&f.view, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.view.currentIndex(), f.Index(0, C_DOC));
        const AreaSelezione area(f.view.selectionModel());
        // The area spans both corners, the starting cell and the cell reached, so it covers rows 0
        // to 2 and the document to date columns.
        QCOMPARE(area.top, 0);
        QCOMPARE(area.bottom, 2);
        QCOMPARE(area.left, int(C_DOC));
        QCOMPARE(area.right, int(C_DATE));
    }

    void clickOnASelectedCellEditsOnlyASingleCell()
    {
        TableWidgetFixture f(NumberedRows(3));
        f.view.setEditTriggers(QAbstractItemView::AnyKeyPressed |
                               QAbstractItemView::SelectedClicked);
        f.view.setEditOnClickSingleCellOnly(true);
        QVERIFY(ShowActive(&f.view));
        const QModelIndex cell = f.Index(1, C_NOTES);
        const QPoint centre = f.view.visualRect(cell).center();
        // indexWidget() also returns the editor a delegate has opened on a cell, so a null result
        // means that no editor is open.
        auto editorOpen = [&f, &cell] { return f.view.indexWidget(cell) != nullptr; };
        // The framework opens a click editor only after the double-click interval, so its
        // absence can only be seen after waiting that long.
        const int settle = QApplication::doubleClickInterval() + 200;

        f.view.setCurrentIndex(cell);
        // Adds a second cell to the selection while the first stays current. The click itself may
        // reduce the selection to one cell, yet it must not open an editor.
        f.view.selectionModel()->select(f.Index(1, C_ACCOUNT), QItemSelectionModel::Select);
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::qWait(settle);
        QVERIFY2(!editorOpen(), "two cells were selected: no editor");

        f.view.StartTemporaryDisableEditOnClick();
        // Selects the one cell again, so the single-cell rule no longer holds the editor back and
        // only the suspension can.
        f.view.setCurrentIndex(cell);
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::qWait(settle);
        QVERIFY2(!editorOpen(), "clicks were suspended until the release");

        // The release ended the suspension; the single selected cell now opens on a click.
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        // The editor opens after a delay, so the check is repeated until it holds or times out.
        QTRY_VERIFY(editorOpen());
    }

    // The completion popup: the program's style service gives it its own sheet, and the
    // widget is a list of whole rows without headers or grid.
    void setupAsPopupStylesTheList()
    {
        // The style service is shared by the whole program and may already count other widgets, so
        // the test compares the increase and not an absolute number.
        const int styled = uiStyleKivano::instance()->GetStyledWidgetCount();
        KivTableView popup;
        popup.setupAsPopup();
        QCOMPARE(popup.property("kivStyle").toString(), QStringLiteral("tableViewPopup.qss"));
        // The sheet itself reached the list, its palette variables filled in.
        QVERIFY2(popup.styleSheet().contains(QLatin1String("selection-background-color")) &&
                     !popup.styleSheet().contains(QLatin1Char('@')),
                 qPrintable(popup.styleSheet()));
        QCOMPARE(uiStyleKivano::instance()->GetStyledWidgetCount(), styled + 1);
        QVERIFY(popup.horizontalHeader()->isHidden() && popup.verticalHeader()->isHidden());
        QCOMPARE(popup.selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(popup.selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(popup.gridStyle(), Qt::NoPen);
    }

    void columnWidthChangedWithTheMouseIsReported()
    {
        TableWidgetFixture f(NumberedRows(3));
        QVERIFY(ShowActive(&f.view));
        QHeaderView *header = f.view.horizontalHeader();
        QSignalSpy spy(&f.view, &KivTableView::columnMouseResized);
        // A press on a section starts afresh; a release without a resize then reports nothing.
        emit header->sectionPressed(C_DOC);
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(spy.count(), 0);
        // A resize from code stands in for dragging the section edge. Nothing is reported while
        // the width changes; the mouse release sends one signal with the column and its final
        // width.
        header->resizeSection(C_DATE, 150);
        QCOMPARE(spy.count(), 0);
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), int(C_DATE));
        QCOMPARE(spy.at(0).at(1).toInt(), 150);
        // A press on a section forgets the resize.
        emit header->sectionPressed(C_DOC);
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(spy.count(), 1);
    }

    void altGrCharacterStartsTheEdit_data()
    {
        QTest::addColumn<int>("modifiers");
        // AltGr arrives in different ways: as a group switch modifier under X11, as Ctrl and Alt
        // together under Windows. In both cases the key is a typed character and must not be taken
        // for a shortcut.
        QTest::newRow("AltGr as group switch") << int(Qt::GroupSwitchModifier);
        QTest::newRow("AltGr as Ctrl+Alt") << int(Qt::ControlModifier | Qt::AltModifier);
        QTest::newRow("no modifier") << int(Qt::NoModifier);
    }
    void altGrCharacterStartsTheEdit()
    {
        QFETCH(int, modifiers);
        TableWidgetFixture f(DocRows({"old"}));
        QVERIFY(ShowActive(&f.view));
        f.view.setCurrentIndex(f.Index(0, C_NOTES));
        QTest::keyClick(&f.view, '@', Qt::KeyboardModifiers(modifiers));
        // The editor is looked up through the focus, which also proves that further typing would
        // reach it.
        auto *editor = qobject_cast<KivLineEdit *>(QApplication::focusWidget());
        QVERIFY2(editor, "the cell editor should have the focus");
        // The key that opens the editor is also the first character of the new text: it must
        // appear once, neither lost nor doubled.
        QCOMPARE(editor->text(), QStringLiteral("@"));
        // Tab leaves the editor and commits its text, which is then read back from the table and
        // not from the view.
        QTest::keyClick(editor, Qt::Key_Tab);
        QCOMPARE(f.data.Cell(0, KivTestKind::COL_NOTES), QStringLiteral("@"));
    }
};

// The expected heights are computed from a 10 point font at a given resolution. The tests that
// build a bare view set what they need before attaching the model, so the result does not depend
// on the screen.
class KivTableViewSizesTest : public QObject
{
    Q_OBJECT
private slots:
    void rowHeightsFollowLinesAndResolution_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("threeLines");
        QTest::addColumn<int>("oneLine");
        // 10 pt at 96 dpi: px = 960 / 72 = 13; 3 * (13 + 4) + 2 = 53; 13 * 1.5 + 2 = 21.5 -> 21.
        QTest::newRow("96 dpi") << 96 << 53 << 21;
        // 120 dpi: px = 1200 / 72 = 16; 3 * 20 + 2 = 62; 16 * 1.5 + 2 = 26.
        QTest::newRow("120 dpi") << 120 << 62 << 26;
    }
    void rowHeightsFollowLinesAndResolution()
    {
        QFETCH(int, dpi);
        QFETCH(int, threeLines);
        QFETCH(int, oneLine);
        TableWidgetFixture f(RowsWithLines({3, 0, 1}));
        // The line count of a row is stored through SetIntero2(). Row 1 is left without one, to
        // show that 0 lines gives the same height as 1.
        f.data.ChangeRow(0, [](TipoRiga &row) { row.SetIntero2(3); });
        f.data.ChangeRow(2, [](TipoRiga &row) { row.SetIntero2(1); });
        // The resolution enters the font's pixel size, so it has to be set before the heights are
        // computed.
        f.view.setLogicalResolution(dpi);
        f.view.updateRowHeights(0, 2, nullptr);
        QCOMPARE(f.view.rowHeight(0), threeLines);
        QCOMPARE(f.view.rowHeight(1), oneLine);
        // One line has its own formula: the one for several lines would give 1 * (13 + 4) + 2 = 19
        // at 96 dpi, not 21.
        QCOMPARE(f.view.rowHeight(2), oneLine);
        QCOMPARE(f.view.defaultRowHeight(0), oneLine);
    }

    void changedLineCountResizesTheRow()
    {
        TableWidgetFixture f(NumberedRows(3));
        // The starting height is that of one line at 96 dpi, so the later value can only come from
        // the announced change.
        QCOMPARE(f.view.rowHeight(1), 21);
        // A change of the row announced by the table reaches the widget as header data.
        f.data.ChangeRow(1, [](TipoRiga &row) { row.SetIntero2(2); });
        f.data.table()->NotifyViewHeaderDataChanged(Qt::Vertical, 1, 1);
        QCOMPARE(f.view.rowHeight(1), 2 * (13 + 4) + 2);
    }

    void twoLineHeaderIsScaledFromPoints()
    {
        StruTabella structure = MakeStructure();
        // The second header text gives the amount column a header of two lines, which sets the
        // height of the whole header.
        structure.SetColumnAttributeAll(KivTestKind::COL_AMOUNT, TipoDefCampo::AttrHeader2,
                                        QStringLiteral("CHF"));

        auto headerHeight = [&structure](int dpi) {
            ModelFixture data;
            data.table()->SetStruttura(structure);
            // Declared after the model's fixture, the view is destroyed first and never outlives
            // the model it shows.
            KivTableView view;
            view.setLogicalResolution(dpi);
            view.setModel(data.model.get());
            return view.horizontalHeader()->sizeHint().height();
        };
        // The style's size of a bold two-line section, as the header asks it at 72 dpi.
        ModelFixture data;
        data.table()->SetStruttura(structure);
        KivTableView view;
        view.setModel(data.model.get());
        QStyleOptionHeader option;
        option.initFrom(view.horizontalHeader());
        option.orientation = Qt::Horizontal;
        option.section = C_AMOUNT;
        QFont font = data.model->headerData(C_AMOUNT, Qt::Horizontal, Qt::FontRole).value<QFont>();
        // On Qt 5's weight scale 75 is bold. The metrics are taken from this font, so the weight
        // must be set before them.
        font.setWeight(75);
        option.fontMetrics = QFontMetrics(font);
        // Only the height is compared, so any text with one line break will do.
        option.text = QStringLiteral("X\nX");
        const QSize styleSize = view.horizontalHeader()->style()->sizeFromContents(
            QStyle::CT_HeaderSection, &option, QSize(), view.horizontalHeader());

        QCOMPARE(headerHeight(72), styleSize.height());
        // A point is 1/72 inch, so the size at 72 dpi grows by 96 / 72 = 4 / 3: a height of 30
        // would become 40.
        QCOMPARE(headerHeight(96), qRound(styleSize.height() * 4.0 / 3.0));
    }

    void rowLineCountOfWrappedTexts()
    {
        TableWidgetFixture f(NumberedRows(3));
        StruTabella structure = MakeStructure();
        structure.SetColumnAttributeAll(KivTestKind::COL_NOTES, TipoDefCampo::AttrWrapText,
                                        QStringLiteral("1"));
        f.data.table()->SetStruttura(structure);
        f.view.setColumnHidden(C_QTY, true);
        // At 60 pixels the eight words cannot fit on one line, while "short" can.
        f.view.setColumnWidth(C_NOTES, 60);
        f.view.setColumnWidth(C_ACCOUNT, 60);
        const QString longText = QStringLiteral("one two three four five six seven eight");
        f.data.ChangeRow(0, [](TipoRiga &row) { row.SetCampo(KivTestKind::COL_NOTES, "short"); });
        f.data.ChangeRow(
            1, [&longText](TipoRiga &row) { row.SetCampo(KivTestKind::COL_NOTES, longText); });
        // The same text in a column without the wrap flag needs no more lines.
        f.data.ChangeRow(
            2, [&longText](TipoRiga &row) { row.SetCampo(KivTestKind::COL_ACCOUNT, longText); });
        // Makes sure that the wrap flag has reached the definition the cells hand out; otherwise
        // the counts below would test nothing.
        QVERIFY(f.Index(1, C_NOTES)
                    .data(KivTableModel::ColumnDefinitionRole)
                    .value<TipoDefCampo>()
                    .WrapText);
        // A row that needs no wrapping reports 0, not 1. For the long text only a lower bound is
        // checked, because the exact number of lines depends on the font.
        QCOMPARE(f.view.rowLineCount(0), 0);
        QVERIFY2(f.view.rowLineCount(1) >= 2, qPrintable(QString::number(f.view.rowLineCount(1))));
        QCOMPARE(f.view.rowLineCount(2), 0);
        // A row beyond the end of the table gives 0 as well.
        QCOMPARE(f.view.rowLineCount(99), 0);
    }

    // A change of every row of a large table sizes the rows on screen, and each other row
    // when it is shown, with the height of its lines.
    void changeOfManyRowsSizesTheRowsShown_data()
    {
        QTest::addColumn<int>("removedAtTop");
        QTest::newRow("rows unchanged") << 0;
        // The flags of the rows still to be sized follow a removal above them.
        QTest::newRow("ten rows removed above") << 10;
    }
    void changeOfManyRowsSizesTheRowsShown()
    {
        QFETCH(int, removedAtTop);
        const int rowCount = 100000;
        CountingLinesModel model(rowCount);
        KivTableView view;
        QFont font = view.font();
        font.setPointSize(10);
        view.setFont(font);
        view.setLogicalResolution(96);
        view.setModel(&model);
        view.resize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        // 10 pt at 96 dpi: px = 960 / 72 = 13; three lines 3 * (13 + 4) + 2 = 53; one line
        // 13 * 1.5 + 2 = 21.5 -> 21.
        const int threeLines = 53;
        const int oneLine = 21;
        const int farRow = 99990;
        model.lines[2] = 3;
        model.lines[farRow] = 3;
        // Discards the requests made while the view was set up and shown, so the limits below
        // measure only the work that follows the change.
        model.linesAsked = 0;
        model.ChangeAll();
        QCOMPARE(view.rowHeight(2), threeLines);
        QCOMPARE(view.rowHeight(3), oneLine);
        // 300 pixels show at most 300 / 21 + 1 = 15 rows; sizing one makes others come into
        // view, so a few times that, but far from the 100,000 rows of the table.
        QVERIFY2(model.linesAsked <= 100, qPrintable(QString::number(model.linesAsked)));
        // This row has three lines but has not been on screen, so it still has the height of one
        // line.
        QCOMPARE(view.rowHeight(farRow), oneLine);

        if (removedAtTop > 0)
            model.RemoveRows(0, removedAtTop);
        // Removing ten rows above moves row 99990 to 99980. The mark that it still needs sizing
        // has to move along, or the row would keep its old height when shown.
        const int shownRow = farRow - removedAtTop;
        view.scrollTo(model.index(shownRow, 0));
        QCOMPARE(view.rowHeight(shownRow), threeLines);
        // The neighbour has no lines of its own; had the mark or the height slipped by one row, it
        // would show here.
        QCOMPARE(view.rowHeight(shownRow - 1), oneLine);
        // The counter was not reset in between, so the limit covers both the first screen and the
        // one scrolled to.
        QVERIFY2(model.linesAsked <= 300, qPrintable(QString::number(model.linesAsked)));
        const int shownTop = view.rowAt(0);
        const int shownBottom = view.rowAt(view.viewport()->height() - 1);
        QVERIFY(shownTop >= 0 && shownTop <= shownRow);
        // rowAt() returns -1 where there is no row, which happens when the last row ends above the
        // bottom of the viewport. Otherwise the row scrolled to must still lie within the view
        // after the heights have grown.
        QVERIFY(shownBottom < 0 || shownBottom >= shownRow);

        // A few rows changed are sized at once, shown or not.
        model.lines[50000] = 2;
        // A single row is announced here, not the whole table. It is far from the rows on screen,
        // so its new height shows that it was sized without being scrolled to.
        emit model.headerDataChanged(Qt::Vertical, 50000, 50000);
        // 2 * (13 + 4) + 2 = 36.
        QCOMPARE(view.rowHeight(50000), 36);
    }

    void verticalHeaderKeepsTheFrameworkSizeAt96Dpi()
    {
        TableWidgetFixture f(NumberedRows(120));
        // A plain Qt header on the same model serves as the reference, so the test holds for any
        // font and style and needs no fixed width.
        QHeaderView plain(Qt::Vertical);
        plain.setModel(f.data.model.get());
        QCOMPARE(f.view.verticalHeader()->sizeHint().width(), plain.sizeHint().width());
    }
};

int main(int argc, char **argv)
{
    // Widgets, fonts and the style need the application object, so it is created before any test
    // runs.
    QApplication app(argc, argv);
    KIV_TEST_INIT();
    // Both classes run in one program, and their joint result becomes its exit code.
    return kivtest::RunTestClasses<KivTableViewKeysTest, KivTableViewSizesTest>(argc, argv);
}

#include "tst_kivtableview.moc"

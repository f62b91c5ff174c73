// The table view as a document window shows it: which keys start an edit and which are
// refused, today's date with a full stop, the status text, the card request with Alt+click,
// clearing cells as one step, the first cell when shown, and a view without table.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "tableviewfixture.h"

#include "appglobals.h"
#include "infomessages.h"
#include "kivclock.h"
#include "kivlabel.h"
#include "kivlineedit.h"
#include "msgmgr.h"
#include "vistastampa.h"

#include <QClipboard>
#include <QHeaderView>
#include <QSignalSpy>

using namespace kivtest;

namespace {

// qobject_cast gives null when nothing has the focus as well as when another widget has it, so a
// null result alone does not prove that the table kept the focus. Tests that need that compare
// QApplication::focusWidget() with the table as well.
KivLineEdit *FocusedEditor()
{
    return qobject_cast<KivLineEdit *>(QApplication::focusWidget());
}

enum : int
{
    // No standard view of the fixture is assumed to have this column: the test that uses the id
    // inserts the column into the main view itself.
    COL_TIME = 1031,
};

// visualRect answers in viewport coordinates, so a click at this point has to be sent to
// table->viewport() and not to the table, whose headings would shift it.
QPoint CellCentre(KivTableView *table, const QModelIndex &index)
{
    return table->visualRect(index).center();
}

} // namespace

// Every test builds its own fixture, so rows, views and undo history start fresh, while the
// message manager is shared and is emptied by init(). The view is shown and made active before any
// key is sent, because the checks on editors go by the application's focus widget.
class TabDatiViewEditingTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A failed check returns from initTestCase and Qt Test then runs none of the test
        // functions, so the pointer can be used below and in the tests without being checked
        // again.
        QVERIFY(ToolMgr::GetMsgMgr());
        // With the display off the messages are still counted and can be read back, which the
        // tests on refused edits depend on.
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    }
    // Qt Test calls this before each test function and before each data row, so a message posted
    // by one case cannot satisfy the check of the next.
    void init() { ToolMgr::GetMsgMgr()->ClearList(true); }

    // Each row pairs a key with the text its event carries. F2 carries none; space and the letter
    // would start an edit by typing, so both ways into the editor are covered.
    void protectedCellIsNeverOpened_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("F2") << int(Qt::Key_F2) << QString();
        QTest::newRow("space") << int(Qt::Key_Space) << QStringLiteral(" ");
        QTest::newRow("letter") << int(Qt::Key_A) << QStringLiteral("a");
    }
    void protectedCellIsNeverOpened()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        TableViewFixture f(NumberedRows(3));
        // The lambda is called on the spot: it reads row 1 into a local row, sets the protection
        // and returns it, and only then does SetRiga store it. The other cells of the row keep
        // their values this way.
        f.doc.mov->SetRiga(1, [&f] {
            TipoRiga row;
            f.doc.mov->GetRiga(1, row);
            row.SetProtezione(1);
            return row;
        }());
        QVERIFY(ShowActive(f.view.get()));
        f.SetCurrent(1, C_NOTES);
        MsgMgr *messages = ToolMgr::GetMsgMgr();
        // The count is taken after the setup, so that only what the key itself posts is measured.
        const int before = messages->GetMessageCount();
        // sendKeyEvent takes the text separately from the key code, so the event carries exactly
        // the text of the data row.
        QTest::sendKeyEvent(QTest::Click, f.table(), Qt::Key(key), text, Qt::NoModifier);
        QCOMPARE(FocusedEditor(), nullptr);
        // The refusal is checked from three sides: no line editor has the focus, the view reports
        // no open editor, and the focus is still on the table, so the next key would reach it.
        QVERIFY(!f.view->isEditorOpen());
        QCOMPARE(QApplication::focusWidget(), f.table());
        // Exactly one more message: the refusal has to be reported, but not twice for one key
        // press.
        QCOMPARE(messages->GetMessageCount(), before + 1);
        const QString posted = messages->GetMessagesText();
        // The text must hold both the refusal and its reason, since other causes could lead to the
        // same refusal.
        QVERIFY2(posted.contains(QStringLiteral("Edit is not allowed")), qPrintable(posted));
        QVERIFY2(posted.contains(QStringLiteral("The row is protected")), qPrintable(posted));
    }

    // The counterpart of protectedCellIsNeverOpened: a key that only moves goes on from Doc to
    // Amount in the protected row and posts nothing.
    void tabOnAProtectedCellStillMoves()
    {
        TableViewFixture f(NumberedRows(3));
        TipoRiga row;
        f.doc.mov->GetRiga(0, row);
        row.SetProtezione(1);
        f.doc.mov->SetRiga(0, row);
        QVERIFY(ShowActive(f.view.get()));
        f.SetCurrent(0, C_DOC);
        const int before = ToolMgr::GetMsgMgr()->GetMessageCount();
        QTest::keyClick(f.table(), Qt::Key_Tab);
        QCOMPARE(f.table()->currentIndex(), f.Index(0, C_AMOUNT));
        QCOMPARE(ToolMgr::GetMsgMgr()->GetMessageCount(), before);
    }

    void fullStopEntersToday()
    {
        // The fixed clock makes the expected value constant. Declared before the fixture, it is
        // also destroyed after it, so the view never sees the real time during the test.
        const kiv::ScopedFixedClock clock(QDateTime(QDate(2026, 12, 13), QTime(9, 30, 15)));
        TableViewFixture f(NumberedRows(3));
        QVERIFY(ShowActive(f.view.get()));
        f.SetCurrent(1, C_DATE);
        QTest::keyClick(f.table(), '.');
        // The date goes straight into the cell without an editor: 13 December 2026 is stored as
        // 20261213, year first, and the whole entry is one undo step.
        QCOMPARE(FocusedEditor(), nullptr);
        QCOMPARE(f.Cell(1, KivTestKind::COL_DATE), QStringLiteral("20261213"));
        QCOMPARE(f.history().GetUndoCount(), 1);
        // In a text cell the full stop is typed into the editor.
        f.SetCurrent(1, C_NOTES);
        QTest::keyClick(f.table(), '.');
        // The same key now opens an editor that holds the full stop, so it is the column's type
        // that decides between today's date and ordinary typing.
        KivLineEdit *editor = FocusedEditor();
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("."));
    }

    void fullStopEntersTheTimeNow()
    {
        const kiv::ScopedFixedClock clock(QDateTime(QDate(2026, 12, 13), QTime(9, 30, 15)));
        // The structure has to be complete before the fixture is built from it. GetView fills a
        // separate view object, so the new column counts only once StoreView has put that object
        // back.
        StruTabella structure = MakeStructure();
        StruVista main;
        structure.GetView(VIEW_MAIN, main);
        main.InsertColumn(MakeColumn("Time", COL_TIME, TipoDatoCampo::Time));
        structure.StoreView(main);
        TableViewFixture f(NumberedRows(2), structure);
        QVERIFY(ShowActive(f.view.get()));
        // The column's position is looked up from its id, so the test does not depend on where
        // InsertColumn placed it.
        const QModelIndex cell = f.model()->IndexOfColumnId(1, COL_TIME);
        f.SetCurrent(1, cell.column());
        QTest::keyClick(f.table(), '.');
        QCOMPARE(FocusedEditor(), nullptr);
        // The fixed time 9:30:15 is stored with two digits for each part, 09 30 15, followed by
        // 000.
        QCOMPARE(f.Cell(1, COL_TIME), QStringLiteral("093015000"));
    }

    void doubleClickPlacesTheCursorAtTheClick()
    {
        QVector<RowValues> rows = NumberedRows(2);
        rows[0].insert(KivTestKind::COL_NOTES, QStringLiteral("abcdefghij"));
        TableViewFixture f(rows);
        QVERIFY(ShowActive(f.view.get()));
        const QModelIndex cell = f.Index(0, C_NOTES);
        // The column is made wide enough for the ten letters, so the click after the fourth one
        // falls inside the cell and the text need not scroll.
        f.table()->setColumnWidth(C_NOTES, 300);
        f.SetCurrent(0, C_NOTES);
        const QRect rect = f.table()->visualRect(cell);
        // The width of "abcd" is measured with the font the model gives for this cell; another
        // font would put the click beside another letter.
        const QFont font = cell.data(Qt::FontRole).value<QFont>();
        // Just after the fourth letter (the editor's text starts a few pixels in).
        const int x =
            rect.left() + 3 + QFontMetrics(font).horizontalAdvance(QStringLiteral("abcd"));
        // As the platform delivers it: a click, then the double click.
        const QPoint at(x, rect.center().y());
        QTest::mouseClick(f.table()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        // The cell is already current, and still a single click must not open the editor;
        // otherwise the double click would land in an open editor and test something else.
        QCOMPARE(FocusedEditor(), nullptr);
        QTest::mouseDClick(f.table()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        KivLineEdit *editor = FocusedEditor();
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("abcdefghij"));
        // The aim is position 4, after "abcd". One position either way is accepted because the 3
        // pixels added for the editor's margin are only approximate.
        QVERIFY2(editor->cursorPosition() >= 3 && editor->cursorPosition() <= 5,
                 qPrintable(QString::number(editor->cursorPosition())));
    }

    // The value comes from the same column one row up, and the current cell then goes right, from
    // Notes to Account in row 1, not down.
    void shiftF4CopiesFromAboveAndMovesOn()
    {
        QVector<RowValues> rows = NumberedRows(3);
        rows[0].insert(KivTestKind::COL_NOTES, QStringLiteral("above"));
        TableViewFixture f(rows);
        QVERIFY(ShowActive(f.view.get()));
        f.SetCurrent(1, C_NOTES);
        QTest::keyClick(f.table(), Qt::Key_F4, Qt::ShiftModifier);
        QCOMPARE(f.Cell(1, KivTestKind::COL_NOTES), QStringLiteral("above"));
        QCOMPARE(f.table()->currentIndex(), f.Index(1, C_ACCOUNT));
        // The selection has to follow the current cell: if Notes stayed selected too, the next
        // command on the selection would work on both cells.
        QCOMPARE(f.table()->selectedCellIndexes(), QModelIndexList{f.Index(1, C_ACCOUNT)});
    }

    void altEnterOnTheTableMovesDown()
    {
        TableViewFixture f(NumberedRows(3));
        QVERIFY(ShowActive(f.view.get()));
        f.SetCurrent(0, C_NOTES);
        QTest::keyClick(f.table(), Qt::Key_Return, Qt::AltModifier);
        QCOMPARE(f.table()->currentIndex(), f.Index(1, C_NOTES));
        QCOMPARE(FocusedEditor(), nullptr);
    }

    void tabAfterTheLastCellAddsARow()
    {
        TableViewFixture f(NumberedRows(2));
        QVERIFY(ShowActive(f.view.get()));
        // Rows count from 0, so with two rows index 2 is the empty row after the data, which
        // GetRowCount leaves out. Tab from its last shown column turns it into a real row: the
        // count goes from 2 to 3, as one undo step.
        f.SetCurrent(2, C_ACCOUNT); // the append row
        QTest::keyClick(f.table(), Qt::Key_Tab);
        QCOMPARE(f.doc.mov->GetRowCount(), 3);
        QCOMPARE(f.history().GetUndoCount(), 1);
    }

    void deleteClearsTheSelectionAsOneStep()
    {
        QVector<RowValues> rows = NumberedRows(3);
        rows[0].insert(KivTestKind::COL_NOTES, QStringLiteral("n1"));
        TableViewFixture f(rows);
        QVERIFY(ShowActive(f.view.get()));
        f.SetCurrent(0, C_DOC);
        // The block covers rows 0 and 1 from Doc to Notes. Row 2 stays outside and shows that
        // nothing beyond the selection is cleared.
        f.table()->selectionModel()->select(QItemSelection(f.Index(0, C_DOC), f.Index(1, C_NOTES)),
                                            QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(f.table(), Qt::Key_Delete);
        QCOMPARE(f.Cell(0, KivTestKind::COL_DOC), QString());
        QCOMPARE(f.Cell(0, KivTestKind::COL_NOTES), QString());
        QCOMPARE(f.Cell(1, KivTestKind::COL_DOC), QString());
        QCOMPARE(f.Cell(2, KivTestKind::COL_DOC), QStringLiteral("3"));
        QCOMPARE(f.history().GetUndoCount(), 1);
        // A single Undo must bring back every cleared cell, in both rows and in different columns;
        // one step per cell would restore only the last of them.
        QVERIFY(f.history().Undo());
        QCOMPARE(f.Cell(0, KivTestKind::COL_DOC), QStringLiteral("1"));
        QCOMPARE(f.Cell(0, KivTestKind::COL_NOTES), QStringLiteral("n1"));
        QCOMPARE(f.Cell(1, KivTestKind::COL_DOC), QStringLiteral("2"));
    }

    void altPageKeysWalkTheViews()
    {
        // The table's views in order: Short (2), then Main (1), which is current.
        TableViewFixture f(NumberedRows(3));
        QVERIFY(ShowActive(f.view.get()));
        // A label's link state shows which view is current: 2 for the one shown, 1 for the other,
        // as the last two checks confirm after the walk.
        const QList<KivLabel *> labels = f.view->getViewLabels();
        QCOMPARE(labels.size(), 2);
        QCOMPARE(labels.at(0)->text(), QStringLiteral("Short"));
        QCOMPARE(labels.at(1)->getLinkState(), 2);
        f.SetCurrent(1, C_DOC);
        QTest::keyClick(f.table(), Qt::Key_PageDown, Qt::AltModifier);
        QCOMPARE(f.model()->VistaId(), int(VIEW_MAIN)); // nothing after the last view
        QTest::keyClick(f.table(), Qt::Key_PageUp, Qt::AltModifier);
        QCOMPARE(f.model()->VistaId(), int(VIEW_SHORT));
        // Short shows Doc and Account; the current cell stays in the first shown column.
        QVERIFY(f.table()->isColumnHidden(1));
        // The row is kept across the change of view: the cell was in row 1 of Main and is in row 1
        // of Short.
        QCOMPARE(f.table()->currentIndex(), f.Index(1, 0));
        QTest::keyClick(f.table(), Qt::Key_PageUp, Qt::AltModifier);
        QCOMPARE(f.model()->VistaId(), int(VIEW_SHORT)); // nothing before the first view
        QTest::keyClick(f.table(), Qt::Key_PageDown, Qt::AltModifier);
        QCOMPARE(f.model()->VistaId(), int(VIEW_MAIN));
        QCOMPARE(f.view->getViewLabels().at(1)->getLinkState(), 2);
        QCOMPARE(f.view->getViewLabels().at(0)->getLinkState(), 1);
    }

    void clickOnAViewLabelShowsTheView()
    {
        TableViewFixture f(NumberedRows(3));
        QVERIFY(ShowActive(f.view.get()));
        QTest::mouseClick(f.view->getViewLabels().at(0), Qt::LeftButton);
        // QTRY_COMPARE runs the event loop and tries again until its time limit, so the change of
        // view may also happen after the click has returned.
        QTRY_COMPARE(f.model()->VistaId(), int(VIEW_SHORT));
    }

    void copiedFrameGoesWithTheClipboard()
    {
        TableViewFixture f(NumberedRows(3));
        QVERIFY(ShowActive(f.view.get()));
        KivDelegate *delegate = f.view->itemDelegate();
        // The clipboard is filled before the frame is set: in the other order this change would
        // itself remove the frame.
        QApplication::clipboard()->setText(QStringLiteral("copied"));
        // The arguments are the first and last column, then the first and last row: Doc to Notes
        // in rows 0 and 1.
        delegate->setCopiedCells(C_DOC, C_NOTES, 0, 1);
        // Another program (or this one) changes the clipboard: the frame goes.
        QApplication::clipboard()->setText(QStringLiteral("other"));
        QVERIFY(!delegate->hasCopiedCells());
        // Escape on the table clears the clipboard while a frame is shown.
        delegate->setCopiedCells(C_DOC, C_NOTES, 0, 1);
        f.SetCurrent(0, C_DOC);
        QTest::keyClick(f.table(), Qt::Key_Escape);
        QCOMPARE(QApplication::clipboard()->text(), QString());
        QVERIFY(!delegate->hasCopiedCells());
        // Without a frame Escape leaves the clipboard alone.
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        QTest::keyClick(f.table(), Qt::Key_Escape);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
    }

    // With Ctrl the page keys ask for another tab, while with Alt they change the view. The view
    // only emits the signal: true for Page Down, false for Page Up.
    void tableKeysForTabs()
    {
        TableViewFixture f(NumberedRows(2));
        QVERIFY(ShowActive(f.view.get()));
        QSignalSpy spy(f.view.get(), &TabDatiView::gotoTab);
        QTest::keyClick(f.table(), Qt::Key_PageDown, Qt::ControlModifier);
        QTest::keyClick(f.table(), Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QCOMPARE(spy.at(1).at(0).toBool(), false);
    }
};

// This class has no init() of its own that empties the shared message list, so its tests look for
// a text among the messages and do not count them.
class TabDatiViewTest : public QObject
{
    Q_OBJECT
private slots:
    // The rows given here count from 0 and the status from 1: row 119 of 120 must read 120/120.
    void statusCountsRowsFromOne_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("status");
        QTest::newRow("first") << 0 << QStringLiteral("1/120");
        QTest::newRow("fifth") << 4 << QStringLiteral("5/120");
        QTest::newRow("last") << 119 << QStringLiteral("120/120");
    }
    void statusCountsRowsFromOne()
    {
        QFETCH(int, row);
        QFETCH(QString, status);
        TableViewFixture f(NumberedRows(120));
        QVERIFY(ShowActive(f.view.get()));
        f.SetCurrent(row, C_DOC);
        InfoMessages info;
        f.view->RecuperaInfo(info);
        QCOMPARE(info.GetStatusText(), status);
        // With a single current cell there is nothing to add up, so the sum text repeats the row
        // status.
        QCOMPARE(info.GetSumText(), status);
    }

    void selectionSumInTheSumText()
    {
        QVector<RowValues> rows = NumberedRows(3);
        rows[0].insert(KivTestKind::COL_AMOUNT, QStringLiteral("10.00"));
        rows[1].insert(KivTestKind::COL_AMOUNT, QStringLiteral("20.50"));
        TableViewFixture f(rows);
        QVERIFY(ShowActive(f.view.get()));
        f.table()->selectionModel()->select(
            QItemSelection(f.Index(0, C_AMOUNT), f.Index(1, C_AMOUNT)),
            QItemSelectionModel::ClearAndSelect);
        QCOMPARE(f.view->getSelectionCount(), 2);
        InfoMessages info;
        f.view->RecuperaInfo(info);
        // 10.00 and 20.50 give 30.50. Start and end of the text are checked separately, which
        // leaves the test independent of what stands between the label and the digits.
        QVERIFY2(info.GetSumText().startsWith(QStringLiteral("Count: 2     Sum: ")),
                 qPrintable(info.GetSumText()));
        QVERIFY2(info.GetSumText().endsWith(QStringLiteral("30.50")),
                 qPrintable(info.GetSumText()));
    }

    void altClickAsksForTheCard()
    {
        QVector<RowValues> rows = NumberedRows(3);
        rows[1].insert(KivTestKind::COL_ACCOUNT, QStringLiteral("1000"));
        TableViewFixture f(rows);
        QVERIFY(ShowActive(f.view.get()));
        QSignalSpy spy(f.view.get(), &TabDatiView::SchedaContoRequested);
        const QModelIndex cell = f.Index(1, C_ACCOUNT);
        // The plain click on the same cell comes first and must emit nothing, so the signal
        // counted below can only come from the Alt key.
        QTest::mouseClick(f.table()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          CellCentre(f.table(), cell));
        QCOMPARE(spy.count(), 0);
        QTest::mouseClick(f.table()->viewport(), Qt::LeftButton, Qt::AltModifier,
                          CellCentre(f.table(), cell));
        QCOMPARE(spy.count(), 1);
        const QList<QVariant> arguments = spy.at(0);
        // The signal carries the table, the row counted from 0, the column's id (not its position
        // in the view) and the cell's text.
        QCOMPARE(arguments.at(0).toInt(), int(KivTestKind::TAB_MOV));
        QCOMPARE(arguments.at(1).toInt(), 1);
        QCOMPARE(arguments.at(2).toInt(), int(KivTestKind::COL_ACCOUNT));
        QCOMPARE(arguments.at(3).toString(), QStringLiteral("1000"));
    }

    void columnWidthFromTheMouseIsKeptInTheView()
    {
        TableViewFixture f(NumberedRows(3));
        QVERIFY(ShowActive(f.view.get()));
        QHeaderView *header = f.table()->horizontalHeader();
        header->resizeSection(C_NOTES, 140);
        // resizeSection changes the width without any mouse event. The release sent to the
        // header's viewport stands for the end of a drag, after which the width is to be kept.
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(f.model()->GetDefCampo(C_NOTES).WidthPx, 140);
        StruVista stored;
        // The width is looked for in two places: the definition the model shows and the view
        // stored in the table's structure. The stored column is found by id, since its position
        // there need not match the one on screen.
        f.doc.mov->GetStruttura().GetView(VIEW_MAIN, stored);
        int index = -1;
        QVERIFY(stored.FindColumn(KivTestKind::COL_NOTES, index));
        QCOMPARE(stored.At(index).WidthPx, 140);
    }

    void shownViewSelectsTheTopLeftCell()
    {
        TableViewFixture f(NumberedRows(3));
        // No cell is current until the view is shown; showing it sets one. That is why the other
        // tests call SetCurrent after ShowActive and not before.
        QVERIFY(!f.table()->currentIndex().isValid());
        QVERIFY(ShowActive(f.view.get()));
        QCOMPARE(f.table()->currentIndex(), f.Index(0, C_DOC));
    }

    // A new view of a large table: the rows on screen have the height of their lines at once,
    // a row further down gets it when it is shown, the same height sizing every row gives.
    void newViewOfManyRowsSizesEachRowWhenShown()
    {
        const int rowCount = 3000;
        const int farRow = 2900;
        TableViewFixture f(NumberedRows(rowCount));
        // Both rows are changed in a separate list that goes back with one SetRighe. The rows 1
        // and 2900 get the value 3, which makes them more than twice as high as the others.
        ListaRighe rows = f.doc.mov->GetRighe();
        for (const int row : {1, farRow}) {
            TipoRiga lines = rows.At(row);
            lines.SetIntero2(3);
            rows.SetRiga(row, lines);
        }
        f.doc.mov->SetRighe(rows);
        // The view under test is created after the rows are in place; the fixture's own view was
        // there before them and would not show how a new view sizes its rows.
        TabDatiView view(f.doc.mov);
        view.tableView()->setLogicalResolution(96);
        QVERIFY(ShowActive(&view));
        KivTableView *table = view.tableView();
        const int oneLine = table->rowHeight(0);
        QVERIFY(oneLine > 0);
        QVERIFY2(table->rowHeight(1) > 2 * oneLine,
                 qPrintable(QString::number(table->rowHeight(1))));
        QCOMPARE(table->rowHeight(2), oneLine);
        const int threeLines = table->rowHeight(1);

        // The far row is measured only after scrolling to it, because a row outside the screen
        // gets its height when it is shown. Its neighbour must keep the height of one line.
        table->scrollTo(view.tableModel()->index(farRow, C_DOC));
        QCOMPARE(table->rowHeight(farRow), threeLines);
        QCOMPARE(table->rowHeight(farRow - 1), oneLine);
        // Sized again one by one, the rows keep the heights they were shown with.
        table->updateRowHeights(farRow - 1, farRow, nullptr);
        QCOMPARE(table->rowHeight(farRow), threeLines);
        QCOMPARE(table->rowHeight(farRow - 1), oneLine);
    }

    void hiddenColumnsFollowTheView()
    {
        TableViewFixture f(NumberedRows(3));
        // The table is asked by column position (C_QTY), the view by column id (COL_QTY); mixing
        // up the two would test another column.
        QVERIFY(f.table()->isColumnHidden(C_QTY));
        QVERIFY(!f.view->isColumnVisible(kivtest::COL_QTY));
        QVERIFY(f.view->isColumnVisible(KivTestKind::COL_NOTES));
        QVERIFY(ShowActive(f.view.get()));
        f.SetCurrent(0, C_NOTES);
        // A hidden column keeps the current one.
        f.view->gotoRigaColonna(2, kivtest::COL_QTY);
        QCOMPARE(f.table()->currentIndex(), f.Index(2, C_NOTES));
        f.view->gotoRigaColonna(1, KivTestKind::COL_ACCOUNT);
        QCOMPARE(f.table()->currentIndex(), f.Index(1, C_ACCOUNT));
        // The position is the row from 0 with the column's id. In isCurrentCell a row of -1 leaves
        // the row open, so only the column has to match.
        QCOMPARE(f.view->currentPosition(), qMakePair(1, int(KivTestKind::COL_ACCOUNT)));
        QVERIFY(f.view->isCurrentCell(-1, KivTestKind::COL_ACCOUNT));
        QVERIFY(!f.view->isCurrentCell(2, 0));
    }

    void selectionAndPrintRanges()
    {
        TableViewFixture f(NumberedRows(6));
        QVERIFY(ShowActive(f.view.get()));
        QItemSelectionModel *selection = f.table()->selectionModel();
        f.SetCurrent(2, C_DATE);
        // One current cell is not taken as a selection: both ranges stand for the whole table, and
        // even the cell's own row does not count as selected.
        QVERIFY(f.view->selectionRange().TuttaTabella);
        QVERIFY(f.view->printRange().TuttaTabella);
        QVERIFY(!f.view->isRowInSelection(2));

        selection->select(QItemSelection(f.Index(1, C_AMOUNT), f.Index(3, C_NOTES)),
                          QItemSelectionModel::ClearAndSelect);
        const VistaStampa range = f.view->selectionRange();
        QVERIFY(!range.TuttaTabella);
        // First and last are both part of the range and count from 0: rows 1 to 3, columns 1
        // (Amount) to 3 (Notes). Colonne is not cut down to the block and lists all five shown
        // columns.
        QCOMPARE(range.PrimaRiga, 1);
        QCOMPARE(range.UltimaRiga, 3);
        QCOMPARE(range.PrimaColonna, 1);
        QCOMPARE(range.UltimaColonna, 3);
        QCOMPARE(range.Colonne.GetCount(), 5); // the hidden Qty column is not shown
        QVERIFY(f.view->isRowInSelection(3));
        QVERIFY(!f.view->isRowInSelection(4));

        // The Rows flag widens the cells of column 0 to whole rows. For whole rows the last column
        // is INT_MAX, an open end, not the number of the last column.
        selection->select(QItemSelection(f.Index(2, 0), f.Index(4, 0)),
                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        const VistaStampa rowsRange = f.view->printRange();
        QCOMPARE(rowsRange.PrimaRiga, 2);
        QCOMPARE(rowsRange.UltimaRiga, 4);
        QCOMPARE(rowsRange.PrimaColonna, 0);
        QCOMPARE(rowsRange.UltimaColonna, INT_MAX);

        // Two cells apart are no rectangle: the whole table, except for printing.
        selection->select(f.Index(0, C_DOC), QItemSelectionModel::ClearAndSelect);
        selection->select(f.Index(2, C_NOTES), QItemSelectionModel::Select);
        QVERIFY(f.view->selectionRange().TuttaTabella);
        // Printing takes the smallest rectangle around both cells instead: Doc in row 0 and Notes
        // in row 2 give rows 0 to 2 and columns 0 to 3.
        const VistaStampa printed = f.view->printRange();
        QCOMPARE(printed.PrimaRiga, 0);
        QCOMPARE(printed.UltimaRiga, 2);
        QCOMPARE(printed.PrimaColonna, 0);
        QCOMPARE(printed.UltimaColonna, 3);
    }

    // The table wears the program's look (light palette): a selected cell on its light
    // background with normal text, grey grid lines, the current cell framed in the text's
    // colour on the base, the column headings on their blue-grey gradient, the row headings
    // on their plain shade.
    void tableWearsTheProgramsLook()
    {
        QPalette light = QApplication::palette();
        // The colours below hold for the light palette only; with another palette the test stops
        // here with a clear cause.
        QCOMPARE(light.color(QPalette::Base), QColor(Qt::white));
        QVector<RowValues> rows = NumberedRows(6);
        TableViewFixture f(rows);
        QVERIFY(ShowActive(f.view.get()));
        KivTableView *table = f.table();
        QCOMPARE(table->property("kivStyle").toString(), QStringLiteral("tableView.qss"));
        f.SetCurrent(0, C_DOC);
        // Select adds the block without moving the current cell, so one picture shows the framed
        // cell in row 0 and selected cells in rows 2 and 3.
        table->selectionModel()->select(QItemSelection(f.Index(2, C_DOC), f.Index(3, C_NOTES)),
                                        QItemSelectionModel::Select);
        QVERIFY(table->hasFocus());
        const QImage cells = table->viewport()->grab().toImage();
        // visualRect and the picture of the viewport share their origin, so a cell's point can be
        // used directly as a pixel, given a device pixel ratio of 1.
        const auto at = [&cells](const QPoint &point) { return QColor(cells.pixel(point)); };

        // A selected cell without text: its background throughout.
        QVERIFY(f.Cell(3, KivTestKind::COL_NOTES).isEmpty());
        const QRect selected = table->visualRect(f.Index(3, C_NOTES));
        QCOMPARE(at(selected.center()), QColor(0xE2, 0xE4, 0xF1));
        // A selected cell with its number: the text is dark, not the style's light text.
        const QRect numbered = table->visualRect(f.Index(2, C_DOC));
        // The search keeps the darkest pixel inside the cell and leaves out its border. The
        // background alone has a lightness of about 233, so a value below 80 can only come from
        // the digits.
        int darkest = 255;
        for (int y = numbered.top() + 1; y < numbered.bottom() - 1; ++y)
            for (int x = numbered.left() + 1; x < numbered.right() - 1; ++x)
                darkest = std::min(darkest, QColor(cells.pixel(x, y)).lightness());
        QVERIFY2(darkest < 80, qPrintable(QString::number(darkest)));
        // The grid lines just right of and below a plain cell.
        const QRect plain = table->visualRect(f.Index(4, C_NOTES));
        // QRect::right() and bottom() are the last pixels inside the cell, so one further is the
        // grid line.
        QCOMPARE(at(QPoint(plain.right() + 1, plain.center().y())), QColor(0xD8, 0xD8, 0xD8));
        QCOMPARE(at(QPoint(plain.center().x(), plain.bottom() + 1)), QColor(0xD8, 0xD8, 0xD8));
        // The current cell: a frame in the text's colour around the base.
        const QRect current = table->visualRect(f.Index(0, C_DOC));
        // The left edge is black and the pixel one step in from the corner is already white, so
        // the frame is one pixel wide.
        QCOMPARE(at(QPoint(current.left(), current.center().y())), QColor(Qt::black));
        QCOMPARE(at(QPoint(current.left() + 1, current.top() + 1)), QColor(Qt::white));

        // A heading on its gradient; one over selected cells on its checked gradient.
        const auto near = [](const QColor &colour, const QColor &expected) {
            // Each channel may differ by 12, because the samples are taken 2 pixels in from the
            // edges, where the gradient has already left its end colours.
            return std::abs(colour.red() - expected.red()) <= 12 &&
                   std::abs(colour.green() - expected.green()) <= 12 &&
                   std::abs(colour.blue() - expected.blue()) <= 12;
        };
        QHeaderView *columns = table->horizontalHeader();
        const QImage heading = columns->viewport()->grab().toImage();
        const auto headingAt = [&](int column, bool top) {
            // The sample lies 3 pixels from the left of the section, close to its edge, to stay
            // clear of the heading's text.
            return QColor(heading.pixel(columns->sectionViewportPosition(column) + 3,
                                        top ? 2 : heading.height() - 3));
        };
        const struct
        {
            int column;
            QColor top, bottom;
        } headings[] = {{C_ACCOUNT, QColor(0xF9, 0xFC, 0xFD), QColor(0xD3, 0xDB, 0xE9)},
                        {C_NOTES, QColor(0xF8, 0xD9, 0x9A), QColor(0xF1, 0xC1, 0x60)}};
        for (const auto &expected : headings) {
            QVERIFY2(near(headingAt(expected.column, true), expected.top),
                     qPrintable(headingAt(expected.column, true).name()));
            QVERIFY2(near(headingAt(expected.column, false), expected.bottom),
                     qPrintable(headingAt(expected.column, false).name()));
        }
        // The row headings: plain, and checked beside selected cells.
        QHeaderView *rowsHeader = table->verticalHeader();
        const QImage rowHeading = rowsHeader->viewport()->grab().toImage();
        // Row 4 is outside the selection and row 2 inside it, so the two samples give the plain
        // and the checked shade.
        QCOMPARE(QColor(rowHeading.pixel(3, rowsHeader->sectionViewportPosition(4) + 3)),
                 QColor(0xE4, 0xEC, 0xF7));
        QCOMPARE(QColor(rowHeading.pixel(3, rowsHeader->sectionViewportPosition(2) + 3)),
                 QColor(0xFF, 0xD5, 0x8D));
    }

    void deleteRefusesSeveralRanges()
    {
        QVector<RowValues> rows = NumberedRows(3);
        rows[0].insert(KivTestKind::COL_NOTES, QStringLiteral("n1"));
        TableViewFixture f(rows);
        QVERIFY(ShowActive(f.view.get()));
        f.SetCurrent(0, C_DOC);
        QItemSelectionModel *selection = f.table()->selectionModel();
        selection->select(f.Index(0, C_NOTES), QItemSelectionModel::Select);
        selection->select(f.Index(2, C_DOC), QItemSelectionModel::Select);
        QTest::keyClick(f.table(), Qt::Key_Delete);
        QCOMPARE(f.Cell(0, KivTestKind::COL_DOC), QStringLiteral("1"));
        QCOMPARE(f.Cell(0, KivTestKind::COL_NOTES), QStringLiteral("n1"));
        QCOMPARE(f.Cell(2, KivTestKind::COL_DOC), QStringLiteral("3"));
        // The command is refused as a whole: no cell of either range is cleared, and no empty step
        // is left in the undo history.
        QCOMPARE(f.history().GetUndoCount(), 0);
        const QString posted = ToolMgr::GetMsgMgr()->GetMessagesText();
        QVERIFY2(posted.contains(
                     QStringLiteral("That command cannot be used on multiple selections")),
                 qPrintable(posted));
    }

    void viewWithoutTableDoesNothing()
    {
        TabDatiView view(nullptr);
        QVERIFY(ShowActive(&view));
        QCOMPARE(view.tableModel(), nullptr);
        QCOMPARE(view.unitName(), QString());
        QVERIFY(view.isClosable());
        InfoMessages info;
        view.RecuperaInfo(info);
        QVERIFY(info.GetEntries().isEmpty());
        QCOMPARE(info.GetStatusText(), QString());
        // These calls have no result to compare; they must simply return with no table behind the
        // view, as must the F2 key that would otherwise open an editor.
        view.gotoInizio();
        view.addNewLine();
        view.cancellaCelle(68);
        QTest::keyClick(view.tableView(), Qt::Key_F2);
        QCOMPARE(view.currentRowStyle(), 0);
    }

    void resetUnitDetachesTheTable()
    {
        TableViewFixture f(NumberedRows(3));
        QVERIFY(ShowActive(f.view.get()));
        f.view->resetUnit();
        QCOMPARE(f.view->tableModel(), nullptr);
        QCOMPARE(f.view->GetUnit(), nullptr);
        // After resetUnit the view has neither model nor unit, so adding a row must do nothing.
        // The fixture's table still exists and keeps its three rows.
        f.view->addNewLine();
        QCOMPARE(f.doc.mov->GetRowCount(), 3);
    }
};

int main(int argc, char **argv)
{
    // The application object must exist before any widget is created. As a local of main it is
    // destroyed last, after DeleteAppGlobals has run.
    QApplication app(argc, argv);
    KIV_TEST_INIT();
    CreateAppGlobals();
    // Both classes run in one process and share the same globals. The status is kept in a variable
    // so that the globals can be deleted before main returns it.
    const int status = kivtest::RunTestClasses<TabDatiViewEditingTest, TabDatiViewTest>(argc, argv);
    DeleteAppGlobals();
    return status;
}

#include "tst_tabdativiews.moc"

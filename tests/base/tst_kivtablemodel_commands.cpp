// The table model's commands over many cells and rows: the jump to the edge of a data
// region, clearing cells and rows, inserting rows and page breaks; each one undo step, with
// protected rows and columns left alone and a cancelled progress keeping what was done.
#include "kivtest.h"
#include "kivtestrunner.h"
#include "tablemodelfixture.h"

#include "apptext.h"
#include "gruppoundo.h"
#include "operazioneundo.h"
#include "waittool.h"

#include <QGuiApplication>
#include <QSignalSpy>

using namespace kivtest;
using K = KivTestKind;

namespace {

// Doc holds values in rows 0 to 4 and 8 to 9; rows 5 to 7 are empty.
QVector<RowValues> RegionRows()
{
    // The vector starts with ten rows that have no values, and the loop writes each row's own
    // number as its text. Rows 5 to 7 still exist in the table, so a jump has a real gap to cross
    // instead of the table's end.
    QVector<RowValues> rows(10);
    for (int row : {0, 1, 2, 3, 4, 8, 9})
        rows[row][K::COL_DOC] = QString::number(row);
    return rows;
}

// Three rows with indexes 0 to 2, so in the tests built on them index 3 is the append row. Each
// Doc, Amount and Notes value is different, so a check can tell which row a value came from after
// rows are cleared or moved.
const QVector<RowValues> kRows = {
    {{K::COL_DOC, "A"}, {K::COL_AMOUNT, "10.50"}, {K::COL_NOTES, "n0"}},
    {{K::COL_DOC, "B"}, {K::COL_AMOUNT, "20.00"}, {K::COL_NOTES, "n1"}},
    {{K::COL_DOC, "C"}, {K::COL_AMOUNT, "30.00"}, {K::COL_NOTES, "n2"}},
};

// Takes the structure into a local object, sets the attribute there and hands it back. Without the
// final SetStruttura the change would stay in the local object.
void ProtectColumn(KDTabDati *table, int columnId)
{
    StruTabella structure = table->GetStruttura();
    structure.SetColumnAttributeAll(columnId, TipoDefCampo::AttrAppProtected, QStringLiteral("1"));
    table->SetStruttura(structure);
}

} // namespace

// Each test compares the index that MoveToDataEdge returns with the expected one; the call gives
// the target back and the test chains or checks it. The visible columns run Doc, Amount, Date,
// Notes, Account.
class MoveToDataEdgeTest : public QObject
{
    Q_OBJECT
private slots:
    // Covers the three cases of a jump from a filled cell. Inside a run it goes to the run's end
    // (0 to 4), at a run's end it crosses the gap to the next value (4 to 8), and with nothing
    // further it stays (9 to 9).
    void downAndUpThroughRegions()
    {
        ModelFixture f(RegionRows());
        QModelIndex cell = f.model->index(0, C_DOC);
        QList<int> landed;
        for (int i = 0; i < 4; ++i) {
            // The returned index is the start of the next call, so one wrong landing also shifts
            // those after it.
            cell = f.model->MoveToDataEdge(Qt::Key_Down, cell);
            landed << cell.row();
        }
        // The last table row stops the jump: the append row (10) is never entered.
        QCOMPARE(landed, QList<int>({4, 8, 9, 9}));
        QCOMPARE(cell.column(), int(C_DOC));

        landed.clear();
        // Starts from row 9, where the downward loop left the cell: 9 to 8 within the run, 8 to 4
        // over the gap, 4 to 0 within the run, then no move.
        for (int i = 0; i < 4; ++i) {
            cell = f.model->MoveToDataEdge(Qt::Key_Up, cell);
            landed << cell.row();
        }
        QCOMPARE(landed, QList<int>({8, 4, 0, 0}));
    }

    void fromAnEmptyCell()
    {
        ModelFixture f(RegionRows());
        // From empty row 6 down: over the empty row 7 onto the value in row 8.
        QCOMPARE(f.model->MoveToDataEdge(Qt::Key_Down, f.model->index(6, C_DOC)).row(), 8);
        // From empty row 5 up: the value right above.
        QCOMPARE(f.model->MoveToDataEdge(Qt::Key_Up, f.model->index(5, C_DOC)).row(), 4);
        // Right along an empty row: the last visible column (Qty, 5, is hidden).
        QCOMPARE(f.model->MoveToDataEdge(Qt::Key_Right, f.model->index(5, C_DOC)),
                 f.model->index(5, C_ACCOUNT));
        // Left from the first column: nowhere to go.
        QCOMPARE(f.model->MoveToDataEdge(Qt::Key_Left, f.model->index(5, C_DOC)),
                 f.model->index(5, C_DOC));
    }

    // Doc, Amount and Account are filled, Date and Notes are empty. The row thus has a run of two
    // values, a gap of two cells and a single value, and horizontal jumps follow the same rules as
    // vertical ones.
    void acrossColumns()
    {
        ModelFixture f({{{K::COL_DOC, "d"}, {K::COL_AMOUNT, "1.00"}, {K::COL_ACCOUNT, "1000"}}});
        // Left from Account over the empty Notes and Date onto Amount.
        QCOMPARE(f.model->MoveToDataEdge(Qt::Key_Left, f.model->index(0, C_ACCOUNT)),
                 f.model->index(0, C_AMOUNT));
        // Left from Amount along values: the first column.
        QCOMPARE(f.model->MoveToDataEdge(Qt::Key_Left, f.model->index(0, C_AMOUNT)),
                 f.model->index(0, C_DOC));
        // Right from Doc: the last value before the empty Date.
        QCOMPARE(f.model->MoveToDataEdge(Qt::Key_Right, f.model->index(0, C_DOC)),
                 f.model->index(0, C_AMOUNT));
    }

    void hiddenColumnIsSkipped()
    {
        ModelFixture f({{{K::COL_AMOUNT, "1.00"}, {K::COL_NOTES, "x"}, {K::COL_ACCOUNT, "1000"}}});
        // With Date shown (empty), Right from Amount lands on Notes, the next value.
        QCOMPARE(f.model->MoveToDataEdge(Qt::Key_Right, f.model->index(0, C_AMOUNT)),
                 f.model->index(0, C_NOTES));
        // Hidden, Amount and Notes are neighbours: the run goes on to Account.
        // A flag attribute is set by any text and cleared by the empty one.
        f.model->SetColumnAttribute(K::COL_DATE, TipoDefCampo::AttrVisible, QString());
        // The same start cell now gives another result, because Amount's right neighbour is no
        // longer an empty cell but the filled Notes. Hidden columns therefore count neither as a
        // gap nor as a place to land.
        QCOMPARE(f.model->MoveToDataEdge(Qt::Key_Right, f.model->index(0, C_AMOUNT)),
                 f.model->index(0, C_ACCOUNT));
    }

    // Keys other than the arrows return the index they were given, not an invalid one, so a caller
    // can use the result without checking it.
    void otherKeysStay()
    {
        ModelFixture f(RegionRows());
        const QModelIndex cell = f.model->index(2, C_DOC);
        QCOMPARE(f.model->MoveToDataEdge(Qt::Key_Home, cell), cell);
        QCOMPARE(f.model->MoveToDataEdge(Qt::Key_PageDown, cell), cell);
        // This model has not been set up by the fixture. It too returns the index unchanged, even
        // though that index belongs to another model.
        KivTableModel empty(nullptr);
        QCOMPARE(empty.MoveToDataEdge(Qt::Key_Down, cell), cell);
    }
};

// The undo text passed to ClearCells is used for a group of cells; a single cell goes through as
// an ordinary edit. The tests check cell values together with the undo history, because a skipped
// cell must leave no trace in either.
class ClearCellsTest : public QObject
{
    Q_OBJECT
private slots:
    // The caption is that of an edit, UNDO_MODIFICA, although the call passes UNDO_TAGLIA.
    void oneCellIsAnEdit()
    {
        ModelFixture f(kRows);
        f.model->ClearCells({f.model->index(1, C_AMOUNT)}, AppText::UNDO_TAGLIA);
        QCOMPARE(f.Cell(1, K::COL_AMOUNT), QString());
        QCOMPARE(f.history().GetUndoCount(), 1);
        QCOMPARE(f.history().UndoCaption(), AppText(AppText::UNDO_MODIFICA).GetText());
        QVERIFY(f.history().Undo());
        QCOMPARE(f.Cell(1, K::COL_AMOUNT), QString("20.00"));
    }

    void oneProtectedCellDoesNothing()
    {
        ModelFixture f(kRows);
        ProtectColumn(f.table(), K::COL_NOTES);
        f.model->ClearCells({f.model->index(0, C_NOTES)}, AppText::UNDO_TAGLIA);
        QCOMPARE(f.Cell(0, K::COL_NOTES), QString("n0"));
        QCOMPARE(f.history().GetUndoCount(), 0);
    }

    // The step holds one operation per changed row, not per cell: two cells in row 0 and one in
    // row 2 give a count of 2.
    void threeCellsInTwoRowsAreOneStep()
    {
        ModelFixture f(kRows);
        // Taken before the clearing, so that whole rows, not just the cleared cells, can be
        // compared after the undo.
        const ListaRighe before = f.table()->GetRighe();
        // Given out of order; the rows are still recorded once each.
        f.model->ClearCells(
            {f.model->index(2, C_DOC), f.model->index(0, C_NOTES), f.model->index(0, C_DOC)},
            AppText::UNDO_TAGLIA);
        QCOMPARE(f.Cell(0, K::COL_DOC), QString());
        QCOMPARE(f.Cell(0, K::COL_NOTES), QString());
        QCOMPARE(f.Cell(0, K::COL_AMOUNT), QString("10.50"));
        QCOMPARE(f.Cell(2, K::COL_DOC), QString());
        QCOMPARE(f.Cell(1, K::COL_DOC), QString("B"));
        QCOMPARE(f.history().GetUndoCount(), 1);
        QCOMPARE(f.history().UndoCaption(), AppText(AppText::UNDO_TAGLIA).GetText());
        GruppoUndo *step = f.history().GetFirstUndo();
        QCOMPARE(step->GetCount(), 2);
        QCOMPARE(step->At(0)->GetKind(), int(OperazioneUndo::RIGHE_MODIFICATE));
        // The totals entry must be the last one in the log, so nothing else is logged after the
        // totals once the cells are cleared.
        QCOMPARE(f.doc.kind->log.last(), QString("totals 1"));

        QVERIFY(f.history().Undo());
        QCOMPARE(f.table()->GetRighe().At(0), before.At(0));
        QCOMPARE(f.table()->GetRighe().At(2), before.At(2));
    }

    // Of the six cells only Doc in row 0 and Amount in row 2 change. The others fall out through
    // the protected column, the protected row, the append row and a column after Qty. One refused
    // cell does not stop the rest of the selection.
    void protectedAndAppendRowCellsAreSkipped()
    {
        ModelFixture f(kRows);
        ProtectColumn(f.table(), K::COL_NOTES);
        f.ChangeRow(1, [](TipoRiga &row) { row.SetProtezione(TipoRiga::PROT_PROTETTA); });
        f.model->ClearCells({f.model->index(0, C_DOC), f.model->index(0, C_NOTES),
                             f.model->index(1, C_DOC), f.model->index(2, C_AMOUNT),
                             f.model->index(3, C_DOC), f.model->index(0, C_QTY + 1)},
                            AppText::UNDO_TAGLIA);
        QCOMPARE(f.Cell(0, K::COL_DOC), QString());
        QCOMPARE(f.Cell(0, K::COL_NOTES), QString("n0"));
        QCOMPARE(f.Cell(1, K::COL_DOC), QString("B"));
        QCOMPARE(f.Cell(2, K::COL_AMOUNT), QString());
        // Clearing a cell of the append row must not turn it into a real row.
        QCOMPARE(f.table()->GetRowCount(), 3);
        QCOMPARE(f.history().GetFirstUndo()->GetCount(), 2);
    }

    void nothingEditableMakesNoStep()
    {
        ModelFixture f(kRows);
        // The other protection value, PROT_BLOCCATA, blocks clearing just as PROT_PROTETTA does.
        // ChangeRow itself adds no undo step, which is why the count below can be 0.
        f.ChangeRow(0, [](TipoRiga &row) { row.SetProtezione(TipoRiga::PROT_BLOCCATA); });
        f.model->ClearCells(
            {f.model->index(0, C_DOC), f.model->index(0, C_AMOUNT), f.model->index(3, C_DOC)},
            AppText::UNDO_TAGLIA);
        QCOMPARE(f.Cell(0, K::COL_DOC), QString("A"));
        QCOMPARE(f.history().GetUndoCount(), 0);
    }

    // A cancelled command is not rolled back. The part already done stays in the table and is
    // recorded, so that table and history still agree and the undo can restore it.
    void cancelKeepsWhatWasCleared()
    {
        ModelFixture f(kRows);
        // The tool is not passed to the model, so it has to exist and be connected before
        // ClearCells is called.
        WaitTool tool([] { return qint64(0); });
        // The user cancels as soon as the operation starts: the first cell is cleared, its row
        // is stored and recorded, and nothing more.
        connect(&tool, &WaitTool::started, &tool, &WaitTool::Cancel);
        f.model->ClearCells(
            {f.model->index(0, C_DOC), f.model->index(0, C_NOTES), f.model->index(1, C_DOC)},
            AppText::UNDO_TAGLIA);
        QVERIFY(!tool.IsRunning());
        QCOMPARE(f.Cell(0, K::COL_DOC), QString());
        QCOMPARE(f.Cell(0, K::COL_NOTES), QString("n0"));
        QCOMPARE(f.Cell(1, K::COL_DOC), QString("B"));
        // Row 0 was only partly processed, Doc cleared and Notes not, yet it has its operation.
        // Without it the undo below could not bring "A" back.
        QCOMPARE(f.history().GetFirstUndo()->GetCount(), 1);
        QVERIFY(f.history().Undo());
        QCOMPARE(f.Cell(0, K::COL_DOC), QString("A"));
    }
};

class ClearRowsTest : public QObject
{
    Q_OBJECT
private slots:
    // Clearing a row removes its values but keeps the style, the state and the second integer. The
    // origin row is the exception: it goes from 5 to -1. IsEmpty is still true with the marks set,
    // so it does not take them into account.
    void rowsAreEmptiedOnceAndKeepTheirMarks()
    {
        ModelFixture f(kRows);
        f.ChangeRow(0, [](TipoRiga &row) {
            row.SetStile(140);
            row.SetStato(1);
            row.SetIntero2(2);
            row.SetRigaOrigine(5);
        });
        // Copied after ChangeRow, so the comparison after the undo also covers the marks and the
        // origin row 5.
        const ListaRighe before = f.table()->GetRighe();
        // Row 0 appears in several ranges, the append row (3) too.
        f.model->ClearRows({f.model->index(0, C_DOC), f.model->index(0, C_AMOUNT),
                            f.model->index(2, C_DOC), f.model->index(0, C_NOTES),
                            f.model->index(3, C_DOC)},
                           AppText::UNDO_RIGHECANCELLA);
        const TipoRiga &cleared = f.table()->GetRighe().At(0);
        QVERIFY(cleared.IsEmpty());
        QCOMPARE(cleared.GetStile(), 140);
        QCOMPARE(cleared.GetStato(), 1);
        QCOMPARE(cleared.GetIntero2(), 2);
        QCOMPARE(cleared.GetRigaOrigine(), -1);
        QVERIFY(f.table()->GetRighe().At(2).IsEmpty());
        QCOMPARE(f.Cell(1, K::COL_DOC), QString("B"));
        QCOMPARE(f.table()->GetRowCount(), 3);
        QCOMPARE(f.history().GetUndoCount(), 1);
        QCOMPARE(f.history().UndoCaption(), AppText(AppText::UNDO_RIGHECANCELLA).GetText());
        // Five indexes give two operations, for rows 0 and 2. The three cells of row 0 count once
        // and the append row adds none.
        QCOMPARE(f.history().GetFirstUndo()->GetCount(), 2);

        QVERIFY(f.history().Undo());
        QCOMPARE(f.table()->GetRighe().At(0), before.At(0));
        QCOMPARE(f.table()->GetRighe().At(2), before.At(2));
    }

    void protectedRowsKeepTheirValues()
    {
        ModelFixture f(kRows);
        f.ChangeRow(1, [](TipoRiga &row) { row.SetProtezione(TipoRiga::PROT_BLOCCATA); });
        f.model->ClearRows({f.model->index(1, C_DOC), f.model->index(2, C_DOC)},
                           AppText::UNDO_RIGHECANCELLA);
        QCOMPARE(f.Cell(1, K::COL_DOC), QString("B"));
        QVERIFY(f.table()->GetRighe().At(2).IsEmpty());
        QCOMPARE(f.history().GetFirstUndo()->GetCount(), 1);

        // A second fixture with its own history. Here the protected row is the whole selection, so
        // no step may appear, whereas above the step existed because of row 2.
        ModelFixture g(kRows);
        g.ChangeRow(0, [](TipoRiga &row) { row.SetProtezione(TipoRiga::PROT_PROTETTA); });
        g.model->ClearRows({g.model->index(0, C_DOC)}, AppText::UNDO_RIGHECANCELLA);
        QCOMPARE(g.Cell(0, K::COL_DOC), QString("A"));
        QCOMPARE(g.history().GetUndoCount(), 0);
    }
};

class InsertRowsAndPageBreakTest : public QObject
{
    Q_OBJECT
private slots:
    // Two rows inserted at 1 take places 1 and 2, so "B" moves from row 1 to row 3.
    void insertInTheMiddle()
    {
        ModelFixture f(kRows);
        // The spy counts only signals sent after it is created, so it comes before the call. Both
        // rows must be announced by one rowsInserted signal, not one each.
        QSignalSpy inserted(f.model.get(), &QAbstractItemModel::rowsInserted);
        QVERIFY(f.model->InsertRowsUndo(1, 2, f.model->index(0, C_AMOUNT)));
        QCOMPARE(f.table()->GetRowCount(), 5);
        QVERIFY(f.table()->GetRighe().At(1).IsEmpty());
        QVERIFY(f.table()->GetRighe().At(2).IsEmpty());
        QCOMPARE(f.Cell(3, K::COL_DOC), QString("B"));
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(f.history().GetUndoCount(), 1);
        QCOMPARE(f.history().UndoCaption(), AppText(AppText::UNDO_RIGHEINSERISCI).GetText());
        const OperazioneUndo *operation = f.history().GetFirstUndo()->At(0);
        QCOMPARE(operation->GetKind(), int(OperazioneUndo::RIGHE_INSERITE));
        QCOMPARE(operation->GetRow(), 1);
        QCOMPARE(operation->GetCount(), 2);
        // The position stores the column by its table id, COL_AMOUNT, taken from the cell given as
        // third argument, and not by the model's column number C_AMOUNT.
        QCOMPARE(operation->GetPosition(), Posizione(1, K::COL_AMOUNT));

        QVERIFY(f.history().Undo());
        QCOMPARE(f.table()->GetRowCount(), 3);
        QCOMPARE(f.Cell(1, K::COL_DOC), QString("B"));
    }

    // Row 50 is brought back to 3, the end of the table, and the operation records 3, not 50, so
    // the undo finds the rows where they really are. An invalid index is accepted as the current
    // cell.
    void insertBeyondTheEndAppends()
    {
        ModelFixture f(kRows);
        QVERIFY(f.model->InsertRowsUndo(50, 2, QModelIndex()));
        QCOMPARE(f.table()->GetRowCount(), 5);
        QCOMPARE(f.Cell(2, K::COL_DOC), QString("C"));
        QVERIFY(f.table()->GetRighe().At(3).IsEmpty());
        QCOMPARE(f.history().GetFirstUndo()->At(0)->GetRow(), 3);
        QVERIFY(f.history().Undo());
        QCOMPARE(f.table()->GetRowCount(), 3);
    }

    void protectedTableGainsNoRows()
    {
        ModelFixture f(kRows);
        f.table()->SetProtected(true);
        QVERIFY(!f.model->InsertRowsUndo(1, 1, QModelIndex()));
        QCOMPARE(f.table()->GetRowCount(), 3);
        QCOMPARE(f.history().GetUndoCount(), 0);
        // Protection is lifted first, so the refusal that follows can come only from the count of
        // 0.
        f.table()->SetProtected(false);
        QVERIFY(!f.model->InsertRowsUndo(1, 0, QModelIndex()));
        QCOMPARE(f.history().GetUndoCount(), 0);
    }

    void pageBreak()
    {
        ModelFixture f(kRows);
        // Sets another bit beforehand, to show later that SetPageBreak changes its own bit and
        // does not overwrite the whole flag.
        f.ChangeRow(1, [](TipoRiga &row) { row.SetFlag(0x10); });
        // Resets the mark after the set-up, so that a modified document below can only be the work
        // of SetPageBreak.
        f.doc.document.SetModified(false);
        f.model->SetPageBreak(1, true);
        QVERIFY(f.model->IsPageBreak(1));
        QVERIFY2(f.doc.document.IsModified(), "a page break in a saved table must be saved like any change");
        QVERIFY(f.model->data(f.model->index(1, C_DOC), KivTableModel::PageBreakRole).toBool());
        QVERIFY(!f.model->IsPageBreak(0));
        // The other bits of the row's flag are left as they were.
        QCOMPARE(f.table()->GetRighe().At(1).GetFlag() & 0x10, 0x10);
        QCOMPARE(f.history().GetUndoCount(), 1);
        QCOMPARE(f.history().UndoCaption(), AppText(AppText::UNDO_DEFAULT).GetText());
        QCOMPARE(f.doc.kind->log.last(), QString("totals 1"));

        // Removing the break is a step of its own. The first undo brings the break back, the
        // second takes it away again.
        f.model->SetPageBreak(1, false);
        QVERIFY(!f.model->IsPageBreak(1));
        QCOMPARE(f.history().GetUndoCount(), 2);
        QVERIFY(f.history().Undo());
        QVERIFY(f.model->IsPageBreak(1));
        QVERIFY(f.history().Undo());
        QVERIFY(!f.model->IsPageBreak(1));

        // The append row has no flag to set.
        f.model->SetPageBreak(3, true);
        QVERIFY(!f.model->IsPageBreak(3));
        // Both earlier steps have been undone, so the count is already 0 and any step added for
        // the append row would show.
        QCOMPARE(f.history().GetUndoCount(), 0);
    }
};

// A new test class must also be added to this list; otherwise it compiles but its tests do not
// run. The return value of RunTestClasses becomes the exit code of the program.
int main(int argc, char *argv[])
{
    // Created before the tests and alive until they have all returned, as Qt expects of the
    // application object.
    QGuiApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<MoveToDataEdgeTest, ClearCellsTest, ClearRowsTest,
                                   InsertRowsAndPageBreakTest>(argc, argv);
}

#include "tst_kivtablemodel_commands.moc"

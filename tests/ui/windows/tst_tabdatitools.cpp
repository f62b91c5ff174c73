// The table view's commands over whole tables: sorting and extracting rows, find and replace,
// links and jumps, undo and redo, the cell command, printing, preview, page and columns setup
// and rename. On the test kind's transactions table (103; view 1: Doc, Amount, Date, Notes,
// Account, Qty hidden), with a document logic of this file that answers the cell command, the
// rename and the column kinds.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "tableviewfixture.h"

#include "appglobals.h"
#include "applocaleinfo.h"
#include "appmsg.h"
#include "apptext.h"
#include "cstringtesto.h"
#include "gruppoundo.h"
#include "infomessages.h"
#include "kivdatawindow.h"
#include "localfileopener.h"
#include "msgmgr.h"
#include "operazioneundo.h"
#include "scripteddialogs.h"
#include "strucampichiavisort.h"
#include "strueseguimacro.h"
#include "strufindreplace.h"
#include "strurigheestrai.h"
#include "systemmsg.h"
#include "tabreportcreator.h"
#include "waittool.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtPrintSupport/QPrinterInfo>

#include <limits>

using namespace kivtest;

namespace {

// Column id under which the link tests read back the stored path: a relative path after LinkAdd,
// an empty text after LinkRemove.
constexpr int kLinkColumn = 1027;

// The logic of these tests: F6 on a Date cell moves the date one day on (one undo step "Edit")
// and sends the cursor to Notes; any Account or Doc value may be renamed throughout the
// table; Account cells are account columns (kind 1).
class ToolsKind final : public KivAction
{
public:
    explicit ToolsKind(KivCartella *document) : KivAction(document) {}

    // Answers false for every cell but a valid date, and then leaves the rows and the history as
    // they were. A true answer means the row is already stored and its undo step already recorded,
    // so the caller has only the cursor left to move.
    bool CheckCellEdit(StruEseguiMacro &request) override
    {
        // The request is recorded before anything is checked, so the tests also see the requests
        // answered false, and an empty list proves that the logic was never asked. The recorded
        // copy does not hold the result column set further down.
        requests.append(request);
        KDTabDati *table = GetDocument()->GetTabDati(request.tableId);
        if (!table || request.columnId != KivTestKind::COL_DATE)
            return false;
        TipoRiga row;
        if (!table->GetRiga(request.row, row))
            return false;
        const QDate date = QDate::fromString(row.GetCampo(request.columnId), "yyyyMMdd");
        if (!date.isValid())
            return false;
        // The unique_ptr owns the group until release() hands it over at AddGroup; the operation
        // pointer is only borrowed from the group.
        auto group = std::make_unique<GruppoUndo>(AppText(AppText::UNDO_MODIFICA));
        OperazioneUndo *operation = group->AddOperation(OperazioneUndo::RIGHE_MODIFICATE, table,
                                                        request.row, 1, request.columnId);
        // The row must be saved before SetCampo changes it. With 20240331 in the cell the step
        // keeps 20240331 while the table gets 20240401; saved after the change, the step would put
        // the new date back on undo.
        operation->AddSavedRow(row, request.row);
        // The date goes through QDate rather than through arithmetic on the digits, so a month end
        // carries over: 20240331 gives 20240401, not 20240332.
        row.SetCampo(request.columnId, date.addDays(1).toString("yyyyMMdd"));
        table->SetRiga(request.row, row);
        GetDocument()->GetStoriaUndo().AddGroup(group.release());
        // Names the column for the cursor after the command; executeCommandMovesTheDateOnAsOneStep
        // finds the current cell there, still on the same row.
        request.resultColumnId = KivTestKind::COL_NOTES;
        return true;
    }
    // The text serves as the caption of the command and as a line of the cell's information. It
    // depends on the column alone, so a Date cell gets it even when it holds no date and
    // CheckCellEdit would answer false.
    bool GetRowText(QString &out, int, int, int columnId) override
    {
        out.clear();
        if (columnId != KivTestKind::COL_DATE)
            return false;
        out = QStringLiteral("Next day");
        return true;
    }
    // Both ids are compared, so a column with the same id in another table is of kind 0.
    int GetColumnKind(int tableId, int columnId) override
    {
        return tableId == KivTestKind::TAB_MOV && columnId == KivTestKind::COL_ACCOUNT ? 1 : 0;
    }
    // The row is not looked at, so this answers true even for the append row of an Account column.
    // The "append row" case of dataActionsFollowCellAndProgress expects Rename disabled there, a
    // refusal that therefore cannot come from here.
    bool CheckCellWithParts(int, int, int columnId) override
    {
        return columnId == KivTestKind::COL_ACCOUNT || columnId == KivTestKind::COL_DOC;
    }
    // Renames by value: the cell's stored text is read first, then each row whose stored text
    // equals it exactly gets the new one. From "1000" to "1010", a row with "2000" stays as it is.
    // No undo step is recorded here.
    bool SetCellWithParts(int tableId, int row, int columnId, const QString &text) override
    {
        KDTabDati *table = GetDocument()->GetTabDati(tableId);
        QString old;
        // Read before the loop, because the loop also rewrites the row the old text comes from;
        // rows after it would otherwise be compared with the new text.
        table->GetCampo(row, columnId, old);
        for (int i = 0; i < table->GetRowCount(); ++i) {
            // GetRiga fills a copy, so a changed row reaches the table only through SetRiga.
            TipoRiga copy;
            table->GetRiga(i, copy);
            if (copy.GetCampo(columnId) == old) {
                copy.SetCampo(columnId, text);
                table->SetRiga(i, copy);
            }
        }
        // Counts the calls, not the rows changed: renaming the two rows of account 1000 gives 1.
        ++renames;
        return true;
    }

    // The requests as they came in, in order of arrival, the refused ones included.
    QVector<StruEseguiMacro> requests;
    int renames = 0;
};

// A table view over the test kind's transactions whose document runs ToolsKind.
struct ToolsFixture : TableViewFixture
{
    // Replaces the document's logic once the base fixture has built document, table and view, so a
    // test can change the table before the first command asks the logic anything.
    explicit ToolsFixture(const QVector<RowValues> &rows = {}) : TableViewFixture(rows)
    {
        auto logic = std::make_unique<ToolsKind>(&doc.document);
        // The plain pointer is taken before the move, since the unique_ptr is empty afterwards.
        // The document owns the logic from then on, and kind may be used only as long as the
        // document lives.
        kind = logic.get();
        doc.document.SetAction(std::move(logic));
        // The base document's own pointer does not describe the logic now installed, so it is
        // cleared; the tests reach the logic through the kind member of this struct.
        doc.kind = nullptr;
    }
    // Reads the document's table from top to bottom, not the view, so a comparison with a list
    // checks both the values and the order of the rows. The append row is not part of it; a cell
    // without a value comes out as an empty text.
    QStringList Column(int columnId) const
    {
        QStringList values;
        for (int row = 0; row < doc.mov->GetRowCount(); ++row)
            values << Cell(row, columnId);
        return values;
    }
    // Changes the selection but not the current cell, because select() of a selection model leaves
    // the current index alone. Tests that need a certain current cell call SetCurrent first, and
    // then Select, which replaces the one-cell selection.
    void Select(int top, int left, int bottom, int right)
    {
        table()->selectionModel()->select(QItemSelection(Index(top, left), Index(bottom, right)),
                                          QItemSelectionModel::ClearAndSelect);
    }
    // A whole row is a selection from the first to the last column of the model, and both row
    // bounds are included: SelectRows(1, 3) takes three rows.
    void SelectRows(int top, int bottom) { Select(top, 0, bottom, model()->columnCount() - 1); }
    // Writes the protection straight into the table without an undo step, so tests may still count
    // the steps of the command they check from zero.
    void SetRowProtection(int row, int protection)
    {
        TipoRiga copy;
        doc.mov->GetRiga(row, copy);
        copy.SetProtezione(protection);
        // The list is a copy: the changed row goes into the copy, and the copy has to go back
        // through SetRighe to take effect.
        ListaRighe rows = doc.mov->GetRighe();
        rows.SetRiga(row, copy);
        doc.mov->SetRighe(rows);
    }
    // Row and column as the view counts them, or (-1, -1) when there is no current cell. The
    // column is a position in the view such as C_NOTES, not a column id such as COL_NOTES.
    QPair<int, int> Current() const
    {
        const QModelIndex current = table()->currentIndex();
        return qMakePair(current.row(), current.column());
    }

    // Not owned; the document deletes the logic.
    ToolsKind *kind = nullptr;
};

// An empty argument leaves its column out of the row altogether instead of storing an empty text.
// Row("1", {}, "A") thus holds Doc and Account, and nothing for Notes.
RowValues Row(const QString &doc, const QString &notes = QString(),
              const QString &account = QString())
{
    RowValues row;
    if (!doc.isEmpty())
        row.insert(KivTestKind::COL_DOC, doc);
    if (!notes.isEmpty())
        row.insert(KivTestKind::COL_NOTES, notes);
    if (!account.isEmpty())
        row.insert(KivTestKind::COL_ACCOUNT, account);
    return row;
}

// The text of the whole list since it was last cleared, which init() does before each test. A
// check that a message is absent therefore covers all that the test has done so far, unless the
// test clears the list itself.
QString Messages()
{
    return ToolMgr::GetMsgMgr()->GetMessagesText();
}

// Installs a dialog hook for the test's lifetime.
template <typename Hook> struct ScopedHook
{
    using Setter = Hook (*)(Hook);
    // The setter installs the new hook and returns the one it replaces, which is kept for the
    // destructor. Hooks that capture locals by reference must be declared after those locals: the
    // destructor then takes the hook out before the locals go.
    ScopedHook(Setter setter, Hook hook) : set(setter), previous(setter(std::move(hook))) {}
    // Runs also when a failed QVERIFY or QCOMPARE returns early from the test, so no hook outlives
    // the variables it captured.
    ~ScopedHook() { set(std::move(previous)); }
    Setter set;
    Hook previous;
};

using SortHook = ScopedHook<TabDatiView::SortDialog>;
using ExtractHook = ScopedHook<TabDatiView::ExtractDialog>;
using FindHook = ScopedHook<TabDatiView::FindDialog>;
using ColumnsHook = ScopedHook<TabDatiView::ColumnsDialog>;
using PreviewHook = ScopedHook<TabDatiView::PreviewDialog>;

// A search of edit texts (option 1) from the first cell to an end far beyond the last one, so no
// table size is needed here. A test that calculates with the end, as findEqualsAWalkOfEveryCell
// does, has to put a real corner in its place.
StruFindReplace WholeTable(const QString &text, int tableId)
{
    StruFindReplace state(tableId, false);
    state.testoCerca = text;
    state.cercaIn = 1;
    state.inizio = Posizione(0, 0);
    state.fine = Posizione(std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
    return state;
}

} // namespace

// Each slot builds its own fixture, and so its own document and history. What the slots share is
// program-wide: the message list, the find state, the dialog hooks, the link openers and the
// locale's decimal point. A slot that changes one of the last three has to put it back; init()
// resets the first two.
class TabDatiToolsTest : public QObject
{
    Q_OBJECT
private slots:
    // With the display off, a reported message goes into the list that Messages() reads.
    void initTestCase() { ToolMgr::GetMsgMgr()->SetMsgDisplay(false); }
    void init()
    {
        // Qt Test calls init() before each test function and before each row of its data. Message
        // list and find state are program-wide: without the reset, a search text left by one test
        // would break the check in findUsesTheThirdRectangle that the state is still empty.
        ToolMgr::GetMsgMgr()->ClearList(true);
        SetGlobalFindReplace(StruFindReplace());
    }

    // ---- Sorting --------------------------------------------------------------------

    void sortOneCellProposesCurrentColumnAndSortsAll()
    {
        ToolsFixture f(DocRows({"3", "1", "2"}));
        // One cell is current and selected, on the row with Doc 1. That is no choice of rows, so
        // all three rows are to be sorted, by the column of this cell.
        f.SetCurrent(1, C_DOC);
        StruCampiChiaviSort proposed;
        SortHook hook(&TabDatiView::SetSortDialog,
                      [&](StruCampiChiaviSort &keys, const StruVista &, QWidget *) {
                          // The proposal is copied and accepted unchanged, so the resulting order
                          // follows from what the view proposed and not from anything the hook
                          // filled in.
                          proposed = keys;
                          return true;
                      });
        f.view->RigheSort();
        QCOMPARE(proposed.colonna[0], int(KivTestKind::COL_DOC));
        QCOMPARE(proposed.GetNumeroChiavi(), 1);
        QVERIFY(!proposed.soloSelezionate);
        QCOMPARE(f.Column(KivTestKind::COL_DOC), QStringList({"1", "2", "3"}));
        QCOMPARE(f.history().GetUndoCount(), 1);
        QString text;
        // UndoEnabled answers whether there is a step and also fills the text for the menu, with
        // the ampersand that marks the access key.
        QVERIFY(f.view->UndoEnabled(text));
        QCOMPARE(text, QStringLiteral("&Undo: Sort rows"));
        f.view->Undo();
        QCOMPARE(f.Column(KivTestKind::COL_DOC), QStringList({"3", "1", "2"}));
    }

    // The sort covers rows 1 to 3 only: 9, c, a, b, 0 becomes 9, a, b, c, 0. The outer values 9
    // and 0 would both move in a sort of the whole table, so they show that the bounds are kept.
    void sortFourColumnsUsesThreeAndOnlyTheRows()
    {
        // Doc, Amount, Date, Notes selected over rows 1 to 3: keys Doc, Amount, Date.
        ToolsFixture f(DocRows({"9", "c", "a", "b", "0"}));
        f.SetCurrent(1, C_DOC);
        f.Select(1, C_DOC, 3, C_NOTES);
        StruCampiChiaviSort proposed;
        SortHook hook(&TabDatiView::SetSortDialog,
                      [&](StruCampiChiaviSort &keys, const StruVista &, QWidget *) {
                          proposed = keys;
                          return true;
                      });
        f.view->RigheSort();
        QCOMPARE(proposed.GetNumeroChiavi(), 3);
        QCOMPARE(proposed.colonna[0], int(KivTestKind::COL_DOC));
        QCOMPARE(proposed.colonna[1], int(KivTestKind::COL_AMOUNT));
        QCOMPARE(proposed.colonna[2], int(KivTestKind::COL_DATE));
        QVERIFY(proposed.soloSelezionate);
        // First and last row are indexes from 0, and both belong to the block.
        QCOMPARE(proposed.primaRiga, 1);
        QCOMPARE(proposed.ultimaRiga, 3);
        QCOMPARE(f.Column(KivTestKind::COL_DOC), QStringList({"9", "a", "b", "c", "0"}));
    }

    // Two ways to no sort: the dialog is cancelled, or the table is protected.
    void sortRefusals()
    {
        ToolsFixture f(DocRows({"2", "1"}));
        f.SetCurrent(0, C_DOC);
        int asked = 0;
        SortHook hook(&TabDatiView::SetSortDialog,
                      [&](StruCampiChiaviSort &, const StruVista &, QWidget *) {
                          ++asked;
                          // False stands for a cancelled dialog: the rows keep their order and the
                          // history stays empty.
                          return false;
                      });
        f.view->RigheSort();
        QCOMPARE(asked, 1);
        QCOMPARE(f.Column(KivTestKind::COL_DOC), QStringList({"2", "1"}));
        QCOMPARE(f.history().GetUndoCount(), 0);
        f.doc.mov->SetProtected(true);
        f.view->RigheSort();
        // The count is still 1: the protection is checked before the dialog opens, so the user is
        // not asked for keys that could not be used.
        QCOMPARE(asked, 1);
        QVERIFY(Messages().contains(AppMsg(AppMsg::ERR_TABPROT).GetText()));
    }

    // ---- Extracting -----------------------------------------------------------------

    void extractSameContentOpensOnTheSourceRow()
    {
        ToolsFixture f({Row("1", {}, "A"), Row("2", {}, "B"), Row("3", {}, "A"), Row("4", {}, "C"),
                        Row("5", {}, "A")});
        // Row 2 holds Doc 3 with account A; rows 0 and 4 have the same account.
        f.SetCurrent(2, C_ACCOUNT);
        // The view does not open the extraction itself, it only asks for it by signal with table
        // id, row and column. The spy takes the place of the window here.
        QSignalSpy shown(f.view.get(), &TabDatiView::ShowKivDataUnitRequested);
        KDTabDati *extract = f.view->RigheEstraiStessoContentuto();
        QVERIFY(extract);
        // 1000 is the id of the first table extracted in the document;
        // extractDialogCancelledOrAccepted relies on the same id to show that no table was made.
        QCOMPARE(extract->GetId(), 1000);
        QStringList docs;
        for (int row = 0; row < extract->GetRowCount(); ++row) {
            QString text;
            extract->GetCampo(row, KivTestKind::COL_DOC, text);
            docs << text;
        }
        QCOMPARE(docs, QStringList({"1", "3", "5"}));
        QCOMPARE(shown.size(), 1);
        // Row 2 of the source is the second extracted row.
        QCOMPARE(shown.at(0), QVariantList({1000, 1, int(KivTestKind::COL_ACCOUNT)}));

        // From the extraction itself: the rows with Doc 5 keep their origin.
        TabDatiView second(extract);
        // Extracted row 2 is the one with Doc 5, which came from source row 4.
        second.tableView()->selectionModel()->setCurrentIndex(second.tableModel()->index(2, C_DOC),
                                                              QItemSelectionModel::ClearAndSelect);
        QSignalSpy again(&second, &TabDatiView::ShowKivDataUnitRequested);
        KDTabDati *refined = second.RigheEstraiStessoContentuto();
        // Extracting from an extraction refills the same table instead of making another one: both
        // pointers are equal, and the three rows checked above are now one.
        QCOMPARE(refined, extract);
        QCOMPARE(refined->GetRowCount(), 1);
        TipoRiga only;
        refined->GetRiga(0, only);
        // The origin is a row of the transactions, not of the first extraction: 4, although the
        // row stood at index 2 there.
        QCOMPARE(only.GetRigaOrigine(), 4);
        QCOMPARE(again.size(), 1);
        QCOMPARE(again.at(0).at(1).toInt(), 0);

        // Back from the extracted row to the row it came from.
        second.tableView()->selectionModel()->setCurrentIndex(
            second.tableModel()->index(0, C_ACCOUNT), QItemSelectionModel::ClearAndSelect);
        QSignalSpy back(&second, &TabDatiView::ShowKivDataUnitRequested);
        // The jump uses the origin kept in the row and the current column, so the request names
        // the transactions, row 4 and Account.
        second.VaiAllaRigaCollegata();
        QCOMPARE(back.size(), 1);
        QCOMPARE(back.at(0),
                 QVariantList({int(KivTestKind::TAB_MOV), 4, int(KivTestKind::COL_ACCOUNT)}));
    }

    // The rows with the same content are those whose stored value equals the cell's: an
    // amount shown with a group separator still finds its equals.
    void extractSameContentOfAnAmount()
    {
        // Rows 0 and 2 hold the same amount, row 1 another one.
        QVector<RowValues> rows;
        for (const char *amount : {"1234.50", "20.00", "1234.50"}) {
            RowValues row;
            row.insert(KivTestKind::COL_AMOUNT, QString::fromLatin1(amount));
            rows.append(row);
        }
        ToolsFixture f(rows);
        f.SetCurrent(0, C_AMOUNT);
        // This guards the test's own premise. If the amount were shown as it is stored, comparing
        // display text with stored text would find the equals as well, and the test would prove
        // nothing.
        QVERIFY2(f.Index(0, C_AMOUNT).data(Qt::DisplayRole).toString() != QLatin1String("1234.50"),
                 "the amount is shown otherwise than stored");
        KDTabDati *extract = f.view->RigheEstraiStessoContentuto();
        QVERIFY(extract);
        QCOMPARE(extract->GetRowCount(), 2);
        TipoRiga second;
        extract->GetRiga(1, second);
        QCOMPARE(second.GetRigaOrigine(), 2);
    }

    // With several whole rows selected the command keeps those rows and compares no content: the
    // Doc values all differ, yet three rows come out.
    void extractThreeWholeRows()
    {
        ToolsFixture f(DocRows({"1", "2", "3", "4", "5"}));
        f.SetCurrent(1, C_DOC);
        f.SelectRows(1, 3);
        KDTabDati *extract = f.view->RigheEstraiStessoContentuto();
        QVERIFY(extract);
        QCOMPARE(extract->GetRowCount(), 3);
        for (int row = 0; row < 3; ++row) {
            TipoRiga copy;
            extract->GetRiga(row, copy);
            // Extracted rows 0, 1 and 2 came from source rows 1, 2 and 3.
            QCOMPARE(copy.GetRigaOrigine(), row + 1);
        }
    }

    // The same hook serves two runs: the first is cancelled, the second accepted after the accept
    // flag is switched.
    void extractDialogCancelledOrAccepted()
    {
        ToolsFixture f({Row("1", "x"), Row("2", "y"), Row("3", "x")});
        f.SetCurrent(2, C_NOTES);
        StruRigheEstrai offered;
        // Starts as true, the opposite of what is expected, so the check below fails if the hook
        // never ran.
        bool selectedRowsOffered = true;
        bool accept = false;
        ExtractHook hook(&TabDatiView::SetExtractDialog,
                         [&](StruRigheEstrai &criteria, KDTabDati *, const StruVista &,
                             bool selectedRows, QWidget *) {
                             // Copied before the hook changes the criteria, so the checks see what
                             // the view offered.
                             offered = criteria;
                             selectedRowsOffered = selectedRows;
                             // Switches from the selected rows to the comparison by value. Notes
                             // equal to "x" then keeps source rows 0 and 2, where the selection
                             // would have kept row 2 alone.
                             criteria.righeSelezionate = false;
                             return accept;
                         });
        QSignalSpy shown(f.view.get(), &TabDatiView::ShowKivDataUnitRequested);
        QVERIFY(!f.view->RigheEstrai());
        QCOMPARE(shown.size(), 0);
        QCOMPARE(offered.colonna, int(KivTestKind::COL_NOTES));
        QCOMPARE(offered.valore, QStringLiteral("x"));
        QCOMPARE(offered.operatore, int(StruRigheEstrai::OP_UGUALE));
        // The dialog opens on the selected rows, a choice it cannot change for one row.
        QVERIFY(offered.righeSelezionate);
        QVERIFY(!selectedRowsOffered);
        // A cancelled dialog leaves no half-made table behind in the document.
        QCOMPARE(f.doc.document.GetTabDati(1000), nullptr);

        accept = true;
        KDTabDati *extract = f.view->RigheEstrai();
        QVERIFY(extract);
        QCOMPARE(extract->GetRowCount(), 2);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).at(1).toInt(), 1); // source row 2 is the second
        QCOMPARE(f.doc.mov->GetRowCount(), 3);
    }

    // Accepted as it opens on one cell, the dialog keeps the selected rows: the row of the
    // current cell, although its value is in other rows too.
    void extractDialogAcceptedAsOpenedKeepsTheCurrentRow()
    {
        ToolsFixture f({Row("1", "x"), Row("2", "y"), Row("3", "x")});
        f.SetCurrent(2, C_NOTES);
        ExtractHook hook(&TabDatiView::SetExtractDialog,
                         [&](StruRigheEstrai &, KDTabDati *, const StruVista &, bool,
                             QWidget *) { return true; });
        QSignalSpy shown(f.view.get(), &TabDatiView::ShowKivDataUnitRequested);
        KDTabDati *extract = f.view->RigheEstrai();
        QVERIFY(extract);
        // One row, where the comparison by value would give two, source rows 0 and 2.
        QCOMPARE(extract->GetRowCount(), 1);
        TipoRiga copy;
        extract->GetRiga(0, copy);
        QCOMPARE(copy.GetRigaOrigine(), 2);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).at(1).toInt(), 0);
    }

    // ---- Find and replace -------------------------------------------------------------

    void findUsesTheThirdRectangle()
    {
        // Current cell (5, 2); the only match at (3, 0): not right of the current cell, not
        // below it, found in the rows above.
        QVector<RowValues> rows(7);
        rows[3] = Row("needle");
        ToolsFixture f(rows);
        f.SetCurrent(5, C_DATE);
        StruFindReplace opened;
        bool found = false;
        // The hook plays the dialog: it gets the view and starts the search itself with its own
        // state. The state passed in is the one that comes back with the place found.
        FindHook hook(&TabDatiView::SetFindDialog, [&](StruFindReplace &state, TabDatiView *view) {
            opened = state;
            state.testoCerca = QStringLiteral("needle");
            found = view->TestoFindNext(state, false);
        });
        f.view->TestoFind();
        // Date is the third column, so position 2 in the view.
        QCOMPARE(opened.corrente, Posizione(5, 2));
        QCOMPARE(opened.cercaIn, 1);
        QCOMPARE(opened.tabellaId, int(KivTestKind::TAB_MOV));
        QVERIFY(found);
        // The dialog found it, the program-wide state records nothing until it says so.
        QCOMPARE(GetGlobalFindReplace().testoCerca, QString());
    }

    void findAreaBoundsEveryPickedCell()
    {
        // Three cells picked one by one, the bottom-right one in the middle: the area is the
        // rectangle around all three, not around the first and the last picked.
        ToolsFixture f({Row("a"), Row("b"), Row("c")});
        f.SetCurrent(0, C_DOC);
        auto *selection = f.table()->selectionModel();
        // Three separate selections in this order, the first clearing and the others adding. First
        // and last picked span rows 0 to 1 only; the cell in row 2 is the second one.
        selection->select(f.Index(0, C_DOC), QItemSelectionModel::ClearAndSelect);
        selection->select(f.Index(2, C_ACCOUNT), QItemSelectionModel::Select);
        selection->select(f.Index(1, C_NOTES), QItemSelectionModel::Select);
        StruFindReplace opened;
        FindHook hook(&TabDatiView::SetFindDialog,
                      [&](StruFindReplace &state, TabDatiView *) { opened = state; });
        f.view->TestoFind();
        QVERIFY(opened.soloSelezione);
        // The bounds are worked out from the column positions, so the expectation holds in
        // whatever order these columns stand in the view.
        const int left = qMin(int(C_DOC), qMin(int(C_NOTES), int(C_ACCOUNT)));
        const int right = qMax(int(C_DOC), qMax(int(C_NOTES), int(C_ACCOUNT)));
        QCOMPARE(opened.inizio, Posizione(0, left));
        QCOMPARE(opened.fine, Posizione(2, right));
    }

    // The only match is the current cell itself. The search starts behind it, goes through the
    // rest of the table and reaches this cell last, so it counts as found and no message is
    // reported.
    void findNextWrapsAroundToTheCurrentCell()
    {
        ToolsFixture f({Row("a"), Row("needle"), Row("b")});
        f.SetCurrent(1, C_DOC);
        SetGlobalFindReplace(WholeTable(QStringLiteral("needle"), KivTestKind::TAB_MOV));
        f.view->TestoFindNext();
        QCOMPARE(f.Current(), qMakePair(1, int(C_DOC)));
        QVERIFY(!Messages().contains(AppMsg(AppMsg::ERR_TESTONONTROV).GetText()));
        // Find next, unlike the search from the dialog, records the place found in the
        // program-wide state.
        QCOMPARE(GetGlobalFindReplace().trovato, Posizione(1, C_DOC));
    }

    void findNextIgnoresTheBlockOfAnotherTable()
    {
        ToolsFixture f({Row("needle"), Row("x", "needle")});
        f.SetCurrent(1, C_DOC);
        // The state belongs to another table, with a block of the single cell (0, 0). Were that
        // block applied here, the search would land on the "needle" in row 0, column Doc.
        StruFindReplace state = WholeTable(QStringLiteral("needle"), KivTestKind::TAB_CONTI);
        state.soloSelezione = true;
        state.inizio = Posizione(0, 0);
        state.fine = Posizione(0, 0);
        state.trovato = Posizione(0, 0);
        SetGlobalFindReplace(state);
        f.view->TestoFindNext();
        // From the cell right of (1, Doc) over the whole table: (1, Notes) before (0, Doc).
        QCOMPARE(f.Current(), qMakePair(1, int(C_NOTES)));
        // The search takes the state over: it now names the table just searched.
        QCOMPARE(GetGlobalFindReplace().tabellaId, int(KivTestKind::TAB_MOV));
    }

    // Three cells of row 0 match, no cell of row 1, and row 2 matches outside the selection. So
    // the step has to save one row, once, although three of its cells change.
    void replaceAllIsOneStepSavingTheRowOnce()
    {
        ToolsFixture f({Row("ab1", "ab2", "ab3"), Row("zz", "zz", "zz"), Row("ab")});
        f.SetCurrent(0, C_DOC);
        f.SelectRows(0, 1);
        FindHook hook(&TabDatiView::SetFindDialog, [&](StruFindReplace &state, TabDatiView *view) {
            // A failed QVERIFY in here returns from the hook only; the failure is still recorded
            // for the test.
            QVERIFY(state.soloSelezione);
            QVERIFY(state.sostituisci);
            state.testoCerca = QStringLiteral("ab");
            state.testoSostituisci = QStringLiteral("XY");
            // The call returns false here although it replaces texts, so the outcome is read from
            // the cells and the history instead.
            QVERIFY(!view->TestoReplaceAll(state));
        });
        f.doc.document.SetModified(false);
        f.view->TestoReplace();
        QCOMPARE(f.Cell(0, KivTestKind::COL_DOC), QStringLiteral("XY1"));
        QCOMPARE(f.Cell(0, KivTestKind::COL_NOTES), QStringLiteral("XY2"));
        QCOMPARE(f.Cell(0, KivTestKind::COL_ACCOUNT), QStringLiteral("XY3"));
        QCOMPARE(f.Cell(2, KivTestKind::COL_DOC), QStringLiteral("ab")); // outside the block
        QCOMPARE(f.history().GetUndoCount(), 1);
        const GruppoUndo *step = f.history().GetFirstUndo();
        QCOMPARE(step->GetCaption().GetText(), QStringLiteral("Replace"));
        // The saved rows are summed over all operations of the step, so a row saved once per
        // changed cell would give 3 and fail.
        int saved = 0;
        for (int i = 0; i < step->GetCount(); ++i)
            saved += step->At(i)->GetSavedRows().GetCount();
        QCOMPARE(saved, 1);
        f.view->Undo();
        QCOMPARE(f.Column(KivTestKind::COL_DOC), QStringList({"ab1", "zz", "ab"}));
        QCOMPARE(f.Column(KivTestKind::COL_ACCOUNT), QStringList({"ab3", "zz", ""}));
    }

    void hiddenColumnsAndTheAppendRow()
    {
        RowValues hidden = Row("a");
        // Qty is hidden in the view: its 777 is stored but must not be found.
        hidden.insert(COL_QTY, QStringLiteral("777"));
        ToolsFixture f({hidden});
        // With one stored row the append row has index 1, which is the start row of the second
        // search below.
        QVERIFY(f.model()->IsAppendRow(1));
        f.SetCurrent(0, C_DOC);
        StruFindReplace state = WholeTable(QStringLiteral("777"), KivTestKind::TAB_MOV);
        QVERIFY(!f.view->TestoFindNext(state, false));
        // The append row is searched as an empty row, without failing.
        state.corrente = Posizione(1, 0);
        state.testoCerca = QStringLiteral("a");
        QVERIFY(f.view->TestoFindNext(state, false));
        QCOMPARE(state.trovato, Posizione(0, C_DOC));
        // Only Find next reports a text not found.
        QVERIFY(!Messages().contains(AppMsg(AppMsg::ERR_TESTONONTROV).GetText()));
        // The form without arguments works on the program-wide state and is the one that reports a
        // failed search.
        SetGlobalFindReplace(WholeTable(QStringLiteral("777"), KivTestKind::TAB_MOV));
        f.view->TestoFindNext();
        QVERIFY(Messages().contains(AppMsg(AppMsg::ERR_TESTONONTROV).GetText()));
    }

    // 0 ignores upper and lower case, 1 respects it. The cell holds "ABC" and the searched text is
    // "abc", so only the first finds it.
    void caseSensitivity_data()
    {
        QTest::addColumn<int>("caseSensitivity");
        QTest::addColumn<bool>("found");
        QTest::newRow("insensitive") << 0 << true;
        QTest::newRow("sensitive") << 1 << false;
    }
    void caseSensitivity()
    {
        QFETCH(int, caseSensitivity);
        QFETCH(bool, found);
        ToolsFixture f({Row("ABC")});
        StruFindReplace state = WholeTable(QStringLiteral("abc"), KivTestKind::TAB_MOV);
        state.caseSensitivity = caseSensitivity;
        QCOMPARE(f.view->TestoFindNext(state, false), found);
    }

    // Random cells of every kind of the table (texts, amounts in stored form and malformed,
    // dates, the hidden number), random searched texts, options and start cells: the find
    // lands on the cell a walk of every shown cell finds first, from the start cell through
    // the area and around to the start cell again, testing each cell's stored, edit or
    // display text as the option says; the cell text it keeps is that cell's.
    void findEqualsAWalkOfEveryCell()
    {
        const QStringList texts = {"ab",   "Ab x", "AB-12", "a b",  "x.y",  "12",   "1,5",
                                   "café", "CAFÉ", "straße", "12.50", "-3",  "2024", "ÉTÉ é"};
        const QStringList amounts = {"12.50", "-3.00",  "0.05", "1250", "-0.5", "2024.01",
                                     "7",     "100.125", "abc", "1e3",  "12.5x", "0"};
        const QStringList searched = {"a", "AB", "b", "1", "12", "5", ",", ".", "-3", "2024",
                                      "01", "31", "é", "É", "x", "1,5", "0.5", "SS", "c",
                                      "12.5", "e3", " "};
        // The rounds below change the decimal point on this object, so the original is kept and
        // put back after the last seed.
        AppLocaleInfo *locale = CreateAppLocaleInfo();
        const QChar decimalPoint = locale->decimalPoint;
        // Fixed seeds give the same cells and searches on each run, so a failure can be repeated
        // from the seed and round named in its message.
        for (quint32 seed : {7u, 101u, 4242u, 90001u}) {
            QRandomGenerator random(seed);
            const auto pick = [&random](const QStringList &list) {
                return list.at(int(random.bounded(list.size())));
            };
            QVector<RowValues> rows;
            for (int i = 0; i < 30; ++i) {
                RowValues row;
                // Leaves about one cell in four out of the row, so the search also meets cells
                // without a value.
                const auto maybe = [&](int column, const QString &value) {
                    if (random.bounded(4) != 0)
                        row.insert(column, value);
                };
                maybe(KivTestKind::COL_DOC, pick(texts));
                maybe(KivTestKind::COL_NOTES, pick(texts) + QLatin1Char(' ') + pick(texts));
                maybe(KivTestKind::COL_ACCOUNT, pick(texts));
                maybe(KivTestKind::COL_AMOUNT, pick(amounts));
                // Month 1 to 12 and day 1 to 28, each filled up to two digits: 3 and 7 give
                // 20240307. Stopping at day 28 makes each date valid in its month.
                maybe(KivTestKind::COL_DATE,
                      QStringLiteral("2024%1%2")
                          .arg(1 + int(random.bounded(12)), 2, 10, QLatin1Char('0'))
                          .arg(1 + int(random.bounded(28)), 2, 10, QLatin1Char('0')));
                // Qty gets amounts of the same kind as the shown column, so a search that looked
                // into the hidden column would stop there and differ from the walk.
                maybe(COL_QTY, pick(amounts));
                rows.append(row);
            }
            ToolsFixture f(rows);
            const LangModuleInfo *language = f.doc.document.GetLanguageInfo();
            // The sizes come from the model and not from the stored rows, so the append row may be
            // the start cell or lie in the area too.
            const int rowCount = f.model()->rowCount();
            const int columnCount = f.model()->columnCount();
            for (int round = 0; round < 150; ++round) {
                // Changes between rounds on the same rows, so one stored amount is searched with
                // either decimal sign in its text.
                locale->decimalPoint = random.bounded(2) ? QLatin1Char(',') : QLatin1Char('.');
                StruFindReplace state = WholeTable(pick(searched), KivTestKind::TAB_MOV);
                // In about one round in three the searched text is cut out of the table itself.
                // The column may be the hidden one, which gives texts that perhaps occur nowhere
                // in the shown cells.
                if (random.bounded(3) == 0) {
                    // A piece of some cell's edit text, so that matches are frequent.
                    const int row = int(random.bounded(rows.size()));
                    const int column = int(random.bounded(columnCount));
                    const TipoDefCampo &definition = f.model()->GetDefCampo(column);
                    QString stored;
                    f.model()->GetCampoDati(row, column, stored);
                    const QString text = definition.DatoCampo.EditText(stored, language);
                    if (!text.isEmpty()) {
                        // The start lies inside the text and the length is between 1 and what is
                        // left, so the piece is never empty. In "12.50", start 3 gives "5" or
                        // "50".
                        const int from = int(random.bounded(text.size()));
                        state.testoCerca =
                            text.mid(from, 1 + int(random.bounded(text.size() - from)));
                    }
                }
                state.caseSensitivity = int(random.bounded(2));
                state.paroleIntere = random.bounded(3) == 0;
                // 0 searches the stored text, 1 the edit text, 2 the display text, as the walk
                // below spells out.
                state.cercaIn = int(random.bounded(3));
                if (random.bounded(2) == 0) {
                    const int top = int(random.bounded(rowCount));
                    const int left = int(random.bounded(columnCount));
                    state.soloSelezione = true;
                    state.inizio = Posizione(top, left);
                    // Bottom and right start from top and left and stay inside the table: with 31
                    // rows and top 28, the drawn part is 0 to 2 and the last row 28 to 30.
                    state.fine = Posizione(top + int(random.bounded(rowCount - top)),
                                           left + int(random.bounded(columnCount - left)));
                } else {
                    // Replaces the far-off end set by WholeTable. The draw of the start cell and
                    // the walk need the real last cell: the largest int plus one would overflow,
                    // and the loops would run far past the table.
                    state.fine = Posizione(rowCount - 1, columnCount - 1);
                }
                // The added one makes the last row and column of the area possible as a start. The
                // start cell always lies in the area, so the walk below finds its index.
                state.corrente = Posizione(
                    state.inizio.riga +
                        int(random.bounded(state.fine.riga - state.inizio.riga + 1)),
                    state.inizio.colonna +
                        int(random.bounded(state.fine.colonna - state.inizio.colonna + 1)));

                // The walk: every cell of the area in rows from the start cell, around to it.
                QVector<QPair<int, int>> cells;
                for (int row = state.inizio.riga; row <= state.fine.riga; ++row) {
                    for (int column = state.inizio.colonna; column <= state.fine.colonna;
                         ++column)
                        cells.append(qMakePair(row, column));
                }
                const int start = cells.indexOf(
                    qMakePair(state.corrente.riga, state.corrente.colonna));
                QPair<int, int> expected(-1, -1);
                QString expectedText;
                // Goes once round the list and ends on the start cell: with four cells and start 2
                // the order is 2, 3, 0, 1, 2. The last turn repeats the cell of the first and
                // cannot change the result. The loop ends at the first hit.
                for (int i = 0; i <= cells.size() && expected.first < 0; ++i) {
                    const QPair<int, int> cell = cells.at((start + i) % cells.size());
                    const TipoDefCampo &definition = f.model()->GetDefCampo(cell.second);
                    // A column is passed over when its definition makes it invalid or invisible,
                    // and also when the table widget itself hides it.
                    if (!definition.Valid || !definition.Visible ||
                        f.table()->isColumnHidden(cell.second))
                        continue;
                    QString text;
                    // This is the stored text, which option 0 searches unchanged; options 1 and 2
                    // convert it.
                    f.model()->GetCampoDati(cell.first, cell.second, text);
                    if (state.cercaIn == 1)
                        text = definition.DatoCampo.EditText(text, language);
                    else if (state.cercaIn == 2)
                        text = definition.DatoCampo.DisplayText(text, definition.Format,
                                                                language);
                    // The comparison is left to CStringTesto, so this test is about which cells
                    // are visited, in which order and with which text, not about the rules of case
                    // and whole words.
                    if (CStringTesto::FindText(text, state.testoCerca,
                                               state.caseSensitivity == 1, state.paroleIntere)) {
                        expected = cell;
                        expectedText = text;
                    }
                }

                const bool found = f.view->TestoFindNext(state, false);
                const QString context =
                    QStringLiteral("seed %1 round %2: \"%3\" case %4 words %5 in %6 from (%7, "
                                   "%8) decimal point %9")
                        .arg(seed)
                        .arg(round)
                        .arg(state.testoCerca)
                        .arg(state.caseSensitivity)
                        .arg(state.paroleIntere)
                        .arg(state.cercaIn)
                        .arg(state.corrente.riga)
                        .arg(state.corrente.colonna)
                        .arg(locale->decimalPoint);
                // Whether something was found is compared first; place and text mean something
                // only after a hit.
                QVERIFY2(found == (expected.first >= 0), qPrintable(context));
                if (found) {
                    QVERIFY2(state.trovato == Posizione(expected.first, expected.second),
                             qPrintable(context));
                    // The state keeps the cell text in the form that was searched, so with option
                    // 2 it is the display text and not the stored one.
                    QVERIFY2(state.testoCella == expectedText, qPrintable(context));
                }
            }
        }
        // The tests that follow read and write amounts with the same locale object.
        locale->decimalPoint = decimalPoint;
    }

    void protectedCells()
    {
        ToolsFixture f({Row("ab"), Row("ab")});
        f.SetRowProtection(0, TipoRiga::PROT_PROTETTA);
        StruFindReplace state = WholeTable(QStringLiteral("ab"), KivTestKind::TAB_MOV);
        state.testoSostituisci = QStringLiteral("cd");
        // The search starts on the protected cell, so the replacement of a single text applies to
        // it.
        state.corrente = Posizione(0, C_DOC);
        // A single replacement on a protected cell fails with a message, whereas replacing all
        // passes over such cells in silence.
        QVERIFY(!f.view->TestoReplace(state));
        QVERIFY(Messages().contains(AppMsg(AppMsg::ERR_CELLAPROT).GetText()));
        QCOMPARE(f.Cell(0, KivTestKind::COL_DOC), QStringLiteral("ab"));
        // Cleared so that the message count of 0 below speaks of the replacement of all alone.
        ToolMgr::GetMsgMgr()->ClearList(true);
        f.view->TestoReplaceAll(state);
        QCOMPARE(f.Column(KivTestKind::COL_DOC), QStringList({"ab", "cd"}));
        QCOMPARE(ToolMgr::GetMsgMgr()->GetMessageCount(), 0);
        QCOMPARE(f.history().GetUndoCount(), 1);
    }

    // Random rows; random sorts and replacements, each one undo step; undoing all of them
    // gives back the rows as they were, and redoing all gives the end state again.
    void undoOfSortsAndReplacementsEqualsStart()
    {
        for (quint32 seed : {11u, 29u, 301u}) {
            QRandomGenerator random(seed);
            // One to three letters out of a, b and c make only 39 different words. Sorts therefore
            // meet equal keys, and the searched words often occur in the cells.
            const auto word = [&random] {
                QString text;
                const int length = 1 + int(random.bounded(3));
                for (int i = 0; i < length; ++i)
                    text += QChar('a' + int(random.bounded(3)));
                return text;
            };
            QVector<RowValues> rows;
            for (int i = 0; i < 25; ++i)
                rows.append(Row(word(), word(), word()));
            ToolsFixture f(rows);
            // The three columns one after another, 75 texts for 25 rows, so a row in the wrong
            // place shows as well as a wrong text.
            const auto snapshot = [&f] {
                return QStringList()
                       << f.Column(KivTestKind::COL_DOC) << f.Column(KivTestKind::COL_NOTES)
                       << f.Column(KivTestKind::COL_ACCOUNT);
            };
            const QStringList start = snapshot();
            SortHook sort(&TabDatiView::SetSortDialog,
                          [](StruCampiChiaviSort &, const StruVista &, QWidget *) { return true; });
            int steps = 0;
            for (int i = 0; i < 8; ++i) {
                // The steps are counted from the history and not from the rounds: a replacement
                // that finds nothing may add none. The number of undos and redos below has to
                // match the steps really made.
                const int before = f.history().GetUndoCount();
                const int column =
                    QVector<int>{C_DOC, C_NOTES, C_ACCOUNT}.at(int(random.bounded(3)));
                if (random.bounded(2) == 0) {
                    f.SetCurrent(int(random.bounded(25)), column);
                    f.view->RigheSort();
                } else {
                    StruFindReplace state = WholeTable(word(), KivTestKind::TAB_MOV);
                    state.testoSostituisci = word();
                    f.view->TestoReplaceAll(state);
                }
                QVERIFY(f.history().GetUndoCount() - before <= 1);
                steps += f.history().GetUndoCount() - before;
            }
            const QStringList end = snapshot();
            // Without a single step the comparisons below would hold for a table that never
            // changed.
            QVERIFY2(steps > 0, qPrintable(QString::number(seed)));
            for (int i = 0; i < steps; ++i)
                f.view->Undo();
            QCOMPARE(snapshot(), start);
            for (int i = 0; i < steps; ++i)
                f.view->Redo();
            QCOMPARE(snapshot(), end);
        }
    }

    // ---- Links and jumps -----------------------------------------------------------

    void linkSchemesAndExtensions()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The file has to exist in the document's folder. The refusal below is then due to its
        // extension; otherwise it could just as well be a file not found.
        QFile program(folder.filePath("setup.exe"));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.close();
        ToolsFixture f({Row("1")});
        QVERIFY(f.doc.document.SetDefaultDirectory(folder.path()));
        QStringList urls;
        QStringList files;
        // Both openers are replaced by recorders that answer true, so nothing is opened on the
        // machine and each list shows which way a link went.
        const kiv::UrlOpener previousUrl = kiv::SetUrlOpener([&](const QString &url) {
            urls << url;
            return true;
        });
        const kiv::LocalFileOpener previousFile = kiv::SetLocalFileOpener([&](const QString &path) {
            files << path;
            return true;
        });
        // The spaces around the address are dropped, and the extension does not matter for a web
        // address: .exe is passed on here, while as a local file it is refused below.
        f.view->LinkOpen(QStringLiteral(" https://example.com/setup.exe "));
        QCOMPARE(urls, QStringList({"https://example.com/setup.exe"}));
        // The scheme in capitals is not taken for a web address. The text is treated as a file
        // name, and as there is no such file, it ends in the message.
        f.view->LinkOpen(QStringLiteral("HTTPS://example.com/invoice.pdf"));
        QCOMPARE(urls.size(), 1);
        QVERIFY(files.isEmpty());
        QVERIFY(Messages().contains(SystemMsg(SystemMsg::ERR_FILENONTROVATO).GetText()));
        f.view->LinkOpen(QStringLiteral("setup.exe"));
        QVERIFY(files.isEmpty());
        QVERIFY(Messages().contains(AppMsg(AppMsg::CANNOTOPENLINK_UNSECUREEXT).GetText()));
        // The openers are program-wide, so the former ones go back in.
        kiv::SetUrlOpener(previousUrl);
        kiv::SetLocalFileOpener(previousFile);
    }

    void linkAddOfferedOnFreeRowsOnly()
    {
        ToolsFixture f({Row("1"), Row("2")});
        f.SetRowProtection(1, TipoRiga::PROT_PROTETTA);
        f.SetCurrent(0, C_DOC);
        QVERIFY(f.view->LinkAddEnabled());
        f.SetCurrent(1, C_DOC);
        QVERIFY(!f.view->LinkAddEnabled());
        // Row 1 has no link, so there is nothing to open there.
        QVERIFY(!f.view->LinkOpenEnabled());
        // The append row below the two rows: no row to hold a link yet.
        QVERIFY(f.model()->IsAppendRow(2));
        f.SetCurrent(2, C_DOC);
        QVERIFY(!f.view->LinkAddEnabled());
    }

    void linkInsideTheFolderIsRelativeAndMovesWithIt()
    {
        QTemporaryDir base;
        QVERIFY(base.isValid());
        const QString first = base.filePath("books");
        QVERIFY(QDir().mkpath(first + "/invoices"));
        QFile invoice(first + "/invoices/a.pdf");
        QVERIFY(invoice.open(QIODevice::WriteOnly));
        invoice.close();
        ToolsFixture f({Row("1")});
        QVERIFY(f.doc.document.SetDefaultDirectory(first));
        f.SetCurrent(0, C_DOC);
        {
            // The scripted answers live only in this block; the path chosen in it is absolute.
            ScriptedDialogs dialogs;
            dialogs.ExpectOpenFile(first + "/invoices/a.pdf");
            f.view->LinkAdd();
        }
        // The separators are normalised before the comparison, so the result does not depend on
        // the platform's own.
        QCOMPARE(QDir::fromNativeSeparators(f.Cell(0, kLinkColumn)),
                 QStringLiteral("invoices/a.pdf"));
        QCOMPARE(f.history().GetUndoCount(), 1);
        QVERIFY(f.view->LinkOpenEnabled());
        QVERIFY(f.view->LinkRemoveEnabled());

        const QString moved = base.filePath("moved");
        // The old absolute path no longer exists from here on. Only a path kept relative to the
        // document's folder can still lead to the file.
        QVERIFY(QDir().rename(first, moved));
        QVERIFY(f.doc.document.SetDefaultDirectory(moved));
        QStringList files;
        const kiv::LocalFileOpener previous = kiv::SetLocalFileOpener([&](const QString &path) {
            files << QDir::cleanPath(path);
            return true;
        });
        // Without an argument the link of the current row is opened, resolved against the
        // document's present folder.
        f.view->LinkOpen();
        kiv::SetLocalFileOpener(previous);
        QCOMPARE(files, QStringList({QDir::cleanPath(moved + "/invoices/a.pdf")}));

        f.view->LinkRemove();
        QCOMPARE(f.Cell(0, kLinkColumn), QString());
        // Adding and removing the link are one step each.
        QCOMPARE(f.history().GetUndoCount(), 2);
    }

    // ---- Enabling of the Data menu ----------------------------------------------------

    // Rename only on a cell the document may rename, "Go to original row" only on a row that
    // came from another, and every command of the menu (the Pdf export too) only while no
    // long operation runs. Rows 0 and 2 of the transactions hold account A; the extraction
    // of the rows with account A is a table whose rows carry their source rows.
    void dataActionsFollowCellAndProgress_data()
    {
        // Row and column are positions in the view under test, which is the view of the extraction
        // when "extracted" is set.
        QTest::addColumn<bool>("extracted");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("rename");
        QTest::addColumn<bool>("original");
        QTest::addColumn<bool>("others");
        QTest::newRow("account cell") << false << 0 << int(C_ACCOUNT) << false << true << false
                                      << true;
        QTest::newRow("notes cell") << false << 0 << int(C_NOTES) << false << false << false
                                    << true;
        // Row 3 follows the three stored rows. Its column is Account, yet there is no value in it
        // to rename.
        QTest::newRow("append row") << false << 3 << int(C_ACCOUNT) << false << false << false
                                    << true;
        QTest::newRow("extracted notes") << true << 1 << int(C_NOTES) << false << false << true
                                         << true;
        QTest::newRow("extracted account") << true << 0 << int(C_ACCOUNT) << false << true
                                           << true << true;
        // The same cell as in the row before, which enables all when no operation runs; the
        // differences come from the running operation alone.
        QTest::newRow("busy, extracted account")
            << true << 0 << int(C_ACCOUNT) << true << false << false << false;
        QTest::newRow("busy, notes cell") << false << 0 << int(C_NOTES) << true << false << false
                                          << false;
    }
    void dataActionsFollowCellAndProgress()
    {
        QFETCH(bool, extracted);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(bool, busy);
        QFETCH(bool, rename);
        QFETCH(bool, original);
        QFETCH(bool, others);
        ToolsFixture f({Row("1", "n1", "A"), Row("2", "n2", "B"), Row("3", "n3", "A")});
        TabDatiView *view = f.view.get();
        // Declared after the fixture, so this view is destroyed before the document that owns its
        // table.
        std::unique_ptr<TabDatiView> extraction;
        if (extracted) {
            f.SetCurrent(0, C_ACCOUNT);
            KDTabDati *extract = f.view->RigheEstraiStessoContentuto();
            QVERIFY(extract);
            QCOMPARE(extract->GetRowCount(), 2);
            extraction = std::make_unique<TabDatiView>(extract);
            view = extraction.get();
        }
        view->tableView()->selectionModel()->setCurrentIndex(
            view->tableModel()->index(row, column), QItemSelectionModel::ClearAndSelect);
        WaitTool *tool = WaitTool::Instance();
        QVERIFY(tool);
        if (busy)
            tool->Start(QStringLiteral("Long"), 10);
        // An unknown action name counts as not enabled, so a misspelt or removed action turns up
        // in the list of wrong ones whenever the others are expected enabled.
        const auto enabled = [view](const char *name) {
            QAction *action = view->action(QString::fromLatin1(name));
            return action && action->isEnabled();
        };
        // The states are read while the operation runs but compared only after End(). A failed
        // check returns from the test at once and would otherwise leave the operation running for
        // the tests that follow.
        const bool renameEnabled = enabled("CampoRinomina");
        const bool originalEnabled = enabled("VaiAllaRigaCollegata");
        // The names are collected rather than checked one by one, so that a failure lists all the
        // actions in the wrong state.
        QStringList wrong;
        for (const char *name :
             {"TestoFind", "TestoFindNext", "TestoReplace", "VaiAllaRiga", "RigheEstrai",
              "RigheSort", "RigheEsportaHtml", "RigheEsportaExcel", "RigheEsportaXml",
              "RigheEsportaTxt", "RigheEsportaPdf", "ListaCampiModifica", "ListaVisteModifica",
              "RigheEstraiStessoContentuto", "apriDocInvoiceTriggered"}) {
            if (enabled(name) != others)
                wrong << QString::fromLatin1(name);
        }
        if (busy)
            tool->End();
        QCOMPARE(renameEnabled, rename);
        QCOMPARE(originalEnabled, original);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char(' '))));
        // After the operation the rules of the cell hold again.
        QCOMPARE(enabled("CampoRinomina"), rename || (busy && column == C_ACCOUNT));
        // For the busy rows the expected value is rebuilt from the cell's own rule: the jump to
        // the original row comes back on an extracted row and stays off on an ordinary one.
        QCOMPARE(enabled("VaiAllaRigaCollegata"), original || (busy && extracted));
    }

    // A row of the transactions came from no other row, so the jump asks for nothing to be shown.
    void originalRowOfAnOrdinaryRowDoesNothing()
    {
        ToolsFixture f({Row("1")});
        f.SetCurrent(0, C_DOC);
        QSignalSpy shown(f.view.get(), &TabDatiView::ShowKivDataUnitRequested);
        f.view->VaiAllaRigaCollegata();
        QCOMPARE(shown.size(), 0);
    }

    void accountCardShowsTheAccountsRows()
    {
        ToolsFixture f({Row("1", {}, "1000"), Row("2", {}, "2000"), Row("3", {}, "1000")});
        // The window answers the view's requests by showing the extraction, where other tests only
        // record the signal.
        KivDataWindow window(&f.doc.document);
        TabDatiView *view = window.ShowKivDataUnit(f.doc.mov);
        QVERIFY(view);
        view->tableView()->selectionModel()->setCurrentIndex(
            view->tableModel()->index(2, C_ACCOUNT), QItemSelectionModel::ClearAndSelect);
        // value(0) gives a null pointer for an empty tool bar, so the check below reports it
        // instead of the test crashing.
        QAction *card = view->floatingToolBar()->actions().value(0);
        QVERIFY(card);
        card->trigger();
        TabDatiView *shown = window.currentTabDatiView();
        QVERIFY(shown);
        // This 1000 is the id of the extracted table; that the account is also called 1000 is a
        // coincidence.
        QCOMPARE(shown->GetUnit()->GetId(), 1000);
        QCOMPARE(shown->GetUnit()->GetRowCount(), 2);
        // On the row that came from the current row.
        QCOMPARE(shown->tableView()->currentIndex().row(), 1);
    }

    // ---- Undo, the cell command, printing, setup, rename -------------------------------

    void windowForwardsToTheCurrentView()
    {
        RowValues row = Row("2");
        row.insert(KivTestKind::COL_DATE, QStringLiteral("20240331"));
        ToolsFixture f({row, Row("1")});
        KivDataWindow window(&f.doc.document);
        QString text;
        // The window has no view yet, so it has nothing to pass the question on to and answers
        // false.
        QVERIFY(!window.UndoEnabled(text));
        TabDatiView *view = window.ShowKivDataUnit(f.doc.mov);
        QVERIFY(view);
        view->tableView()->selectionModel()->setCurrentIndex(view->tableModel()->index(0, C_DOC),
                                                             QItemSelectionModel::ClearAndSelect);
        SortHook sort(&TabDatiView::SetSortDialog,
                      [](StruCampiChiaviSort &, const StruVista &, QWidget *) { return true; });
        view->RigheSort();
        QVERIFY(window.UndoEnabled(text));
        QCOMPARE(text, QStringLiteral("&Undo: Sort rows"));
        window.Undo();
        QCOMPARE(f.Column(KivTestKind::COL_DOC), QStringList({"2", "1"}));
        QVERIFY(window.RedoEnabled(text));
        window.Redo();
        QCOMPARE(f.Column(KivTestKind::COL_DOC), QStringList({"1", "2"}));
        // After the redo the dated row, Doc 2, is at index 1.
        view->tableView()->selectionModel()->setCurrentIndex(view->tableModel()->index(1, C_DATE),
                                                             QItemSelectionModel::ClearAndSelect);
        QVERIFY(window.EseguiMacroEnabled(text));
        QString input = QStringLiteral("typed");
        QVERIFY(window.EseguiMacro(input));
        // The text typed has to reach the logic unchanged through window and view.
        QCOMPARE(f.kind->requests.last().inputText, QStringLiteral("typed"));
        QCOMPARE(f.Cell(1, KivTestKind::COL_DATE), QStringLiteral("20240401"));
    }

    void undoInAnotherTableKeepsTheCurrentCell()
    {
        ToolsFixture f(DocRows({"1", "2", "3"}));
        f.SetCurrent(2, C_NOTES);
        QString text;
        QVERIFY(!f.view->UndoEnabled(text));
        // The text is filled even when the answer is false, so the menu always has a caption.
        QCOMPARE(text, QStringLiteral("No undo"));
        QVERIFY(!f.view->RedoEnabled(text));
        QCOMPARE(text, QStringLiteral("No redo"));
        ListaRighe added;
        added.SetTipo(ListaRighe::TIPO_RIGHE);
        added.AppendRiga(TipoRiga(), false);
        const int accounts = f.doc.conti->GetRowCount();
        // The rows go into the accounts table directly through the document. The history belongs
        // to the document, so the view of the transactions can undo this step.
        QVERIFY(f.doc.document.InsertRows(f.doc.conti, 0, added, true,
                                          AppText(AppText::UNDO_RIGHEINSERISCI)));
        QCOMPARE(f.doc.conti->GetRowCount(), accounts + 1);
        f.view->Undo();
        QCOMPARE(f.doc.conti->GetRowCount(), accounts);
        // The step concerns another table, so this view's cursor must not follow it.
        QCOMPARE(f.Current(), qMakePair(2, int(C_NOTES)));
        QVERIFY(f.view->RedoEnabled(text));
        QCOMPARE(text, QStringLiteral("&Redo: Insert/Add rows"));
    }

    void executeCommandMovesTheDateOnAsOneStep()
    {
        // A transaction dated 2024-03-31: the command stores 2024-04-01 and moves to Notes.
        RowValues row = Row("1");
        row.insert(KivTestKind::COL_DATE, QStringLiteral("20240331"));
        ToolsFixture f({row});
        f.SetCurrent(0, C_DATE);
        QString text;
        QVERIFY(f.view->EseguiMacroEnabled(text));
        QCOMPARE(text, QStringLiteral("Next day"));
        InfoMessages info;
        f.view->RecuperaInfo(info);
        QVERIFY(info.GetHtml().contains(QStringLiteral("Next day")));
        QAction *command = f.view->action(QStringLiteral("EseguiMacro"));
        QCOMPARE(command->shortcut(), QKeySequence(Qt::Key_F6));
        // Triggering the action takes the whole path: action, view, the document's logic and its
        // undo step, then the cursor moved to the column the logic named.
        command->trigger();
        QCOMPARE(f.Cell(0, KivTestKind::COL_DATE), QStringLiteral("20240401"));
        QCOMPARE(f.history().GetUndoCount(), 1);
        QCOMPARE(f.kind->requests.size(), 1);
        QCOMPARE(f.kind->requests.at(0).kind, 1);
        QCOMPARE(f.kind->requests.at(0).columnId, int(KivTestKind::COL_DATE));
        // The request also carries the view it came from.
        QCOMPARE(f.kind->requests.at(0).view, f.view.get());
        QCOMPARE(f.Current(), qMakePair(0, int(C_NOTES)));
        f.view->Undo();
        QCOMPARE(f.Cell(0, KivTestKind::COL_DATE), QStringLiteral("20240331"));
    }

    void executeCommandOnAProtectedRowIsRefused()
    {
        RowValues row = Row("1");
        row.insert(KivTestKind::COL_DATE, QStringLiteral("20240331"));
        ToolsFixture f({row});
        f.SetRowProtection(0, TipoRiga::PROT_PROTETTA);
        f.SetCurrent(0, C_DATE);
        // The protection of the row is checked before the logic is asked, hence no recorded
        // request, no step and the old date.
        QVERIFY(!f.view->EseguiMacro(QString()));
        QVERIFY(Messages().contains(AppMsg(AppMsg::ERR_RIGHEPROT).GetText()));
        QVERIFY(f.kind->requests.isEmpty());
        QCOMPARE(f.Cell(0, KivTestKind::COL_DATE), QStringLiteral("20240331"));
        QCOMPARE(f.history().GetUndoCount(), 0);
    }

    void printingWithoutANativePrinter()
    {
        // The path without a printer can only be tested on a machine that has none.
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            QSKIP("a native printer is installed here");
        ToolsFixture f(DocRows({"1"}));
        // The user learns why; the print dialog then offers a PDF file instead of a printer,
        // and the table goes into the file chosen.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString pdf = dir.filePath(QStringLiteral("table.pdf"));
        bool offeredPdf = false;
        ScriptedDialogs dialogs;
        // The hook fills in the choice as the user would, after noting what was offered.
        dialogs.ExpectPrint([&](kiv::PrintChoice &choice) {
            offeredPdf = choice.pdfOnly;
            choice.pdfFile = pdf;
            return true;
        });
        f.view->Stampa();
        QVERIFY(Messages().contains(AppMsg(AppMsg::STAMPANTE_NON_INSTALLATA).GetText()));
        QCOMPARE(dialogs.Questions().size(), 1);
        QVERIFY(offeredPdf);
        QFile written(pdf);
        QVERIFY2(written.open(QIODevice::ReadOnly), qPrintable(pdf));
        // A PDF file begins with these five characters, so a file that is empty or of another kind
        // fails.
        QVERIFY(written.read(5) == "%PDF-");
        // A cancelled dialog prints nothing.
        QVERIFY(QFile::remove(pdf));
        // The file was removed first: if it exists after the cancelled dialog, something was
        // printed after all.
        dialogs.ExpectPrint([](kiv::PrintChoice &) { return false; });
        f.view->Stampa();
        QVERIFY(!QFileInfo::exists(pdf));
        QVERIFY2(dialogs.Errors().isEmpty(), qPrintable(dialogs.Errors().join(QLatin1Char('\n'))));
    }

    void previewOpensWithTitleAndPageSetup()
    {
        // The view is changed in the structure before the fixture takes it over, so these settings
        // are there from the start and do not add an undo step.
        StruTabella structure = MakeStructure();
        StruVista main;
        structure.GetView(VIEW_MAIN, main);
        main.DatiStampa.stampaOrizzontale = true;
        main.DatiStampa.nZoom = 80;
        // GetView filled a copy, so the page settings count only once they are stored back.
        structure.StoreView(main);
        structure.SetCurrentView(VIEW_MAIN);
        TableViewFixture plain(DocRows({"1"}), structure);
        bool opened = false;
        PreviewHook hook(&TabDatiView::SetPreviewDialog, [&](IReportCreator &creator,
                                                             const QString &directory, QWidget *) {
            // Creator and its settings are checked inside the hook, while the view holds it open;
            // the flag then proves that the hook ran at all.
            auto *table = dynamic_cast<TabReportCreator *>(&creator);
            QVERIFY(table);
            QVERIFY(creator.GetTitoloReport().contains(plain.doc.mov->GetDisplayName()));
            QVERIFY(table->GetDatiStampa().stampaOrizzontale);
            QCOMPARE(table->GetDatiStampa().nZoom, 80);
            QCOMPARE(directory, plain.doc.document.GetDirectory());
            opened = true;
        });
        plain.view->Anteprima();
        QVERIFY(opened);
        QCOMPARE(plain.history().GetUndoCount(), 0);
    }

    void pageSetupIsOneStep()
    {
        ToolsFixture f(DocRows({"1"}));
        ScriptedDialogs dialogs;
        dialogs.ExpectPageSetup([](DatiDefTabStampa &setup, bool &) {
            setup.stampaOrizzontale = true;
            return true;
        });
        QVERIFY(f.view->FormatoPaginaModifica());
        StruVista main;
        // The view is read again after each change, because GetView gives a copy of the state at
        // that moment.
        f.doc.mov->GetStruttura().GetView(VIEW_MAIN, main);
        QVERIFY(main.DatiStampa.stampaOrizzontale);
        QCOMPARE(f.history().GetUndoCount(), 1);
        QCOMPARE(f.history().GetFirstUndo()->GetCaption().GetText(), QStringLiteral("Edit view"));
        f.view->Undo();
        f.doc.mov->GetStruttura().GetView(VIEW_MAIN, main);
        QVERIFY(!main.DatiStampa.stampaOrizzontale);
    }

    void columnsSetupWidthsOnlyIsStructureOnly()
    {
        ToolsFixture f(DocRows({"1", "2"}));
        f.SetCurrent(0, C_NOTES);
        // Neither a column position nor the usual -1 for none, so a hook that never ran cannot be
        // taken for an answer.
        int position = -2;
        // Captured by reference: the hook first changes only the width, and after the switch to
        // true it marks the column for removal.
        bool removeNotes = false;
        ColumnsHook hook(&TabDatiView::SetColumnsDialog,
                         [&](StruVista &columns, int current, const QString &, bool, QWidget *) {
                             position = current;
                             TipoDefCampo notes;
                             columns.GetDefCampo(KivTestKind::COL_NOTES, notes);
                             notes.Width = 777;
                             notes.ToRemove = removeNotes;
                             columns.SetDefCampo(notes, false);
                             return true;
                         });
        f.view->ListaCampiModifica();
        // Doc, Amount, Date, Notes: the current column is the fourth, position 3.
        QCOMPARE(position, 3);
        QCOMPARE(f.history().GetUndoCount(), 1);
        const GruppoUndo *step = f.history().GetFirstUndo();
        // A new width leaves the rows alone, so the step holds operations on the structure only
        // and no saved rows.
        for (int i = 0; i < step->GetCount(); ++i)
            QCOMPARE(step->At(i)->GetKind(), int(OperazioneUndo::SISTEMA));
        StruVista main;
        f.doc.mov->GetStruttura().GetView(VIEW_MAIN, main);
        TipoDefCampo notes;
        QVERIFY(main.GetDefCampo(KivTestKind::COL_NOTES, notes));
        QCOMPARE(notes.Width, 777);

        // Removing a column touches the rows: the whole table goes into the step.
        TipoRiga row;
        f.doc.mov->GetRiga(0, row);
        row.SetCampo(KivTestKind::COL_NOTES, QStringLiteral("kept"));
        // Written straight into the table without an undo step, so the value is there to be lost
        // with the column and the history is not disturbed.
        f.doc.mov->SetRiga(0, row);
        removeNotes = true;
        f.view->ListaCampiModifica();
        QCOMPARE(f.Cell(0, KivTestKind::COL_NOTES), QString());
        bool wholeTable = false;
        // The pointer has to be fetched again, as the first step to undo is now the removal.
        step = f.history().GetFirstUndo();
        for (int i = 0; i < step->GetCount(); ++i)
            wholeTable = wholeTable || step->At(i)->GetKind() == OperazioneUndo::TABELLA;
        QVERIFY(wholeTable);
        // One undo has to bring back both parts, the text in the row and the column in the view.
        f.view->Undo();
        QCOMPARE(f.Cell(0, KivTestKind::COL_NOTES), QStringLiteral("kept"));
        f.doc.mov->GetStruttura().GetView(VIEW_MAIN, main);
        QVERIFY(main.GetDefCampo(KivTestKind::COL_NOTES, notes));
    }

    // An empty message stands for an accepted name; the other two rows name the refusal shown to
    // the user.
    void renameAnswers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("same") << "1000"
                              << "New value same as precedent.";
        QTest::newRow("empty") << ""
                               << "New value can't be empty.";
        QTest::newRow("renamed") << "1010"
                                 << "";
    }
    void renameAnswers()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        ToolsFixture f({Row("1", {}, "1000"), Row("2", {}, "1000"), Row("3", {}, "2000")});
        f.SetCurrent(0, C_ACCOUNT);
        {
            ScriptedDialogs dialogs;
            // The prompt names the column and the old value, so it is checked together with the
            // answer typed.
            dialogs.ExpectText(typed, true, QStringLiteral("Rename Account 1000 to"));
            // The message box is announced only for the refused names; the accepted one is
            // expected to ask nothing more.
            if (!message.isEmpty())
                dialogs.ExpectAsk(kiv::UserDialogs::Ok, message);
            f.view->CampoRinomina();
            QCOMPARE(dialogs.Questions().first().detail, QStringLiteral("1000"));
        }
        if (message.isEmpty()) {
            // One call of the logic renames both rows of account 1000 and leaves 2000 as it is. A
            // refused name must not reach the logic.
            QCOMPARE(f.kind->renames, 1);
            QCOMPARE(f.Column(KivTestKind::COL_ACCOUNT), QStringList({"1010", "1010", "2000"}));
        } else {
            QCOMPARE(f.kind->renames, 0);
            QCOMPARE(f.Column(KivTestKind::COL_ACCOUNT), QStringList({"1000", "1000", "2000"}));
        }
    }
};

int main(int argc, char **argv)
{
    // Widgets need the application object first, and the globals are created after it and deleted
    // before it goes.
    QApplication app(argc, argv);
    KIV_TEST_INIT();
    CreateAppGlobals();
    // The result is kept in a variable because the globals must still be deleted after the tests
    // and before the return.
    const int status = kivtest::RunTestClasses<TabDatiToolsTest>(argc, argv);
    DeleteAppGlobals();
    return status;
}

#include "tst_tabdatitools.moc"

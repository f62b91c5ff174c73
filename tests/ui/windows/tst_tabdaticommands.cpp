// The commands of a table view: rows inserted, deleted, copied and pasted, protected and
// unprotected, copy from above and go to; the Edit, Data and Format actions and right-click
// menus; views and the stored view state; row styles, heights and page breaks. On the test
// kind's transactions table (view 1: Doc, Amount, Date, Notes, Account, Qty hidden; view 2:
// Doc, Notes hidden, Account).
#include "kivtest.h"
#include "kivtestrunner.h"

#include "tableviewfixture.h"

#include "appglobals.h"
#include "appmsg.h"
#include "apptext.h"
#include "gruppoundo.h"
#include "kivlineedit.h"
#include "kivdatawindow.h"
#include "kivlabel.h"
#include "msgmgr.h"
#include "righecopiate.h"
#include "scripteddialogs.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>

using namespace kivtest;

namespace {

// Selects the rows from top to bottom, both included, over all the model's columns, the hidden
// ones too, so they count as whole rows to the view's commands. The earlier selection is replaced
// but the current cell stays where it was, so tests that depend on it set it themselves.
void SelectRows(TableViewFixture &f, int top, int bottom)
{
    f.table()->selectionModel()->select(
        QItemSelection(f.Index(top, 0), f.Index(bottom, f.model()->columnCount() - 1)),
        QItemSelectionModel::ClearAndSelect);
}

// Reads the Doc column from the first row to the last. NumberedRows fills it with 1, 2, 3 and so
// on, so the list shows at once which rows were added, lost or moved; an inserted row reads as an
// empty text.
QStringList Docs(TableViewFixture &f)
{
    QStringList values;
    for (int row = 0; row < f.doc.mov->GetRowCount(); ++row)
        values << f.Cell(row, KivTestKind::COL_DOC);
    return values;
}

// Puts a row into a given state directly in the table, past the view's commands, so the undo count
// stays as it was. The three values are set together: passing 0 clears what was there. The changed
// row goes into a list of rows, which SetRighe then stores as a whole.
void SetRowInts(TableViewFixture &f, int row, int protection, int style, int lines)
{
    TipoRiga copy;
    f.doc.mov->GetRiga(row, copy);
    copy.SetProtezione(protection);
    copy.SetStile(style);
    copy.SetIntero2(lines);
    ListaRighe rows = f.doc.mov->GetRighe();
    rows.SetRiga(row, copy);
    f.doc.mov->SetRighe(rows);
}

QStringList ActionNames(const QMenu *menu)
{
    QStringList names;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            names << action->objectName();
    }
    return names;
}

} // namespace

// Each test builds its own TableViewFixture, calls one or more commands of the view and then
// compares what matters to it: the rows in the table, the selection or current cell, the number of
// undo steps. A refused command must leave that number alone, while an edit over several rows
// still adds a single step. Questions to the user are answered through ScriptedDialogs, and
// refusals are read from the message list.
class TabDatiCommandsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ToolMgr::GetMsgMgr()->SetMsgDisplay(false); }
    void init()
    {
        // The message list and the row clipboard belong to the whole program, so what one test
        // leaves there would be seen by the next; init runs before each test function and each
        // data row.
        ToolMgr::GetMsgMgr()->ClearList(true);
        GetClipboardRighe()->Clear();
    }

    // ---- Rows -----------------------------------------------------------------------

    void insertAsksOnlyWithoutWholeRows()
    {
        TableViewFixture f(NumberedRows(5));
        ScriptedDialogs dialogs;
        // The answer is 2, accepted; the view itself proposes 1. The two rows go in above row 1,
        // so 1, 2, 3, 4, 5 becomes 1, empty, empty, 2, 3, 4, 5, and the current cell moves to the
        // first column. Both rows make one undo step.
        dialogs.ExpectInteger(2, true, QStringLiteral("Rows to insert"));
        f.SetCurrent(1, C_NOTES);
        f.view->RigheInsert();
        QCOMPARE(dialogs.Questions().size(), 1);
        QCOMPARE(dialogs.Questions().first().value, 1);
        QCOMPARE(Docs(f), QStringList({"1", "", "", "2", "3", "4", "5"}));
        QCOMPARE(f.table()->currentIndex(), f.Index(1, C_DOC));
        QCOMPARE(f.history().GetUndoCount(), 1);

        // Three whole rows are selected, so three are inserted without a question: the dialog
        // count stays at 1 and 7 rows become 10.
        SelectRows(f, 4, 6);
        f.view->RigheInsert();
        QCOMPARE(dialogs.Questions().size(), 1);
        QCOMPARE(f.doc.mov->GetRowCount(), 10);
        QCOMPARE(f.history().GetUndoCount(), 2);
    }

    void insertCancelledInsertsNothing()
    {
        TableViewFixture f(NumberedRows(2));
        ScriptedDialogs dialogs;
        dialogs.ExpectInteger(3, false, QStringLiteral("Rows to add"));
        f.SetCurrent(0, C_DOC);
        f.view->RigheAdd();
        QCOMPARE(f.doc.mov->GetRowCount(), 2);
        QCOMPARE(f.history().GetUndoCount(), 0);
    }

    void deleteEveryRowLeavesOneEmptyRow()
    {
        TableViewFixture f(NumberedRows(3));
        SelectRows(f, 0, 2);
        f.view->RigheDelete();
        QCOMPARE(f.doc.mov->GetRowCount(), 1);
        QCOMPARE(Docs(f), QStringList({QString()}));
    }

    void deletedRowsComeBackAsCopiedRows()
    {
        TableViewFixture f(NumberedRows(5));
        SelectRows(f, 1, 2);
        f.view->RigheDelete();
        QCOMPARE(Docs(f), QStringList({"1", "4", "5"}));
        QCOMPARE(GetClipboardRighe()->RowCount(), 2);
        // Four tabs separate the five shown columns of view 1; the hidden Qty column is not in the
        // text.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("2\t\t\t\t\n3\t\t\t\t"));
        QVERIFY(f.view->action(QStringLiteral("RighePaste"))->isEnabled());

        // Pasted rows go in above the current row, here the one holding 4, so the table has its
        // first order again.
        f.SetCurrent(1, C_DOC);
        f.view->RighePaste();
        QCOMPARE(Docs(f), QStringList({"1", "2", "3", "4", "5"}));
        // One step each: undo the paste, then the delete.
        QVERIFY(f.history().Undo());
        QCOMPARE(Docs(f), QStringList({"1", "4", "5"}));
        QVERIFY(f.history().Undo());
        QCOMPARE(Docs(f), QStringList({"1", "2", "3", "4", "5"}));
    }

    void protectProtectedRowsRecordsNothing()
    {
        TableViewFixture f(NumberedRows(3));
        SetRowInts(f, 1, TipoRiga::PROT_PROTETTA, 0, 0);
        SelectRows(f, 1, 1);
        // The row is protected already, so there is nothing to change and no undo step. With row 0
        // added to the selection one row does change, and one step is recorded.
        f.view->RigheProteggi();
        QCOMPARE(f.history().GetUndoCount(), 0);
        SelectRows(f, 0, 1);
        f.view->RigheProteggi();
        QCOMPARE(f.history().GetUndoCount(), 1);
        QVERIFY(f.doc.mov->IsRigaProtetta(0));
    }

    void unprotectOverLockedRowRefuses()
    {
        TableViewFixture f(NumberedRows(3));
        SetRowInts(f, 0, TipoRiga::PROT_PROTETTA, 0, 0);
        SetRowInts(f, 1, TipoRiga::PROT_BLOCCATA, 0, 0);
        SelectRows(f, 0, 2);
        // One locked row refuses the command for the whole selection: row 0, which could be
        // unprotected by itself, keeps its protection. Alone in the selection it is unprotected,
        // in one step.
        f.view->RigheSproteggi();
        QVERIFY(ToolMgr::GetMsgMgr()->GetMessagesText().contains(
            QStringLiteral("Locked rows: impossible to unprotect")));
        QCOMPARE(f.doc.mov->GetRighe().At(0).GetProtezione(), int(TipoRiga::PROT_PROTETTA));
        QCOMPARE(f.history().GetUndoCount(), 0);
        SelectRows(f, 0, 0);
        f.view->RigheSproteggi();
        QCOMPARE(f.doc.mov->GetRighe().At(0).GetProtezione(), int(TipoRiga::PROT_NESSUNA));
        QCOMPARE(f.history().GetUndoCount(), 1);
    }

    void copyFromAbove()
    {
        TableViewFixture f({RowValues{{KivTestKind::COL_NOTES, QStringLiteral("above")}},
                            RowValues{}});
        f.SetCurrent(0, C_NOTES);
        // Row 0 has no row above it, so the command does nothing and records nothing.
        f.view->CampoRiprendiDaSopra();
        QCOMPARE(f.history().GetUndoCount(), 0);
        f.SetCurrent(1, C_NOTES);
        f.view->CampoRiprendiDaSopra();
        QCOMPARE(f.Cell(1, KivTestKind::COL_NOTES), QStringLiteral("above"));
        QCOMPARE(f.history().GetUndoCount(), 1);
    }

    void goToRow()
    {
        TableViewFixture f(NumberedRows(6));
        ScriptedDialogs dialogs;
        dialogs.ExpectInteger(1, true, QStringLiteral("Go to row"));
        f.SetCurrent(4, C_NOTES);
        f.view->VaiAllaRiga();
        // The user sees rows counted from 1: from index 4 the dialog proposes 5, and the answer 1
        // leads to index 0. The column stays as it was.
        QCOMPARE(dialogs.Questions().first().value, 5);
        QCOMPARE(dialogs.Questions().first().minimum, 1);
        QCOMPARE(f.table()->currentIndex(), f.Index(0, C_NOTES));
    }

    void editCutCopyPasteThroughView()
    {
        TableViewFixture f(NumberedRows(3));
        f.table()->selectionModel()->select(QItemSelection(f.Index(0, C_DOC), f.Index(1, C_DOC)),
                                            QItemSelectionModel::ClearAndSelect);
        f.view->EditCut();
        QCOMPARE(Docs(f), QStringList({"", "", "3"}));
        QCOMPARE(f.history().GetFirstUndo()->GetCaption().GetText(),
                 AppText(AppText::UNDO_TAGLIA).GetText());
        f.SetCurrent(2, C_NOTES);
        f.view->EditPaste();
        // The two copied values go in at rows 2 and 3. The table ended at row 2, so the paste adds
        // a row, and the pasted cells are selected afterwards.
        QCOMPARE(f.Cell(2, KivTestKind::COL_NOTES), QStringLiteral("1"));
        QCOMPARE(f.Cell(3, KivTestKind::COL_NOTES), QStringLiteral("2"));
        QVERIFY(f.table()->selectionModel()->isSelected(f.Index(3, C_NOTES)));
    }

    void cutRefusesWhatItCannotCopyOrClear()
    {
        TableViewFixture f(NumberedRows(4));
        // Two separate ranges: the copy refuses, so the cut must leave every cell as it was.
        QItemSelection two(f.Index(0, C_DOC), f.Index(0, C_DOC));
        two.select(f.Index(2, C_DOC), f.Index(2, C_DOC));
        f.table()->selectionModel()->select(two, QItemSelectionModel::ClearAndSelect);
        f.view->EditCut();
        QCOMPARE(Docs(f), QStringList({"1", "2", "3", "4"}));
        QCOMPARE(f.history().GetUndoCount(), 0);
        // A range over a protected row is refused whole, not cleared around the row.
        SetRowInts(f, 1, TipoRiga::PROT_PROTETTA, 0, 0);
        // The message found at the end must come from this second cut, so what the first one left
        // is cleared.
        ToolMgr::GetMsgMgr()->ClearList(true);
        f.table()->selectionModel()->select(QItemSelection(f.Index(0, C_DOC), f.Index(2, C_DOC)),
                                            QItemSelectionModel::ClearAndSelect);
        f.view->EditCut();
        QCOMPARE(Docs(f), QStringList({"1", "2", "3", "4"}));
        QCOMPARE(f.history().GetUndoCount(), 0);
        QVERIFY(ToolMgr::GetMsgMgr()->GetMessagesText().contains(
            AppMsg(AppMsg::ERR_RIGHEPROT).GetText()));
    }

    // ---- Actions ----------------------------------------------------------------------

    void insertCopiedRowsEnabledWhileBusy()
    {
        TableViewFixture f(NumberedRows(3));
        SelectRows(f, 0, 0);
        f.view->RigheCopy();
        {
            // The wait tool counts as running while busy exists, and the end of the block destroys
            // it. AggiornaEditActions is called once inside and once after, so that the enabled
            // states follow each change. RigheCopy has filled the row clipboard, so RighePaste has
            // something to insert.
            WaitToolOperation busy(QStringLiteral("busy"), 10);
            QVERIFY(WaitTool::Instance()->IsRunning());
            f.view->AggiornaEditActions();
            QVERIFY(f.view->action(QStringLiteral("RighePaste"))->isEnabled());
            for (const char *name : {"EditCut", "EditCopy", "EditPaste", "EditInsert", "SelectAll",
                                     "RigheInsert", "RigheDelete", "RigheProteggi"})
                QVERIFY2(!f.view->action(QLatin1String(name))->isEnabled(), name);
        }
        f.view->AggiornaEditActions();
        QVERIFY(f.view->action(QStringLiteral("EditCopy"))->isEnabled());
    }

    void contextMenuOfWholeRow()
    {
        TableViewFixture f(NumberedRows(3));
        SelectRows(f, 1, 1);
        std::unique_ptr<QMenu> rowMenu(f.view->buildTableContextMenu());
        const QStringList rowEntries = ActionNames(rowMenu.get());
        for (const char *name : {"EditCut", "EditCopy", "EditPaste", "EditInsert",
                                 "CampoRiprendiDaSopra", "EseguiMacro"})
            QVERIFY2(!rowEntries.contains(QLatin1String(name)), name);
        QVERIFY(rowEntries.contains(QStringLiteral("RigheDelete")));
        f.SetCurrent(1, C_NOTES);
        std::unique_ptr<QMenu> cellMenu(f.view->buildTableContextMenu());
        QVERIFY(ActionNames(cellMenu.get()).contains(QStringLiteral("EditCut")));
    }

    // The cell entries hang on the rows whose cells are all selected, whatever else is
    // selected beside them.
    void contextMenuCountsWholeRowsOfAMixedSelection_data()
    {
        // wholeRows lists the fully selected rows, strayCellRow the row of a single cell selected
        // besides, with -1 for none. One whole row is enough to take the cell entries away,
        // wherever the stray cell lies.
        QTest::addColumn<QList<int>>("wholeRows");
        QTest::addColumn<int>("strayCellRow");
        QTest::addColumn<bool>("cellEntries");
        QTest::newRow("cells only") << QList<int>() << 2 << true;
        QTest::newRow("one whole row") << QList<int>({1}) << -1 << false;
        QTest::newRow("one whole row and a cell") << QList<int>({1}) << 3 << false;
        QTest::newRow("two whole rows and a cell") << QList<int>({0, 4}) << 2 << false;
    }

    void contextMenuCountsWholeRowsOfAMixedSelection()
    {
        QFETCH(QList<int>, wholeRows);
        QFETCH(int, strayCellRow);
        QFETCH(bool, cellEntries);
        TableViewFixture f(NumberedRows(6));
        QItemSelectionModel *selection = f.table()->selectionModel();
        selection->clearSelection();
        const int lastColumn = f.model()->columnCount() - 1;
        for (const int row : wholeRows)
            selection->select(QItemSelection(f.Index(row, 0), f.Index(row, lastColumn)),
                              QItemSelectionModel::Select);
        if (strayCellRow >= 0) {
            selection->select(f.Index(strayCellRow, C_NOTES), QItemSelectionModel::Select);
            // The current cell moves to the stray cell with NoUpdate, so the whole rows stay
            // selected.
            selection->setCurrentIndex(f.Index(strayCellRow, C_NOTES),
                                       QItemSelectionModel::NoUpdate);
        }
        std::unique_ptr<QMenu> menu(f.view->buildTableContextMenu());
        const QStringList entries = ActionNames(menu.get());
        for (const char *name : {"EditCut", "EditCopy", "EditPaste", "EditInsert",
                                 "CampoRiprendiDaSopra", "EseguiMacro"})
            QVERIFY2(entries.contains(QLatin1String(name)) == cellEntries, name);
        QVERIFY(entries.contains(QStringLiteral("RigheDelete")));
    }

    void rightClickOnUnselectedRowHeaderSelectsIt()
    {
        TableViewFixture f(NumberedRows(3));
        // The view is shown first because the point is worked out from where the header has laid
        // out row 2; 2 pixels further in lies inside that row.
        QVERIFY(ShowActive(f.view.get()));
        f.SetCurrent(0, C_DOC);
        QHeaderView *header = f.table()->verticalHeader();
        const QPoint point(2, header->sectionViewportPosition(2) + 2);
        f.view->tableVertHeaderContextMenu(point);
        QVERIFY(f.table()->selectionModel()->isRowSelected(2, QModelIndex()));
    }

    void formatTicksAndUndoText()
    {
        TableViewFixture f(NumberedRows(2));
        f.SetCurrent(0, C_DOC);
        f.view->AggiornaFormatActions();
        // A row without a style of its own has no size set, so the default entry is ticked and
        // none of the four sizes.
        QVERIFY(f.view->action(QStringLiteral("StileSetDefault"))->isChecked());
        for (const char *name :
             {"StileSet8Points", "StileSet10Points", "StileSet12Points", "StileSet14Points"})
            QVERIFY2(!f.view->action(QLatin1String(name))->isChecked(), name);
        f.view->AggiornaUndoRedoActions();
        QAction *undo = f.view->action(QStringLiteral("Undo"));
        QCOMPARE(undo->text(), AppText(AppText::UNDO_NIENTE).GetText());
        QVERIFY(!undo->isEnabled());
    }

    void menusInOrderWithNativeKeyTexts()
    {
        TableViewFixture f(NumberedRows(2));
        const QList<QMenu *> menus = f.view->menus();
        QCOMPARE(menus.size(), 3);
        QCOMPARE(menus.at(0)->title(), QStringLiteral("&Edit"));
        QCOMPARE(menus.at(1)->title(), QStringLiteral("&Data"));
        QCOMPARE(menus.at(2)->title(), QStringLiteral("F&ormat"));
        QCOMPARE(f.view->action(QStringLiteral("RigheCopy"))->shortcut().toString(
                     QKeySequence::NativeText),
                 QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_C).toString(QKeySequence::NativeText));
        // Commands of later work are shown but never enabled.
        QVERIFY(!f.view->action(QStringLiteral("RigheImporta"))->isEnabled());
        QVERIFY(f.view->action(QStringLiteral("RigheSort"))->isEnabled());
        QVERIFY(f.view->action(QStringLiteral("VaiAllaRiga"))->isEnabled());
    }

    void windowHandsOnViewMenusAndCommands()
    {
        TableViewFixture f(NumberedRows(3));
        KivDataWindow window(&f.doc.document);
        // This view belongs to the window and is not f.view, so the cell is set in its own
        // selection model; EditCopy of the window must then copy from it. Row 1 holds the Doc
        // value 2.
        TabDatiView *view = window.ShowKivDataUnit(f.doc.mov);
        QVERIFY(view);
        const QList<QMenu *> menus = window.currentViewMenus();
        QCOMPARE(menus, view->menus());
        QCOMPARE(menus.size(), 3);
        view->tableView()->selectionModel()->setCurrentIndex(
            view->tableModel()->index(1, C_DOC), QItemSelectionModel::ClearAndSelect);
        window.EditCopy();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("2"));
    }

    // ---- Views ------------------------------------------------------------------------

    void noStoredStateOpensAtTheStart()
    {
        TableViewFixture f(NumberedRows(60));
        // Nothing was saved for this table, so the restore falls back to view 1, the first cell
        // and the top of the list.
        f.view->restoreViewState();
        QCOMPARE(f.model()->VistaId(), int(VIEW_MAIN));
        QCOMPARE(f.table()->currentIndex(), f.Index(0, C_DOC));
        QCOMPARE(f.table()->verticalScrollBar()->value(), 0);
    }

    void switchingViewKeepsVisualColumn()
    {
        TableViewFixture f(NumberedRows(2));
        f.SetCurrent(1, C_NOTES); // the fourth shown column of view 1
        // The fourth shown column does not exist in view 2, which shows two, so the position is
        // cut down to the last one. The row is kept.
        f.view->setVista(VIEW_SHORT);
        // View 2 shows Doc and Account only: its second (and last) shown column.
        QCOMPARE(f.model()->GetDefCampo(f.table()->currentIndex().column()).Number,
                 int(KivTestKind::COL_ACCOUNT));
        QCOMPARE(f.table()->currentIndex().row(), 1);
    }

    void columnDraggedNarrowIsHiddenUntilUndo()
    {
        TableViewFixture f(NumberedRows(2));
        // 12 pixels is taken as hiding, not as a width. The column disappears from the table and
        // loses its Visible mark in one undo step, and undo brings both back.
        f.view->columnMouseResized(C_NOTES, 12);
        QVERIFY(f.table()->isColumnHidden(C_NOTES));
        QVERIFY(!f.model()->GetDefCampo(C_NOTES).Visible);
        QCOMPARE(f.history().GetUndoCount(), 1);
        QVERIFY(f.history().Undo());
        QVERIFY(f.model()->GetDefCampo(C_NOTES).Visible);
        QVERIFY(!f.table()->isColumnHidden(C_NOTES));
    }

    void columnWidthFollowsZoomAndResolution_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("pixels");
        // 100 * (96 * 254 / 254) / 100 = 96; 150 * 96 / 100 = 144.
        QTest::newRow("zoom 100") << 100 << 96;
        QTest::newRow("zoom 150") << 150 << 144;
    }
    void columnWidthFollowsZoomAndResolution()
    {
        QFETCH(int, zoom);
        QFETCH(int, pixels);
        StruTabella structure = MakeStructure();
        structure.SetColumnAttributeAll(KivTestKind::COL_NOTES, TipoDefCampo::AttrWidth,
                                        QStringLiteral("254"));
        TableViewFixture f(NumberedRows(1), structure);
        f.settings.Zoom = zoom;
        f.view->aggiornaColonneVista();
        QCOMPARE(f.table()->columnWidth(C_NOTES), pixels);
    }

    void labelsAndComboListVisibleViews()
    {
        StruTabella structure = MakeStructure();
        StruVista hidden;
        // A copy of view 2 that differs in number, name and visibility, put in at position 1;
        // neither the labels nor the combo may list it.
        structure.GetView(VIEW_SHORT, hidden);
        hidden.Number = 3;
        hidden.Name = QStringLiteral("Hidden");
        hidden.Visible = false;
        structure.InsertViewAt(1, hidden);
        TableViewFixture f(NumberedRows(1), structure);
        f.view->aggiornaViste();
        QStringList labels;
        for (KivLabel *label : f.view->getViewLabels())
            labels << label->text();
        QCOMPARE(labels, QStringList({"Short", "Main"}));
        QComboBox combo;
        f.view->aggiornaComboViste(&combo);
        QCOMPARE(combo.count(), 2);
        QCOMPARE(combo.currentText(), QStringLiteral("Main"));
        // The position in the combo is not the view's number or its place in the structure: 0 is
        // Short here. Changing it must switch the table by way of the connection that
        // aggiornaComboViste makes.
        combo.setCurrentIndex(0); // the first visible view, not the hidden one
        QCOMPARE(f.model()->VistaId(), int(VIEW_SHORT));
        // Clicking the current view's label changes nothing.
        KivLabel *current = nullptr;
        for (KivLabel *label : f.view->getViewLabels()) {
            if (label->getLinkState() == 2)
                current = label;
        }
        QVERIFY(current);
        QCOMPARE(current->text(), QStringLiteral("Short"));
        f.view->vistaClicked(current);
        QCOMPARE(f.model()->VistaId(), int(VIEW_SHORT));
    }

    void viewStateReadBack()
    {
        TableViewFixture f(NumberedRows(80));
        f.doc.document.EnsureSystemTable();
        QVERIFY(ShowActive(f.view.get()));
        f.view->setVista(VIEW_SHORT);
        f.SetCurrent(40, 2); // Account, the second shown column of view 2
        f.table()->scrollTo(f.Index(35, 0), QAbstractItemView::PositionAtTop);
        // The row really at the top is measured, not assumed to be 35, and the second view is held
        // against it.
        const int top = f.table()->indexAt(QPoint(1, 1)).row();
        f.view->saveViewState();

        // A second view on the same table, so what matches below has come from the saved state and
        // not from the first view's widgets. It is shown before the restore so that its rows are
        // laid out when the scroll position is set.
        TabDatiView again(f.doc.mov);
        again.tableView()->setLogicalResolution(96);
        QVERIFY(ShowActive(&again));
        again.restoreViewState();
        QCOMPARE(again.tableModel()->VistaId(), int(VIEW_SHORT));
        QCOMPARE(again.tableView()->currentIndex().row(), 40);
        QCOMPARE(again.tableModel()->GetDefCampo(again.tableView()->currentIndex().column()).Number,
                 int(KivTestKind::COL_ACCOUNT));
        QCOMPARE(again.tableView()->indexAt(QPoint(1, 1)).row(), top);
    }

    // ---- Styles -----------------------------------------------------------------------

    void styleCommands_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        // A style is one number: the size in tenths of a point, plus 0x400 for bold and 0x800 for
        // italic. 12 points bold on an italic row gives 120 + 1024 + 2048 = 3192, so italic is
        // kept.
        QTest::newRow("12 points bold on italic") << "StileSet12PointsBold" << 0x800
                                                  << (120 | 0x400 | 0x800);
        // Default removes only the size: 140 + 1024 becomes 1024, and bold remains.
        QTest::newRow("default on bold 14") << "StileSetDefault" << (140 | 0x400) << 0x400;
        QTest::newRow("8 points keeps italic") << "StileSet8Points" << (100 | 0x800)
                                               << (80 | 0x800);
    }
    void styleCommands()
    {
        QFETCH(QString, slot);
        QFETCH(int, before);
        QFETCH(int, after);
        TableViewFixture f(NumberedRows(2));
        SetRowInts(f, 0, 0, before, 0);
        f.SetCurrent(0, C_DOC);
        f.view->action(slot)->trigger();
        QCOMPARE(f.doc.mov->GetStileRiga(0), after);
        QCOMPARE(f.history().GetUndoCount(), 1);
        QVERIFY(f.history().Undo());
        QCOMPARE(f.doc.mov->GetStileRiga(0), before);
    }

    void boldFollowsCurrentRow()
    {
        TableViewFixture f(NumberedRows(3));
        SetRowInts(f, 0, 0, 0x400, 0);
        f.table()->selectionModel()->setCurrentIndex(f.Index(0, C_DOC),
                                                     QItemSelectionModel::NoUpdate);
        SelectRows(f, 0, 1);
        // Row 0, the current one, is bold, so the command turns bold off for the whole selection.
        // Row 1 had none and stays at 0; a toggle row by row would have given it 0x400.
        f.view->StileSetBold();
        QCOMPARE(f.doc.mov->GetStileRiga(0), 0);
        QCOMPARE(f.doc.mov->GetStileRiga(1), 0);
    }

    void resetHeightsLeavesOneLineRows()
    {
        TableViewFixture f(NumberedRows(3));
        SetRowInts(f, 0, 0, 0, 1);
        SetRowInts(f, 1, 0, 0, 3);
        f.view->RigheAzzeraAltezza();
        QCOMPARE(f.doc.mov->GetRighe().At(0).GetIntero2(), 1);
        QCOMPARE(f.doc.mov->GetRighe().At(1).GetIntero2(), 0);
        QVERIFY(f.history().Undo());
        QCOMPARE(f.doc.mov->GetRighe().At(1).GetIntero2(), 3);
    }

    void pageBreakOnFirstFullRow_data()
    {
        QTest::addColumn<int>("strayCellRow");
        QTest::addColumn<int>("currentRow");
        QTest::newRow("two whole rows") << -1 << 7;
        // A single cell selected besides the whole rows, and current: the whole row still wins.
        QTest::newRow("whole rows and a cell above") << 1 << 1;
        QTest::newRow("whole rows and a cell between") << 5 << 5;
    }

    void pageBreakOnFirstFullRow()
    {
        QFETCH(int, strayCellRow);
        QFETCH(int, currentRow);
        TableViewFixture f(NumberedRows(9));
        QItemSelectionModel *selection = f.table()->selectionModel();
        // Rows 3 and 7 are whole, and the current cell is set apart from the selection with
        // NoUpdate. Neither the current row nor the stray cell counts: the break goes to row 3,
        // the first whole row, and the loop makes sure that no other row has one.
        selection->select(QItemSelection(f.Index(3, 0), f.Index(3, f.model()->columnCount() - 1)),
                          QItemSelectionModel::ClearAndSelect);
        selection->select(QItemSelection(f.Index(7, 0), f.Index(7, f.model()->columnCount() - 1)),
                          QItemSelectionModel::Select);
        if (strayCellRow >= 0)
            selection->select(f.Index(strayCellRow, C_DOC), QItemSelectionModel::Select);
        selection->setCurrentIndex(f.Index(currentRow, C_DOC), QItemSelectionModel::NoUpdate);
        f.view->TogglePageBreak();
        for (int row = 0; row < 9; ++row)
            QCOMPARE(f.model()->IsPageBreak(row), row == 3);
    }

    void sameDefaultStyleRecordsNothing()
    {
        TableViewFixture f(NumberedRows(2));
        f.doc.document.EnsureSystemTable();
        QString title;
        // The function takes the place of the dialog; true means accepted. This one leaves the
        // code as it was, so nothing is recorded; the next one sets 120 | 0x400, 12 points bold,
        // and that makes one step.
        const auto previous = TabDatiView::SetStyleDialog(
            [&title](const QString &shown, int &, QWidget *) {
                title = shown;
                return true;
            });
        f.view->StileModificaDefault();
        QCOMPARE(title, QStringLiteral("Modify default style"));
        QCOMPARE(f.history().GetUndoCount(), 0);
        TabDatiView::SetStyleDialog([](const QString &, int &code, QWidget *) {
            code = 120 | 0x400;
            return true;
        });
        f.view->StileModificaDefault();
        QCOMPARE(f.doc.document.GetDatiBase().stileDefault, 120 | 0x400);
        QCOMPARE(f.history().GetUndoCount(), 1);
        // The dialog function is shared by all views, so the earlier one is put back for what runs
        // next.
        TabDatiView::SetStyleDialog(previous);
    }
};

// The application object comes first, since the globals and the tests work with widgets and the
// clipboard, and it is still there when the globals are deleted. The status of the tests is kept
// until after that and becomes the exit code.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    KIV_TEST_INIT();
    CreateAppGlobals();
    const int status = kivtest::RunTestClasses<TabDatiCommandsTest>(argc, argv);
    DeleteAppGlobals();
    return status;
}

#include "tst_tabdaticommands.moc"

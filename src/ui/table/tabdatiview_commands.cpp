// The row and cell commands of the table view, its Edit, Data and Format actions and menus,
// the right-click menus and the row styles.

#include "tabdatiview.h"

#include "appglobals.h"
#include "appicons.h"
#include "appmsg.h"
#include "apptext.h"
#include "areaselezione.h"
#include "cmdexecutehooks.h"
#include "gruppoundo.h"
#include "kdtabdati.h"
#include "kivaction.h"
#include "kivcartella.h"
#include "kivdelegate.h"
#include "kivlineedit.h"
#include "kivtablemodel.h"
#include "kivtableview.h"
#include "msgmgr.h"
#include "operazioneundo.h"
#include "righecopiate.h"
#include "stileoverride.h"
#include "stileriga.h"
#include "storiaundo.h"
#include "userdialogs.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QClipboard>
#include <QCursor>
#include <QHeaderView>
#include <QKeySequence>
#include <QMenu>
#include <QToolBar>

#include <memory>

namespace {

// The context is fixed to "TabDatiView", the same one the TR macro in createMenuActions marks its
// texts with, so a text marked there and looked up here resolves to one translation entry. Without
// a translation Qt returns the text itself.
QString TrView(const char *text)
{
    return QCoreApplication::translate("TabDatiView", text);
}

// Moves the running wait tool one step on and tells the caller's loop whether to go on. Without a
// wait tool the answer is true, so the row loops run to their end; false makes them break after
// the current row.
bool StepProgress()
{
    WaitTool *tool = WaitTool::Instance();
    return !tool || tool->Step(1L);
}

QString PreparingText()
{
    return AppText(AppText::WAIT_OPERAZIONEINCORSO).GetText();
}

} // namespace

// ---- Helpers ----------------------------------------------------------------------------

void TabDatiView::Refuse(int appMsg, bool forTable)
{
    // Without a message manager the refusal is silent, but the calling command still returns, so
    // nothing in the table depends on the message having been shown.
    MsgMgr *manager = ToolMgr::GetMsgMgr();
    if (!manager)
        return;
    // With forTable the message is tied to the table itself, otherwise to its document. The else
    // branch also serves a view whose unit is gone, and then passes a null document.
    if (forTable && unit)
        manager->AddMsgRow(AppMsg(appMsg), unit.data(), -1, 0);
    else
        manager->AddMsg(AppMsg(appMsg), unit ? unit->GetDocument() : nullptr);
}

// The Aggiorna...Actions methods read this to grey out commands while a long operation runs. No
// wait tool at all counts as not busy.
bool TabDatiView::IsBusy() const
{
    const WaitTool *tool = WaitTool::Instance();
    return tool && tool->IsRunning();
}

// value goes in as the proposed number and comes back as the user's answer, so callers fill it
// with the size of the selection first. A minimum of 0 lets the user answer "none"; callers must
// handle that as nothing to do.
bool TabDatiView::AskRows(const QString &title, int &value, int minimum, int maximum)
{
    return kiv::GetUserDialogs().AskInteger(title, value, minimum, maximum);
}

// ---- Rows -------------------------------------------------------------------------------

void TabDatiView::RigheInsert()
{
    // A row count of -1 means "not given": the three-way overload below then takes the count from
    // the selection or asks for it.
    RigheInsert(false, -1);
}

void TabDatiView::RigheInsert(bool dopo)
{
    RigheInsert(dopo, -1);
}

void TabDatiView::RigheAdd()
{
    // Differs from RigheInsert by the first argument alone: true places the new rows below the
    // selection instead of above it.
    RigheInsert(true, -1);
}

// An explicit count of 1 skips both the count taken from the selection and the question, so
// exactly one row is requested below the selection or the current cell.
void TabDatiView::addNewLine()
{
    RigheInsert(true, 1);
}

// The one place where rows are inserted for the insert, add and new line commands. It works out a
// position and a count, lets the model do the insertion with its undo, then moves the current cell
// to the first new row. A count below 1 means it must be derived here; a positive count is taken
// as it is.
void TabDatiView::RigheInsert(bool dopo, int nrRighe)
{
    if (!HasTable())
        return;
    if (unit->IsProtected()) {
        Refuse(AppMsg::ERR_TABPROT);
        return;
    }
    const AreaSelezione area = selectionArea();
    if (!area.IsContigua()) {
        Refuse(AppMsg::ERR_SELEZIONENONCONTIGUA);
        return;
    }
    const int rows = unit->GetRowCount();
    int top = area.top;
    int bottom = area.bottom;
    // Without a selection the current row stands for it. With no current cell either, both limits
    // become the row count, which places the insertion at the end of the table.
    if (area.selezione.isEmpty()) {
        const QModelIndex current = tbvVista->currentIndex();
        top = bottom = current.isValid() ? current.row() : rows;
    }
    // The clamp keeps the position within 0 to rows. With 10 rows and rows 3 to 5 selected,
    // inserting before gives 3 and after gives 6; with no current cell, after would give 11 and
    // becomes 10.
    const int position = qMin(dopo ? bottom + 1 : top, rows);
    int count = nrRighe;
    if (count < 1) {
        // Rows 3 to 5 selected propose 5 - 3 + 1 = 3 new rows; no selection proposes 1. Fully
        // selected rows are taken as the user's answer, while a selection of cells leaves the
        // number open and is asked about. The upper limit is the largest int, so in practice there
        // is none.
        count = area.selezione.isEmpty() ? 1 : bottom - top + 1;
        if (!area.RigheIntere() &&
            !AskRows(dopo ? TrView("Rows to add") : TrView("Rows to insert"), count, 0,
                     2147483647))
            return;
        // The question allows 0, which ends the command without an undo step.
        if (count < 1)
            return;
    }
    // Drawing stays off while the rows go in and the current cell moves, which avoids painting the
    // states in between. There must be no return between here and the matching call below, or the
    // table would stay frozen.
    tbvVista->setUpdatesEnabled(false);
    const bool inserted = model->InsertRowsUndo(position, count, tbvVista->currentIndex());
    if (inserted) {
        tbvVista->selectionModel()->clearSelection();
        // The index is asked for after the insertion, because an index taken before it may no
        // longer point at the intended row. It can be invalid, and then the selection simply stays
        // empty.
        const QModelIndex target = model->index(position, FirstVisibleColumn());
        if (target.isValid()) {
            tbvVista->selectionModel()->setCurrentIndex(target,
                                                        QItemSelectionModel::ClearAndSelect);
            tbvVista->gotoRow(position);
        }
    }
    tbvVista->setUpdatesEnabled(true);
}

// Adds as many rows as are selected, without asking: with three rows selected, in full or in part,
// three go in below them. The contiguity test is made here because NumRighe is needed before
// RigheInsert makes its own.
void TabDatiView::RigheAddOne()
{
    if (!HasTable())
        return;
    const AreaSelezione area = selectionArea();
    if (!area.IsContigua()) {
        Refuse(AppMsg::ERR_SELEZIONENONCONTIGUA);
        return;
    }
    RigheInsert(true, area.selezione.isEmpty() ? 1 : area.NumRighe());
}

void TabDatiView::RigheCopy()
{
    RigheCopy(true);
}

// Copies the selected rows to the internal row store and, when asked, to the system clipboard too.
// EditCopy passes false: it wants the store filled for a later row paste, but puts its own cell
// area on the clipboard.
void TabDatiView::RigheCopy(bool copyToClipboad)
{
    if (!HasTable())
        return;
    // The old copy is dropped before the selection is checked, so after a refused or empty copy
    // the store holds no earlier rows that a paste could bring back by surprise.
    ClipboardAreaReset();
    RigheCopiate *store = GetClipboardRighe();
    if (store)
        store->Clear();
    const AreaSelezione area = selectionArea();
    if (!area.IsContigua() || area.selezione.isEmpty()) {
        if (!area.IsContigua())
            Refuse(AppMsg::ERR_SELEZIONENONCONTIGUA);
        // The store was emptied above, so the paste action has to be updated on this way out too.
        AggiornaEditActions();
        return;
    }
    copiedTop = area.top;
    copiedBottom = area.bottom;
    // Whole rows are marked from the first to the last visible column, whichever cells were
    // selected. The view value -2 differs from -1, which MarkCopiedArea takes as "nothing copied",
    // and from the view id that EditCopy keeps for an area of cells.
    copiedLeft = FirstVisibleColumn();
    copiedRight = model->LastVisibleColumn();
    copiedView = -2;
    if (store)
        store->Copia(unit.data(), area.top, area.bottom);
    if (copyToClipboad) {
        // Writing to the clipboard raises dataChanged, which is connected to ClipboardAreaReset.
        // The connection is taken off during this view's own write, so the copied area just
        // recorded is not thrown away, and put back so that a later change of the clipboard ends
        // the marking.
        DisconnectClipboard();
        model->CopyToClipboard(copiedTop, copiedBottom, copiedLeft, copiedRight);
        ConnectClipboard();
        MarkCopiedArea();
    }
    AggiornaEditActions();
}

void TabDatiView::RigheCut()
{
    // The copy comes first, so a contiguous selection is already in the row store and on the
    // clipboard when RigheDelete refuses, for example because the table is protected.
    RigheCopy(true);
    RigheDelete();
}

// Deletes rows from the top of the selection after copying the selected ones. The refusals come
// before the copy, so a refused deletion called directly leaves the previous clipboard and row
// store as they were.
void TabDatiView::RigheDelete()
{
    if (!HasTable())
        return;
    const AreaSelezione area = selectionArea();
    if (!area.IsContigua()) {
        Refuse(AppMsg::ERR_SELEZIONENONCONTIGUA);
        return;
    }
    if (unit->IsProtected()) {
        Refuse(AppMsg::ERR_TABPROT);
        return;
    }
    if (area.selezione.isEmpty())
        return;
    if (unit->HasRigheProtette(area.top, area.bottom)) {
        Refuse(AppMsg::ERR_RIGHEPROT, true);
        return;
    }
    int count = area.NumRighe();
    // Fully selected rows are deleted without a question. For a selection of cells the number of
    // rows it spans is proposed and can be changed; 0 or a cancelled question ends the command
    // here.
    if (!area.RigheIntere() &&
        !AskRows(TrView("Rows to delete"), count, 0, 2147483647))
        return;
    if (count <= 0)
        return;
    const int top = area.top;
    // The copy has to come before the deletion, while the rows are still in the table.
    RigheCopy(true);
    if (delegate && delegate->floatingBarIndex.isValid())
        tbvVista->setCurrentIndex(delegate->floatingBarIndex);
    KivCartella *document = unit->GetDocument();
    // The document records the step "Delete rows" and keeps at least one row in the table.
    document->DeleteRows(unit.data(), top, count, true);
    // The totals are worked out after the rows have gone, so they no longer count them.
    document->UpdateTotals();
}

void TabDatiView::RigheDuplica()
{
    if (!HasTable())
        return;
    const AreaSelezione area = selectionArea();
    if (!area.IsContigua() || area.selezione.isEmpty()) {
        if (!area.IsContigua())
            Refuse(AppMsg::ERR_SELEZIONENONCONTIGUA);
        return;
    }
    // The position is fixed before the copy and is passed explicitly, so RighePaste does not look
    // at the selection. Rows 2 to 4 give position 5, and the duplicates become rows 5 to 7. The
    // command goes through the row store and the clipboard, so it replaces whatever was copied
    // before.
    const int after = area.bottom + 1;
    RigheCopy(true);
    RighePaste(after);
}

void TabDatiView::RighePaste()
{
    // -1 asks the overload to find the position from the selection or the current cell.
    RighePaste(-1);
}

// Inserts the rows of the internal store, not the text on the system clipboard. The rows are first
// rebuilt for this table in a separate list and then inserted in a single call, so the table is
// not changed while the list is being built.
void TabDatiView::RighePaste(int insertDaRiga)
{
    if (!HasTable())
        return;
    RigheCopiate *store = GetClipboardRighe();
    if (!store || store->IsEmpty())
        return;
    if (unit->IsProtected()) {
        Refuse(AppMsg::ERR_TABPROT);
        return;
    }
    int position = insertDaRiga;
    if (position < 0) {
        const AreaSelezione area = selectionArea();
        if (!area.IsContigua()) {
            Refuse(AppMsg::ERR_SELEZIONENONCONTIGUA);
            return;
        }
        const QModelIndex current = tbvVista->currentIndex();
        // A single cell means "insert at the current row", or at the end of the table when there
        // is no current cell. A larger selection puts the rows above its first row; its own rows
        // are moved down, not replaced.
        if (area.IsCellaSingola())
            position = current.isValid() ? current.row() : unit->GetRowCount();
        else
            position = area.top;
    }
    // A position past the last row, such as the one after the last row when it is duplicated, is
    // brought back to the row count, which appends.
    position = qBound(0, position, unit->GetRowCount());

    ListaRighe rows;
    rows.SetTipo(ListaRighe::TIPO_RIGHE);
    {
        WaitToolOperation progress(PreparingText(), store->RowCount());
        for (int i = 0; i < store->RowCount(); ++i) {
            TipoRiga row;
            // The store converts each row for the receiving table, which may differ from the one
            // the rows were copied from.
            store->IncollaRiga(i, row, unit.data());
            // A copy of a protected row goes in unprotected, so the user can edit it at once; the
            // row it was copied from keeps its protection.
            row.SetProtezione(TipoRiga::PROT_NESSUNA);
            row.RemoveCampo(2);
            rows.AppendRiga(row, false);
            // Stopping ends the gathering but not the command: the rows already in the list are
            // still inserted below as one step.
            if (!StepProgress())
                break;
        }
    }
    if (rows.GetCount() == 0)
        return;
    KivCartella *document = unit->GetDocument();
    // One step "Paste rows"; the document tells its logic of every row that went in.
    document->InsertRows(unit.data(), position, rows, true,
                         AppText(AppText::UNDO_RIGHEINCOLLA));
    tbvVista->selectionModel()->clearSelection();
    // Moves to the first pasted row. The lookup follows the insertion so that the index belongs to
    // the table as it now stands.
    const QModelIndex target = model->index(position, FirstVisibleColumn());
    if (target.isValid())
        tbvVista->selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    document->UpdateTotals();
    tbvVista->viewport()->update();
}

// Protects unprotected rows and records their earlier state for undo. Rows with another protection
// state are passed over, so neither a protected nor a locked row is saved or rewritten.
void TabDatiView::RigheProteggi()
{
    if (!HasTable())
        return;
    const AreaSelezione area = selectionArea();
    if (!area.IsContigua() || area.selezione.isEmpty()) {
        if (!area.IsContigua())
            Refuse(AppMsg::ERR_SELEZIONENONCONTIGUA);
        return;
    }
    const int top = area.top;
    int count = area.NumRighe();
    // The limit is the number of rows from the top of the selection to the end of the table: with
    // 20 rows and top 15, at most 5. An answer of 0 makes last one less than top, so the loop does
    // not run and nothing is recorded.
    if (!area.RigheIntere() &&
        !AskRows(TrView("Rows to protect"), count, 0, unit->GetRowCount() - top))
        return;
    // The clamp matters for fully selected rows, which skip the question: the selection may reach
    // past the rows the table really has.
    const int last = qMin(top + count - 1, unit->GetRowCount() - 1);
    KivCartella *document = unit->GetDocument();
    auto group = std::make_unique<GruppoUndo>(AppText(AppText::UNDO_RIGHEPROTEGGI));
    OperazioneUndo *operation =
        group->AddOperation(OperazioneUndo::RIGHE_MODIFICATE, unit.data(), top, 1);
    // The table's modified flag is stored while it still has its old value; SetModified(true)
    // comes after the loop. Taken later, it would say "modified" for any table.
    operation->SetTableModified(unit->IsModified());
    bool changed = false;
    {
        WaitToolOperation progress(PreparingText(), last - top + 1);
        for (int row = top; row <= last; ++row) {
            // The progress step is taken first but acted on at the end of the pass, so the current
            // row is completed before a stop takes effect. The rows done until then stay changed
            // and are recorded.
            const bool goOn = StepProgress();
            TipoRiga copy;
            if (unit->GetRiga(row, copy) && copy.GetProtezione() == TipoRiga::PROT_NESSUNA) {
                // The row is saved before its protection is changed in the same copy. With these
                // two lines swapped, undo would put back a protected row.
                operation->AddSavedRow(copy, row);
                copy.SetProtezione(TipoRiga::PROT_PROTETTA);
                unit->SetRiga(row, copy);
                changed = true;
            }
            if (!goOn)
                break;
        }
    }
    // Nothing was changed, so the unique_ptr destroys the group and no empty step reaches the undo
    // history.
    if (!changed)
        return;
    unit->SetModified(true);
    // The row headers are told to redraw for the whole span, including rows that were passed over.
    unit->NotifyViewHeaderDataChanged(Qt::Vertical, top, last - top + 1);
    // release gives the group up to the undo history; it must not be used through the unique_ptr
    // afterwards.
    document->GetStoriaUndo().AddGroup(group.release());
}

// The reverse of RigheProteggi, with the same undo recording, but in two passes: the first looks
// for locked rows and the second changes the protected ones. Unprotected rows in the span are left
// as they are and are not saved.
void TabDatiView::RigheSproteggi()
{
    if (!HasTable())
        return;
    const AreaSelezione area = selectionArea();
    if (!area.IsContigua() || area.selezione.isEmpty()) {
        if (!area.IsContigua())
            Refuse(AppMsg::ERR_SELEZIONENONCONTIGUA);
        return;
    }
    const int top = area.top;
    int count = area.NumRighe();
    if (!area.RigheIntere() &&
        !AskRows(TrView("Rows to unprotect"), count, 0, unit->GetRowCount() - top))
        return;
    const int last = qMin(top + count - 1, unit->GetRowCount() - 1);
    // The transaction lock is not this command's to undo: one locked row refuses the whole.
    for (int row = top; row <= last; ++row) {
        TipoRiga copy;
        // The check runs over the whole span before the undo group is made and before any row is
        // changed, so a locked row in the middle cannot leave the rows above it already
        // unprotected.
        if (unit->GetRiga(row, copy) && copy.GetProtezione() == TipoRiga::PROT_BLOCCATA) {
            Refuse(AppMsg::ERR_RIGHEBLOCCATE);
            return;
        }
    }
    KivCartella *document = unit->GetDocument();
    auto group = std::make_unique<GruppoUndo>(AppText(AppText::UNDO_RIGHESPROTEGGI));
    OperazioneUndo *operation =
        group->AddOperation(OperazioneUndo::RIGHE_MODIFICATE, unit.data(), top, 1);
    operation->SetTableModified(unit->IsModified());
    bool changed = false;
    {
        WaitToolOperation progress(PreparingText(), last - top + 1);
        for (int row = top; row <= last; ++row) {
            const bool goOn = StepProgress();
            TipoRiga copy;
            // Rows without protection are skipped, so undo gives protection back just to the rows
            // that had it.
            if (unit->GetRiga(row, copy) && copy.GetProtezione() == TipoRiga::PROT_PROTETTA) {
                operation->AddSavedRow(copy, row);
                copy.SetProtezione(TipoRiga::PROT_NESSUNA);
                unit->SetRiga(row, copy);
                changed = true;
            }
            if (!goOn)
                break;
        }
    }
    if (!changed)
        return;
    unit->SetModified(true);
    unit->NotifyViewHeaderDataChanged(Qt::Vertical, top, last - top + 1);
    document->GetStoriaUndo().AddGroup(group.release());
}

// ---- Cells ------------------------------------------------------------------------------

void TabDatiView::ConnectClipboard()
{
    // The unique connection makes repeated calls harmless: without it each copy could add another
    // connection, and one change of the clipboard would call ClipboardAreaReset several times.
    if (QClipboard *clipboard = QApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &TabDatiView::ClipboardAreaReset,
                Qt::UniqueConnection);
}

void TabDatiView::DisconnectClipboard()
{
    // Names the same signal and slot as ConnectClipboard; other connections of the view are left
    // alone.
    if (QClipboard *clipboard = QApplication::clipboard())
        disconnect(clipboard, &QClipboard::dataChanged, this, &TabDatiView::ClipboardAreaReset);
}

void TabDatiView::MarkCopiedArea()
{
    // -1 is the value for "nothing copied". Any other value, including the -2 of a row copy, lets
    // the area through to the delegate that draws the mark.
    if (!delegate || copiedView == -1)
        return;
    delegate->setCopiedCells(copiedLeft, copiedRight, copiedTop, copiedBottom);
    ClipboardAreaUpdate();
}

// Copies the selected cells, or the current cell when nothing is selected, to the clipboard and
// marks them. It also fills the row store with the rows of a selection, so the same copy can be
// pasted either as cells or as whole rows.
void TabDatiView::EditCopy()
{
    if (!HasTable())
        return;
    const AreaSelezione area = selectionArea();
    if (!area.IsContigua()) {
        Refuse(AppMsg::ERR_SELEZIONENONCONTIGUA);
        return;
    }
    // The order matters: RigheCopy writes the limits of whole rows into the copied fields, so they
    // are reset next and set to the cell area further down. With an empty selection it just clears
    // the store, so the row paste has nothing to insert.
    RigheCopy(false);
    ClipboardAreaReset();
    AreaSelezione copied = area;
    // The selection itself stays empty; the four limits alone describe the one cell. For row 4,
    // column 2 they are top = bottom = 4 and left = right = 2.
    if (copied.selezione.isEmpty()) {
        const QModelIndex current = tbvVista->currentIndex();
        if (!current.isValid())
            return;
        copied.top = copied.bottom = current.row();
        copied.left = copied.right = current.column();
    }
    // As in RigheCopy, the reset connection is off while this view writes to the clipboard, so its
    // own write does not end the copy it is making.
    DisconnectClipboard();
    model->CopyAreaToClipboard(copied);
    ConnectClipboard();
    copiedTop = copied.top;
    copiedBottom = copied.bottom;
    copiedLeft = copied.left;
    copiedRight = copied.right;
    // The column positions were taken in the view shown now, so its id is kept with them.
    copiedView = model->VistaId();
    MarkCopiedArea();
}

void TabDatiView::EditCut()
{
    // Several ranges cannot be copied: clearing them would lose what is not on the clipboard.
    if (HasTable() && !selectionArea().IsContigua()) {
        Refuse(AppMsg::ERR_SELEZIONENONCONTIGUA);
        return;
    }
    // The text must be on the clipboard before the cells are cleared. The marking is then removed,
    // as the marked cells are about to become empty, and the undo text passed on tells
    // cancellaCelle not to empty the clipboard just filled.
    EditCopy();
    ClipboardAreaReset();
    cancellaCelle(AppText::UNDO_TAGLIA);
}

void TabDatiView::EditInsert()
{
    EditPaste(true);
}

void TabDatiView::EditPaste()
{
    EditPaste(false);
}

// Pastes the clipboard at the current cell or into the selected area through the model, then
// selects what was filled. insertRows is handed to the model and separates EditInsert from the
// plain paste.
void TabDatiView::EditPaste(bool insertRows)
{
    if (!HasTable())
        return;
    const AreaSelezione area = selectionArea();
    if (!area.IsContigua()) {
        Refuse(AppMsg::ERR_SELEZIONENONCONTIGUA);
        return;
    }
    const QModelIndex current = tbvVista->currentIndex();
    // Row and column are kept as numbers because the index itself may not survive rows being added
    // during the paste.
    const int currentRow = current.row();
    const int currentColumn = current.column();
    tbvVista->setUpdatesEnabled(false);
    QModelIndex last;
    const int result = model->PasteFromClipboard(current, area, &last, insertRows);
    // last is set by the model to the final cell of the paste. While it stays invalid, the
    // selection and the current cell are left as they were.
    if (last.isValid()) {
        // Rows appended on the way reset the views: the cell is looked up again.
        const QModelIndex keep = model->index(currentRow, currentColumn);
        // With a single cell the filled area starts at that cell; with a larger selection it
        // starts at the selection's upper left corner, which need not be the current cell.
        const QModelIndex from = area.selezione.isEmpty() || area.IsCellaSingola()
                                     ? keep
                                     : model->index(area.top, area.left);
        tbvVista->selectionModel()->clearSelection();
        // NoUpdate moves the current cell without selecting it; the range is selected in the next
        // step. Selecting through setCurrentIndex could reduce the selection to one cell.
        if (keep.isValid())
            tbvVista->selectionModel()->setCurrentIndex(keep, QItemSelectionModel::NoUpdate);
        tbvVista->selectionModel()->select(QItemSelection(from, last),
                                           QItemSelectionModel::Select);
        if (keep.isValid())
            tbvVista->scrollTo(keep);
    }
    tbvVista->setUpdatesEnabled(true);
    // The refusal is given after drawing is on again, so the table behind a message is up to date.
    // Results without a case of their own, success among them, show nothing here.
    switch (result) {
    case KivTableModel::protectedRow:
        Refuse(AppMsg::ERR_RIGHEPROT);
        break;
    case KivTableModel::protectedTable:
        Refuse(AppMsg::ERR_TABPROT);
        break;
    case KivTableModel::beyondTableLimits:
        Refuse(AppMsg::ERR_ZONACOPIAGRANDE);
        break;
    default:
        break;
    }
}

// Clears the current cell or the selected area. undoText is an AppText entry that names the undo
// step of an area, and it also tells a cut from a plain deletion.
void TabDatiView::cancellaCelle(int undoText)
{
    if (!HasTable())
        return;
    // Clearing what was copied ends the copy, unless this is the cut of that very copy.
    if (delegate && delegate->hasCopiedCells() && undoText != AppText::UNDO_TAGLIA) {
        if (QClipboard *clipboard = QApplication::clipboard())
            clipboard->clear();
    }
    const AreaSelezione area = selectionArea();
    if (!area.IsContigua()) {
        Refuse(AppMsg::ERR_SELEZIONENONCONTIGUA);
        return;
    }
    if (area.selezione.isEmpty() || area.IsCellaSingola()) {
        // One cell is cleared like an edit by hand: it passes the same check as typing and goes
        // through setData. A cell that already shows nothing is not written, so it causes no
        // change. undoText plays no part here.
        const QModelIndex cell = tbvVista->currentIndex();
        if (cell.isValid() && tableCheckBeforeEdit(cell) &&
            !cell.data(Qt::DisplayRole).toString().isEmpty())
            model->setData(cell, QString(), Qt::EditRole);
        return;
    }
    // The rows are checked before any is cleared, so one protected row refuses the whole area
    // instead of leaving it half cleared.
    for (int row = area.top; row <= area.bottom; ++row) {
        if (model->IsRowProtected(row)) {
            Refuse(AppMsg::ERR_RIGHEPROT, true);
            return;
        }
    }
    tbvVista->setUpdatesEnabled(false);
    // Fully selected rows are cleared as rows, other areas cell by cell. Both calls take undoText,
    // so the step in the undo list carries the name of the command that asked for it.
    if (area.RigheIntere())
        model->ClearRows(area.IndiciOrdinati(), undoText);
    else
        model->ClearCells(area.IndiciVisibili(tbvVista), undoText);
    tbvVista->setUpdatesEnabled(true);
}

// Fills the selected cells with the values of the row just above the selection, column by column.
// Text being typed is abandoned first, then the whole area is checked, and the changes of all rows
// go into one undo group.
void TabDatiView::CampoRiprendiDaSopra()
{
    if (!HasTable())
        return;
    if (editBarEditor && editBarEditor->hasFocus()) {
        // The edit bar gets the cell's stored value back before the edit is left. In the other
        // order the half-typed text could be what leaving the edit deals with.
        editBarEditor->setEditText(tbvVista->currentIndex().data(Qt::EditRole).toString());
        editBarCellEditorLeaveEdit();
        tbvVista->setFocus(Qt::OtherFocusReason);
    }
    if (QWidget *editor = tbvVista->indexWidget(tbvVista->currentIndex())) {
        // An editor open in the cell is closed with the revert hint, so its text does not
        // overwrite the value about to be copied in.
        if (delegate)
            emit delegate->closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    }
    AreaSelezione area = selectionArea();
    if (!area.IsContigua()) {
        Refuse(AppMsg::ERR_SELEZIONENONCONTIGUA);
        return;
    }
    if (area.selezione.isEmpty()) {
        const QModelIndex current = tbvVista->currentIndex();
        if (!current.isValid())
            return;
        area.top = area.bottom = current.row();
        area.left = area.right = current.column();
    }
    for (int row = area.top; row <= area.bottom; ++row) {
        if (model->IsRowProtected(row)) {
            Refuse(AppMsg::ERR_RIGHEPROT, true);
            return;
        }
    }
    // Row 0 has no row above to copy from. The same test keeps area.top - 1 from becoming negative
    // in the loop.
    if (area.top <= 0)
        return;
    KDTabDati *table = unit.data();
    KivCartella *document = table->GetDocument();
    const QItemSelection before = tbvVista->selectionModel()->selection();
    auto group = std::make_unique<GruppoUndo>(AppText(AppText::UNDO_MODIFICA));
    // The flag is read before a row may be appended, so the saved operations hold the table's
    // state from before the command.
    const bool modified = table->IsModified();
    bool appended = false;
    // When the area ends on the append row, that row has to become a real one before values can be
    // stored in it. The append joins the same group, so a single undo takes back both the row and
    // its values.
    if (model->IsAppendRow(area.bottom))
        appended = table->AppendEmptyRowUndo(group.get(), 0);
    bool changed = false;
    // The second condition covers an append row that did not become a real row: it lies past the
    // row count and is left out.
    for (int row = area.top; row <= area.bottom && row < table->GetRowCount(); ++row) {
        if (model->IsRowProtected(row))
            continue;
        TipoRiga saved;
        // The full row is read before its first cell is written and is saved for undo only if at
        // least one cell really changes.
        table->GetRiga(row, saved);
        bool rowChanged = false;
        for (int column = area.left; column <= area.right; ++column) {
            // Columns that are protected for whatever reason, and columns hidden in the view, are
            // passed over, so the fill does not alter cells the user cannot see or edit.
            const TipoDefCampo definition = model->GetDefCampo(column);
            if (!definition.Valid || definition.Protected || definition.AppProtected ||
                definition.SystemProtected || tbvVista->isColumnHidden(column))
                continue;
            QString text;
            // The source row is fixed at area.top - 1 and does not follow the loop: with rows 4 to
            // 6 selected, all three receive the text of row 3.
            model->GetCampoDati(area.top - 1, column, text);
            QString stored;
            model->GetCampoDati(row, column, stored);
            // Equal cells are not written, so filling a column that already holds the value leaves
            // no undo step.
            if (stored == text)
                continue;
            if (model->SetCampoDati(row, column, text, false))
                rowChanged = true;
        }
        if (rowChanged) {
            OperazioneUndo *operation =
                group->AddOperation(OperazioneUndo::RIGHE_MODIFICATE, table, row, 1);
            operation->SetTableModified(modified);
            operation->AddSavedRow(saved, row);
            changed = true;
        }
    }
    // An appended row is recorded even when no value was copied into it, for example when the
    // source cells are empty; otherwise undo could not remove it.
    if (changed || appended)
        document->GetStoriaUndo().AddGroup(group.release());
    document->UpdateTotals();
    if (appended)
        tbvVista->selectionModel()->select(before, QItemSelectionModel::ClearAndSelect);
}

// The form for moving along a row: it copies the one cell above into the current cell, whatever is
// selected, and then goes one cell to the right.
void TabDatiView::CampoRiprendiDaSopraPoiNext()
{
    if (!HasTable())
        return;
    if (editBarEditor && editBarEditor->hasFocus()) {
        editBarEditor->setEditText(tbvVista->currentIndex().data(Qt::EditRole).toString());
        editBarCellEditorLeaveEdit();
        tbvVista->setFocus(Qt::OtherFocusReason);
    }
    if (QWidget *editor = tbvVista->indexWidget(tbvVista->currentIndex())) {
        if (delegate)
            emit delegate->closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    }
    const QModelIndex current = tbvVista->currentIndex();
    // In the first row there is nothing above, and the current cell does not move either.
    if (!current.isValid() || current.row() == 0)
        return;
    // A cell that may not be edited is left alone, but the move to the right still happens, so the
    // key keeps advancing over protected columns.
    if (tableCheckBeforeEdit(current))
        model->CopiaCampo(model->index(current.row() - 1, current.column()), current);
    tbvVista->selectionModel()->clearSelection();
    tbvVista->selectNextCell(KivTableView::Right);
}

void TabDatiView::SelectAll()
{
    if (model)
        tbvVista->selectAll();
}

void TabDatiView::VaiAllaRiga()
{
    if (!HasTable())
        return;
    const QModelIndex current = tbvVista->currentIndex();
    // The user counts rows from 1 and the model from 0, so 1 is added for the question and taken
    // off again below: row index 41 is offered as 42. The upper limit of at least 1 keeps the
    // range valid for a table without rows.
    int row = current.isValid() ? current.row() + 1 : 1;
    if (!AskRows(TrView("Go to row"), row, 1, qMax(1, model->rowCount())))
        return;
    const int column = current.isValid() ? current.column() : FirstVisibleColumn();
    const QModelIndex target = model->index(row - 1, column);
    // With an empty model the answer 1 leads to index row 0, which does not exist, and the command
    // ends here.
    if (!target.isValid())
        return;
    // The column stays the same, so the jump changes the row alone.
    tbvVista->selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    tbvVista->scrollTo(target);
}

// ---- Styles, heights and page breaks -----------------------------------------------------

void TabDatiView::applicaStile(const StileOverride &change)
{
    // Shared by the Stile commands: each builds a change and this method applies it to the
    // selected rows as one undo step. Unlike the copy and paste commands it accepts a selection
    // made of several ranges.
    if (!HasTable())
        return;
    AreaSelezione area = selectionArea();
    const QModelIndex current = tbvVista->currentIndex();
    if (area.selezione.isEmpty()) {
        if (!current.isValid())
            return;
        // Without a selection the current cell becomes a range of its own, so the range test in
        // the loop below finds its row.
        area.selezione = QItemSelection(current, current);
        area.top = area.bottom = current.row();
    }
    KDTabDati *table = unit.data();
    KivCartella *document = table->GetDocument();
    auto group = std::make_unique<GruppoUndo>(AppText(AppText::UNDO_RIGHESTILE));
    OperazioneUndo *operation = group->AddOperation(
        OperazioneUndo::STILE_RIGHE, table, current.isValid() ? current.row() : area.top, 1);
    operation->SetTableModified(table->IsModified());
    bool changed = false;
    {
        WaitToolOperation progress(PreparingText(), area.NumRighe());
        for (int row = area.top; row <= area.bottom && row < table->GetRowCount(); ++row) {
            // top and bottom enclose all the ranges, so rows between them must be told apart: with
            // ranges 2 to 3 and 7 to 7, rows 4 to 6 are walked over but not changed.
            bool selected = false;
            for (const QItemSelectionRange &range : qAsConst(area.selezione)) {
                if (row >= range.top() && row <= range.bottom()) {
                    selected = true;
                    break;
                }
            }
            if (selected) {
                TipoRiga copy;
                table->GetRiga(row, copy);
                // The change is applied to each row's own style code, so rows with different
                // styles can end with different codes. A row whose code comes out the same is
                // neither saved nor written.
                const int code = change.Apply(copy.GetStile());
                if (code != copy.GetStile()) {
                    operation->AddSavedRow(copy, row);
                    copy.SetStile(code);
                    table->SetRiga(row, copy);
                    changed = true;
                }
            }
            if (!StepProgress())
                break;
        }
    }
    // Heights are refreshed before the test for changes, down to the table's last real row at
    // most; the append row has no stored row to measure.
    tbvVista->updateRowHeights(area.top, qMin(area.bottom, table->GetRowCount() - 1), nullptr);
    if (!changed)
        return;
    table->NotifyViewHeaderDataChanged(Qt::Vertical, area.top, area.NumRighe());
    table->SetModified(true);
    document->GetStoriaUndo().AddGroup(group.release());
    // By this point the progress object has gone out of scope with its block, so it no longer
    // stands in the way when the format actions are enabled according to IsBusy.
    document->UpdateTotals();
    AggiornaFormatActions();
}

void TabDatiView::StileSetDefault()
{
    StileOverride change;
    // Size 0 stands for the default size; AggiornaFormatActions ticks the default entry on the
    // same value.
    change.SetSize(0);
    applicaStile(change);
}

void TabDatiView::StileSet8Points()
{
    StileOverride change;
    // Sizes are given in tenths of a point, so 8 points are 80. AggiornaFormatActions compares
    // with the same numbers; a size added here needs its tick there.
    change.SetSize(80);
    applicaStile(change);
}

void TabDatiView::StileSet10Points()
{
    StileOverride change;
    change.SetSize(100);
    applicaStile(change);
}

void TabDatiView::StileSet12Points()
{
    StileOverride change;
    change.SetSize(120);
    applicaStile(change);
}

void TabDatiView::StileSet14Points()
{
    StileOverride change;
    change.SetSize(140);
    applicaStile(change);
}

void TabDatiView::StileSet12PointsBold()
{
    StileOverride change;
    change.SetSize(120);
    // Size and bold travel in one change, so the command leaves a single undo step rather than one
    // for each.
    change.SetBold(true);
    applicaStile(change);
}

void TabDatiView::StileSet14PointsBold()
{
    StileOverride change;
    change.SetSize(140);
    change.SetBold(true);
    applicaStile(change);
}

void TabDatiView::StileSetBold()
{
    // The open editor is committed first, so typed text is in the table before the rows are read
    // and written back with a new style.
    CloseAndCommitEditor();
    StileOverride change;
    // The new state is the opposite of the current row's and is then set on all selected rows. If
    // the current row is bold and others are not, the result is that none is bold; the rows are
    // not flipped one by one.
    change.SetBold(!(currentRowStyle() & StileRiga::Bold));
    applicaStile(change);
}

void TabDatiView::StileSetItalic()
{
    StileOverride change;
    // As with bold, the current row decides for the whole selection.
    change.SetItalic(!(currentRowStyle() & StileRiga::Italic));
    applicaStile(change);
}

// Measures how many lines each row from start to end needs, stores the count in the row and
// refreshes the heights. Both limits are inclusive; a negative start is raised to 0 and an end
// past the table stops at its last row.
void TabDatiView::calcolaAltezze(int start, int end)
{
    if (!HasTable())
        return;
    KDTabDati *table = unit.data();
    KivCartella *document = table->GetDocument();
    auto group = std::make_unique<GruppoUndo>(AppText(AppText::UNDO_RIGHESTILE));
    OperazioneUndo *operation =
        group->AddOperation(OperazioneUndo::STILE_RIGHE, table, qMax(start, 0), 1);
    operation->SetTableModified(table->IsModified());
    WaitToolOperation progress(PreparingText(), 2L * (end - start + 1));
    bool changed = false;
    for (int row = qMax(start, 0); row <= end && row < table->GetRowCount(); ++row) {
        const int lines = tbvVista->rowLineCount(row);
        TipoRiga copy;
        table->GetRiga(row, copy);
        // Intero2 holds the row's number of lines here. Rows whose count is already right are not
        // saved, so repeating the command adds no undo step.
        if (lines != copy.GetIntero2()) {
            operation->AddSavedRow(copy, row);
            copy.SetIntero2(lines);
            table->SetRiga(row, copy);
            changed = true;
        }
        if (!StepProgress())
            break;
    }
    if (changed) {
        document->GetStoriaUndo().AddGroup(group.release());
        document->SetModified(true);
        document->UpdateTotals();
    }
    // The heights are applied after the counts are stored, and also when none changed. Taller or
    // shorter rows move the current cell on screen, so it is scrolled back into view.
    tbvVista->updateRowHeights(qMax(start, 0), qMin(end, table->GetRowCount() - 1), nullptr);
    tbvVista->scrollTo(tbvVista->currentIndex());
    StepProgress();
}

void TabDatiView::RigaCalcolaAltezza()
{
    if (!HasTable())
        return;
    const AreaSelezione area = selectionArea();
    if (area.selezione.isEmpty()) {
        const QModelIndex current = tbvVista->currentIndex();
        if (current.isValid())
            calcolaAltezze(current.row(), current.row());
        return;
    }
    // Despite the singular name, the whole span of the selection is measured. There is no
    // contiguity test, so rows lying between separate ranges are included.
    calcolaAltezze(area.top, area.bottom);
}

void TabDatiView::RigheCalcolaAltezza()
{
    // The empty table is left out here, because its last row would be -1.
    if (!HasTable() || unit->GetRowCount() == 0)
        return;
    tbvVista->setUpdatesEnabled(false);
    calcolaAltezze(0, unit->GetRowCount() - 1);
    tbvVista->setUpdatesEnabled(true);
}

void TabDatiView::RigheAzzeraAltezza()
{
    if (!HasTable())
        return;
    KDTabDati *table = unit.data();
    KivCartella *document = table->GetDocument();
    const int rows = table->GetRowCount();
    WaitToolOperation progress(PreparingText(), 2L * rows);
    auto group = std::make_unique<GruppoUndo>(AppText(AppText::UNDO_RIGHESTILE));
    OperazioneUndo *operation = group->AddOperation(OperazioneUndo::STILE_RIGHE, table, 0, 1);
    operation->SetTableModified(table->IsModified());
    bool changed = false;
    for (int row = 0; row < rows; ++row) {
        TipoRiga copy;
        table->GetRiga(row, copy);
        // Counts of 0 and 1 are left as they are, and larger ones go back to 0. Of three rows with
        // 0, 1 and 3 lines, just the third is saved and changed.
        if (copy.GetIntero2() > 1) {
            operation->AddSavedRow(copy, row);
            copy.SetIntero2(0);
            table->SetRiga(row, copy);
            changed = true;
        }
        if (!StepProgress())
            break;
    }
    if (changed) {
        document->GetStoriaUndo().AddGroup(group.release());
        document->SetModified(true);
        document->UpdateTotals();
    }
    tbvVista->setUpdatesEnabled(false);
    // The heights of all rows are set anew even when no count changed, with drawing off until they
    // are done.
    aggiornaAltezzaRighe();
    tbvVista->setUpdatesEnabled(true);
    tbvVista->scrollTo(tbvVista->currentIndex());
    StepProgress();
}

void TabDatiView::TogglePageBreak()
{
    if (!HasTable())
        return;
    // The first fully selected row, whatever else the selection holds; else the current row.
    const AreaSelezione area = selectionArea();
    // This is -1 when there is no current cell, and the range test further down then ends the
    // command, unless a fully selected row has replaced it.
    int row = tbvVista->currentIndex().row();
    if (!area.selezione.isEmpty()) {
        const QItemSelectionModel *selection = tbvVista->selectionModel();
        for (int candidate = area.top; candidate <= area.bottom; ++candidate) {
            // A row with a few selected cells does not count; the search takes the topmost row
            // selected across all its columns and stops there. With cells in row 2 and the whole
            // of row 5 selected, the break goes to row 5.
            if (selection->isRowSelected(candidate, QModelIndex())) {
                row = candidate;
                break;
            }
        }
    }
    // The append row lies at or past the row count and cannot carry a page break.
    if (row < 0 || row >= unit->GetRowCount())
        return;
    model->SetPageBreak(row, !model->IsPageBreak(row));
    // Qt has already flipped the tick of the checkable action when it was triggered; this sets it
    // from the current row as the model now has it.
    AggiornaFormatActions();
}

// ---- Actions ----------------------------------------------------------------------------

QAction *TabDatiView::makeActionFn(const char *slotName, const std::function<void()> &slot,
                                   bool checkable)
{
    // A null slot makes makeAction register the action without connecting it, and the function is
    // connected here instead. It serves the commands that return a value, such as EseguiMacro,
    // which do not fit a pointer to a void method. The cast gives the null pointer its exact type.
    QAction *created =
        makeAction(slotName, static_cast<void (TabDatiView::*)()>(nullptr), checkable);
    connect(created, &QAction::triggered, this, slot);
    return created;
}

QAction *TabDatiView::makeAction(const char *slotName, void (TabDatiView::*slot)(),
                                 bool checkable)
{
    // The view is the parent and deletes the action. The name serves as object name and as key in
    // m_actions; using a name twice would replace the first entry in the map while its action
    // lives on.
    auto *created = new QAction(this);
    created->setObjectName(QString::fromLatin1(slotName));
    created->setCheckable(checkable);
    if (slot)
        connect(created, &QAction::triggered, this, slot);
    m_actions.insert(QString::fromLatin1(slotName), created);
    return created;
}

QAction *TabDatiView::action(const QString &slotName) const
{
    // An unknown name gives null, not a new entry, so callers test the result.
    return m_actions.value(slotName, nullptr);
}

void TabDatiView::createActions()
{
    using V = TabDatiView;
    // The parameter type picks the overload without arguments, so &V::RigheInsert or
    // &V::RighePaste can be named without a cast although they have several forms.
    const auto plain = [](void (V::*slot)()) { return slot; };
    // Edit.
    makeAction("Undo", plain(&V::Undo));
    makeAction("Redo", plain(&V::Redo));
    makeAction("EditCut", plain(&V::EditCut));
    makeAction("EditCopy", plain(&V::EditCopy));
    makeAction("EditPaste", plain(&V::EditPaste));
    makeAction("EditInsert", plain(&V::EditInsert));
    makeAction("SelectAll", plain(&V::SelectAll));
    makeAction("CampoRiprendiDaSopra", plain(&V::CampoRiprendiDaSopra));
    makeActionFn("EseguiMacro", [this] { EseguiMacro(); });
    makeAction("RigheInsert", plain(&V::RigheInsert));
    makeAction("RigheAdd", plain(&V::RigheAdd));
    makeAction("RigheDuplica", plain(&V::RigheDuplica));
    makeAction("RigheCopy", plain(&V::RigheCopy));
    makeAction("RigheDelete", plain(&V::RigheDelete));
    makeAction("RighePaste", plain(&V::RighePaste));
    makeAction("RigheProteggi", plain(&V::RigheProteggi));
    makeAction("RigheSproteggi", plain(&V::RigheSproteggi));
    makeAction("RigheAddOne", plain(&V::RigheAddOne));
    // Data.
    makeAction("TestoFind", plain(&V::TestoFind));
    makeAction("TestoFindNext", plain(&V::TestoFindNext));
    makeAction("TestoReplace", plain(&V::TestoReplace));
    makeAction("CampoRinomina", plain(&V::CampoRinomina));
    makeAction("VaiAllaRiga", plain(&V::VaiAllaRiga));
    makeAction("VaiAllaRigaCollegata", plain(&V::VaiAllaRigaCollegata));
    makeActionFn("RigheEstrai", [this] { RigheEstrai(); });
    makeAction("RigheSort", plain(&V::RigheSort));
    makeAction("RigheEsportaHtml", plain(&V::RigheEsportaHtml));
    makeAction("RigheEsportaExcel", plain(&V::RigheEsportaExcel));
    makeAction("RigheEsportaXml", plain(&V::RigheEsportaXml));
    makeAction("RigheEsportaTxt", plain(&V::RigheEsportaTxt));
    makeAction("RigheEsportaPdf", plain(&V::RigheEsportaPdf));
    makeAction("RigheImporta", plain(&V::RigheImporta));
    makeAction("ListaCampiModifica", plain(&V::ListaCampiModifica));
    makeAction("ListaVisteModifica", plain(&V::ListaVisteModifica));
    makeActionFn("RigheEstraiStessoContentuto", [this] { RigheEstraiStessoContentuto(); });
    makeAction("apriDocInvoiceTriggered", plain(&V::apriDocInvoiceTriggered));
    // Format.
    makeAction("StileSetDefault", plain(&V::StileSetDefault), true);
    makeAction("StileSet8Points", plain(&V::StileSet8Points), true);
    makeAction("StileSet10Points", plain(&V::StileSet10Points), true);
    makeAction("StileSet12Points", plain(&V::StileSet12Points), true);
    makeAction("StileSet14Points", plain(&V::StileSet14Points), true);
    makeAction("StileSet12PointsBold", plain(&V::StileSet12PointsBold));
    makeAction("StileSet14PointsBold", plain(&V::StileSet14PointsBold));
    makeAction("StileSetBold", plain(&V::StileSetBold), true);
    makeAction("StileSetItalic", plain(&V::StileSetItalic), true);
    makeAction("StileModificaDefault", plain(&V::StileModificaDefault));
    makeAction("RigaCalcolaAltezza", plain(&V::RigaCalcolaAltezza));
    makeAction("RigheCalcolaAltezza", plain(&V::RigheCalcolaAltezza));
    makeAction("RigheAzzeraAltezza", plain(&V::RigheAzzeraAltezza));
    makeAction("TogglePageBreak", plain(&V::TogglePageBreak), true);
    // This action is not made here, so it must exist before createActions runs; otherwise the map
    // would keep a null pointer under its name.
    m_actions.insert(QStringLiteral("creaSchedaContoTriggered"), accountCardAction);

    editMenu = new QMenu(this);
    dataMenu = new QMenu(this);
    exportMenu = new QMenu(dataMenu);
    formatMenu = new QMenu(this);
    // Builds a menu from names: an empty string is a separator and "@export" the export submenu.
    // The other names must already be in m_actions, so the menus are filled after all the actions
    // are made; a misspelt name would yield a null action.
    const auto fill = [this](QMenu *menu, const QStringList &names) {
        for (const QString &name : names) {
            if (name.isEmpty())
                menu->addSeparator();
            else if (name == QLatin1String("@export"))
                menu->addMenu(exportMenu);
            else
                menu->addAction(m_actions.value(name));
        }
    };
    fill(editMenu, {QStringLiteral("Undo"), QStringLiteral("Redo"), QString(),
                    QStringLiteral("EditCut"), QStringLiteral("EditCopy"),
                    QStringLiteral("EditPaste"), QString(), QStringLiteral("EditInsert"),
                    QString(), QStringLiteral("SelectAll"), QString(),
                    QStringLiteral("CampoRiprendiDaSopra"), QStringLiteral("EseguiMacro"),
                    QString(), QStringLiteral("RigheInsert"), QStringLiteral("RigheAdd"),
                    QStringLiteral("RigheDuplica"), QStringLiteral("RigheCopy"),
                    QStringLiteral("RigheDelete"), QStringLiteral("RighePaste"), QString(),
                    QStringLiteral("RigheProteggi"), QStringLiteral("RigheSproteggi")});
    fill(dataMenu, {QStringLiteral("TestoFind"), QStringLiteral("TestoFindNext"),
                    QStringLiteral("TestoReplace"), QString(), QStringLiteral("CampoRinomina"),
                    QString(), QStringLiteral("VaiAllaRiga"),
                    QStringLiteral("VaiAllaRigaCollegata"), QString(),
                    QStringLiteral("RigheEstrai"), QString(), QStringLiteral("RigheSort"),
                    QString(), QStringLiteral("@export"), QStringLiteral("RigheImporta"),
                    QString(), QStringLiteral("ListaCampiModifica"),
                    QStringLiteral("ListaVisteModifica")});
    fill(exportMenu, {QStringLiteral("RigheEsportaHtml"), QStringLiteral("RigheEsportaExcel"),
                      QStringLiteral("RigheEsportaXml"), QStringLiteral("RigheEsportaTxt")});
    fill(formatMenu, {QStringLiteral("StileSetDefault"), QStringLiteral("StileSet8Points"),
                      QStringLiteral("StileSet10Points"), QStringLiteral("StileSet12Points"),
                      QStringLiteral("StileSet14Points"), QString(),
                      QStringLiteral("StileSet12PointsBold"),
                      QStringLiteral("StileSet14PointsBold"), QString(),
                      QStringLiteral("StileSetBold"), QStringLiteral("StileSetItalic"),
                      QString(), QStringLiteral("StileModificaDefault"), QString(),
                      QStringLiteral("RigaCalcolaAltezza"), QStringLiteral("RigheCalcolaAltezza"),
                      QStringLiteral("RigheAzzeraAltezza"), QString(),
                      QStringLiteral("TogglePageBreak")});
    // The export menu is missing from the list on purpose of structure: it is reached inside the
    // data menu.
    m_menus = {editMenu, dataMenu, formatMenu};
}

void TabDatiView::createMenuActions()
{
    // One row of the table below. A name not found in m_actions is skipped, an empty shortcut or
    // null icon leaves the action's own as it is, and applicationWide widens where the shortcut
    // works.
    struct Entry
    {
        const char *name;
        const char *text;
        QKeySequence shortcut;
        const char *icon;
        bool applicationWide;
    };
    const QKeySequence none;
    // The texts are marked for extraction here and looked up when they are set: a table of
    // plain literals is never listed in the translation sources.
#define TR(text) QT_TRANSLATE_NOOP("TabDatiView", text)
    // Adding a command takes an entry here and a makeAction call with the same name in
    // createActions. The texts of undo and redo are starting values: AggiornaActions, at the end
    // of this method, replaces them with the texts of the current steps.
    const Entry entries[] = {
        {"Undo", TR("&Undo"), QKeySequence(QKeySequence::Undo), "undo", false},
        {"Redo", TR("&Redo"), QKeySequence(QKeySequence::Redo), "redo", false},
        {"EditCut", TR("Cu&t"), QKeySequence(QKeySequence::Cut), "cut", false},
        {"EditCopy", TR("&Copy"), QKeySequence(QKeySequence::Copy), "copy", false},
        {"EditPaste", TR("&Paste"), QKeySequence(QKeySequence::Paste), "paste", false},
        {"EditInsert", TR("I&nsert copied cells"), none, nullptr, false},
        {"SelectAll", TR("Select a&ll"), QKeySequence(QKeySequence::SelectAll), nullptr, false},
        {"CampoRiprendiDaSopra", TR("Copy from abo&ve"), QKeySequence(Qt::Key_F4), "ricopia", true},
        {"EseguiMacro", TR("E&xecute command"), QKeySequence(Qt::Key_F6), "execute", true},
        {"RigheInsert", TR("&Insert rows..."), QKeySequence(Qt::CTRL + Qt::Key_Plus), nullptr,
         false},
        {"RigheAdd", TR("&Add rows..."), none, "rigaadd", false},
        {"RigheDuplica", TR("Duplicate ro&ws..."), none, nullptr, false},
        {"RigheCopy", TR("Cop&y rows"), QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_C), nullptr,
         false},
        {"RigheDelete", TR("&Delete rows..."), QKeySequence(Qt::CTRL + Qt::Key_Minus), "rigadel",
         false},
        {"RighePaste", TR("In&sert copied rows"), QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_V),
         nullptr, false},
        {"RigheProteggi", TR("Pr&otect rows..."), none, nullptr, false},
        {"RigheSproteggi", TR("Unprot&ect rows..."), none, nullptr, false},
        {"RigheAddOne", TR("A&dd row"), QKeySequence(Qt::CTRL + Qt::Key_Enter), "rigaadd", false},
        {"TestoFind", TR("&Search..."), QKeySequence(QKeySequence::Find), "find", false},
        {"TestoFindNext", TR("Search &next"), QKeySequence(QKeySequence::FindNext), "findnext",
         false},
        {"TestoReplace", TR("&Replace..."), QKeySequence(QKeySequence::Replace), nullptr, false},
        {"CampoRinomina", TR("Rena&me..."), none, nullptr, false},
        {"VaiAllaRiga", TR("&Go to..."), QKeySequence(Qt::Key_F5), nullptr, false},
        {"VaiAllaRigaCollegata", TR("Go to &original row"), QKeySequence(Qt::SHIFT + Qt::Key_F5),
         nullptr, false},
        {"RigheEstrai", TR("Ex&tract rows..."), none, nullptr, false},
        {"RigheSort", TR("Sort ro&ws..."), none, nullptr, false},
        {"RigheImporta", TR("&Import rows..."), none, nullptr, false},
        {"ListaCampiModifica", TR("&Columns setup..."), none, "campi", false},
        {"ListaVisteModifica", TR("&Views setup..."), none, nullptr, false},
        {"RigheEstraiStessoContentuto", TR("Extract rows"), none, nullptr, false},
        {"apriDocInvoiceTriggered", TR("Open invoice link"), none, nullptr, false},
        {"StileSetDefault", TR("&Default style"), none, nullptr, false},
        {"StileSet8Points", TR("&8 points"), none, nullptr, false},
        {"StileSet10Points", TR("1&0 points"), none, nullptr, false},
        {"StileSet12Points", TR("1&2 points"), none, nullptr, false},
        {"StileSet14Points", TR("1&4 points"), none, nullptr, false},
        {"StileSet12PointsBold", TR("12 &points bold"), none, nullptr, false},
        {"StileSet14PointsBold", TR("14 p&oints bold"), none, nullptr, false},
        {"StileSetBold", TR("&Bold"), QKeySequence(QKeySequence::Bold), nullptr, false},
        {"StileSetItalic", TR("&Italic"), QKeySequence(QKeySequence::Italic), nullptr, false},
        {"StileModificaDefault", TR("Modify default st&yle..."), none, nullptr, false},
        {"RigaCalcolaAltezza", TR("Calculate row &height"), none, nullptr, false},
        {"RigheCalcolaAltezza", TR("Calculate all &row heights"), none, nullptr, false},
        {"RigheAzzeraAltezza", TR("Re&set all row heights"), none, nullptr, false},
        {"TogglePageBreak", TR("Pa&ge break"), none, nullptr, false},
    };
#undef TR
    for (const Entry &entry : entries) {
        QAction *target = m_actions.value(QString::fromLatin1(entry.name));
        if (!target)
            continue;
        // The lookup happens on each run, so calling the method again after a change of language
        // replaces the texts of the existing actions.
        target->setText(TrView(entry.text));
        if (!entry.shortcut.isEmpty())
            target->setShortcut(entry.shortcut);
        // By default a shortcut works within its window; F4 and F6 are widened to the whole
        // application.
        if (entry.applicationWide)
            target->setShortcutContext(Qt::ApplicationShortcut);
        if (entry.icon)
            target->setIcon(LoadAppIcon(entry.icon));
    }
    // Qt tells the keypad's Enter from the main Return key, so both are given. This must follow
    // the loop, whose setShortcut replaces the whole list with the keypad form.
    if (QAction *addRow = m_actions.value(QStringLiteral("RigheAddOne")))
        addRow->setShortcuts({QKeySequence(Qt::CTRL + Qt::Key_Enter),
                              QKeySequence(Qt::CTRL + Qt::Key_Return)});
    const QString exportTo = AppText(AppText::ARCHIVIA_RIGHE_TO).GetText();
    const struct
    {
        const char *name;
        const char *format;
    } exports[] = {{"RigheEsportaHtml", "&Html"},
                   {"RigheEsportaExcel", "&Excel"},
                   {"RigheEsportaXml", "&Xml"},
                   {"RigheEsportaTxt", "&Txt"},
                   {"RigheEsportaPdf", "&Pdf"}};
    for (const auto &entry : exports) {
        // replace changes the string it is called on, hence the copy of the pattern for each
        // format. A pattern "To %1" would give "To &Html...". The format names are not translated,
        // and their ampersands set the menu keys.
        if (QAction *target = m_actions.value(QString::fromLatin1(entry.name)))
            target->setText(QString(exportTo).replace(QLatin1String("%1"),
                                                      QString::fromLatin1(entry.format)) +
                            QLatin1String("..."));
    }
    editMenu->setTitle(TrView("&Edit"));
    dataMenu->setTitle(TrView("&Data"));
    exportMenu->setTitle(TrView("&Export rows"));
    formatMenu->setTitle(TrView("F&ormat"));
    // Comes last because it rewrites the undo and redo texts set above. It uses the three
    // composition buttons without testing them, so they have to exist before this method is
    // called, as do the menus.
    AggiornaActions();
}

void TabDatiView::AggiornaActions()
{
    AggiornaDataActions();
    AggiornaEditActions();
    AggiornaFormatActions();
    // The composition buttons follow the same rule as the menu actions: off while a long operation
    // runs.
    const bool free = !IsBusy();
    editFavoriteButton->setEnabled(free);
    selectFavoriteButton->setEnabled(free);
    refreshReportButton->setEnabled(free);
}

void TabDatiView::AggiornaEditActions()
{
    const bool free = !IsBusy();
    for (const char *name :
         {"EditCut", "EditCopy", "EditInsert", "EditPaste", "SelectAll", "CampoRiprendiDaSopra",
          "EseguiMacro", "RigheInsert", "RigheAddOne", "RigheAdd", "RigheDuplica", "RigheCopy",
          "RigheDelete", "RigheProteggi", "RigheSproteggi"}) {
        // The lookup is by text, so a name missing from the map is skipped without notice.
        if (QAction *target = m_actions.value(QString::fromLatin1(name)))
            target->setEnabled(free);
    }
    const RigheCopiate *store = GetClipboardRighe();
    // Depends on the row store rather than on the selection, which is why RigheCopy calls this
    // method on its way out, also after an empty copy.
    if (QAction *paste = m_actions.value(QStringLiteral("RighePaste")))
        paste->setEnabled(store && !store->IsEmpty());
    AggiornaUndoRedoActions();
}

void TabDatiView::AggiornaDataActions()
{
    const bool free = !IsBusy();
    for (const char *name :
         {"VaiAllaRiga", "ListaVisteModifica", "TestoFind", "TestoFindNext", "TestoReplace",
          "RigheEstrai", "RigheSort", "ListaCampiModifica", "RigheEstraiStessoContentuto",
          "apriDocInvoiceTriggered", "RigheEsportaTxt", "RigheEsportaXml", "RigheEsportaHtml",
          "RigheEsportaExcel", "RigheEsportaPdf"}) {
        if (QAction *target = m_actions.value(QString::fromLatin1(name)))
            target->setEnabled(free);
    }
    // Rows are read from a text only where the import library is installed.
    if (QAction *import = m_actions.value(QStringLiteral("RigheImporta")))
        import->setEnabled(free && kiv::GetRowTextReader() != nullptr);
    const QModelIndex current = tbvVista ? tbvVista->currentIndex() : QModelIndex();
    // The append row is shown in the view but is not yet in the table, so commands that need a
    // stored row treat it as no row. HasTable is tested first, as unit is used after it.
    const bool onTableRow = HasTable() && current.isValid() && current.row() < unit->GetRowCount();
    if (QAction *rename = m_actions.value(QStringLiteral("CampoRinomina"))) {
        // Renaming needs document logic, a valid column and the logic's consent for this very
        // cell. It stays off if one of them is missing.
        bool renamable = false;
        if (free && onTableRow) {
            KivAction *logic = unit->GetDocument()->GetAction();
            const TipoDefCampo definition = model->GetDefCampo(current.column());
            renamable = logic && definition.Valid &&
                        logic->CheckCellWithParts(unit->GetId(), current.row(), definition.Number);
        }
        rename->setEnabled(renamable);
    }
    if (QAction *original = m_actions.value(QStringLiteral("VaiAllaRigaCollegata")))
        original->setEnabled(free && onTableRow &&
                             model->GetRiga(current.row()).GetRigaOrigine() >= 0);
}

void TabDatiView::AggiornaFormatActions()
{
    const bool free = !IsBusy();
    const int style = currentRowStyle();
    // The size is taken out of the style code, since bold and italic are kept as bits in the same
    // number and a direct comparison would fail for a bold row.
    const int size = StileRiga::SizeCode(style);
    const struct
    {
        const char *name;
        bool ticked;
    } ticks[] = {
        {"StileSetDefault", size == 0},
        {"StileSet8Points", size == 80},
        {"StileSet10Points", size == 100},
        {"StileSet12Points", size == 120},
        {"StileSet14Points", size == 140},
        {"StileSetBold", (style & StileRiga::Bold) != 0},
        {"StileSetItalic", (style & StileRiga::Italic) != 0},
        {"TogglePageBreak",
         model && model->IsPageBreak(tbvVista->currentIndex().row())},
    };
    for (const auto &tick : ticks) {
        // setChecked does not emit triggered, so showing the state does not run the style command.
        if (QAction *target = m_actions.value(QString::fromLatin1(tick.name)))
            target->setChecked(tick.ticked);
    }
    for (const char *name :
         {"StileSetDefault", "StileSet8Points", "StileSet10Points", "StileSet12Points",
          "StileSet14Points", "StileSet12PointsBold", "StileSet14PointsBold", "StileSetBold",
          "StileSetItalic", "StileModificaDefault", "RigaCalcolaAltezza", "RigheCalcolaAltezza",
          "RigheAzzeraAltezza", "TogglePageBreak"}) {
        if (QAction *target = m_actions.value(QString::fromLatin1(name)))
            target->setEnabled(free);
    }
}

void TabDatiView::AggiornaUndoRedoActions()
{
    QAction *undo = m_actions.value(QStringLiteral("Undo"));
    QAction *redo = m_actions.value(QStringLiteral("Redo"));
    if (!undo || !redo)
        return;
    const bool free = !IsBusy();
    // One string serves both questions, so the undo text has to be set on its action before
    // RedoEnabled fills the string again.
    QString text;
    const bool canUndo = UndoEnabled(text);
    undo->setText(text);
    // The text follows the history even during a long operation; just the enabling waits until it
    // is over.
    undo->setEnabled(free && canUndo);
    const bool canRedo = RedoEnabled(text);
    redo->setText(text);
    redo->setEnabled(free && canRedo);
}

// ---- Right-click menus ------------------------------------------------------------------

QMenu *TabDatiView::buildTableContextMenu()
{
    // Created without a parent, so nothing deletes it but the caller. The actions added to it
    // belong to the view and outlive the menu.
    auto *menu = new QMenu(unit ? unit->GetXmlName() : QString());
    menu->setTitle(unit ? unit->GetXmlName() : QString());
    if (!HasTable())
        return menu;
    // The rows whose cells are all selected, also when single cells are selected beside them.
    int fullRows = 0;
    const QItemSelectionModel *selection = tbvVista->selectionModel();
    for (const int row : tbvVista->selectedRowNumbers()) {
        // The row list can include rows with a few selected cells, so each is tested for a full
        // selection. One whole row plus a cell elsewhere gives 1.
        if (selection->isRowSelected(row, QModelIndex()))
            ++fullRows;
    }
    const QModelIndex current = tbvVista->currentIndex();
    // The jump to the original row needs one clear row, so it is left out when several full rows
    // are selected, and when the current row has no origin.
    if (fullRows <= 1 && current.isValid() && model->GetRiga(current.row()).GetRigaOrigine() >= 0)
        menu->addAction(m_actions.value(QStringLiteral("VaiAllaRigaCollegata")));
    KivAction *logic = unit->GetDocument()->GetAction();
    // Asks the document's logic what kind of column the current cell is in. Without logic or a
    // current cell the kind is 0, which leads to the extract command instead of the card entry.
    const int kind = logic && current.isValid()
                         ? logic->GetColumnKind(unit->GetId(),
                                                model->GetDefCampo(current.column()).Number)
                         : 0;
    if (kind != 0) {
        // One action serves both uses, so its text is set on each build; otherwise it would keep
        // the wording of the last cell clicked.
        accountCardAction->setText(kind == 7 ? TrView("&Open link") : TrView("Account &cards..."));
        menu->addAction(accountCardAction);
    } else {
        menu->addAction(m_actions.value(QStringLiteral("RigheEstraiStessoContentuto")));
    }
    menu->addSeparator();
    const auto add = [this, menu](const QStringList &names) {
        for (const QString &name : names) {
            if (name.isEmpty())
                menu->addSeparator();
            else
                menu->addAction(m_actions.value(name));
        }
    };
    // Cell commands are offered while no row is fully selected. As soon as one is, the menu keeps
    // to the row commands below, so a click on whole rows cannot be taken for one on cells.
    if (fullRows == 0)
        add({QStringLiteral("EditCut"), QStringLiteral("EditCopy"), QStringLiteral("EditPaste"),
             QString(), QStringLiteral("EditInsert"), QString(),
             QStringLiteral("CampoRiprendiDaSopra"), QStringLiteral("EseguiMacro"), QString()});
    add({QStringLiteral("SelectAll"), QString(), QStringLiteral("RigheDelete"),
         QStringLiteral("RigheInsert"), QStringLiteral("RigheDuplica"), QString(),
         QStringLiteral("RigheCopy"), QStringLiteral("RighePaste"), QString(),
         QStringLiteral("RigheProteggi"), QStringLiteral("RigheSproteggi")});
    return menu;
}

void TabDatiView::tableContextMenu(const QPoint &point)
{
    // exec returns when the menu is closed, and the unique_ptr then deletes the menu; the chosen
    // action has been triggered by that time.
    std::unique_ptr<QMenu> menu(buildTableContextMenu());
    // The headers' sizes are added because the position is mapped from the whole table widget,
    // whose origin lies above and to the left of the cells. With point (100, 50), a row header 40
    // wide and a column header 25 high, the result is (131, 66).
    const QPoint shifted(point.x() + tbvVista->verticalHeader()->width() - 9,
                         point.y() + tbvVista->horizontalHeader()->height() - 9);
    menu->exec(tbvVista->mapToGlobal(shifted));
}

void TabDatiView::tableVertHeaderContextMenu(const QPoint &point)
{
    if (!model)
        return;
    const int row = tbvVista->verticalHeader()->logicalIndexAt(point);
    if (row < 0)
        return;
    // The menu opens on a row that is already selected, which keeps a selection of several rows
    // intact. On another row the right click selects it, and the menu comes with the next one.
    if (tbvVista->selectionModel()->isRowSelected(row, QModelIndex())) {
        tableContextMenu(point);
        return;
    }
    tbvVista->selectRow(row);
}

void TabDatiView::tableHorizHeaderContextMenu(const QPoint &point)
{
    if (!model)
        return;
    const int column = tbvVista->horizontalHeader()->logicalIndexAt(point);
    // A column that is already selected is left alone, so a selection of several columns survives
    // the right click. Outside the columns the index is -1 and nothing happens.
    if (column >= 0 && !tbvVista->selectionModel()->isColumnSelected(column, QModelIndex()))
        tbvVista->selectColumn(column);
}

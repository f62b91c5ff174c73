/*
 * Keeps one table of a document: its structure, its rows, a second list of stored rows and two key
 * indexes over the rows. A cell edit asks the document's KivAction first, changes the row, asks
 * the action again, then marks the table and signals the views; inserting, sorting and replacing
 * the whole list skip the action. The indexes are only flagged dirty by a change and are rebuilt
 * by the next lookup. All view signals about rows pass through one nesting counter, so that inside
 * an open reset or bulk change the views hear nothing until the outermost end.
 */
#include "kdtabdati.h"

#include "appmsg.h"
#include "apptext.h"
#include "gruppoundo.h"
#include "kivaction.h"
#include "kivcartella.h"
#include "msgmgr.h"
#include "operazioneundo.h"
#include "strucampichiavisort.h"
#include "strurigheestrai.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <memory>

namespace {
// Column argument of the row hooks for a row that goes away or comes back whole.
constexpr int WholeRow = -1;
// Column argument of the row hooks for a row replaced by SetRiga.
constexpr int ReplacedRow = -2;

// RemoveRighe steps twice for each row, once per pass, which is why it announces 2 * n steps.
// Without a wait tool the call does nothing.
void ProgressStep()
{
    if (WaitTool *tool = WaitTool::Instance())
        tool->Step();
}
} // namespace

KDTabDati::KDTabDati(KivCartella *owner, int tableId) : KivDataUnit(owner, tableId)
{
    m_righe.SetTipo(ListaRighe::TIPO_RIGHE);
    m_righeMemorizzate.SetTipo(ListaRighe::TIPO_RIGHEMEMORIZZATE);
}

// The indexes are not copied but marked dirty, so the copy builds its own at its first lookup and
// a copy that is never searched pays nothing for them.
KDTabDati::KDTabDati(const KDTabDati &other)
    : KivDataUnit(other.GetDocument(), other.GetId()), m_struttura(other.m_struttura),
      m_righe(other.m_righe), m_righeMemorizzate(other.m_righeMemorizzate),
      m_keyColumn1(other.m_keyColumn1), m_index1Dirty(true), m_keyColumn2(other.m_keyColumn2),
      m_index2Dirty(true)
{
    CopyUnitMembers(other);
}

KDTabDati::~KDTabDati() = default;

void KDTabDati::LeaveRowsToProcessEnd()
{
    // Freeing a large book cell by cell takes longer than a command-line run spends on
    // anything else after its command; the system takes the whole memory back at once when
    // the process goes. Held from a global, so leak checkers see it as reachable.
    struct Kept
    {
        ListaRighe rows;
        ListaRighe storedRows;
        KeyIndex index1;
        KeyIndex index2;
    };
    // Never deleted on purpose: a static object held by value would be destroyed at exit, and
    // would free the cells one by one after all.
    static auto *kept = new std::vector<Kept>();
    kept->push_back(Kept{std::move(m_righe), std::move(m_righeMemorizzate), std::move(m_index1),
                         std::move(m_index2)});
    // A moved-from list is in no defined state, so both members get fresh empty lists and the
    // table can still be used and destroyed normally.
    m_righe = ListaRighe();
    m_righeMemorizzate = ListaRighe();
    m_index1.clear();
    m_index2.clear();
    // With key column 0 the cleared index counts as up to date; with a column set, the next lookup
    // builds it from whatever rows the table holds by then.
    m_index1Dirty = m_keyColumn1 != 0;
    m_index2Dirty = m_keyColumn2 != 0;
}

// For a null unit, or one that is not a table, only the base class does its part and the result is
// still true. The IsTabDati test is what makes the static_cast below valid.
bool KDTabDati::AssignProperties(KivDataUnit *other)
{
    KivDataUnit::AssignProperties(other);
    if (!other || !other->IsTabDati())
        return true;
    const auto *table = static_cast<const KDTabDati *>(other);
    // Rows and structure change together, so the views must let go of the old ones before the
    // first assignment; the nesting opened here also mutes them until the matching end.
    NotifyViewBeginResetTable();
    m_struttura = table->m_struttura;
    m_righe = table->m_righe;
    m_righeMemorizzate = table->m_righeMemorizzate;
    SetProtected(table->IsProtected());
    m_keyColumn1 = table->m_keyColumn1;
    m_keyColumn2 = table->m_keyColumn2;
    m_index1.clear();
    m_index2.clear();
    m_index1Dirty = true;
    m_index2Dirty = true;
    NotifyViewEndResetTable();
    return true;
}

void KDTabDati::SetModified(bool flag)
{
    KivDataUnit::SetModified(flag);
    // Whoever sets the flag may have changed any cell, so both indexes are given up. Clearing the
    // flag, as after a save, changes no row and keeps them.
    if (flag) {
        m_index1Dirty = true;
        m_index2Dirty = true;
    }
}

void KDTabDati::SetStruttura(const StruTabella &structure)
{
    // The rows stay as they are; the views are reset because the set of columns they show may be
    // another.
    m_struttura = structure;
    NotifyViewResetTable();
}

// ---- Cells and rows ----------------------------------------------------------------------

bool KDTabDati::GetCampo(int row, int ncd, QString &text) const
{
    if (!m_righe.GetCampo(row, ncd, text)) {
        // The caller's string is emptied on failure, so text left from an earlier call cannot be
        // taken for the cell's content.
        text.clear();
        return false;
    }
    return true;
}

bool KDTabDati::GetCampoByKey(int keyColumn, const QString &keyText, int ncd, QString &text)
{
    text.clear();
    int row = -1;
    // Not const because the lookup may rebuild the key indexes. When several rows hold the key in
    // an indexed column, the highest row is the one read.
    if (!FindRiga(keyColumn, keyText, row))
        return false;
    return GetCampo(row, ncd, text);
}

bool KDTabDati::GetDatoCampo(int ncd, TipoDatoCampo &type) const
{
    return m_struttura.GetColonne().GetDatoCampo(ncd, type);
}

void KDTabDati::PostCellMessage(const MsgBase &message, int row, int ncd)
{
    if (MsgMgr *manager = kiv::GetDocumentMsgMgr())
        manager->AddMsgRow(message, this, row, ncd);
}

// The column must exist, then the action adjusts the text, the data type checks it, and the action
// has the last word. The text is changed in place, so after a refusal the caller may hold the
// adjusted form instead of what was typed.
bool KDTabDati::CheckCampoUtente(int row, int ncd, QString &text)
{
    TipoDatoCampo type;
    if (!GetDatoCampo(ncd, type)) {
        PostCellMessage(AppMsg(AppMsg::ERR_LOCKCOL), row, ncd);
        return false;
    }
    // Adjusting comes before CheckValue so that the type check judges the text that would be
    // stored, not the raw input.
    KivAction *action = GetAction();
    if (action)
        action->AdjustCellInput(GetId(), ncd, text);
    const int error = type.CheckValue(text);
    if (error == TipoDatoCampo::ErrInvalidDate) {
        // A date typed in another form than the one the program reads (the template's
        // country's, while the program runs under another) is refused with that form, so that
        // the user knows what to type. The message stays the catalogue's, help and all.
        if (MsgMgr *manager = kiv::GetDocumentMsgMgr())
            manager->AddMsgTextRowId(TipoDefCampo::ErrorMessage(error).GetMsgId(),
                                     TipoDefCampo::InvalidDateText(), QString(), this, row, ncd);
        return false;
    }
    if (error == TipoDatoCampo::ErrNotNumeric) {
        // A number the program cannot read as written ("1.234,5.6") is refused with the text
        // and the form the program reads, so that the user knows what to type.
        if (MsgMgr *manager = kiv::GetDocumentMsgMgr())
            manager->AddMsgTextRowId(TipoDefCampo::ErrorMessage(error).GetMsgId(),
                                     TipoDefCampo::NotNumericText(text), QString(), this, row,
                                     ncd);
        return false;
    }
    if (error != TipoDatoCampo::ErrNone) {
        PostCellMessage(TipoDefCampo::ErrorMessage(error), row, ncd);
        return false;
    }
    return action ? action->ValidateCellInput(GetId(), ncd, text) : true;
}

// Common end of the single-cell setters. SetCampo drops the secondary text, which belonged to the
// old content, while SetCampoChecked keeps it. The index is flagged before the views are told, so
// a view that searches the table in response finds the new text.
void KDTabDati::CellStored(int row, int ncd, bool dropSecond)
{
    if (dropSecond)
        m_righe.SetCampoSecondario(row, ncd, QString());
    SetModifiedBase();
    MarkIndexOfColumnDirty(ncd);
    NotifyViewFieldDataChanged(row, ncd);
}

// For changes that move or replace rows: an index maps texts to row numbers, so both are stale
// whichever columns were touched.
void KDTabDati::RowsModified()
{
    SetRowsModified();
    m_index1Dirty = true;
    m_index2Dirty = true;
}

// False has two meanings: refused by the row test, the check or RowLeaving, with nothing stored,
// or stored and then answered with false by RowEntered. A caller must not take false as proof that
// the cell is unchanged.
bool KDTabDati::SetCampo(int row, int ncd, QString &text)
{
    // Refused before any hook: the document logic must never see a row that does not exist
    // (its balances would be updated for a row the table does not have).
    if (!m_righe.IsValidIndex(row))
        return false;
    if (!CheckCampoUtente(row, ncd, text))
        return false;
    KivAction *action = GetAction();
    // The action is asked while the row still holds its old values, and RowEntered below sees the
    // new ones. Storing between the two calls is what lets the logic take the old amounts out and
    // put the new ones in.
    if (action && !action->RowLeaving(GetId(), row, ncd))
        return false;
    m_righe.SetCampo(row, ncd, text);
    const bool entered = action ? action->RowEntered(GetId(), row, ncd) : true;
    // The text is stored whatever the logic answered afterwards, so the table still marks
    // itself, its key index and the views: otherwise a lookup would find the old text, the
    // view would show it and the document could be closed without saving the new one.
    CellStored(row, ncd, true);
    return entered;
}

// The way in for computed amounts: no CheckCampoUtente, so neither the type check nor the action's
// input validation runs, but the two row hooks do. False can again mean that the amount was
// stored.
bool KDTabDati::SetCampoChecked(int row, int ncd, QString &amount, int decimals, int method,
                                int operation)
{
    if (!m_righe.IsValidIndex(row))
        return false;
    KivAction *action = GetAction();
    if (action && !action->RowLeaving(GetId(), row, ncd))
        return false;
    m_righe.SetCampoNumero(row, ncd, amount, decimals, method, operation);
    const bool entered = action ? action->RowEntered(GetId(), row, ncd) : true;
    CellStored(row, ncd, false);
    return entered;
}

// Fills a row that is not in the table yet, so there are no row hooks, no modified mark and no
// view signal, and messages carry row -1. The action validates before the type check here, the
// reverse of CheckCampoUtente. It works on a copy, so the caller's text stays as it was.
bool KDTabDati::SetCampoInRiga(TipoRiga &row, int ncd, const QString &text)
{
    QString value = text;
    KivAction *action = GetAction();
    if (action) {
        action->AdjustCellInput(GetId(), ncd, value);
        if (!action->ValidateCellInput(GetId(), ncd, value))
            return false;
    }
    TipoDatoCampo type;
    if (!GetDatoCampo(ncd, type)) {
        PostCellMessage(TipoDefCampo::ErrorMessage(TipoDatoCampo::ErrColumnNotFound), -1, ncd);
        return false;
    }
    const int error = type.CheckValue(value);
    if (error != TipoDatoCampo::ErrNone) {
        PostCellMessage(TipoDefCampo::ErrorMessage(error), -1, ncd);
        return false;
    }
    row.SetCampo(ncd, value);
    return true;
}

bool KDTabDati::SetRiga(int row, const TipoRiga &newRow)
{
    if (!m_righe.IsValidIndex(row))
        return false;
    KivAction *action = GetAction();
    if (action && !action->RowLeaving(GetId(), row, ReplacedRow))
        return false;
    m_righe.SetRiga(row, newRow);
    SetModifiedBase();
    // Flagged before RowEntered, so that a lookup made by the action already finds the new row.
    m_index1Dirty = true;
    m_index2Dirty = true;
    const bool entered = action ? action->RowEntered(GetId(), row, ReplacedRow) : true;
    // The row is replaced either way; the views must show it.
    NotifyViewRowsDataChanged(row, 1);
    return entered;
}

// The change of length is reported as rows added or removed at the end: going from 10 rows to 7
// announces 3 rows removed from row 7. The rows that remain may differ too, hence the signal for
// all data afterwards. The action's row hooks are not called.
void KDTabDati::SetRighe(const ListaRighe &list)
{
    const int oldCount = m_righe.GetCount();
    const int newCount = list.GetCount();
    if (newCount > oldCount) {
        NotifyViewBeginInsertRows(oldCount, newCount - oldCount);
        m_righe = list;
        NotifyViewEndInsertRows();
    } else if (newCount < oldCount) {
        NotifyViewBeginRemoveRows(newCount, oldCount - newCount);
        m_righe = list;
        NotifyViewEndRemoveRows();
    } else {
        m_righe = list;
    }
    NotifyViewAllDataChanged();
    RowsModified();
}

bool KDTabDati::InsertRighe(int row, const TipoRiga &newRow, bool newNumber)
{
    // A view told of rows that never arrive would show a table the rows do not match.
    if (row < 0 || row > m_righe.GetCount())
        return false;
    NotifyViewBeginInsertRows(row, 1);
    m_righe.InsertAt(row, newRow, newNumber);
    NotifyViewEndInsertRows();
    RowsModified();
    return true;
}

// With a count of 0 or less no row is added and the position is not checked, but the table is
// still marked modified and the result is true.
bool KDTabDati::InsertEmptyRows(int row, int count)
{
    if (count > 0) {
        if (row < 0 || row > m_righe.GetCount())
            return false;
        NotifyViewBeginInsertRows(row, count);
        for (int i = 0; i < count; ++i)
            m_righe.InsertAt(row, TipoRiga(), true);
        NotifyViewEndInsertRows();
    }
    RowsModified();
    return true;
}

bool KDTabDati::AppendEmptyRow()
{
    const int count = m_righe.GetCount();
    NotifyViewBeginInsertRows(count, 1);
    m_righe.AppendRiga(TipoRiga(), true);
    NotifyViewEndInsertRows();
    RowsModified();
    return true;
}

bool KDTabDati::AppendEmptyRowUndo(GruppoUndo *group, int column)
{
    if (IsProtected())
        return false;
    // Recorded before the row is added, while the row count is still the index the new row will
    // get: with 12 rows the operation notes row 12, count 1.
    if (group)
        group->AddOperation(OperazioneUndo::RIGHE_INSERITE, this, GetRowCount(), 1, column);
    return AppendEmptyRow();
}

bool KDTabDati::AppendEmptyRowMacro(int column)
{
    KivCartella *document = GetDocument();
    if (!document)
        return AppendEmptyRowUndo(nullptr, column);
    // The unique_ptr frees the group when the table is protected and nothing is appended; on
    // success release() hands it over to the undo history.
    auto step = std::make_unique<GruppoUndo>(AppText(AppText::UNDO_RIGHEINSERISCI));
    if (!AppendEmptyRowUndo(step.get(), column))
        return false;
    document->GetStoriaUndo().AddGroup(step.release());
    return true;
}

bool KDTabDati::RemoveRighe(int first, int count)
{
    const int lastIndex = m_righe.GetCount() - 1;
    if (first < 0 || first > lastIndex)
        return false;
    // A count of 0 or less removes one row, and a range past the end is cut: with 10 rows, first 8
    // and count 5, last goes from 12 to 9 and n is 2.
    int last = count > 0 ? first + count - 1 : first;
    if (last > lastIndex)
        last = lastIndex;
    const int n = last - first + 1;

    NotifyViewBeginRemoveRows(first, n);
    {
        WaitToolOperation operation(AppText(AppText::WAIT_ELIMINARIGHE).GetText(), 2L * n);
        if (KivCartella *document = GetDocument())
            document->GetStoriaUndo().SetEditedTable(this);
        KivAction *action = GetAction();
        // The action hears of all the rows before the first one is removed, so each row number it
        // gets is still valid. Its answer is not used: the removal cannot be refused here.
        for (int row = first; row <= last; ++row) {
            ProgressStep();
            if (action)
                action->CallRowLeaving(GetId(), row, WholeRow);
        }
        // A cancel request does not stop here: the views were told n rows go away.
        for (int i = 0; i < n; ++i) {
            ProgressStep();
            // The rows below move up after each removal, so the next one to go is again at first.
            m_righe.RemoveAt(first);
        }
    }
    NotifyViewEndRemoveRows();
    RowsModified();
    return true;
}

bool KDTabDati::SetRowAttribute(int row, int mark)
{
    if (!m_righe.SetStato(row, mark))
        return false;
    NotifyViewHeaderDataChanged(Qt::Vertical, row, 1);
    return true;
}

void KDTabDati::SetRigheMemorizzate(const ListaRighe &list)
{
    m_righeMemorizzate = list;
    SetModifiedFlag(true);
}

// 0 is also the answer for a row that does not exist, so it does not prove that the row is there.
int KDTabDati::GetStatoRiga(int row) const
{
    return m_righe.IsValidIndex(row) ? m_righe.At(row).GetStato() : 0;
}

int KDTabDati::GetStileRiga(int row) const
{
    return m_righe.IsValidIndex(row) ? m_righe.At(row).GetStile() : 0;
}

bool KDTabDati::IsRigaProtetta(int row) const
{
    return m_righe.IsValidIndex(row) && m_righe.At(row).GetProtezione() != 0;
}

bool KDTabDati::HasRigheProtette(int from, int to) const
{
    // The range is cut to the existing rows: -3 to 100 in a table of 5 rows tests 0 to 4. An empty
    // range gives false.
    const int end = qMin(to, m_righe.GetCount() - 1);
    for (int row = qMax(from, 0); row <= end; ++row) {
        if (m_righe.At(row).GetProtezione() != 0)
            return true;
    }
    return false;
}

bool KDTabDati::HasRigheStato2() const
{
    return m_righe.CountRows(0) > 0;
}

// ---- Key indexes -------------------------------------------------------------------------

void KDTabDati::SetKeyColumn2(int ncd)
{
    // This sets the column of the first index, the one lookups compare first; SetKeyColumn sets
    // that of the second.
    m_keyColumn1 = ncd;
    m_index1Dirty = true;
}

void KDTabDati::SetKeyColumn(int ncd)
{
    m_keyColumn2 = ncd;
    m_index2Dirty = true;
}

// When both key columns are the same only the first index is flagged, which is enough because
// FindRiga and CountRowsWithValue then use the first one.
void KDTabDati::MarkIndexOfColumnDirty(int ncd)
{
    if (ncd == m_keyColumn1)
        m_index1Dirty = true;
    else if (ncd == m_keyColumn2)
        m_index2Dirty = true;
}

// Called by each lookup, so a long run of edits costs one rebuild at the next search instead of
// one per edit.
void KDTabDati::RefreshIndexes()
{
    if (m_index1Dirty) {
        m_righe.BuildKeyIndex(m_index1, m_keyColumn1);
        m_index1Dirty = false;
    }
    if (m_index2Dirty) {
        m_righe.BuildKeyIndex(m_index2, m_keyColumn2);
        m_index2Dirty = false;
    }
}

bool KDTabDati::RebuildKeyIndexes(bool force)
{
    if (force) {
        m_index1Dirty = true;
        m_index2Dirty = true;
    }
    RefreshIndexes();
    return true;
}

bool KDTabDati::FindRiga(int ncd, const QString &text, int &row)
{
    row = -1;
    // Empty cells are not keys: an empty text is never found, and CountRowsWithValue counts it as
    // 0.
    if (text.isEmpty())
        return false;
    RefreshIndexes();
    const KeyIndex *index = nullptr;
    if (ncd == m_keyColumn1)
        index = &m_index1;
    else if (ncd == m_keyColumn2)
        index = &m_index2;
    if (index) {
        // value() yields the entry inserted last: the highest row holding the text.
        const auto found = index->constFind(text);
        if (found == index->constEnd())
            return false;
        row = found.value();
        return true;
    }
    // Any other column has no index and is searched in the rows themselves.
    return m_righe.FindValue(ncd, text, row);
}

int KDTabDati::CountRowsWithValue(int ncd, const QString &text)
{
    if (text.isEmpty())
        return 0;
    RefreshIndexes();
    if (ncd == m_keyColumn1)
        return m_index1.count(text);
    if (ncd == m_keyColumn2)
        return m_index2.count(text);
    return m_righe.CountValue(ncd, text);
}

// ---- Whole-table operations --------------------------------------------------------------

void KDTabDati::Sort(StruCampiChiaviSort &keys)
{
    for (int i = 0; i < StruCampiChiaviSort::MaxChiavi; ++i) {
        // A column of 0 or less marks an unused key slot. For the others the data type comes from
        // the table's structure and is written into the caller's keys; a column the structure does
        // not know keeps the type the caller gave.
        if (keys.colonna[i] <= 0)
            continue;
        TipoDatoCampo type;
        if (GetDatoCampo(keys.colonna[i], type))
            keys.tipoDato[i] = type.Datatype;
    }
    m_righe.Sort(keys);
    NotifyViewAllDataChanged();
    RowsModified();
}

void KDTabDati::ExtractRows(const StruRigheEstrai &condition)
{
    // The rows that stay need not form one block, so the views get a reset instead of a removal of
    // a range.
    NotifyViewBeginResetTable();
    m_righe.Extract(condition);
    NotifyViewEndResetTable();
    RowsModified();
}

bool KDTabDati::ReformatNumbers(int ncd, int decimals, int method, bool zeroAsText)
{
    m_righe.ReformatNumbers(ncd, decimals, method, zeroAsText);
    m_righeMemorizzate.ReformatNumbers(ncd, decimals, method, zeroAsText);
    return true;
}

void KDTabDati::SetPreferiti(const QString &id, const QString &name)
{
    m_preferitiId = id;
    m_preferitiNome = name;
    emit PreferitiChanged();
}

// ---- Notifications -----------------------------------------------------------------------

bool KDTabDati::EndNesting(bool forceReset)
{
    // Returns true when no level is open any more, which is when the caller emits its signal. Two
    // begins give 2; the first end leaves 1 and stays silent, the second reaches 0. An end without
    // a begin stays at 0 and also returns true. A forced reset closes all levels at once.
    if (forceReset)
        m_resetNesting = 0;
    else if (m_resetNesting > 0)
        --m_resetNesting;
    return m_resetNesting == 0;
}

void KDTabDati::NotifyViewAllDataChanged()
{
    if (m_resetNesting == 0)
        emit AllDataChanged();
}

void KDTabDati::NotifyViewBeginAllDataChange()
{
    // Emits nothing itself: everything until the matching end is replaced by the single
    // AllDataChanged sent there. A begin without its end would leave the views mute.
    ++m_resetNesting;
}

void KDTabDati::NotifyViewBeginInsertRows(int first, int count)
{
    // The end signal carries no count and cannot skip an empty range, so callers must not open an
    // insert or a removal of 0 rows; those in this class pass at least 1.
    if (m_resetNesting == 0 && count != 0)
        emit BeginInsertRows(first, count);
}

void KDTabDati::NotifyViewBeginRemoveRows(int first, int count)
{
    if (m_resetNesting == 0 && count != 0)
        emit BeginRemoveRows(first, count);
}

void KDTabDati::NotifyViewBeginResetTable()
{
    // Emitted before the counter goes up, otherwise the outermost begin would silence itself.
    if (m_resetNesting == 0)
        emit BeginResetTable();
    ++m_resetNesting;
}

void KDTabDati::NotifyViewColumnDataChanged(int ncd)
{
    if (m_resetNesting == 0)
        emit ColumnDataChanged(ncd);
}

void KDTabDati::NotifyViewFieldDataChanged(int row, int ncd)
{
    if (m_resetNesting == 0)
        emit FieldDataChanged(row, ncd);
}

void KDTabDati::NotifyViewEndAllDataChange(bool forceReset)
{
    if (EndNesting(forceReset))
        emit AllDataChanged();
}

void KDTabDati::NotifyViewEndAllDataChange()
{
    NotifyViewEndAllDataChange(false);
}

void KDTabDati::NotifyViewEndInsertRows()
{
    if (m_resetNesting == 0)
        emit EndInsertRows();
}

void KDTabDati::NotifyViewEndRemoveRows()
{
    if (m_resetNesting == 0)
        emit EndRemoveRows();
}

void KDTabDati::NotifyViewEndResetTable(bool forceReset)
{
    if (EndNesting(forceReset))
        emit EndResetTable();
}

void KDTabDati::NotifyViewEndResetTable()
{
    NotifyViewEndResetTable(false);
}

void KDTabDati::NotifyViewHeaderDataChanged(Qt::Orientation orientation, int first, int count)
{
    if (m_resetNesting == 0)
        emit HeaderDataChanged(orientation, first, count);
}

void KDTabDati::NotifyViewHeaderDataChanged(Qt::Orientation orientation, int first)
{
    NotifyViewHeaderDataChanged(orientation, first, 1);
}

void KDTabDati::NotifyViewRowsDataChanged(int row, int count)
{
    if (m_resetNesting == 0 && count != 0)
        emit RowDataChanged(row, count);
}

void KDTabDati::NotifyViewRowsDataChanged(int row)
{
    NotifyViewRowsDataChanged(row, 1);
}

void KDTabDati::NotifyViewResetTable()
{
    if (m_resetNesting == 0)
        emit ResetTable();
}

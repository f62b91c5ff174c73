#include "operazioneundo.h"

#include "appmsg.h"
#include "kdtabdati.h"
#include "kivaction.h"
#include "kivcartella.h"
#include "strutabella.h"
#include "waittool.h"
#include "waittooloperation.h"
#include "tableresetguard.h"

#include <QVector>

namespace {

// Undo and redo never stop half way: the answer of a progress step is not consulted.
void UndoOpProgressStep()
{
    if (WaitTool *tool = WaitTool::Instance())
        tool->Step();
}

QString RestoreTitle()
{
    return AppMsg(AppMsg::RIPRISTINODATI).GetText();
}

void CallRowLeaving(KDTabDati *table, int row)
{
    if (KivAction *action = table->GetAction())
        action->CallRowLeaving(table->GetId(), row, -1);
}

void CallRowEntered(KDTabDati *table, int row)
{
    if (KivAction *action = table->GetAction())
        action->CallRowEntered(table->GetId(), row, -1);
}

// The table offers no silent write to its rows list, so a changed copy of the whole list is
// put in place while a notification level is open (the table then emits nothing) and the
// views learn of it by the closing signal. The list shares its rows with the table's, so
// only the changed rows are copied. A change of the number of rows needs a reset, so that
// no view ever sees a row count it was not told about; SetRighe also marks both key indexes
// dirty, so a lookup after an undo never answers from rows that have moved.
void PutRowsWithReset(KDTabDati *table, const ListaRighe &rows)
{
    kiv::TableResetGuard reset(table);
    table->SetRighe(rows);
}

void PutRowsSameCount(KDTabDati *table, const ListaRighe &rows)
{
    kiv::TableResetGuard change(table, kiv::TableResetGuard::Kind::AllData);
    table->SetRighe(rows);
}

} // namespace

OperazioneUndo::OperazioneUndo(int kind, KDTabDati *table, int row, int count,
                               const Posizione &position)
    : m_kind(kind), m_table(table), m_hadTable(table != nullptr), m_position(position), m_row(row),
      m_count(count)
{
    if (table) {
        m_document = table->GetDocument();
        m_tableModified = table->IsModified();
    }
}

OperazioneUndo::OperazioneUndo(int kind, KivCartella *document) : m_kind(kind), m_document(document)
{
}

OperazioneUndo::~OperazioneUndo() = default;

void OperazioneUndo::HandOverSavedRows(std::vector<ListaRighe> &rows)
{
    if (m_savedRows.GetCount() > 0) {
        rows.push_back(std::move(m_savedRows));
        m_savedRows = ListaRighe();
    }
    if (m_savedSystemRows) {
        rows.push_back(std::move(*m_savedSystemRows));
        m_savedSystemRows.reset();
    }
    if (m_counter)
        m_counter->HandOverSavedRows(rows);
}

void OperazioneUndo::AddSavedRow(const TipoRiga &row, int index)
{
    m_savedRows.AppendRiga(TipoRiga(row, index), false);
}

KDTabDati *OperazioneUndo::GetTable() const
{
    return m_table.data();
}

KivCartella *OperazioneUndo::GetDocument() const
{
    return m_document.data();
}

void OperazioneUndo::SetSavedStructure(const StruTabella &structure)
{
    m_savedStructure = std::make_unique<StruTabella>(structure);
}

const ListaRighe *OperazioneUndo::GetSavedSystemRows() const
{
    return m_savedSystemRows ? &*m_savedSystemRows : nullptr;
}

bool OperazioneUndo::MakeCounter(int kind, int row, int count)
{
    if (m_counter || m_isCounter)
        return false;
    if (m_hadTable)
        m_counter =
            std::make_unique<OperazioneUndo>(kind, m_table.data(), row, count, Posizione(row, 0));
    else
        m_counter = std::make_unique<OperazioneUndo>(kind, m_document.data());
    m_counter->m_isCounter = true;
    return true;
}

void OperazioneUndo::RestoreSystemRows(bool counterJustMade)
{
    KivCartella *document = m_document.data();
    if (!m_savedSystemRows || !document)
        return;
    KDTabDati *system = document->GetTabDati(KivDataUnit::ID_SYSTEMTABLE);
    if (!system)
        return;
    // The system-key rows are the stored form of the document's base data: they are brought up
    // to date before being saved for a redo, and the base data follow the restored rows.
    document->ScriviDatiBase();
    kiv::TableResetGuard reset(system);
    if (counterJustMade && m_counter && !m_counter->m_savedSystemRows)
        m_counter->m_savedSystemRows = system->GetRighe();
    system->SetRighe(*m_savedSystemRows);
    document->LeggiDatiBase();
}

void OperazioneUndo::RestoreStructure()
{
    KDTabDati *table = m_table.data();
    if (!m_savedStructure || !table)
        return;
    if (m_counter && !m_counter->m_savedStructure)
        m_counter->m_savedStructure = std::make_unique<StruTabella>(table->GetStruttura());
    table->SetStruttura(*m_savedStructure);
}

void OperazioneUndo::RestoreName()
{
    KDTabDati *table = m_table.data();
    if (!m_savedName || !table)
        return;
    if (m_counter && !m_counter->m_savedName)
        m_counter->m_savedName = table->GetDisplayName();
    table->SetName(*m_savedName);
}

void OperazioneUndo::RestoreOwnState(bool counterJustMade)
{
    RestoreSystemRows(counterJustMade);
    RestoreStructure();
    RestoreName();
}

void OperazioneUndo::MarkModified()
{
    if (KDTabDati *table = m_table.data()) {
        table->SetModified(m_tableModified);
        if (KivCartella *document = table->GetDocument())
            document->SetModified(true);
    } else if (KivCartella *document = m_document.data()) {
        document->SetModified(true);
    }
}

void OperazioneUndo::Run()
{
    // The table was deleted after this was recorded: there is nothing left to restore into,
    // and the saved state must not leak into another table or the document.
    if (IsTableGone())
        return;
    KDTabDati *table = m_table.data();
    switch (m_kind) {
    case RIGHE_CANCELLATE:
        if (!table)
            return;
        RunRowsDeleted(table);
        break;
    case RIGHE_INSERITE:
        if (!table)
            return;
        RunRowsInserted(table);
        break;
    case RIGHE_MODIFICATE:
        if (!table)
            return;
        RunRowsChanged(table);
        break;
    case TABELLA:
    case TABELLA_RIGHE:
        if (!table)
            return;
        RunTable(table, m_kind == TABELLA_RIGHE);
        break;
    case RIGHE_MEMORIZZATE:
        if (!table)
            return;
        RunMemorized(table);
        break;
    case SISTEMA:
        RunSystem();
        break;
    case STILE_RIGHE:
        if (!table)
            return;
        RunStyles(table);
        break;
    default:
        return;
    }
    MarkModified();
}

void OperazioneUndo::RunRowsDeleted(KDTabDati *table)
{
    const int n = m_savedRows.GetCount();
    // Rows put back beyond the end could not be inserted while the views were told they
    // were: the position is held to the table as it is now.
    const int at = qBound(0, m_row, table->GetRowCount());
    const bool justMade = MakeCounter(RIGHE_INSERITE, at, n);
    RestoreOwnState(justMade);

    WaitToolOperation progress(RestoreTitle(), 2L * n);
    ListaRighe rows = table->GetRighe();
    for (int i = 0; i < n; ++i) {
        // Row numbers are kept: a redo and a later undo see the same rows again.
        rows.InsertAt(at + i, TipoRiga(m_savedRows.At(i), 0), false);
        UndoOpProgressStep();
    }
    PutRowsWithReset(table, rows);
    for (int i = 0; i < n; ++i) {
        CallRowEntered(table, at + i);
        UndoOpProgressStep();
    }
}

void OperazioneUndo::RunRowsInserted(KDTabDati *table)
{
    const int first = m_row;
    const int rowCount = table->GetRowCount();
    // Only rows that exist are removed, and announced as removed.
    int n = 0;
    if (first >= 0 && first < rowCount && m_count > 0)
        n = qMin(m_count, rowCount - first);

    const bool justMade = MakeCounter(RIGHE_CANCELLATE, m_row, 1);
    WaitToolOperation progress(RestoreTitle(), 2L * qMax(m_count, 0) + 2);
    if (justMade) {
        UndoOpProgressStep();
        const ListaRighe &current = table->GetRighe();
        for (int i = 0; i < n; ++i)
            m_counter->AddSavedRow(current.At(first + i), first + i);
    }
    RestoreOwnState(justMade);
    if (n == 0)
        return;

    for (int i = 0; i < n; ++i) {
        CallRowLeaving(table, first + i);
        UndoOpProgressStep();
    }
    ListaRighe rows = table->GetRighe();
    for (int i = 0; i < n; ++i)
        rows.RemoveAt(first);
    PutRowsWithReset(table, rows);
}

void OperazioneUndo::RunRowsChanged(KDTabDati *table)
{
    const int n = m_savedRows.GetCount();
    const bool justMade = MakeCounter(RIGHE_MODIFICATE, m_row, m_count);
    WaitToolOperation progress(RestoreTitle(), 2L * n);
    UndoOpProgressStep();
    for (int i = n - 1; i >= 0; --i) {
        const int index = m_savedRows.At(i).GetTrailing();
        if (table->GetRighe().IsValidIndex(index))
            CallRowLeaving(table, index);
    }
    RestoreOwnState(justMade);

    ListaRighe rows = table->GetRighe();
    QVector<int> replaced;
    replaced.reserve(n);
    for (int i = n - 1; i >= 0; --i) {
        UndoOpProgressStep();
        const TipoRiga &saved = m_savedRows.At(i);
        const int index = saved.GetTrailing();
        if (!rows.IsValidIndex(index))
            continue;
        if (justMade)
            m_counter->AddSavedRow(rows.At(index), index);
        rows.SetRiga(index, saved);
        replaced.append(index);
    }
    if (replaced.isEmpty())
        return;
    PutRowsSameCount(table, rows);
    for (int index : qAsConst(replaced)) {
        table->NotifyViewRowsDataChanged(index, 1);
        table->NotifyViewHeaderDataChanged(Qt::Vertical, index, 1);
        CallRowEntered(table, index);
    }
}

void OperazioneUndo::RunTable(KDTabDati *table, bool tellLogic)
{
    const bool justMade = MakeCounter(m_kind, m_row, m_count);
    if (justMade)
        m_counter->m_savedRows = table->GetRighe();
    RestoreSystemRows(justMade);
    if (tellLogic) {
        const int current = table->GetRowCount();
        WaitToolOperation progress(RestoreTitle(), 2L * current);
        kiv::TableResetGuard reset(table);
        for (int row = 0; row < current; ++row) {
            CallRowLeaving(table, row);
            UndoOpProgressStep();
        }
        table->SetRighe(m_savedRows);
        for (int row = 0; row < table->GetRowCount(); ++row) {
            CallRowEntered(table, row);
            UndoOpProgressStep();
        }
    } else {
        kiv::TableResetGuard reset(table);
        table->SetRighe(m_savedRows);
    }
    RestoreStructure();
    RestoreName();
}

void OperazioneUndo::RunMemorized(KDTabDati *table)
{
    // Edits in the document's table 1001 go back to their table first, so that none is lost or
    // later written over the restored rows.
    if (KivCartella *document = table->GetDocument())
        document->CommitMemorizedTable();
    RestoreSystemRows(false);
    if (MakeCounter(RIGHE_MEMORIZZATE, m_row, m_count))
        m_counter->m_savedRows = table->GetRigheMemorizzate();
    {
        kiv::TableResetGuard reset(table);
        table->SetRigheMemorizzate(m_savedRows);
    }
    RestoreStructure();
    RestoreName();
}

void OperazioneUndo::RunSystem()
{
    const bool justMade = MakeCounter(SISTEMA, m_row, m_count);
    RestoreOwnState(justMade);
}

void OperazioneUndo::RunStyles(KDTabDati *table)
{
    const int n = m_savedRows.GetCount();
    const bool justMade = MakeCounter(STILE_RIGHE, m_row, m_count);
    WaitToolOperation progress(RestoreTitle(), n);
    const bool whole = n >= table->GetRowCount();
    ListaRighe rows = table->GetRighe();
    QVector<int> changed;
    changed.reserve(n);
    for (int i = n - 1; i >= 0; --i) {
        const TipoRiga &saved = m_savedRows.At(i);
        const int index = saved.GetTrailing();
        if (rows.IsValidIndex(index)) {
            if (justMade)
                m_counter->AddSavedRow(rows.At(index), index);
            TipoRiga row = rows.At(index);
            row.SetStile(saved.GetStile());
            row.SetIntero2(saved.GetIntero2());
            rows.SetRiga(index, row);
            changed.append(index);
        }
        UndoOpProgressStep();
    }
    if (changed.isEmpty())
        return;
    PutRowsSameCount(table, rows);
    if (whole) {
        table->NotifyViewHeaderDataChanged(Qt::Vertical, 0, table->GetRowCount());
    } else {
        for (int index : qAsConst(changed))
            table->NotifyViewHeaderDataChanged(Qt::Vertical, index, 1);
    }
}

/*
 * Keeps a document's steps in an undo and a redo list and runs their operations to go back and
 * forward. Undo runs a step's operations from last to first, then passes the step to the redo list
 * if it can be redone. Redo runs the counter operations from first to last and passes the step
 * back. Both record the table and position of each operation they pass, so the last one remains
 * readable afterwards. A new step discards the redo list.
 */
#include "storiaundo.h"

#include "apptext.h"
#include "cstringw.h"
#include "gruppoundo.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "operazioneundo.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <deque>
#include <memory>
#include <vector>

namespace {

int MaxUndoFromSettings()
{
    const ImpostazioniBase *settings = GetImpostazioniBase();
    return settings ? settings->MaxUndo : 20;
}

// The result of a step is deliberately not consulted: a cancel request must not leave a step
// half undone.
void HistoryProgressStep()
{
    if (WaitTool *tool = WaitTool::Instance())
        tool->Step();
}

// Drops steps no longer wanted (the redo list once a new step comes, the oldest beyond the
// limit). Their saved rows are freed on a worker: the redo list after Sort then Undo holds a
// copy of every row of the table, and freeing it took as long as sorting again.
void DropSteps(std::deque<std::unique_ptr<GruppoUndo>> &steps, size_t keep = 0)
{
    if (steps.size() <= keep)
        return;
    std::vector<ListaRighe> rows;
    // New steps enter at the front, so the back holds those to drop: with five steps and keep 2,
    // the last three go. Their rows must be taken out before pop_back() destroys the step.
    while (steps.size() > keep) {
        steps.back()->HandOverSavedRows(rows);
        steps.pop_back();
    }
    ReleaseRowsLater(std::move(rows));
}

} // namespace

StoriaUndo::StoriaUndo() : StoriaUndo(MaxUndoFromSettings()) {}

StoriaUndo::StoriaUndo(int maxUndo) : m_maxUndo(maxUndo) {}

StoriaUndo::~StoriaUndo()
{
    Clear();
}

bool StoriaUndo::AddGroup(GruppoUndo *step)
{
    if (!step)
        return false;
    std::unique_ptr<GruppoUndo> owned(step);
    if (m_maxUndo == 0 || owned->GetCount() == 0)
        return false;
    // Room is made before the push: a maximum of 20 trims the list to 19, and the new step makes
    // 20. A negative maximum trims nothing.
    if (m_maxUndo > 0)
        DropSteps(m_undo, size_t(m_maxUndo - 1));
    m_undo.push_front(std::move(owned));
    DropSteps(m_redo);
    emit undoChanged();
    return true;
}

bool StoriaUndo::Undo()
{
    if (m_undo.empty())
        return false;
    std::unique_ptr<GruppoUndo> step = std::move(m_undo.front());
    m_undo.pop_front();

    const int count = step->GetCount();
    WaitToolOperation progress(CleanActionText(AppText(AppText::UNDO_DEFAULT).GetText()), count);
    // Backwards, since a later operation may build on the result of an earlier one.
    for (int i = count - 1; i >= 0; --i) {
        OperazioneUndo *operation = step->At(i);
        operation->Run();
        m_lastTable = operation->GetTable();
        m_lastPosition = operation->GetPosition();
        HistoryProgressStep();
    }
    // Only a step whose first operation saved what it replaced can be redone.
    if (count > 0 && step->At(0)->GetCounter())
        m_redo.push_front(std::move(step));
    // Already null if the step moved to the redo list; otherwise this deletes it before
    // undoChanged() is emitted.
    step.reset();
    emit undoChanged();
    progress.End();
    return true;
}

bool StoriaUndo::Redo()
{
    if (m_redo.empty())
        return false;
    GruppoUndo *first = m_redo.front().get();
    // A step that cannot be redone is discarded, so the next call meets the one behind it and not
    // this one again.
    if (m_maxUndo == 0 || first->GetCount() == 0 || !first->At(0)->GetCounter()) {
        m_redo.pop_front();
        return false;
    }
    std::unique_ptr<GruppoUndo> step = std::move(m_redo.front());
    m_redo.pop_front();

    const int count = step->GetCount();
    WaitToolOperation progress(CleanActionText(AppText(AppText::REDO_DEFAULT).GetText()), count);
    for (int i = 0; i < count; ++i) {
        OperazioneUndo *operation = step->At(i);
        // The counter does the redoing, while table and position come from the operation itself.
        // An operation without a counter runs nothing but still advances the progress.
        if (OperazioneUndo *counter = operation->GetCounter())
            counter->Run();
        m_lastTable = operation->GetTable();
        m_lastPosition = operation->GetPosition();
        HistoryProgressStep();
    }
    m_undo.push_front(std::move(step));
    emit undoChanged();
    progress.End();
    return true;
}

QString StoriaUndo::UndoCaption() const
{
    return m_undo.empty() ? QString() : m_undo.front()->GetCaption().GetText();
}

QString StoriaUndo::RedoCaption() const
{
    return m_redo.empty() ? QString() : m_redo.front()->GetCaption().GetText();
}

bool StoriaUndo::Concerns(const GruppoUndo *step, const KDTabDati *table)
{
    if (!table)
        return false;
    // A step of the table's own document matches whichever of its tables it changed. A step
    // without a document skips this test, so two null documents are no match, and only HasTable()
    // decides.
    if (const KivCartella *document = step->GetDocument()) {
        if (document == table->GetDocument())
            return true;
    }
    return step->HasTable(table);
}

bool StoriaUndo::UndoConcerns(const KDTabDati *table) const
{
    return !m_undo.empty() && Concerns(m_undo.front().get(), table);
}

bool StoriaUndo::RedoConcerns(const KDTabDati *table) const
{
    return !m_redo.empty() && Concerns(m_redo.front().get(), table);
}

GruppoUndo *StoriaUndo::GetFirstUndo() const
{
    return m_undo.empty() ? nullptr : m_undo.front().get();
}

GruppoUndo *StoriaUndo::GetFirstRedo() const
{
    return m_redo.empty() ? nullptr : m_redo.front().get();
}

KDTabDati *StoriaUndo::LastTable() const
{
    return m_lastTable.data();
}

void StoriaUndo::TrimUndo(int max)
{
    // A negative max would wrap to a huge size_t and keep everything; raised to 0, it empties the
    // list.
    DropSteps(m_undo, size_t(qMax(max, 0)));
}

void StoriaUndo::SetMaxUndo(int n)
{
    if (n < 0 || n > MaxUndoLimit)
        return;
    m_maxUndo = n;
    // Zero ends recording, so Clear() empties both lists and the pending rows as well; a positive
    // limit cuts only the oldest undo steps.
    if (n == 0)
        Clear();
    else
        TrimUndo(n);
    emit undoChanged();
}

void StoriaUndo::SetEditedTable(KDTabDati *table)
{
    m_editedTable = table;
    // Rows collected for the previous table would otherwise mix with those of the new one.
    m_pendingRows.RemoveAll();
}

KDTabDati *StoriaUndo::GetEditedTable() const
{
    return m_editedTable.data();
}

void StoriaUndo::AddPendingRow(const TipoRiga &row)
{
    m_pendingRows.AppendRiga(row, false);
}

void StoriaUndo::Clear()
{
    m_pendingRows.RemoveAll();
    m_editedTable.clear();
    m_undo.clear();
    m_redo.clear();
}

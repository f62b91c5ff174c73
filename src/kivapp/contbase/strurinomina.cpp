#include "strurinomina.h"

#include "apptext.h"
#include "gruppoundo.h"
#include "kdtabdati.h"
#include "kivaction.h"
#include "kivcartella.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "operazioneundo.h"
#include "tiporiga.h"
#include "userdialogs.h"

#include <QDebug>

StruRinomina::StruRinomina(KivCartella *document, int tableId, int row, int columnId)
    : document(document), tableId(tableId), row(row), columnId(columnId), parts(QLatin1Char(':')),
      undoGroup(std::make_unique<GruppoUndo>(document, AppText(AppText::UNDO_RINOMINA)))
{
    if (!document)
        return;
    m_documentWasModified = document->IsModified();
    if (const KDTabDati *table = document->GetTabDati(tableId)) {
        table->GetCampo(row, columnId, cellText);
        oldValue = cellText;
    }
}

StruRinomina::~StruRinomina()
{
    if (!document || !undoGroup)
        return;
    // The history takes the step also when it refuses it; an empty step has nothing to undo.
    if (undoGroup->GetCount() > 0) {
        document->GetStoriaUndo().AddGroup(undoGroup.release());
        return;
    }
    // Nothing was renamed: at most the basic data were written into the system keys, which
    // is no change of the document.
    if (!m_documentWasModified)
        document->SetModified(false);
}

bool StruRinomina::IsValid() const
{
    return !oldValue.isEmpty() && !newValue.isEmpty();
}

bool StruRinomina::HasValue() const
{
    return document && document->GetTabDati(tableId) && !cellText.isEmpty();
}

bool StruRinomina::ReplacePart(QString &value, int level, bool signAllowed)
{
    // A signed whole value (-V1, -P1) takes its sign off before it is split: with "-" as the
    // separator of account segments the sign would otherwise split off an empty first part,
    // and signed cells would never be renamed.
    QString body = value;
    bool negative = false;
    if (signAllowed && level == 0 && body.startsWith(QLatin1Char('-'))) {
        body.remove(0, 1);
        negative = true;
    }
    QString part = parts.GetPartByIndex(body, level);
    if (part.isEmpty())
        return false;
    bool partSigned = false;
    if (signAllowed && !negative && part.startsWith(QLatin1Char('-'))) {
        part.remove(0, 1);
        partSigned = true;
    }
    if (part == oldPart) {
        if (negative) {
            parts.SetPartById(body, level, newPart);
            value = QLatin1Char('-') + body;
        } else {
            parts.SetPartById(value, level, partSigned ? QLatin1Char('-') + newPart : newPart);
        }
        return true;
    }
    if (part == newPart)
        merged = true;
    return false;
}

bool StruRinomina::RenameInRows(ListaRighe &rows, const QVector<int> &columns, int level,
                                bool signAllowed)
{
    bool changed = false;
    for (int index = 0; index < rows.GetCount(); ++index) {
        for (const int column : columns) {
            QString value = rows.At(index).GetCampo(column);
            if (!ReplacePart(value, level, signAllowed))
                continue;
            if (rows.At(index).GetProtezione() != 0) {
                message = AppMsg(AppMsg::ERR_RIGHEPROT);
                messageRow = index;
                return false;
            }
            rows.SetCampo(index, column, value);
            changed = true;
        }
    }
    return changed;
}

bool StruRinomina::RenameInTable(KDTabDati *table, const QVector<int> &columns, int level,
                                 bool signAllowed)
{
    if (!table)
        return false;
    // Each column may write its ids in its own form (a cost centre without its prefix): the
    // texts compared are those the columns would store.
    if (KivAction *action = table->GetAction()) {
        for (const int column : columns) {
            action->AdjustCellInput(table->GetId(), column, oldPart);
            action->AdjustCellInput(table->GetId(), column, newPart);
        }
    }

    bool tableChanged = false;
    ListaRighe rows = table->GetRighe();
    if (RenameInRows(rows, columns, level, signAllowed)) {
        undoGroup->AddOperation(OperazioneUndo::TABELLA, table)->SetSavedRows(table->GetRighe());
        table->SetRighe(rows);
        tableChanged = true;
    } else if (HasRefusal()) {
        messageTable = table;
        return false;
    }

    ListaRighe memorized = table->GetRigheMemorizzate();
    if (RenameInRows(memorized, columns, level, signAllowed)) {
        undoGroup->AddOperation(OperazioneUndo::RIGHE_MEMORIZZATE, table)
            ->SetSavedRows(table->GetRigheMemorizzate());
        table->SetRigheMemorizzate(memorized);
        tableChanged = true;
        table->NotifyViewResetTable();
    } else if (HasRefusal()) {
        messageTable = table;
        return false;
    } else if (tableChanged) {
        table->NotifyViewResetTable();
    }
    return tableChanged;
}

bool StruRinomina::RenameInColumn(KDTabDati *table, int column)
{
    if (!IsValid() || !table)
        return false;
    switch (AskIfNewValueExists(table, columnId)) {
    case ExistingValue::Cancelled:
        return false;
    case ExistingValue::Accepted:
        merged = true;
        break;
    case ExistingValue::Absent:
        break;
    }

    oldPart = oldValue;
    newPart = newValue;
    RenameInTable(table, {column}, 0, false);
    if (HasRefusal())
        return Finish();

    QString value = cellText;
    oldPart = oldValue;
    newPart = newValue;
    if (ReplacePart(value, 0, false) && !SetCellRecorded(table, row, columnId, value))
        return false;

    if (KivAction *action = table->GetAction())
        action->UpdateTotals(true);
    table->NotifyViewResetTable();
    return true;
}

bool StruRinomina::Finish()
{
    if (!HasRefusal())
        return true;
    if (MsgMgr *manager = kiv::GetDocumentMsgMgr())
        manager->AddMsgRowType2(*message, messageTable, messageRow, 0);
    RollBack();
    return false;
}

StruRinomina::ExistingValue StruRinomina::AskIfNewValueExists(KDTabDati *table, int column)
{
    if (!table || table->CountRowsWithValue(column, newValue) < 1)
        return ExistingValue::Absent;
    const AppText question(AppText::RINOMINA_VALOREESISTENTE);
    const QString text = document ? document->GetCatalogueText(question) : question.GetText();
    const int answer = kiv::GetUserDialogs().Ask(
        text, kiv::UserDialogs::Ok | kiv::UserDialogs::Cancel, kiv::UserDialogs::Ok);
    return answer == kiv::UserDialogs::Ok ? ExistingValue::Accepted : ExistingValue::Cancelled;
}

void StruRinomina::RecordRowForUndo(KDTabDati *table, int index)
{
    TipoRiga previous;
    if (!table || !table->GetRiga(index, previous))
        return;
    undoGroup->AddOperation(OperazioneUndo::RIGHE_MODIFICATE, table, index, 1, columnId)
        ->AddSavedRow(previous, index);
}

void StruRinomina::RecordSystemKeysForUndo()
{
    if (!document)
        return;
    // An undo puts back the whole system-key table, so all of its rows are kept: the rows of
    // the basic-data groups alone would lose every other key.
    const KDTabDati *system = document->GetSystemTable();
    undoGroup->AddDocumentOperation(OperazioneUndo::SISTEMA, document)
        ->SetSavedSystemRows(system ? system->GetRighe() : ListaRighe());
}

bool StruRinomina::SetCellRecorded(KDTabDati *table, int index, int column, const QString &text)
{
    RecordRowForUndo(table, index);
    QString value = text;
    if (table->SetCampo(index, column, value))
        return true;
    // The table posts its own refusal. A logic that only objected after the cell was stored
    // leaves the value in place, and the rename stands.
    QString stored;
    table->GetCampo(index, column, stored);
    if (stored == value)
        return true;
    RollBack();
    return false;
}

void StruRinomina::RollBack()
{
    if (!undoGroup)
        return;
    for (int i = undoGroup->GetCount() - 1; i >= 0; --i)
        undoGroup->At(i)->Run();
    undoGroup->Clear();
    if (document && !m_documentWasModified)
        document->SetModified(false);
}

QDebug operator<<(QDebug debug, const StruRinomina &request)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "StruRinomina(table " << request.tableId << ", row " << request.row
                    << ", column " << request.columnId << ", " << request.oldValue << " -> "
                    << request.newValue << (request.merged ? ", merged" : "")
                    << (request.HasRefusal() ? ", refused" : "") << ')';
    return debug;
}

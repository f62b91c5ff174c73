// Column renumbering, column merges, table merges and the row identifiers of exports: the
// operations of KDTabDati that change its columns as a whole or bring another table in.

#include "kdtabdati.h"

#include "cstringw.h"
#include "kivaction.h"
#include "waittool.h"

#include <QHash>
#include <QSet>
#include <QVector>

#include <functional>

namespace {

// The column that holds a row's identifier while an export runs.
constexpr int RowIdColumn = 1;

void ProgressStep()
{
    if (WaitTool *tool = WaitTool::Instance())
        tool->Step();
}

bool IsSystemColumn(int id)
{
    return id < StruVista::PrimaColonnaUtente;
}

// The smallest user id that neither list uses. A new id the other table still uses would
// make the values moved there mix with that column's own values when the rows are merged.
int NextIdFreeInBoth(const StruVista &mine, const StruVista &other)
{
    for (int id = StruVista::PrimaColonnaUtente; id <= StruVista::UltimaColonnaUtente; ++id) {
        if (!mine.HasColumn(id) && !other.HasColumn(id))
            return id;
    }
    return 0;
}

// Where the other table's values of one column go: to another id, or away (to 0).
struct ColumnMove
{
    int from = 0;
    int to = 0;
};

// All moves are applied at once, from the row as it was: done one after the other, a move
// to an id that a later move empties would lose the values that arrived there.
void ApplyMoves(ListaRighe &rows, const QVector<ColumnMove> &moves)
{
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &row = rows.At(i);
        bool touched = false;
        for (const ColumnMove &move : moves) {
            if (row.HasCampo(move.from)) {
                touched = true;
                break;
            }
        }
        if (!touched)
            continue;
        const ContCampo oldValues = row.CampiValori();
        const ContCampo oldSecond = row.CampiSecondari();
        ContCampo values = oldValues;
        ContCampo second = oldSecond;
        for (const ColumnMove &move : moves) {
            values.SetString(move.from, QString());
            second.SetString(move.from, QString());
        }
        for (const ColumnMove &move : moves) {
            if (move.to <= 0)
                continue;
            const QString value = oldValues[move.from];
            if (!value.isEmpty())
                values.SetString(move.to, value);
            const QString secondValue = oldSecond[move.from];
            if (!secondValue.isEmpty())
                second.SetString(move.to, secondValue);
        }
        TipoRiga changed = row;
        changed.SetCampiValori(values);
        changed.SetCampiSecondari(second);
        rows.SetRiga(i, changed);
    }
}

// Appends the other rows with new numbers; accept decides on each row unless the target's
// single empty row was dropped for the merge. Trailing empty rows beyond the count the
// target had before are dropped afterwards, unless it was emptied.
void MergeRows(ListaRighe &target, const ListaRighe &rows,
               const std::function<bool(TipoRiga &)> &accept)
{
    if (rows.GetCount() == 0)
        return;
    const bool emptied = target.GetCount() == 1 && target.At(0).IsEmpty();
    if (emptied)
        target.RemoveAt(0);
    const int countBefore = target.GetCount();
    bool appended = false;
    for (int i = 0; i < rows.GetCount(); ++i) {
        // The logic may adjust the row it accepts (a merged locked row arrives unlocked), so
        // it gets a copy of its own; the other table stays untouched.
        TipoRiga row = rows.At(i);
        ProgressStep();
        if (accept && !accept(row) && !emptied)
            continue;
        target.AppendRiga(row, true);
        appended = true;
    }
    if (!appended || emptied)
        return;
    while (target.GetCount() > countBefore && target.At(target.GetCount() - 1).IsEmpty())
        target.RemoveAt(target.GetCount() - 1);
}

} // namespace

bool KDTabDati::ChangeColumnId(int oldId, int newId)
{
    // Checked before anything moves: a key column renamed to an id that the structure
    // refuses would index a column that holds other values.
    if (newId < 1 || m_struttura.GetColonne().HasColumn(newId))
        return false;
    if (oldId == m_keyColumn1) {
        m_keyColumn1 = newId;
        m_index1Dirty = true;
    } else if (oldId == m_keyColumn2) {
        m_keyColumn2 = newId;
        m_index2Dirty = true;
    }
    m_struttura.ChangeColumnIdAll(oldId, newId);
    m_righe.RenameColumn(oldId, newId);
    m_righeMemorizzate.RenameColumn(oldId, newId);
    return true;
}

void KDTabDati::RemoveColumn(const StruVista &columns)
{
    for (int i = 0; i < columns.GetCount(); ++i) {
        const TipoDefCampo &definition = columns.At(i);
        if (!definition.ToRemove)
            continue;
        m_righe.RemoveCampoAll(definition.Number);
        m_righeMemorizzate.RemoveCampoAll(definition.Number);
        MarkIndexOfColumnDirty(definition.Number);
    }
    m_struttura.MergeColumns(columns);
}

bool KDTabDati::ImportColumns(KDTabDati *other, bool add, bool keepSystem)
{
    if (!other || other == this)
        return true;
    StruVista merged = m_struttura.GetColonne();
    const StruVista otherColumns = other->GetStruttura().GetColonne();
    QVector<ColumnMove> moves;

    for (int i = 0; i < otherColumns.GetCount(); ++i) {
        const TipoDefCampo &column = otherColumns.At(i);
        const int id = column.Number;
        const bool system = IsSystemColumn(id);
        bool asNew = false;

        TipoDatoCampo mine;
        if (merged.GetDatoCampo(id, mine)) {
            if (mine.Datatype == column.DatoCampo.Datatype || (system && !add))
                continue;
            asNew = true;
        } else if (!system) {
            // XML names are identifiers, compared with their case as everywhere else.
            int sameName = 0;
            if (column.XmlName.isEmpty() ||
                !merged.FindColumnByXmlName(column.XmlName, sameName, true)) {
                merged.InsertColumn(column);
                continue;
            }
            TipoDatoCampo named;
            merged.GetDatoCampo(sameName, named);
            if (named.Datatype == column.DatoCampo.Datatype) {
                moves.append({id, sameName});
                continue;
            }
            asNew = true;
        } else {
            if (!add)
                continue;
            asNew = true;
        }

        Q_ASSERT(asNew);
        if (system && keepSystem)
            continue;
        const int newId = NextIdFreeInBoth(merged, otherColumns);
        if (newId == 0) {
            moves.append({id, 0});
            continue;
        }
        TipoDefCampo copy = column;
        copy.System = false;
        copy.Number = newId;
        merged.InsertColumn(copy);
        moves.append({id, newId});
    }

    if (!moves.isEmpty()) {
        ApplyMoves(other->m_righe, moves);
        ApplyMoves(other->m_righeMemorizzate, moves);
        other->m_index1Dirty = true;
        other->m_index2Dirty = true;
    }
    m_struttura.StoreView(merged);
    RemoveColumn(merged);
    return true;
}

void KDTabDati::ImportUserColumns(const KDTabDati *other)
{
    if (!other || other == this)
        return;
    StruVista merged = m_struttura.GetColonne();
    const StruVista &otherColumns = other->GetStruttura().GetColonne();
    for (int i = 0; i < otherColumns.GetCount(); ++i) {
        const TipoDefCampo &column = otherColumns.At(i);
        if (IsSystemColumn(column.Number) || merged.HasColumn(column.Number))
            continue;
        TipoDefCampo copy = column;
        copy.Visible = false;
        merged.InsertColumn(copy);
    }
    m_struttura.StoreView(merged);
    RemoveColumn(merged);
}

bool KDTabDati::ImportStructure(KivDataUnit *other, bool add)
{
    if (!other || !other->IsTabDati())
        return false;
    KDTabDati copy(*static_cast<KDTabDati *>(other));
    ImportColumns(&copy, add, false);
    if (KivAction *action = GetAction())
        action->RefreshMemorizedTable(GetId());
    SetModified(true);
    return true;
}

bool KDTabDati::ImportDataUnit(KivDataUnit *other, bool add)
{
    if (!other || !other->IsTabDati())
        return false;
    KDTabDati copy(*static_cast<KDTabDati *>(other));
    ImportColumns(&copy, add, false);

    KivAction *action = GetAction();
    NotifyViewBeginResetTable();
    MergeRows(m_righe, copy.m_righe, [this, action](TipoRiga &row) {
        return action ? action->CheckRowBeforeStore(this, row) : true;
    });
    MergeRows(m_righeMemorizzate, copy.m_righeMemorizzate, nullptr);
    NotifyViewEndResetTable();

    if (action)
        action->RefreshMemorizedTable(GetId());
    SetModified(true);
    return true;
}

void KDTabDati::AssignRowXmlIds(const QString &prefix)
{
    const QString base = prefix.isEmpty() ? GetXmlName() : prefix;
    if (base.isEmpty()) {
        ClearRowXmlIds();
        return;
    }
    KivAction *action = GetAction();
    const QString separator(GetIdentifierSeparator());
    QSet<QString> taken;
    taken.reserve(m_righe.GetCount());
    for (int row = 0; row < m_righe.GetCount(); ++row) {
        ProgressStep();
        QString candidate;
        if (!action || !action->CheckFileInfoRow(this, row, base, candidate)) {
            const QString key = m_righe.At(row).GetCampo(m_keyColumn1);
            candidate = key.isEmpty() ? QString() : base + separator + key;
        }
        candidate = CStringW::ToIdentifier(candidate);
        if (!candidate.isEmpty() && taken.contains(candidate)) {
            // The numbered forms step by two (2, 4, 6 ...): identifiers given by earlier exports
            // of the same rows must come out the same.
            int number = 2;
            QString numbered = candidate + separator + QString::number(number);
            while (taken.contains(numbered)) {
                number += 2;
                numbered = candidate + separator + QString::number(number);
            }
            candidate = numbered;
        }
        if (candidate.isEmpty()) {
            m_righe.RemoveCampoAt(row, RowIdColumn);
        } else {
            taken.insert(candidate);
            m_righe.SetCampo(row, RowIdColumn, candidate);
        }
    }
    MarkIndexOfColumnDirty(RowIdColumn);
}

void KDTabDati::ClearRowXmlIds()
{
    m_righe.RemoveCampoAll(RowIdColumn);
    MarkIndexOfColumnDirty(RowIdColumn);
}

void KDTabDati::SetHeaderText(const QString &text1, const QString &text2)
{
    m_struttura.SetPrintTitlesAll(text1, text2);
}

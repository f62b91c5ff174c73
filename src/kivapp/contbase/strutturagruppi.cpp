/*
 * Turns flat rows into a tree kept as two maps, id to row and row to parent id, plus two reverse
 * indexes that tell which ids a row defines and which rows name an id. SetIdRow and SetParent
 * change map and index together, so additions have to go through them. Parents are stored as text
 * and looked up when asked for, so a row may name a group that is added later. Walks upwards look
 * for loops, and a loop found is cut by listing one of its rows in loopRows. Findings collect in
 * messages, and BuildBase succeeds only when there are none.
 */
#include "strutturagruppi.h"

#include "appmsg.h"
#include "contamsg.h"
#include "listarighe.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <algorithm>

namespace {

void ProgressStep()
{
    if (WaitTool *tool = WaitTool::Instance())
        tool->Step(1);
}

} // namespace

StrutturaGruppi::StrutturaGruppi() = default;

StrutturaGruppi::~StrutturaGruppi() = default;

bool StrutturaGruppi::BuildBase(const ListaRighe &rows, int idColumn, int parentColumn)
{
    loopRows.clear();
    messages.clear();
    idToRow.clear();
    rowToGr.clear();
    m_idsOfRow.clear();
    m_membersOfId.clear();

    const int count = rows.GetCount();
    WaitToolOperation progress(count);
    for (int i = 0; i < count; ++i) {
        ProgressStep();
        const TipoRiga &row = rows.At(i);
        // The index in the list is the row's key in the maps, so after rows are inserted, removed
        // or sorted the structure has to be built again.
        AddGroupRow(i, row.GetCampo(idColumn), row.GetCampo(parentColumn), nullptr);
    }
    CheckAllLoops();
    progress.End();
    return messages.isEmpty();
}

bool StrutturaGruppi::HasErrors() const
{
    return !messages.isEmpty();
}

QVector<MsgMgrMessage> StrutturaGruppi::GetErrorList() const
{
    return messages;
}

bool StrutturaGruppi::AddGroupRow(int row, const QString &id, const QString &parent, void *data)
{
    if (!AddGroupRowUnchecked(row, id, parent, data))
        return false;
    CheckLoop(row);
    return true;
}

bool StrutturaGruppi::AddGroupRowUnchecked(int row, const QString &id, const QString &parent,
                                           void *data)
{
    if (row == -1)
        return false;
    if (!id.isEmpty()) {
        // Reported at the later row, which then takes the id over: with "10" in rows 2 and 7 the
        // message names row 7 and FindGroup("10") gives 7.
        if (idToRow.contains(id))
            AddMessage(ContaMsg(ContaMsg::errGruppoDoppio), id, row, 0);
        SetIdRow(id, row);
    }
    if (!parent.isEmpty())
        SetParent(row, parent);
    rowToData.insert(row, data);
    return true;
}

int StrutturaGruppi::FindGroup(const QString &id) const
{
    if (id.isEmpty())
        return -1;
    return idToRow.value(id, -1);
}

int StrutturaGruppi::GetParentGroupRow(int row) const
{
    const auto parent = rowToGr.constFind(row);
    // Only the row reported for a loop gives -1 here; the others on it still give their parent.
    // That one cut is enough to end a caller's walk up a checked loop.
    if (parent == rowToGr.constEnd() || loopRows.contains(row))
        return -1;
    return FindGroup(parent.value());
}

void *StrutturaGruppi::GetRowData(int row) const
{
    return rowToData.value(row, nullptr);
}

QString StrutturaGruppi::GetGroupIdOfRow(int row) const
{
    if (row == -1)
        return QString();
    const auto ids = m_idsOfRow.constFind(row);
    if (ids == m_idsOfRow.constEnd() || ids->isEmpty())
        return QString();
    // Compared as text, not as numbers: of "9" and "10" the lowest is "10".
    return *std::min_element(ids->cbegin(), ids->cend());
}

bool StrutturaGruppi::IsGroupRow(int row) const
{
    const auto ids = m_idsOfRow.constFind(row);
    return ids != m_idsOfRow.constEnd() && !ids->isEmpty();
}

bool StrutturaGruppi::HasMembers(int row) const
{
    const QVector<int> *members = MembersOfId(GetGroupIdOfRow(row));
    return members && !members->isEmpty();
}

bool StrutturaGruppi::HasMoreMembersBelow(int row) const
{
    const QVector<int> *members = MembersOfId(GetGroupIdOfRow(row));
    if (!members)
        return false;
    // Members ascend: those above the row come first.
    const auto firstNotAbove = std::lower_bound(members->cbegin(), members->cend(), row);
    const auto firstBelow = std::upper_bound(firstNotAbove, members->cend(), row);
    const auto above = firstNotAbove - members->cbegin();
    const auto below = members->cend() - firstBelow;
    // With the group in row 5 and members in 2, 7 and 9, one lies above and two below, so true. A
    // tie gives false, and a row that is its own member counts on neither side.
    return below - above > 0;
}

QVector<int> StrutturaGruppi::GetMemberRows(int row) const
{
    // Members hang on the id, not on the row. When a duplicate moves an id to a later row, its
    // members move along; a row that defines several ids answers for the lowest alone.
    const QVector<int> *members = MembersOfId(GetGroupIdOfRow(row));
    return members ? *members : QVector<int>();
}

void StrutturaGruppi::CheckLoop(int row)
{
    // No set of known rows is passed, because a row just added can turn a chain that used to end
    // into a loop.
    WalkForLoop(row, nullptr);
}

void StrutturaGruppi::CheckAllLoops()
{
    // A walk that reaches a row already known to end without a loop can stop there: from
    // that row on it would take the same way, and nothing met before it can lie on that
    // way, or the earlier walk would have met a row twice. Keeps a deep chart linear.
    QSet<int> rowsSafe;
    // Starting from the rows that define an id is enough: a row without one cannot be anybody's
    // parent, so it cannot lie on a loop.
    for (auto it = idToRow.cbegin(); it != idToRow.cend(); ++it)
        WalkForLoop(it.value(), &rowsSafe);
}

void StrutturaGruppi::AddMessage(const MsgBase &entry, const QString &argument, int row, int column)
{
    MsgMgrMessage message;
    message.text = entry.GetText();
    message.msgId = entry.GetMsgId();
    message.extraText = argument;
    message.row = row;
    message.column = column;
    messages.append(message);
}

void StrutturaGruppi::WalkForLoop(int row, QSet<int> *rowsSafe)
{
    QVector<int> visited;
    QSet<int> visitedSet;
    int current = row;
    while (current != -1) {
        if (rowsSafe && rowsSafe->contains(current))
            break;
        visited.append(current);
        visitedSet.insert(current);
        const int next = NextRowUp(current);
        if (next != -1 && visitedSet.contains(next)) {
            // The row met twice is reported, not the start, which may only hang below the loop: 4,
            // 1, 2, 1 reports row 1. Listing it makes NextRowUp stop there, so later walks end and
            // do not report the same loop again.
            loopRows.append(next);
            AddMessage(AppMsg(AppMsg::ERR_RICORSIONEINF), QString(), next, 0);
            return;
        }
        current = next;
    }
    if (rowsSafe) {
        for (const int visitedRow : std::as_const(visited))
            rowsSafe->insert(visitedRow);
    }
}

int StrutturaGruppi::NextRowUp(int row) const
{
    const auto parent = rowToGr.constFind(row);
    if (parent == rowToGr.constEnd() || loopRows.contains(row))
        return -1;
    return FindGroup(parent.value());
}

void StrutturaGruppi::SetIdRow(const QString &id, int row)
{
    const auto previous = idToRow.constFind(id);
    if (previous != idToRow.constEnd()) {
        // Without this return the same id would be listed twice for the row.
        if (previous.value() == row)
            return;
        const auto ids = m_idsOfRow.find(previous.value());
        if (ids != m_idsOfRow.end()) {
            ids->removeAll(id);
            if (ids->isEmpty())
                m_idsOfRow.erase(ids);
        }
    }
    idToRow.insert(id, row);
    m_idsOfRow[row].append(id);
}

void StrutturaGruppi::SetParent(int row, const QString &parent)
{
    const auto previous = rowToGr.constFind(row);
    if (previous != rowToGr.constEnd()) {
        if (previous.value() == parent)
            return;
        // The row must leave the old parent's list before it enters the new one, or it would count
        // as a member of both groups.
        const auto members = m_membersOfId.find(previous.value());
        if (members != m_membersOfId.end()) {
            members->removeOne(row);
            if (members->isEmpty())
                m_membersOfId.erase(members);
        }
    }
    rowToGr.insert(row, parent);
    QVector<int> &members = m_membersOfId[parent];
    // Rows mostly come in order, so the end is the usual place.
    if (members.isEmpty() || members.last() < row)
        members.append(row);
    else
        members.insert(std::lower_bound(members.begin(), members.end(), row), row);
}

const QVector<int> *StrutturaGruppi::MembersOfId(const QString &id) const
{
    // The pointer leads into the index itself and holds only until the index changes;
    // GetMemberRows therefore hands out a copy.
    if (id.isEmpty())
        return nullptr;
    const auto members = m_membersOfId.constFind(id);
    return members == m_membersOfId.constEnd() ? nullptr : &members.value();
}

// For an id in rows 2 and 7 this gives 2, where FindGroup gives 7; the two lookups agree only
// while ids are unique.
void IndexGroupRows(const ListaRighe &rows, int idColumn, QMap<QString, int> &map)
{
    map.clear();
    const int count = rows.GetCount();
    for (int i = 0; i < count; ++i) {
        const QString id = rows.At(i).GetCampo(idColumn);
        if (!id.isEmpty() && !map.contains(id))
            map.insert(id, i);
    }
}

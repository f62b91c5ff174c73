#pragma once

#include "msgmgrmessage.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class ListaRighe;
class MsgBase;

// The tree of items that have an id and the id of the item they belong to, read from rows
// that write it flat (a chart of accounts: "Group" and "Gr"). Maps ids to rows and rows to
// their parents, finds duplicate ids and loops, and keeps its findings as messages instead
// of posting them: the user of the structure decides where they go. Messages carry the
// place in the rows (row, column) but no document or table.
//
// Built on demand and thrown away, never stored. Owned by its user; GUI thread only (the
// build steps the progress service).
class StrutturaGruppi
{
public:
    StrutturaGruppi();
    virtual ~StrutturaGruppi();
    StrutturaGruppi(const StrutturaGruppi &) = default;
    StrutturaGruppi &operator=(const StrutturaGruppi &) = default;

    // Rebuilds the ids and parents from every row (the data values stay); true when the
    // rows gave no finding.
    virtual bool BuildBase(const ListaRighe &rows, int idColumn, int parentColumn);
    [[nodiscard]] virtual bool HasErrors() const;
    [[nodiscard]] virtual QVector<MsgMgrMessage> GetErrorList() const;

    // Adds one row and checks for a loop from it. data is the caller's, never followed or
    // owned here. False, with nothing added, for row -1.
    bool AddGroupRow(int row, const QString &id, const QString &parent, void *data);
    // As AddGroupRow without the loop check, for a user that walks the chains with a guard
    // of its own: the check walks up from every row added, which over a deep chain added
    // top first costs the square of its depth. Loops then show in GetParentGroupRow.
    bool AddGroupRowUnchecked(int row, const QString &id, const QString &parent, void *data);

    // The row that defines the id (of two rows with one id, the later); -1 for an empty or
    // unknown id.
    [[nodiscard]] int FindGroup(const QString &id) const;
    // -1 for a row without parent, an unknown parent or a row on a reported loop.
    [[nodiscard]] int GetParentGroupRow(int row) const;
    [[nodiscard]] void *GetRowData(int row) const;
    // Of several ids pointing to the row, the lowest.
    [[nodiscard]] QString GetGroupIdOfRow(int row) const;
    [[nodiscard]] bool IsGroupRow(int row) const;
    [[nodiscard]] bool HasMembers(int row) const;
    // More of the group's members lie below the row (higher index) than above it.
    [[nodiscard]] bool HasMoreMembersBelow(int row) const;
    // Rows whose parent is the id the row defines, ascending; empty for no group.
    [[nodiscard]] QVector<int> GetMemberRows(int row) const;

protected:
    // Walks up from the row and reports the first row met twice as a loop.
    void CheckLoop(int row);
    void CheckAllLoops();
    void AddMessage(const MsgBase &entry, const QString &argument, int row, int column);

    QMap<QString, int> idToRow;
    QMap<int, QString> rowToGr;
    QMap<int, void *> rowToData;
    QVector<MsgMgrMessage> messages;
    QVector<int> loopRows;

private:
    // rowsSafe: rows known to reach the top without a loop; the walk stops there.
    void WalkForLoop(int row, QSet<int> *rowsSafe);
    [[nodiscard]] int NextRowUp(int row) const;
    void SetIdRow(const QString &id, int row);
    void SetParent(int row, const QString &parent);
    [[nodiscard]] const QVector<int> *MembersOfId(const QString &id) const;

    // Reverse indexes kept beside the maps, so that the member and id queries of a report
    // over a large chart do not scan every row for every group.
    QHash<int, QStringList> m_idsOfRow;
    QHash<QString, QVector<int>> m_membersOfId; // ascending rows
};

// Fills map with id -> row for every row whose idColumn is not empty; the first row that
// holds an id wins.
void IndexGroupRows(const ListaRighe &rows, int idColumn, QMap<QString, int> &map);

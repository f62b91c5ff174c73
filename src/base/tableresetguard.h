#pragma once

#include "kdtabdati.h"

#include <QPointer>

namespace kiv {

// Holds the views of one table still while many of its rows change: the constructor opens a
// reset (or a change of all data) of the table, the destructor closes it. Views ignore every
// change notification while the table's reset nesting is above zero, so a begin without its
// end freezes them for good without any error; tying the end to the scope means an early
// return or a cancelled operation can never leave it open. Not copyable; a null table, or one
// deleted inside the scope, is allowed and does nothing. Lives on the stack of the GUI thread,
// like the table.
class TableResetGuard final
{
public:
    enum class Kind
    {
        Reset,   // BeginResetTable / EndResetTable: the rows themselves are replaced
        AllData, // BeginAllDataChange / AllDataChanged: the same rows, new values
    };

    explicit TableResetGuard(KDTabDati *table, Kind kind = Kind::Reset)
        : m_table(table), m_kind(kind)
    {
        if (!m_table)
            return;
        if (m_kind == Kind::Reset)
            m_table->NotifyViewBeginResetTable();
        else
            m_table->NotifyViewBeginAllDataChange();
    }

    ~TableResetGuard() { End(); }

    TableResetGuard(const TableResetGuard &) = delete;
    TableResetGuard &operator=(const TableResetGuard &) = delete;

    // Closes the reset before the end of the scope (once; later calls do nothing). With
    // forceReset every open level of the table closes, not only this guard's.
    void End(bool forceReset = false)
    {
        KDTabDati *table = m_table.data();
        m_table.clear();
        if (!table)
            return;
        if (m_kind == Kind::Reset)
            table->NotifyViewEndResetTable(forceReset);
        else
            table->NotifyViewEndAllDataChange(forceReset);
    }

private:
    QPointer<KDTabDati> m_table;
    Kind m_kind;
};

} // namespace kiv

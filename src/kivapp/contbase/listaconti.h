#pragma once

#include "listacontcampo.h"

#include <QSet>
#include <QString>

// The pick list of accounts, categories, groups or segments that dialogs and reports fill:
// entries with the id under key 1, the shown text under key 3 and the selection mark "1"
// under key 6, plus the ids already present so that loading adds none twice.
//
// Minimal first version until issue 45: it holds the entries and their selection; loading from the
// accounting tables, the options record and the sort orders come with the pick lists of the
// reports.
class ListaConti
{
public:
    [[nodiscard]] int GetCount() const { return m_entries.GetCount(); }
    [[nodiscard]] const ListaContCampo &GetEntries() const { return m_entries; }
    [[nodiscard]] bool Contains(const QString &id) const { return m_ids.contains(id); }
    // Adds the entry unless its id is already in the list; false then.
    bool AddEntry(const QString &id, const QString &shownText, bool selected);
    void Clear();

    bool operator==(const ListaConti &other) const
    {
        return m_ids == other.m_ids && m_entries == other.m_entries;
    }

private:
    QSet<QString> m_ids;
    ListaContCampo m_entries;
};

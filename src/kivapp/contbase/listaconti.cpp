#include "listaconti.h"

#include "contcampo.h"

bool ListaConti::AddEntry(const QString &id, const QString &shownText, bool selected)
{
    if (m_ids.contains(id))
        return false;
    m_ids.insert(id);
    ContCampo entry;
    entry.SetString(1, id);
    entry.SetString(3, shownText);
    if (selected)
        entry.SetString(6, QStringLiteral("1"));
    m_entries.Append(entry);
    return true;
}

void ListaConti::Clear()
{
    m_ids.clear();
    m_entries.Clear();
}

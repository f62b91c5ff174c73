/*
 * Fills pick lists of accounts, groups and segments from a table, then marks, sorts and prunes
 * their entries. The loaders append one ContCampo per accepted row, with the id, the shown text
 * and the sort keys, so several loads can build up one list before it is sorted. Accounts and
 * groups pass through the id set m_ids, which is rebuilt from the entries before such a load;
 * segments bypass it. The selection methods rewrite one key of an entry, and RimuoviNonSelezionati
 * prunes by that key. ListaVoci builds similar entries from a plain table of ids and descriptions.
 */
#include "listaconti.h"

#include "appextention.h"
#include "columnids.h"
#include "contatext.h"
#include "contbase.h"
#include "contcampo.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "strucampichiavisort.h"
#include "strutotaligruppi.h"
#include "tipocampoconparti.h"

#include <QMap>

namespace {

namespace Col = kiv::col::Accounts;

// The prefix keeps the two tables apart when one list holds both: row 3 gives "1.3" for Accounts
// and "2.3" for Categories. For another table the key is the bare row index.
QString OrderPrefix(const KDTabDati *table)
{
    if (table->GetId() == kiv::tab::Accounts)
        return QStringLiteral("1.");
    if (table->GetId() == kiv::tab::Categories)
        return QStringLiteral("2.");
    return QString();
}

// Id "1000" with description "Cash" gives "1000 Cash", or "1000 \tCash" with the tab. The
// separators are written even when the description is empty.
QString ShownText(const QString &id, bool tab, const QString &description)
{
    QString text = id + QLatin1Char(' ');
    if (tab)
        text += QLatin1Char('\t');
    return text + description;
}

// The empty test keeps a missing preselection from matching an empty id. The default bounds -1 and
// -1 match no row, as row indexes start at 0; bounds 2 and 4 match rows 2, 3 and 4.
bool IsSelected(const QString &id, int row, const QString &selectedId, int first, int last)
{
    return (!selectedId.isEmpty() && id == selectedId) || (row >= first && row <= last);
}

QString Cell(const KDTabDati *table, int row, int ncd)
{
    QString text;
    table->GetCampo(row, ncd, text);
    return text;
}

// Blank or non-numeric text becomes 0, which is in neither the 1-2 nor the 3-4 range, so such a
// row drops out as soon as one of the class filters is on.
int BaseClass(const KDTabDati *table, int row)
{
    return Cell(table, row, Col::BClass).trimmed().toInt();
}

void SortOnKey(ListaContCampo &entries, int key)
{
    StruCampiChiaviSort keys;
    keys.SetChiave(0, key, true, true, 0);
    entries.Sort(keys);
}

} // namespace

// Svuota, RimuoviNonSelezionati and AggiungiVoce change the entries without touching the set, so
// CaricaConti and CaricaGruppi call this first. Without it the id of a removed entry would still
// count as listed and its row would be skipped.
void ListaConti::AggiornaIndice()
{
    m_ids.clear();
    for (int i = 0; i < m_entries.GetCount(); ++i)
        m_ids.insert(m_entries.At(i).Valore(KeyId));
}

// Adds to what the list already holds. With both soloBilancio and soloConto set nothing passes,
// since no base class lies in both ranges.
void ListaConti::CaricaConti(const KDTabDati *table, const OpzioniListaConti &options)
{
    if (!table)
        return;
    AggiornaIndice();
    const QString prefix = OrderPrefix(table);
    // SelezionaTipo reads this back as a number to tell accounts from categories.
    const QString origin = table->GetId() == kiv::tab::Accounts     ? QStringLiteral("1")
                           : table->GetId() == kiv::tab::Categories ? QStringLiteral("2")
                                                                    : QString();
    for (int i = 0; i < table->GetRowCount(); ++i) {
        const QString id = Cell(table, i, Col::Account);
        if (id.isEmpty())
            continue;
        if (options.soloBilancio || options.soloConto) {
            const int baseClass = BaseClass(table, i);
            if (options.soloBilancio && baseClass != 1 && baseClass != 2)
                continue;
            if (options.soloConto && baseClass != 3 && baseClass != 4)
                continue;
        }
        const int kind = GetAccountIdKind(id);
        if (options.senzaCentriCosto && kind >= 2 && kind <= 4)
            continue;
        if (!options.divisa.isEmpty() && Cell(table, i, Col::Currency) != options.divisa)
            continue;
        // Segment rows have kinds 5 and 6; CaricaSegmenti and CaricaLivelliSegmenti list them.
        if (kind == 5 || kind == 6)
            continue;
        // The first accepted row of an id wins. The test follows the filters, so a row they reject
        // does not block a later row with the same id.
        if (m_ids.contains(id))
            continue;
        m_ids.insert(id);
        ContCampo entry;
        entry.SetString(KeyTesto, ShownText(id, options.tabDopoId, Cell(table, i, Col::Description)));
        entry.SetString(KeyId, id);
        entry.SetString(KeyOrigine, origin);
        // In a plain text comparison the leading space puts ordinary ids ahead of those with a
        // cost centre prefix.
        entry.SetString(KeyOrdineId, ContBase::HasCostCenterPrefix(id) ? id : QLatin1Char(' ') + id);
        entry.SetString(KeyOrdineTabella, prefix + QString::number(i));
        if (IsSelected(id, i, options.idSelezionato, options.primaRigaSelezionata,
                       options.ultimaRigaSelezionata))
            entry.SetString(KeySelezionato, QStringLiteral("1"));
        m_entries.Append(entry);
    }
}

// Stops at the first account of class 1 or 2 whose group chain reaches the group. A group that
// holds accounts of both kinds therefore counts as a balance group.
bool ListaConti::HaContiBilancio(const KDTabDati *table, const QString &group)
{
    if (!table)
        return false;
    // The chain walk reads through the key index, which it may have to rebuild.
    auto *walked = const_cast<KDTabDati *>(table);
    for (int i = 0; i < table->GetRowCount(); ++i) {
        const int baseClass = BaseClass(table, i);
        if (baseClass != 1 && baseClass != 2)
            continue;
        if (FindRowInGroupChain(walked, i, group, Col::Group, Col::Gr) >= 0)
            return true;
    }
    return false;
}

// No origin is written, so SelezionaTipo reads 0 for these entries and treats them as type 1
// unless the id has a cost centre prefix.
void ListaConti::CaricaGruppi(const KDTabDati *table, const OpzioniListaConti &options)
{
    if (!table)
        return;
    AggiornaIndice();
    const QString prefix = OrderPrefix(table);
    for (int i = 0; i < table->GetRowCount(); ++i) {
        const QString group = Cell(table, i, Col::Group);
        if (group.isEmpty())
            continue;
        // The two filters split the groups by the same test: a group without accounts passes
        // soloConto, and with both set nothing passes. Each test may scan the whole table again,
        // so the cost grows with the square of the row count.
        if (options.soloBilancio && !HaContiBilancio(table, group))
            continue;
        if (options.soloConto && HaContiBilancio(table, group))
            continue;
        // Accounts and groups share the set, so a group whose id equals an account already in this
        // list is left out.
        if (m_ids.contains(group))
            continue;
        m_ids.insert(group);
        ContCampo entry;
        entry.SetString(KeyTesto,
                        ShownText(group, options.tabDopoId, Cell(table, i, Col::Description)));
        entry.SetString(KeyId, group);
        entry.SetString(KeyOrdineId, group);
        entry.SetString(KeyOrdineTabella, prefix + QString::number(i));
        if (IsSelected(group, i, options.idSelezionato, options.primaRigaSelezionata,
                       options.ultimaRigaSelezionata))
            entry.SetString(KeySelezionato, QStringLiteral("1"));
        m_entries.Append(entry);
    }
}

bool ListaConti::HaTitoloSegmento(const KDTabDati *table, int level)
{
    if (!table)
        return false;
    for (int i = 0; i < table->GetRowCount(); ++i) {
        const QString id = Cell(table, i, Col::Account);
        if (GetAccountIdKind(id) == 6 && GetSegmentLevel(id) == level)
            return true;
    }
    return false;
}

// A row counts when it is a segment value of that level and its id contains the not-assigned
// marker.
bool ListaConti::HaSegmentoNonAssegnato(const KDTabDati *table, int level)
{
    if (!table)
        return false;
    const QString notAssigned = TipoCampoConParti::GetSegmentNotAssigned();
    for (int i = 0; i < table->GetRowCount(); ++i) {
        const QString id = Cell(table, i, Col::Account);
        if (GetAccountIdKind(id) == 5 && GetSegmentLevel(id) == level && id.contains(notAssigned))
            return true;
    }
    return false;
}

// Appends the values first, then the not-assigned entries and last the level titles, as far as
// tipo asks for them. The document is required because the fallback caption is taken in its
// language.
void ListaConti::CaricaSegmenti(const KDTabDati *table, const OpzioniListaSegmenti &options)
{
    if (!table || !table->GetDocument() || table->GetRowCount() == 0)
        return;
    const QString voidCaption =
        ContaText(ContaText::TXT_NON_ASSEGNATO).GetText(table->GetDocument()->GetLanguageInfo());
    const QString prefix = OrderPrefix(table);
    const QString notAssigned = TipoCampoConParti::GetSegmentNotAssigned();
    const bool values = options.tipo == OpzioniListaSegmenti::ValoriELivelli ||
                        options.tipo == OpzioniListaSegmenti::SoloValori;
    const auto levelWanted = [&options](int level) {
        return options.livello <= 0 || level == options.livello;
    };

    // Keyed by level, so a level gets at most one not-assigned entry. A level without value rows
    // gets none.
    QMap<int, QString> notAssignedDescriptions;
    if (options.nonAssegnati && values) {
        for (int i = 0; i < table->GetRowCount(); ++i) {
            const QString id = Cell(table, i, Col::Account);
            const int level = GetSegmentLevel(id);
            if (GetAccountIdKind(id) != 5 || level < 1 || !levelWanted(level) ||
                notAssignedDescriptions.contains(level))
                continue;
            // The table's own not-assigned row supplies the description. An ordinary value falls
            // back to the caption only if the level has no such row anywhere; otherwise the level
            // stays open until the loop reaches that row.
            if (id.contains(notAssigned))
                notAssignedDescriptions.insert(level, Cell(table, i, Col::Description));
            else if (!HaSegmentoNonAssegnato(table, level))
                notAssignedDescriptions.insert(level, voidCaption);
        }
    }

    if (values) {
        for (int i = 0; i < table->GetRowCount(); ++i) {
            const QString id = Cell(table, i, Col::Account);
            const int level = GetSegmentLevel(id);
            // Rows with the not-assigned marker are left out here even when nonAssegnati is off;
            // the loop after this one adds their single entry per level.
            if (level < 1 || id.contains(notAssigned) || GetAccountIdKind(id) != 5 ||
                !levelWanted(level))
                continue;
            const QString description = Cell(table, i, Col::Description);
            ContCampo entry;
            entry.SetString(KeyTesto, ShownText(id, options.tabDopoId, description));
            entry.SetString(KeyId, id);
            entry.SetString(KeyOrigine, description);
            if (IsSelected(id, i, options.idSelezionato, options.primaRigaSelezionata,
                           options.ultimaRigaSelezionata))
                entry.SetString(KeySelezionato, QStringLiteral("1"));
            // Both sort keys come from the row index, so OrdinaPerId does not go by the id text
            // for segments.
            entry.SetString(KeyOrdineId, QString::number(i));
            entry.SetString(KeyOrdineTabella, prefix + QString::number(i));
            m_entries.Append(entry);
        }
    }

    // The map yields the levels in ascending order. These entries stand for a level rather than a
    // row, so their table key is the prefix without an index and they have no id-order key. The
    // map is empty unless values and nonAssegnati were both asked for.
    for (auto it = notAssignedDescriptions.cbegin(); it != notAssignedDescriptions.cend(); ++it) {
        const QString id = TipoCampoConParti::ConstructIdNotAssigned(it.key());
        ContCampo entry;
        entry.SetString(KeyTesto, ShownText(id, options.tabDopoId, it.value()));
        entry.SetString(KeyId, id);
        entry.SetString(KeyOrigine, it.value());
        entry.SetString(KeyOrdineTabella, prefix);
        m_entries.Append(entry);
    }

    if (options.tipo == OpzioniListaSegmenti::ValoriELivelli ||
        options.tipo == OpzioniListaSegmenti::SoloLivelli)
        CaricaLivelliSegmenti(table, options);
}

// Lists the title rows found in the table, then makes up a title for the levels that have segments
// but no title row.
void ListaConti::CaricaLivelliSegmenti(const KDTabDati *table, const OpzioniListaSegmenti &options)
{
    if (!table)
        return;
    const QString prefix = OrderPrefix(table);
    const auto levelWanted = [&options](int level) {
        return options.livello <= 0 || level == options.livello;
    };

    // Per level: whether it has a row of its own, and the index of its first row.
    QMap<int, bool> hasTitle;
    QMap<int, int> firstRow;
    for (int i = 0; i < table->GetRowCount(); ++i) {
        const QString id = Cell(table, i, Col::Account);
        const int level = GetSegmentLevel(id);
        if (level < 1 || hasTitle.contains(level))
            continue;
        // The whole table is searched once per level, at the first row of that level; the result
        // is reused for its other rows.
        hasTitle.insert(level, HaTitoloSegmento(table, level));
        firstRow.insert(level, i);
    }

    for (int i = 0; i < table->GetRowCount(); ++i) {
        const QString id = Cell(table, i, Col::Account);
        if (GetAccountIdKind(id) != 6 || !levelWanted(GetSegmentLevel(id)))
            continue;
        const QString description = Cell(table, i, Col::Description);
        ContCampo entry;
        entry.SetString(KeyTesto, ShownText(id, options.tabDopoId, description));
        entry.SetString(KeyId, id);
        entry.SetString(KeyOrigine, description);
        if (IsSelected(id, i, options.idSelezionato, options.primaRigaSelezionata,
                       options.ultimaRigaSelezionata))
            entry.SetString(KeySelezionato, QStringLiteral("1"));
        entry.SetString(KeyOrdineId, QString::number(i));
        entry.SetString(KeyOrdineTabella, prefix + QString::number(i));
        m_entries.Append(entry);
    }

    for (auto it = hasTitle.cbegin(); it != hasTitle.cend(); ++it) {
        if (it.value() || !levelWanted(it.key()))
            continue;
        // The made-up id is one colon per level, so level 2 gives "::". It takes the order keys of
        // the first row of its level, which places it by that row when the list is sorted.
        const QString id(it.key(), QLatin1Char(':'));
        const int row = firstRow.value(it.key());
        ContCampo entry;
        entry.SetString(KeyTesto, ShownText(id, options.tabDopoId, QString()));
        entry.SetString(KeyId, id);
        entry.SetString(KeyOrdineId, QString::number(row));
        entry.SetString(KeyOrdineTabella, prefix + QString::number(row));
        m_entries.Append(entry);
    }
}

// The entry has no text, origin or sort key. A later CaricaConti or CaricaGruppi rebuilds the set
// from the entries and so skips a row with this id.
void ListaConti::AggiungiVoce(const QString &id)
{
    ContCampo entry;
    entry.SetString(KeyId, id);
    m_entries.Append(entry);
}

void ListaConti::OrdinaPerId()
{
    SortOnKey(m_entries, KeyOrdineId);
}

void ListaConti::Ordina()
{
    SortOnKey(m_entries, KeyOrdineTabella);
}

// Entries outside the type keep the mark they have, so calls for different types can be combined.
void ListaConti::SelezionaTipo(int type, bool select)
{
    for (int i = 0; i < m_entries.GetCount(); ++i) {
        // The entry is a copy; the change reaches the list through SetAt.
        ContCampo entry = m_entries.At(i);
        const bool costCentre = ContBase::HasCostCenterPrefix(entry.Valore(KeyId));
        // An absent origin gives 0, which falls under type 1.
        const int origin = entry.Valore(KeyOrigine).toInt();
        bool concerned = false;
        switch (type) {
        case 0:
            concerned = true;
            break;
        case 1:
            concerned = origin != 2 && !costCentre;
            break;
        case 2:
            concerned = origin == 2 && !costCentre;
            break;
        case 3:
            concerned = costCentre;
            break;
        default:
            // The type is the same for the whole loop, so an unknown one leaves at the first
            // entry, before a change.
            return;
        }
        if (!concerned)
            continue;
        entry.SetString(KeySelezionato, select ? QStringLiteral("1") : QString());
        m_entries.SetAt(i, entry);
    }
}

// Entries are matched by id. Those whose id is not in the given list keep their mark.
void ListaConti::SelezionaDaLista(const ListaContCampo &entries, bool select)
{
    for (int i = 0; i < m_entries.GetCount(); ++i) {
        ContCampo entry = m_entries.At(i);
        if (entries.FindByValue(KeyId, entry.Valore(KeyId)) < 0)
            continue;
        entry.SetString(KeySelezionato, select ? QStringLiteral("1") : QString());
        m_entries.SetAt(i, entry);
    }
}

void ListaConti::SetSelezionato(int index, bool select)
{
    if (!m_entries.IsValidIndex(index))
        return;
    ContCampo entry = m_entries.At(index);
    entry.SetString(KeySelezionato, select ? QStringLiteral("1") : QString());
    m_entries.SetAt(index, entry);
}

// With the characters ".," the id ".,A1" gives "A1". An id made up of such characters gives an
// empty string, which is still appended, so the added strings match the entries one for one. What
// out already holds stays.
void ListaConti::IdPerPrefisso(QStringList &out, const QString &characters) const
{
    for (int i = 0; i < m_entries.GetCount(); ++i) {
        QString id = m_entries.At(i).Valore(KeyId);
        int start = 0;
        while (start < id.length() && characters.contains(id.at(start)))
            ++start;
        out.append(id.mid(start));
    }
}

// Contains still answers true for the old ids until AggiornaIndice runs.
void ListaConti::Svuota()
{
    m_entries.Clear();
}

// Works because unselecting writes an empty value rather than "0": what does not equal "1" goes.
void ListaConti::RimuoviNonSelezionati()
{
    m_entries.KeepEqual(KeySelezionato, QStringLiteral("1"));
}

// The separators are written only with a description, so a lone id is shown without trailing
// blanks. Ids are not checked for duplicates.
void ListaVoci::AggiungiVoce(const QString &id, const QString &description,
                             const QString &sortText)
{
    QString shown = id;
    if (!description.isEmpty()) {
        shown += QLatin1Char(' ');
        if (m_tab)
            shown += QLatin1Char('\t');
        shown += description;
    }
    ContCampo entry;
    entry.SetString(ListaConti::KeyId, id);
    entry.SetString(ListaConti::KeyTesto, shown);
    entry.SetString(ListaConti::KeyOrdineId, id);
    entry.SetString(ListaConti::KeyOrdineTabella, sortText);
    m_entries.Append(entry);
}

// Rows are added to the entries already there, so tables loaded with different prefixes stay
// apart: row 7 with prefix "2." gets "2.7".
void ListaVoci::CaricaDaTabella(const KDTabDati *table, int idColumn, int descriptionColumn,
                                const QString &prefix)
{
    if (!table)
        return;
    for (int i = 0; i < table->GetRowCount(); ++i) {
        const QString id = Cell(table, i, idColumn);
        if (id.isEmpty())
            continue;
        AggiungiVoce(id, Cell(table, i, descriptionColumn), prefix + QString::number(i));
    }
}

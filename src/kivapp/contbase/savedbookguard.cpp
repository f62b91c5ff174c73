/*
 * Takes a snapshot of an unmodified document when the guard is made, and on destruction takes a
 * second one and clears the modified mark if the two are equal. In between, writes of last-run
 * entries and TakeSystemKeys change the first snapshot, so that those changes appear on both sides
 * of the comparison. Figures::Of decides what belongs to a snapshot, and the comparison operators
 * decide which differences count. For a null or already modified document no snapshot is taken and
 * the mark is left alone.
 */
#include "savedbookguard.h"

#include "columnids.h"
#include "contadatibase.h"
#include "contbase.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivdataunit.h"
#include "lastrunwrites.h"
#include "tiporiga.h"

SavedBookGuard::SavedBookGuard(KivCartella *document)
    : m_document(document), m_saved(document && !document->IsModified())
{
    if (!m_saved)
        return;
    // The callback registered next edits m_before, so the snapshot has to be there first.
    m_before = Figures::Of(*document);
    m_watch = kiv::WatchLastRunWrites([this](KivCartella *written, const QString &section,
                                             const QString &key, const QString &text) {
        // Writes to other documents are reported here too and must not enter this snapshot.
        if (written == m_document)
            TakeLastRunWrite(section, key, text);
    });
}

SavedBookGuard::~SavedBookGuard()
{
    // The callback holds this guard's address, so it has to be withdrawn before the guard goes; 0
    // means none was registered.
    if (m_watch != 0)
        kiv::UnwatchLastRunWrites(m_watch);
    // The second snapshot comes last in the condition, so a document still unmodified costs no
    // comparison.
    if (m_saved && m_document->IsModified() && IsUnchanged())
        m_document->SetModified(false);
}

void SavedBookGuard::TakeLastRunWrite(const QString &section, const QString &key,
                                      const QString &text)
{
    for (Figures::Table &table : m_before.tables) {
        if (table.id == KivDataUnit::ID_SYSTEMTABLE)
            (void)table.rows.SetSystemKey(text, section, key, QString());
    }
}

// Replaces all the system rows of the snapshot by the present ones, not just the command's record:
// whatever else changed among the system keys before this call is accepted as well.
void SavedBookGuard::TakeSystemKeys()
{
    if (!m_saved)
        return;
    const KDTabDati *keys = m_document->GetSystemTable();
    for (Figures::Table &table : m_before.tables) {
        if (keys && table.id == KivDataUnit::ID_SYSTEMTABLE)
            table.rows = keys->GetRighe();
    }
}

bool SavedBookGuard::IsUnchanged() const
{
    return !m_saved || Figures::Of(*m_document) == m_before;
}

SavedBookGuard::Figures SavedBookGuard::Figures::Of(const KivCartella &document)
{
    Figures figures;
    figures.base = document.GetDatiBase();
    const auto *accounting = qobject_cast<const ContBase *>(document.GetAction());
    const KDTabDati *transactions = accounting ? accounting->GetTabMovimenti() : nullptr;
    // The VAT summary the book keeps is the transactions summed up again whenever it is shown
    // (its tab does so keeping the book's mark as it was): no figure of the book either.
    const KDTabDati *vatSummary = accounting ? accounting->GetTabRiassuntoIva() : nullptr;
    // Tables are kept in the order of the document and compared position by position, so one
    // added, removed or moved counts as a change.
    for (int i = 0; i < document.GetDataUnitCount(); ++i) {
        const auto *table = qobject_cast<const KDTabDati *>(document.DataUnitAt(i));
        // A working table a report makes (and keeps for the next run) is no part of the book;
        // the system keys are, though kept apart from the tables.
        if (!table || table == vatSummary ||
            (!table->IsPersistent() && !table->IsPersistentRows() &&
             table->GetId() != KivDataUnit::ID_SYSTEMTABLE))
            continue;
        figures.tables.append(
            {table->GetId(), table->GetRighe(), table->GetStruttura(), table == transactions});
    }
    // Holds a copy, since a pointer to the live data would show later changes on both sides.
    if (accounting)
        figures.accounting = std::make_shared<const ContaDatiBase>(accounting->GetDatiBaseConta());
    return figures;
}

bool SavedBookGuard::Figures::Table::operator==(const Table &other) const
{
    if (id != other.id || transactions != other.transactions || !(structure == other.structure))
        return false;
    if (rows == other.rows)
        return true;
    // Outside the transactions any difference in the rows is a change. For the transactions, equal
    // counts also let the loop below index both lists with the same i.
    if (!transactions || rows.GetCount() != other.rows.GetCount() ||
        rows.GetContatore() != other.rows.GetContatore() || rows.GetTipo() != other.rows.GetTipo())
        return false;
    // Only the rows that differ are copied, to be compared without their calculated columns.
    const auto withoutCalculated = [](TipoRiga row) {
        row.RemoveCampo(kiv::col::Transactions::ProbableIndexGroup);
        row.RemoveCampo(kiv::col::Transactions::ContraCalculated);
        return row;
    };
    // Two rows that differ only in ContraCalculated fail the first test but pass the second, so
    // the loop goes on; a difference in another column fails both and ends it.
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &mine = rows.At(i);
        const TipoRiga &theirs = other.rows.At(i);
        if (!(mine == theirs) && !(withoutCalculated(mine) == withoutCalculated(theirs)))
            return false;
    }
    return true;
}

bool SavedBookGuard::Figures::operator==(const Figures &other) const
{
    // Compares the data behind the pointers, as each snapshot owns a separate copy. Two snapshots
    // without accounting agree; one with and one without do not.
    const bool sameAccounting = accounting && other.accounting
                                    ? *accounting == *other.accounting
                                    : !accounting && !other.accounting;
    return base == other.base && tables == other.tables && sameAccounting;
}

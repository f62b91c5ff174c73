#include "savedbookguard.h"

#include "contadatibase.h"
#include "contbase.h"
#include "kdtabdati.h"
#include "kivcartella.h"

SavedBookGuard::SavedBookGuard(KivCartella *document)
    : m_document(document), m_saved(document && !document->IsModified())
{
    if (m_saved)
        m_before = Figures::Of(*document);
}

SavedBookGuard::~SavedBookGuard()
{
    if (m_saved && m_document->IsModified() && IsUnchanged())
        m_document->SetModified(false);
}

bool SavedBookGuard::IsUnchanged() const
{
    return !m_saved || Figures::Of(*m_document) == m_before;
}

SavedBookGuard::Figures SavedBookGuard::Figures::Of(const KivCartella &document)
{
    Figures figures;
    figures.base = document.GetDatiBase();
    for (int i = 0; i < document.GetDataUnitCount(); ++i) {
        if (const auto *table = qobject_cast<const KDTabDati *>(document.DataUnitAt(i)))
            figures.tables.append({table->GetId(), table->GetRighe(), table->GetStruttura()});
    }
    if (const auto *accounting = qobject_cast<const ContBase *>(document.GetAction()))
        figures.accounting = std::make_shared<const ContaDatiBase>(accounting->GetDatiBaseConta());
    return figures;
}

bool SavedBookGuard::Figures::operator==(const Figures &other) const
{
    const bool sameAccounting = accounting && other.accounting
                                    ? *accounting == *other.accounting
                                    : !accounting && !other.accounting;
    return base == other.base && tables == other.tables && sameAccounting;
}

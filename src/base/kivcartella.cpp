#include "kivcartella.h"

#include "kdtabdati.h"
#include "kivaction.h"
#include "kivdataunit.h"
#include "msgbase.h"
#include "msgmgr.h"

#include <QPointer>

#include <algorithm>

namespace {
QPointer<MsgMgr> &DocumentMsgMgr()
{
    static QPointer<MsgMgr> manager;
    return manager;
}
} // namespace

MsgMgr *kiv::GetDocumentMsgMgr()
{
    return DocumentMsgMgr().data();
}

void kiv::SetDocumentMsgMgr(MsgMgr *manager)
{
    DocumentMsgMgr() = manager;
}

KivCartella::KivCartella() = default;

KivCartella::~KivCartella()
{
    if (MsgMgr *manager = kiv::GetDocumentMsgMgr())
        manager->ClearList(this, true);
    emit CartellaDeleted();
    DeleteAllDataUnits();
    m_action.reset();
}

bool KivCartella::AddDataUnit(KivDataUnit *unit)
{
    // A unit listed twice would be deleted twice.
    if (!unit || ContainsDataUnit(unit))
        return false;
    m_units.emplace_back(unit);
    return true;
}

bool KivCartella::RemoveDataUnit(KivDataUnit *unit)
{
    const auto it = std::find_if(m_units.begin(), m_units.end(),
                                 [unit](const auto &owned) { return owned.get() == unit; });
    if (it == m_units.end())
        return false;
    m_units.erase(it);
    return true;
}

void KivCartella::DeleteAllDataUnits()
{
    // Moved out first, so a unit's destructor that asks the document finds no half list.
    auto units = std::move(m_units);
    m_units.clear();
    units.clear();
}

KivDataUnit *KivCartella::GetDataUnit(int id) const
{
    for (const auto &unit : m_units) {
        if (unit->GetId() == id)
            return unit.get();
    }
    return nullptr;
}

bool KivCartella::ContainsDataUnit(const KivDataUnit *unit) const
{
    return unit && std::any_of(m_units.begin(), m_units.end(),
                               [unit](const auto &owned) { return owned.get() == unit; });
}

KDTabDati *KivCartella::GetTabDati(int id) const
{
    KivDataUnit *unit = GetDataUnit(id);
    return unit && unit->IsTabDati() ? static_cast<KDTabDati *>(unit) : nullptr;
}

KivDataUnit *KivCartella::FindDataUnitByName(const QString &name, bool caseSensitive) const
{
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (const auto &unit : m_units) {
        if (QString::compare(unit->GetName(), name, cs) == 0)
            return unit.get();
    }
    return nullptr;
}

KivDataUnit *KivCartella::FindDataUnitByXmlName(const QString &name, bool caseSensitive) const
{
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (const auto &unit : m_units) {
        if (QString::compare(unit->GetXmlName(), name, cs) == 0)
            return unit.get();
    }
    return nullptr;
}

KivDataUnit *KivCartella::DataUnitAt(int index) const
{
    if (index < 0 || index >= GetDataUnitCount())
        return nullptr;
    return m_units[static_cast<size_t>(index)].get();
}

KivDataUnit *KivCartella::NextDataUnit(KivDataUnit *current) const
{
    struct Entry
    {
        QString key;
        KivDataUnit *unit;
    };
    std::vector<Entry> order;
    order.reserve(m_units.size());
    int position = 0;
    for (const auto &unit : m_units) {
        ++position;
        order.push_back({QString::number(unit->GetDisplayGroup()) + QLatin1Char('.') +
                             QString::number(unit->GetId()) + QLatin1Char('.') +
                             QString::number(position),
                         unit.get()});
    }
    // Compared as text on purpose: the stored display order of documents depends on it
    // ("1000..." sorts before "990...").
    std::stable_sort(order.begin(), order.end(),
                     [](const Entry &a, const Entry &b) { return a.key < b.key; });
    if (!current)
        return order.empty() ? nullptr : order.front().unit;
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i].unit == current)
            return i + 1 < order.size() ? order[i + 1].unit : nullptr;
    }
    return nullptr;
}

void KivCartella::ResetTableViews()
{
    for (const auto &unit : m_units) {
        if (unit->IsTabDati())
            static_cast<KDTabDati *>(unit.get())->NotifyViewResetTable();
    }
}

void KivCartella::SetAction(std::unique_ptr<KivAction> action)
{
    m_action = std::move(action);
}

void KivCartella::SetModified(bool flag)
{
    m_modified = flag;
    if (!flag) {
        for (const auto &unit : m_units)
            unit->SetModified(false);
    }
    emit CartellaModified(flag);
}

void KivCartella::SetReadOnly()
{
    m_readOnly = true;
    emit CartellaModified(m_modified);
}

void KivCartella::UpdateTotals()
{
    if (m_action)
        m_action->UpdateTotals(true);
}

QString KivCartella::GetCatalogueText(const MsgBase &entry) const
{
    return entry.GetText(m_languageInfo);
}

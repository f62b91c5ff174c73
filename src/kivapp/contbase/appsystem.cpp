/*
 * Sets up the logic of a system document with two tables, one for settings texts and one for file
 * information. CreateDataUnits builds both and adds them to the document, while AttachDataUnits
 * looks up tables the document already has; either one fills the two table pointers.
 * RegisterAppSystem supplies the factory through which this logic is created.
 */
#include "appsystem.h"

#include "apptext.h"
#include "gruppiapplicazioni.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "listarighe.h"
#include "nomicampo.h"
#include "parametrinuovofile.h"
#include "strutabella.h"
#include "tabledefiners.h"
#include "tipodefcampo.h"

#include <memory>

namespace {

constexpr int kTabDataNumber = 1;
constexpr int kFileInfoNumber = 2;

} // namespace

// The main table is set by id only; the table itself comes later, from CreateDataUnits or
// AttachDataUnits.
AppSystem::AppSystem(KivCartella *document, const ParametriNuovoFile &creation)
    : KivAction(document, creation)
{
    if (document) {
        document->SetMainTableId(TabDataId);
        document->SetCategory(SystemCategory);
    }
}

AppSystem::~AppSystem() = default;

KDTabDati *AppSystem::CreateTabDataTable()
{
    KivCartella *document = GetDocument();
    auto *table = new KDTabDati(document, TabDataId);
    LangModuleInfo *language = document ? document->GetLanguageInfo() : nullptr;
    table->SetNames(
        NomiCampo::FromCatalogue(AppText(AppText::APPSYSTEM_NOMETAB_TABDATA), language));
    // This structure is local: columns, attributes and current view must be complete before
    // SetStruttura passes it to the table.
    StruTabella structure;
    KivCartella::DefineSystemKeyColumns(structure, language);
    // The values kept here are whole settings texts: no length limit.
    structure.SetColumnAttributeAll(ListaRighe::SYSKEY_VALORE, TipoDefCampo::AttrMaxLength,
                                    QStringLiteral("0"));
    kiv::MakeCurrent(structure, 1);
    table->SetStruttura(structure);
    kiv::MakeEditableDataTable(table);
    return table;
}

KDTabDati *AppSystem::CreateFileInfoTable()
{
    KivCartella *document = GetDocument();
    auto *table = new KDTabDati(document, FileInfoId);
    LangModuleInfo *language = document ? document->GetLanguageInfo() : nullptr;
    table->SetNames(NomiCampo::FromCatalogue(AppText(AppText::STATISTICA_NOMETAB), language));
    // The document defines these columns, so without one the table gets none here.
    if (document)
        document->DefineFileInfoColumns(table);
    kiv::MakeEditableDataTable(table);
    return table;
}

bool AppSystem::CreateDataUnits()
{
    KivCartella *document = GetDocument();
    if (!document)
        return false;
    m_tabData = CreateTabDataTable();
    m_tabFileInfo = CreateFileInfoTable();
    m_tabData->SetDisplayGroup(kTabDataNumber);
    m_tabFileInfo->SetDisplayGroup(kFileInfoNumber);
    document->AddDataUnit(m_tabData);
    document->AddDataUnit(m_tabFileInfo);
    return true;
}

// Returns false if either table is missing. The pointer to the other one is still set, so callers
// must check the result.
bool AppSystem::AttachDataUnits()
{
    KivCartella *document = GetDocument();
    m_tabData = document ? document->GetTabDati(TabDataId) : nullptr;
    m_tabFileInfo = document ? document->GetTabDati(FileInfoId) : nullptr;
    return m_tabData && m_tabFileInfo;
}

// The factory ignores its third argument and returns the logic as the base type, owned by whoever
// calls it.
void RegisterAppSystem()
{
    GruppiApplicazioni::RegisterLogic(
        QString::fromLatin1(GruppiApplicazioni::AppSystem),
        [](KivCartella *document, const ParametriNuovoFile &params, int) {
            return std::unique_ptr<KivAction>(std::make_unique<AppSystem>(document, params));
        });
}

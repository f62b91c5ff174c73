/*
 * Fills a table's structure with hidden text columns, all made by one helper so that they differ
 * only in name, id and protection.
 */
#include "addbasecolumns.h"

#include "apptext.h"
#include "engineids.h"
#include "nomicampo.h"
#include "struvista.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"

namespace {
constexpr int BaseColumnWidth = 100;

// The language reaches only the looked-up name; id, type and width stay the same in every
// language, so find the column by its id, not its name.
TipoDefCampo BaseColumn(int textCode, int id, bool systemProtected, LangModuleInfo *language)
{
    TipoDefCampo column(NomiCampo::FromCatalogue(AppText(textCode), language), id,
                        TipoDatoCampo(TipoDatoCampo::Text), BaseColumnWidth);
    column.Alignment = 0;
    column.Visible = false;
    column.System = true;
    column.SystemProtected = systemProtected;
    return column;
}
} // namespace

void AddBaseColumns(StruVista &columns, LangModuleInfo *language)
{
    columns.InsertColumn(BaseColumn(AppText::CD_BASE_INDEX, kiv::col::Base::Index, true, language));
    columns.InsertColumn(
        BaseColumn(AppText::CD_BASE_SYSCOD, kiv::col::Base::SysCod, true, language));
    columns.InsertColumn(
        BaseColumn(AppText::CD_BASE_SECTION, kiv::col::Base::Section, false, language));
}

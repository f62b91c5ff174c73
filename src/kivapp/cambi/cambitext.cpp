#include "cambitext.h"

namespace {

// Codes in ascending order; the English source texts as translators know them.
constexpr MsgCatalogueEntry kEntries[] = {
    {0, "NUOVASERIE", "New exchange rate series", nullptr},
    {1, "SCEGLIDATACAMBIO", "Select the desired date", nullptr},
    {2, "ULTIMICAMBI", "Most recent exchange rates", nullptr},
    {3, "CAMBIODATABELLA", "Table %1", nullptr},
    {4, "CAMBIODATABELLAALLADATA", "Table %1 as %2", nullptr},
};
static_assert(MsgCatalogueIsAscending(kEntries), "catalogue codes must ascend");

} // namespace

CambiText::CambiText(int code, int n)
{
    FillFromCatalogue("CambiText", kEntries, code, n);
}

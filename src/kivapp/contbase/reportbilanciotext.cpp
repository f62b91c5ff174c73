#include "reportbilanciotext.h"

namespace {

// Codes in ascending order; the English source texts as translators know them.
constexpr MsgCatalogueEntry kEntries[] = {
    {10, "REP_NCD_TXT_UTILE", "Profit", nullptr},
    {11, "REP_NCD_TXT_PERDITA", "Loss", nullptr},
    {12, "REP_NCD_TXT_UTILEPERDITA", "Profit and Loss", nullptr},
    {13, "REP_NCD_TXT_IMPORTOZERO", "-.-", nullptr},
    {14, "REP_NCD_TXT_BUDGET", "Budget", nullptr},
};
static_assert(MsgCatalogueIsAscending(kEntries), "catalogue codes must ascend");

} // namespace

ReportBilancioText::ReportBilancioText(int code, int n)
{
    FillFromCatalogue("ReportBilancioText", kEntries, code, n);
}

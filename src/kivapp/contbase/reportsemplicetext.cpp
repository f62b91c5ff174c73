#include "reportsemplicetext.h"

namespace {

// Codes in ascending order; the English source texts as translators know them. The two
// "Total" entries differ only by their comment, so translators can tell them apart.
constexpr MsgCatalogueEntry kSimpleReportEntries[] = {
    {0, "REP_NCD_TXT_CAT_TIT", "Operating result", nullptr},
    {1, "REP_NCD_TXT_CAT_TIT_IMPORTO1", "Income", nullptr},
    {2, "REP_NCD_TXT_CAT_TIT_IMPORTO2", "Expenses", nullptr},
    {3, "REP_NCD_TXT_CAT_TOT", "Total", "Categories Total"},
    {4, "REP_NCD_TXT_CAT_UTILE", "Profit", nullptr},
    {5, "REP_NCD_TXT_CAT_PERDITA", "Loss", nullptr},
    {6, "REP_NCD_TXT_PERC_TIT", "%", nullptr},
    {7, "REP_NCD_TXT_CONTI_TIT", "Estate", nullptr},
    {8, "REP_NCD_TXT_CONTI_TOT", "Total", "Accounts Total"},
    {9, "REP_NCD_TXT_CONTI_UTILE", "Estate increase", nullptr},
    {10, "REP_NCD_TXT_CONTI_PERDITA", "Estate decrease", nullptr},
    {11, "REP_NCD_TXT_DIFFERENZA", "Difference (Error)", nullptr},
    {12, "REP_NCD_TXT_BUDGET", "Budget", nullptr},
    {13, "REP_NCD_TXT_IMPORTOZERO", "-.-", nullptr},
};
static_assert(MsgCatalogueIsAscending(kSimpleReportEntries), "catalogue codes must ascend");

} // namespace

ReportSempliceText::ReportSempliceText(int code, int n)
{
    FillFromCatalogue("ReportSempliceText", kSimpleReportEntries, code, n);
}

#include "reportsemplicetext.h"

namespace {

// Codes in ascending order; the English source texts as translators know them.
constexpr MsgCatalogueEntry kSimpleReportEntries[] = {
    {0, "TXT_RISULTATOGESTIONE", "Operating result", nullptr},
    {7, "TXT_PATRIMONIO", "Estate", nullptr},
};
static_assert(MsgCatalogueIsAscending(kSimpleReportEntries), "catalogue codes must ascend");

} // namespace

ReportSempliceText::ReportSempliceText(int code, int n)
{
    FillFromCatalogue("ReportSempliceText", kSimpleReportEntries, code, n);
}

/*
 * Holds the English source texts of the balance-sheet reports in a table ordered by code, and
 * builds a message object by looking up one code in it. Table and enum Code in the header are tied
 * together only by number: the constructor passes the bare code on, so both have to change
 * together.
 */
#include "reportbilanciotext.h"

namespace {

// Codes in ascending order; the English source texts as translators know them.
constexpr MsgCatalogueEntry kEntries[] = {
    {0, "REP_DIALOG_CAPTION", "Enhanced balance sheet", nullptr},
    {1, "REP_DIALOG_CAPTION2", "Enhanced balance sheet per groups", nullptr},
    {2, "REP_NCD_TXT_ATTIVI", "ASSETS", nullptr},
    {3, "REP_NCD_TXT_TOTATTIVI", "TOTAL ASSETS", nullptr},
    {4, "REP_NCD_TXT_PASSIVI", "LIABILITIES", nullptr},
    {5, "REP_NCD_TXT_TOTPASSIVI", "TOTAL LIABILITIES", nullptr},
    {6, "REP_NCD_TXT_COSTI", "EXPENSES", nullptr},
    {7, "REP_NCD_TXT_TOTCOSTI", "TOTAL EXPENSES", nullptr},
    {8, "REP_NCD_TXT_RICAVI", "REVENUES", nullptr},
    {9, "REP_NCD_TXT_TOTRICAVI", "TOTAL REVENUE", nullptr},
    {10, "REP_NCD_TXT_UTILE", "Profit", nullptr},
    {11, "REP_NCD_TXT_PERDITA", "Loss", nullptr},
    {12, "REP_NCD_TXT_UTILEPERDITA", "Profit and Loss", nullptr},
    {13, "REP_NCD_TXT_IMPORTOZERO", "-.-", nullptr},
    {14, "REP_NCD_TXT_BUDGET", "Budget", nullptr},
    {15, "REP_NCD_TXT_BILANCIO", "Balance Sheet", nullptr},
    {16, "REP_NCD_TXT_CONTO_ECONOMICO", "Profit & Loss Statement", nullptr},
    {17, "REP_NCD_TXT_ALLEGATI", "Attachements", nullptr},
    {18, "REP_NCD_TXT_CLIENTI", "Clients", nullptr},
    {19, "REP_NCD_TXT_FORNITORI", "Suppliers", nullptr},
    {20, "REP_NCD_TXT_FUORIBILANCIO", "Classes off balance sheet", nullptr},
    {21, "REP_NCD_TXT_FUORIBILANCIO_ATTIVI", "Off balance sheet assets", nullptr},
    {22, "REP_NCD_TXT_FUORIBILANCIO_ATTIVI_TOT", "Total off balance sheet assets", nullptr},
    {23, "REP_NCD_TXT_FUORIBILANCIO_PASSIVI", "Off balance sheet liabilities", nullptr},
    {24, "REP_NCD_TXT_FUORIBILANCIO_PASSIVI_TOT", "Total off balance sheet liabilities", nullptr},
};
// The check sees the table alone and cannot compare it with the enum, so a new entry needs its
// number matched there by hand.
static_assert(MsgCatalogueIsAscending(kEntries), "catalogue codes must ascend");

} // namespace

// The base class does the lookup; n is handed through unchanged. Code 3, REP_NCD_TXT_TOTATTIVI,
// selects "TOTAL ASSETS".
ReportBilancioText::ReportBilancioText(int code, int n)
{
    FillFromCatalogue("ReportBilancioText", kEntries, code, n);
}

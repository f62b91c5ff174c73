#include "cassamsg.h"

namespace {

// Codes in ascending order. The texts are the English source texts exactly as translators
// know them: their misspellings are part of the text and of its translations.
constexpr MsgCatalogueEntry kEntries[] = {
    {0, "REP_MESS_ERR_DIFFUTILE",
     "Estate increase from accounts and profit from categories don't corrispond. Continue?",
     nullptr},
    {1, "REP_MESS_WARNING_CONTOSENZAGR", "Warning: Account without GR", nullptr},
    {2, "REP_MESS_WARNING_CATEGORIASENZAGR", "Warning: Category without GR", nullptr},
    {3, "REP_MESS_WARNING_GRUPPOSENZAGR", "Warning: Group without GR", nullptr},
    {4, "DIFFREGISTRSUCONTO", "Difference between accounts and categories", nullptr},
    {5, "errSaldoOperazioneCassaNonZero", "Transaction balance not at zero", nullptr},
    {6, "errContoNonTrovato", "Account not found", nullptr},
    {7, "errRipartizioneContoNonTrovata", "Account Segment not found", nullptr},
    {8, "errCategoriaNonTrovata", "Category not found", nullptr},
    {9, "errRipartizioneCategoriaNonTrovata", "Category Segment not found", nullptr},
};
static_assert(MsgCatalogueIsAscending(kEntries), "catalogue codes must ascend");

} // namespace

CassaMsg::CassaMsg(int code, int n)
{
    FillFromCatalogue("CassaMsg", kEntries, code, n);
}

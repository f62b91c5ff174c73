/*
 * Holds the cash book's own column titles and the text of its cash account, each under a numeric
 * code. Constructing a `CassaText` passes the table, the code and `n` to `FillFromCatalogue`,
 * which fills the object; the table itself is constant and shared by all of them. Code 0 is no
 * column title but two field values split at the semicolon: "AAAA" becomes the account's id and
 * "Account" its description.
 */
#include "cassatext.h"

namespace {

// Codes in ascending order. The texts are the English source texts exactly as translators
// know them: their misspellings are part of the text and of its translations.
constexpr MsgCatalogueEntry kCassaTextEntries[] = {
    {0, "CONTI_CONTOCASSA", "AAAA;Account", nullptr},
    {1, "CD_CONTI_CAT", "Category;Category", nullptr},
    {2, "CD_CONTI_ID_CONTO_DOPPIA", "Category2;Category2", nullptr},
    {3, "CD_CONTI_IMP_ENTRATE", "Income;Income", nullptr},
    {4, "CD_CONTI_IMP_USCITE", "Expenses;Expenses", nullptr},
    {5, "CD_CONTI_IMP_PERIODO_ENTRATE", "PeriodIncome;Income Per.;Period Income", nullptr},
    {6, "CD_CONTI_IMP_PERIODO_USCITE", "PeriodExpenses;Expenses Per.;Period Expenses", nullptr},
    {7, "CD_CONTI_IMP_ENTRATE_DIVISA2", "IncomeCurrency2;Income", nullptr},
    {8, "CD_CONTI_IMP_USCITE_DIVISA2", "ExpensesCurrency2;Expenses", nullptr},
    {9, "CD_MOV_CAT", "Category;Category", nullptr},
    {10, "CD_MOV_CAT_DES", "CategoryDes;Category Des.;Category Description", nullptr},
    {11, "CD_MOV_CONTO", "Account;Account", nullptr},
    {12, "CD_MOV_CONTO_DES", "AccountDes;Account Des.;Account Description", nullptr},
    {13, "CD_MOV_IMP_ENTRATE", "Income;Income", nullptr},
    {14, "CD_MOV_IMP_USCITE", "Expenses;Expenses", nullptr},
    {15, "CD_MOV_IMP_SALDO", "Balance;Balance", nullptr},
    {16, "CD_MOV_IMP_CONTO_DIVISA2", "AmountCurrency2;Amount", nullptr},
    {17, "CD_MOV_IMP_SALDO_DIVISA2", "BalanceCurrency2;Balance", nullptr},
    {18, "CD_MOV_EXTRA_IMPORTO_CONTO",
     "AccountAmount;Account Amt.;Amount registered on the account", nullptr},
    {19, "CD_MOV_EXTRA_IMPORTO_CAT", "CategoryAmount;Category Amt;Amount registred on the category",
     nullptr},
};
// Checked while compiling: an entry inserted out of code order stops the build instead of failing
// at run time.
static_assert(MsgCatalogueIsAscending(kCassaTextEntries), "catalogue codes must ascend");

} // namespace

// Both arguments go on unchanged. The class name passed along must stay the one of this catalogue,
// as `MsgBase` has no other word here of whose entries it gets.
CassaText::CassaText(int code, int n)
{
    FillFromCatalogue("CassaText", kCassaTextEntries, code, n);
}

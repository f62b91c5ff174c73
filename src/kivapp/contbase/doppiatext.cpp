#include "doppiatext.h"

namespace {

// Codes in ascending order; gaps are codes without an entry. The texts are the English
// source texts exactly as translators know them: misspellings, double blanks and blanks
// at the start of a description are part of the text and of its translations.
constexpr MsgCatalogueEntry kEntries[] = {
    {0, "CD_CONTI_IMP_DARE", "Debit;Debit;Total debit transactions", nullptr},
    {1, "CD_CONTI_IMP_AVERE", "Credit;Credit;Total credit transactions", nullptr},
    {2, "CD_CONTI_IMP_PERIODO_DARE", "PeriodDebit;Debit Per.;Total debit for period", nullptr},
    {3, "CD_CONTI_IMP_PERIODO_AVERE", "PeriodCredit;Credit Per.;Total credit for period", nullptr},
    {4, "CD_CONTI_IMP_DARE_DIVISA2", "DebitCurrency2;Debit", nullptr},
    {5, "CD_CONTI_IMP_AVERE_DIVISA2", "CreditCurrency2;Credit", nullptr},
    {6, "MOV_NOMEVISTA_DIVISABASE", "BasicCurrency;Basic Currency", nullptr},
    {7, "MOV_NOMEVISTA_DIVISA", "Currency;Currency", nullptr},
    {8, "CD_MOV_CD", "AccountDebit;Debit A/C ;Debit account", nullptr},
    {9, "CD_MOV_CA", "AccountCredit;Credit A/C ;Credit account", nullptr},
    {10, "CD_MOV_CD_DES", "AccountDebitDes;Debit A/C Des.", nullptr},
    {11, "CD_MOV_CA_DES", "AccountCreditDes;Credit A/C Des.", nullptr},
    {12, "CD_MOV_IMPORTO", "Amount;Amount", nullptr},
    {13, "CD_MOV_SIGLA_DIVISA", "ExchangeCurrency;Currency", nullptr},
    {14, "CD_MOV_CAMBIO", "ExchangeRate;Exchange Rate", nullptr},
    {15, "CD_MOV_CAMBIO_MOLT", "ExchangeMultiplier;Mult.;Multiplier", nullptr},
    {16, "CD_MOV_CAMBIO_FISSO", "ExchangeIsFixed;Fixed;Fixed exchange rate", nullptr},
    {17, "CD_MOV_IMP_DIVISA", "AmountCurrency;Currency Amount;Amount in currency", nullptr},
    {18, "CD_MOV_IMP_MOV_DARE_DIVISA", "DebitCurrency;Debit Currency", nullptr},
    {19, "CD_MOV_IMP_MOV_AVERE_DIVISA", "CreditCurrency;Credit Currency", nullptr},
    {20, "CD_MOV_IMP_MOV_RIPORTO_DIVISA", "BalanceCurrency;Balance Currency", nullptr},
    {21, "CD_MOV_IMP_MOV_DARE_DIVISA2", "DebitCurrency2;Debit", nullptr},
    {22, "CD_MOV_IMP_MOV_AVERE_DIVISA2", "CreditCurrency2;Credit", nullptr},
    {23, "CD_MOV_IMP_MOV_RIPORTO_DIVISA2", "BalanceCurrency2;Balance", nullptr},
    {24, "CD_MOV_EXTRA_IMPORTO_CD",
     "AccountDebitAmount;Amt. Debit;Amount registered on debit account", nullptr},
    {25, "CD_MOV_EXTRA_IMPORTO_CD_DIVISA",
     "AccountDebitAmountCurrency;Amt. Cur. Debit;Amount in currency registered on debit "
     "account",
     nullptr},
    {26, "CD_MOV_EXTRA_IMPORTO_CA",
     "AccountCreditAmount;Amt. Credit;Amount registered on credit account", nullptr},
    {27, "CD_MOV_EXTRA_IMPORTO_CA_DIVISA",
     "AccountCreditAmountCurrency;Amt. Cur. Credit;Amount in currency registered on "
     "credit account",
     nullptr},
    {28, "CD_MOV_CTRP", "ContraAccount;C-Acct.;Contra Account", nullptr},
    {29, "CD_MOV_CTRP_DES", "ContraAccountDes;C-Acct. Des.;Contra Account Description", nullptr},
    {30, "CD_MOV_IMP_MOV_DARE", "Debit;Debit;Debit Movements", nullptr},
    {31, "CD_MOV_IMP_MOV_AVERE", "Credit;Credit;Credit Movements", nullptr},
    {32, "CD_MOV_IMP_MOV_RIPORTO", "Balance;Balance", nullptr},
    {33, "TOT_NOMETAB", "Totals;Totals", nullptr},
    {34, "CD_TOT_GRUPPO", "Group;Group;Group name", nullptr},
    {35, "CD_TOT_SALDO", "Balance;Balance", nullptr},
    {36, "CD_TOT_RAGR_GR0", "Gr;Gr", nullptr},
    {37, "TOT_TEID1DES", "Total Assets", nullptr},
    {38, "TOT_TEID2DES", "Total Liabilities", nullptr},
    {39, "TOT_TEID3DES", "Total Expenses", nullptr},
    {40, "TOT_TEID4DES", "Total Revenue", nullptr},
    {41, "TOT_TEID5DES", "Total off balance sheet: Assets", nullptr},
    {42, "TOT_TEID6DES", "Total off balance sheet: Liabilities", nullptr},
    {43, "TOT_TEID7DES", "Total class 7", nullptr},
    {44, "TOT_TEID8DES", "Total class 8", nullptr},
    {45, "TOT_TEID9DES", "Total class 9", nullptr},
    {46, "TOT_TEIDUT1DES", "Net Profit(+) Loss(-) from Balance Sheet", nullptr},
    {47, "TOT_TEIDUT2DES", "Loss(+)  Profit(-) from Profit & Loss Statement", nullptr},
    {48, "TOT_TEIDDIFFDES", "Difference should be = 0 (or empty)", nullptr},
    {49, "TOT_TEID10DES", "DEBIT-CREDIT difference (should be = 0)", nullptr},
    {50, "PRO_TXT_DIVISABASE", "Basic Currency", nullptr},
    {51, "PRO_TXT_DIVISA2", "Currency 2", nullptr},
    {52, "REP_SEC_ATTIVI", "Assets", nullptr},
    {53, "REP_SEC_PASSIVI", "Liabilities", nullptr},
    {54, "REP_SEC_COSTI", "Expenses", nullptr},
    {55, "REP_SEC_RICAVI", "Revenue", nullptr},
    {56, "REP_SEC_VISTA_ATTIVI", "Similar to Assets", nullptr},
    {57, "REP_SEC_VISTA_PASSIVI", "Similar to Liabilities", nullptr},
    {58, "REP_SEC_VISTA_COSTI", "Similar to Expenses", nullptr},
    {59, "REP_SEC_VISTA_RICAVI", "Similar to Revenues", nullptr},
    {60, "TXT_F6_CAMBIOAUT", "%1 key = calculate exchange rate and amount in basic currency",
     nullptr},
    {61, "TXT_F6_CALCCAMBIO", "%1 key = calculate exchange rate", nullptr},
    {62, "TXT_F6_CALCIMP", "%1 key = calculate amount in basic currency", nullptr},
    {63, "TXT_F6_SWAPCONTI", "%1 key = swap debit and credit accounts", nullptr},
    {64, "TXT_PERDCAMBIO", "Exchange rate loss", nullptr},
    {65, "TXT_UTILECAMBIO", "Exchange rate profit", nullptr},
    {66, "TXT_PERDITA", "Loss", nullptr},
    {67, "TXT_UTILE", "Profit", nullptr},
    {68, "TXT_BILANCIO", "Balance", nullptr},
    {69, "TXT_CONTOECONOMICO", "Income statement", nullptr},
};
static_assert(MsgCatalogueIsAscending(kEntries), "catalogue codes must ascend");

} // namespace

DoppiaText::DoppiaText(int code, int n)
{
    FillFromCatalogue("DoppiaText", kEntries, code, n);
}

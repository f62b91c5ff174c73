/*
 * Turns a message code of the double-entry accounting into a filled message, taking its name and
 * English text from a table built into the program. The table is constant and its order is checked
 * while compiling, so constructing a message only hands the table on together with the code and
 * the number. The code is what identifies a message, not its text: 23 and 27 carry the same words
 * under different names. Where a long text is split over several lines, the compiler joins the
 * pieces with nothing between them, so the blank that ends a piece is needed to keep two words
 * apart.
 */
#include "doppiamsg.h"

namespace {

// Codes in ascending order; gaps are codes without an entry. The texts are the English
// source texts exactly as translators know them: misspellings, double blanks and blanks
// at the start of a description are part of the text and of its translations.
constexpr MsgCatalogueEntry kEntries[] = {
    {0, "RICALCOLOINTERRROTTO", "Recalculation suspended", nullptr},
    {1, "DIFFDAREAVERE", "DEBIT-CREDIT difference", nullptr},
    {2, "PROSPNONTROVATO", "Accounting report not found", nullptr},
    {3, "NONFILEPROSP", "Not an accounting report type file", nullptr},
    {4, "DIFFERENZA_GRUPPO_00",
     "The total for group '00' is different than the one in the Totals table", nullptr},
    {5, "CTUTILICNONTROVAT",
     "Account 'Profit exchange rate' not found (check file and accounting properties)", nullptr},
    {6, "CTPERDCNONTROVAT",
     "Account 'Loss exchange rate' not found (check file and accounting properties)", nullptr},
    {7, "CTDIFFCNONDIVBASE", "Exchange rate differences account not in basic currency", nullptr},
    {8, "CONTOSENZARAGR", "Account without grouping", nullptr},
    {9, "NON_PROSPETTO", "This is not an accounting report file", nullptr},
    {10, "NON_LIBROCASSA", "This file is not a cash book", nullptr},
    {11, "NON_DOPPIA", "This file is not a double-entry accounting", nullptr},
    {12, "NON_SEMPLICE", "This file is not an income & expense accounting", nullptr},
    {13, "NON_STORICOCAMBI", "This file is not an exchange rate history file", nullptr},
    {14, "NON_TABCAMBI", "The file contains no exchange rates", nullptr},
    {15, "UTILE_NONRIPARTITO", "Warning: profit/loss not yet assigned", nullptr},
    {16, "MOLT_CAMBIODIVERSO", "Different exchange rate multiplier", nullptr},
    {17, "CONTOCONDIVISEDIVERSE", "Account with different currencies", nullptr},
    {18, "RIPRENDISALDICONMULTI",
     "Accounting file not of multi-currency type: cannot recover opening balances", nullptr},
    {19, "CONVMULTI_MANCADIVISABASE",
     "Before proceeding, you need to indicate the basic accounting currency (file and "
     "accounting properties)",
     nullptr},
    {20, "MANCA_FILECAMBI", "File with currency list not found or not valid", nullptr},
    {21, "CAMBI_NESSUNADIFFERENZA", "No exchange rate differences", nullptr},
    {22, "CAMBI_MANCANOCONTIUTILI",
     "File and accounting properties: accounts exchange rate profit or exchange rate "
     "loss are missing. Continue anyway?",
     nullptr},
    {23, "CAMBI_CISONOSBILANCI", "Warning: there are imbalances. \nContinue anyway?", nullptr},
    {24, "CAMBI_INSERIREDATA", "Date of the transactions for the exchange rate differences",
     nullptr},
    {25, "CHIUSURA_WRNDIFFCAMBI",
     "There are exchange rate differences not entered. \nContinue anyway?", nullptr},
    {26, "APERTURA_WRNDIFFCAMBI_ARROT",
     "There is a difference in the opening balances due to rounding. You have to "
     "balance the opening balances manually.",
     nullptr},
    {27, "CHIUSURA_CISONOSBILANCI", "Warning: there are imbalances. \nContinue anyway?", nullptr},
    {28, "MANCANO_SEZIONI_AGGIUNGI",
     "No sections in accounting plan. \nDo you want to have it automatically added?", nullptr},
    {29, "REP_ERR_DIFFUTILEATTUALE",
     "Profit from balance sheet and profit & loss statement (balance column) don't match", nullptr},
    {30, "REP_ERR_DIFFUTILEPREC",
     "Profit from balance sheet and profit & loss statement (balance from previous year "
     "column) don't match",
     nullptr},
    {31, "REP_CONFIRM_TO_CONTINUE", "There are errors in the report, continue?", nullptr},
    {32, "REP_ERR_DIFFUTILETOT", "Profit doesn't match the Totals table", nullptr},
    {33, "errDivisaContoNonTrovata", "Currency symbol does not exist.", nullptr},
    {34, "errCambioNonTrovato", "For this currency the opening or current exchange rate is missing",
     nullptr},
    {35, "errCCeClasse", "A cost center cannot have the BClass number", nullptr},
    {36, "errClasseENomeGruppo", "A group cannot have the BClass number", nullptr},
    {37, "errClasseNonTrovata", "BClass number not valid", nullptr},
    {38, "errNomeGruppoEDivisa", "A group cannot have a currency symbol", nullptr},
    {39, "errDivisaSenzaConto", "Currency symbol exists but not the account", nullptr},
    {40, "wrnContoClasse34NonInDivisaBase", "Warning: BClass 3 or 4 account not in basic currency",
     nullptr},
    {41, "wrnContoNormaleSenzaClasse", "Warning: account without BClass", nullptr},
    {42, "errContoDareNonTrovato", "Debit account not found", nullptr},
    {43, "errContoDareNonInDivisaReg", "Debit account not in transaction currency", nullptr},
    {44, "errContoDareConIvaNonInDivisaBase",
     "Debit account with VAT/Sales tax and not in basic currency", nullptr},
    {45, "wrnIvaBaseImponibileConImportoNonInDivisaBase",
     "Warning: VAT/Sales tax with net amount not in basic currency", nullptr},
    {46, "wrnIvaInDareSenzaContoDare", "Warning: VAT/Sales tax in debit without debit account",
     nullptr},
    {47, "wrnContoDareSenzaClasse", "Warning: Debit account has no BClass", nullptr},
    {48, "errContoAvereNonTrovato", "Credit account not found", nullptr},
    {49, "errContoAvereNonInDivisaReg", "Credit account not in transaction currency", nullptr},
    {50, "errContoAvereConIvaNonInDivisaBase",
     "Credit account with VAT/Sales tax and not in basic currency", nullptr},
    {51, "wrnIvaInAvereSenzaContoAvere", "Warning: VAT/Sales tax in credit without credit account",
     nullptr},
    {52, "wrnContoAvereSenzaClasse", "Warning: Credit account has no BClass", nullptr},
    {53, "wrnReportBClasse1234SenzaGr", "Warning: BClass 1,2,3 or 4 without a Gr", nullptr},
    {54, "wrnReportBClasse1234SenzaConto", "Warning: BClass 1,2,3 or 4 without an account",
     nullptr},
    {55, "errSezioneDoppia", "This section already exists", nullptr},
    {56, "wrnPianoSenzaSezioni", "The chart of accounts doesn't have any section", nullptr},
    {57, "wrnPianoSenzaDiffZero",
     "Chart of accounts doesn't have a group for Balance Sheet / Profit & Loss Statement", nullptr},
    {58, "errSezioneConPiuTotali", "Section has more than one total group", nullptr},
    {59, "wrnReportGruppo1234SenzaGr", "Warning: Group without GR", nullptr},
    {60, "errRipartizioneContoDareNonTrovata", "Warning: Debit account segment not found", nullptr},
    {61, "errRipartizioneContoAvereNonTrovata", "Warning: Credit account segment not found",
     nullptr},
};
// Evaluated by the compiler, which is why the table has to stay constexpr: an entry out of order
// stops the build instead of showing up as a wrong message at run time. Moving 34 above 33, for
// example, would fail here. The codes now run from 0 to 61 without a gap, so a new message can go
// at the end as 62. The check is about the order of the codes; a name or text put beside the wrong
// code is not noticed, so the three have to be moved together.
static_assert(MsgCatalogueIsAscending(kEntries), "catalogue codes must ascend");

} // namespace

// Neither argument is tested or changed here: code selects the entry and n travels along with it.
// What a code without an entry leads to is therefore decided by the filling call alone, and a
// caller gets no sign of it from this constructor. The work is done in the body, when the base and
// the members are already constructed and can be filled.
DoppiaMsg::DoppiaMsg(int code, int n)
{
    // The table goes in as the array itself and without a count. Its last entry is an ordinary
    // message, not an end mark, so the length is known just from the array's type; passing it
    // through a plain pointer first would lose it. The entries and their literals last as long as
    // the program, so pointers to them stay valid after this call. The string is the name of this
    // class, written out by hand, so renaming the class does not change it.
    FillFromCatalogue("DoppiaMsg", kEntries, code, n);
}

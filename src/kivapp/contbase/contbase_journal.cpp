/*
 * Builds the column set of the journal from one constant table. For each table entry the builder
 * looks up the name in the wanted language, turns the type code into a data type with the fitting
 * rounding, and inserts a system column with the entry's id. Language and rounding rules come from
 * ColumnContext(); nothing in the accounting object is changed, and each call makes a new list. A
 * further column therefore needs only a table entry, unless it needs a rounding rule of its own.
 */
#include "contbase.h"

#include "apptext.h"
#include "contatext.h"
#include "kivcartella.h"
#include "nomicampo.h"
#include "struvista.h"
#include "tabledefiners.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"

namespace {

using T = TipoDatoCampo;
using C = ContaText;

// Amount columns in currency round with the accounting's currency rule, the others with the
// document's.
constexpr int AmountCurrency = 100;

// The type is a plain int because it holds either a TipoDatoCampo value or the AmountCurrency
// marker, which is no data type and has to be translated before a TipoDatoCampo is built from it.
struct JournalColumn
{
    // Not ascending along the table (2013 stands between 2002 and 2003), so a position can't be
    // worked out from an id.
    int id;
    // A text code and not a text: the name is looked up at each call, so the constant table serves
    // any language.
    int code;
    int type;
};

// The order is the column order of the journal; readers of the journal address the columns
// by id, exports and scripts by their XML names, so neither may change.
const JournalColumn kJournalColumns[] = {
    {1999, C::CD_MOV_JOURNALCALC_DATA, T::Date},
    {2000, C::CD_MOV_JOURNALCALC_NRRIGAORIGINE, T::Text},
    {2001, C::CD_MOV_JOURNALCALC_ID_GRUPPO, T::Text},
    {2002, C::CD_MOV_JOURNALCALC_RAGR_GR0, T::Text},
    {2013, C::CD_MOV_JOURNALCALC_ACCOUNT_ID, T::Text},
    {2015, C::CD_MOV_JOURNALCALC_ACCOUNT_DES, T::Text},
    {2016, C::CD_MOV_JOURNALCALC_ACCOUNT_CLASS, T::Text},
    {2017, C::CD_MOV_JOURNALCALC_ACCOUNT_SECTION, T::Text},
    {2003, C::CD_MOV_JOURNALCALC_ACCOUNTTYPE, T::Text},
    {2004, C::CD_MOV_JOURNALCALC_VALUEORIGIN, T::Text},
    {2005, C::CD_MOV_JOURNALCALC_OPERATIONTYPE, T::Text},
    {2006, C::CD_MOV_JOURNALCALC_SIGLAFILE, T::Text},
    {2018, C::CD_MOV_JOURNALCALC_ACCOUNT_GR, T::Text},
    {2020, C::CD_MOV_JOURNALCALC_ACCOUNT_GR_PATH, T::Text},
    {2019, C::CD_MOV_JOURNALCALC_ACCOUNT_GR_DES, T::Text},
    {2014, C::CD_MOV_JOURNALCALC_ACCOUNT_CURRENCY, T::Text},
    {2035, C::CD_MOV_JOURNALCALC_AMOUNT_CURRENCY, AmountCurrency},
    {2022, C::CD_MOV_JOURNALCALC_AMOUNT, T::Amount},
    {2024, C::CD_MOV_JOURNALCALC_AMOUNT_SECTION, T::Amount},
    {2100, C::CD_MOV_JOURNALVAT_ISVATOPERATION, T::Text},
    {2101, C::CD_MOV_JOURNALVAT_VATCODE_WITHOUTSIGN, T::Text},
    {2102, C::CD_MOV_JOURNALVAT_VATCODE_DESCRIPTION, T::Text},
    {2103, C::CD_MOV_JOURNALVAT_VATCODE_WITHMINUS, T::Text},
    {2114, C::CD_MOV_JOURNALVAT_SIGN_POSTED_NEGATIVE, T::Text},
    {2115, C::CD_MOV_JOURNALVAT_AMOUNT_TAXABLE_SIGN_POSTED, T::Amount},
    {2025, C::CD_MOV_JOURNALCALC_CONTRAACCOUNT, T::Text},
    {2026, C::CD_MOV_JOURNALCALC_CONTRAACCOUNT_DES, T::Text},
    {2027, C::CD_MOV_JOURNALCALC_CONTRAACCOUNT_CLASS, T::Text},
    {2028, C::CD_MOV_JOURNALCALC_CONTRAACCOUNT_GR_PATH, T::Text},
    {2081, C::CD_MOV_JOURNALCALC_CASHFLOW_CONTRAACCOUNT, T::Text},
    {2080, C::CD_MOV_JOURNALCALC_CASHFLOW_AMOUNT, T::Amount},
    {2082, C::CD_MOV_JOURNALCALC_CASHFLOW_BALANCE, T::Amount},
    {2010, C::CD_MOV_JOURNALCALC_CC1, T::Text},
    {2011, C::CD_MOV_JOURNALCALC_CC2, T::Text},
    {2012, C::CD_MOV_JOURNALCALC_CC3, T::Text},
    {2060, C::CD_MOV_JOURNALCALC_SEGMENT1, T::Text},
    {2061, C::CD_MOV_JOURNALCALC_SEGMENT2, T::Text},
    {2062, C::CD_MOV_JOURNALCALC_SEGMENT3, T::Text},
    {2063, C::CD_MOV_JOURNALCALC_SEGMENT4, T::Text},
    {2064, C::CD_MOV_JOURNALCALC_SEGMENT5, T::Text},
    {2065, C::CD_MOV_JOURNALCALC_SEGMENT6, T::Text},
    {2066, C::CD_MOV_JOURNALCALC_SEGMENT7, T::Text},
    {2067, C::CD_MOV_JOURNALCALC_SEGMENT8, T::Text},
    {2068, C::CD_MOV_JOURNALCALC_SEGMENT9, T::Text},
    {2069, C::CD_MOV_JOURNALCALC_SEGMENT10, T::Text},
    {2036, C::CD_MOV_JOURNALCALC_AMOUNT_DEBIT_CURRENCY, T::Amount},
    {2037, C::CD_MOV_JOURNALCALC_AMOUNT_CREDIT_CURRENCY, T::Amount},
    {2038, C::CD_MOV_JOURNALCALC_BALANCE_CURRENCY, T::Amount},
    {2030, C::CD_MOV_JOURNALCALC_AMOUNT_DEBIT, T::Amount},
    {2031, C::CD_MOV_JOURNALCALC_AMOUNT_CREDIT, T::Amount},
    {2034, C::CD_MOV_JOURNALCALC_BALANCE, T::Amount},
    {2043, C::CD_MOV_JOURNALCALC_INVOICE_STATUS, T::Text},
    {2044, C::CD_MOV_JOURNALCALC_INVOICE_DUEDATE, T::Date},
    {2045, C::CD_MOV_JOURNALCALC_INVOICE_DAYSPASTDUE, T::Number},
    {2046, C::CD_MOV_JOURNALCALC_INVOICE_LASTREMINDER, T::Text},
    {2047, C::CD_MOV_JOURNALCALC_INVOICE_ISSUEDATE, T::Date},
    {2048, C::CD_MOV_JOURNALCALC_INVOICE_PAYMENTDATE, T::Date},
    {2049, C::CD_MOV_JOURNALCALC_INVOICE_DUEPERIOD, T::Text},
    {2085, C::CD_MOV_JOURNALCALC_PERIOD_YEAR, T::Text},
    {2086, C::CD_MOV_JOURNALCALC_PERIOD_QUARTER, T::Text},
    {2087, C::CD_MOV_JOURNALCALC_PERIOD_MONTH, T::Text},
    {1200, C::CD_MOV_EXTRA_GRUPPO_MOV, T::Text},
    {1123, C::CD_MOV_IVA_CONTO_CONTR_IVA, T::Text},
};

// The table holds no widths; all journal columns are defined with this one.
constexpr int JournalColumnWidth = 220;

} // namespace

StruVista ContBase::DefineJournalColumns() const
{
    // Taken once, so that all names and roundings of one list come from the same context.
    const kiv::ColumnSetContext context = ColumnContext();
    StruVista list(NomiCampo::FromCatalogue(AppText(AppText::NOMEVISTABASE), context.language));
    for (const JournalColumn &column : kJournalColumns) {
        // Entry 2035 carries the marker and becomes T::Amount with currencyRounding, 2022 is
        // T::Amount with amountRounding, and 1999 is a date and keeps the rounding its type was
        // constructed with.
        TipoDatoCampo type(column.type == AmountCurrency ? T::Amount : column.type);
        // The test reads column.type and not type, where the marker is already replaced and both
        // kinds of amount look alike.
        if (column.type == AmountCurrency)
            type.Rounding = context.currencyRounding;
        else if (column.type == T::Amount)
            type.Rounding = context.amountRounding;
        TipoDefCampo definition(NomiCampo::FromCatalogue(ContaText(column.code), context.language),
                                column.id, type, JournalColumnWidth);
        // Set before the insertion, so the list receives a definition already marked.
        definition.System = true;
        list.InsertColumn(definition);
    }
    return list;
}

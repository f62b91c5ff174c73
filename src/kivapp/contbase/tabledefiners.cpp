/*
 * Describes table columns as rows of constant data and turns them into view columns.
 * AppendColumnSet picks the array for a column set, skips the rows whose condition the context
 * doesn't meet, and builds a definition from each remaining row, with its text, rounding, width
 * and visibility. The functions after it name, copy, narrow and resize views and set the
 * persistence marks of tables. A condition decides whether a column exists at all; a hidden flag
 * only decides whether it starts visible, so a later call can still show it.
 */
#include "tabledefiners.h"

#include "addbasecolumns.h"
#include "apptext.h"
#include "columnids.h"
#include "contatext.h"
#include "kdtabdati.h"
#include "msgbase.h"
#include "nomicampo.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"

#include <iterator>

using namespace kiv::col;

namespace {

using T = TipoDatoCampo;

// Where a column's "xml name;header;description" text comes from. The address-book, double-
// entry and cash-book catalogues belong to libraries above this one; their entries are built
// here from their context and English text, so they translate under the same context.
enum class Cat : quint8
{
    Conta,
    Rubr,
    Doppia,
    Cassa,
};

// When a column is in the set at all.
enum class When : quint8
{
    Always,
    NotHistory,
    Budget,
    UserVatType,
    Vat,
    MultiCurrency,
    DoubleEntry,
    DoubleEntryMulti,
    CashBook,
};

// Bits combined in the flags of a Col and tested one by one in Definition. The three conditional
// hidden bits replace the result of the plain Hidden rather than add to it. A column with neither
// Left nor Centred keeps the alignment that TipoDefCampo gives it.
enum Flag : unsigned
{
    Hidden = 1u << 0,
    Protected = 1u << 1,
    Upper = 1u << 2,
    Wrap = 1u << 3,
    Left = 1u << 4,
    Centred = 1u << 5,
    HiddenUnlessHistory = 1u << 6,
    HiddenIfBudget = 1u << 7,
    HiddenUnlessBudget = 1u << 8,
    WideWithoutVat = 1u << 9, // 850 instead of the width when the file has no VAT
};

// Both markers are negative so that they can't be mistaken for a number of decimals, which is kept
// in the same field.
constexpr int DecDoc = -1; // the document's amount rounding
constexpr int DecCur = -2; // the foreign-currency rounding

// One column of a set as plain data. The catalogue decides which text field counts: code for
// Conta, text for the others. Where min, max or format is null, Definition sets no such limit or
// format.
struct Col
{
    int id;
    Cat cat;
    int code;         // ContaText
    const char *text; // other catalogues
    int type;
    int width;
    // A number of decimals, used for Number columns, or one of the two markers above, which take
    // the rounding from the context.
    int dec;
    unsigned flags;
    When when;
    const char *min;
    const char *max;
    const char *format;
    int maxLength; // 0: the type's default
};

// Makes a row for a ContaText column. Its text is null because Entry doesn't read that field for
// this catalogue, and its maximum length is left to the type.
constexpr Col C(int id, int code, int type, int width, unsigned flags = 0, int dec = 0,
                When when = When::Always, const char *min = nullptr, const char *max = nullptr,
                const char *format = nullptr)
{
    return Col{id, Cat::Conta, code, nullptr, type, width, dec, flags, when, min, max, format, 0};
}

// Makes a row for a column of the other catalogues, whose English text is given in place. It has
// no arguments for limits or format, but can set a maximum length.
constexpr Col X(int id, Cat cat, const char *text, int type, int width, unsigned flags, int dec,
                When when, int maxLength = 0)
{
    return Col{id,    cat,  0,       text,    type,    width,    dec,
               flags, when, nullptr, nullptr, nullptr, maxLength};
}

// Rates are declared with 12 decimals although their format displays six. History works in two
// ways here: Date is in the set either way but visible only with history, while RateOpening is
// left out altogether when there is history.
const Col kExchangeRates[] = {
    C(ExchangeRates::Date, ContaText::CD_CAMBI_DATA, T::Date, 200, Left | HiddenUnlessHistory),
    C(ExchangeRates::CurrencyReference, ContaText::CD_CAMBI_DIVISARIF, T::Text, 200,
      Centred | Upper),
    C(ExchangeRates::Currency, ContaText::CD_CAMBI_ID_SIGLA_DIVISA, T::Text, 200, Centred | Upper),
    C(ExchangeRates::Description, ContaText::CD_CAMBI_DES, T::Text, 500),
    C(ExchangeRates::IsFixed, ContaText::CD_CAMBI_FISSO, T::TrueFalse, 100, Centred | Hidden),
    C(ExchangeRates::Rounding, ContaText::CD_CAMBI_ARROT, T::Number, 200, Hidden, 12, When::Always,
      "0", nullptr, "0.000000"),
    C(ExchangeRates::Multiplier, ContaText::CD_CAMBI_MOLT, T::Number, 200, 0, 12, When::Always,
      nullptr, nullptr, "0.00"),
    C(ExchangeRates::Rate, ContaText::CD_CAMBI_CAMBIO, T::Number, 200, 0, 12, When::Always, "0",
      nullptr, "0.000000"),
    C(ExchangeRates::RateOpening, ContaText::CD_CAMBI_APER, T::Number, 200, 0, 12, When::NotHistory,
      "0", nullptr, "0.000000"),
    C(ExchangeRates::RateMin, ContaText::CD_CAMBI_MIN, T::Number, 200, Hidden, 12, When::Always,
      "0", nullptr, "0.000000"),
    C(ExchangeRates::RateMax, ContaText::CD_CAMBI_MAX, T::Number, 200, Hidden, 12, When::Always,
      "0", nullptr, "0.000000"),
    C(ExchangeRates::DecimalPoints, ContaText::CD_CAMBI_DECIMALI, T::Number, 200, Hidden, 0,
      When::Always, "0"),
    C(ExchangeRates::Country, ContaText::CD_CAMBI_NAZIONE, T::Number, 200, Hidden, 0, When::Always,
      "0"),
};

// The four columns start hidden and are marked protected, so a view has to turn them on
// explicitly.
const Col kLock[] = {
    C(Transactions::LockNumber, ContaText::CD_MOV_BLOCCO_NUM, T::Text, 100,
      Hidden | Protected | Centred),
    C(Transactions::LockAmount, ContaText::CD_MOV_BLOCCO_IMP, T::Amount, 200, Hidden | Protected,
      DecDoc),
    C(Transactions::LockProgressive, ContaText::CD_MOV_BLOCCO_HASHPROGR, T::Text, 380,
      Hidden | Protected),
    C(Transactions::LockLine, ContaText::CD_MOV_BLOCCO_HASHRIGA, T::Text, 150, Hidden | Protected),
};

// Makes an address row, a hidden text column unless told otherwise. An Amount gets the document's
// rounding by itself, so CreditLimit and RecurringAmount don't have to name it.
constexpr Col R(int id, const char *text, int width, unsigned flags = Hidden, int type = T::Text)
{
    return X(id, Cat::Rubr, text, type, width, flags, type == T::Amount ? DecDoc : 0, When::Always,
             type == T::Text ? Transactions::DocOriginal : 0);
}

// Code and Notes pass 0 as flags and so start visible. The date and amount rows repeat Hidden, the
// default, because the type comes after it in the argument list.
const Col kAddress[] = {
    R(Accounts::Salutation, "Salutation;Salutation", 250),
    R(Accounts::FirstName, "FirstName;First name", 250),
    R(Accounts::LastName, "LastName;Last name", 250),
    R(Accounts::Company, "Company;Company", 450),
    R(Accounts::Address1, "Address1;Address1", 450),
    R(Accounts::Address2, "Address2;Address2", 450),
    R(Accounts::Address3, "Address3;Address3", 450),
    R(Accounts::Zip, "Zip;Zip;Postal Code", 150),
    R(Accounts::Town, "Town;Town", 250),
    R(Accounts::Province, "Province;State/Province", 100),
    R(Accounts::Country, "Country;Country", 250),
    R(Accounts::CountryCode, "CountryCode;Country Code", 250),
    R(Accounts::Language, "Language;Language", 250),
    R(Accounts::Phone, "Phone;Phone", 250),
    R(Accounts::MobilePhone, "MobilePhone;Mobile;Mobile phone", 250),
    R(Accounts::Fax, "Fax;Fax.", 250),
    R(Accounts::Email, "Email;Email;Email", 250),
    R(Accounts::Www, "Www;WWW;Web site", 250),
    R(Accounts::DateOfBirth, "DateOfBirth;Birth;Date of birth", 250, Hidden, T::Date),
    R(Accounts::DateNotify, "DateNotify;Notify;Notify date", 250, Hidden, T::Date),
    R(Accounts::CreditLimit, "CreditLimit;Limit;Credit limit", 250, Hidden, T::Amount),
    R(Accounts::RecurringAmount, "RecurringAmount;Recurring;RecurringAmount", 250, Hidden,
      T::Amount),
    R(Accounts::BankName, "BankName;Bank name;Bank name", 250),
    R(Accounts::BankAccount, "BankAccount;Bank account;Bank account", 250),
    R(Accounts::BankClearing, "BankClearing;Bank clearing;Bank clearing", 250),
    R(Accounts::Code, "Code;Code", 150, 0),
    R(Accounts::Notes, "Notes;Notes;Annotations", 500, 0),
};

// Used with and without a budget. With one, DateEnd and Repeat join the set, Notes is shown and
// Doc is hidden; without one, Doc is shown, and Notes is hidden but still present.
const Col kTransactionDate[] = {
    C(Budget::Date, ContaText::CD_MOV_DATA, T::Date, 200, Left),
    C(Budget::DateEnd, ContaText::CD_MOV_BUDGET_DATEEND, T::Date, 200, 0, 0, When::Budget),
    C(Budget::Repeat, ContaText::CD_MOV_BUDGET_REPEAT, T::Text, 100, Centred | Upper, 0,
      When::Budget),
    C(Budget::DateDocument, ContaText::CD_MOV_DATA_DOC, T::Date, 200, Left | Hidden),
    C(Budget::DateValue, ContaText::CD_MOV_DATA_VALUTA, T::Date, 200, Left | Hidden),
    C(Budget::Doc, ContaText::CD_MOV_DOC, T::Text, 100, Centred | HiddenIfBudget),
    C(Budget::DocProtocol, ContaText::CD_MOV_DOC_PROT, T::Text, 100, Centred | Hidden),
    C(Budget::DocType, ContaText::CD_MOV_DOC_TYPE, T::Text, 100, Centred | Hidden),
    C(Budget::DocOriginal, ContaText::CD_MOV_DOC_ORI, T::Text, 100, Centred | Hidden),
    C(Budget::DocInvoice, ContaText::CD_MOV_DOC_INVOICE, T::Text, 100, Centred | Hidden),
    C(Budget::DocLink, ContaText::CD_MOV_DOC_LINK, T::Text, 100, Hidden, 0, When::Always, nullptr,
      nullptr, ":link:file:-16:"),
    C(Budget::ExternalReference, ContaText::CD_MOV_DOC_EXTERNAL_REF, T::Text, 100,
      Centred | Hidden),
    C(Budget::Description, ContaText::CD_MOV_DES, T::Text, 600, Wrap | WideWithoutVat),
    C(Budget::Notes, ContaText::CD_MOV_NOTES, T::Text, 500, Wrap | HiddenUnlessBudget),
};

// Three pairs of a code and its description. The codes are upper case and unprotected, the
// descriptions protected.
const Col kCostCenter[] = {
    C(Transactions::Cc1, ContaText::CD_MOV_CC1, T::Text, 150, Hidden | Upper),
    C(Transactions::Cc1Des, ContaText::CD_MOV_CC1_DES, T::Text, 300, Hidden | Protected),
    C(Transactions::Cc2, ContaText::CD_MOV_CC2, T::Text, 150, Hidden | Upper),
    C(Transactions::Cc2Des, ContaText::CD_MOV_CC2_DES, T::Text, 300, Hidden | Protected),
    C(Transactions::Cc3, ContaText::CD_MOV_CC3, T::Text, 150, Hidden | Upper),
    C(Transactions::Cc3Des, ContaText::CD_MOV_CC3_DES, T::Text, 300, Hidden | Protected),
};

const Col kExpiry[] = {
    C(Transactions::DateExpiration, ContaText::CD_MOV_DATA_SCAD, T::Date, 200, Left | Hidden),
    C(Transactions::DatePayment, ContaText::CD_MOV_DATA_PAG, T::Date, 200, Left | Hidden),
};

// Apart from VatAmountType, which is in the set only with userVatAmountType, these columns start
// hidden; the ShowVatColumns functions below turn on a growing selection of them. The
// non-deductible percentage is limited to 0 to 100 and, unlike the amounts and the rates, isn't
// protected.
const Col kTransactionVat[] = {
    C(Transactions::VatCode, ContaText::CD_MOV_IVA_COD, T::Text, 100, Centred | Hidden | Upper),
    C(Transactions::VatAmountType, ContaText::CD_MOV_IVA_IMPORTOBASEIS, T::Number, 150, Centred, 0,
      When::UserVatType, "0", "2"),
    C(Transactions::VatExtraInfo, ContaText::CD_MOV_IVA_EXTRAINFO, T::Text, 200,
      Centred | Hidden | Upper),
    C(Transactions::VatRate, ContaText::CD_MOV_IVA_PERC, T::Number, 100, Hidden | Protected, 2),
    C(Transactions::VatRateEffective, ContaText::CD_MOV_IVA_PERC_EFF, T::Number, 100,
      Hidden | Protected, 2, When::Always, "0"),
    C(Transactions::VatTaxable, ContaText::CD_MOV_IVA_IMPONIB, T::Amount, 200, Hidden | Protected,
      DecDoc),
    C(Transactions::VatAmount, ContaText::CD_MOV_IVA_IMPORTO, T::Amount, 200, Hidden | Protected,
      DecDoc, When::Always, "0"),
    C(Transactions::VatAccount, ContaText::CD_MOV_IVA_CONTO, T::Text, 150,
      Centred | Hidden | Protected | Upper),
    C(Transactions::VatAccountDes, ContaText::CD_MOV_IVA_CONTO_DES, T::Text, 300,
      Hidden | Protected),
    C(Transactions::VatPercentNonDeductible, ContaText::CD_MOV_IVA_PERCNONDED, T::Number, 120,
      Hidden, 2, When::Always, "0", "100"),
    C(Transactions::VatNonDeductible, ContaText::CD_MOV_IVA_IMPORTO_NONDED, T::Amount, 200,
      Hidden | Protected, DecDoc),
    C(Transactions::VatPosted, ContaText::CD_MOV_IVA_IMP_CONTAB, T::Amount, 200, Hidden | Protected,
      DecDoc),
    C(Transactions::VatNumber, ContaText::CD_MOV_IVA_PARTITA_FISCALE, T::Text, 200, Hidden),
};

// AmountType, from 0 to 2, is in the set whatever the context, but the non-deductible percentage
// joins it only with userVatAmountType. RoundMin is rounded as foreign currency, not as a document
// amount.
const Col kVatCodes[] = {
    C(VatCodes::Group, ContaText::CD_IVACOD_ID_GRUPPO, T::Text, 125, Upper),
    C(VatCodes::VatCode, ContaText::CD_IVACOD_ID_CODICE, T::Text, 125, Upper),
    C(VatCodes::Description, ContaText::CD_IVACOD_DES, T::Text, 700),
    C(VatCodes::Disable, ContaText::CD_IVACOD_DISABLE, T::Number, 100, Hidden, 0, When::Always, "0",
      "2"),
    C(VatCodes::Gr, ContaText::CD_IVACOD_RAGR_GR0, T::Text, 125, Centred | Upper),
    C(VatCodes::Gr1, ContaText::CD_IVACOD_RAGR_GR1, T::Text, 125, Centred),
    C(VatCodes::Gr2, ContaText::CD_IVACOD_RAGR_GR2, T::Text, 125, Centred | Hidden),
    C(VatCodes::IsDue, ContaText::CD_IVACOD_DOVUTA, T::TrueFalse, 150, Centred),
    C(VatCodes::AmountType, ContaText::CD_IVACOD_IMPORTOBASEIS, T::Number, 150, Centred, 0,
      When::Always, "0", "2"),
    C(VatCodes::VatRate, ContaText::CD_IVACOD_PERC_IVA, T::Number, 150, 0, 2, When::Always, "0"),
    C(VatCodes::VatRateOnGross, ContaText::CD_IVACOD_PERC_ALLORDO, T::TrueFalse, 150, Centred),
    C(VatCodes::VatPercentNonDeductible, ContaText::CD_IVACOD_PERCNONDED, T::Number, 120, Hidden, 2,
      When::UserVatType, "0", "100"),
    C(VatCodes::VatAccount, ContaText::CD_IVACOD_CONTO_IVA, T::Text, 200, Upper),
    C(VatCodes::RoundMin, ContaText::CD_IVACOD_ROUNDMINAMOUNT, T::Amount, 200, Hidden, DecCur),
    C(VatCodes::NoWarning, ContaText::CD_IVACOD_NOWARNING, T::TrueFalse, 200, Centred | Hidden),
};

// Every column is protected. The first two borrow their texts from the VAT code columns. The
// Currency2 amounts need multiCurrency, and even then they start hidden.
const Col kVatReport[] = {
    C(VatReport::Group, ContaText::CD_IVACOD_ID_GRUPPO, T::Text, 125, Protected | Hidden | Upper),
    C(VatReport::Gr, ContaText::CD_IVACOD_RAGR_GR0, T::Text, 125, Protected | Hidden | Upper),
    C(VatReport::VatRecoverable, ContaText::CD_MOV_IVA_RECUPERO, T::Amount, 220, Protected, DecDoc),
    C(VatReport::VatDue, ContaText::CD_MOV_IVA_DOVUTO, T::Amount, 220, Protected, DecDoc),
    C(VatReport::VatBalance, ContaText::CD_MOV_IVA_RIPORTO, T::Amount, 220, Protected, DecDoc),
    C(VatReport::VatTaxableCurrency2, ContaText::CD_MOV_IVA_IMPONIB_DIVISA2, T::Amount, 220,
      Protected | Hidden, DecCur, When::MultiCurrency),
    C(VatReport::VatRecoverableCurrency2, ContaText::CD_MOV_IVA_RECUPERO_DIVISA2, T::Amount, 220,
      Protected | Hidden, DecCur, When::MultiCurrency),
    C(VatReport::VatDueCurrency2, ContaText::CD_MOV_IVA_DOVUTO_DIVISA2, T::Amount, 220,
      Protected | Hidden, DecCur, When::MultiCurrency),
    C(VatReport::VatBalanceCurrency2, ContaText::CD_MOV_IVA_RIPORTO_DIVISA2, T::Amount, 220,
      Protected | Hidden, DecCur, When::MultiCurrency),
};

// No row here has a flag, so a column is visible as soon as its condition lets it in. The currency
// amounts use the foreign-currency rounding and need multiCurrency; those of the debit and credit
// accounts need doubleEntry as well.
const Col kAccountCardExtra[] = {
    C(AccountCard::ProbableIndexGroup, ContaText::CD_MOV_EXTRA_GRUPPO_MOV, T::Text, 220),
    C(AccountCard::VatAccountAmount, ContaText::CD_MOV_EXTRA_IMPORTO_CONTOIVA, T::Amount, 220, 0,
      DecDoc, When::Vat),
    C(AccountCard::VatContraAccount, ContaText::CD_MOV_IVA_CONTO_CONTR_IVA, T::Text, 220, 0, 0,
      When::Vat),
    C(AccountCard::Cc1Amount, ContaText::CD_MOV_EXTRA_IMPORTO_CC1, T::Amount, 220, 0, DecDoc),
    C(AccountCard::Cc2Amount, ContaText::CD_MOV_EXTRA_IMPORTO_CC2, T::Amount, 220, 0, DecDoc),
    C(AccountCard::Cc3Amount, ContaText::CD_MOV_EXTRA_IMPORTO_CC3, T::Amount, 220, 0, DecDoc),
    C(AccountCard::Cc1AmountCurrency, ContaText::CD_MOV_EXTRA_IMPORTO_CC1_DIVISA, T::Amount, 220, 0,
      DecCur, When::MultiCurrency),
    C(AccountCard::Cc2AmountCurrency, ContaText::CD_MOV_EXTRA_IMPORTO_CC2_DIVISA, T::Amount, 220, 0,
      DecCur, When::MultiCurrency),
    C(AccountCard::Cc3AmountCurrency, ContaText::CD_MOV_EXTRA_IMPORTO_CC3_DIVISA, T::Amount, 220, 0,
      DecCur, When::MultiCurrency),
    X(AccountCard::AccountDebitAmount, Cat::Doppia,
      "AccountDebitAmount;Amt. Debit;Amount registered on debit account", T::Amount, 220, 0, DecDoc,
      When::DoubleEntry),
    X(AccountCard::AccountCreditAmount, Cat::Doppia,
      "AccountCreditAmount;Amt. Credit;Amount registered on credit account", T::Amount, 220, 0,
      DecDoc, When::DoubleEntry),
    X(AccountCard::AccountDebitAmountCurrency, Cat::Doppia,
      "AccountDebitAmountCurrency;Amt. Cur. Debit;Amount in currency registered on debit account",
      T::Amount, 220, 0, DecCur, When::DoubleEntryMulti),
    X(AccountCard::AccountCreditAmountCurrency, Cat::Doppia,
      "AccountCreditAmountCurrency;Amt. Cur. Credit;Amount in currency registered on credit "
      "account",
      T::Amount, 220, 0, DecCur, When::DoubleEntryMulti),
    X(AccountCard::AccountAmount, Cat::Cassa,
      "AccountAmount;Account Amt.;Amount registered on the account", T::Amount, 220, 0, DecDoc,
      When::CashBook),
    X(AccountCard::CategoryAmount, Cat::Cassa,
      "CategoryAmount;Category Amt;Amount registred on the category", T::Amount, 220, 0, DecDoc,
      When::CashBook),
};

// A range over one of the arrays above, with end one past the last row. Two null pointers make an
// empty range.
struct SetTable
{
    const Col *begin;
    const Col *end;
};

// Takes the length from the array's type, so a row added to an array needs no count changed
// elsewhere.
template <std::size_t N> constexpr SetTable Table(const Col (&cols)[N])
{
    return SetTable{cols, cols + N};
}

// Returns pointers into arrays that live as long as the program, so the result can be kept. A new
// column set needs its case here to yield columns.
SetTable TableOf(kiv::ColumnSet set)
{
    switch (set) {
    case kiv::ColumnSet::ExchangeRates:
        return Table(kExchangeRates);
    case kiv::ColumnSet::Lock:
        return Table(kLock);
    case kiv::ColumnSet::Address:
        return Table(kAddress);
    case kiv::ColumnSet::TransactionDate:
        return Table(kTransactionDate);
    case kiv::ColumnSet::CostCenter:
        return Table(kCostCenter);
    case kiv::ColumnSet::Expiry:
        return Table(kExpiry);
    case kiv::ColumnSet::TransactionVat:
        return Table(kTransactionVat);
    case kiv::ColumnSet::VatCodes:
        return Table(kVatCodes);
    case kiv::ColumnSet::VatReport:
        return Table(kVatReport);
    case kiv::ColumnSet::AccountCardExtra:
        return Table(kAccountCardExtra);
    }
    // Reached only by a value without a case. The empty range makes AppendColumnSet add nothing.
    return SetTable{nullptr, nullptr};
}

// Tests a row's condition against the context. A column that fails is never defined, so it can't
// be shown later by changing its visibility.
bool Included(When when, const kiv::ColumnSetContext &context)
{
    switch (when) {
    case When::Always:
        return true;
    case When::NotHistory:
        return !context.history;
    case When::Budget:
        return context.budget;
    case When::UserVatType:
        return context.userVatAmountType;
    case When::Vat:
        return context.vat;
    case When::MultiCurrency:
        return context.multiCurrency;
    case When::DoubleEntry:
        return context.doubleEntry;
    // Both are needed: a double-entry file with one currency gets the debit and credit amounts but
    // not their currency counterparts.
    case When::DoubleEntryMulti:
        return context.doubleEntry && context.multiCurrency;
    case When::CashBook:
        return context.cashBook;
    }
    return false;
}

// Gets the message that carries a column's names. ContaText finds its own by code; for the other
// catalogues the message is put together from context and English text. The Zip row gives the
// context "RubrText" and the whole string "Zip;Zip;Postal Code", not yet split into its parts.
MsgBase Entry(const Col &col)
{
    switch (col.cat) {
    case Cat::Conta:
        return ContaText(col.code);
    case Cat::Rubr:
    case Cat::Doppia:
    case Cat::Cassa:
        break;
    }
    MsgBase entry;
    entry.context = col.cat == Cat::Rubr     ? "RubrText"
                    : col.cat == Cat::Doppia ? "DoppiaText"
                                             : "CassaText";
    entry.sourceText = col.text;
    return entry;
}

// Builds one column from its row: first the data type with rounding and limits, then the
// definition around it, then the visibility. The type must be complete before the definition is
// made, because it is passed to the constructor.
TipoDefCampo Definition(const Col &col, const kiv::ColumnSetContext &context)
{
    TipoDatoCampo type(col.type);
    // The markers are tested before the type. RoundMin, with DecCur, takes the currency rounding;
    // VatRate, a Number with 2, gets two decimals; a Text column with 0 matches no branch and is
    // left as it was.
    if (col.dec == DecDoc)
        type.Rounding = context.amountRounding;
    else if (col.dec == DecCur)
        type.Rounding = context.currencyRounding;
    else if (col.type == T::Number)
        type.SetDecimals(col.dec);
    if (col.flags & Upper)
        type.AllCaps = true;
    if (col.maxLength > 0)
        type.MaxLength = col.maxLength;
    // The limits are text in the rows, and each is set on its own: a rate with "0" and no maximum
    // can't go below zero but has no upper limit.
    if (col.min)
        type.SetMinValue(QString::fromLatin1(col.min));
    if (col.max)
        type.SetMaxValue(QString::fromLatin1(col.max));

    // Matters only without VAT: Description is 600 wide with it and 850 without. A column lacking
    // the flag keeps its own width in both cases.
    const int width = (col.flags & WideWithoutVat) && !context.vat ? 850 : col.width;
    TipoDefCampo definition(NomiCampo::FromCatalogue(Entry(col), context.language), col.id, type,
                            width);
    // Holds for each column made here, while the stricter protection below depends on the row's
    // flag.
    definition.System = true;
    if (col.flags & Protected)
        definition.SystemProtected = true;
    // 0 is left and 2 is centred. Centred is tested last, so it would win if a row carried both.
    if (col.flags & Left)
        definition.Alignment = 0;
    if (col.flags & Centred)
        definition.Alignment = 2;
    if (col.flags & Wrap)
        definition.WrapText = true;
    if (col.format)
        definition.Format = QString::fromLatin1(col.format);

    // Each conditional flag overwrites the value instead of adding to it. With budget true, Doc
    // becomes hidden and Notes visible; with history false, the date of the exchange rates becomes
    // hidden. A row without such a flag keeps what Hidden says.
    bool hidden = (col.flags & Hidden) != 0;
    if (col.flags & HiddenUnlessHistory)
        hidden = !context.history;
    if (col.flags & HiddenIfBudget)
        hidden = context.budget;
    if (col.flags & HiddenUnlessBudget)
        hidden = !context.budget;
    definition.Visible = !hidden;
    return definition;
}

} // namespace

namespace kiv {

// Adds the columns of a set to the list in the order of its array, after a test of each row's
// condition. Rounding, width and visibility are fixed from the context at this moment, so changing
// the context later has no effect on columns already added.
void AppendColumnSet(StruVista &list, ColumnSet set, const ColumnSetContext &context)
{
    const SetTable table = TableOf(set);
    for (const Col *col = table.begin; col != table.end; ++col) {
        if (Included(col->when, context))
            list.InsertColumn(Definition(*col, context));
    }
}

// Gives the list the translated name of the base view and the number 1. It adds no columns, which
// is left to the calls that follow it.
void MakeBaseView(StruVista &list, LangModuleInfo *language)
{
    list.SetNames(NomiCampo::FromCatalogue(AppText(AppText::NOMEVISTABASE), language), true);
    list.Number = 1;
}

// Changes just the columns named and leaves the visibility of others alone. The pointer must lead
// to at least count ids; a count of 0 changes nothing.
void SetColumnsVisible(StruVista &list, const int *ids, int count, bool visible)
{
    for (int i = 0; i < count; ++i)
        list.SetColumnVisible(ids[i], visible);
}

} // namespace kiv

// Sets up the base view, then the common columns, then those of the exchange rates, so the common
// ones are inserted first. The rows of this set depend on nothing in the context but language and
// history, which is why its other fields are left at their defaults.
void DefineExchangeRatesColumns(StruVista &list, LangModuleInfo *language, bool history)
{
    kiv::MakeBaseView(list, language);
    kiv::ColumnSetContext context;
    context.language = language;
    context.history = history;
    AddBaseColumns(list, language);
    kiv::AppendColumnSet(list, kiv::ColumnSet::ExchangeRates, context);
}

// Turns columns on and hides none, so it doesn't narrow a view that already shows more VAT columns
// than these four.
void ShowVatColumnsMinimal(StruVista &view)
{
    kiv::SetColumnsVisible(view,
                           {Transactions::VatCode, Transactions::VatRate,
                            Transactions::VatPercentNonDeductible, Transactions::VatPosted},
                           true);
}

// Shows the minimal selection plus the taxable amount, the VAT number and the effective rate.
void ShowVatColumnsPartial(StruVista &view)
{
    kiv::SetColumnsVisible(view,
                           {Transactions::VatCode, Transactions::VatRate, Transactions::VatTaxable,
                            Transactions::VatPercentNonDeductible, Transactions::VatPosted,
                            Transactions::VatNumber, Transactions::VatRateEffective},
                           true);
    // Hidden here even if the view showed them before; the minimal selection leaves these two as
    // they are.
    kiv::SetColumnsVisible(view, {Transactions::VatPercentCC, Transactions::VatCommissionCC},
                           false);
}

// Adds the VAT amount, the VAT account and the non-deductible amount to the partial selection, ten
// columns in all. VatAmountType, VatExtraInfo and VatAccountDes aren't touched by any of the three
// functions, so they keep the visibility the view gave them.
void ShowVatColumnsComplete(StruVista &view)
{
    kiv::SetColumnsVisible(view,
                           {Transactions::VatCode, Transactions::VatAmount,
                            Transactions::VatTaxable, Transactions::VatRate,
                            Transactions::VatRateEffective, Transactions::VatAccount,
                            Transactions::VatPercentNonDeductible, Transactions::VatNonDeductible,
                            Transactions::VatPosted, Transactions::VatNumber},
                           true);
    kiv::SetColumnsVisible(view, {Transactions::VatPercentCC, Transactions::VatCommissionCC},
                           false);
}

namespace kiv {

// Marks both the table and its rows as persistent, for rows that can't be worked out again from
// other data.
void MakeEditableDataTable(KDTabDati *table)
{
    table->SetPersistent(true);
    table->SetPersistentRows(true);
}

// Differs from the function above in the rows alone: the table is marked persistent, its rows are
// not.
void MakeCalculatedTable(KDTabDati *table)
{
    table->SetPersistent(true);
    table->SetPersistentRows(false);
}

// Sets the derived mark and makes no call that changes persistence, so that has to be chosen
// separately with one of the two functions above.
void MarkNumbered(KDTabDati *table)
{
    table->SetDerived(true);
}

// Copies the view out, stores it back and then makes it current. The number must be that of a view
// the structure holds, because the local view is stored as GetView leaves it.
void MakeCurrent(StruTabella &structure, int number)
{
    StruVista view;
    structure.GetView(number, view);
    structure.StoreView(view);
    structure.SetCurrentView(number);
}

// Makes a new view from a finished one: columns, widths and visibility come from the copy, and
// only the names and the number are replaced. The base isn't changed. The result is returned by
// value and stored nowhere, so the caller has to put it into a structure.
StruVista ViewOf(const StruVista &base, int number, const MsgBase &names, LangModuleInfo *language)
{
    StruVista view = base;
    view.SetNames(NomiCampo::FromCatalogue(names, language), true);
    view.Number = number;
    return view;
}

// Leaves exactly the named columns visible, whatever the view showed before, which
// SetColumnsVisible alone doesn't do. With a count of 0 the view ends up with its columns hidden.
void ShowOnly(StruVista &view, const int *ids, int count)
{
    // Has to come first: the other way round it would hide the chosen columns again.
    view.HideAll();
    SetColumnsVisible(view, ids, count, true);
}

// Reads the column's definition, changes the width and writes the whole definition back, so that
// its other properties are kept. If the view has no such column, nothing is written.
void SetWidth(StruVista &view, int id, int width)
{
    TipoDefCampo definition;
    if (!view.GetDefCampo(id, definition))
        return;
    definition.Width = width;
    view.SetDefCampo(definition, true);
}

} // namespace kiv

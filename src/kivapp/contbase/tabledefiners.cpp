#include "tabledefiners.h"

#include "addbasecolumns.h"
#include "apptext.h"
#include "contatext.h"
#include "nomicampo.h"
#include "struvista.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"

#include <iterator>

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

constexpr int DecDoc = -1; // the document's amount rounding
constexpr int DecCur = -2; // the foreign-currency rounding

struct Col
{
    int id;
    Cat cat;
    int code;         // ContaText
    const char *text; // other catalogues
    int type;
    int width;
    int dec;
    unsigned flags;
    When when;
    const char *min;
    const char *max;
    const char *format;
    int maxLength; // 0: the type's default
};

constexpr Col C(int id, int code, int type, int width, unsigned flags = 0, int dec = 0,
                When when = When::Always, const char *min = nullptr, const char *max = nullptr,
                const char *format = nullptr)
{
    return Col{id, Cat::Conta, code, nullptr, type, width, dec, flags, when, min, max, format, 0};
}

constexpr Col X(int id, Cat cat, const char *text, int type, int width, unsigned flags, int dec,
                When when, int maxLength = 0)
{
    return Col{id,    cat,  0,       text,    type,    width,    dec,
               flags, when, nullptr, nullptr, nullptr, maxLength};
}

const Col kExchangeRates[] = {
    C(1019, ContaText::CD_CAMBI_DATA, T::Date, 200, Left | HiddenUnlessHistory),
    C(1018, ContaText::CD_CAMBI_DIVISARIF, T::Text, 200, Centred | Upper),
    C(1010, ContaText::CD_CAMBI_ID_SIGLA_DIVISA, T::Text, 200, Centred | Upper),
    C(1011, ContaText::CD_CAMBI_DES, T::Text, 500),
    C(1020, ContaText::CD_CAMBI_FISSO, T::TrueFalse, 100, Centred | Hidden),
    C(1012, ContaText::CD_CAMBI_ARROT, T::Number, 200, Hidden, 12, When::Always, "0", nullptr,
      "0.000000"),
    C(1013, ContaText::CD_CAMBI_MOLT, T::Number, 200, 0, 12, When::Always, nullptr, nullptr,
      "0.00"),
    C(1014, ContaText::CD_CAMBI_CAMBIO, T::Number, 200, 0, 12, When::Always, "0", nullptr,
      "0.000000"),
    C(1015, ContaText::CD_CAMBI_APER, T::Number, 200, 0, 12, When::NotHistory, "0", nullptr,
      "0.000000"),
    C(1016, ContaText::CD_CAMBI_MIN, T::Number, 200, Hidden, 12, When::Always, "0", nullptr,
      "0.000000"),
    C(1017, ContaText::CD_CAMBI_MAX, T::Number, 200, Hidden, 12, When::Always, "0", nullptr,
      "0.000000"),
    C(1022, ContaText::CD_CAMBI_DECIMALI, T::Number, 200, Hidden, 0, When::Always, "0"),
    C(1021, ContaText::CD_CAMBI_NAZIONE, T::Number, 200, Hidden, 0, When::Always, "0"),
};

const Col kLock[] = {
    C(1050, ContaText::CD_MOV_BLOCCO_NUM, T::Text, 100, Hidden | Protected | Centred),
    C(1052, ContaText::CD_MOV_BLOCCO_IMP, T::Amount, 200, Hidden | Protected, DecDoc),
    C(1051, ContaText::CD_MOV_BLOCCO_HASHPROGR, T::Text, 380, Hidden | Protected),
    C(1053, ContaText::CD_MOV_BLOCCO_HASHRIGA, T::Text, 150, Hidden | Protected),
};

constexpr Col R(int id, const char *text, int width, unsigned flags = Hidden, int type = T::Text)
{
    return X(id, Cat::Rubr, text, type, width, flags, type == T::Amount ? DecDoc : 0, When::Always,
             type == T::Text ? 1024 : 0);
}

const Col kAddress[] = {
    R(1100, "Salutation;Salutation", 250),
    R(1101, "FirstName;First name", 250),
    R(1116, "LastName;Last name", 250),
    R(1102, "Company;Company", 450),
    R(1104, "Address1;Address1", 450),
    R(1105, "Address2;Address2", 450),
    R(1106, "Address3;Address3", 450),
    R(1107, "Zip;Zip;Postal Code", 150),
    R(1108, "Town;Town", 250),
    R(1109, "Province;State/Province", 100),
    R(1110, "Country;Country", 250),
    R(1117, "CountryCode;Country Code", 250),
    R(1118, "Language;Language", 250),
    R(1111, "Phone;Phone", 250),
    R(1113, "MobilePhone;Mobile;Mobile phone", 250),
    R(1112, "Fax;Fax.", 250),
    R(1114, "Email;Email;Email", 250),
    R(1115, "Www;WWW;Web site", 250),
    R(1124, "DateOfBirth;Birth;Date of birth", 250, Hidden, T::Date),
    R(1125, "DateNotify;Notify;Notify date", 250, Hidden, T::Date),
    R(1126, "CreditLimit;Limit;Credit limit", 250, Hidden, T::Amount),
    R(1127, "RecurringAmount;Recurring;RecurringAmount", 250, Hidden, T::Amount),
    R(1130, "BankName;Bank name;Bank name", 250),
    R(1131, "BankAccount;Bank account;Bank account", 250),
    R(1132, "BankClearing;Bank clearing;Bank clearing", 250),
    R(1122, "Code;Code", 150, 0),
    R(1123, "Notes;Notes;Annotations", 500, 0),
};

const Col kTransactionDate[] = {
    C(1010, ContaText::CD_MOV_DATA, T::Date, 200, Left),
    C(1060, ContaText::CD_MOV_BUDGET_DATEEND, T::Date, 200, 0, 0, When::Budget),
    C(1061, ContaText::CD_MOV_BUDGET_REPEAT, T::Text, 100, Centred | Upper, 0, When::Budget),
    C(1015, ContaText::CD_MOV_DATA_DOC, T::Date, 200, Left | Hidden),
    C(1018, ContaText::CD_MOV_DATA_VALUTA, T::Date, 200, Left | Hidden),
    C(1011, ContaText::CD_MOV_DOC, T::Text, 100, Centred | HiddenIfBudget),
    C(1019, ContaText::CD_MOV_DOC_PROT, T::Text, 100, Centred | Hidden),
    C(1030, ContaText::CD_MOV_DOC_TYPE, T::Text, 100, Centred | Hidden),
    C(1024, ContaText::CD_MOV_DOC_ORI, T::Text, 100, Centred | Hidden),
    C(1031, ContaText::CD_MOV_DOC_INVOICE, T::Text, 100, Centred | Hidden),
    C(1027, ContaText::CD_MOV_DOC_LINK, T::Text, 100, Hidden, 0, When::Always, nullptr, nullptr,
      ":link:file:-16:"),
    C(1032, ContaText::CD_MOV_DOC_EXTERNAL_REF, T::Text, 100, Centred | Hidden),
    C(1012, ContaText::CD_MOV_DES, T::Text, 600, Wrap | WideWithoutVat),
    C(1026, ContaText::CD_MOV_NOTES, T::Text, 500, Wrap | HiddenUnlessBudget),
};

const Col kCostCenter[] = {
    C(1020, ContaText::CD_MOV_CC1, T::Text, 150, Hidden | Upper),
    C(1028, ContaText::CD_MOV_CC1_DES, T::Text, 300, Hidden | Protected),
    C(1021, ContaText::CD_MOV_CC2, T::Text, 150, Hidden | Upper),
    C(1029, ContaText::CD_MOV_CC2_DES, T::Text, 300, Hidden | Protected),
    C(1022, ContaText::CD_MOV_CC3, T::Text, 150, Hidden | Upper),
    C(1025, ContaText::CD_MOV_CC3_DES, T::Text, 300, Hidden | Protected),
};

const Col kExpiry[] = {
    C(1016, ContaText::CD_MOV_DATA_SCAD, T::Date, 200, Left | Hidden),
    C(1017, ContaText::CD_MOV_DATA_PAG, T::Date, 200, Left | Hidden),
};

const Col kTransactionVat[] = {
    C(1111, ContaText::CD_MOV_IVA_COD, T::Text, 100, Centred | Hidden | Upper),
    C(1131, ContaText::CD_MOV_IVA_IMPORTOBASEIS, T::Number, 150, Centred, 0, When::UserVatType, "0",
      "2"),
    C(1110, ContaText::CD_MOV_IVA_EXTRAINFO, T::Text, 200, Centred | Hidden | Upper),
    C(1112, ContaText::CD_MOV_IVA_PERC, T::Number, 100, Hidden | Protected, 2),
    C(1119, ContaText::CD_MOV_IVA_PERC_EFF, T::Number, 100, Hidden | Protected, 2, When::Always,
      "0"),
    C(1100, ContaText::CD_MOV_IVA_IMPONIB, T::Amount, 200, Hidden | Protected, DecDoc),
    C(1115, ContaText::CD_MOV_IVA_IMPORTO, T::Amount, 200, Hidden | Protected, DecDoc, When::Always,
      "0"),
    C(1114, ContaText::CD_MOV_IVA_CONTO, T::Text, 150, Centred | Hidden | Protected | Upper),
    C(1120, ContaText::CD_MOV_IVA_CONTO_DES, T::Text, 300, Hidden | Protected),
    C(1116, ContaText::CD_MOV_IVA_PERCNONDED, T::Number, 120, Hidden, 2, When::Always, "0", "100"),
    C(1126, ContaText::CD_MOV_IVA_IMPORTO_NONDED, T::Amount, 200, Hidden | Protected, DecDoc),
    C(1117, ContaText::CD_MOV_IVA_IMP_CONTAB, T::Amount, 200, Hidden | Protected, DecDoc),
    C(1118, ContaText::CD_MOV_IVA_PARTITA_FISCALE, T::Text, 200, Hidden),
};

const Col kVatCodes[] = {
    C(1010, ContaText::CD_IVACOD_ID_GRUPPO, T::Text, 125, Upper),
    C(1011, ContaText::CD_IVACOD_ID_CODICE, T::Text, 125, Upper),
    C(1012, ContaText::CD_IVACOD_DES, T::Text, 700),
    C(1027, ContaText::CD_IVACOD_DISABLE, T::Number, 100, Hidden, 0, When::Always, "0", "2"),
    C(1013, ContaText::CD_IVACOD_RAGR_GR0, T::Text, 125, Centred | Upper),
    C(1022, ContaText::CD_IVACOD_RAGR_GR1, T::Text, 125, Centred),
    C(1023, ContaText::CD_IVACOD_RAGR_GR2, T::Text, 125, Centred | Hidden),
    C(1015, ContaText::CD_IVACOD_DOVUTA, T::TrueFalse, 150, Centred),
    C(1018, ContaText::CD_IVACOD_IMPORTOBASEIS, T::Number, 150, Centred, 0, When::Always, "0", "2"),
    C(1016, ContaText::CD_IVACOD_PERC_IVA, T::Number, 150, 0, 2, When::Always, "0"),
    C(1019, ContaText::CD_IVACOD_PERC_ALLORDO, T::TrueFalse, 150, Centred),
    C(1026, ContaText::CD_IVACOD_PERCNONDED, T::Number, 120, Hidden, 2, When::UserVatType, "0",
      "100"),
    C(1017, ContaText::CD_IVACOD_CONTO_IVA, T::Text, 200, Upper),
    C(1021, ContaText::CD_IVACOD_ROUNDMINAMOUNT, T::Amount, 200, Hidden, DecCur),
    C(1020, ContaText::CD_IVACOD_NOWARNING, T::TrueFalse, 200, Centred | Hidden),
};

const Col kVatReport[] = {
    C(1135, ContaText::CD_IVACOD_ID_GRUPPO, T::Text, 125, Protected | Hidden | Upper),
    C(1136, ContaText::CD_IVACOD_RAGR_GR0, T::Text, 125, Protected | Hidden | Upper),
    C(1132, ContaText::CD_MOV_IVA_RECUPERO, T::Amount, 220, Protected, DecDoc),
    C(1133, ContaText::CD_MOV_IVA_DOVUTO, T::Amount, 220, Protected, DecDoc),
    C(1134, ContaText::CD_MOV_IVA_RIPORTO, T::Amount, 220, Protected, DecDoc),
    C(1137, ContaText::CD_MOV_IVA_IMPONIB_DIVISA2, T::Amount, 220, Protected | Hidden, DecCur,
      When::MultiCurrency),
    C(1138, ContaText::CD_MOV_IVA_RECUPERO_DIVISA2, T::Amount, 220, Protected | Hidden, DecCur,
      When::MultiCurrency),
    C(1139, ContaText::CD_MOV_IVA_DOVUTO_DIVISA2, T::Amount, 220, Protected | Hidden, DecCur,
      When::MultiCurrency),
    C(1140, ContaText::CD_MOV_IVA_RIPORTO_DIVISA2, T::Amount, 220, Protected | Hidden, DecCur,
      When::MultiCurrency),
};

const Col kAccountCardExtra[] = {
    C(1200, ContaText::CD_MOV_EXTRA_GRUPPO_MOV, T::Text, 220),
    C(1205, ContaText::CD_MOV_EXTRA_IMPORTO_CONTOIVA, T::Amount, 220, 0, DecDoc, When::Vat),
    C(1123, ContaText::CD_MOV_IVA_CONTO_CONTR_IVA, T::Text, 220, 0, 0, When::Vat),
    C(1207, ContaText::CD_MOV_EXTRA_IMPORTO_CC1, T::Amount, 220, 0, DecDoc),
    C(1209, ContaText::CD_MOV_EXTRA_IMPORTO_CC2, T::Amount, 220, 0, DecDoc),
    C(1211, ContaText::CD_MOV_EXTRA_IMPORTO_CC3, T::Amount, 220, 0, DecDoc),
    C(1208, ContaText::CD_MOV_EXTRA_IMPORTO_CC1_DIVISA, T::Amount, 220, 0, DecCur,
      When::MultiCurrency),
    C(1210, ContaText::CD_MOV_EXTRA_IMPORTO_CC2_DIVISA, T::Amount, 220, 0, DecCur,
      When::MultiCurrency),
    C(1212, ContaText::CD_MOV_EXTRA_IMPORTO_CC3_DIVISA, T::Amount, 220, 0, DecCur,
      When::MultiCurrency),
    X(1400, Cat::Doppia, "AccountDebitAmount;Amt. Debit;Amount registered on debit account",
      T::Amount, 220, 0, DecDoc, When::DoubleEntry),
    X(1402, Cat::Doppia, "AccountCreditAmount;Amt. Credit;Amount registered on credit account",
      T::Amount, 220, 0, DecDoc, When::DoubleEntry),
    X(1401, Cat::Doppia,
      "AccountDebitAmountCurrency;Amt. Cur. Debit;Amount in currency registered on debit account",
      T::Amount, 220, 0, DecCur, When::DoubleEntryMulti),
    X(1403, Cat::Doppia,
      "AccountCreditAmountCurrency;Amt. Cur. Credit;Amount in currency registered on credit "
      "account",
      T::Amount, 220, 0, DecCur, When::DoubleEntryMulti),
    X(1400, Cat::Cassa, "AccountAmount;Account Amt.;Amount registered on the account", T::Amount,
      220, 0, DecDoc, When::CashBook),
    X(1401, Cat::Cassa, "CategoryAmount;Category Amt;Amount registred on the category", T::Amount,
      220, 0, DecDoc, When::CashBook),
};

struct SetTable
{
    const Col *begin;
    const Col *end;
};

template <std::size_t N> constexpr SetTable Table(const Col (&cols)[N])
{
    return SetTable{cols, cols + N};
}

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
    return SetTable{nullptr, nullptr};
}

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
    case When::DoubleEntryMulti:
        return context.doubleEntry && context.multiCurrency;
    case When::CashBook:
        return context.cashBook;
    }
    return false;
}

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

TipoDefCampo Definition(const Col &col, const kiv::ColumnSetContext &context)
{
    TipoDatoCampo type(col.type);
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
    if (col.min)
        type.SetMinValue(QString::fromLatin1(col.min));
    if (col.max)
        type.SetMaxValue(QString::fromLatin1(col.max));

    const int width = (col.flags & WideWithoutVat) && !context.vat ? 850 : col.width;
    TipoDefCampo definition(NomiCampo::FromCatalogue(Entry(col), context.language), col.id, type,
                            width);
    definition.System = true;
    if (col.flags & Protected)
        definition.SystemProtected = true;
    if (col.flags & Left)
        definition.Alignment = 0;
    if (col.flags & Centred)
        definition.Alignment = 2;
    if (col.flags & Wrap)
        definition.WrapText = true;
    if (col.format)
        definition.Format = QString::fromLatin1(col.format);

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

void AppendColumnSet(StruVista &list, ColumnSet set, const ColumnSetContext &context)
{
    const SetTable table = TableOf(set);
    for (const Col *col = table.begin; col != table.end; ++col) {
        if (Included(col->when, context))
            list.InsertColumn(Definition(*col, context));
    }
}

void MakeBaseView(StruVista &list, LangModuleInfo *language)
{
    list.SetNames(NomiCampo::FromCatalogue(AppText(AppText::NOMEVISTABASE), language), true);
    list.Number = 1;
}

void SetColumnsVisible(StruVista &list, const int *ids, int count, bool visible)
{
    for (int i = 0; i < count; ++i)
        list.SetColumnVisible(ids[i], visible);
}

} // namespace kiv

void DefineExchangeRatesColumns(StruVista &list, LangModuleInfo *language, bool history)
{
    kiv::MakeBaseView(list, language);
    kiv::ColumnSetContext context;
    context.language = language;
    context.history = history;
    AddBaseColumns(list, language);
    kiv::AppendColumnSet(list, kiv::ColumnSet::ExchangeRates, context);
}

void ShowVatColumnsMinimal(StruVista &view)
{
    kiv::SetColumnsVisible(view, {1111, 1112, 1116, 1117}, true);
}

void ShowVatColumnsPartial(StruVista &view)
{
    kiv::SetColumnsVisible(view, {1111, 1112, 1100, 1116, 1117, 1118, 1119}, true);
    kiv::SetColumnsVisible(view, {1113, 1142}, false);
}

void ShowVatColumnsComplete(StruVista &view)
{
    kiv::SetColumnsVisible(view, {1111, 1115, 1100, 1112, 1119, 1114, 1116, 1126, 1117, 1118},
                           true);
    kiv::SetColumnsVisible(view, {1113, 1142}, false);
}

/*
 * Builds the tables of a double-entry accounting: their columns, their views and, for the totals,
 * their first rows. The constructor turns the file kind into the VAT and multi-currency options,
 * and CreateDataUnits reads these to decide which tables to create and register with the document.
 * The Define methods return a full list of columns as a base view, and the Create methods derive
 * the named views from it by changing which columns are visible. The account card and the VAT
 * report start from the transactions' columns, so a change there reaches them too.
 * RegisterContDoppia makes the class available to the application groups.
 */
#include "contdoppia.h"

#include "addbasecolumns.h"
#include "apptext.h"
#include "columnids.h"
#include "contatext.h"
#include "doppiatext.h"
#include "gruppiapplicazioni.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "listarighe.h"
#include "nomicampo.h"
#include "parametrinuovofile.h"
#include "stileriga.h"
#include "strutabella.h"
#include "struvista.h"
#include "tabledefiners.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"
#include "tiporiga.h"

#include <memory>

using namespace kiv::col;

namespace {

using DoppiaField = TipoDatoCampo;

// Bits joined with |. With 0 a column is visible, editable, a system column and aligned by
// default; NotSystem is the one bit that takes a property away instead of adding it.
enum Flag : unsigned
{
    Hidden = 1u << 0,
    Protected = 1u << 1,
    Upper = 1u << 2,
    Centred = 1u << 3,
    NotSystem = 1u << 4,
};

// Decimals of a column: the document's amounts, foreign-currency amounts, or a number.
constexpr int DecDoc = -1;
// Both markers are negative so that they cannot be taken for a number of decimals, which is 0 or
// more.
constexpr int DecCur = -2;

// Structure mode values and the order numbers the tables are shown in.
constexpr int ModeDefault = 1;
constexpr int ModeValue = 2;
// These numbers go to SetDisplayGroup and set just the place in the display order; they are not
// the table ids of kiv::tab, and they may have gaps.
constexpr int TableNumberAccounts = 1;
constexpr int TableNumberTransactions = 3;
constexpr int TableNumberBudget = 4;
constexpr int TableNumberTotals = 5;
constexpr int TableNumberExchangeRates = 7;
constexpr int TableNumberAccountCard = 8;

// The attribute number that keeps a column out of the printout.
constexpr int AttributeExcludeFromPrint = 15;

// The rarer settings of a column. A null pointer or a zero length leaves the data type as it is.
// The order of the members matters, because callers fill them by position: {"0", nullptr,
// "0.000000"} gives a minimum and a format but no maximum.
struct ColumnSpec
{
    const char *min = nullptr;
    const char *max = nullptr;
    const char *format = nullptr;
    int maxLength = 0;
};

// The one place where a row of the column lists below becomes a definition. It sets up the data
// type first, since the definition is constructed from it, and then adds what belongs to the
// column itself: protection, alignment, format and visibility.
TipoDefCampo MakeColumn(const MsgBase &names, int id, int type, int width, unsigned flags, int dec,
                        const kiv::ColumnSetContext &context, const ColumnSpec &spec = {})
{
    TipoDatoCampo dataType(type);
    // The two markers take the rounding from the context whatever the type is. A plain count of
    // decimals is applied to Number columns alone, so the default 0 that text columns pass has no
    // effect, and an Amount column needs one of the markers to get its rounding.
    if (dec == DecDoc)
        dataType.Rounding = context.amountRounding;
    else if (dec == DecCur)
        dataType.Rounding = context.currencyRounding;
    else if (type == DoppiaField::Number)
        dataType.SetDecimals(dec);
    if (flags & Upper)
        dataType.AllCaps = true;
    if (spec.maxLength > 0)
        dataType.MaxLength = spec.maxLength;
    if (spec.min)
        dataType.SetMinValue(QString::fromLatin1(spec.min));
    if (spec.max)
        dataType.SetMaxValue(QString::fromLatin1(spec.max));

    TipoDefCampo definition(NomiCampo::FromCatalogue(names, context.language), id, dataType, width);
    // A column is a system column unless its flags say otherwise, the reverse of the other bits.
    definition.System = (flags & NotSystem) == 0;
    definition.SystemProtected = (flags & Protected) != 0;
    if (flags & Centred)
        definition.Alignment = 2;
    // The format is separate from the decimals: the exchange rate has 12 decimals in its data type
    // and the format 0.000000.
    if (spec.format)
        definition.Format = QString::fromLatin1(spec.format);
    definition.Visible = (flags & Hidden) == 0;
    return definition;
}

// The page-setup flag of a view; the view and print setup decide what it changes.
void MarkPageSetup(StruVista &view)
{
    view.DatiStampa.stampaOrizzontale = true;
}

// One row of the Totals table. The description is a text id, looked up in the document's language
// when the row is written; gr is the group the row adds into and is empty where the chain ends. So
// row 1 goes into 01, and 01 into 00.
struct TotalsRow
{
    const char *group;
    int description;
    const char *gr;
};

// The groups of a new Totals table, in their order: assets and liabilities give the balance
// sheet's result (01), expenses and revenue that of the income statement (02), and 00 their
// difference; 5 to 9 stand alone.
const TotalsRow kTotalsRows[] = {
    {"1", DoppiaText::TOT_TEID1DES, "01"},    {"2", DoppiaText::TOT_TEID2DES, "01"},
    {"01", DoppiaText::TOT_TEIDUT1DES, "00"}, {"3", DoppiaText::TOT_TEID3DES, "02"},
    {"4", DoppiaText::TOT_TEID4DES, "02"},    {"02", DoppiaText::TOT_TEIDUT2DES, "00"},
    {"00", DoppiaText::TOT_TEIDDIFFDES, ""},  {"5", DoppiaText::TOT_TEID5DES, ""},
    {"6", DoppiaText::TOT_TEID6DES, ""},      {"7", DoppiaText::TOT_TEID7DES, ""},
    {"8", DoppiaText::TOT_TEID8DES, ""},      {"9", DoppiaText::TOT_TEID9DES, ""},
};

} // namespace

// Sets the options that the rest of the class branches on. They have to be right before
// CreateDataUnits runs, because tables, columns and views are all chosen by them.
ContDoppia::ContDoppia(KivCartella *document, const ParametriNuovoFile &creation)
    : ContBase(document, creation)
{
    if (document)
        document->SetMainTableId(kiv::tab::Transactions);
    // The options are cleared first, so a kind outside group 100, or a number the switch does not
    // list, ends up with neither VAT nor several currencies.
    m_datiBase.TipoContabilita = ContaDatiBase::KindDoubleEntry;
    m_datiBase.ConIva = false;
    m_datiBase.MultiValuta = false;
    // An existing document knows its own kind; without one, the kind comes from the creation
    // parameters.
    const IdApplicazione kind = document ? document->GetIdApplicazione() : creation.tipoFile;
    if (kind.GetGroup() == 100) {
        // For example 110 gives VAT alone, 120 several currencies alone, and 130 both.
        switch (kind.GetNumber()) {
        case 110:
            m_datiBase.ConIva = true;
            break;
        case 120:
        case 140:
            m_datiBase.MultiValuta = true;
            break;
        case 130:
        case 150:
            m_datiBase.ConIva = true;
            m_datiBase.MultiValuta = true;
            break;
        default:
            break;
        }
    }
    m_currency2InfoUpToDate = false;
}

// A destructor's body runs before the members and the base class are destroyed, so the stop has to
// be made here, ahead of both.
ContDoppia::~ContDoppia()
{
    // The pass's own thread reads rows this object still holds.
    StopCardIndexReader();
}

// Creates the tables that the options call for, keeps a pointer to each and adds it to the
// document. The order of the AddDataUnit calls is the order in which the document receives the
// tables; it differs from the display numbers, which each table carries itself.
bool ContDoppia::CreateDataUnits()
{
    KivCartella *document = GetDocument();
    // Without a document there is nothing to add the tables to. This counts as success, and the
    // table pointers stay as they were.
    if (!document)
        return true;
    if (m_datiBase.ConTabBudget) {
        m_tabBudget = CreateBudgetTable();
        document->AddDataUnit(m_tabBudget);
    }
    m_tabConti = CreateAccountsTable();
    document->AddDataUnit(m_tabConti);
    m_tabMovimenti = CreateTransactionsTable();
    document->AddDataUnit(m_tabMovimenti);
    m_tabTotali = CreateTotalsTable();
    document->AddDataUnit(m_tabTotali);
    if (m_datiBase.ConIva) {
        m_tabCodiciIva = CreateVatCodesTable();
        document->AddDataUnit(m_tabCodiciIva);
    }
    if (m_datiBase.MultiValuta) {
        m_tabCambi = CreateExchangeRatesTable();
        document->AddDataUnit(m_tabCambi);
    }
    m_tabSchedaConto = CreateAccountCardTable();
    document->AddDataUnit(m_tabSchedaConto);
    // The report's columns are worked out first and handed over, so that the table is built on the
    // transactions' columns of this same accounting.
    if (m_datiBase.ConIva) {
        StruVista base;
        DefineVatReportBaseColumns(base);
        m_tabRiassuntoIva = CreateVatReportTable(base);
        document->AddDataUnit(m_tabRiassuntoIva);
    }
    // These steps come last because they work on the column definitions of tables that must
    // already exist; the general adjustment follows the DATEV columns so that it runs with those
    // in place.
    if (m_datiBase.ConColonneDatev)
        DefineDatevColumns();
    AdjustColumnDefinitions();
    return true;
}

// Lists the columns of the accounts table for the current options. Visibility set here is the
// starting point for the views: a hidden column still exists, and a view can show it, while a
// column left out by an option cannot appear in any view. A view naming an optional column
// therefore needs the same condition as the column.
StruVista ContDoppia::DefineAccountsColumns() const
{
    const kiv::ColumnSetContext context = ColumnContext();
    const bool vat = m_datiBase.ConIva;
    const bool multi = m_datiBase.MultiValuta;
    using C = ContaText;
    using D = DoppiaText;

    StruVista list;
    kiv::MakeBaseView(list, context.language);
    AddBaseColumns(list, context.language);
    // The shorthand keeps the list below readable as a table. It captures the list and the context
    // by reference, so it is of use just inside this method.
    auto add = [&](const MsgBase &names, int id, int type, int width, unsigned flags, int dec = 0,
                   const ColumnSpec &spec = {}) {
        list.InsertColumn(MakeColumn(names, id, type, width, flags, dec, context, spec));
    };

    add(C(C::CD_CONTI_ID_GRUPPO), Accounts::Group, DoppiaField::Text, 100, Upper);
    add(C(C::CD_CONTI_ID_CONTO), Accounts::Account, DoppiaField::Text, 125, Upper);
    add(C(C::CD_CONTI_DES), Accounts::Description, DoppiaField::Text, 600, 0);
    // No decimals and the limits 0 and 2 leave three possible values: 0, 1 and 2.
    add(C(C::CD_CONTI_DISABLE), Accounts::Disable, DoppiaField::Number, 100, Hidden, 0, {"0", "2"});
    if (vat) {
        add(C(C::CD_CONTI_CODIVA), Accounts::VatCode, DoppiaField::Text, 125, Hidden | Upper);
        add(C(C::CD_CONTI_RAGR_GRVAT), Accounts::GrVat, DoppiaField::Text, 150, Hidden | Upper);
    }
    add(C(C::CD_CONTI_NUMERO_IVA), Accounts::VatNumber, DoppiaField::Text, 250, Hidden);
    add(C(C::CD_CONTI_NUMERO_FISCALE), Accounts::FiscalNumber, DoppiaField::Text, 250, Hidden);
    // The class is limited to a single character.
    add(C(C::CD_CONTI_RAGR_CLASSE), Accounts::BClass, DoppiaField::Text, 120, Centred | Upper, 0,
        {nullptr, nullptr, nullptr, 1});
    add(C(C::CD_CONTI_RAGR_GR0), Accounts::Gr, DoppiaField::Text, 100, Centred | Upper);
    add(C(C::CD_CONTI_RAGR_GR1), Accounts::Gr1, DoppiaField::Text, 80, Centred | Hidden | Upper);
    add(C(C::CD_CONTI_RAGR_GR2), Accounts::Gr2, DoppiaField::Text, 80, Hidden | Upper);
    if (multi) {
        add(C(C::CD_CONTI_SIGLA_DIVISA), Accounts::Currency, DoppiaField::Text, 100,
            Centred | Upper);
        // With several currencies this is the opening the user types, hence no Protected flag; the
        // opening in basic currency below becomes protected in turn.
        add(C(C::CD_CONTI_IMP_APER_DIVISA), Accounts::OpeningCurrency, DoppiaField::Amount, 250, 0,
            DecCur);
    }
    // In a multi-currency file the opening is computed from the opening in currency.
    add(C(C::CD_CONTI_IMP_APER), Accounts::Opening, DoppiaField::Amount, 250,
        multi ? Protected : 0u, DecDoc);
    // Debit and credit are hidden in the basic list because the movement view brings them out.
    // They are protected, as are the balances, so the user cannot type over them.
    add(D(D::CD_CONTI_IMP_DARE), Accounts::Debit, DoppiaField::Amount, 250, Hidden | Protected,
        DecDoc);
    add(D(D::CD_CONTI_IMP_AVERE), Accounts::Credit, DoppiaField::Amount, 250, Hidden | Protected,
        DecDoc);
    if (multi) {
        add(C(C::CD_CONTI_IMP_MOV_POSITIVO_DIVISA), Accounts::DebitCurrency, DoppiaField::Amount,
            250, Hidden | Protected, DecCur);
        add(C(C::CD_CONTI_IMP_MOV_NEGATIVO_DIVISA), Accounts::CreditCurrency, DoppiaField::Amount,
            250, Hidden | Protected, DecCur);
        add(C(C::CD_CONTI_IMP_SALDO_DIVISA), Accounts::BalanceCurrency, DoppiaField::Amount, 250,
            Protected, DecCur);
    }
    add(C(C::CD_CONTI_IMP_SALDO), Accounts::Balance, DoppiaField::Amount, 250, Protected, DecDoc);
    if (multi) {
        add(C(C::CD_CONTI_IMP_SALDO_CALCOLATO), Accounts::BalanceCalculated, DoppiaField::Amount,
            250, Hidden | Protected, DecDoc);
        add(C(C::CD_CONTI_IMP_DIFFCAMBIO), Accounts::ExchangeDifference, DoppiaField::Amount, 250,
            Hidden | Protected, DecDoc);
        // The columns of the second currency stay hidden here; view 19 in CreateAccountsTable
        // shows them.
        add(C(C::CD_CONTI_IMP_APER_DIVISA2), Accounts::OpeningCurrency2, DoppiaField::Amount, 250,
            Hidden | Protected, DecDoc);
        add(D(D::CD_CONTI_IMP_DARE_DIVISA2), Accounts::DebitCurrency2, DoppiaField::Amount, 250,
            Hidden | Protected, DecDoc);
        add(D(D::CD_CONTI_IMP_AVERE_DIVISA2), Accounts::CreditCurrency2, DoppiaField::Amount, 250,
            Hidden | Protected, DecDoc);
        add(C(C::CD_CONTI_IMP_SALDO_DIVISA2), Accounts::BalanceCurrency2, DoppiaField::Amount, 250,
            Hidden | Protected, DecDoc);
        add(C(C::CD_CONTI_IMP_SALDO_CALCOLATO_DIVISA2), Accounts::BalanceCalculatedCurrency2,
            DoppiaField::Amount, 250, Hidden | Protected, DecDoc);
    }
    // The budget and the prior year's amounts are hidden but not protected, so they can be entered
    // once a view shows them. The differences beside them are protected.
    add(C(C::CD_CONTI_IMP_BUDGET_IMP), Accounts::Budget, DoppiaField::Amount, 250, Hidden, DecDoc);
    add(C(C::CD_CONTI_IMP_BUDGET_DIFF), Accounts::BudgetDifference, DoppiaField::Amount, 250,
        Hidden | Protected, DecDoc);
    add(C(C::CD_CONTI_IMP_PREC), Accounts::Prior, DoppiaField::Amount, 250, Hidden, DecDoc);
    add(C(C::CD_CONTI_IMP_PREC_DIFF), Accounts::PriorDifference, DoppiaField::Amount, 250,
        Hidden | Protected, DecDoc);
    // The period columns are protected and hidden, and the ShowOnly lists in CreateAccountsTable
    // do not name them.
    add(C(C::CD_CONTI_IMP_PERIODO_INIZIO), Accounts::PeriodBegin, DoppiaField::Amount, 250,
        Hidden | Protected, DecDoc);
    add(D(D::CD_CONTI_IMP_PERIODO_DARE), Accounts::PeriodDebit, DoppiaField::Amount, 250,
        Hidden | Protected, DecDoc);
    add(D(D::CD_CONTI_IMP_PERIODO_AVERE), Accounts::PeriodCredit, DoppiaField::Amount, 250,
        Hidden | Protected, DecDoc);
    add(C(C::CD_CONTI_IMP_PERIODO_FINEMOV), Accounts::PeriodTotal, DoppiaField::Amount, 250,
        Hidden | Protected, DecDoc);
    add(C(C::CD_CONTI_IMP_PERIODO_FINESALDO), Accounts::PeriodEnd, DoppiaField::Amount, 250,
        Hidden | Protected, DecDoc);

    // The same option adds the address view in CreateAccountsTable; the two conditions must stay
    // alike, since that view is made of these columns.
    if (m_datiBase.ConIndirizziInTabConti)
        list.AppendAll(DefineAddressColumns());
    return list;
}

// Lists the columns of a journal. Besides the transactions and budget tables, the account card and
// the VAT report begin with this list, so a column added here turns up in those as well. For a
// budget the date columns are asked for in their budget form and the lock columns are left out.
StruVista ContDoppia::DefineTransactionsColumns(bool budget) const
{
    const kiv::ColumnSetContext context = ColumnContext();
    const bool multi = m_datiBase.MultiValuta;
    using D = DoppiaText;

    StruVista list;
    kiv::MakeBaseView(list, context.language);
    AddBaseColumns(list, context.language);
    list.AppendAll(DefineTransactionDateColumns(budget));
    auto add = [&](const MsgBase &names, int id, int type, int width, unsigned flags, int dec = 0,
                   const ColumnSpec &spec = {}) {
        list.InsertColumn(MakeColumn(names, id, type, width, flags, dec, context, spec));
    };

    add(D(D::CD_MOV_CD), Transactions::AccountDebit, DoppiaField::Text, 140, Upper);
    // The account descriptions are protected, which leaves the account columns beside them as the
    // ones to type in.
    add(D(D::CD_MOV_CD_DES), Transactions::AccountDebitDes, DoppiaField::Text, 300,
        Hidden | Protected);
    add(D(D::CD_MOV_CA), Transactions::AccountCredit, DoppiaField::Text, 140, Upper);
    add(D(D::CD_MOV_CA_DES), Transactions::AccountCreditDes, DoppiaField::Text, 300,
        Hidden | Protected);
    if (multi) {
        // The minimum of 0 keeps negative amounts out; which side an amount falls on is told by
        // the debit and credit accounts, not by its sign.
        add(D(D::CD_MOV_IMP_DIVISA), Transactions::AmountCurrency, DoppiaField::Amount, 220, 0,
            DecCur, {"0"});
        add(D(D::CD_MOV_SIGLA_DIVISA), Transactions::ExchangeCurrency, DoppiaField::Text, 100,
            Centred | Upper);
        // The rate is a Number, not an Amount, so it gets 12 decimals instead of the rounding of a
        // currency.
        add(D(D::CD_MOV_CAMBIO), Transactions::ExchangeRate, DoppiaField::Number, 220, 0, 12,
            {"0", nullptr, "0.000000"});
        // The multiplier has no minimum, unlike the rate, and the user cannot edit it.
        add(D(D::CD_MOV_CAMBIO_MOLT), Transactions::ExchangeMultiplier, DoppiaField::Number, 200,
            Hidden | Protected, 12, {nullptr, nullptr, "0.00"});
    }
    add(D(D::CD_MOV_IMPORTO), Transactions::Amount, DoppiaField::Amount, 220, 0, DecDoc, {"0"});

    if (m_datiBase.ConIva)
        list.AppendAll(DefineTransactionVatColumns());
    list.AppendAll(DefineCostCenterColumns());
    list.AppendAll(DefineExpiryColumns());
    if (!budget)
        list.AppendAll(DefineLockColumns());
    return list;
}

// Lists the columns of the totals table. The group and the group it adds into are protected
// because the sums depend on them; the description carries no such flag.
StruVista ContDoppia::DefineTotalsColumns() const
{
    const kiv::ColumnSetContext context = ColumnContext();
    using C = ContaText;
    using D = DoppiaText;

    StruVista list;
    kiv::MakeBaseView(list, context.language);
    AddBaseColumns(list, context.language);
    auto add = [&](const MsgBase &names, int id, int type, int width, unsigned flags, int dec = 0) {
        list.InsertColumn(MakeColumn(names, id, type, width, flags, dec, context));
    };
    add(D(D::CD_TOT_GRUPPO), Totals::Group, DoppiaField::Text, 150, Protected | Upper);
    add(C(C::CD_CONTI_DES), Totals::Description, DoppiaField::Text, 800, 0);
    add(D(D::CD_TOT_RAGR_GR0), Totals::Gr, DoppiaField::Text, 100, Centred | Protected | Upper);
    add(C(C::CD_CONTI_IMP_APER), Totals::Opening, DoppiaField::Amount, 250, Protected, DecDoc);
    add(D(D::CD_TOT_SALDO), Totals::Balance, DoppiaField::Amount, 250, Protected, DecDoc);
    // The three report options are hidden and not system columns; the complete view of
    // CreateTotalsTable shows them.
    add(C(C::CD_CONTI_RAGR_SOLOTOT), Totals::ReportTotalsOnly, DoppiaField::TrueFalse, 200,
        Centred | Hidden | NotSystem);
    add(C(C::CD_CONTI_RAGR_TIENIRIGA), Totals::ReportKeepRows, DoppiaField::TrueFalse, 200,
        Centred | Hidden | NotSystem);
    add(C(C::CD_CONTI_RAGR_TIENICONMOV), Totals::ReportWithMovements, DoppiaField::TrueFalse, 200,
        Centred | Hidden | NotSystem);
    return list;
}

// Turns the transactions' columns into those of a card seen from one account: the pair of accounts
// and the single amount are hidden, and a contra account, separate debit and credit amounts and a
// running balance take their place.
StruVista ContDoppia::DefineAccountCardTableColumns() const
{
    const kiv::ColumnSetContext context = ColumnContext();
    const bool multi = m_datiBase.MultiValuta;
    using D = DoppiaText;

    StruVista list = DefineTransactionsColumns(false);
    kiv::MakeBaseView(list, context.language);
    // The list was built with the Transactions ids but is addressed here with the AccountCard
    // ones, so the two sets must use the same number for a shared column.
    kiv::SetColumnsVisible(
        list, {AccountCard::AccountDebit, AccountCard::AccountCredit, AccountCard::Amount}, false);
    // The original currency, amount and rate give way to the debit, credit and balance in currency
    // inserted further down.
    if (multi) {
        MarkPageSetup(list);
        kiv::SetColumnsVisible(
            list,
            {AccountCard::ExchangeCurrency, AccountCard::AmountCurrency, AccountCard::ExchangeRate},
            false);
    }

    // Each column right after the one before, the first after the notes.
    int after = AccountCard::Notes;
    // Protected is added to whatever flags are passed, as the card's own columns are calculated.
    // The variable after is captured by reference and moves on with each call: Notes, then
    // ContraAccount, then ContraAccountDes. The order of the calls is thus the order of the
    // columns, and a new call in the middle pushes the later ones along.
    auto insert = [&](const MsgBase &names, int id, int type, int width, unsigned flags,
                      int dec = 0) {
        list.InsertColumnAfter(MakeColumn(names, id, type, width, flags | Protected, dec, context),
                               after);
        after = id;
    };
    insert(D(D::CD_MOV_CTRP), AccountCard::ContraAccount, DoppiaField::Text, 150, Upper);
    insert(D(D::CD_MOV_CTRP_DES), AccountCard::ContraAccountDes, DoppiaField::Text, 300, Hidden);
    insert(D(D::CD_MOV_IMP_MOV_DARE), AccountCard::Debit, DoppiaField::Amount, 220, 0, DecDoc);
    insert(D(D::CD_MOV_IMP_MOV_AVERE), AccountCard::Credit, DoppiaField::Amount, 220, 0, DecDoc);
    insert(D(D::CD_MOV_IMP_MOV_RIPORTO), AccountCard::Balance, DoppiaField::Amount, 220, 0, DecDoc);
    if (multi) {
        insert(D(D::CD_MOV_IMP_MOV_DARE_DIVISA), AccountCard::DebitCurrency, DoppiaField::Amount,
               220, 0, DecCur);
        insert(D(D::CD_MOV_IMP_MOV_AVERE_DIVISA), AccountCard::CreditCurrency, DoppiaField::Amount,
               220, 0, DecCur);
        insert(D(D::CD_MOV_IMP_MOV_RIPORTO_DIVISA), AccountCard::BalanceCurrency,
               DoppiaField::Amount, 220, 0, DecCur);
        // Hidden here and shown by view 18 of CreateAccountCardTable.
        insert(D(D::CD_MOV_IMP_MOV_DARE_DIVISA2), AccountCard::DebitCurrency2, DoppiaField::Amount,
               220, Hidden, DecCur);
        insert(D(D::CD_MOV_IMP_MOV_AVERE_DIVISA2), AccountCard::CreditCurrency2,
               DoppiaField::Amount, 220, Hidden, DecCur);
        insert(D(D::CD_MOV_IMP_MOV_RIPORTO_DIVISA2), AccountCard::BalanceCurrency2,
               DoppiaField::Amount, 220, Hidden, DecCur);
    }
    return list;
}

// Replaces whatever out held. The transactions' accounts and amounts are hidden before
// DefineVatReportColumns adds the report's own columns, so the hiding cannot touch what is added
// afterwards.
void ContDoppia::DefineVatReportBaseColumns(StruVista &out) const
{
    out = DefineTransactionsColumns(false);
    out.Number = 1;
    kiv::SetColumnsVisible(
        out, {VatReport::AccountDebit, VatReport::AccountCredit, VatReport::Amount}, false);
    if (m_datiBase.MultiValuta)
        kiv::SetColumnsVisible(
            out, {VatReport::ExchangeCurrency, VatReport::AmountCurrency, VatReport::ExchangeRate},
            false);
    DefineVatReportColumns(out);
}

// Builds the accounts table from one base view. The other views are taken from that base under a
// number and a name, and ShowOnly then cuts them down to the listed columns, so they do not depend
// on what the base leaves visible. Views that need optional columns are made under the same
// options that create the columns.
KDTabDati *ContDoppia::CreateAccountsTable()
{
    LangModuleInfo *language = Language();
    const bool multi = m_datiBase.MultiValuta;
    auto *table = new KDTabDati(GetDocument(), kiv::tab::Accounts);
    table->SetNames(NomiCampo::FromCatalogue(ContaText(ContaText::CONTI_NOMETAB), language));
    // The account is the table's second key, by which its rows can be looked up.
    table->SetKeyColumn2(Accounts::Account);
    table->AppendEmptyRow();

    StruVista base = DefineAccountsColumns();
    if (multi)
        MarkPageSetup(base);
    StruTabella structure;
    structure.SetHeaderLines(ModeValue);

    // A copy, so that showing this extra column affects the first view alone and not the views
    // derived from base below.
    StruVista first = base;
    first.SetColumnVisible(4, true);
    structure.StoreView(first);

    StruVista movement =
        kiv::ViewOf(base, 12, ContaText(ContaText::CONTI_VISTA_MOVIMENTO), language);
    kiv::ShowOnly(movement, {Accounts::Account, Accounts::Description, Accounts::Opening,
                             Accounts::Debit, Accounts::Credit, Accounts::Balance});
    structure.StoreView(movement);

    // These two views consist largely of columns that DefineAccountsColumns creates just for
    // several currencies.
    if (multi) {
        StruVista balances =
            kiv::ViewOf(base, 17, ContaText(ContaText::CONTI_VISTA_SALDI), language);
        kiv::ShowOnly(balances, {Accounts::Account, Accounts::Description, Accounts::Currency,
                                 Accounts::BalanceCurrency, Accounts::Balance,
                                 Accounts::BalanceCalculated, Accounts::ExchangeDifference});
        MarkPageSetup(balances);
        structure.StoreView(balances);
        StruVista currency2 =
            kiv::ViewOf(base, 19, ContaText(ContaText::CONTI_VISTA_DIVISA2), language);
        kiv::ShowOnly(currency2,
                      {Accounts::Account, Accounts::Description, Accounts::OpeningCurrency2,
                       Accounts::DebitCurrency2, Accounts::CreditCurrency2,
                       Accounts::BalanceCurrency2, Accounts::BalanceCalculatedCurrency2});
        MarkPageSetup(currency2);
        structure.StoreView(currency2);
    }

    StruVista budget = kiv::ViewOf(base, 13, ContaText(ContaText::CONTI_VISTA_BUDGET), language);
    kiv::ShowOnly(budget, {Accounts::Account, Accounts::Description, Accounts::Balance,
                           Accounts::Budget, Accounts::BudgetDifference});
    structure.StoreView(budget);

    StruVista previous = kiv::ViewOf(base, 14, ContaText(ContaText::CONTI_VISTA_PREC), language);
    kiv::ShowOnly(previous, {Accounts::Account, Accounts::Description, Accounts::Balance,
                             Accounts::Prior, Accounts::PriorDifference});
    structure.StoreView(previous);

    StruVista other = kiv::ViewOf(base, 18, ContaText(ContaText::CONTI_VISTA_TERZO), language);
    // There are two lists because VatCode and GrVat do not exist in an accounting without VAT.
    if (m_datiBase.ConIva)
        kiv::ShowOnly(other, {Accounts::Account, Accounts::Description, Accounts::Disable,
                              Accounts::VatCode, Accounts::GrVat, Accounts::VatNumber,
                              Accounts::FiscalNumber});
    else
        kiv::ShowOnly(other, {Accounts::Account, Accounts::Description, Accounts::Disable,
                              Accounts::VatNumber, Accounts::FiscalNumber});
    structure.StoreView(other);

    StruVista print = kiv::ViewOf(base, 16, ContaText(ContaText::CONTI_VISTA_STAMPA), language);
    kiv::ShowOnly(print,
                  {Accounts::Group, Accounts::Account, Accounts::Description, Accounts::Balance});
    // The group stays visible on screen in this view but is kept off the paper; the attribute's
    // value is the text 1.
    print.SetColumnAttribute(Accounts::Group, AttributeExcludeFromPrint, QStringLiteral("1"));
    // Wider than in the base list, where the description has 600 and the balance 250.
    kiv::SetWidth(print, Accounts::Description, 900);
    kiv::SetWidth(print, Accounts::Balance, 320);
    structure.StoreView(print);

    if (m_datiBase.ConIndirizziInTabConti) {
        StruVista address =
            kiv::ViewOf(base, 21, ContaText(ContaText::CONTI_VISTA_INDIRIZZI), language);
        MarkPageSetup(address);
        SetAddressViewColumns(address);
        structure.StoreView(address);
    }

    kiv::MakeEditableDataTable(table);
    // The current view is chosen while the structure is still the local one; SetStruttura then
    // passes the finished structure to the table.
    kiv::MakeCurrent(structure, 1);
    table->SetStruttura(structure);
    kiv::MarkNumbered(table);
    table->SetDisplayGroup(TableNumberAccounts);
    return table;
}

// The common builder of the transactions and budget tables. The id and the budget flag are
// separate arguments that have to agree: the flag picks the name, the columns and the display
// number, while the id alone goes to the table.
KDTabDati *ContDoppia::CreateTransactionsLikeTable(int tableId, bool budget)
{
    LangModuleInfo *language = Language();
    const bool vat = m_datiBase.ConIva;
    auto *table = new KDTabDati(GetDocument(), tableId);
    table->SetNames(NomiCampo::FromCatalogue(
        ContaText(budget ? ContaText::BUDGET_NOMETAB : ContaText::MOV_NOMETAB), language));
    table->AppendEmptyRow();

    const StruVista base = DefineTransactionsColumns(budget);
    StruTabella structure;
    structure.SetHeaderLines(ModeDefault);

    // The minimal VAT columns are shown on a copy, so the views taken from base below start
    // without them.
    StruVista first = base;
    if (vat)
        ShowVatColumnsMinimal(first);
    structure.StoreView(first);

    if (vat) {
        StruVista complete =
            kiv::ViewOf(base, 14, ContaText(ContaText::MOV_NOMEVISTA_IVACOMPLETA), language);
        MarkPageSetup(complete);
        ShowVatColumnsComplete(complete);
        structure.StoreView(complete);
    }

    // SetColumnsVisible adds to what base already shows, unlike ShowOnly in the accounts table.
    // This view therefore keeps the usual journal columns and gains the three cost centres.
    StruVista costCenters = kiv::ViewOf(base, 15, ContaText(ContaText::MOV_NOMEVISTA_CC), language);
    kiv::SetColumnsVisible(costCenters, {Transactions::Cc1, Transactions::Cc2, Transactions::Cc3},
                           true);
    structure.StoreView(costCenters);

    StruVista expiry = kiv::ViewOf(base, 12, ContaText(ContaText::MOV_NOMEVISTA_SCAD), language);
    kiv::SetColumnsVisible(
        expiry,
        {Transactions::DateDocument, Transactions::DateExpiration, Transactions::DatePayment},
        true);
    structure.StoreView(expiry);

    StruVista lock = kiv::ViewOf(base, 13, ContaText(ContaText::MOV_NOMEVISTA_BLOCCO), language);
    kiv::SetColumnsVisible(
        lock, {Transactions::LockNumber, Transactions::LockAmount, Transactions::LockProgressive},
        true);
    structure.StoreView(lock);

    kiv::MakeCurrent(structure, 1);
    table->SetStruttura(structure);
    kiv::MakeEditableDataTable(table);
    kiv::MarkNumbered(table);
    // The budget and the transactions need different numbers here, as both can be present in one
    // document.
    table->SetDisplayGroup(budget ? TableNumberBudget : TableNumberTransactions);
    return table;
}

KDTabDati *ContDoppia::CreateTransactionsTable()
{
    return CreateTransactionsLikeTable(kiv::tab::Transactions, false);
}

KDTabDati *ContDoppia::CreateBudgetTable()
{
    return CreateTransactionsLikeTable(kiv::tab::Budget, true);
}

// Returns a new budget table without storing it in m_tabBudget or adding it to the document;
// CreateDataUnits does both itself for the table it makes, and a caller of this method has to do
// the same.
KDTabDati *ContDoppia::CreateKindBudgetTable()
{
    return CreateBudgetTable();
}

// Builds the totals table with its rows already in it, since its groups are fixed by kTotalsRows.
// The order at the end matters: rows are written, then the table is protected, then its key
// indexes are rebuilt over the new groups.
KDTabDati *ContDoppia::CreateTotalsTable()
{
    LangModuleInfo *language = Language();
    auto *table = new KDTabDati(GetDocument(), kiv::tab::Totals);
    table->SetNames(NomiCampo::FromCatalogue(DoppiaText(DoppiaText::TOT_NOMETAB), language));
    table->SetKeyColumn2(Totals::Group);
    table->AppendEmptyRow();

    const StruVista base = DefineTotalsColumns();
    StruTabella structure;
    structure.SetHeaderLines(ModeValue);
    structure.StoreView(base);
    StruVista complete = kiv::ViewOf(base, 12, AppText(AppText::NOMEVISTACOMPLETA), language);
    kiv::SetColumnsVisible(
        complete, {Totals::ReportTotalsOnly, Totals::ReportKeepRows, Totals::ReportWithMovements},
        true);
    structure.StoreView(complete);
    kiv::MakeEditableDataTable(table);
    kiv::MakeCurrent(structure, 1);
    table->SetStruttura(structure);
    kiv::MarkNumbered(table);

    // The rows are filled before the table is closed to new rows.
    const int count = int(sizeof kTotalsRows / sizeof kTotalsRows[0]);
    // The row appended above counts too: with 12 groups and one row present, the loop adds 11.
    while (table->GetRowCount() < count)
        table->AppendEmptyRow();
    // The rows are changed in a local list: GetRiga fills row, SetRiga puts it back, and SetRighe
    // returns the list to the table. Without that last call the texts would not reach it.
    ListaRighe rows = table->GetRighe();
    for (int i = 0; i < count; ++i) {
        TipoRiga row;
        rows.GetRiga(i, row);
        row.SetCampo(Totals::Group, QString::fromLatin1(kTotalsRows[i].group));
        row.SetCampo(Totals::Description, DoppiaText(kTotalsRows[i].description).GetText(language));
        row.SetCampo(Totals::Gr, QString::fromLatin1(kTotalsRows[i].gr));
        // Set for each of the groups, including those with no amounts; the yes/no column takes its
        // value as text.
        row.SetCampo(Totals::ReportKeepRows, QStringLiteral("1"));
        row.SetStile(StileRiga::DefaultCode());
        rows.SetRiga(i, row);
    }
    table->SetRighe(rows);
    table->SetProtected(true);
    // The groups are the key column and were filled in after it was chosen, so the indexes have to
    // be made again for the rows to be found by group.
    table->RebuildKeyIndexes(true);
    table->SetDisplayGroup(TableNumberTotals);
    return table;
}

// Builds the card's table. Unlike the journals it is marked as calculated rather than editable and
// gets no empty first row here. With several currencies the base view shows both sets of amounts,
// and the further views reduce it to one of them.
KDTabDati *ContDoppia::CreateAccountCardTable()
{
    LangModuleInfo *language = Language();
    const bool multi = m_datiBase.MultiValuta;
    auto *table = new KDTabDati(GetDocument(), kiv::tab::AccountCard);
    table->SetNames(NomiCampo::FromCatalogue(ContaText(ContaText::SCHEDACONTO_NOMETAB), language));

    const StruVista base = DefineAccountCardTableColumns();
    StruTabella structure;
    structure.SetHeaderLines(multi ? ModeValue : ModeDefault);
    structure.StoreView(base);

    if (multi) {
        StruVista basic =
            kiv::ViewOf(base, 16, DoppiaText(DoppiaText::MOV_NOMEVISTA_DIVISABASE), language);
        // Leaves the amounts in basic currency; view 17 below does the opposite and hides those.
        kiv::SetColumnsVisible(basic,
                               {AccountCard::ExchangeCurrency, AccountCard::DebitCurrency,
                                AccountCard::CreditCurrency, AccountCard::BalanceCurrency},
                               false);
        structure.StoreView(basic);
        StruVista currency =
            kiv::ViewOf(base, 17, DoppiaText(DoppiaText::MOV_NOMEVISTA_DIVISA), language);
        kiv::SetColumnsVisible(
            currency, {AccountCard::Debit, AccountCard::Credit, AccountCard::Balance}, false);
        structure.StoreView(currency);
        StruVista currency2 =
            kiv::ViewOf(base, 18, ContaText(ContaText::MOV_NOMEVISTA_DIVISA2), language);
        // Two steps are needed: the amounts of the basic and the account currency are visible in
        // base and must go, while those of the second currency are hidden in base and must be
        // brought in.
        kiv::SetColumnsVisible(currency2,
                               {AccountCard::ExchangeCurrency, AccountCard::Debit,
                                AccountCard::Credit, AccountCard::Balance,
                                AccountCard::DebitCurrency, AccountCard::CreditCurrency,
                                AccountCard::BalanceCurrency},
                               false);
        kiv::SetColumnsVisible(currency2,
                               {AccountCard::DebitCurrency2, AccountCard::CreditCurrency2,
                                AccountCard::BalanceCurrency2},
                               true);
        structure.StoreView(currency2);
    }
    // The VAT columns come from the transactions' list and exist under this same option.
    if (m_datiBase.ConIva) {
        StruVista vat =
            kiv::ViewOf(base, 14, ContaText(ContaText::MOV_NOMEVISTA_IVAMINIMO), language);
        MarkPageSetup(vat);
        ShowVatColumnsPartial(vat);
        structure.StoreView(vat);
    }
    StruVista costCenters = kiv::ViewOf(base, 15, ContaText(ContaText::MOV_NOMEVISTA_CC), language);
    kiv::SetColumnsVisible(costCenters, {AccountCard::Cc1, AccountCard::Cc2, AccountCard::Cc3},
                           true);
    structure.StoreView(costCenters);
    StruVista expiry = kiv::ViewOf(base, 12, ContaText(ContaText::MOV_NOMEVISTA_SCAD), language);
    kiv::SetColumnsVisible(
        expiry, {AccountCard::DateDocument, AccountCard::DateExpiration, AccountCard::DatePayment},
        true);
    structure.StoreView(expiry);

    kiv::MakeCurrent(structure, 1);
    table->SetStruttura(structure);
    kiv::MakeCalculatedTable(table);
    // Records in the card's table the id of the transactions table, the one its columns are
    // derived from.
    table->SetFirstInteger(kiv::tab::Transactions);
    table->SetDisplayGroup(TableNumberAccountCard);
    return table;
}

// Builds the exchange rates table, made just for a multi-currency accounting. Its views add
// columns to the base one: the history adds the date, and the complete view adds the date together
// with the limits, the fixed flag and the decimal points.
KDTabDati *ContDoppia::CreateExchangeRatesTable()
{
    LangModuleInfo *language = Language();
    auto *table = new KDTabDati(GetDocument(), kiv::tab::ExchangeRates);
    table->SetNames(NomiCampo::FromCatalogue(ContaText(ContaText::CAMBI_NOMETAB), language));
    table->SetKeyColumn2(ExchangeRates::Currency);
    table->AppendEmptyRow();

    // An output argument: DefineExchangeRatesColumns fills the view, which is empty until then.
    StruVista base;
    DefineExchangeRatesColumns(base, language, false);
    StruTabella structure;
    structure.SetHeaderLines(ModeValue);
    structure.StoreView(base);

    StruVista history =
        kiv::ViewOf(base, 13, ContaText(ContaText::CAMBI_NOMEVISTA_STORICO), language);
    kiv::SetColumnsVisible(history, {ExchangeRates::Date}, true);
    structure.StoreView(history);
    StruVista complete = kiv::ViewOf(base, 12, AppText(AppText::NOMEVISTACOMPLETA), language);
    kiv::SetColumnsVisible(complete,
                           {ExchangeRates::IsFixed, ExchangeRates::RateMin, ExchangeRates::RateMax,
                            ExchangeRates::Date, ExchangeRates::DecimalPoints},
                           true);
    structure.StoreView(complete);

    kiv::MakeEditableDataTable(table);
    kiv::MakeCurrent(structure, 1);
    table->SetStruttura(structure);
    kiv::MarkNumbered(table);
    table->SetDisplayGroup(TableNumberExchangeRates);
    return table;
}

// Has to run before a document of this kind needs its logic, as the factory is known to the
// application groups just from then on. The factory holds no state and makes a new ContDoppia per
// call, owned by the caller through the returned pointer; its integer argument is not used.
void RegisterContDoppia()
{
    GruppiApplicazioni::RegisterLogic(
        QString::fromLatin1(GruppiApplicazioni::ContDoppia),
        [](KivCartella *document, const ParametriNuovoFile &params, int) {
            return std::unique_ptr<KivAction>(std::make_unique<ContDoppia>(document, params));
        });
}

/*
 * Builds the tables of a cash book, plain or with several accounts, and hooks this kind of
 * accounting into the program. The constructor turns the file kind into switches in `m_datiBase`;
 * `CreateDataUnits` reads them to decide which tables exist. For each table a Define function
 * makes the full base list of columns, and a Create function copies that list into views that
 * differ in what they show. Second-currency columns are added afterwards to the finished tables,
 * so the same code can also extend a document that already exists.
 */
#include "contcassa.h"

#include "addbasecolumns.h"
#include "apptext.h"
#include "cassatext.h"
#include "columnids.h"
#include "contatext.h"
#include "contdoppia.h"
#include "gruppiapplicazioni.h"
#include "gruppoundo.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "listarighe.h"
#include "nomicampo.h"
#include "parametrinuovofile.h"
#include "storiaundo.h"
#include "strutabella.h"
#include "struvista.h"
#include "tabledefiners.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"
#include "tiporiga.h"

#include <memory>
#include <utility>

using namespace kiv::col;

namespace {

using CassaField = TipoDatoCampo;

// Bits that can be combined; 0 gives a visible, editable column. `MakeColumn` translates them into
// the properties of the definition.
enum Flag : unsigned
{
    Hidden = 1u << 0,
    Protected = 1u << 1,
    Upper = 1u << 2, // id-like text: typed in capitals
    Right = 1u << 3,
};

// Decimals of a column: the document's amounts, second-currency amounts, or a number.
constexpr int DecDoc = -1;
// Both markers are negative so that they can't be confused with a real number of decimals, which
// starts at 0.
constexpr int DecCur2 = -2;

// Header modes and the order numbers the tables are shown in.
constexpr int ModeDefault = 1;
// Passed to `SetHeaderLines`: the Accounts and Categories tables use this one, the tables shaped
// like Transactions use `ModeDefault`.
constexpr int ModeValue = 2;
constexpr int TableNumberAccounts = 1;
constexpr int TableNumberCategories = 2;
constexpr int TableNumberTransactions = 3;
constexpr int TableNumberBudget = 4;
constexpr int TableNumberAccountCard = 8;

// The two empty rows around the cash account row stay free of the row commands.
constexpr int kCassaProtectionKeptFree = 4;

// Views of the cash-book tables.
constexpr int ViewBase = 1;
// A view number has to be unique only within one table. 13, 14 and 16 therefore occur twice: once
// for Accounts and Categories (budget, previous, print) and once for the tables shaped like
// Transactions (complete VAT, VAT, cost centers). A new view needs a number that is free in its
// own table.
constexpr int ViewExpiry = 12;
constexpr int ViewBudget = 13;
constexpr int ViewCompleteVat = 13;
constexpr int ViewPrevious = 14;
constexpr int ViewVat = 14;
constexpr int ViewLock = 15;
constexpr int ViewPrint = 16;
constexpr int ViewCostCenters = 16;
constexpr int ViewOther = 18;
constexpr int ViewCurrency2 = 19;
constexpr int ViewAddress = 21;

// Written into the SysCod field of the cash account's row. It isn't translated, so
// `FindCashAccountRow` finds the row whatever language its id and description were created in.
const char *const kCashAccountCode = "ACCOUNT";

// Limits of a column's value as text; a null pointer leaves that side without a limit.
struct ColumnSpec
{
    const char *min = nullptr;
    const char *max = nullptr;
};

// The two roundings a column can ask for, gathered once per column set and chosen in `MakeColumn`
// by `DecDoc` or `DecCur2`.
struct Roundings
{
    CArrotonda document;
    CArrotonda currency2;
};

// Turns one line of a column list into a full definition: first the data type with rounding,
// capitals and limits, then the definition around it. The type has to be complete before the
// definition is constructed, because it is handed over there.
TipoDefCampo MakeColumn(const MsgBase &names, int id, int type, int width, unsigned flags, int dec,
                        LangModuleInfo *language, const Roundings &roundings,
                        const ColumnSpec &spec = {})
{
    // The markers are tested first. With neither, `dec` counts only for a Number column; a Text
    // column ignores it, so its default of 0 does no harm.
    TipoDatoCampo dataType(type);
    if (dec == DecDoc)
        dataType.Rounding = roundings.document;
    else if (dec == DecCur2)
        dataType.Rounding = roundings.currency2;
    else if (type == CassaField::Number)
        dataType.SetDecimals(dec);
    if (flags & Upper)
        dataType.AllCaps = true;
    if (spec.min)
        dataType.SetMinValue(QString::fromLatin1(spec.min));
    if (spec.max)
        dataType.SetMaxValue(QString::fromLatin1(spec.max));

    TipoDefCampo definition(NomiCampo::FromCatalogue(names, language), id, dataType, width);
    definition.System = true;
    definition.SystemProtected = (flags & Protected) != 0;
    if (flags & Right)
        definition.Alignment = 2;
    // The flag says hidden while the property says visible, hence the reversed test: a column
    // given no flag shows.
    definition.Visible = (flags & Hidden) == 0;
    return definition;
}

// The part of a catalogue text "Id;Description" before (part 0) or after (part 1) the first ";".
QString TextPart(const QString &text, int part)
{
    // Only the first semicolon separates: "AAAA;Account" has it at 4 and gives "AAAA" and
    // "Account", while the second part of "A;B;C" would be "B;C".
    const int separator = text.indexOf(QLatin1Char(';'));
    // Without a semicolon the whole text is the id and the description stays empty.
    if (separator < 0)
        return part == 0 ? text : QString();
    return part == 0 ? text.left(separator) : text.mid(separator + 1);
}

} // namespace

// Works out the switches that the table builders depend on, so it must have run before
// `CreateDataUnits`. Kind number 150 turns on both VAT and the second currency, 110 only VAT, 140
// only the second currency.
ContCassa::ContCassa(KivCartella *document, const ParametriNuovoFile &creation)
    : ContBase(document, creation)
{
    // An existing document decides its own kind; the creation parameters count only when there is
    // no document.
    const IdApplicazione kind = document ? document->GetIdApplicazione() : creation.tipoFile;
    const int number = kind.GetNumber();
    m_datiBase.TipoContabilita = ContaDatiBase::KindCashBook;
    // This tests the group, not the number: 110 occurs as both, and the number 110 below means
    // VAT.
    m_datiBase.EntrateUscite = kind.GetGroup() == 110;
    // A plain cash book never has address columns or the Address view.
    if (!m_datiBase.EntrateUscite)
        m_datiBase.ConIndirizziInTabConti = false;
    m_datiBase.ConIva = number == 110 || number == 150;
    m_datiBase.MultiValuta = number == 140 || number == 150;
    m_datiBase.DeveRicalcolareTotali = false;
    // In a cash book the sign of a cost centre's amount follows the account amount.
    m_datiBase.segnoCCisSegnoImporto = true;
}

ContCassa::~ContCassa() = default;

// Creates the tables the switches ask for, keeping a pointer to each in a member and adding each
// to the document. Without a document it reports success and leaves the members as they are.
bool ContCassa::CreateDataUnits()
{
    KivCartella *document = GetDocument();
    if (!document)
        return true;
    // The budget is optional, so code using `m_tabBudget` has to allow for its absence.
    if (m_datiBase.ConTabBudget) {
        m_tabBudget = CreateBudgetTable();
        document->AddDataUnit(m_tabBudget);
    }
    m_tabCategorie = CreateAccountsTable(kiv::tab::Categories);
    document->AddDataUnit(m_tabCategorie);
    m_tabConti = CreateAccountsTable(kiv::tab::Accounts);
    document->AddDataUnit(m_tabConti);
    m_tabMovimenti = CreateTransactionsTable();
    document->AddDataUnit(m_tabMovimenti);
    m_tabSchedaConto = CreateAccountCardTable();
    document->AddDataUnit(m_tabSchedaConto);
    if (m_datiBase.ConIva) {
        m_tabCodiciIva = CreateVatCodesTable();
        document->AddDataUnit(m_tabCodiciIva);
        // The report starts from the transaction columns, so a change to those also reaches the
        // VAT report.
        StruVista base = VatReportColumns();
        m_tabRiassuntoIva = CreateVatReportTable(base);
        document->AddDataUnit(m_tabRiassuntoIva);
    }
    // Has to follow the creation of the tables: it returns at once without `m_tabConti` and skips
    // the other tables that are null. No undo step is wanted while the document is being set up.
    if (m_datiBase.MultiValuta)
        AddCurrency2Columns(false);
    AdjustColumnDefinitions();
    return true;
}

// One list serves both Accounts and Categories, with conditions where they differ. It becomes the
// base view, and the other views are made from it, so a column needed by just one view must still
// be defined here, hidden.
StruVista ContCassa::DefineAccountColumns(int tableId) const
{
    LangModuleInfo *language = Language();
    const kiv::ColumnSetContext context = ColumnContext();
    const Roundings roundings{context.amountRounding, m_datiBase.DecimaliImportiDivisa2};
    const bool vat = m_datiBase.ConIva;
    const bool categories = tableId == kiv::tab::Categories;
    // True only for the Accounts table of a plain cash book, not for its Categories, which keep
    // their grouping.
    const bool plainAccounts = IsCassaSemplice() && !categories;
    using C = ContaText;
    using K = CassaText;

    StruVista list;
    kiv::MakeBaseView(list, language);
    AddBaseColumns(list, language);
    auto add = [&](const MsgBase &names, int id, int type, int width, unsigned flags, int dec = 0,
                   const ColumnSpec &spec = {}) {
        list.InsertColumn(MakeColumn(names, id, type, width, flags, dec, language, roundings, spec));
    };
    // The plain cash book has one account: nothing to group.
    const unsigned groupFlags = plainAccounts ? (Hidden | Protected) : 0u;

    // In the plain Accounts table the flags hide and lock the group columns instead of leaving
    // them out, so the columns exist in both kinds of cash book.
    add(C(C::CD_CONTI_ID_GRUPPO), CashAccounts::Group, CassaField::Text, 130, Upper | groupFlags);
    if (categories)
        add(K(K::CD_CONTI_CAT), Categories::Category, CassaField::Text, 130, Upper);
    else
        add(C(C::CD_CONTI_ID_CONTO), CashAccounts::Account, CassaField::Text, 130, Upper);
    // Exists only in the Categories of a plain cash book. It is hidden in the base view and
    // brought up by the "Other" view.
    if (categories && IsCassaSemplice())
        add(K(K::CD_CONTI_ID_CONTO_DOPPIA), Categories::Category2, CassaField::Text, 130,
            Upper | Hidden);
    add(C(C::CD_CONTI_DES), CashAccounts::Description, CassaField::Text, 600, 0);
    // Accepts whole numbers from 0 to 2.
    add(C(C::CD_CONTI_DISABLE), CashAccounts::Disable, CassaField::Number, 100, Hidden, 0,
        {"0", "2"});
    // Hidden here; the "Other" view of `CreateAccountsTable` shows these four under the same VAT
    // condition.
    if (vat) {
        add(C(C::CD_CONTI_CODIVA), CashAccounts::VatCode, CassaField::Text, 125, Upper | Hidden);
        add(C(C::CD_CONTI_RAGR_GRVAT), CashAccounts::GrVat, CassaField::Text, 150,
            Upper | Hidden | Right);
        add(C(C::CD_CONTI_NUMERO_IVA), CashAccounts::VatNumber, CassaField::Text, 250, Hidden);
        add(C(C::CD_CONTI_NUMERO_FISCALE), CashAccounts::FiscalNumber, CassaField::Text, 250,
            Hidden);
    }
    add(C(C::CD_CONTI_RAGR_GR0), CashAccounts::Gr, CassaField::Text, 120,
        Upper | Right | groupFlags);
    // Categories carry no opening amount. `AddCurrency2Columns` follows the same rule and gives
    // its opening column to Accounts alone.
    if (!categories)
        add(C(C::CD_CONTI_IMP_APER), CashAccounts::Opening, CassaField::Amount, 250, 0, DecDoc);
    // Protected because a recheck posts these totals from the transactions: a typed value would be
    // replaced by the next one.
    add(K(K::CD_CONTI_IMP_ENTRATE), CashAccounts::Income, CassaField::Amount, 200, Protected,
        DecDoc);
    add(K(K::CD_CONTI_IMP_USCITE), CashAccounts::Expenses, CassaField::Amount, 200, Protected,
        DecDoc);
    add(C(C::CD_CONTI_IMP_SALDO), CashAccounts::Balance, CassaField::Amount, 200, Protected,
        DecDoc);
    // The budget amount is left open to typing, its difference is protected; prior and prior
    // difference below follow the same pattern.
    add(C(C::CD_CONTI_IMP_BUDGET_IMP), CashAccounts::Budget, CassaField::Amount, 200, Hidden,
        DecDoc);
    add(C(C::CD_CONTI_IMP_BUDGET_DIFF), CashAccounts::BudgetDifference, CassaField::Amount, 200,
        Protected | Hidden, DecDoc);
    add(C(C::CD_CONTI_IMP_PREC), CashAccounts::Prior, CassaField::Amount, 250, Hidden, DecDoc);
    add(C(C::CD_CONTI_IMP_PREC_DIFF), CashAccounts::PriorDifference, CassaField::Amount, 250,
        Protected | Hidden, DecDoc);
    // The five period columns are defined hidden, and none of the views set up by
    // `CreateAccountsTable` turns them on.
    add(C(C::CD_CONTI_IMP_PERIODO_INIZIO), CashAccounts::PeriodBegin, CassaField::Amount, 250,
        Protected | Hidden, DecDoc);
    add(K(K::CD_CONTI_IMP_PERIODO_ENTRATE), CashAccounts::PeriodIncome, CassaField::Amount, 250,
        Protected | Hidden, DecDoc);
    add(K(K::CD_CONTI_IMP_PERIODO_USCITE), CashAccounts::PeriodExpenses, CassaField::Amount, 250,
        Protected | Hidden, DecDoc);
    add(C(C::CD_CONTI_IMP_PERIODO_FINEMOV), CashAccounts::PeriodTotal, CassaField::Amount, 250,
        Protected | Hidden, DecDoc);
    add(C(C::CD_CONTI_IMP_PERIODO_FINESALDO), CashAccounts::PeriodEnd, CassaField::Amount, 250,
        Protected | Hidden, DecDoc);

    // Three conditions: several accounts, the Accounts table, and addresses wanted. Categories
    // never receive address columns here.
    if (IsEntrateUscite() && !categories && m_datiBase.ConIndirizziInTabConti)
        list.AppendAll(DefineAddressColumns());
    // Categories always file under a section, accounts of an income & expense accounting too.
    list.SetColumnVisible(Base::Section, categories || IsEntrateUscite());
    return list;
}

// Shared by Transactions, Budget, the account card and the VAT report. `withBalance` adds the
// running balance, `budget` selects the budget's date columns and leaves out the lock columns.
StruVista ContCassa::DefineCashTransactionColumns(bool withBalance, bool budget) const
{
    LangModuleInfo *language = Language();
    const kiv::ColumnSetContext context = ColumnContext();
    const Roundings roundings{context.amountRounding, m_datiBase.DecimaliImportiDivisa2};
    using K = CassaText;

    StruVista list;
    kiv::MakeBaseView(list, language);
    AddBaseColumns(list, language);
    list.AppendAll(DefineTransactionDateColumns(budget));
    auto add = [&](const MsgBase &names, int id, int type, int width, unsigned flags, int dec = 0) {
        list.InsertColumn(MakeColumn(names, id, type, width, flags, dec, language, roundings));
    };

    // Each row has one unsigned-looking pair, Income and Expenses, both open to typing, in place
    // of a single signed amount.
    add(K(K::CD_MOV_IMP_ENTRATE), CashTransactions::Income, CassaField::Amount, 220, 0, DecDoc);
    add(K(K::CD_MOV_IMP_USCITE), CashTransactions::Expenses, CassaField::Amount, 220, 0, DecDoc);
    // Several accounts mean that a row must name its own; a plain cash book has just the one, so
    // the column is missing there, not merely hidden.
    if (IsEntrateUscite()) {
        add(K(K::CD_MOV_CONTO), CashTransactions::Account, CassaField::Text, 170, Upper | Right);
        add(K(K::CD_MOV_CONTO_DES), CashTransactions::AccountDes, CassaField::Text, 300,
            Protected | Hidden);
    }
    add(K(K::CD_MOV_CAT), CashTransactions::Category, CassaField::Text, 170, Upper | Right);
    add(K(K::CD_MOV_CAT_DES), CashTransactions::CategoryDes, CassaField::Text, 300,
        Protected | Hidden);
    if (withBalance)
        add(K(K::CD_MOV_IMP_SALDO), CashTransactions::Balance, CassaField::Amount, 200, Protected,
            DecDoc);

    if (m_datiBase.ConIva)
        list.AppendAll(DefineTransactionVatColumns());
    list.AppendAll(DefineCostCenterColumns());
    list.AppendAll(DefineExpiryColumns());
    // Budget rows have no lock columns, which is why `CreateTransactionsLikeTable` gives the
    // Budget no lock view either.
    if (!budget)
        list.AppendAll(DefineLockColumns());
    return list;
}

// Takes the transaction columns without a balance, hides the entry columns that the report doesn't
// show, then lets `DefineVatReportColumns` complete the list.
StruVista ContCassa::VatReportColumns() const
{
    StruVista list = DefineCashTransactionColumns(false, false);
    kiv::SetColumnsVisible(list,
                           {CashTransactions::Category, CashTransactions::Income,
                            CashTransactions::Expenses, CashTransactions::Balance},
                           false);
    DefineVatReportColumns(list);
    return list;
}

// Builds the Accounts or the Categories table, chosen by `tableId`. The views are collected in a
// local `structure`, which reaches the table only with `SetStruttura`; views stored after that
// call would be lost. In a plain cash book the Accounts table is then given its fixed rows.
KDTabDati *ContCassa::CreateAccountsTable(int tableId)
{
    LangModuleInfo *language = Language();
    const bool categories = tableId == kiv::tab::Categories;
    auto *table = new KDTabDati(GetDocument(), tableId);
    table->SetNames(NomiCampo::FromCatalogue(
        ContaText(categories ? ContaText::CAT_NOMETAB : ContaText::CONTI_NOMETAB), language));
    table->SetKeyColumn2(CashAccounts::Account);
    // A new table starts with one row to type in. The plain Accounts table fills up from here to
    // its three rows.
    table->AppendEmptyRow();

    const StruVista base = DefineAccountColumns(tableId);
    StruTabella structure;
    structure.SetHeaderLines(ModeValue);
    structure.StoreView(base);

    // Starts as a copy of the base columns, so hiding here leaves the base view alone. The budget
    // pair takes the place of income, expenses and the grouping.
    StruVista budget =
        kiv::ViewOf(base, ViewBudget, ContaText(ContaText::CONTI_VISTA_BUDGET), language);
    kiv::SetColumnsVisible(budget,
                           {CashAccounts::Income, CashAccounts::Expenses, CashAccounts::Group,
                            CashAccounts::Gr},
                           false);
    kiv::SetColumnsVisible(budget, {CashAccounts::Budget, CashAccounts::BudgetDifference}, true);
    structure.StoreView(budget);

    StruVista previous =
        kiv::ViewOf(base, ViewPrevious, ContaText(ContaText::CONTI_VISTA_PREC), language);
    kiv::SetColumnsVisible(previous,
                           {CashAccounts::Income, CashAccounts::Expenses, CashAccounts::Group,
                            CashAccounts::Gr},
                           false);
    kiv::SetColumnsVisible(previous, {CashAccounts::Prior, CashAccounts::PriorDifference}, true);
    structure.StoreView(previous);

    // Gathers the settings of an account that the base view hides and clears away the amounts to
    // make room for them.
    StruVista other =
        kiv::ViewOf(base, ViewOther, ContaText(ContaText::CONTI_VISTA_TERZO), language);
    kiv::SetColumnsVisible(other, {CashAccounts::Disable}, true);
    if (m_datiBase.ConIva)
        kiv::SetColumnsVisible(other,
                               {CashAccounts::VatCode, CashAccounts::VatNumber,
                                CashAccounts::FiscalNumber, CashAccounts::GrVat},
                               true);
    kiv::SetColumnsVisible(other,
                           {CashAccounts::Opening, CashAccounts::Balance, CashAccounts::Income,
                            CashAccounts::Expenses, CashAccounts::Gr},
                           false);
    kiv::SetColumnsVisible(other, {Categories::Category2}, true);
    structure.StoreView(other);

    StruVista print =
        kiv::ViewOf(base, ViewPrint, ContaText(ContaText::CONTI_VISTA_STAMPA), language);
    kiv::SetColumnsVisible(print,
                           {CashAccounts::Group, CashAccounts::Gr, CashAccounts::Opening,
                            CashAccounts::Income, CashAccounts::Expenses},
                           false);
    // Wider than in the base view, where the description has 600 and the balance 200. The five
    // columns hidden above free up to 900, and these two changes take 300 and 120 of it.
    kiv::SetWidth(print, CashAccounts::Description, 900);
    kiv::SetWidth(print, CashAccounts::Balance, 320);
    structure.StoreView(print);

    if (m_datiBase.ConIndirizziInTabConti) {
        StruVista address =
            kiv::ViewOf(base, ViewAddress, ContaText(ContaText::CONTI_VISTA_INDIRIZZI), language);
        SetAddressViewColumns(address);
        structure.StoreView(address);
    }

    kiv::MakeEditableDataTable(table);
    // Storing views leaves open which one is current, so the base view is chosen explicitly before
    // the structure goes to the table.
    kiv::MakeCurrent(structure, ViewBase);
    table->SetStruttura(structure);
    kiv::MarkNumbered(table);

    if (!categories && IsCassaSemplice()) {
        // The cash account between two empty rows; the table keeps exactly these three.
        while (table->GetRowCount() < 3)
            table->AppendEmptyRow();
        // The text is taken in the document's language, so the first id and description of the
        // account depend on it; later lookups must go by the SysCod instead.
        const QString cashAccount = CassaText(CassaText::CONTI_CONTOCASSA).GetText(language);
        // Rows are changed in a copy of the list, and each row in a copy of its own: `SetRiga`
        // puts the row back into the list and `SetRighe` the list into the table. Leaving out
        // either would lose the change.
        ListaRighe rows = table->GetRighe();
        for (int i = 0; i < 3; ++i) {
            TipoRiga row;
            rows.GetRiga(i, row);
            if (i == 1) {
                row.SetCampo(Base::SysCod, QString::fromLatin1(kCashAccountCode));
                row.SetCampo(CashAccounts::Account, TextPart(cashAccount, 0));
                row.SetCampo(CashAccounts::Description, TextPart(cashAccount, 1));
            } else {
                row.SetProtezione(kCassaProtectionKeptFree);
            }
            rows.SetRiga(i, row);
        }
        table->SetRighe(rows);
        // Locks the table as a whole once its rows are in place.
        table->SetProtected(true);
        // Comes after `SetRighe`, so that the indexes are built from the rows that hold the new
        // account id.
        table->RebuildKeyIndexes(true);
    }
    table->SetDisplayGroup(categories ? TableNumberCategories : TableNumberAccounts);
    return table;
}

// Builds Transactions, Budget and the account card from one column set. The card is recognised by
// `tableId` and the Budget by its flag, so a caller must pass a matching pair. Views depend on
// both and on VAT: without VAT, Budget and card have the base view alone.
KDTabDati *ContCassa::CreateTransactionsLikeTable(int tableId, bool withBalance, bool budget)
{
    LangModuleInfo *language = Language();
    const bool vat = m_datiBase.ConIva;
    const bool card = tableId == kiv::tab::AccountCard;
    auto *table = new KDTabDati(GetDocument(), tableId);
    const int names = card ? ContaText::SCHEDACONTO_NOMETAB
                           : (budget ? ContaText::BUDGET_NOMETAB : ContaText::MOV_NOMETAB);
    table->SetNames(NomiCampo::FromCatalogue(ContaText(names), language));
    // The card is a calculated table, so it isn't given an empty row for typing.
    if (!card)
        table->AppendEmptyRow();

    const StruVista base = DefineCashTransactionColumns(withBalance, budget);
    StruTabella structure;
    structure.SetHeaderLines(ModeDefault);

    // With VAT the minimal VAT columns show in the base view; without it the Transactions
    // show the category's description, the Budget keeps its columns as defined.
    StruVista first = base;
    // The card's base view stays as defined even with VAT; it gets the minimal VAT columns as a
    // separate view further down.
    if (!card) {
        if (vat)
            ShowVatColumnsMinimal(first);
        else if (!budget)
            kiv::SetColumnsVisible(first, {CashTransactions::CategoryDes}, true);
    }
    structure.StoreView(first);

    if (vat && !card) {
        StruVista complete = kiv::ViewOf(base, ViewCompleteVat,
                                         ContaText(ContaText::MOV_NOMEVISTA_IVACOMPLETA), language);
        // The balance gives up its place to the full set of VAT columns.
        kiv::SetColumnsVisible(complete, {CashTransactions::Balance}, false);
        ShowVatColumnsComplete(complete);
        structure.StoreView(complete);
    }
    if (vat && card) {
        StruVista minimal =
            kiv::ViewOf(base, ViewVat, ContaText(ContaText::MOV_NOMEVISTA_IVAMINIMO), language);
        ShowVatColumnsMinimal(minimal);
        structure.StoreView(minimal);
    }
    // Transactions have their views with or without VAT; Budget and the card only with it.
    if (vat || (!card && !budget)) {
        // These copies come from `base`, not from `first`: the VAT columns or category description
        // switched on for the first view don't carry over.
        StruVista costCenters =
            kiv::ViewOf(base, ViewCostCenters, ContaText(ContaText::MOV_NOMEVISTA_CC), language);
        kiv::SetColumnsVisible(costCenters,
                               {Transactions::Cc1, Transactions::Cc2, Transactions::Cc3}, true);
        structure.StoreView(costCenters);
        StruVista expiry =
            kiv::ViewOf(base, ViewExpiry, ContaText(ContaText::MOV_NOMEVISTA_SCAD), language);
        kiv::SetColumnsVisible(
            expiry,
            {Transactions::DateDocument, Transactions::DateExpiration, Transactions::DatePayment},
            true);
        structure.StoreView(expiry);
    }
    // For Transactions alone: the Budget has no lock columns, and the card has them but is no
    // place for locking rows.
    if (!card && !budget) {
        StruVista lock =
            kiv::ViewOf(base, ViewLock, ContaText(ContaText::MOV_NOMEVISTA_BLOCCO), language);
        kiv::SetColumnsVisible(
            lock, {Transactions::LockNumber, Transactions::LockAmount, Transactions::LockProgressive},
            true);
        structure.StoreView(lock);
    }

    kiv::MakeCurrent(structure, ViewBase);
    table->SetStruttura(structure);
    // The card shows rows derived from Transactions and keeps that table's id with it; the other
    // two are typed into and numbered.
    if (card) {
        kiv::MakeCalculatedTable(table);
        table->SetFirstInteger(kiv::tab::Transactions);
        table->SetDisplayGroup(TableNumberAccountCard);
    } else {
        kiv::MakeEditableDataTable(table);
        kiv::MarkNumbered(table);
        table->SetDisplayGroup(budget ? TableNumberBudget : TableNumberTransactions);
    }
    return table;
}

// A balance after every row makes sense with the single account of a plain cash book. With several
// accounts the rows belong to different ones, and the running balance is found on the account
// card.
KDTabDati *ContCassa::CreateTransactionsTable()
{
    return CreateTransactionsLikeTable(kiv::tab::Transactions, IsCassaSemplice(), false);
}

KDTabDati *ContCassa::CreateKindBudgetTable()
{
    return CreateBudgetTable();
}

// No balance column, whatever the kind of cash book.
KDTabDati *ContCassa::CreateBudgetTable()
{
    return CreateTransactionsLikeTable(kiv::tab::Budget, false, true);
}

// Always with a balance, unlike Transactions, since a card follows one account.
KDTabDati *ContCassa::CreateAccountCardTable()
{
    return CreateTransactionsLikeTable(kiv::tab::AccountCard, true, false);
}

// Adds the second-currency columns and their view to Accounts, Categories, Transactions and the
// account card; the Budget gets none. It works on a new document as well as on one in use, where
// `withUndo` makes the whole change a single undo step.
void ContCassa::AddCurrency2Columns(bool withUndo)
{
    // The opening column in Accounts serves as the sign that the work is done, so a second call
    // changes nothing and leaves no empty undo step.
    if (!m_tabConti || m_tabConti->GetStruttura().GetColonne().HasColumn(CashAccounts::OpeningCurrency2))
        return;
    KivCartella *document = GetDocument();
    std::unique_ptr<GruppoUndo> undo;
    if (withUndo && document && document->GetStoriaUndo().IsRecording()) {
        undo = std::make_unique<GruppoUndo>(document, ContaText(ContaText::TXT_ADD_DIVISA2));
        // Must come before the first change, because it has to record the structures as they were.
        AddUndoTableStructures(undo.get());
    }

    LangModuleInfo *language = Language();
    const Roundings roundings{ColumnContext().amountRounding, m_datiBase.DecimaliImportiDivisa2};
    using C = ContaText;
    using K = CassaText;
    // All second-currency amounts are protected and rounded to the second currency's decimals, not
    // the document's.
    const auto amount = [&](const MsgBase &names, int id, int width) {
        return MakeColumn(names, id, CassaField::Amount, width, Protected, DecCur2, language,
                          roundings);
    };
    // The currency view is a copy of the base view with its own visible columns.
    const auto storeView = [&](KDTabDati *table, const auto &change) {
        StruTabella structure = table->GetStruttura();
        // Remembered and set again below, so that adding the currency view doesn't switch the user
        // to another view.
        const int current = structure.GetCurrentView();
        StruVista base;
        structure.GetView(ViewBase, base);
        StruVista view = kiv::ViewOf(base, ViewCurrency2, C(C::CONTI_VISTA_DIVISA2), language);
        change(view);
        structure.StoreView(view);
        kiv::MakeCurrent(structure, current);
        table->SetStruttura(structure);
    };

    for (KDTabDati *table : {m_tabConti, m_tabCategorie}) {
        if (!table)
            continue;
        const bool accounts = table == m_tabConti;
        if (accounts)
            AddColumnIfMissing(table, amount(C(C::CD_CONTI_IMP_APER_DIVISA2),
                                             CashAccounts::OpeningCurrency2, 250),
                               CashAccounts::Opening);
        // The last argument names the neighbouring column, and each call relies on the one before:
        // income goes by the prior difference, expenses by income, balance by expenses. Reordering
        // the calls would name a column that doesn't exist yet.
        AddColumnIfMissing(table,
                           amount(K(K::CD_CONTI_IMP_ENTRATE_DIVISA2), CashAccounts::IncomeCurrency2,
                                  250),
                           CashAccounts::PriorDifference);
        AddColumnIfMissing(table,
                           amount(K(K::CD_CONTI_IMP_USCITE_DIVISA2),
                                  CashAccounts::ExpensesCurrency2, 250),
                           CashAccounts::IncomeCurrency2);
        AddColumnIfMissing(table,
                           amount(C(C::CD_CONTI_IMP_SALDO_DIVISA2), CashAccounts::BalanceCurrency2,
                                  250),
                           CashAccounts::ExpensesCurrency2);
        // Has to follow the calls above: the view is a copy of the base view as it stands now, and
        // would otherwise be made without the new columns.
        storeView(table, [accounts](StruVista &view) {
            if (accounts)
                kiv::ShowOnly(view,
                              {CashAccounts::Account, CashAccounts::Description,
                               CashAccounts::OpeningCurrency2, CashAccounts::ExpensesCurrency2,
                               CashAccounts::IncomeCurrency2, CashAccounts::BalanceCurrency2});
            else
                kiv::ShowOnly(view, {Categories::Category, Categories::Description,
                                     Categories::ExpensesCurrency2, Categories::IncomeCurrency2,
                                     Categories::BalanceCurrency2});
        });
        table->SetModified(true);
    }

    for (KDTabDati *table : {m_tabMovimenti, m_tabSchedaConto}) {
        if (!table)
            continue;
        AddColumnIfMissing(table,
                           amount(K(K::CD_MOV_IMP_CONTO_DIVISA2), CashTransactions::AmountCurrency2,
                                  220),
                           CashTransactions::Expenses);
        // The second balance accompanies the first. Transactions with several accounts have no
        // balance and so get only the amount, while the card has both.
        if (table->GetStruttura().GetColonne().HasColumn(CashTransactions::Balance))
            AddColumnIfMissing(table,
                               amount(K(K::CD_MOV_IMP_SALDO_DIVISA2),
                                      CashTransactions::BalanceCurrency2, 220),
                               CashTransactions::Balance);
        // The card receives the columns but no currency view of its own.
        if (table == m_tabMovimenti) {
            storeView(table, [](StruVista &view) {
                kiv::SetColumnsVisible(view,
                                       {CashTransactions::Income, CashTransactions::Expenses,
                                        CashTransactions::Balance},
                                       false);
                kiv::SetColumnsVisible(view,
                                       {CashTransactions::AmountCurrency2,
                                        CashTransactions::BalanceCurrency2},
                                       true);
            });
        }
        table->SetModified(true);
    }

    // The group is handed to the undo history only after every table is changed; until then the
    // `unique_ptr` owns it. `document` can't be null here, as the group is created only when there
    // is one.
    if (undo)
        document->GetStoriaUndo().AddGroup(undo.release());
}

// Returns the first row marked with the cash account's code, or -1 when there is no table or no
// such row. In a newly built plain cash book that is row 1, between the two empty rows.
int ContCassa::FindCashAccountRow() const
{
    if (!m_tabConti)
        return -1;
    const ListaRighe &rows = m_tabConti->GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        if (rows.At(i).GetCampo(Base::SysCod) == QLatin1String(kCashAccountCode))
            return i;
    }
    return -1;
}

// An empty result can mean that the cash account is missing or that its field is empty; a caller
// who must tell them apart needs `FindCashAccountRow`.
QString ContCassa::CashAccountField(int columnId) const
{
    const int row = FindCashAccountRow();
    if (row < 0)
        return QString();
    // A row number of 0 or more proves that `m_tabConti` exists, so it needs no second test.
    return m_tabConti->GetRighe().At(row).GetCampo(columnId);
}

// Reads the id from the table at each call instead of assuming the text it was created with, so a
// changed id is followed.
QString ContCassa::CashAccountId() const
{
    return CashAccountField(CashAccounts::Account);
}

// Makes cash books available to the program: registers the function that creates their logic, then
// gives `ContDoppia` the functions to convert in both directions. Until it has run, neither is in
// place.
void RegisterContCassa()
{
    GruppiApplicazioni::RegisterLogic(
        QString::fromLatin1(GruppiApplicazioni::ContCassa),
        [](KivCartella *document, const ParametriNuovoFile &params, int) {
            return std::unique_ptr<KivAction>(std::make_unique<ContCassa>(document, params));
        });
    ContDoppia::CashBookConversions conversions;
    conversions.document = [](ContCassa *cashBook) { return cashBook->GetDocument(); };
    // The target comes first here, but the call runs on the cash book, which copies itself into
    // the double-entry accounting.
    conversions.takeOver = [](ContDoppia *target, ContCassa *cashBook) {
        return cashBook->CopyIntoDoubleEntry(target);
    };
    conversions.newCashBook = &ContCassa::NewCashBookFromDoubleEntry;
    ContDoppia::SetCashBookConversions(std::move(conversions));
}

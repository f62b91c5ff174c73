#include "contdoppia.h"

#include "addbasecolumns.h"
#include "apptext.h"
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

namespace {

using T = TipoDatoCampo;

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
constexpr int DecCur = -2;

// Structure mode values and the order numbers the tables are shown in.
constexpr int ModeDefault = 1;
constexpr int ModeValue = 2;
constexpr int TableNumberAccounts = 1;
constexpr int TableNumberTransactions = 3;
constexpr int TableNumberBudget = 4;
constexpr int TableNumberTotals = 5;
constexpr int TableNumberExchangeRates = 7;
constexpr int TableNumberAccountCard = 8;

// The attribute number that keeps a column out of the printout.
constexpr int AttributeExcludeFromPrint = 15;

struct ColumnSpec
{
    const char *min = nullptr;
    const char *max = nullptr;
    const char *format = nullptr;
    int maxLength = 0;
};

TipoDefCampo MakeColumn(const MsgBase &names, int id, int type, int width, unsigned flags, int dec,
                        const kiv::ColumnSetContext &context, const ColumnSpec &spec = {})
{
    TipoDatoCampo dataType(type);
    if (dec == DecDoc)
        dataType.Rounding = context.amountRounding;
    else if (dec == DecCur)
        dataType.Rounding = context.currencyRounding;
    else if (type == T::Number)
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
    definition.System = (flags & NotSystem) == 0;
    definition.SystemProtected = (flags & Protected) != 0;
    if (flags & Centred)
        definition.Alignment = 2;
    if (spec.format)
        definition.Format = QString::fromLatin1(spec.format);
    definition.Visible = (flags & Hidden) == 0;
    return definition;
}

void MakeEditableDataTable(KDTabDati *table)
{
    table->SetPersistent(true);
    table->SetPersistentRows(true);
}

void MakeCalculatedTable(KDTabDati *table)
{
    table->SetPersistent(true);
    table->SetPersistentRows(false);
}

// The engine keeps the "row numbers shown" mark in the data unit's third flag byte.
void MarkNumbered(KDTabDati *table)
{
    table->SetDerived(true);
}

// The field list is a copy of the view stored last; storing the view again makes it current
// and the field list that view.
void MakeCurrent(StruTabella &structure, int number)
{
    StruVista view;
    structure.GetView(number, view);
    structure.StoreView(view);
    structure.SetCurrentView(number);
}

// A copy of the base list as another view.
StruVista ViewOf(const StruVista &base, int number, const MsgBase &names, LangModuleInfo *language)
{
    StruVista view = base;
    view.SetNames(NomiCampo::FromCatalogue(names, language), true);
    view.Number = number;
    return view;
}

// A view showing only the listed columns.
template <int N> void ShowOnly(StruVista &view, const int (&ids)[N])
{
    view.HideAll();
    kiv::SetColumnsVisible(view, ids, true);
}

void SetWidth(StruVista &view, int id, int width)
{
    TipoDefCampo definition;
    if (!view.GetDefCampo(id, definition))
        return;
    definition.Width = width;
    view.SetDefCampo(definition, true);
}

// The page-setup flag of a view; the view and print setup decide what it changes.
void MarkPageSetup(StruVista &view)
{
    view.DatiStampa.stampaOrizzontale = true;
}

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

ContDoppia::ContDoppia(KivCartella *document, const ParametriNuovoFile &creation)
    : ContBase(document, creation)
{
    if (document)
        document->SetMainTableId(TabMovimenti);
    m_datiBase.TipoContabilita = ContaDatiBase::KindDoubleEntry;
    m_datiBase.ConIva = false;
    m_datiBase.MultiValuta = false;
    const IdApplicazione kind = document ? document->GetIdApplicazione() : creation.tipoFile;
    if (kind.GetGroup() == 100) {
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

ContDoppia::~ContDoppia() = default;

bool ContDoppia::CreateDataUnits()
{
    KivCartella *document = GetDocument();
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
    if (m_datiBase.ConIva) {
        StruVista base;
        DefineVatReportBaseColumns(base);
        m_tabRiassuntoIva = CreateVatReportTable(base);
        document->AddDataUnit(m_tabRiassuntoIva);
    }
    if (m_datiBase.ConColonneDatev)
        AddDatevColumns();
    AdjustColumnDefinitions();
    return true;
}

KivCartella *ContDoppia::CreateNewFileFrom(const ParametriNuovoFile &params)
{
    // A double-entry file of another kind needs its data converted (currencies, VAT, lock)
    // and a cash book needs the cash-book logic; neither exists in this library yet. Making
    // the engine's plain copy instead would hand out a document whose data do not fit its
    // kind, so no document is made and this one stays as it is.
    Q_UNUSED(params);
    return nullptr;
}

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
    auto add = [&](const MsgBase &names, int id, int type, int width, unsigned flags, int dec = 0,
                   const ColumnSpec &spec = {}) {
        list.InsertColumn(MakeColumn(names, id, type, width, flags, dec, context, spec));
    };

    add(C(C::CD_CONTI_ID_GRUPPO), 1010, T::Text, 100, Upper);
    add(C(C::CD_CONTI_ID_CONTO), 1011, T::Text, 125, Upper);
    add(C(C::CD_CONTI_DES), 1012, T::Text, 600, 0);
    add(C(C::CD_CONTI_DISABLE), 1021, T::Number, 100, Hidden, 0, {"0", "2"});
    if (vat) {
        add(C(C::CD_CONTI_CODIVA), 1042, T::Text, 125, Hidden | Upper);
        add(C(C::CD_CONTI_RAGR_GRVAT), 1017, T::Text, 150, Hidden | Upper);
    }
    add(C(C::CD_CONTI_NUMERO_IVA), 1040, T::Text, 250, Hidden);
    add(C(C::CD_CONTI_NUMERO_FISCALE), 1041, T::Text, 250, Hidden);
    add(C(C::CD_CONTI_RAGR_CLASSE), 1013, T::Text, 120, Centred | Upper, 0,
        {nullptr, nullptr, nullptr, 1});
    add(C(C::CD_CONTI_RAGR_GR0), 1014, T::Text, 100, Centred | Upper);
    add(C(C::CD_CONTI_RAGR_GR1), 1015, T::Text, 80, Centred | Hidden | Upper);
    add(C(C::CD_CONTI_RAGR_GR2), 1016, T::Text, 80, Hidden | Upper);
    if (multi) {
        add(C(C::CD_CONTI_SIGLA_DIVISA), 1050, T::Text, 100, Centred | Upper);
        add(C(C::CD_CONTI_IMP_APER_DIVISA), 1051, T::Amount, 250, 0, DecCur);
    }
    // In a multi-currency file the opening is computed from the opening in currency.
    add(C(C::CD_CONTI_IMP_APER), 1024, T::Amount, 250, multi ? Protected : 0u, DecDoc);
    add(D(D::CD_CONTI_IMP_DARE), 1026, T::Amount, 250, Hidden | Protected, DecDoc);
    add(D(D::CD_CONTI_IMP_AVERE), 1027, T::Amount, 250, Hidden | Protected, DecDoc);
    if (multi) {
        add(C(C::CD_CONTI_IMP_MOV_POSITIVO_DIVISA), 1060, T::Amount, 250, Hidden | Protected,
            DecCur);
        add(C(C::CD_CONTI_IMP_MOV_NEGATIVO_DIVISA), 1061, T::Amount, 250, Hidden | Protected,
            DecCur);
        add(C(C::CD_CONTI_IMP_SALDO_DIVISA), 1052, T::Amount, 250, Protected, DecCur);
    }
    add(C(C::CD_CONTI_IMP_SALDO), 1025, T::Amount, 250, Protected, DecDoc);
    if (multi) {
        add(C(C::CD_CONTI_IMP_SALDO_CALCOLATO), 1053, T::Amount, 250, Hidden | Protected, DecDoc);
        add(C(C::CD_CONTI_IMP_DIFFCAMBIO), 1054, T::Amount, 250, Hidden | Protected, DecDoc);
        add(C(C::CD_CONTI_IMP_APER_DIVISA2), 1055, T::Amount, 250, Hidden | Protected, DecDoc);
        add(D(D::CD_CONTI_IMP_DARE_DIVISA2), 1056, T::Amount, 250, Hidden | Protected, DecDoc);
        add(D(D::CD_CONTI_IMP_AVERE_DIVISA2), 1057, T::Amount, 250, Hidden | Protected, DecDoc);
        add(C(C::CD_CONTI_IMP_SALDO_DIVISA2), 1058, T::Amount, 250, Hidden | Protected, DecDoc);
        add(C(C::CD_CONTI_IMP_SALDO_CALCOLATO_DIVISA2), 1059, T::Amount, 250, Hidden | Protected,
            DecDoc);
    }
    add(C(C::CD_CONTI_IMP_BUDGET_IMP), 1035, T::Amount, 250, Hidden, DecDoc);
    add(C(C::CD_CONTI_IMP_BUDGET_DIFF), 1036, T::Amount, 250, Hidden | Protected, DecDoc);
    add(C(C::CD_CONTI_IMP_PREC), 1037, T::Amount, 250, Hidden, DecDoc);
    add(C(C::CD_CONTI_IMP_PREC_DIFF), 1038, T::Amount, 250, Hidden | Protected, DecDoc);
    add(C(C::CD_CONTI_IMP_PERIODO_INIZIO), 1030, T::Amount, 250, Hidden | Protected, DecDoc);
    add(D(D::CD_CONTI_IMP_PERIODO_DARE), 1031, T::Amount, 250, Hidden | Protected, DecDoc);
    add(D(D::CD_CONTI_IMP_PERIODO_AVERE), 1032, T::Amount, 250, Hidden | Protected, DecDoc);
    add(C(C::CD_CONTI_IMP_PERIODO_FINEMOV), 1034, T::Amount, 250, Hidden | Protected, DecDoc);
    add(C(C::CD_CONTI_IMP_PERIODO_FINESALDO), 1033, T::Amount, 250, Hidden | Protected, DecDoc);

    if (m_datiBase.ConIndirizziInTabConti)
        list.AppendAll(DefineAddressColumns());
    return list;
}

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

    add(D(D::CD_MOV_CD), 1350, T::Text, 140, Upper);
    add(D(D::CD_MOV_CD_DES), 1356, T::Text, 300, Hidden | Protected);
    add(D(D::CD_MOV_CA), 1351, T::Text, 140, Upper);
    add(D(D::CD_MOV_CA_DES), 1357, T::Text, 300, Hidden | Protected);
    if (multi) {
        add(D(D::CD_MOV_IMP_DIVISA), 1371, T::Amount, 220, 0, DecCur, {"0"});
        add(D(D::CD_MOV_SIGLA_DIVISA), 1370, T::Text, 100, Centred | Upper);
        add(D(D::CD_MOV_CAMBIO), 1372, T::Number, 220, 0, 12, {"0", nullptr, "0.000000"});
        add(D(D::CD_MOV_CAMBIO_MOLT), 1373, T::Number, 200, Hidden | Protected, 12,
            {nullptr, nullptr, "0.00"});
    }
    add(D(D::CD_MOV_IMPORTO), 1352, T::Amount, 220, 0, DecDoc, {"0"});

    if (m_datiBase.ConIva)
        list.AppendAll(DefineTransactionVatColumns());
    list.AppendAll(DefineCostCenterColumns());
    list.AppendAll(DefineExpiryColumns());
    if (!budget)
        list.AppendAll(DefineLockColumns());
    return list;
}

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
    add(D(D::CD_TOT_GRUPPO), 1010, T::Text, 150, Protected | Upper);
    add(C(C::CD_CONTI_DES), 1012, T::Text, 800, 0);
    add(D(D::CD_TOT_RAGR_GR0), 1014, T::Text, 100, Centred | Protected | Upper);
    add(C(C::CD_CONTI_IMP_APER), 1024, T::Amount, 250, Protected, DecDoc);
    add(D(D::CD_TOT_SALDO), 1025, T::Amount, 250, Protected, DecDoc);
    add(C(C::CD_CONTI_RAGR_SOLOTOT), 1018, T::TrueFalse, 200, Centred | Hidden | NotSystem);
    add(C(C::CD_CONTI_RAGR_TIENIRIGA), 1019, T::TrueFalse, 200, Centred | Hidden | NotSystem);
    add(C(C::CD_CONTI_RAGR_TIENICONMOV), 1020, T::TrueFalse, 200, Centred | Hidden | NotSystem);
    return list;
}

StruVista ContDoppia::DefineAccountCardTableColumns() const
{
    const kiv::ColumnSetContext context = ColumnContext();
    const bool multi = m_datiBase.MultiValuta;
    using D = DoppiaText;

    StruVista list = DefineTransactionsColumns(false);
    kiv::MakeBaseView(list, context.language);
    kiv::SetColumnsVisible(list, {1350, 1351, 1352}, false);
    if (multi) {
        MarkPageSetup(list);
        kiv::SetColumnsVisible(list, {1370, 1371, 1372}, false);
    }

    // Each column right after the one before, the first after the notes.
    int after = 1026;
    auto insert = [&](const MsgBase &names, int id, int type, int width, unsigned flags,
                      int dec = 0) {
        list.InsertColumnAfter(MakeColumn(names, id, type, width, flags | Protected, dec, context),
                               after);
        after = id;
    };
    insert(D(D::CD_MOV_CTRP), 1355, T::Text, 150, Upper);
    insert(D(D::CD_MOV_CTRP_DES), 1358, T::Text, 300, Hidden);
    insert(D(D::CD_MOV_IMP_MOV_DARE), 1360, T::Amount, 220, 0, DecDoc);
    insert(D(D::CD_MOV_IMP_MOV_AVERE), 1361, T::Amount, 220, 0, DecDoc);
    insert(D(D::CD_MOV_IMP_MOV_RIPORTO), 1362, T::Amount, 220, 0, DecDoc);
    if (multi) {
        insert(D(D::CD_MOV_IMP_MOV_DARE_DIVISA), 1375, T::Amount, 220, 0, DecCur);
        insert(D(D::CD_MOV_IMP_MOV_AVERE_DIVISA), 1376, T::Amount, 220, 0, DecCur);
        insert(D(D::CD_MOV_IMP_MOV_RIPORTO_DIVISA), 1377, T::Amount, 220, 0, DecCur);
        insert(D(D::CD_MOV_IMP_MOV_DARE_DIVISA2), 1378, T::Amount, 220, Hidden, DecCur);
        insert(D(D::CD_MOV_IMP_MOV_AVERE_DIVISA2), 1379, T::Amount, 220, Hidden, DecCur);
        insert(D(D::CD_MOV_IMP_MOV_RIPORTO_DIVISA2), 1380, T::Amount, 220, Hidden, DecCur);
    }
    return list;
}

void ContDoppia::DefineVatReportBaseColumns(StruVista &out) const
{
    out = DefineTransactionsColumns(false);
    out.Number = 1;
    kiv::SetColumnsVisible(out, {1350, 1351, 1352}, false);
    if (m_datiBase.MultiValuta)
        kiv::SetColumnsVisible(out, {1370, 1371, 1372}, false);
    DefineVatReportColumns(out);
}

KDTabDati *ContDoppia::CreateAccountsTable()
{
    LangModuleInfo *language = Language();
    const bool multi = m_datiBase.MultiValuta;
    auto *table = new KDTabDati(GetDocument(), TabConti);
    table->SetNames(NomiCampo::FromCatalogue(ContaText(ContaText::CONTI_NOMETAB), language));
    table->SetKeyColumn2(1011);
    table->AppendEmptyRow();

    StruVista base = DefineAccountsColumns();
    if (multi)
        MarkPageSetup(base);
    StruTabella structure;
    structure.SetHeaderLines(ModeValue);

    StruVista first = base;
    first.SetColumnVisible(4, true);
    structure.StoreView(first);

    StruVista movement = ViewOf(base, 12, ContaText(ContaText::CONTI_VISTA_MOVIMENTO), language);
    ShowOnly(movement, {1011, 1012, 1024, 1026, 1027, 1025});
    structure.StoreView(movement);

    if (multi) {
        StruVista balances = ViewOf(base, 17, ContaText(ContaText::CONTI_VISTA_SALDI), language);
        ShowOnly(balances, {1011, 1012, 1050, 1052, 1025, 1053, 1054});
        MarkPageSetup(balances);
        structure.StoreView(balances);
        StruVista currency2 = ViewOf(base, 19, ContaText(ContaText::CONTI_VISTA_DIVISA2), language);
        ShowOnly(currency2, {1011, 1012, 1055, 1056, 1057, 1058, 1059});
        MarkPageSetup(currency2);
        structure.StoreView(currency2);
    }

    StruVista budget = ViewOf(base, 13, ContaText(ContaText::CONTI_VISTA_BUDGET), language);
    ShowOnly(budget, {1011, 1012, 1025, 1035, 1036});
    structure.StoreView(budget);

    StruVista previous = ViewOf(base, 14, ContaText(ContaText::CONTI_VISTA_PREC), language);
    ShowOnly(previous, {1011, 1012, 1025, 1037, 1038});
    structure.StoreView(previous);

    StruVista other = ViewOf(base, 18, ContaText(ContaText::CONTI_VISTA_TERZO), language);
    if (m_datiBase.ConIva)
        ShowOnly(other, {1011, 1012, 1021, 1042, 1017, 1040, 1041});
    else
        ShowOnly(other, {1011, 1012, 1021, 1040, 1041});
    structure.StoreView(other);

    StruVista print = ViewOf(base, 16, ContaText(ContaText::CONTI_VISTA_STAMPA), language);
    ShowOnly(print, {1010, 1011, 1012, 1025});
    print.SetColumnAttribute(1010, AttributeExcludeFromPrint, QStringLiteral("1"));
    SetWidth(print, 1012, 900);
    SetWidth(print, 1025, 320);
    structure.StoreView(print);

    if (m_datiBase.ConIndirizziInTabConti) {
        StruVista address = ViewOf(base, 21, ContaText(ContaText::CONTI_VISTA_INDIRIZZI), language);
        MarkPageSetup(address);
        SetAddressViewColumns(address);
        structure.StoreView(address);
    }

    MakeEditableDataTable(table);
    MakeCurrent(structure, 1);
    table->SetStruttura(structure);
    MarkNumbered(table);
    table->SetDisplayGroup(TableNumberAccounts);
    return table;
}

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

    StruVista first = base;
    if (vat)
        ShowVatColumnsMinimal(first);
    structure.StoreView(first);

    if (vat) {
        StruVista complete =
            ViewOf(base, 14, ContaText(ContaText::MOV_NOMEVISTA_IVACOMPLETA), language);
        MarkPageSetup(complete);
        ShowVatColumnsComplete(complete);
        structure.StoreView(complete);
    }

    StruVista costCenters = ViewOf(base, 15, ContaText(ContaText::MOV_NOMEVISTA_CC), language);
    kiv::SetColumnsVisible(costCenters, {1020, 1021, 1022}, true);
    structure.StoreView(costCenters);

    StruVista expiry = ViewOf(base, 12, ContaText(ContaText::MOV_NOMEVISTA_SCAD), language);
    kiv::SetColumnsVisible(expiry, {1015, 1016, 1017}, true);
    structure.StoreView(expiry);

    StruVista lock = ViewOf(base, 13, ContaText(ContaText::MOV_NOMEVISTA_BLOCCO), language);
    kiv::SetColumnsVisible(lock, {1050, 1052, 1051}, true);
    structure.StoreView(lock);

    MakeCurrent(structure, 1);
    table->SetStruttura(structure);
    MakeEditableDataTable(table);
    MarkNumbered(table);
    table->SetDisplayGroup(budget ? TableNumberBudget : TableNumberTransactions);
    return table;
}

KDTabDati *ContDoppia::CreateTransactionsTable()
{
    return CreateTransactionsLikeTable(TabMovimenti, false);
}

KDTabDati *ContDoppia::CreateBudgetTable()
{
    return CreateTransactionsLikeTable(TabBudget, true);
}

KDTabDati *ContDoppia::CreateTotalsTable()
{
    LangModuleInfo *language = Language();
    auto *table = new KDTabDati(GetDocument(), TabTotali);
    table->SetNames(NomiCampo::FromCatalogue(DoppiaText(DoppiaText::TOT_NOMETAB), language));
    table->SetKeyColumn2(1010);
    table->AppendEmptyRow();

    const StruVista base = DefineTotalsColumns();
    StruTabella structure;
    structure.SetHeaderLines(ModeValue);
    structure.StoreView(base);
    StruVista complete = ViewOf(base, 12, AppText(AppText::NOMEVISTACOMPLETA), language);
    kiv::SetColumnsVisible(complete, {1018, 1019, 1020}, true);
    structure.StoreView(complete);
    MakeEditableDataTable(table);
    MakeCurrent(structure, 1);
    table->SetStruttura(structure);
    MarkNumbered(table);

    // The rows are filled before the table is closed to new rows.
    const int count = int(sizeof kTotalsRows / sizeof kTotalsRows[0]);
    while (table->GetRowCount() < count)
        table->AppendEmptyRow();
    ListaRighe rows = table->GetRighe();
    for (int i = 0; i < count; ++i) {
        TipoRiga row;
        rows.GetRiga(i, row);
        row.SetCampo(1010, QString::fromLatin1(kTotalsRows[i].group));
        row.SetCampo(1012, DoppiaText(kTotalsRows[i].description).GetText(language));
        row.SetCampo(1014, QString::fromLatin1(kTotalsRows[i].gr));
        row.SetCampo(1019, QStringLiteral("1"));
        row.SetStile(StileRiga::DefaultCode());
        rows.SetRiga(i, row);
    }
    table->SetRighe(rows);
    table->SetProtected(true);
    table->RebuildKeyIndexes(true);
    table->SetDisplayGroup(TableNumberTotals);
    return table;
}

KDTabDati *ContDoppia::CreateAccountCardTable()
{
    LangModuleInfo *language = Language();
    const bool multi = m_datiBase.MultiValuta;
    auto *table = new KDTabDati(GetDocument(), TabSchedaConto);
    table->SetNames(NomiCampo::FromCatalogue(ContaText(ContaText::SCHEDACONTO_NOMETAB), language));

    const StruVista base = DefineAccountCardTableColumns();
    StruTabella structure;
    structure.SetHeaderLines(multi ? ModeValue : ModeDefault);
    structure.StoreView(base);

    if (multi) {
        StruVista basic =
            ViewOf(base, 16, DoppiaText(DoppiaText::MOV_NOMEVISTA_DIVISABASE), language);
        kiv::SetColumnsVisible(basic, {1370, 1375, 1376, 1377}, false);
        structure.StoreView(basic);
        StruVista currency =
            ViewOf(base, 17, DoppiaText(DoppiaText::MOV_NOMEVISTA_DIVISA), language);
        kiv::SetColumnsVisible(currency, {1360, 1361, 1362}, false);
        structure.StoreView(currency);
        StruVista currency2 =
            ViewOf(base, 18, ContaText(ContaText::MOV_NOMEVISTA_DIVISA2), language);
        kiv::SetColumnsVisible(currency2, {1370, 1360, 1361, 1362, 1375, 1376, 1377}, false);
        kiv::SetColumnsVisible(currency2, {1378, 1379, 1380}, true);
        structure.StoreView(currency2);
    }
    if (m_datiBase.ConIva) {
        StruVista vat = ViewOf(base, 14, ContaText(ContaText::MOV_NOMEVISTA_IVAMINIMO), language);
        MarkPageSetup(vat);
        ShowVatColumnsPartial(vat);
        structure.StoreView(vat);
    }
    StruVista costCenters = ViewOf(base, 15, ContaText(ContaText::MOV_NOMEVISTA_CC), language);
    kiv::SetColumnsVisible(costCenters, {1020, 1021, 1022}, true);
    structure.StoreView(costCenters);
    StruVista expiry = ViewOf(base, 12, ContaText(ContaText::MOV_NOMEVISTA_SCAD), language);
    kiv::SetColumnsVisible(expiry, {1015, 1016, 1017}, true);
    structure.StoreView(expiry);

    MakeCurrent(structure, 1);
    table->SetStruttura(structure);
    MakeCalculatedTable(table);
    table->SetFirstInteger(TabMovimenti);
    table->SetDisplayGroup(TableNumberAccountCard);
    return table;
}

KDTabDati *ContDoppia::CreateExchangeRatesTable()
{
    LangModuleInfo *language = Language();
    auto *table = new KDTabDati(GetDocument(), TabCambi);
    table->SetNames(NomiCampo::FromCatalogue(ContaText(ContaText::CAMBI_NOMETAB), language));
    table->SetKeyColumn2(1010);
    table->AppendEmptyRow();

    StruVista base;
    DefineExchangeRatesColumns(base, language, false);
    StruTabella structure;
    structure.SetHeaderLines(ModeValue);
    structure.StoreView(base);

    StruVista history = ViewOf(base, 13, ContaText(ContaText::CAMBI_NOMEVISTA_STORICO), language);
    kiv::SetColumnsVisible(history, {1019}, true);
    structure.StoreView(history);
    StruVista complete = ViewOf(base, 12, AppText(AppText::NOMEVISTACOMPLETA), language);
    kiv::SetColumnsVisible(complete, {1020, 1016, 1017, 1019, 1022}, true);
    structure.StoreView(complete);

    MakeEditableDataTable(table);
    MakeCurrent(structure, 1);
    table->SetStruttura(structure);
    MarkNumbered(table);
    table->SetDisplayGroup(TableNumberExchangeRates);
    return table;
}

void RegisterContDoppia()
{
    GruppiApplicazioni::RegisterLogic(
        QString::fromLatin1(GruppiApplicazioni::ContDoppia),
        [](KivCartella *document, const ParametriNuovoFile &params, int) {
            return std::unique_ptr<KivAction>(std::make_unique<ContDoppia>(document, params));
        });
}

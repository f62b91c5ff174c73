#include "contbase.h"

#include "addbasecolumns.h"
#include "appglobals.h"
#include "apptext.h"
#include "contamsg.h"
#include "contatext.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "msgmgr.h"
#include "nomicampo.h"
#include "parametrinuovofile.h"
#include "strutabella.h"
#include "struvista.h"
#include "tabledefiners.h"
#include "tipodefcampo.h"
#include "tiporiga.h"

#include <initializer_list>

namespace {

// Option bytes of the new-file parameters, counted from 1.
enum Option : int
{
    OptionAddressColumns = 1,
    OptionCostCenters = 2,
    OptionDatevColumns = 3,
    OptionCurrency2 = 4,
    OptionBudgetTable = 5,
};

// Lock mark of a locked transaction row (the row's protection value).
constexpr int LockedRow = 2;

// The structure's mode value and the table order numbers of the tables made here.
constexpr int ModeValue = 2;
constexpr int TableNumberVatCodes = 6;
constexpr int TableNumberVatReport = 9;

enum View : int
{
    ViewBase = 1,
    ViewComplete = 10,
    ViewVatMinimal = 12,
    ViewVatPartial = 13,
    ViewTotals = 15,
    ViewCurrency2 = 16,
};

// Removes the values of the given columns from every row of the table; a table whose rows
// held none of them is left as it was.
void RemoveValues(KDTabDati *table, std::initializer_list<int> ids)
{
    if (!table)
        return;
    ListaRighe rows = table->GetRighe();
    bool changed = false;
    for (int row = 0; row < rows.GetCount(); ++row) {
        for (int id : ids)
            changed = rows.RemoveCampoAt(row, id) || changed;
    }
    if (!changed)
        return;
    table->SetRighe(rows);
    table->SetModified(true);
}

void RemoveValueRange(KDTabDati *table, int first, int last)
{
    if (!table)
        return;
    ListaRighe rows = table->GetRighe();
    bool changed = false;
    for (int row = 0; row < rows.GetCount(); ++row) {
        for (int id = first; id <= last; ++id)
            changed = rows.RemoveCampoAt(row, id) || changed;
    }
    if (!changed)
        return;
    table->SetRighe(rows);
    table->SetModified(true);
}

bool RowsHoldValue(const KDTabDati *table, std::initializer_list<int> ids)
{
    const ListaRighe &rows = table->GetRighe();
    for (int row = 0; row < rows.GetCount(); ++row) {
        for (int id : ids) {
            if (!rows.At(row).GetCampo(id).isEmpty())
                return true;
        }
    }
    return false;
}

void RemoveColumns(KDTabDati *table, std::initializer_list<int> ids)
{
    if (!table)
        return;
    StruTabella structure = table->GetStruttura();
    for (int id : ids)
        structure.RemoveColumnAll(id);
    table->SetStruttura(structure);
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

// The field list is a copy of the view stored last; storing the current view again keeps it
// in its place and makes the field list that view.
void MakeCurrent(StruTabella &structure, int number)
{
    StruVista view;
    structure.GetView(number, view);
    structure.StoreView(view);
    structure.SetCurrentView(number);
}

// The engine keeps the "row numbers shown" mark in the data unit's third flag byte.
void MarkNumbered(KDTabDati *table)
{
    table->SetDerived(true);
}

} // namespace

ContBase::ContBase(KivCartella *document, const ParametriNuovoFile &creation)
    : KivAction(document, creation), m_datiBase(creation)
{
    if (document)
        document->SetMainTableId(TabMovimenti);
}

ContBase::~ContBase() = default;

bool ContBase::IsContDoppia() const
{
    return m_datiBase.TipoContabilita == ContaDatiBase::KindDoubleEntry;
}

bool ContBase::IsTipoCassa() const
{
    return m_datiBase.TipoContabilita == ContaDatiBase::KindCashBook;
}

bool ContBase::IsEntrateUscite() const
{
    return IsTipoCassa() && m_datiBase.EntrateUscite;
}

bool ContBase::IsCassaSemplice() const
{
    return IsTipoCassa() && !m_datiBase.EntrateUscite;
}

KDTabDati *ContBase::GetTabellaConti(int tableId) const
{
    if (tableId == TabConti)
        return m_tabConti;
    if (tableId == TabCategorie)
        return m_tabCategorie;
    return nullptr;
}

bool ContBase::IsTransactionsMemorizedRows(int tableId) const
{
    if (tableId != KivDataUnit::ID_MEMORIZED || !GetDocument())
        return false;
    const KDTabDati *memorized = GetDocument()->GetTabDati(KivDataUnit::ID_MEMORIZED);
    return memorized && memorized->GetMemorizedSourceId() == TabMovimenti;
}

bool ContBase::HasCostCenterPrefix(const QString &text)
{
    if (text.isEmpty())
        return false;
    const QChar first = text.at(0);
    return first == QLatin1Char('.') || first == QLatin1Char(',') || first == QLatin1Char(';');
}

ContBase *ContBase::CreateFreshDocument()
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    if (!manager || !GetDocument())
        return nullptr;
    ParametriNuovoFile params;
    params.FromCartella(GetDocument(), 0);
    KivCartella *fresh = manager->CreaKivCartella(params, false);
    if (!fresh)
        return nullptr;
    if (auto *logic = qobject_cast<ContBase *>(fresh->GetAction()))
        return logic;
    manager->Release(fresh, false);
    return nullptr;
}

bool ContBase::KindQuery()
{
    return !IsCassaSemplice() && !m_datiBase.ConIndirizziInTabConti;
}

void ContBase::GetOptions(ParametriNuovoFile &params)
{
    params.SetOpzione(OptionAddressColumns, m_datiBase.ConIndirizziInTabConti ? 1 : 0);
    params.SetOpzione(OptionCostCenters, m_datiBase.ConCentriDiCosto ? 1 : 0);
    params.SetOpzione(OptionDatevColumns, m_datiBase.ConColonneDatev ? 1 : 0);
    params.SetOpzione(OptionCurrency2, m_datiBase.ConDivisa2 ? 1 : 0);
    params.SetOpzione(OptionBudgetTable, m_datiBase.ConTabBudget ? 1 : 0);
    params.decimaliImporti = m_datiBase.DecimaliImportiDivisa.decimals;
}

bool ContBase::GetFlag()
{
    return m_datiBase.usaSegnoMenoComeSeparatoreSegmenti;
}

bool ContBase::CheckRowBeforeStore(KDTabDati *table, TipoRiga &row)
{
    if (!table)
        return true;
    switch (table->GetId()) {
    case TabConti:
    case TabCategorie: {
        int found = -1;
        const QString account = row.GetCampo(1011);
        if (!account.isEmpty() && table->FindRiga(1011, account, found))
            return false;
        const QString group = row.GetCampo(1010);
        if (!group.isEmpty() && table->FindRiga(1010, group, found))
            return false;
        return true;
    }
    case TabCodiciIva: {
        int found = -1;
        const QString code = row.GetCampo(1011);
        if (code.isEmpty() || !table->FindRiga(1011, code, found))
            return true;
        TipoRiga existing;
        table->GetRiga(found, existing);
        bool same = true;
        for (int id : {1016, 1017, 1015})
            same = same && row.GetCampo(id) == existing.GetCampo(id);
        if (same)
            return false;
        if (MsgMgr *manager = kiv::GetDocumentMsgMgr()) {
            manager->AddMsgTextRowType1(ContaMsg(ContaMsg::MERGE_CODIVAUGUALEVALORIDIVERSI), code,
                                        table, table->GetRowCount(), 0);
        }
        return true;
    }
    case TabMovimenti:
        // A lock belongs to the book that made it: merged into another, the row is unlocked.
        if (row.GetProtezione() == 2) {
            row.SetProtezione(0);
            for (int id : {1050, 1051, 1052, 1053})
                row.RemoveCampo(id);
        }
        return true;
    default:
        return true;
    }
}

void ContBase::SetArrotondaSu05(int rounding)
{
    KivAction::SetArrotondaSu05(rounding);
    m_datiBase.DecimaliImportiDivisa2.method = rounding;
    m_datiBase.DecimaliImportiDivisa.method = rounding;
}

bool ContBase::AttachDataUnits()
{
    KivCartella *document = GetDocument();
    if (!document)
        return false;
    m_tabBudget = document->GetTabDati(TabBudget);
    m_tabConti = document->GetTabDati(TabConti);
    m_tabCategorie = document->GetTabDati(TabCategorie);
    m_tabMovimenti = document->GetTabDati(TabMovimenti);
    m_tabCodiciIva = document->GetTabDati(TabCodiciIva);
    m_tabSchedaConto = document->GetTabDati(TabSchedaConto);
    m_tabRiassuntoIva = document->GetTabDati(TabRiassuntoIva);
    m_tabTotali = document->GetTabDati(TabTotali);
    m_tabCambi = document->GetTabDati(TabCambi);

    if (m_tabConti)
        m_tabConti->SetKeyColumn(1010);
    if (m_tabCategorie)
        m_tabCategorie->SetKeyColumn(1010);

    bool complete = m_tabConti && m_tabMovimenti && m_tabSchedaConto;
    if (m_datiBase.ConTabBudget && !m_tabBudget)
        complete = false;
    if (m_datiBase.ConIva && (!m_tabCodiciIva || !m_tabRiassuntoIva))
        complete = false;
    if (IsTipoCassa() && !m_tabCategorie)
        complete = false;
    if (IsContDoppia() && (!m_tabTotali || (m_datiBase.MultiValuta && !m_tabCambi)))
        complete = false;

    // Applied even to an incomplete document, to the tables it has.
    AdjustColumnDefinitions();
    return complete;
}

LangModuleInfo *ContBase::Language() const
{
    return GetDocument() ? GetDocument()->GetLanguageInfo() : nullptr;
}

kiv::ColumnSetContext ContBase::ColumnContext() const
{
    kiv::ColumnSetContext context;
    context.language = Language();
    if (const KivCartella *document = GetDocument()) {
        context.amountRounding =
            CArrotonda(document->GetDatiBase().decimaliImporto, document->GetDatiBase().arrotonda);
    }
    context.currencyRounding = m_datiBase.DecimaliImportiDivisa;
    context.vat = m_datiBase.ConIva;
    context.multiCurrency = m_datiBase.MultiValuta;
    context.userVatAmountType = m_datiBase.utenteModificaIvaImportoBaseIs;
    context.doubleEntry = IsContDoppia();
    context.cashBook = IsTipoCassa();
    return context;
}

StruVista ContBase::DefineLockColumns() const
{
    StruVista list;
    kiv::AppendColumnSet(list, kiv::ColumnSet::Lock, ColumnContext());
    return list;
}

StruVista ContBase::DefineAddressColumns() const
{
    StruVista list;
    kiv::MakeBaseView(list, Language());
    list.Number = 0;
    kiv::AppendColumnSet(list, kiv::ColumnSet::Address, ColumnContext());
    return list;
}

StruVista ContBase::DefineTransactionDateColumns(bool budget) const
{
    kiv::ColumnSetContext context = ColumnContext();
    context.budget = budget;
    StruVista list;
    kiv::AppendColumnSet(list, kiv::ColumnSet::TransactionDate, context);
    return list;
}

StruVista ContBase::DefineCostCenterColumns() const
{
    StruVista list;
    kiv::AppendColumnSet(list, kiv::ColumnSet::CostCenter, ColumnContext());
    return list;
}

StruVista ContBase::DefineExpiryColumns() const
{
    StruVista list;
    kiv::AppendColumnSet(list, kiv::ColumnSet::Expiry, ColumnContext());
    return list;
}

StruVista ContBase::DefineVatCodesColumns() const
{
    StruVista list;
    AddBaseColumns(list, Language());
    kiv::AppendColumnSet(list, kiv::ColumnSet::VatCodes, ColumnContext());
    return list;
}

StruVista ContBase::DefineTransactionVatColumns() const
{
    StruVista list;
    kiv::AppendColumnSet(list, kiv::ColumnSet::TransactionVat, ColumnContext());
    return list;
}

void ContBase::DefineVatReportColumns(StruVista &list) const
{
    list.SetNames(NomiCampo::FromCatalogue(ContaText(ContaText::RIASSUNTO_IVA_NOMETAB), Language()),
                  true);
    kiv::AppendColumnSet(list, kiv::ColumnSet::VatReport, ColumnContext());
}

void ContBase::DefineAccountCardColumns(StruVista &list)
{
    kiv::AppendColumnSet(list, kiv::ColumnSet::AccountCardExtra, ColumnContext());
}

KDTabDati *ContBase::CreateVatCodesTable()
{
    LangModuleInfo *language = Language();
    auto *table = new KDTabDati(GetDocument(), TabCodiciIva);
    table->SetNames(NomiCampo::FromCatalogue(ContaText(ContaText::IVACOD_NOMETAB), language));
    table->SetKeyColumn2(1011);
    table->AppendEmptyRow();

    StruVista base = DefineVatCodesColumns();
    kiv::MakeBaseView(base, language);
    StruTabella structure;
    structure.StoreView(base);
    structure.SetHeaderLines(ModeValue);
    structure.StoreView(base);

    StruVista complete = base;
    complete.SetNames(NomiCampo::FromCatalogue(AppText(AppText::NOMEVISTACOMPLETA), language),
                      true);
    complete.Number = ViewComplete;
    kiv::SetColumnsVisible(complete, {1027, 1022, 1023, 1019, 1026, 1020, 1021}, true);
    structure.StoreView(complete);

    MakeEditableDataTable(table);
    MakeCurrent(structure, ViewBase);
    structure.SetHeaderLines(ModeValue);
    table->SetStruttura(structure);
    MarkNumbered(table);
    table->SetDisplayGroup(TableNumberVatCodes);
    return table;
}

KDTabDati *ContBase::CreateVatReportTable(StruVista &base)
{
    LangModuleInfo *language = Language();
    auto *table = new KDTabDati(GetDocument(), TabRiassuntoIva);
    table->SetNames(
        NomiCampo::FromCatalogue(ContaText(ContaText::RIASSUNTO_IVA_NOMETAB), language));

    kiv::MakeBaseView(base, language);
    StruTabella structure;
    structure.SetHeaderLines(ModeValue);
    structure.StoreView(base);

    StruVista totals = base;
    totals.SetNames(NomiCampo::FromCatalogue(ContaText(ContaText::MOV_NOMEVISTA_TOTALI), language),
                    true);
    totals.Number = ViewTotals;
    kiv::SetColumnsVisible(totals, {1010, 1011, 1111, 1112}, false);
    structure.StoreView(totals);

    StruVista minimal = base;
    ShowVatColumnsMinimal(minimal);
    structure.StoreView(minimal);

    StruVista partial = base;
    partial.SetNames(
        NomiCampo::FromCatalogue(ContaText(ContaText::MOV_NOMEVISTA_IVAMINIMO), language), true);
    partial.Number = ViewVatMinimal;
    ShowVatColumnsPartial(partial);
    structure.StoreView(partial);

    StruVista complete = base;
    complete.SetNames(
        NomiCampo::FromCatalogue(ContaText(ContaText::MOV_NOMEVISTA_IVAPARZ), language), true);
    complete.Number = ViewVatPartial;
    ShowVatColumnsComplete(complete);
    structure.StoreView(complete);

    if (m_datiBase.MultiValuta) {
        StruVista currency2 = base;
        currency2.SetNames(
            NomiCampo::FromCatalogue(ContaText(ContaText::MOV_NOMEVISTA_DIVISA2), language), true);
        currency2.Number = ViewCurrency2;
        kiv::SetColumnsVisible(currency2, {1010, 1011}, false);
        kiv::SetColumnsVisible(currency2, {1137, 1138, 1139, 1140}, true);
        currency2.DatiStampa.stampaOrizzontale = true;
        structure.StoreView(currency2);
    }

    MakeCurrent(structure, ViewBase);
    table->SetStruttura(structure);
    MakeCalculatedTable(table);
    table->SetFirstInteger(TabMovimenti);
    table->SetDisplayGroup(TableNumberVatReport);
    return table;
}

void ContBase::RemoveCalculatedFields(TipoRiga &row)
{
    for (int id = 1350; id <= 1499; ++id)
        row.RemoveCampo(id);
}

void ContBase::ResetPeriodColumns()
{
    for (KDTabDati *table : {m_tabConti, m_tabCategorie}) {
        if (!table)
            continue;
        RemoveValueRange(table, 1030, 1034);
        StruTabella structure = table->GetStruttura();
        for (int id = 1030; id <= 1034; ++id) {
            structure.SetHeader2All(id, QString());
            for (int attribute : {TipoDefCampo::PropPeriod, TipoDefCampo::PropPeriodBegin,
                                  TipoDefCampo::PropPeriodEnd, TipoDefCampo::PropPeriodFreq})
                structure.SetColumnAttributeAll(id, attribute, QString());
        }
        table->SetStruttura(structure);
    }
}

void ContBase::RimuoviVista15()
{
    for (KDTabDati *table : {m_tabConti, m_tabCategorie}) {
        if (!table || !table->GetStruttura().HasView(ViewTotals))
            continue;
        StruTabella structure = table->GetStruttura();
        structure.RemoveView(ViewTotals);
        table->SetStruttura(structure);
    }
}

void ContBase::RemoveVatData()
{
    m_datiBase.ContoIva.clear();
    m_datiBase.RoundingIva.clear();
    m_datiBase.CC1_RegIva_usaImporto = 0;
    m_datiBase.CC2_RegIva_usaImporto = 0;
    m_datiBase.CC3_RegIva_usaImporto = 0;
    for (KDTabDati *table : {m_tabConti, m_tabCategorie})
        RemoveValues(table, {1042, 1017});
    for (KDTabDati *table : {m_tabMovimenti, m_tabBudget}) {
        RemoveValues(table, {1111, 1110, 1113, 1142, 1115, 1100, 1112, 1119, 1124, 1125, 1114,
                             1116, 1126, 1117, 1118, 1130, 1131, 1141, 1121, 1122, 1205, 1206});
    }
}

void ContBase::RemoveAddressData()
{
    RemoveValues(m_tabConti,
                 {1100, 1101, 1103, 1104, 1105, 1106, 1107, 1108, 1109, 1110, 1117, 1118, 1111,
                  1113, 1112, 1114, 1115, 1123, 1124, 1125, 1126, 1127, 1130, 1131, 1132});
}

void ContBase::RemoveSectionData()
{
    for (KDTabDati *table : {m_tabConti, m_tabCategorie})
        RemoveValues(table, {4});
}

void ContBase::AddColumnIfMissing(KDTabDati *table, const TipoDefCampo &definition, int afterId)
{
    if (!table || table->GetStruttura().GetColonne().HasColumn(definition.Number))
        return;
    StruTabella structure = table->GetStruttura();
    structure.InsertColumnAfterAll(definition, afterId);
    table->SetStruttura(structure);
}

void ContBase::RemoveObsoleteVatColumns()
{
    if (!m_tabMovimenti)
        return;
    const StruVista &columns = m_tabMovimenti->GetStruttura().GetColonne();
    if (!columns.HasColumn(1113) && !columns.HasColumn(1142))
        return;
    if (RowsHoldValue(m_tabMovimenti, {1113, 1142}))
        return;
    for (KDTabDati *table : {m_tabMovimenti, m_tabRiassuntoIva, m_tabSchedaConto})
        RemoveColumns(table, {1113, 1142});
}

void ContBase::SetAddressViewColumns(StruVista &view)
{
    view.HideAll();
    kiv::SetColumnsVisible(view, {1011, 1012, 1100, 1101, 1116, 1102, 1104, 1105, 1107,
                                  1108, 1109, 1110, 1117, 1118, 1111, 1112, 1113, 1114,
                                  1115, 1124, 1126, 1130, 1131, 1132, 1123},
                           true);
}

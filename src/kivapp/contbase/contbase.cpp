/*
 * Holds the logic common to the accounting files: the settings record m_datiBase, the column sets
 * and views of several tables, and the removal of data that a file no longer needs.
 * AttachDataUnits looks up the tables in the document, and the other methods work through the
 * pointers it sets. Settings pass between m_datiBase and the document's system table through
 * ReadPrintSettings and WritePrintSettings, which call ReadBasicData and WriteBasicData.
 * ApplyFileProperties takes over a changed record and brings headers and totals into line with it.
 * Rows and structures are edited as copies and then set back into their table.
 */
#include "contbase.h"

#include "addbasecolumns.h"
#include "appglobals.h"
#include "apptext.h"
#include "columnids.h"
#include "contamsg.h"
#include "contatext.h"
#include "cstringtesto.h"
#include "datibasecartella.h"
#include "datiselezionaperiodo.h"
#include "gruppoundo.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "langmoduleinfo.h"
#include "msgmgr.h"
#include "nomicampo.h"
#include "operazioneundo.h"
#include "parametrinuovofile.h"
#include "strutabella.h"
#include "struvista.h"
#include "tabledefiners.h"
#include "tipodefcampo.h"
#include "tiporiga.h"

#include <QCoreApplication>

#include <initializer_list>
#include <utility>

using namespace kiv::col;

namespace {

// Option bytes of the new-file parameters, counted from 1.
enum Option : int
{
    // GetOptions writes the settings under these numbers and the ContaDatiBase constructor reads
    // them under the same ones, so both lists have to change together.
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

// A number names a view inside one table's structure, so it can occur in several tables: 15 is
// stored in the VAT report and removed from accounts and categories by RimuoviVista15.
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
    // Which tables exist depends on the kind of accounting, so callers pass their pointers
    // unchecked and a missing table is skipped.
    if (!table)
        return;
    ListaRighe rows = table->GetRighe();
    bool changed = false;
    for (int row = 0; row < rows.GetCount(); ++row) {
        // RemoveCampoAt has to stand on the left of ||. With changed first, the short circuit
        // would skip the removals that follow the first successful one.
        for (int id : ids)
            changed = rows.RemoveCampoAt(row, id) || changed;
    }
    if (!changed)
        return;
    table->SetRighe(rows);
    table->SetModified(true);
}

// Same as RemoveValues for a run of column ids with both ends included: first 10 and last 12
// clears 10, 11 and 12. A last below first clears nothing.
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

// Stops at the first non-empty text. Unlike the helpers that change a table it does not test the
// pointer, so the caller must pass an existing table; one without rows gives false.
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

// This edits the structure and not the rows, which is why RemoveObsoleteVatColumns first makes
// sure that no values are left under these ids.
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

// For tables whose rows are worked out from other data, such as the VAT report: the table itself
// is persistent, its rows are not.
void MakeCalculatedTable(KDTabDati *table)
{
    table->SetPersistent(true);
    table->SetPersistentRows(false);
}

// The field list is a copy of the view stored last; storing the current view again keeps it
// in its place and makes the field list that view.
void MakeCurrent(StruTabella &structure, int number)
{
    // Has to follow the last StoreView of a table being built, since a view stored later would
    // take over the field list again.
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

// The settings come from the options and rounding in creation. The table pointers are not set here
// but in AttachDataUnits. With a null document only the main table id is skipped.
ContBase::ContBase(KivCartella *document, const ParametriNuovoFile &creation)
    : KivAction(document, creation), m_datiBase(creation)
{
    if (document)
        document->SetMainTableId(kiv::tab::Transactions);
}

ContBase::~ContBase() = default;

// With KindNone both this and IsTipoCassa are false, so neither test can stand for the negation of
// the other.
bool ContBase::IsContDoppia() const
{
    return m_datiBase.TipoContabilita == ContaDatiBase::KindDoubleEntry;
}

bool ContBase::IsTipoCassa() const
{
    return m_datiBase.TipoContabilita == ContaDatiBase::KindCashBook;
}

// Splits the cash books in two together with IsCassaSemplice: for a cash book exactly one of them
// is true, for other kinds both are false, whatever EntrateUscite holds.
bool ContBase::IsEntrateUscite() const
{
    return IsTipoCassa() && m_datiBase.EntrateUscite;
}

bool ContBase::IsCassaSemplice() const
{
    return IsTipoCassa() && !m_datiBase.EntrateUscite;
}

// Gives null for other ids and also when AttachDataUnits did not find the table, so the result has
// to be checked in both cases.
KDTabDati *ContBase::GetTabellaConti(int tableId) const
{
    if (tableId == kiv::tab::Accounts)
        return m_tabConti;
    if (tableId == kiv::tab::Categories)
        return m_tabCategorie;
    return nullptr;
}

// The id of the memorized rows is not enough: the source recorded in that table must also be the
// transactions.
bool ContBase::IsTransactionsMemorizedRows(int tableId) const
{
    if (tableId != KivDataUnit::ID_MEMORIZED || !GetDocument())
        return false;
    const KDTabDati *memorized = GetDocument()->GetTabDati(KivDataUnit::ID_MEMORIZED);
    return memorized && memorized->GetMemorizedSourceId() == kiv::tab::Transactions;
}

// Only the first character counts: ".A1" and ";A1" give true, "A1" and " .A1" give false, since
// leading blanks are not trimmed.
bool ContBase::HasCostCenterPrefix(const QString &text)
{
    if (text.isEmpty())
        return false;
    const QChar first = text.at(0);
    return first == QLatin1Char('.') || first == QLatin1Char(',') || first == QLatin1Char(';');
}

// Makes a new document from parameters filled from this one and returns its logic object. The
// result is null when there is no manager or own document, when creation fails, or when the new
// logic is of another class.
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
    // A document whose logic is not a ContBase cannot be returned and is released again, so that a
    // null result leaves no new document behind.
    if (auto *logic = qobject_cast<ContBase *>(fresh->GetAction()))
        return logic;
    manager->Release(fresh, false);
    return nullptr;
}

// False for a simple cash book whatever its options, and for the other kinds as soon as the
// address columns are on.
bool ContBase::KindQuery()
{
    return !IsCassaSemplice() && !m_datiBase.ConIndirizziInTabConti;
}

// Reverse of the ContaDatiBase constructor, with 1 or 0 for each option. The parameters have one
// value for decimals, which is taken from DecimaliImportiDivisa; the rounding method is not
// written here.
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

// Returns false when the table already has an equal entry and the row is to be left out, true when
// it may be stored. The row itself can be changed on the way, as happens to locked transactions. A
// null table, or a table id without a rule, gives true.
bool ContBase::CheckRowBeforeStore(KDTabDati *table, TipoRiga &row)
{
    if (!table)
        return true;
    switch (table->GetId()) {
    case kiv::tab::Accounts:
    case kiv::tab::Categories: {
        int found = -1;
        // Account and group are looked up separately, and only when filled in. Otherwise the
        // second row without an account, such as a heading, would count as a duplicate of the
        // first.
        const QString account = row.GetCampo(Accounts::Account);
        if (!account.isEmpty() && table->FindRiga(Accounts::Account, account, found))
            return false;
        const QString group = row.GetCampo(Accounts::Group);
        if (!group.isEmpty() && table->FindRiga(Accounts::Group, group, found))
            return false;
        return true;
    }
    case kiv::tab::VatCodes: {
        int found = -1;
        const QString code = row.GetCampo(VatCodes::VatCode);
        if (code.isEmpty() || !table->FindRiga(VatCodes::VatCode, code, found))
            return true;
        TipoRiga existing;
        table->GetRiga(found, existing);
        // Only rate, account and due mark decide whether two codes are equal. If V1 has rate 8 in
        // both rows and the rest agrees, the new row is left out. With 8 against 5 a message is
        // added and the row is stored as well, so the table then holds V1 twice.
        bool same = true;
        for (int id : {VatCodes::VatRate, VatCodes::VatAccount, VatCodes::IsDue})
            same = same && row.GetCampo(id) == existing.GetCampo(id);
        if (same)
            return false;
        // Without a message manager the row is still stored, just silently. The row number in the
        // message is the present row count, the index the row would get if appended.
        if (MsgMgr *manager = kiv::GetDocumentMsgMgr()) {
            manager->AddMsgTextRowType1(ContaMsg(ContaMsg::MERGE_CODIVAUGUALEVALORIDIVERSI), code,
                                        table, table->GetRowCount(), 0);
        }
        return true;
    }
    case kiv::tab::Transactions:
        // A lock belongs to the book that made it: merged into another, the row is unlocked.
        if (row.GetProtezione() == 2) {
            // Protection and the four lock columns go together: clearing the mark alone would
            // leave the other book's lock data in an unlocked row.
            row.SetProtezione(0);
            for (int id : {Transactions::LockNumber, Transactions::LockProgressive,
                           Transactions::LockAmount, Transactions::LockLine})
                row.RemoveCampo(id);
        }
        return true;
    default:
        return true;
    }
}

// ReadBasicData restores only the decimals of the two currency roundings, so a change of the
// document's rounding method has to be passed on to both here.
void ContBase::SetArrotondaSu05(int rounding)
{
    KivAction::SetArrotondaSu05(rounding);
    m_datiBase.DecimaliImportiDivisa2.method = rounding;
    m_datiBase.DecimaliImportiDivisa.method = rounding;
}

// Looks up the tables and tells whether the ones this kind of accounting needs are there. It has
// to run before the methods that use the pointers; a table the document lacks leaves its pointer
// null, and false is returned only if that table is required.
bool ContBase::AttachDataUnits()
{
    KivCartella *document = GetDocument();
    if (!document)
        return false;
    m_tabBudget = document->GetTabDati(kiv::tab::Budget);
    m_tabConti = document->GetTabDati(kiv::tab::Accounts);
    m_tabCategorie = document->GetTabDati(kiv::tab::Categories);
    m_tabMovimenti = document->GetTabDati(kiv::tab::Transactions);
    m_tabCodiciIva = document->GetTabDati(kiv::tab::VatCodes);
    m_tabSchedaConto = document->GetTabDati(kiv::tab::AccountCard);
    m_tabRiassuntoIva = document->GetTabDati(kiv::tab::VatReport);
    m_tabTotali = document->GetTabDati(kiv::tab::Totals);
    m_tabCambi = document->GetTabDati(kiv::tab::ExchangeRates);

    if (m_tabConti)
        m_tabConti->SetKeyColumn(Accounts::Group);
    if (m_tabCategorie)
        m_tabCategorie->SetKeyColumn(Categories::Group);

    // These three are needed by every kind. A double-entry file with VAT and multi-currency also
    // needs VatCodes, VatReport, Totals and ExchangeRates; a cash book needs Categories, and no
    // exchange rates even when MultiValuta is set.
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
    if (complete)
        CheckOldExchangeRates();
    return complete;
}

LangModuleInfo *ContBase::Language() const
{
    return GetDocument() ? GetDocument()->GetLanguageInfo() : nullptr;
}

// Collects what the column sets depend on, so that the Define methods using AppendColumnSet see
// the same settings. It reads m_datiBase at the time of the call, so columns defined earlier do
// not follow a later change of options. Without a document, amountRounding keeps its default.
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

// The address set is added to what MakeBaseView prepares. The number is then set to 0, which is
// none of the view numbers used here, so the list cannot be taken for one of those views.
StruVista ContBase::DefineAddressColumns() const
{
    StruVista list;
    kiv::MakeBaseView(list, Language());
    list.Number = 0;
    kiv::AppendColumnSet(list, kiv::ColumnSet::Address, ColumnContext());
    return list;
}

// The budget mark is set on the local context because ColumnContext does not fill it in;
// transactions and budget thus share one set definition.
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

// The base columns go in first, so the VAT set follows them. CreateVatCodesTable makes the base
// view of its table from this list.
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

// Works on the caller's list: it sets the names and appends the set to whatever columns are
// already there.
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

// The new table is only returned. m_tabCodiciIva is not set here; AttachDataUnits fills it once
// the document has the table.
KDTabDati *ContBase::CreateVatCodesTable()
{
    LangModuleInfo *language = Language();
    auto *table = new KDTabDati(GetDocument(), kiv::tab::VatCodes);
    table->SetNames(NomiCampo::FromCatalogue(ContaText(ContaText::IVACOD_NOMETAB), language));
    table->SetKeyColumn2(VatCodes::VatCode);
    table->AppendEmptyRow();

    StruVista base = DefineVatCodesColumns();
    kiv::MakeBaseView(base, language);
    StruTabella structure;
    structure.StoreView(base);
    structure.SetHeaderLines(ModeValue);
    structure.StoreView(base);

    // A copy of the base view, so it shows the same columns plus those named here, and making them
    // visible leaves the base view as it is.
    StruVista complete = base;
    complete.SetNames(NomiCampo::FromCatalogue(AppText(AppText::NOMEVISTACOMPLETA), language),
                      true);
    complete.Number = ViewComplete;
    kiv::SetColumnsVisible(complete,
                           {VatCodes::Disable, VatCodes::Gr1, VatCodes::Gr2,
                            VatCodes::VatRateOnGross, VatCodes::VatPercentNonDeductible,
                            VatCodes::NoWarning, VatCodes::RoundMin},
                           true);
    structure.StoreView(complete);

    MakeEditableDataTable(table);
    // The complete view was stored last, so without this call the field list would remain a copy
    // of it and not of the base view.
    MakeCurrent(structure, ViewBase);
    structure.SetHeaderLines(ModeValue);
    table->SetStruttura(structure);
    MarkNumbered(table);
    table->SetDisplayGroup(TableNumberVatCodes);
    return table;
}

// The caller passes the base view with its report columns, and MakeBaseView changes that object in
// place. The further views start as copies of it, so a column missing from base is missing from
// them too.
KDTabDati *ContBase::CreateVatReportTable(StruVista &base)
{
    LangModuleInfo *language = Language();
    auto *table = new KDTabDati(GetDocument(), kiv::tab::VatReport);
    table->SetNames(
        NomiCampo::FromCatalogue(ContaText(ContaText::RIASSUNTO_IVA_NOMETAB), language));

    kiv::MakeBaseView(base, language);
    StruTabella structure;
    structure.SetHeaderLines(ModeValue);
    structure.StoreView(base);

    // A total covers several transactions, so date, document, code and rate have no single value
    // there and are hidden.
    StruVista totals = base;
    totals.SetNames(NomiCampo::FromCatalogue(ContaText(ContaText::MOV_NOMEVISTA_TOTALI), language),
                    true);
    totals.Number = ViewTotals;
    kiv::SetColumnsVisible(
        totals, {VatReport::Date, VatReport::Doc, VatReport::VatCode, VatReport::VatRate}, false);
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

    // This view exists only with MultiValuta, so code that asks for view 16 has to allow for its
    // absence.
    if (m_datiBase.MultiValuta) {
        StruVista currency2 = base;
        currency2.SetNames(
            NomiCampo::FromCatalogue(ContaText(ContaText::MOV_NOMEVISTA_DIVISA2), language), true);
        currency2.Number = ViewCurrency2;
        kiv::SetColumnsVisible(currency2, {VatReport::Date, VatReport::Doc}, false);
        kiv::SetColumnsVisible(currency2,
                               {VatReport::VatTaxableCurrency2, VatReport::VatRecoverableCurrency2,
                                VatReport::VatDueCurrency2, VatReport::VatBalanceCurrency2},
                               true);
        currency2.DatiStampa.stampaOrizzontale = true;
        structure.StoreView(currency2);
    }

    MakeCurrent(structure, ViewBase);
    table->SetStruttura(structure);
    MakeCalculatedTable(table);
    table->SetFirstInteger(kiv::tab::Transactions);
    table->SetDisplayGroup(TableNumberVatReport);
    return table;
}

// Works on a single row in the caller's hands, which has to be put back into its table afterwards.
// Both ends of the id range are included, so a field that must be kept cannot have a number inside
// it.
void ContBase::RemoveCalculatedFields(TipoRiga &row)
{
    for (int id = Transactions::CalculatedFirst; id <= Transactions::CalculatedLast; ++id)
        row.RemoveCampo(id);
}

// Clears the period of accounts and categories in three places: the row values, the period saved
// with the table, and the headers and attributes of the columns. Leaving one out would show an old
// period over empty amounts, or amounts without their period.
void ContBase::ResetPeriodColumns()
{
    for (KDTabDati *table : {m_tabConti, m_tabCategorie}) {
        if (!table)
            continue;
        // The Accounts ids serve for both tables, so the period columns must keep the same numbers
        // in the categories.
        RemoveValueRange(table, Accounts::PeriodFirst, Accounts::PeriodLast);
        DatiSelezionaPeriodo().ScriviInProprietaTabella(table);
        StruTabella structure = table->GetStruttura();
        for (int id = Accounts::PeriodFirst; id <= Accounts::PeriodLast; ++id) {
            structure.SetHeader2All(id, QString());
            for (int attribute : {TipoDefCampo::PropPeriod, TipoDefCampo::PropPeriodBegin,
                                  TipoDefCampo::PropPeriodEnd, TipoDefCampo::PropPeriodFreq})
                structure.SetColumnAttributeAll(id, attribute, QString());
        }
        table->SetStruttura(structure);
    }
}

// The check for the view comes first because replacing the structure resets the table's views,
// which should not happen when there is nothing to remove.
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

// Clears the VAT settings and the VAT values in the rows. ConIva and the columns themselves do not
// change here, and the VAT codes and VAT report tables are not touched.
void ContBase::RemoveVatData()
{
    m_datiBase.ContoIva.clear();
    m_datiBase.RoundingIva.clear();
    m_datiBase.CC1_RegIva_usaImporto = 0;
    m_datiBase.CC2_RegIva_usaImporto = 0;
    m_datiBase.CC3_RegIva_usaImporto = 0;
    for (KDTabDati *table : {m_tabConti, m_tabCategorie})
        RemoveValues(table, {Accounts::VatCode, Accounts::GrVat});
    // The budget rows use the column ids of the transactions, so one list serves both tables.
    for (KDTabDati *table : {m_tabMovimenti, m_tabBudget}) {
        RemoveValues(table,
                     {Transactions::VatCode,          Transactions::VatExtraInfo,
                      Transactions::VatPercentCC,     Transactions::VatCommissionCC,
                      Transactions::VatAmount,        Transactions::VatTaxable,
                      Transactions::VatRate,          Transactions::VatRateEffective,
                      Transactions::VatSignNegative,  Transactions::VatGreaterThanAmount,
                      Transactions::VatAccount,       Transactions::VatPercentNonDeductible,
                      Transactions::VatNonDeductible, Transactions::VatPosted,
                      Transactions::VatNumber,        Transactions::VatIsDue,
                      Transactions::VatAmountType,    Transactions::VatRoundMin,
                      Transactions::AmountWithVat,    Transactions::AmountWithoutVat,
                      Transactions::VatAccountAmount, Transactions::VatAccountAmountCurrency});
    }
}

// Takes out the values only; the columns stay in the structure and ConIndirizziInTabConti keeps
// its setting.
void ContBase::RemoveAddressData()
{
    RemoveValues(m_tabConti, {Accounts::Salutation,
                              Accounts::FirstName,
                              Accounts::AddressReserved,
                              Accounts::Address1,
                              Accounts::Address2,
                              Accounts::Address3,
                              Accounts::Zip,
                              Accounts::Town,
                              Accounts::Province,
                              Accounts::Country,
                              Accounts::CountryCode,
                              Accounts::Language,
                              Accounts::Phone,
                              Accounts::MobilePhone,
                              Accounts::Fax,
                              Accounts::Email,
                              Accounts::Www,
                              Accounts::Notes,
                              Accounts::DateOfBirth,
                              Accounts::DateNotify,
                              Accounts::CreditLimit,
                              Accounts::RecurringAmount,
                              Accounts::BankName,
                              Accounts::BankAccount,
                              Accounts::BankClearing});
}

void ContBase::RemoveSectionData()
{
    for (KDTabDati *table : {m_tabConti, m_tabCategorie})
        RemoveValues(table, {4});
}

// The definition's number decides. If the table already has a column with it nothing is done, so
// repeated calls do not add the column twice.
void ContBase::AddColumnIfMissing(KDTabDati *table, const TipoDefCampo &definition, int afterId)
{
    if (!table || table->GetStruttura().GetColonne().HasColumn(definition.Number))
        return;
    StruTabella structure = table->GetStruttura();
    structure.InsertColumnAfterAll(definition, afterId);
    table->SetStruttura(structure);
}

// Drops the two columns once no transaction holds a value in them; one filled field is enough to
// keep both. Only the transactions are searched, and the result also applies to the VAT report and
// the account card.
void ContBase::RemoveObsoleteVatColumns()
{
    if (!m_tabMovimenti)
        return;
    const StruVista &columns = m_tabMovimenti->GetStruttura().GetColonne();
    if (!columns.HasColumn(Transactions::VatPercentCC) &&
        !columns.HasColumn(Transactions::VatCommissionCC))
        return;
    if (RowsHoldValue(m_tabMovimenti, {Transactions::VatPercentCC, Transactions::VatCommissionCC}))
        return;
    for (KDTabDati *table : {m_tabMovimenti, m_tabRiassuntoIva, m_tabSchedaConto})
        RemoveColumns(table, {Transactions::VatPercentCC, Transactions::VatCommissionCC});
}

// Hiding everything first makes the result independent of what the view showed before. Address3,
// DateNotify and RecurringAmount are not listed and so stay hidden, although RemoveAddressData
// clears them.
void ContBase::SetAddressViewColumns(StruVista &view)
{
    view.HideAll();
    kiv::SetColumnsVisible(view,
                           {Accounts::Account,     Accounts::Description, Accounts::Salutation,
                            Accounts::FirstName,   Accounts::LastName,    Accounts::Company,
                            Accounts::Address1,    Accounts::Address2,    Accounts::Zip,
                            Accounts::Town,        Accounts::Province,    Accounts::Country,
                            Accounts::CountryCode, Accounts::Language,    Accounts::Phone,
                            Accounts::Fax,         Accounts::MobilePhone, Accounts::Email,
                            Accounts::Www,         Accounts::DateOfBirth, Accounts::CreditLimit,
                            Accounts::BankName,    Accounts::BankAccount, Accounts::BankClearing,
                            Accounts::Notes},
                           true);
}

namespace {

// These names are part of the stored keys. With a changed name, the settings in existing files
// would no longer be found.
const QString BasicDataSection = QStringLiteral("CONTADATIBASE");
const QString PrintSection = QStringLiteral("CONTBASE");
const QString PrintGroup = QStringLiteral("REPORT1");

// False becomes empty text, the same form the reader has for a missing key. IntText does likewise
// for 0: 2 is stored as "2" and 0 as empty text, which LeadingInt turns back into 0.
QString FlagText(bool flag)
{
    return flag ? QStringLiteral("1") : QString();
}

QString IntText(int value)
{
    return value == 0 ? QString() : QString::number(value);
}

// The leading decimal integer of a stored text; empty or unreadable gives 0.
int LeadingInt(const QString &text)
{
    // Takes one sign and the digits after it, and stops at the first other character: " 12abc"
    // gives 12, "-3" gives -3, "3.5" gives 3.
    const QString trimmed = text.trimmed();
    int end = 0;
    if (end < trimmed.size() &&
        (trimmed[end] == QLatin1Char('-') || trimmed[end] == QLatin1Char('+')))
        ++end;
    while (end < trimmed.size() && trimmed[end].isDigit())
        ++end;
    // toInt fails on empty text, on a lone sign and on a number too large for an int; these give 0
    // and not a truncated value.
    bool ok = false;
    const int value = trimmed.left(end).toInt(&ok);
    return ok ? value : 0;
}

// Reads one basic-data key of the given group; the readers clear the output first, so a
// missing key leaves the empty form.
class BasicDataReader
{
public:
    // Keeps a reference, so the rows must live at least as long as the reader. BasicDataWriter
    // does the same with the rows it changes.
    explicit BasicDataReader(const ListaRighe &rows) : m_rows(rows) {}
    void SetGroup(const QString &group) { m_group = group; }
    QString Text(const char *key) const
    {
        QString value;
        m_rows.GetSystemKey(value, BasicDataSection, m_group, QLatin1String(key));
        return value;
    }
    bool Flag(const char *key) const
    {
        bool value = false;
        if (!m_rows.GetSystemKeyBool(value, BasicDataSection, m_group, QLatin1String(key)))
            return false;
        return value;
    }
    int Int(const char *key) const { return LeadingInt(Text(key)); }

private:
    const ListaRighe &m_rows;
    QString m_group;
};

// Keys go under the group of the latest SetGroup, so that call has to come before the first key of
// each group. The caller's rows are changed directly.
class BasicDataWriter
{
public:
    explicit BasicDataWriter(ListaRighe &rows) : m_rows(rows) {}
    void SetGroup(const QString &group) { m_group = group; }
    void Text(const char *key, const QString &value)
    {
        m_rows.SetSystemKey(value, BasicDataSection, m_group, QLatin1String(key));
    }
    void Flag(const char *key, bool value) { Text(key, FlagText(value)); }
    void Int(const char *key, int value) { Text(key, IntText(value)); }

private:
    ListaRighe &m_rows;
    QString m_group;
};

} // namespace

// Writes into the rows passed in and not into the system table; WritePrintSettings compares them
// afterwards to see whether anything changed. Each key and its group must match those in
// ReadBasicData, or the setting is not found on the next load.
void ContBase::WriteBasicData(ListaRighe &rows) const
{
    const ContaDatiBase &d = m_datiBase;
    BasicDataWriter w(rows);
    w.SetGroup(QStringLiteral("CREAZIONE"));
    w.Flag("ConIndirizziInTabConti", d.ConIndirizziInTabConti);
    w.Flag("ConCentriDiCosto", d.ConCentriDiCosto);
    w.Flag("ConColonneDatev", d.ConColonneDatev);
    w.Flag("ConDivisa2", d.ConDivisa2);
    w.Flag("ConTabBudget", d.ConTabBudget);
    w.SetGroup(QStringLiteral("PERIODOCONTA"));
    w.Text("DataInizio", d.DataInizio);
    w.Text("DataFine", d.DataFine);
    w.Text("BloccoRegistrazioni_ActualDate", d.BloccoRegistrazioni_ActualDate);
    w.Text("BloccoRegistrazioni_Pw", d.BloccoRegistrazioni_Pw);
    // Written once a lock has set it, so that a book never locked keeps its file bytes.
    if (!d.BloccoRegistrazioni_LastProgressive.isEmpty() ||
        rows.SystemKeyExists(BasicDataSection, QStringLiteral("PERIODOCONTA"),
                             QStringLiteral("BloccoRegistrazioni_LastProgressive")))
        w.Text("BloccoRegistrazioni_LastProgressive", d.BloccoRegistrazioni_LastProgressive);
    w.Flag("DataRegistrazioneObbligatoria", d.DataRegistrazioneObbligatoria);
    w.Flag("segnoCCisSegnoImporto", d.segnoCCisSegnoImporto);
    w.SetGroup(QStringLiteral("DIVISA"));
    w.Text("DivisaBase", d.DivisaBase);
    w.Text("Divisa2", d.Divisa2);
    w.Int("DecimaliImportiDivisa", d.DecimaliImportiDivisa.decimals);
    w.Int("DecimaliImportiDivisa2", d.DecimaliImportiDivisa2.decimals);
    w.Text("ContoUtiliDiCambio", d.ContoUtiliDiCambio);
    w.Text("ContoPerditeDiCambio", d.ContoPerditeDiCambio);
    w.Text("Divisa2_Molt", d.Divisa2_Molt);
    w.Text("Divisa2_Cambio", d.Divisa2_Cambio);
    w.Flag("CambioValidoDivisaBase", d.CambioValidoDivisaBase);
    w.SetGroup(QStringLiteral("CONTAVALORI"));
    w.Text("DifferenzaSaldiIniziali", d.DifferenzaSaldiIniziali);
    w.Text("DifferenzaDareAvere", d.DifferenzaDareAvere);
    w.Text("BudgetDifferenzaDareAvere", d.BudgetDifferenzaDareAvere);
    w.Text("DifferenzaMovimenti", d.DifferenzaMovimenti);
    // The recalculation marks are stored too, so a file saved while a recalculation is due still
    // asks for it after loading.
    w.Flag("DeveRicalcolareTotali", d.DeveRicalcolareTotali);
    w.Flag("DeveRicalcolareTutto", d.DeveRicalcolareTutto);
    w.Flag("RicalcoloManuale", d.RicalcoloManuale);
    w.SetGroup(QStringLiteral("VARIA"));
    w.Text("NomeFileAnnoPrecedente", d.NomeFileAnnoPrecedente);
    w.Text("HashFileAnnoPrecedente", d.HashFileAnnoPrecedente);
    w.Flag("RiprendiDesMovAnnoPrec", d.RiprendiDesMovAnnoPrec);
    w.Text("ContoIva", d.ContoIva);
    w.Text("RoundingIva", d.RoundingIva);
    w.Int("CC1_RegIva_usaImporto", d.CC1_RegIva_usaImporto);
    w.Int("CC2_RegIva_usaImporto", d.CC2_RegIva_usaImporto);
    w.Int("CC3_RegIva_usaImporto", d.CC3_RegIva_usaImporto);
    w.Flag("usaSegnoMenoComeSeparatoreSegmenti", d.usaSegnoMenoComeSeparatoreSegmenti);
    w.Flag("utenteModificaIvaImportoBaseIs", d.utenteModificaIvaImportoBaseIs);
    // The report records get section and group as arguments, so the writer's current group does
    // not matter to them. The group has to be set again before the address keys that follow.
    d.schedaContoTutte.SalvaInListaRighe(rows, BasicDataSection, QStringLiteral("SCHEDACONTOTUTTE"),
                                         QString());
    d.periodoGiornale.SalvaInListaRighe(rows, BasicDataSection, QStringLiteral("GIORNALE"),
                                        QString());
    w.SetGroup(QStringLiteral("ADDRESS"));
    w.Text("csAddressCompany", d.csAddressCompany);
    w.Text("csAddressName", d.csAddressName);
    w.Text("csAddressStreet1", d.csAddressStreet1);
    w.Text("csAddressStreet2", d.csAddressStreet2);
    w.Text("csAddressZip", d.csAddressZip);
    w.Text("csAddressCity", d.csAddressCity);
    w.Text("csAddressRegion", d.csAddressRegion);
    w.Text("csAddressCountry", d.csAddressCountry);
    w.Text("csAddressWeb", d.csAddressWeb);
    w.Text("csAddressEmail", d.csAddressEmail);
    w.Text("csAddressPhone", d.csAddressPhone);
    w.Text("csAddressFax", d.csAddressFax);
    w.Text("csAddressFiscalNumber", d.csAddressFiscalNumber);
    w.Text("csAddressVatNumber", d.csAddressVatNumber);
}

// Overwrites the keyed settings even when their key is missing. What stays from before are the
// fields without a key: the file kind, TestoImpostazioni and the method of both currency
// roundings.
void ContBase::ReadBasicData(const ListaRighe &rows)
{
    ContaDatiBase &d = m_datiBase;
    BasicDataReader r(rows);
    r.SetGroup(QStringLiteral("CREAZIONE"));
    d.ConIndirizziInTabConti = r.Flag("ConIndirizziInTabConti");
    d.ConCentriDiCosto = r.Flag("ConCentriDiCosto");
    d.ConColonneDatev = r.Flag("ConColonneDatev");
    d.ConDivisa2 = r.Flag("ConDivisa2");
    d.ConTabBudget = r.Flag("ConTabBudget");
    r.SetGroup(QStringLiteral("PERIODOCONTA"));
    d.DataInizio = r.Text("DataInizio");
    d.DataFine = r.Text("DataFine");
    d.BloccoRegistrazioni_ActualDate = r.Text("BloccoRegistrazioni_ActualDate");
    d.BloccoRegistrazioni_Pw = r.Text("BloccoRegistrazioni_Pw");
    d.BloccoRegistrazioni_LastProgressive = r.Text("BloccoRegistrazioni_LastProgressive");
    // This flag, CambioValidoDivisaBase and usaSegnoMenoComeSeparatoreSegmenti start as true in a
    // default record, but become false here when the file has no key for them.
    d.DataRegistrazioneObbligatoria = r.Flag("DataRegistrazioneObbligatoria");
    d.segnoCCisSegnoImporto = r.Flag("segnoCCisSegnoImporto");
    r.SetGroup(QStringLiteral("DIVISA"));
    d.DivisaBase = r.Text("DivisaBase");
    d.Divisa2 = r.Text("Divisa2");
    // Only the decimals are replaced, not the rounding method. A stored "2" gives two decimals; a
    // missing key gives 0, not the value set from the new-file parameters.
    d.DecimaliImportiDivisa.decimals = r.Int("DecimaliImportiDivisa");
    d.DecimaliImportiDivisa2.decimals = r.Int("DecimaliImportiDivisa2");
    d.ContoUtiliDiCambio = r.Text("ContoUtiliDiCambio");
    d.ContoPerditeDiCambio = r.Text("ContoPerditeDiCambio");
    d.Divisa2_Molt = r.Text("Divisa2_Molt");
    d.Divisa2_Cambio = r.Text("Divisa2_Cambio");
    d.CambioValidoDivisaBase = r.Flag("CambioValidoDivisaBase");
    r.SetGroup(QStringLiteral("CONTAVALORI"));
    d.DifferenzaSaldiIniziali = r.Text("DifferenzaSaldiIniziali");
    d.DifferenzaDareAvere = r.Text("DifferenzaDareAvere");
    d.BudgetDifferenzaDareAvere = r.Text("BudgetDifferenzaDareAvere");
    d.DifferenzaMovimenti = r.Text("DifferenzaMovimenti");
    d.DeveRicalcolareTotali = r.Flag("DeveRicalcolareTotali");
    d.DeveRicalcolareTutto = r.Flag("DeveRicalcolareTutto");
    d.RicalcoloManuale = r.Flag("RicalcoloManuale");
    r.SetGroup(QStringLiteral("VARIA"));
    d.NomeFileAnnoPrecedente = r.Text("NomeFileAnnoPrecedente");
    d.HashFileAnnoPrecedente = r.Text("HashFileAnnoPrecedente");
    d.RiprendiDesMovAnnoPrec = r.Flag("RiprendiDesMovAnnoPrec");
    d.ContoIva = r.Text("ContoIva");
    d.RoundingIva = r.Text("RoundingIva");
    d.CC1_RegIva_usaImporto = r.Int("CC1_RegIva_usaImporto");
    d.CC2_RegIva_usaImporto = r.Int("CC2_RegIva_usaImporto");
    d.CC3_RegIva_usaImporto = r.Int("CC3_RegIva_usaImporto");
    d.usaSegnoMenoComeSeparatoreSegmenti = r.Flag("usaSegnoMenoComeSeparatoreSegmenti");
    d.utenteModificaIvaImportoBaseIs = r.Flag("utenteModificaIvaImportoBaseIs");
    // A parameter record without its row keeps what it holds (its values at construction in
    // a file that never stored it).
    d.schedaContoTutte.LeggiDaListaRighe(rows, BasicDataSection, QStringLiteral("SCHEDACONTOTUTTE"),
                                         QString());
    d.periodoGiornale.LeggiDaListaRighe(rows, BasicDataSection, QStringLiteral("GIORNALE"),
                                        QString());
    r.SetGroup(QStringLiteral("ADDRESS"));
    d.csAddressCompany = r.Text("csAddressCompany");
    d.csAddressName = r.Text("csAddressName");
    d.csAddressStreet1 = r.Text("csAddressStreet1");
    d.csAddressStreet2 = r.Text("csAddressStreet2");
    d.csAddressZip = r.Text("csAddressZip");
    d.csAddressCity = r.Text("csAddressCity");
    d.csAddressRegion = r.Text("csAddressRegion");
    d.csAddressCountry = r.Text("csAddressCountry");
    d.csAddressWeb = r.Text("csAddressWeb");
    d.csAddressEmail = r.Text("csAddressEmail");
    d.csAddressPhone = r.Text("csAddressPhone");
    d.csAddressFax = r.Text("csAddressFax");
    d.csAddressFiscalNumber = r.Text("csAddressFiscalNumber");
    d.csAddressVatNumber = r.Text("csAddressVatNumber");
}

// Loads the basic data and then four sets of print fields. Without a document or system table
// nothing changes, so the present settings are not reset either.
void ContBase::ReadPrintSettings()
{
    KDTabDati *table = GetDocument() ? GetDocument()->GetSystemTable() : nullptr;
    if (!table)
        return;
    const ListaRighe &rows = table->GetRighe();
    ReadBasicData(rows);
    const std::pair<const char *, ContCampo *> maps[] = {{"Margini", &m_margini},
                                                         {"Testi", &m_testi},
                                                         {"Variabili", &m_variabili},
                                                         {"Stile", &m_stile}};
    // Each map is emptied before the lookup, so a key missing from the file gives an empty map and
    // not the content of an earlier load.
    for (const auto &[key, map] : maps) {
        *map = ContCampo();
        ContCampo fields;
        if (!rows.GetSystemKeyFields(fields, PrintSection, PrintGroup, QLatin1String(key)))
            continue;
        // The name fields belong to the row, never to the settings.
        fields.CancellaColonne(ListaRighe::SYSKEY_SEZIONE, ListaRighe::SYSKEY_QUARTA);
        *map = fields;
    }
}

// Edits a copy of the rows and sets it back only if it differs from the state before, so saving
// unchanged settings does not mark the table modified.
void ContBase::WritePrintSettings()
{
    KDTabDati *table = GetDocument() ? GetDocument()->GetSystemTable() : nullptr;
    if (!table)
        return;
    ListaRighe rows = table->GetRighe();
    // Has to be taken before the first write, or the comparison at the end would miss the changes
    // already made.
    const ListaRighe before = rows;
    WriteBasicData(rows);
    const std::pair<const char *, const ContCampo *> maps[] = {{"Margini", &m_margini},
                                                               {"Testi", &m_testi},
                                                               {"Variabili", &m_variabili},
                                                               {"Stile", &m_stile}};
    for (const auto &[key, map] : maps) {
        ContCampo row = *map;
        // Clearing has to come before the three SetString calls, which would otherwise lose their
        // names again. Those names are what ReadPrintSettings looks up.
        row.CancellaColonne(ListaRighe::SYSKEY_SEZIONE, ListaRighe::SYSKEY_QUARTA);
        row.SetString(ListaRighe::SYSKEY_SEZIONE, PrintSection);
        row.SetString(ListaRighe::SYSKEY_CHIAVE, PrintGroup);
        row.SetString(ListaRighe::SYSKEY_SOTTOCHIAVE, QLatin1String(key));
        rows.UpsertSystemKey(row);
    }
    if (rows == before)
        return;
    table->SetRighe(rows);
    table->SetModified(true);
}

namespace {

void SetSecondHeader(KDTabDati *table, std::initializer_list<int> ids, const QString &text)
{
    if (!table)
        return;
    StruTabella structure = table->GetStruttura();
    for (int id : ids)
        structure.SetHeader2All(id, text);
    // Replacing the structure resets the table's views.
    table->SetStruttura(structure);
    table->SetModified(true);
}

} // namespace

// Saves the table structures in the undo group, if there is one, and then writes the currency
// names into the second headers. The names come from m_datiBase, so new currencies must be
// assigned before the call.
void ContBase::AddUndoTableStructures(GruppoUndo *undoGroup)
{
    // The structures have to be saved before the first SetSecondHeader, or undo would bring back
    // the new headers. Without a group the headers change all the same.
    if (undoGroup) {
        for (KDTabDati *table : {m_tabConti, m_tabCategorie, m_tabMovimenti, m_tabTotali,
                                 m_tabSchedaConto, m_tabRiassuntoIva}) {
            if (table)
                undoGroup->AddOperation(OperazioneUndo::SISTEMA, table)
                    ->SetSavedStructure(table->GetStruttura());
        }
    }
    const ContaDatiBase &d = m_datiBase;
    // The double-entry catalogue's texts, looked up by context as its entries are, since
    // that catalogue lives above this library.
    LangModuleInfo *language = Language();
    const auto catalogueText = [language](const char *text) {
        return language ? language->Translate("DoppiaText", text)
                        : QCoreApplication::translate("DoppiaText", text);
    };
    // With CHF as base and EUR as second currency the labels are "CHF" and "EUR*". With both empty
    // they are the translated "Basic Currency" and "Currency 2", without a star.
    const QString labelA = d.DivisaBase.isEmpty() ? catalogueText("Basic Currency") : d.DivisaBase;
    const QString labelB =
        d.Divisa2.isEmpty() ? catalogueText("Currency 2") : d.Divisa2 + QLatin1Char('*');
    const bool multi = d.MultiValuta;
    if (IsContDoppia()) {
        SetSecondHeader(m_tabConti,
                        {Accounts::Opening, Accounts::Balance, Accounts::Debit, Accounts::Credit,
                         Accounts::Budget, Accounts::BudgetDifference, Accounts::Prior,
                         Accounts::PriorDifference},
                        labelA);
        if (multi) {
            SetSecondHeader(m_tabConti,
                            {Accounts::OpeningCurrency2, Accounts::DebitCurrency2,
                             Accounts::CreditCurrency2, Accounts::BalanceCurrency2,
                             Accounts::BalanceCalculatedCurrency2},
                            labelB);
            SetSecondHeader(m_tabConti, {Accounts::BalanceCalculated, Accounts::ExchangeDifference},
                            labelA);
        }
        // The transactions get the currency itself and not labelA: without a base currency this
        // header becomes empty, where the accounts show "Basic Currency".
        SetSecondHeader(m_tabMovimenti, {Transactions::Amount}, d.DivisaBase);
        SetSecondHeader(m_tabTotali, {Totals::Opening, Totals::Balance}, labelA);
        SetSecondHeader(
            m_tabSchedaConto,
            {AccountCard::Amount, AccountCard::Debit, AccountCard::Credit, AccountCard::Balance},
            labelA);
        if (multi)
            SetSecondHeader(m_tabSchedaConto,
                            {AccountCard::DebitCurrency2, AccountCard::CreditCurrency2,
                             AccountCard::BalanceCurrency2},
                            labelB);
    } else if (IsTipoCassa()) {
        SetSecondHeader(m_tabConti,
                        {CashAccounts::Income, CashAccounts::Expenses, CashAccounts::Balance,
                         CashAccounts::Budget, CashAccounts::BudgetDifference},
                        labelA);
        if (multi)
            SetSecondHeader(m_tabConti,
                            {CashAccounts::OpeningCurrency2, CashAccounts::DebitCurrency2,
                             CashAccounts::CreditCurrency2, CashAccounts::BalanceCurrency2},
                            labelB);
        SetSecondHeader(m_tabCategorie, {Categories::OpeningCurrency2}, labelB);
        SetSecondHeader(m_tabCategorie,
                        {Categories::Income, Categories::Expenses, Categories::Balance,
                         Categories::Budget, Categories::BudgetDifference},
                        labelA);
        if (multi)
            SetSecondHeader(m_tabCategorie,
                            {Categories::DebitCurrency2, Categories::CreditCurrency2,
                             Categories::BalanceCurrency2},
                            labelB);
        SetSecondHeader(
            m_tabMovimenti,
            {CashTransactions::Income, CashTransactions::Expenses, CashTransactions::Balance},
            d.DivisaBase);
        // In an income and expense file these transaction columns keep their headers even with
        // multi-currency; the account card below has no such condition.
        if (multi && !d.EntrateUscite)
            SetSecondHeader(m_tabMovimenti,
                            {CashTransactions::AmountCurrency2, CashTransactions::BalanceCurrency2},
                            labelB);
        SetSecondHeader(
            m_tabSchedaConto,
            {CashTransactions::Income, CashTransactions::Expenses, CashTransactions::Balance},
            labelA);
        if (multi)
            SetSecondHeader(m_tabSchedaConto,
                            {CashTransactions::AmountCurrency2, CashTransactions::BalanceCurrency2},
                            labelB);
    }
    // Comes after the kinds' own headers and does not depend on the kind, so a KindNone file with
    // VAT gets these headers and no others.
    if (d.ConIva) {
        SetSecondHeader(
            m_tabMovimenti,
            {Transactions::VatTaxable, Transactions::VatAmount, Transactions::VatPosted}, labelA);
        SetSecondHeader(m_tabSchedaConto,
                        {AccountCard::VatTaxable, AccountCard::VatAmount, AccountCard::VatPosted},
                        labelA);
        SetSecondHeader(m_tabRiassuntoIva,
                        {VatReport::VatTaxable, VatReport::VatAmount, VatReport::VatPosted,
                         VatReport::VatRecoverable, VatReport::VatDue, VatReport::VatBalance},
                        labelA);
        if (multi)
            SetSecondHeader(m_tabRiassuntoIva,
                            {VatReport::VatTaxableCurrency2, VatReport::VatRecoverableCurrency2,
                             VatReport::VatDueCurrency2, VatReport::VatBalanceCurrency2},
                            labelB);
    }
}

// Takes over new settings and creation parameters in a fixed order: the undo record, the
// comparison with the old values, the assignment, the document properties, then headers and
// totals, which need the new values. Without a document nothing is done; without an undo group the
// change is made but not recorded.
void ContBase::ApplyFileProperties(const ParametriNuovoFile &creation, const ContaDatiBase &newData,
                                   GruppoUndo *undoGroup)
{
    KivCartella *document = GetDocument();
    if (!document)
        return;
    document->ScriviDatiBase();
    if (undoGroup) {
        // The undo puts its rows back as the whole system-key table, so it keeps all of them:
        // the rows of a few groups alone would lose every other key on undo.
        OperazioneUndo *operation =
            undoGroup->AddDocumentOperation(OperazioneUndo::SISTEMA, document);
        operation->SetSavedSystemRows(
            document->GetSystemTable() ? document->GetSystemTable()->GetRighe() : ListaRighe());
    }

    // A reference and not a copy, so the comparisons below must be finished before m_datiBase is
    // assigned; after that old and new would be equal.
    const ContaDatiBase &old = m_datiBase;
    const bool recheck = newData.CC1_RegIva_usaImporto != old.CC1_RegIva_usaImporto ||
                         newData.CC2_RegIva_usaImporto != old.CC2_RegIva_usaImporto ||
                         newData.CC3_RegIva_usaImporto != old.CC3_RegIva_usaImporto ||
                         newData.segnoCCisSegnoImporto != old.segnoCCisSegnoImporto ||
                         newData.RoundingIva != old.RoundingIva || newData.ContoIva != old.ContoIva;
    const bool currencies = newData.DivisaBase != old.DivisaBase || newData.Divisa2 != old.Divisa2;
    const bool previousYear = newData.RiprendiDesMovAnnoPrec != old.RiprendiDesMovAnnoPrec ||
                              newData.NomeFileAnnoPrecedente != old.NomeFileAnnoPrecedente;

    // The recalculation mark is raised after the assignment, which would otherwise overwrite it
    // with the value in newData.
    m_datiBase = newData;
    if (recheck)
        m_datiBase.DeveRicalcolareTutto = true;

    // Only what the creation parameters carry changes; the password, headers, hash method,
    // default style and the other fields the dialog does not show stay as the document has
    // them (a record built from the parameters alone would drop the password on save).
    DatiBaseCartella properties = document->GetDatiBase();
    properties.tipoFile = creation.tipoFile;
    properties.decimaliImporto = creation.decimaliImporti;
    properties.arrotonda = creation.arrotondamento;
    properties.nazione = creation.nazione;
    // Both locales are replaced only when the current one changes, so a desired locale that
    // differs from it survives a change of other properties.
    if (creation.locale != properties.GetCurrentLocale()) {
        properties.SetCurrentLocale(creation.locale);
        properties.SetDesiredLocale(creation.locale);
    }
    // Recorded above with the system keys, so the document records no step of its own.
    document->SetDatiBase(properties, nullptr);
    document->ScriviDatiBase();

    // Adds its table structures to the same undo group as the system rows, so both belong to one
    // undo step.
    if (currencies)
        AddUndoTableStructures(undoGroup);
    // Rows kept from the previous year belong to the old file name or option, so they are dropped
    // and the state goes back to 0.
    if (previousYear) {
        m_righeAnnoPrec.RemoveAll();
        m_previousYearState = 0;
    }
    UpdateTotals(true);
    document->SetModified(true);
}

namespace {

// The id of the column with that xml name (case respected), or 0.
int ColumnIdByXmlName(const StruVista &columns, const QString &xmlName)
{
    // The first match wins, so column order decides if a name occurs twice.
    for (int i = 0; i < columns.GetCount(); ++i) {
        if (CStringTesto::compareString(columns.At(i).XmlName, xmlName, true) == 0)
            return columns.At(i).Number;
    }
    return 0;
}

constexpr int ViewDatev = 18;

} // namespace

// Both columns have to be there; with only one the answer is false and DefineDatevColumns adds the
// other. The test goes by xml name because new columns get whatever id is free, not a fixed
// number.
bool ContBase::HasDatevColumns() const
{
    if (!m_tabConti)
        return false;
    const StruVista &columns = m_tabConti->GetStruttura().GetColonne();
    return ColumnIdByXmlName(columns, QStringLiteral("DatevAccount")) != 0 &&
           ColumnIdByXmlName(columns, QStringLiteral("DatevAuto")) != 0;
}

// Completes the pair of columns in the accounts table. If both exist it returns at once and
// changes neither their visibility nor ConColonneDatev.
void ContBase::DefineDatevColumns()
{
    if (!m_tabConti || HasDatevColumns())
        return;
    StruTabella structure = m_tabConti->GetStruttura();
    const StruVista &columns = structure.GetColonne();
    const int accountId = ColumnIdByXmlName(columns, QStringLiteral("DatevAccount"));
    const int autoId = ColumnIdByXmlName(columns, QStringLiteral("DatevAuto"));
    StruVista view;
    // An unknown number gives the first view.
    structure.GetView(ViewDatev, view);
    LangModuleInfo *language = Language();
    const auto header = [language](const char *text) {
        return language ? language->Translate("ContBase", text) : QString::fromLatin1(text);
    };
    // Shows the column if it exists and makes it otherwise. The lambda holds view by reference, so
    // on the second call NextFreeColumnId already sees a column added by the first and does not
    // give its number again.
    const auto addOrShow = [&](int id, const char *xmlName, const char *text, int type) {
        if (id != 0) {
            view.SetColumnVisible(id, true);
            return;
        }
        TipoDefCampo definition(header(text), view.NextFreeColumnId(), TipoDatoCampo(type), 400);
        definition.SetXmlName(QLatin1String(xmlName));
        definition.Visible = true;
        view.InsertColumn(definition);
    };
    addOrShow(accountId, "DatevAccount", QT_TRANSLATE_NOOP("ContBase", "Datev Account"),
              TipoDatoCampo::Text);
    addOrShow(autoId, "DatevAuto", QT_TRANSLATE_NOOP("ContBase", "Datev Is Automatic"),
              TipoDatoCampo::TrueFalse);
    // The view stored last is also the field list, and that is where HasDatevColumns looks for the
    // two names.
    structure.StoreView(view);
    // Replacing the structure resets every view of the table.
    m_tabConti->SetStruttura(structure);
    m_tabConti->SetModified(true);
    // The flag follows what the table really holds after the change; if a column is still missing,
    // the flag stays as it was.
    if (HasDatevColumns())
        m_datiBase.ConColonneDatev = true;
}

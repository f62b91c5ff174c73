/*
 * Creates new accounting documents from existing ones and adapts their data to the features of the
 * target type. A double-entry target is created, filled from the source and then gains or loses
 * currency, VAT and address data according to its settings; locks are removed and everything is
 * rechecked at the end. Conversions to and from a cash book go through functions registered
 * beforehand and held in one set shared by all instances. The currency helpers edit copies of the
 * table rows and put them back in one go.
 */
#include "contdoppia.h"

#include "accountingcreate.h"
#include "appglobals.h"
#include "appmsg.h"
#include "carrotonda.h"
#include "columnids.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "parametrinuovofile.h"
#include "strutabella.h"
#include "struvista.h"
#include "tableresetguard.h"
#include "tiporiga.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <initializer_list>
#include <utility>

using namespace kiv::col;

namespace {

constexpr int GroupDoubleEntry = 100;
constexpr int GroupIncomeExpense = 110;

void Step()
{
    if (WaitTool *tool = WaitTool::Instance())
        tool->Step(1);
}

// The rows are a copy, so the new format reaches the table only through SetRighe. A missing table
// is skipped, which lets callers pass their tables unchecked.
void RoundColumn(KDTabDati *table, int column, const CArrotonda &rounding)
{
    if (!table)
        return;
    ListaRighe rows = table->GetRighe();
    rows.ReformatNumbers(column, rounding.decimals, rounding.method, false);
    table->SetRighe(rows);
}

// One set for the whole program, built on first use. Until functions are registered its members
// test as empty, and the callers check for that.
ContDoppia::CashBookConversions &CashBook()
{
    static ContDoppia::CashBookConversions conversions;
    return conversions;
}

} // namespace

void ContDoppia::SetCashBookConversions(CashBookConversions conversions)
{
    CashBook() = std::move(conversions);
}

KivCartella *ContDoppia::CreateNewFileFrom(const ParametriNuovoFile &params)
{
    KivCartella *document = GetDocument();
    if (!document)
        return nullptr;
    // The settings come from the current document; only the file type is taken from the caller's
    // parameters.
    ParametriNuovoFile newParams;
    newParams.FromCartella(document, 0);
    newParams.tipoFile = params.tipoFile;
    const int group = params.tipoFile.GetGroup();
    if (group == GroupDoubleEntry) {
        if (!AcceptsSourceType(document->GetIdApplicazione()))
            return nullptr;
        return CreateFromDoubleEntry(this, newParams, true);
    }
    if (group == GroupIncomeExpense) {
        const CashBookConversions &conversions = CashBook();
        if (!conversions.newCashBook)
            return nullptr;
        // The balances are compared only once a document exists; a null result is passed on as it
        // is.
        KivCartella *created = conversions.newCashBook(this, newParams, true);
        if (created)
            CompareDocumentBalances(this, qobject_cast<ContBase *>(created->GetAction()), true);
        return created;
    }
    return nullptr;
}

// Any application type of the double-entry group will do, whatever its other features.
bool ContDoppia::AcceptsSourceType(const IdApplicazione &type)
{
    return type.GetGroup() == GroupDoubleEntry;
}

KivCartella *ContDoppia::CreateFromDoubleEntry(ContDoppia *source, const ParametriNuovoFile &params,
                                               bool showDialog)
{
    KivCartella *sourceDocument = source ? source->GetDocument() : nullptr;
    if (!sourceDocument)
        return nullptr;
    ContDoppia *logic = kiv::CreateAccountingDocument<ContDoppia>(params, showDialog);
    if (!logic)
        return nullptr;
    KivCartella *created = logic->GetDocument();
    WaitToolOperation operation(AppMsg(AppMsg::PREPARADATI).GetText(), 4);
    // Properties and data must be in place before the steps below, which reformat and convert the
    // copied rows.
    created->CopyPropertiesFrom(sourceDocument, 0);
    created->CopyDataFrom(sourceDocument, 0);
    Step();
    logic->SetAmountColumnsFormat();
    logic->AddUndoTableStructures(nullptr);
    const ContaDatiBase &data = logic->GetDatiBaseConta();
    const ContaDatiBase &sourceData = source->GetDatiBaseConta();
    // Only a difference between the two types needs work. From multi-currency to single currency
    // the currency columns are emptied; when both have the same setting, the copied data stays as
    // it is.
    if (data.MultiValuta && !sourceData.MultiValuta)
        logic->ConvertToMultiCurrency();
    else if (!data.MultiValuta && sourceData.MultiValuta)
        logic->RemoveCurrencyData();
    if (!data.ConIva && sourceData.ConIva)
        logic->RemoveVatData();
    if (!data.ConIndirizziInTabConti && sourceData.ConIndirizziInTabConti)
        logic->RemoveAddressData();
    Step();
    logic->RemoveLock(false);
    logic->FreeLockedTransactions();
    Step();
    // Rechecking follows the conversions and the unlocking, so it works on the final rows.
    logic->RecheckAll();
    logic->AddUndoTableStructures(nullptr);
    operation.End();
    return created;
}

KivCartella *ContDoppia::CreateFromCashBook(ContCassa *cashBook, const ParametriNuovoFile &params,
                                            bool showDialog)
{
    const CashBookConversions &conversions = CashBook();
    // Both functions are required before anything is created, so no new document is left without a
    // way to fill it.
    if (!cashBook || !conversions.document || !conversions.takeOver)
        return nullptr;
    KivCartella *sourceDocument = conversions.document(cashBook);
    if (!sourceDocument)
        return nullptr;
    ContDoppia *logic = kiv::CreateAccountingDocument<ContDoppia>(params, showDialog);
    if (!logic)
        return nullptr;
    KivCartella *created = logic->GetDocument();
    created->CopyPropertiesFrom(sourceDocument, 0);
    logic->TakeOverCashBook(cashBook);
    const ContaDatiBase &data = logic->GetDatiBaseConta();
    // Unlike the double-entry path, the target's settings alone decide here. The cash book must be
    // taken over first, because the conversion derives currency amounts from the rows already
    // present.
    if (data.MultiValuta)
        logic->ConvertToMultiCurrency();
    if (!data.ConIva)
        logic->RemoveVatData();
    if (!data.ConIndirizziInTabConti)
        logic->RemoveAddressData();
    logic->RemoveLock(false);
    logic->FreeLockedTransactions();
    logic->RecheckAll();
    logic->AddUndoTableStructures(nullptr);
    return created;
}

bool ContDoppia::TakeOverCashBook(ContCassa *cashBook)
{
    // No cash book means nothing to take over and counts as success; a missing conversion function
    // gives false.
    if (!cashBook)
        return true;
    const CashBookConversions &conversions = CashBook();
    return conversions.takeOver && conversions.takeOver(this, cashBook);
}

// Treats all existing amounts as being in the basic currency. A transaction of 250.00 gets that
// currency, the rate 1.00 and a currency amount of 250.00, so both amounts agree.
void ContDoppia::ConvertToMultiCurrency()
{
    const QString basic = m_datiBase.DivisaBase;
    if (m_tabConti) {
        ListaRighe rows = m_tabConti->GetRighe();
        for (int i = 0; i < rows.GetCount(); ++i) {
            TipoRiga row = rows.At(i);
            if (!row.GetCampo(Accounts::Account).isEmpty())
                row.SetCampo(Accounts::Currency, basic);
            // Copied for every row, also for those without an account number, such as rows that
            // hold just an opening value.
            row.SetCampo(Accounts::OpeningCurrency, row.GetCampo(Accounts::Opening));
            rows.SetRiga(i, row);
        }
        kiv::TableResetGuard reset(m_tabConti);
        m_tabConti->SetRighe(rows);
    }
    if (m_tabMovimenti) {
        ListaRighe rows = m_tabMovimenti->GetRighe();
        for (int i = 0; i < rows.GetCount(); ++i) {
            TipoRiga row = rows.At(i);
            const QString amount = row.GetCampo(Transactions::Amount);
            // Rows without an amount get no currency or rate either.
            if (amount.isEmpty())
                continue;
            row.SetCampo(Transactions::ExchangeCurrency, basic);
            row.SetCampo(Transactions::ExchangeRate, QStringLiteral("1.00"));
            row.SetCampo(Transactions::AmountCurrency, amount);
            rows.SetRiga(i, row);
        }
        // The guard lives to the end of the block and so spans the replacement of the rows.
        kiv::TableResetGuard reset(m_tabMovimenti);
        m_tabMovimenti->SetRighe(rows);
    }
    m_datiBase.CambioValidoDivisaBase = true;
}

void ContDoppia::RemoveCurrencyData()
{
    m_datiBase.ContoUtiliDiCambio.clear();
    m_datiBase.ContoPerditeDiCambio.clear();
    const auto remove = [](KDTabDati *table, std::initializer_list<int> columns) {
        if (!table)
            return;
        ListaRighe rows = table->GetRighe();
        for (const int column : columns)
            rows.RemoveCampoAll(column);
        kiv::TableResetGuard reset(table);
        table->SetRighe(rows);
    };
    remove(m_tabConti, {Accounts::Currency, Accounts::OpeningCurrency, Accounts::BalanceCurrency,
                        Accounts::ExchangeDifference, Accounts::BalanceCalculated,
                        Accounts::BalanceCurrency2});
    // The account card columns are cleared along with the transaction columns, as they belong to
    // the same table.
    remove(m_tabMovimenti,
           {Transactions::ExchangeCurrency, Transactions::ExchangeRate,
            Transactions::AmountCurrency, AccountCard::AccountDebitAmountCurrency,
            AccountCard::AccountCreditAmountCurrency, AccountCard::Cc1AmountCurrency,
            AccountCard::Cc2AmountCurrency, AccountCard::Cc3AmountCurrency});
}

void ContDoppia::SetAmountColumnsFormat()
{
    const KivCartella *document = GetDocument();
    if (!document)
        return;
    const CArrotonda base(document->GetDatiBase().decimaliImporto,
                          document->GetDatiBase().arrotonda);
    const CArrotonda &currency = m_datiBase.DecimaliImportiDivisa;
    RoundColumn(m_tabConti, Accounts::Budget, base);
    RoundColumn(m_tabConti, Accounts::Prior, base);
    RoundColumn(m_tabMovimenti, Transactions::Amount, base);
    // With several currencies the opening amounts are rounded in the account currency column,
    // using the currency decimals; otherwise the basic currency column is rounded with the
    // document's own decimals.
    if (m_datiBase.MultiValuta) {
        RoundColumn(m_tabConti, Accounts::OpeningCurrency, currency);
        RoundColumn(m_tabMovimenti, Transactions::AmountCurrency, currency);
    } else {
        RoundColumn(m_tabConti, Accounts::Opening, base);
    }
}

bool ContDoppia::TakeDataFrom(KivCartella *other)
{
    Q_UNUSED(other);
    // This document's own settings decide what is dropped: VAT and currency data remain only where
    // the matching feature is on.
    if (!m_datiBase.ConIva)
        RemoveVatData();
    if (!m_datiBase.MultiValuta)
        RemoveCurrencyData();
    AddUndoTableStructures(nullptr);
    return true;
}

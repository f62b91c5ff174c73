#include "contdoppia.h"

#include "appglobals.h"
#include "appmsg.h"
#include "carrotonda.h"
#include "columnids.h"
#include "contcassa.h"
#include "cstringw.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "parametrinuovofile.h"
#include "strutabella.h"
#include "struvista.h"
#include "tableresetguard.h"
#include "tipocontincassa.h"
#include "tipomovcassa.h"
#include "tiporiga.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <initializer_list>

using namespace kiv::col;

namespace {

constexpr int GroupDoubleEntry = 100;
constexpr int GroupIncomeExpense = 110;

void Step()
{
    if (WaitTool *tool = WaitTool::Instance())
        tool->Step(1);
}

// A document of the manager for the parameters, with its double-entry logic; null (the
// document given back) for another logic or when the new-file dialog was cancelled.
ContDoppia *CreateDoubleEntry(const ParametriNuovoFile &params, bool showDialog)
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    if (!manager)
        return nullptr;
    KivCartella *created = manager->CreaKivCartella(params, showDialog);
    if (!created)
        return nullptr;
    auto *logic = qobject_cast<ContDoppia *>(created->GetAction());
    if (!logic)
        manager->Release(created, false);
    return logic;
}

void RoundColumn(KDTabDati *table, int column, const CArrotonda &rounding)
{
    if (!table)
        return;
    ListaRighe rows = table->GetRighe();
    rows.ReformatNumbers(column, rounding.decimals, rounding.method, false);
    table->SetRighe(rows);
}

// The rows replace the table's; a table is never left without a row.
void ReplaceRows(KDTabDati *table, ListaRighe rows)
{
    if (!table)
        return;
    if (rows.GetCount() == 0)
        rows.AppendRiga(TipoRiga(), true);
    kiv::TableResetGuard reset(table);
    table->SetRighe(rows);
    table->RebuildKeyIndexes(true);
}

void SetOrRemove(TipoRiga &row, int column, const QString &text)
{
    if (text.isEmpty())
        row.RemoveCampo(column);
    else
        row.SetCampo(column, text);
}

} // namespace

KivCartella *ContDoppia::CreateNewFileFrom(const ParametriNuovoFile &params)
{
    KivCartella *document = GetDocument();
    if (!document)
        return nullptr;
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
        KivCartella *created = ContCassa::NewCashBookFromDoubleEntry(this, newParams, true);
        if (created)
            CompareDocumentBalances(this, qobject_cast<ContBase *>(created->GetAction()), true);
        return created;
    }
    return nullptr;
}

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
    ContDoppia *logic = CreateDoubleEntry(params, showDialog);
    if (!logic)
        return nullptr;
    KivCartella *created = logic->GetDocument();
    WaitToolOperation operation(AppMsg(AppMsg::PREPARADATI).GetText(), 4);
    created->CopyPropertiesFrom(sourceDocument, 0);
    created->CopyDataFrom(sourceDocument, 0);
    Step();
    logic->SetAmountColumnsFormat();
    logic->AddUndoTableStructures(nullptr);
    const ContaDatiBase &data = logic->GetDatiBaseConta();
    const ContaDatiBase &sourceData = source->GetDatiBaseConta();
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
    logic->RecheckAll();
    logic->AddUndoTableStructures(nullptr);
    operation.End();
    return created;
}

KivCartella *ContDoppia::CreateFromCashBook(ContCassa *cashBook, const ParametriNuovoFile &params,
                                            bool showDialog)
{
    KivCartella *sourceDocument = cashBook ? cashBook->GetDocument() : nullptr;
    if (!sourceDocument)
        return nullptr;
    ContDoppia *logic = CreateDoubleEntry(params, showDialog);
    if (!logic)
        return nullptr;
    KivCartella *created = logic->GetDocument();
    created->CopyPropertiesFrom(sourceDocument, 0);
    logic->TakeOverCashBook(cashBook);
    const ContaDatiBase &data = logic->GetDatiBaseConta();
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
    if (!cashBook)
        return true;
    KDTabDati *vatCodes = m_tabCodiciIva;
    if (vatCodes && cashBook->GetTabCodiciIva())
        ReplaceRows(vatCodes, cashBook->GetTabCodiciIva()->GetRighe());

    ListaRighe accounts;
    if (KDTabDati *cashAccounts = cashBook->GetTabConti()) {
        if (cashBook->IsEntrateUscite()) {
            for (int i = 0; i < cashAccounts->GetRowCount(); ++i) {
                const TipoRiga source = cashAccounts->GetRighe().At(i);
                TipoContiCassa record;
                cashBook->ReadAccountRow(cashAccounts, i, source, record);
                TipoRiga row(source);
                RemoveCalculatedFields(row);
                row.SetProtezione(TipoRiga::PROT_NESSUNA);
                row.RemoveCampo(Base::SysCod);
                if (record.isAccount)
                    row.SetCampo(Accounts::BClass,
                                 record.balance.startsWith(QLatin1Char('-')) ? QStringLiteral("2")
                                                                             : QStringLiteral("1"));
                accounts.AppendRiga(row, true);
            }
        } else {
            TipoRiga row;
            row.SetCampo(Accounts::Account, cashBook->CashAccountId());
            row.SetCampo(Accounts::Description, cashBook->CashAccountField(Accounts::Description));
            SetOrRemove(row, Accounts::Opening, cashBook->CashAccountField(Accounts::Opening));
            row.SetCampo(Accounts::BClass, QStringLiteral("1"));
            accounts.AppendRiga(row, true);
        }
    }
    if (KDTabDati *categories = cashBook->GetTabCategorie()) {
        for (int i = 0; i < categories->GetRowCount(); ++i) {
            const TipoRiga source = categories->GetRighe().At(i);
            TipoContiCassa record;
            cashBook->ReadAccountRow(categories, i, source, record);
            TipoRiga row(source);
            RemoveCalculatedFields(row);
            if (record.isAccount) {
                row.SetCampo(Accounts::BClass, record.balance.startsWith(QLatin1Char('-'))
                                                   ? QStringLiteral("3")
                                                   : QStringLiteral("4"));
                // A category's amounts are the other way round from a double-entry account's.
                for (const int column : {Accounts::Budget, Accounts::Prior}) {
                    if (row.HasCampo(column)) {
                        CStringW value(row.GetCampo(column));
                        value.InvertiSegno();
                        row.SetCampo(column, value);
                    }
                }
            }
            accounts.AppendRiga(row, true);
        }
    }

    ListaRighe transactions;
    if (KDTabDati *cashTransactions = cashBook->GetTabMovimenti()) {
        const bool plain = cashBook->IsCassaSemplice();
        const QString cashAccount = cashBook->CashAccountId();
        for (int i = 0; i < cashTransactions->GetRowCount(); ++i) {
            const TipoRiga source = cashTransactions->GetRighe().At(i);
            TipoMovCassa record;
            cashBook->ReadTransactionRow(i, source, record);
            const QString categoryText = source.GetCampo(CashTransactions::Category);
            const QString accountText = source.GetCampo(CashTransactions::Account);
            const QString category = GetTextNotBracketed(categoryText);
            const bool posts = !record.amount.isEmpty() || !category.isEmpty();
            QString account;
            if (plain)
                account = posts ? cashAccount : QString();
            else
                account = GetTextNotBracketed(accountText);
            TipoRiga row(source);
            if (!m_datiBase.ConIva)
                row.RemoveCampo(Transactions::VatCode);
            RemoveCalculatedFields(row);
            const bool negative = record.amount.startsWith(QLatin1Char('-'));
            const QString debit = negative ? category : account;
            const QString credit = negative ? account : category;
            QString amount = record.amount;
            if (negative)
                amount.remove(0, 1);
            SetOrRemove(row, Transactions::AccountDebit, debit);
            SetOrRemove(row, Transactions::AccountCredit, credit);
            SetOrRemove(row, Transactions::Amount, amount);
            const int centres[3] = {Transactions::Cc1, Transactions::Cc2, Transactions::Cc3};
            for (int k = 0; k < 3; ++k) {
                const QString text = source.GetCampo(centres[k]);
                SetOrRemove(row, centres[k],
                            text.isEmpty() ? QString()
                                           : CleanAccountIdText(text, record.cc[k].ccNegative));
            }
            transactions.AppendRiga(row, true);
        }
    }

    for (const std::pair<KDTabDati *, KDTabDati *> &pair :
         {std::make_pair(m_tabConti, cashBook->GetTabConti()),
          std::make_pair(m_tabConti, cashBook->GetTabCategorie()),
          std::make_pair(m_tabMovimenti, cashBook->GetTabMovimenti()),
          std::make_pair(m_tabSchedaConto, cashBook->GetTabSchedaConto()),
          std::make_pair(m_tabCodiciIva, cashBook->GetTabCodiciIva()),
          std::make_pair(m_tabRiassuntoIva, cashBook->GetTabRiassuntoIva())}) {
        if (pair.first && pair.second)
            pair.first->ImportUserColumns(pair.second);
    }
    ReplaceRows(m_tabConti, accounts);
    ReplaceRows(m_tabMovimenti, transactions);
    return true;
}

void ContDoppia::ConvertToMultiCurrency()
{
    const QString basic = m_datiBase.DivisaBase;
    if (m_tabConti) {
        ListaRighe rows = m_tabConti->GetRighe();
        for (int i = 0; i < rows.GetCount(); ++i) {
            TipoRiga row = rows.At(i);
            if (!row.GetCampo(Accounts::Account).isEmpty())
                SetOrRemove(row, Accounts::Currency, basic);
            SetOrRemove(row, Accounts::OpeningCurrency, row.GetCampo(Accounts::Opening));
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
            if (amount.isEmpty())
                continue;
            SetOrRemove(row, Transactions::ExchangeCurrency, basic);
            row.SetCampo(Transactions::ExchangeRate, QStringLiteral("1.00"));
            row.SetCampo(Transactions::AmountCurrency, amount);
            rows.SetRiga(i, row);
        }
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
    if (!m_datiBase.ConIva)
        RemoveVatData();
    if (!m_datiBase.MultiValuta)
        RemoveCurrencyData();
    AddUndoTableStructures(nullptr);
    return true;
}

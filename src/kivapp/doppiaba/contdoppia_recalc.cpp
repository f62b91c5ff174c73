#include "contdoppia.h"

#include "appextention.h"
#include "appglobals.h"
#include "appmsg.h"
#include "carrotonda.h"
#include "cdecimal.h"
#include "contdoppia_totalsbatch.h"
#include "cstringw.h"
#include "doppiamsg.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "msgmgr.h"
#include "storicocambi.h"
#include "strutabella.h"
#include "strutotaligruppi.h"
#include "struvista.h"
#include "tipocambiconta.h"
#include "tipocampoconparti.h"
#include "tipocontidoppia.h"
#include "tipodefcampo.h"
#include "tipomovdoppia.h"
#include "tiporiga.h"
#include "waittool.h"
#include "waittoolblocksignals.h"
#include "waittooloperation.h"
#include "tableresetguard.h"

#include <QScopedValueRollback>

#include <initializer_list>

namespace {

constexpr int TabMemorized = 1001;

constexpr int AccId = 1011;
constexpr int AccBClass = 1013;
constexpr int AccOpening = 1024;
constexpr int AccBalance = 1025;
constexpr int AccDebit = 1026;
constexpr int AccCredit = 1027;
constexpr int AccBudget = 1035;
constexpr int AccBudgetDifference = 1036;
constexpr int AccPrior = 1037;
constexpr int AccPriorDifference = 1038;
constexpr int AccVatCode = 1042;
constexpr int AccCurrency = 1050;
constexpr int AccOpeningCurrency = 1051;
constexpr int AccBalanceCurrency = 1052;
constexpr int AccBalanceCalculated = 1053;
constexpr int AccExchangeDifference = 1054;
constexpr int AccOpeningCurrency2 = 1055;
constexpr int AccDebitCurrency2 = 1056;
constexpr int AccCreditCurrency2 = 1057;
constexpr int AccBalanceCurrency2 = 1058;
constexpr int AccBalanceCalculatedCurrency2 = 1059;
constexpr int AccDebitCurrency = 1060;
constexpr int AccCreditCurrency = 1061;

constexpr int MovGroupIndex = 1200;
constexpr int MovContra = 1201;
constexpr int MovDebit = 1350;
constexpr int MovCredit = 1351;
constexpr int MovCurrency = 1370;
constexpr int MovRate = 1372;
constexpr int VatAccount = 1017;

constexpr int WholeRowRecheck = -1;

CArrotonda BaseRounding(const ContBase &logic)
{
    const KivCartella *document = logic.GetDocument();
    if (!document)
        return CArrotonda(2, CArrotonda::ARROT_HALF_EVEN);
    return CArrotonda(document->GetDatiBase().decimaliImporto, document->GetDatiBase().arrotonda);
}

// Removes the columns from every row in one change of the table.
void RemoveColumns(KDTabDati *table, std::initializer_list<int> columns)
{
    if (!table)
        return;
    ListaRighe rows = table->GetRighe();
    for (const int column : columns)
        rows.RemoveCampoAll(column);
    table->SetRighe(rows);
}

bool IsTransactionLikeTable(int tableId)
{
    return tableId == ContBase::TabMovimenti || tableId == ContBase::TabBudget ||
           tableId == TabMemorized;
}

bool IsAccountColumn(int columnId)
{
    return columnId == MovDebit || columnId == MovCredit;
}

} // namespace

// ---- Per-row dispatch ----------------------------------------------------------------------

bool ContDoppia::RowLeaving(int tableId, int row, int column)
{
    if (m_writingOwnRow || !GetDocument() || !GetDocument()->GetDataUnit(tableId))
        return true;
    switch (tableId) {
    case TabConti:
        AccountRowChanged(false, row, column);
        break;
    case TabMovimenti:
        TransactionRowChanged(false, row, column);
        break;
    case TabCambi:
        UpdateExchangeRateRow(false, row);
        break;
    case TabBudget:
        BudgetRowChanged(false, row, column);
        break;
    case TabCodiciIva:
        UpdateVatCodeRow(false, row, column);
        break;
    default:
        break;
    }
    return true;
}

bool ContDoppia::RowEntered(int tableId, int row, int column)
{
    if (m_writingOwnRow || !GetDocument() || !GetDocument()->GetDataUnit(tableId))
        return true;
    switch (tableId) {
    case TabConti:
        AccountRowChanged(true, row, column);
        break;
    case TabMovimenti:
        TransactionRowChanged(true, row, column);
        break;
    case TabCambi:
        UpdateExchangeRateRow(true, row);
        break;
    case TabBudget:
        BudgetRowChanged(true, row, column);
        break;
    case TabCodiciIva:
        UpdateVatCodeRow(true, row, column);
        break;
    default:
        break;
    }
    return true;
}

void ContDoppia::UpdateExchangeRateRow(bool after, int row)
{
    KDTabDati *rates = m_tabCambi;
    if (!after || !rates)
        return;
    TipoRiga values;
    if (!rates->GetRiga(row, values))
        return;
    TipoCambiConta check;
    StoricoCambi::LeggiRigaCambio(rates, row, values, check);
    if (check.stato != rates->GetStatoRiga(row))
        rates->SetRowAttribute(row, check.stato);
    if (check.stato == 2)
        StoricoCambi::Cambio_SegnalaErrore(rates, check);
}

void ContDoppia::NotifyRowChanged(int tableId, int row)
{
    KDTabDati *table = m_tabMovimenti;
    if (tableId != TabMovimenti || !table || (!m_datiBase.ConIva && !m_datiBase.MultiValuta))
        return;
    TipoRiga values;
    if (!table->GetRiga(row, values))
        return;
    const TipoRiga before = values;
    if (m_datiBase.ConIva)
        SetVatCodeFromAccounts(values, -1, false);
    if (m_datiBase.MultiValuta) {
        TipoMovDoppia record;
        ReadTransactionRow(0, values, record);
        CompleteCurrencyFields(values, record);
    }
    // The completed row goes in as a change of the row, so that its postings follow it.
    if (!(values == before))
        table->SetRiga(row, values);
}

// ---- Recalculation drivers -----------------------------------------------------------------

void ContDoppia::UpdateTotals(bool enabled)
{
    if (!enabled || !m_datiBase.DeveRicalcolareTotali || m_datiBase.RicalcoloManuale)
        return;
    const WaitToolBlockSignals silence;
    TotalizeAccountGroups(m_tabConti);
    UpdateAccountRowStates(m_tabConti, false);
}

void ContDoppia::Recalculate()
{
    WaitToolOperation operation(AppMsg(AppMsg::RICALCOLOINCORSO).GetText(), 2);
    WaitTool *tool = WaitTool::Instance();
    TotalizeAccountGroups(m_tabConti);
    if (tool)
        tool->Step(1);
    UpdateAccountRowStates(m_tabConti, true);
    if (tool)
        tool->Step(1);
    operation.End();
}

void ContDoppia::RecheckAll()
{
    KDTabDati *accounts = m_tabConti;
    KDTabDati *transactions = m_tabMovimenti;
    KDTabDati *totals = m_tabTotali;
    KDTabDati *vatCodes = m_tabCodiciIva;
    // One notification per table for the whole walk instead of one per changed cell.
    using kiv::TableResetGuard;
    TableResetGuard accountsViews(accounts, TableResetGuard::Kind::AllData);
    TableResetGuard transactionsViews(transactions, TableResetGuard::Kind::AllData);
    TableResetGuard totalsViews(totals, TableResetGuard::Kind::AllData);
    TableResetGuard vatCodesViews(vatCodes, TableResetGuard::Kind::AllData);

    m_datiBase.DeveRicalcolareTotali = false;
    m_datiBase.DeveRicalcolareTutto = false;
    m_datiBase.DifferenzaSaldiIniziali.clear();
    m_datiBase.DifferenzaDareAvere.clear();
    m_datiBase.BudgetDifferenzaDareAvere.clear();

    MsgMgr *messages = ToolMgr::GetMsgMgr();
    if (messages) {
        messages->ClearList(GetDocument(), false);
        messages->SetMsgDisplay(true);
    }

    if (accounts) {
        accounts->RebuildKeyIndexes(true);
        if (m_datiBase.MultiValuta)
            RemoveColumns(accounts,
                          {AccDebit, AccCredit, AccBalance, AccDebitCurrency, AccCreditCurrency,
                           AccBalanceCurrency, AccOpening, AccBalanceCalculated});
        else
            RemoveColumns(accounts, {AccDebit, AccCredit, AccBalance});
    }
    if (m_datiBase.ConIva && vatCodes)
        vatCodes->RebuildKeyIndexes(true);
    ResetPeriodColumns();
    if (totals) {
        totals->RebuildKeyIndexes(true);
        RemoveColumns(totals, {AccBalance, AccOpening});
    }

    KDTabDati *walked[] = {accounts, vatCodes, m_tabCambi, transactions, m_tabBudget};
    long rowCount = 0;
    for (const KDTabDati *table : walked) {
        if (table)
            rowCount += table->GetRowCount();
    }
    WaitToolOperation operation(AppMsg(AppMsg::RICALCOLOINCORSO).GetText(), rowCount);
    WaitTool *tool = WaitTool::Instance();
    bool stopped = false;
    // Every row adds to the same few Totals cells: they are summed as numbers during the walk
    // and stored once, instead of a checked store per posting.
    TotalsBatch batch;
    m_totalsBatch = &batch;
    for (KDTabDati *table : walked) {
        if (!table || stopped)
            continue;
        const int tableId = table->GetId();
        const int count = table->GetRowCount();
        for (int i = 0; i < count; ++i) {
            const bool goOn = tool ? tool->Step(1) : true;
            if (!goOn || !CallRowEntered(tableId, i, WholeRowRecheck)) {
                if (messages)
                    messages->AddMsg(AppMsg(AppMsg::RICALCOLOINTER));
                stopped = true;
                break;
            }
        }
    }
    m_totalsBatch = nullptr;
    if (accounts && !batch.accounts.isEmpty()) {
        const CArrotonda rounding = BaseRounding(*this);
        const CArrotonda &currency = m_datiBase.DecimaliImportiDivisa;
        ListaRighe rows = accounts->GetRighe();
        for (auto it = batch.accounts.cbegin(); it != batch.accounts.cend(); ++it) {
            if (it.key() >= rows.GetCount())
                continue;
            for (size_t k = 0; k < TotalsBatch::AccountColumns.size(); ++k) {
                if (it.value()[k].IsZero())
                    continue;
                const int column = TotalsBatch::AccountColumns[k];
                CStringW value(rows.At(it.key()).GetCampo(column));
                value.SetDecimal(value.ConvToDecimal() + it.value()[k],
                                 column == AccBalanceCurrency ? currency : rounding, false);
                rows.SetCampo(it.key(), column, value);
            }
        }
        accounts->SetRighe(rows);
    }
    if (totals) {
        const CArrotonda rounding = BaseRounding(*this);
        for (int row = 0; row < TotalsBatch::Rows && row < totals->GetRowCount(); ++row) {
            for (int k = 0; k < 2; ++k) {
                if (batch.sums[row][k].IsZero())
                    continue;
                QString value = batch.sums[row][k].GetAsQString(rounding);
                totals->SetCampoChecked(row, k == 0 ? AccOpening : AccBalance, value,
                                        rounding.decimals, rounding.method, 0);
            }
        }
    }
    if (!stopped) {
        TotalizeAccountGroups(accounts);
        UpdateAccountRowStates(accounts, true);
    } else {
        // The rows not walked still lack their computed values: the document must say so
        // until a recheck runs to its end.
        m_datiBase.DeveRicalcolareTutto = true;
        m_datiBase.DeveRicalcolareTotali = true;
    }

    for (TableResetGuard *guard :
         {&accountsViews, &transactionsViews, &totalsViews, &vatCodesViews})
        guard->End();
    if (messages)
        messages->SetMsgDisplay(true);
    operation.End();
}

void ContDoppia::TotalizeAccountGroups(KDTabDati *table)
{
    if (!table)
        return;
    if (table == m_tabConti) {
        if (m_datiBase.MultiValuta)
            ComputeExchangeDifferences(table, true);
        m_datiBase.DeveRicalcolareTotali = false;
    }
    const CArrotonda rounding = BaseRounding(*this);
    StruTotaliGruppi totaliser(rounding.decimals, rounding);
    totaliser.groupColumn = 1010;
    totaliser.parentColumn = 1014;
    totaliser.flagsColumn = 1019;
    totaliser.markAccountRows = true;
    SetupAccountTotals(totaliser);
    const StruVista &columns = table->GetStruttura().GetColonne();
    for (int i = 0; i < columns.GetCount(); ++i) {
        const int id = columns.At(i).Number;
        if (IsUserAmountColumn(table, id))
            totaliser.AggiungiColonna(id);
    }
    totaliser.TotalizzaTabella(table);
    SetDifferenceColumn(table, AccBalance, AccBudget, AccBudgetDifference, rounding.decimals,
                        rounding);
    SetDifferenceColumn(table, AccBalance, AccPrior, AccPriorDifference, rounding.decimals,
                        rounding);
    for (const int id : totaliser.GetColumnIds())
        table->NotifyViewColumnDataChanged(id);
    table->NotifyViewColumnDataChanged(AccBudgetDifference);
    table->NotifyViewColumnDataChanged(AccPriorDifference);
}

void ContDoppia::SetupAccountTotals(StruTotaliGruppi &totaliser) const
{
    const CArrotonda rounding = BaseRounding(*this);
    totaliser.SetDefaultFormat(rounding.decimals, rounding);
    for (const int id :
         {AccOpening, AccDebit, AccCredit, AccBalance, AccBudget, AccBudgetDifference, AccPrior,
          AccPriorDifference, 1030, 1031, 1032, 1033, 1034})
        totaliser.AggiungiColonna(id);
    if (!m_datiBase.MultiValuta)
        return;
    totaliser.AggiungiColonna(AccBalanceCalculated);
    totaliser.AggiungiColonna(AccExchangeDifference);
    const CArrotonda &second = m_datiBase.DecimaliImportiDivisa2;
    for (int id = AccOpeningCurrency2; id <= AccBalanceCalculatedCurrency2; ++id)
        totaliser.AggiungiColonnaParam(id, second.decimals, second);
    for (const int id :
         {AccOpeningCurrency, AccBalanceCurrency, AccDebitCurrency, AccCreditCurrency}) {
        totaliser.AggiungiColonna(id);
        totaliser.AggiungiVincoloColonna(id, AccCurrency);
    }
}

void ContDoppia::UpdateAccountRowStates(KDTabDati *table, bool withMessages)
{
    if (!table)
        return;
    const int count = table->GetRowCount();
    TipoContiDoppia record;
    for (int i = 0; i < count; ++i) {
        const TipoRiga &row = table->GetRighe().At(i);
        ReadAccountRow(table, i, row, record);
        if (withMessages)
            PostAccountRowMessages(table, record);
        if (record.state != row.GetStato())
            table->SetRowAttribute(i, record.state);
    }
}

void ContDoppia::ComputeExchangeDifferences(KDTabDati *table, bool withMessages)
{
    if (!m_datiBase.MultiValuta)
        return;
    if (!table)
        table = m_tabConti;
    if (!table)
        return;
    UpdateCurrency2Info();
    const CArrotonda rounding = BaseRounding(*this);

    ListaRighe rows = table->GetRighe();
    for (const int id : {AccBalanceCalculated, AccExchangeDifference, AccOpeningCurrency2,
                         AccDebitCurrency2, AccCreditCurrency2, AccBalanceCurrency2})
        rows.RemoveCampoAll(id);
    table->SetRighe(rows);
    table->RebuildKeyIndexes(true);
    if (m_tabCambi)
        m_tabCambi->RebuildKeyIndexes(true);

    CDecimal total;
    TipoContiDoppia record;
    const int count = rows.GetCount();
    for (int i = 0; i < count; ++i) {
        if (rows.At(i).GetCampo(AccId).isEmpty())
            continue;
        ReadAccountRow(table, i, rows.At(i), record);
        rows.SetCampo(i, AccBalanceCalculated, record.balanceCalculated);
        rows.SetCampo(i, AccExchangeDifference, record.exchangeDifference);
        const int bClass = CStringW::ToInt(rows.At(i).GetCampo(AccBClass));
        if (bClass >= 1 && bClass <= 4 && !record.exchangeDifference.isEmpty()) {
            total += CDecimal(record.exchangeDifference);
            CStringW rounded;
            rounded.SetDecimal(total, rounding, false);
            total = rounded.ConvToDecimal();
        }
    }
    table->SetRighe(rows);

    if (!total.IsZero()) {
        const QString totalText = total.GetAsQString(rounding);
        const bool profit = totalText.startsWith(QLatin1Char('-'));
        const QString target =
            profit ? m_datiBase.ContoUtiliDiCambio : m_datiBase.ContoPerditeDiCambio;
        int row = -1;
        if (!target.isEmpty() && table->FindRiga(AccId, target, row)) {
            QString value = totalText;
            table->SetCampoChecked(row, AccBalanceCalculated, value, rounding.decimals,
                                   rounding.method, 0);
        } else if (withMessages) {
            if (MsgMgr *messages = ToolMgr::GetMsgMgr())
                messages->AddMsgTextRow(
                    DoppiaMsg(profit ? DoppiaMsg::CTUTILICNONTROVAT : DoppiaMsg::CTPERDCNONTROVAT),
                    target, table, -1, 0);
        }
    }

    rows = table->GetRighe();
    const QString base = m_datiBase.DivisaBase;
    for (int i = 0; i < count; ++i) {
        const TipoRiga &row = rows.At(i);
        if (row.GetCampo(AccId).isEmpty())
            continue;
        const QString currency = row.GetCampo(AccCurrency);
        QString value;
        ComputeCurrency2Amount(currency, row.GetCampo(AccOpeningCurrency), row.GetCampo(AccOpening),
                               value);
        rows.SetCampo(i, AccOpeningCurrency2, value);
        value.clear();
        ComputeCurrency2Amount(currency, row.GetCampo(AccBalanceCurrency),
                               rows.At(i).GetCampo(AccBalance), value);
        rows.SetCampo(i, AccBalanceCurrency2, value);
        value.clear();
        ComputeCurrency2Amount(base, rows.At(i).GetCampo(AccDebit), rows.At(i).GetCampo(AccDebit),
                               value);
        rows.SetCampo(i, AccDebitCurrency2, value);
        value.clear();
        ComputeCurrency2Amount(base, rows.At(i).GetCampo(AccCredit), rows.At(i).GetCampo(AccCredit),
                               value);
        rows.SetCampo(i, AccCreditCurrency2, value);
        value.clear();
        ComputeCurrency2Amount(base, rows.At(i).GetCampo(AccBalanceCalculated),
                               rows.At(i).GetCampo(AccBalanceCalculated), value);
        rows.SetCampo(i, AccBalanceCalculatedCurrency2, value);
    }
    table->SetRighe(rows);
}

void ContDoppia::ClearMovementsForNewYear()
{
    KDTabDati *accounts = m_tabConti;
    WaitToolOperation operation(AppMsg(AppMsg::PREPARADATI).GetText(),
                                accounts ? accounts->GetRowCount() : 0);
    if (KDTabDati *transactions = m_tabMovimenti) {
        kiv::TableResetGuard reset(transactions);
        transactions->SetRighe(ListaRighe());
        transactions->AppendEmptyRow();
    }
    if (!accounts)
        return;
    WaitTool *tool = WaitTool::Instance();
    ListaRighe rows = accounts->GetRighe();
    const int count = rows.GetCount();
    for (int i = 0; i < count; ++i) {
        if (tool)
            tool->Step(1);
        for (const int id :
             {AccDebit, AccCredit, 1030, 1031, 1032, 1033, 1034, AccBalance, AccDebitCurrency,
              AccCreditCurrency, AccBalanceCurrency, AccOpening, AccOpeningCurrency, AccPrior})
            rows.RemoveCampoAt(i, id);
    }
    accounts->SetRighe(rows);
    for (int i = 0; i < count; ++i)
        accounts->NotifyViewRowsDataChanged(i, 1);
    operation.End();
}

// ---- Checks of the transaction rows --------------------------------------------------------

bool ContDoppia::CheckTransactionRows(bool &errorsFound)
{
    if (MsgMgr *messages = ToolMgr::GetMsgMgr()) {
        messages->ClearList(GetDocument(), false);
        messages->SetMsgDisplay(true);
    }
    KDTabDati *table = m_tabMovimenti;
    if (!table)
        return errorsFound;
    const QScopedValueRollback<bool> dateRequired(m_datiBase.DataRegistrazioneObbligatoria, true);
    const int count = table->GetRowCount();
    TipoMovDoppia record;
    for (int i = 0; i < count; ++i) {
        ReadTransactionRow(i, table->GetRighe().At(i), record);
        if (record.state != 2)
            continue;
        PostTransactionRowMessages(table, record);
        table->SetRowAttribute(i, 2);
        errorsFound = true;
    }
    return errorsFound;
}

void ContDoppia::UpdateTransactionsCalculatedColumns()
{
    KDTabDati *table = m_tabMovimenti;
    if (!table)
        return;
    const CArrotonda rounding = BaseRounding(*this);
    QString groupIndex;
    QString groupBalance;
    QString groupDate;
    QString contra;
    bool previousInGroup = false;
    ListaRighe rows = table->GetRighe();
    const int count = rows.GetCount();
    TipoMovDoppia record;
    for (int i = 0; i < count; ++i) {
        ReadTransactionRow(i, rows.At(i), record);
        const QString &debit = record.debitAccount;
        const QString &credit = record.creditAccount;
        const QString &vat = record.vatAccount;
        const QString &date = record.date;
        const QString amount = record.GetRowAmount();
        bool inGroup = false;
        bool startsGroup = false;
        if (!debit.isEmpty() && !credit.isEmpty()) {
            if (previousInGroup && !groupBalance.isEmpty() && date == groupDate) {
                inGroup = true;
            } else {
                groupBalance.clear();
                groupDate.clear();
                contra.clear();
            }
        } else {
            inGroup = true;
            if (groupBalance.isEmpty())
                startsGroup = !debit.isEmpty() || !credit.isEmpty() || !vat.isEmpty();
            else
                startsGroup = !date.isEmpty() && date != groupDate;
            if (startsGroup) {
                groupDate = date;
                groupIndex = QString::number(i + 1);
                groupBalance = amount;
                contra = !credit.isEmpty() ? credit : debit;
            } else {
                CStringW balance(groupBalance);
                balance.ImportoOperazione(amount, rounding, 1);
                groupBalance = balance;
            }
        }
        previousInGroup = inGroup;
        if (!inGroup)
            groupIndex = QString::number(i + 1);
        if (IsRowWithoutData(rows.At(i)))
            continue;
        rows.SetCampo(i, MovGroupIndex, groupIndex);
        if (startsGroup)
            rows.RemoveCampoAt(i, MovContra);
        else
            rows.SetCampo(i, MovContra, contra);
    }
    // The calculated columns are never stored: the views are told, the undo history is not.
    table->SetRighe(rows);
}

// ---- Cell editor queries -------------------------------------------------------------------

bool ContDoppia::IsSpecialColumn(int tableId, int row, int columnId)
{
    if (tableId == TabConti) {
        if (columnId == AccBClass)
            return true;
        if (columnId == AccCurrency && m_tabCambi)
            return true;
        if (columnId == AccVatCode && m_tabCodiciIva)
            return true;
    }
    if (IsTransactionLikeTable(tableId)) {
        if (IsAccountColumn(columnId))
            return true;
        if ((columnId == MovCurrency || columnId == MovRate) && m_tabCambi)
            return true;
    }
    return ContBase::IsSpecialColumn(tableId, row, columnId);
}

bool ContDoppia::HasParts(int tableId, int columnId)
{
    if (IsTransactionLikeTable(tableId))
        return IsAccountColumn(columnId);
    return tableId == TabCodiciIva && columnId == VatAccount;
}

void ContDoppia::FormatPartsText(int tableId, int row, int columnId, QString &out, int &length,
                                 const QString &text)
{
    if ((tableId == TabMovimenti || tableId == TabBudget) && IsAccountColumn(columnId)) {
        const TipoCampoConParti parts = NewTipoCampoConto();
        TipoCampoConParti::PartPosInfo info;
        parts.SetPartAtPos(out, length, text, &info);
        length = info.end >= 0 ? info.end : out.length();
        return;
    }
    KivAction::FormatPartsText(tableId, row, columnId, out, length, text);
}

bool ContDoppia::IsPartSeparator(int tableId, int /*row*/, int columnId, QChar c)
{
    if ((tableId == TabMovimenti || tableId == TabBudget) && IsAccountColumn(columnId))
        return c == NewTipoCampoConto().separator;
    return false;
}

/*
 * Keeps the computed figures of a double-entry book in step with its rows and answers the cell
 * editor's questions about account columns. A full recheck walks accounts, VAT codes, exchange
 * rates, transactions and budget, gathers the postings in a batch, writes that batch into the
 * Accounts and Totals tables, and then totals the account groups and refreshes the row states.
 * Lighter paths redo just the last two stages from the amounts already stored. The flags in
 * m_datiBase record which totals are out of date, while m_totalsBatch and the account cell cache
 * are open during the row walk alone. A separate walk over the transactions fills the group index
 * and contra account columns.
 */
#include "contdoppia.h"

#include "appextention.h"
#include "appglobals.h"
#include "appmsg.h"
#include "carrotonda.h"
#include "cdecimal.h"
#include "columnids.h"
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

using namespace kiv::col;

namespace {

// Stands in for the column when RecheckAll visits a row: no single cell was edited, so no real
// column id applies.
constexpr int RecalcWholeRowRecheck = -1;

// Rounding of amounts in the base currency. Without a document it falls back to two decimals, half
// to even, under which 2.345 becomes 2.34 and 2.355 becomes 2.36.
CArrotonda RecalcBaseRounding(const ContBase &logic)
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
    return tableId == kiv::tab::Transactions || tableId == kiv::tab::Budget ||
           tableId == kiv::tab::MemorizedRows;
}

// The Transactions ids serve for Budget and MemorizedRows too: IsSpecialColumn and HasParts apply
// this test to all three tables.
bool IsAccountColumn(int columnId)
{
    return columnId == Transactions::AccountDebit || columnId == Transactions::AccountCredit;
}

// Whether text is the decimal text of value (at least 1), without making that text.
bool RecalcIsNumberText(const QString &text, int value)
{
    // The largest 32-bit int, 2147483647, has ten digits, so a longer text cannot match.
    if (value < 1 || text.isEmpty() || text.size() > 10)
        return false;
    // Compares digits from the last to the first. With 12, the text "012" fails because value is
    // already 0 when the leading zero is reached; with 120, the text "20" passes the loop but
    // leaves value at 1, which the final test refuses.
    for (int k = text.size() - 1; k >= 0; --k) {
        if (value == 0 || text.at(k).unicode() != ushort('0' + value % 10))
            return false;
        value /= 10;
    }
    return value == 0;
}

} // namespace

// ---- Per-row dispatch ----------------------------------------------------------------------

bool ContDoppia::RowLeaving(int tableId, int row, int column)
{
    // While m_writingOwnRow is set no handler runs, so a write made under that flag does not start
    // another round of row handling. The result is true on every path and says nothing about
    // whether the row is valid.
    if (m_writingOwnRow || !GetDocument() || !GetDocument()->GetDataUnit(tableId))
        return true;
    // The false handed on marks the pass before the change; RowEntered hands on true for the pass
    // after it. A handler that undoes old amounts and posts new ones depends on receiving the two
    // in that order.
    switch (tableId) {
    case kiv::tab::Accounts:
        AccountRowChanged(false, row, column);
        break;
    case kiv::tab::Transactions:
        TransactionRowChanged(false, row, column);
        break;
    case kiv::tab::ExchangeRates:
        UpdateExchangeRateRow(false, row);
        break;
    case kiv::tab::Budget:
        BudgetRowChanged(false, row, column);
        break;
    case kiv::tab::VatCodes:
        UpdateVatCodeRow(false, row, column);
        break;
    default:
        break;
    }
    return true;
}

// The pass after a change. Memorized rows are handled here and not in RowLeaving, since clearing
// protected values needs no earlier pass.
bool ContDoppia::RowEntered(int tableId, int row, int column)
{
    if (m_writingOwnRow || !GetDocument() || !GetDocument()->GetDataUnit(tableId))
        return true;
    switch (tableId) {
    case kiv::tab::Accounts:
        AccountRowChanged(true, row, column);
        break;
    case kiv::tab::Transactions:
        TransactionRowChanged(true, row, column);
        break;
    case kiv::tab::ExchangeRates:
        UpdateExchangeRateRow(true, row);
        break;
    case kiv::tab::Budget:
        BudgetRowChanged(true, row, column);
        break;
    case kiv::tab::VatCodes:
        UpdateVatCodeRow(true, row, column);
        break;
    case kiv::tab::MemorizedRows:
        ClearProtectedValues(tableId, row, column);
        break;
    default:
        break;
    }
    return true;
}

// Validates a rate row once it has been changed; the pass before the change returns at once. The
// state is written only when it differs from the one held, but an error, state 2, is reported on
// each call, even if the row was already marked.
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

// Completes a transaction row held by the caller, editing it in place, and tells whether anything
// changed by comparing it with a copy taken first. Books with neither VAT nor several currencies
// have nothing to complete and get false.
bool ContDoppia::NotifyRowChanged(int tableId, TipoRiga &row)
{
    if (tableId != kiv::tab::Transactions || !m_tabMovimenti ||
        (!m_datiBase.ConIva && !m_datiBase.MultiValuta))
        return false;
    const TipoRiga before = row;
    if (m_datiBase.ConIva)
        SetVatCodeFromAccounts(row, -1, false);
    if (m_datiBase.MultiValuta) {
        // Read after the VAT step, so that the record reflects the codes just set in the row
        // before the currency fields are worked out from it.
        TipoMovDoppia record;
        ReadTransactionRow(0, row, record);
        CompleteCurrencyFields(row, record);
    }
    return !(row == before);
}

// ---- Recalculation drivers -----------------------------------------------------------------

void ContDoppia::UpdateTotals(bool enabled)
{
    // Runs only when totals are marked as out of date and recalculation is not manual.
    // TotalizeAccountGroups clears the mark when it is given the accounts table, so further calls
    // cost nothing until something sets it again.
    if (!enabled || !m_datiBase.DeveRicalcolareTotali || m_datiBase.RicalcoloManuale)
        return;
    const WaitToolBlockSignals silence;
    TotalizeAccountGroups(m_tabConti);
    UpdateAccountRowStates(m_tabConti, false);
}

// Totals and row states on demand, whatever the flags say, and with messages. Postings are not
// gathered again from the transactions; that takes RecheckAll. The wait operation counts two
// steps, one for each stage.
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

    // Reset before the walk, which works the differences out anew. If the walk is cut short, both
    // flags are set again near the end.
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
        // The sums of the walk are later added to whatever these cells hold, so old results must
        // go first: a cell left at 100 that receives the same 100 again would show 200.
        if (m_datiBase.MultiValuta)
            RemoveColumns(accounts, {Accounts::Debit, Accounts::Credit, Accounts::Balance,
                                     Accounts::DebitCurrency, Accounts::CreditCurrency,
                                     Accounts::BalanceCurrency, Accounts::Opening,
                                     Accounts::BalanceCalculated});
        else
            RemoveColumns(accounts, {Accounts::Debit, Accounts::Credit, Accounts::Balance});
    }
    if (m_datiBase.ConIva && vatCodes)
        vatCodes->RebuildKeyIndexes(true);
    ResetPeriodColumns();
    if (totals) {
        totals->RebuildKeyIndexes(true);
        RemoveColumns(totals, {Accounts::Balance, Accounts::Opening});
    }

    // Accounts, VAT codes and rates come before transactions and budget, so a row is met after the
    // rows it refers to. Tables the book does not have are null and are skipped both in the count
    // and in the walk.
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
    // Points to a local object, so it has to be set back to null before this function returns.
    m_totalsBatch = &batch;
    BeginAccountCellCache();
    for (KDTabDati *table : walked) {
        if (!table || stopped)
            continue;
        bool goOn = true;
        // A true result means the worker path has dealt with this table and the row loop below
        // must not run on it again. Interruption is reported separately, through goOn.
        if (RecheckTransactionsOnWorkers(table, goOn)) {
            if (!goOn) {
                if (messages)
                    messages->AddMsg(AppMsg(AppMsg::RICALCOLOINTER));
                stopped = true;
            }
            continue;
        }
        const int tableId = table->GetId();
        const int count = table->GetRowCount();
        for (int i = 0; i < count; ++i) {
            const bool goOn = tool ? tool->Step(1) : true;
            // Step is asked first: once it answers false, the row is not checked at all. Either
            // refusal ends this table, and the stopped flag makes the outer loop pass over the
            // remaining ones.
            if (!goOn || !CallRowEntered(tableId, i, RecalcWholeRowRecheck)) {
                if (messages)
                    messages->AddMsg(AppMsg(AppMsg::RICALCOLOINTER));
                stopped = true;
                break;
            }
        }
    }
    m_totalsBatch = nullptr;
    EndAccountCellCache();
    if (batch.differencePosted)
        m_datiBase.DifferenzaDareAvere = batch.DifferenceText();
    // This also runs after an interrupted walk, so the accounts then hold the postings gathered up
    // to that point.
    if (accounts && !batch.accounts.isEmpty()) {
        const CArrotonda rounding = RecalcBaseRounding(*this);
        const CArrotonda &currency = m_datiBase.DecimaliImportiDivisa;
        ListaRighe rows = accounts->GetRighe();
        // A position in batch.accounts is a row number in the accounts table. The two lengths can
        // differ, and the smaller one keeps both accesses in range.
        const int posted = qMin(batch.accounts.size(), rows.GetCount());
        for (int row = 0; row < posted; ++row) {
            const std::array<CDecimalSum, 6> &sums = batch.accounts.at(row);
            for (size_t k = 0; k < TotalsBatch::AccountColumns.size(); ++k) {
                // A zero sum leaves the cell alone, so an account without postings keeps an empty
                // cell instead of gaining a written zero.
                if (sums[k].IsZero())
                    continue;
                const int column = TotalsBatch::AccountColumns[k];
                CStringW value(rows.At(row).GetCampo(column));
                // Adds to the amount already in the cell instead of replacing it, and rounds once
                // for the whole sum, not once per posting. With two decimals, a cell holding 50
                // and a sum of 20.5 give 70.50.
                value.SetDecimal(value.ConvToDecimal() + sums[k].Value(),
                                 column == Accounts::BalanceCurrency ? currency : rounding, false);
                rows.SetCampo(row, column, value);
            }
        }
        accounts->SetRighe(rows);
    }
    if (totals) {
        const CArrotonda rounding = RecalcBaseRounding(*this);
        for (int row = 0; row < TotalsBatch::Rows && row < totals->GetRowCount(); ++row) {
            // Index 0 holds the Opening sum and index 1 the Balance sum. Here the sum replaces the
            // cell, which was emptied before the walk, and a zero sum leaves it empty.
            for (int k = 0; k < 2; ++k) {
                if (batch.sums[row][k].IsZero())
                    continue;
                QString value = batch.sums[row][k].Value().GetAsQString(rounding);
                totals->SetCampoChecked(row, k == 0 ? Accounts::Opening : Accounts::Balance, value,
                                        rounding.decimals, rounding.method, 0);
            }
        }
    }
    if (!stopped) {
        // Must follow the storing of the batch, because the groups add up the amounts in the
        // account rows, and the row states are then read from the finished rows.
        TotalizeAccountGroups(accounts);
        UpdateAccountRowStates(accounts, true);
    } else {
        // The rows not walked still lack their computed values: the document must say so
        // until a recheck runs to its end.
        m_datiBase.DeveRicalcolareTutto = true;
        m_datiBase.DeveRicalcolareTotali = true;
    }

    // Ended by hand once the last store is done and before the wait operation closes, so that the
    // views catch up while the operation is still open.
    for (TableResetGuard *guard :
         {&accountsViews, &transactionsViews, &totalsViews, &vatCodesViews})
        guard->End();
    if (messages)
        messages->SetMsgDisplay(true);
    operation.End();
}

// Totals the groups of any table laid out like Accounts. Exchange differences and the out-of-date
// flag concern the book's own accounts table alone, so another table passed in leaves both
// untouched.
void ContDoppia::TotalizeAccountGroups(KDTabDati *table)
{
    if (!table)
        return;
    if (table == m_tabConti) {
        // Has to come before the totaliser, which also sums the calculated balance, exchange
        // difference and second-currency columns filled here.
        if (m_datiBase.MultiValuta)
            ComputeExchangeDifferences(table, true);
        m_datiBase.DeveRicalcolareTotali = false;
    }
    const CArrotonda rounding = RecalcBaseRounding(*this);
    StruTotaliGruppi totaliser(rounding.decimals, rounding);
    totaliser.groupColumn = Accounts::Group;
    totaliser.parentColumn = Accounts::Gr;
    totaliser.flagsColumn = Accounts::ReportKeepRows;
    totaliser.markAccountRows = true;
    SetupAccountTotals(totaliser);
    // Amount columns added by the user are found from the table's structure, since the fixed list
    // in SetupAccountTotals cannot name them.
    const StruVista &columns = table->GetStruttura().GetColonne();
    for (int i = 0; i < columns.GetCount(); ++i) {
        const int id = columns.At(i).Number;
        if (IsUserAmountColumn(table, id))
            totaliser.AggiungiColonna(id);
    }
    totaliser.TotalizzaTabella(table);
    // Both differences start from Balance, Budget and Prior, so they are taken after the totaliser
    // has filled the group amounts.
    SetDifferenceColumn(table, Accounts::Balance, Accounts::Budget, Accounts::BudgetDifference,
                        rounding.decimals, rounding);
    SetDifferenceColumn(table, Accounts::Balance, Accounts::Prior, Accounts::PriorDifference,
                        rounding.decimals, rounding);
    for (const int id : totaliser.GetColumnIds())
        table->NotifyViewColumnDataChanged(id);
    table->NotifyViewColumnDataChanged(Accounts::BudgetDifference);
    table->NotifyViewColumnDataChanged(Accounts::PriorDifference);
}

void ContDoppia::SetupAccountTotals(StruTotaliGruppi &totaliser) const
{
    const CArrotonda rounding = RecalcBaseRounding(*this);
    totaliser.SetDefaultFormat(rounding.decimals, rounding);
    for (const int id : {Accounts::Opening, Accounts::Debit, Accounts::Credit, Accounts::Balance,
                         Accounts::Budget, Accounts::BudgetDifference, Accounts::Prior,
                         Accounts::PriorDifference, Accounts::PeriodBegin, Accounts::PeriodDebit,
                         Accounts::PeriodCredit, Accounts::PeriodEnd, Accounts::PeriodTotal})
        totaliser.AggiungiColonna(id);
    if (!m_datiBase.MultiValuta)
        return;
    totaliser.AggiungiColonna(Accounts::BalanceCalculated);
    totaliser.AggiungiColonna(Accounts::ExchangeDifference);
    const CArrotonda &second = m_datiBase.DecimaliImportiDivisa2;
    // Relies on the second-currency ids being consecutive: an id inserted between these two would
    // be totalled as well, with the decimals of the second currency.
    for (int id = Accounts::OpeningCurrency2; id <= Accounts::BalanceCalculatedCurrency2; ++id)
        totaliser.AggiungiColonnaParam(id, second.decimals, second);
    // These amounts are in each account's own currency and cannot be summed across currencies: 100
    // USD and 100 CHF do not make 200 of anything. Hence the tie to the Currency column.
    for (const int id : {Accounts::OpeningCurrency, Accounts::BalanceCurrency,
                         Accounts::DebitCurrency, Accounts::CreditCurrency}) {
        totaliser.AggiungiColonna(id);
        totaliser.AggiungiVincoloColonna(id, Accounts::Currency);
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
        // Writes only a changed state, sparing the table a change for each row that stays as it
        // was. Messages do not depend on this test: with withMessages set, an unchanged row goes
        // through PostAccountRowMessages too.
        if (record.state != row.GetStato())
            table->SetRowAttribute(i, record.state);
    }
}

// Works in three passes: calculated balance and difference for each account, the overall
// difference posted to the profit or loss account, then the amounts in the second currency. A null
// table means the book's own accounts.
void ContDoppia::ComputeExchangeDifferences(KDTabDati *table, bool withMessages)
{
    if (!m_datiBase.MultiValuta)
        return;
    if (!table)
        table = m_tabConti;
    if (!table)
        return;
    UpdateCurrency2Info();
    const CArrotonda rounding = RecalcBaseRounding(*this);

    ListaRighe rows = table->GetRighe();
    for (const int id :
         {Accounts::BalanceCalculated, Accounts::ExchangeDifference, Accounts::OpeningCurrency2,
          Accounts::DebitCurrency2, Accounts::CreditCurrency2, Accounts::BalanceCurrency2})
        rows.RemoveCampoAll(id);
    // The rows go back without their old results before ReadAccountRow is given the table, so
    // nothing from the previous run, such as the posted profit or loss, can enter the new figures.
    table->SetRighe(rows);
    table->RebuildKeyIndexes(true);
    if (m_tabCambi)
        m_tabCambi->RebuildKeyIndexes(true);

    CDecimal total;
    TipoContiDoppia record;
    const int count = rows.GetCount();
    for (int i = 0; i < count; ++i) {
        if (rows.At(i).GetCampo(Accounts::Account).isEmpty())
            continue;
        ReadAccountRow(table, i, rows.At(i), record);
        rows.SetCampo(i, Accounts::BalanceCalculated, record.balanceCalculated);
        rows.SetCampo(i, Accounts::ExchangeDifference, record.exchangeDifference);
        const int bClass = CStringW::ToInt(rows.At(i).GetCampo(Accounts::BClass));
        // Only accounts of classes 1 to 4 count towards the overall difference. The running total
        // is rounded after each addition: with two decimals, 0.004 twice gives 0.00, whereas
        // rounding once at the end would give 0.01.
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
        // A negative total is a profit, a positive one a loss: -12.50 goes to ContoUtiliDiCambio
        // with its sign kept, 12.50 to ContoPerditeDiCambio. A zero total posts to neither.
        const bool profit = totalText.startsWith(QLatin1Char('-'));
        const QString target =
            profit ? m_datiBase.ContoUtiliDiCambio : m_datiBase.ContoPerditeDiCambio;
        int row = -1;
        // An account that is not set is treated like one that is not found: nothing is posted, and
        // a message is given if messages were asked for.
        if (!target.isEmpty() && table->FindRiga(Accounts::Account, target, row)) {
            QString value = totalText;
            table->SetCampoChecked(row, Accounts::BalanceCalculated, value, rounding.decimals,
                                   rounding.method, 0);
        } else if (withMessages) {
            if (MsgMgr *messages = ToolMgr::GetMsgMgr())
                messages->AddMsgTextRow(
                    DoppiaMsg(profit ? DoppiaMsg::CTUTILICNONTROVAT : DoppiaMsg::CTPERDCNONTROVAT),
                    target, table, -1, 0);
        }
    }

    // Taken again because the posting above changed the table and not the local copy; storing the
    // earlier copy would wipe out the posted amount.
    rows = table->GetRighe();
    if (m_datiBase.Divisa2.isEmpty()) {
        // Without a second currency every amount in it is empty: the columns removed above
        // stay so, and only the one not removed there is emptied on the account rows.
        for (int i = 0; i < count; ++i) {
            if (!rows.At(i).CampiValori().Valore(Accounts::Account).isEmpty())
                rows.RemoveCampoAt(i, Accounts::BalanceCalculatedCurrency2);
        }
        table->SetRighe(rows);
        return;
    }
    const QString base = m_datiBase.DivisaBase;
    for (int i = 0; i < count; ++i) {
        const TipoRiga &row = rows.At(i);
        if (row.GetCampo(Accounts::Account).isEmpty())
            continue;
        const QString currency = row.GetCampo(Accounts::Currency);
        QString value;
        // Opening and balance are converted from the account's own currency, with the base amount
        // passed alongside.
        ComputeCurrency2Amount(currency, row.GetCampo(Accounts::OpeningCurrency),
                               row.GetCampo(Accounts::Opening), value);
        rows.SetCampo(i, Accounts::OpeningCurrency2, value);
        // Emptied before each conversion, so that a call which sets nothing stores an empty cell
        // and not the previous amount.
        value.clear();
        ComputeCurrency2Amount(currency, row.GetCampo(Accounts::BalanceCurrency),
                               rows.At(i).GetCampo(Accounts::Balance), value);
        rows.SetCampo(i, Accounts::BalanceCurrency2, value);
        value.clear();
        // Debit, credit and calculated balance are in base currency already, so the same amount is
        // passed both as the currency amount and as the base amount.
        ComputeCurrency2Amount(base, rows.At(i).GetCampo(Accounts::Debit),
                               rows.At(i).GetCampo(Accounts::Debit), value);
        rows.SetCampo(i, Accounts::DebitCurrency2, value);
        value.clear();
        ComputeCurrency2Amount(base, rows.At(i).GetCampo(Accounts::Credit),
                               rows.At(i).GetCampo(Accounts::Credit), value);
        rows.SetCampo(i, Accounts::CreditCurrency2, value);
        value.clear();
        ComputeCurrency2Amount(base, rows.At(i).GetCampo(Accounts::BalanceCalculated),
                               rows.At(i).GetCampo(Accounts::BalanceCalculated), value);
        rows.SetCampo(i, Accounts::BalanceCalculatedCurrency2, value);
    }
    table->SetRighe(rows);
}

// Empties the book's movements: the transactions shrink to one empty row, and the accounts lose
// their opening, movement, period, prior and balance amounts. Budget is not among the cleared
// columns and stays. No balance is carried forward here.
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
             {Accounts::Debit, Accounts::Credit, Accounts::PeriodBegin, Accounts::PeriodDebit,
              Accounts::PeriodCredit, Accounts::PeriodEnd, Accounts::PeriodTotal, Accounts::Balance,
              Accounts::DebitCurrency, Accounts::CreditCurrency, Accounts::BalanceCurrency,
              Accounts::Opening, Accounts::OpeningCurrency, Accounts::Prior})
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
    // Earlier messages of the document are cleared first, so the list holds the outcome of this
    // check. errorsFound is only ever raised: a true brought in by the caller survives a run that
    // finds nothing.
    if (MsgMgr *messages = ToolMgr::GetMsgMgr()) {
        messages->ClearList(GetDocument(), false);
        messages->SetMsgDisplay(true);
    }
    KDTabDati *table = m_tabMovimenti;
    if (!table)
        return errorsFound;
    // Makes the registration date mandatory for this check alone. The rollback restores the user's
    // setting on every way out.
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
    UpdateCalculatedColumnsVisiting(TransactionVisitor());
}

// Recomputes group index and contra account for every transaction, offering each finished row to
// the visitor. An empty visitor is allowed. One that returns false is not called again, but the
// walk goes on, so the columns are still completed.
void ContDoppia::UpdateCalculatedColumnsVisiting(const TransactionVisitor &visit)
{
    bool visiting = bool(visit);
    KDTabDati *table = m_tabMovimenti;
    if (!table)
        return;
    CalculatedColumnsWalk walk(*this);
    // Written in place: a copy would hold every changed row twice until the walk ends.
    ListaRighe &rows = table->RigheInPlace();
    const int count = rows.GetCount();
    TipoMovDoppia record;
    for (int i = 0; i < count; ++i) {
        // The visitor shows progress, which lets events run: should one of them change the
        // table, the rows held here are no longer its rows, and the walk stops.
        if (rows.GetCount() != count)
            break;
        ReadTransactionRow(i, rows.At(i), record);
        walk.Step(rows, i, record);
        // The record does not read the calculated columns: it stands for the row as written.
        if (visiting)
            visiting = visit(i, rows.At(i), record);
    }
    walk.Finish(table);
}

ContDoppia::CalculatedColumnsWalk::CalculatedColumnsWalk(const ContDoppia &logic)
    : m_rounding(RecalcBaseRounding(logic))
{
}

// Rows must arrive in table order, as the open group is carried from call to call; an empty
// m_groupBalance means none is open. Example: row 4, counted from 0, with only debit account 1000
// and an amount opens group 5. Rows 5 and 6 with only credit accounts and the same date, or none,
// also get index 5 and contra 1000 while the balance is not empty.
void ContDoppia::CalculatedColumnsWalk::Step(ListaRighe &rows, int i, const TipoMovDoppia &record)
{
    // The group index as a number; its text is made only for a row that does not hold it yet,
    // and then once per group.
    const QString &debit = record.debitAccount;
    const QString &credit = record.creditAccount;
    const QString &vat = record.vatAccount;
    const QString &date = record.date;
    const QString amount = record.GetRowAmount();
    bool inGroup = false;
    bool startsGroup = false;
    // A row with both accounts balances by itself. It joins an open group of the same date without
    // altering its balance; otherwise it closes the group and stands alone under its own row
    // number.
    if (!debit.isEmpty() && !credit.isEmpty()) {
        if (m_previousInGroup && !m_groupBalance.isEmpty() && date == m_groupDate) {
            inGroup = true;
        } else {
            m_groupBalance.clear();
            m_groupDate.clear();
            m_contra.clear();
        }
    } else {
        inGroup = true;
        // With no group open, any account, a VAT account included, starts one. With a group open,
        // only a different, non-empty date does, so a row without a date stays in the group.
        if (m_groupBalance.isEmpty())
            startsGroup = !debit.isEmpty() || !credit.isEmpty() || !vat.isEmpty();
        else
            startsGroup = !date.isEmpty() && date != m_groupDate;
        if (startsGroup) {
            m_groupDate = date;
            m_groupNumber = i + 1;
            // If this first amount is empty, the group does not count as open, and the next
            // one-sided row with an account starts another.
            m_groupBalance = amount;
            m_contra = !credit.isEmpty() ? credit : debit;
        } else {
            CStringW balance(m_groupBalance);
            balance.ImportoOperazione(amount, m_rounding, 1);
            m_groupBalance = balance;
        }
    }
    m_previousInGroup = inGroup;
    if (!inGroup)
        m_groupNumber = i + 1;
    // Placed after the group state has been updated: a row without data still takes part in the
    // sequence but gets no cells written.
    if (IsRowWithoutData(rows.At(i)))
        return;
    // A copy: the row's cells may move while the row is written.
    QString held = rows.At(i).CampiValori().Valore(Transactions::ProbableIndexGroup);
    // A text that already matches is kept, so a repeated walk over unchanged rows makes no new
    // strings.
    if (!RecalcIsNumberText(held, m_groupNumber)) {
        if (m_groupIndexOf != m_groupNumber) {
            m_groupIndex = QString::number(m_groupNumber);
            m_groupIndexOf = m_groupNumber;
        }
        held = m_groupIndex;
    }
    // A removal also empties the second map, which SetCampi leaves alone.
    const bool second = startsGroup && rows.At(i).CampiSecondari().HasAnyValue(
                                           Transactions::ContraCalculated, 0, 0);
    if (second) {
        rows.SetCampo(i, Transactions::ProbableIndexGroup, held);
        rows.RemoveCampoAt(i, Transactions::ContraCalculated);
    } else {
        // Both cells in one write: a row that gains both grows once, to its size.
        const ContCampoVoce cells[2] = {
            {Transactions::ProbableIndexGroup, held},
            {Transactions::ContraCalculated, startsGroup ? QString() : m_contra}};
        rows.SetCampi(i, cells, 2);
    }
}

void ContDoppia::CalculatedColumnsWalk::Finish(KDTabDati *table)
{
    // The calculated columns are never stored: the views are told, while the undo history and
    // the document's modified mark are not, so that a journal built for reading balances
    // leaves the book as it was.
    if (table)
        table->NotifyViewAllDataChanged();
}

// Answers no while the account cell cache is on, as it is during the row walk of RecheckAll.
bool ContDoppia::CanReadTransactionsConcurrently() const
{
    return !IsAccountCellCacheOn();
}

// To be called before several threads read transactions. It brings the key indexes of the tables
// they look up in up to date first, because building an index during a lookup would turn a read
// into a write.
void ContDoppia::PrepareConcurrentReading()
{
    for (KDTabDati *table : {m_tabConti, GetTabCategorie(), m_tabCodiciIva, m_tabCambi}) {
        if (table)
            table->RebuildKeyIndexes(false);
    }
}

// ---- Cell editor queries -------------------------------------------------------------------

bool ContDoppia::IsSpecialColumn(int tableId, int row, int columnId)
{
    if (tableId == kiv::tab::Accounts) {
        if (columnId == Accounts::BClass)
            return true;
        // Currency and rate cells count as special only if the book has an exchange rate table,
        // and VAT code cells only if it has a VAT table. Whatever is not decided here is left to
        // ContBase.
        if (columnId == Accounts::Currency && m_tabCambi)
            return true;
        if (columnId == Accounts::VatCode && m_tabCodiciIva)
            return true;
    }
    if (IsTransactionLikeTable(tableId)) {
        if (IsAccountColumn(columnId))
            return true;
        if ((columnId == Transactions::ExchangeCurrency ||
             columnId == Transactions::ExchangeRate) &&
            m_tabCambi)
            return true;
    }
    return ContBase::IsSpecialColumn(tableId, row, columnId);
}

bool ContDoppia::HasParts(int tableId, int columnId)
{
    if (IsTransactionLikeTable(tableId))
        return IsAccountColumn(columnId);
    return tableId == kiv::tab::VatCodes && columnId == VatCodes::VatAccount;
}

void ContDoppia::FormatPartsText(int tableId, int row, int columnId, QString &out, int &length,
                                 const QString &text)
{
    if ((tableId == kiv::tab::Transactions || tableId == kiv::tab::Budget) &&
        IsAccountColumn(columnId)) {
        const TipoCampoConParti parts = NewTipoCampoConto();
        TipoCampoConParti::PartPosInfo info;
        parts.SetPartAtPos(out, length, text, &info);
        // length goes in as the position within the text and comes out as the end of the part just
        // set. If no end is reported, it moves to the end of the text: with 7 characters, an end
        // of 4 gives 4 and a negative one gives 7.
        length = info.end >= 0 ? info.end : out.length();
        return;
    }
    KivAction::FormatPartsText(tableId, row, columnId, out, length, text);
}

bool ContDoppia::IsPartSeparator(int tableId, int /*row*/, int columnId, QChar c)
{
    if ((tableId == kiv::tab::Transactions || tableId == kiv::tab::Budget) &&
        IsAccountColumn(columnId))
        return c == NewTipoCampoConto().separator;
    return false;
}

/*
 * Rebuilds what a cash book derives from its typed rows: postings on accounts and categories,
 * running balances, second-currency amounts, group totals and row states. RecheckAll empties the
 * posted columns and walks the rows again, while UpdateTotals and Recalculate start from the
 * postings already in the tables. Postings must be in place before GroupTotals runs, because it
 * sums what the rows hold, and CheckAccountRows comes after the totals. The paths share m_batch,
 * which is set only during RecheckAll's walk, and the flags in m_datiBase that say whether totals
 * or the whole document still need recalculating.
 */
#include "contcassa.h"

#include "appextention.h"
#include "appglobals.h"
#include "appmsg.h"
#include "cassa_postingbatch.h"
#include "columnids.h"
#include "cstringw.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "msgmgr.h"
#include "strutabella.h"
#include "strutotaligruppi.h"
#include "struvista.h"
#include "tableresetguard.h"
#include "tabledefiners.h"
#include "tipocampoconparti.h"
#include "tipocontincassa.h"
#include "tipomovcassa.h"
#include "tiporiga.h"
#include "waittool.h"
#include "waittoolblocksignals.h"
#include "waittooloperation.h"

#include <initializer_list>

using namespace kiv::col;

namespace {

constexpr int CassaWholeRowRecheck = -1;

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

} // namespace

// ---- Batch operations ---------------------------------------------------------------------

void ContCassa::RunningBalance(bool postMessages)
{
    // Starts from the cash account's opening and adds each row's signed account amount in row
    // order: an opening of 100.00 with amounts of 50.00 and -30.00 gives 150.00, then 120.00. In a
    // book that is not a plain cash book it returns at once, so callers can call it without asking
    // first.
    KDTabDati *table = m_tabMovimenti;
    if (!table || !IsCassaSemplice())
        return;
    const CArrotonda rounding = ColumnContext().amountRounding;
    const bool currency2 = m_datiBase.MultiValuta;
    CStringW running(CashAccountField(CashAccounts::Opening));
    ListaRighe rows = table->GetRighe();
    const int count = rows.GetCount();
    WaitToolOperation operation(AppMsg(AppMsg::RICALCOLOINCORSO).GetText(), count);
    WaitTool *tool = WaitTool::Instance();
    TipoMovCassa record;
    QString amount;
    for (int i = 0; i < count; ++i) {
        // The result of Step is ignored here, unlike in RecheckAll: this walk always runs to its
        // last row, so no row keeps a balance from before the change.
        if (tool)
            tool->Step(1);
        // Before the reading: a row still at an earlier rate would read as a mismatch.
        if (currency2)
            RefreshAmountCurrency2(rows, i);
        // The row comes from the local list, not from the table, which does not hold the refreshed
        // second-currency amount until SetRighe below.
        ReadTransactionRow(i, rows.At(i), record);
        if (postMessages)
            PostTransactionMessages(record);
        if (record.state != rows.At(i).GetStato())
            rows.SetStato(i, record.state);
        // Cleared on every row before anything is written, so a row without data ends up with no
        // balance instead of an old one.
        rows.RemoveCampoAt(i, CashTransactions::Balance);
        if (currency2)
            rows.RemoveCampoAt(i, CashTransactions::BalanceCurrency2);
        if (AccountAmountSigned(record, amount))
            running.ImportoAddiziona(amount, rounding);
        if (!IsRowWithoutData(rows.At(i))) {
            rows.SetCampo(i, CashTransactions::Balance, running);
            // Converted as the cash account's balance is, not summed from the rows' converted
            // amounts: the last row's balance is the account's, with no rounding drift.
            if (currency2)
                rows.SetCampo(i, CashTransactions::BalanceCurrency2, ToCurrency2(running));
        }
    }
    // The running balance is computed, never typed: the views are told, the history is not.
    table->SetRighe(rows);
    table->NotifyViewColumnDataChanged(CashTransactions::Balance);
    if (currency2) {
        table->NotifyViewColumnDataChanged(CashTransactions::AmountCurrency2);
        table->NotifyViewColumnDataChanged(CashTransactions::BalanceCurrency2);
    }
    if (count > 0)
        table->NotifyViewHeaderDataChanged(Qt::Vertical, 0, count);
    operation.End();
}

// Brings the typed rows' second-currency amounts to the current rate without touching balances.
// RunningBalance does the same per row for a plain cash book, which is why Recalculate calls this
// only for the other books.
void ContCassa::TransactionsCurrency2Amounts()
{
    KDTabDati *table = m_tabMovimenti;
    if (!table || !m_datiBase.MultiValuta)
        return;
    ListaRighe rows = table->GetRighe();
    bool changed = false;
    // The call stands to the left of the ||, so it runs for each row; the other way round, the
    // first changed row would stop the refresh of those after it.
    for (int i = 0; i < rows.GetCount(); ++i)
        changed = RefreshAmountCurrency2(rows, i) || changed;
    if (!changed)
        return;
    table->SetRighe(rows);
    table->NotifyViewColumnDataChanged(CashTransactions::AmountCurrency2);
}

// Converts the four basic-currency columns of each row that has an account id. The result is
// written straight to the table without telling the views; GroupTotals, which calls this first,
// notifies these columns after totalling.
void ContCassa::Currency2Columns(KDTabDati *table)
{
    if (!table || !m_datiBase.MultiValuta)
        return;
    ListaRighe rows = table->GetRighe();
    const int columns[][2] = {{CashAccounts::OpeningCurrency2, CashAccounts::Opening},
                              {CashAccounts::BalanceCurrency2, CashAccounts::Balance},
                              {CashAccounts::IncomeCurrency2, CashAccounts::Income},
                              {CashAccounts::ExpensesCurrency2, CashAccounts::Expenses}};
    // Emptied on all rows first: rows without an account id are skipped below and empty
    // conversions are not written, so either would otherwise keep a figure from an earlier rate.
    for (const auto &c : columns)
        rows.RemoveCampoAll(c[0]);
    for (int i = 0; i < rows.GetCount(); ++i) {
        if (rows.At(i).GetCampo(CashAccounts::Account).isEmpty())
            continue;
        for (const auto &c : columns) {
            const QString value = ToCurrency2(rows.At(i).GetCampo(c[1]));
            if (!value.isEmpty())
                rows.SetCampo(i, c[0], value);
        }
    }
    table->SetRighe(rows);
}

// Totals one table, accounts or categories, by its group columns, then derives the two difference
// columns. It only adds up what the rows hold, so postings must already be there.
void ContCassa::GroupTotals(KDTabDati *table)
{
    if (!table)
        return;
    // Has to run before the totaliser, which sums the converted columns too, with the second
    // currency's own decimals and rounding.
    if (m_datiBase.MultiValuta)
        Currency2Columns(table);
    const CArrotonda rounding = ColumnContext().amountRounding;
    StruTotaliGruppi totaliser(rounding.decimals, rounding);
    totaliser.groupColumn = CashAccounts::Group;
    totaliser.parentColumn = CashAccounts::Gr;
    for (const int id :
         {CashAccounts::Opening, CashAccounts::Income, CashAccounts::Expenses,
          CashAccounts::Balance, CashAccounts::Budget, CashAccounts::BudgetDifference,
          CashAccounts::Prior, CashAccounts::PriorDifference, CashAccounts::PeriodBegin,
          CashAccounts::PeriodIncome, CashAccounts::PeriodExpenses, CashAccounts::PeriodEnd,
          CashAccounts::PeriodTotal})
        totaliser.AggiungiColonna(id);
    if (m_datiBase.MultiValuta) {
        const CArrotonda &second = m_datiBase.DecimaliImportiDivisa2;
        for (const int id : {CashAccounts::OpeningCurrency2, CashAccounts::IncomeCurrency2,
                             CashAccounts::ExpensesCurrency2, CashAccounts::BalanceCurrency2})
            totaliser.AggiungiColonnaParam(id, second.decimals, second);
    }
    const StruVista &columns = table->GetStruttura().GetColonne();
    for (const int id : GetUserAmountColumns(&columns))
        totaliser.AggiungiColonna(id);
    totaliser.TotalizzaTabella(table);
    // The differences are taken after the totals because they read Balance, Budget and Prior,
    // which on total rows are only final once the totaliser has run.
    SetDifferenceColumn(table, CashAccounts::Balance, CashAccounts::Budget,
                        CashAccounts::BudgetDifference, rounding.decimals, rounding);
    SetDifferenceColumn(table, CashAccounts::Balance, CashAccounts::Prior,
                        CashAccounts::PriorDifference, rounding.decimals, rounding);
    // One flag serves both tables: UpdateTotals tests it once, before its two calls of this
    // method, and RecheckAll raises it again after these totals would have been due if its walk
    // was stopped.
    m_datiBase.DeveRicalcolareTotali = false;
    for (const int id : totaliser.GetColumnIds())
        table->NotifyViewColumnDataChanged(id);
    table->NotifyViewColumnDataChanged(CashAccounts::BudgetDifference);
    table->NotifyViewColumnDataChanged(CashAccounts::PriorDifference);
    if (table->GetRowCount() > 0)
        table->NotifyViewHeaderDataChanged(Qt::Vertical, 0, table->GetRowCount());
}

// Reads each row again to work out its error state, such as an id present in both accounts and
// categories. One record is reused for all rows.
void ContCassa::CheckAccountRows(KDTabDati *table, bool postMessages)
{
    if (!table)
        return;
    TipoContiCassa record;
    const int count = table->GetRowCount();
    for (int i = 0; i < count; ++i) {
        const TipoRiga &row = table->GetRighe().At(i);
        ReadAccountRow(table, i, row, record);
        if (postMessages)
            PostAccountRowMessages(table, record);
        // Written only when it differs, so a table whose states are already right is not changed
        // at all.
        if (record.state != row.GetStato())
            table->SetRowAttribute(i, record.state);
    }
}

// The automatic refresh: it does nothing unless totals are marked as due, and leaves them due when
// recalculation is set to manual. It posts no messages, unlike Recalculate.
void ContCassa::UpdateTotals(bool enabled)
{
    if (!enabled || !m_datiBase.DeveRicalcolareTotali || m_datiBase.RicalcoloManuale)
        return;
    const WaitToolBlockSignals silence;
    RunningBalance(false);
    GroupTotals(m_tabCategorie);
    GroupTotals(m_tabConti);
    CheckAccountRows(m_tabCategorie, false);
    CheckAccountRows(m_tabConti, false);
}

// Runs whatever the flags say, manual recalculation included, and posts the messages of account
// and category rows. Transaction messages are not posted here, and the postings themselves are not
// rebuilt; that takes RecheckAll.
void ContCassa::Recalculate()
{
    // A plain cash book's running balance brings its rows to the current rate as well.
    if (!IsCassaSemplice())
        TransactionsCurrency2Amounts();
    RunningBalance(false);
    GroupTotals(m_tabCategorie);
    GroupTotals(m_tabConti);
    CheckAccountRows(m_tabCategorie, true);
    CheckAccountRows(m_tabConti, true);
}

// Rebuilds everything from the rows: empties the posted columns, walks the tables while collecting
// postings in a batch, writes the batch once, then makes balances and totals. The walk can be
// interrupted, in which case what was collected is still written but the document stays marked for
// recalculation.
void ContCassa::RecheckAll()
{
    KDTabDati *categories = m_tabCategorie;
    KDTabDati *accounts = m_tabConti;
    KDTabDati *transactions = m_tabMovimenti;
    KDTabDati *vatCodes = m_tabCodiciIva;
    // One notification per table for the whole walk instead of one per changed cell.
    using kiv::TableResetGuard;
    TableResetGuard categoriesViews(categories, TableResetGuard::Kind::AllData);
    TableResetGuard accountsViews(accounts, TableResetGuard::Kind::AllData);
    TableResetGuard transactionsViews(transactions, TableResetGuard::Kind::AllData);
    TableResetGuard vatCodesViews(vatCodes, TableResetGuard::Kind::AllData);

    MsgMgr *messages = ToolMgr::GetMsgMgr();
    if (messages) {
        messages->ClearList(GetDocument(), false);
        messages->SetMsgDisplay(true);
    }
    RebuildAccountIndexes(true);
    // Cleared before the walk; the branch for a stopped walk at the end raises both flags again.
    m_datiBase.DeveRicalcolareTotali = false;
    m_datiBase.DeveRicalcolareTutto = false;
    m_datiBase.DifferenzaMovimenti.clear();

    // Transactions come last, after the rows of the accounts, categories and VAT codes they refer
    // to have been rechecked.
    KDTabDati *walked[] = {categories, accounts, vatCodes, transactions};
    long rowCount = 0;
    for (const KDTabDati *table : walked) {
        if (table)
            rowCount += table->GetRowCount();
    }
    WaitToolOperation operation(AppMsg(AppMsg::RICALCOLOINCORSO).GetText(), rowCount);
    WaitTool *tool = WaitTool::Instance();

    // The batch is added to what the cells hold, so old postings must go first: without this, a
    // second recheck would count every amount twice.
    ResetPeriodColumns();
    for (KDTabDati *table : {categories, accounts})
        RemoveColumns(table, {CashAccounts::Income, CashAccounts::Expenses,
                              CashAccounts::Balance, CashAccounts::BudgetDifference});

    bool stopped = false;
    PostingBatch batch;
    // Points to a local object, so it must be set back to nullptr after the loop and before this
    // method returns.
    m_batch = &batch;
    for (KDTabDati *table : walked) {
        if (!table || stopped)
            continue;
        const int tableId = table->GetId();
        const int count = table->GetRowCount();
        for (int i = 0; i < count; ++i) {
            const bool goOn = tool ? tool->Step(1) : true;
            // Either a refused progress step or a false result from the row ends the walk, and the
            // stopped flag then skips the remaining tables.
            if (!goOn || !CallRowEntered(tableId, i, CassaWholeRowRecheck)) {
                if (messages)
                    messages->AddMsg(AppMsg(AppMsg::RICALCOLOINTER), GetDocument());
                stopped = true;
                break;
            }
        }
    }
    m_batch = nullptr;

    // What the walk posted goes into the rows once.
    const CArrotonda rounding = ColumnContext().amountRounding;
    for (KDTabDati *table : {categories, accounts}) {
        const auto &sums = table == categories ? batch.categories : batch.accounts;
        if (!table || sums.isEmpty())
            continue;
        ListaRighe rows = table->GetRighe();
        for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
            // The keys are row indexes; one outside the table is passed over.
            if (it.key() < 0 || it.key() >= rows.GetCount())
                continue;
            for (size_t k = 0; k < PostingBatch::Columns.size(); ++k) {
                // A zero sum is not written, so a cell without movements stays empty.
                if (it.value()[k].IsZero())
                    continue;
                const int column = PostingBatch::Columns[k];
                CStringW value(rows.At(it.key()).GetCampo(column));
                // Added to the cell's value, not put in its place: 100.00 in the cell and 25.50 in
                // the batch give 125.50.
                value.SetDecimal(value.ConvToDecimal() + it.value()[k], rounding, false);
                rows.SetCampo(it.key(), column, value);
            }
        }
        table->SetRighe(rows);
    }
    // DifferenzaMovimenti was emptied before the walk, so it stays empty when the postings
    // balance.
    if (!batch.difference.IsZero()) {
        CStringW difference;
        difference.SetDecimal(batch.difference, rounding, false);
        m_datiBase.DifferenzaMovimenti = difference;
    }

    if (!stopped) {
        RunningBalance(false);
        GroupTotals(categories);
        GroupTotals(accounts);
    } else {
        // The rows not walked still lack their postings: the document must say so until a
        // recheck runs to its end, also once saved.
        m_datiBase.DeveRicalcolareTutto = true;
        m_datiBase.DeveRicalcolareTotali = true;
    }

    // Ended only after the totals, so the views refresh once, on the final figures.
    for (TableResetGuard *guard :
         {&categoriesViews, &accountsViews, &transactionsViews, &vatCodesViews})
        guard->End();
    if (messages)
        messages->SetMsgDisplay(true);
    operation.End();
}

// Posts messages for rows in state 2 and marks them. errorsFound is only ever raised, never reset,
// so a caller can carry it through several checks and must initialise it.
bool ContCassa::CheckTransactionRows(bool &errorsFound)
{
    if (MsgMgr *messages = ToolMgr::GetMsgMgr()) {
        messages->ClearList(GetDocument(), false);
        messages->SetMsgDisplay(true);
    }
    // In a plain cash book this already stores the row states; in other books it does nothing, so
    // the loop below sets state 2 itself.
    RunningBalance(false);
    KDTabDati *table = m_tabMovimenti;
    if (!table)
        return errorsFound;
    const int count = table->GetRowCount();
    TipoMovCassa record;
    for (int i = 0; i < count; ++i) {
        ReadTransactionRow(i, table->GetRighe().At(i), record);
        if (record.state != 2)
            continue;
        PostTransactionMessages(record);
        table->SetRowAttribute(i, 2);
        errorsFound = true;
    }
    return errorsFound;
}

// Gives each row without an account the number of the nearest row above that has one. With
// accounts on rows 1 and 4, rows 2 and 3 get 1 and row 5 gets 4; the rows with an account are not
// written to.
void ContCassa::UpdateTransactionsCalculatedColumns()
{
    KDTabDati *table = m_tabMovimenti;
    if (!table)
        return;
    ListaRighe rows = table->GetRighe();
    const int count = rows.GetCount();
    WaitToolOperation operation(count);
    WaitTool *tool = WaitTool::Instance();
    // Only whether ReadTransactionRow would find an account id matters here, and that needs
    // the account's text alone: reading every row in full was most of this walk, which each
    // journal makes.
    const bool plain = IsCassaSemplice();
    // Mirrors ReadTransactionRow, where each non-empty row of a plain cash book takes the cash
    // account's id. The two must change together, or the groups would no longer match the accounts
    // read.
    const bool cashAccount = plain && !CashAccountId().isEmpty();
    const TipoCampoConParti parts = NewTipoCampoConto();
    // Progress in steps of this many rows: a step per row cost as much as the rest of the walk.
    constexpr int kRowsPerStep = 256;
    int group = 0;
    int groupIndexOf = 0;
    QString groupIndex;
    bool changed = false;
    for (int i = 0; i < count; ++i) {
        if (tool && i % kRowsPerStep == kRowsPerStep - 1)
            tool->Step(kRowsPerStep);
        const TipoRiga &row = rows.At(i);
        bool withAccount = false;
        if (IsGeneratedRow(row))
            withAccount = false;
        else if (plain && !row.IsEmpty())
            withAccount = cashAccount;
        else
            withAccount = HasTransactionAccount(
                row.CampiValori().Valore(CashTransactions::Account), parts);
        if (withAccount) {
            group = i + 1;
            continue;
        }
        // Skipped without ending the group: rows after a blank one still belong to the account
        // above it.
        if (IsRowWithoutData(row))
            continue;
        // The text of the group's number is made once per group, and only for a row that
        // does not hold it yet.
        const QString &held = row.CampiValori().Valore(Transactions::ProbableIndexGroup);
        // No account has come yet, so there is no group: a number left from before is removed, and
        // a row without one is not counted as a change.
        if (group == 0) {
            if (held.isEmpty())
                continue;
            rows.RemoveCampoAt(i, Transactions::ProbableIndexGroup);
        } else {
            // groupIndexOf starts at 0 while groups start at 1, so the first group always gets its
            // text made.
            if (groupIndexOf != group) {
                groupIndex = QString::number(group);
                groupIndexOf = group;
            }
            if (held == groupIndex)
                continue;
            rows.SetCampo(i, Transactions::ProbableIndexGroup, groupIndex);
        }
        changed = true;
    }
    // Reports the rows after the last full step: with 600 rows the loop reports 256 twice and this
    // the other 88.
    if (tool && count % kRowsPerStep != 0)
        tool->Step(count % kRowsPerStep);
    // The calculated columns are never stored: the views are told, the undo history is not.
    if (changed)
        table->SetRighe(rows);
    operation.End();
}

/*
 * Keeps account balances and the movements difference in step with each edited row. A change
 * arrives twice, through RowLeaving with the old values still stored and through RowEntered with
 * the new ones, and the flag passed on as after decides whether amounts are taken out or put in.
 * CompleteAndReadRow fills in derived columns and yields the record that the Post methods work
 * from; PostIntoRow sends amounts to the account row or to m_batch. m_writingOwnRow silences the
 * dispatch while the class stores a row itself.
 */
#include "contcassa.h"

#include "cassa_postingbatch.h"
#include "columnids.h"
#include "cstringw.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "tabledefiners.h"
#include "tipocontincassa.h"
#include "tipomovcassa.h"
#include "tiporiga.h"

#include <QScopedValueRollback>

using namespace kiv::col;

namespace {

// These stand in for a column id when a change concerns the entire row. Both count as posted
// columns and make AccountRowChanged recompute the balance.
constexpr int WholeRowRecheck = -1;
constexpr int WholeRowReplaced = -2;

// SetCampoChecked operations.
constexpr int OpSet = 0;
constexpr int OpClear = 3;

// The transaction columns whose change moves the row's postings.
bool IsPostedColumn(int c)
{
    // A change in a column not listed here neither completes the row nor posts anything. Leaving
    // and entering must use the same list, or an amount would be taken out and not put back.
    switch (c) {
    case Transactions::Date:
    case Transactions::Cc1:
    case Transactions::Cc2:
    case Transactions::Cc3:
    case Transactions::VatCode:
    case Transactions::VatPercentCC:
    case Transactions::VatPercentNonDeductible:
    case Transactions::VatAmountType:
    case CashTransactions::Category:
    case CashTransactions::Income:
    case CashTransactions::Expenses:
    case CashTransactions::Account:
    case WholeRowRecheck:
    case WholeRowReplaced:
        return true;
    default:
        return false;
    }
}

bool IsWholeRow(int column)
{
    return column == WholeRowRecheck || column == WholeRowReplaced;
}

} // namespace

// ---- Dispatch ---------------------------------------------------------------------------

bool ContCassa::RowLeaving(int tableId, int row, int column)
{
    // A write made by this class itself is ignored, since its postings are already being handled.
    // The data unit test keeps changes of tables the document does not hold away from the
    // handlers.
    if (m_writingOwnRow || !GetDocument() || !GetDocument()->GetDataUnit(tableId))
        return true;
    switch (tableId) {
    case kiv::tab::Accounts:
    case kiv::tab::Categories:
        AccountRowChanged(false, GetTabellaConti(tableId), row, column);
        break;
    case kiv::tab::Transactions:
        TransactionRowChanged(false, row, column);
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

bool ContCassa::RowEntered(int tableId, int row, int column)
{
    if (m_writingOwnRow || !GetDocument() || !GetDocument()->GetDataUnit(tableId))
        return true;
    switch (tableId) {
    case kiv::tab::Accounts:
    case kiv::tab::Categories:
        AccountRowChanged(true, GetTabellaConti(tableId), row, column);
        break;
    case kiv::tab::Transactions:
        TransactionRowChanged(true, row, column);
        break;
    case kiv::tab::Budget:
        BudgetRowChanged(true, row, column);
        break;
    case kiv::tab::VatCodes:
        UpdateVatCodeRow(true, row, column);
        break;
    // Memorized rows post nothing, so they have a case only here, where values are cleared, and
    // none in RowLeaving.
    case kiv::tab::MemorizedRows:
        ClearProtectedValues(tableId, row, column);
        break;
    default:
        break;
    }
    return true;
}

bool ContCassa::NotifyRowChanged(int tableId, TipoRiga &row)
{
    if (tableId != kiv::tab::Transactions || !m_tabMovimenti || !m_datiBase.ConIva)
        return false;
    // The index is -1 because the row comes from the caller and not from a table position. Without
    // force, a code already in the row stays.
    return VatCodeFromCategory(row, -1, false);
}

// ---- Accounts and Categories ------------------------------------------------------------

void ContCassa::AccountRowChanged(bool after, KDTabDati *table, int rowIndex, int columnId)
{
    // Nothing has to be taken out before an account changes, so only the second pass does any
    // work.
    if (!after || !table)
        return;
    switch (columnId) {
    case CashAccounts::Group:
    case CashAccounts::Account:
    case CashAccounts::Gr:
    case CashAccounts::Opening:
    case WholeRowRecheck:
    case WholeRowReplaced:
        break;
    // These columns do not enter the row's own balance, so marking the totals is enough and the
    // row is not even read.
    case CashAccounts::Budget:
    case CashAccounts::Prior:
        m_datiBase.DeveRicalcolareTotali = true;
        return;
    default:
        if (IsUserAmountColumn(table, columnId))
            m_datiBase.DeveRicalcolareTotali = true;
        return;
    }

    TipoRiga copy;
    if (!table->GetRiga(rowIndex, copy))
        return;
    TipoContiCassa record;
    ReadAccountRow(table, rowIndex, copy, record);

    if (columnId == CashAccounts::Account && rowIndex > 0) {
        // A new account typed below one of a group joins that group.
        TipoRiga withoutId = copy;
        withoutId.RemoveCampo(CashAccounts::Account);
        // The row counts as new only if the account id is its sole content; one that already has a
        // description, say, keeps its Gr as it is. The search then climbs past empty rows to the
        // nearest filled one.
        if (withoutId.IsEmpty()) {
            TipoRiga above;
            int i = rowIndex - 1;
            for (; i >= 0; --i) {
                table->GetRiga(i, above);
                if (!above.IsEmpty())
                    break;
            }
            // If the filled row above is account 1000 with Gr 10, an id typed below it gets Gr 10.
            // A row above without an account id, or without a Gr, passes nothing on.
            if (i >= 0 && !above.GetCampo(CashAccounts::Account).isEmpty() &&
                !above.GetCampo(CashAccounts::Gr).isEmpty()) {
                copy.CopyCampo(CashAccounts::Gr, above);
                {
                    QScopedValueRollback<bool> guard(m_writingOwnRow, true);
                    table->SetRiga(rowIndex, copy);
                }
                // The row and its record are read again, because the record built earlier does not
                // have the new Gr, and its messages and state are used below.
                table->GetRiga(rowIndex, copy);
                ReadAccountRow(table, rowIndex, copy, record);
            }
        }
    }

    if (columnId == CashAccounts::Opening || IsWholeRow(columnId)) {
        const CArrotonda rounding = ColumnContext().amountRounding;
        // Opening 100.00, income 50.00 and expenses 30.00 give 120.00: operation 1 adds, 2
        // subtracts. The cell is written only if the resulting text differs.
        CStringW balance(copy.GetCampo(CashAccounts::Opening));
        balance.ImportoOperazione(copy.GetCampo(CashAccounts::Income), rounding, 1);
        balance.ImportoOperazione(copy.GetCampo(CashAccounts::Expenses), rounding, 2);
        QString value = balance;
        if (value != copy.GetCampo(CashAccounts::Balance))
            table->SetCampoChecked(rowIndex, CashAccounts::Balance, value, rounding.decimals,
                                   rounding.method, value.isEmpty() ? OpClear : OpSet);
    }

    m_datiBase.DeveRicalcolareTotali = true;
    PostAccountRowMessages(table, record);
    if (record.state != table->GetStatoRiga(rowIndex))
        table->SetRowAttribute(rowIndex, record.state);
}

// ---- Transactions and Budget ------------------------------------------------------------

bool ContCassa::CompleteAndReadRow(KDTabDati *table, bool after, bool withLock, int rowIndex,
                                   int columnId, TipoMovCassa &record)
{
    TipoRiga original;
    if (!table->GetRiga(rowIndex, original))
        return false;
    TipoRiga copy = original;
    // A locked transaction is not completed, so no derived column is rewritten; messages, state
    // and postings still follow. The Budget table passes withLock false and is completed whatever
    // its protection.
    const bool complete =
        after && (!withLock || original.GetProtezione() != TipoRiga::PROT_BLOCCATA);
    if (complete) {
        if (withLock)
            RemoveLockValues(copy);
        if (m_datiBase.ConIva) {
            // The category may bring its own VAT code, which has to be in the copy before
            // ReadVatCodeRow and CalculatedColumns use it. Force is on, so picking another
            // category replaces a code already in the row.
            if (columnId == CashTransactions::Category)
                VatCodeFromCategory(copy, rowIndex, true);
            if (columnId == CashTransactions::Category || columnId == Transactions::VatCode)
                ReadVatCodeRow(copy, true, true);
        }
        CalculatedColumns(copy, rowIndex);
        // The Transactions table of a kind with a second currency has the column; the
        // Budget table has none.
        if (m_datiBase.MultiValuta && table == m_tabMovimenti)
            copy.SetCampo(CashTransactions::AmountCurrency2, AmountCurrency2Of(copy));
    }

    // Reads the completed copy, not the stored row, so the amounts posted later are those that
    // will be saved. On the leaving pass the copy is still equal to the stored row.
    ReadTransactionRow(rowIndex, copy, record);

    if (after) {
        if (withLock)
            PostTransactionMessages(record);
        bool stateChanged = false;
        if (record.state != copy.GetStato()) {
            copy.SetStato(record.state);
            stateChanged = true;
        }
        if (complete) {
            SetCalculatedRowAmounts(copy, record);
            QString amount;
            AccountAmountSigned(record, amount);
            copy.SetCampoIfChanged(AccountCard::AccountAmount, amount);
            CategoryAmountSigned(record, amount);
            copy.SetCampoIfChanged(AccountCard::CategoryAmount, amount);
            if (IsEntrateUscite())
                CopyAccountDescription(record.accountRow, kiv::tab::Accounts, copy,
                                       CashTransactions::AccountDes);
            CopyAccountDescription(record.categoryRow, record.categoryTable, copy,
                                   CashTransactions::CategoryDes);
            CopyAccountDescription(record.vatAccountRow, record.vatAccountTable, copy,
                                   Transactions::VatAccountDes);
            CopyAccountDescription(record.cc[0].ccRow, record.cc[0].ccTable, copy,
                                   Transactions::Cc1Des);
            CopyAccountDescription(record.cc[1].ccRow, record.cc[1].ccTable, copy,
                                   Transactions::Cc2Des);
            CopyAccountDescription(record.cc[2].ccRow, record.cc[2].ccTable, copy,
                                   Transactions::Cc3Des);
        }
        // Compared as a whole: every completion step may have changed the copy.
        if (stateChanged || !(copy == original)) {
            {
                // Without the guard, storing the copy could come back through RowLeaving and
                // RowEntered and post the amounts a second time.
                QScopedValueRollback<bool> guard(m_writingOwnRow, true);
                table->SetRiga(rowIndex, copy);
            }
            if (stateChanged)
                table->NotifyViewHeaderDataChanged(Qt::Vertical, rowIndex, 1);
        }
    }
    // Ignored rows give false, so TransactionRowChanged posts nothing for them. A row that was
    // ignored and becomes valid is therefore only added, with nothing taken out first.
    return !record.ignored;
}

void ContCassa::TransactionRowChanged(bool after, int rowIndex, int columnId)
{
    KDTabDati *table = m_tabMovimenti;
    if (!table || !IsPostedColumn(columnId))
        return;
    TipoMovCassa record;
    if (!CompleteAndReadRow(table, after, true, rowIndex, columnId, record))
        return;
    m_datiBase.DeveRicalcolareTotali = true;
    // Before the change the stored row's amounts come out, after it the new ones go in.
    PostAccountAmount(record, after);
    PostCategoryAmount(record, after);
    PostCostCentreAmount(record, 2, after);
    PostCostCentreAmount(record, 0, after);
    PostCostCentreAmount(record, 1, after);
    if (m_datiBase.ConIva)
        PostVatAmount(record, after);
}

void ContCassa::BudgetRowChanged(bool after, int rowIndex, int columnId)
{
    KDTabDati *table = m_tabBudget;
    if (!table || !IsPostedColumn(columnId))
        return;
    TipoMovCassa record;
    // A budget row is completed and checked; it posts nothing.
    CompleteAndReadRow(table, after, false, rowIndex, columnId, record);
}

bool ContCassa::VatCodeFromCategory(TipoRiga &row, int rowIndex, bool force)
{
    TipoMovCassa record;
    ReadTransactionRow(rowIndex, row, record);
    // With code A in the row and B in the category, force gives the row B, and without force A
    // stays. A category without a code leaves the row alone in either case.
    if (!force && !record.vatCodeColumn.isEmpty())
        return false;
    if (!record.categoryFound)
        return false;
    QString code;
    GetAccountCell(record.categoryTable, record.categoryRow, CashAccounts::VatCode, code);
    if (code.isEmpty() || code == row.GetCampo(Transactions::VatCode))
        return false;
    row.SetCampo(Transactions::VatCode, code);
    return true;
}

// ---- Postings -----------------------------------------------------------------------------

namespace {

// The difference moves with an amount of Accounts and against one of Categories.
void MoveDifference(QString &difference, const QString &amount, bool add, int tableId,
                    const CArrotonda &rounding)
{
    if (amount.isEmpty())
        return;
    // Adding 100.00 in Accounts raises the difference by 100.00 and adding 100.00 in Categories
    // lowers it by as much, so the two together leave it unchanged. Removing reverses both signs.
    const bool plus = (tableId == kiv::tab::Accounts) == add;
    CStringW value(difference);
    value.ImportoOperazione(amount, rounding, plus ? 1 : 2);
    difference = value;
}

} // namespace

void ContCassa::PostIntoRow(const QString &amount, int tableId, int row, bool add)
{
    // A negative row receives no posting. Callers that move the difference do so before this test
    // and independently of it.
    if (amount.isEmpty() || row < 0)
        return;
    // While a batch is open the amount goes to it instead of the account row. The callers send the
    // difference the same way, so that both parts of a posting stay together.
    if (m_batch) {
        m_batch->Post(tableId, row, amount, add);
        return;
    }
    SetAmountInAccountRow(amount, tableId, row, add, 1);
}

void ContCassa::PostAccountAmount(const TipoMovCassa &record, bool add)
{
    QString amount;
    if (!AccountAmountSigned(record, amount))
        return;
    const CArrotonda rounding = ColumnContext().amountRounding;
    if (m_batch)
        m_batch->PostDifference(kiv::tab::Accounts, amount, add);
    else
        MoveDifference(m_datiBase.DifferenzaMovimenti, amount, add, kiv::tab::Accounts, rounding);
    PostIntoRow(amount, kiv::tab::Accounts, record.accountRow, add);
}

void ContCassa::PostCategoryAmount(const TipoMovCassa &record, bool add)
{
    QString amount;
    if (!CategoryAmountSigned(record, amount))
        return;
    const CArrotonda rounding = ColumnContext().amountRounding;
    if (m_batch)
        m_batch->PostDifference(record.categoryTable, amount, add);
    else
        MoveDifference(m_datiBase.DifferenzaMovimenti, amount, add, record.categoryTable,
                       rounding);
    PostIntoRow(amount, record.categoryTable, record.categoryRow, add);
}

void ContCassa::PostCostCentreAmount(const TipoMovCassa &record, int centre, bool add)
{
    QString amount;
    QString amountCurrency;
    // A centre other than 0 or 1 selects the third getter, but the value is also the index into
    // cc, so it must lie between 0 and 2.
    const bool available = centre == 0   ? record.GetCc1Amounts(amount, amountCurrency)
                           : centre == 1 ? record.GetCc2Amounts(amount, amountCurrency)
                                         : record.GetCc3Amounts(amount, amountCurrency);
    if (!available)
        return;
    const TipoMovBase::CentroCosto &cc = record.cc[centre];
    // Cost centre amounts go only into their own row; unlike the other postings they do not move
    // the difference.
    PostIntoRow(amount, cc.ccTable, cc.ccRow, add);
}

// The VAT amount moves the difference according to the table of its account: with it in Accounts,
// against it in Categories.
void ContCassa::PostVatAmount(const TipoMovCassa &record, bool add)
{
    QString amount;
    QString amountCurrency;
    if (!record.GetVatAccountAmounts(amount, amountCurrency))
        return;
    const CArrotonda rounding = ColumnContext().amountRounding;
    if (m_batch)
        m_batch->PostDifference(record.vatAccountTable, amount, add);
    else
        MoveDifference(m_datiBase.DifferenzaMovimenti, amount, add, record.vatAccountTable,
                       rounding);
    PostIntoRow(amount, record.vatAccountTable, record.vatAccountRow, add);
}

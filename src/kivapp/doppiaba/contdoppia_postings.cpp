/*
 * Keeps account balances, totals rows and balance differences in step with changes to
 * transactions, budget and accounts. A change comes in two passes: with add false the old amounts
 * of the row are taken out, with add true the row is completed, stored and its new amounts put in.
 * Completion works on a copy of the row, filling VAT code, currency cells and registered amounts,
 * and a record read from that copy feeds the posting. While m_totalsBatch exists most sums are
 * gathered there instead of being written cell by cell. Both passes must accept the same columns,
 * or the sums drift.
 */
#include "contdoppia.h"

#include "appextention.h"
#include "calcoloivariga.h"
#include "carrotonda.h"
#include "cdecimal.h"
#include "columnids.h"
#include "contdoppia_totalsbatch.h"
#include "cstringw.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "rowcolumns.h"
#include "storicocambi.h"
#include "tipocampoconparti.h"
#include "tipocontidoppia.h"
#include "tipomovdoppia.h"
#include "tiporiga.h"

#include <QScopedValueRollback>

#include <array>

using namespace kiv::col;

namespace {

// Accounts columns.

// Transactions columns.

constexpr int WholeRowRecheck = -1;
// Both values are passed where a column id is expected and mean the whole row. They are negative,
// and the tests here treat the two alike.
constexpr int WholeRowReplaced = -2;

// SetCampoChecked operations.
constexpr int OpSet = 0;
// Addition and subtraction are also the operation codes that ImportoOperazione takes in
// AddAmounts.
constexpr int OpAdd = 1;
constexpr int OpSubtract = 2;
constexpr int OpClear = 3;

// Tells whether a change of the column can alter what a row posts. A column not listed, such as
// the description, leaves the sums alone, and the handlers return at once in both passes. A new
// column that influences an amount has to be added here, or its change would not reach the
// balances.
bool IsPostedTransactionColumn(int c)
{
    switch (c) {
    case Transactions::Date:
    case Transactions::Cc1:
    case Transactions::Cc2:
    case Transactions::Cc3:
    case Transactions::VatCode:
    case Transactions::VatPercentCC:
    case Transactions::VatPercentNonDeductible:
    case Transactions::VatAmountType:
    case Transactions::AccountDebit:
    case Transactions::AccountCredit:
    case Transactions::Amount:
    case Transactions::ExchangeCurrency:
    case Transactions::AmountCurrency:
    case Transactions::ExchangeRate:
    case WholeRowRecheck:
    case WholeRowReplaced:
        return true;
    default:
        return false;
    }
}

// Without a document the fallback is 2 decimals with half-even rounding, so the callers need no
// test of their own.
CArrotonda BaseRounding(const ContBase &logic)
{
    const KivCartella *document = logic.GetDocument();
    if (!document)
        return CArrotonda(2, CArrotonda::ARROT_HALF_EVEN);
    return CArrotonda(document->GetDatiBase().decimaliImporto, document->GetDatiBase().arrotonda);
}

// Stores the amount in the cell through the checked setter, so that the cell's own hooks
// run; an empty amount clears the cell.
void StoreAmount(KDTabDati *table, int row, int column, const QString &amount,
                 const CArrotonda &rounding)
{
    QString value = amount;
    table->SetCampoChecked(row, column, value, rounding.decimals, rounding.method,
                           value.isEmpty() ? OpClear : OpSet);
}

// Gives a + b - c, rounded at each of the two steps. An opening of 100.00 with debit 50.00 and
// credit 30.00 gives a balance of 120.00.
QString AddAmounts(const QString &a, const QString &b, const QString &c, const CArrotonda &rounding)
{
    CStringW total(a);
    total.ImportoOperazione(b, rounding, OpAdd);
    total.ImportoOperazione(c, rounding, OpSubtract);
    return total;
}

} // namespace

// ---- Row handlers -------------------------------------------------------------------------

void ContDoppia::TransactionRowChanged(bool add, int rowIndex, int columnId)
{
    // One pass of a transaction change. Only an unlocked row in the add pass is completed; a
    // locked row keeps its cells but is still read and posted, so it counts in the balances like
    // the others.
    KDTabDati *table = m_tabMovimenti;
    if (!table || !IsPostedTransactionColumn(columnId))
        return;
    TipoRiga original;
    if (!table->GetRiga(rowIndex, original))
        return;
    TipoRiga copy = original;
    const bool complete = add && original.GetProtezione() != TipoRiga::PROT_BLOCCATA;
    if (complete)
        CompleteTransactionCopy(copy, rowIndex, columnId);

    TipoMovDoppia record;
    record.rowIndex = rowIndex;
    ReadResetTransactionRow(rowIndex, copy, record);

    // Storing comes before the test for ignored rows, so that such a row still gets its state and
    // messages although it posts nothing.
    if (add)
        StoreCompletedRow(table, rowIndex, original, copy, record, complete);

    if (record.ignored)
        return;
    m_datiBase.DeveRicalcolareTotali = true;
    PostTransactionAmounts(record, add);
}

// Completes the copy in an order that matters: the VAT code from the accounts, then the currency
// cells, which can change Amount, then a VAT code the user typed, and last the registered amounts,
// which are worked out from the Amount and VAT cells set before. Nothing is written to the table
// here.
void ContDoppia::CompleteTransactionCopy(TipoRiga &copy, int rowIndex, int columnId)
{
    // A locked row that is changed loses its lock.
    if (copy.HasCampo(Transactions::LockNumber)) {
        copy.RemoveCampo(Transactions::LockNumber);
        copy.RemoveCampo(Transactions::LockAmount);
        copy.RemoveCampo(Transactions::LockProgressive);
        copy.RemoveCampo(Transactions::LockLine);
    }
    if (m_datiBase.ConIva &&
        (columnId == Transactions::AccountDebit || columnId == Transactions::AccountCredit)) {
        // Forced, so that a change of account replaces a code the row already had.
        SetVatCodeFromAccounts(copy, rowIndex, true);
        ReadVatCodeRow(copy, true, true);
    }
    if (m_datiBase.MultiValuta)
        ApplyCurrencyCompletion(copy, rowIndex, columnId);
    if (m_datiBase.ConIva && columnId == Transactions::VatCode)
        ReadVatCodeRow(copy, true, true);
    UpdateAccountAmountColumns(copy, rowIndex);
}

// Posts the sides and centres of a record, VAT account first. PostReadTransactionAmounts repeats
// this order for a recheck, so a side added here is needed there too.
void ContDoppia::PostTransactionAmounts(const TipoMovDoppia &record, bool add)
{
    if (m_datiBase.ConIva)
        PostVatAccountAmount(record, add, 1);
    PostDebitAccountAmount(record, add, 1);
    PostCreditAccountAmount(record, add, 1);
    PostCc3Amount(record, add, 1);
    PostCc1Amount(record, add, 1);
    PostCc2Amount(record, add, 1);
}

// One pass of a budget change. Unlike a transaction, a budget row posts nothing to accounts or
// totals; its amounts go only into the difference between debit and credit of the budget. The
// currency cells are completed before the VAT code here.
void ContDoppia::BudgetRowChanged(bool add, int rowIndex, int columnId)
{
    KDTabDati *table = m_tabBudget;
    if (!table || !IsPostedTransactionColumn(columnId) || columnId == Transactions::VatAmountType)
        return;
    TipoRiga original;
    if (!table->GetRiga(rowIndex, original))
        return;
    TipoRiga copy = original;
    // The budget has no lock: the row is completed in both passes.
    if (m_datiBase.MultiValuta)
        ApplyCurrencyCompletion(copy, rowIndex, columnId);
    if (m_datiBase.ConIva &&
        (columnId == Transactions::AccountDebit || columnId == Transactions::AccountCredit)) {
        SetVatCodeFromAccounts(copy, rowIndex, true);
        ReadVatCodeRow(copy, true, true);
    }
    if (m_datiBase.ConIva && columnId == Transactions::VatCode)
        ReadVatCodeRow(copy, true, true);
    UpdateAccountAmountColumns(copy, rowIndex);

    TipoMovDoppia record;
    ReadTransactionRow(rowIndex, copy, record);

    // In the remove pass the completion only prepares the amounts that are taken out; the
    // stored row keeps its old values until the change itself replaces them.
    if (add)
        StoreCompletedRow(table, rowIndex, original, copy, record, true);

    if (record.ignored)
        return;
    const CArrotonda rounding = BaseRounding(*this);
    QString amount;
    QString amountCurrency;
    // The three amounts are applied with the same operation and carry their own sign. A row giving
    // 100.00, 22.00 and -122.00 leaves the difference where it was.
    if (record.GetVatAccountAmounts(amount, amountCurrency))
        ApplyAmount(m_datiBase.BudgetDifferenzaDareAvere, amount, add, rounding);
    if (record.GetDebitAccountAmounts(amount, amountCurrency))
        ApplyAmount(m_datiBase.BudgetDifferenzaDareAvere, amount, add, rounding);
    if (record.GetCreditAccountAmounts(amount, amountCurrency))
        ApplyAmount(m_datiBase.BudgetDifferenzaDareAvere, amount, add, rounding);
}

// Posts the messages whether or not the row changed, but writes the row only if completion altered
// a cell or the state. A recheck of a row already in order therefore costs no write.
void ContDoppia::StoreCompletedRow(KDTabDati *table, int rowIndex, const TipoRiga &original,
                                   TipoRiga &copy, const TipoMovDoppia &record, bool complete)
{
    PostTransactionRowMessages(table, record);
    bool stateChanged = false;
    if (CompleteStoredCells(original, copy, record, complete, stateChanged))
        WriteCompletedRow(table, rowIndex, copy, stateChanged);
}

// Returns true when the copy must be written back. stateChanged is reported apart because the row
// header has to be redrawn only for a new state. With complete false the calculated cells are left
// alone and only the state can differ from what the caller put in the copy.
bool ContDoppia::CompleteStoredCells(const TipoRiga &original, TipoRiga &copy,
                                     const TipoMovDoppia &record, bool complete,
                                     bool &stateChanged) const
{
    stateChanged = false;
    if (record.state != copy.GetStato()) {
        copy.SetStato(record.state);
        stateChanged = true;
    }
    if (complete) {
        // The account-card amounts and the account descriptions in one pass over the row,
        // instead of a search of the row (and a write) per cell. The cells go by rising
        // column: four descriptions, the amounts of the VAT account and cost centres, the
        // descriptions and the amounts of the two sides.
        static_assert(Transactions::Cc3Des < Transactions::Cc1Des &&
                          Transactions::Cc1Des < Transactions::Cc2Des &&
                          Transactions::Cc2Des < Transactions::VatAccountDes &&
                          Transactions::VatAccountDes < Transactions::VatAccountAmount &&
                          AccountCard::Cc3AmountCurrency < Transactions::AccountDebitDes &&
                          Transactions::AccountCreditDes < AccountCard::AccountDebitAmount,
                      "completed cells out of column order");
        // The values are looked at where they are (the kept account cells, the record): a
        // recheck of a book in order finds every one of them in the row already, and then
        // nothing is copied at all.
        static const QString none;
        // Sized for the account-card amounts plus the six descriptions. The pointers lead into the
        // row, the kept account cells, the record and the local arrays, so none of these may
        // change before the texts are copied into cells below.
        const QString *values[AccountCardAmountCellsMax + 6];
        int columns[AccountCardAmountCellsMax + 6];
        int count = 0;
        ContCampoVoce amounts[CalculatedRowAmountCellsMax];
        const int amountCount = CalculatedRowAmountCells(record, amounts);
        const ContCampo &held = copy.CampiValori();
        const QString *debit = nullptr;
        const QString *debitCurrency = nullptr;
        // A side that posts nothing points to the empty text, so that an old amount left in the
        // cell is cleared.
        if (!record.DebitAccountAmounts(debit, debitCurrency))
            debit = debitCurrency = &none;
        const QString *credit = nullptr;
        const QString *creditCurrency = nullptr;
        if (!record.CreditAccountAmounts(credit, creditCurrency,
                                         &held.Valore(AccountCard::AccountCreditAmount),
                                         &held.Valore(AccountCard::AccountCreditAmountCurrency)))
            credit = creditCurrency = &none;
        // A description not kept (of a row of another table) is copied here, one per call.
        QString otherDescriptions[6];
        // Picks the slot in otherDescriptions. It rises on each call of describe, even when no
        // copy is made, so two descriptions never share a slot; fill sets it back to 0.
        int described = 0;
        // Remembers where the kept cells lie, to find out after the first fill whether they have
        // moved.
        const auto *kept = m_accountCells.constData();
        const auto describe = [&](int column, int accountRow, int tableId) {
            const QString *text = &none;
            // A negative row means that no account was found; the description then becomes empty
            // instead of keeping the name of an earlier account.
            if (accountRow >= 0) {
                const AccountCells *cells =
                    tableId == kiv::tab::Accounts ? CachedAccountCells(accountRow) : nullptr;
                if (cells) {
                    text = &cells->description;
                } else {
                    QString &other = otherDescriptions[described];
                    other = AccountDescription(accountRow, tableId);
                    text = &other;
                }
            }
            ++described;
            columns[count] = column;
            values[count++] = text;
        };
        // Builds both lists from the start each time, so it can be run again when the pointers of
        // the first run no longer hold. The order of the calls is the rising column order checked
        // above; the comparison below relies on it.
        const auto fill = [&]() {
            count = 0;
            described = 0;
            describe(Transactions::Cc3Des, record.cc[2].ccRow, kiv::tab::Accounts);
            describe(Transactions::Cc1Des, record.cc[0].ccRow, kiv::tab::Accounts);
            describe(Transactions::Cc2Des, record.cc[1].ccRow, kiv::tab::Accounts);
            // A table id of 0 in the record stands for the Accounts table.
            describe(Transactions::VatAccountDes, record.vatAccountRow,
                     record.vatAccountTable ? record.vatAccountTable : kiv::tab::Accounts);
            for (int i = 0; i < amountCount; ++i) {
                columns[count] = amounts[i].colonna;
                values[count++] = &amounts[i].valore;
            }
            describe(Transactions::AccountDebitDes, record.debitRow, kiv::tab::Accounts);
            describe(Transactions::AccountCreditDes, record.creditRow, kiv::tab::Accounts);
            const auto side = [&](int column, const QString *text) {
                columns[count] = column;
                values[count++] = text;
            };
            side(AccountCard::AccountDebitAmount, debit);
            if (m_datiBase.MultiValuta)
                side(AccountCard::AccountDebitAmountCurrency, debitCurrency);
            side(AccountCard::AccountCreditAmount, credit);
            if (m_datiBase.MultiValuta)
                side(AccountCard::AccountCreditAmountCurrency, creditCurrency);
        };
        fill();
        // The kept cells grow on their first use in a walk, which moves those found before.
        if (kept != m_accountCells.constData())
            fill();
        // As ContCampo::WouldChange: a cell differs from what it holds, or is not held and
        // has a text.
        bool changes = false;
        // Walks the held cells and the wanted cells side by side, both by rising column, so the
        // iterator never goes back. With held columns 5, 9 and 12 and wanted 9 and 10, it stops at
        // 9 to compare, then moves to 12 and finds 10 missing. A wanted column out of order would
        // be taken for missing.
        ContCampo::Iteratore it = held.begin();
        const ContCampo::Iteratore end = held.end();
        for (int j = 0; j < count && !changes; ++j) {
            if (!ContCampo::IsColonnaValida(columns[j]))
                continue;
            while (it != end && it->colonna < columns[j])
                ++it;
            const bool there = it != end && it->colonna == columns[j];
            // Texts read from a file share their data when equal: no comparison is needed.
            const bool shared = there && it->valore.constData() == values[j]->constData() &&
                                it->valore.size() == values[j]->size();
            // A wanted empty text for a cell that is not held is no change, otherwise rows without
            // amounts would be rewritten at each recheck.
            changes = there ? !shared && it->valore != *values[j] : !values[j]->isEmpty();
        }
        if (changes) {
            // The texts are copied first, because some of the pointers can lead into the very row
            // that SetCampi changes.
            ContCampoVoce cells[AccountCardAmountCellsMax + 6];
            for (int j = 0; j < count; ++j)
                cells[j] = ContCampoVoce{columns[j], *values[j]};
            copy.SetCampi(cells, count);
        }
    }
    // Compared as a whole: every completion step may have changed the copy.
    return stateChanged || !(copy == original);
}

void ContDoppia::WriteCompletedRow(KDTabDati *table, int rowIndex, const TipoRiga &copy,
                                   bool stateChanged)
{
    {
        // The flag is true only while the row is being set, so that a handler can tell this write
        // from a user's change. The guard puts the earlier value back at the end of the block,
        // before the view is notified.
        QScopedValueRollback<bool> guard(m_writingOwnRow, true);
        table->SetRiga(rowIndex, copy);
    }
    if (stateChanged)
        table->NotifyViewHeaderDataChanged(Qt::Vertical, rowIndex, 1);
}

// One pass of an account change. The remove pass takes the row's opening and balance out of the
// totals and the difference of the openings; the add pass first works out the balance again,
// stores it and then adds the new figures. Columns that do not take part leave through the switch.
bool ContDoppia::AccountRowChanged(bool add, int rowIndex, int columnId)
{
    KDTabDati *table = m_tabConti;
    if (!table)
        return false;
    const bool multi = m_datiBase.MultiValuta;
    switch (columnId) {
    case Accounts::Group:
    case Accounts::Account:
    case Accounts::BClass:
    case Accounts::Gr:
    case Accounts::Currency:
    case Accounts::Opening:
    case Accounts::OpeningCurrency:
    case WholeRowRecheck:
    case WholeRowReplaced:
        break;
    case Accounts::Budget:
    case Accounts::Prior:
        // Budget and Prior change no balance, but figures that depend on them must be made again,
        // so they only set the flag and go on to the common exit.
        m_datiBase.DeveRicalcolareTotali = true;
        [[fallthrough]];
    default: {
        const bool user = IsUserAmountColumn(table, columnId);
        if (user)
            m_datiBase.DeveRicalcolareTotali = true;
        return user;
    }
    }
    // The basic opening of a multi-currency chart is derived from the currency opening, and
    // a chart without currencies has no currency opening.
    if ((columnId == Accounts::Opening && multi) ||
        (columnId == Accounts::OpeningCurrency && !multi))
        return false;

    TipoRiga copy;
    if (!table->GetRiga(rowIndex, copy))
        return false;
    TipoContiDoppia record;
    ReadAccountRow(table, rowIndex, copy, record);
    m_datiBase.DeveRicalcolareTotali = true;
    // A new group, account id or Gr moves no amount, so neither pass touches the sums. It depends
    // on the column alone and is thus the same in both passes, which keeps what is taken out equal
    // to what is put in.
    const bool openingCounts =
        columnId != Accounts::Group && columnId != Accounts::Account && columnId != Accounts::Gr;

    // When an account id is typed in an otherwise empty row, the row takes class, Gr and currency
    // from the nearest row above that is not empty. Below an account with class 1 and Gr 10, a new
    // id gets class 1 and Gr 10 too. If that row lacks its id, class or Gr, nothing is copied and
    // the search does not go further up.
    if (add && columnId == Accounts::Account && rowIndex > 0) {
        TipoRiga withoutId = copy;
        withoutId.RemoveCampo(Accounts::Account);
        if (withoutId.IsEmpty()) {
            int above = rowIndex - 1;
            TipoRiga aboveRow;
            while (above >= 0) {
                table->GetRiga(above, aboveRow);
                if (!aboveRow.IsEmpty())
                    break;
                --above;
            }
            if (above >= 0 && !aboveRow.GetCampo(Accounts::Account).isEmpty() &&
                !aboveRow.GetCampo(Accounts::BClass).isEmpty() &&
                !aboveRow.GetCampo(Accounts::Gr).isEmpty()) {
                copy.CopyCampo(Accounts::BClass, aboveRow);
                copy.CopyCampo(Accounts::Gr, aboveRow);
                copy.CopyCampo(Accounts::Currency, aboveRow);
                // The row is stored and read back, so that the record used below describes what
                // the table now holds.
                table->SetRiga(rowIndex, copy);
                table->GetRiga(rowIndex, copy);
                ReadAccountRow(table, rowIndex, copy, record);
            }
        }
    }

    const CArrotonda rounding = BaseRounding(*this);
    QString opening = record.opening;
    QString balance = record.balance;
    const QString openingCurrency = record.openingCurrency;
    const bool wholeRow = columnId == WholeRowRecheck || columnId == WholeRowReplaced;

    // Without currencies the balance is opening + debit - credit, with the two sums taken from the
    // cells of the row. In the remove pass the old balance is used as it was read.
    if (add && !multi && (columnId == Accounts::Opening || wholeRow)) {
        balance = AddAmounts(opening, copy.GetCampo(Accounts::Debit),
                             copy.GetCampo(Accounts::Credit), rounding);
        StoreAmount(table, rowIndex, Accounts::Balance, balance, rounding);
    }
    if (add && multi &&
        (columnId == Accounts::Currency || columnId == Accounts::OpeningCurrency || wholeRow)) {
        // With currencies the basic opening is the converted one from the record, and both
        // balances are built from their own opening and sums. If the account's currency is not
        // found, both balances are cleared, since no conversion would mean anything.
        opening = record.openingBase;
        QString balanceCurrency;
        if (record.errDivisaContoNonTrovata) {
            balance.clear();
        } else {
            balance = AddAmounts(opening, copy.GetCampo(Accounts::Debit),
                                 copy.GetCampo(Accounts::Credit), rounding);
            balanceCurrency = AddAmounts(openingCurrency, copy.GetCampo(Accounts::DebitCurrency),
                                         copy.GetCampo(Accounts::CreditCurrency),
                                         m_datiBase.DecimaliImportiDivisa);
        }
        StoreAmount(table, rowIndex, Accounts::Opening, opening, rounding);
        StoreAmount(table, rowIndex, Accounts::Balance, balance, rounding);
        StoreAmount(table, rowIndex, Accounts::BalanceCurrency, balanceCurrency,
                    m_datiBase.DecimaliImportiDivisa);
    }

    if (openingCounts) {
        // Only classes 1 to 4 have to balance at the opening. With openings of 1000.00 in class 1
        // and -1000.00 in class 2 the difference returns to nothing; an opening in class 7 leaves
        // it alone but still enters its own totals row.
        if (record.bClassNumber >= 1 && record.bClassNumber <= 4)
            ApplyAmount(m_datiBase.DifferenzaSaldiIniziali, opening, add, rounding);
        if (record.isAccount && record.bClassRow >= 0) {
            AddToTotals(record.bClassNumber, opening, add, true);
            AddToTotals(record.bClassNumber, balance, add, false);
        }
    }

    // Messages and row state describe the new content, so the remove pass leaves them alone. The
    // state is written only if it differs.
    if (add) {
        PostAccountRowMessages(table, record);
        if (record.state != table->GetStatoRiga(rowIndex))
            table->SetRowAttribute(rowIndex, record.state);
    }
    return true;
}

// ---- Posting primitives --------------------------------------------------------------------

void ContDoppia::PostAccountSide(const QString &amount, const QString &amountCurrency,
                                 int accountRow, int bClass, bool add, int kind)
{
    // Posts one side of a transaction to the account row, the totals of its class and the
    // difference between debit and credit. Only kind 1 does all of this; another kind changes the
    // account row alone. In a recheck a kind 1 side goes to the batch instead.
    if (m_totalsBatch && kind == 1) {
        // During a recheck the amount is read once for the three sums it goes into.
        RecheckSide side;
        side.Read(amount, amountCurrency);
        // Counts the sides whose texts had to be read during posting because they had not been
        // read ahead.
        ++m_recheckSidesReadWhilePosting;
        PostReadSide(side, accountRow, bClass, add);
        return;
    }
    SetAmountInAccountRow(amount, kiv::tab::Accounts, accountRow, add, kind);
    if (kind != 1)
        return;
    // A transaction moves the balance column of the totals, never the opening, hence the false.
    AddToTotals(bClass, amount, add, false);
    ApplyAmount(m_datiBase.DifferenzaDareAvere, amount, add, BaseRounding(*this));
    if (m_datiBase.MultiValuta)
        PostCurrencyAmount(amountCurrency, kiv::tab::Accounts, accountRow, add, 1);
}

// Posts a side whose amount has already been turned into a number. It uses m_totalsBatch without a
// test, so a caller must make sure that a batch is there. The last argument of Post is 0 for basic
// amounts and 3 for currency amounts.
void ContDoppia::PostReadSide(const RecheckSide &side, int accountRow, int bClass, bool add)
{
    if (accountRow >= 0) {
        m_totalsBatch->Post(accountRow, side.value, side.negativeText, add, 0);
    } else {
        // A side without an account row has no place in the batch by row and takes the ordinary
        // path.
        BeforeSharedWrite();
        SetAmountInAccountRow(side.amount, kiv::tab::Accounts, accountRow, add, 1);
    }
    // An empty amount adds nothing to the totals, as in the AddToTotals that takes a text.
    if (side.hasAmount && m_tabTotali)
        m_totalsBatch->AddToTotals(bClass, side.value, add, false);
    m_totalsBatch->PostDifference(side.value, side.decimals, add, BaseRounding(*this));
    if (!m_datiBase.MultiValuta)
        return;
    // A side in the basic currency posts the same text in both: it is read once. Another
    // currency amount was read with the side, as PostCurrencyAmount would read it.
    const bool kept = accountRow >= 0 && m_tabConti && accountRow < m_tabConti->GetRowCount();
    if (kept && side.currencySame) {
        m_totalsBatch->Post(accountRow, side.value, side.negativeText, add, 3);
    } else if (kept && side.currencyRead) {
        m_totalsBatch->Post(accountRow, side.valueCurrency, side.negativeCurrencyText, add, 3);
    } else {
        // A currency amount the side was read without is read from its text here.
        if (kept && !side.amountCurrency.isEmpty())
            ++m_recheckSidesReadWhilePosting;
        PostCurrencyAmount(side.amountCurrency, kiv::tab::Accounts, accountRow, add, 1);
    }
}

// Reads the amounts of a record ahead of posting. It works from the record alone and fills read,
// without touching a table or the batch; PostReadTransactionAmounts does the posting later.
void ContDoppia::ReadRowPostings(const TipoMovDoppia &record, RecheckPostings &read)
{
    // Cleared first, so that an object used for an earlier row does not keep a side this row
    // lacks.
    read.vat.posted = false;
    read.debit.posted = false;
    read.credit.posted = false;
    QString amount;
    QString amountCurrency;
    if (record.GetVatAccountAmounts(amount, amountCurrency))
        read.vat.Read(amount, amountCurrency);
    const QString *side = nullptr;
    const QString *sideCurrency = nullptr;
    if (record.DebitAccountAmounts(side, sideCurrency))
        read.debit.Read(*side, *sideCurrency);
    if (record.CreditAccountAmounts(side, sideCurrency))
        read.credit.Read(*side, *sideCurrency);
    // Only whether the centre posts is kept. The amounts fetched here are dropped, and
    // PostCostCentre gets them again from the record.
    read.centres[0] = record.GetCc1Amounts(amount, amountCurrency);
    read.centres[1] = record.GetCc2Amounts(amount, amountCurrency);
    read.centres[2] = record.GetCc3Amounts(amount, amountCurrency);
}

void ContDoppia::PostReadTransactionAmounts(const TipoMovDoppia &record,
                                            const RecheckPostings &read)
{
    // Without a batch the figures read ahead are not used and the record is posted in the ordinary
    // way, with the same result for the sums.
    if (!m_totalsBatch) {
        PostTransactionAmounts(record, true);
        return;
    }
    // As PostTransactionAmounts, side for side and in its order.
    if (m_datiBase.ConIva && read.vat.posted) {
        const int bClass = record.vatAccountRow >= 0 ? GetAccountBClass(record.vatAccountRow) : 0;
        PostReadSide(read.vat, record.vatAccountRow, bClass, true);
    }
    if (read.debit.posted)
        PostReadSide(read.debit, record.debitRow, record.debitBClass, true);
    if (read.credit.posted)
        PostReadSide(read.credit, record.creditRow, record.creditBClass, true);
    // A centre the row does not post to is left alone, as PostCostCentre leaves it.
    if (read.centres[2])
        PostCc3Amount(record, true, 1);
    if (read.centres[0])
        PostCc1Amount(record, true, 1);
    if (read.centres[1])
        PostCc2Amount(record, true, 1);
}

void ContDoppia::PostVatAccountAmount(const TipoMovDoppia &record, bool add, int kind)
{
    QString amount;
    QString amountCurrency;
    if (!record.GetVatAccountAmounts(amount, amountCurrency))
        return;
    // The record keeps no base class for the VAT account: it is read from its row.
    const int bClass = record.vatAccountRow >= 0 ? GetAccountBClass(record.vatAccountRow) : 0;
    PostAccountSide(amount, amountCurrency, record.vatAccountRow, bClass, add, kind);
}

void ContDoppia::PostDebitAccountAmount(const TipoMovDoppia &record, bool add, int kind)
{
    // The record's own texts, without the copies GetDebitAccountAmounts makes.
    const QString *amount = nullptr;
    const QString *amountCurrency = nullptr;
    if (record.DebitAccountAmounts(amount, amountCurrency))
        PostAccountSide(*amount, *amountCurrency, record.debitRow, record.debitBClass, add, kind);
}

// Uses the same add or subtract as the debit side: the credit nature lies in the sign of the
// amount, not in the operation.
void ContDoppia::PostCreditAccountAmount(const TipoMovDoppia &record, bool add, int kind)
{
    const QString *amount = nullptr;
    const QString *amountCurrency = nullptr;
    if (record.CreditAccountAmounts(amount, amountCurrency))
        PostAccountSide(*amount, *amountCurrency, record.creditRow, record.creditBClass, add,
                        kind);
}

// Posts to the row of one cost centre, with centre 0, 1 or 2 for Cc1, Cc2 or Cc3. A centre is a
// second view of an amount already posted to the accounts, so it must not enter the totals or the
// difference, where it would count twice.
void ContDoppia::PostCostCentre(const TipoMovDoppia &record, int centre, bool add, int kind)
{
    QString amount;
    QString amountCurrency;
    const bool found = centre == 0   ? record.GetCc1Amounts(amount, amountCurrency)
                       : centre == 1 ? record.GetCc2Amounts(amount, amountCurrency)
                                     : record.GetCc3Amounts(amount, amountCurrency);
    if (!found)
        return;
    const TipoMovBase::CentroCosto &cc = record.cc[centre];
    // The batch holds only rows of the Accounts table, so a centre kept in another table, or one
    // without a row, is written directly.
    if (m_totalsBatch && kind == 1 && cc.ccTable == kiv::tab::Accounts && cc.ccRow >= 0) {
        m_totalsBatch->Post(cc.ccRow, amount, add, 0);
    } else {
        BeforeSharedWrite();
        SetAmountInAccountRow(amount, cc.ccTable, cc.ccRow, add, kind);
    }
    if (m_datiBase.MultiValuta)
        PostCurrencyAmount(amountCurrency, cc.ccTable, cc.ccRow, add, kind);
}

void ContDoppia::PostCc1Amount(const TipoMovDoppia &record, bool add, int kind)
{
    PostCostCentre(record, 0, add, kind);
}

void ContDoppia::PostCc2Amount(const TipoMovDoppia &record, bool add, int kind)
{
    PostCostCentre(record, 1, add, kind);
}

void ContDoppia::PostCc3Amount(const TipoMovDoppia &record, bool add, int kind)
{
    PostCostCentre(record, 2, add, kind);
}

// Posts a currency amount to the debit or credit column by its sign, and to the currency balance.
// Adding -40.00 puts 40.00 into CreditCurrency and takes 40.00 from BalanceCurrency; removing it
// does the reverse on both. An empty amount or a kind other than 1 counts as done; false means no
// table or a refused cell.
bool ContDoppia::PostCurrencyAmount(const QString &amountCurrency, int tableId, int row, bool add,
                                    int kind)
{
    if (amountCurrency.isEmpty() || kind != 1)
        return true;
    KDTabDati *table = GetTabellaConti(tableId);
    if (!table)
        return false;
    if (m_totalsBatch && tableId == kiv::tab::Accounts && row >= 0 && row < table->GetRowCount()) {
        m_totalsBatch->Post(row, amountCurrency, add, 3);
        return true;
    }
    BeforeSharedWrite();
    const CArrotonda base = BaseRounding(*this);
    const CArrotonda &currency = m_datiBase.DecimaliImportiDivisa;
    CStringW absolute(amountCurrency);
    const bool negative = absolute.GetSegno() < 0;
    absolute.SetPositivo();
    // The debit or credit column takes the absolute amount, so its operation depends only on the
    // pass. The balance has to turn the operation round for a negative amount.
    const int same = add ? OpAdd : OpSubtract;
    const int opposite = add ? OpSubtract : OpAdd;
    QString value = absolute;
    bool ok =
        table->SetCampoChecked(row, negative ? Accounts::CreditCurrency : Accounts::DebitCurrency,
                               value, base.decimals, base.method, same);
    value = absolute;
    // The call stands before ok in the condition, so the balance is written even if the first cell
    // was refused.
    ok = table->SetCampoChecked(row, Accounts::BalanceCurrency, value, currency.decimals,
                                currency.method, negative ? opposite : same) &&
         ok;
    return ok;
}

// Adds an amount to the totals rows that a class belongs to. The rows are addressed by position: 0
// and 1 hold classes 1 and 2, row 2 their sum, 3 and 4 hold classes 3 and 4, row 5 their sum, and
// row 6 the sum of all four. Thus 1000.00 in class 1 and -400.00 in class 2 leave 600.00 in rows 2
// and 6. A change in the order of the totals table has to be followed here.
void ContDoppia::AddToTotals(int bClass, const QString &amount, bool add, bool opening)
{
    KDTabDati *totals = m_tabTotali;
    if (amount.isEmpty() || !totals)
        return;
    int rows[3] = {-1, -1, -1};
    switch (bClass) {
    case 1:
        rows[0] = 0;
        rows[1] = 2;
        rows[2] = 6;
        break;
    case 2:
        rows[0] = 1;
        rows[1] = 2;
        rows[2] = 6;
        break;
    case 3:
        rows[0] = 3;
        rows[1] = 5;
        rows[2] = 6;
        break;
    case 4:
        rows[0] = 4;
        rows[1] = 5;
        rows[2] = 6;
        break;
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
        // Classes 5 to 9 have a row each, 7 to 11, and enter no sum: class 5 goes to row 7, class
        // 9 to row 11.
        rows[0] = bClass + 2;
        break;
    default:
        return;
    }
    if (m_totalsBatch) {
        // The text is turned into a number once for up to three sums. The second index of sums is
        // 0 for openings and 1 for balances.
        const CDecimalAmount value(amount);
        for (const int row : rows) {
            if (row < 0)
                continue;
            CDecimalSum &sum = m_totalsBatch->sums[row][opening ? 0 : 1];
            if (add)
                sum.Add(value);
            else
                sum.Subtract(value);
        }
        return;
    }
    const CArrotonda rounding = BaseRounding(*this);
    const int column = opening ? Accounts::Opening : Accounts::Balance;
    for (const int row : rows) {
        // Slots not used by the class hold -1, and a totals table with fewer rows just misses
        // those sums.
        if (row < 0 || row >= totals->GetRowCount())
            continue;
        QString value = amount;
        totals->SetCampoChecked(row, column, value, rounding.decimals, rounding.method,
                                add ? OpAdd : OpSubtract);
    }
}

// ---- Row completion ------------------------------------------------------------------------

bool ContDoppia::UpdateAccountAmountColumns(TipoRiga &row, int /*rowIndex*/)
{
    // Sets the amounts registered on the debit and credit side and the account the VAT is posted
    // against. Without VAT both sides take the full amount and the contra account is empty. The
    // result tells whether the row was changed.
    const QString amount = RoundAmountToString(row.CampiValori().Valore(Transactions::Amount));
    // The texts stay where they are made: most rows find them in their cells already.
    const QString *debitAmount = &amount;
    const QString *creditAmount = &amount;
    QString contra;
    bool rowChanged = false;
    // Has to live until the cells are written, because the amount pointers can lead into it.
    CalcoloIvaRiga vat(this);
    if (m_datiBase.ConIva) {
        const bool computed = vat.Calcola(row, amount);
        rowChanged = vat.bRigaModificata;
        if (computed) {
            debitAmount = &vat.csGross;
            creditAmount = &vat.csGross;
            const TipoCampoConParti parts = NewTipoCampoConto();
            // The VAT comes off the side it is posted against: the credit side when its sign
            // was inverted (due VAT, or recoverable VAT on a code written with a minus), as the
            // reader, the card and the journal read column 1124. The minus on the code alone
            // says nothing of the side: a due sale would post twice its VAT out of balance.
            if (vat.bIvaNegata) {
                // With a gross of 122.00 and a posted VAT of 22.00 and the sign inverted, debit
                // takes 122.00 and credit 100.00. Not inverted, debit takes 100.00 and credit
                // 122.00. The VAT line makes up the missing 22.00 on the reduced side.
                creditAmount = &vat.csGrossMinusPosted;
                contra = parts.GetPartByIndex(row.GetCampo(Transactions::AccountCredit), 0);
            } else {
                debitAmount = &vat.csGrossMinusPosted;
                contra = parts.GetPartByIndex(row.GetCampo(Transactions::AccountDebit), 0);
            }
            // With no VAT amount the side says little, so either account will do as contra
            // account: the debit one if present, otherwise the credit one.
            if (vat.csVatAmount.isEmpty() && contra.isEmpty()) {
                contra = parts.GetPartByIndex(row.GetCampo(Transactions::AccountDebit), 0);
                if (contra.isEmpty())
                    contra = parts.GetPartByIndex(row.GetCampo(Transactions::AccountCredit), 0);
            }
        }
    }
    // The three cells in one walk over the row instead of a search per cell.
    enum Held
    {
        HDebit,
        HCredit,
        HContra,
        HCount
    };
    static const kiv::RowColumns<HCount> heldColumns({Transactions::DebitAmountRegistered,
                                                       Transactions::CreditAmountRegistered,
                                                       Transactions::VatContraAccount});
    std::array<const QString *, HCount> held;
    heldColumns.Read(row.CampiValori(), held);
    const bool differs = *held[HDebit] != *debitAmount || *held[HCredit] != *creditAmount ||
                         *held[HContra] != contra;
    // The VAT calculation can have changed other cells of the row, so the result is true then even
    // if these three hold the right texts.
    if (!rowChanged && !differs)
        return false;
    row.SetCampo(Transactions::DebitAmountRegistered, *debitAmount);
    row.SetCampo(Transactions::CreditAmountRegistered, *creditAmount);
    row.SetCampo(Transactions::VatContraAccount, contra);
    return true;
}

bool ContDoppia::UpdateAccountCardAmountColumns(TipoRiga &row, const TipoMovDoppia &record) const
{
    ContCampoVoce cells[AccountCardAmountCellsMax];
    const int count = AccountCardAmountCells(record, cells);
    bool changed = false;
    // The setter stands before changed in the condition, so each cell is written even after an
    // earlier one has changed.
    for (int i = 0; i < count; ++i)
        changed = row.SetCampoIfChanged(cells[i].colonna, cells[i].valore) || changed;
    return changed;
}

// Writes the calculated amounts first and the amounts of the two sides after them. The caller's
// array must have room for AccountCardAmountCellsMax entries; the number filled is returned.
int ContDoppia::AccountCardAmountCells(const TipoMovDoppia &record, ContCampoVoce *cells) const
{
    const int count = CalculatedRowAmountCells(record, cells);
    return count + AccountSideAmountCells(record, cells + count);
}

// Fills two cells, or four in a multi-currency book. A side that posts nothing still gets its cell
// with an empty text, so that an old amount is cleared. If held is given, the credit texts already
// in that row are offered to the record.
int ContDoppia::AccountSideAmountCells(const TipoMovDoppia &record, ContCampoVoce *cells,
                                       const TipoRiga *held) const
{
    int count = 0;
    QString amount;
    QString amountCurrency;
    record.GetDebitAccountAmounts(amount, amountCurrency);
    cells[count++] = ContCampoVoce{AccountCard::AccountDebitAmount, amount};
    if (m_datiBase.MultiValuta)
        cells[count++] = ContCampoVoce{AccountCard::AccountDebitAmountCurrency, amountCurrency};
    // Emptied so that the debit amount cannot end up in the credit cell when the record has no
    // credit side.
    amount.clear();
    amountCurrency.clear();
    if (held) {
        const ContCampo &values = held->CampiValori();
        record.GetCreditAccountAmounts(amount, amountCurrency,
                                       &values.Valore(AccountCard::AccountCreditAmount),
                                       &values.Valore(AccountCard::AccountCreditAmountCurrency));
    } else {
        record.GetCreditAccountAmounts(amount, amountCurrency);
    }
    cells[count++] = ContCampoVoce{AccountCard::AccountCreditAmount, amount};
    if (m_datiBase.MultiValuta)
        cells[count++] = ContCampoVoce{AccountCard::AccountCreditAmountCurrency, amountCurrency};
    return count;
}

// Takes the VAT code of the row from its two accounts and returns whether the row changed. If only
// one account has a code, that code is set; if neither has one, the row keeps its own. Without
// force a code already in the row is never replaced.
bool ContDoppia::SetVatCodeFromAccounts(TipoRiga &row, int rowIndex, bool force)
{
    TipoMovDoppia record;
    ReadTransactionRow(rowIndex, row, record);
    if (!force && !record.vatCode.isEmpty())
        return false;
    QString debitCode;
    QString creditCode;
    if (m_tabConti && record.debitRow >= 0)
        m_tabConti->GetCampo(record.debitRow, Accounts::VatCode, debitCode);
    if (m_tabConti && record.creditRow >= 0)
        m_tabConti->GetCampo(record.creditRow, Accounts::VatCode, creditCode);
    if (!debitCode.isEmpty() && !creditCode.isEmpty()) {
        // Two accounts with codes: which one applies is the user's choice.
        const bool had = row.HasCampo(Transactions::VatCode);
        row.RemoveCampo(Transactions::VatCode);
        return had;
    }
    const QString code = debitCode.isEmpty() ? creditCode : debitCode;
    // Setting the same code again would report a change that is none.
    if (code.isEmpty() || code == record.vatCode)
        return false;
    row.SetCampo(Transactions::VatCode, code);
    return true;
}

void ContDoppia::CompleteExchangeColumnsOfRow(TipoRiga &row, int rowIndex)
{
    TipoMovDoppia record;
    ReadTransactionRow(rowIndex, row, record);
    CompleteExchangeColumns(row, record);
}

namespace {

// Picks the currency of a row: its own first, then that of the debit account, and the credit
// account's if the choice is still empty or the basic currency. With basic currency EUR, a debit
// account in EUR and a credit account in USD give USD, since the foreign side is the one that
// needs a rate.
QString ChooseCurrency(const TipoRiga &row, const TipoMovDoppia &record, const QString &base)
{
    QString currency = row.GetCampo(Transactions::ExchangeCurrency);
    if (currency.isEmpty() && record.debitRow >= 0)
        currency = record.debitCurrency;
    if ((currency.isEmpty() || currency == base) && record.creditRow >= 0 &&
        !record.creditCurrency.isEmpty())
        currency = record.creditCurrency;
    return currency;
}

} // namespace

// Works Amount out again from the currency amount, replacing what the cell held;
// CompleteCurrencyFields instead keeps an amount that is there. Without a currency the rate,
// multiplier and amount are all cleared.
void ContDoppia::CompleteExchangeColumns(TipoRiga &row, const TipoMovDoppia &record)
{
    const QString base = m_datiBase.DivisaBase;
    const QString currency = ChooseCurrency(row, record, base);
    QString rate;
    QString multiplier;
    QString amount;
    if (!currency.isEmpty()) {
        if (currency == base) {
            rate = QStringLiteral("1");
            amount = record.amountCurrency;
            // A second rounding is needed only if basic and currency amounts have different
            // decimals: 10.125 with 3 currency decimals has to fit 2 basic ones.
            if (BaseRounding(*this).decimals != m_datiBase.DecimaliImportiDivisa.decimals)
                amount = RoundAmountToString(amount);
        } else {
            TipoRiga rateRow;
            // With no rate for the date the row is left wholly as it was, instead of being stored
            // half converted.
            if (!FindRateRowAtDate(currency, record.date, rateRow))
                return;
            const QString ownRate = row.GetCampo(Transactions::ExchangeRate);
            // A rate typed in the row goes before the one in the table, but the multiplier still
            // comes from the table.
            if (!ownRate.isEmpty())
                rateRow.SetCampo(StoricoCambi::Rate, ownRate);
            ConvertToBase(rateRow, row.GetCampo(Transactions::AmountCurrency), amount);
            multiplier = rateRow.GetCampo(StoricoCambi::Multiplier);
            rate = rateRow.GetCampo(StoricoCambi::Rate);
        }
    }
    row.SetCampo(Transactions::ExchangeCurrency, currency);
    row.SetCampo(Transactions::ExchangeRate, rate);
    row.SetCampo(Transactions::ExchangeMultiplier, multiplier);
    row.SetCampo(Transactions::Amount, amount);
}

// Fills in what is missing among currency amount, rate and basic amount, and keeps the amounts
// that are there. If no rate row is found, the rate and multiplier are cleared and both amounts
// stay.
void ContDoppia::CompleteCurrencyFields(TipoRiga &row, const TipoMovDoppia &record)
{
    const QString base = m_datiBase.DivisaBase;
    const QString currency = ChooseCurrency(row, record, base);
    QString amountCurrency = row.GetCampo(Transactions::AmountCurrency);
    QString amount = row.GetCampo(Transactions::Amount);
    QString rate;
    QString multiplier;
    if (!currency.isEmpty() && currency == base) {
        rate = QStringLiteral("1");
        // In the basic currency each amount can stand in for the other. The basic one is completed
        // first, so a row with only a currency amount gets both.
        if (amount.isEmpty())
            amount = RoundAmountToString(record.amountCurrency);
        if (amountCurrency.isEmpty())
            amountCurrency = RoundCurrencyAmountToString(amount);
    } else if (!currency.isEmpty()) {
        TipoRiga rateRow;
        if (FindRateRowAtDate(currency, record.date, rateRow)) {
            multiplier = rateRow.GetCampo(StoricoCambi::Multiplier);
            const QString ownRate = row.GetCampo(Transactions::ExchangeRate);
            // Three cases by what the row has. Its own rate is kept, and the amount is converted
            // only if empty. With an amount but no rate, the rate is worked out from the two
            // amounts. With neither, the rate comes from the table and the amount is converted
            // with it.
            if (!ownRate.isEmpty()) {
                rateRow.SetCampo(StoricoCambi::Rate, ownRate);
                if (amount.isEmpty())
                    ConvertToBase(rateRow, amountCurrency, amount);
                rate = ownRate;
            } else if (!amount.isEmpty()) {
                ComputeRate(rate,
                            record.tableMultiplier.isEmpty() ? multiplier : record.tableMultiplier,
                            record.amountCurrency, amount);
            } else {
                rate = rateRow.GetCampo(StoricoCambi::Rate);
                ConvertToBase(rateRow, amountCurrency, amount);
            }
        }
    }
    row.SetCampo(Transactions::AmountCurrency, amountCurrency);
    row.SetCampo(Transactions::ExchangeCurrency, currency);
    row.SetCampo(Transactions::ExchangeRate, rate);
    row.SetCampo(Transactions::ExchangeMultiplier, multiplier);
    row.SetCampo(Transactions::Amount, amount);
}

/*
 * Builds the card of one account, category, VAT account or cost centre from the cash book's
 * transactions. BuildAccountCard copies the rows that name the id, moves their amounts into income
 * or expenses and hands the list to CompleteAccountCard, which works out the running balances,
 * filters by period and adds the totals. For a series of cards, BeginCardBatch scans the
 * transactions once into m_cardIndex so that each card visits just its own rows, and EndCardBatch
 * drops it. BuildAccountCard checks that index by row count alone, so the transactions must stay
 * unchanged between the two calls.
 */
#include "contcassa.h"

#include "appglobals.h"
#include "appmsg.h"
#include "cardrows.h"
#include "cdecimal.h"
#include "columnids.h"
#include "contamsg.h"
#include "contatext.h"
#include "cstringw.h"
#include "datiselezionaperiodo.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "msgmgr.h"
#include "schedaconto_parametri.h"
#include "strucampichiavisort.h"
#include "tableresetguard.h"
#include "tabledefiners.h"
#include "tipomovcassa.h"
#include "tiporiga.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QHash>

using namespace kiv::col;

namespace {

constexpr int RecheckShortcut = 1;
// Value of Base::SysCod by which CompleteAccountCard recognises the opening row, whose balance
// starts from its own Balance cell instead of from income and expenses.
const QString SysOpening = QStringLiteral("Opening");

} // namespace

// Returns the card it was given, or null when there is none. The rows are collected in a local
// list and reach the card in one SetRighe at the end, inside the scope of the reset guard. An id
// that is found nowhere still yields a card, with its totals row.
KDTabDati *ContCassa::BuildAccountCard(SchedaConto_Parametri &params, KDTabDati *card)
{
    if (!card)
        return nullptr;
    kiv::TableResetGuard reset(card);
    PrepareCardParameters(params, card);
    ListaRighe rows = card->GetRighe();
    rows.RemoveAll();

    int idTable = 0;
    const int idRow = AddOpeningRow(params, card, idTable, rows);
    const QString &id = params.csConto;
    const QChar first = id.isEmpty() ? QChar() : id.at(0);
    // The first character of the id selects the cost centre slot to compare: '.' slot 0, ',' slot
    // 1, ';' slot 2. The id ",P1" is thus matched against record.cc[1].ccId, prefix included. An
    // empty id or any other first character gives -1 and skips the cost centre test.
    const int centre = first == QLatin1Char(';')   ? 2
                       : first == QLatin1Char('.') ? 0
                       : first == QLatin1Char(',') ? 1
                                                   : -1;
    const QString vatText = ContaText(ContaText::TXT_TESTOIVASCHEDA).GetText(Language());

    KDTabDati *transactions = m_tabMovimenti;
    // Stands in for a missing transactions table: the walk then covers zero rows, and the card
    // still gets its opening and totals.
    const ListaRighe empty;
    const ListaRighe &source = transactions ? transactions->GetRighe() : empty;
    // With the batch's index only the rows naming the id are read; no other row can post
    // to the card, and the account a category row names comes from the index.
    const QVector<int> none;
    // Three states: null means no usable index and a walk over all rows, the address of none means
    // the index has no row for this id, and anything else is the list of rows to visit.
    const QVector<int> *indexed = nullptr;
    if (m_cardIndex && m_cardIndex->rowCount == source.GetCount()) {
        const auto it = m_cardIndex->rows.constFind(id);
        indexed = it == m_cardIndex->rows.cend() ? &none : &it.value();
    }
    const int walked = indexed ? indexed->size() : source.GetCount();
    WaitToolOperation progress(AppMsg(AppMsg::PREPARADATI).GetText() + QStringLiteral(" : ") + id,
                               walked);
    WaitTool *tool = WaitTool::Instance();
    TipoMovCassa record;
    QString pendingAccount;
    QString amount;
    QString amountCurrency;
    for (int k = 0; k < walked; ++k) {
        // A stop requested through the progress tool ends the walk, but the rows gathered so far
        // are still completed and written to the card.
        if (tool && !tool->Step())
            break;
        const int i = indexed ? indexed->at(k) : k;
        // The indexed walk skips the rows that would have set the pending account, so the value
        // that held just before row i is taken from the index.
        if (indexed)
            pendingAccount = m_cardIndex->pending.at(i);
        TipoRiga row = source.At(i);
        ReadTransactionRow(i, row, record);
        // The record has been read by now, so the copied amounts can go. They have to:
        // SetCardRowAmount adds to what the cells hold, and a leftover would be counted on top of
        // the card's own amount.
        for (int column : {CashTransactions::Income, CashTransactions::Expenses,
                           CashTransactions::Balance, CashTransactions::AmountCurrency2,
                           CashTransactions::BalanceCurrency2})
            row.RemoveCampo(column);
        bool belongs = false;
        // The tests from here on are independent, since one row can name the id in several roles,
        // and each role adds its amount to the same cells. A row bringing 100 in one role and -100
        // in another ends with 100 under income and 100 under expenses. A match without an amount
        // still puts the row on the card.
        if (centre >= 0 && record.cc[centre].ccId == id) {
            const bool available = centre == 0   ? record.GetCc1Amounts(amount, amountCurrency)
                                   : centre == 1 ? record.GetCc2Amounts(amount, amountCurrency)
                                                 : record.GetCc3Amounts(amount, amountCurrency);
            if (available)
                SetCardRowAmount(row, amount);
            belongs = true;
        }
        if (!id.isEmpty() && id == record.accountId && record.accountFound) {
            if (AccountAmountSigned(record, amount))
                SetCardRowAmount(row, amount);
            // Such a row has an amount for the account but no counterpart of its own, so the
            // category cell gets the text of AllText() instead of staying blank.
            if (!record.accountAmount.isEmpty() && record.categoryId.isEmpty() &&
                record.vatAccount.isEmpty())
                row.SetCampo(CashTransactions::Category, AllText());
            belongs = true;
        }
        if (!id.isEmpty() && id == record.categoryId && record.categoryFound) {
            if (CategoryAmountSigned(record, amount))
                SetCardRowAmount(row, amount);
            // A category row that leaves its account blank shows the one named by the row that
            // opened the transaction.
            if (record.accountId.isEmpty() && !pendingAccount.isEmpty())
                row.SetCampo(CashTransactions::Account, pendingAccount);
            belongs = true;
        }
        if (!id.isEmpty() && id == record.vatAccount && record.vatAccountRow >= 0) {
            // The prefix tells the VAT posting apart from other rows on the card that carry the
            // same description.
            row.SetCampo(Transactions::Description,
                         vatText + row.GetCampo(Transactions::Description));
            if (record.GetVatAccountAmounts(amount, amountCurrency))
                SetCardRowAmount(row, amount);
            belongs = true;
        }
        // A row with an account and no category opens a transaction spread over rows; the
        // category rows that follow name its account.
        if (!record.accountId.isEmpty() && !record.categoryId.isEmpty())
            pendingAccount.clear();
        else if (!record.accountId.isEmpty())
            pendingAccount = BracketText(record.accountId);
        // This test has to follow the update of the pending account: in a full walk, a row that is
        // not on this card can open the transaction that a later row of the card continues.
        if (!belongs)
            continue;
        // An ignored row stays visible on the card but loses its amounts, so that it moves neither
        // the balances nor the totals.
        if (record.ignored) {
            for (int column : {CashTransactions::Income, CashTransactions::Expenses,
                               CashTransactions::AmountCurrency2})
                row.RemoveCampo(column);
        }
        if (!kiv::card::AcceptCardRow(row, params.periodo))
            continue;
        // Keeps the position in the transactions table, which differs from the position on the
        // card.
        row.SetRigaOrigine(i);
        rows.AppendRiga(row, true);
    }
    CompleteAccountCard(params, card, idTable, idRow, rows);
    card->SetRighe(rows);
    return card;
}

// Prepares the index used by BuildAccountCard. The old index goes first, so that with no
// transactions table, or after a stop, none is left and the cards fall back to the full walk.
void ContCassa::BeginCardBatch()
{
    m_cardIndex.reset();
    KDTabDati *transactions = m_tabMovimenti;
    if (!transactions)
        return;
    const ListaRighe &source = transactions->GetRighe();
    auto index = std::make_unique<CardRowIndex>();
    index->rowCount = source.GetCount();
    index->pending.resize(source.GetCount());
    WaitToolOperation progress(AppMsg(AppMsg::PREPARADATI).GetText(), source.GetCount());
    WaitTool *tool = WaitTool::Instance();
    TipoMovCassa record;
    QString pendingAccount;
    // Rows are added in ascending order, so comparing with the last entry is enough to keep
    // duplicates out: if row 7 names the same id as account and as VAT account, the list receives
    // 7 once.
    const auto add = [&index](const QString &id, int row) {
        if (id.isEmpty())
            return;
        QVector<int> &rows = index->rows[id];
        if (rows.isEmpty() || rows.last() != row)
            rows.append(row);
    };
    for (int i = 0; i < source.GetCount(); ++i) {
        // A half-built index would leave rows out of the cards.
        if (tool && !tool->Step())
            return;
        ReadTransactionRow(i, source.At(i), record);
        // Stored before the update below, because a row must see what the earlier rows left
        // pending and not what it sets itself.
        index->pending[i] = pendingAccount;
        add(record.accountId, i);
        add(record.categoryId, i);
        add(record.vatAccount, i);
        for (const TipoMovBase::CentroCosto &centre : record.cc)
            add(centre.ccId, i);
        // The same rule as in BuildAccountCard. The two must change together, or indexed and full
        // walks would show different accounts on category rows.
        if (!record.accountId.isEmpty() && !record.categoryId.isEmpty())
            pendingAccount.clear();
        else if (!record.accountId.isEmpty())
            pendingAccount = BracketText(record.accountId);
    }
    // The index is handed over only once it covers the whole table.
    m_cardIndex = std::move(index);
}

void ContCassa::EndCardBatch()
{
    m_cardIndex.reset();
}

// Finds the id and, if it has an opening, appends the opening row. The returned row and tableId
// point to the account or category even when no opening row was added; -1 with tableId 0 means the
// id was not found. CompleteAccountCard needs both to look up the stored balance.
int ContCassa::AddOpeningRow(SchedaConto_Parametri &params, KDTabDati *card, int &tableId,
                             ListaRighe &rows)
{
    NameAccountCardTable(params, card);
    RebuildAccountIndexes(false);
    int row = -1;
    tableId = 0;
    if (!FindAccountOrCategory(params.csConto, tableId, row)) {
        tableId = 0;
        return -1;
    }
    // Categories have no opening: their cards start from nothing.
    QString opening;
    GetAccountCell(tableId, row, CashAccounts::Opening, opening);
    if (opening.isEmpty())
        return row;
    TipoRiga openingRow = NewOpeningRow();
    // The opening goes into the balance cell, not into income or expenses, which keeps it out of
    // the totals. In the second currency it goes into the amount column, because that balance is
    // summed from this column for every row.
    openingRow.SetCampo(CashTransactions::Balance, opening);
    if (m_datiBase.MultiValuta)
        openingRow.SetCampo(CashTransactions::AmountCurrency2, ToCurrency2(opening));
    rows.AppendRiga(openingRow, true);
    return row;
}

// Adds a signed amount to the row. The sign picks the column and the absolute value is added
// there: "-30" followed by "-20" gives expenses of 50. Whatever is not positive goes to expenses.
// The second-currency amount has a single column and keeps its sign.
void ContCassa::SetCardRowAmount(TipoRiga &row, const QString &amount) const
{
    if (amount.isEmpty())
        return;
    const CArrotonda rounding = ColumnContext().amountRounding;
    CStringW value(amount);
    const bool positive = value.GetSegno() > 0;
    value.SetPositivo();
    QString cell = row.GetCampo(positive ? CashTransactions::Income : CashTransactions::Expenses);
    kiv::card::AddAmount(cell, value, rounding);
    row.SetCampo(positive ? CashTransactions::Income : CashTransactions::Expenses, cell);
    if (m_datiBase.MultiValuta) {
        QString second = row.GetCampo(CashTransactions::AmountCurrency2);
        kiv::card::AddAmount(second, ToCurrency2(amount), m_datiBase.DecimaliImportiDivisa2);
        row.SetCampo(CashTransactions::AmountCurrency2, second);
    }
}

void ContCassa::CompleteAccountCard(SchedaConto_Parametri &params, KDTabDati *card, int tableId,
                                    int idRow, ListaRighe &rows)
{
    const DatiSelezionaPeriodo &period = params.periodo;
    // Sorting has to come before the balances, which depend on the row order. The setting just
    // switches it on; the key is the card date whatever field the setting names.
    if (period.ncdCampoPerSort > 0) {
        StruCampiChiaviSort keys;
        keys.SetChiave(0, AccountCard::CardDate, true, true, 3);
        rows.Sort(keys);
    }
    params.schedaConMovimenti = false;

    const bool second = m_datiBase.MultiValuta;
    const CArrotonda rounding = ColumnContext().amountRounding;
    const CArrotonda &rounding2 = m_datiBase.DecimaliImportiDivisa2;
    TipoRiga totals = NewTotalsRow(params);
    TipoRiga carryForward = NewCarryForwardRow(params);
    bool carryForwardNeeded = false;
    WaitToolOperation progress(AppMsg(AppMsg::PREPARADATI).GetText(),
                               m_tabMovimenti ? m_tabMovimenti->GetRowCount() : 0);
    WaitTool *tool = WaitTool::Instance();

    // Kept as numbers, each row's balance text written once (see kiv::card::RunningAmount).
    // The running balance is the text the rows show; a row starts from it again, so the
    // number it is kept as is the text's value rounded, as adding it to an empty sum gives.
    // An opening row shows its opening as it is typed when nothing else adds to it: that row
    // goes the way of texts.
    using kiv::card::RunningAmount;
    QString running;
    RunningAmount runningValue;
    RunningAmount running2;
    RunningAmount totalIncome;
    RunningAmount totalExpenses;
    QHash<int, RunningAmount> userTotals;
    ListaRighe kept = rows;
    kept.RemoveAll();
    for (int i = 0; i < rows.GetCount(); ++i) {
        if (tool && !tool->Step())
            break;
        TipoRiga row = rows.At(i);
        const QString date = row.GetCampo(AccountCard::CardDate);
        const bool inPeriod = !period.periodoSpecificato || period.DataNelPeriodo(date);
        const QString income = row.GetCampo(CashTransactions::Income);
        const QString expenses = row.GetCampo(CashTransactions::Expenses);
        QString balance;
        if (row.IsCampoEqual(Base::SysCod, SysOpening)) {
            // The opening row starts from its opening.
            balance = row.GetCampo(CashTransactions::Balance);
            kiv::card::AddAmount(balance, running, rounding);
            kiv::card::AddAmount(balance, income, rounding);
            kiv::card::SubtractAmount(balance, expenses, rounding);
            // The balance just computed already contains the running one, so the number restarts
            // from zero and takes it over whole; adding without the reset would count the earlier
            // amount twice.
            runningValue = RunningAmount();
            runningValue.Add(balance, rounding);
        } else {
            runningValue.Add(income, rounding);
            runningValue.Subtract(expenses, rounding);
            balance = runningValue.Text();
        }
        row.SetCampo(CashTransactions::Balance, balance);
        // Totals count the rows of the period alone, while the running balance above also takes
        // the rows before it. With a period starting in March, income of 50 in February and
        // expenses of 20 in March give a carry-forward of 50, total expenses of 20 and a final
        // balance of 30.
        if (inPeriod) {
            totalIncome.Add(income, rounding);
            totalExpenses.Add(expenses, rounding);
            for (int column : row.GetUserColumnIds()) {
                if (IsUserAmountColumn(card, column))
                    userTotals[column].Add(row.GetCampo(column), rounding);
            }
        }
        if (second) {
            running2.Add(row.GetCampo(CashTransactions::AmountCurrency2), rounding2);
            row.SetCampo(CashTransactions::BalanceCurrency2, running2.Text());
        }
        running = balance;

        // Each row before the start overwrites the carry-forward, so the last of them leaves the
        // balance with which the period begins. The row itself is not kept.
        if (period.periodoSpecificato && period.DataPrimaDellInizio(date)) {
            carryForward.SetCampo(CashTransactions::Balance, running);
            if (second)
                carryForward.SetCampo(CashTransactions::BalanceCurrency2, running2.Text());
            carryForwardNeeded = true;
            continue;
        }
        if (!inPeriod)
            continue;
        // One kept row that was not generated is enough to report that the card has transactions.
        if (!IsGeneratedRow(row))
            params.schedaConMovimenti = true;
        kept.AppendRiga(row, false);
    }
    totals.SetCampo(CashTransactions::Income, totalIncome.Text());
    totals.SetCampo(CashTransactions::Expenses, totalExpenses.Text());
    totals.SetCampo(CashTransactions::Balance, running);
    if (second)
        totals.SetCampo(CashTransactions::BalanceCurrency2, running2.Text());
    for (auto it = userTotals.cbegin(); it != userTotals.cend(); ++it)
        totals.SetCampo(it.key(), it.value().Text());
    kept.AppendRiga(totals, true);
    // Inserted after the loop, when its balance is final and it is known whether any row came
    // before the period.
    if (carryForwardNeeded)
        kept.InsertAt(0, carryForward, true);
    rows = kept;

    // The check against the stored balance needs a found id and a card without a period, whose
    // balance runs over the same span as the stored one.
    if (idRow < 0 || period.periodoSpecificato)
        return;
    QString account;
    QString stored;
    GetAccountCell(tableId, idRow, CashAccounts::Account, account);
    GetAccountCell(tableId, idRow, CashAccounts::Balance, stored);
    // Both are amounts of the document's decimals, an empty text meaning zero.
    if (CStringW(running).ConvToDecimal() == CStringW(stored).ConvToDecimal())
        return;
    // A difference asks for a complete recalculation, besides the message to the user.
    m_datiBase.DeveRicalcolareTutto = true;
    // The message goes to the table where the id was found, an account's to Accounts.
    if (MsgMgr *messages = ToolMgr::GetMsgMgr())
        messages->AddMsgTextRowType1(
            ContaMsg(ContaMsg::SALCOSCHEDADIVERSO).AddArg(GetShortcutText(RecheckShortcut)),
            account, GetTabellaConti(tableId), -1, 0);
}

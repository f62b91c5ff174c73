/*
 * Turns the error flags of a record that has already been read into entries of the message
 * manager, tied to the table row they concern. Account and category rows go through
 * PostAccountRowMessages, transactions through PostTransactionMessages. Both do nothing when there
 * is no manager or no table.
 */
#include "contcassa.h"

#include "appglobals.h"
#include "cassamsg.h"
#include "columnids.h"
#include "contamsg.h"
#include "kdtabdati.h"
#include "msgmgr.h"
#include "tipocontincassa.h"
#include "tipomovcassa.h"

using namespace kiv::col;

void ContCassa::PostAccountRowMessages(KDTabDati *table, const TipoContiCassa &record) const
{
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    if (!messages || !table)
        return;
    const int row = record.rowIndex;
    // Has to run before the errors are added, since it clears the list for this row. Without it a
    // row checked twice would show its errors twice, and a corrected row would keep them.
    messages->ClearList(GetDocument(), table, row, false);
    const auto error = [&](bool set, int code, const QString &text, int column) {
        if (set)
            messages->AddMsgTextRowType2(ContaMsg(code), text, table, row, column);
    };
    error(record.errContoDoppio, ContaMsg::errContoDoppio, record.account, CashAccounts::Account);
    error(record.errGruppoDoppio, ContaMsg::errGruppoDoppio, record.group, CashAccounts::Group);
    // Tested on its own here, while CheckAccountsCategoriesTable shows it only when errContoDoppio
    // is not set.
    error(record.errContoENomeGruppo, ContaMsg::errContoENomeGruppo, QString(),
          CashAccounts::Account);
    error(record.errGruppoEGrUguale, ContaMsg::errGruppoEGrUguale, record.gr, CashAccounts::Group);
    error(record.errGruppoNonTrovato, ContaMsg::errGruppoNonTrovato, record.gr, CashAccounts::Gr);
    error(record.errAperturaSenzaConto, ContaMsg::errAperturaSenzaConto, QString(),
          CashAccounts::Opening);
    error(record.errSegnoMenoNelConto, ContaMsg::errSegnoMenoNelConto, QString(),
          CashAccounts::Account);
}

void ContCassa::PostTransactionMessages(const TipoMovCassa &record) const
{
    // The target is fixed, so record.rowIndex must be a Transactions row. CompleteAndReadRow keeps
    // to this by calling only when withLock is set, which BudgetRowChanged leaves false.
    KDTabDati *table = m_tabMovimenti;
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    if (!messages || !table)
        return;
    PostCommonTransactionMessages(table, record);
    const auto error = [&](bool set, int code, const QString &text) {
        if (set)
            messages->AddMsgTextRowType2(CassaMsg(code), text, table, record.rowIndex, 0);
    };
    const QLatin1Char space(' ');
    error(record.errSaldoOperazioneCassaNonZero, CassaMsg::errSaldoOperazioneCassaNonZero,
          record.transactionBalance);
    error(record.errContoNonTrovato, CassaMsg::errContoNonTrovato, record.accountId);
    // The missing segments are a list; joined with a space, segments A and B arrive as "A B" in a
    // single message.
    error(record.errRipartizioneContoNonTrovata, CassaMsg::errRipartizioneContoNonTrovata,
          record.accountMissingSegments.join(space));
    error(record.errCategoriaNonTrovata, CassaMsg::errCategoriaNonTrovata, record.categoryId);
    error(record.errRipartizioneCategoriaNonTrovata,
          CassaMsg::errRipartizioneCategoriaNonTrovata, record.categoryMissingSegments.join(space));
    // The cash book's catalogue has no text of its own for it: the row's amount in the second
    // currency was made at another rate than the accounting's.
    if (record.errDivisa2NonCorrisponde)
        messages->AddMsgTextRowType2(ContaMsg(ContaMsg::errCambioInesatto),
                                     record.amountCurrency2, table, record.rowIndex, 0);
}

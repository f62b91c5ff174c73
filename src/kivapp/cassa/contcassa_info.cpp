/*
 * Builds the information shown for one table row. CollectRowInfo picks the path by table id:
 * account rows are read into a TipoContiCassa, transaction rows into a TipoMovCassa, and the error
 * flags in that record decide which messages appear. Errors of the whole book, kept in m_datiBase,
 * come ahead of the cash errors of the row, and lines with descriptions and balances follow. No
 * amount is posted here, but the check of account rows may clear DeveRicalcolareTotali.
 */
#include "contcassa.h"

#include "cassamsg.h"
#include "columnids.h"
#include "contamsg.h"
#include "contatext.h"
#include "infomessages.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "tipocontincassa.h"
#include "tipomovcassa.h"
#include "tiporiga.h"

using namespace kiv::col;

namespace {

QString Cell(KDTabDati *table, int row, int column)
{
    QString text;
    if (table)
        table->GetCampo(row, column, text);
    return text;
}

// Whether some Transactions row names a category: without one the difference says nothing.
bool AnyCategory(KDTabDati *transactions)
{
    if (!transactions)
        return false;
    const ListaRighe &rows = transactions->GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        if (!rows.At(i).GetCampo(CashTransactions::Category).isEmpty())
            return true;
    }
    return false;
}

} // namespace

// The result tells whether the table id is handled here, not whether a line was added: an account
// row that cannot be read still gives true.
bool ContCassa::CollectRowInfo(InfoMessages &info, int tableId, int row, int columnId)
{
    switch (tableId) {
    case kiv::tab::Accounts:
    case kiv::tab::Categories:
        AccountRowInfo(info, tableId, row);
        return true;
    case kiv::tab::VatCodes:
        DescribeVatCodeCell(info, row, columnId);
        return true;
    case kiv::tab::Transactions:
    case kiv::tab::VatReport:
    case kiv::tab::AccountCard:
    case kiv::tab::PeriodJournal:
        TransactionRowInfo(info, tableId, row);
        return true;
    default:
        if (IsTransactionsMemorizedRows(tableId)) {
            TransactionRowInfo(info, tableId, row);
            return true;
        }
        // The Budget table shows no lines.
        return false;
    }
}

void ContCassa::CheckAccountsCategoriesTable(InfoMessages &info, KDTabDati *table,
                                             const TipoContiCassa &record)
{
    // The key of the command that puts the book right stands in the message's text (the
    // recheck's, or the recalculation's for totals not updated); the amount column stays empty.
    const QString key = GetShortcutText(1);
    // Only the first matching condition is reported: a pending full recalculation hides table
    // errors, and table errors hide totals that are merely out of date.
    if (m_datiBase.DeveRicalcolareTutto) {
        info.AddErrorText(ContaMsg(ContaMsg::DEVERICALCOLARETUTTO).AddArg(key));
    } else if (table && table->HasRigheStato2()) {
        info.AddErrorText(ContaMsg(ContaMsg::TABCONERRORIRICALCOLARE).AddArg(key));
    } else if (m_datiBase.DeveRicalcolareTotali) {
        // Out-of-date totals matter only if rows are summed into groups. One Categories row with a
        // Group or a Gr is enough, and the loop stops at it. With no such row the flag is cleared
        // below, so asking for the information can change m_datiBase.
        bool grouped = false;
        if (KDTabDati *categories = m_tabCategorie) {
            const ListaRighe &rows = categories->GetRighe();
            for (int i = 0; i < rows.GetCount() && !grouped; ++i)
                grouped = !rows.At(i).GetCampo(CashAccounts::Group).isEmpty() ||
                          !rows.At(i).GetCampo(CashAccounts::Gr).isEmpty();
        }
        if (grouped)
            info.AddLinkText(ContaMsg(ContaMsg::TOTALINONAGG_RICALC).AddArg(GetShortcutText(0)));
        else
            m_datiBase.DeveRicalcolareTotali = false; // no totals to bring up to date
    }
    if (!m_datiBase.DifferenzaMovimenti.isEmpty() && AnyCategory(m_tabMovimenti))
        info.AddErrorText(CassaMsg(CassaMsg::DIFFREGISTRSUCONTO), m_datiBase.DifferenzaMovimenti);

    // errContoDoppio hides errContoENomeGruppo; the flags after these two are tested
    // independently, so one row can give several errors.
    if (record.errContoDoppio)
        info.AddErrorAmount(record.account, ContaMsg(ContaMsg::errContoDoppio));
    else if (record.errContoENomeGruppo)
        info.AddErrorText(ContaMsg(ContaMsg::errContoENomeGruppo));
    if (record.errGruppoDoppio)
        info.AddErrorAmount(record.group, ContaMsg(ContaMsg::errGruppoDoppio));
    if (record.errGruppoEGrUguale)
        info.AddErrorAmount(record.gr, ContaMsg(ContaMsg::errGruppoEGrUguale));
    if (record.errGruppoNonTrovato)
        info.AddErrorAmount(record.gr, ContaMsg(ContaMsg::errGruppoNonTrovato));
    if (record.errAperturaSenzaConto)
        info.AddErrorText(ContaMsg(ContaMsg::errAperturaSenzaConto));
    if (record.errSegnoMenoNelConto)
        info.AddErrorAmount(record.account, ContaMsg(ContaMsg::errSegnoMenoNelConto));
}

void ContCassa::AccountRowInfo(InfoMessages &info, int tableId, int row)
{
    KDTabDati *table = GetTabellaConti(tableId);
    if (!table || !GetDocument() || !GetDocument()->GetDataUnit(tableId))
        return;
    TipoRiga values;
    if (!table->GetRiga(row, values))
        return;
    TipoContiCassa record;
    ReadAccountRow(table, row, values, record);
    CheckAccountsCategoriesTable(info, table, record);
    // A negative grRow means there is no row to describe for the record's Gr. The errors found
    // above have been added by then and stay.
    if (record.grRow < 0)
        return;
    info.AddTableRow(record.gr, Cell(table, record.grRow, CashAccounts::Description), QString(),
                     QString(), QString(), QString(), QString());
    // The account is tried before the group, so a row holding both gets only the account's
    // sentence. For account 1000 with Gr 10 the text receives 1000 as its first argument and 10 as
    // its second.
    if (!record.account.isEmpty())
        info.AddText(ContaText(ContaText::TXT_CONTISPIEGACONTO)
                         .GetText()
                         .arg(record.account, record.gr));
    else if (!record.group.isEmpty())
        info.AddText(ContaText(ContaText::TXT_CONTISPIEGAGRUPPO)
                         .GetText()
                         .arg(record.group, record.gr));
}

// Shows the same cash error flags that PostTransactionMessages hands to the message manager, so a
// new flag needs a branch in both methods to appear in both places.
void ContCassa::CheckTransactionRowsMessages(InfoMessages &info, const TipoMovCassa &record)
{
    if (m_datiBase.DeveRicalcolareTutto)
        info.AddErrorText(ContaMsg(ContaMsg::DEVERICALCOLARETUTTO).AddArg(GetShortcutText(1)));
    if (!m_datiBase.DifferenzaMovimenti.isEmpty() && AnyCategory(m_tabMovimenti))
        info.AddErrorText(CassaMsg(CassaMsg::DIFFREGISTRSUCONTO), m_datiBase.DifferenzaMovimenti);
    PostRowMessages(info, record);
    const QLatin1Char space(' ');
    if (record.errSaldoOperazioneCassaNonZero)
        info.AddErrorText(CassaMsg(CassaMsg::errSaldoOperazioneCassaNonZero),
                          record.transactionBalance);
    if (record.errContoNonTrovato)
        info.AddErrorAmount(record.accountId, CassaMsg(CassaMsg::errContoNonTrovato));
    if (record.errRipartizioneContoNonTrovata)
        info.AddErrorAmount(record.accountMissingSegments.join(space),
                            CassaMsg(CassaMsg::errRipartizioneContoNonTrovata));
    if (record.errCategoriaNonTrovata)
        info.AddErrorAmount(record.categoryId, CassaMsg(CassaMsg::errCategoriaNonTrovata));
    if (record.errRipartizioneCategoriaNonTrovata)
        info.AddErrorAmount(record.categoryMissingSegments.join(space),
                            CassaMsg(CassaMsg::errRipartizioneCategoriaNonTrovata));
    if (record.errDivisa2NonCorrisponde)
        info.AddErrorAmount(record.amountCurrency2, ContaMsg(ContaMsg::errCambioInesatto));
}

void ContCassa::TransactionRowInfo(InfoMessages &info, int tableId, int row)
{
    KDTabDati *table = GetDocument() ? GetDocument()->GetTabDati(tableId) : nullptr;
    if (!table)
        return;
    TipoRiga values;
    if (!table->GetRiga(row, values))
        return;
    TipoMovCassa record;
    if (IsTransactionsMemorizedRows(tableId)) {
        // A recurring row is a template without its own date.
        values.RemoveCampo(Transactions::Notes);
        // Taken out of the local copy before it is read, so that neither column can influence the
        // record; the stored row keeps both.
        values.RemoveCampo(Transactions::DocLink);
        ReadTransactionRow(row, values, record);
        // The reset has to stand between the read, which fills the record, and the check below,
        // which turns its flags into messages.
        record.errNessunaDataRegistrazione = false;
        record.errDataInferioreDataInizioConta = false;
        record.errDataSuperioreDataFineConta = false;
        record.errDatiIvaDiversiDaRigaCodice = false;
    } else {
        ReadTransactionRow(row, values, record);
    }
    CheckTransactionRowsMessages(info, record);

    QString amount;
    // A found account is passed on even if the row has no amount for it. AccountInfoLine then
    // drops an id that is empty or not in the table.
    if (AccountAmountSigned(record, amount) || record.accountFound)
        AccountInfoLine(info, kiv::tab::Accounts, record.accountId, amount);
    if (CategoryAmountSigned(record, amount) || record.categoryFound)
        AccountInfoLine(info, record.categoryTable, record.categoryId, amount);
    QString amountCurrency;
    // Row indexes in the record are negative when there is no matching row; the cost centre and
    // VAT code tests below rely on the same convention.
    if (record.vatAccountRow >= 0) {
        record.GetVatAccountAmounts(amount, amountCurrency);
        AccountInfoLine(info, record.vatAccountTable, record.vatAccount, amount);
    }
    // Each cost centre has its own getter, so k selects it: 0 gives GetCc1Amounts, 1 GetCc2Amounts
    // and 2 GetCc3Amounts. The currency amount is fetched along with the other but not shown.
    for (int k = 0; k < 3; ++k) {
        const TipoMovBase::CentroCosto &cc = record.cc[k];
        if (cc.ccRow < 0)
            continue;
        if (k == 0)
            record.GetCc1Amounts(amount, amountCurrency);
        else if (k == 1)
            record.GetCc2Amounts(amount, amountCurrency);
        else
            record.GetCc3Amounts(amount, amountCurrency);
        AccountInfoLine(info, cc.ccTable, cc.ccId, amount);
    }
    if (m_datiBase.ConIva && record.vatCodeRow >= 0 && m_tabCodiciIva)
        info.AddTableRow(record.vatCode,
                         Cell(m_tabCodiciIva, record.vatCodeRow, VatCodes::Description), QString(),
                         QString(), QString(), QString(), QString());
    ListAccountSegments(info, {record.accountSegments, record.categorySegments,
                               record.vatAccountText});
}

void ContCassa::AccountInfoLine(InfoMessages &info, int tableId, const QString &id,
                                const QString &amount)
{
    KDTabDati *table = GetTabellaConti(tableId);
    int row = -1;
    // The id is looked up again in its table instead of taking a row index from the record, so
    // callers need only the id. An id that is not found adds no line, and the balance shown is the
    // one stored in the table row.
    if (!table || id.isEmpty() || !FindIdInTable(table, id, row))
        return;
    info.AddTableRow(id, Cell(table, row, CashAccounts::Description), amount,
                     Cell(table, row, CashAccounts::Balance), QString(), QString(), QString());
}

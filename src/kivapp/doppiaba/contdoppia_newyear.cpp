/*
 * Closes one accounting year into the next and books the exchange-rate differences of a
 * multi-currency book. For a new year a copy of the document is made, emptied of its movements,
 * given the old closing balances as openings and then rechecked. Messages found on the way are
 * held back and posted after the steps that would wipe them. Exchange differences are built as a
 * list of transactions, one per account concerned, and appended in one undoable step. The
 * confirmations change no balances; they answer whether the command may go on. The account,
 * exchange-rate and totals tables and the basic data are the shared state.
 */
#include "contdoppia.h"

#include "appglobals.h"
#include "appmsg.h"
#include "carrotonda.h"
#include "cd_riportasaldi_parametri.h"
#include "cdecimal.h"
#include "columnids.h"
#include "contamsg.h"
#include "contatext.h"
#include "cstringw.h"
#include "doppiamsg.h"
#include "doppiatext.h"
#include "gruppoundo.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "msgmgr.h"
#include "msgmgrmessage.h"
#include "storiaundo.h"
#include "storicocambi.h"
#include "tipocontidoppia.h"
#include "tiporiga.h"
#include "userdialogs.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QFileInfo>

#include <QVector>

#include <memory>

using namespace kiv::col;

namespace {

// A question that can stop a command: Ok, Cancel and Help on the catalogue message, only Ok
// goes on; Cancel is preferred, so that an unattended run stops at a warning about the books.
// Help shows the message's page and asks again, a bounded number of times.
bool AgreesToGoOn(const KivCartella &document, const MsgBase &question,
                  const ContDoppia::HelpOpener &openHelp)
{
    // Help does not settle the question. After ten Help answers the loop ends and the result is
    // false, the same as Cancel, so a dialog layer that keeps answering Help cannot hold the
    // command here forever.
    constexpr int maxHelpRounds = 10;
    for (int round = 0; round < maxHelpRounds; ++round) {
        const int answer = kiv::GetUserDialogs().Ask(
            document.GetCatalogueText(question),
            kiv::UserDialogs::Ok | kiv::UserDialogs::Cancel | kiv::UserDialogs::Help,
            kiv::UserDialogs::Cancel);
        if (answer != kiv::UserDialogs::Help)
            return answer == kiv::UserDialogs::Ok;
        if (openHelp)
            openHelp(question.GetMsgId());
    }
    return false;
}

// Moves the progress on by one unit, or does nothing when there is no wait tool. The carry forward
// calls it once per account row of each year, which matches the count + previousCount given to its
// WaitToolOperation. A skipped row must count too, so the call stands before the continue
// statements.
void Step()
{
    if (WaitTool *tool = WaitTool::Instance())
        tool->Step(1);
}

// A message of the carry forward about a row; posted once the row states are stored, which
// replace the messages of each account row.
struct RowMessage
{
    MsgBase message;
    QString extraText;
    KDTabDati *table;
    // Is -1 when the message concerns an account that has no row in the table; extraText then
    // names the account.
    int row;
    int column;
};

} // namespace

// ---- Checks before and after a year is closed ----------------------------------------------

QString ContDoppia::GetBalanceSheetResult()
{
    // The result is the Balance text of the totals row whose Group is 01. An empty string also
    // comes back when there is no totals table or no such row, so a caller cannot tell that case
    // from an empty balance.
    int row = -1;
    if (!m_tabTotali || !m_tabTotali->FindRiga(Totals::Group, QStringLiteral("01"), row) ||
        row < 0)
        return QString();
    return m_tabTotali->GetRighe().At(row).GetCampo(Totals::Balance);
}

bool ContDoppia::Verifica_CiSonoSbilanci_Apertura()
{
    // Without a totals table or a row of Group 00 the answer is true, so the openings count as
    // unbalanced unless the row shows otherwise. With the row, a text in its Opening cell means an
    // imbalance and an empty cell means none.
    int row = -1;
    if (!m_tabTotali || !m_tabTotali->FindRiga(Totals::Group, QStringLiteral("00"), row) ||
        row < 0)
        return true;
    return !m_tabTotali->GetRighe().At(row).GetCampo(Totals::Opening).isEmpty();
}

bool ContDoppia::Verifica_CiSonoSbilanci_Apertura_Con_Arrotondamento(
    const CArrotonda &rounding, const CArrotonda &currencyRounding)
{
    // Tries other roundings without touching this document: a copy receives them, is rechecked,
    // and its difference of the openings is looked at. False means that no difference is left, but
    // also that there was no document or no copy to try it on.
    KivCartella *document = GetDocument();
    if (!document)
        return false;
    KivCartella *copy = document->CreateCopyWithOptions(true, false, false);
    if (!copy)
        return false;
    bool result = false;
    if (auto *logic = qobject_cast<ContDoppia *>(copy->GetAction())) {
        // Both roundings must be in the copy before RecheckAll, because the difference read after
        // it is summed with them.
        DatiBaseCartella data = copy->GetDatiBase();
        data.decimaliImporto = rounding.decimals;
        data.arrotonda = rounding.method;
        copy->SetDatiBase(data, nullptr);
        logic->DatiBaseConta().DecimaliImportiDivisa = currencyRounding;
        logic->RecheckAll();
        result = !logic->GetDatiBaseConta().DifferenzaSaldiIniziali.isEmpty();
        // The copy's messages are of no use once it is gone.
        if (MsgMgr *messages = ToolMgr::GetMsgMgr())
            messages->ClearList(copy, false);
    }
    // Stands outside the cast above, so that the copy is released also when its action is not a
    // ContDoppia. The result is a plain bool taken out earlier, since logic must not be used after
    // this.
    if (KivCartMgr *manager = ToolMgr::GetCartMgr())
        manager->Release(copy, false);
    return result;
}

// ---- Carry forward -------------------------------------------------------------------------

void ContDoppia::CarryForwardBalances(ContDoppia *previous, const CD_RiportaSaldi_Parametri &params)
{
    // Fills the openings and the Prior column of this document from the closing balances of
    // previous. The order matters: old figures are cleared first, then come the opening rates, the
    // balances and the shares of the result, and the sums are made only when the last opening is
    // in place.
    KivCartella *document = GetDocument();
    if (!previous || !document)
        return;
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    QVector<RowMessage> rowMessages;
    const bool multi = m_datiBase.MultiValuta;
    // Both years must agree on using currencies, since the openings go to a different column and
    // come from a different balance in the two cases. On a mismatch the run stops before it has
    // changed a table.
    if (multi != previous->GetDatiBaseConta().MultiValuta) {
        if (messages)
            messages->AddMsg(DoppiaMsg(DoppiaMsg::RIPRENDISALDICONMULTI), document);
        return;
    }
    KDTabDati *accounts = m_tabConti;
    KDTabDati *previousAccounts = previous->GetTabConti();
    if (!accounts)
        return;
    ResetPeriodColumns();
    const int count = accounts->GetRowCount();
    const int previousCount = previousAccounts ? previousAccounts->GetRowCount() : 0;
    WaitToolOperation operation(AppMsg(AppMsg::PREPARADATI).GetText(), count + previousCount);

    StoriaUndo &history = document->GetStoriaUndo();
    if (history.IsRecording()) {
        auto step =
            std::make_unique<GruppoUndo>(document, ContaText(ContaText::UNDO_RIPRENDISALDIAPERTURA));
        // The system keys go with the accounts: the run rewrites the previous year's file
        // name and the openings' differences in the basic data.
        document->RecordTableForUndo(step.get(), accounts, true, false);
        // The exchange rates join the undo group only in a multi-currency book, because opening
        // rates are written only there.
        if (multi && m_tabCambi)
            document->RecordTableForUndo(step.get(), m_tabCambi, false, false);
        history.AddGroup(step.release());
    }

    {
        // Prior is emptied in the whole table first, so that an account the previous year lacks
        // ends with no figure instead of an older one. The rows are changed as a list and put back
        // in one go, and the view is told once.
        ListaRighe rows = accounts->GetRighe();
        rows.RemoveCampoAll(Accounts::Prior);
        accounts->SetRighe(rows);
        accounts->NotifyViewColumnDataChanged(Accounts::Prior);
    }
    // With currencies the opening is kept in the account's currency and the basic opening is
    // derived from it, so writing Opening directly would be the wrong end.
    const int openingColumn = multi ? Accounts::OpeningCurrency : Accounts::Opening;
    for (int i = 0; i < count; ++i) {
        Step();
        // Cells that are empty already are not written again.
        if (accounts->GetRighe().At(i).GetCampo(openingColumn).isEmpty())
            continue;
        QString empty;
        accounts->SetCampo(i, openingColumn, empty);
    }

    if (multi && m_tabCambi) {
        const ListaRighe previousRates =
            previous->GetTabCambi() ? previous->GetTabCambi()->GetRighe() : ListaRighe();
        for (int i = 0; i < m_tabCambi->GetRowCount(); ++i) {
            const TipoRiga &rate = m_tabCambi->GetRighe().At(i);
            const QString currency = rate.GetCampo(ExchangeRates::Currency);
            // Only rows with a currency and no date receive an opening rate; dated rows are passed
            // over.
            if (currency.isEmpty() || !rate.GetCampo(ExchangeRates::Date).isEmpty())
                continue;
            TipoRiga found;
            if (!StoricoCambi::Cambio_TrovaRigaDivise(previousRates, QString(),
                                                      rate.GetCampo(ExchangeRates::CurrencyReference),
                                                      currency, found))
                continue;
            // A rate means something only together with its multiplier: 0.95 for 1 unit is not
            // 0.95 for 100 units. When the multipliers differ the rate is not converted;
            // RateOpening stays as it was and a message on the row says so.
            if (found.GetCampo(ExchangeRates::Multiplier) ==
                rate.GetCampo(ExchangeRates::Multiplier)) {
                QString value = found.GetCampo(ExchangeRates::Rate);
                m_tabCambi->SetCampo(i, ExchangeRates::RateOpening, value);
            } else {
                rowMessages.append(
                    {DoppiaMsg(DoppiaMsg::MOLT_CAMBIODIVERSO), QString(), m_tabCambi, i, 0});
            }
        }
    }

    accounts->RebuildKeyIndexes(false);
    for (int i = 0; i < previousCount; ++i) {
        Step();
        const TipoRiga row = previousAccounts->GetRighe().At(i);
        TipoContiDoppia record;
        previous->ReadAccountRow(previousAccounts, i, row, record);
        // A row without an account, such as a heading or a total, has nothing to carry, nor has an
        // account whose balances are both empty. One of the two balances is enough to go on.
        if (record.account.isEmpty() ||
            (record.balanceCurrency.isEmpty() && record.balance.isEmpty()))
            continue;
        const int bClass = record.bClassNumber;
        // The conditions are alternatives, so an account is carried as soon as one chosen group
        // includes it. Classes 1 and 2 follow the balance sheet choice, 3 and 4 the profit and
        // loss choice, 5 to 9 the off-balance choice; cost centres go by their own flags whatever
        // their class. With only carryBalanceSheet set, an account of class 3 gets its Prior
        // figure but no opening.
        const bool carry = (params.carryBalanceSheet && (bClass == 1 || bClass == 2)) ||
                           (params.carryProfitLossStatement && (bClass == 3 || bClass == 4)) ||
                           (params.carryOffBalanceSheet && bClass >= 5 && bClass <= 9) ||
                           (params.carryCostCenters1 && record.isCostCentre1) ||
                           (params.carryCostCenters2 && record.isCostCentre2) ||
                           (params.carryCostCenters3 && record.isCostCentre3);
        int target = -1;
        // This is tested whether or not the account would be carried, so a missing account is
        // reported even if only its Prior figure is lost.
        if (!accounts->FindRiga(Accounts::Account, record.account, target) || target < 0) {
            rowMessages.append(
                {ContaMsg(ContaMsg::CONTONONTR), record.account, accounts, -1, 0});
            continue;
        }
        // An amount in one currency must not be stored under another, so neither Prior nor the
        // opening is written for such an account.
        if (multi &&
            accounts->GetRighe().At(target).GetCampo(Accounts::Currency) != record.currency) {
            rowMessages.append({DoppiaMsg(DoppiaMsg::CONTOCONDIVISEDIVERSE), record.account,
                                accounts, target, Accounts::Currency});
            continue;
        }
        // Prior takes the balance in basic currency in both kinds of book, while the opening takes
        // the currency balance in a multi-currency one.
        QString prior = record.balance;
        accounts->SetCampo(target, Accounts::Prior, prior);
        if (carry) {
            QString opening = multi ? record.balanceCurrency : record.balance;
            accounts->SetCampo(target, openingColumn, opening);
        }
    }

    if (params.allocate) {
        // The rounding has to be that of the column the share is added to: currency amounts in a
        // multi-currency book, basic amounts otherwise.
        const CArrotonda rounding =
            multi ? m_datiBase.DecimaliImportiDivisa
                  : CArrotonda(document->GetDatiBase().decimaliImporto,
                               document->GetDatiBase().arrotonda);
        const QString *pairs[3][2] = {{&params.accountToAllocate1, &params.amountToAllocate1},
                                      {&params.accountToAllocate2, &params.amountToAllocate2},
                                      {&params.accountToAllocate3, &params.amountToAllocate3}};
        // Up to three accounts can share the result. A pair without an account is left out
        // silently; the account is looked up before the amount is tested, so a wrong account is
        // reported even when its amount is empty.
        for (const auto &pair : pairs) {
            const QString &account = *pair[0];
            if (account.isEmpty())
                continue;
            int target = -1;
            if (!accounts->FindRiga(Accounts::Account, account, target) || target < 0) {
                // A share of the result that finds no account would vanish from the openings
                // unnoticed.
                rowMessages.append({ContaMsg(ContaMsg::CONTONONTR), account, accounts, -1, 0});
                continue;
            }
            QString amount = *pair[1];
            if (amount.isEmpty())
                continue;
            // The result is in the basic currency: added to an opening kept in another currency
            // it would be counted in that currency.
            const QString currency = accounts->GetRighe().At(target).GetCampo(Accounts::Currency);
            // An account without a currency is accepted as it is; only a currency that differs
            // from the basic one stops the share.
            if (multi && !currency.isEmpty() && currency != m_datiBase.DivisaBase) {
                rowMessages.append({DoppiaMsg(DoppiaMsg::CONTOCONDIVISEDIVERSE), account,
                                    accounts, target, Accounts::Currency});
                continue;
            }
            // The last argument 1 adds instead of replacing: a carried opening of 500.00 and a
            // share of 250.00 give 750.00. Two pairs that name the same account therefore add up.
            accounts->SetCampoChecked(target, openingColumn, amount, rounding.decimals,
                                      rounding.method, 1);
        }
    }

    // From here on the openings are final. Groups, row states and totals are brought up to date
    // before the held messages are posted and before the difference of the openings is tested.
    TotalizeAccountGroups(accounts);
    UpdateAccountRowStates(accounts, true);
    UpdateTotals(true);
    if (messages) {
        for (const RowMessage &posted : qAsConst(rowMessages))
            messages->AddMsgTextRow(posted.message, posted.extraText, posted.table, posted.row,
                                    posted.column);
    }

    // A difference can come from rounding alone, when the two years round differently. The
    // openings are therefore tried again with the previous year's roundings: if they balance that
    // way the rounding warning is posted, otherwise the message with the amount left over.
    if (!m_datiBase.DifferenzaSaldiIniziali.isEmpty()) {
        const KivCartella *previousDocument = previous->GetDocument();
        const CArrotonda previousRounding =
            previousDocument ? CArrotonda(previousDocument->GetDatiBase().decimaliImporto,
                                          previousDocument->GetDatiBase().arrotonda)
                             : CArrotonda(document->GetDatiBase().decimaliImporto,
                                          document->GetDatiBase().arrotonda);
        const bool stillUnbalanced = Verifica_CiSonoSbilanci_Apertura_Con_Arrotondamento(
            previousRounding, previous->GetDatiBaseConta().DecimaliImportiDivisa);
        if (messages) {
            if (!stillUnbalanced)
                messages->AddMsg(DoppiaMsg(DoppiaMsg::APERTURA_WRNDIFFCAMBI_ARROT), document);
            else
                messages->AddMsgTextRow(DoppiaMsg(DoppiaMsg::UTILE_NONRIPARTITO),
                                        m_datiBase.DifferenzaSaldiIniziali, accounts, -1, 0);
        }
    }
    operation.End();
}

// Returns the action of the new document, or null when no copy of the right kind was made. This
// document keeps its rows; only the copy is emptied and filled.
ContDoppia *ContDoppia::CreateNewYear(const CD_RiportaSaldi_Parametri &params)
{
    auto *logic = qobject_cast<ContDoppia *>(CreateNewYearCopy());
    if (!logic)
        return nullptr;
    KivCartella *copy = logic->GetDocument();
    // The choices are stored in the new document, under the same section and key names on each
    // run.
    params.SalvaInDocumento(copy, QStringLiteral("CONTA"), QStringLiteral("RIPRENDISALDI"));
    const CArrotonda rounding(copy->GetDatiBase().decimaliImporto, copy->GetDatiBase().arrotonda);
    // A new year does not inherit the V4 compatible rounding: the same method without
    // compatibility is set before a balance is carried, so that the openings are summed with it.
    if (rounding.IsCompatibilityV4())
        logic->SetArrotondaSu05(rounding.WithoutCompatibility().method);
    logic->RimuoviVista15();
    logic->ClearMovementsForNewYear();
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    // The ids present before the run tell the messages of the carry forward from those the copy
    // already had. Without them the loop below would save older messages too, and they would come
    // back after the recheck.
    const QVector<qulonglong> before = messages ? messages->GetMessageIds() : QVector<qulonglong>();
    logic->CarryForwardBalances(this, params);
    // The recheck below clears the new document's messages; what the carry forward found
    // (accounts missing, other currencies, unbalanced openings) must still reach the user.
    QVector<MsgMgrMessage> carried;
    if (messages) {
        for (const qulonglong id : messages->GetMessageIds(copy)) {
            if (!before.contains(id))
                carried.append(messages->GetMessage(id));
        }
    }
    logic->DatiBaseConta().RiprendiDesMovAnnoPrec = true;
    logic->UpdateCompositionsForNewYear();
    // Comes after the carry forward, which has put the opening rates into the undated rows.
    logic->KeepUndatedExchangeRates();
    logic->RecheckAll();
    if (messages) {
        for (const MsgMgrMessage &message : qAsConst(carried))
            messages->AddMessage(message);
    }
    UpdateTotals(true);
    return logic;
}

// Asks up to two questions, exchange differences first, and stops at the first refusal. A question
// appears only when its condition holds, so a book in order is confirmed without a dialog. Without
// a document the answer is no.
bool ContDoppia::ConfirmNewYear(const HelpOpener &openHelp)
{
    const KivCartella *document = GetDocument();
    if (!document)
        return false;
    const auto agrees = [document, &openHelp](const MsgBase &question) {
        return AgreesToGoOn(*document, question, openHelp);
    };
    if (HasExchangeDifferences() && !agrees(DoppiaMsg(DoppiaMsg::CHIUSURA_WRNDIFFCAMBI)))
        return false;
    if (HasImbalances() && !agrees(DoppiaMsg(DoppiaMsg::CHIUSURA_CISONOSBILANCI)))
        return false;
    return true;
}

// ---- Exchange-rate differences -------------------------------------------------------------

bool ContDoppia::ConfirmExchangeDifferences(const HelpOpener &openHelp)
{
    // Returns true only when there are differences to book and nothing speaks against it. With no
    // difference a notice is shown and false returned, so the caller has nothing more to do.
    const KivCartella *document = GetDocument();
    if (!document)
        return false;
    if (!m_datiBase.MultiValuta || !HasExchangeDifferences()) {
        const DoppiaMsg none(DoppiaMsg::CAMBI_NESSUNADIFFERENZA);
        (void)kiv::GetUserDialogs().ShowNotice(document->GetCatalogueText(none), none.GetMsgId());
        return false;
    }
    const auto agrees = [document, &openHelp](const MsgBase &question) {
        return AgreesToGoOn(*document, question, openHelp);
    };
    if (HasImbalances() && !agrees(DoppiaMsg(DoppiaMsg::CAMBI_CISONOSBILANCI)))
        return false;
    const QString profit = m_datiBase.ContoUtiliDiCambio;
    const QString loss = m_datiBase.ContoPerditeDiCambio;
    // One missing account is enough to ask. If the user goes on, the transactions on that side are
    // built with an empty account.
    if ((profit.isEmpty() || loss.isEmpty()) &&
        !agrees(DoppiaMsg(DoppiaMsg::CAMBI_MANCANOCONTIUTILI)))
        return false;
    // An account id that is empty or not in the chart is passed over here. One that is found must
    // be kept in the basic currency, since the differences are booked in it; an empty currency
    // cell fails this test as well when a basic currency is set.
    for (const QString &id : {profit, loss}) {
        int row = -1;
        if (id.isEmpty() || !m_tabConti || !m_tabConti->FindRiga(Accounts::Account, id, row) ||
            row < 0)
            continue;
        if (m_tabConti->GetRighe().At(row).GetCampo(Accounts::Currency) != m_datiBase.DivisaBase) {
            if (MsgMgr *messages = ToolMgr::GetMsgMgr())
                messages->AddMsgRow(DoppiaMsg(DoppiaMsg::CTDIFFCNONDIVBASE), m_tabConti, row,
                                    Accounts::Currency);
            return false;
        }
    }
    return true;
}

bool ContDoppia::BuildExchangeDifferenceRows(const QString &date, ListaRighe &rows)
{
    // Fills rows and leaves the Transactions table alone, so the result can be looked at before it
    // is recorded. The list is emptied first, which makes a second call with the same list
    // harmless.
    rows.RemoveAll();
    if (m_tabCambi)
        m_tabCambi->RebuildKeyIndexes(true);
    if (!m_tabConti)
        return true;
    const KivCartella *document = GetDocument();
    const CArrotonda rounding =
        document ? CArrotonda(document->GetDatiBase().decimaliImporto,
                              document->GetDatiBase().arrotonda)
                 : CArrotonda(2, CArrotonda::ARROT_HALF_EVEN);
    // Holds the date and currency that the transactions have in common; each one starts as a copy
    // of it.
    TipoRiga model;
    model.SetCampo(Transactions::Date, date);
    model.SetCampo(Transactions::ExchangeCurrency, m_datiBase.DivisaBase);
    const QString lossText = DoppiaText(DoppiaText::TXT_PERDCAMBIO).GetText(Language());
    const QString profitText = DoppiaText(DoppiaText::TXT_UTILECAMBIO).GetText(Language());
    for (int i = 0; i < m_tabConti->GetRowCount(); ++i) {
        const TipoRiga row = m_tabConti->GetRighe().At(i);
        TipoContiDoppia record;
        ReadAccountRow(m_tabConti, i, row, record);
        // Only classes 1 to 4 are revalued here; other classes and accounts without a difference
        // produce no transaction.
        if (record.account.isEmpty() || record.bClassNumber < 1 || record.bClassNumber > 4 ||
            record.exchangeDifference.isEmpty())
            continue;
        CDecimal difference = CStringW(record.exchangeDifference).ConvToDecimal();
        TipoRiga transaction(model);
        QString text;
        // The sign picks the side and the amount is stored without it. A difference of 12.50
        // credits the account and debits the loss account with 12.50; one of -8.00 debits the
        // account and credits the profit account with 8.00.
        if (difference > CDecimal()) {
            // The account is worth less than it was booked at.
            text = lossText;
            transaction.SetCampo(Transactions::AccountCredit, record.account);
            transaction.SetCampo(Transactions::AccountDebit, m_datiBase.ContoPerditeDiCambio);
        } else {
            difference = CDecimal() - difference;
            text = profitText;
            transaction.SetCampo(Transactions::AccountCredit, m_datiBase.ContoUtiliDiCambio);
            transaction.SetCampo(Transactions::AccountDebit, record.account);
        }
        transaction.SetCampo(Transactions::Description,
                             text + QLatin1Char(' ') + row.GetCampo(Accounts::Description));
        transaction.SetCampo(Transactions::Amount, difference.GetAsQString(rounding));
        rows.AppendRiga(transaction, true);
    }
    return true;
}

// Returns true also when there is nothing to record, such as a book without currencies or an empty
// date, so the result does not tell whether rows were added.
bool ContDoppia::RecordExchangeDifferences(const QString &date)
{
    KivCartella *document = GetDocument();
    if (!document || !m_tabMovimenti || !m_datiBase.MultiValuta || date.isEmpty())
        return true;
    ListaRighe rows;
    BuildExchangeDifferenceRows(date, rows);
    // Leaves before AppendRows, so that an empty run adds no undo step.
    if (rows.GetCount() == 0)
        return true;
    document->AppendRows(m_tabMovimenti, rows, true,
                         ContaText(ContaText::UNDO_CREAREGDIFFCAMBI));
    UpdateTotals(true);
    return true;
}

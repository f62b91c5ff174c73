/*
 * Builds the information lines for one row of a table. CollectRowInfo chooses the method by table
 * id. For transactions and accounts, the row is copied into a TipoRiga, read into a typed record,
 * and the record's flags become messages while its row indexes become lines describing the linked
 * accounts, groups and codes. AccountRowInfo gets its messages from AccountStatusInfo,
 * TransactionRowInfo from TransactionCheckInfo, in both cases before the describing lines. Lines
 * appear in the order of the calls, so moving a call changes what the user reads first.
 */
#include "contdoppia.h"

#include "cambimsg.h"
#include "columnids.h"
#include "contamsg.h"
#include "contatext.h"
#include "cstringw.h"
#include "doppiamsg.h"
#include "infomessages.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivdataunit.h"
#include "storicocambi.h"
#include "tipocambiconta.h"
#include "tipocontidoppia.h"
#include "tipomovdoppia.h"
#include "tiporiga.h"

using namespace kiv::col;

namespace {

// These numbers go to GetShortcutText, which gives the key named in a message. Stale totals name
// the recalculation, the heavier states the recheck.
constexpr int RecalculateShortcut = 0;
constexpr int RecheckShortcut = 1;

QString Cell(KDTabDati *table, int row, int column)
{
    // A null table gives an empty text, so callers can pass a table getter's result without
    // testing it first.
    QString text;
    if (table)
        table->GetCampo(row, column, text);
    return text;
}

void AddValueLine(InfoMessages &info, const QString &value, const QString &description)
{
    // Only the first two of the seven fields are filled. AccountInfoLine uses the same seven, so
    // both kinds of line share one table.
    info.AddTableRow(value, description, QString(), QString(), QString(), QString(), QString());
}

// The credit account's posting: the registered amount with its sign inverted, so that a
// negative amount shows as the debit it is.
bool CreditPosting(const TipoMovDoppia &record, QString &amount, QString &amountCurrency)
{
    if (!record.GetCreditAccountAmounts(amount, amountCurrency))
        return false;
    // The call above only decides whether there is a posting. Its amounts are then replaced by the
    // registered ones with inverted sign: a credit of 100.00 is shown as -100.00, one of -100.00
    // as 100.00.
    CStringW value(record.creditAmount);
    CStringW valueCurrency(record.creditAmountCurrency);
    amount = value.InvertiSegno();
    amountCurrency = valueCurrency.InvertiSegno();
    return true;
}

} // namespace

bool ContDoppia::CollectRowInfo(InfoMessages &info, int tableId, int row, int columnId)
{
    // True means the table is handled here, even when the row turns out to be unreadable and adds
    // no line. False tells the caller that this table has no row information.
    switch (tableId) {
    case kiv::tab::Transactions:
    case kiv::tab::Budget:
    case kiv::tab::AccountCard:
    case kiv::tab::VatReport:
    case kiv::tab::PeriodJournal:
        TransactionRowInfo(info, tableId, row, columnId);
        return true;
    case kiv::tab::Accounts:
        AccountRowInfo(info, tableId, row, columnId);
        return true;
    case kiv::tab::ExchangeRates:
        ExchangeRateRowInfo(info, row, columnId);
        return true;
    case kiv::tab::VatCodes:
        DescribeVatCodeCell(info, row, columnId);
        return true;
    default:
        break;
    }
    // Memorized rows are recognised by a test and not by a fixed id in the switch, so they are
    // checked once no case has matched.
    if (IsTransactionsMemorizedRows(tableId)) {
        TransactionRowInfo(info, tableId, row, columnId);
        return true;
    }
    return false;
}

void ContDoppia::ExchangeRateRowInfo(InfoMessages &info, int row, int /*columnId*/)
{
    KDTabDati *rates = GetTabCambi();
    if (!GetDatiBaseConta().MultiValuta || !rates)
        return;
    TipoRiga values;
    if (!rates->GetRiga(row, values))
        return;
    // This note needs only the date cell, so it comes before the rate is read and appears even if
    // that reading fails.
    if (!values.GetCampo(ExchangeRates::Date).isEmpty())
        info.AddText(CambiMsg(CambiMsg::CAMBIOCONDATA).GetText());
    TipoCambiConta record;
    if (!StoricoCambi::LeggiRigaCambio(rates, row, values, record))
        return;
    // A missing rate without date is an error, while a duplicate rate or a differing multiplier is
    // only a warning, hence the link text.
    if (record.mancaCambioSenzaData)
        info.AddErrorText(CambiMsg(CambiMsg::errCambioAperturaNonTrovato));
    if (record.cambioDoppio)
        info.AddLinkText(CambiMsg(CambiMsg::wrnCambioDoppio));
    if (record.moltiplicatoreDiverso)
        info.AddLinkText(CambiMsg(CambiMsg::wrnCambioStoricoConMoltDiverso));
}

void ContDoppia::AccountRowInfo(InfoMessages &info, int tableId, int row, int columnId)
{
    KDTabDati *accounts = GetTabellaConti(tableId);
    if (!accounts)
        return;
    TipoRiga values;
    if (!accounts->GetRiga(row, values))
        return;
    TipoContiDoppia record;
    // Everything below depends on the record, so a row that cannot be read as an account gives no
    // lines at all.
    if (!ReadAccountRow(accounts, row, values, record))
        return;
    // Status and errors come first, so that they stand above the explanations of class, group and
    // currency.
    AccountStatusInfo(info, record);

    const bool multi = GetDatiBaseConta().MultiValuta;
    // The opening balance is explained in one column only: Opening in a single-currency document,
    // OpeningCurrency in a multi-currency one. Group rows, which have no account, get no
    // explanation.
    if (!record.account.isEmpty() && ((!multi && columnId == Accounts::Opening) ||
                                      (multi && columnId == Accounts::OpeningCurrency)))
        info.AddText(ContaText(ContaText::TXT_CONTISPIEGAAPERTURA).GetText());
    // The two indexes point into different tables: bClassRow into the totals, grRow into the
    // accounts table being shown. A negative index means there is no row to describe.
    if (record.bClassRow >= 0)
        AddValueLine(info, record.bClass,
                     Cell(GetTabTotali(), record.bClassRow, Totals::Description));
    if (record.grRow >= 0)
        AddValueLine(info, record.gr, Cell(accounts, record.grRow, Accounts::Description));
    // The currency is listed even when the rate table is absent or does not contain it; only the
    // description then stays empty.
    if (multi && !record.currency.isEmpty()) {
        QString description;
        KDTabDati *rates = GetTabCambi();
        int rateRow = -1;
        if (rates && rates->GetRighe().FindValue(ExchangeRates::Currency, record.currency, rateRow))
            description = Cell(rates, rateRow, ExchangeRates::Description);
        AddValueLine(info, record.currency, description);
    }
    // The closing sentence names the row and the group it is summed in, so it needs a group that
    // was found. The account takes precedence, and a row with neither account nor group gets no
    // sentence.
    if (record.grRow >= 0) {
        if (!record.account.isEmpty())
            info.AddText(ContaText(ContaText::TXT_CONTISPIEGACONTO)
                             .AddArg(record.account)
                             .AddArg(record.gr)
                             .GetText());
        else if (!record.group.isEmpty())
            info.AddText(ContaText(ContaText::TXT_CONTISPIEGAGRUPPO)
                             .AddArg(record.group)
                             .AddArg(record.gr)
                             .GetText());
    }
}

void ContDoppia::AccountStatusInfo(InfoMessages &info, const TipoContiDoppia &record)
{
    // The first messages concern the whole document and appear on whichever account row is
    // selected; the record's own flags follow.
    const ContaDatiBase &data = GetDatiBaseConta();
    KDTabDati *accounts = GetTabConti();
    // One state line only: a full recheck also brings errors and totals up to date.
    if (data.DeveRicalcolareTutto)
        info.AddErrorText(
            ContaMsg(ContaMsg::DEVERICALCOLARETUTTO).AddArg(GetShortcutText(RecheckShortcut)));
    else if (accounts && accounts->HasRigheStato2())
        info.AddErrorText(
            ContaMsg(ContaMsg::TABCONERRORIRICALCOLARE).AddArg(GetShortcutText(RecheckShortcut)));
    else if (data.DeveRicalcolareTotali)
        info.AddErrorText(
            ContaMsg(ContaMsg::TOTALINONAGG_RICALC).AddArg(GetShortcutText(RecalculateShortcut)));
    // This stands outside the chain above, so an opening difference is shown together with a
    // recalculation message and not instead of it.
    if (!data.DifferenzaSaldiIniziali.isEmpty())
        info.AddErrorText(ContaMsg(ContaMsg::TOT_TEID11DES), data.DifferenzaSaldiIniziali);

    using D = DoppiaMsg;
    using C = ContaMsg;
    if (record.errDivisaContoNonTrovata)
        info.AddErrorAmount(record.currency, D(D::errDivisaContoNonTrovata));
    if (record.errCambioNonTrovato)
        info.AddErrorAmount(record.currency, D(D::errCambioNonTrovato));
    if (record.errCCeClasse)
        info.AddErrorAmount(record.account, D(D::errCCeClasse));
    // An account that is both duplicated and equal to a group name gets only the duplicate
    // message. The group checks below are independent and can appear together.
    if (record.errContoDoppio)
        info.AddErrorAmount(record.account, C(C::errContoDoppio));
    else if (record.errContoENomeGruppo)
        info.AddErrorAmount(record.account, C(C::errContoENomeGruppo));
    if (record.errGruppoDoppio)
        info.AddErrorAmount(record.group, C(C::errGruppoDoppio));
    if (record.errClasseENomeGruppo)
        info.AddErrorAmount(record.group, D(D::errClasseENomeGruppo));
    if (record.errClasseNonTrovata)
        info.AddErrorAmount(record.bClass, D(D::errClasseNonTrovata));
    if (record.errGruppoNonTrovato)
        info.AddErrorAmount(record.gr, C(C::errGruppoNonTrovato));
    if (record.errGruppoEGrUguale)
        info.AddErrorAmount(record.gr, C(C::errGruppoEGrUguale));
    // The account reader keeps no flags of their own for a currency on a group row or on a
    // row without account; both follow from the record's texts.
    if (data.MultiValuta && !record.currency.isEmpty()) {
        // With EUR as currency, a row that has a group reports the group, a row with neither group
        // nor account reports EUR, and a row with only an account reports nothing.
        if (!record.group.isEmpty())
            info.AddErrorAmount(record.group, D(D::errNomeGruppoEDivisa));
        else if (record.account.isEmpty())
            info.AddErrorAmount(record.currency, D(D::errDivisaSenzaConto));
    }
    // There is no account to name in this case, so the first field is left empty.
    if (record.errAperturaSenzaConto)
        info.AddErrorAmount(QString(), C(C::errAperturaSenzaConto));
    if (record.errSegnoMenoNelConto)
        info.AddErrorAmount(record.account, C(C::errSegnoMenoNelConto));
    // The last two are warnings, not errors, and therefore go out as links.
    if (record.wrnContoClasse34NonInDivisaBase)
        info.AddLinkAmount(record.account, D(D::wrnContoClasse34NonInDivisaBase));
    if (record.wrnContoNormaleSenzaClasse)
        info.AddLinkAmount(record.account, D(D::wrnContoNormaleSenzaClasse));
}

void ContDoppia::TransactionRowInfo(InfoMessages &info, int tableId, int row, int /*columnId*/)
{
    KivCartella *document = GetDocument();
    // The table is looked up by id because this method serves several tables: transactions,
    // budget, account card, VAT report, period journal and memorized rows.
    KDTabDati *table = document ? document->GetTabDati(tableId) : nullptr;
    if (!table)
        return;
    TipoRiga values;
    if (!table->GetRiga(row, values))
        return;
    const bool memorized = tableId == KivDataUnit::ID_MEMORIZED;
    if (memorized) {
        // A memorized transaction is a pattern: its amounts, date and lock state are those of
        // the row it will become, not its own.
        values.RemoveCampo(Transactions::Amount);
        // Both amounts are removed from the local copy, so the table keeps them. This has to
        // happen before ReadTransactionRow, or the record would be built with the pattern's
        // amounts.
        values.RemoveCampo(Transactions::AmountCurrency);
    }
    TipoMovDoppia record;
    ReadTransactionRow(row, values, record);
    if (memorized) {
        // The flags can be cleared only after the reading, which fills the record, and before
        // TransactionCheckInfo, which turns flags into messages.
        record.errDatiIvaDiversiDaRigaCodice = false;
        record.errDataInferioreDataInizioConta = false;
        record.errNessunaDataRegistrazione = false;
        record.errDataInferioreDataBloccoConta = false;
    }
    TransactionCheckInfo(info, tableId, record);

    QString amount, amountCurrency;
    // The two amount strings are reused for each account below, so every AccountInfoLine call must
    // directly follow the call that fills them.
    const bool debitPosted = record.GetDebitAccountAmounts(amount, amountCurrency);
    // The line depends on the account's row index, not on its text. An account that was not found
    // has no balance to show and is reported through its error flag.
    if (record.debitRow >= 0)
        AccountInfoLine(info, record.debitAccount, amount, amountCurrency);
    const bool creditPosted = CreditPosting(record, amount, amountCurrency);
    if (record.creditRow >= 0)
        AccountInfoLine(info, record.creditAccount, amount, amountCurrency);
    // An account card row may carry only one side of the transaction. If the debit or the credit
    // has no posting, the contra account is listed without amounts, so that the user still sees
    // its balance. Ignored rows are left out.
    if (tableId == kiv::tab::AccountCard && !record.ignored && (!debitPosted || !creditPosted)) {
        const QString contra = ContraAccountId(values.GetCampo(AccountCard::ContraAccount));
        if (!contra.isEmpty())
            AccountInfoLine(info, contra, QString(), QString());
    }
    // The VAT account is listed in addition to debit and credit, with its own share of the
    // amounts.
    if (record.vatAccountRow >= 0) {
        record.GetVatAccountAmounts(amount, amountCurrency);
        AccountInfoLine(info, record.vatAccount, amount, amountCurrency);
    }
    // Index 0, 1 and 2 stand for the first, second and third cost centre, each with its own method
    // for the amounts. One that has no row is skipped without stopping the loop, so a transaction
    // with only the third still shows it.
    for (int k = 0; k < 3; ++k) {
        if (record.cc[k].ccRow < 0)
            continue;
        if (k == 0)
            record.GetCc1Amounts(amount, amountCurrency);
        else if (k == 1)
            record.GetCc2Amounts(amount, amountCurrency);
        else
            record.GetCc3Amounts(amount, amountCurrency);
        AccountInfoLine(info, record.cc[k].ccId, amount, amountCurrency);
    }
    // The code is described only in a document with VAT and when its row was found.
    if (GetDatiBaseConta().ConIva && record.vatCodeRow >= 0)
        AddValueLine(info, record.vatCode,
                     Cell(GetTabCodiciIva(), record.vatCodeRow, VatCodes::Description));
    // Segments are read from the account texts as entered, not from the account ids used above.
    ListAccountSegments(info, {record.debitText, record.creditText, record.vatAccountText});
}

void ContDoppia::AccountInfoLine(InfoMessages &info, const QString &account, const QString &amount,
                                 const QString &currencyAmount)
{
    int row = -1;
    // An empty or unknown account adds no line, so callers need not check it. The row found here
    // is used for all the cells below.
    if (account.isEmpty() || !FindAccount(account, row))
        return;
    KDTabDati *accounts = GetTabConti();
    const ContaDatiBase &data = GetDatiBaseConta();
    QString currency, amount3, amount4;
    const QString accountCurrency = Cell(accounts, row, Accounts::Currency);
    // The currency fields are filled only for an account in a foreign currency. With CHF as base,
    // a EUR account shows both amounts and both balances, while an account in CHF or without
    // currency shows the basic ones alone, since the others would repeat them.
    if (data.MultiValuta && !accountCurrency.isEmpty() && accountCurrency != data.DivisaBase) {
        currency = accountCurrency;
        amount3 = currencyAmount;
        amount4 = Cell(accounts, row, Accounts::BalanceCurrency);
    }
    // The amount is that of this transaction, while the balance is the account's current one from
    // the accounts table.
    info.AddTableRow(account, Cell(accounts, row, Accounts::Description), amount,
                     Cell(accounts, row, Accounts::Balance), currency, amount3, amount4);
}

void ContDoppia::TransactionCheckInfo(InfoMessages &info, int tableId, const TipoMovDoppia &record)
{
    const ContaDatiBase &data = GetDatiBaseConta();
    // Like the account rows, a transaction row also shows this document-wide state, since its
    // other figures may be out of date until the recheck.
    if (data.DeveRicalcolareTutto)
        info.AddErrorAmount(
            QString(),
            ContaMsg(ContaMsg::DEVERICALCOLARETUTTO).AddArg(GetShortcutText(RecheckShortcut)));
    // Transactions and budget each keep a debit and credit difference of their own. The other
    // tables shown through this method, such as the account card, report neither.
    if (tableId == kiv::tab::Transactions && !data.DifferenzaDareAvere.isEmpty())
        info.AddErrorText(DoppiaMsg(DoppiaMsg::DIFFDAREAVERE), data.DifferenzaDareAvere);
    else if (tableId == kiv::tab::Budget && !data.BudgetDifferenzaDareAvere.isEmpty())
        info.AddErrorText(DoppiaMsg(DoppiaMsg::DIFFDAREAVERE), data.BudgetDifferenzaDareAvere);

    PostRowMessages(info, record);

    using D = DoppiaMsg;
    using C = ContaMsg;
    // Where a single value is at fault, it is passed along and shown beside the message: here the
    // rate, further down the currency or the account. Flags that concern the whole row pass an
    // empty text.
    if (record.errCambioInferioreAlMinimo)
        info.AddErrorAmount(record.rate, C(C::errCambioInferioreAlMinimo));
    if (record.errCambioSuperioreAlMassimo)
        info.AddErrorAmount(record.rate, C(C::errCambioSuperioreAlMassimo));
    if (record.errCambioInesatto)
        info.AddErrorAmount(record.rate, C(C::errCambioInesatto));
    if (record.errImportoDivisaBaseDiverso)
        info.AddErrorAmount(QString(), C(C::errImportoDivisaBaseDiverso));
    if (record.errCambioDivisaBase)
        info.AddErrorAmount(QString(), C(C::errCambioDivisaBase));
    if (record.errDivisaMovNonTrovata)
        info.AddErrorAmount(record.currency, C(C::errDivisaMovNonTrovata));
    if (record.errMancaImportoInDivisaBase)
        info.AddErrorAmount(QString(), C(C::errMancaImportoInDivisaBase));
    if (record.errMancaImportoInDivisa)
        info.AddErrorAmount(QString(), C(C::errMancaImportoInDivisa));
    // A differing fixed rate or multiplier does not make the row wrong, so these two are warnings.
    if (record.wrnCambioDiversoDaCambioFisso)
        info.AddLinkText(C(C::wrnCambioDiversoDaCambioFisso));
    if (record.wrnMoltDiversoDaTabCambio)
        info.AddLinkText(C(C::wrnMoltDiversoDaTabCambio));

    // The debit account's messages come first and the credit account's follow in the same order. A
    // new check on one side usually needs its counterpart on the other.
    if (record.errContoDareNonTrovato)
        info.AddErrorAmount(record.debitAccount, D(D::errContoDareNonTrovato));
    if (record.errContoDareNonInDivisaReg)
        info.AddErrorAmount(record.debitAccount, D(D::errContoDareNonInDivisaReg));
    if (record.errContoDareConIvaNonInDivisaBase)
        info.AddErrorAmount(record.debitAccount, D(D::errContoDareConIvaNonInDivisaBase));
    if (record.wrnIvaInDareSenzaContoDare)
        info.AddLinkText(D(D::wrnIvaInDareSenzaContoDare));
    if (record.wrnIvaBaseImponibileConImportoNonInDivisaBase)
        info.AddLinkText(D(D::wrnIvaBaseImponibileConImportoNonInDivisaBase));
    if (record.wrnContoDareSenzaClasse)
        info.AddLinkAmount(record.debitAccount, D(D::wrnContoDareSenzaClasse));
    // All missing segments share one line, separated by blanks: two missing ones, A and B, appear
    // as "A B".
    if (record.errRipartizioneContoDareNonTrovata)
        info.AddErrorAmount(record.debitMissingSegments.join(QLatin1Char(' ')),
                            D(D::errRipartizioneContoDareNonTrovata));

    // These flags are tested independently of the debit ones, so a row with both accounts missing
    // reports both.
    if (record.errContoAvereNonTrovato)
        info.AddErrorAmount(record.creditAccount, D(D::errContoAvereNonTrovato));
    if (record.errContoAvereNonInDivisaReg)
        info.AddErrorAmount(record.creditAccount, D(D::errContoAvereNonInDivisaReg));
    if (record.errContoAvereConIvaNonInDivisaBase)
        info.AddErrorAmount(record.creditAccount, D(D::errContoAvereConIvaNonInDivisaBase));
    if (record.wrnIvaInAvereSenzaContoAvere)
        info.AddLinkText(D(D::wrnIvaInAvereSenzaContoAvere));
    if (record.wrnContoAvereSenzaClasse)
        info.AddLinkAmount(record.creditAccount, D(D::wrnContoAvereSenzaClasse));
    if (record.errRipartizioneContoAvereNonTrovata)
        info.AddErrorAmount(record.creditMissingSegments.join(QLatin1Char(' ')),
                            D(D::errRipartizioneContoAvereNonTrovata));
}

/*
 * Reads chart and journal rows of the double-entry accounting into typed records, checks them and
 * posts their messages. The Dispatch methods choose the record type, and the readers let the base
 * class fill the shared columns first. They then add class, currency, account, cost centre and VAT
 * results and reduce the flags to a state of 1 for warnings or 2 for errors. The currency helpers
 * in the middle serve both readers and round with the document's base data. The Post methods work
 * only from a record already read. The rate proposals and the second currency amounts use the same
 * rate lookup and conversions.
 */
#include "contdoppia.h"

#include "appglobals.h"
#include "calcoloivariga.h"
#include "cambitext.h"
#include "carrotonda.h"
#include "cdecimal.h"
#include "columnids.h"
#include "contamsg.h"
#include "cstringw.h"
#include "datibasecartella.h"
#include "doppiamsg.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivpairmodel.h"
#include "msgmgr.h"
#include "rowcolumns.h"
#include "storicocambi.h"
#include "tipocontidoppia.h"
#include "tipomovdoppia.h"
#include "tiporiga.h"

#include <array>

using namespace kiv::col;

namespace {

// Columns of a rate row.
constexpr int RateMultiplier = StoricoCambi::Multiplier;
constexpr int RateRate = StoricoCambi::Rate;
constexpr int RateOpening = StoricoCambi::RateOpening;
constexpr int RateMin = StoricoCambi::RateMin;
constexpr int RateMax = StoricoCambi::RateMax;
constexpr int RateDate = StoricoCambi::Date;
constexpr int RateIsFixed = StoricoCambi::IsFixed;

// Columns of an Accounts row.

// Columns of a transaction row.

constexpr int RateComputeDecimals = 12;

// Amounts in the basic currency follow the decimals and rounding method of the document's own base
// data. Without a document it falls back to two decimals, half to even, so callers need no check
// of their own.
CArrotonda BaseRounding(const ContBase &logic)
{
    const KivCartella *document = logic.GetDocument();
    if (!document)
        return CArrotonda(2, CArrotonda::ARROT_HALF_EVEN);
    return CArrotonda(document->GetDatiBase().decimaliImporto, document->GetDatiBase().arrotonda);
}

// An empty amount stays empty and does not turn into a zero, because the checks in the readers
// tell a missing amount from a zero one.
QString Rounded(const QString &amount, const CArrotonda &rounding)
{
    if (amount.isEmpty())
        return QString();
    CStringW out;
    out.SetDecimal(CStringW(amount).ConvToDecimal(), rounding, false);
    return out;
}

// A rate row of the accounting has the basic currency as its reference currency (stated or
// left empty): m units of the currency are worth the Rate in francs (m < 0: |m| francs are
// worth the Rate in the currency). Foreign amounts reach the basic currency as the engine
// converts into the reference currency, and the other way round.
bool ForeignToBase(const CArrotonda &rounding, const TipoRiga &rateRow, const QString &amount,
                   QString &out)
{
    return StoricoCambi::Cambio_ConvertiInRiferimento(rounding, rateRow, amount, out);
}

// The inverse of ForeignToBase, with the same reading of the multiplier. With m = 100 and rate
// 0.65, 6.50 francs give 1000 units; with m = -1 and rate 1.25, 80 francs give 100 units. The
// rounding passed in must be the one of the target currency, not the basic one.
bool BaseToForeign(const CArrotonda &rounding, const TipoRiga &rateRow, const QString &amount,
                   QString &out)
{
    return StoricoCambi::Cambio_ConvertiInDivisa(rounding, rateRow, amount, out);
}

// A rate is usable when it is a number other than zero.
bool HasUsableRate(const TipoRiga &rateRow)
{
    const QString rate = rateRow.GetCampo(RateRate);
    return !rate.isEmpty() && !CStringW(rate).ConvToDecimal().IsZero();
}

// The result of the lookup is dropped on purpose of brevity: the text starts empty, so a cell for
// which nothing is written reads as an empty cell.
QString AccountCell(const ContBase &logic, int tableId, int row, int column)
{
    QString text;
    logic.GetAccountCell(tableId, row, column, text);
    return text;
}

// The display form of a stored date, in the locale's date format.
QString DisplayDate(const QString &date)
{
    // The conversion works in place and reports failure, so a text that does not convert gives an
    // empty string and not the raw stored form.
    CStringW text(date);
    if (!text.ConvSNumToDate())
        return QString();
    return text;
}

// A stored rate as proposed to the user: trailing zeros dropped down to six decimals.
QString ProposalRateText(const QString &rate)
{
    CStringW text(rate);
    text.ImportoTogliDecimaliZero(6);
    return text;
}

// The undated text is chosen for an empty date so that the description does not end in a blank
// where the date belongs.
QString ProposalDescription(KDTabDati *table, const QString &date)
{
    const QString name = table->GetDisplayName();
    if (date.isEmpty())
        return CambiText(CambiText::CAMBIODATABELLA).GetText().arg(name);
    return CambiText(CambiText::CAMBIODATABELLAALLADATA).GetText().arg(name, DisplayDate(date));
}

// The date a transaction counts at for its rate: the value date, else the entry date.
QString RateDateOfRow(const TipoRiga &row)
{
    const QString value = row.GetCampo(Transactions::DateValue);
    return value.isEmpty() ? row.GetCampo(Transactions::Date) : value;
}

} // namespace

// ---- Dispatch -------------------------------------------------------------------------

bool ContDoppia::DispatchReadAccountRow(KDTabDati *table, int index, const TipoRiga &row,
                                        TipoContiBase &record)
{
    // The caller holds a base reference, so the real type is tested through a pointer cast, which
    // gives null on a mismatch where a reference cast would throw. A record of another type is
    // still read, but with the base columns only.
    auto *doppia = dynamic_cast<TipoContiDoppia *>(&record);
    if (!doppia)
        return ContBase::DispatchReadAccountRow(table, index, row, record);
    return ReadAccountRow(table, index, row, *doppia);
}

// Must create the type that DispatchReadAccountRow casts to; any other type would send each row
// down the base class path and skip the class and currency checks.
std::unique_ptr<TipoContiBase> ContDoppia::NewTipoConti() const
{
    return std::make_unique<TipoContiDoppia>();
}

bool ContDoppia::DispatchReadTransactionRow(int index, const TipoRiga &row, TipoMovBase *record)
{
    // A null record fails the cast as well, so it is the base class that receives it.
    auto *doppia = dynamic_cast<TipoMovDoppia *>(record);
    if (!doppia)
        return ContBase::DispatchReadTransactionRow(index, row, record);
    return ReadTransactionRow(index, row, *doppia);
}

// Pairs with DispatchReadTransactionRow in the same way as NewTipoConti does with the account
// reader.
std::unique_ptr<TipoMovBase> ContDoppia::NewTipoMov() const
{
    return std::make_unique<TipoMovDoppia>();
}

// ---- Account rows ---------------------------------------------------------------------

bool ContDoppia::ReadAccountRow(KDTabDati *table, int index, const TipoRiga &row,
                                TipoContiDoppia &record)
{
    // A row the base class refuses must not leave half-filled fields behind, so the record is
    // reset to this index before the failure is returned.
    if (!ReadAccountRowBase(table, index, row, record)) {
        record.Reset(index);
        return false;
    }
    const ContaDatiBase &data = GetDatiBaseConta();

    // Both forms of the class are kept: the text is looked up in the totals table and tells empty
    // from filled, while the number serves the comparisons with classes 3 and 4.
    record.bClass = row.GetCampo(Accounts::BClass);
    record.bClassNumber = CStringW::ToInt(record.bClass);
    // An account without a class is reported only once it holds a balance or an opening amount, so
    // unused accounts in the chart stay quiet.
    record.wrnContoNormaleSenzaClasse = record.isAccount && record.bClass.isEmpty() &&
                                        (!record.balance.isEmpty() || !record.opening.isEmpty());

    if (data.MultiValuta) {
        record.currency = row.GetCampo(Accounts::Currency);
        record.openingCurrency = row.GetCampo(Accounts::OpeningCurrency);
        record.balanceCurrency = row.GetCampo(Accounts::BalanceCurrency);
        const bool hasAccount = !row.GetCampo(Accounts::Account).isEmpty();
        // No currency is acceptable until the account has a foreign opening amount, which cannot
        // be valued without knowing its currency.
        if (record.currency.isEmpty()) {
            record.errDivisaContoNonTrovata = hasAccount && !record.openingCurrency.isEmpty();
        } else if (record.currency == data.DivisaBase) {
            // An account in the basic currency needs no rate: its currency columns are the basic
            // amounts, at most rounded to the basic decimals.
            RoundToBaseDecimals(record.openingCurrency, record.openingBase);
            RoundToBaseDecimals(record.balanceCurrency, record.balanceCalculated);
        } else {
            TipoRiga rateRow;
            if (!FindRateRow(record.currency, rateRow)) {
                // An unknown currency counts only on a row with an account or an opening amount; a
                // currency typed on an otherwise empty row raises nothing.
                record.errDivisaContoNonTrovata = !record.openingCurrency.isEmpty() || hasAccount;
            } else {
                record.multiplier = rateRow.GetCampo(RateMultiplier);
                record.rate = rateRow.GetCampo(RateRate);
                record.rateOpening = rateRow.GetCampo(RateOpening);
                record.isFixedRate = rateRow.HasCampo(RateIsFixed);
                if (record.isFixedRate) {
                    // A fixed rate has no opening rate of its own.
                    record.rateOpening = record.rate;
                    // The opening conversion reads the rate from the row and not from the record,
                    // so the row has to be changed too.
                    rateRow.SetCampo(RateOpening, record.rate);
                }
                // A missing opening rate is an error only if there is an amount to convert. With
                // both empty the conversion runs and simply leaves openingBase empty.
                if (!record.rateOpening.isEmpty() || record.openingCurrency.isEmpty()) {
                    // The opening conversion replaces the row's rate: the balance below must
                    // still be valued at the current rate, so it converts on a copy.
                    TipoRiga openingRow = rateRow;
                    // With an opening rate of 1.00, a current rate of 0.95 and multiplier 1, an
                    // opening of 100.00 gives 100.00, while a balance of 150.00 must give 142.50.
                    // Passing rateRow itself here would value that balance at 150.00.
                    ConvertToBaseAtOpeningRate(openingRow, record.openingCurrency,
                                               record.openingBase);
                } else {
                    record.errCambioNonTrovato = true;
                }
                if (!record.rate.isEmpty() || record.balanceCurrency.isEmpty()) {
                    ConvertToBase(rateRow, record.balanceCurrency, record.balanceCalculated);
                    // The exchange difference is the booked basic balance less the foreign balance
                    // valued at the current rate. A booked 150.00 against a calculated 142.50
                    // leaves 7.50; a negative result means the booked balance is the lower one.
                    CDecimal difference = CStringW(record.balance).ConvToDecimal();
                    difference.ImportoSottrai(record.balanceCalculated);
                    CStringW text;
                    text.SetDecimal(difference, BaseRounding(*this), false);
                    record.exchangeDifference = text;
                } else {
                    record.errCambioNonTrovato = true;
                }
                // Classes 3 and 4 in a foreign currency draw a warning unless the rate is fixed,
                // since a fixed rate cannot make such an account drift from its basic amount.
                record.wrnContoClasse34NonInDivisaBase =
                    (record.bClassNumber == 3 || record.bClassNumber == 4) && !record.isFixedRate;
            }
        }
    }

    // A row is either a group or a classed account, so having both a group name and a class is an
    // error.
    record.errClasseENomeGruppo = !record.group.isEmpty() && !record.bClass.isEmpty();
    // Cost centres stand outside the classes, so a class on one of them is an error whichever of
    // the three kinds it is.
    record.errCCeClasse = (record.isCostCentre1 || record.isCostCentre2 || record.isCostCentre3) &&
                          !record.bClass.isEmpty();
    // Without a totals table the class cannot be checked, and that is not held against the row. A
    // class is found there by its text in the Group column, and bClassRow keeps the row for later
    // use.
    if (!record.bClass.isEmpty() && m_tabTotali) {
        int found = -1;
        if (m_tabTotali->FindRiga(Totals::Group, record.bClass, found))
            record.bClassRow = found;
        else
            record.errClasseNonTrovata = true;
    }

    // The warnings are tested before the errors so that a row with both ends in state 2. Swapping
    // the two tests would let a warning hide an error.
    if (record.wrnContoClasse34NonInDivisaBase || record.wrnContoNormaleSenzaClasse)
        record.state = 1;
    if (record.errDivisaContoNonTrovata || record.errCambioNonTrovato || record.errCCeClasse ||
        record.errClasseENomeGruppo || record.errClasseNonTrovata || record.HasError())
        record.state = 2;
    return true;
}

// ---- Transaction rows -----------------------------------------------------------------

bool ContDoppia::ReadTransactionRow(int index, const TipoRiga &row, TipoMovDoppia &record)
{
    // Clears what an earlier row left in a reused record. The flags below are mostly set and not
    // cleared, so reading over an old record would mix two rows.
    record.Reset(index);
    return ReadResetTransactionRow(index, row, record);
}

bool ContDoppia::ReadResetTransactionRow(int index, const TipoRiga &row, TipoMovDoppia &record)
{
    // The record must already be reset to this index. The assertion is active in debug builds
    // only, which is also why index is marked as unused.
    Q_ASSERT(record.rowIndex == index);
    Q_UNUSED(index)
    record.ReadCommonColumns(row, *this);
    // Generated rows stop after the common columns: none of the currency, account or state steps
    // below runs for them.
    if (IsGeneratedRow(row))
        return true;

    const ContaDatiBase &data = GetDatiBaseConta();
    const bool vat = data.ConIva;
    const bool multi = data.MultiValuta;

    // The enumerators are positions in the column list that follows, so both must stay in the same
    // order. A value added to one alone shifts every later column without a compile error.
    enum Column
    {
        CAmount,
        CRate,
        CMultiplier,
        CAmountCurrency,
        CCurrency,
        CDebit,
        CCredit,
        CDebitRegistered,
        CCreditRegistered,
        CCount
    };
    // Static, so the list is built on the first call and shared by all later rows; it must not
    // depend on the row or on the document.
    static const kiv::RowColumns<CCount> columns({
        Transactions::Amount,
        Transactions::ExchangeRate,
        Transactions::ExchangeMultiplier,
        Transactions::AmountCurrency,
        Transactions::ExchangeCurrency,
        Transactions::AccountDebit,
        Transactions::AccountCredit,
        Transactions::DebitAmountRegistered,
        Transactions::CreditAmountRegistered,
    });
    // Pointers spare a copy of nine texts per row. They are dereferenced below without a test, so
    // Read has to set every one of them.
    std::array<const QString *, CCount> value;
    columns.Read(row.CampiValori(), value);

    // The posted VAT is a basic currency amount, so it can be taken over as the currency amount
    // only when the VAT account is kept in that currency. Any other currency, an empty one
    // included, is an error.
    if (vat && multi && record.vatAccountRow >= 0) {
        record.vatAccountCurrency =
            AccountCell(*this, record.vatAccountTable, record.vatAccountRow, Accounts::Currency);
        if (record.vatAccountCurrency == data.DivisaBase)
            record.vatPostedCurrency = record.vatPosted;
        else
            record.errContoIvaNonInDivisaBase = true;
    }

    record.amount = *value[CAmount];

    if (multi) {
        record.rate = *value[CRate];
        record.multiplier = *value[CMultiplier];
        record.amountCurrency = *value[CAmountCurrency];
        record.currency = *value[CCurrency];
        // Without a currency the row is accepted only while both amounts are empty.
        if (record.currency.isEmpty()) {
            record.errDivisaMovNonTrovata =
                !record.amountCurrency.isEmpty() || !record.amount.isEmpty();
        } else if (record.currency == data.DivisaBase) {
            // In the basic currency the two amounts must be the same text after rounding. The rate
            // is checked only when the currency amount already has the basic decimals, so one
            // wrong amount does not bring a rate error as well.
            RoundToBaseDecimals(record.amountCurrency, record.baseFromCurrency);
            if (!record.amountCurrency.isEmpty()) {
                record.errImportoDivisaBaseDiverso = record.baseFromCurrency != record.amount;
                // Only the whole units of the rate count, so 1.5 passes as 1.
                record.errCambioDivisaBase = record.amountCurrency == record.baseFromCurrency &&
                                             !record.rate.isEmpty() &&
                                             CStringW(record.rate).ConvToli() != 1;
            }
        } else {
            TipoRiga tableRow;
            // The rate row is the one for the transaction's date and not simply the current one,
            // so the limits and the fixed rate checked below are those found for that date.
            if (!FindRateRowAtDate(record.currency, record.date, tableRow)) {
                record.errDivisaMovNonTrovata = true;
            } else {
                // Zero amounts are as good as none: only one holding a value misses the other.
                const auto hasValue = [](const QString &text) {
                    return !text.isEmpty() && !CStringW(text).ConvToDecimal().IsZero();
                };
                record.errMancaImportoInDivisaBase =
                    record.amount.isEmpty() && hasValue(record.amountCurrency);
                record.errMancaImportoInDivisa =
                    record.amountCurrency.isEmpty() && hasValue(record.amount);
                record.tableIsFixed = tableRow.GetCampo(RateIsFixed);
                record.tableRate = tableRow.GetCampo(RateRate);
                record.tableMultiplier = tableRow.GetCampo(RateMultiplier);
                record.rateMin = tableRow.GetCampo(RateMin);
                record.rateMax = tableRow.GetCampo(RateMax);
                // Compared as text, so the multiplier must be written as in the rate table.
                record.wrnMoltDiversoDaTabCambio = record.tableMultiplier != record.multiplier;

                // The row is checked against its own multiplier and rate, not those of the table.
                // A carrier row is filled with just these two columns because the conversion
                // helpers take their rate from a row.
                TipoRiga own;
                own.SetCampo(RateMultiplier, record.multiplier);
                own.SetCampo(RateRate, record.rate);
                ConvertToBase(own, record.amountCurrency, record.baseFromCurrency);
                if (record.baseFromCurrency != record.amount) {
                    // The rate is still accepted when the basic amount converts back to
                    // exactly the foreign amount. Only then is it converted back: on the
                    // usual row the rate gives the basic amount exactly, and the conversion
                    // was half the reading of a foreign row.
                    ConvertToCurrency(own, record.currencyFromBase, record.amount);
                    // With multiplier 1, rate 3 and two decimals, 10.00 gives 30.00. An entered
                    // 30.01 converts back to 10.0033, rounded to 10.00, and passes if the option
                    // CambioValidoDivisaBase is on. An entered 30.02 gives 10.01 and is inexact.
                    record.errCambioInesatto = !(data.CambioValidoDivisaBase &&
                                                 record.currencyFromBase == record.amountCurrency);
                } else if (record.amount.isEmpty() &&
                           !CStringW(record.amountCurrency).ConvToDecimal().IsZero()) {
                    // No rate and no basic amount: nothing converts, so the foreign amount
                    // would post no basic amount at all and the accounts' basic balances
                    // would silently miss it.
                    record.errCambioInesatto = true;
                }
                // The limits are compared as numbers, since as text 10.5 would sort below 9.8. An
                // empty rate or an empty limit skips the check; a rate equal to a limit is
                // accepted.
                const CDecimal rate = CStringW(record.rate).ConvToDecimal();
                if (!record.rateMin.isEmpty() && !record.rate.isEmpty())
                    record.errCambioInferioreAlMinimo =
                        rate < CStringW(record.rateMin).ConvToDecimal();
                if (!record.rateMax.isEmpty() && !record.rate.isEmpty())
                    record.errCambioSuperioreAlMassimo =
                        CStringW(record.rateMax).ConvToDecimal() < rate;
                // A rate other than the fixed one is reported only if it changes the basic amount.
                // Fixed at 1.95583 and entered as 1.9558, an amount of 10.00 gives 19.56 both ways
                // and stays quiet, while 1000.00 gives 1955.83 against 1955.80 and warns.
                if (!record.tableIsFixed.isEmpty() &&
                    CStringW(record.tableRate).ConvToDecimal() != rate) {
                    TipoRiga fixed = own;
                    // Only the rate is replaced; the copy keeps the row's own multiplier, whose
                    // difference from the table has its own warning.
                    fixed.SetCampo(RateRate, record.tableRate);
                    QString atFixed;
                    ConvertToBase(fixed, record.amountCurrency, atFixed);
                    record.wrnCambioDiversoDaCambioFisso = atFixed != record.baseFromCurrency;
                }
                CalcoloIvaRiga vatOfRow(this);
                record.wrnIvaBaseImponibileConImportoNonInDivisaBase =
                    vatOfRow.LeggiCodiceIva(row) && vatOfRow.nTipoImporto == 1;
            }
        }
    }

    // The two account sides differ only in their columns, their flags and the side the
    // VAT must fall on to make the account's currency matter.
    struct Side
    {
        // The two columns are positions in the value array. The references below are bound to the
        // record's fields, so whatever the loop writes to a side lands directly in the record.
        Column column;
        Column amountColumn;
        bool vatOnThisSide;
        QString &account, &columnText, &text, &currency, &amount, &amountCurrency;
        int &row;
        bool &notFound, &notInRowCurrency, &withVatNotInBase, &vatWithoutAccount;
        int &bClass;
        QStringList &missingSegments;
        bool &segmentMissing;
    };
    // The initialisers follow the order of the members in Side. Many neighbours share a type, so
    // swapping two flags or two texts still compiles and sends a result to the wrong field.
    Side sides[2] = {
        {CDebit, CDebitRegistered, !record.vatOnCredit, record.debitAccount, record.debitColumn,
         record.debitText, record.debitCurrency, record.debitAmount, record.debitAmountCurrency,
         record.debitRow, record.errContoDareNonTrovato, record.errContoDareNonInDivisaReg,
         record.errContoDareConIvaNonInDivisaBase, record.wrnIvaInDareSenzaContoDare,
         record.debitBClass, record.debitMissingSegments,
         record.errRipartizioneContoDareNonTrovata},
        {CCredit, CCreditRegistered, record.vatOnCredit, record.creditAccount, record.creditColumn,
         record.creditText, record.creditCurrency, record.creditAmount, record.creditAmountCurrency,
         record.creditRow, record.errContoAvereNonTrovato, record.errContoAvereNonInDivisaReg,
         record.errContoAvereConIvaNonInDivisaBase, record.wrnIvaInAvereSenzaContoAvere,
         record.creditBClass, record.creditMissingSegments,
         record.errRipartizioneContoAvereNonTrovata},
    };
    const TipoCampoConParti accountParts = NewTipoCampoConto();
    for (Side &side : sides) {
        side.columnText = *value[side.column];
        side.text = GetTextNotBracketed(side.columnText);
        // Most account texts have no segments: the whole text is the account and no segment
        // can be missing, which is what the part walk and the segment check find on it too
        // (the chart's part reader knows no remark).
        const bool segmented = side.text.contains(accountParts.separator);
        // The account proper is the first segment, while side.text keeps the whole text for the
        // segment check at the end of the loop.
        side.account = segmented ? accountParts.GetPartByIndex(side.text, 0) : side.text;
        side.amount = *value[side.amountColumn];
        if (!side.account.isEmpty()) {
            // The row found here is tested again after the loop, where debitRow and creditRow
            // decide whether the side can post at all.
            if (!FindAccount(side.account, side.row)) {
                side.notFound = true;
            } else {
                // Both cells from one look at the kept account cells, when they are kept.
                const AccountCells *cells = CachedAccountCells(side.row);
                // Without kept cells both values are fetched from the account directly; the two
                // ways must give the same result, as the cache is only a shortcut.
                side.bClass = cells ? cells->bClassNumber : GetAccountBClass(side.row);
                if (multi) {
                    side.currency = cells ? cells->currency
                                          : AccountCell(*this, kiv::tab::Accounts, side.row,
                                                        Accounts::Currency);
                    // An account in the basic currency takes the basic amount whatever the
                    // currency of the row. A foreign account can only take over the row's foreign
                    // amount, and only if neither check in the other branch fails.
                    if (side.currency == data.DivisaBase) {
                        side.amountCurrency = side.amount;
                    } else {
                        // With a row in USD and an account in EUR there is no EUR amount to post,
                        // hence the error. It is held back if the row's currency was not found at
                        // all, since that error already explains the mismatch.
                        side.notInRowCurrency =
                            !record.amountCurrency.isEmpty() && !record.amount.isEmpty() &&
                            side.currency != record.currency && !record.errDivisaMovNonTrovata;
                        // VAT on this side splits the amount, and the split is known only in the
                        // basic currency, so a foreign account cannot receive its share.
                        side.withVatNotInBase =
                            vat && !record.vatPosted.isEmpty() && side.vatOnThisSide;
                        if (!side.notInRowCurrency && !side.withVatNotInBase)
                            side.amountCurrency = record.amountCurrency;
                    }
                }
            }
        } else {
            // VAT falls on this side but no account is there to take the rest. It is a warning
            // only, and vatNoWarning silences it.
            side.vatWithoutAccount = vat && !record.vatPosted.isEmpty() &&
                                     !record.vatAccount.isEmpty() && side.vatOnThisSide &&
                                     !record.vatNoWarning && !side.amount.isEmpty();
        }
        // The check also runs when the account itself is not found, so one reading reports both.
        // The missing segments are kept in the list for the text of the message.
        side.segmentMissing = segmented && CheckAccountSegments(side.text, side.missingSegments);
    }

    // Per cost centre, 1 takes the amount with VAT and 2 the amount without it; any other value
    // keeps the row's amount. The three arrays share the index k, so their order must match
    // record.cc.
    const int usage[3] = {data.CC1_RegIva_usaImporto, data.CC2_RegIva_usaImporto,
                          data.CC3_RegIva_usaImporto};
    bool *vatSplitFlags[3] = {&record.errCC1RegConIvaNonScomponibile,
                              &record.errCC2RegConIvaNonScomponibile,
                              &record.errCC3RegConIvaNonScomponibile};
    bool *currencyFlags[3] = {&record.errCC1NonInDivisaReg, &record.errCC2NonInDivisaReg,
                              &record.errCC3NonInDivisaReg};
    for (int k = 0; k < 3; ++k) {
        TipoMovBase::CentroCosto &centre = record.cc[k];
        // A negative row means there is no cost centre account to post to, so amounts and flags
        // stay as they were.
        if (centre.ccRow < 0)
            continue;
        const int u = usage[k];
        centre.ccAmount = record.amount;
        // With 100.00 net and 8.10 VAT, a setting of 1 posts 108.10 to the cost centre and a
        // setting of 2 posts 100.00. On rows without posted VAT the setting has no effect.
        if (vat && !record.vatPosted.isEmpty()) {
            if (u == 1)
                centre.ccAmount = record.amountWithVat;
            else if (u == 2)
                centre.ccAmount = record.amountWithoutVat;
        }
        if (multi) {
            centre.ccCurrency =
                AccountCell(*this, centre.ccTable, centre.ccRow, Accounts::Currency);
            // This test comes first, as a cost centre in the basic currency can take ccAmount even
            // with VAT. In the row's foreign currency the amount fits only if no VAT split is
            // asked for, because the foreign amount with or without VAT is not available.
            if (centre.ccCurrency == data.DivisaBase) {
                centre.ccAmountCurrency = centre.ccAmount;
            } else if (centre.ccCurrency == record.currency) {
                if (record.vatCode.isEmpty() || u == 0)
                    centre.ccAmountCurrency = record.amountCurrency;
                else
                    *vatSplitFlags[k] = true;
            } else if (!record.errDivisaMovNonTrovata) {
                *currencyFlags[k] = true;
            }
        }
    }

    // Looks for VAT posted on one side while the classes suggest the other: VAT on debit with
    // debit class 1 or 2 against credit class 3 or 4, and the mirror image on credit. It needs
    // both classes, so it must follow the loop over the sides.
    if (vat && !record.vatPosted.isEmpty() && !record.vatAccount.isEmpty() &&
        !record.vatNoWarning) {
        if (!record.vatOnCredit)
            record.wrnPossibileErrRegIvaRecuperabile =
                (record.debitBClass == 1 || record.debitBClass == 2) &&
                (record.creditBClass == 3 || record.creditBClass == 4);
        else
            record.wrnPossibileErrRegIvaDovuta =
                (record.creditBClass == 1 || record.creditBClass == 2) &&
                (record.debitBClass == 3 || record.debitBClass == 4);
    }

    // A side is valid or in error only once its account row is known. A negative row leaves both
    // flags as they were, so an empty side is neither.
    if (record.debitRow >= 0) {
        record.debitValid = !record.errContoDareNonTrovato && !record.errContoDareNonInDivisaReg &&
                            !record.errContoDareConIvaNonInDivisaBase;
        record.debitError = !record.debitValid;
    }
    if (record.creditRow >= 0) {
        record.creditValid = !record.errContoAvereNonTrovato &&
                             !record.errContoAvereNonInDivisaReg &&
                             !record.errContoAvereConIvaNonInDivisaBase;
        record.creditError = !record.creditValid;
    }
    // Limited to valid sides, so a side already in error does not also complain about its class.
    record.wrnContoDareSenzaClasse = record.debitValid && record.debitBClass == 0;
    record.wrnContoAvereSenzaClasse = record.creditValid && record.creditBClass == 0;

    // An account text counts as content even if it was not found, so that a row with nothing but a
    // mistyped account is still treated as used.
    if (!record.debitAccount.isEmpty() || !record.creditAccount.isEmpty() ||
        !record.vatAccount.isEmpty() || !record.amountCurrency.isEmpty() ||
        !record.amount.isEmpty())
        record.hasContent = true;

    // Comes after the validity of both sides and hasContent are settled, and before the VAT
    // account's validity is used in the checks and the row total below.
    record.SetPostingFlags(row, vat);

    record.wrnContoIvaUsatoAncheNellaReg =
        vat && !record.vatNoWarning && record.vatAccountValid &&
        (record.vatAccount == record.debitAccount || record.vatAccount == record.creditAccount);

    if (record.debitValid || record.creditValid || record.vatAccountValid) {
        // Each step rounds as CStringW::ImportoSottrai and ImportoAddiziona do, counted in
        // integers for the usual texts.
        const CArrotonda rounding = BaseRounding(*this);
        const int decimals = rounding.decimals;
        const int method = rounding.method;
        // The row total is debit less credit, plus VAT on debit or less VAT on credit. Debit
        // 100.00, credit 108.10 and VAT 8.10 on debit give -8.10 and then zero, so the row
        // balances. A side that is not valid adds nothing, which leaves the row visibly
        // unbalanced.
        QString total = record.debitValid ? record.debitAmount : QString();
        QString next;
        if (record.creditValid) {
            // A balanced row, the usual one, is its two equal texts.
            if (total == record.creditAmount) {
                total.clear();
            } else {
                CalcoloIvaRiga::calcolaDifferenza(total, record.creditAmount, next, decimals,
                                                  method);
                // The calculation writes to a second string so that it does not overwrite its own
                // input; the swap then makes the result the new total without a copy.
                total.swap(next);
            }
        }
        if (record.vatAccountValid) {
            if (record.vatOnCredit)
                CalcoloIvaRiga::calcolaDifferenza(total, record.vatPosted, next, decimals, method);
            else
                CalcoloIvaRiga::calcolaSomma(total, record.vatPosted, next, decimals, method);
            total.swap(next);
        }
        record.rowAmount = total;
    }

    if (record.wrnIvaInDareSenzaContoDare || record.wrnIvaBaseImponibileConImportoNonInDivisaBase ||
        record.wrnIvaInAvereSenzaContoAvere || record.wrnContoDareSenzaClasse ||
        record.wrnContoAvereSenzaClasse || record.wrnCambioDiversoDaCambioFisso ||
        record.wrnMoltDiversoDaTabCambio)
        record.state = 1;
    // Tested after the warnings for the same reason as in ReadAccountRow: an error must win over a
    // warning.
    if (record.errCambioInferioreAlMinimo || record.errCambioSuperioreAlMassimo ||
        record.errCambioInesatto || record.errDivisaMovNonTrovata ||
        record.errImportoDivisaBaseDiverso || record.errCambioDivisaBase ||
        record.errMancaImportoInDivisaBase || record.errMancaImportoInDivisa ||
        record.errContoDareNonTrovato || record.errContoDareNonInDivisaReg ||
        record.errContoDareConIvaNonInDivisaBase || record.errContoAvereNonTrovato ||
        record.errContoAvereNonInDivisaReg || record.errContoAvereConIvaNonInDivisaBase)
        record.state = 2;

    // Goes last because it works on top of the flags and the state set above.
    record.CompleteState(row, *this);
    return true;
}

// ---- Currency helpers -----------------------------------------------------------------

bool ContDoppia::ConvertToBase(const TipoRiga &rateRow, const QString &amountCurrency,
                               QString &out) const
{
    // The output is cleared before the amount is read, so the two must not be the same string. An
    // empty amount succeeds with an empty result; a missing or zero rate returns false, also with
    // an empty result. Callers that ignore the return value therefore see an empty text, not an
    // old one.
    out.clear();
    if (amountCurrency.isEmpty())
        return true;
    if (!HasUsableRate(rateRow))
        return false;
    return ForeignToBase(BaseRounding(*this), rateRow, amountCurrency, out);
}

bool ContDoppia::ConvertToBaseAtOpeningRate(TipoRiga &rateRow, const QString &amountCurrency,
                                            QString &out) const
{
    // Overwrites the current rate in the caller's row, which is why the row is not const. Callers
    // that still need the current rate must pass a copy.
    rateRow.SetCampo(RateRate, rateRow.GetCampo(RateOpening));
    return ConvertToBase(rateRow, amountCurrency, out);
}

// The output comes before the input here, unlike in ConvertToBase, and both are strings, so
// swapped arguments compile. It returns true in every case: a missing rate or a failed conversion
// shows only as an empty result.
bool ContDoppia::ConvertToCurrency(const TipoRiga &rateRow, QString &out,
                                   const QString &amount) const
{
    out.clear();
    if (amount.isEmpty() || !HasUsableRate(rateRow))
        return true;
    // Rounds with the decimals set for foreign amounts, which may differ from those of the basic
    // currency.
    if (!BaseToForeign(GetDatiBaseConta().DecimaliImportiDivisa, rateRow, amount, out))
        out.clear();
    return true;
}

// Derives the rate from the two amounts, with twelve decimals so that converting back reproduces
// them closely. With multiplier 1, 108.25 for 100.00 foreign gives 1.0825; with multiplier 100,
// 6.50 for 1000 gives 0.65. The basic amount goes to the engine before the foreign one.
bool ContDoppia::ComputeRate(QString &rate, const QString &multiplier,
                             const QString &amountCurrency, const QString &amount) const
{
    // The basic amount is the reference-currency amount of the rate (see ForeignToBase).
    const CArrotonda rounding(RateComputeDecimals, BaseRounding(*this).method);
    return StoricoCambi::Cambio_CalcolaCambio(rounding, multiplier, rate, amount, amountCurrency);
}

// Lookup without a date, used where a current value is wanted: the chart of accounts and the
// second currency. False means that no rate row was found.
bool ContDoppia::FindRateRow(const QString &currency, TipoRiga &out) const
{
    return StoricoCambi::Cambio_TrovaRiga(GetDatiBaseConta(), m_tabCambi, currency, out);
}

bool ContDoppia::FindRateRowAtDate(const QString &currency, const QString &date,
                                   TipoRiga &out) const
{
    // The engine takes the date before the currency, the reverse of this method's own order. Both
    // are strings, so a mix-up would not be caught by the compiler.
    return StoricoCambi::Cambio_Storico_TrovaRiga(GetDatiBaseConta(), m_tabCambi, date, currency,
                                                  out);
}

bool ContDoppia::RoundToBaseDecimals(const QString &amount, QString &out) const
{
    // The text is left exactly as entered when foreign and basic amounts share the same number of
    // decimals. Otherwise it is rounded: with no basic decimals and half to even, 10.50 becomes
    // 10. The return value is always true.
    out = amount;
    const CArrotonda base = BaseRounding(*this);
    if (base.decimals != GetDatiBaseConta().DecimaliImportiDivisa.decimals)
        out = Rounded(amount, base);
    return true;
}

// ---- Second currency ------------------------------------------------------------------

void ContDoppia::UpdateCurrency2Info()
{
    // The flag stays false until the end, so it is true only after a complete update; without
    // multiple currencies it remains false.
    m_currency2InfoUpToDate = false;
    ContaDatiBase &data = DatiBaseConta();
    if (!data.MultiValuta)
        return;
    // The old values go first. If the second currency equals the basic one or has no rate row,
    // both stay empty, which ComputeCurrency2Amount reads as no usable rate.
    data.Divisa2_Molt.clear();
    data.Divisa2_Cambio.clear();
    if (data.Divisa2 != data.DivisaBase) {
        TipoRiga rateRow;
        if (FindRateRow(data.Divisa2, rateRow)) {
            data.Divisa2_Molt = rateRow.GetCampo(RateMultiplier);
            data.Divisa2_Cambio = rateRow.GetCampo(RateRate);
        }
    }
    m_currency2InfoUpToDate = true;
}

bool ContDoppia::ComputeCurrency2Amount(const QString &currency, const QString &amountCurrency,
                                        const QString &amount, QString &out) const
{
    // False means only that the accounting has no multiple currencies. Missing data returns true
    // with an empty amount, so callers must look at the text as well.
    out.clear();
    const ContaDatiBase &data = GetDatiBaseConta();
    if (!data.MultiValuta)
        return false;
    if (data.Divisa2.isEmpty() || currency.isEmpty() || amountCurrency.isEmpty())
        return true;
    QString value;
    // An amount already in the second currency is taken directly, since a detour through the basic
    // currency could change it by rounding.
    if (currency == data.Divisa2) {
        value = amountCurrency;
    } else if (data.DivisaBase == data.Divisa2) {
        value = amount;
    } else {
        // Other currencies go through the basic amount: with multiplier 1 and rate 0.95, a basic
        // 95.00 gives 100.00. The rate is the one stored by UpdateCurrency2Info, which must run
        // again after a change of rates or of the second currency.
        TipoRiga rateRow;
        rateRow.SetCampo(RateMultiplier, data.Divisa2_Molt);
        rateRow.SetCampo(RateRate, data.Divisa2_Cambio);
        if (!amount.isEmpty() && HasUsableRate(rateRow) &&
            !BaseToForeign(data.DecimaliImportiDivisa2, rateRow, amount, value))
            value.clear();
    }
    // The first two cases have not been rounded yet, so all of them pass through here; an empty
    // value stays empty.
    out = Rounded(value, data.DecimaliImportiDivisa2);
    return true;
}

// ---- Row messages ---------------------------------------------------------------------

void ContDoppia::PostAccountRowMessages(KDTabDati *table, const TipoContiDoppia &record) const
{
    // Without a message manager the checks still count through the record's flags; only their
    // display is skipped.
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    if (!messages)
        return;
    const int row = record.rowIndex;
    // Clears the row's earlier messages before the new ones are added, so that a corrected row
    // does not keep an old error.
    messages->ClearList(GetDocument(), table, row, false);
    // Binds table and row once, so that each line below gives just the message, its detail and the
    // column it is shown on. Errors use the second message type, the warning at the end the first.
    auto error = [&](const MsgBase &msg, const QString &text, int column) {
        messages->AddMsgTextRowType2(msg, text, table, row, column);
    };
    if (record.errDivisaContoNonTrovata)
        error(DoppiaMsg(DoppiaMsg::errDivisaContoNonTrovata), record.currency, Accounts::Currency);
    if (record.errCambioNonTrovato)
        error(DoppiaMsg(DoppiaMsg::errCambioNonTrovato), record.currency, Accounts::Currency);
    if (record.errCCeClasse)
        error(DoppiaMsg(DoppiaMsg::errCCeClasse), QString(), Accounts::BClass);
    if (record.errContoDoppio)
        error(ContaMsg(ContaMsg::errContoDoppio), record.account, Accounts::Account);
    if (record.errGruppoDoppio)
        error(ContaMsg(ContaMsg::errGruppoDoppio), record.group, Accounts::Group);
    if (record.errContoENomeGruppo)
        error(ContaMsg(ContaMsg::errContoENomeGruppo), record.account, Accounts::Group);
    if (record.errClasseENomeGruppo)
        error(DoppiaMsg(DoppiaMsg::errClasseENomeGruppo), record.group, Accounts::BClass);
    if (record.errClasseNonTrovata)
        error(DoppiaMsg(DoppiaMsg::errClasseNonTrovata), record.bClass, Accounts::BClass);
    if (record.errGruppoEGrUguale)
        error(ContaMsg(ContaMsg::errGruppoEGrUguale), record.gr, Accounts::Gr);
    if (record.errGruppoNonTrovato)
        error(ContaMsg(ContaMsg::errGruppoNonTrovato), record.gr, Accounts::Gr);
    if (record.errAperturaSenzaConto)
        error(ContaMsg(ContaMsg::errAperturaSenzaConto), record.account, Accounts::Opening);
    if (record.errSegnoMenoNelConto)
        error(ContaMsg(ContaMsg::errSegnoMenoNelConto), QString(), Accounts::Account);
    if (record.wrnContoNormaleSenzaClasse)
        messages->AddMsgTextRowType1(DoppiaMsg(DoppiaMsg::wrnContoNormaleSenzaClasse), QString(),
                                     table, row, Accounts::BClass);
}

void ContDoppia::PostTransactionRowMessages(KDTabDati *table, const TipoMovDoppia &record)
{
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    if (!messages)
        return;
    // The common part goes first, before any of the messages added here for the same row.
    PostCommonTransactionMessages(table, record);
    const int row = record.rowIndex;
    auto error = [&](const MsgBase &msg, const QString &text, int column) {
        messages->AddMsgTextRowType2(msg, text, table, row, column);
    };
    auto warning = [&](const MsgBase &msg, const QString &text, int column) {
        messages->AddMsgTextRowType1(msg, text, table, row, column);
    };

    // One rate message is enough: an inexact rate usually also lies outside the limits.
    if (record.errCambioInesatto)
        error(ContaMsg(ContaMsg::errCambioInesatto), QString(), Transactions::ExchangeRate);
    else if (record.errCambioInferioreAlMinimo)
        error(ContaMsg(ContaMsg::errCambioInferioreAlMinimo), QString(),
              Transactions::ExchangeRate);
    else if (record.errCambioSuperioreAlMassimo)
        error(ContaMsg(ContaMsg::errCambioSuperioreAlMassimo), QString(),
              Transactions::ExchangeRate);
    if (record.errDivisaMovNonTrovata)
        error(ContaMsg(ContaMsg::errDivisaMovNonTrovata), record.currency,
              Transactions::ExchangeCurrency);
    if (record.errMancaImportoInDivisaBase)
        error(ContaMsg(ContaMsg::errMancaImportoInDivisaBase), QString(), Transactions::Amount);
    if (record.errMancaImportoInDivisa)
        error(ContaMsg(ContaMsg::errMancaImportoInDivisa), QString(),
              Transactions::AmountCurrency);
    if (record.errImportoDivisaBaseDiverso)
        error(ContaMsg(ContaMsg::errImportoDivisaBaseDiverso), QString(),
              Transactions::AmountCurrency);
    if (record.errCambioDivisaBase)
        error(ContaMsg(ContaMsg::errCambioDivisaBase), QString(), Transactions::ExchangeRate);

    if (record.errContoDareNonTrovato)
        error(DoppiaMsg(DoppiaMsg::errContoDareNonTrovato), record.debitAccount,
              Transactions::AccountDebit);
    if (record.wrnContoDareSenzaClasse)
        warning(DoppiaMsg(DoppiaMsg::wrnContoDareSenzaClasse), record.debitAccount,
                Transactions::AccountDebit);
    if (record.errContoDareNonInDivisaReg)
        error(DoppiaMsg(DoppiaMsg::errContoDareNonInDivisaReg), record.debitAccount,
              Transactions::AccountDebit);
    if (record.errContoDareConIvaNonInDivisaBase)
        error(DoppiaMsg(DoppiaMsg::errContoDareConIvaNonInDivisaBase), record.debitAccount,
              Transactions::AccountDebit);
    // One message covers all missing segments of the side, listed with a space between them.
    if (record.errRipartizioneContoDareNonTrovata)
        error(DoppiaMsg(DoppiaMsg::errRipartizioneContoDareNonTrovata),
              record.debitMissingSegments.join(QLatin1Char(' ')), Transactions::AccountDebit);
    if (record.wrnIvaBaseImponibileConImportoNonInDivisaBase)
        warning(DoppiaMsg(DoppiaMsg::wrnIvaBaseImponibileConImportoNonInDivisaBase), QString(),
                Transactions::VatCode);
    if (record.wrnIvaInDareSenzaContoDare)
        warning(DoppiaMsg(DoppiaMsg::wrnIvaInDareSenzaContoDare), QString(), Transactions::VatCode);

    if (record.errContoAvereNonTrovato)
        error(DoppiaMsg(DoppiaMsg::errContoAvereNonTrovato), record.creditAccount,
              Transactions::AccountCredit);
    if (record.wrnContoAvereSenzaClasse)
        warning(DoppiaMsg(DoppiaMsg::wrnContoAvereSenzaClasse), record.creditAccount,
                Transactions::AccountCredit);
    if (record.errContoAvereNonInDivisaReg)
        error(DoppiaMsg(DoppiaMsg::errContoAvereNonInDivisaReg), record.creditAccount,
              Transactions::AccountCredit);
    if (record.errContoAvereConIvaNonInDivisaBase)
        error(DoppiaMsg(DoppiaMsg::errContoAvereConIvaNonInDivisaBase), record.creditAccount,
              Transactions::AccountCredit);
    if (record.errRipartizioneContoAvereNonTrovata)
        error(DoppiaMsg(DoppiaMsg::errRipartizioneContoAvereNonTrovata),
              record.creditMissingSegments.join(QLatin1Char(' ')), Transactions::AccountCredit);
    if (record.wrnIvaInAvereSenzaContoAvere)
        warning(DoppiaMsg(DoppiaMsg::wrnIvaInAvereSenzaContoAvere), QString(),
                Transactions::VatCode);
}

// ---- Rate proposals -------------------------------------------------------------------

void ContDoppia::FillExchangeRateProposals(int rowIndex, KivPairModel &list)
{
    KDTabDati *rates = m_tabCambi;
    KDTabDati *transactions = m_tabMovimenti;
    if (!rates || !transactions)
        return;
    TipoRiga edited;
    // Works on a copy of the row being edited; the loop further down skips that row so it cannot
    // propose its own rate.
    if (!transactions->GetRiga(rowIndex, edited))
        return;
    const QString currency = edited.GetCampo(Transactions::ExchangeCurrency);
    if (currency.isEmpty())
        return;
    const QString date = RateDateOfRow(edited);

    QString multiplier;
    TipoRiga rateRow;
    // The table's rate is proposed first. Its multiplier also decides which transactions can be
    // compared; if no rate row is found it stays empty, and only transactions without a multiplier
    // match.
    if (FindRateRowAtDate(currency, date, rateRow)) {
        multiplier = rateRow.GetCampo(RateMultiplier);
        list.kivAddPair(ProposalRateText(rateRow.GetCampo(RateRate)),
                        ProposalDescription(rates, rateRow.GetCampo(RateDate)));
    }

    bool taken = false;
    QString bestDate;
    QString bestRate;
    const ListaRighe &rows = transactions->GetRighe();
    // Runs from the end so that, among rows with the same date, the one entered last is met first
    // and wins.
    for (int i = rows.GetCount() - 1; i >= 0; --i) {
        if (i == rowIndex)
            continue;
        const TipoRiga &other = rows.At(i);
        // A rate means nothing without its multiplier: 0.65 per 100 units and 0.0065 per unit are
        // the same price, so rows with another multiplier are left out.
        if (!other.IsCampoEqual(Transactions::ExchangeCurrency, currency) ||
            !other.IsCampoEqual(Transactions::ExchangeMultiplier, multiplier))
            continue;
        const QString otherDate = RateDateOfRow(other);
        // An exact date cannot be improved on, so the search ends here. Two empty dates also count
        // as equal.
        if (otherDate == date) {
            taken = true;
            bestDate = otherDate;
            bestRate = other.GetCampo(Transactions::ExchangeRate);
            break;
        }
        // Later transactions are ignored. For a row dated 20240315, others dated 20240301,
        // 20240310 and 20240320 lead to the rate of 20240310. With no date on the edited row
        // nothing is excluded and the latest wins. The texts are compared directly, so stored
        // dates must sort in calendar order.
        if (!date.isEmpty() && !(otherDate < date))
            continue;
        // The strict comparison keeps the row met first on equal dates, which is the one further
        // down the table.
        if (!taken || bestDate < otherDate) {
            taken = true;
            bestDate = otherDate;
            bestRate = other.GetCampo(Transactions::ExchangeRate);
        }
    }
    // At most one transaction is proposed, described with the date that was compared, so the value
    // date where the row has one.
    if (taken)
        list.kivAddPair(ProposalRateText(bestRate), ProposalDescription(transactions, bestDate));
}

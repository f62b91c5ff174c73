/*
 * Recalculates a transaction's accounts, currency, rate and amounts, either on a key action or
 * after a cell was edited. For a key action, CheckCellEdit picks a method that copies the row,
 * changes the copy and stores it with ReplaceRow. After an edit, ApplyCurrencyCompletion changes
 * the caller's row directly and leaves storing to the caller. Both ways share SetAmountAndRate,
 * SetRateAndAmount and SetCurrencyAndAmount, which write their columns only once all values are
 * known, so a false result leaves the row as it was.
 */
#include "contdoppia.h"

#include "carrotonda.h"
#include "cdecimal.h"
#include "columnids.h"
#include "cstringw.h"
#include "doppiatext.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "storicocambi.h"
#include "strueseguimacro.h"
#include "tipomovdoppia.h"
#include "tiporiga.h"

#include <algorithm>

using namespace kiv::col;

namespace {

// Rates typed or computed in a transaction keep this many decimals.
constexpr int kTypedRateDecimals = 12;

// A number typed in the user's format, rounded, without the minus signs in front: the
// currency columns of a transaction hold amounts and rates without sign.
QString TypedUnsignedNumber(const QString &text, const CArrotonda &rounding)
{
    CStringW number(text);
    number.ConvNumToSNum();
    if (number.isEmpty())
        return QString();
    CStringW rounded;
    rounded.SetDecimal(number.ConvToDecimal(), rounding, false);
    QString out = rounded;
    // The sign is removed after rounding, and repeatedly, so that no minus in front survives:
    // -12.50 gives 12.50.
    while (out.startsWith(QLatin1Char('-')))
        out.remove(0, 1);
    return out;
}

CArrotonda DocumentAmountRounding(const KivCartella *document)
{
    // Without a document there are no settings to follow, so two decimals and half-even rounding
    // apply.
    if (!document)
        return CArrotonda(2, CArrotonda::ARROT_HALF_EVEN);
    return CArrotonda(document->GetDatiBase().decimaliImporto, document->GetDatiBase().arrotonda);
}

// The stored form of a cell as the user would have typed it, for the operations that read
// typed text.
QString AsTypedNumber(const QString &stored)
{
    // TypedUnsignedNumber converts from the typed to the stored form. A stored number passed to it
    // directly would be converted a second time, and its decimal separator could be misread.
    CStringW text(stored);
    text.ConvSNumToNum();
    return text;
}

} // namespace

bool ContDoppia::CheckCellEdit(StruEseguiMacro &request)
{
    // The base class goes first; what it has handled must not be processed again here.
    if (ContBase::CheckCellEdit(request))
        return true;
    if (request.kind != 1 || request.tableId != kiv::tab::Transactions)
        return false;
    const QString &text = request.inputText;
    switch (request.columnId) {
    case Transactions::AccountDebit:
        // The typed text goes in as the side being edited. The empty text for the other side makes
        // SwapAccounts read that one from the row.
        return SwapAccounts(request.row, text, QString());
    case Transactions::AccountCredit:
        return SwapAccounts(request.row, QString(), text);
    default:
        break;
    }
    // Swapping accounts works in every document, but the actions below need currency columns, so a
    // single-currency document stops here.
    if (!m_datiBase.MultiValuta)
        return false;
    switch (request.columnId) {
    case Transactions::Amount:
        return KeyActionAmount(request.row, text);
    case Transactions::ExchangeCurrency:
        return KeyActionCurrency(request.row, text);
    case Transactions::AmountCurrency:
        return KeyActionAmountCurrency(request.row, text);
    case Transactions::ExchangeRate:
        return KeyActionRate(request.row, text);
    default:
        return false;
    }
}

bool ContDoppia::GetRowText(QString &out, int tableId, int row, int columnId)
{
    out.clear();
    if (!GetDocument() || !GetDocument()->GetTabDati(tableId))
        return false;
    if (tableId == kiv::tab::Transactions) {
        // The hints have to cover the same columns and the same currency condition as
        // CheckCellEdit, or the user would be offered a key that does nothing. A value of -1
        // leaves the text to the base class.
        int hint = -1;
        if (columnId == Transactions::AccountDebit || columnId == Transactions::AccountCredit)
            hint = DoppiaText::TXT_F6_SWAPCONTI;
        else if (m_datiBase.MultiValuta) {
            if (columnId == Transactions::ExchangeCurrency ||
                columnId == Transactions::AmountCurrency)
                hint = DoppiaText::TXT_F6_CAMBIOAUT;
            else if (columnId == Transactions::ExchangeRate)
                hint = DoppiaText::TXT_F6_CALCIMP;
            else if (columnId == Transactions::Amount)
                hint = DoppiaText::TXT_F6_CALCCAMBIO;
        }
        if (hint >= 0) {
            out = DoppiaText(hint).GetText().arg(GetShortcutText(4));
            return true;
        }
    }
    return ContBase::GetRowText(out, tableId, row, columnId);
}

bool ContDoppia::SwapAccounts(int rowIndex, const QString &debit, const QString &credit)
{
    TipoRiga row;
    // A missing table or row still returns true: the request counts as handled, with nothing
    // changed.
    if (!m_tabMovimenti || !m_tabMovimenti->GetRiga(rowIndex, row))
        return true;
    // What is being typed counts as the cell's value.
    const QString newCredit = debit.isEmpty() ? row.GetCampo(Transactions::AccountDebit) : debit;
    // With 1000 typed as debit and 2000 stored as credit, newCredit becomes 1000 and newDebit
    // 2000. Both are worked out before either cell is written, so neither overwrites the other's
    // source.
    const QString newDebit = credit.isEmpty() ? row.GetCampo(Transactions::AccountCredit) : credit;
    row.SetCampo(Transactions::AccountDebit, newDebit);
    row.SetCampo(Transactions::AccountCredit, newCredit);
    GetDocument()->ReplaceRow(m_tabMovimenti, rowIndex, row);
    return true;
}

bool ContDoppia::KeyActionAmount(int rowIndex, const QString &text)
{
    TipoRiga row;
    if (!m_tabMovimenti || !m_tabMovimenti->GetRiga(rowIndex, row) ||
        !SetAmountAndRate(row, rowIndex, text))
        return false;
    // The row changed above is only a copy; nothing reaches the table until this call.
    return GetDocument()->ReplaceRow(m_tabMovimenti, rowIndex, row);
}

bool ContDoppia::KeyActionRate(int rowIndex, const QString &text)
{
    TipoRiga row;
    if (!m_tabMovimenti || !m_tabMovimenti->GetRiga(rowIndex, row) ||
        !SetRateAndAmount(row, rowIndex, text))
        return false;
    return GetDocument()->ReplaceRow(m_tabMovimenti, rowIndex, row);
}

bool ContDoppia::KeyActionCurrency(int rowIndex, const QString &text)
{
    TipoRiga row;
    if (!m_tabMovimenti || !m_tabMovimenti->GetRiga(rowIndex, row) ||
        !SetCurrencyAndAmount(row, rowIndex, text))
        return false;
    return GetDocument()->ReplaceRow(m_tabMovimenti, rowIndex, row);
}

bool ContDoppia::KeyActionAmountCurrency(int rowIndex, const QString &text)
{
    TipoRiga row;
    if (!m_tabMovimenti || !m_tabMovimenti->GetRiga(rowIndex, row))
        return false;
    // The new amount is put in the row before it is read, so that the record is built with it and
    // not with the previous one.
    row.SetCampo(Transactions::AmountCurrency,
                 TypedUnsignedNumber(text, m_datiBase.DecimaliImportiDivisa));
    TipoMovDoppia record;
    ReadTransactionRow(rowIndex, row, record);
    // Currency, rate and basic amount follow the accounts and the rate history again.
    for (int column : {Transactions::ExchangeCurrency, Transactions::ExchangeRate,
                       Transactions::Amount, Transactions::ExchangeMultiplier})
        row.RemoveCampo(column);
    // The old currency, rate, basic amount and multiplier were removed just above, so that the
    // completion starts from empty cells and does not keep them as if the user had chosen them.
    CompleteExchangeColumns(row, record);
    return GetDocument()->ReplaceRow(m_tabMovimenti, rowIndex, row);
}

bool ContDoppia::SetAmountAndRate(TipoRiga &row, int rowIndex, const QString &text)
{
    TipoMovDoppia record;
    ReadTransactionRow(rowIndex, row, record);
    QString amount = TypedUnsignedNumber(text, DocumentAmountRounding(GetDocument()));
    // The typed minus is dropped, but a refund's foreign amount is negative: the basic amount
    // follows its sign, or the row would post the refund in francs the other way round.
    const bool nonZero = std::any_of(amount.cbegin(), amount.cend(), [](QChar c) {
        return c >= QLatin1Char('1') && c <= QLatin1Char('9');
    });
    // With a foreign amount of -100.00, a typed 95.00 becomes -95.00. A typed 0.00 contains no
    // digit from 1 to 9 and stays as it is, which avoids a negative zero.
    if (record.amountCurrency.startsWith(QLatin1Char('-')) && nonZero)
        amount.prepend(QLatin1Char('-'));
    QString rate;
    if (record.currency == m_datiBase.DivisaBase) {
        rate = QStringLiteral("1");
    } else {
        // A rate makes no sense for an unknown currency. The method leaves before writing any
        // cell.
        if (record.errDivisaMovNonTrovata)
            return false;
        // Here the rate is the result: it is derived from the two amounts and the multiplier of
        // the rate table.
        ComputeRate(rate, record.tableMultiplier, record.amountCurrency, amount);
    }
    row.SetCampo(Transactions::Amount, amount);
    row.SetCampo(Transactions::ExchangeMultiplier, record.tableMultiplier);
    row.SetCampo(Transactions::ExchangeRate, rate);
    return true;
}

bool ContDoppia::SetRateAndAmount(TipoRiga &row, int rowIndex, const QString &text)
{
    TipoMovDoppia record;
    ReadTransactionRow(rowIndex, row, record);
    QString rate = TypedUnsignedNumber(
        text, CArrotonda(kTypedRateDecimals, DocumentAmountRounding(GetDocument()).method));
    QString amount;
    // A row in the base currency has a rate of 1 by definition, so the typed rate is discarded and
    // the amount is only rounded.
    if (record.currency == m_datiBase.DivisaBase) {
        rate = QStringLiteral("1");
        RoundToBaseDecimals(record.amountCurrency, amount);
    } else {
        if (record.errDivisaMovNonTrovata)
            return false;
        // A temporary rate row joins the typed rate with the table's multiplier, so that
        // ConvertToBase can be used just as with a rate from the history.
        TipoRiga rateRow;
        rateRow.SetCampo(StoricoCambi::Multiplier, record.tableMultiplier);
        rateRow.SetCampo(StoricoCambi::Rate, rate);
        ConvertToBase(rateRow, record.amountCurrency, amount);
    }
    row.SetCampo(Transactions::Amount, amount);
    row.SetCampo(Transactions::ExchangeMultiplier, record.tableMultiplier);
    row.SetCampo(Transactions::ExchangeRate, rate);
    return true;
}

bool ContDoppia::SetCurrencyAndAmount(TipoRiga &row, int rowIndex, const QString &text)
{
    if (text.isEmpty())
        return false;
    // Upper case is needed before the comparison and the search: a typed eur must be treated as
    // EUR.
    const QString currency = text.toUpper();
    TipoMovDoppia record;
    ReadTransactionRow(rowIndex, row, record);
    QString amount;
    QString multiplier;
    QString rate;
    // For the base currency the multiplier stays empty, and writing it below clears one left over
    // from an earlier foreign currency.
    if (currency == m_datiBase.DivisaBase) {
        RoundToBaseDecimals(record.amountCurrency, amount);
        rate = QStringLiteral("1");
    } else {
        TipoRiga rateRow;
        // The rate is looked up for the transaction's date. If there is none, the row keeps its
        // old currency, because a new one without a rate would not match the amount.
        if (!FindRateRowAtDate(currency, record.date, rateRow))
            return false;
        ConvertToBase(rateRow, record.amountCurrency, amount);
        multiplier = rateRow.GetCampo(StoricoCambi::Multiplier);
        rate = rateRow.GetCampo(StoricoCambi::Rate);
    }
    row.SetCampo(Transactions::ExchangeCurrency, currency);
    row.SetCampo(Transactions::ExchangeRate, rate);
    row.SetCampo(Transactions::ExchangeMultiplier, multiplier);
    row.SetCampo(Transactions::Amount, amount);
    return true;
}

void ContDoppia::ApplyCurrencyCompletion(TipoRiga &row, int rowIndex, int columnId)
{
    switch (columnId) {
    case Transactions::AmountCurrency:
        CompleteExchangeColumnsOfRow(row, rowIndex);
        break;
    case Transactions::Amount: {
        // A basic amount typed against a foreign amount fixes the row's rate.
        const QString amount = AsTypedNumber(row.GetCampo(Transactions::Amount));
        // An amount typed in a row that has no rate yet, or is in the base currency, is left
        // alone: there is no foreign rate to correct.
        if (!amount.isEmpty() && !row.GetCampo(Transactions::ExchangeRate).isEmpty() &&
            row.GetCampo(Transactions::ExchangeCurrency) != m_datiBase.DivisaBase)
            SetAmountAndRate(row, rowIndex, amount);
        break;
    }
    case Transactions::ExchangeRate: {
        const QString rate = AsTypedNumber(row.GetCampo(Transactions::ExchangeRate));
        // Clearing the rate triggers no calculation, so the existing amount stays.
        if (!rate.isEmpty())
            SetRateAndAmount(row, rowIndex, rate);
        break;
    }
    case Transactions::ExchangeCurrency: {
        const QString currency = row.GetCampo(Transactions::ExchangeCurrency);
        // The currency is text and not a number, so it is passed on as stored. If no rate is
        // found, the result is ignored and the row stays as typed.
        if (!currency.isEmpty())
            SetCurrencyAndAmount(row, rowIndex, currency);
        break;
    }
    default:
        break;
    }
}

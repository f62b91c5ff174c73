#include "tipomovdoppia.h"

#include "cdecimal.h"
#include "cstringw.h"

#include <QDebug>

void TipoMovDoppia::Reset(int index)
{
    TipoMovBase::Reset(index);
    amountCurrency.clear();
    amount.clear();
    currencyFromBase.clear();
    baseFromCurrency.clear();
    rowAmount.clear();
    currency.clear();
    rate.clear();
    multiplier.clear();
    tableRate.clear();
    tableMultiplier.clear();
    rateMin.clear();
    rateMax.clear();
    tableIsFixed.clear();
    errCambioInferioreAlMinimo = false;
    errCambioSuperioreAlMassimo = false;
    errCambioInesatto = false;
    errDivisaMovNonTrovata = false;
    errImportoDivisaBaseDiverso = false;
    errCambioDivisaBase = false;
    wrnCambioDiversoDaCambioFisso = false;
    wrnMoltDiversoDaTabCambio = false;

    debitAccount.clear();
    debitColumn.clear();
    debitText.clear();
    debitCurrency.clear();
    debitAmount.clear();
    debitAmountCurrency.clear();
    debitRow = -1;
    debitValid = false;
    errContoDareNonTrovato = false;
    errContoDareNonInDivisaReg = false;
    errContoDareConIvaNonInDivisaBase = false;
    wrnIvaInDareSenzaContoDare = false;
    wrnIvaBaseImponibileConImportoNonInDivisaBase = false;
    wrnContoDareSenzaClasse = false;
    debitError = false;
    debitBClass = 0;

    creditAccount.clear();
    creditColumn.clear();
    creditText.clear();
    creditCurrency.clear();
    creditAmount.clear();
    creditAmountCurrency.clear();
    creditRow = -1;
    creditValid = false;
    errContoAvereNonTrovato = false;
    errContoAvereNonInDivisaReg = false;
    errContoAvereConIvaNonInDivisaBase = false;
    wrnContoAvereSenzaClasse = false;
    wrnIvaInAvereSenzaContoAvere = false;
    creditError = false;
    creditBClass = 0;

    errRipartizioneContoDareNonTrovata = false;
    debitMissingSegments.clear();
    errRipartizioneContoAvereNonTrovata = false;
    creditMissingSegments.clear();
}

QString TipoMovDoppia::GetRowAmount() const
{
    return rowAmount;
}

bool TipoMovDoppia::GetDebitAccountAmounts(QString &amountOut, QString &amountCurrencyOut) const
{
    amountOut.clear();
    amountCurrencyOut.clear();
    if (!debitValid || ignored)
        return false;
    amountOut = debitAmount;
    amountCurrencyOut = debitAmountCurrency;
    return !amountOut.isEmpty() || !amountCurrencyOut.isEmpty();
}

bool TipoMovDoppia::GetCreditAccountAmounts(QString &amountOut, QString &amountCurrencyOut) const
{
    amountOut.clear();
    amountCurrencyOut.clear();
    if (!creditValid || ignored)
        return false;
    if (creditAmount.isEmpty() && creditAmountCurrency.isEmpty())
        return false;
    // The credit side posts the opposite of the debit side. Forcing it negative would post a
    // negative row twice on the same side and unbalance the books.
    const auto negated = [](const QString &text, QString &from, QString &result) {
        if (from.constData() != text.constData() || from.size() != text.size()) {
            CStringW value(text);
            value.InvertiSegno();
            result = value;
            from = text;
        }
        return result;
    };
    amountOut = negated(creditAmount, m_negatedFrom, m_negated);
    // A credit account in the basic currency registers the very text of the basic amount in
    // its currency too: its negation is the one just made.
    if (creditAmountCurrency.constData() == creditAmount.constData() &&
        creditAmountCurrency.size() == creditAmount.size())
        amountCurrencyOut = amountOut;
    else
        amountCurrencyOut =
            negated(creditAmountCurrency, m_negatedCurrencyFrom, m_negatedCurrency);
    return true;
}

QDebug operator<<(QDebug debug, const TipoMovDoppia &record)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "TipoMovDoppia(row " << record.rowIndex << ", " << record.debitAccount << '/'
                    << record.creditAccount << ", " << record.amount << ' ' << record.currency
                    << ' ' << record.amountCurrency << " at " << record.rate << ", state "
                    << record.state << ')';
    return debug;
}

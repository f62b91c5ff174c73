/*
 * Holds what one transaction row posts to its debit and credit accounts and hands the amounts out
 * as copies or as pointers into the record. The two Get methods call the pointer versions and copy
 * the texts. Credit amounts are kept as they were read and negated on request, with the result
 * held in mutable members. Const calls can therefore write to the record, and it must not be read
 * from two threads at once.
 */
#include "tipomovdoppia.h"

#include "cdecimal.h"
#include "cstringw.h"

#include <QDebug>
#include <QStringView>

void TipoMovDoppia::Reset(int index)
{
    // A field added to this class has to be reset below as well, since one record serves row after
    // row.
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
    errMancaImportoInDivisaBase = false;
    errMancaImportoInDivisa = false;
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
    // The negated texts are left alone: CreditAccountAmounts first compares the texts they were
    // made from and makes them again for another amount.
    creditMissingSegments.clear();
}

QString TipoMovDoppia::GetRowAmount() const
{
    return rowAmount;
}

namespace {

// The texts a reader by reference found, copied out; both emptied when it found none.
bool CopyAmounts(bool found, const QString *amountIn, const QString *amountCurrencyIn,
                 QString &amountOut, QString &amountCurrencyOut)
{
    // With nothing found both pointers are null, so this test has to come before they are read.
    if (!found) {
        amountOut.clear();
        amountCurrencyOut.clear();
        return false;
    }
    amountOut = *amountIn;
    amountCurrencyOut = *amountCurrencyIn;
    return true;
}

} // namespace

bool TipoMovDoppia::GetDebitAccountAmounts(QString &amountOut, QString &amountCurrencyOut) const
{
    const QString *amountIn = nullptr;
    const QString *amountCurrencyIn = nullptr;
    // A statement of its own, because the order in which arguments are evaluated is not fixed:
    // called inside the CopyAmounts call, it could set the pointers after they had been passed.
    const bool found = DebitAccountAmounts(amountIn, amountCurrencyIn);
    return CopyAmounts(found, amountIn, amountCurrencyIn, amountOut, amountCurrencyOut);
}

bool TipoMovDoppia::DebitAccountAmounts(const QString *&amountOut,
                                        const QString *&amountCurrencyOut) const
{
    // Set to null first, so that a false result leaves no pointer from an earlier call behind.
    amountOut = nullptr;
    amountCurrencyOut = nullptr;
    // One amount is enough: with "50.00" in debitAmount and nothing in debitAmountCurrency the
    // result is true and the second text is empty.
    if (!debitValid || ignored || (debitAmount.isEmpty() && debitAmountCurrency.isEmpty()))
        return false;
    amountOut = &debitAmount;
    amountCurrencyOut = &debitAmountCurrency;
    return true;
}

namespace {

// Whether held is the text InvertiSegno makes of a text without a leading minus: the same
// characters after one minus.
bool IsMinusOf(const QString *held, const QString &text)
{
    // For "12.50" a held "-12.50" matches: 6 characters against 5, a minus first, the rest equal.
    // A text that itself starts with a minus gives false and is negated in the usual way. The
    // tests for null and empty come first because the later ones read characters.
    return held && !text.isEmpty() && text.at(0) != QLatin1Char('-') &&
           held->size() == text.size() + 1 && held->at(0) == QLatin1Char('-') &&
           QStringView(*held).mid(1) == QStringView(text);
}

} // namespace

bool TipoMovDoppia::GetCreditAccountAmounts(QString &amountOut, QString &amountCurrencyOut,
                                            const QString *heldAmount,
                                            const QString *heldAmountCurrency) const
{
    const QString *amountIn = nullptr;
    const QString *amountCurrencyIn = nullptr;
    // Called before CopyAmounts for the same reason as on the debit side.
    const bool found =
        CreditAccountAmounts(amountIn, amountCurrencyIn, heldAmount, heldAmountCurrency);
    return CopyAmounts(found, amountIn, amountCurrencyIn, amountOut, amountCurrencyOut);
}

bool TipoMovDoppia::CreditAccountAmounts(const QString *&amountOut,
                                         const QString *&amountCurrencyOut,
                                         const QString *heldAmount,
                                         const QString *heldAmountCurrency) const
{
    amountOut = nullptr;
    amountCurrencyOut = nullptr;
    if (!creditValid || ignored)
        return false;
    if (creditAmount.isEmpty() && creditAmountCurrency.isEmpty())
        return false;
    // The credit side posts the opposite of the debit side. Forcing it negative would post a
    // negative row twice on the same side and unbalance the books.
    const auto negated = [](const QString &text, const QString *held, QString &from,
                            QString &result) -> const QString * {
        // The same address and length mean the same text, with no characters compared. This holds
        // because from shares the old text and so keeps its memory from being used for another.
        // Equal characters at another address just cause the negation to be made again.
        if (from.constData() != text.constData() || from.size() != text.size()) {
            // A recheck finds the negation already in the row's cell: sharing that text saves
            // making (and freeing) a new one per row.
            if (IsMinusOf(held, text)) {
                result = *held;
            } else {
                // Also reached for amounts that already start with a minus, which IsMinusOf turns
                // down.
                CStringW value(text);
                value.InvertiSegno();
                result = value;
            }
            // Changed together with result: if one were set without the other, the next call could
            // hand out the negation of a different amount.
            from = text;
        }
        // Points to the member and not to the held text, so it does not depend on how long the
        // caller keeps that one.
        return &result;
    };
    // The two amounts have a pair of members each. With a shared pair, negating the currency
    // amount would overwrite the text amountOut already points to.
    amountOut = negated(creditAmount, heldAmount, m_negatedFrom, m_negated);
    // A credit account in the basic currency registers the very text of the basic amount in
    // its currency too: its negation is the one just made.
    if (creditAmountCurrency.constData() == creditAmount.constData() &&
        creditAmountCurrency.size() == creditAmount.size())
        amountCurrencyOut = amountOut;
    else
        amountCurrencyOut = negated(creditAmountCurrency, heldAmountCurrency,
                                    m_negatedCurrencyFrom, m_negatedCurrency);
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

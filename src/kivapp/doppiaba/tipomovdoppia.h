#pragma once

#include "tipomovbase.h"

#include <QString>
#include <QStringList>

class QDebug;

// One row of a double-entry Transactions or Budget table as the double-entry reader sees it:
// the shared transaction values plus the debit and credit accounts with what the row
// registers on each (in the basic currency and in the account's currency), the row's
// currency, amounts and rate with the rate row valid at its date, and the signed amount the
// row leaves unbalanced. One flag per problem, named after its message. Owned by whoever
// reads rows into it; reused through Reset. GUI thread.
class TipoMovDoppia : public TipoMovBase
{
public:
    TipoMovDoppia() = default;
    TipoMovDoppia(const TipoMovDoppia &) = default;
    TipoMovDoppia(TipoMovDoppia &&) = default;
    TipoMovDoppia &operator=(const TipoMovDoppia &) = default;
    TipoMovDoppia &operator=(TipoMovDoppia &&) = default;
    ~TipoMovDoppia() override = default;

    void Reset(int index) override;
    // Debit side minus credit side in the basic currency; empty when the row balances.
    [[nodiscard]] QString GetRowAmount() const override;

    // What the row posts to its debit account; false when nothing is posted there.
    bool GetDebitAccountAmounts(QString &amount, QString &amountCurrency) const;
    // The same for the credit account, both amounts negative. A held text (the cell a row
    // already holds, say) that reads as the negation is taken as it is instead of a new text.
    bool GetCreditAccountAmounts(QString &amount, QString &amountCurrency,
                                 const QString *heldAmount = nullptr,
                                 const QString *heldAmountCurrency = nullptr) const;

    // The same texts in place, valid while the record is neither changed nor read again;
    // false (the pointers null) when nothing is posted there.
    bool DebitAccountAmounts(const QString *&amount, const QString *&amountCurrency) const;
    bool CreditAccountAmounts(const QString *&amount, const QString *&amountCurrency,
                              const QString *heldAmount = nullptr,
                              const QString *heldAmountCurrency = nullptr) const;

    QString amountCurrency;
    QString amount;
    // The basic amount converted back at the row's rate; made only when the foreign amount
    // does not convert to exactly the basic amount (baseFromCurrency differs), else empty.
    QString currencyFromBase;
    QString baseFromCurrency;
    QString rowAmount;
    QString currency;
    QString rate;
    QString multiplier;
    QString tableRate;
    QString tableMultiplier;
    QString rateMin;
    QString rateMax;
    QString tableIsFixed;
    bool errCambioInferioreAlMinimo = false;
    bool errCambioSuperioreAlMassimo = false;
    bool errCambioInesatto = false;
    bool errDivisaMovNonTrovata = false;
    bool errImportoDivisaBaseDiverso = false;
    bool errCambioDivisaBase = false;
    // A row in a foreign currency with its amount in that currency but no basic amount, or
    // the other way round: one of its sides would post nothing in one of the currencies.
    bool errMancaImportoInDivisaBase = false;
    bool errMancaImportoInDivisa = false;
    bool wrnCambioDiversoDaCambioFisso = false;
    bool wrnMoltDiversoDaTabCambio = false;

    QString debitAccount;
    QString debitColumn;
    QString debitText;
    QString debitCurrency;
    QString debitAmount;
    QString debitAmountCurrency;
    int debitRow = -1;
    bool debitValid = false;
    bool errContoDareNonTrovato = false;
    bool errContoDareNonInDivisaReg = false;
    bool errContoDareConIvaNonInDivisaBase = false;
    bool wrnIvaInDareSenzaContoDare = false;
    bool wrnIvaBaseImponibileConImportoNonInDivisaBase = false;
    bool wrnContoDareSenzaClasse = false;
    bool debitError = false;
    int debitBClass = 0;

    QString creditAccount;
    QString creditColumn;
    QString creditText;
    QString creditCurrency;
    QString creditAmount;
    QString creditAmountCurrency;
    int creditRow = -1;
    bool creditValid = false;
    bool errContoAvereNonTrovato = false;
    bool errContoAvereNonInDivisaReg = false;
    bool errContoAvereConIvaNonInDivisaBase = false;
    bool wrnContoAvereSenzaClasse = false;
    bool wrnIvaInAvereSenzaContoAvere = false;
    bool creditError = false;
    int creditBClass = 0;

    bool errRipartizioneContoDareNonTrovata = false;
    QStringList debitMissingSegments;
    bool errRipartizioneContoAvereNonTrovata = false;
    QStringList creditMissingSegments;

private:
    // The negated credit amounts, made once for the several readers of a row, with the texts
    // they were made from: a copy shares its text, so the same text data is the same value.
    mutable QString m_negatedFrom;
    mutable QString m_negatedCurrencyFrom;
    mutable QString m_negated;
    mutable QString m_negatedCurrency;
};

QDebug operator<<(QDebug debug, const TipoMovDoppia &record);

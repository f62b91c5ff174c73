#pragma once

#include "tipocontibase.h"

#include <QString>

class QDebug;
class TipoRiga;

// One row of a double-entry Accounts table as the double-entry reader sees it: the common
// account values plus the base class, and in a multi-currency accounting the account's
// currency, its opening and balance in that currency, their values in the basic currency at
// the opening and current rates, and the rates used. One flag per problem, named after its
// double-entry message. Owned by whoever reads rows into it; reused through Reset. GUI thread.
class TipoContiDoppia : public TipoContiBase
{
public:
    TipoContiDoppia() = default;
    TipoContiDoppia(const TipoContiDoppia &) = default;
    TipoContiDoppia &operator=(const TipoContiDoppia &) = default;
    ~TipoContiDoppia() override = default;

    void Reset(int index) override;

    // "Balance" or the balance in the account's currency is set.
    [[nodiscard]] bool HasBalance() const;
    // An opening in either currency, or movements (Debit or Credit) on the row.
    [[nodiscard]] bool HasOpeningOrMovements(const TipoRiga &row) const;

    QString bClass;
    QString currency;
    QString openingBase;
    QString openingCurrency;
    QString balanceCurrency;
    QString balanceCalculated;
    QString exchangeDifference;
    QString rate;
    QString rateOpening;
    QString multiplier;
    bool isFixedRate = false;
    int bClassRow = -1;
    int bClassNumber = 0;
    bool errDivisaContoNonTrovata = false;
    bool errCCeClasse = false;
    bool errClasseENomeGruppo = false;
    bool errClasseNonTrovata = false;
    bool errCambioNonTrovato = false;
    bool wrnContoClasse34NonInDivisaBase = false;
    bool wrnContoNormaleSenzaClasse = false;
};

QDebug operator<<(QDebug debug, const TipoContiDoppia &record);

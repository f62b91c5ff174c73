#pragma once

#include "parametridlgcc.h"

#include <QString>

class QDebug;

// The options of carrying the balances of a closed year forward: which balances become
// openings, by base class and by cost-centre level, and how the result of the year is shared
// out to up to three accounts. Stored in the closed year's document under "CONTA" /
// "RIPORTASALDI" and in the new year's under "CONTA" / "RIPRENDISALDI". Value type, GUI thread
// only.
class CD_RiportaSaldi_Parametri : public ParametriDlgCC
{
public:
    CD_RiportaSaldi_Parametri() = default;
    CD_RiportaSaldi_Parametri(const CD_RiportaSaldi_Parametri &) = default;
    CD_RiportaSaldi_Parametri &operator=(const CD_RiportaSaldi_Parametri &) = default;
    ~CD_RiportaSaldi_Parametri() override = default;

    // Keys base+1001 to base+1007 for the total and the six flags; the three allocation pairs
    // at 1100/1101, 1110/1111 and 1120/1121 whatever the base. A missing key gives an empty
    // text or false. allocate is not stored.
    void LeggiDaContCampo(const ContCampo &fields, int base) override;
    void ScriviInContCampo(ContCampo &fields, int base) const override;

    // A change the user made that matters for the run: allocate, a carry flag or an
    // allocation account; the amounts and the total are not compared.
    [[nodiscard]] bool Differs(const CD_RiportaSaldi_Parametri &other) const;

    bool allocate = true;
    QString accountToAllocate1;
    QString accountToAllocate2;
    QString accountToAllocate3;
    QString amountToAllocate1;
    QString amountToAllocate2;
    QString amountToAllocate3;
    // The closed year's result with its sign inverted.
    QString totalAmountToAllocate;
    bool carryBalanceSheet = true;         // BClass 1 and 2
    bool carryProfitLossStatement = false; // BClass 3 and 4
    bool carryOffBalanceSheet = true;      // BClass 5 to 9
    bool carryCostCenters1 = false;        // ids beginning with '.'
    bool carryCostCenters2 = false;        // ','
    bool carryCostCenters3 = true;         // ';'
};

QDebug operator<<(QDebug debug, const CD_RiportaSaldi_Parametri &record);

/*
 * Moves the carry-forward options between a ContCampo and the value type, and compares and prints
 * them. Reading and writing mirror each other: both hand the base class its own fields first, then
 * go through the same keys in the same order. A key or a field changed in one therefore has to
 * change in the other, or stored options come back different from what was saved.
 */
#include "cd_riportasaldi_parametri.h"

#include "contcampo.h"

#include <QDebug>

namespace {

constexpr int KeyTotal = 1001;
// Added to the caller's base: with base 0 this flag lies at 1002, with base 2000 at 3002.
constexpr int KeyBalanceSheet = 1002;
constexpr int KeyProfitLoss = 1003;
constexpr int KeyOffBalance = 1004;
constexpr int KeyCostCenters1 = 1005;
constexpr int KeyCostCenters2 = 1006;
constexpr int KeyCostCenters3 = 1007;
// The allocation pairs are stored at fixed ids, without the base.
constexpr int KeyAllocation1 = 1100;
// The pairs stand ten apart; the account is at the key itself and its amount at the key plus one,
// so 1110 goes with 1111.
constexpr int KeyAllocation2 = 1110;
constexpr int KeyAllocation3 = 1120;

} // namespace

// Reads into the existing object. Members without a key here, such as allocate, keep the value
// they had before the call.
void CD_RiportaSaldi_Parametri::LeggiDaContCampo(const ContCampo &fields, int base)
{
    ParametriDlgCC::LeggiDaContCampo(fields, base);
    fields.GetString(base + KeyTotal, totalAmountToAllocate);
    // A flag is true for any non-zero integer, although writing stores just 1 or 0.
    carryBalanceSheet = fields.GetInt(base + KeyBalanceSheet) != 0;
    carryProfitLossStatement = fields.GetInt(base + KeyProfitLoss) != 0;
    carryOffBalanceSheet = fields.GetInt(base + KeyOffBalance) != 0;
    carryCostCenters1 = fields.GetInt(base + KeyCostCenters1) != 0;
    carryCostCenters2 = fields.GetInt(base + KeyCostCenters2) != 0;
    carryCostCenters3 = fields.GetInt(base + KeyCostCenters3) != 0;
    // The base is left out here, so two sets of options in one ContCampo would use the same six
    // keys. A base must also keep its own seven keys clear of them: base 100 would put the total
    // at 1101, the key of the first amount.
    fields.GetString(KeyAllocation1, accountToAllocate1);
    fields.GetString(KeyAllocation1 + 1, amountToAllocate1);
    fields.GetString(KeyAllocation2, accountToAllocate2);
    fields.GetString(KeyAllocation2 + 1, amountToAllocate2);
    fields.GetString(KeyAllocation3, accountToAllocate3);
    fields.GetString(KeyAllocation3 + 1, amountToAllocate3);
}

void CD_RiportaSaldi_Parametri::ScriviInContCampo(ContCampo &fields, int base) const
{
    ParametriDlgCC::ScriviInContCampo(fields, base);
    fields.SetString(base + KeyTotal, totalAmountToAllocate);
    fields.SetInt(base + KeyBalanceSheet, carryBalanceSheet ? 1 : 0);
    fields.SetInt(base + KeyProfitLoss, carryProfitLossStatement ? 1 : 0);
    fields.SetInt(base + KeyOffBalance, carryOffBalanceSheet ? 1 : 0);
    fields.SetInt(base + KeyCostCenters1, carryCostCenters1 ? 1 : 0);
    fields.SetInt(base + KeyCostCenters2, carryCostCenters2 ? 1 : 0);
    fields.SetInt(base + KeyCostCenters3, carryCostCenters3 ? 1 : 0);
    fields.SetString(KeyAllocation1, accountToAllocate1);
    fields.SetString(KeyAllocation1 + 1, amountToAllocate1);
    fields.SetString(KeyAllocation2, accountToAllocate2);
    fields.SetString(KeyAllocation2 + 1, amountToAllocate2);
    fields.SetString(KeyAllocation3, accountToAllocate3);
    fields.SetString(KeyAllocation3 + 1, amountToAllocate3);
}

bool CD_RiportaSaldi_Parametri::Differs(const CD_RiportaSaldi_Parametri &other) const
{
    // The comparison of accounts is exact on the text. The fields inherited from ParametriDlgCC do
    // not take part, so a change in them alone gives false.
    return allocate != other.allocate || carryBalanceSheet != other.carryBalanceSheet ||
           carryProfitLossStatement != other.carryProfitLossStatement ||
           carryOffBalanceSheet != other.carryOffBalanceSheet ||
           carryCostCenters1 != other.carryCostCenters1 ||
           carryCostCenters2 != other.carryCostCenters2 ||
           carryCostCenters3 != other.carryCostCenters3 ||
           accountToAllocate1 != other.accountToAllocate1 ||
           accountToAllocate2 != other.accountToAllocate2 ||
           accountToAllocate3 != other.accountToAllocate3;
}

QDebug operator<<(QDebug debug, const CD_RiportaSaldi_Parametri &record)
{
    // The saver puts the caller's spacing back when it goes out of scope; without it, nospace
    // would stay in force for whatever is streamed next.
    QDebugStateSaver saver(debug);
    // The six flags run together without a separator, in the order of their keys: the defaults
    // print as truefalsetruefalsefalsetrue.
    debug.nospace() << "CD_RiportaSaldi_Parametri(allocate " << record.allocate << ' '
                    << record.accountToAllocate1 << '=' << record.amountToAllocate1 << ' '
                    << record.accountToAllocate2 << '=' << record.amountToAllocate2 << ' '
                    << record.accountToAllocate3 << '=' << record.amountToAllocate3
                    << ", total " << record.totalAmountToAllocate << ", carry "
                    << record.carryBalanceSheet << record.carryProfitLossStatement
                    << record.carryOffBalanceSheet << record.carryCostCenters1
                    << record.carryCostCenters2 << record.carryCostCenters3 << ')';
    return debug;
}

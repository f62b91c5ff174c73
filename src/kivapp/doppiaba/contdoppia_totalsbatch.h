#pragma once

#include "cdecimal.h"
#include "columnids.h"
#include "contdoppia.h"

#include <QHash>

#include <array>

// The amounts summed during a recheck, stored once at its end: per Totals row the opening (0)
// and the balance (1); per Accounts row the movements in the order of AccountColumns. Lives on
// the recheck's stack.
struct ContDoppia::TotalsBatch
{
    static constexpr int Rows = 12;
    // Debit, Credit, Balance, DebitCurrency, CreditCurrency, BalanceCurrency.
    static constexpr std::array<int, 6> AccountColumns = {
        kiv::col::Accounts::Debit,          kiv::col::Accounts::Credit,
        kiv::col::Accounts::Balance,        kiv::col::Accounts::DebitCurrency,
        kiv::col::Accounts::CreditCurrency, kiv::col::Accounts::BalanceCurrency};
    CDecimal sums[Rows][2];
    QHash<int, std::array<CDecimal, 6>> accounts;

    // A signed amount into the debit or credit and the balance of the row; first 0 for the
    // basic, 3 for the account's currency.
    void Post(int row, const QString &amount, bool add, int first)
    {
        CDecimal value(amount);
        if (!add)
            value = CDecimal() - value;
        std::array<CDecimal, 6> &sum = accounts[row];
        if (amount.startsWith(QLatin1Char('-')))
            sum[size_t(first + 1)] -= value;
        else
            sum[size_t(first)] += value;
        sum[size_t(first + 2)] += value;
    }
};

#pragma once

#include "cdecimal.h"
#include "columnids.h"
#include "contcassa.h"

#include <QHash>

#include <array>

// The amounts a recheck posts, summed as numbers and stored once at its end instead of one
// checked store per posting: per Accounts or Categories row its Income, Expenses and Balance,
// and the accounts-categories difference. Lives on the recheck's stack.
struct ContCassa::PostingBatch
{
    // Income, Expenses, Balance.
    static constexpr std::array<int, 3> Columns = {kiv::col::CashAccounts::Income,
                                                   kiv::col::CashAccounts::Expenses,
                                                   kiv::col::CashAccounts::Balance};
    QHash<int, std::array<CDecimal, 3>> accounts;
    QHash<int, std::array<CDecimal, 3>> categories;
    CDecimal difference;

    // A signed amount into Income (positive) or Expenses (negative, without its sign) and
    // the Balance of the row of Accounts or Categories.
    void Post(int tableId, int row, const QString &amount, bool add)
    {
        auto &rows = tableId == kiv::tab::Categories ? categories : accounts;
        CDecimal value(amount);
        if (!add)
            value = CDecimal() - value;
        std::array<CDecimal, 3> &sum = rows[row];
        if (amount.startsWith(QLatin1Char('-')))
            sum[1] -= value;
        else
            sum[0] += value;
        sum[2] += value;
    }
    // The difference moves with an amount of Accounts and against one of Categories.
    void PostDifference(int tableId, const QString &amount, bool add)
    {
        if (amount.isEmpty())
            return;
        const bool plus = (tableId == kiv::tab::Accounts) == add;
        if (plus)
            difference += CDecimal(amount);
        else
            difference -= CDecimal(amount);
    }
};

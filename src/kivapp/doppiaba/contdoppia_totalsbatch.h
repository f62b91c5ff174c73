#pragma once

#include "cdecimal.h"
#include "columnids.h"
#include "contdoppia.h"

#include <QVector>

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
    // Summed as integers while the amounts allow (CDecimalSum): a recheck adds five of them
    // per posting.
    CDecimalSum sums[Rows][2];
    // By Accounts row; a row never posted to holds zeros.
    QVector<std::array<CDecimalSum, 6>> accounts;
    // The debit-credit difference, kept as the number its text would read back as: each
    // posting rounds it, and a zero or no number starts again from a plain zero.
    CDecimal difference;
    bool differencePosted = false;

    // A signed amount into the debit or credit and the balance of the row; first 0 for the
    // basic, 3 for the account's currency.
    void Post(int row, const QString &amount, bool add, int first)
    {
        Post(row, CDecimalAmount(amount), amount.startsWith(QLatin1Char('-')), add, first);
    }
    // The same with the amount read already; negativeText: its text starts with a minus.
    // The amount goes in as itself when added, as 0 minus itself when taken out.
    void Post(int row, const CDecimalAmount &amount, bool negativeText, bool add, int first)
    {
        if (row >= accounts.size())
            accounts.resize(row + 1);
        std::array<CDecimalSum, 6> &sum = accounts[row];
        if (negativeText)
            sum[size_t(first + 1)].Subtract(amount, !add);
        else
            sum[size_t(first)].Add(amount, !add);
        sum[size_t(first + 2)].Add(amount, !add);
    }
    // As ApplyAmount on the difference's text.
    void PostDifference(const CDecimal &amount, bool add, const CArrotonda &rounding)
    {
        if (add)
            difference += amount;
        else
            difference -= amount;
        difference.ArrotondaInPlace(rounding);
        if (difference.IsZero() || difference.IsSpecial())
            difference = CDecimal();
        differencePosted = true;
    }
    // The Totals rows an amount of the base class goes into (AddToTotals); false for none.
    static bool TotalsRows(int bClass, int (&rows)[3])
    {
        rows[0] = rows[1] = rows[2] = -1;
        switch (bClass) {
        case 1:
        case 2:
            rows[0] = bClass - 1;
            rows[1] = 2;
            rows[2] = 6;
            return true;
        case 3:
        case 4:
            rows[0] = bClass;
            rows[1] = 5;
            rows[2] = 6;
            return true;
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
            rows[0] = bClass + 2;
            return true;
        default:
            return false;
        }
    }
    void AddToTotals(int bClass, const CDecimalAmount &value, bool add, bool opening)
    {
        int rows[3];
        if (!TotalsRows(bClass, rows))
            return;
        for (const int row : rows) {
            if (row < 0)
                continue;
            CDecimalSum &sum = sums[row][opening ? 0 : 1];
            if (add)
                sum.Add(value);
            else
                sum.Subtract(value);
        }
    }
};

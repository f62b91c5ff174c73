#pragma once

#include "cdecimal.h"
#include "columnids.h"
#include "contdoppia.h"

#include <QVector>

#include <array>

// One side of a transaction row (VAT, debit or credit) as a recheck posts it, read into its
// number by the thread that read the row: the thread that posts the rows in order then only
// adds numbers. Each field is what the posting would otherwise work out from the texts.
struct RecheckSide
{
    bool posted = false;
    QString amount;
    QString amountCurrency;
    CDecimalAmount value{QString()};
    // The amount's text starts with a minus.
    bool negativeText = false;
    // Its digits after the point.
    int decimals = 0;
    // The currency amount is the same text, not empty: one number serves both.
    bool currencySame = false;
    // The amount's text is not empty. Known here, the thread that posts need not look at the
    // text, whose count the reading thread wrote (its memory would move between them).
    bool hasAmount = false;
    // A currency amount other than the amount, read into its number as the amount is.
    bool currencyRead = false;
    CDecimalAmount valueCurrency{QString()};
    bool negativeCurrencyText = false;

    void Read(const QString &text, const QString &textCurrency)
    {
        posted = true;
        hasAmount = !text.isEmpty();
        amount = text;
        amountCurrency = textCurrency;
        value = CDecimalAmount(text);
        negativeText = text.startsWith(QLatin1Char('-'));
        const int point = text.indexOf(QLatin1Char('.'));
        decimals = point < 0 ? 0 : int(text.size()) - point - 1;
        currencySame = !textCurrency.isEmpty() && textCurrency == text;
        currencyRead = !currencySame && !textCurrency.isEmpty();
        if (currencyRead) {
            valueCurrency = CDecimalAmount(textCurrency);
            negativeCurrencyText = textCurrency.startsWith(QLatin1Char('-'));
        }
    }
};

struct RecheckPostings
{
    RecheckSide vat;
    RecheckSide debit;
    RecheckSide credit;
    // Whether cost centre 1, 2 or 3 is posted to at all.
    bool centres[3] = {false, false, false};
};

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
    // posting rounds it, and a zero or no number starts again from a plain zero. While every
    // amount has at most the rounding's decimals no rounding changes anything, so it is kept
    // as a plain sum that started from a zero of those decimals (the exponent each rounding
    // gives), with the library's arithmetic only from the first other amount on.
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
    // As ApplyAmount on the difference's text; text: the amount as written.
    void PostDifference(const CDecimalAmount &amount, const QString &text, bool add,
                        const CArrotonda &rounding)
    {
        const int point = text.indexOf(QLatin1Char('.'));
        PostDifference(amount, point < 0 ? 0 : int(text.size()) - point - 1, add, rounding);
    }
    // The same with the text's count of decimals.
    void PostDifference(const CDecimalAmount &amount, int decimals, bool add,
                        const CArrotonda &rounding)
    {
        differencePosted = true;
        if (m_differenceExact) {
            if (m_differenceDecimals < 0) {
                m_differenceDecimals = rounding.decimals;
                const QString zero = m_differenceDecimals > 0
                                         ? QStringLiteral("0.") +
                                               QString(m_differenceDecimals, QLatin1Char('0'))
                                         : QStringLiteral("0");
                m_exactDifference.Add(CDecimalAmount(zero));
            }
            if (rounding.decimals == m_differenceDecimals && decimals <= m_differenceDecimals &&
                m_exactDifference.IsExact()) {
                CDecimalSum next = m_exactDifference;
                if (add)
                    next.Add(amount);
                else
                    next.Subtract(amount);
                // Still exact: the amount was a usual text and the sum has room.
                if (next.IsExact()) {
                    m_exactDifference = next;
                    return;
                }
            }
            m_differenceExact = false;
            difference = m_exactDifference.IsZero() ? CDecimal() : m_exactDifference.Value();
        }
        if (add)
            difference += amount.Value();
        else
            difference -= amount.Value();
        difference.ArrotondaInPlace(rounding);
        if (difference.IsZero() || difference.IsSpecial())
            difference = CDecimal();
    }
    // The difference's text once every amount is posted.
    [[nodiscard]] QString DifferenceText() const
    {
        if (m_differenceExact)
            return m_exactDifference.IsZero() ? QString()
                                              : m_exactDifference.Value().ToQString(false);
        return difference.ToQString(false);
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

private:
    CDecimalSum m_exactDifference;
    int m_differenceDecimals = -1;
    bool m_differenceExact = true;
};

#pragma once

#include "cdecimal.h"

#include <QString>

class DatiSelezionaPeriodo;
class TipoRiga;

// What the account cards of every accounting kind share: their running sums and the rule
// that places a transaction row in the card's period.
namespace kiv::card {

// Running sums are texts, as the cells are; each step rounds, an empty text is zero.
void AddAmount(QString &sum, const QString &amount, const CArrotonda &rounding);
void SubtractAmount(QString &sum, const QString &amount, const CArrotonda &rounding);

// The same running sum kept as a number: after the same steps its Text() is the text
// AddAmount and SubtractAmount would have left, without reading that text back at each step
// (a card of ten thousand rows keeps several such sums).
class RunningAmount
{
public:
    void Add(const QString &amount, const CArrotonda &rounding) { Post(amount, rounding, false); }
    void Subtract(const QString &amount, const CArrotonda &rounding)
    {
        Post(amount, rounding, true);
    }
    [[nodiscard]] QString Text() const;
    // Whether Text() is empty (a zero or no number), without writing the text.
    [[nodiscard]] bool IsEmpty() const { return m_inUnits ? m_units == 0 : Text().isEmpty(); }

private:
    void Post(const QString &amount, const CArrotonda &rounding, bool subtract);
    // Leaves the whole units for the number, the same value at the same exponent.
    void ToDecimal();

    // While every amount has no more decimals than the rule keeps (the book's amounts as they
    // are typed), each step is exact and its rounding changes nothing: the sum is then kept
    // in whole units of its last decimal, without reading a number or rounding at each step.
    // The first amount that needs rounding or would overflow the units moves the sum into
    // m_value for good.
    bool m_inUnits = true;
    qint64 m_units = 0;
    int m_decimals = 0;
    CDecimal m_value;
};

// The date that places a row in the period: the period's date column, else Date.
QString CardDate(const TipoRiga &row, const DatiSelezionaPeriodo &period);

// Rows after the end never reach the card; earlier ones are folded into the carry-forward
// when the card is completed. An accepted row gets its card date and is protected.
bool AcceptCardRow(TipoRiga &row, const DatiSelezionaPeriodo &period);

} // namespace kiv::card

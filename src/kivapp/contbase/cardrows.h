#pragma once

#include <QString>

class CArrotonda;
class DatiSelezionaPeriodo;
class TipoRiga;

// What the account cards of every accounting kind share: their running sums and the rule
// that places a transaction row in the card's period.
namespace kiv::card {

// Running sums are texts, as the cells are; each step rounds, an empty text is zero.
void AddAmount(QString &sum, const QString &amount, const CArrotonda &rounding);
void SubtractAmount(QString &sum, const QString &amount, const CArrotonda &rounding);

// The date that places a row in the period: the period's date column, else Date.
QString CardDate(const TipoRiga &row, const DatiSelezionaPeriodo &period);

// Rows after the end never reach the card; earlier ones are folded into the carry-forward
// when the card is completed. An accepted row gets its card date and is protected.
bool AcceptCardRow(TipoRiga &row, const DatiSelezionaPeriodo &period);

} // namespace kiv::card

#include "cardrows.h"

#include "carrotonda.h"
#include "columnids.h"
#include "cstringw.h"
#include "datiselezionaperiodo.h"
#include "tiporiga.h"

using namespace kiv::col;

namespace kiv::card {

void AddAmount(QString &sum, const QString &amount, const CArrotonda &rounding)
{
    if (amount.isEmpty())
        return;
    CStringW value(sum);
    value.ImportoAddiziona(amount, rounding);
    sum = value;
}

void SubtractAmount(QString &sum, const QString &amount, const CArrotonda &rounding)
{
    if (amount.isEmpty())
        return;
    CStringW value(sum);
    value.ImportoSottrai(amount, rounding);
    sum = value;
}

void RunningAmount::Post(const QString &amount, const CArrotonda &rounding, bool subtract)
{
    if (amount.isEmpty())
        return;
    const CDecimal value(amount);
    if (subtract)
        m_value -= value;
    else
        m_value += value;
    m_value.ArrotondaInPlace(rounding);
    // The text of a zero or of no number is empty and reads back as a zero without
    // decimals; the next step's result takes its exponent from what it reads.
    if (m_value.IsSpecial() || m_value.IsZero())
        m_value = CDecimal();
}

QString CardDate(const TipoRiga &row, const DatiSelezionaPeriodo &period)
{
    QString date;
    if (period.ncdCampoPerSort > 0)
        date = row.GetCampo(period.ncdCampoPerSort);
    if (date.isEmpty())
        date = row.GetCampo(Transactions::Date);
    return date;
}

bool AcceptCardRow(TipoRiga &row, const DatiSelezionaPeriodo &period)
{
    const QString date = CardDate(row, period);
    if (period.DataDopoLaFine(date))
        return false;
    row.SetCampo(AccountCard::CardDate, date);
    row.SetProtezione(TipoRiga::PROT_PROTETTA);
    return true;
}

} // namespace kiv::card

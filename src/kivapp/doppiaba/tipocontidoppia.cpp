/*
 * Clears a double-entry account record for the next row and tells whether it has a balance, an
 * opening or movements. The tests ask whether a text is empty, not what it amounts to, so "0.00"
 * counts as set.
 */
#include "tipocontidoppia.h"

#include "columnids.h"
#include "tiporiga.h"

#include <QDebug>

using namespace kiv::col;

void TipoContiDoppia::Reset(int index)
{
    // Base fields are left to the base class. A field added to this class has to be cleared below,
    // or a reused record would carry the value of the row before.
    TipoContiBase::Reset(index);
    bClass.clear();
    currency.clear();
    openingBase.clear();
    openingCurrency.clear();
    balanceCurrency.clear();
    balanceCalculated.clear();
    exchangeDifference.clear();
    rate.clear();
    rateOpening.clear();
    multiplier.clear();
    isFixedRate = false;
    bClassRow = -1;
    bClassNumber = 0;
    errDivisaContoNonTrovata = false;
    errCCeClasse = false;
    errClasseENomeGruppo = false;
    errClasseNonTrovata = false;
    errCambioNonTrovato = false;
    wrnContoClasse34NonInDivisaBase = false;
    wrnContoNormaleSenzaClasse = false;
}

bool TipoContiDoppia::HasBalance() const
{
    return !balance.isEmpty() || !balanceCurrency.isEmpty();
}

bool TipoContiDoppia::HasOpeningOrMovements(const TipoRiga &row) const
{
    // The openings come from this record but debit and credit from the row, so row must be the one
    // the record was read from.
    return !opening.isEmpty() || !openingCurrency.isEmpty() || row.HasCampo(Accounts::Debit) ||
           row.HasCampo(Accounts::Credit);
}

QDebug operator<<(QDebug debug, const TipoContiDoppia &record)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "TipoContiDoppia(row " << record.rowIndex << ", " << record.account
                    << ", class " << record.bClass << ", " << record.currency << ", state "
                    << record.state << ')';
    return debug;
}

/*
 * Resets, compares and prints the result of a rate-row check. Equality takes in the row number
 * too, so the same findings on two different rows count as different results.
 */
#include "tipocambiconta.h"

#include <QDebug>

void TipoCambiConta::Init(int row)
{
    stato = StatoNessuno;
    riga = row;
    mancaCambioSenzaData = false;
    cambioDoppio = false;
    moltiplicatoreDiverso = false;
}

bool TipoCambiConta::operator==(const TipoCambiConta &other) const
{
    return stato == other.stato && riga == other.riga &&
           mancaCambioSenzaData == other.mancaCambioSenzaData &&
           cambioDoppio == other.cambioDoppio &&
           moltiplicatoreDiverso == other.moltiplicatoreDiverso;
}

QDebug operator<<(QDebug debug, const TipoCambiConta &check)
{
    // Puts the stream's spacing back on return; without it `nospace()` would carry over into
    // whatever the caller prints next.
    QDebugStateSaver saver(debug);
    debug.nospace() << "TipoCambiConta(stato " << check.stato << ", riga " << check.riga
                    << (check.mancaCambioSenzaData ? ", no undated rate" : "")
                    << (check.cambioDoppio ? ", repeated" : "")
                    << (check.moltiplicatoreDiverso ? ", other multiplier" : "") << ')';
    return debug;
}

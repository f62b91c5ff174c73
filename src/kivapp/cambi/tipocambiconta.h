#pragma once

#include <QMetaType>

class QDebug;

// The result of checking one rate row of an exchange-rate table: how serious its problems
// are and which of them it has. Filled anew by every check (StoricoCambi::LeggiRigaCambio);
// the double-entry accounting keeps `stato` as the row's state. Plain value type.
class TipoCambiConta
{
public:
    enum Stato : int
    {
        StatoNessuno = 0,
        StatoAvviso = 1,
        StatoErrore = 2
    };

    TipoCambiConta() = default;
    virtual ~TipoCambiConta() = default;
    TipoCambiConta(const TipoCambiConta &) = default;
    TipoCambiConta &operator=(const TipoCambiConta &) = default;

    // The check of row `row` starts here: every finding cleared.
    virtual void Init(int row);

    bool operator==(const TipoCambiConta &other) const;
    bool operator!=(const TipoCambiConta &other) const { return !(*this == other); }

    // 0 nothing found, 1 a warning, 2 an error.
    int stato = StatoNessuno;
    int riga = 0;
    // Dated, and the pair has no undated row: the accounting would have no current rate.
    bool mancaCambioSenzaData = false;
    // Another row has the same pair and the same date.
    bool cambioDoppio = false;
    // The pair's undated row writes its Multiplier differently (compared as text).
    bool moltiplicatoreDiverso = false;
};

QDebug operator<<(QDebug debug, const TipoCambiConta &check);

Q_DECLARE_METATYPE(TipoCambiConta)

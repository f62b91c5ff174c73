#pragma once

#include "msgbase.h"

// Messages of the exchange rates: a currency missing from the rate history, the currency
// list file, rates of older files that no longer compute the same, and the checks of single
// rate rows (keys beginning "err" for an error of the row, "wrn" for a warning).
// Built on the stack from a code, like every catalogue (see MsgBase); a code without an
// entry gives an empty text and an empty id.
class CambiMsg : public MsgBase
{
public:
    enum Code : int
    {
        DIVISANONTROVINSTORICO = 0,
        MOLTIPLICATOREDIVERSO = 1,
        CAMBIOCONDATA = 2,
        MANCA_FILECAMBI = 3,
        CAMBINONCOMPATIBILI = 4,
        MOLTNONCOMPATIBILE = 5,
        errCambioAperturaNonTrovato = 6,
        wrnCambioDoppio = 7,
        wrnCambioStoricoConMoltDiverso = 8,
    };

    explicit CambiMsg(int code, int n = -1);
};

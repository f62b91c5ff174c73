#pragma once

#include "msgbase.h"

// Texts of the exchange rates: the title row of a new rate series, the name of the undated
// series, and the rate suggestions of transaction rows ("%1" the table's name, "%2" the
// rate's date in display form).
// Built on the stack from a code, like every catalogue (see MsgBase); a code without an
// entry gives an empty text and an empty id.
class CambiText : public MsgBase
{
public:
    enum Code : int
    {
        NUOVASERIE = 0,
        SCEGLIDATACAMBIO = 1,
        ULTIMICAMBI = 2,
        CAMBIODATABELLA = 3,
        CAMBIODATABELLAALLADATA = 4,
    };

    explicit CambiText(int code, int n = -1);
};

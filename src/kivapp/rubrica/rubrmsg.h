#pragma once

#include "msgbase.h"

// Messages of label printing: wrong label counts or start position, texts too long for their
// label, an empty label text and a field marker that names no column ("%1" the field code).
// Built on the stack from a code, like every catalogue (see MsgBase); a code without an
// entry gives an entry with the context only.
class RubrMsg : public MsgBase
{
public:
    enum Code : int
    {
        NONRLABEL = 0,
        NOVALINIZIOLABEL = 1,
        CANNOTPRINTLABEL = 2,
        DIMLABELWRONG = 3,
        CAMPILABELVUOTO = 4,
        ERR_NONCISTA = 5,
        TEXTEXCEEDSSIZE = 6,
        INITSTAMPARETT = 7,
        ERR_CAMPONONTROVATO = 8,
    };

    explicit RubrMsg(int code, int n = -1);
};

#pragma once

#include "msgbase.h"

// Messages of the system services (file lookup and deletion, bounded reading of outside input).
// Built on the stack from a code, like every catalogue (see MsgBase); a code without an
// entry gives an empty text and an empty id.
class SystemMsg : public MsgBase
{
public:
    enum Code : int {
        ERR_FILENONTROVATO = 0,
        ERR_ACCESSOCANCELLA = 1,
        ERR_CANCELLA = 2,
        // Why a reader of outside input refused it (kiv::InputCheck::GetReason).
        ERR_NONFILEREGOLARE = 20,
        ERR_TROPPOGRANDE = 21,
        ERR_TROPPOLUNGO = 22,
        ERR_XMLTROPPOPROFONDO = 23,
        ERR_XMLNONVALIDO = 24,
        ERR_ERRORELETTURA = 25,
        // The reason as %1.
        ERR_NONLETTO = 26,
        ERR_COPIARIMOSSA = 27,
        // Why a file to be read whole was refused before a byte of it was read
        // (kiv::RefusedUnread): a folder; a file of %1 MB beyond the limit of %2 MB.
        ERR_CARTELLA = 28,
        ERR_FILETROPPOGRANDE = 29,
    };

    explicit SystemMsg(int code, int n = -1);
};

#pragma once

#include "msgbase.h"

// Messages of the system services (file lookup and deletion).
// Built on the stack from a code, like every catalogue (see MsgBase); a code without an
// entry gives an empty text and an empty id.
class SystemMsg : public MsgBase
{
public:
    enum Code : int {
        ERR_FILENONTROVATO = 0,
        ERR_ACCESSOCANCELLA = 1,
        ERR_CANCELLA = 2,
    };

    explicit SystemMsg(int code, int n = -1);
};

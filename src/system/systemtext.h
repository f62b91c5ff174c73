#pragma once

#include "msgbase.h"

// The localised application name and the captions of the main window and of
// print previews; codes 3 to 5 repeat them for an experimental build.
// Built on the stack from a code, like every catalogue (see MsgBase); a code without an
// entry gives an empty text and an empty id.
class SystemText : public MsgBase
{
public:
    enum Code : int {
        NAME_APP = 0,
        CAPTION_APP = 1,
        CAPTION_APP_STAMPA = 2,
        NAME_APP_EXPERIMENTAL = 3,
        CAPTION_APP_EXPERIMENTAL = 4,
        CAPTION_APP_EXPERIMENTAL_STAMPA = 5,
    };

    explicit SystemText(int code, int n = -1);
};

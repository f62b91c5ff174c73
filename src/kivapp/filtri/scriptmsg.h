#pragma once

#include "msgbase.h"

// Errors and aborts of script runs and of the script dialogs. Built on the stack from a code
// like every catalogue; a code without an entry gives no text and no key.
class ScriptMsg : public MsgBase
{
public:
    enum Code : int {
        SCRIPT_ABORTED_BY_USER = 0,
        SCRIPT_ABORTED_BY_TIMEOUT = 1,
        ERROR_SCRIPT_EXEC_FUNCTION_NOT_FOUND = 2,
        ERROR_SCRIPT_FILE_NOT_FOUND = 3,
        ERROR_SCRIPT_UI_FILE_NOT_VALID = 4,
        SECURITY_ERROR_PATH_WITH_PARENT_FOLDER = 5,
        SECURITY_ERROR_QML_OUTSIDE_RESOURCE = 6,
    };

    explicit ScriptMsg(int code, int n = -1);
};

// Texts of the script layer: the line-number suffix of a script error.
class ScriptText : public MsgBase
{
public:
    enum Code : int {
        LINE_NUMBER = 0,
    };

    explicit ScriptText(int code, int n = -1);
};

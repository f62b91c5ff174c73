/*
 * Maps the codes of script messages and texts to their wording, in one table for each class, from
 * which the constructors fill the message. A "%1" marks the place of an argument the caller adds.
 */
#include "scriptmsg.h"

namespace {

// Codes in ascending order.
constexpr MsgCatalogueEntry kScriptMsgEntries[] = {
    {0, "SCRIPT_ABORTED_BY_USER", "Script aborted by user", nullptr},
    {1, "SCRIPT_ABORTED_BY_TIMEOUT", "Script aborted by timeout",
     nullptr},
    {2, "ERROR_SCRIPT_EXEC_FUNCTION_NOT_FOUND",
     "Function 'exec(string)' not found", nullptr},
    {3, "ERROR_SCRIPT_FILE_NOT_FOUND", "File not found: %1",
     nullptr},
    {4, "ERROR_SCRIPT_UI_FILE_NOT_VALID", "Ui file not valid: %1",
     nullptr},
    {5, "SECURITY_ERROR_PATH_WITH_PARENT_FOLDER",
     "Security error: path contains '..'", nullptr},
    {6, "SECURITY_ERROR_QML_OUTSIDE_RESOURCE",
     "Security error: qml outside a .rcc resource file", nullptr},
};
// Stops the build when an entry is out of order; its number must also match the enum in the
// header.
static_assert(MsgCatalogueIsAscending(kScriptMsgEntries), "catalogue codes must ascend");

constexpr MsgCatalogueEntry kScriptTextEntries[] = {
    {0, "LINE_NUMBER", "Line: %1", nullptr},
};
static_assert(MsgCatalogueIsAscending(kScriptTextEntries), "catalogue codes must ascend");

} // namespace

ScriptMsg::ScriptMsg(int code, int n)
{
    FillFromCatalogue("ScriptMsg", kScriptMsgEntries, code, n);
}

// Codes start again at 0 here, so the same number means another text than in ScriptMsg.
ScriptText::ScriptText(int code, int n)
{
    FillFromCatalogue("ScriptText", kScriptTextEntries, code, n);
}

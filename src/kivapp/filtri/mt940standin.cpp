#include "scriptdataconvertionfunctions.h"

#include "appmsg.h"
#include "listacontcampo.h"
#include "msgmgr.h"
#include "appglobals.h"

namespace ScriptObjects {

// TODO(issue 54): the statement reader reads the entries; until it comes no text gives rows,
// and the answer is the reader's for a text without entries: "Invalid file format", never a
// made-up table.
bool LeggiMt940(const QString &data, ListaContCampo &rows)
{
    Q_UNUSED(data)
    rows = ListaContCampo();
    if (MsgMgr *messages = ToolMgr::GetMsgMgr()) {
        messages->SetMsgDisplay(true);
        messages->AddMsg(AppMsg(AppMsg::ERR_FILENONVALIDO), nullptr);
    }
    return false;
}

} // namespace ScriptObjects

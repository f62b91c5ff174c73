/*
 * Keeps the one installed answer as a plain pointer, null until the first installation.
 */
#include "msgdocumentinfo.h"

namespace kiv {

namespace {

MsgDocumentInfo *s_info = nullptr;

} // namespace

MsgDocumentInfo *SetMsgDocumentInfo(MsgDocumentInfo *info)
{
    MsgDocumentInfo *previous = s_info;
    s_info = info;
    return previous;
}

MsgDocumentInfo *GetMsgDocumentInfo()
{
    return s_info;
}

} // namespace kiv

#pragma once

#include "appglobals.h"
#include "kivcartella.h"
#include "kivcartmgr.h"

class ParametriNuovoFile;

namespace kiv {

// A new document of the manager for the parameters, with its logic of kind Logic; null when
// the new-file dialog was cancelled or the document's logic is of another kind, which is then
// given back to the manager.
template <class Logic>
Logic *CreateAccountingDocument(const ParametriNuovoFile &params, bool showDialog)
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    if (!manager)
        return nullptr;
    KivCartella *created = manager->CreaKivCartella(params, showDialog);
    if (!created)
        return nullptr;
    auto *logic = qobject_cast<Logic *>(created->GetAction());
    if (!logic)
        manager->Release(created, false);
    return logic;
}

} // namespace kiv

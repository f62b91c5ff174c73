#pragma once

// A double-entry document written to a file by the program's own code, for the shell tests
// that open documents the way the user does. Needs the application globals and the
// double-entry logic registered.
#include "appglobals.h"
#include "filecartella.h"
#include "idapplicazione.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "parametrinuovofile.h"

#include <QString>

namespace shelltest {

// Creates a plain double-entry document, saves it as path and closes it again; false when
// any step fails.
inline bool WriteDoubleEntryFile(const QString &path)
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    if (!manager)
        return false;
    ParametriNuovoFile params(IdApplicazione(100, 100, 100));
    params.decimaliImporti = 2;
    KivCartella *document = manager->CreaKivCartella(params, false);
    if (!document)
        return false;
    const bool saved = FileCartella::SaveAs(*document, path, false, false);
    manager->Release(document, false);
    return saved;
}

// A new, unsaved double-entry document with one reference for the caller.
inline KivCartella *NewDoubleEntryDocument()
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    if (!manager)
        return nullptr;
    ParametriNuovoFile params(IdApplicazione(100, 100, 100));
    params.decimaliImporti = 2;
    return manager->CreaKivCartella(params, false);
}

} // namespace shelltest

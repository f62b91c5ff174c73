#pragma once

#include "kivcartmgr.h"

// The document manager's new-file dialogs, "Create new file" and "Outline to create new
// file", shown over the active window. The application installs one at start.
class NewFileDialogsWidgets final : public KivCartMgr::NewFileDialogs
{
public:
    bool ChooseNewFile(const ListaContCampo &templates, QString &templateFile, IdApplicazione &kind,
                       QLocale &locale) override;
    bool EditNewFileParams(ParametriNuovoFile &params, bool hideDecimals) override;
};

#pragma once

#include "dlgbase.h"
#include "ui_dlgapplicascript.h"

// Chooses a script (a JavaScript file or a resource package of scripts) and a folder for a
// developer run of the script over the files of that folder. The caller reads both line edits
// after the dialog was accepted. Choices go through the user dialogs. GUI thread only.
class DlgApplicaScript : public DlgBase, public Ui::DlgApplicaScript
{
    Q_OBJECT
public:
    explicit DlgApplicaScript(QWidget *parent = nullptr);

protected slots:
    void CmBrowseScript();
    void CmBrowseFolder();
};

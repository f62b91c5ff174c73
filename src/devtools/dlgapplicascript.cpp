/*
 * Fills two line edits from a file picker and a folder picker; a cancelled choice comes back empty
 * and leaves the field as it was.
 */
#include "dlgapplicascript.h"

#include "filetypefilter.h"
#include "userdialogs.h"

#include <QStandardPaths>

namespace {

// The file type of scripts: JavaScript and resource packages of scripts.
constexpr int kScriptFileType = 18;

} // namespace

DlgApplicaScript::DlgApplicaScript(QWidget *parent) : DlgBase(parent)
{
    // Creates the buttons the connections below refer to, so it has to run first.
    setupUi(this);
    connect(btnBrowseScript, &QPushButton::clicked, this, &DlgApplicaScript::CmBrowseScript);
    connect(btnBrowseFolder, &QPushButton::clicked, this, &DlgApplicaScript::CmBrowseFolder);
}

void DlgApplicaScript::CmBrowseScript()
{
    const QString path = kiv::GetUserDialogs().ChooseOpenFile(
        QStringLiteral("Select script"), lineEditScript->text(),
        FileTypeFilterString(FileTypeFilter(kScriptFileType), false));
    if (!path.isEmpty())
        lineEditScript->setText(path);
}

void DlgApplicaScript::CmBrowseFolder()
{
    // The picker opens at the folder already entered; with the field empty it opens at the user's
    // documents folder.
    QString start = lineEditFolder->text();
    if (start.isEmpty())
        start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder = kiv::GetUserDialogs().ChooseDirectory(QStringLiteral("Select folder"), start);
    if (!folder.isEmpty())
        lineEditFolder->setText(folder);
}

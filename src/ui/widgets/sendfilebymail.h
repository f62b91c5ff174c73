#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The desktop's mail program and file manager, reached through the freedesktop tools
// (xdg-utils) and the session bus: a file handed to a new mail, a file shown in its folder, a
// "mailto:" address opened. None of them shows a message of its own; callers decide what to
// tell the user. The outside program is started through one replaceable runner, the file
// manager is asked through a replaceable shower, and the folder and the address go through
// the openers of localfileopener.h, so tests record the requests instead of starting
// anything. GUI thread only.
namespace kiv {

// Starts the program with exactly these arguments (never through a shell) and answers its
// exit code; -1 when it could not be started or crashed. A program still running after a
// short wait has taken the request over: 0, and it is left to run.
using ProgramRunner = std::function<int(const QString &program, const QStringList &arguments)>;
// Installs a runner and returns the one installed before; an empty function goes back to
// starting the real program.
ProgramRunner SetProgramRunner(ProgramRunner runner);

// The filter dialogs' way to the same service: forwards unchanged to ::ShowFileInExplorer.
void ShowFileInExplorer(const QString &path);

// Asks the desktop's file manager to show one file selected (the file's absolute path):
// true when a file manager took the request over. The one installed at start asks the file
// manager of the desktop's session bus (org.freedesktop.FileManager1, ShowItems), which may
// still refuse later: the file's folder then opens. False when none is there to ask.
using ItemShower = std::function<bool(const QString &absolutePath)>;
// Installs a shower and returns the one installed before; an empty function goes back to
// the desktop's file manager.
ItemShower SetItemShower(ItemShower shower);

} // namespace kiv

// Shows the file (taken relative to the current directory when it is not absolute) selected
// in the desktop's file manager; where no file manager takes the request, its folder opens
// instead. Nothing for an empty path.
void ShowFileInExplorer(const QString &path);
// Opens a new mail in the desktop's mail program with the file attached and the subject set,
// without recipients ("xdg-email"). True when the mail program took it over, and for an
// empty path (nothing is started); false when the tool is missing or reports a failure.
bool SendFileByMapi(const QString &path, const QString &subject);
// Opens "mailto:" + address with the subject and the body (line breaks kept as line breaks)
// in the desktop's mail handler; empty ones are left out.
void OpenMailtoUrl(const QString &address, const QString &subject, const QString &body);

#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The desktop's mail program and file manager, reached through the freedesktop tools
// (xdg-utils): a file handed to a new mail, a file's folder shown, a "mailto:" address
// opened. None of them shows a message of its own; callers decide what to tell the user.
// The outside program is started through one replaceable runner and the folder and the
// address go through the openers of localfileopener.h, so tests record the requests instead
// of starting anything. GUI thread only.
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

} // namespace kiv

// Opens the folder of the file (taken relative to the current directory when it is not
// absolute) in the desktop's file manager; nothing for an empty path.
void ShowFileInExplorer(const QString &path);
// Opens a new mail in the desktop's mail program with the file attached and the subject set,
// without recipients ("xdg-email"). True when the mail program took it over, and for an
// empty path (nothing is started); false when the tool is missing or reports a failure.
bool SendFileByMapi(const QString &path, const QString &subject);
// Opens "mailto:" + address with the subject and the body (line breaks kept as line breaks)
// in the desktop's mail handler; empty ones are left out.
void OpenMailtoUrl(const QString &address, const QString &subject, const QString &body);

#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// TODO(issue 68): the least mail and folder functions the document window needs; that issue
// builds them with the rest of the program's periphery.
//
// The desktop's mail program and file manager, reached through the freedesktop tools. The
// outside program is started through one replaceable runner, so that tests record the
// request instead of starting anything. GUI thread only.
namespace kiv {

// Starts the program with exactly these arguments (never through a shell) and answers its
// exit code; -1 when it could not be started or crashed. A program still running after a
// short wait has taken the request over: 0, and it is left to run.
using ProgramRunner = std::function<int(const QString &program, const QStringList &arguments)>;
// Installs a runner and returns the one installed before; an empty function goes back to
// starting the real program.
ProgramRunner SetProgramRunner(ProgramRunner runner);

} // namespace kiv

// Opens a new mail in the desktop's mail program with the file attached ("xdg-email"). True
// when the mail program took it over, and for an empty path; false when the tool is missing
// or reports a failure.
bool SendFileByMail(const QString &path, const QString &subject);
// Opens the folder of the file in the desktop's file manager; nothing for an empty path.
void ShowFileInExplorer(const QString &path);

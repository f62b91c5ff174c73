#pragma once

#include <QString>

#include <functional>

// Opens a local file or a web address with the program the desktop associates with it (a
// written export, a report, a folder, a "mailto:" address). On a screen, the desktop's opener
// "xdg-open" is started as a process of its own and watched without waiting for it: its exit
// status is the only word there is on whether a program took the file (it ends with 3 when
// the desktop has none, with 4 when the program it chose failed); Qt's desktop services only
// say that the opener started. Without a screen (offscreen) or without the opener, Qt's
// desktop services answer at once, their URL handlers included. The desktop is reached only
// here, so tests install an opener that records the request instead of starting a program.
// GUI thread only.
namespace kiv {

using LocalFileOpener = std::function<bool(const QString &path)>;
// What is done when the path or address could not be shown, with that path or address.
using OpenFailure = std::function<void(const QString &target)>;

// Hands the file to the desktop. onFailure (without one: a message in the message list with
// the path, saying that no program could open it) runs once when it could not be shown: at
// once, and the answer is false, when the opener could not be started; later, from the event
// loop, when the opener ended with a failure. True means only "not refused yet". An installed
// opener answers at once, false counting as a failure.
bool OpenLocalFile(const QString &path, OpenFailure onFailure = OpenFailure());
// Installs an opener and returns the one installed before; an empty function goes back to
// the desktop.
LocalFileOpener SetLocalFileOpener(LocalFileOpener opener);
// Shows a file the program has just written because the user asked to see it at once; when
// no program shows it, a message with the file's path says so instead of nothing happening.
// False when that was known at once.
bool ShowWrittenFile(const QString &path);

// Web addresses go to the desktop's browser the same way, through one replaceable opener; a
// failure, without onFailure, is a message with the address.
using UrlOpener = std::function<bool(const QString &url)>;
bool OpenUrl(const QString &url, OpenFailure onFailure = OpenFailure());
UrlOpener SetUrlOpener(UrlOpener opener);

// The desktop's opener program, looked up on the PATH when a request is made.
constexpr const char *DesktopOpenerProgram = "xdg-open";

} // namespace kiv

#pragma once

#include <QString>

#include <functional>

// Opens a local file with the program the desktop associates with it (a written export, a
// report). The desktop services are reached only here, so tests install an opener that
// records the request instead of starting a program. GUI thread only.
namespace kiv {

using LocalFileOpener = std::function<bool(const QString &path)>;

// True when the desktop accepted the request; the opened program's fate is not known.
bool OpenLocalFile(const QString &path);
// Installs an opener and returns the one installed before; an empty function goes back to
// the desktop services.
LocalFileOpener SetLocalFileOpener(LocalFileOpener opener);
// Shows a file the program has just written because the user asked to see it at once; when
// the desktop has no program for it, a message with the file's path says so instead of
// nothing happening. False in that case.
bool ShowWrittenFile(const QString &path);

// Web addresses go to the desktop's browser the same way, through one replaceable opener.
using UrlOpener = std::function<bool(const QString &url)>;
bool OpenUrl(const QString &url);
UrlOpener SetUrlOpener(UrlOpener opener);

} // namespace kiv

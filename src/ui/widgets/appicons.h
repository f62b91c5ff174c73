#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's icons and pictures, all compiled into the resources under
// ":/kiv70/resources/", and the addresses of the maker's web site. An icon name without
// extension stands for a family of files "<name>_<size>.png" (sizes 16, 24, 32, 64, 128, 256,
// 512) plus one optional "<name>.png" of any size. Missing files are left out silently.
// Free functions, GUI thread only.

// The family of the name as one icon, one entry per size found.
[[nodiscard]] QIcon LoadAppIcon(const char *name);
// The application's own icon, the family "kivico".
[[nodiscard]] QIcon GetAppIcon();
// One resource file (the name carries its extension) as an icon without a size.
[[nodiscard]] QIcon LoadAppIconFile(const char *fileName);
// One resource file loaded as PNG; null when it does not exist.
[[nodiscard]] QPixmap LoadAppPixmap(const char *fileName);
// 0 the root of the maker's web site, 1 its portal, 2 the program's redirect page; empty for
// any other index, and for every index while no site is configured.
[[nodiscard]] QString GetWebUrl(int index);
// An http or https address with a host: a site. Anything else (empty, a folder) is none.
[[nodiscard]] bool IsWebSiteAddress(const QString &address);

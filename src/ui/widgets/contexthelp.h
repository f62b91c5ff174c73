#pragma once

#include <QString>

// Help entry points: the help page of a topic (dialogs, windows, messages), the manual, and
// the context help of a table cell. The portal client, which lives above this layer, installs
// itself here as the help portal: without a web site it shows the pages shipped with the
// program in the program's help window (DlgHelpViewer), with one it opens the site's pages in
// the system's browser. Without a portal every help request only beeps. GUI thread only.
namespace kiv {

class HelpPortal
{
public:
    virtual ~HelpPortal() = default;
    // Opens the help page of the topic (extra: an optional query text); false when not opened.
    virtual bool OpenHelpTopic(const QString &topic, const QString &extra) = 0;
    // Opens a portal page by number (2: the manual); false when not opened.
    virtual bool OpenPage(int page) = 0;
};

// Installs the portal help requests go to and returns the one installed before; null
// removes it. Not owned.
HelpPortal *SetHelpPortal(HelpPortal *portal);
[[nodiscard]] HelpPortal *GetHelpPortal();

} // namespace kiv

// Opens the help page of the topic; without a portal it beeps.
void OpenHelpTopic(const QString &topic);
// Opens the manual; false, after a beep, when there is no portal or the browser did not start.
bool OpenManual();
// The context help of a cell: opens the topic of the cell's most important message (the help
// link of its information) and answers true; an empty link opens nothing and answers false,
// so the caller may open a more general page.
bool OpenCellHelp(const QString &helpLink);

#include "contexthelp.h"

#include "userdialogs.h"

namespace {

kiv::HelpPortal *g_portal = nullptr;

} // namespace

namespace kiv {

HelpPortal *SetHelpPortal(HelpPortal *portal)
{
    HelpPortal *before = g_portal;
    g_portal = portal;
    return before;
}

HelpPortal *GetHelpPortal()
{
    return g_portal;
}

} // namespace kiv

void OpenHelpTopic(const QString &topic)
{
    if (!g_portal) {
        kiv::GetUserDialogs().Beep();
        return;
    }
    // The browser could not be started: the user hears that nothing opened.
    if (!g_portal->OpenHelpTopic(topic, QString()))
        kiv::GetUserDialogs().Beep();
}

bool OpenManual()
{
    if (!g_portal) {
        kiv::GetUserDialogs().Beep();
        return false;
    }
    if (g_portal->OpenPage(2))
        return true;
    // As with a topic: the user hears that the guide did not open.
    kiv::GetUserDialogs().Beep();
    return false;
}

bool OpenCellHelp(const QString &helpLink)
{
    if (helpLink.isEmpty())
        return false;
    OpenHelpTopic(helpLink);
    return true;
}

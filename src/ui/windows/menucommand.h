#pragma once

#include <functional>

class QAction;

namespace kiv {

// Connects a long command to its action. Chosen from a menu, the command runs once the menu
// has left the screen: at the event loop's next turn (which sends the popup's closing to the
// window system), after the area the popup covered has been painted again. Run in the click
// itself, the command would keep the popup's picture on screen over its own result until the
// event loop ran again. Triggered any other way (shortcut, tool bar, code), the command runs
// at once. The command runs only while the action exists.
void ConnectMenuCommand(QAction *action, std::function<void()> command);

} // namespace kiv

#pragma once

#include <windows.h>

namespace vexlo::remoting {

// Windows Media Player's main window, or null when it is not open.
HWND findPlayerWindow();

} // namespace vexlo::remoting

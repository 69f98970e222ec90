#pragma once

// Reaching an open stand-in player's window with one of its own operations:
// how the tests, the stand-in control and the stand-in sessions provider
// drive it and read its state.

#include <windows.h>

#include "standins/common/StandinProtocol.h"

namespace vexlo::standins {

// The open stand-in Windows Media Player's window, or null.
HWND playerWindow();

// Sends a stand-in player's window one of its own operations; yields its
// state afterwards (or what a read asks for), or 0 when it did not answer.
LRESULT operateStandinWindow(HWND window, vexlo::standins::Operation operation,
                             LPARAM argument = 0);

// The same for the open stand-in Windows Media Player.
LRESULT operateStandinPlayer(vexlo::standins::Operation operation, LPARAM argument = 0);

} // namespace vexlo::standins

#pragma once

#include <windows.h>

namespace vexlo::remoting {

enum class Request { None, Pause, Play };

// The request a message of the library carries, or None for any other.
Request requestFor(UINT message);

// Windows Media Player's main window, or null when it is not open.
HWND findPlayerWindow();

// Posts WM_APPCOMMAND with `command` (APPCOMMAND_MEDIA_PAUSE or _PLAY, never
// the toggle) to the player, as a media key would. Posting never waits for
// the player, so a hung player cannot hang us.
void postMediaKey(HWND player, HWND from, int command);

} // namespace vexlo::remoting

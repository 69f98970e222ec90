#pragma once

#include <windows.h>

namespace vexlo::remoting {

// Posts WM_APPCOMMAND with `command` (APPCOMMAND_MEDIA_PAUSE or _PLAY, never
// the toggle) to the player, as a media key would. Posting never waits for
// the player, so a hung player cannot hang us.
void postMediaKey(HWND player, HWND from, int command);

} // namespace vexlo::remoting

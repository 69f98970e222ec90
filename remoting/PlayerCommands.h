#pragma once

#include <windows.h>

namespace Remoting {

// The media-key command that answers a request: APPCOMMAND_MEDIA_PAUSE or
// APPCOMMAND_MEDIA_PLAY (never the play/pause toggle), or 0 for any other
// message.
int commandFor(UINT request);

// Posts WM_APPCOMMAND with `command` to Windows Media Player's main window, as
// a media key would; nothing when no player is open. Posting never waits for
// the player, so a hung player cannot hang us.
void deliverToPlayer(HWND from, int command);

} // namespace Remoting

#include "PlayerCommands.h"

namespace Remoting {

int commandFor(UINT request) {
    switch (request) {
    case kPauseRequest:
        return APPCOMMAND_MEDIA_PAUSE;
    case kPlayRequest:
        return APPCOMMAND_MEDIA_PLAY;
    default:
        return 0;
    }
}

void deliverToPlayer(HWND from, int command) {
    const HWND player = FindWindowW(L"WMPlayerApp", L"Windows Media Player");
    if (!player)
        return;
    // lParam: the command in the high word (from a key: no device bits), no keys held.
    PostMessageW(player, WM_APPCOMMAND, reinterpret_cast<WPARAM>(from), MAKELPARAM(0, command));
}

} // namespace Remoting

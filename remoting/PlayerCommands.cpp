#include "PlayerCommands.h"

#include "RemotingProtocol.h"

namespace Remoting {

int commandFor(UINT request) {
    switch (request) {
    case RemotingProtocol::kPauseRequest:
        return APPCOMMAND_MEDIA_PAUSE;
    case RemotingProtocol::kPlayRequest:
        return APPCOMMAND_MEDIA_PLAY;
    default:
        return 0;
    }
}

void deliverToPlayer(HWND from, int command) {
    const HWND player =
        FindWindowW(RemotingProtocol::kPlayerWindowClass, RemotingProtocol::kPlayerWindowTitle);
    if (!player)
        return;
    // lParam: the command in the high word (from a key: no device bits), no keys held.
    PostMessageW(player, WM_APPCOMMAND, reinterpret_cast<WPARAM>(from), MAKELPARAM(0, command));
}

} // namespace Remoting

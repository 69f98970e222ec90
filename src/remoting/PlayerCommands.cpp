#include "PlayerCommands.h"

#include "RemotingProtocol.h"

namespace Remoting {

Request requestFor(UINT message) {
    switch (message) {
    case RemotingProtocol::kPauseRequest:
        return Request::Pause;
    case RemotingProtocol::kPlayRequest:
        return Request::Play;
    default:
        return Request::None;
    }
}

HWND findPlayerWindow() {
    return FindWindowW(RemotingProtocol::kPlayerWindowClass, RemotingProtocol::kPlayerWindowTitle);
}

void postMediaKey(HWND player, HWND from, int command) {
    // lParam: the command in the high word (from a key: no device bits), no keys held.
    PostMessageW(player, WM_APPCOMMAND, reinterpret_cast<WPARAM>(from), MAKELPARAM(0, command));
}

} // namespace Remoting

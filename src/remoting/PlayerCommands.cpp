#include "remoting/PlayerCommands.h"

#include "protocol/RemotingProtocol.h"

namespace vexlo::remoting {

Request requestFor(UINT message) {
    switch (message) {
    case vexlo::protocol::kPauseRequest:
        return Request::Pause;
    case vexlo::protocol::kPlayRequest:
        return Request::Play;
    default:
        return Request::None;
    }
}

HWND findPlayerWindow() {
    return FindWindowW(vexlo::protocol::kPlayerWindowClass, vexlo::protocol::kPlayerWindowTitle);
}

void postMediaKey(HWND player, HWND from, int command) {
    // lParam: the command in the high word (from a key: no device bits), no keys held.
    PostMessageW(player, WM_APPCOMMAND, reinterpret_cast<WPARAM>(from), MAKELPARAM(0, command));
}

} // namespace vexlo::remoting

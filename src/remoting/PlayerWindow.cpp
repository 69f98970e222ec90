/*
 * Looks the player up among top-level windows by class and title together.
 */
#include "remoting/PlayerWindow.h"

#include "protocol/RemotingProtocol.h"

namespace vexlo::remoting {

HWND findPlayerWindow() {
    return FindWindowW(vexlo::protocol::kPlayerWindowClass, vexlo::protocol::kPlayerWindowTitle);
}

} // namespace vexlo::remoting

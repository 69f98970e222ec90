#include "remoting/MediaKeys.h"

namespace vexlo::remoting {

void postMediaKey(HWND player, HWND from, int command) {
    // lParam: the command in the high word (from a key: no device bits), no keys held.
    PostMessageW(player, WM_APPCOMMAND, reinterpret_cast<WPARAM>(from), MAKELPARAM(0, command));
}

} // namespace vexlo::remoting

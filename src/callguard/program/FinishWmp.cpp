#include "callguard/program/FinishWmp.h"

#include <windows.h>

#include "protocol/RemotingProtocol.h"
#include "protocol/WindowLookUp.h"

namespace vexlo::callguard::program {

std::string finishWmp() {
    const HWND window = vexlo::protocol::lookForWindow(
        Sleep, [] { return FindWindowW(nullptr, vexlo::protocol::kWindowTitle); });
    if (!window)
        return "classic player: no remoting program running, nothing posted";
    if (!PostMessageA(window, vexlo::protocol::kPlayRequest, 0, 0))
        return "classic player: the play request could not be posted, error " +
               std::to_string(GetLastError());
    return "classic player: play posted to the remoting program";
}

} // namespace vexlo::callguard::program

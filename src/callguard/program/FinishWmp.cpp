#include "callguard/program/FinishWmp.h"

#include <windows.h>

#include "protocol/RemotingProtocol.h"

namespace vexlo::callguard::program {

std::string finishWmp() {
    HWND window = nullptr;
    for (int lookUp = 0; lookUp < vexlo::protocol::kWindowLookUps && !window; ++lookUp) {
        Sleep(vexlo::protocol::kLookUpSleepMs);
        window = FindWindowW(nullptr, vexlo::protocol::kWindowTitle);
    }
    if (!window)
        return "classic player: no remoting program running, nothing posted";
    if (!PostMessageA(window, vexlo::protocol::kPlayRequest, 0, 0))
        return "classic player: the play request could not be posted, error " +
               std::to_string(GetLastError());
    return "classic player: play posted to the remoting program";
}

} // namespace vexlo::callguard::program

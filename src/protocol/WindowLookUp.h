#pragma once

// How whoever posts to the remoting program's window looks for it: up to
// kWindowLookUps times, each after a kLookUpSleepMs sleep, stopping at the
// first look-up that finds it.

#include <windows.h>

#include "protocol/RemotingProtocol.h"

namespace vexlo::protocol {

// The window that `find` yields, or null when none of the look-ups found
// one; `sleep` takes milliseconds. Both are the caller's, so that a test
// build may count them.
template <typename Sleep, typename Find> HWND lookForWindow(Sleep sleep, Find find) {
    HWND window = nullptr;
    for (int lookUp = 0; lookUp < kWindowLookUps && !window; ++lookUp) {
        sleep(kLookUpSleepMs);
        window = find();
    }
    return window;
}

} // namespace vexlo::protocol

#pragma once

// Waiting on a single-threaded apartment's thread without stalling it: the
// thread's messages are dispatched while it waits, as COM objects living on
// it may need to go on.

#include <windows.h>

namespace vexlo::win {

// Dispatches the calling thread's messages for `ms`. Yields false as soon as
// WM_QUIT comes, posted again for the thread's own loop to see.
inline bool dispatchMessagesFor(DWORD ms) {
    const DWORD start = GetTickCount();
    for (DWORD waited = 0; waited < ms; waited = GetTickCount() - start) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, ms - waited, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                PostQuitMessage(int(message.wParam));
                return false;
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return true;
}

} // namespace vexlo::win

/*
 * Blocks the calling thread on one operation, reading its status before the clock, so even a
 * timeout of 0 gets one look.
 */
#include "AsyncWait.h"

namespace vexlo::sessions {

AsyncStatus awaitOperation(IAsyncInfo& operation, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        AsyncStatus status = Error;
        if (FAILED(operation.get_Status(&status)))
            status = Error;
        if (status != Started)
            return status;
        // The unsigned difference stays right when the tick count wraps.
        if (GetTickCount() - start >= timeoutMs) {
            operation.Cancel();
            operation.Close();
            return Started;
        }
        Sleep(kAsyncPollMs);
    }
}

} // namespace vexlo::sessions

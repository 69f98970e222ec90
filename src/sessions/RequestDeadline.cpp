/*
 * Gives an operation the shorter of its own limit and what its request has left.
 */
#include "sessions/RequestDeadline.h"

namespace vexlo::sessions {

DWORD deadlineFor(DWORD requestStart) {
    // Unsigned subtraction stays right when the tick count wraps. With 1500 ms spent, 500 remain.
    const DWORD spent = GetTickCount() - requestStart;
    const DWORD left = spent < kRequestMs ? kRequestMs - spent : 0;
    return GetTickCount() + (left < kOperationMs ? left : kOperationMs);
}

} // namespace vexlo::sessions

#pragma once

// Waiting for what another thread or process does, by asking until it is so.

#include <windows.h>

namespace vexlo::harness {

// Asks `done` every `pollMs` until it yields true or `timeoutMs` have passed;
// yields whether it did. `done` is asked at least once, and once more at the
// deadline, so that a timeout of 0 asks exactly once.
template <typename Predicate> bool waitUntil(Predicate done, DWORD timeoutMs, DWORD pollMs = 10) {
    const DWORD start = GetTickCount();
    for (;;) {
        if (done())
            return true;
        const DWORD waited = GetTickCount() - start;
        if (waited >= timeoutMs)
            return false;
        Sleep(pollMs < timeoutMs - waited ? pollMs : timeoutMs - waited);
    }
}

} // namespace vexlo::harness

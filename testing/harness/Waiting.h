#pragma once

// Waiting for what another thread or process does: by asking until it is so,
// and naming the wait for a hang report while it lasts.

#include <windows.h>

#include <string>
#include <vector>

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

// Collects what arrives from another process: asks `collect` (which gathers
// what has come and yields whether all that is expected is in) until it
// yields true or `arrivalMs` have passed, then once more after a quiet window
// of `quietMs`, so that anything more than expected arrives and shows.
template <typename Collect> void collectQuietly(Collect collect, DWORD arrivalMs, DWORD quietMs) {
    waitUntil(collect, arrivalMs, 20);
    Sleep(quietMs);
    collect();
}

// Names what the calling code waits for while it lives.
class WaitingFor {
public:
    explicit WaitingFor(std::string what);
    ~WaitingFor();
    WaitingFor(const WaitingFor&) = delete;
    WaitingFor& operator=(const WaitingFor&) = delete;

private:
    unsigned m_id;
};

// Every wait still open, in the order they began.
std::vector<std::string> openWaits();

} // namespace vexlo::harness

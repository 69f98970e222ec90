#pragma once

// Pauses and plays that answered after their batch gave them up: a
// provider's thread notes each one here, and the adapter reads them on the
// host's thread at its next request, so that the log says what the session
// did in the end. Once closed (the adapter destroyed) nothing more is kept.
// Shared by the adapter and the handlers that may note into it, counted.

#include <windows.h>

#include <string>
#include <vector>

#include "sessions/WinRtAbi.h"
#include "win/ComPtr.h"

namespace vexlo::sessions {

struct LateAnswer {
    std::wstring id;
    bool pause;
    vexlo::win::ComPtr<IAsyncOperation<boolean>> operation; // Completed
};

class LateAnswers {
public:
    LateAnswers() = default;
    LateAnswers(const LateAnswers&) = delete;
    LateAnswers& operator=(const LateAnswers&) = delete;

    void addRef() { InterlockedIncrement(&m_refs); }
    void release();

    // From a provider's thread.
    void note(const std::wstring& id, bool pause, IAsyncOperation<boolean>* operation);
    // Whether an answer waits to be taken.
    bool any();
    // The answers noted since the last take.
    std::vector<LateAnswer> take();
    // Forgets what is kept, and keeps nothing more.
    void close();

private:
    ~LateAnswers() = default;

    volatile LONG m_refs = 1;
    SRWLOCK m_lock = SRWLOCK_INIT;
    bool m_closed = false;
    std::vector<LateAnswer> m_answers;
};

} // namespace vexlo::sessions

#pragma once

// Waiting for WinRT operations without handing the system any code of ours:
// no completion handler (the system could call it after the DLL is gone) and
// no message pumping (the host's code could run inside the wait). Several
// operations are waited for together: each is polled in turn between short
// sleeps until it completes or its own deadline passes, when it is cancelled
// and closed. The others are closed when the batch ends, once their results
// have been read.

#include <windows.h>
#include <asyncinfo.h>

#include <string>
#include <vector>

#include "win/ComPtr.h"

namespace vexlo::sessions {

const DWORD kAsyncPollMs = 2;

class OperationBatch {
public:
    OperationBatch() = default;
    ~OperationBatch();
    OperationBatch(const OperationBatch&) = delete;
    OperationBatch& operator=(const OperationBatch&) = delete;

    // Adds the operation `info` is of, waited for until the tick count
    // `deadline`; yields its number in the batch. With no `info`, the
    // operation counts as failed with `failure`.
    size_t add(IAsyncInfo* info, DWORD deadline, HRESULT failure = E_NOINTERFACE);
    // One look at every operation still running; yields whether one still is.
    bool poll();
    // Polls until none is running.
    void wait();

    // Completed, Canceled or Error, or Started: running, or cancelled at its
    // deadline. A failing get_Status counts as Error.
    AsyncStatus status(size_t operation) const { return m_operations[operation].status; }
    // Empty when it completed; else "timed out", "cancelled" or "failed 0x...".
    std::string outcome(size_t operation) const;

private:
    struct Operation {
        vexlo::win::ComPtr<IAsyncInfo> info;
        DWORD deadline;
        AsyncStatus status;
        bool running;
        HRESULT error;
    };
    std::vector<Operation> m_operations;
};

// "failed 0x80004005"
std::string failedText(HRESULT hr);

} // namespace vexlo::sessions

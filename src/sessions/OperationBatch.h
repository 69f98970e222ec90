#pragma once

// Waiting for WinRT operations together, without pumping messages (the
// host's code could run inside the wait): each operation is handed a
// completion handler of ours (CompletionHandler.h) that sets the batch's
// event as it ends, and the caller's thread waits on that event until every
// operation has ended or reached its own deadline, when it is cancelled and
// given up. An operation whose provider refuses a handler is looked at every
// kRefusedPollMs instead. The operations are closed when the batch ends, once
// their results have been read; one given up is closed by whoever reads its
// late answer, or never.

#include <windows.h>
#include <asyncinfo.h>

#include <string>
#include <vector>

#include "sessions/LateAnswers.h"
#include "win/ComPtr.h"

namespace vexlo::sessions {

class CompletionHandler;
class CompletionSignal;

const DWORD kRefusedPollMs = 2;

class OperationBatch {
public:
    // Pauses and plays of this batch that answer after their deadline are
    // noted in `late`, when there is one.
    explicit OperationBatch(LateAnswers* late = nullptr);
    ~OperationBatch();
    OperationBatch(const OperationBatch&) = delete;
    OperationBatch& operator=(const OperationBatch&) = delete;

    // Adds the operation `info` is of, waited for until the tick count
    // `deadline`; yields its number in the batch. With no `info`, the
    // operation counts as failed with `failure`.
    size_t add(IAsyncInfo* info, DWORD deadline, HRESULT failure = E_NOINTERFACE);
    // A new handler for operation `number` (an AsyncOperationCompletedHandler
    // answering to `iid`), for the caller to hand the operation; `id` and
    // `pause` name a session's pause or play whose late answer is noted.
    // Null when the operation has failed already.
    CompletionHandler* handlerFor(size_t number, const IID& iid, const std::wstring& id = {},
                                  bool pause = false);
    // The operation refused its handler: it is looked at in turns.
    void refused(size_t number);
    // One look at every operation still running; yields whether one still is.
    bool poll();
    // Waits until an operation may have ended, for `ms` at most (and never
    // past the nearest deadline), or for `ms` when none runs; yields whether
    // one still runs.
    bool waitFor(DWORD ms);
    // Waits until none is running.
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
        CompletionHandler* handler; // ours, counted; null for none
        bool polled;                // no handler was taken
    };
    // The time to wait before an operation may need a look: its deadline,
    // or a poll's interval for those without a handler.
    DWORD timeToNextLook() const;

    CompletionSignal* m_signal;
    LateAnswers* m_late;
    std::vector<Operation> m_operations;
};

// "failed 0x80004005"
std::string failedText(HRESULT hr);

} // namespace vexlo::sessions

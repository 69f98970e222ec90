/*
 * Starts a session's pause or play in the caller's batch and, once that batch has waited, reduces
 * the answer to a text that is empty on success.
 */
#include "sessions/SessionCommands.h"

#include "win/ComPtr.h"

namespace vexlo::sessions {

Pending<boolean> startCommand(ISession& session, const std::wstring& id, bool pause,
                              OperationBatch& batch, DWORD deadline) {
    vexlo::win::ComPtr<IAsyncOperation<boolean>> operation;
    const HRESULT hr = pause ? session.TryPauseAsync(operation.receive())
                             : session.TryPlayAsync(operation.receive());
    // A failed start is added too, so its `hr` comes back through commandOutcome instead of being
    // handled here.
    return addTo(batch, hr, operation, deadline, id, pause);
}

std::string commandOutcome(OperationBatch& batch, Pending<boolean>& command) {
    boolean done = 0; // one byte: a WinRT boolean
    const std::string why = resultOf(batch, command, done);
    if (!why.empty())
        return why;
    return done ? std::string() : "answered false";
}

} // namespace vexlo::sessions

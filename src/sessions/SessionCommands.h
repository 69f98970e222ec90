#pragma once

// A session's pause and play, each started into a batch that waits for them
// all together.

#include <windows.h>

#include <string>

#include "sessions/OperationBatch.h"
#include "sessions/PendingOperation.h"
#include "sessions/WinRtAbi.h"

namespace vexlo::sessions {

struct ListedSession;

// A session and its command in a batch.
struct Commanded {
    const ListedSession* listed;
    Pending<boolean> command;
};

// TryPauseAsync or TryPlayAsync of the session of `id`, started into `batch`
// until `deadline`.
Pending<boolean> startCommand(ISession& session, const std::wstring& id, bool pause,
                              OperationBatch& batch, DWORD deadline);
// Its outcome once the batch has waited: empty when the session answered
// true, else why not ("answered false", "timed out", "failed 0x...").
std::string commandOutcome(OperationBatch& batch, Pending<boolean>& command);

} // namespace vexlo::sessions

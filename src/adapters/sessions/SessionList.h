#pragma once

// One look at the system's media sessions, and the operations on a session,
// each started into a batch that waits for them all together.

#include <windows.h>

#include <string>
#include <vector>

#include "adapters/sessions/AsyncWait.h"
#include "win/ComPtr.h"
#include "adapters/sessions/Combase.h"
#include "adapters/sessions/WinRtAbi.h"
#include "resume/Whereabouts.h"

namespace vexlo::sessions {

struct ListedSession {
    vexlo::win::ComPtr<ISession> session;
    std::wstring id;     // SourceAppUserModelId
    size_t position;     // among the listed sessions of the same id
    size_t sessionsOfId; // how many of the listed sessions have that id
    int32_t status;      // PlaybackStatus; -1 when it could not be read
};

// The sessions the service lists, in its order; empty when there is no
// service or it does not answer by the tick count `deadline`.
std::vector<ListedSession> listSessions(const Combase& combase, DWORD deadline);

// The session's PlaybackStatus now; -1 when it cannot be read.
int32_t playbackStatusOf(ISession& session);

// An operation started into a batch.
template <typename Result> struct Pending {
    vexlo::win::ComPtr<IAsyncOperation<Result>> operation;
    size_t number = 0;
};

// TryPauseAsync or TryPlayAsync, started into `batch` until `deadline`.
Pending<boolean> startCommand(ISession& session, bool pause, OperationBatch& batch, DWORD deadline);
// Its outcome once the batch has waited: empty when the session answered
// true, else why not ("answered false", "timed out", "failed 0x...").
std::string commandOutcome(OperationBatch& batch, Pending<boolean>& command);

// TryGetMediaPropertiesAsync, started into `batch` until `deadline`.
Pending<IMediaProperties*> startPropertiesRead(ISession& session, OperationBatch& batch,
                                               DWORD deadline);
// Its item into `whereabouts` once the batch has waited, if it was read.
void notePropertiesRead(const Combase& combase, OperationBatch& batch,
                        Pending<IMediaProperties*>& read, vexlo::resume::Whereabouts& whereabouts);
// The session's published timeline into `whereabouts`, if it publishes one.
// A timeline is published when the app gives a position or an update time:
// many give neither (all zero).
void noteTimeline(ISession& session, vexlo::resume::Whereabouts& whereabouts);

// The system time in DateTime units: 100-ns units since 1601-01-01 UTC.
int64_t systemTimeNow();

} // namespace vexlo::sessions

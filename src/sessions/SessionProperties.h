#pragma once

// Where a session is: its item, read into a batch that waits for the reads
// of all sessions together, and the timeline it published.

#include <windows.h>

#include <cstdint>
#include <vector>

#include "sessions/Combase.h"
#include "sessions/OperationBatch.h"
#include "sessions/PendingOperation.h"
#include "sessions/SessionList.h"
#include "sessions/WinRtAbi.h"
#include "resume/Whereabouts.h"

namespace vexlo::sessions {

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

// Where each of `sessions` is now: their items read together in one batch
// within the request started at `requestStart`, their timelines read after.
std::vector<vexlo::resume::Whereabouts>
whereaboutsOf(const Combase& combase, const std::vector<const ListedSession*>& sessions,
              DWORD requestStart);

// The system time in DateTime units: 100-ns units since 1601-01-01 UTC.
int64_t systemTimeNow();

} // namespace vexlo::sessions

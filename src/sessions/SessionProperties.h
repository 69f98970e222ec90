#pragma once

// Where a session is: its item, read into a batch that waits for the reads
// of all sessions together, and the timeline it published.

#include <windows.h>

#include <vector>

#include "sessions/Combase.h"
#include "sessions/SessionList.h"
#include "resume/Whereabouts.h"

namespace vexlo::sessions {

// Where each of `sessions` is now: their items read together in one batch
// within the request started at `requestStart`, their timelines read after.
std::vector<vexlo::resume::Whereabouts>
whereaboutsOf(const Combase& combase, const std::vector<const ListedSession*>& sessions,
              DWORD requestStart);

} // namespace vexlo::sessions

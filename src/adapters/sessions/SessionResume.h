#pragma once

// The sessions' resume rule, in one home for the adapter's playMedia and for
// the call guard that finishes a call for a host that ended: each paused
// session that is still listed among as many sessions of its id, paused now,
// on the same item and where it was left is resumed, all at once, under the
// adapter's deadlines. What is left alone, and why, goes to a report.

#include <windows.h>

#include <string>
#include <vector>

#include "adapters/sessions/Combase.h"
#include "adapters/sessions/PausedSession.h"
#include "adapters/sessions/SessionList.h"
#include "adapters/sessions/SessionWhereabouts.h"

namespace vexlo::sessions {

// An operation is given kOperationMs, a request kRequestMs in all.
const DWORD kOperationMs = 1000;
const DWORD kRequestMs = 2000;

// What a resume did with each session, for whoever keeps a log.
class ResumeReport {
public:
    virtual ~ResumeReport() = default;
    // The number of sessions of `id` changed: none of them is resumed.
    virtual void sessionsOfIdChanged(const std::wstring& id) = 0;
    // The session is listed but no longer paused: left alone.
    virtual void notPaused(const std::wstring& id) = 0;
    // The session moved ("moved to another item", ...): not resumed.
    virtual void moved(const std::wstring& id, const std::string& how) = 0;
    // Its resume was asked: `why` empty when it answered true.
    virtual void resumed(const std::wstring& id, const std::string& why) = 0;
};

// The tick count an operation started now must end by: its own time, within
// what is left of the request started at `requestStart`.
DWORD deadlineFor(DWORD requestStart);

// Where each of `sessions` is now: their properties read together in one
// batch, their timelines read after.
std::vector<SessionWhereabouts> whereaboutsOf(const Combase& runtime,
                                              const std::vector<const ListedSession*>& sessions,
                                              DWORD requestStart);

// Resumes what the rule allows of `paused`, among the sessions `listed` now,
// within the request started at `requestStart`. The caller is in an apartment.
void resumePausedSessions(const Combase& runtime, const std::vector<PausedSession>& paused,
                          const std::vector<ListedSession>& listed, DWORD requestStart,
                          ResumeReport& report);

} // namespace vexlo::sessions

#pragma once

// The sessions' resume rule, in one home for the adapter's playMedia and for
// the call guard that finishes a call for a host that ended: each paused
// session that is still listed among as many sessions of its id, paused now,
// on the same item and where it was left (resume/Whereabouts.h) is resumed,
// all at once, under the deadlines of RequestDeadline.h. What is left alone,
// and why, goes to a report.

#include <windows.h>

#include <string>
#include <vector>

#include "sessions/Combase.h"
#include "sessions/LateAnswers.h"
#include "sessions/PausedSession.h"
#include "sessions/SessionList.h"

namespace vexlo::sessions {

// What a resume did with each session, for whoever keeps a log.
class ResumeReport {
public:
    virtual ~ResumeReport() = default;
    // The number of sessions of `id` changed: none of them is resumed. Told
    // once for each such id.
    virtual void sessionsOfIdChanged(const std::wstring& id) = 0;
    // The session is gone or no longer paused: left alone.
    virtual void notPaused(const std::wstring& id) = 0;
    // The session moved (`how`: "moved to another item", ...): not resumed.
    virtual void moved(const std::wstring& id, const std::string& how) = 0;
    // Its resume was asked: `why` is empty when it answered true, else why
    // it did not resume.
    virtual void resumed(const std::wstring& id, const std::string& why) = 0;
};

// Resumes what the rule allows of `paused`, among the sessions `listed` now,
// within the request started at `requestStart`. The caller is in an apartment.
// Resumes that answer after their deadline are noted in `late`, if given.
void resumePausedSessions(const Combase& combase, const std::vector<PausedSession>& paused,
                          const std::vector<ListedSession>& listed, DWORD requestStart,
                          ResumeReport& report, LateAnswers* late = nullptr);

} // namespace vexlo::sessions

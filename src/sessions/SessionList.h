#pragma once

// One look at the system's media sessions: each listed session with its id,
// its place among the sessions of that id, and its playback status.

#include <windows.h>

#include <string>
#include <functional>
#include <vector>

#include "sessions/Combase.h"
#include "sessions/WinRtAbi.h"
#include "win/ComPtr.h"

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
// `whileAsked`, when given, runs once the service has been asked, before the
// wait for its answer: work that would otherwise come after the listing.
std::vector<ListedSession> listSessions(const Combase& combase, DWORD deadline,
                                        const std::function<void()>& whileAsked = {});

// The session's PlaybackStatus now; -1 when it cannot be read.
int32_t playbackStatusOf(ISession& session);

} // namespace vexlo::sessions

#pragma once

// One look at the system's media sessions, and one operation on a session.

#include <windows.h>

#include <string>
#include <vector>

#include "ComPtr.h"
#include "Combase.h"
#include "WinRtAbi.h"

namespace vexlo::sessions {

struct ListedSession {
    vexlo::win::ComPtr<ISession> session;
    std::wstring id;     // SourceAppUserModelId
    size_t position;     // among the listed sessions of the same id
    size_t sessionsOfId; // how many of the listed sessions have that id
    int32_t status;      // PlaybackStatus; -1 when it could not be read
};

// The sessions the service lists, in its order; empty when there is no
// service or it does not answer within `timeoutMs`.
std::vector<ListedSession> listSessions(const Combase& combase, DWORD timeoutMs);

// The outcome of TryPauseAsync or TryPlayAsync: empty when the session
// answered true, else why not ("answered false", "timed out", "failed 0x...").
std::string trySession(ISession& session, bool pause, DWORD timeoutMs);

} // namespace vexlo::sessions

#pragma once

// The system media sessions adapter: the players of today (streaming apps,
// browsers, the newer Media Player) publish sessions that the system's media
// flyout controls, Windows 10 1809 and later. It pauses every session that is
// playing, except the host's own, and resumes only the sessions it paused,
// and only while each is where it was left: on the same item, at the same
// position (SessionWhereabouts.h). A user who played and paused again,
// sought or moved on during the call keeps the session as they left it.
//
// Sessions are remembered by their SourceAppUserModelId and, among the
// sessions of one id (browser tabs), by their position in the service's
// order; when the number of sessions of a remembered id changed by the
// resume, none of that id is resumed.
//
// Every request does its work on the caller's thread, in the apartment the
// thread has (a thread with none joins the multi-threaded apartment for the
// request and leaves it), and keeps no WinRT object past its end. A request
// starts the operations of all its sessions before it waits for any, then
// waits for them together by polling, never with a completion handler and
// never pumping messages: nothing of the adapter runs after a request
// returns and no host code runs inside one. An operation is given
// kOperationMs, a request kRequestMs in all; what does not answer in time is
// cancelled, skipped and logged. A session that is Changing (between items)
// when a pause starts is looked at again for kChangingMs and paused if it
// has turned Playing by then. combase is loaded on the first request and
// kept until the adapter is destroyed; without it, or without the sessions
// service, the adapter finds no session and writes nothing.

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "CLogManager.h"
#include "interfaces/IMediaPlayerFunctions.h"
#include "adapters/sessions/SessionResume.h"
#include "adapters/sessions/SessionWhereabouts.h"

namespace vexlo::sessions {
class Combase;
struct ListedSession;
} // namespace vexlo::sessions

namespace MediaPlayerAdapter {

class SessionsImpl : public MediaPlayerInterface::IMediaPlayerFunctions {
public:
    // Holds the log manager without a counted reference: the host's log
    // manager lives as long as the host keeps it.
    explicit SessionsImpl(std::weak_ptr<VexloLogManager::CLogManager> logManager);
    ~SessionsImpl() override;

    static const DWORD kOperationMs = vexlo::sessions::kOperationMs;
    static const DWORD kRequestMs = vexlo::sessions::kRequestMs;
    static const DWORD kChangingMs = 300;

    // Pauses every playing session but the host's own; remembers each one
    // whose pause succeeded, with where it was then, adding to those
    // remembered already.
    void pauseMedia(int isExternal) override;
    // Resumes each remembered session still listed, paused now and where it
    // was left; then forgets them all.
    void playMedia(int isExternal) override;
    // True when the service lists a session, and whenever a paused session
    // is remembered, so that the resume always comes.
    bool isMediaPlayerOpen() override;

    // The sessions paused and not yet resumed, for the call guard's record.
    const std::vector<vexlo::sessions::PausedSession>& pausedSessions() const { return m_paused; }

private:
    using Remembered = vexlo::sessions::PausedSession;

    // The sessions listed now; empty without a sessions service.
    std::vector<vexlo::sessions::ListedSession> listSessions(DWORD requestStart);
    const vexlo::sessions::Combase* combase();
    bool isHostsOwn(const std::wstring& id);
    bool isRemembered(const std::wstring& id, size_t position) const;
    void logMessage(const char* functionName, int line, const std::string& message);

    std::weak_ptr<VexloLogManager::CLogManager> m_logManager;
    std::unique_ptr<vexlo::sessions::Combase> m_combase;
    bool m_identityKnown = false;
    std::wstring m_hostId, m_hostExecutable;
    std::vector<Remembered> m_paused;
};

} // namespace MediaPlayerAdapter

#pragma once

// The system media sessions adapter: the players of today (streaming apps,
// browsers, the newer Media Player) publish sessions that the system's media
// flyout controls, Windows 10 1809 and later. It pauses every session that is
// playing, except the host's own and those whose app (its id as an
// executable's name) the call's policy does not pause, one line each, and
// resumes only the sessions it paused,
// and only while each is where it was left: on the same item, at the same
// position (resume/Whereabouts.h). A user who played and paused again,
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
// waits for them together, woken by their completion handlers and never
// pumping messages, so that no host code runs inside one (OperationBatch.h:
// a handler a provider calls late runs nowhere near a freed module). An
// operation is given kOperationMs, a request kRequestMs in all; what does
// not answer in time is cancelled, skipped and logged. A pause or play that
// answers true after its deadline is logged as such at the next request, on
// the host's thread, never from the provider's thread, and never once the
// adapter is destroyed. A session that is Changing (between items)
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
#include "sessions/PausedSession.h"
#include "sessions/RequestDeadline.h"

namespace vexlo::sessions {
class Combase;
class LateAnswers;
class OperationBatch;
struct Commanded;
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

    // The sessions paused and not yet resumed.
    const std::vector<vexlo::sessions::PausedSession>& pausedSessions() const { return m_paused; }

    // Told inside a pause request, on the request's thread, each time the
    // sessions paused, or about to be, and not yet resumed have changed:
    // before the pauses are commanded, with the sessions about to be paused
    // and where each was not yet known; once pauses that did not succeed are
    // forgotten again; and with where each paused session was. It writes
    // nothing to the log.
    class PauseObserver {
    public:
        // Told inside a pause request, on the request's thread, while the
        // sessions are being listed: before any pause is commanded, and
        // before it is known whether one will be.
        virtual void pauseRequestStarted() = 0;
        virtual void
        pausedSessionsChanged(const std::vector<vexlo::sessions::PausedSession>& paused) = 0;

    protected:
        ~PauseObserver() = default;
    };
    // One observer at most, null for none; it outlives every request.
    void observePauses(PauseObserver* observer) { m_observer = observer; }

private:
    using Remembered = vexlo::sessions::PausedSession;
    using Commanded = vexlo::sessions::Commanded;

    // Waits for the pauses under way in `batch`, and meanwhile looks again
    // at the sessions that were changing items when the request started.
    void awaitPauses(vexlo::sessions::OperationBatch& batch, std::vector<Commanded>& pausing,
                     std::vector<const vexlo::sessions::ListedSession*>& changing, DWORD start);
    // One look at them: the pause of each that turned Playing is started
    // into `batch`; after kChangingMs the rest are left alone. Yields whether
    // a pause was started.
    bool lookAgainAtChanging(vexlo::sessions::OperationBatch& batch,
                             std::vector<Commanded>& pausing,
                             std::vector<const vexlo::sessions::ListedSession*>& changing,
                             DWORD start);
    // Remembers `sessions`, then commands their pauses into `batch`.
    void startPauses(vexlo::sessions::OperationBatch& batch, std::vector<Commanded>& pausing,
                     const std::vector<const vexlo::sessions::ListedSession*>& sessions,
                     DWORD start);
    // Keeps each session whose pause succeeded, with where it is now, and
    // forgets the others.
    void rememberPaused(const vexlo::sessions::Combase& runtime,
                        vexlo::sessions::OperationBatch& batch, std::vector<Commanded>& pausing,
                        DWORD start);
    const vexlo::sessions::Combase* combase();
    bool isHostsOwn(const std::wstring& id);
    // The remembered session at `position` among those of `id`, or the end.
    std::vector<Remembered>::iterator remembered(const std::wstring& id, size_t position);
    // The late answers noted since the last request, under `functionName`.
    // The caller is in an apartment.
    void logLateAnswers(const char* functionName);
    void logMessage(const char* functionName, int line, const std::string& message);

    std::weak_ptr<VexloLogManager::CLogManager> m_logManager;
    std::unique_ptr<vexlo::sessions::Combase> m_combase;
    bool m_identityKnown = false;
    std::wstring m_hostId, m_hostExecutable;
    std::vector<Remembered> m_paused;
    PauseObserver* m_observer = nullptr;
    vexlo::sessions::LateAnswers* m_late; // counted; shared with the handlers
};

} // namespace MediaPlayerAdapter

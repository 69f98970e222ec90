#include "adapters/sessions/SessionsImpl.h"

#include <utility>

#include "adapters/sessions/AsyncWait.h"
#include "adapters/sessions/Combase.h"
#include "adapters/sessions/HostIdentity.h"
#include "adapters/sessions/SessionCommands.h"
#include "adapters/sessions/SessionList.h"
#include "adapters/sessions/SessionProperties.h"
#include "adapters/sessions/WinRtApartment.h"
#include "win/TextConversion.h"

namespace MediaPlayerAdapter {

namespace {

using namespace vexlo::sessions;
using vexlo::resume::Whereabouts;
// Session ids go to the log in the ANSI code page the log manager writes.
using vexlo::win::narrow;

const DWORD kChangingLookMs = 20; // between looks at a Changing session

bool equalIgnoringCase(const std::wstring& a, const std::wstring& b) {
    return !a.empty() && CompareStringOrdinal(a.c_str(), int(a.size()), b.c_str(), int(b.size()),
                                              TRUE) == CSTR_EQUAL;
}

// The tick count an operation started now must end by: its own time, within
// what is left of the request's.
DWORD deadlineFor(DWORD requestStart) {
    const DWORD spent = GetTickCount() - requestStart;
    const DWORD left = spent < SessionsImpl::kRequestMs ? SessionsImpl::kRequestMs - spent : 0;
    return GetTickCount() + (left < SessionsImpl::kOperationMs ? left : SessionsImpl::kOperationMs);
}

// Where each of `sessions` is now: their properties read together in one
// batch, their timelines read after.
std::vector<Whereabouts> whereaboutsOf(const Combase& runtime,
                                       const std::vector<const ListedSession*>& sessions,
                                       DWORD requestStart) {
    OperationBatch batch;
    std::vector<Pending<IMediaProperties*>> reads;
    for (const ListedSession* session : sessions)
        reads.push_back(
            startPropertiesRead(*session->session.get(), batch, deadlineFor(requestStart)));
    batch.wait();
    std::vector<Whereabouts> found(sessions.size());
    for (size_t i = 0; i < sessions.size(); ++i) {
        notePropertiesRead(runtime, batch, reads[i], found[i]);
        noteTimeline(*sessions[i]->session.get(), found[i]);
        found[i].notedAt = systemTimeNow();
    }
    return found;
}

} // namespace

// A session and its operation in a batch.
struct SessionsImpl::Commanded {
    const ListedSession* listed;
    Pending<boolean> command;
};

struct SessionsImpl::Resumable {
    const Remembered* remembered;
    const ListedSession* listed;
};

SessionsImpl::SessionsImpl(std::weak_ptr<VexloLogManager::CLogManager> logManager)
    : m_logManager(std::move(logManager)) {}

SessionsImpl::~SessionsImpl() = default;

const Combase* SessionsImpl::combase() {
    if (!m_combase)
        m_combase = std::make_unique<vexlo::sessions::Combase>();
    return m_combase->available() ? m_combase.get() : nullptr;
}

bool SessionsImpl::isMediaPlayerOpen() {
    if (!m_paused.empty())
        return true;
    const vexlo::sessions::Combase* runtime = combase();
    if (!runtime)
        return false;
    const vexlo::sessions::WinRtApartment apartment(*runtime);
    return !listSessions(*runtime, deadlineFor(GetTickCount())).empty();
}

bool SessionsImpl::isHostsOwn(const std::wstring& id) {
    if (!m_identityKnown) {
        m_hostId = vexlo::sessions::hostAppUserModelId();
        m_hostExecutable = vexlo::sessions::hostExecutableName();
        m_identityKnown = true;
    }
    return equalIgnoringCase(m_hostId, id) || equalIgnoringCase(m_hostExecutable, id);
}

bool SessionsImpl::isRemembered(const std::wstring& id, size_t position) const {
    for (const Remembered& paused : m_paused) {
        if (paused.id == id && paused.position == position)
            return true;
    }
    return false;
}

void SessionsImpl::pauseMedia(int) {
    const Combase* runtime = combase();
    if (!runtime)
        return;
    const DWORD start = GetTickCount();
    const WinRtApartment apartment(*runtime);
    const std::vector<ListedSession> listed = listSessions(*runtime, deadlineFor(start));
    OperationBatch batch;
    std::vector<Commanded> pausing;
    std::vector<const ListedSession*> changing;
    for (const ListedSession& session : listed) {
        if (isHostsOwn(session.id) || isRemembered(session.id, session.position))
            continue;
        if (session.status == kPlaying)
            pausing.push_back(
                {&session, startCommand(*session.session.get(), true, batch, deadlineFor(start))});
        else if (session.status == kChanging)
            changing.push_back(&session);
    }
    // Every pause is under way: wait for them together.
    awaitPauses(batch, pausing, changing, start);
    rememberPaused(*runtime, batch, pausing, start);
}

void SessionsImpl::awaitPauses(OperationBatch& batch, std::vector<Commanded>& pausing,
                               std::vector<const ListedSession*>& changing, DWORD start) {
    DWORD lookedAt = start;
    for (;;) {
        bool running = batch.poll();
        if (!changing.empty() && GetTickCount() - lookedAt >= kChangingLookMs) {
            lookedAt = GetTickCount();
            running = lookAgainAtChanging(batch, pausing, changing, start) || running;
        }
        if (!running && changing.empty())
            break;
        Sleep(kAsyncPollMs);
    }
}

bool SessionsImpl::lookAgainAtChanging(OperationBatch& batch, std::vector<Commanded>& pausing,
                                       std::vector<const ListedSession*>& changing, DWORD start) {
    bool started = false;
    for (auto session = changing.begin(); session != changing.end();) {
        if (playbackStatusOf(*(*session)->session.get()) != kPlaying) {
            ++session;
            continue;
        }
        pausing.push_back(
            {*session, startCommand(*(*session)->session.get(), true, batch, deadlineFor(start))});
        started = true;
        session = changing.erase(session);
    }
    if (GetTickCount() - start >= kChangingMs) {
        for (const ListedSession* session : changing)
            logMessage("MediaPlayerAdapter::SessionsImpl::pauseMedia", __LINE__,
                       "Media session " + narrow(session->id) +
                           " was changing items and did not start playing: left alone");
        changing.clear();
    }
    return started;
}

void SessionsImpl::rememberPaused(const Combase& runtime, OperationBatch& batch,
                                  std::vector<Commanded>& pausing, DWORD start) {
    std::vector<const ListedSession*> paused;
    for (Commanded& session : pausing) {
        const std::string why = commandOutcome(batch, session.command);
        if (why.empty()) {
            paused.push_back(session.listed);
            continue;
        }
        logMessage("MediaPlayerAdapter::SessionsImpl::pauseMedia", __LINE__,
                   "Media session " + narrow(session.listed->id) + " did not pause: " + why);
    }
    const std::vector<Whereabouts> pausedAt = whereaboutsOf(runtime, paused, start);
    for (size_t i = 0; i < paused.size(); ++i) {
        m_paused.push_back(
            Remembered{paused[i]->id, paused[i]->position, paused[i]->sessionsOfId, pausedAt[i]});
        logMessage("MediaPlayerAdapter::SessionsImpl::pauseMedia", __LINE__,
                   "Paused media session " + narrow(paused[i]->id));
    }
}

std::vector<SessionsImpl::Resumable>
SessionsImpl::stillPaused(const std::vector<Remembered>& paused,
                          const std::vector<ListedSession>& listed) {
    std::vector<Resumable> resumable;
    std::vector<std::wstring> changedIds;
    for (const Remembered& session : paused) {
        size_t sessionsOfId = 0;
        const ListedSession* now = nullptr;
        for (const ListedSession& candidate : listed) {
            if (candidate.id != session.id)
                continue;
            ++sessionsOfId;
            if (candidate.position == session.position)
                now = &candidate;
        }
        if (sessionsOfId != session.sessionsOfId) {
            bool logged = false;
            for (const std::wstring& id : changedIds)
                logged = logged || id == session.id;
            if (!logged) {
                changedIds.push_back(session.id);
                logMessage("MediaPlayerAdapter::SessionsImpl::playMedia", __LINE__,
                           "Media sessions of " + narrow(session.id) +
                               " changed during the call: none resumed");
            }
            continue;
        }
        // Resumed, stopped or closed by the user meanwhile: left alone.
        if (now && now->status == kPaused)
            resumable.push_back({&session, now});
    }
    return resumable;
}

void SessionsImpl::playMedia(int) {
    std::vector<Remembered> paused;
    paused.swap(m_paused); // forgotten whatever happens below
    const Combase* runtime = combase();
    if (paused.empty() || !runtime)
        return;
    const DWORD start = GetTickCount();
    const WinRtApartment apartment(*runtime);
    const std::vector<ListedSession> listed = listSessions(*runtime, deadlineFor(start));
    const std::vector<Resumable> resumable = stillPaused(paused, listed);
    std::vector<const ListedSession*> sessions;
    for (const Resumable& session : resumable)
        sessions.push_back(session.listed);
    const std::vector<Whereabouts> now = whereaboutsOf(*runtime, sessions, start);
    OperationBatch batch;
    std::vector<Commanded> resuming;
    for (size_t i = 0; i < resumable.size(); ++i) {
        const std::string moved =
            vexlo::resume::movedSince(resumable[i].remembered->pausedAt, now[i]);
        if (!moved.empty()) {
            logMessage("MediaPlayerAdapter::SessionsImpl::playMedia", __LINE__,
                       "Media session " + narrow(resumable[i].listed->id) + " " + moved +
                           " during the call: not resumed");
            continue;
        }
        resuming.push_back({resumable[i].listed, startCommand(*resumable[i].listed->session.get(),
                                                              false, batch, deadlineFor(start))});
    }
    batch.wait();
    for (Commanded& session : resuming) {
        const std::string why = commandOutcome(batch, session.command);
        const std::string id = narrow(session.listed->id);
        logMessage("MediaPlayerAdapter::SessionsImpl::playMedia", __LINE__,
                   why.empty() ? "Resumed media session " + id
                               : "Media session " + id + " did not resume: " + why);
    }
}

void SessionsImpl::logMessage(const char* functionName, int line, const std::string& message) {
    if (const auto log = m_logManager.lock())
        log->writeLog(VexloLogManager::Info, functionName, line, message);
}

} // namespace MediaPlayerAdapter

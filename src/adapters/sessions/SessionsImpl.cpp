#include "adapters/sessions/SessionsImpl.h"

#include <utility>

#include "sessions/Combase.h"
#include "adapters/sessions/HostIdentity.h"
#include "sessions/OperationBatch.h"
#include "sessions/SessionCommands.h"
#include "sessions/SessionList.h"
#include "sessions/SessionProperties.h"
#include "sessions/ResumeLines.h"
#include "sessions/SessionResume.h"
#include "sessions/WinRtApartment.h"
#include "policy/AppName.h"
#include "policy/CallPolicy.h"
#include "win/LogText.h"
#include "win/TextConversion.h"

namespace MediaPlayerAdapter {

namespace {

using namespace vexlo::sessions;
using vexlo::resume::Whereabouts;
// Session ids go to the log in the ANSI code page the log manager writes,
// escaped: they come from the sessions' apps.
std::string logged(const std::wstring& id) {
    return vexlo::win::narrow(vexlo::win::escapedForLog(id));
}

const DWORD kChangingLookMs = 20; // between looks at a Changing session

// An empty `a` matches nothing, so a host identity that could not be found does not match a
// session without an id.
bool equalIgnoringCase(const std::wstring& a, const std::wstring& b) {
    return !a.empty() && CompareStringOrdinal(a.c_str(), int(a.size()), b.c_str(), int(b.size()),
                                              TRUE) == CSTR_EQUAL;
}

} // namespace

SessionsImpl::SessionsImpl(std::weak_ptr<VexloLogManager::CLogManager> logManager)
    : m_logManager(std::move(logManager)), m_late(new LateAnswers) {}

// A provider may still note a late answer; it is kept for no one.
SessionsImpl::~SessionsImpl() {
    m_late->close();
    m_late->release();
}

void SessionsImpl::logLateAnswers(const char* functionName) {
    for (LateAnswer& answer : m_late->take()) {
        boolean done = 0;
        if (SUCCEEDED(answer.operation->GetResults(&done)) && done)
            logMessage(functionName, __LINE__,
                       "Media session " + logged(answer.id) + " answered after its deadline: it " +
                           (answer.pause ? "paused" : "resumed") + " later");
        vexlo::win::ComPtr<IAsyncInfo> info;
        if (SUCCEEDED(answer.operation->QueryInterface(kIidAsyncInfo, info.receiveVoid())) && info)
            info->Close();
    }
}

// Created at the first request that needs it and then kept. Callers must check for null, the
// answer when the runtime is not available.
const Combase* SessionsImpl::combase() {
    if (!m_combase)
        m_combase = std::make_unique<vexlo::sessions::Combase>();
    return m_combase->available() ? m_combase.get() : nullptr;
}

bool SessionsImpl::isMediaPlayerOpen() {
    // Sessions of a running pause count as open without asking the system again.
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
    // A session's id may be an application id or an executable's name, so the host is compared
    // under both.
    return equalIgnoringCase(m_hostId, id) || equalIgnoringCase(m_hostExecutable, id);
}

// Yields end() when there is no such entry. The iterator is good only until m_paused next grows or
// loses an entry.
std::vector<SessionsImpl::Remembered>::iterator SessionsImpl::remembered(const std::wstring& id,
                                                                         size_t position) {
    auto found = m_paused.begin();
    while (found != m_paused.end() && (found->id != id || found->position != position))
        ++found;
    return found;
}

void SessionsImpl::pauseMedia(int) {
    const Combase* runtime = combase();
    if (!runtime)
        return;
    const DWORD start = GetTickCount();
    const WinRtApartment apartment(*runtime);
    logLateAnswers("MediaPlayerAdapter::SessionsImpl::pauseMedia");
    // The observer's work for a pause to come overlaps the listing.
    const std::vector<ListedSession> listed = listSessions(*runtime, deadlineFor(start), [this] {
        if (m_observer)
            m_observer->pauseRequestStarted();
    });
    std::vector<const ListedSession*> playing, changing;
    for (const ListedSession& session : listed) {
        if (isHostsOwn(session.id) || remembered(session.id, session.position) != m_paused.end())
            continue;
        if (session.status != kPlaying && session.status != kChanging)
            continue;
        const vexlo::policy::Decision decision =
            vexlo::policy::currentCall().decisionFor(vexlo::policy::appNameOf(session.id));
        if (decision.action != vexlo::policy::Action::Pause) {
            logMessage("MediaPlayerAdapter::SessionsImpl::pauseMedia", __LINE__,
                       "Media session " + logged(session.id) +
                           " not paused: " + vexlo::policy::notPausedBecause(decision));
            continue;
        }
        if (session.status == kPlaying)
            playing.push_back(&session);
        else if (session.status == kChanging)
            changing.push_back(&session);
    }
    OperationBatch batch(m_late);
    std::vector<Commanded> pausing;
    startPauses(batch, pausing, playing, start);
    // Every pause is under way: wait for them together.
    awaitPauses(batch, pausing, changing, start);
    rememberPaused(*runtime, batch, pausing, start);
}

// Remembered before its pause is commanded: an observer that keeps the
// sessions against the host's end has each one should the host end before
// the pause answers. A pause that does not succeed is forgotten again.
void SessionsImpl::startPauses(OperationBatch& batch, std::vector<Commanded>& pausing,
                               const std::vector<const ListedSession*>& sessions, DWORD start) {
    if (sessions.empty())
        return;
    for (const ListedSession* session : sessions)
        m_paused.push_back(Remembered{session->id, session->position, session->sessionsOfId, {}});
    if (m_observer)
        m_observer->pausedSessionsChanged(m_paused);
    for (const ListedSession* session : sessions)
        pausing.push_back({session, startCommand(*session->session.get(), session->id, true, batch,
                                                 deadlineFor(start))});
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
        const DWORD sinceLook = GetTickCount() - lookedAt;
        batch.waitFor(changing.empty()               ? INFINITE
                      : sinceLook >= kChangingLookMs ? 0
                                                     : kChangingLookMs - sinceLook);
    }
}

bool SessionsImpl::lookAgainAtChanging(OperationBatch& batch, std::vector<Commanded>& pausing,
                                       std::vector<const ListedSession*>& changing, DWORD start) {
    std::vector<const ListedSession*> playing;
    for (auto session = changing.begin(); session != changing.end();) {
        if (playbackStatusOf(*(*session)->session.get()) != kPlaying) {
            ++session;
            continue;
        }
        playing.push_back(*session);
        session = changing.erase(session);
    }
    startPauses(batch, pausing, playing, start);
    if (GetTickCount() - start >= kChangingMs) {
        for (const ListedSession* session : changing)
            logMessage("MediaPlayerAdapter::SessionsImpl::pauseMedia", __LINE__,
                       "Media session " + logged(session->id) +
                           " was changing items and did not start playing: left alone");
        changing.clear();
    }
    return !playing.empty();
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
        m_paused.erase(remembered(session.listed->id, session.listed->position));
        logMessage("MediaPlayerAdapter::SessionsImpl::pauseMedia", __LINE__,
                   "Media session " + logged(session.listed->id) + " did not pause: " + why);
    }
    if (m_observer && paused.size() < pausing.size())
        m_observer->pausedSessionsChanged(m_paused);
    if (paused.empty())
        return;
    const std::vector<Whereabouts> pausedAt = whereaboutsOf(runtime, paused, start);
    for (size_t i = 0; i < paused.size(); ++i) {
        remembered(paused[i]->id, paused[i]->position)->pausedAt = pausedAt[i];
        logMessage("MediaPlayerAdapter::SessionsImpl::pauseMedia", __LINE__,
                   "Paused media session " + logged(paused[i]->id));
    }
    if (m_observer)
        m_observer->pausedSessionsChanged(m_paused);
}

void SessionsImpl::playMedia(int) {
    std::vector<Remembered> paused;
    paused.swap(m_paused); // forgotten whatever happens below
    if (paused.empty() && !m_late->any())
        return;
    const Combase* runtime = combase();
    if (!runtime)
        return;
    const DWORD start = GetTickCount();
    const WinRtApartment apartment(*runtime);
    logLateAnswers("MediaPlayerAdapter::SessionsImpl::playMedia");
    if (paused.empty())
        return;
    // Session ids go to the log in the ANSI code page the log manager writes.
    ResumeLines report(CP_ACP, [this](const std::string& line) {
        logMessage("MediaPlayerAdapter::SessionsImpl::playMedia", __LINE__, line);
    });
    resumePausedSessions(*runtime, paused, listSessions(*runtime, deadlineFor(start)), start,
                         report, m_late);
}

void SessionsImpl::logMessage(const char* functionName, int line, const std::string& message) {
    if (const auto log = m_logManager.lock())
        log->writeLog(VexloLogManager::Info, functionName, line,
                      vexlo::win::escapedForLog(message));
}

} // namespace MediaPlayerAdapter

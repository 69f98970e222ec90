#include "SessionsImpl.h"

#include "Combase.h"
#include "HostIdentity.h"
#include "SessionList.h"
#include "TextConversion.h"

namespace MediaPlayerAdapter {

namespace {

// Session ids go to the log in the ANSI code page the log manager writes.
using vexlo::win::narrow;

bool equalIgnoringCase(const std::wstring& a, const std::wstring& b) {
    return !a.empty() && CompareStringOrdinal(a.c_str(), int(a.size()), b.c_str(), int(b.size()),
                                              TRUE) == CSTR_EQUAL;
}

// What is left of a request's time for one more operation.
DWORD remainingFor(DWORD requestStart) {
    const DWORD spent = GetTickCount() - requestStart;
    const DWORD left = spent < SessionsImpl::kRequestMs ? SessionsImpl::kRequestMs - spent : 0;
    return left < SessionsImpl::kOperationMs ? left : SessionsImpl::kOperationMs;
}

} // namespace

SessionsImpl::SessionsImpl(std::weak_ptr<VexloLogManager::CLogManager> logManager)
    : m_logManager(std::move(logManager)) {}

SessionsImpl::~SessionsImpl() = default;

const vexlo::sessions::Combase* SessionsImpl::combase() {
    if (!m_combase)
        m_combase = std::make_unique<vexlo::sessions::Combase>();
    return m_combase->available() ? m_combase.get() : nullptr;
}

std::vector<vexlo::sessions::ListedSession> SessionsImpl::listSessions(DWORD requestStart) {
    const vexlo::sessions::Combase* runtime = combase();
    if (!runtime)
        return {};
    return vexlo::sessions::listSessions(*runtime, remainingFor(requestStart));
}

bool SessionsImpl::isMediaPlayerOpen() {
    if (!m_paused.empty())
        return true;
    const vexlo::sessions::Combase* runtime = combase();
    if (!runtime)
        return false;
    const vexlo::sessions::WinRtApartment apartment(*runtime);
    return !listSessions(GetTickCount()).empty();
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
    const vexlo::sessions::Combase* runtime = combase();
    if (!runtime)
        return;
    const DWORD start = GetTickCount();
    const vexlo::sessions::WinRtApartment apartment(*runtime);
    for (const vexlo::sessions::ListedSession& listed : listSessions(start)) {
        if (listed.status != vexlo::sessions::kPlaying || isHostsOwn(listed.id) ||
            isRemembered(listed.id, listed.position))
            continue;
        const std::string why =
            remainingFor(start)
                ? vexlo::sessions::trySession(*listed.session.get(), true, remainingFor(start))
                : "timed out";
        if (!why.empty()) {
            logMessage("MediaPlayerAdapter::SessionsImpl::pauseMedia", __LINE__,
                       "Media session " + narrow(listed.id) + " did not pause: " + why);
            continue;
        }
        m_paused.push_back(Remembered{listed.id, listed.position, listed.sessionsOfId});
        logMessage("MediaPlayerAdapter::SessionsImpl::pauseMedia", __LINE__,
                   "Paused media session " + narrow(listed.id));
    }
}

void SessionsImpl::playMedia(int) {
    std::vector<Remembered> paused;
    paused.swap(m_paused); // forgotten whatever happens below
    const vexlo::sessions::Combase* runtime = combase();
    if (paused.empty() || !runtime)
        return;
    const DWORD start = GetTickCount();
    const vexlo::sessions::WinRtApartment apartment(*runtime);
    const std::vector<vexlo::sessions::ListedSession> listed = listSessions(start);
    std::vector<std::wstring> changedIds;
    for (const Remembered& session : paused) {
        size_t sessionsOfId = 0;
        const vexlo::sessions::ListedSession* now = nullptr;
        for (const vexlo::sessions::ListedSession& candidate : listed) {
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
        if (!now || now->status != vexlo::sessions::kPaused)
            continue;
        const std::string why =
            remainingFor(start)
                ? vexlo::sessions::trySession(*now->session.get(), false, remainingFor(start))
                : "timed out";
        logMessage("MediaPlayerAdapter::SessionsImpl::playMedia", __LINE__,
                   why.empty() ? "Resumed media session " + narrow(session.id)
                               : "Media session " + narrow(session.id) + " did not resume: " + why);
    }
}

void SessionsImpl::logMessage(const char* functionName, int line, const std::string& message) {
    if (const auto log = m_logManager.lock())
        log->writeLog(VexloLogManager::Info, functionName, line, message);
}

} // namespace MediaPlayerAdapter

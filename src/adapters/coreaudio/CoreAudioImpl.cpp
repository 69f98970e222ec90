/*
 * A pause request lists the audio sessions, asks the call policy about each one's app, and notes a
 * change in m_changed before it touches the volume or mute. A play request lists the sessions
 * again and hands each note to restoreChange, which tells whether the session was put back, left
 * alone, gone or failed. Both requests call restoreKept first, because keep() writes the same file
 * that holds what an earlier instance left. m_changed is the state the two share, and keep() has
 * to follow each change to it so that the file and the observer agree with it.
 */
#include "adapters/coreaudio/CoreAudioImpl.h"

#include <cmath>

#include "coreaudio/AppNames.h"
#include "coreaudio/AudioRestore.h"
#include "coreaudio/Ole32.h"
#include "policy/AppName.h"
#include "policy/CallPolicy.h"
#include "win/HresultText.h"
#include "win/LogText.h"
#include "win/TextConversion.h"

namespace MediaPlayerAdapter {

namespace {

using vexlo::coreaudio::Level;
using vexlo::coreaudio::ListedAudioSession;
// App names go to the log escaped, as every text from outside.
std::string narrow(const std::wstring& app) {
    return vexlo::win::narrow(vexlo::win::escapedForLog(app));
}

// Handed down to ole32() and restoreKept(), so that a line logged there names the request that led
// to it.
const char kPause[] = "MediaPlayerAdapter::CoreAudioImpl::pauseMedia";
const char kPlay[] = "MediaPlayerAdapter::CoreAudioImpl::playMedia";

// Rounds to the nearest whole percent, so 0.256 reads "26%". Only the log uses it; the volume that
// is set keeps its fraction.
std::string percent(float volume) {
    return std::to_string(int(std::lround(volume * 100.0f))) + "%";
}

} // namespace

CoreAudioImpl::CoreAudioImpl(std::weak_ptr<VexloLogManager::CLogManager> logManager,
                             PausedApps pausedApps)
    : m_logManager(std::move(logManager)), m_pausedApps(std::move(pausedApps)) {}

// Defined here, where Ole32.h is included: the header only declares Ole32, and the unique_ptr
// needs the complete type to delete it.
CoreAudioImpl::~CoreAudioImpl() = default;

// A kept file found at construction counts as open too, even when this call's policy lowers
// nothing, until the first request has dealt with it in restoreKept.
bool CoreAudioImpl::isMediaPlayerOpen() {
    return m_keptToRestore || !m_changed.empty() || vexlo::policy::currentCall().lowersOrMutes();
}

// Writes the whole list, not just the latest change, and tells the observer only after the file is
// written.
void CoreAudioImpl::keep() {
    m_kept.write(m_changed);
    if (m_observer)
        m_observer->changedSessionsChanged(m_changed);
}

void CoreAudioImpl::restoreKept(const char* functionName) {
    if (!m_keptToRestore)
        return;
    // Cleared before the work starts, so an instance makes one attempt only: neither a missing
    // ole32 nor a failed listing brings it back here.
    m_keptToRestore = false;
    const std::vector<vexlo::coreaudio::KeptChange> kept = m_kept.read();
    const vexlo::coreaudio::Ole32* runtime = ole32(functionName);
    if (!runtime)
        return;
    // Declared before `listed`, so that it is destroyed after it: the session interfaces are
    // released while the apartment still stands.
    const vexlo::coreaudio::Ole32::Apartment apartment(*runtime);
    HRESULT failure = S_OK;
    UINT endpoints = 0;
    const std::vector<ListedAudioSession> listed =
        vexlo::coreaudio::listAudioSessions(*runtime, failure, endpoints);
    // Sessions that could not be listed may still be as set: the file stays
    // for a later instance.
    if (FAILED(failure))
        return;
    const vexlo::coreaudio::AppNames names;
    for (const vexlo::coreaudio::KeptChange& change : kept) {
        HRESULT hr = S_OK;
        switch (vexlo::coreaudio::restoreChange(listed, change, names, hr)) {
        case vexlo::coreaudio::Restore::ChangedSince:
            logMessage(functionName, __LINE__,
                       "Audio session of " + narrow(change.app) +
                           " left changed by an earlier call was changed since: left as it is");
            break;
        case vexlo::coreaudio::Restore::Restored:
            logMessage(functionName, __LINE__,
                       "Restored the audio session of " + narrow(change.app) +
                           " left changed by an earlier call");
            break;
        // Neither outcome is logged, and neither keeps its entry: the write below empties the file
        // for these as well.
        case vexlo::coreaudio::Restore::Failed:
        case vexlo::coreaudio::Restore::Gone:
            break;
        }
    }
    // Written directly and not by keep(), since m_changed is untouched here and the observer has
    // nothing new to hear.
    m_kept.write({});
}

// The Ole32 object is made once and kept even when it is not available, so later requests do not
// make another, but each one logs the line again. The adapter owns what the pointer refers to;
// null tells the caller to give up its Core Audio work.
const vexlo::coreaudio::Ole32* CoreAudioImpl::ole32(const char* functionName) {
    if (!m_ole32)
        m_ole32 = std::make_unique<vexlo::coreaudio::Ole32>();
    if (m_ole32->available())
        return m_ole32.get();
    logMessage(functionName, __LINE__, "Core Audio is not available: no app lowered or muted");
    return nullptr;
}

// Process and endpoint must both match, so a process that also plays on a second endpoint is still
// taken there. Without this test a second pause request would lower on top: at level 25 a session
// at 80% goes to 20%, and would then go to 5% with 20% noted as the volume to restore.
bool CoreAudioImpl::remembered(const ListedAudioSession& session) const {
    for (const Changed& changed : m_changed) {
        if (changed.processId == session.processId && changed.endpoint == session.endpoint)
            return true;
    }
    return false;
}

void CoreAudioImpl::pauseMedia(int) {
    restoreKept(kPause);
    const vexlo::policy::CallPolicy& policy = vexlo::policy::currentCall();
    if (!policy.lowersOrMutes())
        return;
    const vexlo::coreaudio::Ole32* runtime = ole32(kPause);
    if (!runtime)
        return;
    const vexlo::coreaudio::Ole32::Apartment apartment(*runtime);
    HRESULT failure = S_OK;
    UINT endpoints = 0;
    std::vector<ListedAudioSession> listed =
        vexlo::coreaudio::listAudioSessions(*runtime, failure, endpoints);
    if (SUCCEEDED(failure) && endpoints == 0)
        logMessage(kPause, __LINE__,
                   "Core Audio lists no active render endpoint: no app lowered or muted");
    // A failure does not end the request, unlike in playMedia: the sessions that were listed are
    // still worked through below.
    if (FAILED(failure))
        logMessage(kPause, __LINE__,
                   "Core Audio failed (" + vexlo::win::hresultText(failure) +
                       "): apps of endpoints it could not list are not lowered or muted");
    // Asked once, at this moment, so the media sessions must be paused before this request for
    // their apps to be left out. Without a callback no app counts as paused.
    const std::vector<std::wstring> paused =
        m_pausedApps ? m_pausedApps() : std::vector<std::wstring>();
    const vexlo::coreaudio::AppNames names;
    for (ListedAudioSession& session : listed) {
        if (!session.active || session.systemSounds || session.processId == 0 ||
            session.processId == GetCurrentProcessId() || remembered(session))
            continue;
        const std::wstring app = names.appOf(session.processId);
        const vexlo::policy::Decision decision = policy.decisionFor(app);
        // An empty name means the process could not be matched to an app, and such a session is
        // left alone whatever the policy decided for the empty name.
        if (app.empty() || (decision.action != vexlo::policy::Action::Lower &&
                            decision.action != vexlo::policy::Action::Mute))
            continue;
        bool pausedByUs = false;
        for (const std::wstring& name : paused)
            pausedByUs = pausedByUs || vexlo::policy::sameAppName(name, app);
        if (pausedByUs)
            continue;
        // Starts as a copy of the present level, so the note describes both mute and volume
        // although only one of them changes. Lowering is relative: 0.8 at level 25 gives 0.2,
        // while muting leaves the volume at 0.8.
        Level set = session.level;
        if (decision.action == vexlo::policy::Action::Mute)
            set.muted = true;
        else
            set.volume = session.level.volume * float(decision.level) / 100.0f;
        // Holds the level to go back to and, after it, the level expected at the restore; a
        // session found at any other level by then counts as changed by someone else.
        m_changed.push_back({app, session.endpoint, session.processId, session.level, set});
        keep(); // before the change, should the host die in it
        const HRESULT hr = decision.action == vexlo::policy::Action::Mute
                               ? session.volume->SetMute(TRUE, nullptr)
                               : session.volume->SetMasterVolume(set.volume, nullptr);
        if (FAILED(hr)) {
            // Takes back the entry pushed just above, which is still the last one. The file is
            // rewritten too, so that no later restore looks for a change that never took place.
            m_changed.pop_back();
            keep();
            logMessage(kPause, __LINE__,
                       "Audio session of " + narrow(app) + " was not changed: failed " +
                           vexlo::win::hresultText(hr));
            continue;
        }
        logMessage(kPause, __LINE__,
                   decision.action == vexlo::policy::Action::Mute
                       ? "Muted the audio session of " + narrow(app)
                       : "Lowered the audio session of " + narrow(app) + " from " +
                             percent(session.level.volume) + " to " + percent(set.volume));
    }
}

void CoreAudioImpl::playMedia(int) {
    restoreKept(kPlay);
    // With nothing noted there is nothing to undo, so neither ole32 nor a listing is needed.
    if (m_changed.empty())
        return;
    const vexlo::coreaudio::Ole32* runtime = ole32(kPlay);
    if (!runtime)
        return;
    const vexlo::coreaudio::Ole32::Apartment apartment(*runtime);
    HRESULT failure = S_OK;
    UINT endpoints = 0;
    const std::vector<ListedAudioSession> listed =
        vexlo::coreaudio::listAudioSessions(*runtime, failure, endpoints);
    // A session on an endpoint that could not be listed may still be as
    // set: all stay remembered and kept, and the next resume tries again.
    if (FAILED(failure)) {
        logMessage(kPlay, __LINE__,
                   "Core Audio failed (" + vexlo::win::hresultText(failure) +
                       "): no audio session restored; they are tried again at the next resume");
        return;
    }
    // From here each session gets a single attempt, a failed one included. The kept file still
    // names them all until keep() at the end, so a host that dies in this loop leaves them to a
    // later instance.
    std::vector<Changed> changed;
    changed.swap(m_changed); // forgotten whatever happens below
    const vexlo::coreaudio::AppNames names;
    for (const Changed& session : changed) {
        HRESULT hr = S_OK;
        switch (vexlo::coreaudio::restoreChange(listed, session, names, hr)) {
        case vexlo::coreaudio::Restore::Gone:
            logMessage(kPlay, __LINE__,
                       "Audio session of " + narrow(session.app) + " is gone: nothing to restore");
            break;
        case vexlo::coreaudio::Restore::ChangedSince:
            logMessage(kPlay, __LINE__,
                       "Audio session of " + narrow(session.app) +
                           " was changed during the call: left as it is");
            break;
        case vexlo::coreaudio::Restore::Restored:
            logMessage(kPlay, __LINE__, "Restored the audio session of " + narrow(session.app));
            break;
        case vexlo::coreaudio::Restore::Failed:
            logMessage(kPlay, __LINE__,
                       "Audio session of " + narrow(session.app) + " was not restored: failed " +
                           vexlo::win::hresultText(hr));
            break;
        }
    }
    keep(); // nothing left changed: the file and the record are cleared
}

// The log manager is held weakly and locked for each line; once it is gone, messages are dropped
// and the audio work goes on.
void CoreAudioImpl::logMessage(const char* functionName, int line, const std::string& message) {
    if (const auto log = m_logManager.lock())
        log->writeLog(VexloLogManager::Info, functionName, line, message);
}

} // namespace MediaPlayerAdapter

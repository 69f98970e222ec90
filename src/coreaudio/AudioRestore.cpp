/*
 * Matches a kept change against listed sessions by identity, then by the level read when the list
 * was made, and undoes it through the sessions that pass both tests.
 */
#include "coreaudio/AudioRestore.h"

#include <cmath>

#include "policy/AppName.h"

namespace vexlo::coreaudio {

bool sameLevel(const Level& a, const Level& b) {
    // The slack is half a thousandth: KeptChanges stores 0.3337 as 334, which reads back as 0.334
    // and still matches.
    return a.muted == b.muted && std::fabs(a.volume - b.volume) < 0.0005f;
}

bool isSessionOf(const ListedAudioSession& session, const KeptChange& change,
                 const AppNames& names) {
    // A change read from the file has process 0, so the process test is skipped for it.
    return session.endpoint == change.endpoint &&
           (change.processId == 0 || session.processId == change.processId) &&
           vexlo::policy::sameAppName(names.appOf(session.processId), change.app);
}

HRESULT restoreLevel(ISimpleAudioVolume& volume, const KeptChange& change) {
    // One property is set back: with 0.8 unmuted before and 0.8 muted set, SetMute runs and the
    // volume is left alone.
    return change.before.muted != change.set.muted
               ? volume.SetMute(change.before.muted, nullptr)
               : volume.SetMasterVolume(change.before.volume, nullptr);
}

Restore restoreChange(const std::vector<ListedAudioSession>& listed, const KeptChange& change,
                      const AppNames& names, HRESULT& failure) {
    failure = S_OK;
    Restore result = Restore::Gone;
    for (const ListedAudioSession& session : listed) {
        if (!isSessionOf(session, change, names))
            continue;
        if (!sameLevel(session.level, change.set)) {
            // ChangedSince replaces only Gone, so it cannot hide an earlier session's Restored or
            // Failed.
            if (result == Restore::Gone)
                result = Restore::ChangedSince;
            continue;
        }
        const HRESULT hr = restoreLevel(*session.volume.get(), change);
        if (FAILED(hr))
            failure = hr;
        result = SUCCEEDED(hr) ? Restore::Restored : Restore::Failed;
    }
    return result;
}

} // namespace vexlo::coreaudio

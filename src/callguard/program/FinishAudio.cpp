#include "callguard/program/FinishAudio.h"

#include "coreaudio/AppNames.h"
#include "coreaudio/AudioRestore.h"
#include "coreaudio/Ole32.h"
#include "win/HresultText.h"
#include "win/LogText.h"
#include "win/TextConversion.h"

namespace vexlo::callguard::program {

namespace {

using vexlo::coreaudio::KeptChange;

std::string session(const KeptChange& change) {
    return "audio session of " + vexlo::win::narrow(vexlo::win::escapedForLog(change.app), CP_UTF8);
}

bool same(const KeptChange& a, const KeptChange& b) {
    return a.app == b.app && a.endpoint == b.endpoint &&
           vexlo::coreaudio::sameLevel(a.before, b.before) &&
           vexlo::coreaudio::sameLevel(a.set, b.set);
}

// The kept file less what this guard handled.
void clearKept(const std::vector<KeptChange>& handled) {
    const vexlo::coreaudio::KeptChanges file;
    if (!file.exists())
        return;
    std::vector<KeptChange> left;
    for (const KeptChange& kept : file.read()) {
        bool done = false;
        for (const KeptChange& change : handled)
            done = done || same(kept, change);
        if (!done)
            left.push_back(kept);
    }
    file.write(left);
}

} // namespace

std::vector<std::string> finishAudio(const std::vector<KeptChange>& changed) {
    const vexlo::coreaudio::Ole32 runtime;
    if (!runtime.available())
        return {"audio sessions: Core Audio is not available, none restored"};
    const vexlo::coreaudio::Ole32::Apartment apartment(runtime);
    HRESULT failure = S_OK;
    UINT endpoints = 0;
    const std::vector<vexlo::coreaudio::ListedAudioSession> listed =
        vexlo::coreaudio::listAudioSessions(runtime, failure, endpoints);
    if (FAILED(failure))
        return {"audio sessions: Core Audio failed (" + vexlo::win::hresultText(failure) +
                "), none restored: they stay kept for the next instance"};
    const vexlo::coreaudio::AppNames names;
    std::vector<std::string> lines;
    for (const KeptChange& change : changed) {
        HRESULT hr = S_OK;
        switch (vexlo::coreaudio::restoreChange(listed, change, names, hr)) {
        case vexlo::coreaudio::Restore::Restored:
            lines.push_back("restored the " + session(change));
            break;
        case vexlo::coreaudio::Restore::ChangedSince:
            lines.push_back(session(change) + " was changed during the call: left as it is");
            break;
        case vexlo::coreaudio::Restore::Gone:
            lines.push_back(session(change) + " is gone: nothing to restore");
            break;
        case vexlo::coreaudio::Restore::Failed:
            lines.push_back(session(change) + " was not restored: failed " +
                            vexlo::win::hresultText(hr));
            break;
        }
    }
    clearKept(changed);
    return lines;
}

} // namespace vexlo::callguard::program

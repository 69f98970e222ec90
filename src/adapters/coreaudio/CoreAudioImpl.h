#pragma once

// The Core Audio adapter: lowers or mutes, for the call, the audio sessions
// of the apps that the host's policy lowers or mutes, on every active
// render endpoint, and restores each one only while it is still exactly as
// it set it. An app heard without a media session is reached this way too.
//
// At pauseMedia it takes every session that is playing sound, but the
// system sounds, the host's own process, and the apps whose media session
// this call paused (told by `pausedApps`); it notes the session's volume
// and mute and sets the volume to the level times that volume, or mutes it.
// A session it changed already is not changed again on top. At playMedia a
// session that the user or the app changed meanwhile is left as it is, and
// one line says why. Apps that start playing during the call are left
// alone. What it changed is kept in a small file (KeptChanges.h) from
// before the change until the restore: the first request of a later
// library instance restores what a host that died left there, under the
// same rule, and clears it. ole32 is loaded for the first request that needs it, and kept
// until the adapter is destroyed; without it, or when the endpoints cannot
// be listed, the rest of the call goes on and one line says so (and what a
// resume could not restore so is tried again at the next).

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CLogManager.h"
#include "coreaudio/AudioSessionList.h"
#include "coreaudio/KeptChanges.h"
#include "interfaces/IMediaPlayerFunctions.h"

namespace vexlo::coreaudio {
class Ole32;
}

namespace MediaPlayerAdapter {

class CoreAudioImpl : public MediaPlayerInterface::IMediaPlayerFunctions {
public:
    // The apps (executable file names) whose media session the call paused.
    using PausedApps = std::function<std::vector<std::wstring>()>;

    CoreAudioImpl(std::weak_ptr<VexloLogManager::CLogManager> logManager, PausedApps pausedApps);
    ~CoreAudioImpl() override;

    void pauseMedia(int isExternal) override;
    void playMedia(int isExternal) override;
    // True while the call's policy lowers or mutes some app, and whenever a
    // changed session is remembered, so that the restore always comes.
    bool isMediaPlayerOpen() override;

    // A session the adapter changed: whose, where, before and as set.
    using Changed = vexlo::coreaudio::KeptChange;
    const std::vector<Changed>& changedSessions() const { return m_changed; }

    // Told what the adapter has changed and not restored, each time that
    // changes: before each change, and once the restore is done.
    class ChangeObserver {
    public:
        virtual void changedSessionsChanged(const std::vector<Changed>& changed) = 0;

    protected:
        ~ChangeObserver() = default;
    };
    void observeChanges(ChangeObserver* observer) { m_observer = observer; }

private:
    const vexlo::coreaudio::Ole32* ole32(const char* functionName);
    bool remembered(const vexlo::coreaudio::ListedAudioSession& session) const;
    // Restores what the kept file names and is still as set, then clears it.
    void restoreKept(const char* functionName);
    void keep();
    void logMessage(const char* functionName, int line, const std::string& message);

    std::weak_ptr<VexloLogManager::CLogManager> m_logManager;
    PausedApps m_pausedApps;
    ChangeObserver* m_observer = nullptr;
    std::unique_ptr<vexlo::coreaudio::Ole32> m_ole32;
    std::vector<Changed> m_changed;
    vexlo::coreaudio::KeptChanges m_kept;
    bool m_keptToRestore = m_kept.exists();
};

} // namespace MediaPlayerAdapter

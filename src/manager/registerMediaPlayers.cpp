/*
 * Builds the three media players that the manager drives, each an adapter wrapped in its guarded
 * player, and appends them to the caller's list. The adapters share one log manager. The Core
 * Audio adapter also gets a callback into the sessions adapter, so that it reads the paused apps
 * when it asks and not when it is built.
 */
#include "manager/registerMediaPlayers.h"

#include "adapters/coreaudio/CoreAudioImpl.h"
#include "adapters/sessions/SessionsImpl.h"
#include "adapters/wmp/WMPImpl.h"
#include "callguard/library/GuardedCoreAudioPlayer.h"
#include "callguard/library/GuardedSessionsPlayer.h"
#include "callguard/library/GuardedWmpPlayer.h"
#include "policy/AppName.h"

namespace VexloMediaPlayerManager {

void registerMediaPlayers(std::list<MediaPlayerInterface::IMediaPlayerFunctions*>& players,
                          const std::shared_ptr<VexloLogManager::CLogManager>& logManager) {
    players.push_back(new vexlo::callguard::library::GuardedWmpPlayer(
        MediaPlayerAdapter::WMPImpl::getInstance(logManager)));
    auto* sessions = new MediaPlayerAdapter::SessionsImpl(logManager);
    players.push_back(new vexlo::callguard::library::GuardedSessionsPlayer(sessions));
    // Core Audio last: it leaves alone the apps whose media session the call
    // paused. The players go together, so `sessions` outlives every request.
    players.push_back(new vexlo::callguard::library::GuardedCoreAudioPlayer(
        new MediaPlayerAdapter::CoreAudioImpl(logManager, [sessions] {
            std::vector<std::wstring> apps;
            // Each id is cut to the part after its last folder separator, the form that the
            // policy's app names take.
            for (const vexlo::sessions::PausedSession& paused : sessions->pausedSessions())
                apps.push_back(vexlo::policy::appNameOf(paused.id));
            return apps;
        })));
}

} // namespace VexloMediaPlayerManager

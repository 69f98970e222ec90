/*
 * Fills the manager's list with two guarded players, and since requests walk the list from the
 * front, the classic player is asked before the media sessions.
 */
#include "manager/registerMediaPlayers.h"

#include "adapters/sessions/SessionsImpl.h"
#include "adapters/wmp/WMPImpl.h"
#include "callguard/GuardedClassicPlayer.h"
#include "callguard/GuardedSessionsPlayer.h"

namespace VexloMediaPlayerManager {

void registerMediaPlayers(std::list<MediaPlayerInterface::IMediaPlayerFunctions*>& players,
                          const std::shared_ptr<VexloLogManager::CLogManager>& logManager) {
    // This adapter comes from its own getInstance, while the sessions adapter below is created
    // afresh.
    players.push_back(new vexlo::callguard::GuardedClassicPlayer(
        MediaPlayerAdapter::WMPImpl::getInstance(logManager)));
    players.push_back(new vexlo::callguard::GuardedSessionsPlayer(
        new MediaPlayerAdapter::SessionsImpl(logManager)));
}

} // namespace VexloMediaPlayerManager

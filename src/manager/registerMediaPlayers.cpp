#include "manager/registerMediaPlayers.h"

#include "adapters/sessions/SessionsImpl.h"
#include "adapters/wmp/WMPImpl.h"
#include "callguard/library/GuardedWmpPlayer.h"
#include "callguard/library/GuardedSessionsPlayer.h"

namespace VexloMediaPlayerManager {

void registerMediaPlayers(std::list<MediaPlayerInterface::IMediaPlayerFunctions*>& players,
                          const std::shared_ptr<VexloLogManager::CLogManager>& logManager) {
    players.push_back(new vexlo::callguard::library::GuardedWmpPlayer(
        MediaPlayerAdapter::WMPImpl::getInstance(logManager)));
    players.push_back(new vexlo::callguard::library::GuardedSessionsPlayer(
        new MediaPlayerAdapter::SessionsImpl(logManager)));
}

} // namespace VexloMediaPlayerManager

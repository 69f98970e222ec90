/*
 * Appends the adapter's instance to the end of the caller's list as a raw pointer; earlier entries
 * keep their places.
 */
#include "registerMediaPlayers.h"

#include "WMPImpl.h"

namespace VexloMediaPlayerManager {

void registerMediaPlayers(std::list<MediaPlayerInterface::IMediaPlayerFunctions*>& players,
                          const std::shared_ptr<VexloLogManager::CLogManager>& logManager) {
    players.push_back(MediaPlayerAdapter::WMPImpl::getInstance(logManager));
}

} // namespace VexloMediaPlayerManager

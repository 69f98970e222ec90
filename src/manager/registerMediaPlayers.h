#pragma once

// Where the manager gets its media players. The library registers the Windows
// Media Player adapter, then the system media sessions adapter, each with
// the call guard's record kept beside it, then the Core Audio adapter; a test build links its own
// players in their place.

#include <list>
#include <memory>

#include "CLogManager.h"
#include "interfaces/IMediaPlayerFunctions.h"

namespace VexloMediaPlayerManager {

// Appends the players that the manager drives, in the order it visits them.
// The manager deletes them in endConnectionWithMediaPlayers.
void registerMediaPlayers(std::list<MediaPlayerInterface::IMediaPlayerFunctions*>& players,
                          const std::shared_ptr<VexloLogManager::CLogManager>& logManager);

} // namespace VexloMediaPlayerManager

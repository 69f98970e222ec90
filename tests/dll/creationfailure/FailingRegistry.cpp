// A manager library whose first creation runs out of memory: the players are
// asked for once with no memory left, then again with none to give.

#include <new>

#include "manager/registerMediaPlayers.h"

namespace VexloMediaPlayerManager {

void registerMediaPlayers(std::list<MediaPlayerInterface::IMediaPlayerFunctions*>&,
                          const std::shared_ptr<VexloLogManager::CLogManager>&) {
    static bool outOfMemory = true;
    if (outOfMemory) {
        outOfMemory = false;
        throw std::bad_alloc();
    }
}

} // namespace VexloMediaPlayerManager

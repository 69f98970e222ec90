#pragma once

// The Windows Media Player adapter as the manager drives it, with the call
// guard's record kept beside it: before a request that may post a pause the
// guard is started (the first time) and the record set, so that a host that
// dies between the two still has its pause finished; after every request
// the record takes the adapter's paused-by-us record. Nothing else changes:
// every call reaches the adapter as it came.

#include "adapters/wmp/WMPImpl.h"
#include "interfaces/IMediaPlayerFunctions.h"

namespace vexlo::callguard {

class GuardedClassicPlayer : public MediaPlayerInterface::IMediaPlayerFunctions {
public:
    explicit GuardedClassicPlayer(MediaPlayerAdapter::WMPImpl* player) : m_player(player) {}
    // Deletes the adapter; the record stays as it was, for the guard.
    ~GuardedClassicPlayer() override;
    GuardedClassicPlayer(const GuardedClassicPlayer&) = delete;
    GuardedClassicPlayer& operator=(const GuardedClassicPlayer&) = delete;

    void pauseMedia(int isExternal) override;
    void playMedia(int isExternal) override;
    bool isMediaPlayerOpen() override { return m_player->isMediaPlayerOpen(); }

private:
    MediaPlayerAdapter::WMPImpl* m_player;
};

} // namespace vexlo::callguard

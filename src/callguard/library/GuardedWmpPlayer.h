#pragma once

// The Windows Media Player adapter as the manager drives it, with the call
// guard's record kept beside it: when the adapter is about to post a pause
// the guard is started (the first time) and the record set, so that a host
// that dies between the two still has its pause finished; after each post
// the record takes the adapter's paused-by-us record. Registered first, it
// is the player the manager asks first at every request whether it is open:
// there, once a request, a guard that has ended is replaced. Every call
// reaches the adapter as it came.

#include "adapters/wmp/WMPImpl.h"
#include "callguard/library/GuardedPlayer.h"

namespace vexlo::callguard::library {

class GuardedWmpPlayer : public GuardedPlayer<MediaPlayerAdapter::WMPImpl>,
                         private MediaPlayerAdapter::WMPImpl::PauseObserver {
public:
    explicit GuardedWmpPlayer(MediaPlayerAdapter::WMPImpl* player);

    bool isMediaPlayerOpen() override;
    void pauseMedia(int isExternal) override { m_player->pauseMedia(isExternal); }
    void playMedia(int isExternal) override { m_player->playMedia(isExternal); }

private:
    void aboutToPostPause() override;
    void pausedByUsChanged(bool pausedByUs) override;
};

} // namespace vexlo::callguard::library

#pragma once

// The Windows Media Player adapter as the manager drives it, with the call
// guard's record kept beside it: before a request that may post a pause the
// guard is started (the first time) and the record set, so that a host that
// dies between the two still has its pause finished; after every request
// the record takes the adapter's paused-by-us record. Every call reaches the
// adapter as it came.

#include "adapters/wmp/WMPImpl.h"
#include "callguard/library/GuardedPlayer.h"

namespace vexlo::callguard::library {

class GuardedWmpPlayer : public GuardedPlayer<MediaPlayerAdapter::WMPImpl> {
public:
    using GuardedPlayer::GuardedPlayer;

    void pauseMedia(int isExternal) override;
    void playMedia(int isExternal) override;
};

} // namespace vexlo::callguard::library

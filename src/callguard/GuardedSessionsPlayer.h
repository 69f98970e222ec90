#pragma once

// The sessions adapter as the manager drives it, with the call guard's
// record kept beside it: after every request the record takes the sessions
// that the adapter paused and has not resumed, and the first request that
// paused one starts the guard. Every call reaches the adapter as it came.

#include "adapters/sessions/SessionsImpl.h"
#include "callguard/GuardedPlayer.h"

namespace vexlo::callguard {

class GuardedSessionsPlayer : public GuardedPlayer<MediaPlayerAdapter::SessionsImpl> {
public:
    using GuardedPlayer::GuardedPlayer;

    void pauseMedia(int isExternal) override;
    void playMedia(int isExternal) override;
};

} // namespace vexlo::callguard

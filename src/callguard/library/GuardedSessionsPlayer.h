#pragma once

// The sessions adapter as the manager drives it, with the call guard's
// record kept beside it: the first pause request starts the guard while its
// sessions are being listed, and inside a pause request the record takes
// the sessions paused and not yet resumed each time they change (starting
// the guard there, should it not have been tried); after a resume it takes what is left, so that a
// host that ends in the middle of one still has the rest finished. Every call reaches the adapter
// as it came.

#include <vector>

#include "sessions/PausedSession.h"
#include "adapters/sessions/SessionsImpl.h"
#include "callguard/library/GuardedPlayer.h"

namespace vexlo::callguard::library {

class GuardedSessionsPlayer : public GuardedPlayer<MediaPlayerAdapter::SessionsImpl>,
                              private MediaPlayerAdapter::SessionsImpl::PauseObserver {
public:
    explicit GuardedSessionsPlayer(MediaPlayerAdapter::SessionsImpl* player);

    void pauseMedia(int isExternal) override { m_player->pauseMedia(isExternal); }
    void playMedia(int isExternal) override;

private:
    void pauseRequestStarted() override;
    void pausedSessionsChanged(const std::vector<vexlo::sessions::PausedSession>& paused) override;
};

} // namespace vexlo::callguard::library

#include "callguard/library/GuardedSessionsPlayer.h"

#include "callguard/library/CallGuard.h"

namespace vexlo::callguard::library {

GuardedSessionsPlayer::GuardedSessionsPlayer(MediaPlayerAdapter::SessionsImpl* player)
    : GuardedPlayer(player) {
    m_player->observePauses(this);
}

// The guard's start overlaps the listing that comes before any pause: it
// exists before the first pause is commanded, at no cost to the request.
void GuardedSessionsPlayer::pauseRequestStarted() {
    CallGuard::instance().recordStartingTheGuard();
}

void GuardedSessionsPlayer::pausedSessionsChanged(
    const std::vector<vexlo::sessions::PausedSession>& paused) {
    if (vexlo::callguard::record::CallRecord* record =
            CallGuard::instance().recordStartingTheGuard())
        vexlo::callguard::record::writeSessions(*record, paused);
}

void GuardedSessionsPlayer::playMedia(int isExternal) {
    m_player->playMedia(isExternal);
    if (vexlo::callguard::record::CallRecord* record = CallGuard::instance().record())
        vexlo::callguard::record::writeSessions(*record, m_player->pausedSessions());
}

} // namespace vexlo::callguard::library

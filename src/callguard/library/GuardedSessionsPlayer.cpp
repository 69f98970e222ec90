#include "callguard/library/GuardedSessionsPlayer.h"

#include "callguard/library/CallGuard.h"

namespace vexlo::callguard::library {

GuardedSessionsPlayer::GuardedSessionsPlayer(MediaPlayerAdapter::SessionsImpl* player)
    : GuardedPlayer(player) {
    m_player->observePauses(this);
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

/*
 * Copies the adapter's list of paused sessions into the record, on each change the adapter reports
 * and again after a resume.
 */
#include "callguard/GuardedSessionsPlayer.h"

#include "callguard/CallGuard.h"

namespace vexlo::callguard {

GuardedSessionsPlayer::GuardedSessionsPlayer(MediaPlayerAdapter::SessionsImpl* player)
    : GuardedPlayer(player) {
    m_player->observePauses(this);
}

void GuardedSessionsPlayer::pausedSessionsChanged(
    const std::vector<vexlo::sessions::PausedSession>& paused) {
    if (vexlo::callrecord::CallRecord* record = CallGuard::instance().recordStartingTheGuard())
        vexlo::callrecord::writeSessions(*record, paused);
}

void GuardedSessionsPlayer::playMedia(int isExternal) {
    m_player->playMedia(isExternal);
    // Uses record(), not recordStartingTheGuard(): a resume alone is no reason to start a guard.
    if (vexlo::callrecord::CallRecord* record = CallGuard::instance().record())
        vexlo::callrecord::writeSessions(*record, m_player->pausedSessions());
}

} // namespace vexlo::callguard

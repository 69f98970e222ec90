#include "callguard/GuardedSessionsPlayer.h"

#include "callguard/CallGuard.h"

namespace vexlo::callguard {

void GuardedSessionsPlayer::pauseMedia(int isExternal) {
    m_player->pauseMedia(isExternal);
    const auto& paused = m_player->pausedSessions();
    vexlo::callrecord::CallRecord* record = paused.empty()
                                                ? CallGuard::instance().record()
                                                : CallGuard::instance().recordStartingTheGuard();
    if (record)
        vexlo::callrecord::writeSessions(*record, paused);
}

void GuardedSessionsPlayer::playMedia(int isExternal) {
    m_player->playMedia(isExternal);
    if (vexlo::callrecord::CallRecord* record = CallGuard::instance().record())
        vexlo::callrecord::writeSessions(*record, m_player->pausedSessions());
}

} // namespace vexlo::callguard

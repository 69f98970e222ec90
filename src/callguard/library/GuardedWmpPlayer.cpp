#include "callguard/library/GuardedWmpPlayer.h"

#include "callguard/library/CallGuard.h"

namespace vexlo::callguard::library {

GuardedWmpPlayer::GuardedWmpPlayer(MediaPlayerAdapter::WMPImpl* player) : GuardedPlayer(player) {
    m_player->observePauses(this);
}

void GuardedWmpPlayer::aboutToPostPause() {
    if (vexlo::callguard::record::CallRecord* record =
            CallGuard::instance().recordStartingTheGuard())
        vexlo::callguard::record::writeWmpPaused(*record, true);
}

void GuardedWmpPlayer::pausedByUsChanged(bool pausedByUs) {
    if (vexlo::callguard::record::CallRecord* record = CallGuard::instance().record())
        vexlo::callguard::record::writeWmpPaused(*record, pausedByUs);
}

bool GuardedWmpPlayer::isMediaPlayerOpen() {
    CallGuard::instance().replaceAnEndedGuard();
    return m_player->isMediaPlayerOpen();
}

} // namespace vexlo::callguard::library

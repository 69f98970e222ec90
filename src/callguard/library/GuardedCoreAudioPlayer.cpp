#include "callguard/library/GuardedCoreAudioPlayer.h"

#include "callguard/library/CallGuard.h"

namespace vexlo::callguard::library {

GuardedCoreAudioPlayer::GuardedCoreAudioPlayer(MediaPlayerAdapter::CoreAudioImpl* player)
    : GuardedPlayer(player) {
    m_player->observeChanges(this);
}

void GuardedCoreAudioPlayer::changedSessionsChanged(
    const std::vector<MediaPlayerAdapter::CoreAudioImpl::Changed>& changed) {
    vexlo::callguard::record::CallRecord* record =
        changed.empty() ? CallGuard::instance().record()
                        : CallGuard::instance().recordStartingTheGuard();
    if (record)
        vexlo::callguard::record::writeAudioChanges(*record, changed);
}

} // namespace vexlo::callguard::library

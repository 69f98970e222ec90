#include "callguard/library/GuardedWmpPlayer.h"

#include "callguard/library/CallGuard.h"

namespace vexlo::callguard::library {

namespace {

void noteTheAdapter() {
    if (vexlo::callguard::record::CallRecord* record = CallGuard::instance().record())
        vexlo::callguard::record::writeWmpPaused(*record,
                                                 MediaPlayerAdapter::WMPImpl::isPausedByUs());
}

} // namespace

void GuardedWmpPlayer::pauseMedia(int isExternal) {
    // Only a request without a pause of ours pending, in a call that pauses
    // the player, may post one.
    if (!MediaPlayerAdapter::WMPImpl::isPausedByUs() &&
        MediaPlayerAdapter::WMPImpl::pausesThisCall()) {
        if (vexlo::callguard::record::CallRecord* record =
                CallGuard::instance().recordStartingTheGuard())
            vexlo::callguard::record::writeWmpPaused(*record, true);
    }
    m_player->pauseMedia(isExternal);
    noteTheAdapter();
}

void GuardedWmpPlayer::playMedia(int isExternal) {
    m_player->playMedia(isExternal);
    noteTheAdapter();
}

} // namespace vexlo::callguard::library

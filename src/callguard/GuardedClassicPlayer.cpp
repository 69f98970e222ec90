#include "callguard/GuardedClassicPlayer.h"

#include "callguard/CallGuard.h"

namespace vexlo::callguard {

namespace {

void noteTheAdapter() {
    if (vexlo::callrecord::CallRecord* record = CallGuard::instance().record())
        vexlo::callrecord::writeClassicPaused(*record, MediaPlayerAdapter::WMPImpl::isPausedByUs());
}

} // namespace

void GuardedClassicPlayer::pauseMedia(int isExternal) {
    // Only a request without a pause of ours pending, in a call that pauses
    // the player, may post one.
    if (!MediaPlayerAdapter::WMPImpl::isPausedByUs() &&
        MediaPlayerAdapter::WMPImpl::pausesThisCall()) {
        if (vexlo::callrecord::CallRecord* record = CallGuard::instance().recordStartingTheGuard())
            vexlo::callrecord::writeClassicPaused(*record, true);
    }
    m_player->pauseMedia(isExternal);
    noteTheAdapter();
}

void GuardedClassicPlayer::playMedia(int isExternal) {
    m_player->playMedia(isExternal);
    noteTheAdapter();
}

} // namespace vexlo::callguard

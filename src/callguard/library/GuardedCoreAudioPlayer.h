#pragma once

// The Core Audio adapter as the manager drives it, with the call guard's
// record kept beside it: before each change the adapter makes, and once its
// restore is done, the record takes what is changed and not restored
// (starting the guard there, should it not have been tried), so that a host
// that dies mid-call still has its lowered and muted sessions restored.
// Every call reaches the adapter as it came.

#include <vector>

#include "adapters/coreaudio/CoreAudioImpl.h"
#include "callguard/library/GuardedPlayer.h"

namespace vexlo::callguard::library {

class GuardedCoreAudioPlayer : public GuardedPlayer<MediaPlayerAdapter::CoreAudioImpl>,
                               private MediaPlayerAdapter::CoreAudioImpl::ChangeObserver {
public:
    explicit GuardedCoreAudioPlayer(MediaPlayerAdapter::CoreAudioImpl* player);

    void pauseMedia(int isExternal) override { m_player->pauseMedia(isExternal); }
    void playMedia(int isExternal) override { m_player->playMedia(isExternal); }

private:
    void changedSessionsChanged(
        const std::vector<MediaPlayerAdapter::CoreAudioImpl::Changed>& changed) override;
};

} // namespace vexlo::callguard::library

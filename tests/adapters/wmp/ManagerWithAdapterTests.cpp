// The manager with the real adapter: a player closed during a call. The
// manager is one per process, so this suite runs in a process of its own.

#include "adapters/wmp/AdapterFixture.h"
#include "CMediaPlayerManager.h"
#include "harness/TestWindow.h"

using namespace vexlo::adaptertest;
using namespace vexlo::harness;
using testing::ElementsAre;

namespace {

TEST(ManagerWithAdapter, APlayerClosedDuringACallKeepsThePauseUntilTheNextResume) {
    EndProcessesOnExit remotingEnds(kRemotingName);
    RecorderLog recorder;
    auto log = VexloLogManager::CLogManager::inMemory();
    auto manager = VexloMediaPlayerManager::CMediaPlayerManager::getInstance(log);
    auto player = std::make_unique<TestWindow>(kPlayerClass, kPlayerTitle);

    manager->pauseMedia(0);
    ASSERT_THAT(recorder.waitForMessages(1, 3000), ElementsAre(kPauseReceived));

    player.reset(); // closed during the call: the resume is not forwarded
    manager->playMedia(0);
    EXPECT_TRUE(MediaPlayerAdapter::WMPImplTestAccess::mediaPausedByUs());

    player = std::make_unique<TestWindow>(kPlayerClass, kPlayerTitle);
    manager->pauseMedia(0); // still paused by us: nothing posted
    manager->playMedia(0);
    EXPECT_THAT(recorder.waitForMessages(3, 3000), ElementsAre(kPauseReceived, kPlayReceived));
    EXPECT_FALSE(MediaPlayerAdapter::WMPImplTestAccess::mediaPausedByUs());

    manager->endConnectionWithMediaPlayers();
    EXPECT_EQ(endProcessesNamed(kRemotingName), 1);
}

} // namespace

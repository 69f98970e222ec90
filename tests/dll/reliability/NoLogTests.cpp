// A manager made without a log manager serves every request.

#include "dll/reliability/BlackBoxHost.h"
#include "harness/LogTexts.h"

using namespace vexlo::blackbox;
using namespace vexlo::harness;
using testing::ElementsAre;

namespace {

// The one manager of this suite's process is made without a log manager.
TEST(NoLog, EveryRequestWorksWithoutALog) {
    endProcessesNamed(kRemotingName);
    EndProcessesOnExit remotingEnds(kRemotingName);
    RecorderLog recorder;
    auto player = std::make_unique<TestWindow>(kPlayerClass, kPlayerTitle);
    auto manager = VexloMediaPlayerManager::CMediaPlayerManager::getInstance(nullptr);
    for (int call = 0; call < 2; ++call) {
        manager->pauseMedia(0);
        manager->playMedia(1);
    }
    recorder.waitForMessages(4, kArrivalMs);
    EXPECT_THAT(recorder.waitForMessages(5, kExtraMessageMs),
                ElementsAre(kPauseReceived, kPlayReceived, kPauseReceived, kPlayReceived));
    manager->endConnectionWithMediaPlayers();
    manager->pauseMedia(0);
    EXPECT_EQ(endProcessesNamed(kRemotingName), 1);
}

} // namespace

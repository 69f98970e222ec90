// Requests queued behind a slow one.

#include <ostream>

#include "remoting/PlayerStateSuite.h"

using namespace vexlo::harness;
using namespace vexlo::remotingtest;

namespace {

// Requests queued behind a slow one are served in the order they came: the
// library's pause, then another host's play and pause posted while it runs.
// With SlowPumps the control's slow calls dispatch the worker's messages and
// so swallow the wake messages of those two: they are served all the same.
struct QueuedCase {
    const char* name;
    DWORD slowPumps;
};

void PrintTo(const QueuedCase& c, std::ostream* out) {
    *out << c.name;
}

class PlayerStateQueued : public PlayerState, public testing::WithParamInterface<QueuedCase> {};

TEST_P(PlayerStateQueued, RequestsBehindASlowOneAreServedInOrder) {
    setSetting(L"Mode", L"remote");
    setNumber(L"SlowMs", 300);
    setNumber(L"SlowPumps", GetParam().slowPumps);
    StandinPlayer& player = openPlayer("playing");
    s_manager->pauseMedia(0);
    const HWND remoting = FindWindowW(nullptr, kRemotingTitle);
    ASSERT_TRUE(remoting);
    PostMessageW(remoting, kPlayMessage, 0, 0);
    PostMessageW(remoting, kPauseMessage, 0, 0);
    EXPECT_THAT(remotingLines(3), testing::ElementsAre(kPausedIt, kResumedIt, kPausedIt));
    EXPECT_THAT(events(), testing::ElementsAre(kControlPause, kControlPlay, kControlPause));
    EXPECT_EQ(player.operate(vexlo::standins::kReadState), kPaused);
}

INSTANTIATE_TEST_SUITE_P(Queues, PlayerStateQueued,
                         testing::Values(QueuedCase{"KeepTheirOrder", 0},
                                         QueuedCase{"AreServedWhenTheirWakeIsSwallowed", 1}),
                         [](const testing::TestParamInfo<QueuedCase>& info) {
                             return info.param.name;
                         });

} // namespace

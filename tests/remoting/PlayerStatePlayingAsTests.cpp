// Every state the control may report as playing.

#include <wmp.h>

#include <ostream>
#include <string>

#include "remoting/PlayerStateSuite.h"

using namespace vexlo::harness;
using namespace vexlo::remotingtest;

namespace {

// Every state in which sound plays or is about to, as the control may report
// a playing player: paused at the call's start, resumed at its end.
struct PlayingAsCase {
    const char* name;
    WMPPlayState state;
    const char* named; // as the remoting program names it
};

void PrintTo(const PlayingAsCase& c, std::ostream* out) {
    *out << c.name;
}

class PlayerStatePlayingAs : public PlayerState,
                             public testing::WithParamInterface<PlayingAsCase> {};

TEST_P(PlayerStatePlayingAs, IsPausedAndResumed) {
    setSetting(L"Mode", L"remote");
    setNumber(L"PlayingAs", GetParam().state);
    StandinPlayer& player = openPlayer("playing");
    s_manager->pauseMedia(0);
    s_manager->playMedia(0);
    EXPECT_THAT(remotingLines(2),
                testing::ElementsAre(
                    std::string("pause: player ") + GetParam().named + ", paused it", kResumedIt));
    EXPECT_THAT(events(), testing::ElementsAre(kControlPause, kControlPlay));
    EXPECT_EQ(player.operate(vexlo::standins::kReadState), kPlaying);
}

INSTANTIATE_TEST_SUITE_P(
    States, PlayerStatePlayingAs,
    testing::Values(PlayingAsCase{"Buffering", wmppsBuffering, "buffering"},
                    PlayingAsCase{"Waiting", wmppsWaiting, "waiting"},
                    PlayingAsCase{"ScanForward", wmppsScanForward, "scanning forward"},
                    PlayingAsCase{"ScanReverse", wmppsScanReverse, "scanning back"},
                    PlayingAsCase{"Transitioning", wmppsTransitioning, "transitioning"},
                    PlayingAsCase{"Reconnecting", wmppsReconnecting, "reconnecting"}),
    [](const testing::TestParamInfo<PlayingAsCase>& info) { return info.param.name; });

} // namespace

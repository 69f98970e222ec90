// A slow session, or one that never answers, among fast ones.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "adapters/sessions/SessionsReliabilitySuite.h"
#include "harness/StandinPlayer.h"
#include "standins/common/StandinProtocol.h"

using namespace vexlo::sessionstest;
using testing::UnorderedElementsAre;
using vexlo::harness::StandinPlayer;

namespace {

// Pauses three playing sessions, one of which is slow or never answers, and checks that the other
// two are paused and later resumed all the same. Each row names the laggard's mode and the log
// line the adapter should write for it.
struct LaggardCase {
    const char* name;
    const char* mode;
    const char* line; // the adapter's line for it
};

class SessionsLaggard : public SessionsReliability,
                        public testing::WithParamInterface<LaggardCase> {};

TEST_P(SessionsLaggard, AmongFastOnesLeavesThemPausedInTime) {
    StandinPlayer first("playing", "First.exe");
    StandinPlayer laggard("playing", "Laggard.exe", GetParam().mode);
    StandinPlayer last("playing", "Last.exe");
    s_manager->pauseMedia(0);
    // In the provider's order, which is its own.
    EXPECT_THAT(adapterLines(),
                UnorderedElementsAre("Paused media session First.exe", GetParam().line,
                                     "Paused media session Last.exe"));
    // The laggard's state is not read, because it depends on the mode: a slow one pauses, one that
    // never answers does not.
    EXPECT_EQ(first.operate(vexlo::standins::kReadState), vexlo::standins::kPaused);
    EXPECT_EQ(last.operate(vexlo::standins::kReadState), vexlo::standins::kPaused);
    // The resume must reach both fast sessions even when the laggard's pause timed out.
    s_manager->playMedia(0);
    EXPECT_EQ(first.operate(vexlo::standins::kReadState), vexlo::standins::kPlaying);
    EXPECT_EQ(last.operate(vexlo::standins::kReadState), vexlo::standins::kPlaying);
}

// Slow ends in the ordinary paused line; NeverAnswering ends in a timeout line, so the request
// gives up on it.
INSTANTIATE_TEST_SUITE_P(
    Modes, SessionsLaggard,
    testing::Values(LaggardCase{"Slow", "slow", "Paused media session Laggard.exe"},
                    LaggardCase{"NeverAnswering", "never",
                                "Media session Laggard.exe did not pause: timed out"}),
    [](const testing::TestParamInfo<LaggardCase>& info) { return info.param.name; });

} // namespace

// The remoting program's own pause is forgotten at its resume, and a slow
// control neither blocks its window nor reorders the requests.

#include <string>
#include <vector>

#include "harness/LogTexts.h"

#include "remoting/PlayerStateSuite.h"

using namespace vexlo::harness;
using namespace vexlo::remotingtest;
using testing::ElementsAreArray;

namespace {

// What this program paused is forgotten at its resume: a play after a play
// (another host's) resumes nothing, so the user's pause after the call holds.
TEST_F(PlayerState, APlayAfterAPlayResumesNothing) {
    setSetting(L"Mode", L"remote");
    StandinPlayer& player = openPlayer("playing");
    s_manager->pauseMedia(0);
    s_manager->playMedia(0);
    EXPECT_THAT(remotingLines(2), ElementsAreArray({kPausedIt, kResumedIt}));
    player.operate(vexlo::standins::kUserPause);
    PostMessageW(FindWindowW(nullptr, kRemotingTitle), kPlayMessage, 0, 0);
    EXPECT_THAT(remotingLines(3), ElementsAreArray({kPausedIt, kResumedIt, kNothingOurs}));
    EXPECT_THAT(events(), testing::ElementsAre(kControlPause, kControlPlay, "user pause paused"));
    EXPECT_EQ(player.operate(vexlo::standins::kReadState), kPaused);
}

// A control slow in every call: the remoting window still answers at once,
// the requests keep their order, and the library's waits and lines are its own.
TEST_F(PlayerState, ASlowControlKeepsTheWindowAnsweringAndTheRequestsInOrder) {
    setSetting(L"Mode", L"remote");
    setNumber(L"SlowMs", 300);
    openPlayer("playing");
    s_manager->pauseMedia(0);
    // The control takes seconds for the request; the library has returned.
    EXPECT_THAT(events(), testing::IsEmpty());
    DWORD_PTR result = 0;
    const DWORD before = GetTickCount();
    EXPECT_TRUE(SendMessageTimeoutW(FindWindowW(nullptr, kRemotingTitle), WM_NULL, 0, 0,
                                    SMTO_ABORTIFHUNG, 1000, &result));
    EXPECT_LT(GetTickCount() - before, 1000u);
    s_manager->playMedia(0);
    EXPECT_THAT(remotingLines(2), ElementsAreArray({kPausedIt, kResumedIt}));
    EXPECT_THAT(events(), ElementsAreArray({kControlPause, kControlPlay}));
    const auto lines = vexlo::harness::messagesOf(s_log->takeRecords());
    EXPECT_THAT(lines,
                testing::ElementsAre(vexlo::harness::kPauseStart, testing::StartsWith("filepath"),
                                     vexlo::harness::kRemotingStarted, vexlo::harness::kPauseSent,
                                     vexlo::harness::kPlayStart, vexlo::harness::kPlaySent));
}

} // namespace

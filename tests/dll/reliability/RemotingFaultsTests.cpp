// Faults of the remoting program during calls: the library survives each and
// leaves the player as its paused-by-us rule says.

#include "dll/reliability/BlackBoxHost.h"
#include "standins/common/StandinProtocol.h"

using namespace vexlo::blackbox;
using namespace vexlo::harness;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using RemotingFaults = BlackBoxHost;

// The pause is remembered by the library, not by the killed program, so the play is still due and
// starts a second copy to deliver it.
TEST_F(RemotingFaults, KilledBetweenPauseAndResumeItIsStartedAgainAndGetsThePlay) {
    s_manager->pauseMedia(0);
    ASSERT_THAT(messages(1), ElementsAre(kPauseReceived));
    // The pause must have arrived before this, or killing the program could lose it.
    ASSERT_EQ(endProcessesNamed(kRemotingName), 1);
    s_manager->playMedia(0);
    EXPECT_THAT(messages(2), ElementsAre(kPauseReceived, kPlayReceived));
    EXPECT_EQ(m_recorder.starts().size(), 2u);
    EXPECT_THAT(adapterLines(), ElementsAre(kPauseSent, kPlaySent));
}

// The variable is set before the pause because a started process normally takes its environment
// from its parent at that moment.
TEST_F(RemotingFaults, AWindowWithinTheAttemptIsFoundByTheSameRequest) {
    SetEnvironmentVariableW(vexlo::standins::kRecorderWindow, L"250");
    s_manager->pauseMedia(0);
    // Read straight after the call, so the pause was sent by this request and not by a later one.
    EXPECT_THAT(adapterLines(), ElementsAre(kPauseSent));
    s_manager->playMedia(0);
    EXPECT_THAT(messages(2), ElementsAre(kPauseReceived, kPlayReceived));
    EXPECT_EQ(m_recorder.starts().size(), 1u);
}

// A pause that could not be sent does not count as paused by us, so the second pause is posted
// instead of being skipped.
TEST_F(RemotingFaults, AWindowTooLateIsFoundByTheNextRequestWithoutAnotherStart) {
    SetEnvironmentVariableW(vexlo::standins::kRecorderWindow, L"900");
    s_manager->pauseMedia(0);
    EXPECT_THAT(adapterLines(), IsEmpty()) << "nothing can be posted before the window shows";
    // Without this wait, the second pause could also come before the window and send nothing.
    ASSERT_TRUE(m_recorder.waitForWindow(10000));
    s_manager->pauseMedia(0);
    s_manager->playMedia(0);
    EXPECT_THAT(messages(2), ElementsAre(kPauseReceived, kPlayReceived));
    EXPECT_EQ(m_recorder.starts().size(), 1u);
    // The earlier read emptied the log, so these two lines belong to the later requests.
    EXPECT_THAT(adapterLines(), ElementsAre(kPauseSent, kPlaySent));
}

} // namespace

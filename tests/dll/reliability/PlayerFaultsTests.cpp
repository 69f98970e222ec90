// Faults of the player during calls: the library survives each and leaves
// the player as its paused-by-us rule says.

#include "dll/reliability/BlackBoxHost.h"
#include "standins/common/StandinProtocol.h"

using namespace vexlo::blackbox;
using namespace vexlo::harness;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using PlayerFaults = BlackBoxHost;

TEST_F(PlayerFaults, ClosedDuringACallTheResumeWaitsForTheNextCall) {
    s_manager->pauseMedia(0);
    closePlayer();
    s_manager->playMedia(0); // not forwarded: no player
    EXPECT_THAT(messages(1), ElementsAre(kPauseReceived));
    openPlayer();
    s_manager->pauseMedia(0); // still paused by us: nothing posted
    s_manager->playMedia(0);
    EXPECT_THAT(messages(2), ElementsAre(kPauseReceived, kPlayReceived));
    EXPECT_THAT(adapterLines(), ElementsAre(kPauseSent, kPlaySent));
}

TEST_F(PlayerFaults, OpenedDuringACallIsNotResumedSinceItWasNotPaused) {
    closePlayer();
    s_manager->pauseMedia(0);
    // A started process is listed once CreateProcess has returned.
    EXPECT_THAT(processesNamed(kRemotingName), IsEmpty()) << "started with no player open";
    openPlayer();
    s_manager->playMedia(0); // connects, which starts the remoting program, and posts nothing
    EXPECT_THAT(messages(0), IsEmpty());
    EXPECT_EQ(m_recorder.starts().size(), 1u);
    EXPECT_THAT(adapterLines(), IsEmpty());
}

} // namespace

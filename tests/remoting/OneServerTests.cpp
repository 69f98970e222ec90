// One remoting program serves per session and desktop, however many are
// started and from which folder: through the real DLL in hosts of their own
// and the shipped remoting program, with the stand-in player (reached by its
// media keys: no control is registered here).

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "harness/Processes.h"
#include "harness/ProgramFolder.h"
#include "harness/StandinPlayer.h"
#include "harness/Waiting.h"
#include "harness/WireLiterals.h"
#include "remoting/MeetingHosts.h"
#include "remoting/OneServerSuite.h"
#include "remoting/RemotingPrograms.h"
#include "standins/common/StandinProtocol.h"
#include "win/UniqueHandle.h"

using namespace vexlo::harness;
using namespace vexlo::remotingtest;
using testing::ElementsAre;
using vexlo::win::UniqueHandle;

namespace {

const int kMeetingRounds = 12; // enough to meet the moment at which two programs once both served

// Two hosts whose first calls come at the same moment, with no remoting
// program running, each starting one: one program serves both calls, and the
// player plays again once both have ended.
TEST_F(OneServer, TwoHostsWhoseFirstCallsMeet) {
    for (int round = 0; round < kMeetingRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        endProcessesNamed(kRemotingName);
        // Every other round the second host's component starts it from "External".
        const MeetingHosts hosts(L"VexloMeeting." + std::to_wstring(GetCurrentProcessId()) + L"." +
                                     std::to_wstring(round),
                                 {false, round % 2 == 1});
        ASSERT_TRUE(hosts.ready());
        hosts.pause(); // both calls at once
        const std::vector<std::string> pauses = playerEvents(1);
        EXPECT_THAT(pauses, testing::Each(kPauseKey));
        EXPECT_NE(servingProgram(), nullptr);
        hosts.play();
        EXPECT_TRUE(hosts.exited());
        EXPECT_THAT(playerEvents(1), ElementsAre(kPlayKey));
        EXPECT_EQ(m_player->operate(vexlo::standins::kReadState), vexlo::standins::kPlaying)
            << "the call's resume was lost";
        EXPECT_NE(servingProgram(), nullptr);
        if (HasFailure())
            return;
    }
}

} // namespace

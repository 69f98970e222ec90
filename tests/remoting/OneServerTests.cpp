// One remoting program serves per session and desktop, however many are
// started and from which folder: through the real DLL in hosts of their own
// and the shipped remoting program, with the stand-in player (reached by its
// media keys: no control is registered here).

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "harness/ChildProcess.h"
#include "harness/Processes.h"
#include "harness/ProgramFolder.h"
#include "harness/StandinPlayer.h"
#include "harness/Waiting.h"
#include "harness/WireLiterals.h"
#include "remoting/MeetingHosts.h"
#include "remoting/RemotingPrograms.h"
#include "standins/common/StandinProtocol.h"
#include "win/UniqueHandle.h"

using namespace vexlo::harness;
using namespace vexlo::remotingtests;
using testing::ElementsAre;
using testing::IsEmpty;
using vexlo::win::UniqueHandle;

namespace {

const int kMeetingRounds = 12; // enough to meet the moment at which two programs once both served

class OneServer : public RemotingSuite {};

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

enum class Second { AtOnce, DuringTheHandOver, WhileTheFirstServes };

struct HandStartRow {
    const char* name;
    const wchar_t* firstFolder;
    const wchar_t* secondFolder;
    Second when;
};

void PrintTo(const HandStartRow& row, std::ostream* out) {
    *out << row.name;
}

class OneServerStartedTwice : public OneServer, public testing::WithParamInterface<HandStartRow> {};

// The program started by hand a second time, from either folder, at any
// moment: one serves, each request once, and one close ends it.
TEST_P(OneServerStartedTwice, ServesOnceAndOneCloseEndsIt) {
    const ChildProcess first(startProgram(remotingPath(GetParam().firstFolder)));
    ASSERT_TRUE(first);
    if (GetParam().when == Second::DuringTheHandOver)
        waitUntil([] { return processesNamed(kRemotingName).size() >= 2; }, kGenerousMs);
    if (GetParam().when == Second::WhileTheFirstServes) {
        ASSERT_NE(servingAfter({first.get()}), nullptr);
    }
    const ChildProcess second(startProgram(remotingPath(GetParam().secondFolder)));
    ASSERT_TRUE(second);
    const HWND serving = servingAfter({first.get(), second.get()});
    ASSERT_NE(serving, nullptr);
    PostMessageW(serving, kPauseMessage, 0, 0);
    EXPECT_THAT(playerEvents(1), ElementsAre(kPauseKey));
    PostMessageW(serving, kPlayMessage, 0, 0);
    EXPECT_THAT(playerEvents(1), ElementsAre(kPlayKey));
    PostMessageW(serving, WM_CLOSE, 0, 0);
    EXPECT_TRUE(waitUntil([] { return processesNamed(kRemotingName).empty(); }, kGenerousMs))
        << "a program was left running after the close";
    EXPECT_THAT(titledOwners(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Moments, OneServerStartedTwice,
    testing::Values(HandStartRow{"AtOnceFromOneFolder", kMediaInterfaceFolderW,
                                 kMediaInterfaceFolderW, Second::AtOnce},
                    HandStartRow{"AtOnceFromBothFolders", kMediaInterfaceFolderW, kExternalFolderW,
                                 Second::AtOnce},
                    HandStartRow{"DuringTheHandOver", kExternalFolderW, kMediaInterfaceFolderW,
                                 Second::DuringTheHandOver},
                    HandStartRow{"WhileTheFirstServes", kMediaInterfaceFolderW, kExternalFolderW,
                                 Second::WhileTheFirstServes}),
    [](const testing::TestParamInfo<HandStartRow>& info) { return info.param.name; });

} // namespace

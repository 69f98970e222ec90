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

#include "harness/ChildProcess.h"
#include "harness/Processes.h"
#include "harness/ProgramFolder.h"
#include "harness/StandinPlayer.h"
#include "harness/Waiting.h"
#include "harness/WireLiterals.h"
#include "remoting/MeetingHosts.h"
#include "remoting/OneServerSuite.h"
#include "remoting/HandOver.h"
#include "remoting/RemotingPrograms.h"
#include "remoting/ServingLock.h"
#include "standins/common/StandinProtocol.h"
#include "win/ProcessWindow.h"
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

// Every thread of a process held still while it lives.
class HeldStill {
public:
    explicit HeldStill(HANDLE process) : m_process(process) { m_held = call("NtSuspendProcess"); }
    ~HeldStill() {
        if (m_held)
            call("NtResumeProcess");
    }
    HeldStill(const HeldStill&) = delete;
    HeldStill& operator=(const HeldStill&) = delete;
    explicit operator bool() const { return m_held; }

private:
    bool call(const char* name) const {
        using Function = LONG(NTAPI*)(HANDLE);
        const auto function =
            reinterpret_cast<Function>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), name));
        return function && function(m_process) >= 0;
    }

    HANDLE m_process;
    bool m_held = false;
};

// A program that finds the serving lock taken defers: what is posted to its
// own window before the holder's window has the title goes on to the holder
// once it has, in order and once, and the program ends. The lock is held
// here until the program defers, and the program held still while one
// started after it takes the lock and the title, so that it finds a holder
// serving only then.
TEST_F(OneServer, DeferringProgramPassesOnWhatCameToItsWindow) {
    auto lock = std::make_unique<vexlo::remoting::ServingLock>();
    ASSERT_TRUE(lock->take(0)) << "a program holds the serving lock already";
    const ChildProcess deferring(startProgram(remotingPath(kExternalFolderW)));
    ASSERT_TRUE(deferring);
    HWND own = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            own = vexlo::win::windowOfProcess(GetProcessId(deferring.get()),
                                              vexlo::remoting::kRemotingWindowClass);
            return own != nullptr;
        },
        kGenerousMs))
        << "the deferring program made no window";
    PostMessageW(own, kPauseMessage, 0, 0);
    PostMessageW(own, kPlayMessage, 0, 0);
    {
        const HeldStill still(deferring.get());
        ASSERT_TRUE(still) << "the deferring program could not be held still";
        lock.reset();
        const ChildProcess starter(startProgram(remotingPath(kMediaInterfaceFolderW)));
        ASSERT_TRUE(starter);
        ASSERT_TRUE(starter.exited(kGenerousMs))
            << "the program started after it did not hand over";
        ASSERT_NE(waitForWindow(kRemotingTitle, kGenerousMs), nullptr) << "no program serves";
    }
    EXPECT_TRUE(deferring.exited(kGenerousMs)) << "the deferring program did not end";
    EXPECT_THAT(playerEvents(2), ElementsAre(kPauseKey, kPlayKey));
    EXPECT_NE(servingProgram(), nullptr);
}

} // namespace

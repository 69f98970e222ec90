// One remoting program serves also where the serving lock cannot be had:
// its name squatted by an object of another type, a mutex this user may not
// open, or a holder that never serves. Through the real DLL in two hosts
// whose first calls meet, each starting the shipped program, with the
// stand-in player (reached by its media keys): one program serves, says in
// its decision log why it serves without the lock, and the player plays
// again after the call; a call after that is served as ever.

#include <windows.h>
#include <sddl.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "harness/AppDataFolder.h"
#include "remoting/MeetingHosts.h"
#include "remoting/OneServerSuite.h"
#include "remoting/RemotingPrograms.h"
#include "remoting/ServingLock.h"
#include "standins/common/StandinProtocol.h"
#include "win/UniqueHandle.h"

using namespace vexlo::harness;
using namespace vexlo::remotingtest;
using testing::ElementsAre;
using vexlo::win::UniqueHandle;

namespace {

enum class Squat { EventOfTheName, MutexDenied, HolderThatNeverServes };

struct SquatRow {
    const char* name;
    Squat squat;
    int rounds;
    const char* told; // in the decision log of the program that serves
};

void PrintTo(const SquatRow& row, std::ostream* out) {
    *out << row.name;
}

// The serving lock's name taken before any program runs, as the row says.
UniqueHandle squat(Squat how) {
    const std::wstring name = vexlo::remoting::ServingLock::name();
    switch (how) {
    case Squat::EventOfTheName:
        return UniqueHandle(CreateEventW(nullptr, TRUE, FALSE, name.c_str()));
    case Squat::MutexDenied: {
        // A protected DACL without entries: nobody may open it.
        SECURITY_ATTRIBUTES attributes = {sizeof attributes, nullptr, FALSE};
        if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(
                L"D:P", SDDL_REVISION_1, &attributes.lpSecurityDescriptor, nullptr))
            return UniqueHandle();
        UniqueHandle mutex(CreateMutexW(&attributes, FALSE, name.c_str()));
        LocalFree(attributes.lpSecurityDescriptor);
        return mutex;
    }
    case Squat::HolderThatNeverServes:
        return UniqueHandle(CreateMutexW(nullptr, TRUE, name.c_str()));
    }
    return UniqueHandle();
}

class OneServerWithoutTheLock : public OneServer, public testing::WithParamInterface<SquatRow> {
protected:
    std::vector<std::string> logLines() const {
        std::ifstream in(m_appData.log().c_str(), std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    // One call of two hosts at once; yields the player's pause events.
    std::vector<std::string> meet(const std::wstring& name, bool squatted) {
        const MeetingHosts hosts(name, {false, true});
        EXPECT_TRUE(hosts.ready());
        hosts.pause();
        std::vector<std::string> pauses;
        // A holder that never serves holds the first pause: no window has
        // the title while the library looks for one.
        if (!squatted || GetParam().squat != Squat::HolderThatNeverServes)
            pauses = playerEvents(1);
        EXPECT_NE(servingProgram(), nullptr) << "no one program serves";
        hosts.play();
        EXPECT_TRUE(hosts.exited());
        // Resumed once, where it was paused.
        const std::vector<std::string> plays = playerEvents(pauses.empty() ? 0 : 1);
        if (pauses.empty())
            EXPECT_THAT(plays, testing::IsEmpty());
        else
            EXPECT_THAT(plays, ElementsAre(kPlayKey));
        EXPECT_EQ(m_player->operate(vexlo::standins::kReadState), vexlo::standins::kPlaying)
            << "the call's resume was lost";
        return pauses;
    }

    // The hosts' and programs' local application data folder, from before
    // the fixture's set-up until after its tear-down.
    vexlo::harness::AppDataFolder m_appData{L"ZovozazeRozoZUR.log"};
};

TEST_P(OneServerWithoutTheLock, TwoHostsWhoseFirstCallsMeet) {
    const SquatRow& row = GetParam();
    for (int round = 0; round < row.rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        endProcessesNamed(kRemotingName);
        DeleteFileW(m_appData.log().c_str());
        const UniqueHandle squatter = squat(row.squat);
        ASSERT_TRUE(squatter) << "the lock's name could not be taken, error " << GetLastError();
        const std::wstring name = L"VexloUnlocked." + std::to_wstring(GetCurrentProcessId()) +
                                  L"." + std::to_wstring(round);
        const std::vector<std::string> first = meet(name + L".first", true);
        EXPECT_THAT(first, testing::Each(kPauseKey));
        EXPECT_EQ(first.empty(), row.squat == Squat::HolderThatNeverServes);
        // The player as ever for the next call.
        const std::vector<std::string> next = meet(name + L".next", false);
        EXPECT_THAT(next, testing::Each(kPauseKey));
        EXPECT_FALSE(next.empty()) << "the next call was not served";
        int told = 0;
        for (const std::string& line : logLines())
            told += line.find(row.told) != std::string::npos;
        EXPECT_GE(told, 1) << "no program said why it serves without the lock";
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Squatters, OneServerWithoutTheLock,
    testing::Values(SquatRow{"ANameSquattedByAnEvent", Squat::EventOfTheName, 6,
                             "no other program's window has the title: serving without the lock"},
                    SquatRow{"AMutexThisUserMayNotOpen", Squat::MutexDenied, 6,
                             "no other program's window has the title: serving without the lock"},
                    SquatRow{"AHolderThatNeverServes", Squat::HolderThatNeverServes, 2,
                             "the serving lock's holder has shown no window with the title for "
                             "5000 ms: serving without the lock"}),
    [](const testing::TestParamInfo<SquatRow>& info) { return info.param.name; });

} // namespace

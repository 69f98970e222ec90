// A kill at each stage of the hand-over under Wine leaves one program
// serving, or none that a host's next call cannot replace, and nothing of
// ours behind (CTest checks the prefix's Unix processes after the test as
// well): the program as started and its copy watch each other until the
// hand-over is done. Through the real DLL in a host of its own, the shipped
// remoting program and the stand-in player reached by its media keys.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "harness/ChildProcess.h"
#include "remoting/MeetingHosts.h"
#include "remoting/RemotingPrograms.h"
#include "win/ProcessWindow.h"
#include "win/UniqueHandle.h"

using namespace vexlo::harness;
using namespace vexlo::remotingtest;
using testing::ElementsAre;

namespace {

const wchar_t kRemotingClass[] = L"VexloRemotingWindow";

enum class Victim { Starter, Copy };
enum class Stage { CopysWindowUp, CopyTitled };

struct KillRow {
    const char* name;
    Victim victim;
    Stage stage;
};

void PrintTo(const KillRow& row, std::ostream* out) {
    *out << row.name;
}

// The copy that `starter` started: the other remoting program running.
DWORD copyOf(DWORD starter) {
    for (const DWORD id : processesNamed(kRemotingName))
        if (id != starter)
            return id;
    return 0;
}

void kill(DWORD id) {
    const vexlo::win::UniqueHandle process(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id));
    ASSERT_TRUE(process);
    TerminateProcess(process.get(), 1);
    WaitForSingleObject(process.get(), kGenerousMs);
}

class Killed : public RemotingSuite, public testing::WithParamInterface<KillRow> {};

TEST_P(Killed, AtAStageOfTheHandOverAHostsCallIsServed) {
    const ChildProcess started(startProgram(remotingPath(kMediaInterfaceFolderW)));
    ASSERT_TRUE(started);
    const DWORD starter = GetProcessId(started.get());
    DWORD copy = 0;
    // After the copy's window is up, Wine's creation of it is long done: a
    // kill within that creation can leave what none of our code runs in.
    const bool reached = waitUntil(
        [&] {
            copy = copyOf(starter);
            const HWND window = copy ? vexlo::win::windowOfProcess(copy, kRemotingClass) : nullptr;
            if (!window)
                return false;
            if (GetParam().stage == Stage::CopysWindowUp)
                return true;
            const std::vector<DWORD> titled = titledOwners();
            return titled.size() == 1 && titled[0] == copy;
        },
        kGenerousMs, 1);
    ASSERT_TRUE(reached) << "the hand-over never came to that stage";
    kill(GetParam().victim == Victim::Starter ? starter : copy);
    const MeetingHosts host(L"VexloKilled." + std::to_wstring(GetCurrentProcessId()), {false});
    ASSERT_TRUE(host.ready());
    host.pause();
    EXPECT_THAT(playerEvents(1), ElementsAre(kPauseKey));
    host.play();
    EXPECT_TRUE(host.exited());
    EXPECT_THAT(playerEvents(1), ElementsAre(kPlayKey));
    EXPECT_NE(servingProgram(), nullptr) << "not one program serving after the call";
}

INSTANTIATE_TEST_SUITE_P(
    Stages, Killed,
    testing::Values(KillRow{"TheStarterOnceTheCopysWindowIsUp", Victim::Starter,
                            Stage::CopysWindowUp},
                    KillRow{"TheStarterOnceTheCopyHasTheTitle", Victim::Starter, Stage::CopyTitled},
                    KillRow{"TheCopyOnceItsWindowIsUp", Victim::Copy, Stage::CopysWindowUp},
                    KillRow{"TheCopyOnceItHasTheTitle", Victim::Copy, Stage::CopyTitled}),
    [](const testing::TestParamInfo<KillRow>& info) { return info.param.name; });

} // namespace

// The remoting program started by hand a second time, from either folder, at
// any moment: one serves, through the real DLL's remoting program and the
// stand-in player (reached by its media keys: no control is registered here).

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "harness/ChildProcess.h"
#include "harness/Processes.h"
#include "harness/ProgramFolder.h"
#include "harness/StandinPlayer.h"
#include "harness/Waiting.h"
#include "harness/WireLiterals.h"
#include "remoting/OneServerSuite.h"
#include "remoting/RemotingPrograms.h"

using namespace vexlo::harness;
using namespace vexlo::remotingtest;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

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

// The guard program started with a command line not of the library's making.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "callguard/GuardLogFile.h"
#include "harness/ChildProcess.h"
#include "harness/GuardTexts.h"
#include "harness/Bounds.h"
#include "harness/ProgramFolder.h"

using namespace vexlo::harness;
using testing::ElementsAre;
using vexlo::callguardtest::GuardLogFile;

namespace {

// A command line not of the library's making guards nothing, and says so.
TEST(GuardProgramCommandLine, AStrangeOneEndsTheGuardAtOnce) {
    GuardLogFile log;
    ChildProcess guard = startChild(L"\"" + besideThisProgram(kGuardName) + L"\" --section 4");
    ASSERT_TRUE(guard);
    EXPECT_TRUE(guard.exited(kStartTimeoutMs));
    DWORD code = 0;
    GetExitCodeProcess(guard.get(), &code);
    EXPECT_EQ(code, 2u);
    EXPECT_THAT(log.linesOf(GetProcessId(guard.get()), 0), ElementsAre(kGuardBadCommandLine));
}

} // namespace

// The remoting program ends cleanly on a close and at the end of the session.

#include <windows.h>

#include <gtest/gtest.h>

#include "remoting/RemotingProgramSuite.h"

using namespace vexlo::harness;
using namespace vexlo::remotingtest;
using vexlo::win::UniqueHandle;

namespace {

// Runs the program to its end once per case and checks that it exits within the time limit, that
// its exit code is 0 and that no window with its title is left. The case's message picks the path:
// WM_CLOSE is posted, while the end of a session is sent as two messages in order, the query first
// and then the notice. The case's name becomes the end of the test's name.
struct EndingCase {
    const char* name;
    UINT message;
    WPARAM wParam;
};

class RemotingProgramEnds : public RemotingProgram,
                            public testing::WithParamInterface<EndingCase> {};

TEST_P(RemotingProgramEnds, CleanlyOn) {
    UniqueHandle process = startRemoting();
    if (GetParam().message == WM_ENDSESSION) {
        DWORD_PTR mayEnd = 0;
        ASSERT_TRUE(SendMessageTimeoutW(m_remoting, WM_QUERYENDSESSION, 0, 0, SMTO_ABORTIFHUNG,
                                        kStartTimeoutMs, &mayEnd));
        EXPECT_EQ(mayEnd, TRUE);
        SendMessageTimeoutW(m_remoting, WM_ENDSESSION, GetParam().wParam, 0, SMTO_ABORTIFHUNG,
                            kStartTimeoutMs, &mayEnd);
    } else {
        PostMessageW(m_remoting, GetParam().message, GetParam().wParam, 0);
    }
    ASSERT_EQ(WaitForSingleObject(process.get(), kStartTimeoutMs), DWORD(WAIT_OBJECT_0));
    // Starts at 1 so that a failed read of the exit code cannot pass for a clean exit.
    DWORD code = 1;
    GetExitCodeProcess(process.get(), &code);
    EXPECT_EQ(code, 0u);
    EXPECT_EQ(FindWindowW(nullptr, kRemotingTitle), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Messages, RemotingProgramEnds,
                         testing::Values(EndingCase{"Close", WM_CLOSE, 0},
                                         EndingCase{"EndOfSession", WM_ENDSESSION, TRUE}),
                         [](const testing::TestParamInfo<EndingCase>& info) {
                             return info.param.name;
                         });

} // namespace

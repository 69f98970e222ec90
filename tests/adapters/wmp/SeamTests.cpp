// What a real system cannot show on demand: more processes than the first
// list has room for, a window that closes between its look-up and the post,
// and every parameter of the start.

#include <algorithm>
#include <string>
#include <vector>

#include "adapters/wmp/SeamsFixture.h"
#include "harness/LogTexts.h"
#include "harness/TestWindow.h"

using namespace vexlo::adaptertest;
using namespace vexlo::harness;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The last `count` calls and observer's news since the last take, or all.
std::vector<std::string> lastCalls(size_t count) {
    std::vector<std::string> calls = vexlo::seams::takeCalls();
    // The min keeps the erase in range: of six calls with `count` 3 the first three go, while of
    // two calls none go and both are returned. Taking the calls also empties the record, so a
    // second lastCalls sees only what came after.
    calls.erase(calls.begin(), calls.end() - std::min(count, calls.size()));
    return calls;
}

TEST_F(Seams, ARemotingProgramListedAfterThousandsOfProcessesIsFound) {
    ASSERT_NO_FATAL_FAILURE(startRecorder());
    vexlo::seams::fakeProcesses = 3000;
    // Cleared after the recorder's start, so the size checked below comes from this search alone.
    vexlo::seams::largestRoomBytes = 0;
    EXPECT_TRUE(MediaPlayerAdapter::WMPImplTestAccess::remotingProcessRunning());
    // 3000 identifiers of 4 bytes fill 12000 bytes. Only a list with more room than that can hold
    // a real process, since the invented ones come first.
    EXPECT_GT(vexlo::seams::largestRoomBytes, 3000u * sizeof(DWORD));
    EXPECT_TRUE(connect(0));
    EXPECT_THAT(logMessages(), IsEmpty()) << "a second remoting program was started";
    // The one start is the fixture's own, so connect() found that program and added no other.
    EXPECT_EQ(m_recorder.starts().size(), 1u);
}

TEST_F(Seams, AnUndeliveredPauseLeavesTheRecordClearSoTheNextPauseIsPosted) {
    // The recorder runs without a window, so the adapter finds its process and starts none, and
    // the windows made below are the ones to be found.
    ASSERT_NO_FATAL_FAILURE(startRecorder(L"none"));
    TestWindow player(kPlayerClass, kPlayerTitle);
    {
        TestWindow remoting(L"VexloGoingRemoting", kRemotingTitle);
        // The look-up still finds the window; it is closed only as the post is made, so the post
        // is what fails.
        vexlo::seams::closeBeforePost = true;
        vexlo::seams::takeCalls();
        m_adapter->pauseMedia(0);
        vexlo::seams::closeBeforePost = false;
        EXPECT_FALSE(pausedByUs());
        EXPECT_THAT(logMessages(), IsEmpty());
        // The enumeration, the sleep and the look-up come before these three. The observer is told
        // 0 although the record was already clear.
        EXPECT_THAT(lastCalls(3),
                    ElementsAre("about to post a pause", "post 1126", "paused by us 0"));
    }
    TestWindow remoting(L"VexloRemoting", kRemotingTitle);
    m_adapter->pauseMedia(0);
    EXPECT_TRUE(pausedByUs());
    EXPECT_THAT(logMessages(), ElementsAre(vexlo::harness::kPauseSent));
    ASSERT_EQ(remoting.messages(1, 3000).size(), 1u);
    EXPECT_EQ(remoting.messages()[0].message, kPauseMessage);
}

TEST_F(Seams, AnUndeliveredPlayKeepsThePauseAndEndsTheRequestAtOnce) {
    ASSERT_NO_FATAL_FAILURE(startRecorder(L"none"));
    // Set by hand, because a resume posts play only when the record says the pause was ours.
    pausedByUs() = true;
    {
        TestWindow remoting(L"VexloGoingRemoting", kRemotingTitle);
        vexlo::seams::closeBeforePost = true;
        const int before = vexlo::seams::enumerations;
        vexlo::seams::takeCalls();
        m_adapter->playMedia(0);
        vexlo::seams::closeBeforePost = false;
        // A delivered play would enumerate a second time after its 700 ms wait; a failed one
        // returns before both.
        EXPECT_EQ(vexlo::seams::enumerations - before, 1) << "a second attempt was made";
        EXPECT_TRUE(pausedByUs());
        EXPECT_THAT(lastCalls(2), ElementsAre("post 1125", "paused by us 1"));
        EXPECT_THAT(logMessages(), IsEmpty());
    }
    TestWindow remoting(L"VexloRemoting", kRemotingTitle);
    const int before = vexlo::seams::enumerations;
    const DWORD elapsed = millisecondsOf([&] { m_adapter->playMedia(0); });
    EXPECT_EQ(vexlo::seams::enumerations - before, 2);
    // 50 ms before the first look-up, 700 ms after the post and 50 ms before the second look-up
    // make 800. One clock tick is allowed for the timer's coarse steps.
    EXPECT_GE(elapsed + kTickMs, 800u);
    EXPECT_FALSE(pausedByUs());
    EXPECT_THAT(logMessages(), ElementsAre(vexlo::harness::kPlaySent));
    ASSERT_EQ(remoting.messages(1, 3000).size(), 1u);
    EXPECT_EQ(remoting.messages()[0].message, kPlayMessage);
}

TEST_F(Seams, TheStartPassesExactlyThePathAndTheShowState) {
    recorderWindow(L"none");
    // The result is not checked: with no window to find, the connection gives up after its
    // look-ups, and only the recorded start matters here.
    connect(0);
    ASSERT_EQ(vexlo::seams::starts.size(), 1u);
    const vexlo::seams::Start& start = vexlo::seams::starts[0];
    EXPECT_TRUE(start.hasApplicationName);
    EXPECT_EQ(start.applicationName, recorderPath(kMediaInterfaceFolderW));
    EXPECT_FALSE(start.hasCommandLine) << "the command line is the path alone";
    EXPECT_EQ(start.processAttributes, nullptr);
    EXPECT_EQ(start.threadAttributes, nullptr);
    EXPECT_EQ(start.inheritHandles, FALSE) << "the program would hold the host's handles";
    EXPECT_EQ(start.creationFlags, 0u);
    EXPECT_EQ(start.environment, nullptr);
    EXPECT_EQ(start.currentFolder, nullptr);

    const STARTUPINFOW& startup = start.startup;
    EXPECT_EQ(startup.cb, sizeof(STARTUPINFOW));
    EXPECT_EQ(startup.dwFlags, DWORD(STARTF_USESHOWWINDOW));
    EXPECT_EQ(startup.wShowWindow, SW_SHOWNORMAL);
    // The desktop and the title are read by the system whatever dwFlags says, and the reserved
    // pointers must be null, so a field left unset would matter. The casts give the list one
    // element type.
    for (const void* unused :
         {static_cast<const void*>(startup.lpReserved), static_cast<const void*>(startup.lpDesktop),
          static_cast<const void*>(startup.lpTitle), static_cast<const void*>(startup.lpReserved2),
          static_cast<const void*>(startup.hStdInput), static_cast<const void*>(startup.hStdOutput),
          static_cast<const void*>(startup.hStdError)})
        EXPECT_EQ(unused, nullptr);
    // cbReserved2 is a WORD and is widened so that the list has a single type.
    for (const DWORD unused :
         {startup.dwX, startup.dwY, startup.dwXSize, startup.dwYSize, startup.dwXCountChars,
          startup.dwYCountChars, startup.dwFillAttribute, DWORD(startup.cbReserved2)})
        EXPECT_EQ(unused, 0u);
}

} // namespace

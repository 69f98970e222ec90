// What a real system cannot show on demand: more processes than the first
// list has room for, a window that closes between its look-up and the post,
// the exact calls each request makes, and every parameter of the start.

#include "adapters/wmp/AdapterFixture.h"
#include "adapters/wmp/FakeSystemCalls.h"
#include "harness/TestWindow.h"
#include "harness/LogTexts.h"

using namespace vexlo::adaptertest;
using namespace vexlo::harness;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Seams : public AdapterTest {
protected:
    void SetUp() override {
        AdapterTest::SetUp();
        vexlo::seams::reset();
    }
    void TearDown() override {
        vexlo::seams::reset();
        AdapterTest::TearDown();
    }
};

TEST_F(Seams, ARemotingProgramListedAfterThousandsOfProcessesIsFound) {
    ASSERT_NO_FATAL_FAILURE(startRecorder());
    vexlo::seams::fakeProcesses = 3000;
    vexlo::seams::largestRoomBytes = 0;
    EXPECT_TRUE(MediaPlayerAdapter::WMPImplTestAccess::remotingProcessRunning());
    EXPECT_GT(vexlo::seams::largestRoomBytes, 3000u * sizeof(DWORD));
    EXPECT_TRUE(connect(0));
    EXPECT_THAT(logMessages(), IsEmpty()) << "a second remoting program was started";
    EXPECT_EQ(m_recorder.starts().size(), 1u);
}

TEST_F(Seams, AnUndeliveredPauseLeavesTheRecordClearSoTheNextPauseIsPosted) {
    ASSERT_NO_FATAL_FAILURE(startRecorder(L"none"));
    TestWindow player(kPlayerClass, kPlayerTitle);
    {
        TestWindow remoting(L"VexloGoingRemoting", kRemotingTitle);
        vexlo::seams::closeBeforePost = true;
        m_adapter->pauseMedia(0);
        vexlo::seams::closeBeforePost = false;
        EXPECT_FALSE(pausedByUs());
        EXPECT_THAT(logMessages(), IsEmpty());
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
    pausedByUs() = true;
    {
        TestWindow remoting(L"VexloGoingRemoting", kRemotingTitle);
        vexlo::seams::closeBeforePost = true;
        const int before = vexlo::seams::enumerations;
        m_adapter->playMedia(0);
        vexlo::seams::closeBeforePost = false;
        EXPECT_EQ(vexlo::seams::enumerations - before, 1) << "a second attempt was made";
        EXPECT_TRUE(pausedByUs());
        EXPECT_THAT(logMessages(), IsEmpty());
    }
    TestWindow remoting(L"VexloRemoting", kRemotingTitle);
    const int before = vexlo::seams::enumerations;
    const DWORD elapsed = millisecondsOf([&] { m_adapter->playMedia(0); });
    EXPECT_EQ(vexlo::seams::enumerations - before, 2);
    EXPECT_GE(elapsed + kTickMs, 800u);
    EXPECT_FALSE(pausedByUs());
    EXPECT_THAT(logMessages(), ElementsAre(vexlo::harness::kPlaySent));
    ASSERT_EQ(remoting.messages(1, 3000).size(), 1u);
    EXPECT_EQ(remoting.messages()[0].message, kPlayMessage);
}

// --- The exact calls of each request ------------------------------------------

using Calls = std::vector<std::string>;

Calls operator+(Calls first, const Calls& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// `count` look-ups of the remoting window, each after its 50 ms sleep.
Calls lookUps(int count) {
    Calls calls;
    for (int i = 0; i < count; ++i)
        calls = calls + Calls{"sleep 50", "find"};
    return calls;
}

enum class Request { Connect, Pause, Resume };

struct CallCase {
    const char* name;
    bool running;      // the remoting program runs before the request; else the request starts it
    bool window;       // it has its window (a started one never shows one here)
    int hiddenLookUps; // look-ups that find nothing however the window is
    bool playerOpen;
    bool pausedBefore;
    Request request;
    Calls calls;
};

class SeamCalls : public Seams, public testing::WithParamInterface<CallCase> {};

TEST_P(SeamCalls, AreExactlyThese) {
    const CallCase& c = GetParam();
    std::unique_ptr<TestWindow> player;
    if (c.playerOpen)
        player.reset(new TestWindow(kPlayerClass, kPlayerTitle));
    if (c.running)
        ASSERT_NO_FATAL_FAILURE(startRecorder(c.window ? nullptr : L"none"));
    else
        recorderWindow(L"none");
    pausedByUs() = c.pausedBefore;
    vexlo::seams::hiddenLookUps = c.hiddenLookUps;
    vexlo::seams::takeCalls();
    switch (c.request) {
    case Request::Connect:
        connect(0);
        break;
    case Request::Pause:
        m_adapter->pauseMedia(0);
        break;
    case Request::Resume:
        m_adapter->playMedia(0);
        break;
    }
    EXPECT_THAT(vexlo::seams::takeCalls(), testing::ElementsAreArray(c.calls));
}

const Calls kEnumerate{"enumerate"};
const Calls kStart{"enumerate", "start"};

// One row per line, in CallCase's columns.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, SeamCalls, testing::Values(
    //       name                               running window hidden player paused request           calls
    CallCase{"ConnectFoundAtTheFirstLookUp",    true,   true,  0,     false, false,  Request::Connect, kEnumerate + lookUps(1)},
    CallCase{"ConnectFoundAtTheEleventhLookUp", true,   true,  10,    false, false,  Request::Connect, kEnumerate + lookUps(11)},
    CallCase{"ConnectGivesUpAfterEleven",       true,   true,  11,    false, false,  Request::Connect, kEnumerate + lookUps(11)},
    CallCase{"ConnectWithoutAWindow",           true,   false, 0,     false, false,  Request::Connect, kEnumerate + lookUps(11)},
    CallCase{"ConnectStartsThenLooks",          false,  false, 0,     false, false,  Request::Connect, kStart + lookUps(11)},
    CallCase{"PausePostsAfterOneLookUp",        true,   true,  0,     true,  false,  Request::Pause,   kEnumerate + lookUps(1) + Calls{"post 1126"}},
    CallCase{"PauseWhenPausedPostsNothing",     true,   true,  0,     true,  true,   Request::Pause,   kEnumerate + lookUps(1)},
    CallCase{"PauseWithThePlayerClosed",        true,   true,  0,     false, false,  Request::Pause,   {}},
    CallCase{"PauseWithNoWindowFound",          true,   true,  11,    true,  false,  Request::Pause,   kEnumerate + lookUps(11)},
    CallCase{"ResumePostsWaitsAndLooksAgain",   true,   true,  0,     false, true,   Request::Resume,  kEnumerate + lookUps(1) + Calls{"post 1125", "sleep 700"} + kEnumerate + lookUps(1)},
    CallCase{"ResumeWhenNotPausedOnlyConnects", true,   true,  0,     true,  false,  Request::Resume,  kEnumerate + lookUps(1)},
    CallCase{"ResumeWithNoWindowFound",         true,   true,  11,    true,  true,   Request::Resume,  kEnumerate + lookUps(11)}),
    [](const testing::TestParamInfo<CallCase>& info) { return info.param.name; });
// clang-format on

// --- The start's parameters ----------------------------------------------------

TEST_F(Seams, TheStartPassesExactlyThePathAndTheShowState) {
    recorderWindow(L"none");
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
    for (const void* unused :
         {static_cast<const void*>(startup.lpReserved), static_cast<const void*>(startup.lpDesktop),
          static_cast<const void*>(startup.lpTitle), static_cast<const void*>(startup.lpReserved2),
          static_cast<const void*>(startup.hStdInput), static_cast<const void*>(startup.hStdOutput),
          static_cast<const void*>(startup.hStdError)})
        EXPECT_EQ(unused, nullptr);
    for (const DWORD unused :
         {startup.dwX, startup.dwY, startup.dwXSize, startup.dwYSize, startup.dwXCountChars,
          startup.dwYCountChars, startup.dwFillAttribute, DWORD(startup.cbReserved2)})
        EXPECT_EQ(unused, 0u);
}

} // namespace

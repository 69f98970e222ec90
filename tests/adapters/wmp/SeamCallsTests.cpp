// The exact calls of each request, counted through the link-time seam.

#include <memory>
#include <string>
#include <vector>

#include "adapters/wmp/SeamsFixture.h"
#include "harness/TestWindow.h"

using namespace vexlo::adaptertest;
using namespace vexlo::harness;

namespace {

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
    CallCase{"PausePostsAfterOneLookUp",        true,   true,  0,     true,  false,  Request::Pause,   kEnumerate + lookUps(1) + Calls{"about to post a pause", "post 1126", "paused by us 1"}},
    CallCase{"PauseWhenPausedPostsNothing",     true,   true,  0,     true,  true,   Request::Pause,   kEnumerate + lookUps(1)},
    CallCase{"PauseWithThePlayerClosed",        true,   true,  0,     false, false,  Request::Pause,   {}},
    CallCase{"PauseWithNoWindowFound",          true,   true,  11,    true,  false,  Request::Pause,   kEnumerate + lookUps(11)},
    CallCase{"ResumePostsWaitsAndLooksAgain",   true,   true,  0,     false, true,   Request::Resume,  kEnumerate + lookUps(1) + Calls{"post 1125", "paused by us 0", "sleep 700"} + kEnumerate + lookUps(1)},
    CallCase{"ResumeWhenNotPausedOnlyConnects", true,   true,  0,     true,  false,  Request::Resume,  kEnumerate + lookUps(1)},
    CallCase{"ResumeWithNoWindowFound",         true,   true,  11,    true,  true,   Request::Resume,  kEnumerate + lookUps(11)}),
    [](const testing::TestParamInfo<CallCase>& info) { return info.param.name; });
// clang-format on

} // namespace

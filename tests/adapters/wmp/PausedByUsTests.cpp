// The paused-by-us rule, row by row: what each request does from each state,
// seen in what the remoting program receives, what the adapter logs, how long
// the request takes and the state it leaves.

#include "adapters/wmp/AdapterFixture.h"
#include "harness/Bounds.h"
#include "harness/LogTexts.h"
#include "harness/TestWindow.h"

using namespace vexlo::adaptertest;
using namespace vexlo::harness;
using testing::ElementsAreArray;

namespace {

enum class Remoting {
    Window,           // running with its window before the request
    AbsentWithWindow, // not running; the request's start shows its window
    AbsentNoWindow,   // not running; the request's start shows no window
};

struct StateCase {
    const char* name;
    bool pausedBefore;
    bool playerOpen;
    Remoting remoting;
    bool pause; // else resume
    std::vector<std::string> received;
    bool starts; // the request starts the remoting program
    std::vector<std::string> adapterLines;
    bool pausedAfter;
    DWORD atLeastMs;
};

class PausedByUs : public AdapterTest, public testing::WithParamInterface<StateCase> {};

TEST_P(PausedByUs, Request) {
    const StateCase& c = GetParam();
    std::unique_ptr<TestWindow> player;
    if (c.playerOpen)
        player.reset(new TestWindow(kPlayerClass, kPlayerTitle));
    if (c.remoting == Remoting::Window)
        ASSERT_NO_FATAL_FAILURE(startRecorder());
    else if (c.remoting == Remoting::AbsentNoWindow)
        recorderWindow(L"none");
    const size_t startsBefore = m_recorder.starts().size();
    pausedByUs() = c.pausedBefore;

    const DWORD elapsed =
        millisecondsOf([&] { c.pause ? m_adapter->pauseMedia(0) : m_adapter->playMedia(0); });

    std::vector<std::string> lines;
    if (c.starts) {
        lines.push_back(pathLine(programFolderAnsi(), kMediaInterfaceFolder));
        lines.push_back(vexlo::harness::kRemotingStarted);
    }
    lines.insert(lines.end(), c.adapterLines.begin(), c.adapterLines.end());
    EXPECT_THAT(logMessages(), ElementsAreArray(lines));
    EXPECT_EQ(pausedByUs(), c.pausedAfter);
    EXPECT_GE(elapsed + kTickMs, c.atLeastMs);
    if (c.starts) {
        EXPECT_TRUE(waitForStarts(startsBefore + 1));
    }
    // Whatever was posted has arrived after a generous wait.
    m_recorder.waitForMessages(c.received.size() + 1, c.received.empty() ? kQuietMs : kArrivalMs);
    EXPECT_THAT(m_recorder.messages(), ElementsAreArray(c.received));
    EXPECT_EQ(m_recorder.starts().size(), startsBefore + (c.starts ? 1 : 0));
}

// A pause sleeps at least 50 ms before its one look-up; one that finds no
// window 550 ms; a resume that posts play adds 700 ms and a second attempt.
// One row per line, in StateCase's columns.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, PausedByUs, testing::Values(
    //        name                                          paused player remoting                    pause  received      starts lines         after  at least
    StateCase{"PausePostsOnceWhenNotPaused",                false, true,  Remoting::Window,           true,  {kPauseReceived}, false, {kPauseSent}, true,  50},
    StateCase{"PauseDoesNothingWhilePlayerIsClosed",        false, false, Remoting::AbsentWithWindow, true,  {},           false, {},           false, 0},
    StateCase{"PauseWithNoWindowFoundOnlyConnects",         false, true,  Remoting::AbsentNoWindow,   true,  {},           true,  {},           false, 550},
    StateCase{"PauseWhenPausedConnectsAndPostsNothing",     true,  true,  Remoting::AbsentWithWindow, true,  {},           true,  {},           true,  50},
    StateCase{"PauseWhenPausedWithPlayerClosedDoesNothing", true,  false, Remoting::AbsentWithWindow, true,  {},           false, {},           true,  0},
    StateCase{"ResumePostsPlayWaitsAndConnectsAgain",       true,  true,  Remoting::Window,           false, {kPlayReceived}, false, {kPlaySent},  false, 800},
    StateCase{"ResumeDoesNotAskWhetherThePlayerIsOpen",     true,  false, Remoting::Window,           false, {kPlayReceived}, false, {kPlaySent},  false, 800},
    StateCase{"ResumeWithNoWindowFoundOnlyConnects",        true,  true,  Remoting::AbsentNoWindow,   false, {},           true,  {},           true,  550},
    StateCase{"ResumeWhenNotPausedOnlyConnects",            false, true,  Remoting::AbsentWithWindow, false, {},           true,  {},           false, 50}),
    [](const testing::TestParamInfo<StateCase>& info) { return info.param.name; });
// clang-format on

} // namespace

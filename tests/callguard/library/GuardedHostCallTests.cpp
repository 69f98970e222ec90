// What happens to a host that ends in the middle of a call, through the real
// library and its real call guard beside it, the shipped remoting program
// and the stand-in player with the stand-in control: the guard finishes only
// the host's own pause, under the remoting program's rules, writes what it
// did and ends, and nothing is left running.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "callguard/library/GuardedHostSuite.h"
#include "callguard/library/GuardedHosts.h"
#include "harness/GuardTexts.h"
#include "harness/Processes.h"
#include "harness/ProgramFolder.h"
#include "harness/Waiting.h"
#include "harness/WireLiterals.h"
#include "standins/common/StandinProtocol.h"

using namespace vexlo::harness;
using testing::AnyOf;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Matcher;
using namespace vexlo::callguardtest;

namespace {

const std::string kUserStop = "user stop stopped";

// What the test does once the host has paused and signalled.
enum class During { Nothing, UserStops, RemotingEnds, GuardKilled };
// How the host's part ends: the test ends the host; lets it go on (it quits,
// or plays and signals again); or waits for the guard first, then ends it.
enum class Ending { Killed, LetGo, GuardFirst };

struct Row {
    const char* name;
    std::vector<std::string> steps;
    During during;
    Ending ending;
    std::vector<std::string> events; // the player's, in order
    LRESULT after;                   // the player's state at the end
    std::vector<Matcher<std::string>> lines;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

class GuardedHostCall : public GuardedHost, public testing::WithParamInterface<Row> {};

TEST_P(GuardedHostCall, FinishesOnlyItsHostsPauseAndEnds) {
    const Row& row = GetParam();
    Host& host = startHost(row.steps);
    ASSERT_TRUE(host.signalled()) << "the host ended before its signal";
    Guard guard = guardOf(m_log, host.id);
    ASSERT_NE(guard.id, 0u) << "no guard started for the host";
    switch (row.during) {
    case During::Nothing:
        break;
    case During::UserStops:
        waitForThePause();
        m_player->operate(vexlo::standins::kUserStop);
        break;
    case During::RemotingEnds:
        waitForThePause();
        endProcessesNamed(kRemotingName);
        break;
    case During::GuardKilled:
        TerminateProcess(guard.process.get(), 1);
        break;
    }
    switch (row.ending) {
    case Ending::Killed:
        host.process.end();
        break;
    case Ending::LetGo:
        SetEvent(host.go.get());
        host.signalled();
        break;
    case Ending::GuardFirst:
        EXPECT_TRUE(ended(guard));
        break;
    }
    EXPECT_TRUE(ended(guard)) << "the guard did not end";
    host.process.end();
    EXPECT_THAT(events(), ElementsAreArray(row.events));
    EXPECT_EQ(playerState(), row.after);
    EXPECT_THAT(m_log.linesOf(guard.id, host.id), ElementsAreArray(row.lines));
    if (row.during == During::RemotingEnds) {
        EXPECT_THAT(processesNamed(kRemotingName), IsEmpty()) << "the guard started one";
    }
}

const LRESULT kStopped = vexlo::standins::kStopped;
const Matcher<std::string> kEitherEnd = AnyOf(kGuardHostEnded, kGuardUnloaded);

INSTANTIATE_TEST_SUITE_P(
    Rows, GuardedHostCall,
    testing::Values(Row{"TerminatedAfterPause",
                        {"pause", "ready"},
                        During::Nothing,
                        Ending::Killed,
                        {kControlPause, kControlPlay},
                        kPlaying,
                        {kGuardStarted, kGuardHostEnded, kGuardClassicPosted}},
                    Row{"QuitsWithoutPlay",
                        {"pause", "ready", "quit"},
                        During::Nothing,
                        Ending::LetGo,
                        {kControlPause, kControlPlay},
                        kPlaying,
                        {kGuardStarted, kEitherEnd, kGuardClassicPosted}},
                    Row{"EndsTheConnectionThenQuits",
                        {"pause", "end", "ready", "quit"},
                        During::Nothing,
                        Ending::LetGo,
                        {kControlPause, kControlPlay},
                        kPlaying,
                        {kGuardStarted, kEitherEnd, kGuardClassicPosted}},
                    Row{"UnloadsTheLibraryMidCall",
                        {"pause", "unload", "ready"},
                        During::Nothing,
                        Ending::GuardFirst,
                        {kControlPause, kControlPlay},
                        kPlaying,
                        {kGuardStarted, kGuardUnloaded, kGuardClassicPosted}},
                    Row{"EndsAfterPlay",
                        {"pause", "play", "ready"},
                        During::Nothing,
                        Ending::Killed,
                        {kControlPause, kControlPlay},
                        kPlaying,
                        {kGuardStarted, kGuardHostEnded, kGuardNothingOutstanding}},
                    Row{"UserTookOver",
                        {"pause", "ready"},
                        During::UserStops,
                        Ending::Killed,
                        {kControlPause, kUserStop},
                        kStopped,
                        {kGuardStarted, kGuardHostEnded, kGuardClassicPosted}},
                    Row{"RemotingProgramGone",
                        {"pause", "ready"},
                        During::RemotingEnds,
                        Ending::Killed,
                        {kControlPause},
                        kPaused,
                        {kGuardStarted, kGuardHostEnded, kGuardClassicNoWindow}},
                    Row{"GuardKilledMidCall",
                        {"pause", "ready", "play", "signal"},
                        During::GuardKilled,
                        Ending::LetGo,
                        {kControlPause, kControlPlay},
                        kPlaying,
                        {kGuardStarted}}),
    [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

} // namespace

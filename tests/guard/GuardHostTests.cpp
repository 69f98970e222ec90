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

#include "guard/GuardLogFile.h"
#include "guard/GuardedHosts.h"
#include "harness/ChildProcess.h"
#include "harness/GuardTexts.h"
#include "harness/Processes.h"
#include "harness/ProgramFolder.h"
#include "harness/StandinPlayer.h"
#include "harness/TemporaryFile.h"
#include "harness/Waiting.h"
#include "harness/WireLiterals.h"
#include "standins/common/StandinProtocol.h"
#include "win/UniqueHandle.h"

using namespace vexlo::harness;
using testing::AnyOf;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Matcher;
using namespace vexlo::guardtests;
using vexlo::win::UniqueHandle;

namespace {

const std::string kControlPause = "control pause paused";
const std::string kControlPlay = "control play playing";
const std::string kUserStop = "user stop stopped";

void setSetting(const wchar_t* name, const std::wstring& text) {
    RegSetKeyValueW(HKEY_CURRENT_USER, vexlo::standins::kControlSettings, name, REG_SZ,
                    text.c_str(), DWORD((text.size() + 1) * sizeof(wchar_t)));
}

class GuardedHost : public testing::Test {
protected:
    void SetUp() override {
        endProcessesNamed(kRemotingName);
        RegDeleteTreeW(HKEY_CURRENT_USER, vexlo::standins::kControlSettings);
        setSetting(L"Record", m_controlRecord.path());
        setSetting(L"Mode", L"remote");
        m_player = std::make_unique<StandinPlayer>("playing");
    }
    void TearDown() override {
        m_hosts.clear();
        m_player.reset();
        endProcessesNamed(kRemotingName);
        RegDeleteTreeW(HKEY_CURRENT_USER, vexlo::standins::kControlSettings);
        expectNothingLeftRunning();
    }

    Host& startHost(const std::vector<std::string>& steps,
                    const std::wstring& folder = programFolder()) {
        m_hosts.push_back(std::make_unique<Host>(folder, steps));
        EXPECT_TRUE(m_hosts.back()->process) << "the host did not start";
        return *m_hosts.back();
    }

    std::vector<std::string> events() { return eventsOf(*m_player, m_events); }
    LRESULT playerState() { return m_player->operate(vexlo::standins::kReadState); }
    // The host's pause has taken effect: the remoting program paused the player.
    void waitForThePause() {
        const WaitingFor waiting("the host's pause to take effect");
        EXPECT_TRUE(waitUntil([&] { return playerState() == vexlo::standins::kPaused; },
                              kHostRequestMs, 20));
    }

    GuardLogFile m_log; // before the player and the hosts, which inherit its folder
    TemporaryFile m_controlRecord{L"ctl"};
    std::unique_ptr<StandinPlayer> m_player;
    std::vector<std::unique_ptr<Host>> m_hosts;
    std::vector<std::string> m_events;
};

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

const LRESULT kPlaying = vexlo::standins::kPlaying, kPaused = vexlo::standins::kPaused,
              kStopped = vexlo::standins::kStopped;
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

// Ended while it asks for a pause: whatever of the request was done, the
// player is playing at the end, and the guard says what it found.
TEST_F(GuardedHost, EndedDuringARequestLeavesNothingPaused) {
    Host& host = startHost({"pause", "play", "signal", "pause"});
    ASSERT_TRUE(host.signalled());
    host.process.end();
    const Guard guard = guardOf(m_log, host.id);
    EXPECT_TRUE(ended(guard));
    EXPECT_THAT(m_log.linesOf(guard.id, host.id),
                ElementsAre(kGuardStarted, kGuardHostEnded,
                            AnyOf(kGuardClassicPosted, kGuardNothingOutstanding)));
    EXPECT_TRUE(waitUntil([&] { return playerState() == kPlaying; }, kHostRequestMs));
}

// Two hosts paused; one dies: its guard finishes its call, the other's
// guard waits on for its own host, which resumes itself.
TEST_F(GuardedHost, OnlyTheDeadHostsGuardActs) {
    Host& first = startHost({"pause", "ready"});
    ASSERT_TRUE(first.signalled());
    Host& second = startHost({"pause", "ready", "play", "ready"});
    ASSERT_TRUE(second.signalled());
    const Guard firstGuard = guardOf(m_log, first.id);
    const Guard secondGuard = guardOf(m_log, second.id);
    ASSERT_NE(firstGuard.id, secondGuard.id);
    first.process.end();
    EXPECT_TRUE(ended(firstGuard));
    EXPECT_THAT(m_log.linesOf(firstGuard.id, first.id),
                ElementsAre(kGuardStarted, kGuardHostEnded, kGuardClassicPosted));
    EXPECT_EQ(WaitForSingleObject(secondGuard.process.get(), 0), DWORD(WAIT_TIMEOUT))
        << "the other host's guard ended with the first host";
    EXPECT_THAT(m_log.linesOf(secondGuard.id, second.id), ElementsAre(kGuardStarted));
    SetEvent(second.go.get());
    ASSERT_TRUE(second.signalled());
    second.process.end();
    EXPECT_TRUE(ended(secondGuard));
    EXPECT_THAT(m_log.linesOf(secondGuard.id, second.id),
                ElementsAre(kGuardStarted, kGuardHostEnded, kGuardNothingOutstanding));
    EXPECT_EQ(playerState(), kPlaying);
}

// Unloaded and loaded again in one process: the first instance's guard
// finishes its call and ends, and the new instance starts a guard of its own.
TEST_F(GuardedHost, ALibraryLoadedAgainStartsAGuardOfItsOwn) {
    Host& host = startHost({"pause", "unload", "ready", "load", "pause", "ready"});
    ASSERT_TRUE(host.signalled());
    const Guard first = guardOf(m_log, host.id);
    EXPECT_TRUE(ended(first));
    EXPECT_THAT(m_log.linesOf(first.id, host.id),
                ElementsAre(kGuardStarted, kGuardUnloaded, kGuardClassicPosted));
    EXPECT_THAT(events(), ElementsAre(kControlPause, kControlPlay));
    SetEvent(host.go.get());
    ASSERT_TRUE(host.signalled());
    const Guard second = guardOf(m_log, host.id, first.id);
    ASSERT_NE(second.id, 0u) << "the library loaded again started no guard";
    waitForThePause();
    host.process.end();
    EXPECT_TRUE(ended(second));
    EXPECT_THAT(m_log.linesOf(second.id, host.id),
                ElementsAre(kGuardStarted, kGuardHostEnded, kGuardClassicPosted));
    EXPECT_THAT(events(), ElementsAre(kControlPause, kControlPlay, kControlPause, kControlPlay));
    EXPECT_EQ(playerState(), kPlaying);
}

// Without the guard beside the library, a host that dies mid-call leaves
// the player paused, as it always did, and no guard runs.
TEST_F(GuardedHost, WithoutTheGuardProgramNothingChanges) {
    Host& host = startHost({"pause", "ready"}, programFolder() + L"\\unguarded");
    ASSERT_TRUE(host.signalled());
    EXPECT_THAT(processesNamed(kGuardName), IsEmpty());
    host.process.end();
    EXPECT_THAT(events(), ElementsAre(kControlPause));
    EXPECT_EQ(playerState(), kPaused);
    EXPECT_THAT(m_log.allLines(), IsEmpty());
}

} // namespace

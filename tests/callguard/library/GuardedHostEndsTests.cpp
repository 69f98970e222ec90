// The ways a host is ended, as a user meets them: the real library in a
// stand-in host, with the stand-in Windows Media Player and a music app's
// media session both playing and a pause outstanding, is ended in each way
// that Windows programs end one another; both players play again within
// kResumeMs, once, and no guard is left. Ended through a Unix signal or its
// process group, it is the delivery scripts' check-host-ends.sh.

#include <windows.h>

#include <tlhelp32.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "callguard/library/GuardedHostSuite.h"
#include "callguard/library/GuardedHosts.h"
#include "harness/GuardTexts.h"
#include "harness/Processes.h"
#include "harness/StandinPlayer.h"
#include "harness/Waiting.h"
#include "standins/common/StandinProtocol.h"
#include "win/UniqueHandle.h"

using namespace vexlo::harness;
using namespace vexlo::callguardtest;
using testing::ElementsAre;
using testing::IsEmpty;
using vexlo::win::UniqueFileHandle;
using vexlo::win::UniqueHandle;

namespace {

const DWORD kResumeMs = 3000; // from the host's end to both players playing
const std::string kSessionPause = "session pause paused";
const std::string kSessionPlay = "session play playing";

// A job whose end ends its processes, as launchers, updaters and terminals make.
UniqueHandle killingJob(bool breakawayAllowed) {
    UniqueHandle job(CreateJobObjectW(nullptr, nullptr));
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
    limits.BasicLimitInformation.LimitFlags =
        JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE | (breakawayAllowed ? JOB_OBJECT_LIMIT_BREAKAWAY_OK : 0);
    if (job && !SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limits,
                                        sizeof limits))
        job.reset();
    return job;
}

// Ends process `root` and every process whose parent process id leads to it,
// as `taskkill /T /F` and a task manager's "end process tree" do.
void endTree(DWORD root) {
    std::vector<DWORD> tree = {root};
    for (bool grew = true; grew;) {
        grew = false;
        const UniqueFileHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
        PROCESSENTRY32W entry = {};
        entry.dwSize = sizeof entry;
        for (BOOL more = Process32FirstW(snapshot.get(), &entry); more;
             more = Process32NextW(snapshot.get(), &entry)) {
            const bool child =
                std::find(tree.begin(), tree.end(), entry.th32ParentProcessID) != tree.end();
            if (child && std::find(tree.begin(), tree.end(), entry.th32ProcessID) == tree.end()) {
                tree.push_back(entry.th32ProcessID);
                grew = true;
            }
        }
    }
    for (auto id = tree.rbegin(); id != tree.rend(); ++id) {
        const UniqueHandle process(OpenProcess(PROCESS_TERMINATE, FALSE, *id));
        if (process)
            TerminateProcess(process.get(), 1);
    }
}

enum class Job { None, BreakawayAllowed, BreakawayForbidden };

struct Ending {
    const char* name;
    Job job;
    // Ends the host, given it and its job.
    std::function<void(Host&, UniqueHandle&)> end;
};

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

class GuardedHostEnds : public GuardedHost, public testing::WithParamInterface<Ending> {
protected:
    void TearDown() override {
        m_music.reset();
        GuardedHost::TearDown();
    }

    std::unique_ptr<StandinPlayer> m_music =
        std::make_unique<StandinPlayer>("playing", "MusicApp.exe");
    std::vector<std::string> m_musicEvents;
};

TEST_P(GuardedHostEnds, BothPlayersPlayAgainOnceAndNoGuardIsLeft) {
    const Ending& ending = GetParam();
    UniqueHandle job;
    if (ending.job != Job::None) {
        job = killingJob(ending.job == Job::BreakawayAllowed);
        ASSERT_TRUE(job) << "no job, error " << GetLastError();
    }
    // In its job before its first request.
    Host& host = startHost({"ready", "pause", "ready"});
    ASSERT_TRUE(host.signalled()) << "the host ended before its first signal";
    if (job) {
        ASSERT_TRUE(AssignProcessToJobObject(job.get(), host.process.get()))
            << "error " << GetLastError();
    }
    SetEvent(host.go.get());
    ASSERT_TRUE(host.signalled()) << "the host ended in its pause";
    const Guard guard = guardOf(m_log, host.id);
    ASSERT_NE(guard.id, 0u) << "no guard started for the host";
    waitForThePause();
    EXPECT_EQ(m_music->operate(vexlo::standins::kReadState), kPaused);
    // The call is under way: the remoting program that the host started has
    // handed over to the copy that serves on.
    EXPECT_TRUE(
        waitUntil([] { return processesNamed(kRemotingName).size() == 1; }, kStartTimeoutMs, 20));

    ending.end(host, job);
    ASSERT_TRUE(host.process.exited(kStartTimeoutMs)) << "the host was not ended";
    {
        const WaitingFor waiting("both players to play again");
        EXPECT_TRUE(waitUntil(
            [&] {
                return playerState() == kPlaying &&
                       m_music->operate(vexlo::standins::kReadState) == kPlaying;
            },
            kResumeMs, 20))
            << "the player is " << playerState() << ", the session "
            << m_music->operate(vexlo::standins::kReadState);
    }
    EXPECT_TRUE(ended(guard)) << "the guard did not end";
    EXPECT_THAT(events(), ElementsAre(kControlPause, kControlPlay));
    EXPECT_THAT(eventsOf(*m_music, m_musicEvents), ElementsAre(kSessionPause, kSessionPlay));
    EXPECT_THAT(processesNamed(kGuardName), IsEmpty()) << "a guard was left";
}

void terminate(Host& host, UniqueHandle&) {
    TerminateProcess(host.process.get(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, GuardedHostEnds,
    testing::Values(
        Ending{"TerminateProcess", Job::None, terminate},
        Ending{"JobClosed", Job::BreakawayAllowed, [](Host&, UniqueHandle& job) { job.reset(); }},
        Ending{"JobTerminated", Job::BreakawayAllowed,
               [](Host&, UniqueHandle& job) { TerminateJobObject(job.get(), 1); }},
        // The guard stays in a job that refuses it breakaway, and
        // still finishes the call of a host ended alone.
        Ending{"TerminateProcessInAJobWithoutBreakaway", Job::BreakawayForbidden, terminate},
        Ending{"ProcessTreeEnded", Job::None, [](Host& host, UniqueHandle&) { endTree(host.id); }}),
    [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

// A host killed as soon as its guard's start has made a process, before
// the guard runs, leaves no guard behind: nothing is ever started suspended,
// and a guard started for a host already dead ends at once. (Under Wine a
// host killed inside its own CreateProcessW can leave a half-made process
// that none of our code runs in: no moment of ours is left to test there.)
TEST_F(GuardedHost, AHostKilledAsItsGuardStartsLeavesNoGuard) {
    Host& host = startHost({"signal", "pause"});
    ASSERT_TRUE(host.signalled());
    {
        const WaitingFor waiting("the guard's first process");
        ASSERT_TRUE(
            waitUntil([] { return !processesNamed(kGuardName).empty(); }, kHostRequestMs, 1));
    }
    host.process.end();
    const WaitingFor waiting("every guard's end");
    EXPECT_TRUE(waitUntil([] { return processesNamed(kGuardName).empty(); }, kStartTimeoutMs, 20))
        << "a guard was left by a host killed as its guard started";
    EXPECT_TRUE(waitUntil([&] { return playerState() == kPlaying; }, kResumeMs));
}

// A guard ended while its host lives is replaced at the host's next request,
// once, with the same record: the host's later death still resumes both.
TEST_F(GuardedHost, AGuardEndedMidCallIsReplacedAtTheNextRequest) {
    StandinPlayer music("playing", "MusicApp.exe");
    Host& host = startHost({"pause", "ready", "pause", "ready"});
    ASSERT_TRUE(host.signalled());
    const Guard first = guardOf(m_log, host.id);
    ASSERT_NE(first.id, 0u);
    waitForThePause();
    TerminateProcess(first.process.get(), 1);
    ASSERT_TRUE(ended(first));
    SetEvent(host.go.get());
    ASSERT_TRUE(host.signalled());
    const Guard second = guardOf(m_log, host.id, first.id);
    ASSERT_NE(second.id, 0u) << "the ended guard was not replaced";
    EXPECT_THAT(processesNamed(kGuardName), testing::SizeIs(1)) << "more than one replacement";
    host.process.end();
    EXPECT_TRUE(ended(second));
    EXPECT_THAT(m_log.linesOf(second.id, host.id),
                ElementsAre(kGuardStarted, kGuardHostEnded,
                            kGuardSessionResumed + std::string("MusicApp.exe"),
                            kGuardClassicPosted));
    EXPECT_TRUE(waitUntil([&] { return playerState() == kPlaying; }, kResumeMs));
    EXPECT_EQ(music.operate(vexlo::standins::kReadState), kPlaying);
}

} // namespace

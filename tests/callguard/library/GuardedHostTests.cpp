// Hosts of the real library that end mid-call beside the table's: ended
// during a request, one of two paused hosts dying, a library loaded again in
// one process, and no guard beside the library; each time the guard finishes
// only its own host's pause and ends, and nothing is left running.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "callguard/library/GuardedHostSuite.h"
#include "callguard/library/GuardedHosts.h"
#include "harness/GuardTexts.h"
#include "harness/ProcessCounters.h"
#include "harness/Processes.h"
#include "harness/ProgramFolder.h"
#include "harness/Waiting.h"
#include "harness/WireLiterals.h"
#include "standins/common/StandinProtocol.h"

using namespace vexlo::harness;
using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace vexlo::callguardtest;

namespace {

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

// The guard gets the three handles it is given and no other: a host's
// inheritable handles (its own pipes, say) would stay open as long as the
// guard runs. Two guards, one of a host with kInheritables inheritable
// handles more, hold about as many handles.
TEST_F(GuardedHost, TheGuardInheritsNoOtherHandleOfItsHost) {
    Host& plain = startHost({"pause", "ready"});
    ASSERT_TRUE(plain.signalled());
    Host& holding = startHost({"inheritable", "pause", "ready"});
    ASSERT_TRUE(holding.signalled());
    const Guard plainGuard = guardOf(m_log, plain.id);
    const Guard holdingGuard = guardOf(m_log, holding.id);
    ASSERT_NE(plainGuard.id, 0u);
    ASSERT_NE(holdingGuard.id, 0u);
    const long plainHandles = processHandleCount(plainGuard.id);
    const long holdingHandles = processHandleCount(holdingGuard.id);
    ASSERT_GT(plainHandles, 0);
    EXPECT_LT(holdingHandles, plainHandles + kInheritables / 4)
        << "the guard inherited its host's other handles: " << holdingHandles << " against "
        << plainHandles;
    plain.process.end();
    holding.process.end();
    EXPECT_TRUE(ended(plainGuard));
    EXPECT_TRUE(ended(holdingGuard));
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

// The manager with players of the test's own. The manager is one per process,
// so every suite here runs in a process of its own (see CMakeLists.txt) and
// creates the manager in its SetUpTestSuite.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "CMediaPlayerManager.h"
#include "manager/ScriptedPlayers.h"
#include "harness/LogLines.h"
#include "harness/Waiting.h"
#include "harness/LogTexts.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::FieldsAre;
using testing::IsEmpty;
using VexloLogManager::CLogManager;
using VexloMediaPlayerManager::CMediaPlayerManager;

namespace {

const char kSource[] = "src/manager/CMediaPlayerManager.cpp";
const char kPauseFunction[] = "VexloMediaPlayerManager::CMediaPlayerManager::pauseMedia";
const char kPlayFunction[] = "VexloMediaPlayerManager::CMediaPlayerManager::playMedia";

// Reduces records to their texts, in order, for the tests where type, function and line do not
// matter.
std::vector<std::string> messagesOf(const std::vector<VexloLogManager::LogRecord>& records) {
    std::vector<std::string> messages;
    for (const auto& record : records)
        messages.push_back(record.message);
    return messages;
}

// --- Creation: one manager, the first log manager kept -----------------------

class ManagerCreation : public testing::Test {
protected:
    // Runs once for the suite, so its tests share one manager and one log and have to clear what
    // they leave in them.
    static void SetUpTestSuite() {
        s_firstLog = CLogManager::inMemory();
        // Comes before getInstance because the manager registers its players only while it is
        // being created.
        scriptPlayers({"a"});
        s_first = CMediaPlayerManager::getInstance(s_firstLog);
    }
    // Lets go of the suite's own references; statics would otherwise hold them until the process
    // exits.
    static void TearDownTestSuite() {
        s_first.reset();
        s_firstLog.reset();
    }
    static std::shared_ptr<CLogManager> s_firstLog;
    static std::shared_ptr<CMediaPlayerManager> s_first;
};
std::shared_ptr<CLogManager> ManagerCreation::s_firstLog;
std::shared_ptr<CMediaPlayerManager> ManagerCreation::s_first;

TEST_F(ManagerCreation, WritesInConstructorWithTypeOneAndTheLineOfTheCall) {
    // Nothing is cleared first: the record dates from SetUpTestSuite, so this test must run before
    // the others of the suite take it.
    EXPECT_THAT(s_firstLog->takeRecords(),
                ElementsAre(vexlo::harness::WrittenAt(
                    kSource, "VexloMediaPlayerManager::CMediaPlayerManager::CMediaPlayerManager",
                    vexlo::harness::kConstructed)));
}

TEST_F(ManagerCreation, LaterCallsYieldTheSameManagerAndIgnoreTheirLogManager) {
    auto secondLog = CLogManager::inMemory();
    // Taken before the call: if getInstance stored the pointer, the count would be one higher
    // afterwards.
    const long before = secondLog.use_count();
    auto second = CMediaPlayerManager::getInstance(secondLog);
    EXPECT_EQ(second.get(), s_first.get());
    EXPECT_EQ(secondLog.use_count(), before) << "the manager kept the second log manager";
    EXPECT_EQ(registrations(), 1);

    // Removes older records so that the pause alone explains what is found.
    s_firstLog->takeRecords();
    second->pauseMedia(0);
    // Shows by behaviour what the count showed by ownership: a request made through the second
    // pointer still logs to the first log.
    EXPECT_THAT(secondLog->takeRecords(), IsEmpty());
    // The line number is left open here; the next test checks it through WrittenAt.
    EXPECT_THAT(s_firstLog->takeRecords(),
                ElementsAre(FieldsAre(VexloLogManager::LogTypes(1), kPauseFunction, testing::_,
                                      vexlo::harness::kPauseStart)));
    // The scripted player recorded the pause too; its entries must not reach a later test.
    takeJournal();
}

TEST_F(ManagerCreation, RequestsLogTheirStartLineAtTheLineOfTheCall) {
    s_firstLog->takeRecords();
    s_first->pauseMedia(0);
    s_first->playMedia(0);
    // The order counts: the pause's record has to come before the play's.
    EXPECT_THAT(
        s_firstLog->takeRecords(),
        ElementsAre(vexlo::harness::WrittenAt(kSource, kPauseFunction, vexlo::harness::kPauseStart),
                    vexlo::harness::WrittenAt(kSource, kPlayFunction, vexlo::harness::kPlayStart)));
    takeJournal();
}

// --- Fan-out: every player visited, each asked anew, only open ones reached ---

struct FanOutCase {
    const char* name;
    // Whether each player answers as open, set on the scripted players before the request is made.
    bool openA, openB, openC;
    bool pause; // else resume
    int isExternal;
    // All that the players must record, in order; a closed player adds its "open?" and nothing
    // more.
    std::vector<std::string> journal;
};

class ManagerFanOut : public testing::TestWithParam<FanOutCase> {
protected:
    // Both suites of this fixture share the one manager of the process.
    static void SetUpTestSuite() {
        // Reached a second time when the other suite of the fixture starts. Scripting again would
        // make players unknown to the manager, and setting their `open` would change nothing.
        if (s_manager)
            return;
        s_log = CLogManager::inMemory();
        // Kept in scripted order, so the indices 0, 1 and 2 are a, b and c throughout.
        s_players = scriptPlayers({"a", "b", "c"});
        s_manager = CMediaPlayerManager::getInstance(s_log);
        takeJournal();
    }
    static std::shared_ptr<CLogManager> s_log;
    static std::shared_ptr<CMediaPlayerManager> s_manager;
    // Not owned here. Ending the connection deletes the players, so these pointers are valid only
    // as long as no test of the fixture does so.
    static std::vector<ScriptedPlayer*> s_players;
};
std::shared_ptr<CLogManager> ManagerFanOut::s_log;
std::shared_ptr<CMediaPlayerManager> ManagerFanOut::s_manager;
std::vector<ScriptedPlayer*> ManagerFanOut::s_players;

TEST_P(ManagerFanOut, AsksEveryPlayerAndForwardsToTheOpenOnes) {
    const FanOutCase& c = GetParam();
    // All three are set for every row, since the players keep the state of the row before.
    s_players[0]->open = c.openA;
    s_players[1]->open = c.openB;
    s_players[2]->open = c.openC;
    s_log->takeRecords();
    if (c.pause)
        s_manager->pauseMedia(c.isExternal);
    else
        s_manager->playMedia(c.isExternal);
    // Taking the journal also empties it for the next row.
    EXPECT_THAT(takeJournal(), ElementsAreArray(c.journal));
    // Exactly one record whatever the number of open players: the start line is written per
    // request, not per player.
    EXPECT_THAT(messagesOf(s_log->takeRecords()),
                ElementsAre(c.pause ? vexlo::harness::kPauseStart : vexlo::harness::kPlayStart));
}

// One row per line, in FanOutCase's columns.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Requests, ManagerFanOut, testing::Values(
    //         name                                 a open b open c open pause  isExternal journal
    FanOutCase{"PauseAllOpen",                      true,  true,  true,  true,  0,  {"a open?", "a pause 0", "b open?", "b pause 0", "c open?", "c pause 0"}},
    FanOutCase{"PauseMiddleClosed",                 true,  false, true,  true,  1,  {"a open?", "a pause 1", "b open?", "c open?", "c pause 1"}},
    FanOutCase{"PauseFirstClosedDoesNotEndTheWalk", false, true,  true,  true,  -7, {"a open?", "b open?", "b pause -7", "c open?", "c pause -7"}},
    FanOutCase{"PauseNoneOpen",                     false, false, false, true,  0,  {"a open?", "b open?", "c open?"}},
    FanOutCase{"ResumeAllOpen",                     true,  true,  true,  false, 2,  {"a open?", "a play 2", "b open?", "b play 2", "c open?", "c play 2"}},
    FanOutCase{"ResumeOnlyLastOpen",                false, false, true,  false, 0,  {"a open?", "b open?", "c open?", "c play 0"}},
    FanOutCase{"ResumeNoneOpen",                    false, false, false, false, 0,  {"a open?", "b open?", "c open?"}}),
    [](const testing::TestParamInfo<FanOutCase>& info) { return info.param.name; });
// clang-format on

TEST_F(ManagerFanOut, APlayerClosedAtThePauseAndOpenAtTheResumeGetsOnlyTheResume) {
    s_players[0]->open = true;
    s_players[1]->open = false;
    s_players[2]->open = true;
    s_manager->pauseMedia(0);
    // Opened between the calls, so the play must ask b again instead of using its earlier answer.
    s_players[1]->open = true;
    s_manager->playMedia(0);
    // One journal covers both calls: b has a lone "b open?" in the first half and "b play 0" in
    // the second.
    EXPECT_THAT(takeJournal(),
                ElementsAre("a open?", "a pause 0", "b open?", "c open?", "c pause 0", //
                            "a open?", "a play 0", "b open?", "b play 0", "c open?", "c play 0"));
}

// --- No players ---------------------------------------------------------------

TEST(ManagerWithoutPlayers, RequestsWriteOnlyTheirStartLine) {
    auto log = CLogManager::inMemory();
    // An empty script leaves the manager nothing to visit, and both requests must still write
    // their line and return.
    scriptPlayers({});
    auto manager = CMediaPlayerManager::getInstance(log);
    // Takes the constructor's record away, so the two start lines are all that may remain.
    log->takeRecords();
    manager->pauseMedia(0);
    manager->playMedia(1);
    EXPECT_THAT(messagesOf(log->takeRecords()),
                ElementsAre(vexlo::harness::kPauseStart, vexlo::harness::kPlayStart));
}

// --- End of the connection ----------------------------------------------------

TEST(ManagerEndConnection, DeletesEachPlayerOnceAndNothingReachesThemAfterwards) {
    auto log = CLogManager::inMemory();
    scriptPlayers({"a", "b"});
    auto manager = CMediaPlayerManager::getInstance(log);
    log->takeRecords();
    // From here on the journal holds only what the end of the connection causes.
    takeJournal();

    manager->endConnectionWithMediaPlayers();
    // Also shows that ending asks no player whether it is open: an "open?" entry would fail the
    // match.
    EXPECT_THAT(takeJournal(), ElementsAre("a deleted", "b deleted"));
    // The end of the connection writes no record of its own, unlike pause and play.
    EXPECT_THAT(log->takeRecords(), IsEmpty());

    manager->pauseMedia(0);
    manager->playMedia(0);
    // Ending twice is allowed; the second call finds no player to delete.
    manager->endConnectionWithMediaPlayers();
    EXPECT_THAT(takeJournal(), IsEmpty()) << "a destroyed player was reached";
    // The requests still log without players, while the second end adds nothing.
    EXPECT_THAT(messagesOf(log->takeRecords()),
                ElementsAre(vexlo::harness::kPauseStart, vexlo::harness::kPlayStart));

    // getInstance yields the manager already made and does not bring the deleted players back.
    EXPECT_EQ(CMediaPlayerManager::getInstance(log).get(), manager.get());
    EXPECT_EQ(registrations(), 1) << "players are registered only when the manager is created";
    EXPECT_THAT(log->takeRecords(), IsEmpty());
}

// --- Overlapping calls: one at a time inside the players ---------------------

const unsigned kHeldTimeoutMs = 10000; // generous: a thread start on a loaded machine
const DWORD kReachMs = 300;            // long enough for an unguarded call to reach a player

// Threads of a case, let go and joined however the case ends.
class CallerThreads {
public:
    // Runs on every way out of the block, including the early return of a failed ASSERT. A
    // std::thread destroyed unjoined would terminate the process.
    ~CallerThreads() {
        // Must come before the joins: a thread held inside a player cannot end, and those waiting
        // behind it cannot either.
        release();
        const vexlo::harness::WaitingFor waiting("the case's caller threads to end");
        for (std::thread& thread : m_threads)
            thread.join();
    }
    // The thread starts at once, so whatever the call captures by reference has to be declared
    // before this object.
    void start(std::function<void()> call) { m_threads.emplace_back(std::move(call)); }

private:
    std::vector<std::thread> m_threads;
};

TEST(ManagerConcurrentCreation, OverlappingFirstCallsCreateOneManagerAndRegisterOnce) {
    scriptPlayers({"a"});
    const size_t kCallers = 4;
    std::vector<std::shared_ptr<CLogManager>> logs;
    for (size_t i = 0; i < kCallers; ++i)
        logs.push_back(CLogManager::inMemory());
    // Filled by index from several threads, which is sound only because the size is fixed
    // beforehand and no two threads share an element.
    std::vector<std::shared_ptr<CMediaPlayerManager>> managers(kCallers);
    {
        // The block ends with all callers joined, so the checks after it read finished results
        // without a lock.
        CallerThreads callers;
        // Has to be set before the first caller starts, so that the call is caught in the middle
        // of creating the manager.
        holdNext("register");
        callers.start([&] { managers[0] = CMediaPlayerManager::getInstance(logs[0]); });
        // The others start only once the first is known to be inside; thus logs[0] is the one the
        // manager keeps.
        ASSERT_TRUE(waitUntilHeld(kHeldTimeoutMs));
        // The index is copied into each lambda; a reference would follow the loop and go stale
        // when it ends.
        for (size_t i = 1; i < kCallers; ++i)
            callers.start([&, i] { managers[i] = CMediaPlayerManager::getInstance(logs[i]); });
        // Time for the other three to get as far as they can; a second registration would show in
        // the count.
        Sleep(kReachMs);
        EXPECT_EQ(registrations(), 1) << "a second manager was being created meanwhile";
    }
    for (size_t i = 1; i < kCallers; ++i) {
        EXPECT_EQ(managers[i], managers[0]);
        // The later callers' logs stay empty, as their manager was made with another.
        EXPECT_THAT(logs[i]->takeRecords(), IsEmpty());
    }
    EXPECT_EQ(registrations(), 1);
    EXPECT_THAT(messagesOf(logs[0]->takeRecords()), ElementsAre(vexlo::harness::kConstructed));
}

enum class Operation { Pause, Play, End, GetInstance };

// The default covers GetInstance and leaves no path without a value.
const char* nameOf(Operation operation) {
    switch (operation) {
    case Operation::Pause:
        return "Pause";
    case Operation::Play:
        return "Play";
    case Operation::End:
        return "End";
    default:
        return "GetInstance";
    }
}

// The operation held inside the player it reaches, and the one made on
// another thread meanwhile. Each row runs in a process of its own (see
// CMakeLists.txt): an ended connection leaves no player for the next.
class ManagerLock : public testing::TestWithParam<std::tuple<Operation, Operation>> {
protected:
    // Creates the manager first and empties the journal, so the test starts with one registered
    // player and no call under way.
    void SetUp() override {
        scriptPlayers({"a"});
        m_manager = CMediaPlayerManager::getInstance(CLogManager::inMemory());
        takeJournal();
    }
    // Called from the caller threads as well, so it touches only m_manager, which SetUp has set
    // before they start.
    void run(Operation operation) {
        switch (operation) {
        case Operation::Pause:
            m_manager->pauseMedia(0);
            break;
        case Operation::Play:
            m_manager->playMedia(0);
            break;
        case Operation::End:
            m_manager->endConnectionWithMediaPlayers();
            break;
        case Operation::GetInstance:
            // Only the wait matters here: the result is dropped, and the null log manager has no
            // effect on an existing manager.
            CMediaPlayerManager::getInstance(nullptr);
            break;
        }
    }
    std::shared_ptr<CMediaPlayerManager> m_manager;
};

TEST_P(ManagerLock, NoOtherCallGoesOnWhileOneIsInsideAPlayer) {
    const Operation held = std::get<0>(GetParam());
    const Operation other = std::get<1>(GetParam());
    // Outlives the callers by standing outside their block; atomic since two threads use it at
    // once.
    std::atomic<bool> otherReturned{false};
    {
        CallerThreads callers;
        // Picks the point where the held operation meets the player: its request, or for End the
        // player's deletion.
        holdNext(held == Operation::Pause ? "pause" : held == Operation::Play ? "play" : "deleted");
        callers.start([&] { run(held); });
        ASSERT_TRUE(waitUntilHeld(kHeldTimeoutMs));
        // The held call has already written entries, such as the question before a pause; without
        // this the emptiness check would see them.
        takeJournal();
        callers.start([&] {
            run(other);
            otherReturned = true;
        });
        // A call that did not wait would have reached the player or returned within this time.
        Sleep(kReachMs);
        EXPECT_THAT(takeJournal(), IsEmpty()) << "a player was reached by the other call";
        // Catches what the journal cannot: a GetInstance that goes through touches no player.
        EXPECT_FALSE(otherReturned) << "the other call went through";
    }
    // By now the held call is released and both threads are joined, so the other call must have
    // completed.
    EXPECT_TRUE(otherReturned);
}

// GetInstance is missing from the held side because it enters no player here; the twelve pairs
// include each operation against itself.
INSTANTIATE_TEST_SUITE_P(Rows, ManagerLock,
                         testing::Combine(testing::Values(Operation::Pause, Operation::Play,
                                                          Operation::End),
                                          testing::Values(Operation::Pause, Operation::Play,
                                                          Operation::End, Operation::GetInstance)),
                         [](const testing::TestParamInfo<std::tuple<Operation, Operation>>& info) {
                             return std::string(nameOf(std::get<0>(info.param))) + "Held" +
                                    nameOf(std::get<1>(info.param));
                         });

// --- No log manager -----------------------------------------------------------

TEST(ManagerWithoutLog, WritesNothingAnywhereAndStillServesThePlayers) {
    scriptPlayers({"a"});
    // The null log manager comes with the first call, the one that creates the manager, so it
    // stays without a log for good.
    auto manager = CMediaPlayerManager::getInstance(nullptr);
    auto laterLog = CLogManager::inMemory();
    // An ASSERT, since the rest means nothing if this were another manager.
    ASSERT_EQ(CMediaPlayerManager::getInstance(laterLog).get(), manager.get());
    manager->pauseMedia(0);
    manager->playMedia(0);
    manager->endConnectionWithMediaPlayers();
    // Nothing was taken from the journal before, so the match also shows that creating the manager
    // recorded no entry.
    EXPECT_THAT(takeJournal(),
                ElementsAre("a open?", "a pause 0", "a open?", "a play 0", "a deleted"));
    // A log offered later is not taken up, even when the manager has none.
    EXPECT_THAT(laterLog->takeRecords(), IsEmpty());
}

} // namespace

// Overlapping calls: one at a time inside the players.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <tuple>

#include "CMediaPlayerManager.h"
#include "manager/CallerThreads.h"
#include "manager/ScriptedPlayers.h"

using namespace vexlo::managertest;
using testing::IsEmpty;
using VexloLogManager::CLogManager;
using VexloMediaPlayerManager::CMediaPlayerManager;

namespace {

// The first three can be held inside a player; GetInstance serves only as the other call, as it
// reaches no player once the manager exists.
enum class Operation { Pause, Play, End, GetInstance };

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
    // The manager has to exist before a call is held, so that the test overlaps requests and not
    // the creation.
    void SetUp() override {
        scriptPlayers({"a"});
        m_manager = CMediaPlayerManager::getInstance(CLogManager::inMemory());
        takeJournal();
    }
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
            // The manager exists by now, so the null log manager is ignored.
            CMediaPlayerManager::getInstance(nullptr);
            break;
        }
    }
    std::shared_ptr<CMediaPlayerManager> m_manager;
};

TEST_P(ManagerLock, NoOtherCallGoesOnWhileOneIsInsideAPlayer) {
    const Operation held = std::get<0>(GetParam());
    const Operation other = std::get<1>(GetParam());
    // Declared outside the block so that it outlives the threads that write it, and atomic because
    // this thread reads it meanwhile.
    std::atomic<bool> otherReturned{false};
    {
        CallerThreads callers;
        // An End is held at the deletion of its player, hence "deleted".
        holdNext(held == Operation::Pause ? "pause" : held == Operation::Play ? "play" : "deleted");
        callers.start([&] { run(held); });
        ASSERT_TRUE(waitUntilHeld(kHeldTimeoutMs));
        // Drops what the held call wrote on its way in, such as the "a open?" of a pause; anything
        // found later comes from the other call.
        takeJournal();
        callers.start([&] {
            run(other);
            otherReturned = true;
        });
        // Gives the other call time to go wrong; without the pause the two checks could pass
        // before it had even started.
        Sleep(kReachMs);
        EXPECT_THAT(takeJournal(), IsEmpty()) << "a player was reached by the other call";
        EXPECT_FALSE(otherReturned) << "the other call went through";
    }
    // Read after the block has released and joined both threads, so it shows that the other call
    // was only delayed.
    EXPECT_TRUE(otherReturned);
}

// Three held operations by four others give twelve rows.
INSTANTIATE_TEST_SUITE_P(Rows, ManagerLock,
                         testing::Combine(testing::Values(Operation::Pause, Operation::Play,
                                                          Operation::End),
                                          testing::Values(Operation::Pause, Operation::Play,
                                                          Operation::End, Operation::GetInstance)),
                         [](const testing::TestParamInfo<std::tuple<Operation, Operation>>& info) {
                             // Yields names such as "PauseHeldGetInstance"; each pair has a name
                             // of its own, as googletest requires.
                             return std::string(nameOf(std::get<0>(info.param))) + "Held" +
                                    nameOf(std::get<1>(info.param));
                         });

} // namespace

// The end of the connection with the players.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CMediaPlayerManager.h"
#include "harness/LogTexts.h"
#include "manager/ScriptedPlayers.h"

using testing::ElementsAre;
using testing::IsEmpty;
using vexlo::harness::messagesOf;
using VexloLogManager::CLogManager;
using VexloMediaPlayerManager::CMediaPlayerManager;

namespace {

TEST(ManagerEndConnection, DeletesEachPlayerOnceAndNothingReachesThemAfterwards) {
    auto log = CLogManager::inMemory();
    scriptPlayers({"a", "b"});
    auto manager = CMediaPlayerManager::getInstance(log);
    // Creation wrote its own record; taking it here lets the checks below expect exact contents.
    log->takeRecords();
    takeJournal();

    manager->endConnectionWithMediaPlayers();
    // Exact and in order: one deletion for each player, in the order they were scripted.
    EXPECT_THAT(takeJournal(), ElementsAre("a deleted", "b deleted"));
    EXPECT_THAT(log->takeRecords(), IsEmpty());

    manager->pauseMedia(0);
    manager->playMedia(0);
    // A second end finds no players left, so it must add no further "deleted" entry.
    manager->endConnectionWithMediaPlayers();
    EXPECT_THAT(takeJournal(), IsEmpty()) << "a destroyed player was reached";
    EXPECT_THAT(messagesOf(log->takeRecords()),
                ElementsAre(vexlo::harness::kPauseStart, vexlo::harness::kPlayStart));

    // Ending the connection does not end the manager: the same object comes back, without players
    // registered anew.
    EXPECT_EQ(CMediaPlayerManager::getInstance(log).get(), manager.get());
    EXPECT_EQ(registrations(), 1) << "players are registered only when the manager is created";
    EXPECT_THAT(log->takeRecords(), IsEmpty());
}

} // namespace

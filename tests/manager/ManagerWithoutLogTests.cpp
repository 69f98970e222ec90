// A manager made without a log manager.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CMediaPlayerManager.h"
#include "manager/ScriptedPlayers.h"

using testing::ElementsAre;
using testing::IsEmpty;
using VexloLogManager::CLogManager;
using VexloMediaPlayerManager::CMediaPlayerManager;

namespace {

// The first getInstance call settles the logging: asking again with a real log returns the same
// manager, and laterLog stays empty through a pause, a play and the disconnect. The journal shows
// each request asking "open?" before it acts, and the disconnect deleting the player.
TEST(ManagerWithoutLog, WritesNothingAnywhereAndStillServesThePlayers) {
    scriptPlayers({"a"});
    auto manager = CMediaPlayerManager::getInstance(nullptr);
    auto laterLog = CLogManager::inMemory();
    ASSERT_EQ(CMediaPlayerManager::getInstance(laterLog).get(), manager.get());
    manager->pauseMedia(0);
    manager->playMedia(0);
    manager->endConnectionWithMediaPlayers();
    EXPECT_THAT(takeJournal(),
                ElementsAre("a open?", "a pause 0", "a open?", "a play 0", "a deleted"));
    EXPECT_THAT(laterLog->takeRecords(), IsEmpty());
}

} // namespace

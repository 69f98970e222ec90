// A manager with no players.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CMediaPlayerManager.h"
#include "harness/LogTexts.h"
#include "manager/ScriptedPlayers.h"

using testing::ElementsAre;
using vexlo::harness::messagesOf;
using VexloLogManager::CLogManager;
using VexloMediaPlayerManager::CMediaPlayerManager;

namespace {

// With an empty player list, a pause and a play each log their start line and nothing after it, in
// call order.
TEST(ManagerWithoutPlayers, RequestsWriteOnlyTheirStartLine) {
    auto log = CLogManager::inMemory();
    scriptPlayers({});
    auto manager = CMediaPlayerManager::getInstance(log);
    // Drops whatever creating the manager logged, so the expectation below sees the two requests
    // alone.
    log->takeRecords();
    manager->pauseMedia(0);
    manager->playMedia(1);
    EXPECT_THAT(messagesOf(log->takeRecords()),
                ElementsAre(vexlo::harness::kPauseStart, vexlo::harness::kPlayStart));
}

} // namespace

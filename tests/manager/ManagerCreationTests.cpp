// Creation: one manager, the first log manager kept. Each suite of the
// manager runs in a process of its own (see CMakeLists.txt), as the manager
// is one per process.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CMediaPlayerManager.h"
#include "harness/LogTexts.h"
#include "manager/ScriptedPlayers.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using VexloLogManager::CLogManager;
using VexloMediaPlayerManager::CMediaPlayerManager;

namespace {

const char kSource[] = "src/manager/CMediaPlayerManager.cpp";
const char kPauseFunction[] = "VexloMediaPlayerManager::CMediaPlayerManager::pauseMedia";
const char kPlayFunction[] = "VexloMediaPlayerManager::CMediaPlayerManager::playMedia";

// The manager and its log are made once and shared by the tests below. The first test expects the
// constructor's record still in the log, so it has to run before those that empty it.
class ManagerCreation : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_firstLog = CLogManager::inMemory();
        // The players must be scripted before getInstance, since registration happens only when
        // the manager is created.
        scriptPlayers({"a"});
        s_first = CMediaPlayerManager::getInstance(s_firstLog);
    }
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
    EXPECT_THAT(s_firstLog->takeRecords(),
                ElementsAre(vexlo::harness::WrittenAt(
                    kSource, "VexloMediaPlayerManager::CMediaPlayerManager::CMediaPlayerManager",
                    vexlo::harness::kConstructed)));
}

TEST_F(ManagerCreation, LaterCallsYieldTheSameManagerAndIgnoreTheirLogManager) {
    auto secondLog = CLogManager::inMemory();
    // A kept copy of the shared pointer would raise this count, so an equal count after the call
    // shows that none was kept.
    const long before = secondLog.use_count();
    auto second = CMediaPlayerManager::getInstance(secondLog);
    EXPECT_EQ(second.get(), s_first.get());
    EXPECT_EQ(secondLog.use_count(), before) << "the manager kept the second log manager";
    EXPECT_EQ(registrations(), 1);

    // Drops what earlier tests left, so that only the pause below can account for the record
    // expected.
    s_firstLog->takeRecords();
    second->pauseMedia(0);
    EXPECT_THAT(secondLog->takeRecords(), IsEmpty());
    // The wildcard leaves the record's third field unchecked; type, function and message have to
    // match.
    EXPECT_THAT(s_firstLog->takeRecords(),
                ElementsAre(FieldsAre(VexloLogManager::LogTypes(1), kPauseFunction, testing::_,
                                      vexlo::harness::kPauseStart)));
    // The pause also reached the scripted player, so its journal is emptied for the next test.
    takeJournal();
}

TEST_F(ManagerCreation, RequestsLogTheirStartLineAtTheLineOfTheCall) {
    s_firstLog->takeRecords();
    s_first->pauseMedia(0);
    s_first->playMedia(0);
    EXPECT_THAT(
        s_firstLog->takeRecords(),
        ElementsAre(vexlo::harness::WrittenAt(kSource, kPauseFunction, vexlo::harness::kPauseStart),
                    vexlo::harness::WrittenAt(kSource, kPlayFunction, vexlo::harness::kPlayStart)));
    // Leaves no player entries behind, whatever test follows.
    takeJournal();
}

} // namespace

// A host linked against the real VexloMediaPlayerManager.dll, with no media
// player open: what the library writes and keeps.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CMediaPlayerManager.h"
#include "harness/LogTexts.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using VexloLogManager::CLogManager;
using VexloMediaPlayerManager::CMediaPlayerManager;

namespace {

// The log and the manager are made once and shared by the tests, so what one test does to the
// manager is still in effect for the next. Each test takes the records it caused, which leaves the
// log empty for its successor.
class DllHost : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_log = CLogManager::inMemory();
        // The log must exist first, because creating the manager already writes to it.
        s_manager = CMediaPlayerManager::getInstance(s_log);
        // Creation happens once, before the first test, so its lines are set aside here. Left in
        // the log, they would show up in whichever test takes the records first.
        s_creationRecords = s_log->takeRecords();
    }
    static void TearDownTestSuite() {
        // Drops only the host's own handle to the manager; other owners keep the object alive.
        s_manager.reset();
        s_log.reset();
    }
    static std::shared_ptr<CLogManager> s_log;
    static std::shared_ptr<CMediaPlayerManager> s_manager;
    static std::vector<VexloLogManager::LogRecord> s_creationRecords;
};
std::shared_ptr<CLogManager> DllHost::s_log;
std::shared_ptr<CMediaPlayerManager> DllHost::s_manager;
std::vector<VexloLogManager::LogRecord> DllHost::s_creationRecords;

// The order is part of the check: the adapter's line comes before the manager's, so the adapter is
// already constructed when the manager reports itself.
TEST_F(DllHost, CreationLogsTheAdapterThenTheManager) {
    EXPECT_THAT(
        s_creationRecords,
        ElementsAre(vexlo::harness::WrittenAt("src/adapters/wmp/WMPImpl.cpp",
                                              "MediaPlayerAdapter::WMPImpl::WMPImpl",
                                              vexlo::harness::kConstructed),
                    vexlo::harness::WrittenAt("src/manager/CMediaPlayerManager.cpp",
                                              "VexloMediaPlayerManager::CMediaPlayerManager::"
                                              "CMediaPlayerManager",
                                              vexlo::harness::kConstructed)));
}

// Each request writes one line even though there is no player to reach, and the value of
// isExternal makes no difference to it. The third field of each record is left unchecked.
TEST_F(DllHost, WithNoPlayerOpenRequestsWriteOnlyTheirStartLine) {
    s_manager->pauseMedia(0);
    s_manager->playMedia(0);
    s_manager->pauseMedia(1);
    EXPECT_THAT(s_log->takeRecords(),
                ElementsAre(FieldsAre(VexloLogManager::LogTypes(1),
                                      "VexloMediaPlayerManager::CMediaPlayerManager::pauseMedia",
                                      testing::_, vexlo::harness::kPauseStart),
                            FieldsAre(VexloLogManager::LogTypes(1),
                                      "VexloMediaPlayerManager::CMediaPlayerManager::playMedia",
                                      testing::_, vexlo::harness::kPlayStart),
                            FieldsAre(VexloLogManager::LogTypes(1),
                                      "VexloMediaPlayerManager::CMediaPlayerManager::pauseMedia",
                                      testing::_, vexlo::harness::kPauseStart)));
}

// Runs last: the players are gone afterwards.
TEST_F(DllHost, EndingTheConnectionReleasesTheAdaptersLogManagerWithoutALine) {
    // The test, the manager and the adapter each hold the log manager.
    ASSERT_EQ(s_log.use_count(), 3);
    // Ending the connection drops the adapter's share of the log manager, so the count goes from 3
    // to 2: the test and the manager remain.
    s_manager->endConnectionWithMediaPlayers();
    EXPECT_EQ(s_log.use_count(), 2);
    EXPECT_THAT(s_log->takeRecords(), IsEmpty());

    // A second end must change nothing. The manager also outlives its connection, so asking for an
    // instance with a null log returns the same object, and the count stays at 2.
    s_manager->endConnectionWithMediaPlayers();
    EXPECT_EQ(CMediaPlayerManager::getInstance(nullptr), s_manager);
    EXPECT_EQ(s_log.use_count(), 2);
    EXPECT_THAT(s_log->takeRecords(), IsEmpty());
}

} // namespace

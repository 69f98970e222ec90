// A host of a manager library built to fail its first creation: the failure
// crosses from the DLL into the host as std::bad_alloc, and the next call
// creates the manager.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <new>

#include "CMediaPlayerManager.h"
#include "harness/LogTexts.h"

using VexloLogManager::CLogManager;
using VexloMediaPlayerManager::CMediaPlayerManager;

TEST(ManagerCreationFailure, ReachesTheHostAndTheNextCallTriesAgain) {
    auto log = CLogManager::inMemory();
    EXPECT_THROW(CMediaPlayerManager::getInstance(log), std::bad_alloc);
    EXPECT_TRUE(log->takeRecords().empty());
    EXPECT_EQ(log.use_count(), 1) << "the failed creation kept the log manager";

    auto manager = CMediaPlayerManager::getInstance(log);
    ASSERT_NE(manager, nullptr);
    const auto records = log->takeRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].message, vexlo::harness::kConstructed);
    EXPECT_EQ(CMediaPlayerManager::getInstance(nullptr), manager);
}

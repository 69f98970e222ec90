// Overlapping first calls: one manager, registered once.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CMediaPlayerManager.h"
#include "harness/LogTexts.h"
#include "manager/CallerThreads.h"
#include "manager/ScriptedPlayers.h"

using namespace vexlo::managertest;
using testing::ElementsAre;
using testing::IsEmpty;
using vexlo::harness::messagesOf;
using VexloLogManager::CLogManager;
using VexloMediaPlayerManager::CMediaPlayerManager;

namespace {

TEST(ManagerConcurrentCreation, OverlappingFirstCallsCreateOneManagerAndRegisterOnce) {
    scriptPlayers({"a"});
    const size_t kCallers = 4;
    std::vector<std::shared_ptr<CLogManager>> logs;
    for (size_t i = 0; i < kCallers; ++i)
        logs.push_back(CLogManager::inMemory());
    // Sized before any thread starts, so each thread writes an element of its own and the vector
    // never moves under them.
    std::vector<std::shared_ptr<CMediaPlayerManager>> managers(kCallers);
    {
        // Declared after logs and managers and in a block of its own: its destructor releases and
        // joins the threads before the results are read, also when the ASSERT below returns early.
        CallerThreads callers;
        // Armed before the first thread starts, or its registration could pass unheld.
        holdNext("register");
        callers.start([&] { managers[0] = CMediaPlayerManager::getInstance(logs[0]); });
        ASSERT_TRUE(waitUntilHeld(kHeldTimeoutMs));
        // i is captured by value because the loop changes it while the threads run.
        for (size_t i = 1; i < kCallers; ++i)
            callers.start([&, i] { managers[i] = CMediaPlayerManager::getInstance(logs[i]); });
        Sleep(kReachMs);
        EXPECT_EQ(registrations(), 1) << "a second manager was being created meanwhile";
    }
    for (size_t i = 1; i < kCallers; ++i) {
        EXPECT_EQ(managers[i], managers[0]);
        EXPECT_THAT(logs[i]->takeRecords(), IsEmpty());
    }
    EXPECT_EQ(registrations(), 1);
    EXPECT_THAT(messagesOf(logs[0]->takeRecords()), ElementsAre(vexlo::harness::kConstructed));
}

} // namespace

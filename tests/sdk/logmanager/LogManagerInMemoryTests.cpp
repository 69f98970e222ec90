// The stand-in log manager's in-memory record: the four values of every call.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CLogManager.h"

using testing::ElementsAre;
using testing::FieldsAre;
using VexloLogManager::CLogManager;

namespace {

TEST(LogManagerInMemory, KeepsTheFourValuesOfEveryCallInOrder) {
    auto log = CLogManager::inMemory();
    log->writeLog(VexloLogManager::Info, "A::B::c", 12, "first");
    // The empty message checks that a call with no text is still recorded.
    log->writeLog(VexloLogManager::Error, "A::B::d", 34, "");
    EXPECT_THAT(log->takeRecords(),
                ElementsAre(FieldsAre(VexloLogManager::Info, "A::B::c", 12, "first"),
                            FieldsAre(VexloLogManager::Error, "A::B::d", 34, "")));
    // The first takeRecords handed over both records, so the second must find none although the
    // log itself lives on.
    EXPECT_TRUE(log->takeRecords().empty()) << "taking the records empties them";
}

} // namespace

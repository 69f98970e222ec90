// The record as the library writes it.

#include <gtest/gtest.h>

#include "callguard/record/CallRecord.h"

using vexlo::callguard::record::CallRecord;

namespace {

// Every write leaves the sequence even and moved on, so the guard can tell a
// finished write from one that a death cut short.
TEST(CallRecordWriting, EachWriteMovesTheSequenceByTwo) {
    CallRecord record;
    vexlo::callguard::record::initializeCallRecord(record);
    vexlo::callguard::record::writeWmpPaused(record, true);
    EXPECT_EQ(record.sequence, 2);
    vexlo::callguard::record::writeWmpPaused(record, false);
    EXPECT_EQ(record.sequence, 4);
}

} // namespace

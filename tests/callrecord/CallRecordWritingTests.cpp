// The record as the library writes it.

#include <gtest/gtest.h>

#include "callrecord/CallRecord.h"

using vexlo::callrecord::CallRecord;

namespace {

// Every write leaves the sequence even and moved on, so the guard can tell a
// finished write from one that a death cut short.
TEST(CallRecordWriting, EachWriteMovesTheSequenceByTwo) {
    CallRecord record;
    vexlo::callrecord::initializeCallRecord(record);
    vexlo::callrecord::writeClassicPaused(record, true);
    EXPECT_EQ(record.sequence, 2);
    vexlo::callrecord::writeClassicPaused(record, false);
    EXPECT_EQ(record.sequence, 4);
}

} // namespace

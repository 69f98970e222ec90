// The record as the guard reads it: whatever a host left in the section,
// only a whole record of the library's layout says what to resume.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "callrecord/CallRecord.h"

using vexlo::callrecord::CallRecord;
using vexlo::callrecord::Contents;
using vexlo::callrecord::Reading;

namespace {

struct RecordCase {
    const char* name;
    std::function<void(CallRecord&, std::size_t&)> change;
    Reading expected;
    bool classicPaused;
};

void PrintTo(const RecordCase& c, std::ostream* out) {
    *out << c.name;
}

class CallRecordReading : public testing::TestWithParam<RecordCase> {};

TEST_P(CallRecordReading, TrustsOnlyAWholeRecordOfItsLayout) {
    CallRecord record;
    vexlo::callrecord::initializeCallRecord(record);
    std::size_t bytes = sizeof record;
    GetParam().change(record, bytes);
    Contents contents;
    contents.classicPaused = !GetParam().classicPaused; // must be overwritten on a read
    EXPECT_EQ(vexlo::callrecord::readCallRecord(&record, bytes, contents), GetParam().expected);
    if (GetParam().expected == Reading::Read) {
        EXPECT_EQ(contents.classicPaused, GetParam().classicPaused);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Records, CallRecordReading,
    testing::Values(
        RecordCase{"Fresh", [](CallRecord&, std::size_t&) {}, Reading::Read, false},
        RecordCase{
            "ClassicPaused",
            [](CallRecord& r, std::size_t&) { vexlo::callrecord::writeClassicPaused(r, true); },
            Reading::Read, true},
        RecordCase{"ClassicResumed",
                   [](CallRecord& r, std::size_t&) {
                       vexlo::callrecord::writeClassicPaused(r, true);
                       vexlo::callrecord::writeClassicPaused(r, false);
                   },
                   Reading::Read, false},
        RecordCase{"WriterDiedMidWrite",
                   [](CallRecord& r, std::size_t&) {
                       r.classicPaused = 1;
                       r.sequence = 3;
                   },
                   Reading::Torn, false},
        RecordCase{"WrongMagic", [](CallRecord& r, std::size_t&) { r.magic ^= 1; },
                   Reading::Malformed, false},
        RecordCase{"WrongSize", [](CallRecord& r, std::size_t&) { r.size += 4; },
                   Reading::Malformed, false},
        RecordCase{"ViewShorterThanARecord",
                   [](CallRecord&, std::size_t& bytes) { bytes = sizeof(CallRecord) - 1; },
                   Reading::Malformed, false},
        RecordCase{"FlagOutOfRange", [](CallRecord& r, std::size_t&) { r.classicPaused = 2; },
                   Reading::Malformed, false},
        RecordCase{"AllOnes", [](CallRecord& r, std::size_t&) { std::memset(&r, 0xff, sizeof r); },
                   Reading::Malformed, false},
        RecordCase{"AllZeros", [](CallRecord& r, std::size_t&) { std::memset(&r, 0, sizeof r); },
                   Reading::Malformed, false}),
    [](const testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

TEST(CallRecordReading, NoViewIsMalformed) {
    Contents contents;
    EXPECT_EQ(vexlo::callrecord::readCallRecord(nullptr, sizeof(CallRecord), contents),
              Reading::Malformed);
}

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

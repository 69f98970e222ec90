// The record as the guard reads it: whatever a host left in the section,
// only a whole record of the library's layout says what to resume.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "callguard/record/CallRecord.h"
#include "callguard/record/PausedSessions.h"

using vexlo::callguard::record::CallRecord;
using vexlo::callguard::record::Contents;
using vexlo::callguard::record::Reading;
using vexlo::callrecordtests::pausedSession;

namespace {

// Two sessions, the second one of two of its id.
void twoSessions(CallRecord& r, std::size_t&) {
    // Places count from 0: the first session is place 0 of 1, the second is place 1 of 2. The
    // cases below start from this good record and spoil one field of it.
    vexlo::callguard::record::writeSessions(
        r, {pausedSession(L"MusicApp.exe", 0, 1), pausedSession(L"Browser.exe", 1, 2)});
}

// A case may change the record, the number of bytes the reader is told of, or both. wmpPaused and
// sessions are compared only where Read is expected.
struct RecordCase {
    const char* name;
    std::function<void(CallRecord&, std::size_t&)> change;
    Reading expected;
    bool wmpPaused;
    size_t sessions = 0;
};

void PrintTo(const RecordCase& c, std::ostream* out) {
    *out << c.name;
}

class CallRecordReading : public testing::TestWithParam<RecordCase> {};

// Initializes a record, lets the case change it, and reads it back with the byte count the case
// left. Torn is for a write that was not finished, Malformed for content that the library does not
// write.
TEST_P(CallRecordReading, TrustsOnlyAWholeRecordOfItsLayout) {
    static CallRecord record; // larger than a test thread's stack likes
    // The static record still holds what the case before did to it, AllOnes for one, so it has to
    // be set up anew each time.
    vexlo::callguard::record::initializeCallRecord(record);
    std::size_t bytes = sizeof record;
    GetParam().change(record, bytes);
    Contents contents;
    contents.wmpPaused = !GetParam().wmpPaused; // must be overwritten on a read
    EXPECT_EQ(vexlo::callguard::record::readCallRecord(&record, bytes, contents),
              GetParam().expected);
    // On any other result the contents are not looked at; a caller has nothing to go by but the
    // result.
    if (GetParam().expected == Reading::Read) {
        EXPECT_EQ(contents.wmpPaused, GetParam().wmpPaused);
        EXPECT_EQ(contents.sessions.size(), GetParam().sessions);
    }
}

// The size must match exactly, as 4 more is already refused, and a view one byte short of a record
// is too. Flipping the lowest bit of the magic is enough as well.
INSTANTIATE_TEST_SUITE_P(
    Records, CallRecordReading,
    testing::Values(
        RecordCase{"Fresh", [](CallRecord&, std::size_t&) {}, Reading::Read, false},
        RecordCase{
            "ClassicPaused",
            [](CallRecord& r, std::size_t&) { vexlo::callguard::record::writeWmpPaused(r, true); },
            Reading::Read, true},
        RecordCase{"ClassicResumed",
                   [](CallRecord& r, std::size_t&) {
                       // Set and then cleared, so a write that could only set the flag would fail
                       // here, though Fresh would pass.
                       vexlo::callguard::record::writeWmpPaused(r, true);
                       vexlo::callguard::record::writeWmpPaused(r, false);
                   },
                   Reading::Read, false},
        RecordCase{"WriterDiedMidWrite",
                   [](CallRecord& r, std::size_t&) {
                       r.wmpPaused = 1;
                       // An odd sequence marks a write under way. The flag of 1 is valid in
                       // itself, so the sequence alone makes the record torn.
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
        RecordCase{"FlagOutOfRange", [](CallRecord& r, std::size_t&) { r.wmpPaused = 2; },
                   Reading::Malformed, false},
        RecordCase{"TwoSessions", twoSessions, Reading::Read, false, 2},
        RecordCase{"SessionCountPastRoom",
                   [](CallRecord& r, std::size_t& b) {
                       twoSessions(r, b);
                       // Entries past the room do not exist, so the count has to be checked before
                       // it is used to walk the array.
                       r.sessionCount = vexlo::callguard::record::kSessionRoom + 1;
                   },
                   Reading::Malformed, false},
        // Every text of both sessions as long as its room: a whole record.
        RecordCase{"TextLengthsFillingTheRoom",
                   [](CallRecord& r, std::size_t& b) {
                       twoSessions(r, b);
                       // Runs over the whole array and not by sessionCount, which stays 2, so two
                       // sessions are still read.
                       for (vexlo::callguard::record::RecordedSession& session : r.sessions) {
                           // A length equal to the room is the largest allowed; the cases that
                           // follow show one more being refused.
                           session.id.length = vexlo::callguard::record::kTextRoom;
                           for (vexlo::callguard::record::RecordedText& name : session.item)
                               name.length = vexlo::callguard::record::kTextRoom;
                       }
                   },
                   Reading::Read, false, 2},
        RecordCase{"TextLengthPastRoom",
                   [](CallRecord& r, std::size_t& b) {
                       twoSessions(r, b);
                       // The second session's first name, so the check has to go past the first
                       // session.
                       r.sessions[1].item[0].length = vexlo::callguard::record::kTextRoom + 1;
                   },
                   Reading::Malformed, false},
        RecordCase{"LastNameLengthPastRoom",
                   [](CallRecord& r, std::size_t& b) {
                       twoSessions(r, b);
                       // The last of the names, so the check has to cover them all. This is the
                       // largest 32-bit value: a check that first added 1 would wrap to 0 and
                       // accept it.
                       r.sessions[0].item[2].length = 0xffffffffu;
                   },
                   Reading::Malformed, false},
        RecordCase{"IdLengthPastRoom",
                   [](CallRecord& r, std::size_t& b) {
                       twoSessions(r, b);
                       r.sessions[1].id.length = vexlo::callguard::record::kTextRoom + 1;
                   },
                   Reading::Malformed, false},
        RecordCase{"EmptyId",
                   [](CallRecord& r, std::size_t& b) {
                       twoSessions(r, b);
                       // A session without an id could not be found again, so an empty one spoils
                       // the record.
                       r.sessions[0].id.length = 0;
                   },
                   Reading::Malformed, false},
        RecordCase{"PlaceNotAmongItsId",
                   [](CallRecord& r, std::size_t& b) {
                       twoSessions(r, b);
                       // Two sessions share this id, so the valid places are 0 and 1; 2 is the
                       // first past them.
                       r.sessions[1].position = 2;
                   },
                   Reading::Malformed, false},
        RecordCase{"SessionFlagOutOfRange",
                   [](CallRecord& r, std::size_t& b) {
                       twoSessions(r, b);
                       // A flag is 0 or 1. Another value is refused and not taken as true.
                       r.sessions[0].hasPosition = 7;
                   },
                   Reading::Malformed, false},
        RecordCase{"ItemFlagOutOfRange",
                   [](CallRecord& r, std::size_t& b) {
                       twoSessions(r, b);
                       r.sessions[1].hasItem = 2;
                   },
                   Reading::Malformed, false},
        RecordCase{"NoSessionsOfItsId",
                   [](CallRecord& r, std::size_t& b) {
                       twoSessions(r, b);
                       // The session itself is one of its id, so the number is at least 1. With 0,
                       // even its place 0 would lie outside.
                       r.sessions[0].sessionsOfId = 0;
                   },
                   Reading::Malformed, false},
        RecordCase{"AllOnes", [](CallRecord& r, std::size_t&) { std::memset(&r, 0xff, sizeof r); },
                   Reading::Malformed, false},
        RecordCase{"AllZeros", [](CallRecord& r, std::size_t&) { std::memset(&r, 0, sizeof r); },
                   Reading::Malformed, false}),
    [](const testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

// The byte count is that of a full record, so the size test would pass; the null pointer has to be
// caught before any field is read.
TEST(CallRecordReading, NoViewIsMalformed) {
    Contents contents;
    EXPECT_EQ(vexlo::callguard::record::readCallRecord(nullptr, sizeof(CallRecord), contents),
              Reading::Malformed);
}

} // namespace

// The record as the guard reads it: whatever a host left in the section,
// only a whole record of the library's layout says what to resume.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "callrecord/CallRecord.h"

using vexlo::callrecord::CallRecord;
using vexlo::callrecord::Contents;
using vexlo::callrecord::Reading;
using vexlo::sessions::PausedSession;

namespace {

// Writes call records with the library's functions, damages some of them by hand, and checks what
// readCallRecord makes of the bytes. The table cases each start from a fresh record, apply one
// change to the record or to the byte count, and expect Read, Torn or Malformed. The tests after
// the table follow sessions through writeSessions and back, including those that do not fit, and
// watch the sequence number that marks a write as finished. This helper supplies sessions with
// every noted field filled, so that a lost field shows up as a difference.
PausedSession pausedSession(const std::wstring& id, size_t position, size_t sessionsOfId) {
    PausedSession session{id, position, sessionsOfId, {}};
    session.pausedAt.hasItem = true;
    session.pausedAt.item = {L"Title of " + id, L"Artist", L""};
    session.pausedAt.hasPosition = true;
    session.pausedAt.position = 1234567;
    session.pausedAt.publishedAt = 133000000000000000;
    session.pausedAt.notedAt = 133000000010000000;
    return session;
}

// Two sessions, the second one of two of its id.
void twoSessions(CallRecord& r, std::size_t&) {
    // Both sessions are valid as written, so a case that then spoils one field is refused for that
    // field alone. The byte count goes unused; it is there to match the signature of
    // RecordCase::change.
    vexlo::callrecord::writeSessions(
        r, {pausedSession(L"MusicApp.exe", 0, 1), pausedSession(L"Browser.exe", 1, 2)});
}

// One row of the table. The change may alter the record, the byte count passed to the reader, or
// both. The last two fields are compared only when the expected reading is Read.
struct RecordCase {
    const char* name;
    std::function<void(CallRecord&, std::size_t&)> change;
    Reading expected;
    bool classicPaused;
    size_t sessions = 0;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages in place of the raw bytes of the struct.
void PrintTo(const RecordCase& c, std::ostream* out) {
    *out << c.name;
}

class CallRecordReading : public testing::TestWithParam<RecordCase> {};

TEST_P(CallRecordReading, TrustsOnlyAWholeRecordOfItsLayout) {
    static CallRecord record; // larger than a test thread's stack likes
    // The static record is shared by the cases run in one process, so each must start by resetting
    // it; otherwise bytes left by a case such as AllOnes would reach the next one.
    vexlo::callrecord::initializeCallRecord(record);
    // The true size, unless the case shortens it to act as a view too small for a record.
    std::size_t bytes = sizeof record;
    GetParam().change(record, bytes);
    Contents contents;
    contents.classicPaused = !GetParam().classicPaused; // must be overwritten on a read
    EXPECT_EQ(vexlo::callrecord::readCallRecord(&record, bytes, contents), GetParam().expected);
    // For a refused record only the result is checked; the test makes no demand on what contents
    // then holds.
    if (GetParam().expected == Reading::Read) {
        EXPECT_EQ(contents.classicPaused, GetParam().classicPaused);
        EXPECT_EQ(contents.sessions.size(), GetParam().sessions);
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
                       // Two finished writes: the later one decides, so the pause must not be
                       // reported once it was taken back.
                       vexlo::callrecord::writeClassicPaused(r, true);
                       vexlo::callrecord::writeClassicPaused(r, false);
                   },
                   Reading::Read, false},
        RecordCase{"WriterDiedMidWrite",
                   [](CallRecord& r, std::size_t&) {
                       r.classicPaused = 1;
                       // An odd sequence stands for a write begun but not finished: 2 after the
                       // first whole write, 3 while the second is under way. The flag itself is in
                       // range, so the sequence alone makes this record Torn.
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
        RecordCase{"TwoSessions", twoSessions, Reading::Read, false, 2},
        RecordCase{"SessionCountPastRoom",
                   [](CallRecord& r, std::size_t& b) {
                       twoSessions(r, b);
                       // One more than the array holds; a reader that believed it would run past
                       // the last session.
                       r.sessionCount = vexlo::callrecord::kSessionRoom + 1;
                   },
                   Reading::Malformed, false},
        RecordCase{"TextLengthPastRoom",
                   [](CallRecord& r, std::size_t& b) {
                       twoSessions(r, b);
                       // Spoils the second session, so checking only the first would not be enough
                       // to refuse the record.
                       r.sessions[1].item[0].length = vexlo::callrecord::kTextRoom + 1;
                   },
                   Reading::Malformed, false},
        RecordCase{"LastNameLengthPastRoom",
                   [](CallRecord& r, std::size_t& b) {
                       twoSessions(r, b);
                       // The largest 32-bit value: adding 1 to it in 32 bits gives 0, so a bounds
                       // check written that way would let it through.
                       r.sessions[0].item[2].length = 0xffffffffu;
                   },
                   Reading::Malformed, false},
        RecordCase{"IdLengthPastRoom",
                   [](CallRecord& r, std::size_t& b) {
                       twoSessions(r, b);
                       r.sessions[1].id.length = vexlo::callrecord::kTextRoom + 1;
                   },
                   Reading::Malformed, false},
        RecordCase{"EmptyId",
                   [](CallRecord& r, std::size_t& b) {
                       twoSessions(r, b);
                       // A session without an id names nothing that could be resumed, so the whole
                       // record is refused.
                       r.sessions[0].id.length = 0;
                   },
                   Reading::Malformed, false},
        RecordCase{"PlaceNotAmongItsId",
                   [](CallRecord& r, std::size_t& b) {
                       twoSessions(r, b);
                       // Positions count from 0, so with two sessions of the id only 0 and 1 are
                       // valid and 2 is the first one outside.
                       r.sessions[1].position = 2;
                   },
                   Reading::Malformed, false},
        RecordCase{"SessionFlagOutOfRange",
                   [](CallRecord& r, std::size_t& b) {
                       twoSessions(r, b);
                       // Flags are stored as numbers, and only 0 and 1 are accepted. The other
                       // session is still valid, yet nothing of the record is used.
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
                       // Position 0 needs at least one session of the id, so a count of 0
                       // contradicts the session's own presence.
                       r.sessions[0].sessionsOfId = 0;
                   },
                   Reading::Malformed, false},
        RecordCase{"AllOnes", [](CallRecord& r, std::size_t&) { std::memset(&r, 0xff, sizeof r); },
                   Reading::Malformed, false},
        RecordCase{"AllZeros", [](CallRecord& r, std::size_t&) { std::memset(&r, 0, sizeof r); },
                   Reading::Malformed, false}),
    [](const testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

// A null view is refused even though the size given with it is that of a full record.
TEST(CallRecordReading, NoViewIsMalformed) {
    Contents contents;
    EXPECT_EQ(vexlo::callrecord::readCallRecord(nullptr, sizeof(CallRecord), contents),
              Reading::Malformed);
}

// What the library wrote is what the guard reads, field by field.
TEST(CallRecordSessions, ReadBackAsWritten) {
    static CallRecord record;
    vexlo::callrecord::initializeCallRecord(record);
    const PausedSession written = pausedSession(L"Browser.exe", 1, 2);
    vexlo::callrecord::writeSessions(record, {written});
    Contents contents;
    ASSERT_EQ(vexlo::callrecord::readCallRecord(&record, sizeof record, contents), Reading::Read);
    // Has to stop the test on a mismatch, since the next line takes the first element.
    ASSERT_EQ(contents.sessions.size(), 1u);
    const PausedSession& read = contents.sessions[0];
    EXPECT_EQ(read.id, written.id);
    EXPECT_EQ(read.position, 1u);
    EXPECT_EQ(read.sessionsOfId, 2u);
    EXPECT_EQ(read.pausedAt.hasItem, true);
    EXPECT_EQ(read.pausedAt.item, written.pausedAt.item);
    EXPECT_EQ(read.pausedAt.hasPosition, true);
    EXPECT_EQ(read.pausedAt.position, written.pausedAt.position);
    EXPECT_EQ(read.pausedAt.publishedAt, written.pausedAt.publishedAt);
    EXPECT_EQ(read.pausedAt.notedAt, written.pausedAt.notedAt);
    EXPECT_EQ(contents.sessionsPastRoom, 0u);
}

// A session recorded as soon as its pause succeeded, before where it was is
// read, reads back with nothing noted: the guard compares no part of it.
TEST(CallRecordSessions, NotYetNotedReadsBackUnnoted) {
    static CallRecord record;
    vexlo::callrecord::initializeCallRecord(record);
    // The empty braces leave the whereabouts at their defaults: no item, no position and no times.
    vexlo::callrecord::writeSessions(record, {PausedSession{L"MusicApp.exe", 0, 1, {}}});
    Contents contents;
    ASSERT_EQ(vexlo::callrecord::readCallRecord(&record, sizeof record, contents), Reading::Read);
    ASSERT_EQ(contents.sessions.size(), 1u);
    const vexlo::resume::Whereabouts& read = contents.sessions[0].pausedAt;
    EXPECT_FALSE(read.hasItem);
    EXPECT_FALSE(read.hasPosition);
    EXPECT_EQ(read.item, (std::array<std::wstring, 3>{}));
    EXPECT_EQ(read.notedAt, 0);
}

// Sessions past the room, by number or by the length of a text, are not
// recorded but counted; the others are.
TEST(CallRecordSessions, PastTheRoomAreCountedNotRecorded) {
    static CallRecord record;
    vexlo::callrecord::initializeCallRecord(record);
    std::vector<PausedSession> sessions;
    PausedSession longTitle = pausedSession(L"Long.exe", 0, 1);
    // One character over the room. The title and, below, the third text are each tried, so a check
    // of just one of them would be noticed.
    longTitle.pausedAt.item[0].assign(vexlo::callrecord::kTextRoom + 1, L'x');
    sessions.push_back(longTitle);
    PausedSession longAlbum = pausedSession(L"LongAlbum.exe", 0, 1);
    longAlbum.pausedAt.item[2].assign(vexlo::callrecord::kTextRoom + 1, L'x');
    sessions.push_back(longAlbum);
    // Two more than fit, after the two sessions with overlong texts.
    for (size_t i = 0; i < vexlo::callrecord::kSessionRoom + 2; ++i)
        sessions.push_back(pausedSession(L"Tab.exe", i, vexlo::callrecord::kSessionRoom + 2));
    vexlo::callrecord::writeSessions(record, sessions);
    Contents contents;
    ASSERT_EQ(vexlo::callrecord::readCallRecord(&record, sizeof record, contents), Reading::Read);
    ASSERT_EQ(contents.sessions.size(), size_t(vexlo::callrecord::kSessionRoom));
    // The overlong sessions came first in the list but took up no slot.
    EXPECT_EQ(contents.sessions[0].id, L"Tab.exe");
    // Two for their long texts and two for want of a slot.
    EXPECT_EQ(contents.sessionsPastRoom, 4u);
    // Writing an empty list clears the sessions and also the count of those left out, so neither
    // carries over from the earlier write.
    vexlo::callrecord::writeSessions(record, {});
    ASSERT_EQ(vexlo::callrecord::readCallRecord(&record, sizeof record, contents), Reading::Read);
    EXPECT_TRUE(contents.sessions.empty());
    EXPECT_EQ(contents.sessionsPastRoom, 0u);
}

// Every write leaves the sequence even and moved on, so the guard can tell a
// finished write from one that a death cut short.
TEST(CallRecordWriting, EachWriteMovesTheSequenceByTwo) {
    CallRecord record;
    vexlo::callrecord::initializeCallRecord(record);
    vexlo::callrecord::writeClassicPaused(record, true);
    // The sequence is odd during a write and even after it, so one whole write takes a fresh
    // record from 0 to 2.
    EXPECT_EQ(record.sequence, 2);
    vexlo::callrecord::writeClassicPaused(record, false);
    EXPECT_EQ(record.sequence, 4);
}

} // namespace

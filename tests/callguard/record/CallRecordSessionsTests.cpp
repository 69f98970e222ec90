// The paused sessions in the record: read back as the library wrote them,
// and those past its room counted.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "callguard/record/CallRecord.h"
#include "callguard/record/PausedSessions.h"

using vexlo::callguard::record::CallRecord;
using vexlo::callguard::record::Contents;
using vexlo::callguard::record::Reading;
using vexlo::callrecordtests::pausedSession;
using vexlo::sessions::PausedSession;

namespace {

// What the library wrote is what the guard reads, field by field.
TEST(CallRecordSessions, ReadBackAsWritten) {
    static CallRecord record;
    vexlo::callguard::record::initializeCallRecord(record);
    const PausedSession written = pausedSession(L"Browser.exe", 1, 2);
    vexlo::callguard::record::writeSessions(record, {written});
    Contents contents;
    ASSERT_EQ(vexlo::callguard::record::readCallRecord(&record, sizeof record, contents),
              Reading::Read);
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
    vexlo::callguard::record::initializeCallRecord(record);
    vexlo::callguard::record::writeSessions(record, {PausedSession{L"MusicApp.exe", 0, 1, {}}});
    Contents contents;
    ASSERT_EQ(vexlo::callguard::record::readCallRecord(&record, sizeof record, contents),
              Reading::Read);
    ASSERT_EQ(contents.sessions.size(), 1u);
    const vexlo::resume::Whereabouts& read = contents.sessions[0].pausedAt;
    EXPECT_FALSE(read.hasItem);
    EXPECT_FALSE(read.hasPosition);
    EXPECT_EQ(read.item, (std::array<std::wstring, 3>{}));
    EXPECT_EQ(read.notedAt, 0);
}

// A call that pauses 32 sessions has every one of them guarded.
TEST(CallRecordSessions, ThirtyTwoAreAllRecorded) {
    static CallRecord record;
    vexlo::callguard::record::initializeCallRecord(record);
    std::vector<PausedSession> sessions;
    for (size_t i = 0; i < 32; ++i)
        sessions.push_back(pausedSession(L"Tab.exe", i, 32));
    vexlo::callguard::record::writeSessions(record, sessions);
    Contents contents;
    ASSERT_EQ(vexlo::callguard::record::readCallRecord(&record, sizeof record, contents),
              Reading::Read);
    ASSERT_EQ(contents.sessions.size(), 32u);
    EXPECT_EQ(contents.sessions[31].position, 31u);
    EXPECT_EQ(contents.sessionsPastRoom, 0u);
}

// A text exactly as long as its room is whole in the record: a full room of
// sessions whose id and every name of its item fill theirs, each its own,
// reads back as written, none counted past the room.
TEST(CallRecordSessions, TextsFillingTheRoomReadBackWhole) {
    static CallRecord record;
    vexlo::callguard::record::initializeCallRecord(record);
    const auto filling = [](wchar_t first, size_t session) {
        std::wstring text(vexlo::callguard::record::kTextRoom, wchar_t(L'a' + session));
        text.front() = first;
        text.back() = first;
        return text;
    };
    std::vector<PausedSession> written;
    for (size_t i = 0; i < vexlo::callguard::record::kSessionRoom; ++i) {
        PausedSession session =
            pausedSession(filling(L'I', i), i, vexlo::callguard::record::kSessionRoom);
        session.pausedAt.item = {filling(L'T', i), filling(L'R', i), filling(L'L', i)};
        written.push_back(session);
    }
    vexlo::callguard::record::writeSessions(record, written);
    Contents contents;
    ASSERT_EQ(vexlo::callguard::record::readCallRecord(&record, sizeof record, contents),
              Reading::Read);
    EXPECT_EQ(contents.sessionsPastRoom, 0u);
    ASSERT_EQ(contents.sessions.size(), written.size());
    for (size_t i = 0; i < written.size(); ++i) {
        EXPECT_EQ(contents.sessions[i].id, written[i].id) << "session " << i;
        EXPECT_EQ(contents.sessions[i].pausedAt.item, written[i].pausedAt.item) << "session " << i;
    }
}

// Sessions past the room, by number or by the length of a text, are not
// recorded but counted; the others are.
TEST(CallRecordSessions, PastTheRoomAreCountedNotRecorded) {
    static CallRecord record;
    vexlo::callguard::record::initializeCallRecord(record);
    std::vector<PausedSession> sessions;
    PausedSession longTitle = pausedSession(L"Long.exe", 0, 1);
    longTitle.pausedAt.item[0].assign(vexlo::callguard::record::kTextRoom + 1, L'x');
    sessions.push_back(longTitle);
    PausedSession longAlbum = pausedSession(L"LongAlbum.exe", 0, 1);
    longAlbum.pausedAt.item[2].assign(vexlo::callguard::record::kTextRoom + 1, L'x');
    sessions.push_back(longAlbum);
    for (size_t i = 0; i < vexlo::callguard::record::kSessionRoom + 2; ++i)
        sessions.push_back(
            pausedSession(L"Tab.exe", i, vexlo::callguard::record::kSessionRoom + 2));
    vexlo::callguard::record::writeSessions(record, sessions);
    Contents contents;
    ASSERT_EQ(vexlo::callguard::record::readCallRecord(&record, sizeof record, contents),
              Reading::Read);
    ASSERT_EQ(contents.sessions.size(), size_t(vexlo::callguard::record::kSessionRoom));
    EXPECT_EQ(contents.sessions[0].id, L"Tab.exe");
    EXPECT_EQ(contents.sessionsPastRoom, 4u);
    vexlo::callguard::record::writeSessions(record, {});
    ASSERT_EQ(vexlo::callguard::record::readCallRecord(&record, sizeof record, contents),
              Reading::Read);
    EXPECT_TRUE(contents.sessions.empty());
    EXPECT_EQ(contents.sessionsPastRoom, 0u);
}

} // namespace

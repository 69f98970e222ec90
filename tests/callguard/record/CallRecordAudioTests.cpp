// The audio sessions the Core Audio adapter changed, in the record: read
// back as the library wrote them, those past its room counted, and a
// record whose changes are not of the library's making trusted in nothing.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "callguard/record/CallRecord.h"

using vexlo::callguard::record::CallRecord;
using vexlo::callguard::record::Contents;
using vexlo::callguard::record::Reading;
using vexlo::coreaudio::KeptChange;

namespace {

// A change of volume only: from 0.8 to 0.16, unmuted before and after.
KeptChange lowered(const wchar_t* app, DWORD processId) {
    return {app, L"{0.0.0.00000000}.{endpoint-0}", processId, {0.8f, false}, {0.16f, false}};
}

// A change of the mute flag only: the volume stays 0.5. Its endpoint differs from that of lowered,
// so entries mixed up on reading would show.
KeptChange muted(const wchar_t* app, DWORD processId) {
    return {app, L"{0.0.0.00000000}.{endpoint-1}", processId, {0.5f, false}, {0.5f, true}};
}

TEST(CallRecordAudio, ReadBackAsWritten) {
    // Static storage keeps the large record off the stack. It also outlives the test body, hence
    // the initialization before each use.
    static CallRecord record;
    vexlo::callguard::record::initializeCallRecord(record);
    const std::vector<KeptChange> written{lowered(L"Game.exe", 40), muted(L"Radio.exe", 41)};
    vexlo::callguard::record::writeAudioChanges(record, written);
    Contents contents;
    ASSERT_EQ(vexlo::callguard::record::readCallRecord(&record, sizeof record, contents),
              Reading::Read);
    // Asserted before the loop, which indexes contents.audio by the number of changes written.
    ASSERT_EQ(contents.audio.size(), 2u);
    for (size_t i = 0; i < written.size(); ++i) {
        EXPECT_EQ(contents.audio[i].app, written[i].app);
        EXPECT_EQ(contents.audio[i].endpoint, written[i].endpoint);
        EXPECT_EQ(contents.audio[i].processId, written[i].processId);
        EXPECT_FLOAT_EQ(contents.audio[i].before.volume, written[i].before.volume);
        EXPECT_EQ(contents.audio[i].before.muted, written[i].before.muted);
        EXPECT_FLOAT_EQ(contents.audio[i].set.volume, written[i].set.volume);
        EXPECT_EQ(contents.audio[i].set.muted, written[i].set.muted);
    }
    EXPECT_EQ(contents.audioPastRoom, 0u);
    // The restore done, the record holds none.
    vexlo::callguard::record::writeAudioChanges(record, {});
    // Reads into the same contents as before, so this also shows that a read replaces the two
    // earlier entries and does not add to them.
    ASSERT_EQ(vexlo::callguard::record::readCallRecord(&record, sizeof record, contents),
              Reading::Read);
    EXPECT_TRUE(contents.audio.empty());
}

// Past the room by number, or with a text too long for it: counted, not
// recorded; the others are.
TEST(CallRecordAudio, PastTheRoomAreCountedNotRecorded) {
    static CallRecord record;
    vexlo::callguard::record::initializeCallRecord(record);
    std::vector<KeptChange> changes;
    // One character more than a text may have. It goes in first, to show that a change left out
    // does not use up a place.
    KeptChange longName = lowered(L"", 7);
    longName.app.assign(vexlo::callguard::record::kTextRoom + 1, L'x');
    changes.push_back(longName);
    // One more than there is room for, with process ids from 100 upward so that the entries can be
    // told apart.
    for (DWORD i = 0; i < vexlo::callguard::record::kAudioRoom + 1; ++i)
        changes.push_back(lowered(L"Tab.exe", 100 + i));
    vexlo::callguard::record::writeAudioChanges(record, changes);
    Contents contents;
    ASSERT_EQ(vexlo::callguard::record::readCallRecord(&record, sizeof record, contents),
              Reading::Read);
    ASSERT_EQ(contents.audio.size(), size_t(vexlo::callguard::record::kAudioRoom));
    // The long name was passed over, so process 100 has the first place. The two counted are that
    // one and the last Tab.exe, for which no place was left.
    EXPECT_EQ(contents.audio[0].processId, 100u);
    EXPECT_EQ(contents.audioPastRoom, 2u);
}

// A single way to spoil a record that is otherwise good.
struct AudioCase {
    const char* name;
    std::function<void(CallRecord&)> change;
};

void PrintTo(const AudioCase& c, std::ostream* out) {
    *out << c.name;
}

class CallRecordAudioReading : public testing::TestWithParam<AudioCase> {};

// Every field a host left is checked before the guard sets a volume by it.
TEST_P(CallRecordAudioReading, ANonsensicalChangeIsMalformed) {
    static CallRecord record;
    vexlo::callguard::record::initializeCallRecord(record);
    // Two entries, so that a case can spoil the second one and prove that checking does not stop
    // at the first.
    vexlo::callguard::record::writeAudioChanges(
        record, {lowered(L"Game.exe", 40), muted(L"Radio.exe", 41)});
    // Changes the fields directly and leaves the sequence alone, so the record is not torn and
    // only the check of its values can refuse it.
    GetParam().change(record);
    Contents contents;
    EXPECT_EQ(vexlo::callguard::record::readCallRecord(&record, sizeof record, contents),
              Reading::Malformed);
}

// The limits, as the cases show them: a count or length one past its room is refused, as are an
// empty app or endpoint, process id 0, volumes of 1.5 and -0.1 outside 0 to 1, and mute flags of 2
// and 9. One bad field makes the whole record malformed; the sound entry beside it is not
// returned.
INSTANTIATE_TEST_SUITE_P(
    Records, CallRecordAudioReading,
    testing::Values(
        AudioCase{"CountPastRoom",
                  [](CallRecord& r) { r.audioCount = vexlo::callguard::record::kAudioRoom + 1; }},
        AudioCase{
            "AppLengthPastRoom",
            [](CallRecord& r) { r.audio[1].app.length = vexlo::callguard::record::kTextRoom + 1; }},
        AudioCase{"EmptyApp", [](CallRecord& r) { r.audio[0].app.length = 0; }},
        AudioCase{"EndpointLengthPastRoom",
                  [](CallRecord& r) { r.audio[0].endpoint.length = 0xffffffffu; }},
        AudioCase{"EmptyEndpoint", [](CallRecord& r) { r.audio[1].endpoint.length = 0; }},
        AudioCase{"NoProcess", [](CallRecord& r) { r.audio[0].processId = 0; }},
        AudioCase{"VolumeAboveOne", [](CallRecord& r) { r.audio[0].beforeVolume = 1.5f; }},
        AudioCase{"VolumeBelowZero", [](CallRecord& r) { r.audio[1].setVolume = -0.1f; }},
        AudioCase{"VolumeNotANumber",
                  [](CallRecord& r) {
                      // Not a number compares false with everything, so a check that only asks for
                      // below 0 or above 1 would let it through.
                      r.audio[0].beforeVolume = std::numeric_limits<float>::quiet_NaN();
                  }},
        AudioCase{
            "VolumeInfinite",
            [](CallRecord& r) { r.audio[1].setVolume = std::numeric_limits<float>::infinity(); }},
        AudioCase{"MuteFlagOutOfRange", [](CallRecord& r) { r.audio[1].setMuted = 2; }},
        AudioCase{"BeforeMuteFlagOutOfRange", [](CallRecord& r) { r.audio[0].beforeMuted = 9; }}),
    [](const testing::TestParamInfo<AudioCase>& info) { return std::string(info.param.name); });

} // namespace

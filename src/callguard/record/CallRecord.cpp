/*
 * Keeps the shared record of paused and changed sessions, and turns it back into Contents for the
 * guard. Each write function replaces one part of the record between two moves of the sequence;
 * readCallRecord copies the whole record, compares the sequence on both sides of the copy and
 * decodes the copy. What fits accepts for writing must stay within what load accepts for reading,
 * since a single refused entry makes the whole record malformed. Writers take no lock here, so
 * they must not overlap: two at once would make the sequence even in the middle of a write.
 */
#include "callguard/record/CallRecord.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <tuple>

namespace vexlo::callguard::record {

namespace {

// store and load walk both arrays with one index, so differing lengths would drop a name or run
// past an array.
static_assert(kItemNames == std::tuple_size<decltype(vexlo::resume::Whereabouts::item)>::value,
              "the record keeps every name of an item");

using vexlo::sessions::PausedSession;

// A field is written between two moves of the sequence, each a full barrier.
template <typename Change> void writeBetweenMoves(CallRecord& record, Change change) {
    // From 4 the first move gives 5 and the second 6; a process that ends inside change() leaves
    // 5.
    InterlockedIncrement(&record.sequence);
    change();
    InterlockedIncrement(&record.sequence);
}

// The guard maps the record for reading only: no interlocked operation,
// which would write, but a plain read fenced on both sides.
LONG sequenceOf(const CallRecord& record) {
    MemoryBarrier();
    const LONG sequence = record.sequence;
    MemoryBarrier();
    return sequence;
}

// A text of exactly 256 units fits, since its length is kept beside it and no terminator is
// stored.
bool fits(const std::wstring& text) {
    return text.size() <= kTextRoom;
}

// The caller must have checked fits, as the copy is not bounded here. Units past the length keep
// what an earlier, longer text left.
void store(RecordedText& recorded, const std::wstring& text) {
    recorded.length = std::uint32_t(text.size());
    std::memcpy(recorded.units, text.data(), text.size() * sizeof(wchar_t));
}

// The length is checked before it sizes the read: 257 is refused, while 0 gives an empty text,
// which the callers refuse for ids, apps and endpoints.
bool load(const RecordedText& recorded, std::wstring& text) {
    if (recorded.length > kTextRoom)
        return false;
    text.assign(recorded.units, recorded.length);
    return true;
}

bool isFlag(std::uint32_t value) {
    return value <= 1;
}

void store(RecordedSession& recorded, const PausedSession& session) {
    store(recorded.id, session.id);
    for (std::uint32_t name = 0; name < kItemNames; ++name)
        store(recorded.item[name], session.pausedAt.item[name]);
    recorded.position = std::uint32_t(session.position);
    recorded.sessionsOfId = std::uint32_t(session.sessionsOfId);
    recorded.hasItem = session.pausedAt.hasItem ? 1 : 0;
    recorded.hasPosition = session.pausedAt.hasPosition ? 1 : 0;
    recorded.itemPosition = session.pausedAt.position;
    recorded.publishedAt = session.pausedAt.publishedAt;
    recorded.notedAt = session.pausedAt.notedAt;
}

// Places count from 0: place 2 of 3 is accepted, 3 of 3 is not, and a sessionsOfId of 0 is refused
// whatever the place. A failure may leave the session partly filled, so the caller drops it.
bool load(const RecordedSession& recorded, PausedSession& session) {
    if (!load(recorded.id, session.id) || session.id.empty() ||
        recorded.position >= recorded.sessionsOfId || !isFlag(recorded.hasItem) ||
        !isFlag(recorded.hasPosition))
        return false;
    for (std::uint32_t name = 0; name < kItemNames; ++name) {
        if (!load(recorded.item[name], session.pausedAt.item[name]))
            return false;
    }
    session.position = recorded.position;
    session.sessionsOfId = recorded.sessionsOfId;
    session.pausedAt.hasItem = recorded.hasItem == 1;
    session.pausedAt.hasPosition = recorded.hasPosition == 1;
    session.pausedAt.position = recorded.itemPosition;
    session.pausedAt.publishedAt = recorded.publishedAt;
    session.pausedAt.notedAt = recorded.notedAt;
    return true;
}

// The bound on sessionsOfId keeps the cast to 32 bits in store from changing it, and the smaller
// position is then covered too. Item names may be empty, the id may not.
bool fits(const PausedSession& session) {
    bool namesFit = true;
    for (const std::wstring& name : session.pausedAt.item)
        namesFit = namesFit && fits(name);
    return !session.id.empty() && fits(session.id) && namesFit &&
           session.position < session.sessionsOfId && session.sessionsOfId <= 0xffffffffu;
}

bool loadSessions(const CallRecord& copy, Contents& contents) {
    // Checked before the count sizes the vector and indexes the array.
    if (copy.sessionCount > kSessionRoom)
        return false;
    std::vector<PausedSession> sessions(copy.sessionCount);
    for (std::uint32_t index = 0; index < copy.sessionCount; ++index) {
        if (!load(copy.sessions[index], sessions[index]))
            return false;
    }
    contents.sessions = std::move(sessions);
    contents.sessionsPastRoom = copy.sessionsPastRoom;
    return true;
}

using vexlo::coreaudio::KeptChange;

// Both ends of the range are accepted; a NaN or an infinity is not.
bool isVolume(float volume) {
    return std::isfinite(volume) && volume >= 0.0f && volume <= 1.0f;
}

// The process id is not tested here: writeAudioChanges does that itself, because load refuses 0.
bool fits(const KeptChange& change) {
    return !change.app.empty() && fits(change.app) && !change.endpoint.empty() &&
           fits(change.endpoint) && isVolume(change.before.volume) && isVolume(change.set.volume);
}

void store(RecordedAudioChange& recorded, const KeptChange& change) {
    store(recorded.app, change.app);
    store(recorded.endpoint, change.endpoint);
    recorded.processId = change.processId;
    recorded.beforeVolume = change.before.volume;
    recorded.setVolume = change.set.volume;
    recorded.beforeMuted = change.before.muted ? 1 : 0;
    recorded.setMuted = change.set.muted ? 1 : 0;
}

bool load(const RecordedAudioChange& recorded, KeptChange& change) {
    if (!load(recorded.app, change.app) || change.app.empty() ||
        !load(recorded.endpoint, change.endpoint) || change.endpoint.empty() ||
        recorded.processId == 0 || !isVolume(recorded.beforeVolume) ||
        !isVolume(recorded.setVolume) || !isFlag(recorded.beforeMuted) ||
        !isFlag(recorded.setMuted))
        return false;
    change.processId = recorded.processId;
    change.before = {recorded.beforeVolume, recorded.beforeMuted == 1};
    change.set = {recorded.setVolume, recorded.setMuted == 1};
    return true;
}

bool loadAudio(const CallRecord& copy, Contents& contents) {
    if (copy.audioCount > kAudioRoom)
        return false;
    std::vector<KeptChange> audio(copy.audioCount);
    for (std::uint32_t index = 0; index < copy.audioCount; ++index) {
        if (!load(copy.audio[index], audio[index]))
            return false;
    }
    contents.audio = std::move(audio);
    contents.audioPastRoom = copy.audioPastRoom;
    return true;
}

} // namespace

Reading readCallRecord(const void* view, std::size_t viewBytes, Contents& contents) {
    if (view == nullptr || viewBytes < sizeof(CallRecord))
        return Reading::Malformed;
    const auto* shared = static_cast<const CallRecord*>(view);
    const LONG before = sequenceOf(*shared);
    // The record takes about 100 KB, too much to put on the stack lightly.
    const auto copy = std::make_unique<CallRecord>();
    // The checks below use this copy, so a value cannot change between its check and its use.
    std::memcpy(copy.get(), view, sizeof(CallRecord));
    const LONG after = sequenceOf(*shared);
    // Tested before the sequence, which means nothing in a block of another kind or layout.
    if (copy->magic != kMagic || copy->size != sizeof(CallRecord))
        return Reading::Malformed;
    // 6 before and after is a whole record; 5 and 5 is a write that never ended, 6 and 8 one that
    // ran during the copy.
    if ((before & 1) != 0 || before != after)
        return Reading::Torn;
    // Filled apart, so that a record refused halfway leaves the caller's contents untouched.
    Contents read;
    if (!isFlag(copy->wmpPaused) || !loadSessions(*copy, read) || !loadAudio(*copy, read))
        return Reading::Malformed;
    read.wmpPaused = copy->wmpPaused == 1;
    contents = std::move(read);
    return Reading::Read;
}

// The zeroes give an even sequence and empty counts, so a fresh record reads as nothing
// outstanding.
void initializeCallRecord(CallRecord& record) {
    std::memset(&record, 0, sizeof record);
    record.magic = kMagic;
    record.size = sizeof(CallRecord);
}

void writeWmpPaused(CallRecord& record, bool paused) {
    writeBetweenMoves(record, [&] { record.wmpPaused = paused ? 1 : 0; });
}

void writeSessions(CallRecord& record, const std::vector<PausedSession>& sessions) {
    // One pair of moves spans the entries and both counts, so new entries are not read with an old
    // count.
    writeBetweenMoves(record, [&] {
        std::uint32_t count = 0, past = 0;
        for (const PausedSession& session : sessions) {
            // Of 33 sessions that fit, 32 are stored and past is 1. A session that does not fit
            // leaves no gap, as count moves on only with a store.
            if (count < kSessionRoom && fits(session))
                store(record.sessions[count++], session);
            else
                ++past;
        }
        record.sessionCount = count;
        record.sessionsPastRoom = past;
    });
}

void writeAudioChanges(CallRecord& record,
                       const std::vector<vexlo::coreaudio::KeptChange>& changes) {
    writeBetweenMoves(record, [&] {
        std::uint32_t count = 0, past = 0;
        for (const vexlo::coreaudio::KeptChange& change : changes) {
            if (count < kAudioRoom && change.processId != 0 && fits(change))
                store(record.audio[count++], change);
            else
                ++past;
        }
        record.audioCount = count;
        record.audioPastRoom = past;
    });
}

} // namespace vexlo::callguard::record

#pragma once

// What one library instance has paused and not yet resumed, kept in an
// unnamed section that the library shares with its call guard alone, and
// what its Core Audio adapter has changed and not yet restored. The
// library writes it before it posts or commands a pause and after every
// resume; the guard reads it once the host has ended or the library has been
// unloaded. The record never reaches a file.
//
// Its size is fixed. A write moves `sequence` to an odd value first and to
// the next even value last, so a host that died in the middle of one leaves
// an odd sequence behind: a torn record.

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "coreaudio/KeptChanges.h"
#include "sessions/PausedSession.h"

namespace vexlo::callguard::record {

// Room for this many paused media sessions, each text of this many UTF-16
// units. A session past the room (one more than it holds, or with a longer
// text) is not guarded: it is counted, and the guard's log says how many.
constexpr std::uint32_t kSessionRoom = 32;
constexpr std::uint32_t kTextRoom = 256;

struct RecordedText {
    std::uint32_t length;
    wchar_t units[kTextRoom];
};

// A paused session: its id, its place among the sessions of its id, and
// where it was (resume/Whereabouts.h), its item's names in the order the
// rule keeps them.
constexpr std::uint32_t kItemNames = 3;

struct RecordedSession {
    RecordedText id;
    RecordedText item[kItemNames];
    std::uint32_t position, sessionsOfId;
    std::uint32_t hasItem, hasPosition; // 0 or 1
    std::int64_t itemPosition, publishedAt, notedAt;
};

// Room for this many audio sessions that the Core Audio adapter changed; one
// past it is counted, as a session past the room.
constexpr std::uint32_t kAudioRoom = 32;

// An audio session changed for the call: its app, its endpoint's id, its
// process, its volume (0 to 1) and mute (0 or 1) before, and as set.
struct RecordedAudioChange {
    RecordedText app, endpoint;
    std::uint32_t processId;
    float beforeVolume, setVolume;
    std::uint32_t beforeMuted, setMuted;
};

struct CallRecord {
    std::uint32_t magic;
    std::uint32_t size;
    volatile LONG sequence;
    // 1 while the Windows Media Player adapter's paused-by-us record is set.
    std::uint32_t wmpPaused;
    // The sessions adapter's paused sessions: the first sessionCount entries.
    std::uint32_t sessionCount;
    std::uint32_t sessionsPastRoom;
    RecordedSession sessions[kSessionRoom];
    // The Core Audio adapter's changed sessions: the first audioCount entries.
    std::uint32_t audioCount;
    std::uint32_t audioPastRoom;
    RecordedAudioChange audio[kAudioRoom];
};

// "VXCR" as it lies in memory.
constexpr std::uint32_t kMagic = 0x52435856;

// What the guard learns from a record that another process wrote.
struct Contents {
    bool wmpPaused = false;
    std::vector<vexlo::sessions::PausedSession> sessions;
    std::uint32_t sessionsPastRoom = 0;
    std::vector<vexlo::coreaudio::KeptChange> audio;
    std::uint32_t audioPastRoom = 0;
};

enum class Reading { Read, Torn, Malformed };

// Reads the record in `view`, `viewBytes` long, as untrusted input: the magic
// value, the size, the sequence and every field are checked. Fills
// `contents` only when it yields Reading::Read.
Reading readCallRecord(const void* view, std::size_t viewBytes, Contents& contents);

// The library's side: a fresh record, and its changes.
void initializeCallRecord(CallRecord& record);
void writeWmpPaused(CallRecord& record, bool paused);
// Replaces the recorded sessions with `sessions`, as many as fit.
void writeSessions(CallRecord& record, const std::vector<vexlo::sessions::PausedSession>& sessions);
// Replaces the recorded audio changes with `changes`, as many as fit.
void writeAudioChanges(CallRecord& record,
                       const std::vector<vexlo::coreaudio::KeptChange>& changes);

} // namespace vexlo::callguard::record

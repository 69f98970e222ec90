#pragma once

// What a media session holds and where, as noted right after the adapter
// paused it: its item (title, artist, album title) and its timeline (the
// position it published and when). A session that is on another item at the
// resume, or has moved in it, was taken over by its user during the call.
//
// A timeline tells where the session was when its app last published it,
// and apps publish when they choose, some only now and then. So a position
// published before the pause took effect is where the session was at the
// latest then: it may have played on from it until the pause. The position
// at the resume must lie within the tolerance of the span from that position
// to where playing on until the pause would have taken it.

#include <cstdint>
#include <string>

namespace vexlo::sessions {

// Players round positions, some to the second.
const int64_t kPositionTolerance = 10000000; // 1 s in 100-ns units

struct SessionWhereabouts {
    bool hasItem = false;
    std::wstring title, artist, albumTitle;
    // Published only when the app gives a position or an update time: many
    // give neither (all zero).
    bool hasTimeline = false;
    int64_t position = 0;    // TimeSpan, 100-ns units
    int64_t lastUpdated = 0; // DateTime: 100-ns units since 1601-01-01 UTC
    int64_t notedAt = 0;     // the same clock, when these were read
};

// The system time in DateTime units.
int64_t systemTimeNow();

// Why the session is no longer where it was noted ("moved to another item",
// "moved in its item"), or empty when it is there. A part missing from
// either is not compared.
std::string movedSince(const SessionWhereabouts& noted, const SessionWhereabouts& now);

} // namespace vexlo::sessions

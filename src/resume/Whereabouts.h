#pragma once

// Where a player was when we paused it, and the rule by which it is judged
// still there at the resume: a user who picked another item or moved in it
// during the call has taken the player over, and the pause is no longer
// ours to resume. The remoting program notes the classic player, the
// sessions adapter each media session; both judge by this one rule.
//
// Some positions are published: they tell where the player was when it last
// published one, and players publish when they choose, some only now and
// then. A position published before the pause took effect is where the
// player was at the latest then: it may have played on from it until the
// pause. The position at the resume must lie within the tolerance of the
// span from that position to where playing on until the pause would have
// taken it; a position read at the noting has no span.

#include <array>
#include <cstdint>
#include <string>

namespace vexlo::resume {

// Positions and times in 100-ns units, the system's own (TimeSpan,
// DateTime, FILETIME).
const int64_t kTicksPerSecond = 10000000;

// How far a position may be from the one noted and still count as the same:
// players round their positions, some to the second.
const int64_t kPositionTolerance = kTicksPerSecond;

struct Whereabouts {
    // The names of the item: its source alone, or its title, artist and
    // album title. Two items are the same when every name is.
    bool hasItem = false;
    std::array<std::wstring, 3> item;
    bool hasPosition = false;
    int64_t position = 0;
    // When the position was published and when it was noted, on one clock;
    // a publication at 0 or after the noting adds no span.
    int64_t publishedAt = 0;
    int64_t notedAt = 0;
};

// A position in seconds, as the classic player gives it, in ticks.
int64_t ticksFromSeconds(double seconds);

// Why the player is no longer where it was noted ("moved to another item",
// "moved in its item"), or empty when it is there. A part missing from
// either is not compared.
std::string movedSince(const Whereabouts& noted, const Whereabouts& now);

} // namespace vexlo::resume

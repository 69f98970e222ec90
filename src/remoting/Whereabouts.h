#pragma once

// What the player holds and where, as noted right after this program paused
// it: the item (its source, or its name) and the position in it. A user who
// picked another item or moved in it during the call has taken the player
// over, and this program's pause is no longer its own to resume.

#include <string>

namespace vexlo::remoting {

// How far a position may be from the one noted and still count as the same:
// players round their positions, some to the second.
const double kPositionToleranceSeconds = 1.0;

struct Whereabouts {
    bool hasItem = false;
    std::wstring item;
    bool hasPosition = false;
    double positionSeconds = 0;
};

// Why the player is no longer where it was noted ("moved to another item",
// "moved in its item"), or empty when it is there. A part missing from
// either is not compared.
std::string movedSince(const Whereabouts& noted, const Whereabouts& now);

} // namespace vexlo::remoting

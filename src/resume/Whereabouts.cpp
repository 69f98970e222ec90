/*
 * Converts seconds to ticks and judges whether a player has left its noted place, testing the item
 * before the position.
 */
#include "resume/Whereabouts.h"

#include <cmath>

namespace vexlo::resume {

// Rounds to the nearest tick rather than cutting off: 1.5 seconds becomes 15,000,000.
int64_t ticksFromSeconds(double seconds) {
    return std::llround(seconds * kTicksPerSecond);
}

std::string movedSince(const Whereabouts& noted, const Whereabouts& now) {
    if (noted.hasItem && now.hasItem && noted.item != now.item)
        return "moved to another item";
    if (!noted.hasPosition || !now.hasPosition)
        return std::string();
    // Published before the pause was noted: it may have played on since.
    const int64_t playedOnAtMost = noted.publishedAt != 0 && noted.notedAt > noted.publishedAt
                                       ? noted.notedAt - noted.publishedAt
                                       : 0;
    // Noted at 100 s and published 5 s before the noting, a position from 99 s to 106 s passes.
    if (now.position < noted.position - kPositionTolerance ||
        now.position > noted.position + playedOnAtMost + kPositionTolerance)
        return "moved in its item";
    return std::string();
}

} // namespace vexlo::resume

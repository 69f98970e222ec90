/*
 * Compares two notings, item first, then position; a difference of exactly the tolerance still
 * counts as unmoved, so 60 and 61 seconds match.
 */
#include "remoting/Whereabouts.h"

#include <cmath>

namespace vexlo::remoting {

std::string movedSince(const Whereabouts& noted, const Whereabouts& now) {
    if (noted.hasItem && now.hasItem && noted.item != now.item)
        return "moved to another item";
    if (noted.hasPosition && now.hasPosition &&
        std::fabs(now.positionSeconds - noted.positionSeconds) > kPositionToleranceSeconds)
        return "moved in its item";
    return std::string();
}

} // namespace vexlo::remoting

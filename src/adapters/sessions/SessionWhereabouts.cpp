/*
 * Compares two notes of a session, item first and position second, and names the first difference
 * found.
 */
#include "adapters/sessions/SessionWhereabouts.h"

#include <windows.h>

namespace vexlo::sessions {

int64_t systemTimeNow() {
    FILETIME now = {};
    GetSystemTimeAsFileTime(&now);
    return int64_t((uint64_t(now.dwHighDateTime) << 32) | now.dwLowDateTime);
}

std::string movedSince(const SessionWhereabouts& noted, const SessionWhereabouts& now) {
    if (noted.hasItem && now.hasItem &&
        (noted.title != now.title || noted.artist != now.artist ||
         noted.albumTitle != now.albumTitle))
        return "moved to another item";
    if (!noted.hasTimeline || !now.hasTimeline)
        return std::string();
    // Published before the pause was noted: it may have played on since.
    const int64_t playedOnAtMost = noted.lastUpdated != 0 && noted.notedAt > noted.lastUpdated
                                       ? noted.notedAt - noted.lastUpdated
                                       : 0;
    // With a position of 60 s published 5 s before it was noted, 59 s to 66 s counts as unmoved:
    // the tolerance below, the playing time plus the tolerance above.
    if (now.position < noted.position - kPositionTolerance ||
        now.position > noted.position + playedOnAtMost + kPositionTolerance)
        return "moved in its item";
    return std::string();
}

} // namespace vexlo::sessions

#pragma once

// What the stand-in player holds and where: its state, the item it is on
// and the position in it, which advances while it plays, and the timeline it
// publishes for its media session: at each change (live, or undated: without
// the time of publishing, as some apps), a while after each change (late, as
// an app that updates it on a timer), or never (none, as many apps).

#include <windows.h>

#include "standins/common/StandinProtocol.h"

namespace vexlo::standins::player {

enum class Timeline { Live, Undated, Late, None };

// How long after a change a late timeline publishes it.
const DWORD kLateTimelineMs = 1500;

class Playback {
public:
    using State = vexlo::standins::State;

    // Publishes the timeline at once, unless it publishes none.
    Playback(State state, Timeline timeline);

    State state() const { return m_state; }
    int item() const { return m_item; }
    Timeline timeline() const { return m_timeline; }
    DWORD positionMs() const;

    // Each change publishes the timeline when it is live.
    void setState(State state);
    // The user moves on by 30 s, back by 30 s (to the item's start at
    // most), or to the start of the next item.
    void seek();
    void seekBack();
    void next();

    // Publishes the position now, with the time of publishing.
    void publish();
    // The timeline as last published: false when none was.
    bool published(DWORD& positionMs, DWORD& tick) const;

private:
    void moveTo(DWORD positionMs);

    State m_state;
    const Timeline m_timeline;
    int m_item = 1;
    DWORD m_anchorMs = 0; // the position at m_anchorTick
    DWORD m_anchorTick;
    bool m_published = false;
    DWORD m_publishedMs = 0, m_publishedTick = 0;
};

} // namespace vexlo::standins::player

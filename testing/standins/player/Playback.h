#pragma once

// What the stand-in player holds and where: its state, the item it is on
// and the position in it, which advances while it plays, and the timeline
// it publishes for its media session, which may lag behind or be absent, as
// many apps publish theirs.

#include <windows.h>

#include <deque>

namespace vexlo::standins::player {

enum class Timeline { Live, Late, None };

// How far behind a late timeline is published.
const DWORD kLateTimelineMs = 1500;

class Playback {
public:
    enum State { Playing, Paused, Stopped, Changing };

    Playback(State state, Timeline timeline);

    State state() const { return m_state; }
    const wchar_t* stateName() const;
    int item() const { return m_item; }
    DWORD positionMs() const { return positionAt(GetTickCount()); }

    void setState(State state);
    // The user moves on by 30 s, or to the start of the next item.
    void seek();
    void next();

    // The published timeline: the position it gives and how long ago it was
    // published; false when none is published.
    bool timeline(DWORD& positionMs, DWORD& ageMs) const;

private:
    struct Mark {
        DWORD tick;
        DWORD positionMs;
        bool playing;
    };
    DWORD positionAt(DWORD tick) const;
    void mark(DWORD now, DWORD positionMs);

    State m_state;
    const Timeline m_timeline;
    const DWORD m_started;
    int m_item = 1;
    std::deque<Mark> m_marks; // each change, oldest first; the last is the current one
};

} // namespace vexlo::standins::player

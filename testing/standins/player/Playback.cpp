#include "Playback.h"

namespace vexlo::standins::player {

namespace {

const DWORD kSeekMs = 30000;

} // namespace

Playback::Playback(State state, Timeline timeline)
    : m_state(state), m_timeline(timeline), m_started(GetTickCount()) {
    m_marks.push_back(Mark{m_started, 0, state == Playing});
}

const wchar_t* Playback::stateName() const {
    static const wchar_t* const names[] = {L"playing", L"paused", L"stopped", L"changing"};
    return names[m_state];
}

DWORD Playback::positionAt(DWORD tick) const {
    // The last change at or before `tick`; before the first, the first.
    const Mark* at = &m_marks.front();
    for (const Mark& mark : m_marks) {
        if (LONG(tick - mark.tick) >= 0)
            at = &mark;
    }
    const LONG since = LONG(tick - at->tick);
    return at->positionMs + (at->playing && since > 0 ? DWORD(since) : 0);
}

void Playback::mark(DWORD now, DWORD positionMs) {
    m_marks.push_back(Mark{now, positionMs, m_state == Playing});
    // A late timeline looks back kLateTimelineMs: marks older than the one it
    // starts from are of no more use.
    while (m_marks.size() > 1 && LONG(now - kLateTimelineMs - m_marks[1].tick) >= 0)
        m_marks.pop_front();
}

void Playback::setState(State state) {
    const DWORD now = GetTickCount();
    const DWORD position = positionAt(now);
    m_state = state;
    mark(now, position);
}

void Playback::seek() {
    const DWORD now = GetTickCount();
    mark(now, positionAt(now) + kSeekMs);
}

void Playback::next() {
    ++m_item;
    mark(GetTickCount(), 0);
}

bool Playback::timeline(DWORD& positionMs, DWORD& ageMs) const {
    const DWORD now = GetTickCount();
    switch (m_timeline) {
    case Timeline::None:
        return false;
    case Timeline::Live:
        positionMs = positionAt(now);
        ageMs = 0;
        return true;
    case Timeline::Late:
    default: {
        const DWORD sinceStart = now - m_started;
        ageMs = sinceStart < kLateTimelineMs ? sinceStart : kLateTimelineMs;
        positionMs = positionAt(now - ageMs);
        return true;
    }
    }
}

} // namespace vexlo::standins::player

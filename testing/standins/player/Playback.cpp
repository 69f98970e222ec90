/*
 * The position is held as an anchor and the tick it was taken at, so it advances without a timer.
 * Changes go through moveTo, which sets a new anchor and publishes a live or undated timeline.
 */
#include "standins/player/Playback.h"

namespace vexlo::standins::player {

namespace {

const DWORD kSeekMs = 30000;

} // namespace

Playback::Playback(State state, Timeline timeline)
    : m_state(state), m_timeline(timeline), m_anchorTick(GetTickCount()) {
    if (m_timeline != Timeline::None)
        publish();
}

DWORD Playback::positionMs() const {
    // Anchored at 10000 on tick 5000, tick 7000 gives 12000 while playing and 10000 otherwise.
    // Unsigned subtraction stays right when the tick count wraps.
    return m_anchorMs + (m_state == vexlo::standins::kPlaying ? GetTickCount() - m_anchorTick : 0);
}

void Playback::moveTo(DWORD positionMs) {
    m_anchorMs = positionMs;
    m_anchorTick = GetTickCount();
    if (m_timeline == Timeline::Live || m_timeline == Timeline::Undated)
        publish();
}

void Playback::setState(State state) {
    // Taken before the state changes: once paused, positionMs would drop the time played since the
    // anchor.
    const DWORD position = positionMs();
    m_state = state;
    moveTo(position);
}

void Playback::seek() {
    moveTo(positionMs() + kSeekMs);
}

void Playback::seekBack() {
    const DWORD position = positionMs();
    // The test keeps the unsigned subtraction from wrapping: from 10000 the result is 0.
    moveTo(position > kSeekMs ? position - kSeekMs : 0);
}

void Playback::next() {
    ++m_item;
    moveTo(0);
}

void Playback::publish() {
    m_published = true;
    m_publishedMs = positionMs();
    m_publishedTick = GetTickCount();
}

bool Playback::published(DWORD& positionMs, DWORD& tick) const {
    positionMs = m_publishedMs;
    tick = m_publishedTick;
    return m_published;
}

} // namespace vexlo::standins::player

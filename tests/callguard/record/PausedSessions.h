#pragma once

// A paused session as the library records it, with where it was: what the
// call record's suites write and read back.

#include <string>

#include "callguard/record/CallRecord.h"

namespace vexlo::callrecordtests {

using vexlo::sessions::PausedSession;

inline PausedSession pausedSession(const std::wstring& id, size_t position, size_t sessionsOfId) {
    PausedSession session{id, position, sessionsOfId, {}};
    session.pausedAt.hasItem = true;
    session.pausedAt.item = {L"Title of " + id, L"Artist", L""};
    session.pausedAt.hasPosition = true;
    session.pausedAt.position = 1234567;
    session.pausedAt.publishedAt = 133000000000000000;
    session.pausedAt.notedAt = 133000000010000000;
    return session;
}

} // namespace vexlo::callrecordtests

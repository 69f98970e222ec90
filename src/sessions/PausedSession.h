#pragma once

// A media session that a pause of ours paused: which one, and where it was.

#include <cstddef>
#include <string>

#include "resume/Whereabouts.h"

namespace vexlo::sessions {

struct PausedSession {
    std::wstring id;     // SourceAppUserModelId
    size_t position;     // among the sessions of its id
    size_t sessionsOfId; // how many sessions had that id
    vexlo::resume::Whereabouts pausedAt;
};

} // namespace vexlo::sessions

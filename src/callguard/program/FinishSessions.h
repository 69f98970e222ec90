#pragma once

// Finishing a call for the media sessions as the sessions adapter's
// playMedia would, with its own rule (sessions/SessionResume.h):
// each recorded session still listed, paused, on the same item and where it
// was left is resumed, all at once, under the adapter's deadlines.

#include <string>
#include <vector>

#include "sessions/PausedSession.h"

namespace vexlo::callguard::program {

// Yields a line for each session: what was done with it, and why. Session
// ids only: never what the user plays.
std::vector<std::string> finishSessions(const std::vector<vexlo::sessions::PausedSession>& paused);

} // namespace vexlo::callguard::program

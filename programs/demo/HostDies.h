#pragma once

// The demonstration of a host that dies in the middle of a call: a
// stand-in host beside the library and its call guard pauses the players
// and is ended with TerminateProcess; the guard resumes what the call paused.

#include <string>
#include <vector>

#include "CLogManager.h"
#include "demo/Timeline.h"
#include "demo/Watcher.h"

namespace vexlo::demo {

// Runs the call and yields what the promise found amiss: every player that
// the call paused is to be playing afterwards, resumed by the guard.
std::vector<std::string> hostDiesMidCall(Timeline& timeline, VexloLogManager::CLogManager& log,
                                         std::vector<Watched>& players);

} // namespace vexlo::demo

#pragma once

// Finishing a call for the audio sessions that the Core Audio adapter
// lowered or muted, as its playMedia would (coreaudio/AudioRestore.h): each
// one still exactly as it was set is restored, one changed since is left as
// it is. What was handled is then cleared from the kept file, which a later
// library instance would otherwise restore from; when the sessions cannot
// be listed, the file keeps it for that instance.

#include <string>
#include <vector>

#include "coreaudio/KeptChanges.h"

namespace vexlo::callguard::program {

// Yields a line for each session: what was done with it, and why. App names
// only, escaped: never what the user plays.
std::vector<std::string> finishAudio(const std::vector<vexlo::coreaudio::KeptChange>& changed);

} // namespace vexlo::callguard::program

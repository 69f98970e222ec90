#pragma once

// The stand-in provider's WinRT objects: the session manager's statics, the
// manager, its list of sessions, each session with its playback information,
// media properties and timeline, and the asynchronous operations, which
// complete on the provider's own threads, as the system's do elsewhere.
// Sessions are the stand-in players started with --session: windows of class
// vexlo::standins::kSessionWindowClass, titled with their app id, in the
// order of their window handles. What a session reports is what its player
// published as properties of its window; its commands go to the player.

#include <windows.h>
#include <activation.h>

#include <string>

#include "adapters/sessions/WinRtAbi.h"

namespace vexlo::standins::sessions {

// The factory the activation path asks for: IActivationFactory and the
// manager's statics (RequestAsync).
IActivationFactory* newFactory();

} // namespace vexlo::standins::sessions

#pragma once

// The stand-in's objects: the device enumerator the system's class id
// makes, the active render endpoints it lists, each endpoint's session
// manager and session list, and each session's control and volume, all
// reading and writing the shared world.

#include <windows.h>
#include <mmdeviceapi.h>

namespace vexlo::standins::endpoints {

// A new enumerator with one reference; null without memory or world.
IMMDeviceEnumerator* newEnumerator();

// Objects of the stand-in alive now, for DllCanUnloadNow.
LONG liveObjects();

} // namespace vexlo::standins::endpoints

#pragma once

// The library's requests, as the window messages it posts carry them.

#include <windows.h>

namespace vexlo::remoting {

enum class Request { None, Pause, Play };

// The request a message of the library carries, or None for any other.
Request requestFor(UINT message);

} // namespace vexlo::remoting

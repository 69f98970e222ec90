#pragma once

// Who the host is, as the system's media sessions name programs: its
// explicit AppUserModelID, if it set one, and its executable's file name.
// A translation unit of its own, so that tests can link another in its place:
// Wine 8 never returns an explicit AppUserModelID.

#include <string>

namespace vexlo::sessions {

// The host's explicit AppUserModelID, or empty when it has none.
std::wstring hostAppUserModelId();

// The host executable's file name with its extension ("softphone.exe").
std::wstring hostExecutableName();

} // namespace vexlo::sessions

#pragma once

// The stand-in sessions provider's record: a line per object made and per
// final release, and one for each request and command, appended to the file
// named by HKCU\Software\Vexlo\StandinSessions "Record" (nothing when unset).

#include <windows.h>

#include <string>

namespace vexlo::standins::sessions {

void record(const std::string& line);

// Whether the calling thread is in an apartment, as Windows requires of a
// WinRT caller (Wine does not check): the provider checks on every call.
bool inApartment();

} // namespace vexlo::standins::sessions

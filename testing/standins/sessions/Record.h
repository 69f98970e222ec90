#pragma once

// The stand-in sessions provider's record: a line per object made and per
// final release, and one for each request and command, appended to the file
// named by HKCU\Software\Vexlo\StandinSessions "Record" (nothing when unset).
// The setting is read at each activation, not at each line: a registry read
// per object would cost more than the objects' own calls.

#include <windows.h>

#include <string>

namespace vexlo::standins::sessions {

// Reads the setting again; the lines that follow go where it says.
void readRecordSetting();
void record(const std::string& line);

// Whether the calling thread is in an apartment, as Windows requires of a
// WinRT caller (Wine does not check): the provider checks on every call.
bool inApartment();

// The record of a provider object's life, for the object to derive from
// beside the COM kit: "<kind> made" as it is made, "<kind> released" at its
// last release, before it goes.
class RecordedLife {
public:
    explicit RecordedLife(const char* kind);
    // Called by the kit at the last release.
    void onLastRelease();

private:
    const char* m_kind;
};

} // namespace vexlo::standins::sessions

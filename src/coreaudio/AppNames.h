#pragma once

// The app a process is, as the host's policy names apps: its executable's
// file name, and "wmplayer.exe" for the process whose window is the classic
// player's main window.

#include <windows.h>

#include <string>

namespace vexlo::coreaudio {

class AppNames {
public:
    // Looks for the classic player's window once, for the request.
    AppNames();

    // The app of process `processId`; empty when it cannot be told.
    std::wstring appOf(DWORD processId) const;

private:
    DWORD m_classicPlayer = 0;
};

} // namespace vexlo::coreaudio

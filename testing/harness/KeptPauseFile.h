#pragma once

// The file in which the remoting program keeps its pause for the next one,
// under the local application data folder of this process's environment: a
// test that kills a program mid-call leaves one, which no test beside or
// after it may take up.

#include <windows.h>

#include <string>

namespace vexlo::harness {

inline std::wstring keptPausePath() {
    wchar_t folder[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return std::wstring();
    return std::wstring(folder) + L"\\Vexlo\\ZovozazeRozoZUR.pause";
}

inline void forgetKeptPause() {
    const std::wstring path = keptPausePath();
    if (!path.empty())
        DeleteFileW(path.c_str());
}

} // namespace vexlo::harness

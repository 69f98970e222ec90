#pragma once

// The ways of looking for a process by its executable's name that the
// benchmark sets beside the library's own. Each yields whether a process
// named "ZovozazeRozoZUR.exe" runs, and counts the processes it listed.

#include <cstddef>

// K32EnumProcesses, then OpenProcess, K32EnumProcessModules and
// K32GetModuleBaseNameW for each process: the library's calls, written plainly.
bool bareModuleNameLoop(size_t& listed);
// One CreateToolhelp32Snapshot of the processes and their executable names.
bool toolhelpSnapshotLoop(size_t& listed);
// OpenProcess with limited query access and QueryFullProcessImageNameW.
bool imageNameLoop(size_t& listed);

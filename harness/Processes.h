#pragma once

// Processes of the tests: started, found by name, ended.

#include <windows.h>

#include <string>
#include <vector>

#include "UniqueHandle.h"

namespace harness {

// Identifiers of the running processes whose executable's base name is
// exactly `name`.
std::vector<DWORD> processesNamed(const std::wstring& name);

// Ends every process named `name` and waits for each to be gone. Yields how
// many there were.
int endProcessesNamed(const std::wstring& name);

// Starts `path` with no command line; yields its process, empty when it
// could not be started.
Win32::UniqueHandle startProgram(const std::wstring& path);

// Waits up to `timeoutMs` for a top-level window titled `title`.
HWND waitForWindow(const std::wstring& title, DWORD timeoutMs);

} // namespace harness

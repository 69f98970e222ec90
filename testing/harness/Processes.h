#pragma once

// Processes of the tests: started, found by name, ended.

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "win/UniqueHandle.h"

namespace vexlo::harness {

// Identifiers of the running processes whose executable's base name is
// exactly `name`.
std::vector<DWORD> processesNamed(const std::wstring& name);

// Ends every process named `name` and waits for each to be gone. Yields how
// many there were.
int endProcessesNamed(const std::wstring& name);

// Ends every process named `name` when it leaves scope, on every path out of
// a test: a failed assertion leaves nothing running that would keep the
// test's output open.
class EndProcessesOnExit {
public:
    explicit EndProcessesOnExit(std::wstring name) : m_name(std::move(name)) {}
    ~EndProcessesOnExit() { endProcessesNamed(m_name); }
    EndProcessesOnExit(const EndProcessesOnExit&) = delete;
    EndProcessesOnExit& operator=(const EndProcessesOnExit&) = delete;

private:
    std::wstring m_name;
};

// Starts `path` with no command line; yields its process, empty when it
// could not be started.
vexlo::win::UniqueHandle startProgram(const std::wstring& path);

// Waits up to `timeoutMs` for a top-level window titled `title`.
HWND waitForWindow(const std::wstring& title, DWORD timeoutMs);

// Starts the remoting program at `path` and waits up to `timeoutMs` for the
// window that serves: under Wine the program as started hands over to a
// copy of itself and ends, and the copy's window has the title from then
// on. Yields the serving process, with its window in `window`; empty when
// either did not come.
vexlo::win::UniqueHandle startRemotingProgram(const std::wstring& path, DWORD timeoutMs,
                                              HWND& window);

} // namespace vexlo::harness

#pragma once

// A program of the guard's tests started by its command line, with the
// inheritable handles when asked, as the library starts its guard.

#include <windows.h>

#include <string>

#include "harness/ChildProcess.h"
#include "win/ProcessInformation.h"

namespace vexlo::guardtest {

using vexlo::harness::ChildProcess;

inline ChildProcess startChild(std::wstring commandLine, BOOL inheritHandles = FALSE) {
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    vexlo::win::ProcessInformation started;
    if (!CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, inheritHandles, 0, nullptr,
                        nullptr, &startup, started.receive()))
        return ChildProcess();
    return ChildProcess(started.takeProcess());
}

} // namespace vexlo::guardtest

#pragma once

// The stand-in host (standin_host.exe in a folder beside the library), run
// as a child process with its steps, and the two events it shares with its
// starter: it sets `ready` at its "ready" and "signal" steps and waits for
// `go` at "ready".

#include <windows.h>

#include <string>
#include <vector>

#include "harness/ChildProcess.h"
#include "standins/common/StandinHostSteps.h"
#include "win/UniqueHandle.h"

namespace vexlo::harness {

const wchar_t kStandinHostName[] = L"standin_host.exe";

using vexlo::standins::kInheritables;

struct StandinHost {
    // Starts `folder`\standin_host.exe with `steps`; `process` is empty when
    // it could not be started.
    StandinHost(const std::wstring& folder, const std::vector<std::string>& steps);

    // Waits up to `timeoutMs` for the host to signal, or to end; true when it
    // signalled.
    bool signalled(DWORD timeoutMs);

    vexlo::win::UniqueHandle ready, go;
    ChildProcess process;
    DWORD id = 0;
};

} // namespace vexlo::harness

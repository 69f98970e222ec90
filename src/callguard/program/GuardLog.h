#pragma once

// The call guard's lines in its own decision log,
// %LOCALAPPDATA%\Vexlo\VexloCallGuard.log, written by the remoting
// program's writer: bounded, a failed write dropped, no titles. Each line
// names the guard's and the host's process ids.

#include <windows.h>

#include <string>

#include "decisionlog/DecisionLog.h"

namespace vexlo::callguard::program {

class GuardLog {
public:
    explicit GuardLog(DWORD hostId);
    // Appends "call guard <guard id> for host <host id>: <line>".
    void write(const std::string& line);

private:
    vexlo::decisionlog::DecisionLog m_log{L"VexloCallGuard.log"};
    std::string m_prefix;
};

} // namespace vexlo::callguard::program

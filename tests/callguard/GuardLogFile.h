#pragma once

// The guard's log in a local application data folder of the test's own,
// which the programs it starts inherit; the folder goes with its owner.

#include <windows.h>

#include <string>
#include <vector>

#include "harness/AppDataFolder.h"
#include "win/UniqueHandle.h"

namespace vexlo::callguardtest {

class GuardLogFile {
public:
    // The lines of guard `guardId` for host `hostId`, each without its time
    // and the "[<id>] call guard <id> for host <id>: " that every one starts with.
    std::vector<std::string> linesOf(DWORD guardId, DWORD hostId) const;
    // Every line, whole.
    std::vector<std::string> allLines() const;
    // The mutex by which the log's writers take turns, created held by the
    // calling thread: no writer gets its turn while it is kept.
    vexlo::win::UniqueHandle holdTheTurn() const;

private:
    vexlo::harness::AppDataFolder m_appData{L"VexloCallGuard.log"};
};

} // namespace vexlo::callguardtest

#pragma once

// The hosts of the guard's tests (standin_host.exe, told its steps on its
// command line) and the guards the library starts for them, found by their
// first line in the guard's log.

#include <windows.h>

#include <string>
#include <vector>

#include "callguard/GuardLogFile.h"
#include "harness/Bounds.h"
#include "harness/StandinHost.h"
#include "harness/StandinPlayer.h"
#include "win/UniqueHandle.h"

namespace vexlo::callguardtest {

// A host of the tests; signalled() waits kHostRequestMs.
struct Host : vexlo::harness::StandinHost {
    using StandinHost::StandinHost;
    bool signalled() { return StandinHost::signalled(vexlo::harness::kHostRequestMs); }
};

// The guard of a host: its id, and a handle to wait for its end (empty
// when it had ended already).
struct Guard {
    DWORD id = 0;
    vexlo::win::UniqueHandle process;
};

// The guard that wrote "started" for host `hostId`, waiting for that line;
// one other than guard `except` when that is given.
Guard guardOf(const GuardLogFile& log, DWORD hostId, DWORD except = 0);

// Waits for the guard to end; true when it did.
bool ended(const Guard& guard);

// Appends the player's new events but its "ready" line to `events`, once
// what was posted has had its time to arrive; yields them all.
const std::vector<std::string>& eventsOf(vexlo::harness::StandinPlayer& player,
                                         std::vector<std::string>& events);

// Fails the test when a host, a guard or a stand-in player still runs.
void expectNothingLeftRunning();

} // namespace vexlo::callguardtest

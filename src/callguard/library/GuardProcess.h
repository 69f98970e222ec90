#pragma once

// Starting the call guard program beside the module that holds this code,
// in two stages: a first stage started detached (win/DetachedStart.h),
// inheriting exactly the handles it is given, starts the guard proper in the
// same way and ends once the guard holds its mutex, so that the guard's
// parent is a process that has ended and no walk of parent process ids
// from the host reaches it. The handles' values are on the command line.

#include <windows.h>

namespace vexlo::callguard::library {

struct GuardHandles {
    HANDLE section;  // inheritable, FILE_MAP_READ
    HANDLE host;     // inheritable, SYNCHRONIZE
    HANDLE unloaded; // inheritable, SYNCHRONIZE
    HANDLE alive;    // inheritable, SYNCHRONIZE | MUTEX_MODIFY_STATE: held by the guard
};

// How long the start waits for the first stage to end.
const DWORD kFirstStageMs = 5000;

// True when the guard runs with those handles and holds `alive`.
bool startGuardProcess(const GuardHandles& handles);

} // namespace vexlo::callguard::library

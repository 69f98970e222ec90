#pragma once

// Starting the call guard program: beside the module that holds this code,
// suspended and detached, with no standard handles, inheriting exactly the
// handles it is given (a handle list) and finding their values on its
// command line.

#include <windows.h>

namespace vexlo::callguard::library {

struct GuardHandles {
    HANDLE section;  // inheritable, FILE_MAP_READ
    HANDLE host;     // inheritable, SYNCHRONIZE
    HANDLE unloaded; // inheritable, SYNCHRONIZE
};

// True when the guard runs with those handles.
bool startGuardProcess(const GuardHandles& handles);

} // namespace vexlo::callguard::library

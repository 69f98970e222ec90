#pragma once

// Whether a handle is still open, for the tests of the handle owners.

#include <windows.h>

namespace vexlo::wintest {

// Whether `handle` names an open handle of this process.
inline bool isOpen(HANDLE handle) {
    DWORD flags = 0;
    return GetHandleInformation(handle, &flags) != 0;
}

} // namespace vexlo::wintest

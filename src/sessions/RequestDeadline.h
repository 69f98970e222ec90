#pragma once

// The sessions' deadlines: an operation is given kOperationMs, a request
// kRequestMs in all, for the adapter's requests and the call guard's resume
// alike.

#include <windows.h>

namespace vexlo::sessions {

const DWORD kOperationMs = 1000;
const DWORD kRequestMs = 2000;

// The tick count an operation started now must end by: its own time, within
// what is left of the request started at `requestStart`.
DWORD deadlineFor(DWORD requestStart);

} // namespace vexlo::sessions

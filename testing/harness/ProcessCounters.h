#pragma once

// What this process holds, as the system counts it. Wine's own counters
// (GetProcessHandleCount, PrivateUsage) stay 0, so these read the system's
// handle list and the commit charge.

#include <windows.h>

#include <cstddef>
#include <map>
#include <string>

namespace vexlo::harness {

// This process's entries in the system's handle list; -1 when the list
// cannot be read.
long processHandleCount();
// The same of another process, registry keys and all.
long processHandleCount(DWORD processId);

// The kind of each handle this process holds now ("Event", "Process", ...),
// by handle value.
std::map<unsigned, std::wstring> processHandleKinds();

// This process's handles but its registry keys: Wine 8's
// RoGetActivationFactory leaves one registry key open per activation of a
// registered class (Windows keeps the factory instead), which no caller can
// close, so counts that include keys grow with every session request there.
std::map<unsigned, std::wstring> processHandlesButRegistryKeys();

// The private memory committed to this process, in bytes.
size_t processPrivateBytes();
// The same of `process` (opened with PROCESS_QUERY_INFORMATION and
// PROCESS_VM_READ).
size_t processPrivateBytes(HANDLE process);

} // namespace vexlo::harness

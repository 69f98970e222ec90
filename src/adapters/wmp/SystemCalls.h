#pragma once

// The system calls of the adapter's connection to the remoting program, which
// a test build replaces at link time: to show what a real system cannot
// produce on demand (more than a thousand processes, a window that closes
// between its look-up and the post) and to count and check the calls
// themselves (each look-up and sleep, every parameter of the start).

#include <windows.h>

namespace MediaPlayerAdapter {

// K32EnumProcesses.
BOOL enumerateProcesses(DWORD* processIds, DWORD bytes, DWORD* bytesReturned);

// CreateProcessW.
BOOL startProcess(const wchar_t* applicationName, wchar_t* commandLine,
                  SECURITY_ATTRIBUTES* processAttributes, SECURITY_ATTRIBUTES* threadAttributes,
                  BOOL inheritHandles, DWORD creationFlags, void* environment,
                  const wchar_t* currentFolder, STARTUPINFOW* startup,
                  PROCESS_INFORMATION* information);

// FindWindowW for a top-level window of any class titled `title`.
HWND findWindowTitled(const wchar_t* title);

// Sleep.
void sleepFor(DWORD milliseconds);

// PostMessageA with wParam and lParam 0.
BOOL postToWindow(HWND window, UINT message);

} // namespace MediaPlayerAdapter

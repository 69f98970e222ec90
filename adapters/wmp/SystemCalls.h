#pragma once

// The two system calls of the adapter that a test build replaces at link time,
// to show what a real system cannot produce on demand: more than a thousand
// processes, and a window that closes between its look-up and the post.

#include <windows.h>

namespace MediaPlayerAdapter {

// K32EnumProcesses.
BOOL enumerateProcesses(DWORD* processIds, DWORD bytes, DWORD* bytesReturned);

// PostMessageA with wParam and lParam 0.
BOOL postToWindow(HWND window, UINT message);

} // namespace MediaPlayerAdapter

/*
 * Hands each call straight to Win32 and returns its result, leaving GetLastError for the caller to
 * read.
 */
#include "SystemCalls.h"

#include <psapi.h>

namespace MediaPlayerAdapter {

BOOL enumerateProcesses(DWORD* processIds, DWORD bytes, DWORD* bytesReturned) {
    return K32EnumProcesses(processIds, bytes, bytesReturned);
}

BOOL postToWindow(HWND window, UINT message) {
    return PostMessageA(window, message, 0, 0);
}

} // namespace MediaPlayerAdapter

/*
 * Passes each call straight to one Win32 function and adds no handling of its own, so the caller
 * gets the system's result and, after a failure, can still read GetLastError.
 */
#include "adapters/wmp/SystemCalls.h"

#include <psapi.h>

namespace MediaPlayerAdapter {

BOOL enumerateProcesses(DWORD* processIds, DWORD bytes, DWORD* bytesReturned) {
    return K32EnumProcesses(processIds, bytes, bytesReturned);
}

BOOL startProcess(const wchar_t* applicationName, wchar_t* commandLine,
                  SECURITY_ATTRIBUTES* processAttributes, SECURITY_ATTRIBUTES* threadAttributes,
                  BOOL inheritHandles, DWORD creationFlags, void* environment,
                  const wchar_t* currentFolder, STARTUPINFOW* startup,
                  PROCESS_INFORMATION* information) {
    return CreateProcessW(applicationName, commandLine, processAttributes, threadAttributes,
                          inheritHandles, creationFlags, environment, currentFolder, startup,
                          information);
}

HWND findWindowTitled(const wchar_t* title) {
    return FindWindowW(nullptr, title);
}

void sleepFor(DWORD milliseconds) {
    Sleep(milliseconds);
}

// Success means only that the message was queued: the post does not wait for the window's thread
// to handle it.
BOOL postToWindow(HWND window, UINT message) {
    return PostMessageA(window, message, 0, 0);
}

} // namespace MediaPlayerAdapter

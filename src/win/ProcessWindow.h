#pragma once

// Finding the top-level window that a given process made, by its class.

#include <windows.h>

#include <cwchar>

namespace vexlo::win {

namespace detail {

struct WindowSearch {
    DWORD processId;
    const wchar_t* className;
    HWND found;
};

inline BOOL CALLBACK matchProcessWindow(HWND window, LPARAM context) {
    auto& search = *reinterpret_cast<WindowSearch*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    if (owner != search.processId || std::wcscmp(name, search.className) != 0)
        return TRUE;
    search.found = window;
    return FALSE;
}

} // namespace detail

// The top-level window of class `className` that process `processId` made,
// or null.
inline HWND windowOfProcess(DWORD processId, const wchar_t* className) {
    detail::WindowSearch search{processId, className, nullptr};
    EnumWindows(detail::matchProcessWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

} // namespace vexlo::win

#pragma once

// Top-level windows of the test and tool programs, each served by a handler
// of the program's own.

#include <windows.h>

#include <functional>

namespace vexlo::standins {

// Handles one message: yields true when it did, with the message's result in
// `result`; false passes the message on to DefWindowProc.
using MessageHandler =
    std::function<bool(HWND window, UINT message, WPARAM, LPARAM, LRESULT& result)>;

// Creates a top-level window of class `className` (registered on its first
// use in this process) titled `title`, on the calling thread, whose messages
// go to `handler` first. An exception from the handler ends at the window
// procedure, as handled with result 0: nothing unwinds into the system's
// dispatch. Destroying the window posts WM_QUIT to its thread. Yields null,
// with the system's error, when the window cannot be made.
HWND createMessageWindow(const wchar_t* className, const wchar_t* title,
                         MessageHandler handler = nullptr);

// Dispatches the calling thread's messages until WM_QUIT; yields its code.
int pumpMessages();

} // namespace vexlo::standins

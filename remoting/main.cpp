// ZovozazeRozoZUR.exe, the SDK's remoting program. The media player manager
// starts it beside the host and posts its window "Zovozaze Rozo ZUR" a pause
// (WM_USER+102) or play (WM_USER+101) request; it passes each on to Windows
// Media Player as the matching media-key command. The window stays hidden.

#include <windows.h>

#include "PlayerCommands.h"
#include "RemotingProtocol.h"

namespace {

LRESULT handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (const int command = Remoting::commandFor(message)) {
        Remoting::deliverToPlayer(window, command);
        return 0;
    }
    switch (message) {
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_ENDSESSION:
        if (wParam)
            DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    try {
        return handle(window, message, wParam, lParam);
    } catch (...) {
        return 0; // nothing may unwind into the system's dispatch
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = L"VexloRemotingWindow";
    if (!RegisterClassW(&windowClass))
        return 1;
    // Hidden, but top-level, so that the library finds it by its title.
    if (!CreateWindowExW(0, windowClass.lpszClassName, RemotingProtocol::kWindowTitle,
                         WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr))
        return 1;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}

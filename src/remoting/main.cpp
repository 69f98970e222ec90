// ZovozazeRozoZUR.exe, the SDK's remoting program. The media player manager
// starts it beside the host and posts its window "Zovozaze Rozo ZUR" a pause
// (WM_USER+102) or play (WM_USER+101) request. The window thread hands each
// one to the worker, which pauses Windows Media Player only when it is
// playing and resumes only its own pause (PlayerRequests.h). The window
// stays hidden.

#include <windows.h>

#include <memory>

#include "ControlSite.h"
#include "Diagnostics.h"
#include "RemotingProtocol.h"
#include "Worker.h"

namespace {

vexlo::remoting::Worker* s_worker = nullptr;

LRESULT handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    static const UINT s_liveSitesQuery = RegisterWindowMessageW(vexlo::protocol::kLiveSitesQuery);
    if (message == s_liveSitesQuery && message != 0)
        return vexlo::remoting::ControlSite::liveSites();
    const vexlo::remoting::Request request = vexlo::remoting::requestFor(message);
    if (request != vexlo::remoting::Request::None) {
        if (s_worker)
            s_worker->submit(request);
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
    // The window first: the library looks for it from the moment it starts us.
    // Hidden, but top-level, so that the library finds it by its title.
    if (!CreateWindowExW(0, windowClass.lpszClassName, vexlo::protocol::kWindowTitle, WS_OVERLAPPED,
                         0, 0, 0, 0, nullptr, nullptr, instance, nullptr))
        return 1;
    try {
        auto diagnostics = std::make_shared<vexlo::remoting::Diagnostics>();
        vexlo::remoting::Worker worker(diagnostics);
        s_worker = &worker;
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0)
            DispatchMessageW(&message);
        s_worker = nullptr;
    } catch (...) {
        return 1; // no thread for the requests: nothing this program can do
    }
    return 0;
}

// ZovozazeRozoZUR.exe, the SDK's remoting program. The media player manager
// starts it beside the host and posts its window "Zovozaze Rozo ZUR" a pause
// (WM_USER+102) or play (WM_USER+101) request. The window thread hands each
// one to the worker, which pauses Windows Media Player only when it is
// playing and resumes only its own pause (PlayerRequests.h). The window
// stays hidden. Under Wine the program as started hands its requests over to
// a copy of itself that holds none of its starter's output (HandOver.h).

#include <windows.h>

#include <memory>

#include "remoting/ControlSite.h"
#include "remoting/Diagnostics.h"
#include "remoting/HandOver.h"
#include "protocol/RemotingProtocol.h"
#include "remoting/Worker.h"

namespace {

vexlo::remoting::HandOver s_handOver;
std::unique_ptr<vexlo::remoting::Worker> s_worker;
// A copy's starter, until the copy has the title.
vexlo::win::UniqueHandle s_starter;
bool s_untitledCopy = false;

// The worker serves this program's requests from here on.
void serveHere() {
    if (!s_worker)
        s_worker = std::make_unique<vexlo::remoting::Worker>(
            std::make_shared<vexlo::remoting::Diagnostics>());
}

// The copy takes the title itself when its starter ended before handing over.
void copyStep(HWND window) {
    wchar_t title[64] = {};
    if (GetWindowTextW(window, title, 64) > 0) {
        KillTimer(window, vexlo::remoting::HandOver::kTimer);
        s_starter.reset();
        return;
    }
    if (!s_starter || WaitForSingleObject(s_starter.get(), 0) == WAIT_OBJECT_0)
        SetWindowTextW(window, vexlo::protocol::kWindowTitle);
}

void handOverStep(HWND window) {
    switch (s_handOver.step(window)) {
    case vexlo::remoting::HandOver::Step::Waiting:
        return;
    case vexlo::remoting::HandOver::Step::Finished:
        KillTimer(window, vexlo::remoting::HandOver::kTimer);
        DestroyWindow(window);
        return;
    case vexlo::remoting::HandOver::Step::Failed:
        KillTimer(window, vexlo::remoting::HandOver::kTimer);
        serveHere();
        for (const UINT kept : s_handOver.takeKept())
            s_worker->submit(vexlo::remoting::requestFor(kept));
        return;
    }
}

LRESULT handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    static const UINT s_liveSitesQuery = RegisterWindowMessageW(vexlo::protocol::kLiveSitesQuery);
    if (message == s_liveSitesQuery && message != 0)
        return vexlo::remoting::ControlSite::liveSites();
    const vexlo::remoting::Request request = vexlo::remoting::requestFor(message);
    if (request != vexlo::remoting::Request::None) {
        if (s_worker)
            s_worker->submit(request);
        else if (s_handOver.active())
            s_handOver.forward(message);
        return 0;
    }
    switch (message) {
    case WM_TIMER:
        if (wParam == vexlo::remoting::HandOver::kTimer)
            s_untitledCopy ? copyStep(window) : handOverStep(window);
        return 0;
    case WM_CLOSE:
        if (s_handOver.active())
            s_handOver.close();
        DestroyWindow(window);
        return 0;
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_ENDSESSION:
        if (wParam) {
            if (s_handOver.active())
                s_handOver.close();
            DestroyWindow(window);
        }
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

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = vexlo::remoting::kRemotingWindowClass;
    if (!RegisterClassW(&windowClass))
        return 1;
    s_untitledCopy = vexlo::remoting::HandOver::isCopy(commandLine, s_starter);
    // The window first: the library looks for it from the moment it starts us.
    // Hidden, but top-level, so that the library finds it by its title; a
    // copy's is given the title at the hand-over.
    const HWND window = CreateWindowExW(
        0, windowClass.lpszClassName, s_untitledCopy ? L"" : vexlo::protocol::kWindowTitle,
        WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
    if (!window)
        return 1;
    try {
        const bool handingOver = !s_untitledCopy && s_handOver.begin(commandLine);
        if (handingOver || s_untitledCopy)
            SetTimer(window, vexlo::remoting::HandOver::kTimer, vexlo::remoting::HandOver::kLookMs,
                     nullptr);
        if (!handingOver)
            serveHere();
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0)
            DispatchMessageW(&message);
        s_worker.reset();
    } catch (...) {
        return 1; // no thread for the requests: nothing this program can do
    }
    return 0;
}

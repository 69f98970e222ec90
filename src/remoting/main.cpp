// ZovozazeRozoZUR.exe, the SDK's remoting program. The media player manager
// starts it beside the host and posts its window "Zovozaze Rozo ZUR" a pause
// (WM_USER+102) or play (WM_USER+101) request. The window thread hands each
// one to the worker, which pauses Windows Media Player only when it is
// playing and resumes only its own pause (PlayerRequests.h). The window
// stays hidden. One program serves per session and desktop, and under Wine
// the program as started hands over to a copy of itself that holds none of
// its starter's output (Program.h).

#include <windows.h>

#include <memory>

#include "remoting/HandOver.h"
#include "remoting/Program.h"
#include "win/ProgramHelp.h"

namespace {

std::unique_ptr<vexlo::remoting::Program> s_program;

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    try {
        if (s_program)
            return s_program->handle(window, message, wParam, lParam);
        return DefWindowProcW(window, message, wParam, lParam);
    } catch (...) {
        return 0; // nothing may unwind into the system's dispatch
    }
}

const char kHelp[] =
    "ZovozazeRozoZUR.exe, the remoting program of the Vexlo media player manager SDK:\n"
    "it pauses and resumes Windows Media Player at the media player manager's requests.\n"
    "VexloMediaPlayerManager.dll starts it from \"Media Interface\" or \"External\" beside\n"
    "the host when a call begins; it is not run by hand. It takes no options.\n";

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
    if (vexlo::win::answeredHelp(GetCommandLineW(), kHelp))
        return 0;
    try {
        s_program = std::make_unique<vexlo::remoting::Program>(commandLine);
        WNDCLASSW windowClass = {};
        windowClass.lpfnWndProc = windowProcedure;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = vexlo::remoting::kRemotingWindowClass;
        if (!RegisterClassW(&windowClass))
            return 1;
        // The window next: the library looks for it from the moment it starts
        // us. Hidden, but top-level, so that the library finds it by its title.
        const HWND window =
            CreateWindowExW(0, windowClass.lpszClassName, s_program->firstTitle(), WS_OVERLAPPED, 0,
                            0, 0, 0, nullptr, nullptr, instance, nullptr);
        if (!window)
            return 1;
        s_program->start(window);
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0)
            DispatchMessageW(&message);
        s_program.reset();
    } catch (...) {
        return 1; // no thread for the requests: nothing this program can do
    }
    return 0;
}

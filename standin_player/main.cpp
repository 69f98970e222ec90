// standin_player.exe: a stand-in for Windows Media Player, for demonstrations
// and tests. It opens the player's main window (class "WMPlayerApp", title
// "Windows Media Player"), keeps a playing, paused or stopped state that the
// media-key commands it receives (WM_APPCOMMAND) change, and prints each one.
//
//   standin_player.exe [--paused] [--record FILE]
//
// --paused   start paused instead of playing
// --record   also append each event to FILE, one line each, for a reader:
//              ready <state>
//              appcommand <number> <name> <state after it>

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "RemotingProtocol.h"

namespace {

const wchar_t* s_state = L"playing";
std::wstring s_recordFile;

const wchar_t* commandName(int command) {
    switch (command) {
    case APPCOMMAND_MEDIA_PLAY:
        return L"APPCOMMAND_MEDIA_PLAY";
    case APPCOMMAND_MEDIA_PAUSE:
        return L"APPCOMMAND_MEDIA_PAUSE";
    case APPCOMMAND_MEDIA_PLAY_PAUSE:
        return L"APPCOMMAND_MEDIA_PLAY_PAUSE";
    case APPCOMMAND_MEDIA_STOP:
        return L"APPCOMMAND_MEDIA_STOP";
    default:
        return L"other";
    }
}

void report(const std::wstring& line) {
    std::wprintf(L"standin player: %ls\n", line.c_str());
    std::fflush(stdout);
    if (s_recordFile.empty())
        return;
    if (FILE* file = _wfopen(s_recordFile.c_str(), L"a")) {
        std::fwprintf(file, L"%ls\n", line.c_str());
        std::fclose(file);
    }
}

void apply(int command) {
    switch (command) {
    case APPCOMMAND_MEDIA_PLAY:
        s_state = L"playing";
        break;
    case APPCOMMAND_MEDIA_PAUSE:
        s_state = L"paused";
        break;
    case APPCOMMAND_MEDIA_PLAY_PAUSE:
        s_state = std::wcscmp(s_state, L"playing") == 0 ? L"paused" : L"playing";
        break;
    case APPCOMMAND_MEDIA_STOP:
        s_state = L"stopped";
        break;
    }
    report(L"appcommand " + std::to_wstring(command) + L" " + commandName(command) + L" " +
           s_state);
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    try {
        switch (message) {
        case WM_APPCOMMAND:
            apply(GET_APPCOMMAND_LPARAM(lParam));
            return TRUE;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        }
    } catch (...) {
        return 0; // nothing may unwind into the system's dispatch
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::wstring option = argv[i];
        if (option == L"--paused") {
            s_state = L"paused";
        } else if (option == L"--record" && i + 1 < argc) {
            s_recordFile = argv[++i];
        } else {
            std::fwprintf(stderr, L"usage: standin_player.exe [--paused] [--record FILE]\n");
            return 2;
        }
    }
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = RemotingProtocol::kPlayerWindowClass;
    if (!RegisterClassW(&windowClass) ||
        !CreateWindowW(windowClass.lpszClassName, RemotingProtocol::kPlayerWindowTitle,
                       WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr, windowClass.hInstance,
                       nullptr)) {
        std::fwprintf(stderr, L"standin player: cannot open its window (error %lu)\n",
                      GetLastError());
        return 1;
    }
    report(std::wstring(L"ready ") + s_state);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}

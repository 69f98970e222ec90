// A test stand-in for the remoting program, started by the library under the
// name ZovozazeRozoZUR.exe. It appends to the file named by
// VEXLO_RECORDER_FILE, one UTF-8 line each:
//   start exe=<its path> cmdline=<its command line> cwd=<current folder>
//         flags=<STARTUPINFO flags> show=<show state> mark=<VEXLO_RECORDER_MARK>
//   window                  when its window titled "Zovozaze Rozo ZUR" exists
//   message <n> <wParam> <lParam>   for every application message it receives
// VEXLO_RECORDER_WINDOW: a delay in milliseconds before the window is made
// (default 0), or "none" for no window at all.
// VEXLO_RECORDER_EXIT_ON: a message number; once that message is recorded the
// program ends, as a remoting program that ends during a call.

#include <windows.h>

#include <string>

#include "standins/common/MessageWindow.h"
#include "protocol/RemotingProtocol.h"
#include "win/TextConversion.h"
#include "standins/common/StandinProtocol.h"
#include "standins/common/StandinSettings.h"

namespace {

std::wstring environment(const wchar_t* name) {
    wchar_t value[2048];
    const DWORD length = GetEnvironmentVariableW(name, value, 2048);
    return length > 0 && length < 2048 ? std::wstring(value, length) : std::wstring();
}

void record(const std::wstring& line) {
    const std::wstring file = environment(vexlo::standins::kRecorderFile);
    if (!file.empty())
        vexlo::standins::appendLine(file, vexlo::win::narrow(line, CP_UTF8));
}

bool recordApplicationMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                              LRESULT& result) {
    if (message < WM_USER || message >= 0x8000)
        return false;
    record(L"message " + std::to_wstring(message) + L" " + std::to_wstring(wParam) + L" " +
           std::to_wstring(lParam));
    if (environment(vexlo::standins::kRecorderExitOn) == std::to_wstring(message))
        DestroyWindow(window);
    result = 0;
    return true;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    wchar_t exe[MAX_PATH + 1] = {};
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    wchar_t cwd[MAX_PATH + 1] = {};
    GetCurrentDirectoryW(MAX_PATH, cwd);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    record(std::wstring(L"start exe=") + exe + L" cmdline=" + GetCommandLineW() + L" cwd=" + cwd +
           L" flags=" + std::to_wstring(startup.dwFlags) + L" show=" +
           std::to_wstring(startup.wShowWindow) + L" mark=" +
           environment(vexlo::standins::kRecorderMark));

    const std::wstring windowSetting = environment(vexlo::standins::kRecorderWindow);
    if (windowSetting == L"none") {
        Sleep(INFINITE);
        return 0;
    }
    Sleep(windowSetting.empty() ? 0 : std::stoul(windowSetting));

    if (!vexlo::standins::createMessageWindow(
            L"VexloRemotingRecorder", vexlo::protocol::kWindowTitle, recordApplicationMessage))
        return 1;
    record(L"window");
    return vexlo::standins::pumpMessages();
}

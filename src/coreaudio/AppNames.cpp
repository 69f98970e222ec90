/*
 * Names the app behind a process from its main module, or with the policy's fixed name if the
 * process owns the classic player's window. That window is looked up once, at construction, so an
 * object kept for longer misses a player started later.
 */
#include "coreaudio/AppNames.h"

#include <psapi.h>

#include "policy/CallPolicy.h"
#include "protocol/RemotingProtocol.h"
#include "win/UniqueHandle.h"

namespace vexlo::coreaudio {

namespace {

// The window's process: user32's call is resolved at run time, as the
// library's imports stay as they are.
DWORD processOfWindow(HWND window) {
    using WindowProcess = DWORD(WINAPI*)(HWND, DWORD*);
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    const auto windowProcess = reinterpret_cast<WindowProcess>(reinterpret_cast<void*>(
        user32 ? GetProcAddress(user32, "GetWindowThreadProcessId") : nullptr));
    // Stays 0 when the window or the function is not found.
    DWORD processId = 0;
    if (windowProcess && window)
        windowProcess(window, &processId);
    return processId;
}

} // namespace

AppNames::AppNames()
    : m_classicPlayer(processOfWindow(
          FindWindowW(vexlo::protocol::kPlayerWindowClass, vexlo::protocol::kPlayerWindowTitle))) {}

std::wstring AppNames::appOf(DWORD processId) const {
    // Without the test for 0, process 0 would pass for the player whenever no window was found.
    if (processId != 0 && processId == m_classicPlayer)
        return vexlo::policy::kClassicPlayerName;
    const vexlo::win::UniqueHandle process(
        OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId));
    if (!process)
        return std::wstring();
    // Room for one handle is enough, as the first module listed is the executable.
    HMODULE module = nullptr;
    DWORD needed = 0;
    wchar_t name[MAX_PATH] = {};
    if (!K32EnumProcessModules(process.get(), &module, sizeof module, &needed) ||
        !K32GetModuleBaseNameW(process.get(), module, name, MAX_PATH))
        return std::wstring();
    return name;
}

} // namespace vexlo::coreaudio

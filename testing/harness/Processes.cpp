/*
 * Finds processes by executable name, ends them, and starts programs, handing processes back as
 * owned handles. Ending by name builds on the name search, and starting the remoting program
 * combines a plain start with a wait for its window.
 */
#include "harness/Processes.h"

#include <psapi.h>

#include "win/ProcessInformation.h"
#include "harness/Waiting.h"
#include "harness/WireLiterals.h"

using vexlo::win::ProcessInformation;
using vexlo::win::UniqueHandle;

namespace vexlo::harness {

std::vector<DWORD> processesNamed(const std::wstring& name) {
    // Room for 4096 identifiers; the bytes written give the real number, so 480 bytes leave 120.
    std::vector<DWORD> ids(4096);
    DWORD bytes = 0;
    K32EnumProcesses(ids.data(), ids.size() * sizeof(DWORD), &bytes);
    ids.resize(bytes / sizeof(DWORD));
    std::vector<DWORD> named;
    for (const DWORD id : ids) {
        // A process that cannot be opened with these rights is passed over, as its name cannot be
        // read.
        UniqueHandle process(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id));
        wchar_t base[MAX_PATH + 1] = {};
        if (process && K32GetModuleBaseNameW(process.get(), nullptr, base, MAX_PATH) &&
            name == base)
            named.push_back(id);
    }
    return named;
}

int endProcessesNamed(const std::wstring& name) {
    const std::vector<DWORD> ids = processesNamed(name);
    for (const DWORD id : ids) {
        // SYNCHRONIZE is needed for the wait below; TerminateProcess only begins the end and
        // returns before the process is gone.
        UniqueHandle process(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id));
        if (process && TerminateProcess(process.get(), 1))
            WaitForSingleObject(process.get(), 10000); // generous: a loaded machine
    }
    // Counts the processes found, including one that could not be opened or ended.
    return ids.size();
}

UniqueHandle startProgram(const std::wstring& path) {
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    ProcessInformation started;
    if (!CreateProcessW(path.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, started.receive()))
        return UniqueHandle();
    return started.takeProcess();
}

HWND waitForWindow(const std::wstring& title, DWORD timeoutMs) {
    HWND window = nullptr;
    waitUntil([&] { return (window = FindWindowW(nullptr, title.c_str())) != nullptr; }, timeoutMs);
    return window;
}

UniqueHandle startRemotingProgram(const std::wstring& path, DWORD timeoutMs, HWND& window) {
    window = nullptr;
    const UniqueHandle started = startProgram(path);
    // The started process must end before the window is looked for, so that the window found is
    // not its own. Each of the two waits may take the full timeoutMs.
    if (!started || WaitForSingleObject(started.get(), timeoutMs) != WAIT_OBJECT_0)
        return UniqueHandle();
    window = waitForWindow(kRemotingTitle, timeoutMs);
    DWORD owner = 0;
    if (!window || !GetWindowThreadProcessId(window, &owner))
        return UniqueHandle();
    // The serving process is reached through its window, because the handle from the start belongs
    // to the process that has ended.
    return UniqueHandle(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, owner));
}

} // namespace vexlo::harness

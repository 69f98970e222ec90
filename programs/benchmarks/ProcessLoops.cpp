/*
 * Looks for the remoting program's executable among the running processes by three sets of Win32
 * calls. All three compare the base name exactly, case included, and return at the first match;
 * without one they go through the whole list. Owner objects hold the handles, so the early returns
 * need no closing call.
 */
#include "benchmarks/ProcessLoops.h"

#include <windows.h>

#include <psapi.h>
#include <tlhelp32.h>

#include <cwchar>
#include <vector>

#include "protocol/RemotingProtocol.h"
#include "win/UniqueHandle.h"

namespace {
const wchar_t* const kName = vexlo::protocol::kExecutableNameW;

std::vector<DWORD> processIds() {
    std::vector<DWORD> ids(8192);
    DWORD bytes = 0;
    K32EnumProcesses(ids.data(), ids.size() * sizeof(DWORD), &bytes);
    // Cuts the 8192 slots down to those filled; 400 bytes written leave 100 ids.
    ids.resize(bytes / sizeof(DWORD));
    return ids;
}
} // namespace

bool bareModuleNameLoop(size_t& listed) {
    const std::vector<DWORD> ids = processIds();
    listed = ids.size();
    for (const DWORD id : ids) {
        // Id 0 is the system idle process, which OpenProcess cannot open.
        if (id == 0)
            continue;
        wchar_t name[MAX_PATH + 1] = L"<unknown>";
        const vexlo::win::UniqueHandle process(
            OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id));
        if (process) {
            HMODULE module;
            DWORD needed;
            if (K32EnumProcessModules(process.get(), &module, sizeof module, &needed))
                K32GetModuleBaseNameW(process.get(), module, name, MAX_PATH);
        }
        if (wcscmp(name, kName) == 0)
            return true;
    }
    return false;
}

bool toolhelpSnapshotLoop(size_t& listed) {
    const vexlo::win::UniqueFileHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    listed = 0;
    if (!snapshot)
        return false;
    PROCESSENTRY32W entry = {};
    entry.dwSize = sizeof entry;
    bool found = false;
    // The next entry is fetched before found is tested, but after a match it is not counted.
    for (BOOL more = Process32FirstW(snapshot.get(), &entry); more && !found;
         more = Process32NextW(snapshot.get(), &entry)) {
        ++listed;
        found = wcscmp(entry.szExeFile, kName) == 0;
    }
    return found;
}

bool imageNameLoop(size_t& listed) {
    const std::vector<DWORD> ids = processIds();
    listed = ids.size();
    for (const DWORD id : ids) {
        const vexlo::win::UniqueHandle process(
            OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id));
        if (!process)
            continue;
        wchar_t path[MAX_PATH + 1] = {};
        // On entry the buffer's room in characters, on return the length of the path written.
        DWORD length = MAX_PATH;
        const bool named = QueryFullProcessImageNameW(process.get(), 0, path, &length);
        // A path such as C:\Apps\a.exe leaves a.exe; without a backslash the whole path is
        // compared.
        const wchar_t* base = wcsrchr(path, L'\\');
        if (named && wcscmp(base ? base + 1 : path, kName) == 0)
            return true;
    }
    return false;
}

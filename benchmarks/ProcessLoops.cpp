/*
 * Searches the running processes for one executable name in three ways. Each loop stops at the
 * first exact, case-sensitive match and reports through listed how many processes it saw. The two
 * loops over ids share processIds, so their count is the whole list even when they stop early.
 */
#include "ProcessLoops.h"

#include <windows.h>

#include <psapi.h>
#include <tlhelp32.h>

#include <cwchar>
#include <vector>

namespace {
const wchar_t kName[] = L"ZovozazeRozoZUR.exe";

std::vector<DWORD> processIds() {
    std::vector<DWORD> ids(8192);
    DWORD bytes = 0;
    // bytes receives the size written, not a count: 400 bytes make 100 ids. At most 8192 ids come
    // back.
    K32EnumProcesses(ids.data(), ids.size() * sizeof(DWORD), &bytes);
    ids.resize(bytes / sizeof(DWORD));
    return ids;
}
} // namespace

bool bareModuleNameLoop(size_t& listed) {
    const std::vector<DWORD> ids = processIds();
    listed = ids.size();
    for (const DWORD id : ids) {
        if (id == 0)
            continue;
        wchar_t name[MAX_PATH + 1] = L"<unknown>";
        const HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id);
        if (process) {
            HMODULE module;
            DWORD needed;
            // With room for one module only, the call yields the first, which is the executable
            // itself; on failure name stays "<unknown>" and cannot match.
            if (K32EnumProcessModules(process, &module, sizeof module, &needed))
                K32GetModuleBaseNameW(process, module, name, MAX_PATH);
            CloseHandle(process);
        }
        if (wcscmp(name, kName) == 0)
            return true;
    }
    return false;
}

bool toolhelpSnapshotLoop(size_t& listed) {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    listed = 0;
    if (snapshot == INVALID_HANDLE_VALUE)
        return false;
    PROCESSENTRY32W entry = {};
    // Process32FirstW fails unless dwSize is set beforehand.
    entry.dwSize = sizeof entry;
    bool found = false;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !found;
         more = Process32NextW(snapshot, &entry)) {
        // Counts only up to the match: 3 when the third entry matches.
        ++listed;
        found = wcscmp(entry.szExeFile, kName) == 0;
    }
    CloseHandle(snapshot);
    return found;
}

bool imageNameLoop(size_t& listed) {
    const std::vector<DWORD> ids = processIds();
    listed = ids.size();
    for (const DWORD id : ids) {
        const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
        if (!process)
            continue;
        wchar_t path[MAX_PATH + 1] = {};
        DWORD length = MAX_PATH;
        const bool named = QueryFullProcessImageNameW(process, 0, path, &length);
        CloseHandle(process);
        const wchar_t* base = wcsrchr(path, L'\\');
        if (named && wcscmp(base ? base + 1 : path, kName) == 0)
            return true;
    }
    return false;
}

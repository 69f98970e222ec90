/*
 * Measures what the test process holds, so that a test can compare readings. Handles are counted
 * by fetching the system-wide handle list from ntdll and keeping the entries of this process;
 * private memory comes from the process memory counters.
 */
#include "ProcessCounters.h"

#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <vector>

namespace testsupport {

namespace {

const ULONG kSystemHandleInformation = 16;
// The NTSTATUS for a buffer too small for the list.
const LONG kInfoLengthMismatch = 0xC0000004L;

struct HandleEntry {
    ULONG ownerProcessId;
    BYTE objectType;
    BYTE flags;
    USHORT value;
    PVOID object;
    ACCESS_MASK access;
};

// entries is declared with one element but stands for `count` of them, laid out one after another
// in the buffer.
struct HandleList {
    ULONG count;
    HandleEntry entries[1];
};

using QuerySystemInformation = LONG(WINAPI*)(ULONG, PVOID, ULONG, PULONG);

} // namespace

long processHandleCount() {
    const auto query = reinterpret_cast<QuerySystemInformation>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation")));
    if (!query)
        return -1;
    std::vector<BYTE> buffer(1 << 16);
    for (;;) {
        ULONG needed = 0;
        const LONG status = query(kSystemHandleInformation, buffer.data(), buffer.size(), &needed);
        if (status == kInfoLengthMismatch) {
            // At least doubles, from 65,536 to 131,072 bytes at first. The spare 4096 leave room
            // for handles opened before the next try.
            buffer.resize(std::max<size_t>(buffer.size() * 2, needed + 4096));
            continue;
        }
        // An NTSTATUS below zero is an error.
        if (status < 0)
            return -1;
        break;
    }
    const auto* list = reinterpret_cast<const HandleList*>(buffer.data());
    const ULONG self = GetCurrentProcessId();
    long count = 0;
    for (ULONG i = 0; i < list->count; ++i) {
        if (list->entries[i].ownerProcessId == self)
            ++count;
    }
    return count;
}

size_t processPrivateBytes() {
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    // The commit charge: PrivateUsage on Windows, which Wine leaves at 0.
    return counters.PagefileUsage;
}

} // namespace testsupport

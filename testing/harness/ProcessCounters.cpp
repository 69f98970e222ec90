/*
 * Reads the system-wide handle list through ntdll and filters it by owning process, either to
 * count the entries or to name the kind of each. The count and the kinds share one walk,
 * forEachHandleOf, which hands each matching entry to a callback. Kinds can be asked only for this
 * process, because a handle value has meaning only within its owner. Committed memory comes
 * separately, from the process status functions.
 */
#include "harness/ProcessCounters.h"

#include <iterator>

#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <vector>

namespace vexlo::harness {

namespace {

const ULONG kSystemHandleInformation = 16;
const ULONG kObjectTypeInformation = 2;
const LONG kInfoLengthMismatch = 0xC0000004L;

// Field order and sizes must match what the system writes, since the raw buffer is read through
// this type.
struct HandleEntry {
    ULONG ownerProcessId;
    BYTE objectType;
    BYTE flags;
    USHORT value;
    PVOID object;
    ACCESS_MASK access;
};

struct HandleList {
    ULONG count;
    // Declared with one element but followed in the buffer by as many as `count` says.
    HandleEntry entries[1];
};

// What NtQueryObject's type information starts with: the type's name.
struct TypeName {
    USHORT length; // in bytes
    USHORT room;
    const wchar_t* text;
};

// ntdll.dll is loaded in every Windows process, so its module handle needs no LoadLibrary and no
// release.
template <typename Function> Function ntdll(const char* name) {
    return reinterpret_cast<Function>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), name)));
}

// Calls visit(entry) for each of process `owner`'s entries in the system's
// handle list; false when the list cannot be read.
template <typename Visit> bool forEachHandleOf(ULONG owner, Visit visit) {
    using Query = LONG(WINAPI*)(ULONG, PVOID, ULONG, PULONG);
    const auto query = ntdll<Query>("NtQuerySystemInformation");
    if (!query)
        return false;
    std::vector<BYTE> buffer(1 << 16);
    for (;;) {
        ULONG needed = 0;
        const LONG status = query(kSystemHandleInformation, buffer.data(), buffer.size(), &needed);
        if (status == kInfoLengthMismatch) {
            // The list can grow between two calls, hence the slack: from 65536 bytes with 200000
            // needed, the next try has 204096; with 70000 needed, doubling wins and gives 131072.
            buffer.resize(std::max<size_t>(buffer.size() * 2, needed + 4096));
            continue;
        }
        if (status < 0)
            return false;
        break;
    }
    const auto* list = reinterpret_cast<const HandleList*>(buffer.data());
    for (ULONG i = 0; i < list->count; ++i) {
        if (list->entries[i].ownerProcessId == owner)
            visit(list->entries[i]);
    }
    return true;
}

} // namespace

long processHandleCount() {
    return processHandleCount(GetCurrentProcessId());
}

long processHandleCount(DWORD processId) {
    long count = 0;
    // Zero therefore means that the list was read and held no entry of that process.
    return forEachHandleOf(processId, [&](const HandleEntry&) { ++count; }) ? count : -1;
}

// A handle whose type cannot be queried is kept as "?", so the map still has its value; an
// unreadable handle list gives an empty map.
std::map<unsigned, std::wstring> processHandleKinds() {
    using Query = LONG(WINAPI*)(HANDLE, ULONG, PVOID, ULONG, PULONG);
    const auto query = ntdll<Query>("NtQueryObject");
    std::map<unsigned, std::wstring> kinds;
    forEachHandleOf(GetCurrentProcessId(), [&](const HandleEntry& entry) {
        // Aligned because the bytes are read as a structure that holds a pointer.
        alignas(8) BYTE information[1024] = {};
        const HANDLE handle = reinterpret_cast<HANDLE>(ULONG_PTR(entry.value));
        std::wstring kind = L"?";
        if (query &&
            query(handle, kObjectTypeInformation, information, sizeof information, nullptr) >= 0) {
            const auto* name = reinterpret_cast<const TypeName*>(information);
            // The length is in bytes and the text is not taken to be null-terminated: "Key" has
            // length 6, so 3 characters are copied.
            kind.assign(name->text, name->length / sizeof(wchar_t));
        }
        kinds[entry.value] = kind;
    });
    return kinds;
}

size_t processPrivateBytes() {
    return processPrivateBytes(GetCurrentProcess());
}

size_t processPrivateBytes(HANDLE process) {
    // Zeroed first, so a failed query yields 0.
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    K32GetProcessMemoryInfo(process, &counters, sizeof counters);
    // The commit charge: PrivateUsage on Windows, which Wine leaves at 0.
    return counters.PagefileUsage;
}

std::map<unsigned, std::wstring> processHandlesButRegistryKeys() {
    std::map<unsigned, std::wstring> handles = processHandleKinds();
    for (auto handle = handles.begin(); handle != handles.end();)
        handle = handle->second == L"Key" ? handles.erase(handle) : std::next(handle);
    return handles;
}

} // namespace vexlo::harness

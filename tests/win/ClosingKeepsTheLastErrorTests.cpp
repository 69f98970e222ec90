// The handle owners close what they own and keep the thread's last error.

#include <windows.h>

#include <gtest/gtest.h>

#include "win/OpenHandles.h"
#include "win/UniqueHandle.h"

using vexlo::wintest::isOpen;

namespace {

const DWORD kSentinel = 0x1234ABCD;

struct OwnerCase {
    const char* name;
    // Opens one handle of the kind, sets the sentinel error, lets an owner
    // close the handle, and yields the last error right after the close; sets
    // `gone` when the handle is closed.
    DWORD (*closeOwned)(bool& gone);
};

class ClosingKeepsTheLastError : public testing::TestWithParam<OwnerCase> {};

TEST_P(ClosingKeepsTheLastError, AndClosesTheHandle) {
    bool gone = false;
    EXPECT_EQ(GetParam().closeOwned(gone), kSentinel);
    EXPECT_TRUE(gone);
}

DWORD closeEvent(bool& gone) {
    const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    SetLastError(kSentinel);
    { vexlo::win::UniqueHandle owner(event); }
    const DWORD error = GetLastError();
    gone = event && !isOpen(event);
    return error;
}

DWORD closeFile(bool& gone) {
    wchar_t folder[MAX_PATH + 1] = {}, name[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH, folder);
    GetTempFileNameW(folder, L"own", 0, name);
    const HANDLE file = CreateFileW(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    SetLastError(kSentinel);
    { vexlo::win::UniqueFileHandle owner(file); }
    const DWORD error = GetLastError();
    gone = file != INVALID_HANDLE_VALUE && GetFileAttributesW(name) == INVALID_FILE_ATTRIBUTES;
    return error;
}

DWORD freeModule(bool& gone) {
    const bool loadedBefore = GetModuleHandleW(L"version.dll") != nullptr;
    const HMODULE module = LoadLibraryW(L"version.dll");
    SetLastError(kSentinel);
    { vexlo::win::UniqueModule owner(module); }
    const DWORD error = GetLastError();
    gone = module && !loadedBefore && GetModuleHandleW(L"version.dll") == nullptr;
    return error;
}

INSTANTIATE_TEST_SUITE_P(Owners, ClosingKeepsTheLastError,
                         testing::Values(OwnerCase{"NullEmptyHandle", closeEvent},
                                         OwnerCase{"InvalidEmptyHandle", closeFile},
                                         OwnerCase{"Module", freeModule}),
                         [](const testing::TestParamInfo<OwnerCase>& info) {
                             return info.param.name;
                         });

} // namespace

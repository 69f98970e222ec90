// The handle owners shared by the library, its programs and its tests.

#include <windows.h>

#include <gtest/gtest.h>

#include <utility>

#include "win/ProcessInformation.h"
#include "win/UniqueHandle.h"

namespace {

const DWORD kSentinel = 0x1234ABCD;

// Whether `handle` names an open handle of this process.
bool isOpen(HANDLE handle) {
    DWORD flags = 0;
    return GetHandleInformation(handle, &flags) != 0;
}

// A second handle to the current process or thread, to be owned and closed.
HANDLE duplicate(HANDLE pseudo) {
    HANDLE copy = nullptr;
    DuplicateHandle(GetCurrentProcess(), pseudo, GetCurrentProcess(), &copy, 0, FALSE,
                    DUPLICATE_SAME_ACCESS);
    return copy;
}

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

TEST(HandleOwners, KnowTheirKindsEmptyValue) {
    EXPECT_FALSE(vexlo::win::UniqueHandle());
    EXPECT_FALSE(vexlo::win::UniqueHandle(nullptr));
    EXPECT_FALSE(vexlo::win::UniqueFileHandle());
    EXPECT_FALSE(vexlo::win::UniqueFileHandle(INVALID_HANDLE_VALUE));
    EXPECT_EQ(vexlo::win::UniqueFileHandle().get(), INVALID_HANDLE_VALUE);
    EXPECT_FALSE(vexlo::win::UniqueModule());
}

TEST(HandleOwners, MovingHandsOverWithoutClosing) {
    const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    vexlo::win::UniqueHandle first(event);
    vexlo::win::UniqueHandle second(std::move(first));
    EXPECT_FALSE(first);
    EXPECT_EQ(second.get(), event);
    EXPECT_TRUE(isOpen(event));
    const HANDLE other = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    vexlo::win::UniqueHandle third(other);
    third = std::move(second); // closes `other`, keeps `event`
    EXPECT_FALSE(isOpen(other));
    EXPECT_TRUE(isOpen(event));
    third.reset();
    EXPECT_FALSE(isOpen(event));
}

// A start's result as CreateProcessW fills it, with handles of this process
// and thread, so that the test needs no child.
void fill(vexlo::win::ProcessInformation& information) {
    PROCESS_INFORMATION* raw = information.receive();
    raw->hProcess = duplicate(GetCurrentProcess());
    raw->hThread = duplicate(GetCurrentThread());
    raw->dwProcessId = GetCurrentProcessId();
    raw->dwThreadId = GetCurrentThreadId();
}

TEST(ProcessInformation, ClosesBothHandles) {
    HANDLE process = nullptr, thread = nullptr;
    {
        vexlo::win::ProcessInformation started;
        fill(started);
        process = started.process();
        thread = started.receive()->hThread; // receive() on a filled owner closes both first
        EXPECT_FALSE(isOpen(process));
        EXPECT_EQ(thread, nullptr);
        fill(started);
        process = started.process();
        EXPECT_EQ(started.processId(), GetCurrentProcessId());
    }
    EXPECT_FALSE(isOpen(process));
}

TEST(ProcessInformation, HandsOverItsProcessAndMoves) {
    vexlo::win::ProcessInformation started;
    fill(started);
    const HANDLE process = started.process();
    vexlo::win::ProcessInformation moved(std::move(started));
    EXPECT_EQ(started.process(), nullptr);
    EXPECT_EQ(moved.processId(), GetCurrentProcessId());
    vexlo::win::UniqueHandle taken = moved.takeProcess();
    EXPECT_EQ(taken.get(), process);
    EXPECT_EQ(moved.process(), nullptr);
    { vexlo::win::ProcessInformation gone(std::move(moved)); } // closes the thread handle only
    EXPECT_TRUE(isOpen(process));
    EXPECT_EQ(WaitForSingleObject(taken.get(), 0), WAIT_TIMEOUT) << "the handle is this process";
}

} // namespace

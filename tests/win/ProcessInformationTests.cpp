// The owner of a process start closes both its handles once and moves.

#include <windows.h>

#include <gtest/gtest.h>

#include <utility>

#include "win/OpenHandles.h"
#include "win/ProcessInformation.h"
#include "win/UniqueHandle.h"

using vexlo::wintest::isOpen;

namespace {

// A second handle to the current process or thread, to be owned and closed.
HANDLE duplicate(HANDLE pseudo) {
    return vexlo::win::duplicateWithSameAccess(pseudo, false).release();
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

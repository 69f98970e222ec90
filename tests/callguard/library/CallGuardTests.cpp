// The library's call guard when its program is not beside the library: no
// record, no handle kept, and no second look at a later request, even once
// the program is there.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "callguard/library/CallGuard.h"
#include "harness/GuardTexts.h"
#include "harness/ProcessCounters.h"
#include "harness/Processes.h"
#include "win/ModuleFileName.h"

namespace {

using vexlo::callguard::library::CallGuard;

// This program's folder, where the library's code that looks for the guard lies.
std::wstring programFolder() {
    const std::wstring path = vexlo::win::moduleFileName(nullptr);
    return path.substr(0, path.find_last_of(L'\\') + 1);
}

std::wstring guardBeside() {
    return programFolder() + vexlo::harness::kGuardName;
}

// The guard program beside this one, from "spare", for as long as it lives.
class GuardBeside {
public:
    GuardBeside()
        : m_placed(CopyFileW((programFolder() + L"spare\\" + vexlo::harness::kGuardName).c_str(),
                             guardBeside().c_str(), TRUE) != FALSE) {}
    ~GuardBeside() {
        if (m_placed)
            DeleteFileW(guardBeside().c_str());
    }
    GuardBeside(const GuardBeside&) = delete;
    GuardBeside& operator=(const GuardBeside&) = delete;

    bool placed() const { return m_placed; }

private:
    const bool m_placed;
};

TEST(CallGuardWithoutItsProgram, KeepsNoHandleAndDoesNotLookAgain) {
    // A run that was ended midway may have left its copy.
    ASSERT_TRUE(DeleteFileW(guardBeside().c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND);
    CallGuard& guard = CallGuard::instance();
    const auto before = vexlo::harness::processHandlesButRegistryKeys();
    EXPECT_EQ(guard.recordStartingTheGuard(), nullptr);
    EXPECT_EQ(vexlo::harness::processHandlesButRegistryKeys(), before)
        << "a failed start kept handles";
    EXPECT_EQ(guard.record(), nullptr);

    const GuardBeside program;
    ASSERT_TRUE(program.placed());
    EXPECT_EQ(guard.recordStartingTheGuard(), nullptr) << "the program was looked for again";
    EXPECT_THAT(vexlo::harness::processesNamed(vexlo::harness::kGuardName), testing::IsEmpty());
}

} // namespace

// CCommonUtilities::getExecutablePath as the shipped DLL yields it: the folder
// of the host's executable (not of the DLL), exactly, without a trailing
// backslash, however long.
// Here: in this test program.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "CommonUtilities.h"
#include "harness/ProgramFolder.h"

using namespace vexlo::harness;

namespace {

TEST(ExecutablePath, InThisProgramIsTheFolderOfItsExecutable) {
    const std::string path = CCommonUtilities::getExecutablePath();
    EXPECT_EQ(path, programFolderAnsi());
    ASSERT_FALSE(path.empty());
    EXPECT_NE(path.back(), '\\');
    EXPECT_NE(GetFileAttributesA((path + "\\commonutilities_tests.exe").c_str()),
              INVALID_FILE_ATTRIBUTES);
}

} // namespace

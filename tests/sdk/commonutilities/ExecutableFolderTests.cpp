// The utilities' folder finder started with buffers smaller than this
// program's name: no host under Wine starts from a path of MAX_PATH
// characters or more, so the growth such a path needs is shown here, with a
// buffer that the name fills exactly among them.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "harness/ProgramFolder.h"
#include "sdk/commonutilities/ExecutableFolder.h"

namespace {

// This program's full name, in characters.
size_t nameLength() {
    char name[32768];
    return GetModuleFileNameA(nullptr, name, sizeof name);
}

struct BufferCase {
    const char* name;
    size_t (*firstBufferChars)();
};

void PrintTo(const BufferCase& c, std::ostream* out) {
    *out << c.name;
}

class ExecutableFolderFrom : public testing::TestWithParam<BufferCase> {};

TEST_P(ExecutableFolderFrom, AFirstBufferIsTheWholeFolder) {
    EXPECT_EQ(vexlo::sdk::executableFolder(GetParam().firstBufferChars()),
              vexlo::harness::programFolderAnsi());
}

INSTANTIATE_TEST_SUITE_P(
    Buffers, ExecutableFolderFrom,
    testing::Values(BufferCase{"OfOneCharacter", [] { return size_t(1); }},
                    // Cut within the folder: one character short of it.
                    BufferCase{"ShorterThanTheFolder",
                               [] { return vexlo::harness::programFolderAnsi().size() - 1; }},
                    // Windows cuts the name's last character off to end it.
                    BufferCase{"ThatTheNameFillsExactly", nameLength},
                    BufferCase{"WithRoomForTheNameAndItsEnd", [] { return nameLength() + 1; }}),
    [](const testing::TestParamInfo<BufferCase>& info) { return info.param.name; });

} // namespace

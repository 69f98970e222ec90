// The guard's command line: only the one the library writes is taken.

#include <gtest/gtest.h>

#include <string>

#include "callguard/program/GuardArguments.h"

using vexlo::callguard::program::GuardArguments;

namespace {

// One command line and whether the parser must accept it; the name becomes the test's suffix and
// its printed form.
struct ArgumentsCase {
    const char* name;
    const wchar_t* commandLine;
    bool taken;
};

// googletest finds this by argument-dependent lookup and prints the name in a failure, not the raw
// bytes of the struct.
void PrintTo(const ArgumentsCase& c, std::ostream* out) {
    *out << c.name;
}

class GuardCommandLine : public testing::TestWithParam<ArgumentsCase> {};

// Only the verdict is checked here. What lands in the fields of an accepted line is the concern of
// KeepsEveryValue.
TEST_P(GuardCommandLine, TakesOnlyTheLibrarysOwn) {
    GuardArguments arguments;
    EXPECT_EQ(vexlo::callguard::program::parseGuardArguments(GetParam().commandLine, arguments),
              GetParam().taken);
}

// Most refused cases depart from Whole in one point. Repeated still has five name and value pairs,
// so counting pairs is not enough: --section stands twice and --host is absent. TooLarge is 2 to
// the power 32, one more than 32 bits hold. The order of the pairs is free, but --first-stage
// counts only at the very end.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, GuardCommandLine,
    testing::Values(
        ArgumentsCase{"Whole", L"g.exe --section 4 --host 8 --host-id 32 --unloaded 12 --alive 16",
                      true},
        ArgumentsCase{"AnyOrder",
                      L"g.exe --alive 16 --unloaded 12 --host-id 32 --host 8 --section 4", true},
        ArgumentsCase{"Missing", L"g.exe --section 4 --host 8 --host-id 32 --unloaded 12", false},
        ArgumentsCase{
            "FirstStage",
            L"g.exe --section 4 --host 8 --host-id 32 --unloaded 12 --alive 16 --first-stage",
            true},
        ArgumentsCase{
            "FirstStageNotLast",
            L"g.exe --first-stage --section 4 --host 8 --host-id 32 --unloaded 12 --alive 16",
            false},
        ArgumentsCase{"Repeated",
                      L"g.exe --section 4 --section 8 --host-id 32 --unloaded 12 --alive 16",
                      false},
        ArgumentsCase{"Unknown", L"g.exe --section 4 --host 8 --pid 32 --unloaded 12 --alive 16",
                      false},
        ArgumentsCase{"Extra",
                      L"g.exe --section 4 --host 8 --host-id 32 --unloaded 12 --alive 16 x", false},
        ArgumentsCase{"Zero", L"g.exe --section 0 --host 8 --host-id 32 --unloaded 12 --alive 16",
                      false},
        ArgumentsCase{"Negative",
                      L"g.exe --section -4 --host 8 --host-id 32 --unloaded 12 --alive 16", false},
        ArgumentsCase{"NotDecimal",
                      L"g.exe --section 0x4 --host 8 --host-id 32 --unloaded 12 --alive 16", false},
        ArgumentsCase{"TrailingText",
                      L"g.exe --section 4 --host 8k --host-id 32 --unloaded 12 --alive 16", false},
        ArgumentsCase{"TooLarge",
                      L"g.exe --section 4294967296 --host 8 --host-id 32 --unloaded 12 --alive 16",
                      false},
        ArgumentsCase{"Empty", L"g.exe", false}),
    [](const testing::TestParamInfo<ArgumentsCase>& info) { return std::string(info.param.name); });

// Each option has a value of its own, so two fields filled from each other's option would show.
// The host id is the largest 32-bit number, 4294967295, which a signed or narrower conversion
// would spoil.
TEST(GuardCommandLine, KeepsEveryValue) {
    GuardArguments arguments;
    // Asserted, since the fields say nothing once the line is refused.
    ASSERT_TRUE(vexlo::callguard::program::parseGuardArguments(
        L"g.exe --section 4 --host 8 --host-id 4294967295 --unloaded 12 --alive 16", arguments));
    EXPECT_EQ(arguments.section, reinterpret_cast<HANDLE>(4));
    EXPECT_EQ(arguments.host, reinterpret_cast<HANDLE>(8));
    EXPECT_EQ(arguments.hostId, 4294967295u);
    EXPECT_EQ(arguments.unloaded, reinterpret_cast<HANDLE>(12));
    EXPECT_EQ(arguments.alive, reinterpret_cast<HANDLE>(16));
    // The line has no --first-stage, so the flag must read false.
    EXPECT_FALSE(arguments.firstStage);
}

} // namespace

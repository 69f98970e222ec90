// The policy a process's environment names (VEXLO_MEDIA_POLICY), as a fresh
// process of the real library starts with it: taken whole or not at all,
// and changed by the host's own settings as any other policy is.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/ChildProcess.h"
#include "harness/FileLines.h"
#include "harness/ProgramFolder.h"
#include "harness/TemporaryFile.h"

namespace {

const wchar_t kVariable[] = L"VEXLO_MEDIA_POLICY";

struct EnvironmentRow {
    const char* name;
    const wchar_t* environment; // null: not set
    const wchar_t* hostSets;    // the probe's own setting, or null
    std::vector<std::string> held;
};

void PrintTo(const EnvironmentRow& row, std::ostream* out) {
    *out << row.name;
}

// The environment variable set for the processes started while it lives.
class EnvironmentVariable {
public:
    explicit EnvironmentVariable(const wchar_t* value) {
        SetEnvironmentVariableW(kVariable, value);
    }
    ~EnvironmentVariable() { SetEnvironmentVariableW(kVariable, nullptr); }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;
};

class PolicyEnvironment : public testing::TestWithParam<EnvironmentRow> {};

TEST_P(PolicyEnvironment, AFreshProcessStartsWithWhatItNames) {
    const EnvironmentRow& row = GetParam();
    const vexlo::harness::TemporaryFile held(L"pol");
    std::wstring commandLine = L"\"" + vexlo::harness::besideThisProgram(L"policy_probe.exe") +
                               L"\" \"" + held.path() + L"\"";
    if (row.hostSets)
        commandLine += L" \"" + std::wstring(row.hostSets) + L"\"";
    const EnvironmentVariable variable(row.environment);
    const vexlo::harness::ChildProcess probe = vexlo::harness::startChild(commandLine);
    ASSERT_TRUE(probe) << "the probe did not start";
    ASSERT_TRUE(probe.exited(60000)) << "the probe did not end";
    DWORD status = 1;
    ASSERT_TRUE(GetExitCodeProcess(probe.get(), &status));
    ASSERT_EQ(status, 0u);
    EXPECT_EQ(vexlo::harness::linesOf(held.path()), row.held);
}

// Actions by number: 0 pause, 1 lower, 2 mute, 3 leave alone.
INSTANTIATE_TEST_SUITE_P(
    Rows, PolicyEnvironment,
    testing::Values(
        EnvironmentRow{"NotSet", nullptr, nullptr, {"default 0 0"}},
        EnvironmentRow{"Empty", L"", nullptr, {"default 0 0"}},
        EnvironmentRow{"DefaultAndApps",
                       L"lower:20,someplayer.exe=mute,game.exe=leave",
                       nullptr,
                       {"default 1 20", "rule someplayer.exe 2 0", "rule game.exe 3 0"}},
        EnvironmentRow{"ABadEntryLeavesAllOfItUnused",
                       L"lower:20,someplayer.exe=mute,C:\\game.exe=leave",
                       nullptr,
                       {"default 0 0"}},
        EnvironmentRow{"TheHostsOwnSettingsChangeIt",
                       L"mute,someplayer.exe=pause",
                       L"someplayer.exe=leave,other.exe=lower:5",
                       {"default 2 0", "rule someplayer.exe 3 0", "rule other.exe 1 5"}},
        EnvironmentRow{
            "TheHostsResetClearsIt", L"lower:20,someplayer.exe=mute", L"reset", {"default 0 0"}}),
    [](const testing::TestParamInfo<EnvironmentRow>& info) { return info.param.name; });

} // namespace

// The remoting program's decision log file.

#include <cstdio>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "harness/AppDataFolder.h"
#include "remoting/PlayerStateSuite.h"

using namespace vexlo::harness;
using namespace vexlo::remotingtest;
using testing::ElementsAreArray;

namespace {

// The remoting program's decisions in a file of its own, under the local
// application data folder of its environment (here one of the test's own):
// one line per request with its local time, the file renamed to ".1" at
// 1 MiB, and requests served as ever where the file cannot be written.
enum class LogFolder { Fresh, Full, Unwritable };

struct DecisionLogCase {
    const char* name;
    LogFolder folder;
};

void PrintTo(const DecisionLogCase& c, std::ostream* out) {
    *out << c.name;
}

class PlayerStateDecisionLog : public PlayerState,
                               public testing::WithParamInterface<DecisionLogCase> {
protected:
    // Gone after PlayerState's TearDown has ended the remoting program, which
    // holds the file no longer.
    AppDataFolder m_appData{L"ZovozazeRozoZUR.log"};
    const std::wstring& m_folder = m_appData.vexloFolder();
    const std::wstring& m_log = m_appData.log();
};

TEST_P(PlayerStateDecisionLog, HoldsEveryDecisionWithItsTime) {
    const size_t kFullBytes = 1024 * 1024 - 10; // a line more passes 1 MiB
    setSetting(L"Mode", L"remote");
    switch (GetParam().folder) {
    case LogFolder::Fresh:
        break;
    case LogFolder::Full:
        CreateDirectoryW(m_folder.c_str(), nullptr);
        std::ofstream(m_log.c_str(), std::ios::binary) << std::string(kFullBytes, 'x');
        std::ofstream((m_log + L".1").c_str(), std::ios::binary) << "the one before\r\n";
        break;
    case LogFolder::Unwritable:
        std::ofstream(m_folder.c_str()) << "a file where the folder would be";
        break;
    }
    StandinPlayer& player = openPlayer("playing");
    SYSTEMTIME today = {};
    GetLocalTime(&today);
    s_manager->pauseMedia(0);
    s_manager->playMedia(0);
    // Served as ever, whatever became of the file.
    EXPECT_THAT(remotingLines(2), ElementsAreArray({kPausedIt, kResumedIt}));
    EXPECT_EQ(player.operate(vexlo::standins::kReadState), kPlaying);

    const std::vector<std::string> lines = linesOf(m_log);
    if (GetParam().folder == LogFolder::Unwritable) {
        EXPECT_THAT(lines, testing::IsEmpty());
        return;
    }
    char date[16];
    std::snprintf(date, sizeof date, "%04u-%02u-%02u ", today.wYear, today.wMonth, today.wDay);
    const std::string time =
        std::string(date) +
        "\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d \\[\\d+\\] "; // and the writer's process id
    EXPECT_THAT(lines, testing::ElementsAre(testing::MatchesRegex(time + kPausedIt + "\r"),
                                            testing::MatchesRegex(time + kResumedIt + "\r")));
    if (GetParam().folder == LogFolder::Full) {
        WIN32_FILE_ATTRIBUTE_DATA before = {};
        ASSERT_TRUE(GetFileAttributesExW((m_log + L".1").c_str(), GetFileExInfoStandard, &before));
        EXPECT_EQ(before.nFileSizeLow, kFullBytes) << "the full file did not replace the last";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Folders, PlayerStateDecisionLog,
    testing::Values(DecisionLogCase{"Fresh", LogFolder::Fresh},
                    DecisionLogCase{"FullIsRenamed", LogFolder::Full},
                    DecisionLogCase{"UnwritableIsSkipped", LogFolder::Unwritable}),
    [](const testing::TestParamInfo<DecisionLogCase>& info) { return info.param.name; });

} // namespace

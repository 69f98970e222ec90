// The remoting program's decision log keeps its bound whatever else has it
// open: the shipped program, started by hand with a local application data
// folder of the test's own, serving the stand-in player by its media keys,
// while a reader holds the full log (or the one before it) in each way a
// viewer may share it.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "harness/AppDataFolder.h"
#include "harness/ChildProcess.h"
#include "remoting/RemotingPrograms.h"
#include "win/UniqueHandle.h"

using namespace vexlo::harness;
using namespace vexlo::remotingtest;

namespace {

const unsigned long kBoundBytes = 1024 * 1024;
const size_t kFullBytes = kBoundBytes - 10; // the next line passes the bound
const int kCalls = 10;                      // a pause and a play each
const char kBegunAnew[] = "log: could not be renamed to .1 (error ";
const char kCopied[] = "), copied to .1, begun anew";
const char kLost[] = "), its lines are lost, begun anew";

struct ReaderRow {
    const char* name;
    bool holdsTheOneBefore; // else the log itself
    DWORD sharing;
    bool written;   // whether lines reach the log while the reader holds it
    bool begunAnew; // whether the log is begun anew in place, saying so once
    // Where the full log's lines are afterwards: "" where they are lost
    // (said so), else the line that tells of it.
    const char* kept;
};

void PrintTo(const ReaderRow& row, std::ostream* out) {
    *out << row.name;
}

unsigned long long sizeOf(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA attributes = {};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &attributes))
        return 0;
    return (static_cast<unsigned long long>(attributes.nFileSizeHigh) << 32) |
           attributes.nFileSizeLow;
}

class DecisionLogHeld : public RemotingSuite, public testing::WithParamInterface<ReaderRow> {
protected:
    void SetUp() override {
        CreateDirectoryW(m_appData.vexloFolder().c_str(), nullptr);
        std::ofstream(m_log.c_str(), std::ios::binary) << std::string(kFullBytes, 'x');
        std::ofstream((m_log + L".1").c_str(), std::ios::binary) << "the one before\r\n";
        RemotingSuite::SetUp();
    }
    void TearDown() override {
        m_reader.reset();
        RemotingSuite::TearDown(); // ends the program, which holds the file no longer
    }

    AppDataFolder m_appData{L"ZovozazeRozoZUR.log"};
    const std::wstring& m_log = m_appData.log();
    vexlo::win::UniqueFileHandle m_reader;
};

TEST_P(DecisionLogHeld, KeepsItsBound) {
    const ReaderRow& row = GetParam();
    m_reader.reset(CreateFileW((row.holdsTheOneBefore ? m_log + L".1" : m_log).c_str(),
                               GENERIC_READ, row.sharing, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(m_reader);
    const ChildProcess started(startProgram(remotingPath(kMediaInterfaceFolderW)));
    const HWND serving = servingAfter({started.get()});
    ASSERT_NE(serving, nullptr);
    for (int call = 0; call < kCalls; ++call) {
        PostMessageW(serving, kPauseMessage, 0, 0);
        PostMessageW(serving, kPlayMessage, 0, 0);
        // Served as ever, whatever became of the file.
        ASSERT_THAT(playerEvents(2), testing::ElementsAre(kPauseKey, kPlayKey));
    }
    EXPECT_LE(sizeOf(m_log), kBoundBytes);
    const std::vector<std::string> lines = linesOf(m_log);
    int told = 0, decisions = 0;
    for (const std::string& line : lines) {
        told += line.find(kBegunAnew) != std::string::npos;
        decisions += line.find("] pause: ") != std::string::npos ||
                     line.find("] play: ") != std::string::npos;
    }
    EXPECT_EQ(told, row.begunAnew ? 1 : 0);
    EXPECT_EQ(decisions, row.written ? 2 * kCalls : 0);
    if (!row.written)
        return;
    if (row.begunAnew) {
        ASSERT_FALSE(lines.empty());
        EXPECT_THAT(lines.front(), testing::HasSubstr(row.kept));
    }
    m_reader.reset(); // the one before is read as it was left
    if (row.kept == std::string(kLost)) {
        EXPECT_THAT(linesOf(m_log + L".1"), testing::ElementsAre("the one before\r"));
    } else {
        EXPECT_EQ(sizeOf(m_log + L".1"), kFullBytes) << "the full log's lines are not kept";
        EXPECT_THAT(linesOf(m_log + L".1"), testing::ElementsAre(std::string(kFullBytes, 'x')));
    }
}

const DWORD kReadWrite = FILE_SHARE_READ | FILE_SHARE_WRITE;
const DWORD kAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

INSTANTIATE_TEST_SUITE_P(
    Readers, DecisionLogHeld,
    testing::Values(ReaderRow{"SharingEverything", false, kAll, true, false, kCopied},
                    ReaderRow{"SharingReadAndWrite", false, kReadWrite, true, true, kCopied},
                    ReaderRow{"SharingReadAndDelete", false, FILE_SHARE_READ | FILE_SHARE_DELETE,
                              true, false, kCopied},
                    ReaderRow{"SharingReadOnly", false, FILE_SHARE_READ, false, false, kCopied},
                    ReaderRow{"TheOneBeforeSharingRead", true, FILE_SHARE_READ, true, true, kLost},
                    ReaderRow{"TheOneBeforeUnshared", true, 0, true, true, kLost}),
    [](const testing::TestParamInfo<ReaderRow>& info) { return info.param.name; });

} // namespace

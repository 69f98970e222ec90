// Two programs writing the remoting program's decision log at once lose no
// line: two writers through the log's own code (decisionlog_writer), under
// a local application data folder of the test's own, released together by
// one event, each spelling the folder its own way, as two programs'
// environments may; then every line of each is in the log once, whole, in
// its writer's order and with its writer's process id.

#include <windows.h>

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "harness/Bounds.h"
#include "harness/ChildProcess.h"
#include "harness/FileLines.h"
#include "harness/ProgramFolder.h"
#include "harness/TemporaryFile.h"
#include "harness/Waiting.h"
#include "win/UniqueHandle.h"

using namespace vexlo::harness;
using vexlo::win::UniqueHandle;

namespace {

const int kWriters = 2;
const int kLines = 3000;        // each: both writers' lines stay well under the 1 MiB bound
const DWORD kWritingMs = 90000; // generous: a writer's appends take seconds under a loaded Wine

// A whole line as the log writes it: its time, its writer's process id, the
// writer's text and the line's end.
const std::regex
    kLine(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[(\d+)\] writer (\d) line (\d+)\r)");

class DecisionLogWriters : public testing::Test {
protected:
    DecisionLogWriters() { CreateDirectoryW(m_appData.c_str(), nullptr); }
    ~DecisionLogWriters() override {
        for (const std::wstring& file : {m_log, m_log + L".1"})
            DeleteFileW(file.c_str());
        RemoveDirectoryW(m_folder.c_str());
        RemoveDirectoryW(m_appData.c_str());
    }

    // The lines of the file before the log, if the bound renamed one, then
    // of the log.
    std::vector<std::string> lines() const {
        std::vector<std::string> lines;
        for (const std::wstring& file : {m_log + L".1", m_log}) {
            const std::vector<std::string> more = vexlo::harness::linesOf(file);
            lines.insert(lines.end(), more.begin(), more.end());
        }
        return lines;
    }

    // Writer 1 is given the folder as it was made, writer 2 in upper case
    // and with a "\." after it.
    ChildProcess startWriter(const std::wstring& name, int writer) const {
        std::wstring appData = m_appData;
        if (writer == 2) {
            CharUpperBuffW(&appData[0], DWORD(appData.size()));
            appData += L"\\.";
        }
        return startChild(L"\"" + besideThisProgram(L"decisionlog_writer.exe") + L"\" \"" +
                          appData + L"\" " + name + L" " + std::to_wstring(writer) + L" " +
                          std::to_wstring(kLines));
    }

    TemporaryFile m_base{L"dlw"};
    const std::wstring m_appData = m_base.path() + L".d";
    const std::wstring m_folder = m_appData + L"\\Vexlo";
    const std::wstring m_log = m_folder + L"\\ZovozazeRozoZUR.log";
};

TEST_F(DecisionLogWriters, TwoAtOnceLoseNoLineAndEachLineNamesItsWriter) {
    const std::wstring name = L"Local\\vexlo.logwriters." + std::to_wstring(GetCurrentProcessId());
    const UniqueHandle go(CreateEventW(nullptr, TRUE, FALSE, (name + L".go").c_str()));
    const UniqueHandle ready(CreateSemaphoreW(nullptr, 0, kWriters, (name + L".ready").c_str()));
    ASSERT_TRUE(go && ready);
    ChildProcess writers[kWriters];
    DWORD ids[kWriters] = {};
    for (int writer = 0; writer < kWriters; ++writer) {
        writers[writer] = startWriter(name, writer + 1);
        ASSERT_TRUE(writers[writer]);
        ids[writer] = GetProcessId(writers[writer].get());
    }
    {
        const WaitingFor waiting("the log writers ready");
        for (int writer = 0; writer < kWriters; ++writer)
            ASSERT_EQ(WaitForSingleObject(ready.get(), kStartTimeoutMs), WAIT_OBJECT_0);
    }
    SetEvent(go.get());
    {
        const WaitingFor waiting("the log writers' lines");
        for (const ChildProcess& writer : writers) {
            ASSERT_TRUE(writer.exited(kWritingMs));
            DWORD code = 1;
            GetExitCodeProcess(writer.get(), &code);
            EXPECT_EQ(code, 0u);
        }
    }

    std::vector<int> numbers[kWriters]; // each writer's line numbers, in the log's order
    std::vector<std::string> torn;
    int otherIds = 0, turns = 0, last = -1;
    for (const std::string& line : lines()) {
        std::smatch match;
        const int writer = std::regex_match(line, match, kLine) ? std::stoi(match[2]) - 1 : -1;
        if (writer < 0 || writer >= kWriters) {
            torn.push_back(line);
            continue;
        }
        otherIds += std::stoul(match[1]) != ids[writer];
        turns += writer != last;
        last = writer;
        numbers[writer].push_back(std::stoi(match[3]));
    }
    EXPECT_TRUE(torn.empty()) << torn.size() << " lines not whole, the first: " << torn[0];
    EXPECT_EQ(otherIds, 0) << "lines naming another process than their writer";
    EXPECT_GT(turns, kWriters) << "the writers never overlapped: nothing was shown";
    for (int writer = 0; writer < kWriters; ++writer) {
        SCOPED_TRACE("writer " + std::to_string(writer + 1));
        EXPECT_EQ(numbers[writer].size(), size_t(kLines));
        for (size_t at = 0; at < numbers[writer].size(); ++at)
            if (numbers[writer][at] != int(at) + 1) {
                ADD_FAILURE() << "its line " << at + 1 << " in the log is its line "
                              << numbers[writer][at] << ": lost, repeated or out of order";
                break;
            }
    }
}

} // namespace

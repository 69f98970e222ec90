// The stand-in log manager's file: appended, whole lines from many threads.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "CLogManager.h"
#include "harness/Waiting.h"

using VexloLogManager::CLogManager;

namespace {

// A file in the temporary folder, removed when the test ends.
class TemporaryFile {
public:
    TemporaryFile() {
        char folder[MAX_PATH];
        char name[MAX_PATH];
        GetTempPathA(MAX_PATH, folder);
        // Passing 0 makes GetTempFileNameA choose an unused name and create the empty file, so the
        // file exists before a log opens it.
        GetTempFileNameA(folder, "log", 0, name);
        m_path = name;
    }
    ~TemporaryFile() { DeleteFileA(m_path.c_str()); }
    const std::string& path() const { return m_path; }
    // Opens the file afresh on each call, so a test can read it while a log still has it open; a
    // file that cannot be opened gives no lines.
    std::vector<std::string> lines() const {
        std::ifstream in(m_path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

private:
    std::string m_path;
};

TEST(LogManagerFile, AppendsOneLinePerCallAndKeepsWhatWasThere) {
    TemporaryFile file;
    { std::ofstream(file.path()) << "earlier line\n"; }
    {
        CLogManager log(file.path());
        log.writeLog(VexloLogManager::Warning, "X::Y::z", 3, "first");
        log.writeLog(VexloLogManager::Debug, "X::Y::z", 4, "second");
        // Each line is on disk as soon as writeLog returns.
        const auto lines = file.lines();
        // One earlier line and two calls make 3. It is an ASSERT because the indexing below would
        // run past the end of a shorter list.
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0], "earlier line");
        // Only the end is compared, as the time and thread number before it change from run to
        // run.
        EXPECT_THAT(lines[1], testing::EndsWith("] Warning X::Y::z:3 first"));
        EXPECT_THAT(lines[2], testing::EndsWith("] Debug X::Y::z:4 second"));
    }
}

TEST(LogManagerFile, NamesTheFileItCannotOpen) {
    const std::string path = "Q:\\no such folder\\log.txt";
    try {
        CLogManager log(path);
        // Reached only if the constructor did not throw; an exception of another type passes the
        // handler by and fails the test too.
        FAIL() << "opened " << path;
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(path));
    }
}

TEST(LogManagerFile, LinesFromManyThreadsStayWholeAndNoneIsLost) {
    TemporaryFile file;
    const int threads = 8;
    const int linesPerThread = 300;
    {
        CLogManager log(file.path());
        std::vector<std::thread> writers;
        for (int t = 0; t < threads; ++t) {
            writers.emplace_back([&log, t] {
                for (int i = 0; i < linesPerThread; ++i)
                    log.writeLog(VexloLogManager::Info, "T::W::write", t,
                                 "line " + std::to_string(i) + std::string(200, 'x'));
            });
        }
        const vexlo::harness::WaitingFor waiting("the writer threads to end");
        for (auto& writer : writers)
            writer.join();
    }
    // A line cut short of its 200 x, or broken by another's text after the bracket, does not
    // match; the groups take the thread and line numbers.
    const std::regex shape(R"(.*\] Info T::W::write:(\d+) line (\d+)x{200})");
    // A set drops repeats, so 8 x 300 = 2400 entries mean that every line of every thread arrived.
    std::set<std::pair<int, int>> seen;
    for (const std::string& line : file.lines()) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(line, match, shape)) << "torn line: " << line;
        seen.emplace(std::stoi(match[1]), std::stoi(match[2]));
    }
    EXPECT_EQ(seen.size(), size_t(threads * linesPerThread));
}

} // namespace

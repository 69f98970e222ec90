// The stand-in log manager: the four values of every call, its line format,
// its file, and many threads writing at once.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "CLogManager.h"
#include "harness/Waiting.h"

using testing::ElementsAre;
using testing::FieldsAre;
using VexloLogManager::CLogManager;
using VexloLogManager::LogRecord;

namespace {

// A file in the temporary folder, removed when the test ends.
class TemporaryFile {
public:
    TemporaryFile() {
        char folder[MAX_PATH];
        char name[MAX_PATH];
        GetTempPathA(MAX_PATH, folder);
        // The 0 asks for a new unique name, and the call creates that file empty, so two tests
        // running at once get different files.
        GetTempFileNameA(folder, "log", 0, name);
        m_path = name;
    }
    ~TemporaryFile() { DeleteFileA(m_path.c_str()); }
    const std::string& path() const { return m_path; }
    // Reads through a stream of its own, so it sees what has reached the file so far, even while a
    // log is still open on it.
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

TEST(LogManagerInMemory, KeepsTheFourValuesOfEveryCallInOrder) {
    auto log = CLogManager::inMemory();
    log->writeLog(VexloLogManager::Info, "A::B::c", 12, "first");
    // The two calls differ in all four values, so a mixed-up or repeated record shows.
    log->writeLog(VexloLogManager::Error, "A::B::d", 34, "");
    EXPECT_THAT(log->takeRecords(),
                ElementsAre(FieldsAre(VexloLogManager::Info, "A::B::c", 12, "first"),
                            FieldsAre(VexloLogManager::Error, "A::B::d", 34, "")));
    EXPECT_TRUE(log->takeRecords().empty()) << "taking the records empties them";
}

TEST(LogManagerFormat, OneLineWithTimeThreadTypeFunctionLineAndMessage) {
    const std::string line =
        CLogManager::formatLine(LogRecord{VexloLogManager::Info, "A::B::c", 57, "hello world"});
    // Matched against the whole line, so a trailing newline or extra text would fail. The one
    // group takes the thread number, which must be this thread's, as formatLine is called directly
    // here.
    const std::regex shape(
        R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[thread (\d+)\] Info A::B::c:57 hello world)");
    std::smatch match;
    ASSERT_TRUE(std::regex_match(line, match, shape)) << line;
    EXPECT_EQ(std::stoul(match[1]), GetCurrentThreadId());
}

// A local time in milliseconds, for comparing.
ULONGLONG millisecondsOf(const SYSTEMTIME& time) {
    FILETIME file = {};
    // A date that does not exist, such as one in month 13, is refused and gives 0, which the test
    // below rules out before it compares.
    if (!SystemTimeToFileTime(&time, &file))
        return 0;
    // FILETIME counts steps of 100 nanoseconds in two 32-bit halves, so 10,000 steps make a
    // millisecond: 25,000,000 steps, or 2.5 seconds, give 2500.
    return ((ULONGLONG(file.dwHighDateTime) << 32) | file.dwLowDateTime) / 10000;
}

// Brackets the call between two clock readings. The written time may equal either of them, as all
// three can fall in the same millisecond.
TEST(LogManagerFormat, WritesTheLocalDateAndTimeOfTheCall) {
    SYSTEMTIME before = {}, after = {}, written = {};
    GetLocalTime(&before);
    const std::string line =
        CLogManager::formatLine(LogRecord{VexloLogManager::Info, "A::B::c", 57, "hello world"});
    GetLocalTime(&after);
    // %hu fits the 16-bit fields of SYSTEMTIME. Seven conversions mean that every part was read;
    // wDayOfWeek stays 0, which SystemTimeToFileTime ignores.
    ASSERT_EQ(std::sscanf(line.c_str(), "%hu-%hu-%hu %hu:%hu:%hu.%hu", &written.wYear,
                          &written.wMonth, &written.wDay, &written.wHour, &written.wMinute,
                          &written.wSecond, &written.wMilliseconds),
              7)
        << line;
    const ULONGLONG at = millisecondsOf(written);
    ASSERT_NE(at, 0u) << "not a date and time: " << line;
    // Taken around the call: the day of the month, the local hour and the
    // milliseconds of the moment the line was made.
    EXPECT_LE(millisecondsOf(before), at) << line;
    EXPECT_LE(at, millisecondsOf(after)) << line;
}

TEST(LogManagerFile, AppendsOneLinePerCallAndKeepsWhatWasThere) {
    TemporaryFile file;
    { std::ofstream(file.path()) << "earlier line\n"; }
    {
        CLogManager log(file.path());
        log.writeLog(VexloLogManager::Warning, "X::Y::z", 3, "first");
        log.writeLog(VexloLogManager::Debug, "X::Y::z", 4, "second");
        // Each line is on disk as soon as writeLog returns.
        const auto lines = file.lines();
        // Stops the test when the count is off, since lines[2] below needs three entries: the
        // earlier one and the two appended.
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0], "earlier line");
        EXPECT_THAT(lines[1], testing::EndsWith("] Warning X::Y::z:3 first"));
        EXPECT_THAT(lines[2], testing::EndsWith("] Debug X::Y::z:4 second"));
    }
}

TEST(LogManagerFile, NamesTheFileItCannotOpen) {
    const std::string path = "Q:\\no such folder\\log.txt";
    // The constructor must throw a std::runtime_error whose text holds the path. Returning
    // normally reaches FAIL, and another type of exception passes the handler by and fails the
    // test.
    try {
        CLogManager log(path);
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
            // t is captured by value because the loop goes on changing it while the thread runs;
            // linesPerThread is a constant and needs no capture.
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
    // The 200 x make each line long enough for a split write to show: a line missing some of them,
    // or with foreign text among them, does not match.
    const std::regex shape(R"(.*\] Info T::W::write:(\d+) line (\d+)x{200})");
    std::set<std::pair<int, int>> seen;
    for (const std::string& line : file.lines()) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(line, match, shape)) << "torn line: " << line;
        seen.emplace(std::stoi(match[1]), std::stoi(match[2]));
    }
    // Each pair of thread and line number counts once, so a lost line leaves fewer than 8 x 300 =
    // 2400, and a repeated one cannot make up for it.
    EXPECT_EQ(seen.size(), size_t(threads * linesPerThread));
}

} // namespace

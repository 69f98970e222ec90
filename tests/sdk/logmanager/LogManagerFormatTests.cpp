// The stand-in log manager's line format.

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "CLogManager.h"

using VexloLogManager::CLogManager;
using VexloLogManager::LogRecord;

namespace {

TEST(LogManagerFormat, OneLineWithTimeThreadTypeFunctionLineAndMessage) {
    const std::string line =
        CLogManager::formatLine(LogRecord{VexloLogManager::Info, "A::B::c", 57, "hello world"});
    const std::regex shape(
        R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[thread (\d+)\] Info A::B::c:57 hello world)");
    std::smatch match;
    ASSERT_TRUE(std::regex_match(line, match, shape)) << line;
    EXPECT_EQ(std::stoul(match[1]), GetCurrentThreadId());
}

// A local time in milliseconds, for comparing.
ULONGLONG millisecondsOf(const SYSTEMTIME& time) {
    FILETIME file = {};
    if (!SystemTimeToFileTime(&time, &file))
        return 0;
    return ((ULONGLONG(file.dwHighDateTime) << 32) | file.dwLowDateTime) / 10000;
}

TEST(LogManagerFormat, WritesTheLocalDateAndTimeOfTheCall) {
    SYSTEMTIME before = {}, after = {}, written = {};
    GetLocalTime(&before);
    const std::string line =
        CLogManager::formatLine(LogRecord{VexloLogManager::Info, "A::B::c", 57, "hello world"});
    GetLocalTime(&after);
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

} // namespace

#pragma once

// The library's log as the tests read it: its texts, written once here as
// literals (not taken from the library), so that a changed text fails the
// tests that read it; the messages of a log; and a matcher of its lines
// against the sources that write them (for programs with GoogleMock).

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "CLogManager.h"
#include "harness/SourceLines.h"

namespace vexlo::harness {

const char kConstructed[] = "In Constructor";
const char kPauseStart[] = "Pause media - start";
const char kPlayStart[] = "Play media - start";
const char kPauseSent[] = "Message to media player for pausing media";
const char kPlaySent[] = "Message to media player for playing media";
const char kRemotingStarted[] = "Zovozaze rozo ZUR process is started";

// The function names under which the sessions adapter writes its lines.
const char kSessionsAdapterFunctions[] = "MediaPlayerAdapter::SessionsImpl::";

// The messages of `records`, in order.
inline std::vector<std::string> messagesOf(const std::vector<VexloLogManager::LogRecord>& records) {
    std::vector<std::string> messages;
    for (const auto& record : records)
        messages.push_back(record.message);
    return messages;
}

// The messages of the records taken from `log` whose function name starts
// with `functionPrefix`, in order; each of them must be of type Info, or the
// test fails.
inline std::vector<std::string> linesOf(VexloLogManager::CLogManager& log,
                                        const std::string& functionPrefix) {
    std::vector<std::string> lines;
    for (const auto& record : log.takeRecords()) {
        if (record.functionName.compare(0, functionPrefix.size(), functionPrefix) == 0) {
            EXPECT_EQ(record.type, VexloLogManager::Info) << record.message;
            lines.push_back(record.message);
        }
    }
    return lines;
}

// A record of type Info (1) from `function` whose message starts with
// `literal` (the part of it that the source writes as a literal), and whose
// line, in the source file `file`, holds the __LINE__ of the logging call
// that passes that function name and that literal.
MATCHER_P3(WrittenAt, file, function, literal,
           std::string("an Info line of ") + function + " starting \"" + literal +
               "\", written at its line in " + file) {
    const std::string text(literal);
    if (arg.type != VexloLogManager::Info) {
        *result_listener << "of type " << arg.type;
        return false;
    }
    if (arg.functionName != function || arg.message.compare(0, text.size(), text) != 0) {
        *result_listener << "from " << arg.functionName << ": \"" << arg.message << "\"";
        return false;
    }
    const std::string call = loggingCallAt(file, arg.line);
    if (call.find(quoted(arg.functionName)) == std::string::npos ||
        call.find(quoted(text)) == std::string::npos) {
        *result_listener << "naming line " << arg.line << ", which is not its call"
                         << (call.empty() ? std::string() : ":\n" + call);
        return false;
    }
    return true;
}

// The messages of the records taken from `log`, in order.
inline std::vector<std::string> messagesOf(VexloLogManager::CLogManager& log) {
    return messagesOf(log.takeRecords());
}

} // namespace vexlo::harness

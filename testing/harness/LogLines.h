#pragma once

// A matcher of the library's log lines against the sources that write them,
// for the test programs (it needs GoogleMock and the log manager).

#include <gmock/gmock.h>

#include <string>

#include "CLogManager.h"
#include "SourceLines.h"

namespace harness {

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

} // namespace harness

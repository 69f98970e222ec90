/*
 * Hands the recorder programs a record file through an environment variable and parses what they
 * write to it. A child inherits the variable as it stands at its start, so the RecorderLog must
 * exist first. Each query rereads the file and picks lines by their prefix; the waits repeat such
 * queries until they are met or time out.
 */
#include "harness/RecorderLog.h"

#include <windows.h>

#include <algorithm>

#include "harness/FileLines.h"
#include "harness/Waiting.h"
#include "win/TextConversion.h"
#include "standins/common/StandinProtocol.h"

namespace vexlo::harness {

namespace {

// The value of `key=` in a start line: up to the next " key=" of the line.
std::wstring field(const std::wstring& line, const std::wstring& key, const std::wstring& next) {
    // The leading space keeps a key from matching the end of a longer word. In " exe=a.exe
    // cmdline=x" the key exe is found at 0, and its value runs from 5 up to 10: "a.exe".
    const size_t begin = line.find(L" " + key + L"=");
    if (begin == std::wstring::npos)
        return std::wstring();
    const size_t valueBegin = begin + key.size() + 2;
    const size_t end = next.empty() ? line.size() : line.find(L" " + next + L"=", valueBegin);
    return line.substr(valueBegin, end - valueBegin);
}

} // namespace

RecorderLog::RecorderLog() {
    SetEnvironmentVariableW(vexlo::standins::kRecorderFile, m_file.path().c_str());
}

RecorderLog::~RecorderLog() {
    SetEnvironmentVariableW(vexlo::standins::kRecorderFile, nullptr);
}

std::vector<std::string> RecorderLog::lines() const {
    return linesOf(m_file.path());
}

std::vector<RecorderStart> RecorderLog::starts() const {
    std::vector<RecorderStart> starts;
    for (const std::string& text : lines()) {
        if (text.compare(0, 6, "start ") != 0)
            continue;
        // The added space lets field() find the first key too. A value may hold spaces, since it
        // runs up to the next key named below, so the keys must come in this order. std::stoul
        // throws when a number is missing.
        const std::wstring line = L" " + vexlo::win::widen(text.substr(6), CP_UTF8);
        RecorderStart start;
        start.exe = field(line, L"exe", L"cmdline");
        start.commandLine = field(line, L"cmdline", L"cwd");
        start.currentFolder = field(line, L"cwd", L"flags");
        start.flags = std::stoul(field(line, L"flags", L"show"));
        start.show = std::stoul(field(line, L"show", L"mark"));
        start.mark = field(line, L"mark", L"");
        starts.push_back(start);
    }
    return starts;
}

std::vector<std::string> RecorderLog::messages() const {
    std::vector<std::string> messages;
    for (const std::string& line : lines()) {
        if (line.compare(0, 8, "message ") == 0)
            messages.push_back(line.substr(8));
    }
    return messages;
}

std::vector<std::string> RecorderLog::waitForMessages(size_t count, unsigned timeoutMs) const {
    std::vector<std::string> received;
    // The last reading is kept, so a timeout yields the messages that did come.
    waitUntil([&] { return (received = messages()).size() >= count; }, timeoutMs, 20);
    return received;
}

bool RecorderLog::waitForWindow(unsigned timeoutMs) const {
    return waitUntil(
        [this] {
            const std::vector<std::string> all = lines();
            return std::find(all.begin(), all.end(), "window") != all.end();
        },
        timeoutMs, 20);
}

} // namespace vexlo::harness

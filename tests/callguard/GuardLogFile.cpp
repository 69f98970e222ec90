#include "callguard/GuardLogFile.h"

#include <algorithm>

#include "harness/FileLines.h"

namespace vexlo::callguardtest {

namespace {
// "yyyy-mm-dd hh:mm:ss.mmm " before every line, then its writer's process id.
const size_t kTimeLength = 24;
} // namespace

std::vector<std::string> GuardLogFile::allLines() const {
    std::vector<std::string> lines = vexlo::harness::linesOf(m_appData.log());
    for (std::string& line : lines) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
    }
    return lines;
}

vexlo::win::UniqueHandle GuardLogFile::holdTheTurn() const {
    // Named for the file's whole long path in upper case, '/' for '\\'.
    CreateDirectoryW(m_appData.vexloFolder().c_str(), nullptr); // a long name is had of what exists
    wchar_t full[MAX_PATH] = {}, longName[MAX_PATH] = {};
    GetFullPathNameW(m_appData.vexloFolder().c_str(), MAX_PATH, full, nullptr);
    GetLongPathNameW(full, longName, MAX_PATH);
    std::wstring path = std::wstring(longName) + L"\\VexloCallGuard.log";
    CharUpperBuffW(&path[0], DWORD(path.size()));
    std::replace(path.begin(), path.end(), L'\\', L'/');
    return vexlo::win::UniqueHandle(
        CreateMutexW(nullptr, TRUE, (L"Local\\ZovozazeRozoZUR.Log." + path).c_str()));
}

std::vector<std::string> GuardLogFile::linesOf(DWORD guardId, DWORD hostId) const {
    // The writer's process id, then the guard's and its host's as the guard names them.
    const std::string prefix = "[" + std::to_string(guardId) + "] call guard " +
                               std::to_string(guardId) + " for host " + std::to_string(hostId) +
                               ": ";
    std::vector<std::string> lines;
    for (const std::string& line : allLines()) {
        if (line.size() > kTimeLength && line.compare(kTimeLength, prefix.size(), prefix) == 0)
            lines.push_back(line.substr(kTimeLength + prefix.size()));
    }
    return lines;
}

} // namespace vexlo::callguardtest

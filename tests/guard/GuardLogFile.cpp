/*
 * Gives a test a log folder of its own by pointing LOCALAPPDATA at it for as long as the object
 * lives. Programs started in that time inherit the variable, so the object must exist before them.
 * Reading goes through allLines(), which linesOf() narrows to one guard and host.
 */
#include "guard/GuardLogFile.h"

#include <fstream>

namespace vexlo::guardtests {

namespace {
// "yyyy-mm-dd hh:mm:ss.mmm [<writer's process id>] " before every line.
const size_t kTimeLength = 24;

// Where a line's text begins, past its time and its writer's process id.
size_t textStart(const std::string& line) {
    if (line.size() <= kTimeLength || line[kTimeLength] != '[')
        return std::string::npos;
    // With "[812] " after the time, the bracket closes at 28 and the text starts at 30.
    const size_t close = line.find("] ", kTimeLength);
    return close == std::string::npos ? close : close + 2;
}
} // namespace

GuardLogFile::GuardLogFile() {
    CreateDirectoryW(m_appData.c_str(), nullptr);
    wchar_t saved[MAX_PATH] = {};
    // A result of 0 means the variable was not set; the destructor then removes it again.
    m_hadAppData = GetEnvironmentVariableW(L"LOCALAPPDATA", saved, MAX_PATH) > 0;
    m_savedAppData = saved;
    SetEnvironmentVariableW(L"LOCALAPPDATA", m_appData.c_str());
}

GuardLogFile::~GuardLogFile() {
    SetEnvironmentVariableW(L"LOCALAPPDATA", m_hadAppData ? m_savedAppData.c_str() : nullptr);
    // Files go first, then the inner folder, then the outer, because RemoveDirectoryW removes only
    // empty folders.
    for (const std::wstring& file : {m_log, m_log + L".1"})
        DeleteFileW(file.c_str());
    RemoveDirectoryW(m_folder.c_str());
    RemoveDirectoryW(m_appData.c_str());
}

std::vector<std::string> GuardLogFile::allLines() const {
    // A file not yet written reads as no lines, so callers can poll.
    std::ifstream in(m_log.c_str(), std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> GuardLogFile::linesOf(DWORD guardId, DWORD hostId) const {
    const std::string prefix =
        "call guard " + std::to_string(guardId) + " for host " + std::to_string(hostId) + ": ";
    std::vector<std::string> lines;
    for (const std::string& line : allLines()) {
        const size_t start = textStart(line);
        if (start != std::string::npos && line.compare(start, prefix.size(), prefix) == 0)
            lines.push_back(line.substr(start + prefix.size()));
    }
    return lines;
}

} // namespace vexlo::guardtests

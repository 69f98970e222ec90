#include "callguard/GuardLogFile.h"

#include <fstream>

namespace vexlo::callguardtest {

namespace {
// "yyyy-mm-dd hh:mm:ss.mmm " before every line, then its writer's process id.
const size_t kTimeLength = 24;
} // namespace

GuardLogFile::GuardLogFile() {
    CreateDirectoryW(m_appData.c_str(), nullptr);
    wchar_t saved[MAX_PATH] = {};
    m_hadAppData = GetEnvironmentVariableW(L"LOCALAPPDATA", saved, MAX_PATH) > 0;
    m_savedAppData = saved;
    SetEnvironmentVariableW(L"LOCALAPPDATA", m_appData.c_str());
}

GuardLogFile::~GuardLogFile() {
    SetEnvironmentVariableW(L"LOCALAPPDATA", m_hadAppData ? m_savedAppData.c_str() : nullptr);
    for (const std::wstring& file : {m_log, m_log + L".1"})
        DeleteFileW(file.c_str());
    RemoveDirectoryW(m_folder.c_str());
    RemoveDirectoryW(m_appData.c_str());
}

std::vector<std::string> GuardLogFile::allLines() const {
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

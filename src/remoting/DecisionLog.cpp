#include "remoting/DecisionLog.h"

#include <windows.h>

#include <cstdio>

#include "win/UniqueHandle.h"

namespace vexlo::remoting {

namespace {

std::string localTimeNow() {
    SYSTEMTIME now = {};
    GetLocalTime(&now);
    char text[32];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u.%03u", now.wYear, now.wMonth,
                  now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds);
    return text;
}

} // namespace

DecisionLog::DecisionLog(const wchar_t* fileName) {
    wchar_t folder[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return;
    m_path = std::wstring(folder) + L"\\Vexlo";
    CreateDirectoryW(m_path.c_str(), nullptr); // there already, or the open below fails
    m_path += std::wstring(L"\\") + fileName;
}

void DecisionLog::write(const std::string& line) {
    if (m_path.empty())
        return;
    const std::string whole = localTimeNow() + " " + line + "\r\n";
    WIN32_FILE_ATTRIBUTE_DATA attributes;
    if (GetFileAttributesExW(m_path.c_str(), GetFileExInfoStandard, &attributes) &&
        (attributes.nFileSizeHigh != 0 || attributes.nFileSizeLow + whole.size() > kLimitBytes))
        MoveFileExW(m_path.c_str(), (m_path + L".1").c_str(), MOVEFILE_REPLACE_EXISTING);
    const vexlo::win::UniqueFileHandle file(
        CreateFileW(m_path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return;
    DWORD written = 0;
    WriteFile(file.get(), whole.data(), DWORD(whole.size()), &written, nullptr);
}

} // namespace vexlo::remoting

#include "decisionlog/DecisionLog.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "win/LogText.h"

namespace vexlo::decisionlog {

namespace {

const DWORD kTurnMs = 2000; // another writer's turn is one append: this is never waited out
const DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::string stamp(const SYSTEMTIME& now) {
    char text[48];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u.%03u [%lu] ", now.wYear,
                  now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds,
                  static_cast<unsigned long>(GetCurrentProcessId()));
    return text;
}

// The mutex's name: the path of `fileName` in `folder`, which exists, the
// same however the folder is spelled (its case, a "\.", a short name): in
// full, long and in upper case, without the backslashes a name may not hold.
std::wstring turnsName(const std::wstring& folder, const wchar_t* fileName) {
    wchar_t full[MAX_PATH] = {}, longName[MAX_PATH] = {};
    std::wstring path = folder;
    DWORD length = GetFullPathNameW(path.c_str(), MAX_PATH, full, nullptr);
    if (length > 0 && length < MAX_PATH)
        path = full;
    length = GetLongPathNameW(path.c_str(), longName, MAX_PATH);
    if (length > 0 && length < MAX_PATH)
        path = longName;
    path += std::wstring(L"\\") + fileName;
    CharUpperBuffW(&path[0], DWORD(path.size()));
    std::replace(path.begin(), path.end(), L'\\', L'/');
    return L"Local\\ZovozazeRozoZUR.Log." + path;
}

} // namespace

DecisionLog::DecisionLog(const wchar_t* fileName) {
    wchar_t folder[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return;
    m_path = std::wstring(folder) + L"\\Vexlo";
    CreateDirectoryW(m_path.c_str(), nullptr); // there already, or the open below fails
    m_turns.reset(CreateMutexW(nullptr, FALSE, turnsName(m_path, fileName).c_str()));
    m_path += std::wstring(L"\\") + fileName;
}

void DecisionLog::write(const std::string& line) {
    Line now = {{}, line};
    GetLocalTime(&now.at);
    write({now}, kTurnMs);
}

void DecisionLog::write(const std::vector<Line>& lines, DWORD turnMs) {
    if (m_path.empty())
        return;
    // Without the mutex, or with a writer that holds it too long, each line
    // is still one append.
    const DWORD turn = m_turns ? WaitForSingleObject(m_turns.get(), turnMs) : WAIT_FAILED;
    const bool ours = turn == WAIT_OBJECT_0 || turn == WAIT_ABANDONED;
    for (const Line& line : lines) {
        const std::string whole = stamp(line.at) + vexlo::win::escapedForLog(line.text) + "\r\n";
        keepUnderBound(whole.size());
        append(whole);
    }
    if (ours)
        ReleaseMutex(m_turns.get());
}

// Renames a file that the line would take past the bound. When a handle of
// another program keeps it from being renamed, its content is copied to .1
// instead, and the file is begun anew in place with a line that says so.
void DecisionLog::keepUnderBound(size_t adding) {
    WIN32_FILE_ATTRIBUTE_DATA attributes;
    if (!GetFileAttributesExW(m_path.c_str(), GetFileExInfoStandard, &attributes) ||
        (attributes.nFileSizeHigh == 0 && attributes.nFileSizeLow + adding <= kLimitBytes))
        return;
    if (MoveFileExW(m_path.c_str(), (m_path + L".1").c_str(), MOVEFILE_REPLACE_EXISTING))
        return;
    const DWORD error = GetLastError();
    const vexlo::win::UniqueFileHandle file(
        CreateFileW(m_path.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING,
                    FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return;
    const DWORD copyError = copyToTheOneBefore(file.get());
    if (SetFilePointer(file.get(), 0, nullptr, FILE_BEGIN) != 0 || !SetEndOfFile(file.get()))
        return;
    SYSTEMTIME now = {};
    GetLocalTime(&now);
    append(stamp(now) + "log: could not be renamed to .1 (error " + std::to_string(error) + "), " +
           (copyError == ERROR_SUCCESS ? std::string("copied to .1")
                                       : "could not be copied to .1 either (error " +
                                             std::to_string(copyError) + "), its lines are lost") +
           ", begun anew\r\n");
}

// Copies the whole of `file`, which is open for reading, to <name>.1,
// replacing the one before; the error that kept it from it, else
// ERROR_SUCCESS.
DWORD DecisionLog::copyToTheOneBefore(HANDLE file) const {
    const vexlo::win::UniqueFileHandle before(CreateFileW((m_path + L".1").c_str(), GENERIC_WRITE,
                                                          kShareAll, nullptr, CREATE_ALWAYS,
                                                          FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!before)
        return GetLastError();
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        DWORD read = 0, written = 0;
        if (!ReadFile(file, buffer.data(), DWORD(buffer.size()), &read, nullptr))
            return GetLastError();
        if (read == 0)
            return ERROR_SUCCESS;
        if (!WriteFile(before.get(), buffer.data(), read, &written, nullptr))
            return GetLastError();
        if (written != read)
            return ERROR_WRITE_FAULT;
    }
}

void DecisionLog::append(const std::string& whole) {
    const vexlo::win::UniqueFileHandle file(CreateFileW(m_path.c_str(), FILE_APPEND_DATA, kShareAll,
                                                        nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                                        nullptr));
    if (!file)
        return;
    DWORD written = 0;
    WriteFile(file.get(), whole.data(), DWORD(whole.size()), &written, nullptr);
}

} // namespace vexlo::decisionlog

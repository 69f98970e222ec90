/*
 * Collects what a recorder program reports through a file. The constructor makes a temporary file
 * and publishes its path in an environment variable, which processes started afterwards inherit;
 * the destructor withdraws both. Each query reads the whole file again and picks lines by their
 * first word, and the waiting methods repeat that every 20 ms. The variable belongs to the whole
 * process, so only one log can be in effect at a time.
 */
#include "RecorderLog.h"

#include <windows.h>

#include <fstream>

namespace testsupport {

namespace {

std::wstring fromUtf8(const std::string& text) {
    // The length is passed, so the size has no terminator in it. Empty text yields 0 and so an
    // empty string.
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), text.size(), nullptr, 0);
    std::wstring wide(size, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), text.size(), &wide[0], size);
    return wide;
}

// The value of `key=` in a start line: up to the next " key=" of the line.
std::wstring field(const std::wstring& line, const std::wstring& key, const std::wstring& next) {
    // The space before the key keeps it from matching the tail of a longer word. In " flags=4
    // show=1", flags is found at 0, its value begins at 0 + 5 + 2 = 7 and ends at 8, giving "4".
    const size_t begin = line.find(L" " + key + L"=");
    if (begin == std::wstring::npos)
        return std::wstring();
    const size_t valueBegin = begin + key.size() + 2;
    // When the next key is absent, end is npos and substr stops at the end of the line.
    const size_t end = next.empty() ? line.size() : line.find(L" " + next + L"=", valueBegin);
    return line.substr(valueBegin, end - valueBegin);
}

} // namespace

RecorderLog::RecorderLog() {
    wchar_t folder[MAX_PATH];
    wchar_t name[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    GetTempFileNameW(folder, L"rec", 0, name);
    m_path = name;
    SetEnvironmentVariableW(L"VEXLO_RECORDER_FILE", m_path.c_str());
}

RecorderLog::~RecorderLog() {
    SetEnvironmentVariableW(L"VEXLO_RECORDER_FILE", nullptr);
    DeleteFileW(m_path.c_str());
}

std::vector<std::string> RecorderLog::lines() const {
    std::ifstream in(m_path.c_str());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<RecorderStart> RecorderLog::starts() const {
    std::vector<RecorderStart> starts;
    for (const std::string& text : lines()) {
        if (text.compare(0, 6, "start ") != 0)
            continue;
        // Drops the six characters of "start " and puts one space back, so that field finds the
        // first key like the others.
        const std::wstring line = L" " + fromUtf8(text.substr(6));
        RecorderStart start;
        start.exe = field(line, L"exe", L"cmdline");
        start.commandLine = field(line, L"cmdline", L"cwd");
        start.currentFolder = field(line, L"cwd", L"flags");
        // std::stoul throws on an empty field, so a start line without flags or show ends the call
        // with an exception.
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
    const DWORD start = GetTickCount();
    std::vector<std::string> received = messages();
    // At the timeout the messages so far are returned, perhaps fewer than count, so callers check
    // the size.
    while (received.size() < count && GetTickCount() - start < timeoutMs) {
        Sleep(20);
        received = messages();
    }
    return received;
}

bool RecorderLog::waitForWindow(unsigned timeoutMs) const {
    const DWORD start = GetTickCount();
    for (;;) {
        for (const std::string& line : lines()) {
            if (line == "window")
                return true;
        }
        // The time is checked after the file, so even a timeout of 0 gets one look.
        if (GetTickCount() - start >= timeoutMs)
            return false;
        Sleep(20);
    }
}

} // namespace testsupport

#include "standins/common/StandinSettings.h"

#include <windows.h>

#include <algorithm>

#include "win/UniqueHandle.h"

namespace vexlo::standins {

namespace {

// The mutex by which the writers of the file at `path` take turns, named for
// the path, which a name may not hold with its backslashes.
vexlo::win::UniqueHandle turnsFor(std::wstring path) {
    std::replace(path.begin(), path.end(), L'\\', L'/');
    return vexlo::win::UniqueHandle(
        CreateMutexW(nullptr, FALSE, (L"Local\\VexloStandinRecord." + path).c_str()));
}

void writeLine(const std::wstring& path, const std::string& line) {
    const vexlo::win::UniqueFileHandle file(
        CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return;
    const std::string whole = line + "\n";
    DWORD written = 0;
    WriteFile(file.get(), whole.data(), DWORD(whole.size()), &written, nullptr);
}

} // namespace

std::wstring userSetting(const wchar_t* key, const wchar_t* name) {
    wchar_t value[MAX_PATH + 1] = {};
    DWORD size = sizeof value - sizeof value[0];
    if (RegGetValueW(HKEY_CURRENT_USER, key, name, RRF_RT_REG_SZ, nullptr, value, &size) !=
        ERROR_SUCCESS)
        return std::wstring();
    return value;
}

void appendLine(const std::wstring& path, const std::string& line) {
    // Wine appends by finding the file's end and then writing there: two
    // writers at once (threads of one process, or two processes) write at
    // one place, and one line is lost. So they take turns.
    const vexlo::win::UniqueHandle turns = turnsFor(path);
    const DWORD turn = turns ? WaitForSingleObject(turns.get(), INFINITE) : WAIT_FAILED;
    writeLine(path, line);
    if (turn == WAIT_OBJECT_0 || turn == WAIT_ABANDONED)
        ReleaseMutex(turns.get());
}

} // namespace vexlo::standins

#include "standins/common/StandinSettings.h"

#include <windows.h>

#include "win/UniqueHandle.h"

namespace vexlo::standins {

std::wstring userSetting(const wchar_t* key, const wchar_t* name) {
    wchar_t value[MAX_PATH + 1] = {};
    DWORD size = sizeof value - sizeof value[0];
    if (RegGetValueW(HKEY_CURRENT_USER, key, name, RRF_RT_REG_SZ, nullptr, value, &size) !=
        ERROR_SUCCESS)
        return std::wstring();
    return value;
}

void appendLine(const std::wstring& path, const std::string& line) {
    const vexlo::win::UniqueFileHandle file(
        CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return;
    const std::string whole = line + "\n";
    DWORD written = 0;
    WriteFile(file.get(), whole.data(), DWORD(whole.size()), &written, nullptr);
}

} // namespace vexlo::standins

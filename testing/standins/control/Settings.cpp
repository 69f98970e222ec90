#include "Settings.h"

#include "StandinSettings.h"

namespace StandinControl {

const wchar_t kKey[] = L"Software\\Vexlo\\StandinControl";

Settings Settings::read() {
    Settings settings;
    const std::wstring mode = standins::userSetting(kKey, L"Mode");
    if (!mode.empty())
        settings.mode = mode;
    DWORD slow = 0, size = sizeof slow;
    if (RegGetValueW(HKEY_CURRENT_USER, kKey, L"SlowMs", RRF_RT_REG_DWORD, nullptr, &slow, &size) ==
        ERROR_SUCCESS)
        settings.slowMs = slow;
    settings.record = standins::userSetting(kKey, L"Record");
    return settings;
}

void record(const Settings& settings, const std::string& line) {
    if (!settings.record.empty())
        standins::appendLine(settings.record, line);
}

} // namespace StandinControl

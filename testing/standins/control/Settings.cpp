#include "Settings.h"

#include "StandinSettings.h"
#include "StandinProtocol.h"

namespace vexlo::standins::control {

Settings Settings::read() {
    Settings settings;
    const std::wstring mode =
        vexlo::standins::userSetting(vexlo::standins::kControlSettings, L"Mode");
    if (!mode.empty())
        settings.mode = mode;
    DWORD slow = 0, size = sizeof slow;
    if (RegGetValueW(HKEY_CURRENT_USER, vexlo::standins::kControlSettings, L"SlowMs",
                     RRF_RT_REG_DWORD, nullptr, &slow, &size) == ERROR_SUCCESS)
        settings.slowMs = slow;
    DWORD pumps = 0;
    size = sizeof pumps;
    if (RegGetValueW(HKEY_CURRENT_USER, vexlo::standins::kControlSettings, L"SlowPumps",
                     RRF_RT_REG_DWORD, nullptr, &pumps, &size) == ERROR_SUCCESS)
        settings.slowPumps = pumps != 0;
    DWORD playingAs = 0;
    size = sizeof playingAs;
    if (RegGetValueW(HKEY_CURRENT_USER, vexlo::standins::kControlSettings, L"PlayingAs",
                     RRF_RT_REG_DWORD, nullptr, &playingAs, &size) == ERROR_SUCCESS)
        settings.playingAs = WMPPlayState(playingAs);
    settings.record = vexlo::standins::userSetting(vexlo::standins::kControlSettings, L"Record");
    return settings;
}

void record(const Settings& settings, const std::string& line) {
    if (!settings.record.empty())
        vexlo::standins::appendLine(settings.record, line);
}

} // namespace vexlo::standins::control

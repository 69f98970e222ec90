/*
 * Starts from the defaults of Settings and overwrites what the current user's registry supplies,
 * so a missing value or a number of the wrong type leaves its default standing.
 */
#include "standins/control/Settings.h"

#include "standins/common/StandinSettings.h"
#include "standins/common/StandinProtocol.h"

namespace vexlo::standins::control {

namespace {

// RRF_ZEROONFAILURE is not passed, so a failed read does not zero the value; callers can hand in a
// field that already holds its default.
bool readNumber(const wchar_t* name, DWORD& value) {
    DWORD size = sizeof value;
    return RegGetValueW(HKEY_CURRENT_USER, vexlo::standins::kControlSettings, name,
                        RRF_RT_REG_DWORD, nullptr, &value, &size) == ERROR_SUCCESS;
}

} // namespace

Settings Settings::read() {
    Settings settings;
    const std::wstring mode =
        vexlo::standins::userSetting(vexlo::standins::kControlSettings, L"Mode");
    if (!mode.empty())
        settings.mode = mode;
    readNumber(L"SlowMs", settings.slowMs);
    // Shared by the values that need converting, and used only after a successful read. With
    // SlowPumps 1 and PlayingAs missing, the leftover 1 would otherwise become the play state.
    DWORD number = 0;
    if (readNumber(L"SlowPumps", number))
        settings.slowPumps = number != 0;
    if (readNumber(L"PlayingAs", number))
        settings.playingAs = WMPPlayState(number);
    readNumber(L"PauseLagMs", settings.pauseLagMs);
    if (readNumber(L"PausesThroughMessages", number))
        settings.pausesThroughMessages = number != 0;
    if (readNumber(L"Whereabouts", number))
        settings.whereabouts = number != 0;
    settings.record = vexlo::standins::userSetting(vexlo::standins::kControlSettings, L"Record");
    return settings;
}

void record(const Settings& settings, const std::string& line) {
    if (!settings.record.empty())
        vexlo::standins::appendLine(settings.record, line);
}

} // namespace vexlo::standins::control

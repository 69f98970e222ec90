#include "Settings.h"

#include "UniqueHandle.h"

namespace StandinControl {

namespace {

const wchar_t kKey[] = L"Software\\Vexlo\\StandinControl";

std::wstring text(const wchar_t* name) {
    wchar_t value[MAX_PATH + 1] = {};
    // Counted in bytes with the terminator: 261 elements less one give 520 bytes, so 259
    // characters fit. A longer value fails the call and reads as empty, like a missing one.
    DWORD size = sizeof value - sizeof value[0];
    if (RegGetValueW(HKEY_CURRENT_USER, kKey, name, RRF_RT_REG_SZ, nullptr, value, &size) !=
        ERROR_SUCCESS)
        return std::wstring();
    return value;
}

} // namespace

Settings Settings::read() {
    Settings settings;
    const std::wstring mode = text(L"Mode");
    if (!mode.empty())
        settings.mode = mode;
    DWORD slow = 0, size = sizeof slow;
    if (RegGetValueW(HKEY_CURRENT_USER, kKey, L"SlowMs", RRF_RT_REG_DWORD, nullptr, &slow, &size) ==
        ERROR_SUCCESS)
        settings.slowMs = slow;
    settings.record = text(L"Record");
    return settings;
}

void record(const Settings& settings, const std::string& line) {
    if (settings.record.empty())
        return;
    // Append access puts each write at the file's end, and the sharing flags let other writers
    // keep it open meanwhile.
    const Win32::UniqueFileHandle file(CreateFileW(settings.record.c_str(), FILE_APPEND_DATA,
                                                   FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                   OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return;
    const std::string whole = line + "\n";
    DWORD written = 0;
    WriteFile(file.get(), whole.data(), DWORD(whole.size()), &written, nullptr);
}

} // namespace StandinControl

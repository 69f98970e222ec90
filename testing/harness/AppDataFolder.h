#pragma once

// A local application data folder of the test's own: LOCALAPPDATA names it
// while its owner lives, so the programs the test starts inherit it, and its
// log (in its "Vexlo" folder, with the ".1" before it) goes with its owner;
// FileLines.h reads it.

#include <string>

#include "harness/FileLines.h"
#include "harness/TemporaryFile.h"

namespace vexlo::harness {

class AppDataFolder {
public:
    // The folder, made; `logName` names the log in its "Vexlo" folder,
    // which is not made here.
    explicit AppDataFolder(const wchar_t* logName);
    ~AppDataFolder();
    AppDataFolder(const AppDataFolder&) = delete;
    AppDataFolder& operator=(const AppDataFolder&) = delete;

    const std::wstring& vexloFolder() const { return m_folder; }
    const std::wstring& log() const { return m_log; }

private:
    TemporaryFile m_base{L"app"};
    const std::wstring m_appData = m_base.path() + L".d";
    const std::wstring m_folder = m_appData + L"\\Vexlo";
    const std::wstring m_log;
    bool m_hadAppData = false;
    std::wstring m_savedAppData;
};

} // namespace vexlo::harness

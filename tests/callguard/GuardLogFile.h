#pragma once

// The guard's log in a local application data folder of the test's own,
// which the programs it starts inherit; the folder goes with its owner.

#include <windows.h>

#include <string>
#include <vector>

#include "harness/TemporaryFile.h"

namespace vexlo::callguardtest {

class GuardLogFile {
public:
    GuardLogFile();
    ~GuardLogFile();
    GuardLogFile(const GuardLogFile&) = delete;
    GuardLogFile& operator=(const GuardLogFile&) = delete;

    // The lines of guard `guardId` for host `hostId`, each without its time
    // and the "[<id>] call guard <id> for host <id>: " that every one starts with.
    std::vector<std::string> linesOf(DWORD guardId, DWORD hostId) const;
    // Every line, whole.
    std::vector<std::string> allLines() const;

private:
    vexlo::harness::TemporaryFile m_base{L"gdl"};
    const std::wstring m_appData = m_base.path() + L".d";
    const std::wstring m_folder = m_appData + L"\\Vexlo";
    const std::wstring m_log = m_folder + L"\\VexloCallGuard.log";
    bool m_hadAppData = false;
    std::wstring m_savedAppData;
};

} // namespace vexlo::callguardtest

/*
 * Points LOCALAPPDATA at a temporary folder while an AppDataFolder lives, then puts the earlier
 * value back, or unsets it, and removes the folder.
 */
#include "harness/AppDataFolder.h"

#include <windows.h>

namespace vexlo::harness {

AppDataFolder::AppDataFolder(const wchar_t* logName) : m_log(m_folder + L"\\" + logName) {
    CreateDirectoryW(m_appData.c_str(), nullptr);
    wchar_t saved[MAX_PATH] = {};
    m_hadAppData = GetEnvironmentVariableW(L"LOCALAPPDATA", saved, MAX_PATH) > 0;
    m_savedAppData = saved;
    SetEnvironmentVariableW(L"LOCALAPPDATA", m_appData.c_str());
}

AppDataFolder::~AppDataFolder() {
    SetEnvironmentVariableW(L"LOCALAPPDATA", m_hadAppData ? m_savedAppData.c_str() : nullptr);
    // RemoveDirectoryW takes only empty folders, so the files go first and the inner folder before
    // the outer one.
    for (const std::wstring& file : {m_log, m_log + L".1"})
        DeleteFileW(file.c_str());
    DeleteFileW(m_folder.c_str()); // a test's file in the folder's place
    RemoveDirectoryW(m_folder.c_str());
    RemoveDirectoryW(m_appData.c_str());
}

} // namespace vexlo::harness

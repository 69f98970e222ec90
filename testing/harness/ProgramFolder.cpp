/*
 * Takes the executable's own path from the system and cuts it at the last backslash, so
 * C:\tests\run.exe gives C:\tests, whatever the current folder is.
 */
#include "harness/ProgramFolder.h"

#include <windows.h>

namespace vexlo::harness {

std::wstring programFolder() {
    wchar_t path[MAX_PATH + 1] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    const std::wstring full(path);
    return full.substr(0, full.find_last_of(L'\\'));
}

std::string programFolderAnsi() {
    char path[MAX_PATH + 1] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string full(path);
    return full.substr(0, full.find_last_of('\\'));
}

std::wstring besideThisProgram(const std::wstring& name) {
    return programFolder() + L"\\" + name;
}

} // namespace vexlo::harness

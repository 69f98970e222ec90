#include "callguard/library/GuardProcess.h"

#include <string>

#include "win/DetachedStart.h"
#include "win/ModuleFileName.h"
#include "win/PathParts.h"
#include "win/ProcessInformation.h"

namespace vexlo::callguard::library {

namespace {

// The folder of the module that holds this code, with a trailing backslash;
// empty when it cannot be told.
std::wstring moduleFolder() {
    HMODULE module = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCWSTR>(&moduleFolder), &module))
        return std::wstring();
    const std::wstring folder = vexlo::win::folderOf(vexlo::win::moduleFileName(module));
    return folder.empty() ? folder : folder + L"\\";
}

std::wstring value(HANDLE handle) {
    return std::to_wstring(reinterpret_cast<ULONG_PTR>(handle));
}

} // namespace

bool startGuardProcess(const GuardHandles& handles) {
    const std::wstring folder = moduleFolder();
    if (folder.empty())
        return false;
    const std::wstring path = folder + L"VexloCallGuard.exe";
    const std::wstring commandLine = L"\"" + path + L"\" --section " + value(handles.section) +
                                     L" --host " + value(handles.host) + L" --host-id " +
                                     std::to_wstring(GetCurrentProcessId()) + L" --unloaded " +
                                     value(handles.unloaded) + L" --alive " + value(handles.alive) +
                                     L" --first-stage";
    HANDLE inherited[] = {handles.section, handles.host, handles.unloaded, handles.alive};
    vexlo::win::ProcessInformation firstStage;
    if (!vexlo::win::startDetached(path, commandLine, folder, inherited, 4, firstStage))
        return false;
    DWORD code = 1;
    return WaitForSingleObject(firstStage.process(), kFirstStageMs) == WAIT_OBJECT_0 &&
           GetExitCodeProcess(firstStage.process(), &code) && code == 0;
}

} // namespace vexlo::callguard::library

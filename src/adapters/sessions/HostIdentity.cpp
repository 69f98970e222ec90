/*
 * Finds the host's two names, one by asking shell32 and one by cutting the file name off a module
 * path.
 */
#include "adapters/sessions/HostIdentity.h"

#include <windows.h>

#include "win/ModuleFileName.h"
#include "win/PathParts.h"
#include "win/UniqueHandle.h"

namespace vexlo::sessions {

std::wstring hostAppUserModelId() {
    // shell32 and ole32 are loaded at run time: the DLL imports neither.
    using GetExplicitId = HRESULT(WINAPI*)(PWSTR*);
    using TaskMemFree = void(WINAPI*)(void*);
    // Both modules are held to the end of the function, because getId and memFree point into them.
    const vexlo::win::UniqueModule shell(LoadLibraryW(L"shell32.dll"));
    const vexlo::win::UniqueModule ole(LoadLibraryW(L"ole32.dll"));
    if (!shell || !ole)
        return std::wstring();
    const auto getId = reinterpret_cast<GetExplicitId>(reinterpret_cast<void*>(
        GetProcAddress(shell.get(), "GetCurrentProcessExplicitAppUserModelID")));
    const auto memFree = reinterpret_cast<TaskMemFree>(
        reinterpret_cast<void*>(GetProcAddress(ole.get(), "CoTaskMemFree")));
    // The call fails when the host set no ID. Otherwise the string is ours to free, once copied.
    PWSTR id = nullptr;
    if (!getId || !memFree || FAILED(getId(&id)) || !id)
        return std::wstring();
    const std::wstring text(id);
    memFree(id);
    return text;
}

std::wstring hostExecutableName() {
    // The null module stands for the process's executable, not for this DLL.
    return vexlo::win::lastPartOf(vexlo::win::moduleFileName(nullptr));
}

} // namespace vexlo::sessions

#include "callguard/library/GuardProcess.h"

#include <string>
#include <vector>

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

// Owns an attribute list that names the handles a start may pass on.
class HandleList {
public:
    explicit HandleList(HANDLE* handles, SIZE_T count) {
        SIZE_T bytes = 0;
        InitializeProcThreadAttributeList(nullptr, 1, 0, &bytes);
        m_storage.resize(bytes);
        auto* list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(m_storage.data());
        if (bytes == 0 || !InitializeProcThreadAttributeList(list, 1, 0, &bytes))
            return;
        m_list = list;
        if (!UpdateProcThreadAttribute(m_list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, handles,
                                       count * sizeof(HANDLE), nullptr, nullptr))
            m_failed = true;
    }
    ~HandleList() {
        if (m_list)
            DeleteProcThreadAttributeList(m_list);
    }
    HandleList(const HandleList&) = delete;
    HandleList& operator=(const HandleList&) = delete;

    LPPROC_THREAD_ATTRIBUTE_LIST get() const { return m_failed ? nullptr : m_list; }

private:
    std::vector<unsigned char> m_storage;
    LPPROC_THREAD_ATTRIBUTE_LIST m_list = nullptr;
    bool m_failed = false;
};

} // namespace

bool startGuardProcess(const GuardHandles& handles) {
    const std::wstring folder = moduleFolder();
    if (folder.empty())
        return false;
    const std::wstring path = folder + L"VexloCallGuard.exe";
    std::wstring commandLine = L"\"" + path + L"\" --section " + value(handles.section) +
                               L" --host " + value(handles.host) + L" --host-id " +
                               std::to_wstring(GetCurrentProcessId()) + L" --unloaded " +
                               value(handles.unloaded);
    HANDLE inherited[] = {handles.section, handles.host, handles.unloaded};
    const HandleList list(inherited, 3);
    if (!list.get())
        return false;
    STARTUPINFOEXW startup = {};
    startup.StartupInfo.cb = sizeof startup;
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES; // all three null
    startup.lpAttributeList = list.get();
    vexlo::win::ProcessInformation started;
    if (!CreateProcessW(path.c_str(), &commandLine[0], nullptr, nullptr, TRUE,
                        CREATE_SUSPENDED | DETACHED_PROCESS | EXTENDED_STARTUPINFO_PRESENT, nullptr,
                        folder.c_str(), &startup.StartupInfo, started.receive()))
        return false;
    if (ResumeThread(started.thread()) != DWORD(-1))
        return true;
    TerminateProcess(started.process(), 1);
    return false;
}

} // namespace vexlo::callguard::library

#pragma once

// Starting a program that is to outlive the way its starter is ended: no
// console and no standard handles, a process group of its own (under Wine a
// Unix session of its own, so a signal to the starter's process group does
// not reach it), out of the starter's job where the job allows breakaway
// (inside it where the job refuses), running at once (a suspended start
// would outlive a starter that died before resuming it), and inheriting
// exactly the handles it is given (a handle list).

#include <windows.h>

#include <string>
#include <vector>

#include "win/ProcessInformation.h"

namespace vexlo::win {

namespace detail {

// Owns an attribute list that names the handles a start may pass on.
class HandleList {
public:
    HandleList(HANDLE* handles, SIZE_T count) {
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

} // namespace detail

// CreateProcessW out of this process's job: with CREATE_BREAKAWAY_FROM_JOB,
// and again without it when the job forbids breakaway (then the program
// stays in it). Outside a job the flag changes nothing.
inline bool createProcessOutOfJob(const wchar_t* path, wchar_t* commandLine, BOOL inheritHandles,
                                  DWORD flags, const wchar_t* folder, STARTUPINFOW* startup,
                                  ProcessInformation& started) {
    if (CreateProcessW(path, commandLine, nullptr, nullptr, inheritHandles,
                       flags | CREATE_BREAKAWAY_FROM_JOB, nullptr, folder, startup,
                       started.receive()))
        return true;
    return GetLastError() == ERROR_ACCESS_DENIED &&
           CreateProcessW(path, commandLine, nullptr, nullptr, inheritHandles, flags, nullptr,
                          folder, startup, started.receive());
}

// Starts `path` with `commandLine` in `folder`; the handles are inheritable
// ones of this process. False, with the last error set, when it could not
// be started.
inline bool startDetached(const std::wstring& path, std::wstring commandLine,
                          const std::wstring& folder, HANDLE* handles, SIZE_T count,
                          ProcessInformation& started) {
    const detail::HandleList list(handles, count);
    if (!list.get())
        return false;
    STARTUPINFOEXW startup = {};
    startup.StartupInfo.cb = sizeof startup;
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES; // all three null
    startup.lpAttributeList = list.get();
    return createProcessOutOfJob(path.c_str(), &commandLine[0], TRUE,
                                 DETACHED_PROCESS | CREATE_NEW_PROCESS_GROUP |
                                     EXTENDED_STARTUPINFO_PRESENT,
                                 folder.c_str(), &startup.StartupInfo, started);
}

} // namespace vexlo::win

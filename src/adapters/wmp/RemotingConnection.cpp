// The adapter's connection to the remoting program: find its process or start
// it, then wait for its window.

#include "adapters/wmp/WMPImpl.h"

#include <psapi.h>

#include <string>
#include <vector>

#include "CommonUtilities.h"
#include "win/ProcessInformation.h"
#include "protocol/RemotingProtocol.h"
#include "protocol/WindowLookUp.h"
#include "adapters/wmp/SystemCalls.h"
#include "win/UniqueHandle.h"
#include "adapters/wmp/ApplicationName.h"

namespace MediaPlayerAdapter {

namespace {

using vexlo::win::ProcessInformation;
using vexlo::win::UniqueHandle;

// The longest application name a program is started from: MAX_PATH 16-bit
// units with the terminating zero. Past it the system copies the name cut
// short and fails with whatever that cut name gives (error 2, 3 or 123
// under Wine), so the failure's line names the length.
const std::wstring::size_type kLongestApplicationName = MAX_PATH - 1;

// What a failed start's line adds for the application name `path`: its
// length, where that is past the limit; else nothing.
std::string lengthPastLimit(const std::wstring& path) {
    if (path.size() <= kLongestApplicationName)
        return std::string();
    return ": its path has " + std::to_string(path.size()) + " characters, more than the " +
           std::to_string(kLongestApplicationName) + " a program is started from";
}

// Every running process, however many: the list is fetched again into a larger
// buffer until it fits with room to spare.
std::vector<DWORD> runningProcessIds() {
    std::vector<DWORD> ids(1024);
    for (;;) {
        const DWORD room = ids.size() * sizeof(DWORD);
        DWORD bytes = 0;
        // A failed listing yields no ids, so the caller takes the program as not running and tries
        // to start it.
        if (!enumerateProcesses(ids.data(), room, &bytes))
            return std::vector<DWORD>();
        // The call does not report a short buffer, so a completely filled one may be cut off. With
        // 1024 ids, 4096 bytes returned out of 4096 doubles the room to 2048 ids and asks again;
        // 4092 bytes means 1023 ids and a complete list.
        if (bytes < room) {
            ids.resize(bytes / sizeof(DWORD));
            return ids;
        }
        ids.resize(ids.size() * 2);
    }
}

} // namespace

bool WMPImpl::isRemotingProcessRunning() {
    for (const DWORD id : runningProcessIds()) {
        // Id 0 is the system's idle process, which cannot be opened.
        if (id == 0)
            continue;
        // One unit more than the call may fill keeps the name terminated.
        wchar_t name[MAX_PATH + 1] = L"<unknown>";
        // A process that cannot be opened or read keeps the name "<unknown>", which never matches,
        // so it is passed over.
        UniqueHandle process(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id));
        if (process) {
            HMODULE module = nullptr;
            DWORD needed = 0;
            // Room for one module is enough: the first one listed is the executable itself.
            if (K32EnumProcessModules(process.get(), &module, sizeof module, &needed))
                K32GetModuleBaseNameW(process.get(), module, name, MAX_PATH);
        }
        if (wcscmp(name, vexlo::protocol::kExecutableNameW) == 0)
            return true;
    }
    return false;
}

std::string WMPImpl::getRemotingProcessPath(int isExternal) {
    const std::string path =
        CCommonUtilities::getExecutablePath() + "\\" +
        (isExternal ? vexlo::protocol::kExternalFolder : vexlo::protocol::kMediaInterfaceFolder) +
        "\\" + vexlo::protocol::kExecutableName;
    logMessage(VexloLogManager::Info, "MediaPlayerAdapter::WMPImpl::getRemotingProcessPath",
               __LINE__, "filepath : " + path);
    return path;
}

bool WMPImpl::connectToWMPRemotingProcess(int isExternal) {
    m_remotingWindow = nullptr;
    if (!isRemotingProcessRunning()) {
        const std::wstring path = remotingApplicationName(getRemotingProcessPath(isExternal));
        STARTUPINFOW startup = {};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_SHOWNORMAL;
        ProcessInformation started;
        if (startProcess(path.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                         &startup, started.receive())) {
            logMessage(VexloLogManager::Info,
                       "MediaPlayerAdapter::WMPImpl::connectToWMPRemotingProcess", __LINE__,
                       "Zovozaze rozo ZUR process is started");
        } else {
            const DWORD error = GetLastError();
            logMessage(VexloLogManager::Info,
                       "MediaPlayerAdapter::WMPImpl::connectToWMPRemotingProcess", __LINE__,
                       "Zovozaze rozo ZUR process could not be started, error " +
                           std::to_string(error) + lengthPastLimit(path));
        }
    }
    m_remotingWindow = vexlo::protocol::lookForWindow(
        sleepFor, [] { return findWindowTitled(vexlo::protocol::kWindowTitle); });
    return m_remotingWindow != nullptr;
}

} // namespace MediaPlayerAdapter

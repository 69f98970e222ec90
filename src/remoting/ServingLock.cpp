#include "remoting/ServingLock.h"

#include <string>

namespace vexlo::remoting {

// The session's own namespace, with the session and the desktop in the name:
// programs of another desktop serve that desktop's hosts.
std::wstring ServingLock::name() {
    DWORD session = 0;
    ProcessIdToSessionId(GetCurrentProcessId(), &session);
    // One unit more than the call may fill keeps the name terminated.
    wchar_t desktop[128 + 1] = {};
    DWORD needed = 0;
    if (!GetUserObjectInformationW(GetThreadDesktop(GetCurrentThreadId()), UOI_NAME, desktop,
                                   sizeof desktop - sizeof(wchar_t), &needed))
        desktop[0] = L'\0';
    return L"Local\\ZovozazeRozoZUR.Serving." + std::to_wstring(session) + L"." + desktop;
}

ServingLock::ServingLock() : m_mutex(CreateMutexW(nullptr, FALSE, name().c_str())) {
    if (!m_mutex)
        m_error = GetLastError();
}

bool ServingLock::take(DWORD timeoutMs) {
    if (!m_mutex)
        return false; // no lock to hold: the program decides by the titles
    if (m_held)
        return true;
    const DWORD waited = WaitForSingleObject(m_mutex.get(), timeoutMs);
    m_held = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
    return m_held;
}

void ServingLock::release() {
    if (m_held)
        ReleaseMutex(m_mutex.get());
    m_held = false;
}

} // namespace vexlo::remoting

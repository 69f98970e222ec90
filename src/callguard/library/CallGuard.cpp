#include "callguard/library/CallGuard.h"

#include "callguard/library/GuardProcess.h"

namespace vexlo::callguard::library {

using vexlo::win::UniqueHandle;

// Destroyed when the library is unloaded, or as the process ends normally.
CallGuard& CallGuard::instance() {
    static CallGuard s_guard;
    return s_guard;
}

CallGuard::~CallGuard() {
    if (m_unloaded)
        SetEvent(m_unloaded.get());
}

vexlo::callguard::record::CallRecord* CallGuard::recordStartingTheGuard() {
    if (m_state == State::NotTried)
        m_state = start() ? State::Running : State::Unavailable;
    return record();
}

vexlo::callguard::record::CallRecord* CallGuard::record() {
    return m_state == State::Running
               ? static_cast<vexlo::callguard::record::CallRecord*>(m_view.get())
               : nullptr;
}

void CallGuard::replaceAnEndedGuard() {
    // A replacement that cannot be started leaves the record written, for
    // the next request's try.
    if (m_state == State::Running && guardEnded())
        startTheGuard();
}

// The guard holds its mutex from its start (the first stage ends once it
// does) until it ends: a mutex this side can take has been given up.
bool CallGuard::guardEnded() {
    if (!m_alive)
        return true;
    const DWORD state = WaitForSingleObject(m_alive.get(), 0);
    if (state == WAIT_TIMEOUT)
        return false;
    if (state == WAIT_OBJECT_0 || state == WAIT_ABANDONED)
        ReleaseMutex(m_alive.get());
    m_alive.reset();
    return true;
}

// Every handle made here is closed again unless the guard runs.
bool CallGuard::start() {
    UniqueHandle section(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                            sizeof(vexlo::callguard::record::CallRecord), nullptr));
    if (!section)
        return false;
    vexlo::win::MappedView view(section.get(), FILE_MAP_WRITE);
    UniqueHandle unloaded(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!view || !unloaded)
        return false;
    vexlo::callguard::record::initializeCallRecord(
        *static_cast<vexlo::callguard::record::CallRecord*>(view.get()));
    m_section = std::move(section);
    m_view = std::move(view);
    m_unloaded = std::move(unloaded);
    if (startTheGuard())
        return true;
    m_view = vexlo::win::MappedView();
    m_section.reset();
    m_unloaded.reset();
    return false;
}

// A guard of the record this side holds, with a mutex of its own.
bool CallGuard::startTheGuard() {
    UniqueHandle alive(CreateMutexW(nullptr, FALSE, nullptr));
    if (!alive)
        return false;
    const UniqueHandle guardSection =
        vexlo::win::duplicateHandle(m_section.get(), FILE_MAP_READ, true);
    const UniqueHandle guardHost =
        vexlo::win::duplicateHandle(GetCurrentProcess(), SYNCHRONIZE, true);
    const UniqueHandle guardUnloaded =
        vexlo::win::duplicateHandle(m_unloaded.get(), SYNCHRONIZE, true);
    const UniqueHandle guardAlive =
        vexlo::win::duplicateHandle(alive.get(), SYNCHRONIZE | MUTEX_MODIFY_STATE, true);
    if (!guardSection || !guardHost || !guardUnloaded || !guardAlive ||
        !startGuardProcess(
            {guardSection.get(), guardHost.get(), guardUnloaded.get(), guardAlive.get()}))
        return false;
    m_alive = std::move(alive);
    return true;
}

} // namespace vexlo::callguard::library

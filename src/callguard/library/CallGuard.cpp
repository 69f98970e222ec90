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
    const UniqueHandle guardSection =
        vexlo::win::duplicateHandle(section.get(), FILE_MAP_READ, true);
    const UniqueHandle guardHost =
        vexlo::win::duplicateHandle(GetCurrentProcess(), SYNCHRONIZE, true);
    const UniqueHandle guardUnloaded =
        vexlo::win::duplicateHandle(unloaded.get(), SYNCHRONIZE, true);
    if (!guardSection || !guardHost || !guardUnloaded ||
        !startGuardProcess({guardSection.get(), guardHost.get(), guardUnloaded.get()}))
        return false;
    m_section = std::move(section);
    m_view = std::move(view);
    m_unloaded = std::move(unloaded);
    return true;
}

} // namespace vexlo::callguard::library

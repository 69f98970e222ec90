#pragma once

// A process that this program started and that ends with its owner, however
// the owner's scope is left: a failed assertion or an exception leaves
// nothing running.

#include <windows.h>

#include <string>

#include "win/ProcessInformation.h"
#include "win/UniqueHandle.h"

namespace vexlo::harness {

class ChildProcess {
public:
    ChildProcess() = default;
    explicit ChildProcess(vexlo::win::UniqueHandle process) : m_process(std::move(process)) {}
    // Terminates the process if it still runs and waits for it to be gone.
    ~ChildProcess() { end(); }
    ChildProcess(ChildProcess&&) = default;
    ChildProcess& operator=(ChildProcess&& other) {
        end();
        m_process = std::move(other.m_process);
        return *this;
    }

    HANDLE get() const { return m_process.get(); }
    explicit operator bool() const { return static_cast<bool>(m_process); }
    // Waits up to `timeoutMs` for the process to exit by itself.
    bool exited(DWORD timeoutMs) const {
        return WaitForSingleObject(m_process.get(), timeoutMs) == WAIT_OBJECT_0;
    }
    // Terminates the process if it still runs, waits for it to be gone and
    // lets it go.
    void end() {
        if (m_process && !exited(0) && TerminateProcess(m_process.get(), 1))
            exited(10000); // generous: an exit under Wine on a loaded machine
        m_process.reset();
    }

private:
    vexlo::win::UniqueHandle m_process;
};

// Starts `commandLine`, with this process's inheritable handles when asked;
// empty when it could not be started.
inline ChildProcess startChild(std::wstring commandLine, BOOL inheritHandles = FALSE) {
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    vexlo::win::ProcessInformation started;
    if (!CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, inheritHandles, 0, nullptr,
                        nullptr, &startup, started.receive()))
        return ChildProcess();
    return ChildProcess(started.takeProcess());
}

} // namespace vexlo::harness

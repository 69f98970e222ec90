#pragma once

// Owns both handles that CreateProcessW hands back: the new process and its
// first thread. The process handle can be handed over, so that whoever waits
// for or ends the process keeps the very handle of the start, never one opened
// again by an identifier that the system may have given to another process.

#include <windows.h>

#include <utility>

#include "win/UniqueHandle.h"

namespace vexlo::win {

class ProcessInformation {
public:
    ProcessInformation() = default;
    ProcessInformation(ProcessInformation&& other) noexcept
        : m_information(std::exchange(other.m_information, PROCESS_INFORMATION{})) {}
    ProcessInformation& operator=(ProcessInformation&& other) noexcept {
        ProcessInformation taken(std::move(other));
        std::swap(m_information, taken.m_information);
        return *this;
    }
    ProcessInformation(const ProcessInformation&) = delete;
    ProcessInformation& operator=(const ProcessInformation&) = delete;
    ~ProcessInformation() {
        UniqueHandle thread(m_information.hThread);
        UniqueHandle process(m_information.hProcess);
    }

    // For CreateProcessW to fill in: closes whatever was owned first.
    PROCESS_INFORMATION* receive() {
        *this = ProcessInformation();
        return &m_information;
    }

    DWORD processId() const { return m_information.dwProcessId; }
    HANDLE process() const { return m_information.hProcess; }
    HANDLE thread() const { return m_information.hThread; }
    // Hands the process handle over; the thread handle stays and closes here.
    UniqueHandle takeProcess() {
        return UniqueHandle(std::exchange(m_information.hProcess, nullptr));
    }

private:
    PROCESS_INFORMATION m_information = {};
};

} // namespace vexlo::win

#pragma once

#include <windows.h>

#include <utility>

namespace MediaPlayerAdapter {

// Owns a kernel handle that is empty when null, as OpenProcess returns it.
// Closing keeps the thread's last error, so a failure can still be read after
// the handle goes.
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(HANDLE handle) : m_handle(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : m_handle(other.release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        reset(other.release());
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    ~UniqueHandle() { reset(); }

    explicit operator bool() const { return m_handle != nullptr; }
    HANDLE get() const { return m_handle; }

    HANDLE release() { return std::exchange(m_handle, nullptr); }
    void reset(HANDLE handle = nullptr) {
        if (m_handle) {
            const DWORD lastError = GetLastError();
            CloseHandle(m_handle);
            SetLastError(lastError);
        }
        m_handle = handle;
    }

private:
    HANDLE m_handle = nullptr;
};

// Owns both handles that CreateProcessW hands back: the new process and its
// first thread.
class ProcessInformation {
public:
    ProcessInformation() = default;
    ProcessInformation(const ProcessInformation&) = delete;
    ProcessInformation& operator=(const ProcessInformation&) = delete;

    // For CreateProcessW to fill in; call once, on an empty owner.
    PROCESS_INFORMATION* receive() { return &m_information; }
    DWORD processId() const { return m_information.dwProcessId; }

    ~ProcessInformation() {
        UniqueHandle thread(m_information.hThread);
        UniqueHandle process(m_information.hProcess);
    }

private:
    PROCESS_INFORMATION m_information = {};
};

} // namespace MediaPlayerAdapter

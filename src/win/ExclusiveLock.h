#pragma once

// Holds a slim reader/writer lock exclusively for its scope. A slim lock
// makes no handle, so code that must show none growing (a provider's
// completing threads, the module's handlers) takes turns by it.

#include <windows.h>

namespace vexlo::win {

class ExclusiveLock {
public:
    explicit ExclusiveLock(SRWLOCK& lock) : m_lock(lock) { AcquireSRWLockExclusive(&m_lock); }
    ~ExclusiveLock() { ReleaseSRWLockExclusive(&m_lock); }
    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;

private:
    SRWLOCK& m_lock;
};

} // namespace vexlo::win

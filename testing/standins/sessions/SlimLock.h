#pragma once

// A lock and a condition that never make a handle. Under MinGW a std::mutex
// makes an event the first time two threads meet at it, and keeps it for the
// mutex's life: in the provider, whose locks live as long as the process,
// that is a handle more at a moment no one chooses, which a caller that
// counts its handles would take for a leak. A slim lock and a condition
// variable wait on their own address instead.

#include <windows.h>

namespace vexlo::standins::sessions {

// Lockable, for std::lock_guard and std::unique_lock.
class SlimLock {
public:
    SlimLock() = default;
    SlimLock(const SlimLock&) = delete;
    SlimLock& operator=(const SlimLock&) = delete;

    void lock() { AcquireSRWLockExclusive(&m_lock); }
    void unlock() { ReleaseSRWLockExclusive(&m_lock); }

private:
    friend class SlimCondition;
    SRWLOCK m_lock = SRWLOCK_INIT;
};

class SlimCondition {
public:
    SlimCondition() = default;
    SlimCondition(const SlimCondition&) = delete;
    SlimCondition& operator=(const SlimCondition&) = delete;

    // With `lock` held: lets it go while waiting, until `done()`.
    template <typename Done> void wait(SlimLock& lock, Done done) {
        while (!done())
            SleepConditionVariableSRW(&m_condition, &lock.m_lock, INFINITE, 0);
    }
    void notifyOne() { WakeConditionVariable(&m_condition); }
    void notifyAll() { WakeAllConditionVariable(&m_condition); }

private:
    CONDITION_VARIABLE m_condition = CONDITION_VARIABLE_INIT;
};

} // namespace vexlo::standins::sessions

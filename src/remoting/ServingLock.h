#pragma once

// Who serves the library's requests in this user session and desktop: the
// one program that holds a mutex named for both. Every program takes it, or
// finds it taken, before it makes its window; only its holder's window has
// the title the library looks for. A holder that ends without giving it up
// (killed) leaves it abandoned, and the next program to wait for it gets it.

#include <windows.h>

#include "win/UniqueHandle.h"

namespace vexlo::remoting {

class ServingLock {
public:
    // Opens the mutex for this session and desktop, not yet taken.
    ServingLock();
    ~ServingLock() { release(); }
    ServingLock(const ServingLock&) = delete;
    ServingLock& operator=(const ServingLock&) = delete;

    // Waits up to `timeoutMs` for the mutex; true once this thread holds it,
    // also when its holder ended without giving it up.
    bool take(DWORD timeoutMs);
    // Gives it up, for a program waiting for it to take.
    void release();

private:
    vexlo::win::UniqueHandle m_mutex;
    bool m_held = false;
};

} // namespace vexlo::remoting

#pragma once

// Who serves the library's requests in this user session and desktop: the
// one program that holds a mutex named for both. Every program takes it, or
// finds it taken, before it makes its window; only its holder's window has
// the title the library looks for. A holder that ends without giving it up
// (killed) leaves it abandoned, and the next program to wait for it gets it.
//
// The lock fails closed: where the mutex cannot be made (its name taken by
// an object of another type, or a mutex this user may not open), it is not
// available and never taken, and the program decides by the titles of the
// programs' windows instead (Program.h).

#include <windows.h>

#include <string>

#include "win/UniqueHandle.h"

namespace vexlo::remoting {

class ServingLock {
public:
    // The mutex's name for this process's session and desktop.
    static std::wstring name();

    // Opens the mutex for this session and desktop, not yet taken.
    ServingLock();
    ~ServingLock() { release(); }
    ServingLock(const ServingLock&) = delete;
    ServingLock& operator=(const ServingLock&) = delete;

    // Whether the mutex could be made; when not, error() says why.
    bool available() const { return bool(m_mutex); }
    DWORD error() const { return m_error; }
    // Waits up to `timeoutMs` for the mutex; true once this thread holds it,
    // also when its holder ended without giving it up; never when it is
    // not available.
    bool take(DWORD timeoutMs);
    // Gives it up, for a program waiting for it to take.
    void release();

private:
    vexlo::win::UniqueHandle m_mutex;
    DWORD m_error = ERROR_SUCCESS;
    bool m_held = false;
};

} // namespace vexlo::remoting

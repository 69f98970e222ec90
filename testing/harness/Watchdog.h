#pragma once

// A bound on a whole test program, set below CTest's timeout for it: a test
// that hangs ends the program with a line naming the test and what it was
// waiting for (Waiting.h), instead of a bare Timeout after "[ RUN ]".

#include <thread>

#include "win/UniqueHandle.h"

namespace vexlo::harness {

// Watches the program from a thread of its own: past `boundSeconds` it ends
// it as a failure (exit 3), naming the running test and the open waits on
// standard error. A bound of 0 watches nothing.
class Watchdog {
public:
    explicit Watchdog(unsigned boundSeconds);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // The bound CTest gives the program (VEXLO_TEST_BOUND_SECONDS), or 0.
    static unsigned boundFromEnvironment();

private:
    vexlo::win::UniqueHandle m_stop;
    std::thread m_thread;
};

} // namespace vexlo::harness

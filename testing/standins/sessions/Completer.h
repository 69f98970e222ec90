#pragma once

// The provider's completing threads: operations complete there, as the
// system's do elsewhere, several at a time, as sessions of different apps
// answer each on its own. A few threads for the process's life, started on
// first need: a thread per operation would start late under load (a new
// thread waits for the loader), and the operation with it.

#include <deque>
#include <functional>

#include "standins/sessions/SlimLock.h"

namespace vexlo::standins::sessions {

class Completer {
public:
    static Completer& instance();
    void post(std::function<void()> work);

private:
    static const int kThreads = 4;

    Completer();
    void serve();

    SlimLock m_warmUp;
    SlimCondition m_allAwake;
    int m_awake = 0;
    SlimLock m_lock;
    SlimCondition m_changed;
    std::deque<std::function<void()>> m_work;
};

} // namespace vexlo::standins::sessions

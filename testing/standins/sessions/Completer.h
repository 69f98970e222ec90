#pragma once

// The provider's completing threads: operations complete there, as the
// system's do elsewhere, several at a time, as sessions of different apps
// answer each on its own. A few threads for the process's life, started on
// first need: a thread per operation would start late under load (a new
// thread waits for the loader), and the operation with it.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace vexlo::standins::sessions {

class Completer {
public:
    static Completer& instance();
    void post(std::function<void()> work);

private:
    static const int kThreads = 4;

    Completer();
    void serve();

    std::mutex m_warmUp;
    std::condition_variable m_allAwake;
    int m_awake = 0;
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_work;
};

} // namespace vexlo::standins::sessions

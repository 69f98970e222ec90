#include "standins/sessions/Completer.h"

#include <thread>
#include <utility>

namespace vexlo::standins::sessions {

Completer& Completer::instance() {
    static Completer* s_instance = new Completer; // lives as long as the process
    return *s_instance;
}

void Completer::post(std::function<void()> work) {
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_work.push_back(std::move(work));
    }
    m_changed.notify_one();
}

Completer::Completer() {
    for (int i = 0; i < kThreads; ++i)
        std::thread([this] { serve(); }).detach();
    // Each thread takes one of these and holds it until all have one:
    // every thread has woken once before the first operation, so that
    // what a thread sets up on its first wake is not counted against a
    // caller's later requests.
    for (int i = 0; i < kThreads; ++i) {
        post([this] {
            std::unique_lock<std::mutex> hold(m_warmUp);
            ++m_awake;
            m_allAwake.notify_all();
            m_allAwake.wait(hold, [this] { return m_awake == kThreads; });
        });
    }
    std::unique_lock<std::mutex> hold(m_warmUp);
    m_allAwake.wait(hold, [this] { return m_awake == kThreads; });
}

void Completer::serve() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock<std::mutex> hold(m_lock);
            m_changed.wait(hold, [this] { return !m_work.empty(); });
            work = std::move(m_work.front());
            m_work.pop_front();
        }
        work();
    }
}

} // namespace vexlo::standins::sessions

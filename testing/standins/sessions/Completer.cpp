#include "standins/sessions/Completer.h"

#include <windows.h>

#include <mutex>
#include <thread>
#include <utility>

namespace vexlo::standins::sessions {

Completer& Completer::instance() {
    static Completer* s_instance = new Completer; // lives as long as the process
    return *s_instance;
}

void Completer::post(std::function<void()> work) {
    {
        std::lock_guard<SlimLock> hold(m_lock);
        m_work.push_back(std::move(work));
    }
    m_changed.notifyOne();
}

Completer::Completer() {
    for (int i = 0; i < kThreads; ++i)
        std::thread([this] { serve(); }).detach();
    // Each thread takes one of these and holds it until all have one:
    // every thread has woken once before the first operation, so that
    // what a thread sets up on its first wake is not counted against a
    // caller's later requests. That includes its message queue, which its
    // first send to a session's window would make otherwise (under Wine a
    // handle of the process's, kept for the thread's life): a look at it
    // makes it.
    for (int i = 0; i < kThreads; ++i) {
        post([this] {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_ALLINPUT);
            std::lock_guard<SlimLock> hold(m_warmUp);
            ++m_awake;
            m_allAwake.notifyAll();
            m_allAwake.wait(m_warmUp, [this] { return m_awake == kThreads; });
        });
    }
    std::lock_guard<SlimLock> hold(m_warmUp);
    m_allAwake.wait(m_warmUp, [this] { return m_awake == kThreads; });
}

void Completer::serve() {
    for (;;) {
        std::function<void()> work;
        {
            std::lock_guard<SlimLock> hold(m_lock);
            m_changed.wait(m_lock, [this] { return !m_work.empty(); });
            work = std::move(m_work.front());
            m_work.pop_front();
        }
        work();
    }
}

} // namespace vexlo::standins::sessions

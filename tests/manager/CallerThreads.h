#pragma once

// Threads that call the manager while one of its calls is held inside a
// player (ScriptedPlayers.h), for the cases of overlapping calls.

#include <windows.h>

#include <functional>
#include <thread>
#include <vector>

#include "harness/Bounds.h"
#include "harness/Waiting.h"
#include "manager/ScriptedPlayers.h"

namespace vexlo::managertest {

using vexlo::harness::kHeldTimeoutMs;
using vexlo::harness::kReachMs;

// Threads of a case, let go and joined however the case ends.
class CallerThreads {
public:
    ~CallerThreads() {
        release();
        const vexlo::harness::WaitingFor waiting("the case's caller threads to end");
        for (std::thread& thread : m_threads)
            thread.join();
    }
    void start(std::function<void()> call) { m_threads.emplace_back(std::move(call)); }

private:
    std::vector<std::thread> m_threads;
};

} // namespace vexlo::managertest

#include "callguard/program/GuardLog.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "decisionlog/DecisionLog.h"

namespace vexlo::callguard::program {

// What the guard and the log's thread share, kept by both: the thread may
// outlive a guard that gave up waiting for it.
struct GuardLog::Shared {
    vexlo::decisionlog::DecisionLog file{L"VexloCallGuard.log"};
    std::mutex lock;
    std::condition_variable changed;
    std::vector<vexlo::decisionlog::DecisionLog::Line> waiting;
    bool writing = false;
    bool closing = false;
};

namespace {

// Another writer's turn at the file is one append; a file held for longer
// costs each batch of lines this much, well within the guard's bound.
const DWORD kTurnMs = 200;

// Appends what is noted, in turn, until the log closes and nothing is left.
void writeLines(const std::shared_ptr<GuardLog::Shared>& shared) {
    std::unique_lock<std::mutex> hold(shared->lock);
    for (;;) {
        shared->changed.wait(hold, [&] { return shared->closing || !shared->waiting.empty(); });
        if (shared->waiting.empty())
            return;
        std::vector<vexlo::decisionlog::DecisionLog::Line> lines;
        lines.swap(shared->waiting);
        shared->writing = true;
        hold.unlock();
        shared->file.write(lines, kTurnMs);
        hold.lock();
        shared->writing = false;
        shared->changed.notify_all();
    }
}

} // namespace

GuardLog::GuardLog(DWORD hostId)
    : m_shared(std::make_shared<Shared>()),
      m_prefix("call guard " + std::to_string(GetCurrentProcessId()) + " for host " +
               std::to_string(hostId) + ": ") {
    std::thread(writeLines, m_shared).detach();
}

GuardLog::~GuardLog() {
    const std::lock_guard<std::mutex> hold(m_shared->lock);
    m_shared->closing = true;
    m_shared->changed.notify_all();
}

void GuardLog::write(const std::string& line) {
    vexlo::decisionlog::DecisionLog::Line noted = {{}, m_prefix + line};
    GetLocalTime(&noted.at);
    const std::lock_guard<std::mutex> hold(m_shared->lock);
    m_shared->waiting.push_back(std::move(noted));
    m_shared->changed.notify_all();
}

void GuardLog::finish(DWORD deadline) {
    std::unique_lock<std::mutex> hold(m_shared->lock);
    m_shared->closing = true;
    m_shared->changed.notify_all();
    const long left = long(deadline - GetTickCount());
    const bool written =
        left > 0 && m_shared->changed.wait_for(hold, std::chrono::milliseconds(left), [&] {
            return m_shared->waiting.empty() && !m_shared->writing;
        });
    if (written || m_shared->waiting.empty())
        return;
    std::vector<vexlo::decisionlog::DecisionLog::Line> lines;
    lines.swap(m_shared->waiting);
    hold.unlock();
    // The log's thread may still be writing with the other writer.
    vexlo::decisionlog::DecisionLog(L"VexloCallGuard.log").write(lines, 0);
}

} // namespace vexlo::callguard::program

/*
 * Keeps one process-wide table of the waits in progress: a WaitingFor enters its text when made
 * and removes it when destroyed, and openWaits() copies out the rest. One mutex guards the table,
 * so another thread can read it during a wait.
 */
#include "harness/Waiting.h"

#include <map>
#include <mutex>

namespace vexlo::harness {

namespace {

struct Waits {
    std::mutex lock;
    unsigned nextId = 0;
    std::map<unsigned, std::string> open; // by id: in the order they began
};

Waits& waits() {
    static Waits* const instance = new Waits; // outlives every static destructor
    return *instance;
}

} // namespace

WaitingFor::WaitingFor(std::string what) {
    Waits& all = waits();
    std::lock_guard<std::mutex> hold(all.lock);
    // Rising ids make the map iterate from the oldest wait to the newest, and keep two waits with
    // the same text apart.
    m_id = all.nextId++;
    all.open.emplace(m_id, std::move(what));
}

WaitingFor::~WaitingFor() {
    Waits& all = waits();
    std::lock_guard<std::mutex> hold(all.lock);
    all.open.erase(m_id);
}

std::vector<std::string> openWaits() {
    Waits& all = waits();
    std::lock_guard<std::mutex> hold(all.lock);
    std::vector<std::string> open;
    for (const auto& wait : all.open)
        open.push_back(wait.second);
    return open;
}

} // namespace vexlo::harness

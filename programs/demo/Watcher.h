#pragma once

// What the demonstration watches while its calls run: each stand-in player's
// events, the library's log lines and the remoting program's decisions,
// printed on the timeline as they happen.

#include <windows.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CLogManager.h"
#include "harness/DebugOutput.h"
#include "harness/StandinPlayer.h"
#include "demo/Timeline.h"
#include "protocol/RemotingProtocol.h"
#include "harness/Waiting.h"

namespace vexlo::demo {

// The part of a player event a person reads: "APPCOMMAND_MEDIA_PAUSE, now paused".
inline std::string describe(const std::string& event) {
    const size_t name = event.find(' ', event.find(' ') + 1);
    const size_t state = event.rfind(' ');
    if (event.compare(0, 6, "ready ") == 0)
        return "open, " + event.substr(6);
    if (event.compare(0, 8, "control ") == 0)
        return "told to " + event.substr(8, name - 8) + " by its remote control, now " +
               event.substr(state + 1);
    if (event.compare(0, 8, "session ") == 0)
        return "told to " + event.substr(8, name - 8) + " through its media session, now " +
               event.substr(state + 1);
    if (event.compare(0, 11, "appcommand ") != 0 || name == std::string::npos)
        return event;
    return "received " + event.substr(name + 1, state - name - 1) + ", now " +
           event.substr(state + 1);
}

// A stand-in the demonstration watches: Windows Media Player or a session.
struct Watched {
    std::string name;    // how the timeline names it
    std::string initial; // its state at the start
    std::unique_ptr<vexlo::harness::StandinPlayer> player;
    std::vector<std::string> events; // since the last take, guarded by the watcher
    bool policyPauses = true;        // the host's policy pauses it when it plays
};

// Prints the library's log lines, the remoting program's decisions and every
// player's events as they happen.
class Watcher {
public:
    Watcher(Timeline& timeline, VexloLogManager::CLogManager& log, std::vector<Watched>& players)
        : m_timeline(timeline), m_log(log), m_players(players), m_debug(openDebugOutput(timeline)),
          m_thread([this] { run(); }) {}
    ~Watcher() {
        m_stop = true;
        m_thread.join();
    }
    // A player's events so far, and forgets them.
    std::vector<std::string> takeEvents(Watched& watched) {
        std::lock_guard<std::mutex> hold(m_lock);
        std::vector<std::string> taken;
        taken.swap(watched.events);
        return taken;
    }
    // Waits up to timeoutMs for every player to have received as many events
    // as `expected` gives it.
    template <typename Expected> void waitForEvents(Expected expected, DWORD timeoutMs) {
        vexlo::harness::waitUntil(
            [&] {
                std::lock_guard<std::mutex> hold(m_lock);
                for (const Watched& watched : m_players) {
                    if (watched.events.size() < expected(watched))
                        return false;
                }
                return true;
            },
            timeoutMs, 20);
    }

    // Prints what has happened so far; the host calls it when a request returns.
    void drain() {
        std::lock_guard<std::mutex> draining(m_drainLock);
        for (const auto& record : m_log.takeRecords())
            m_timeline.print("log", record.functionName + ":" + std::to_string(record.line) + "  " +
                                        record.message);
        for (const std::string& line : m_debug ? m_debug->newLines() : std::vector<std::string>()) {
            if (line.compare(0, sizeof vexlo::protocol::kDiagnosticsPrefix - 1,
                             vexlo::protocol::kDiagnosticsPrefix) == 0)
                m_timeline.print("remote",
                                 line.substr(sizeof vexlo::protocol::kDiagnosticsPrefix - 1));
        }
        for (Watched& watched : m_players) {
            for (const std::string& event : watched.player->newEvents()) {
                m_timeline.print("player", watched.name + ": " + describe(event));
                std::lock_guard<std::mutex> hold(m_lock);
                watched.events.push_back(event);
            }
        }
    }

private:
    // The remoting program's decisions, when no other program reads the debug output.
    static std::unique_ptr<vexlo::harness::DebugOutput> openDebugOutput(Timeline& timeline) {
        try {
            return std::make_unique<vexlo::harness::DebugOutput>();
        } catch (const std::exception& error) {
            timeline.print("host", std::string("the remoting program's lines cannot be shown: ") +
                                       error.what());
            return nullptr;
        }
    }

    void run() {
        while (!m_stop) {
            drain();
            Sleep(10);
        }
        drain();
    }

    Timeline& m_timeline;
    VexloLogManager::CLogManager& m_log;
    std::vector<Watched>& m_players;
    std::unique_ptr<vexlo::harness::DebugOutput> m_debug;
    std::mutex m_drainLock;
    std::mutex m_lock;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace vexlo::demo

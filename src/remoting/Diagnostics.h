#pragma once

// The program's diagnostics: one ASCII line per request, to its decision
// log (DecisionLog.h) and through OutputDebugStringW, for a debugger or a
// debug-output viewer. A viewer that holds the system's buffer and stops
// reading blocks each writer for 10 s, and a disk may be slow, so the lines
// are written by a thread of their own that serves no request.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "decisionlog/DecisionLog.h"

namespace vexlo::remoting {

class Diagnostics {
public:
    Diagnostics();
    // Stops after the line being written; lines not yet written are dropped.
    ~Diagnostics();
    Diagnostics(const Diagnostics&) = delete;
    Diagnostics& operator=(const Diagnostics&) = delete;

    // Queues the line, written to the log and as "ZovozazeRozoZUR: <line>"
    // to the debug output; never waits for the writer.
    void write(const std::string& line);

private:
    void writeLines();

    std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<std::string> m_lines;
    bool m_stopping = false;
    decisionlog::DecisionLog m_log;
    std::thread m_writer;
};

} // namespace vexlo::remoting

#pragma once

// The one thread that serves the library's requests, in the order they came,
// so that a flood cannot bury a host's request: consecutive identical
// requests still waiting are served as one (never merged with the one being
// served), and at most kMostWaiting wait, the oldest dropped past that with
// one line for the drop. The order of different requests never changes.
// The thread is a single-threaded apartment with a hidden window to host the player's
// control in, and a message loop of its own. The window thread only hands
// requests over, so a slow or hung player never keeps it from answering.
//
// Bound per request: one control created, activated, read (remote mode, the
// state and, before a command, whether it is available), one command, after
// a pause up to PlayerRequests::kPauseEffectMs for it to take effect and a
// read of the item and position, then everything released. The control runs in this thread and
// cannot be cut short, so a hung control holds the requests behind it in the queue, in order, while
// the window thread goes on answering.

#include <cstddef>
#include <memory>

#include "remoting/Diagnostics.h"
#include "remoting/RequestMessage.h"

namespace vexlo::remoting {

class Worker {
public:
    static const size_t kMostWaiting = 64;

    explicit Worker(std::shared_ptr<Diagnostics> diagnostics);
    // Asks the thread to end and waits for it a little; a thread still held
    // by a hung control is left to the end of the process.
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Queues a request, or merges it with the last waiting; never waits
    // for the worker.
    void submit(Request request);

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};

} // namespace vexlo::remoting

#pragma once

// What programs write with OutputDebugString, read while a DebugOutput lives
// through the system's debug-output buffer (the protocol of debug viewers):
// one reader at a time under a wineserver.

#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "win/UniqueHandle.h"

namespace vexlo::harness {

class DebugOutput {
public:
    // Throws std::runtime_error when another reader holds the buffer.
    DebugOutput();
    ~DebugOutput();
    DebugOutput(const DebugOutput&) = delete;
    DebugOutput& operator=(const DebugOutput&) = delete;

    // The lines written since the last call, each without its line end.
    std::vector<std::string> newLines();

private:
    void read();

    vexlo::win::UniqueHandle m_bufferReady, m_dataReady, m_buffer;
    const char* m_view = nullptr;
    std::mutex m_lock;
    std::vector<std::string> m_lines;
    std::atomic<bool> m_stopping{false};
    std::thread m_reader;
};

} // namespace vexlo::harness

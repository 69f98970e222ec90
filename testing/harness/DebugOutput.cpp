/*
 * Collects what processes write with OutputDebugString by taking the reader's side of the system's
 * shared-buffer protocol. A thread started by the constructor copies each text into a list guarded
 * by a lock, which newLines empties; the destructor joins that thread before unmapping the view it
 * reads.
 */
#include "harness/DebugOutput.h"

#include <cstring>
#include <stdexcept>

namespace vexlo::harness {

namespace {

const DWORD kBufferSize = 4096; // a process id, then the text

} // namespace

DebugOutput::DebugOutput()
    : m_bufferReady(CreateEventW(nullptr, FALSE, FALSE, L"DBWIN_BUFFER_READY")),
      m_dataReady(CreateEventW(nullptr, FALSE, FALSE, L"DBWIN_DATA_READY")),
      m_buffer(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kBufferSize,
                                  L"DBWIN_BUFFER")) {
    // Read before another call can replace the last error.
    const bool taken = GetLastError() == ERROR_ALREADY_EXISTS;
    if (!m_bufferReady || !m_dataReady || !m_buffer || taken)
        throw std::runtime_error("another program reads the debug output");
    m_view = static_cast<const char*>(MapViewOfFile(m_buffer.get(), FILE_MAP_READ, 0, 0, 0));
    if (!m_view)
        throw std::runtime_error("cannot map the debug-output buffer");
    m_reader = std::thread([this] { read(); });
}

DebugOutput::~DebugOutput() {
    m_stopping = true;
    m_reader.join();
    UnmapViewOfFile(m_view);
}

void DebugOutput::read() {
    while (!m_stopping) {
        // Tells writers that the buffer is free. The wait below is bounded to 50 ms so that the
        // loop notices m_stopping even when nothing is written.
        SetEvent(m_bufferReady.get());
        if (WaitForSingleObject(m_dataReady.get(), 50) != WAIT_OBJECT_0)
            continue;
        // Skips the process id: 4 of the 4096 bytes, so strnlen looks at 4092 at most.
        const char* text = m_view + sizeof(DWORD);
        std::string line(text, strnlen(text, kBufferSize - sizeof(DWORD)));
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        std::lock_guard<std::mutex> hold(m_lock);
        m_lines.push_back(line);
    }
}

std::vector<std::string> DebugOutput::newLines() {
    std::lock_guard<std::mutex> hold(m_lock);
    std::vector<std::string> lines;
    lines.swap(m_lines);
    return lines;
}

} // namespace vexlo::harness

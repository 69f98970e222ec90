#pragma once

// The demonstration's printed timeline: one line per event, with the time
// since the start and who it comes from. Safe from several threads.

#include <windows.h>

#include <mutex>
#include <string>

class Timeline {
public:
    Timeline() : m_start(GetTickCount()) {}
    // source: "host", "log", "player" or "remote".
    void print(const char* source, const std::string& text);

private:
    DWORD m_start;
    std::mutex m_lock;
};

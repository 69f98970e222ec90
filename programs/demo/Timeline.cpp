/*
 * Stamps each line with the time since construction and writes it whole under a lock.
 */
#include "demo/Timeline.h"

#include <cstdio>

void Timeline::print(const char* source, const std::string& text) {
    // The unsigned difference survives a wrap of GetTickCount.
    const DWORD elapsed = GetTickCount() - m_start;
    std::lock_guard<std::mutex> hold(m_lock);
    std::printf("%4lu.%03lu s  %-6s  %s\n", elapsed / 1000, elapsed % 1000, source, text.c_str());
    std::fflush(stdout);
}

/*
 * Turns local times into milliseconds since the start and either prints a line at once or queues
 * it, with m_lock guarding both the m_held flag and the queue, so write runs with that lock held.
 */
#include "demo/Timeline.h"

#include <algorithm>
#include <cstdio>

SYSTEMTIME Timeline::localNow() {
    SYSTEMTIME now = {};
    GetLocalTime(&now);
    return now;
}

long long Timeline::milliseconds(const SYSTEMTIME& at) {
    FILETIME file = {};
    SystemTimeToFileTime(&at, &file);
    // FILETIME counts units of 100 ns, so 10000 make a millisecond.
    return ((static_cast<long long>(file.dwHighDateTime) << 32) | file.dwLowDateTime) / 10000;
}

void Timeline::print(const SYSTEMTIME& at, const char* source, const std::string& text) {
    // A time before m_start counts as 0.
    const Line line = {std::max(0LL, milliseconds(at) - milliseconds(m_start)), source, text};
    std::lock_guard<std::mutex> hold(m_lock);
    if (m_held)
        m_waiting.push_back(line);
    else
        write(line);
}

void Timeline::hold() {
    std::lock_guard<std::mutex> hold(m_lock);
    m_held = true;
}

void Timeline::release() {
    std::lock_guard<std::mutex> hold(m_lock);
    // Stable, so lines of the same millisecond keep their order of arrival.
    std::stable_sort(m_waiting.begin(), m_waiting.end(),
                     [](const Line& a, const Line& b) { return a.elapsedMs < b.elapsedMs; });
    for (const Line& line : m_waiting)
        write(line);
    m_waiting.clear();
    m_held = false;
}

void Timeline::write(const Line& line) {
    std::printf("%4lld.%03lld s  %-6s  %s\n", line.elapsedMs / 1000, line.elapsedMs % 1000,
                line.source.c_str(), line.text.c_str());
    std::fflush(stdout);
}

#pragma once

// The demonstration's printed timeline: one line per event, with the time
// since the start and who it comes from. Safe from several threads. While
// it is held, lines wait and are printed in the order of their times once
// it is released, so that a line read later than it happened (the call
// guard's, from its log) takes its place among the others.

#include <windows.h>

#include <mutex>
#include <string>
#include <vector>

class Timeline {
public:
    Timeline() : m_start(localNow()) {}
    // source: "host", "log", "player", "remote" or "guard"; happening now.
    void print(const char* source, const std::string& text) { print(localNow(), source, text); }
    // A line of what happened at local time `at`.
    void print(const SYSTEMTIME& at, const char* source, const std::string& text);

    void hold();
    void release();

private:
    struct Line {
        long long elapsedMs;
        std::string source, text;
    };
    static SYSTEMTIME localNow();
    static long long milliseconds(const SYSTEMTIME& at);
    void write(const Line& line);

    SYSTEMTIME m_start;
    std::mutex m_lock;
    bool m_held = false;
    std::vector<Line> m_waiting;
};

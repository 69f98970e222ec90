#pragma once

#include <windows.h>

#include <algorithm>
#include <functional>
#include <vector>

// Milliseconds from the performance counter.
inline double nowMs() {
    static const double frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return double(f.QuadPart);
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart * 1000.0 / frequency;
}

// The time of one run of `action`, in milliseconds.
template <typename Action> double timeMs(Action action) {
    const double start = nowMs();
    action();
    return nowMs() - start;
}

inline double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The median time of `runs` runs of `action`, in milliseconds.
template <typename Action> double medianMs(int runs, Action action) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(timeMs(action));
    return median(times);
}

// Medians of several actions measured in turns, run by run and each run
// starting with the next action, so that neither a drift of the machine's
// speed nor going first weighs on one of them more than on the others.
inline std::vector<double> interleavedMediansMs(int runs,
                                                const std::vector<std::function<void()>>& actions) {
    std::vector<std::vector<double>> times(actions.size());
    for (int run = 0; run < runs; ++run) {
        for (size_t step = 0; step < actions.size(); ++step) {
            const size_t which = (run + step) % actions.size();
            times[which].push_back(timeMs(actions[which]));
        }
    }
    std::vector<double> medians;
    for (const auto& series : times)
        medians.push_back(median(series));
    return medians;
}

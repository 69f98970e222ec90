#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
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

// A measured figure: the median of its runs, and their spread as the 10th
// and 90th percentiles, so that a reader sees how far one run may stray.
struct Figure {
    double median, low, high;
};

inline Figure figureOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t last = values.size() - 1;
    return {values[values.size() / 2], values[last / 10], values[last - last / 10]};
}

// "12.34 (11.90-13.10)", each value no lower than `floor`: for a figure that
// is a difference of noisy parts, below 0 is noise, not a negative cost.
inline std::string show(const Figure& figure, const char* format = "%.2f", double floor = -1e300) {
    const auto text = [&](double value) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, format, std::max(value, floor));
        return std::string(buffer);
    };
    return text(figure.median) + " (" + text(figure.low) + "-" + text(figure.high) + ")";
}

// `runs` runs of `action`, in milliseconds.
template <typename Action> Figure figureMs(int runs, Action action) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(timeMs(action));
    return figureOf(times);
}

// Several actions measured in turns, run by run and each run starting with
// the next action, so that neither a drift of the machine's speed nor going
// first weighs on one of them more than on the others. Yields each action's
// times in run order.
inline std::vector<std::vector<double>>
interleavedTimesMs(int runs, const std::vector<std::function<void()>>& actions) {
    std::vector<std::vector<double>> times(actions.size(), std::vector<double>(runs));
    for (int run = 0; run < runs; ++run) {
        for (size_t step = 0; step < actions.size(); ++step) {
            const size_t which = (run + step) % actions.size();
            times[which][run] = timeMs(actions[which]);
        }
    }
    return times;
}

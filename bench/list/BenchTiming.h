/*
 * Timing helpers shared by the list benchmarks.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace merovin::bench {

// Measures wall time on the steady clock, in seconds.
template <typename Work> double secondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy to sort. With an even count it returns the upper of the two middle values.
inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

inline void report(const char* name, double value, const char* unit, const char* goal) {
    std::printf("bench: %s %.4f %s goal: %s\n", name, value, unit, goal);
    // Flushing after every line keeps the output in order even if the process exits right after.
    std::fflush(stdout);
}

} // namespace merovin::bench

#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>

namespace merovin {

// A "files done, MB/s" line on a terminal, redrawn in place at most ten times a second.
class ProgressLine {
public:
    using Clock = std::chrono::steady_clock;

    ProgressLine(std::ostream& terminal, Clock::time_point start) : m_terminal(terminal), m_start(start) {}

    void update(std::int64_t files, std::int64_t bytes, Clock::time_point now);
    // Clears the line so that the summary starts on a clean one.
    void clear();

private:
    std::ostream& m_terminal;
    Clock::time_point m_start;
    Clock::time_point m_lastDrawn{};
    bool m_drawn = false;
};

} // namespace merovin

/*
 * Redraws one terminal status line in place and skips any draw within 100 ms of the last one.
 * clear erases that line so that other output starts on an empty line.
 */
#include "cli/ProgressLine.h"

#include <cstdio>

namespace merovin {

void ProgressLine::update(std::int64_t files, std::int64_t bytes, Clock::time_point now) {
    if (m_drawn && now - m_lastDrawn < std::chrono::milliseconds(100)) {
        return;
    }
    const double seconds = std::chrono::duration<double>(now - m_start).count();
    // The rate covers the time since m_start. For example, 50,000,000 bytes after 2 s gives 25.0
    // MB/s.
    const double megabytesPerSecond = seconds > 0 ? static_cast<double>(bytes) / 1e6 / seconds : 0.0;
    char text[96];
    std::snprintf(text, sizeof text, "\r\033[K%lld files, %.1f MB/s", static_cast<long long>(files),
                  megabytesPerSecond);
    m_terminal << text << std::flush;
    m_lastDrawn = now;
    m_drawn = true;
}

void ProgressLine::clear() {
    if (m_drawn) {
        m_terminal << "\r\033[K" << std::flush;
        m_drawn = false;
    }
}

} // namespace merovin

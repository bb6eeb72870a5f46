#pragma once

#include <string>

namespace merovin {

// Seconds (0 or more) as h:mm:ss.fff, with the single-precision steps that make 1.3F read
// 0:00:01.299 rather than 0:00:01.300.
std::string timeLabelText(float seconds);

inline void ShowTimeLabel(float seconds, std::string& label) {
    label = timeLabelText(seconds);
}

// A time label without its milliseconds: h:mm:ss.
std::string withoutMilliseconds(const std::string& label);

} // namespace merovin

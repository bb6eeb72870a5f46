/*
 * Formats seconds as time labels and shortens them to whole seconds.
 */
#include "player/TimeLabel.h"

#include <cmath>
#include <cstdio>

namespace merovin {

namespace {
float single(double value) {
    return static_cast<float>(value);
}
long truncated(double value) {
    return static_cast<long>(std::trunc(value));
}
} // namespace

std::string timeLabelText(float t) {
    const long hours = truncated(t / 3600.0);
    // Each part subtracts the larger parts through float steps; 3725.5 gives 1 hour, 2 minutes, 5
    // seconds and 500 milliseconds.
    const long minutes = truncated(single(t / 60.0) - hours * 60.0);
    const long seconds = truncated(single(t - minutes * 60.0) - hours * 3600.0);
    const long millis = truncated((single(single(t - seconds) - minutes * 60.0) - hours * 3600.0) * 1000.0);
    char text[64];
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld.%03ld", hours, minutes, seconds, millis);
    return text;
}

std::string withoutMilliseconds(const std::string& label) {
    // Drops the last four characters, the point and three digits; a label of four or fewer gives
    // an empty string.
    return label.size() > 4 ? label.substr(0, label.size() - 4) : std::string();
}

} // namespace merovin

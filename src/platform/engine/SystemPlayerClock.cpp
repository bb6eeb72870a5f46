/*
 * Gives the player the local time of day in seconds, and a plain sleep.
 */
#include "platform/engine/SystemPlayerClock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace merovin {

float SystemPlayerClock::secondsSinceMidnight() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // This is the sub-second part: now minus the whole second that to_time_t returned.
    const auto fraction = std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(seconds));
    // For example, 13:00:00.25 gives 46800.25. Near 86400, a float keeps steps of about 8 ms.
    return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + fraction.count());
}

void SystemPlayerClock::sleepMilliseconds(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace merovin

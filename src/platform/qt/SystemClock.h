#pragma once

#include "player/PlayerClock.h"

namespace merovin {

// The local time of day and a real sleep.
class SystemClock : public PlayerClock {
public:
    float secondsSinceMidnight() override;
    void sleepMilliseconds(int milliseconds) override;
};

} // namespace merovin

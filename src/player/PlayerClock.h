#pragma once

namespace merovin {

// Time of day and sleeping, injected so that tests drive both by hand.
class PlayerClock {
public:
    virtual ~PlayerClock() = default;
    // Seconds since local midnight, with a fraction.
    virtual float secondsSinceMidnight() = 0;
    virtual void sleepMilliseconds(int milliseconds) = 0;
};

} // namespace merovin

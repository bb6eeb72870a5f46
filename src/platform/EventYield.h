#pragma once

namespace merovin {

// Lets the user interface handle its pending events (repaints, clicks) between two files of a
// long command, which is what lets Stop end it. Tests pass a hook that may press Stop.
class EventYield {
public:
    virtual ~EventYield() = default;
    virtual void processEvents() = 0;
};

} // namespace merovin

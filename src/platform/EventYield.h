#pragma once

#include <functional>

namespace merovin {

// Lets the user interface handle its pending events (repaints, clicks) between two files of a
// long command, which is what lets Stop end it. Tests pass a hook that may press Stop.
class EventYield {
public:
    virtual ~EventYield() = default;
    virtual void processEvents() = 0;
    // Runs slow work (the engine's set-up, reading a song) off the user-interface thread: the
    // window is drawn as the logic has left it before the work starts and keeps being repainted,
    // but no click or key reaches the program until the work has ended. Without a window the
    // work simply runs here.
    virtual void runWhileDrawn(const std::function<void()>& work) { work(); }
};

} // namespace merovin

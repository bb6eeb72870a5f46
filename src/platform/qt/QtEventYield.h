#pragma once

#include "platform/EventYield.h"

#include <QElapsedTimer>

#include <functional>

namespace merovin {

// Lets Qt handle pending events; beforeYield lets the window draw the state the logic has
// reached so far, so counters move during a long command. Within one interval of the last time
// it returns at once: a long command yields after every file, and drawing the window that often
// would cost more than the files themselves, while a click still waits no longer than an interval.
class QtEventYield : public EventYield {
public:
    explicit QtEventYield(std::function<void()> beforeYield = {}) : m_beforeYield(std::move(beforeYield)) {}
    void setBeforeYield(std::function<void()> beforeYield) { m_beforeYield = std::move(beforeYield); }
    void processEvents() override;
    // The window is drawn and the notice flushed to the screen first; while work runs on its own
    // thread, only events that are not user input are handled (repaints, timers), and a request
    // to close a window waits until the work has ended.
    void runWhileDrawn(const std::function<void()>& work) override;

private:
    std::function<void()> m_beforeYield;
    QElapsedTimer m_sinceLast;
};

inline constexpr int YieldIntervalMs = 20;

} // namespace merovin

#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace merovin {

// Wakes one waiting thread from another without a lock: a counter the waiter sleeps on (a futex),
// with an absolute deadline on the steady clock, so a sleep ends on time to the timer's precision.
class WakeSignal {
public:
    using Clock = std::chrono::steady_clock;

    // What to pass to wait: a notify after this call ends the wait at once.
    std::uint32_t generation() const { return m_generation.load(std::memory_order_acquire); }
    void notify();
    // Sleeps until notified since seen, or until deadline.
    void waitUntil(std::uint32_t seen, Clock::time_point deadline);
    // Sleeps until notified since seen.
    void wait(std::uint32_t seen);

private:
    std::atomic<std::uint32_t> m_generation{0};
};

} // namespace merovin

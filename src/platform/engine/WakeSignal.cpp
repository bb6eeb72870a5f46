/*
 * A futex over a generation counter. A waiter passes the generation it read before checking its
 * work, and the kernel sleeps only while the counter still equals it, so a notify that comes
 * between the check and the wait is never lost.
 */
#include "platform/engine/WakeSignal.h"

#include <ctime>
#include <type_traits>

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace merovin {

namespace {
static_assert(sizeof(std::atomic<std::uint32_t>) == sizeof(std::uint32_t));
static_assert(std::is_same_v<WakeSignal::Clock, std::chrono::steady_clock>, "the futex deadline is CLOCK_MONOTONIC");

std::uint32_t* word(std::atomic<std::uint32_t>& atomic) {
    return reinterpret_cast<std::uint32_t*>(&atomic);
}

// FUTEX_WAIT_BITSET takes an absolute CLOCK_MONOTONIC deadline, which steady_clock reads.
void futexWait(std::atomic<std::uint32_t>& atomic, std::uint32_t seen, const timespec* deadline) {
    // Returns at once if the word no longer equals seen. Timeouts and interruptions are not
    // reported, so callers recheck their own state.
    syscall(SYS_futex, word(atomic), FUTEX_WAIT_BITSET_PRIVATE, seen, deadline, nullptr, FUTEX_BITSET_MATCH_ANY);
}
} // namespace

void WakeSignal::notify() {
    // Bumping the counter before the wake makes any later wait that passes an older generation
    // return at once.
    m_generation.fetch_add(1, std::memory_order_acq_rel);
    syscall(SYS_futex, word(m_generation), FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0);
}

void WakeSignal::waitUntil(std::uint32_t seen, Clock::time_point deadline) {
    const auto sinceBoot = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline.time_since_epoch()).count();
    // A deadline at or before the clock's epoch returns without waiting.
    if (sinceBoot <= 0) {
        return;
    }
    const timespec at{static_cast<time_t>(sinceBoot / 1'000'000'000), static_cast<long>(sinceBoot % 1'000'000'000)};
    futexWait(m_generation, seen, &at);
}

void WakeSignal::wait(std::uint32_t seen) {
    futexWait(m_generation, seen, nullptr);
}

} // namespace merovin

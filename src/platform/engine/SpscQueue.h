/*
 * A ring of Capacity + 1 slots with one slot always left empty, so head == tail means empty and
 * tail + 1 == head means full. For example, Capacity 64 gives 65 slots and 64 usable ones. The
 * producer fills a slot before it publishes tail with release, and the consumer reads the slot
 * only after it acquires tail.
 */
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <optional>

namespace merovin {

// A bounded lock-free queue for exactly one producing and one consuming thread.
template <typename T, std::size_t Capacity> class SpscQueue {
public:
    bool push(T value) {
        const std::size_t tail = m_tail.load(std::memory_order_relaxed);
        const std::size_t next = (tail + 1) % Slots;
        if (next == m_head.load(std::memory_order_acquire)) {
            return false;
        }
        m_slots[tail] = std::move(value);
        m_tail.store(next, std::memory_order_release);
        return true;
    }

    std::optional<T> pop() {
        const std::size_t head = m_head.load(std::memory_order_relaxed);
        if (head == m_tail.load(std::memory_order_acquire)) {
            return std::nullopt;
        }
        std::optional<T> value(std::move(m_slots[head]));
        // Resetting the slot releases anything the moved-from value still holds, instead of
        // keeping it until the slot is reused.
        m_slots[head] = T{};
        m_head.store((head + 1) % Slots, std::memory_order_release);
        return value;
    }

private:
    static constexpr std::size_t Slots = Capacity + 1;
    std::array<T, Slots> m_slots{};
    std::atomic<std::size_t> m_head{0};
    std::atomic<std::size_t> m_tail{0};
};

} // namespace merovin

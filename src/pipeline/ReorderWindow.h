#pragma once

#include "pipeline/ScanSlot.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

namespace merovin {

// A fixed ring of slots between one walker, several scanners and one consumer. The walker fills
// slots in walk order, scanners finish them in any order, the consumer takes them in walk order.
// Its size bounds both memory and the files held open, whatever the size of the tree.
//
// Threads meet in batches, not per file: the walker hands on several filled slots under one lock,
// the consumer takes every finished slot at the head under one lock, a scanner claims several,
// and sleepers are woken only for a batch. On a machine busy with other work every wake-up and
// every contended lock waits for a turn on a processor, which would cost more than a small
// file's scan. Nobody is left asleep while work waits for them.
class ReorderWindow {
public:
    // A scanner takes up to this many slots at once; the walker is woken when this many are free
    // (or all it may fill, when limitFill allows fewer).
    static constexpr std::size_t Batch = 64;

    explicit ReorderWindow(std::size_t size);

    // Walker: the next slot to fill, once one is free; nullptr when the scan was cancelled.
    ScanSlot* beginFill();
    // Walker: the slot from beginFill is filled; a scanner takes it when it has bytes to read.
    void endFill();
    // Walker: nothing more will be filled.
    void walkDone();
    // Walker: from now on, at most steps slots (from 1 to the size) are filled ahead of the consumer.
    void limitFill(std::size_t steps);

    // Scanner number worker: fills batch with slots that have bytes to read (at most Batch);
    // leaves it empty when there will be none.
    void claim(unsigned worker, std::vector<ScanSlot*>& batch);
    // Scanner: the slots of its batch are finished.
    void finish(const std::vector<ScanSlot*>& batch);
    // Scanners numbered limit and above wait until the limit rises again (at least 1).
    void setWorkerLimit(unsigned limit);

    // Consumer: frees the slot it had (if any) and waits for the next one in walk order;
    // nullptr when the walk is done and every slot taken, or the scan was cancelled.
    ScanSlot* next();
    // Any thread: how many steps, from the first, the consumer has given back (each of them
    // finished and consumed), as last given back.
    std::uint64_t released() const { return m_released.load(std::memory_order_acquire); }
    // Any thread: ends the scan; every waiting call returns nullptr.
    void cancel();
    bool cancelled() const { return m_cancelled; }

private:
    enum class State : std::uint8_t { Free, ToRead, Reading, Ready };
    // The longest the walker keeps filled slots to itself while the consumer waits.
    static constexpr std::chrono::milliseconds MaxHold{2};
    static constexpr std::uint64_t HoldCheckSteps = 4;

    std::size_t index(std::uint64_t sequence) const { return static_cast<std::size_t>(sequence % m_slots.size()); }
    bool headReady() const { return m_head < m_tail && m_states[index(m_head)] == State::Ready; }
    // Under the lock: makes the walker's filled slots visible and wakes whoever they concern.
    void publishLocked();
    // Under the lock: gives back the slots the consumer has taken.
    void releaseLocked();

    std::vector<ScanSlot> m_slots;
    std::vector<State> m_states;
    std::mutex m_mutex;
    std::condition_variable m_space;           // the walker waits for free slots
    std::condition_variable m_work;            // scanners within the limit wait for slots to read
    std::condition_variable m_parked;          // scanners above the limit wait for it to rise
    std::condition_variable m_ready;           // the consumer waits for the slot at the head
    std::uint64_t m_head = 0;                  // the first slot the consumer has not given back
    std::atomic<std::uint64_t> m_released = 0; // m_head, for reading without the lock
    std::uint64_t m_claimed = 0;               // every slot before it is taken or needs no scanner
    std::uint64_t m_tail = 0;                  // the first slot not handed on by the walker
    std::size_t m_toRead = 0;                  // slots waiting for a scanner
    // The walker's own: slots filled up to m_filled, free up to m_freeUntil, as last seen.
    std::uint64_t m_filled = 0;
    std::uint64_t m_freeUntil = 0;
    std::chrono::steady_clock::time_point m_firstUnpublished{};
    // The consumer's own: it has taken slots up to m_taken, and those up to m_readyUntil are finished.
    std::uint64_t m_taken = 0;
    std::uint64_t m_readyUntil = 0;
    bool m_walkerWaiting = false;
    bool m_walkDone = false;
    // Changed under the lock; also read without it by the walker, to hand on slots at once.
    std::atomic<bool> m_consumerWaiting = false;
    std::atomic<bool> m_cancelled = false;
    unsigned m_workerLimit = ~0u;
    std::size_t m_fillLimit; // changed by the walker under the lock
};

} // namespace merovin

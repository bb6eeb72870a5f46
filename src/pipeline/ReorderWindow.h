#pragma once

#include "pipeline/ScanSlot.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

namespace merovin {

// A fixed ring of slots between one walker, several scanners and one consumer. The walker fills
// slots in walk order, scanners finish them in any order, the consumer takes them in walk order.
// Its size bounds both memory and the files held open, whatever the size of the tree.
class ReorderWindow {
public:
    explicit ReorderWindow(std::size_t size);

    // Walker: the next slot to fill, once one is free; nullptr when the scan was cancelled.
    ScanSlot* beginFill();
    // Walker: the slot from beginFill is filled; a scanner takes it when it has bytes to read.
    void endFill();
    // Walker: nothing more will be filled.
    void walkDone();

    // Scanner number worker: the next slot with bytes to read; nullptr when there will be none.
    ScanSlot* claim(unsigned worker);
    // Scanner: the slot from claim is finished.
    void finish(ScanSlot& slot);
    // Scanners numbered limit and above wait until the limit rises again (at least 1).
    void setWorkerLimit(unsigned limit);

    // Consumer: frees the slot it had (if any) and waits for the next one in walk order;
    // nullptr when the walk is done and every slot taken, or the scan was cancelled.
    ScanSlot* next();
    // Any thread: ends the scan; every waiting call returns nullptr.
    void cancel();

private:
    enum class State : std::uint8_t { Free, ToRead, Reading, Ready };

    std::size_t index(std::uint64_t sequence) const { return static_cast<std::size_t>(sequence % m_slots.size()); }

    std::vector<ScanSlot> m_slots;
    std::vector<State> m_states;
    std::mutex m_mutex;
    std::condition_variable m_space; // the walker waits for a free slot
    std::condition_variable m_work;  // scanners wait for a slot to read
    std::condition_variable m_ready; // the consumer waits for the slot at the head
    std::uint64_t m_head = 0;        // the consumer's next slot
    std::uint64_t m_claimed = 0;     // every slot before it is taken or needs no scanner
    std::uint64_t m_tail = 0;        // the walker's next slot
    bool m_holding = false;          // the consumer holds the slot at the head
    bool m_walkDone = false;
    bool m_cancelled = false;
    unsigned m_workerLimit = ~0u;
};

} // namespace merovin

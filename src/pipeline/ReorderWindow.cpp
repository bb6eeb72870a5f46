#include "pipeline/ReorderWindow.h"

#include <algorithm>

namespace merovin {

ReorderWindow::ReorderWindow(std::size_t size)
    : m_slots(size), m_states(size, State::Free), m_freeUntil(size), m_fillLimit(size) {}

ScanSlot* ReorderWindow::beginFill() {
    if (m_filled < m_freeUntil && !m_cancelled) {
        return &m_slots[index(m_filled)]; // beyond m_tail: nobody else looks at it yet
    }
    std::unique_lock lock(m_mutex);
    publishLocked();
    if (!m_cancelled && m_tail - m_head >= m_fillLimit) {
        if (m_toRead > 0) {
            m_work.notify_all(); // the walker is about to sleep: nobody else would wake the scanners
        }
        if (m_consumerWaiting && headReady()) {
            m_ready.notify_one();
        }
        m_walkerWaiting = true;
        m_space.wait(lock, [this] { return m_cancelled || m_tail - m_head < m_fillLimit; });
        m_walkerWaiting = false;
    }
    m_freeUntil = m_head + m_fillLimit;
    return m_cancelled ? nullptr : &m_slots[index(m_filled)];
}

void ReorderWindow::endFill() {
    const bool toRead = m_slots[index(m_filled)].mustRead;
    m_states[index(m_filled)] = toRead ? State::ToRead : State::Ready;
    ++m_filled;
    const auto unpublished = m_filled - m_tail;
    if (unpublished == 1) {
        m_firstUnpublished = std::chrono::steady_clock::now();
    }
    // A slow walker (a cold disk) hands on what it has rather than keep the scanners waiting. The
    // clock is read every few steps only: it costs more than a step the store answered.
    if (unpublished >= Batch / 2 || (m_consumerWaiting && unpublished % HoldCheckSteps == 0 &&
                                     std::chrono::steady_clock::now() - m_firstUnpublished > MaxHold)) {
        std::lock_guard lock(m_mutex);
        publishLocked();
    }
}

void ReorderWindow::publishLocked() {
    for (; m_tail < m_filled; ++m_tail) {
        m_toRead += m_states[index(m_tail)] == State::ToRead ? 1 : 0;
    }
    if (m_toRead >= Batch || (m_toRead > 0 && m_consumerWaiting)) {
        m_work.notify_one();
    }
    if (m_consumerWaiting && headReady()) {
        m_ready.notify_one();
    }
}

void ReorderWindow::limitFill(std::size_t steps) {
    std::lock_guard lock(m_mutex);
    m_fillLimit = std::clamp<std::size_t>(steps, 1, m_slots.size());
    m_freeUntil = std::min(m_freeUntil, m_head + m_fillLimit);
}

void ReorderWindow::walkDone() {
    std::lock_guard lock(m_mutex);
    publishLocked();
    m_walkDone = true;
    m_work.notify_all();
    m_parked.notify_all();
    m_ready.notify_one();
}

void ReorderWindow::claim(unsigned worker, std::vector<ScanSlot*>& batch) {
    batch.clear();
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (m_cancelled) {
            return;
        }
        if (worker < m_workerLimit && m_toRead > 0) {
            break;
        }
        if (m_walkDone && m_toRead == 0) {
            return;
        }
        // Only scanners that may work wait on m_work, so that one notification always reaches one.
        (worker < m_workerLimit ? m_work : m_parked).wait(lock);
    }
    // Slots before the head are given back and may already hold the walker's next, unpublished
    // steps: the search starts at the head at the earliest.
    m_claimed = std::max(m_claimed, m_head);
    const std::size_t wanted = std::min(Batch, m_toRead);
    while (batch.size() < wanted && m_claimed < m_tail) {
        if (m_states[index(m_claimed)] == State::ToRead) {
            m_states[index(m_claimed)] = State::Reading;
            batch.push_back(&m_slots[index(m_claimed)]);
        }
        ++m_claimed;
    }
    m_toRead -= batch.size();
    if (m_toRead >= Batch) {
        m_work.notify_one(); // enough left for another scanner
    }
}

void ReorderWindow::finish(const std::vector<ScanSlot*>& batch) {
    std::lock_guard lock(m_mutex);
    for (const ScanSlot* slot : batch) {
        m_states[static_cast<std::size_t>(slot - m_slots.data())] = State::Ready;
    }
    if (m_consumerWaiting && headReady()) {
        m_ready.notify_one();
    }
}

void ReorderWindow::setWorkerLimit(unsigned limit) {
    std::lock_guard lock(m_mutex);
    m_workerLimit = limit == 0 ? 1 : limit;
    m_work.notify_all();
    m_parked.notify_all();
}

void ReorderWindow::releaseLocked() {
    for (; m_head < m_taken; ++m_head) {
        m_states[index(m_head)] = State::Free;
    }
    m_released.store(m_head, std::memory_order_release);
    if (m_walkerWaiting && m_tail - m_head + std::min(Batch, m_fillLimit) <= m_fillLimit) {
        m_space.notify_one();
    }
}

ScanSlot* ReorderWindow::next() {
    if (m_taken < m_readyUntil) {
        return &m_slots[index(m_taken++)]; // finished when last seen under the lock, and only ours since
    }
    std::unique_lock lock(m_mutex);
    releaseLocked();
    if (!m_cancelled && !headReady() && !(m_walkDone && m_head == m_tail)) {
        if (m_toRead > 0) {
            m_work.notify_one(); // the head may wait in a batch too small to have woken a scanner
        }
        if (m_walkerWaiting) {
            m_space.notify_one();
        }
        m_consumerWaiting = true;
        m_ready.wait(lock, [this] { return m_cancelled || headReady() || (m_walkDone && m_head == m_tail); });
        m_consumerWaiting = false;
    }
    if (m_cancelled || m_head == m_tail) {
        return nullptr;
    }
    m_readyUntil = m_head;
    while (m_readyUntil < m_tail && m_states[index(m_readyUntil)] == State::Ready) {
        ++m_readyUntil;
    }
    return &m_slots[index(m_taken++)];
}

void ReorderWindow::cancel() {
    std::lock_guard lock(m_mutex);
    m_cancelled = true;
    m_space.notify_all();
    m_work.notify_all();
    m_parked.notify_all();
    m_ready.notify_all();
}

} // namespace merovin

#include "pipeline/ReorderWindow.h"

namespace merovin {

ReorderWindow::ReorderWindow(std::size_t size) : m_slots(size), m_states(size, State::Free) {}

ScanSlot* ReorderWindow::beginFill() {
    std::unique_lock lock(m_mutex);
    m_space.wait(lock, [this] { return m_cancelled || m_tail - m_head < m_slots.size(); });
    return m_cancelled ? nullptr : &m_slots[index(m_tail)];
}

void ReorderWindow::endFill() {
    std::lock_guard lock(m_mutex);
    auto& slot = m_slots[index(m_tail)];
    const bool toRead = slot.mustRead;
    m_states[index(m_tail)] = toRead ? State::ToRead : State::Ready;
    const bool atHead = m_tail == m_head;
    ++m_tail;
    if (toRead) {
        m_work.notify_one();
    } else if (atHead) {
        m_ready.notify_one();
    }
}

void ReorderWindow::walkDone() {
    std::lock_guard lock(m_mutex);
    m_walkDone = true;
    m_work.notify_all();
    m_ready.notify_one();
}

ScanSlot* ReorderWindow::claim(unsigned worker) {
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (m_cancelled) {
            return nullptr;
        }
        while (m_claimed < m_tail && m_states[index(m_claimed)] != State::ToRead) {
            ++m_claimed;
        }
        if (worker < m_workerLimit && m_claimed < m_tail) {
            m_states[index(m_claimed)] = State::Reading;
            return &m_slots[index(m_claimed++)];
        }
        if (m_walkDone && m_claimed == m_tail) {
            return nullptr;
        }
        m_work.wait(lock);
    }
}

void ReorderWindow::finish(ScanSlot& slot) {
    std::lock_guard lock(m_mutex);
    const auto position = static_cast<std::size_t>(&slot - m_slots.data());
    m_states[position] = State::Ready;
    if (position == index(m_head)) {
        m_ready.notify_one();
    }
}

void ReorderWindow::setWorkerLimit(unsigned limit) {
    std::lock_guard lock(m_mutex);
    m_workerLimit = limit == 0 ? 1 : limit;
    m_work.notify_all();
}

ScanSlot* ReorderWindow::next() {
    std::unique_lock lock(m_mutex);
    if (m_holding) {
        m_states[index(m_head)] = State::Free;
        ++m_head;
        m_holding = false;
        m_space.notify_one();
    }
    m_ready.wait(lock, [this] {
        return m_cancelled || (m_head < m_tail && m_states[index(m_head)] == State::Ready) ||
               (m_walkDone && m_head == m_tail);
    });
    if (m_cancelled || m_head == m_tail) {
        return nullptr;
    }
    m_holding = true;
    return &m_slots[index(m_head)];
}

void ReorderWindow::cancel() {
    std::lock_guard lock(m_mutex);
    m_cancelled = true;
    m_space.notify_all();
    m_work.notify_all();
    m_ready.notify_all();
}

} // namespace merovin

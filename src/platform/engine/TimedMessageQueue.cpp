/*
 * A byte ring of records, each a 16-byte header plus its bytes, padded to 16. Head and tail are
 * byte positions that only grow, and offsets are those positions modulo the ring. A record is
 * never split at the ring's end: the producer fills the rest of the ring with a wrap mark, and the
 * consumer skips that mark.
 */
#include "platform/engine/TimedMessageQueue.h"

#include <cstring>

namespace merovin {

// Rounding down to a multiple of 16 keeps every offset 16-aligned, so at least a header's 16 bytes
// always remain before the end. For example, 1000 bytes gives a 992-byte ring.
TimedMessageQueue::TimedMessageQueue(std::size_t capacity) : m_ring(capacity / Align * Align) {}

bool TimedMessageQueue::push(std::int64_t frame, std::uint32_t generation, std::span<const std::uint8_t> bytes) {
    const std::size_t need = recordSize(bytes.size());
    if (need > m_ring.size() / 4) {
        return false;
    }
    std::size_t tail = m_tail.load(std::memory_order_relaxed);
    const std::size_t head = m_head.load(std::memory_order_acquire);
    const std::size_t offset = tail % m_ring.size();
    const std::size_t toEnd = m_ring.size() - offset;
    // The skipped end counts as used. For example, with a 256-byte ring, offset 224 and need 48,
    // wrap is 32, so 80 free bytes are required.
    const std::size_t wrap = need > toEnd ? toEnd : 0;
    if (m_ring.size() - (tail - head) < wrap + need) {
        return false;
    }
    if (wrap > 0) {
        const Header mark{0, 0, WrapMark};
        std::memcpy(m_ring.data() + offset, &mark, sizeof mark);
        tail += wrap;
    }
    const Header record{frame, generation, static_cast<std::uint32_t>(bytes.size())};
    std::uint8_t* at = m_ring.data() + tail % m_ring.size();
    std::memcpy(at, &record, sizeof record);
    if (!bytes.empty()) {
        std::memcpy(at + sizeof record, bytes.data(), bytes.size());
    }
    // Publishing tail only after both copies makes the consumer see a record only once it is
    // complete.
    m_tail.store(tail + need, std::memory_order_release);
    return true;
}

TimedMessageQueue::Header TimedMessageQueue::header(std::size_t offset) const {
    Header h{};
    std::memcpy(&h, m_ring.data() + offset, sizeof h);
    return h;
}

std::size_t TimedMessageQueue::skipWrap(std::size_t pos) const {
    const std::size_t offset = pos % m_ring.size();
    return header(offset).size == WrapMark ? pos + (m_ring.size() - offset) : pos;
}

bool TimedMessageQueue::front(Message& message) const {
    const std::size_t tail = m_tail.load(std::memory_order_acquire);
    const std::size_t head = m_head.load(std::memory_order_relaxed);
    if (head == tail) {
        return false;
    }
    // A wrap mark is written before tail moves past it, so when head != tail, a record follows any
    // mark.
    const std::size_t offset = skipWrap(head) % m_ring.size();
    const Header h = header(offset);
    message = {h.frame, h.generation, {m_ring.data() + offset + sizeof(Header), h.size}};
    return true;
}

void TimedMessageQueue::pop() {
    const std::size_t head = skipWrap(m_head.load(std::memory_order_relaxed));
    const Header h = header(head % m_ring.size());
    m_head.store(head + recordSize(h.size), std::memory_order_release);
}

} // namespace merovin

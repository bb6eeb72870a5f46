#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace merovin {

// MIDI messages of any length, each with the audio frame it is due at and the generation it
// belongs to, passed from one producing thread to one consuming thread (the audio callback)
// without a lock or an allocation. The messages are copied, so the song they come from may go.
class TimedMessageQueue {
public:
    struct Message {
        std::int64_t frame;
        std::uint32_t generation;
        std::span<const std::uint8_t> bytes;
    };

    // capacity: bytes of the ring; each message takes its bytes and 16 more, rounded up to 16.
    explicit TimedMessageQueue(std::size_t capacity);

    // Producer. False when the message does not fit now (or ever: longer than a quarter of the ring).
    bool push(std::int64_t frame, std::uint32_t generation, std::span<const std::uint8_t> bytes);

    // Consumer: the oldest message, valid until pop; false when there is none.
    bool front(Message& message) const;
    void pop();

private:
    struct Header {
        std::int64_t frame;
        std::uint32_t generation;
        std::uint32_t size; // WrapMark: the rest of the ring up to its end is unused
    };
    static constexpr std::uint32_t WrapMark = 0xFFFFFFFF;
    static constexpr std::size_t Align = sizeof(Header);

    static std::size_t recordSize(std::size_t bytes) { return (sizeof(Header) + bytes + Align - 1) / Align * Align; }
    // Where the record at position pos starts once a wrap mark there is passed.
    std::size_t skipWrap(std::size_t pos) const;
    Header header(std::size_t offset) const;

    std::vector<std::uint8_t> m_ring;
    std::atomic<std::size_t> m_head{0}; // positions grow for ever; the offset is modulo the ring
    std::atomic<std::size_t> m_tail{0};
};

} // namespace merovin

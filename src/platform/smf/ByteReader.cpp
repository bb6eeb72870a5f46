/*
 * Takes bounded runs of bytes from a span and decodes fixed-size big- and little-endian numbers.
 */
#include "platform/smf/ByteReader.h"

namespace merovin::smf {

std::optional<std::span<const std::uint8_t>> ByteReader::bytes(std::size_t count) {
    // Comparing count with the bytes left means position plus count cannot overflow. A short read
    // also jumps to the end, so every later read fails too.
    if (count > m_data.size() - m_pos) {
        m_pos = m_data.size();
        return std::nullopt;
    }
    const auto part = m_data.subspan(m_pos, count);
    m_pos += count;
    return part;
}

std::uint32_t bigEndian32(std::span<const std::uint8_t, 4> b) {
    return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
}

std::uint32_t littleEndian32(std::span<const std::uint8_t, 4> b) {
    return (std::uint32_t{b[3]} << 24) | (std::uint32_t{b[2]} << 16) | (std::uint32_t{b[1]} << 8) | b[0];
}

std::uint16_t bigEndian16(std::span<const std::uint8_t, 2> b) {
    return static_cast<std::uint16_t>((b[0] << 8) | b[1]);
}

} // namespace merovin::smf

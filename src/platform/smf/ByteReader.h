#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace merovin::smf {

// Reads big-endian numbers and variable-length quantities from a byte span; every read that
// would pass the end yields nullopt and leaves the position at the end.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> data) : m_data(data) {}

    bool atEnd() const { return m_pos >= m_data.size(); }
    std::size_t position() const { return m_pos; }
    // Inline: called for every byte of a track.
    std::optional<std::uint8_t> peek() const {
        if (atEnd()) {
            return std::nullopt;
        }
        return m_data[m_pos];
    }
    std::optional<std::uint8_t> byte() {
        const auto value = peek();
        if (value) {
            ++m_pos;
        }
        return value;
    }
    // At most four bytes, as the file format allows.
    std::optional<std::uint32_t> variableLength() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const auto b = byte();
            if (!b) {
                return std::nullopt;
            }
            value = (value << 7) | (*b & 0x7FU);
            if ((*b & 0x80U) == 0) {
                return value;
            }
        }
        return std::nullopt;
    }
    std::optional<std::span<const std::uint8_t>> bytes(std::size_t count);

private:
    std::span<const std::uint8_t> m_data;
    std::size_t m_pos = 0;
};

std::uint32_t bigEndian32(std::span<const std::uint8_t, 4> bytes);
std::uint32_t littleEndian32(std::span<const std::uint8_t, 4> bytes);
std::uint16_t bigEndian16(std::span<const std::uint8_t, 2> bytes);

} // namespace merovin::smf

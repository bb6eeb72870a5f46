#include "platform/fs/NameOrder.h"

#include <algorithm>
#include <array>

namespace merovin {

namespace {

unsigned char foldAscii(unsigned char byte) {
    return byte >= 'A' && byte <= 'Z' ? static_cast<unsigned char>(byte + ('a' - 'A')) : byte;
}

} // namespace

bool nameOrderLess(std::string_view a, std::string_view b) {
    int rawOrder = 0;
    const auto common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (x == y) {
            continue; // names in one folder share long prefixes; equal bytes need no folding
        }
        if (foldAscii(x) != foldAscii(y)) {
            return foldAscii(x) < foldAscii(y);
        }
        if (rawOrder == 0) {
            rawOrder = x < y ? -1 : 1;
        }
    }
    if (a.size() != b.size()) {
        return a.size() < b.size();
    }
    return rawOrder < 0;
}

// The first eight folded bytes, the first the highest, and zero past the name's end: names hold no
// zero byte, so a name that ends where another goes on comes first, as nameOrderLess has it.
std::uint64_t nameOrderKey(std::string_view name) {
    std::array<unsigned char, sizeof(std::uint64_t)> bytes{};
    std::copy_n(name.begin(), std::min(name.size(), bytes.size()), bytes.begin());
    std::uint64_t key = 0;
    for (const unsigned char byte : bytes) {
        key = key << 8 | byte;
    }
    // All eight folded at once: a byte is a capital when its low seven bits reach 'A' but not past
    // 'Z' and its high bit is clear; adding to the low seven bits never carries into the next byte.
    constexpr std::uint64_t Ones = 0x0101010101010101;
    const std::uint64_t low = key & (0x7F * Ones);
    const std::uint64_t fromA = low + (0x80 - 'A') * Ones;
    const std::uint64_t pastZ = low + (0x7F - 'Z') * Ones;
    const std::uint64_t capitals = fromA & ~pastZ & ~key & (0x80 * Ones);
    return key | capitals >> 2; // 0x80 >> 2 is the bit between a capital and its small letter
}

std::uint64_t nameOrderRestKey(std::string_view name) {
    return nameOrderKey(name.substr(std::min(name.size(), sizeof(std::uint64_t))));
}

} // namespace merovin

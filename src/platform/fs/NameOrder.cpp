#include "platform/fs/NameOrder.h"

#include <algorithm>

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
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < sizeof key; ++i) {
        key = key << 8 | (i < name.size() ? foldAscii(static_cast<unsigned char>(name[i])) : 0);
    }
    return key;
}

} // namespace merovin
